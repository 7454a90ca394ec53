#include "engine/StateBlock.h"

#include "engine/StateTree.h"
#include "engine/XmlScreening.h"

namespace
{
constexpr juce::uint32 magicNumber = 0x21324356;
constexpr int lengthOffset = 4;
constexpr int headerSize = 8;

/** Does what juce::AudioProcessor::getXmlFromBinary does, but stops short of parsing. */
juce::String readText (const char* block, int sizeInBytes)
{
    if (block == nullptr || sizeInBytes <= headerSize || juce::ByteOrder::littleEndianInt (block) != magicNumber)
        return {};

    const auto* text = block + headerSize;
    const auto statedLength = static_cast<int> (juce::ByteOrder::littleEndianInt (block + lengthOffset));
    const auto length = std::min (statedLength, sizeInBytes - headerSize);

    if (length <= 0 || ! juce::CharPointer_UTF8::isValidString (text, length))
        return {};

    return juce::String::fromUTF8 (text, length);
}

/** A value tree reads base64:name="12.ABC" as binary data, and allocates whatever size it states. */
bool isSoundAttribute (const juce::String& name, const juce::String& value)
{
    const juce::StringRef binaryPrefix = "base64:";

    if (! name.startsWith (binaryPrefix))
        return true;

    return name != binaryPrefix && juce::isPositiveAndNotGreaterThan (value.getIntValue(), value.length());
}

/** Drops the text, which a value tree has no place for. Returns false if the element cannot become one. */
bool prepareForValueTree (juce::XmlElement& element)
{
    for (int i = 0; i < element.getNumAttributes(); ++i)
        if (! isSoundAttribute (element.getAttributeName (i), element.getAttributeValue (i)))
            return false;

    element.deleteAllTextElements();

    for (auto* child : element.getChildIterator())
        if (! prepareForValueTree (*child))
            return false;

    return true;
}
} // namespace

juce::ValueTree readStateBlock (const void* data, int sizeInBytes)
{
    const auto xml = juce::parseXML (screenXml (readText (static_cast<const char*> (data), sizeInBytes)));

    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (StateIds::root) || ! prepareForValueTree (*xml))
        return {};

    return juce::ValueTree::fromXml (*xml);
}
