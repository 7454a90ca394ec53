#pragma once

#include "ui/editor/QuorvelAudioProcessorEditor.h"

/** Shows the pedal's position as a dial and a percentage. A press or a drag anywhere in it sets the
    position from the pointer's height, each event as a change gesture of its own.
*/
class QuorvelAudioProcessorEditor::PedalDisplay final : public juce::Component
{
public:
    explicit PedalDisplay (QuorvelAudioProcessor& owner);

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& event) override { setPedalFromMouse (event.position); }
    void mouseDrag (const juce::MouseEvent& event) override { setPedalFromMouse (event.position); }

private:
    void setPedalFromMouse (juce::Point<float> position);

    QuorvelAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedalDisplay)
};
