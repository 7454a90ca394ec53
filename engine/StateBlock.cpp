#include "engine/StateBlock.h"

#include "engine/StateTree.h"
#include "engine/XmlScreening.h"

#include <set>

namespace
{
constexpr juce::uint32 magicNumber = 0x21324356;
constexpr int lengthOffset = 4;
constexpr int headerSize = 8;

/** Does what juce::AudioProcessor::getXmlFromBinary does, but stops short of parsing. */
std::string_view readText (const char* block, int sizeInBytes)
{
    if (block == nullptr || sizeInBytes <= headerSize || juce::ByteOrder::littleEndianInt (block) != magicNumber)
        return {};

    const auto* text = block + headerSize;
    const auto statedLength = static_cast<int> (juce::ByteOrder::littleEndianInt (block + lengthOffset));
    const auto length = std::min (statedLength, sizeInBytes - headerSize);

    return { text, std::find (text, text + std::max (0, length), '\0') };
}

bool hasSoundAttributes (const juce::XmlElement& element)
{
    const juce::String binaryPrefix ("base64:");
    std::set<juce::String> names;

    for (int i = 0, count = element.getNumAttributes(); i < count; ++i)
    {
        auto name = element.getAttributeName (i);
        const auto& value = element.getAttributeValue (i);

        // A value tree reads base64:name="12.ABC" as binary data, and allocates whatever size it states.
        if (name.startsWith (binaryPrefix) && value.containsChar ('.'))
        {
            name = name.substring (binaryPrefix.length());

            if (name.isEmpty() || ! juce::isPositiveAndNotGreaterThan (value.getIntValue(), value.length()))
                return false;
        }

        // Of two attributes with one name, a value tree would update the first and save the second.
        if (! names.insert (name).second)
            return false;
    }

    for (const auto* child : element.getChildIterator())
        if (! hasSoundAttributes (*child))
            return false;

    return true;
}
} // namespace

juce::ValueTree readStateBlock (const void* data, int sizeInBytes)
{
    const auto xml = juce::parseXML (screenXml (readText (static_cast<const char*> (data), sizeInBytes)));

    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (StateIds::root) || ! hasSoundAttributes (*xml))
        return {};

    return juce::ValueTree::fromXml (*xml);
}
