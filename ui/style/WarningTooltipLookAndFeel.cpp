/*
 * Draws tooltips in two forms, chosen by a marker at the start of the text. Marked tips lose the
 * marker and get a warning sign to the left of the message; others go to the inherited drawing.
 * Only painting is overridden, so the inherited getTooltipBounds still sizes both forms.
 */
#include "ui/style/Palette.h"
#include "ui/style/SharedLookAndFeels.h"
#include "ui/style/TypographyLookAndFeel.h"

namespace
{
void paintWarningSign (juce::Graphics& g, juce::Rectangle<int> area)
{
    constexpr juce::juce_wchar warningSign = 0x26a0;

    g.setColour (juce::Colour (0xffffc928));
    g.setFont (juce::FontOptions (16.0f, juce::Font::bold));
    g.drawText (juce::String::charToString (warningSign), area, juce::Justification::centred);
}

class WarningTooltipLookAndFeel final : public UiTypography::LookAndFeel
{
public:
    WarningTooltipLookAndFeel()
    {
        setColour (juce::TooltipWindow::backgroundColourId, juce::Colour (0xff17131d));
        setColour (juce::TooltipWindow::textColourId, withAlphaByte (UiPalette::white, 0xeb));
        setColour (juce::TooltipWindow::outlineColourId, juce::Colour (0xff51415f));
    }

    void drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height) override
    {
        // Since the text starts with the prefix, its first occurrence is the leading one, and a
        // later repeat stays in the message.
        if (text.startsWith (warningTooltipPrefix))
            drawWarning (g, text.fromFirstOccurrenceOf (warningTooltipPrefix, false, false).trimStart(),
                         { width, height });
        else
            UiTypography::LookAndFeel::drawTooltip (g, text, width, height);
    }

private:
    void drawWarning (juce::Graphics& g, const juce::String& body, juce::Rectangle<int> bounds) const
    {
        drawTooltipBox (g, bounds.toFloat());

        // Each removeFromLeft shrinks area, so the order matters: at width 200 the sign takes x 8
        // to 32 and the text runs from 34 to 192.
        auto area = bounds.reduced (8, 4);
        paintWarningSign (g, area.removeFromLeft (24));
        area.removeFromLeft (2);

        g.setColour (findColour (juce::TooltipWindow::textColourId));
        g.setFont (UiTypography::makeTooltipFont());
        // Wraps to at most four lines, squeezing glyphs to no less than 90% of their width.
        g.drawFittedText (body, area, juce::Justification::centredLeft, 4, 0.9f);
    }
};
} // namespace

std::unique_ptr<juce::LookAndFeel> createWarningTooltipLookAndFeel()
{
    return std::make_unique<WarningTooltipLookAndFeel>();
}
