/*
 * Converts parameter values to whole percentages for display and typed text back to values,
 * leaving the curve's own arithmetic to ResponseCurve.
 */
#include "engine/ValueTexts.h"

#include "engine/ResponseCurve.h"

namespace
{
juce::String toPercent (float fraction)
{
    return juce::String (juce::roundToInt (fraction * 100.0f));
}

float fromPercent (const juce::String& text)
{
    // Only the leading number is read, so "71% @ 50%" gives 0.71. Text without a number gives 0.
    return text.getFloatValue() / 100.0f;
}
} // namespace

juce::String pedalValueToText (float value, int)
{
    return toPercent (value) + " %";
}

float pedalTextToValue (const juce::String& text)
{
    return fromPercent (text);
}

juce::String taperValueToText (float value, int)
{
    return toPercent (ResponseCurve::levelAtHalfFromTaper (value)) + "% @ 50%";
}

float taperTextToValue (const juce::String& text)
{
    // Display rounds, so the trip is not exact: -0.34 shows as 71%, which reads back as about
    // -0.338.
    return ResponseCurve::taperFromLevelAtHalf (fromPercent (text));
}

juce::String focusValueToText (float value, int)
{
    return toPercent (ResponseCurve::controlFromShape (value)) + " %";
}

float focusTextToValue (const juce::String& text)
{
    return 2.0f * fromPercent (text) - 1.0f;
}
