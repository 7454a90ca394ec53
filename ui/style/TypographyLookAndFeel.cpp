/*
 * Puts the window's typefaces into standard JUCE controls. The overrides that return a Font start
 * from the one that JUCE or the label has chosen, and withWeight keeps its size while supplying
 * the typeface. Toggle buttons and tooltips are measured and drawn in separate methods; each pair
 * shares one source, ToggleMetrics or createTooltipLayout, so that size and drawing agree. A text
 * editor holds its own font, which is replaced while its background is painted.
 */
#include "ui/style/TypographyLookAndFeel.h"

namespace UiTypography
{
namespace
{
    Weight getLabelWeight (const juce::Label& label)
    {
        // A slider's value text is a label inside the slider and becomes medium, whatever its own
        // font says.
        if (dynamic_cast<const juce::Slider*> (label.getParentComponent()) != nullptr)
            return Weight::medium;

        const auto font = label.getFont();

        // A weight from the table shows only in the typeface, not in a bold flag, hence the
        // comparison. If one fallback fills all slots, this test matches first, which changes
        // nothing: the weights then share a typeface.
        if (font.isBold() || font.getTypefacePtr() == getTypeface (Weight::semiBold))
            return Weight::semiBold;

        return font.getTypefacePtr() == getTypeface (Weight::medium) ? Weight::medium : Weight::regular;
    }

    struct ToggleMetrics
    {
        explicit ToggleMetrics (const juce::ToggleButton& button)
            : fontSize (std::min (static_cast<float> (button.getHeight()) * 0.75f, 15.0f))
        {
        }

        float fontSize;
        // Reads fontSize, so it must stay declared after it; the structured bindings below rely on
        // this order too. A height of 18 gives 13.5 and 14.85; from 20 upwards the font stays at
        // 15 and the tick at 16.5.
        float tickWidth = fontSize * 1.1f;
    };
} // namespace

juce::Typeface::Ptr LookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    // The requested name is ignored: the font gets one of the table's typefaces, semi-bold if it
    // is bold and otherwise regular.
    return getTypeface (font.isBold() ? Weight::semiBold : Weight::regular);
}

juce::Font LookAndFeel::getTextButtonFont (juce::TextButton& button, int buttonHeight)
{
    return withWeight (LookAndFeel_V4::getTextButtonFont (button, buttonHeight), Weight::medium);
}

juce::Font LookAndFeel::getAlertWindowTitleFont()
{
    return withWeight (LookAndFeel_V4::getAlertWindowTitleFont(), Weight::semiBold);
}

juce::Font LookAndFeel::getAlertWindowMessageFont()
{
    return withWeight (LookAndFeel_V4::getAlertWindowMessageFont(), Weight::regular);
}

juce::Font LookAndFeel::getAlertWindowFont()
{
    return withWeight (LookAndFeel_V4::getAlertWindowFont(), Weight::regular);
}

juce::Font LookAndFeel::getPopupMenuFont()
{
    return withWeight (LookAndFeel_V4::getPopupMenuFont(), Weight::regular);
}

juce::Font LookAndFeel::getMenuBarFont (juce::MenuBarComponent& menuBar, int itemIndex, const juce::String& itemText)
{
    return withWeight (LookAndFeel_V4::getMenuBarFont (menuBar, itemIndex, itemText), Weight::medium);
}

juce::Font LookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    return withWeight (LookAndFeel_V4::getComboBoxFont (box), Weight::medium);
}

juce::Font LookAndFeel::getLabelFont (juce::Label& label)
{
    return withWeight (label.getFont(), getLabelWeight (label));
}

juce::Font LookAndFeel::getSliderPopupFont (juce::Slider& slider)
{
    return withWeight (LookAndFeel_V4::getSliderPopupFont (slider), Weight::medium);
}

juce::Font LookAndFeel::getTabButtonFont (juce::TabBarButton& button, float height)
{
    return withWeight (LookAndFeel_V4::getTabButtonFont (button, height), Weight::semiBold);
}

void LookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool highlighted, bool down)
{
    const auto [fontSize, tickWidth] = ToggleMetrics (button);

    drawTickBox (g, button, 4.0f, (static_cast<float> (button.getHeight()) - tickWidth) * 0.5f, tickWidth, tickWidth,
                 button.getToggleState(), button.isEnabled(), highlighted, down);

    g.setColour (button.findColour (juce::ToggleButton::textColourId));
    g.setFont (makeFont (fontSize, Weight::medium));

    // Has to follow setColour, which would set the opacity back.
    if (! button.isEnabled())
        g.setOpacity (0.5f);

    const auto area = button.getLocalBounds().withTrimmedLeft (juce::roundToInt (tickWidth) + 10).withTrimmedRight (2);
    g.drawFittedText (button.getButtonText(), area, juce::Justification::centredLeft, 10);
}

void LookAndFeel::changeToggleButtonWidthToFitText (juce::ToggleButton& button)
{
    const auto [fontSize, tickWidth] = ToggleMetrics (button);
    const auto textWidth =
        juce::GlyphArrangement::getStringWidthInt (makeFont (fontSize, Weight::medium), button.getButtonText());

    // The 14 covers the 10 before the text and the 2 after it that drawToggleButton trims, plus 2
    // spare. The height stays, since the metrics depend on it.
    button.setSize (textWidth + juce::roundToInt (tickWidth) + 14, button.getHeight());
}

void LookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    // Checked on each paint, but once the font is replaced its typeface is found in the table. An
    // editor that already uses one of these typefaces keeps its weight.
    if (! isTypefaceInTable (editor.getFont().getTypefacePtr()))
        editor.applyFontToAllText (withWeight (editor.getFont(), Weight::medium));

    LookAndFeel_V4::fillTextEditorBackground (g, width, height, editor);
}

juce::Rectangle<int>
LookAndFeel::getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos, juce::Rectangle<int> parentArea)
{
    const auto layout = createTooltipLayout (tipText, findColour (juce::TooltipWindow::textColourId));
    const auto width = static_cast<int> (layout.getWidth()) + 14;
    const auto height = static_cast<int> (layout.getHeight()) + 6;
    // The tooltip goes to the side of the pointer with more room. In an area from 0 to 1000, a
    // tooltip 200 wide starts at 688 for a pointer at 900, and at 324 for one at 300.
    const auto x = screenPos.x > parentArea.getCentreX() ? screenPos.x - width - 12 : screenPos.x + 24;
    const auto y = screenPos.y > parentArea.getCentreY() ? screenPos.y - height - 6 : screenPos.y + 6;

    return juce::Rectangle (x, y, width, height).constrainedWithin (parentArea);
}

void LookAndFeel::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    const auto bounds = juce::Rectangle (width, height).toFloat();

    drawTooltipBox (g, bounds);
    createTooltipLayout (text, findColour (juce::TooltipWindow::textColourId)).draw (g, bounds);
}

void LookAndFeel::drawTooltipBox (juce::Graphics& g, juce::Rectangle<float> bounds) const
{
    constexpr float cornerSize = 5.0f;

    g.setColour (findColour (juce::TooltipWindow::backgroundColourId));
    g.fillRoundedRectangle (bounds, cornerSize);
    g.setColour (findColour (juce::TooltipWindow::outlineColourId));
    // The inset of half the stroke keeps the outline within the bounds.
    g.drawRoundedRectangle (bounds.reduced (0.5f), cornerSize, 1.0f);
}
} // namespace UiTypography
