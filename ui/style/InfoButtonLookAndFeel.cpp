/*
 * Draws buttons whose text may stand for a symbol. JUCE calls drawButtonBackground and then
 * drawButtonText, which compares the text and either paints an info sign or a cross into a centred
 * square or writes the text itself. The symbol helpers set no colour: they use the one that
 * drawButtonText has just set.
 */
#include "ui/style/ButtonColours.h"
#include "ui/style/Drawing.h"
#include "ui/style/SharedLookAndFeels.h"
#include "ui/style/TypographyLookAndFeel.h"

namespace
{
// Trims 27 % of the height from all four sides, so a button at least as wide as it is high gets 46
// % of its height: 30 high gives a side of 13.8.
juce::Rectangle<float> getGlyphSquare (const juce::Button& button)
{
    const auto bounds = button.getLocalBounds().toFloat();
    const auto area = bounds.reduced (bounds.getHeight() * 0.27f);

    return squareAround (area.getCentre(), std::min (area.getWidth(), area.getHeight()));
}

void paintInfoSymbol (juce::Graphics& g, juce::Rectangle<float> square)
{
    const auto side = square.getWidth();
    // The minimums stop small symbols from becoming too thin: at a side of 13.8 the ring would be
    // 1.31 thick and is raised to 1.4, while the dot keeps its 2.2.
    const auto dotSize = std::max (side * 0.16f, 1.8f);
    const auto stemWidth = std::max (side * 0.14f, 1.8f);

    // Centres a part horizontally, then puts its top edge at a proportion of the side: the stem
    // runs from 43 % to 77 %.
    const auto centredAt = [&] (float proportionDown, float width, float height)
    { return square.withSizeKeepingCentre (width, height).withY (square.getY() + side * proportionDown); };

    g.drawEllipse (square, std::max (side * 0.095f, 1.4f));
    g.fillEllipse (centredAt (0.24f, dotSize, dotSize));
    g.fillRoundedRectangle (centredAt (0.43f, stemWidth, side * 0.34f), stemWidth * 0.5f);
}

void paintCross (juce::Graphics& g, juce::Rectangle<float> square)
{
    const auto inner = square.reduced (square.getWidth() * 0.24f);
    const auto thickness = std::max (square.getWidth() * 0.12f, 1.6f);

    g.drawLine ({ inner.getTopLeft(), inner.getBottomRight() }, thickness);
    g.drawLine ({ inner.getTopRight(), inner.getBottomLeft() }, thickness);
}

class InfoButtonLookAndFeel final : public UiTypography::LookAndFeel
{
public:
    void drawButtonBackground (juce::Graphics& g,
                               juce::Button& button,
                               const juce::Colour& backgroundColour,
                               bool highlighted,
                               bool down) override
    {
        const auto box = button.getLocalBounds().toFloat().reduced (0.5f);
        const auto cornerSize = std::min (box.getHeight() * 0.22f, 6.0f);

        g.setColour (getStateColour (backgroundColour, highlighted, down, 0.14f, 0.08f));
        g.fillRoundedRectangle (box, cornerSize);
        g.setColour (withAlphaByte (button.findColour (juce::TextButton::textColourOffId), 0x8f));
        g.drawRoundedRectangle (box, cornerSize, 0.9f);
    }

    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override
    {
        // Takes 62 % of the height, within 11 to 15: a height of 20 gives 12.4, and 30 gives 15
        // instead of 18.6.
        return UiTypography::makeFont (juce::jlimit (11.0f, 15.0f, static_cast<float> (buttonHeight) * 0.62f),
                                       UiTypography::Weight::medium);
    }

    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool) override
    {
        constexpr juce::juce_wchar multiplicationSign = 0xd7;

        const auto& text = button.getButtonText();
        const auto colour = getButtonTextColour (button);
        const auto symbolColour = withAlphaByte (colour, 0xf5);

        // The comparisons are exact, so a capital letter is drawn as text.
        if (text == "i")
        {
            g.setColour (symbolColour);
            paintInfoSymbol (g, getGlyphSquare (button));
        }
        else if (text == "x" || text == juce::String::charToString (multiplicationSign))
        {
            g.setColour (symbolColour);
            paintCross (g, getGlyphSquare (button));
        }
        else
        {
            g.setColour (colour);
            g.setFont (getTextButtonFont (button, button.getHeight()));
            g.drawFittedText (text, button.getLocalBounds().reduced (2, 1), juce::Justification::centred, 1, 0.82f);
        }
    }
};
} // namespace

std::unique_ptr<juce::LookAndFeel> createInfoButtonLookAndFeel()
{
    return std::make_unique<InfoButtonLookAndFeel>();
}
