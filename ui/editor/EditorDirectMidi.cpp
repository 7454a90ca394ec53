/*
 * Passes clicks on the Direct MIDI toggle and the learn button to the processor, then sets both
 * controls from what the processor reports, so they hold no state of their own.
 */
#include "ui/editor/SlideSwitches.h"
#include "ui/editor/WindowTexts.h"

void QuorvelAudioProcessorEditor::directMidiToggleClicked()
{
    audioProcessor.setDirectMidiEnabled (! audioProcessor.isDirectMidiEnabled());
    refreshDirectMidiControls();
}

void QuorvelAudioProcessorEditor::learnButtonClicked()
{
    // The branches follow the button's three captions in refreshDirectMidiControls, tested in the
    // same order: Cancel, Learn, Clear.
    if (audioProcessor.isLearnArmed())
    {
        audioProcessor.setLearnArmed (false);
    }
    else if (audioProcessor.getMidiCC() == noMidiCC)
    {
        audioProcessor.setDirectMidiEnabled (true);
        audioProcessor.setLearnArmed (true);
    }
    else
    {
        audioProcessor.resetDirectMidi();
    }

    refreshDirectMidiControls();
}

void QuorvelAudioProcessorEditor::refreshDirectMidiControls()
{
    const auto armed = audioProcessor.isLearnArmed();
    const auto cc = audioProcessor.getMidiCC();

    // Without a notification, showing the state cannot count as another click.
    directMidiToggle->setToggleState (audioProcessor.isDirectMidiEnabled(), juce::dontSendNotification);
    directMidiToggle->setButtonText ("Direct MIDI: " + (armed ? "Listening..." : getMidiCcText (cc)));
    learnButton.setButtonText (armed ? "Cancel" : (cc == noMidiCC ? "Learn" : "Clear"));
}
