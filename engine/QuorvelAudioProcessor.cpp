#include "engine/QuorvelAudioProcessor.h"

#include "engine/StateTree.h"

namespace
{
constexpr int directMidiIntervalMs = 16;
}

QuorvelAudioProcessor::QuorvelAudioProcessor()
    : juce::AudioProcessor (createBusesProperties()),
      parameters (*this, nullptr, StateIds::root, createParameterLayout())
{
    for (const auto* id : ParameterIds::all)
    {
        // JUCE passes a parameter's first notification on even if the value is the same. Using it up
        // before listening means that parameterChanged hears of real changes only.
        auto* parameter = parameters.getParameter (id);
        parameter->sendValueChangedMessageToListeners (parameter->getValue());

        parameters.addParameterListener (id, this);
    }

    startTimer (directMidiIntervalMs);
}

QuorvelAudioProcessor::~QuorvelAudioProcessor()
{
    // The Timer base would stop only after the members that its callback uses are gone.
    stopTimer();

    for (const auto* id : ParameterIds::all)
        parameters.removeParameterListener (id, this);
}

juce::AudioProcessor::BusesProperties QuorvelAudioProcessor::createBusesProperties()
{
    return BusesProperties()
        .withInput ("Input", juce::AudioChannelSet::stereo())
        .withOutput ("Output", juce::AudioChannelSet::stereo());
}

bool QuorvelAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto channels = layouts.getMainInputChannelSet();

    return channels == layouts.getMainOutputChannelSet()
           && (channels == juce::AudioChannelSet::mono() || channels == juce::AudioChannelSet::stereo());
}
