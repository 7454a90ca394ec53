/*
 * Checks the shared look-and-feel classes without opening an editor. Fonts and tooltip bounds are
 * asked for directly, while painting goes into a transparent image whose pixels are then counted
 * or read. The font test runs one table over JUCE's standard controls and over the special
 * variants for buttons and the preset menu.
 */
#include "tests/support/Pixels.h"
#include "ui/style/SharedLookAndFeels.h"
#include "ui/style/TypographyLookAndFeel.h"

#include <gtest/gtest.h>

using namespace UiTypography;

namespace
{
template <typename Draw>
juce::Image draw (int width, int height, Draw&& paint)
{
    // The image is cleared to transparent, so the alpha of a pixel tells how strongly something
    // was painted there.
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    paint (g);
    return image;
}
} // namespace

TEST (LookAndFeel, RetypesJucesControls)
{
    LookAndFeel lookAndFeel;
    juce::TextButton button;
    juce::Slider slider;
    juce::Label label;
    juce::TextEditor textEditor;

    // The label is shared by all calls, and a parent given once stays its parent. The call with
    // the slider must therefore be the last in the table, whose entries are evaluated in order.
    const auto labelFont = [&] (const juce::Font& font, juce::Component* parent = nullptr)
    {
        if (parent != nullptr)
            parent->addChildComponent (label);

        label.setFont (font);
        return lookAndFeel.getLabelFont (label);
    };

    textEditor.setFont (juce::FontOptions (17.0f));
    // Painting the background is what swaps the editor's typeface, so it has to run before the
    // table reads the font. The image itself is not needed.
    draw (10, 10, [&] (auto& g) { lookAndFeel.fillTextEditorBackground (g, 10, 10, textEditor); });

    // Button fonts grow with the button up to a limit: a height of 20 gives 0.6 * 20 = 12, but 30
    // gives 16 instead of 18. Labels keep their height and change only the typeface, with bold
    // becoming semi-bold, or medium inside a slider.
    const struct
    {
        juce::Font font;
        float height;
        Weight weight;
    } cases[] = {
        { lookAndFeel.getTextButtonFont (button, 20), 12.0f, Weight::medium },
        { lookAndFeel.getTextButtonFont (button, 30), 16.0f, Weight::medium },
        { lookAndFeel.getAlertWindowTitleFont(), 18.0f, Weight::semiBold },
        { lookAndFeel.getAlertWindowMessageFont(), 16.0f, Weight::regular },
        { lookAndFeel.getAlertWindowFont(), 14.0f, Weight::regular },
        { lookAndFeel.getPopupMenuFont(), 17.0f, Weight::regular },
        { lookAndFeel.getSliderPopupFont (slider), 15.0f, Weight::medium },
        { labelFont (juce::FontOptions (15.0f, juce::Font::italic)), 15.0f, Weight::regular },
        { labelFont (juce::FontOptions (15.0f, juce::Font::bold)), 15.0f, Weight::semiBold },
        { labelFont (makeFont (11.0f, Weight::semiBold)), 11.0f, Weight::semiBold },
        { labelFont (makeFont (14.0f, Weight::medium)), 14.0f, Weight::medium },
        { labelFont (juce::FontOptions (15.0f, juce::Font::bold), &slider), 15.0f, Weight::medium },
        { textEditor.getFont(), 17.0f, Weight::medium },
        { createUnifiedButtonLookAndFeel()->getTextButtonFont (button, 15), 10.0f, Weight::medium },
        { createUnifiedButtonLookAndFeel()->getTextButtonFont (button, 24), 13.5f, Weight::medium },
        { createPresetPopupLookAndFeel()->getPopupMenuFont(), 14.0f, Weight::medium },
    };

    for (const auto& c : cases)
    {
        EXPECT_FLOAT_EQ (c.font.getHeight(), c.height) << "case " << &c - cases;
        // Typefaces are compared by pointer, so a font must use the very object that getTypeface
        // returns and not an equal copy.
        EXPECT_EQ (c.font.getTypefacePtr(), getTypeface (c.weight)) << "case " << &c - cases;
    }
}

TEST (LookAndFeel, PutsATooltipBesideThePointerAndInsideTheWindow)
{
    LookAndFeel lookAndFeel;
    const juce::Rectangle window (800, 600);
    const auto longText = juce::String::repeatedString ("many words ", 20);

    // Up to the window's centre the tip goes 24 pixels right of the pointer and 6 below it.
    EXPECT_EQ (lookAndFeel.getTooltipBounds ("Tip", { 400, 300 }, window).getTopLeft().toString(), "424, 306");
    // Past the centre it changes sides and ends 12 pixels left of the pointer and 6 above it, so
    // it cannot run out of the window.
    EXPECT_EQ (lookAndFeel.getTooltipBounds ("Tip", { 700, 500 }, window).getBottomRight().toString(), "688, 494");

    const auto wrapped = lookAndFeel.getTooltipBounds (longText, { 100, 10 }, window.withWidth (420));
    EXPECT_LE (wrapped.getWidth(), 414);
    // Starting at 100 + 24 the wrapped text would not fit into 420 pixels, so the tip is pushed
    // back until it touches the right edge.
    EXPECT_EQ (wrapped.getRight(), 420);
}

TEST (LookAndFeel, ReplacesTheWarningPrefixWithASign)
{
    const auto countIn = [] (const juce::String& tip, auto matches)
    {
        return countPixels (
            draw (200, 30, [&] (auto& g) { createWarningTooltipLookAndFeel()->drawTooltip (g, tip, 200, 30); }),
            matches);
    };

    // Asking for blue as well as red keeps the yellow sign from counting as text.
    const auto isText = [] (juce::Colour c) { return c.getRed() > 150 && c.getBlue() > 150; };

    EXPECT_GT (countIn ("[warning]", isWarningYellow), 0);
    // With nothing after the prefix only the sign may appear, so the prefix itself is never
    // written out.
    EXPECT_EQ (countIn ("[warning]", isText), 0);
    EXPECT_GT (countIn ("[warning] Careful", isText), 0);
    // The prefix is matched with its exact case.
    EXPECT_EQ (countIn ("[Warning] Careful", isWarningYellow), 0);
}

TEST (LookAndFeel, MarksTheTickedAndTheHighlightedMenuItem)
{
    const auto drawItem = [] (bool active, bool highlighted, bool ticked)
    {
        return draw (190, 28,
                     [&] (auto& g)
                     {
                         createPresetPopupLookAndFeel()->drawPopupMenuItem (
                             g, { 190, 28 }, false, active, highlighted, ticked, false, "Item", {}, nullptr, nullptr);
                     });
    };

    // x = 150 lies to the right of the short text, so only the item's background is read there.
    // The highlight wins over the fainter ticked background, and an inactive item gets none even
    // when highlighted.
    EXPECT_EQ (drawItem (true, true, true).getPixelAt (150, 14).getAlpha(), 51);
    EXPECT_EQ (drawItem (true, false, true).getPixelAt (150, 14).getAlpha(), 23);
    EXPECT_EQ (drawItem (false, true, false).getPixelAt (150, 14).getAlpha(), 0);
    EXPECT_GT (drawItem (true, false, true).getPixelAt (17, 19).getAlpha(), 200) << "the tick";
}
