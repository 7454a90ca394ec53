#pragma once

#include <juce_core/juce_core.h>

// The texts by which the host shows a parameter's plain value, and the readers of what a user types.
// The readers may return a value out of range, which the parameter then holds at its end.

/** "100 %" */
juce::String pedalValueToText (float value, int maximumLength);
float pedalTextToValue (const juce::String& text);

/** "71% @ 50%" */
juce::String taperValueToText (float value, int maximumLength);
float taperTextToValue (const juce::String& text);

/** "67 %", with -1..1 shown as 0..100. */
juce::String focusValueToText (float value, int maximumLength);
float focusTextToValue (const juce::String& text);
