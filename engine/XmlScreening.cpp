#include "engine/XmlScreening.h"

namespace
{
/** Far deeper than any real state, and far too shallow to trouble the smallest stack. */
constexpr int maxDepth = 100;

/** Each skip function moves past one piece of markup, and returns false if it is not there or is damaged. */
class XmlScanner final
{
public:
    explicit XmlScanner (const juce::String& text) : position (text.getCharPointer()) {}

    juce::String readRootElement()
    {
        for (skipSpace(); isAtAside(); skipSpace())
            if (! skipAside())
                return {};

        const auto start = position;
        return skipElement (1) ? juce::String (start, position) : juce::String();
    }

private:
    bool skipElement (int depth)
    {
        if (depth > maxDepth || ! skip ("<") || ! skipName())
            return false;

        for (skipSpace(); ! skip (">"); skipSpace())
        {
            if (skip ("/>"))
                return true;

            if (! skipAttribute())
                return false;
        }

        while (skipTextUpTo ('<'))
        {
            if (skip ("</"))
                return skipPast (">");

            if (! (isAtAside() ? skipAside() : skipElement (depth + 1)))
                break;
        }

        return false;
    }

    bool isAtAside() const { return startsWith ("<?") || startsWith ("<!"); }

    /** A declaration, a comment or a CDATA section. */
    bool skipAside()
    {
        if (skip ("<?"))
            return skipPast ("?>");

        if (skip ("<!--"))
            return skipPast ("-->");

        return skip ("<![CDATA[") && skipPast ("]]>");
    }

    bool skipAttribute()
    {
        if (! skipName())
            return false;

        skipSpace();

        if (! skip ("="))
            return false;

        skipSpace();

        if (skip ("\""))
            return skipTextUpTo ('"') && skip ("\"");

        return skip ("'") && skipTextUpTo ('\'') && skip ("'");
    }

    bool skipName()
    {
        const auto start = position;

        while (position.isLetterOrDigit() || *position == '_' || *position == '-' || *position == ':'
               || *position == '.')
            ++position;

        return juce::XmlElement::isValidXmlName (juce::String (start, position));
    }

    bool skipTextUpTo (juce::juce_wchar end)
    {
        while (*position != end)
            if (position.isEmpty() || (position.getAndAdvance() == '&' && ! skipReference()))
                return false;

        return true;
    }

    /** What follows an ampersand: one of XML's own five entities, or a character's number. */
    bool skipReference()
    {
        if (skip ("#x"))
            return skipCharacterNumber (16);

        if (skip ("#"))
            return skipCharacterNumber (10);

        return skip ("amp;") || skip ("lt;") || skip ("gt;") || skip ("quot;") || skip ("apos;");
    }

    bool skipCharacterNumber (int base)
    {
        constexpr int maxDigits = 8;
        constexpr juce::int64 lastCodePoint = 0x10ffff;
        juce::int64 code = 0;

        for (int numDigits = 0; numDigits < maxDigits; ++numDigits, ++position)
        {
            const auto digit = juce::CharacterFunctions::getHexDigitValue (*position);

            if (! juce::isPositiveAndBelow (digit, base))
                break;

            code = code * base + digit;
        }

        return 0 < code && code <= lastCodePoint && skip (";");
    }

    bool skipPast (std::string_view end)
    {
        for (; ! position.isEmpty(); ++position)
            if (skip (end))
                return true;

        return false;
    }

    bool skip (std::string_view token)
    {
        if (! startsWith (token))
            return false;

        position += static_cast<int> (token.size());
        return true;
    }

    bool startsWith (std::string_view token) const
    {
        return std::strncmp (position.getAddress(), token.data(), token.size()) == 0;
    }

    void skipSpace() { position.incrementToEndOfWhitespace(); }

    juce::CharPointer_UTF8 position;
};
} // namespace

juce::String screenXml (const juce::String& document)
{
    return XmlScanner (document).readRootElement();
}
