/*
 * Checks a document's markup strictly and rebuilds it from its tags alone. screenXml first makes
 * sure of the encoding, then an XmlScanner walks once through the text, moving position forward
 * and adding to tags what may stay. Each step reports failure to its caller, up to readTags, which
 * then drops the partial output and returns an empty string. Whatever follows the root element is
 * not looked at.
 */
#include "engine/XmlScreening.h"

#include <bit>
#include <cstring>

namespace
{
/** Far deeper than any real state, and far too shallow to trouble the smallest stack. */
constexpr int maxDepth = 100;

/** JUCE's own check lets a lead byte swallow markup, which its readers then disagree about. */
bool isSoundUtf8 (std::string_view bytes)
{
    // Continuation bytes still owed to the last lead byte. For the bytes C3 A9 it goes to 1 and
    // back to 0, whereas C3 followed by "<" fails, because a continuation was due.
    int numMissing = 0;

    for (const auto byte : bytes)
    {
        const auto numLeadingOnes = std::countl_one (static_cast<unsigned char> (byte));
        const auto isContinuation = numLeadingOnes == 1;

        if (isContinuation != (numMissing > 0))
            return false;

        numMissing = isContinuation ? numMissing - 1 : std::max (0, numLeadingOnes - 1);
    }

    return juce::CharPointer_UTF8::isValidString (bytes.data(), static_cast<int> (bytes.size()));
}

/** Each function that returns a bool moves past one piece of markup, and fails if it is not there or is damaged. */
class XmlScanner final
{
public:
    // Keeps a pointer into the text, not a copy, so the text must outlive the scanner.
    explicit XmlScanner (const juce::String& text) : position (text.getCharPointer()) {}

    juce::String readTags()
    {
        for (skipSpace(); isAtAside(); skipSpace())
            if (! skipAside())
                return {};

        return copyElement (1) ? tags.toUTF8() : juce::String();
    }

private:
    // Recurses once for each level, so the depth test also bounds the scanner's own stack. Text
    // and the end tag's name are dropped: <a>hi<b/></a> comes out as <a><b/></>.
    bool copyElement (int depth)
    {
        if (depth > maxDepth || ! copyStartTag())
            return false;

        if (copy ("/>"))
            return true;

        if (! copy (">"))
            return false;

        while (skipUpTo ("<"))
        {
            // JUCE does not compare an end tag's name with the start tag's.
            if (copy ("</"))
                return skipUpTo (">") && copy (">");

            if (! (isAtAside() ? skipAside() : copyElement (depth + 1)))
                break;
        }

        return false;
    }

    /** Up to its closing bracket. */
    bool copyStartTag()
    {
        const auto* start = position.getAddress();

        if (! skip ("<") || ! skipName())
            return false;

        // Cannot run on at the end of the text, because skipName fails there on an empty name.
        for (skipSpace(); ! startsWith (">") && ! startsWith ("/>"); skipSpace())
            if (! skipAttribute())
                return false;

        // Copies the tag byte for byte, which is sound only because the name and every attribute
        // have been checked by now.
        return tags.write (start, static_cast<size_t> (position.getAddress() - start));
    }

    bool copy (std::string_view token) { return skip (token) && tags.write (token.data(), token.size()); }

    bool isAtAside() const { return startsWith ("<?") || startsWith ("<!"); }

    /** A declaration, a comment or a CDATA section. */
    bool skipAside()
    {
        if (skip ("<?"))
            return skipPast ("?>");

        if (skip ("<!--"))
            return skipPast ("-->");

        // Anything else that starts with "<!" fails here, a DOCTYPE included, so no entity
        // declaration gets through.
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

        if (! startsWith ("\"") && ! startsWith ("'"))
            return false;

        const auto quote = position.getAndAdvance();

        while (! position.isEmpty())
        {
            const auto character = position.getAndAdvance();

            if (character == quote)
                return true;

            // An ampersand has to begin a complete reference. A bare one, or an entity of the
            // document's own, fails the whole document.
            if (character == '&' && ! skipReference())
                break;
        }

        return false;
    }

    bool skipName()
    {
        const auto start = position;

        while (position.isLetterOrDigit() || *position == '_' || *position == '-' || *position == ':'
               || *position == '.')
            ++position;

        // The loop only finds where the name ends, and JUCE's own rule then decides whether it is
        // valid. An empty name is not.
        return juce::XmlElement::isValidXmlName (juce::String (start, position));
    }

    /** What follows an ampersand: one of XML's own five entities, or a character's number. */
    bool skipReference()
    {
        // Has to come before the test for "#", which would match too and then stop at the x.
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

        // Eight digits cannot overflow 64 bits, and a ninth stands where the semicolon should be,
        // so it fails. For "#x41;" the code is 4 * 16 + 1 = 65.
        for (int numDigits = 0; numDigits < maxDigits; ++numDigits, ++position)
        {
            const auto digit = juce::CharacterFunctions::getHexDigitValue (*position);

            if (! juce::isPositiveAndBelow (digit, base))
                break;

            code = code * base + digit;
        }

        // Refuses 0, which is also what a reference without digits leaves.
        return 0 < code && code <= lastCodePoint && skip (";");
    }

    // Stops in front of the token, and fails if the text ends first.
    bool skipUpTo (std::string_view token)
    {
        while (! position.isEmpty() && ! startsWith (token))
            ++position;

        return ! position.isEmpty();
    }

    bool skipPast (std::string_view token) { return skipUpTo (token) && skip (token); }

    bool skip (std::string_view token)
    {
        if (! startsWith (token))
            return false;

        // Moves by characters although the size is in bytes, so a token must be plain ASCII.
        position += static_cast<int> (token.size());
        return true;
    }

    bool startsWith (std::string_view token) const
    {
        // The comparison ends at the text's terminating null, so it does not read past the end
        // when less text is left than the token is long.
        return std::strncmp (position.getAddress(), token.data(), token.size()) == 0;
    }

    void skipSpace() { position.incrementToEndOfWhitespace(); }

    juce::CharPointer_UTF8 position;
    juce::MemoryOutputStream tags;
};
} // namespace

juce::String screenXml (std::string_view document)
{
    // Has to come first, since the scanner steps through the text by whole characters and relies
    // on sound sequences.
    if (! isSoundUtf8 (document))
        return {};

    const auto text = juce::String::fromUTF8 (document.data(), static_cast<int> (document.size()));
    return XmlScanner (text).readTags();
}
