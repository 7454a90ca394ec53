#pragma once

#include <juce_core/juce_core.h>

/** Returns the text of an untrusted document's root element if juce::parseXML can safely be given it,
    or else an empty string.

    JUCE's parser recurses once for each level of nesting, expands entities without limit, and reads
    on through damaged markup in ways that could hide both. So this passes only a complete element of
    modest depth, in sound markup, without a DOCTYPE. Like JUCE, it ignores what follows the element.
*/
juce::String screenXml (const juce::String& document);
