#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** A setting of the curve and the level range. The pedal's position and Direct MIDI are no part of it. */
struct FactoryPreset
{
    juce::String name;
    float heelDb;
    float toeDb;
    float curveTaper;
    float curveFocus;
    bool invert;
};

/** Stands in for an index where no factory preset is meant. */
inline constexpr int noPreset = -1;

/** Saved states refer to these by index. The first one equals the parameters' defaults. */
std::vector<FactoryPreset> createFactoryPresets();

/** True for the parameters that a preset sets. Safe on the audio thread. */
bool isPresetParameter (const juce::String& parameterID) noexcept;

bool withinTolerance (float a, float b, float tolerance) noexcept;
