#include "engine/PedalGain.h"
#include "engine/QuorvelAudioProcessor.h"

namespace
{
constexpr double rampSeconds = 0.02;

/** A ramp is worked out this many samples at a time, on the stack, so that any block size is fine. */
constexpr int rampChunkSize = 256;
} // namespace

void QuorvelAudioProcessor::prepareToPlay (double sampleRate, int)
{
    gainSmoother.reset (sampleRate, rampSeconds);
    gainSmoother.setCurrentAndTargetValue (getTargetGain());
}

void QuorvelAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages)
{
    const juce::ScopedNoDenormals noDenormals;

    handleDirectMidi (midiMessages);
    gainSmoother.setTargetValue (getTargetGain());
    applySmoothedGain (buffer);
}

float QuorvelAudioProcessor::getTargetGain() noexcept
{
    const auto pedal = pedalValue.load();
    const auto position = isSwitchOn (invertValue) ? 1.0f - pedal : pedal;
    const GainSettings settings { position, heelDbValue, toeDbValue, taperValue, focusValue };

    if (settings != solvedSettings)
    {
        solvedSettings = settings;
        solvedGain = std::apply (computePedalGain, settings);
    }

    return solvedGain;
}

void QuorvelAudioProcessor::applySmoothedGain (juce::AudioBuffer<float>& buffer) noexcept
{
    const auto numSamples = buffer.getNumSamples();
    int start = 0;

    const auto multiplyNext = [&] (int length, auto gain)
    {
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            juce::FloatVectorOperations::multiply (buffer.getWritePointer (channel, start), gain, length);

        start += length;
    };

    while (start < numSamples && gainSmoother.isSmoothing())
    {
        std::array<float, rampChunkSize> gains;
        const auto length = std::min (rampChunkSize, numSamples - start);

        // A local copy stays in registers, where the member would go through memory at every step.
        auto smoother = gainSmoother;
        std::generate_n (gains.begin(), length, [&] { return smoother.getNextValue(); });
        gainSmoother = smoother;
        multiplyNext (length, gains.data());
    }

    // Not AudioBuffer::applyGain: its shortcut at unity gain would let denormals through.
    if (start < numSamples)
        multiplyNext (numSamples - start, gainSmoother.getTargetValue());
}
