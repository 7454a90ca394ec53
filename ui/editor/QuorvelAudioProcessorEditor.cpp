/*
 * Builds the editor window, connects its controls and keeps them in step with the processor. The
 * constructor styles and fills the controls before it adds them, sets the size once they are in
 * place, and starts the timer last. From then on each tick refreshes the preset box and the MIDI
 * controls and repaints the window, which is how changes made by the host become visible. The
 * destructor stops the timer first and then lets go of what refers to the look-and-feels.
 */
#include "ui/editor/QuorvelAudioProcessorEditor.h"

#include "ui/editor/CurveDisplay.h"
#include "ui/editor/LevelRangeDisplay.h"
#include "ui/editor/PedalDisplay.h"
#include "ui/editor/PopupComboBox.h"
#include "ui/editor/SlideSwitches.h"
#include "ui/editor/WindowTexts.h"
#include "ui/style/ButtonColours.h"
#include "ui/style/SharedLookAndFeels.h"

#include <BinaryData.h>

namespace
{
// About 30 refreshes a second.
constexpr int refreshIntervalMs = 33;
constexpr int tooltipDelayMs = 1000;

void styleTextButton (juce::Button& button, juce::LookAndFeel& style)
{
    // A button keeps only a pointer to its style, so the style has to outlive it.
    button.setLookAndFeel (&style);
    button.setColour (juce::TextButton::buttonColourId, UiPalette::controlBackground);
    button.setColour (juce::TextButton::buttonOnColourId, getButtonOnColour());
    button.setColour (juce::TextButton::textColourOffId, UiPalette::text);
    button.setColour (juce::TextButton::textColourOnId, UiPalette::text);
}
} // namespace

QuorvelAudioProcessorEditor::QuorvelAudioProcessorEditor (QuorvelAudioProcessor& owner)
    : juce::AudioProcessorEditor (owner),
      audioProcessor (owner),
      pedalImage (juce::ImageFileFormat::loadFrom (BinaryData::Quorvel_Pedal_Spectrum_160x160_png,
                                                   BinaryData::Quorvel_Pedal_Spectrum_160x160_pngSize)),
      pedalDisplay (std::make_unique<PedalDisplay> (owner)),
      curveDisplay (std::make_unique<CurveDisplay> (owner)),
      levelRangeDisplay (std::make_unique<LevelRangeDisplay> (owner)),
      hostedPresetBox (std::make_unique<PopupComboBox> ("Hosted preset")),
      directMidiToggle (std::make_unique<DirectMidiToggle> ("Off")),
      invertToggle (std::make_unique<InvertToggle> ("Invert")),
      websiteLink (getWebsiteText(), juce::URL (JucePlugin_ManufacturerWebsite)),
      tooltipWindow (this, tooltipDelayMs)
{
    setOpaque (true);
    setWantsKeyboardFocus (true);
    setLookAndFeel (&typography);

    // A tooltip has round corners, behind which the window must be painted.
    tooltipWindow.setOpaque (false);
    tooltipWindow.setLookAndFeel (&shared->getWarningTooltipLookAndFeel());

    setUpPresetBox();
    setUpButtons();

    // From back to front.
    for (auto* child : std::initializer_list<juce::Component*> {
             curveDisplay.get(), pedalDisplay.get(), hostedPresetBox.get(), &supportButton, directMidiToggle.get(),
             &learnButton, invertToggle.get(), &infoButton, levelRangeDisplay.get(), &websiteLink })
    {
        addAndMakeVisible (child);

        // Who gets the keyboard is decided in mouseDown.
        child->setMouseClickGrabsKeyboardFocus (false);
        // The editor hears the presses on the control itself, but not those on components inside
        // it.
        child->addMouseListener (this, false);
    }

    setHelpVisible (false);
    setResizable (true, false);
    setResizeLimits (720, 450, 1100, 720);
    // Setting the size calls resized, so the children and the help state have to be ready by now.
    setSize (760, 480);

    // Without these two calls the controls would show their initial state until the first tick.
    refreshHostedPresetBox();
    refreshDirectMidiControls();
    startTimer (refreshIntervalMs);
}

QuorvelAudioProcessorEditor::~QuorvelAudioProcessorEditor()
{
    // No tick may reach the controls while the window is being taken down.
    stopTimer();
    audioProcessor.setLearnArmed (false);

    // Nothing may refer to a look-and-feel when it goes, and a menu outlives the window by a moment.
    juce::PopupMenu::dismissAllActiveMenus();
    // The typography look-and-feel is a member and is destroyed before the base class, which would
    // otherwise still refer to it.
    setLookAndFeel (nullptr);
}

void QuorvelAudioProcessorEditor::setUpButtons()
{
    for (auto* button : std::initializer_list<juce::Button*> { &supportButton, directMidiToggle.get(), &learnButton,
                                                               invertToggle.get() })
        styleTextButton (*button, shared->getUnifiedButtonLookAndFeel());

    styleTextButton (infoButton, shared->getInfoButtonLookAndFeel());

    directMidiToggle->setTooltip (juce::String (warningTooltipPrefix)
                                  + " Direct MIDI maps a learned CC to Position. Mapping the same CC to Position in"
                                    " your host creates a second control path and may cause conflicting movement.");

    websiteLink.setColour (juce::HyperlinkButton::textColourId, UiPalette::accent.withAlpha (0.78f));

    supportButton.onClick = [this] { supportButtonClicked(); };
    directMidiToggle->onClick = [this] { directMidiToggleClicked(); };
    learnButton.onClick = [this] { learnButtonClicked(); };
    infoButton.onClick = [this] { infoButtonClicked(); };

    // The attachment links the toggle and the parameter both ways, which is why the toggle gets no
    // onClick above. The parameter has to exist, as the pointer is dereferenced unchecked.
    invertAttachment = std::make_unique<juce::ButtonParameterAttachment> (
        *audioProcessor.getBoolParameter (ParameterIds::invert), *invertToggle);
}

// The support and info buttons and the website link are not in the list, so they keep their
// visibility when the main controls are hidden.
void QuorvelAudioProcessorEditor::setMainControlsVisible (bool show)
{
    for (auto* control : std::initializer_list<juce::Component*> {
             pedalDisplay.get(), curveDisplay.get(), levelRangeDisplay.get(), hostedPresetBox.get(),
             directMidiToggle.get(), &learnButton, invertToggle.get() })
        control->setVisible (show);
}

void QuorvelAudioProcessorEditor::mouseDown (const juce::MouseEvent& event)
{
    // Presses on the controls arrive here too, through the listener added in the constructor.
    // eventComponent tells which component was pressed.
    auto* target = event.eventComponent == hostedPresetBox.get() ? event.eventComponent : this;
    target->grabKeyboardFocus();

    // On Linux, a window hears that it has the keyboard only after the press that brought it, and JUCE then
    // hands it to the control that had it when the window last lost it. So let that be the target.
    if (auto* peer = getPeer(); peer != nullptr && target->hasKeyboardFocus (false))
    {
        // On a loss JUCE remembers the control that has the keyboard, and on a gain it gives it
        // back. The pair leaves the target focused and makes it the remembered one.
        peer->handleFocusLoss();
        peer->handleFocusGain();
    }
}

void QuorvelAudioProcessorEditor::timerCallback()
{
    refreshHostedPresetBox();
    refreshDirectMidiControls();
    // Repaints the child components as well, so the displays that read their parameters in paint
    // follow along.
    repaint();
}
