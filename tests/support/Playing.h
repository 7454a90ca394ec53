#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

inline juce::MidiMessage controller (int channel, int cc, int value)
{
    return juce::MidiMessage::controllerEvent (channel, cc, value);
}

/** Processes a block of ones, so that every sample that comes back is its own gain. */
inline juce::AudioBuffer<float>
playBlock (juce::AudioProcessor& processor, const std::vector<juce::MidiMessage>& messages = {}, int numSamples = 256)
{
    juce::AudioBuffer<float> audio (processor.getTotalNumOutputChannels(), numSamples);
    juce::MidiBuffer midi;

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        juce::FloatVectorOperations::fill (audio.getWritePointer (channel), 1.0f, numSamples);

    for (const auto& message : messages)
        midi.addEvent (message, 0);

    processor.processBlock (audio, midi);
    return audio;
}

/** Plays until any ramp at 48 kHz has ended. */
inline float playUntilSettled (juce::AudioProcessor& processor)
{
    for (int block = 0; block < 4; ++block)
        playBlock (processor);

    return playBlock (processor).getSample (0, 0);
}
