/*
 * Supplies the built-in curves as a table, and two small tests for tracking the selected preset:
 * whether a parameter belongs to a preset at all, and whether two values are close enough to count
 * as equal.
 */
#include "engine/FactoryPresets.h"

#include "engine/ParameterIds.h"
#include "engine/ResponseCurve.h"

std::vector<FactoryPreset> createFactoryPresets()
{
    // Presets made here all span minDecibels to 0 dB without reversal, so they differ only in
    // taper and focus.
    const auto withCurve = [] (const char* name, float taper, float focus)
    { return FactoryPreset { name, ResponseCurve::minDecibels, 0.0f, taper, focus, false }; };

    return {
        withCurve ("Linear", ResponseCurve::linearTaper, ResponseCurve::linearFocus),
        withCurve ("Gentle Swell", 0.3f, 0.0f),
        withCurve ("Deep Swell", 0.6f, 0.0f),
        withCurve ("Maximum Swell", 1.0f, 0.0f),
        withCurve ("Gentle Fast", -0.3f, 0.0f),
        withCurve ("Fast Response", -0.6f, 0.0f),
        withCurve ("Maximum Fast", -1.0f, 0.0f),
        withCurve ("Soft S-Curve", 0.0f, -0.3f),
        withCurve ("Focused S-Curve", 0.0f, -0.7f),
        withCurve ("Mr. K.D.", -0.97f, -0.44f),
    };
}

bool isPresetParameter (const juce::String& parameterID) noexcept
{
    return parameterID == ParameterIds::heelDb || parameterID == ParameterIds::toeDb
           || parameterID == ParameterIds::curveTaper || parameterID == ParameterIds::curveFocus
           || parameterID == ParameterIds::invert;
}

bool withinTolerance (float a, float b, float tolerance) noexcept
{
    // The bound itself still matches; a NaN on either side never does.
    return std::abs (a - b) <= tolerance;
}
