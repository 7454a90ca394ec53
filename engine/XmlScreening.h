#pragma once

#include <juce_core/juce_core.h>

/** Returns the tags of an untrusted UTF-8 document's root element, which juce::parseXML can safely be
    given, or an empty string if the document is damaged, very deep or has a DOCTYPE.

    JUCE's parser recurses once for each level of nesting, expands entities without limit, can loop for
    ever on text, and reads on through damaged markup in ways that could hide all three. Text, comments
    and the like are left out, as a value tree has no place for them.
*/
juce::String screenXml (std::string_view document);
