#pragma once

#include "ui/editor/QuorvelAudioProcessorEditor.h"

/** Shows its button text beside the switch. A click does not flip it: the editor sets its state. */
class QuorvelAudioProcessorEditor::DirectMidiToggle final : public juce::TextButton
{
public:
    using juce::TextButton::TextButton;

    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;
};

/** The Reverse switch. */
class QuorvelAudioProcessorEditor::InvertToggle final : public juce::ToggleButton
{
public:
    using juce::ToggleButton::ToggleButton;

    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;
};
