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

    // Of two attributes with one name, a value tree would update the first and save the second.
    std::set<juce::String> names;
    const auto isNewName = [&] (const juce::String& name) { return name.isNotEmpty() && names.insert (name).second; };

    for (int i = 0, count = element.getNumAttributes(); i < count; ++i)
    {
        const auto& name = element.getAttributeName (i);
        const auto& value = element.getAttributeValue (i);

        if (! isNewName (name))
            return false;

        // A value tree reads base64:name="12.ABC" as binary data called name, and allocates whatever size it states.
        if (name.startsWith (binaryPrefix) && value.containsChar ('.'))
            if (! isNewName (name.substring (binaryPrefix.length()))
                || ! juce::isPositiveAndNotGreaterThan (value.getIntValue(), value.length()))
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
