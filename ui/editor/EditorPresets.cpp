/*
 * Fills the preset box and keeps it in step with the processor in both directions. A preset's item
 * ID is its index plus firstPresetId, and each crossing between box and processor has to apply
 * that offset. The editor's timer calls refreshHostedPresetBox to show the processor's state, and
 * the box's onChange calls hostedPresetChanged to send a choice the other way.
 */
#include "ui/editor/CurveDisplay.h"
#include "ui/editor/LevelRangeDisplay.h"
#include "ui/editor/PopupComboBox.h"
#include "ui/style/Palette.h"
#include "ui/style/SharedLookAndFeels.h"

namespace
{
/** A combo box keeps the ID 0 for "nothing selected". */
constexpr int firstPresetId = 1;
} // namespace

void QuorvelAudioProcessorEditor::setUpPresetBox()
{
    hostedPresetBox->setLookAndFeel (&shared->getPresetPopupLookAndFeel());
    hostedPresetBox->setColour (juce::ComboBox::backgroundColourId, UiPalette::controlBackground);
    hostedPresetBox->setColour (juce::ComboBox::textColourId, UiPalette::text.withAlpha (0.95f));
    hostedPresetBox->setColour (juce::ComboBox::outlineColourId, UiPalette::outline.withAlpha (0.62f));

    for (int index = 0; index < audioProcessor.getNumFactoryPresets(); ++index)
    {
        const auto id = firstPresetId + index;
        const auto name = audioProcessor.getProgramName (index);
        // A preset without a name is listed by its ID, so index 2 appears as "Preset 3".
        hostedPresetBox->addItem (name.isNotEmpty() ? name : "Preset " + juce::String (id), id);
    }

    hostedPresetBox->onChange = [this] { hostedPresetChanged(); };
}

void QuorvelAudioProcessorEditor::refreshHostedPresetBox()
{
    // Without a current factory preset, the box shows the user preset's name, or "Custom" if that
    // is empty.
    if (const auto index = audioProcessor.getCurrentProgramIndex(); index != noPreset)
    {
        hostedPresetBox->showItem (firstPresetId + index);
        return;
    }

    const auto name = audioProcessor.getUserPresetName();
    hostedPresetBox->showText (name.isNotEmpty() ? name : "Custom");
}

void QuorvelAudioProcessorEditor::hostedPresetChanged()
{
    // Tab and an arrow key can choose a preset in the middle of a drag, and gestures must not nest.
    curveDisplay->endDrag();
    levelRangeDisplay->endDrag();

    // takeChoice has to come before the refresh, because the box ignores showItem and showText
    // until the choice is taken. ID 3 becomes program index 2.
    audioProcessor.setCurrentProgram (hostedPresetBox->takeChoice() - firstPresetId);
    // Shows what the processor now holds, which need not be what was clicked.
    refreshHostedPresetBox();
    repaint();
}
