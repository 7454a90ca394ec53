/*
 * Paints pill-shaped switches with a track, a knob and a label on one line. Both paintButton
 * overrides pick a SwitchStyle and hand over to paintSlideSwitch, which reads the toggle state
 * from the button and does not change it. The knob's position and the colours follow that state,
 * while hover and press affect only the pill.
 */
#include "ui/editor/SlideSwitches.h"

#include "ui/style/Drawing.h"
#include "ui/style/Palette.h"

namespace
{
// In pixels, apart from the text scale. labelLeft counts from the button's left edge, not from the
// track's end, so it must grow with trackWidth: the track starts at 5, a width of 26 ends at 31,
// and the wide label follows at 41.
struct SwitchStyle
{
    float trackWidth;
    float fontSize;
    int labelLeft;
    int rightPadding;
    float minimumTextScale;
};

constexpr SwitchStyle wideMidiStyle { 26.0f, 12.0f, 41, 7, 0.68f };
constexpr SwitchStyle narrowMidiStyle { 26.0f, 11.0f, 37, 5, 0.68f };
constexpr SwitchStyle reverseStyle { 20.0f, 11.5f, 33, 7, 0.74f };

void paintTrackAndKnob (juce::Graphics& g, juce::Rectangle<float> track, bool on)
{
    const auto knobSize = track.getHeight();

    g.setColour (withAlphaByte (UiPalette::background, 0xb8));
    g.fillRoundedRectangle (track, knobSize * 0.5f);
    g.setColour (on ? withAlphaByte (UiPalette::accent, 0xeb) : UiPalette::outline.brighter (0.18f));
    // The knob is as wide as the track is high: in a track from 5 to 31 that is 16 high, it covers
    // 15 to 31 when on and 5 to 21 when off.
    g.fillEllipse (on ? track.withLeft (track.getRight() - knobSize) : track.withWidth (knobSize));
}

void paintSlideSwitch (juce::Graphics& g,
                       const juce::Button& button,
                       const juce::String& text,
                       const SwitchStyle& style,
                       bool highlighted,
                       bool down)
{
    const auto on = button.getToggleState();
    const auto body = button.getLocalBounds().reduced (1);

    const auto fill = on ? withAlphaByte (UiPalette::accent, 0x40) : UiPalette::controlBackground;
    const auto outline = on ? withAlphaByte (UiPalette::accent, 0xb8) : withAlphaByte (UiPalette::outline, 0xb2);
    drawSwitchPill (g, body.toFloat(), fill, outline, highlighted, down, 0.9f);
    paintTrackAndKnob (g, body.reduced (4, 5).toFloat().withWidth (style.trackWidth), on);

    g.setColour (on ? withAlphaByte (UiPalette::text, 0xf5) : withAlphaByte (UiPalette::textSecondary, 0xd1));
    g.setFont (UiTypography::makeFont (style.fontSize, UiTypography::Weight::medium));
    g.drawFittedText (text, body.withLeft (style.labelLeft).withTrimmedRight (style.rightPadding),
                      juce::Justification::centredLeft, 1, style.minimumTextScale);
}
} // namespace

void QuorvelAudioProcessorEditor::DirectMidiToggle::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    // A button exactly 132 wide still gets the narrow style.
    paintSlideSwitch (g, *this, getButtonText(), getWidth() > 132 ? wideMidiStyle : narrowMidiStyle, highlighted, down);
}

void QuorvelAudioProcessorEditor::InvertToggle::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    paintSlideSwitch (g, *this, "Reverse", reverseStyle, highlighted, down);
}
