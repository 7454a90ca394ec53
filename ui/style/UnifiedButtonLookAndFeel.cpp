/*
 * Paints buttons as rounded boxes with a vertical gradient and a thin outline, and sets their
 * labels in a medium weight scaled to the button's height. JUCE calls the background method first
 * and the text method after it, so the label lands on top. Toggle state picks the fill and the
 * outline.
 */
#include "ui/style/ButtonColours.h"
#include "ui/style/Drawing.h"
#include "ui/style/SharedLookAndFeels.h"
#include "ui/style/TypographyLookAndFeel.h"

namespace
{
class UnifiedButtonLookAndFeel final : public UiTypography::LookAndFeel
{
public:
    void drawButtonBackground (juce::Graphics& g,
                               juce::Button& button,
                               const juce::Colour& backgroundColour,
                               bool highlighted,
                               bool down) override
    {
        const auto on = button.getToggleState();
        // The inset leaves room for the one-pixel outline, which is centred on the box's edge and
        // reaches half a pixel outwards.
        const auto box = button.getLocalBounds().toFloat().reduced (0.75f);
        // A button 21 high gives a box of 19.5 and a radius of 5.85; taller ones stop at 7.
        const auto cornerSize = std::min (box.getHeight() * 0.3f, 7.0f);
        // When on, the backgroundColour passed in is ignored.
        const auto colour = getStateColour (on ? getButtonOnColour() : backgroundColour, highlighted, down);

        g.setGradientFill (
            verticalGradient (colour.brighter (on ? 0.08f : 0.04f), colour.darker (on ? 0.12f : 0.2f), box));
        g.fillRoundedRectangle (box, cornerSize);
        g.setColour (on ? UiPalette::accent.brighter (0.25f).withAlpha (0.8f) : UiPalette::outline.withAlpha (0.72f));
        g.drawRoundedRectangle (box, cornerSize, 1.0f);
    }

    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override
    {
        // A height of 20 gives 11.6; 16 would give 9.28 and is raised to 10.
        return UiTypography::makeFont (juce::jlimit (10.0f, 13.5f, static_cast<float> (buttonHeight) * 0.58f),
                                       UiTypography::Weight::medium);
    }

    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool) override
    {
        g.setColour (getButtonTextColour (button).withAlpha (button.isEnabled() ? 0.94f : 0.4f));
        g.setFont (getTextButtonFont (button, button.getHeight()));
        g.drawFittedText (button.getButtonText(), button.getLocalBounds().reduced (8, 1), juce::Justification::centred,
                          1, 0.86f);
    }
};
} // namespace

// The caller owns the result and must keep it alive while any component uses it, since
// setLookAndFeel takes no ownership.
std::unique_ptr<juce::LookAndFeel> createUnifiedButtonLookAndFeel()
{
    return std::make_unique<UnifiedButtonLookAndFeel>();
}
