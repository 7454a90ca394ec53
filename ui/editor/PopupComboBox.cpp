/*
 * Keeps a polled combo box from overwriting a choice that has not been reported yet. shownId holds
 * the selection last shown or taken, and a different selected ID means that a choice is waiting.
 * takeChoice brings the two together again.
 */
#include "ui/editor/PopupComboBox.h"

QuorvelAudioProcessorEditor::PopupComboBox::~PopupComboBox()
{
    // A press on a combo box starts one of JUCE's own timers, which must not be running when JUCE shuts down.
    beginDragAutoRepeat (0);
}

void QuorvelAudioProcessorEditor::PopupComboBox::showItem (int itemId)
{
    if (hasUnreportedChoice())
        return;

    setSelectedId (itemId, juce::dontSendNotification);
    // Read back rather than copied from itemId, because an ID without an item reads as 0 and a
    // copy would look like a waiting choice.
    shownId = getSelectedId();
}

void QuorvelAudioProcessorEditor::PopupComboBox::showText (const juce::String& text)
{
    if (hasUnreportedChoice() || (shownId == 0 && getText() == text))
        return;

    showItem (0);

    // The box's own setText would select an item with the same text, so the label is written
    // directly.
    if (auto* textLabel = findLabel())
        textLabel->setText (text, juce::dontSendNotification);
}

int QuorvelAudioProcessorEditor::PopupComboBox::takeChoice()
{
    shownId = getSelectedId();
    return shownId;
}

void QuorvelAudioProcessorEditor::PopupComboBox::resized()
{
    juce::ComboBox::resized();

    if (auto* textLabel = findLabel())
    {
        // Presses then reach the box itself, which the editor compares with when it assigns the
        // keyboard. JUCE makes a new label when the look-and-feel changes and then calls resized,
        // so this is set again here.
        textLabel->setInterceptsMouseClicks (false, false);
        textLabel->setFont (UiTypography::makeFont (14.0f, UiTypography::Weight::medium));
    }
}

juce::Label* QuorvelAudioProcessorEditor::PopupComboBox::findLabel() const
{
    for (auto* child : getChildren())
        if (auto* textLabel = dynamic_cast<juce::Label*> (child))
            return textLabel;

    return nullptr;
}
