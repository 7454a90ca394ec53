/*
 * Opens the support menu and carries out the item that was chosen from it. The menu is shown
 * asynchronously, so showSupportMenu returns at once and the chosen item's ID reaches the callback
 * later. That ID leads either to a prepared e-mail in the user's mail program or to the help
 * panel.
 */
#include "ui/editor/QuorvelAudioProcessorEditor.h"
#include "ui/style/SharedLookAndFeels.h"

namespace
{
// The IDs start at 1 because a menu reports 0 when it is closed without a choice, and the callback
// then does nothing.
constexpr int emailItemId = 1;
constexpr int aboutItemId = 2;
} // namespace

void QuorvelAudioProcessorEditor::supportButtonClicked()
{
    showSupportMenu();
}

void QuorvelAudioProcessorEditor::showSupportMenu()
{
    // The host may close the window while the menu is open.
    const auto onResult = [editor = SafePointer<QuorvelAudioProcessorEditor> (this)] (int itemId)
    {
        // The SafePointer turns null when the editor is deleted, so this test has to come before
        // any use of it.
        if (editor == nullptr)
            return;

        if (itemId == emailItemId)
            openSupportEmail().launchInDefaultBrowser();
        else if (itemId == aboutItemId)
            editor.getComponent()->setHelpVisible (true);
    };

    createSupportMenu().showMenuAsync (placeMenuInWindow ({}, supportButton), onResult);
}

juce::PopupMenu QuorvelAudioProcessorEditor::createSupportMenu() const
{
    // Made from its code point, so the text does not depend on the encoding of the source.
    const auto ellipsis = juce::String::charToString (0x2026);

    juce::PopupMenu menu;
    // The menu only refers to this look-and-feel, which therefore has to outlive it.
    menu.setLookAndFeel (&shared->getPresetPopupLookAndFeel());
    menu.addItem (emailItemId, "Email Support" + ellipsis);
    menu.addItem (aboutItemId, "About " JucePlugin_Name + ellipsis);
    return menu;
}

juce::URL QuorvelAudioProcessorEditor::openSupportEmail()
{
    const auto body = JucePlugin_Name " " JucePlugin_VersionString "\nFormat: VST3\nSystem: "
                      + juce::SystemStats::getOperatingSystemName() + "\n\nPlease describe how we can help:\n";

    // The subject and body are given as plain text, since the URL escapes the spaces and line
    // breaks when it is launched.
    return juce::URL ("mailto:" JucePlugin_ManufacturerEmail)
        .withParameter ("subject", JucePlugin_Name " Support")
        .withParameter ("body", body);
}
