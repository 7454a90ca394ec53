/*
 * Limits the pedal position and both levels, then has ResponseCurve turn them into a gain.
 */
#include "engine/PedalGain.h"

#include "engine/ResponseCurve.h"

#include <juce_core/juce_core.h>

float clampPosition (float position) noexcept
{
    return juce::jlimit (0.0f, 1.0f, position);
}

float clampDecibels (float decibels) noexcept
{
    return juce::jlimit (ResponseCurve::minDecibels, ResponseCurve::maxDecibels, decibels);
}

float computePedalGain (float position, float heelDb, float toeDb, float taper, float focus) noexcept
{
    // Taper and focus are passed on as given, without a clamp here.
    return ResponseCurve::gainForPosition (clampPosition (position), clampDecibels (heelDb), clampDecibels (toeDb),
                                           taper, focus);
}
