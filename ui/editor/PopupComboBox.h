#pragma once

#include "ui/editor/QuorvelAudioProcessorEditor.h"

/** A combo box that can be refreshed by polling.

    JUCE reports the user's choice a moment after it is made, and a refresh in between would undo it.
    So from a choice until takeChoice, showItem and showText do nothing. Neither of them notifies.
*/
class QuorvelAudioProcessorEditor::PopupComboBox final : public juce::ComboBox
{
public:
    using juce::ComboBox::ComboBox;
    ~PopupComboBox() override;

    void showItem (int itemId);

    /** Selects no item, not even one with the same text, so that every item can still be chosen. */
    void showText (const juce::String& text);

    /** Returns the selected item's ID, or 0. Call this from onChange. */
    int takeChoice();

    void resized() override;

private:
    bool hasUnreportedChoice() const { return getSelectedId() != shownId; }
    juce::Label* findLabel() const;

    int shownId = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PopupComboBox)
};
