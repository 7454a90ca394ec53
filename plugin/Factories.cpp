/*
 * Creates the processor for JUCE's plug-in wrapper, and an editor bound to that processor.
 */
#include "engine/QuorvelAudioProcessor.h"
#include "ui/editor/QuorvelAudioProcessorEditor.h"

juce::AudioProcessorEditor* QuorvelAudioProcessor::createEditor()
{
    return new QuorvelAudioProcessorEditor (*this);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new QuorvelAudioProcessor();
}
