#pragma once

#include "engine/FactoryPresets.h"
#include "engine/MidiAssignment.h"
#include "engine/ParameterIds.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <optional>

/** Who is making a parameter change. Changes that name no source count as the host's. */
enum class PedalChangeSource
{
    host = 0,
    editor = 1,
    midi = 2
};

/** The pedal: turns one position into a smoothed gain, follows a learned MIDI controller, and keeps
    the factory presets and the plug-in's state.

    The audio thread only reads parameters. What it finds in the MIDI input waits in atomics until a
    timer on the message thread turns it into parameter changes that the host can record.

    The processor knows nothing of its editor, which follows it by polling. The queries are safe on
    any thread but the audio thread; the edits are for the message thread.
*/
class QuorvelAudioProcessor final : public juce::AudioProcessor,
                                    public juce::Timer,
                                    private juce::AudioProcessorValueTreeState::Listener
{
public:
    QuorvelAudioProcessor();
    ~QuorvelAudioProcessor() override;

    const juce::String getName() const override { return JucePlugin_Name; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool hasEditor() const override { return true; }

    /** Defined under plugin/, the one place that knows both the engine and the editor. */
    juce::AudioProcessorEditor* createEditor() override;

    // Audio

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}

    /** Allocates nothing and takes no lock. */
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    using juce::AudioProcessor::processBlock;

    // Parameters

    /** Null if there is no parameter of that ID and type. */
    juce::AudioParameterBool* getBoolParameter (juce::StringRef id) const;
    juce::AudioParameterFloat* getFloatParameter (juce::StringRef id) const;

    /** A parameter's value in its own units. */
    float getParameterValueOr (juce::StringRef id, float fallback) const;

    /** Sets a value in the parameter's own units as one complete change gesture. Ignores a null parameter. */
    void setParameterFromSource (juce::RangedAudioParameter* parameter,
                                 float value,
                                 PedalChangeSource source = PedalChangeSource::host);

    void setPedalFromEditor (float position);

    /** True for a moment after the host has moved the pedal, unless the editor or MIDI has moved it since. */
    bool isHostControllingPedal() const;

    // Direct MIDI

    bool isDirectMidiEnabled() const noexcept { return directMidiEnabled; }
    bool isLearnArmed() const noexcept { return learnArmed; }
    int getMidiChannel() const noexcept { return midiChannel; }
    int getMidiCC() const noexcept { return midiCC; }

    /** Switching off ends learning and keeps the assignment. */
    void setDirectMidiEnabled (bool enabled);

    /** A valid pair switches Direct MIDI on. Any other clears the assignment and leaves the switch alone. */
    void setMidiAssignment (int channel, int cc);

    /** While learning is armed, the first controller to arrive becomes the assignment. */
    void setLearnArmed (bool armed) noexcept;

    /** Forgets the assignment and switches Direct MIDI off. */
    void resetDirectMidi();

    /** Takes over what the audio thread has found in the MIDI input. */
    void timerCallback() override;

    // Presets

    /** The host is shown no program list, but the other program calls take any factory preset's index. */
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    int getNumFactoryPresets() const noexcept { return static_cast<int> (factoryPresets.size()); }

    /** The chosen preset, or noPreset once one of its parameters has been changed. */
    int getCurrentProgramIndex() const noexcept { return currentProgram; }

    /** Empty unless a state that carries a name has been loaded. */
    juce::String getUserPresetName() const;

    /** These go back to the preset that was chosen last, and return false if there is none. */
    bool restoreLevelRangeFromPreset();
    bool restoreCurveFromPreset();

    // State

    void getStateInformation (juce::MemoryBlock& destData) override;

    /** A block that cannot be read changes nothing. */
    void setStateInformation (const void* data, int sizeInBytes) override;

    juce::AudioProcessorValueTreeState parameters;

private:
    /** Keeps parameter changes from deselecting the current preset for as long as it lives. */
    class ScopedPresetGuard final
    {
    public:
        explicit ScopedPresetGuard (QuorvelAudioProcessor& owner) : count (owner.applyingPreset) { ++count; }
        ~ScopedPresetGuard() { --count; }

    private:
        std::atomic<int>& count;

        JUCE_DECLARE_NON_COPYABLE (ScopedPresetGuard)
    };

    /** The arguments of computePedalGain, in its order. */
    using GainSettings = std::array<float, 5>;

    static BusesProperties createBusesProperties();
    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    float getTargetGain() noexcept;
    void applySmoothedGain (juce::AudioBuffer<float>& buffer) noexcept;

    /** Runs on whichever thread changes the parameter, the audio thread included. */
    void parameterChanged (const juce::String& parameterID, float newValue) override;
    void trackPedalChange() noexcept;

    void handleDirectMidi (const juce::MidiBuffer& midi) noexcept;
    void queuePendingPedal (float value) noexcept;
    void cacheDirectMidiEnabled (bool enabled) noexcept;

    bool isFactoryPresetIndex (int index) const noexcept;
    const FactoryPreset* getPresetToRestore() const;
    void applyFactoryPreset (const FactoryPreset& preset);
    void applyLevelRange (const FactoryPreset& preset);
    void applyCurve (const FactoryPreset& preset);
    bool matchesFactoryPreset (const FactoryPreset& preset) const;
    int resolveStoredProgram (int index, bool present) const;
    void setUserPresetName (const juce::String& name);
    void deselectFactoryPreset();
    void notifyProgramChanged();

    void completeParameterValues (juce::ValueTree& tree) const;
    void readDirectMidiSettings (juce::ValueTree& tree);
    void writeDirectMidiSettings (juce::ValueTree& tree) const;
    void readPresetSelection (const juce::ValueTree& tree);

    // Presets. The lock covers only the names, which the audio thread never touches.
    juce::CriticalSection presetNameLock;
    std::vector<FactoryPreset> factoryPresets = createFactoryPresets();
    std::atomic<int> currentProgram { 0 };
    std::atomic<int> lastSelectedFactoryPreset { 0 };
    juce::String userPresetName;

    // A count, because a selection and a state load can overlap on two threads and end in either order.
    std::atomic<int> applyingPreset { 0 };

    // The audio path.
    const std::atomic<float>& pedalValue = *parameters.getRawParameterValue (ParameterIds::pedal);
    const std::atomic<float>& invertValue = *parameters.getRawParameterValue (ParameterIds::invert);
    const std::atomic<float>& heelDbValue = *parameters.getRawParameterValue (ParameterIds::heelDb);
    const std::atomic<float>& toeDbValue = *parameters.getRawParameterValue (ParameterIds::toeDb);
    const std::atomic<float>& taperValue = *parameters.getRawParameterValue (ParameterIds::curveTaper);
    const std::atomic<float>& focusValue = *parameters.getRawParameterValue (ParameterIds::curveFocus);
    std::optional<GainSettings> solvedSettings;
    float solvedGain = 0.0f;
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> gainSmoother;

    // From the audio thread to the timer. A value is stored before its flag is raised, and read after it is taken.
    std::atomic<bool> pendingPedalValid { false };
    std::atomic<float> pendingPedalValue { 1.0f };
    std::atomic<bool> learnArmed { false };
    std::atomic<bool> learnCaptured { false };
    std::atomic<int> capturedChannel { anyMidiChannel };
    std::atomic<int> capturedCC { noMidiCC };

    // Direct MIDI's settings.
    std::atomic<bool> directMidiEnabled { false };
    std::atomic<int> midiChannel { anyMidiChannel };
    std::atomic<int> midiCC { noMidiCC };

    // Who moves the pedal. The deadlines are times of juce::Time::currentTimeMillis.
    std::atomic<PedalChangeSource> pedalChangeSource { PedalChangeSource::host };
    std::atomic<juce::int64> ignorePedalUntilMs { 0 };
    std::atomic<juce::int64> hostControlUntilMs { 0 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuorvelAudioProcessor)
};
