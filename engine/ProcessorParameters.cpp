/*
 * Defines the parameters that the host sees and gives edits one path that records who makes them.
 * setParameterFromSource names the source in pedalChangeSource for the length of one gesture, and
 * parameterChanged runs inside that gesture. For the pedal it uses the source to judge whether the
 * host is driving; for the Direct MIDI switch it refreshes the cached flag; for a preset's
 * parameter it drops the selection, unless a preset is being applied.
 */
#include "engine/ParameterGesture.h"
#include "engine/PedalGain.h"
#include "engine/QuorvelAudioProcessor.h"
#include "engine/ResponseCurve.h"
#include "engine/ValueTexts.h"

namespace
{
/** How long the host counts as driving the pedal after it has moved it. */
constexpr int hostControlWindowMs = 750;
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout QuorvelAudioProcessor::createParameterLayout()
{
    using namespace ResponseCurve;
    using Attributes = juce::AudioParameterFloatAttributes;
    using Bool = juce::AudioParameterBool;
    using Float = juce::AudioParameterFloat;
    using Id = juce::ParameterID;
    using Range = juce::NormalisableRange<float>;

    const auto withTexts = [] (auto toText, auto toValue)
    { return Attributes().withStringFromValueFunction (toText).withValueFromStringFunction (toValue); };

    const auto inDecibels = Attributes().withLabel ("dB");
    // The preset matching allows half of this 0.001 step as its tolerance, so the two have to
    // change together.
    const Range shapeRange { -1.0f, 1.0f, 0.001f };

    // The number beside each ID is JUCE's version hint, not a position: curveTaper has 8 but is
    // listed fourth. The order of the entries has to agree with ParameterIds::all.
    return {
        std::make_unique<Float> (Id { ParameterIds::pedal, 1 }, "Position", Range { 0.0f, 1.0f, 0.0001f }, 1.0f,
                                 withTexts (pedalValueToText, pedalTextToValue)),
        std::make_unique<Float> (Id { ParameterIds::heelDb, 3 }, "Min", Range { minDecibels, 0.0f, 0.1f }, minDecibels,
                                 inDecibels),
        std::make_unique<Float> (Id { ParameterIds::toeDb, 4 }, "Max", Range { -24.0f, maxDecibels, 0.1f }, 0.0f,
                                 inDecibels),
        std::make_unique<Float> (Id { ParameterIds::curveTaper, 8 }, "Taper", shapeRange, linearTaper,
                                 withTexts (taperValueToText, taperTextToValue)),
        std::make_unique<Float> (Id { ParameterIds::curveFocus, 9 }, "Focus", shapeRange, linearFocus,
                                 withTexts (focusValueToText, focusTextToValue)),
        std::make_unique<Bool> (Id { ParameterIds::invert, 6 }, "Reverse", false),
        std::make_unique<Bool> (Id { ParameterIds::directMidiEnable, 7 }, "Direct MIDI", false),
    };
}

juce::AudioParameterBool* QuorvelAudioProcessor::getBoolParameter (juce::StringRef id) const
{
    return dynamic_cast<juce::AudioParameterBool*> (parameters.getParameter (id));
}

juce::AudioParameterFloat* QuorvelAudioProcessor::getFloatParameter (juce::StringRef id) const
{
    return dynamic_cast<juce::AudioParameterFloat*> (parameters.getParameter (id));
}

float QuorvelAudioProcessor::getParameterValueOr (juce::StringRef id, float fallback) const
{
    const auto* value = parameters.getRawParameterValue (id);
    return value != nullptr ? value->load() : fallback;
}

void QuorvelAudioProcessor::setParameterFromSource (juce::RangedAudioParameter* parameter,
                                                    float value,
                                                    PedalChangeSource source)
{
    if (parameter == nullptr)
        return;

    // The previous source is put back rather than a plain host, so that an edit made by a listener
    // during another edit leaves the outer one's source intact.
    const auto previousSource = pedalChangeSource.exchange (source);
    const juce::ScopeGuard restoreSource { [&] { pedalChangeSource = previousSource; } };

    // The temporary dies at the end of this statement, so the gesture is opened, used and closed
    // while the source is still in force.
    ParameterGesture (*parameter).setParameterValue (value);
}

void QuorvelAudioProcessor::setPedalFromEditor (float position)
{
    setParameterFromSource (getFloatParameter (ParameterIds::pedal), clampPosition (position),
                            PedalChangeSource::editor);
}

bool QuorvelAudioProcessor::isHostControllingPedal() const
{
    return juce::Time::currentTimeMillis() < hostControlUntilMs;
}

void QuorvelAudioProcessor::parameterChanged (const juce::String& parameterID, float newValue)
{
    // The pedal is no part of a preset, so moving it keeps the selection.
    if (parameterID == ParameterIds::pedal)
        trackPedalChange();
    else if (parameterID == ParameterIds::directMidiEnable)
        cacheDirectMidiEnabled (isSwitchOn (newValue));
    else if (isPresetParameter (parameterID) && applyingPreset == 0)
        deselectFactoryPreset();
}

void QuorvelAudioProcessor::trackPedalChange() noexcept
{
    const auto now = juce::Time::currentTimeMillis();

    // A host move at 10000 ms sets the deadline to 10750; an editor or MIDI move at 10200 sets it
    // to 0, which ends the host's control at once. During the pause after a state load the
    // deadline stays as it was.
    if (now >= ignorePedalUntilMs)
        hostControlUntilMs = pedalChangeSource == PedalChangeSource::host ? now + hostControlWindowMs : 0;
}
