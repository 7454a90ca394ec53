/*
 * Carries control changes from the audio thread to the message thread. handleDirectMidi leaves a
 * learned assignment or a pedal position in atomics, each announced by a flag; timerCallback takes
 * the flags and makes the parameter changes. The setters below it keep the assignment, the switch
 * and the learning state consistent with one another.
 */
#include "engine/PedalGain.h"
#include "engine/QuorvelAudioProcessor.h"

namespace
{
struct ControlChange
{
    int channel; // 1..16
    int cc;
    float position;
};

/** Reads the raw bytes, because making a juce::MidiMessage of a long SysEx event would allocate. */
std::optional<ControlChange> readControlChange (const juce::MidiMessageMetadata& event) noexcept
{
    constexpr int controlChangeStatus = 0xb0;
    constexpr float maxControllerValue = 127.0f;

    // The high nibble is the message type and the low one the channel counted from 0: the bytes b2
    // 07 7f give channel 3, controller 7 and position 1.0.
    if (event.numBytes < 3 || (event.data[0] & 0xf0) != controlChangeStatus)
        return std::nullopt;

    return ControlChange { (event.data[0] & 0x0f) + 1, event.data[1],
                           static_cast<float> (event.data[2]) / maxControllerValue };
}
} // namespace

void QuorvelAudioProcessor::handleDirectMidi (const juce::MidiBuffer& midi) noexcept
{
    const bool enabled = directMidiEnabled;
    const int channel = midiChannel;
    const int cc = midiCC;

    if (! enabled && ! learnArmed)
        return;

    for (const auto event : midi)
    {
        const auto change = readControlChange (event);

        if (! change.has_value())
            continue;

        if (learnArmed)
        {
            // Once a pair is captured, further control changes are dropped while learning stays
            // armed, even for the pedal.
            if (learnCaptured)
                continue;

            capturedChannel = change->channel;
            capturedCC = change->cc;
            learnCaptured = true;
        }
        else if (change->cc != cc || (channel != anyMidiChannel && change->channel != channel))
        {
            // A cc of noMidiCC ends up here for any controller, since a data byte is never
            // negative.
            continue;
        }

        if (enabled)
            queuePendingPedal (change->position);
    }
}

void QuorvelAudioProcessor::queuePendingPedal (float value) noexcept
{
    // A newer position overwrites one that the timer has not taken yet, so the pedal jumps to the
    // latest.
    pendingPedalValue = clampPosition (value);
    pendingPedalValid = true;
}

void QuorvelAudioProcessor::timerCallback()
{
    if (learnCaptured.exchange (false))
    {
        setMidiAssignment (capturedChannel, capturedCC);
        setLearnArmed (false);
    }

    if (pendingPedalValid.exchange (false))
        setParameterFromSource (getFloatParameter (ParameterIds::pedal), pendingPedalValue, PedalChangeSource::midi);
}

void QuorvelAudioProcessor::setDirectMidiEnabled (bool enabled)
{
    auto* parameter = getBoolParameter (ParameterIds::directMidiEnable);

    // Skipping an unchanged value spares the host an empty gesture.
    if (parameter->get() != enabled)
        setParameterFromSource (parameter, enabled ? 1.0f : 0.0f);

    // Needed even when the parameter was already off, because this is what ends learning.
    cacheDirectMidiEnabled (enabled);
}

void QuorvelAudioProcessor::cacheDirectMidiEnabled (bool enabled) noexcept
{
    directMidiEnabled = enabled;

    if (! enabled)
        setLearnArmed (false);
}

void QuorvelAudioProcessor::setMidiAssignment (int channel, int cc)
{
    // One bad half discards both: channel 3 with controller 200 is stored as anyMidiChannel and
    // noMidiCC.
    const auto valid = isValidMidiCC (cc) && isValidMidiChannel (channel);

    midiCC = valid ? cc : noMidiCC;
    midiChannel = valid ? channel : anyMidiChannel;

    if (valid)
        setDirectMidiEnabled (true);
}

void QuorvelAudioProcessor::setLearnArmed (bool armed) noexcept
{
    // Disarming also throws away a capture that the timer has not taken.
    if (! armed)
        learnCaptured = false;

    learnArmed = armed;
}

void QuorvelAudioProcessor::resetDirectMidi()
{
    setLearnArmed (false);
    setMidiAssignment (anyMidiChannel, noMidiCC);
    setDirectMidiEnabled (false);
}
