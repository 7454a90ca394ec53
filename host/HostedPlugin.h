#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

inline constexpr double hostSampleRate = 48000.0;
inline constexpr int hostBlockSize = 256;

/** Makes an instance of a VST3 bundle's plug-in, ready to play. The module stays loaded for as long as
    it has an instance. Returns null, and says why in error, if it cannot be loaded.
*/
std::unique_ptr<juce::AudioPluginInstance> loadPlugin (const juce::File& bundle, juce::String& error);

/** Looks a parameter up by the name that the user sees. Null if there is none. */
juce::AudioProcessorParameter* findParameter (const juce::AudioProcessor& plugin, const juce::String& name);
