#pragma once

#include "engine/QuorvelAudioProcessor.h"
#include "ui/editor/EditorLayout.h"
#include "ui/style/SharedLookAndFeels.h"
#include "ui/style/TypographyLookAndFeel.h"

/** The plug-in's window. It keeps no copy of the processor's settings: a timer polls them and repaints.
    Everything here runs on the message thread.
*/
class QuorvelAudioProcessorEditor final : public juce::AudioProcessorEditor, public juce::Timer
{
public:
    class PedalDisplay;
    class CurveDisplay;
    class LevelRangeDisplay;
    class PopupComboBox;
    class DirectMidiToggle;
    class InvertToggle;

    explicit QuorvelAudioProcessorEditor (QuorvelAudioProcessor& owner);

    /** Ends MIDI learning, which would otherwise go on unseen. */
    ~QuorvelAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override;

    /** Hears the controls' presses too. A press gives the keyboard to the preset box if it is on the box, and
        otherwise to the editor, which uses no key: one that is meant for the host must not change a setting.
    */
    void mouseDown (const juce::MouseEvent& event) override;

    /** The wheel does nothing here, and is not passed on to the host's window. */
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}

    /** The help panel takes the place of the controls while it is shown. */
    void setHelpVisible (bool show);

    const EditorLayout& getLayout() const noexcept { return layout; }

    /** The link that opens a prepared e-mail to the maker. Launching it is up to the caller. */
    static juce::URL openSupportEmail();

private:
    void setUpButtons();
    void setMainControlsVisible (bool show);

    void layoutStandard();
    void layoutHeaderControls (juce::Rectangle<int> header);
    void layoutPositionPanel();
    void layoutResponseAndRange (juce::Rectangle<int> area);
    void layoutLogo();

    void setUpPresetBox();
    void refreshHostedPresetBox();
    void hostedPresetChanged();

    void directMidiToggleClicked();
    void learnButtonClicked();
    void refreshDirectMidiControls();

    void infoButtonClicked();
    void layoutHelpFooter();
    void paintHelp (juce::Graphics& g) const;

    void supportButtonClicked();
    void showSupportMenu();
    juce::PopupMenu createSupportMenu() const;

    QuorvelAudioProcessor& audioProcessor;

    // Before the components that use them.
    UiTypography::LookAndFeel typography;
    juce::SharedResourcePointer<SharedLookAndFeels> shared;

    juce::Image pedalImage;

    const std::unique_ptr<PedalDisplay> pedalDisplay;
    const std::unique_ptr<CurveDisplay> curveDisplay;
    const std::unique_ptr<LevelRangeDisplay> levelRangeDisplay;
    const std::unique_ptr<PopupComboBox> hostedPresetBox;
    juce::TextButton supportButton { "Support" };
    const std::unique_ptr<DirectMidiToggle> directMidiToggle;
    juce::TextButton learnButton { "Learn" };
    const std::unique_ptr<InvertToggle> invertToggle;
    juce::TextButton infoButton { "i" };
    juce::HyperlinkButton websiteLink;

    EditorLayout layout;
    bool helpVisible = false;

    // After the toggle, so that it detaches while the toggle still exists.
    std::unique_ptr<juce::ButtonParameterAttachment> invertAttachment;
    juce::TooltipWindow tooltipWindow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuorvelAudioProcessorEditor)
};
