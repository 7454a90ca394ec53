#pragma once

#include "engine/QuorvelAudioProcessor.h"
#include "tests/support/HostRecorder.h"
#include "tests/support/Playing.h"

/** Sets a plain value as host automation does: without a gesture and without a source. */
inline void automate (QuorvelAudioProcessor& processor, const char* id, float value)
{
    auto& parameter = *processor.parameters.getParameter (id);
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
}

inline juce::MemoryBlock saveState (juce::AudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

inline void loadState (juce::AudioProcessor& processor, const juce::MemoryBlock& block)
{
    processor.setStateInformation (block.getData(), static_cast<int> (block.getSize()));
}

/** Wraps any text as a state block, whether or not it is XML. */
inline juce::MemoryBlock makeStateBlock (const std::string& text)
{
    juce::MemoryOutputStream out;
    out.write ("VC2!", 4);
    out.writeInt (static_cast<int> (text.size()));
    out.write (text.c_str(), text.size() + 1);
    return out.getMemoryBlock();
}

inline std::string param (const std::string& id, const std::string& value)
{
    return "<PARAM id='" + id + "' value='" + value + "'/>";
}

/** A state of the present curve model with the default curve, which the children may override. */
inline std::string stateXml (const std::string& attributes, const std::string& children = "")
{
    return "<PARAMETERS curveModelVersion='2' " + attributes + ">" + param ("curveTaper", "-0.34")
           + param ("curveFocus", "0.34") + children + "</PARAMETERS>";
}

class ProcessorFixture : public testing::Test
{
protected:
    ProcessorFixture() { processor.prepareToPlay (48000.0, 256); }

    float valueOf (const char* id) const { return processor.parameters.getRawParameterValue (id)->load(); }
    void automate (const char* id, float value) { ::automate (processor, id, value); }
    void load (const std::string& xml) { loadState (processor, makeStateBlock (xml)); }

    juce::ValueTree savedTree()
    {
        const auto block = saveState (processor);
        return juce::ValueTree::fromXml (
            *juce::AudioProcessor::getXmlFromBinary (block.getData(), static_cast<int> (block.getSize())));
    }

    /** A block with these messages, then a tick of the processor's timer. */
    void receive (const std::vector<juce::MidiMessage>& messages)
    {
        playBlock (processor, messages);
        processor.timerCallback();
    }

    QuorvelAudioProcessor processor;
    HostRecorder host { processor };
};
