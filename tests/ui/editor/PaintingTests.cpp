/*
 * Checks what the editor paints by reading pixels, mostly from a rendering of the whole window.
 * Single points are compared with palette colours, areas are searched for bright or coloured
 * pixels, and where a painting must match exactly the images are compared as PNG bytes. Points are
 * given in a component's own coordinates and count on the opening size unless a test resizes the
 * window.
 */
#include "tests/support/EditorFixture.h"
#include "tests/support/Pixels.h"
#include "ui/style/Palette.h"

namespace
{
class Painting : public EditorFixture
{
protected:
    /** The colour at a point of a component, in the whole window. */
    juce::Colour probe (const juce::Component& component, Point position) const
    {
        const auto point = editor->getLocalPoint (&component, position).toInt();
        return render().getPixelAt (point.x, point.y);
    }

    // A difference below 32 in each of red, green and blue still counts as the same colour, which
    // leaves room for antialiasing and blending.
    bool shows (juce::Colour expected, const juce::Component& component, Point position) const
    {
        const auto actual = probe (component, position);

        return std::abs (actual.getRed() - expected.getRed()) < 32
               && std::abs (actual.getGreen() - expected.getGreen()) < 32
               && std::abs (actual.getBlue() - expected.getBlue()) < 32;
    }

    // One pixel brighter than 0.3 is enough, so the area must not touch a bright border or
    // control.
    bool hasTextIn (juce::Rectangle<int> area) const
    {
        return countPixels (render().getClippedImage (area), [] (auto c) { return c.getBrightness() > 0.3f; }) > 0;
    }

    // Equal bytes stand for equal size and pixels, and gtest can compare memory blocks directly.
    static juce::MemoryBlock bytesOf (const juce::Image& image)
    {
        juce::MemoryOutputStream png;
        juce::PNGImageFormat().writeImageToStream (image, png);
        return png.getMemoryBlock();
    }

    // Both coordinates run from 0 to 1 with y upwards, so a handle's value has to be converted
    // first: y = (value + 1) / 2.
    static Point inPlot (float x, float y) { return { 4.0f + 239.0f * x, 243.0f - 239.0f * y }; }
};
} // namespace

TEST_F (Painting, TheDotLiesOnTheCurveAndReverseMirrorsBoth)
{
    const auto& display = child<Editor::CurveDisplay>();
    processor.setCurrentProgram (3);
    automate ("pedal", 0.75f);

    // This curve is at 0.508 a quarter of the way along, and at 0.773 at three quarters.
    EXPECT_TRUE (shows (UiPalette::accent, display, inPlot (0.25f, 0.508f)));
    EXPECT_TRUE (shows (UiPalette::text, display, inPlot (0.75f, 0.773f)));

    automate ("invert", 1.0f);
    EXPECT_TRUE (shows (UiPalette::accent, display, inPlot (0.25f, 0.773f)));
    EXPECT_TRUE (shows (UiPalette::text, display, inPlot (0.75f, 0.508f)));
    // The dot's place from before the reversal must be empty again, which shows that the curve was
    // mirrored and not drawn twice.
    EXPECT_TRUE (shows (UiPalette::background, display, inPlot (0.75f, 0.773f)));
}

TEST_F (Painting, TheCurvesHandlesStandAtTheTaperAndTheFocus)
{
    const auto& display = child<Editor::CurveDisplay>();
    automate ("curveTaper", 0.8f);
    automate ("curveFocus", -0.6f);

    // A taper of 0.8 stands at (0.8 + 1) / 2 = 0.9, and a focus of -0.6 at 0.2.
    EXPECT_GT (probe (display, inPlot (0.33f, 0.9f)).getBlue(), 200);
    EXPECT_GT (probe (display, inPlot (0.67f, 0.2f)).getBlue(), 200);
}

TEST_F (Painting, TheDialsArcAndPointerFollowThePedal)
{
    const auto& display = child<Editor::PedalDisplay>();
    const Point centre (132.0f, 75.0f);
    automate ("pedal", 0.5f);

    // Half way, the pointer stands straight up. The arc has filled the left side but not yet the
    // right, which it reaches by full travel.
    EXPECT_TRUE (shows (UiPalette::text, display, centre.translated (0.0f, -52.0f)));
    EXPECT_TRUE (shows (UiPalette::accent, display, centre.translated (-73.0f, 0.0f)));
    EXPECT_FALSE (shows (UiPalette::accent, display, centre.translated (73.0f, 0.0f)));

    automate ("pedal", 1.0f);
    EXPECT_TRUE (shows (UiPalette::accent, display, centre.translated (73.0f, 0.0f)));
}

TEST_F (Painting, TheDialWritesThePositionAsARoundedPercentage)
{
    const juce::Rectangle strip (0, 148, 264, 50);
    // Starts fully transparent, because the snapshot of the strip must hold the text and nothing
    // else.
    const juce::Image expected (juce::Image::ARGB, strip.getWidth(), strip.getHeight(), true);

    {
        // The block ends the drawing context before the image is read.
        juce::Graphics g (expected);
        g.setColour (UiPalette::text);
        g.setFont (UiTypography::makeFont (30.5f, UiTypography::Weight::medium));
        g.drawText ("38%", expected.getBounds(), juce::Justification::centred);
    }

    // 37.7 % has to round up; cutting it off would write 37%.
    automate ("pedal", 0.377f);
    EXPECT_EQ (bytesOf (child<Editor::PedalDisplay>().createComponentSnapshot (strip)), bytesOf (expected));
}

TEST_F (Painting, ALevelHandleStandsAtItsLevelAndLightsUpWhileDragged)
{
    const auto& display = child<Editor::LevelRangeDisplay>();
    // y = 136 is half way up the bar between 224 and 48, which is -96 + 54 = -42 dB. The handle is
    // absent there until the heel is set to that level.
    const Point onHandle (27.0f, 136.0f);
    EXPECT_TRUE (shows (UiPalette::panelBottom, display, onHandle));

    automate ("heelDb", -42.0f);
    EXPECT_GT (probe (display, onHandle).getBlue(), 200);

    press (display, onHandle);
    EXPECT_TRUE (shows (UiPalette::text, display, onHandle));
    release (display, onHandle);
    EXPECT_FALSE (shows (UiPalette::text, display, onHandle));
}

TEST_F (Painting, EachLevelIsWrittenAtItsOwnEnd)
{
    auto& display = child<Editor::LevelRangeDisplay>();
    const auto pixelsAt = [&] (int y) { return bytesOf (display.createComponentSnapshot ({ 0, y, 75, 16 })); };

    // Both strips are captured before the change: the toe's text at the top must stay the same to
    // the byte, while the heel's at the bottom must differ.
    const auto top = pixelsAt (15), bottom = pixelsAt (249);
    automate ("heelDb", -42.0f);

    EXPECT_EQ (pixelsAt (15), top);
    EXPECT_NE (pixelsAt (249), bottom);
}

TEST_F (Painting, TheLogoIsDrawnAtFullStrength)
{
    // The logo's area is 40 by 40, so 100 of its 1600 pixels must be strongly blue. A logo painted
    // half transparent on the dark panel would fall short.
    EXPECT_GT (
        countPixels (render().getClippedImage (editor->getLayout().logo), [] (auto c) { return c.getBlue() > 230; }),
        100);
}

TEST_F (Painting, TheDirectMidiSwitchsTooltipIsAWarning)
{
    auto& tooltip = child<juce::TooltipWindow>();
    // Shows the tip directly instead of waiting for the pointer to rest on the button.
    tooltip.displayTip (button ("Off").getScreenPosition(), button ("Off").getTooltip());

    EXPECT_GT (countPixels (render(), isWarningYellow), 0);
}

TEST_F (Painting, TheHostControlPillComesAndGoes)
{
    const Point inPill (186.0f, 110.0f);
    // Taken before the host moves the pedal, as the reference for both the appearance and the
    // complete disappearance of the pill.
    const auto bare = probe (*editor, inPill);

    // The host keeps moving the pedal, in case one slow paint outlasts the pill.
    EXPECT_TRUE (runMessageLoopUntil (
        [&]
        {
            // Each pass crosses 0.5, so the value really changes every time.
            automate ("pedal", valueOf ("pedal") < 0.5f ? 0.75f : 0.25f);
            return probe (*editor, inPill).getBlue() > bare.getBlue() + 50;
        }));

    // Moving the pedal from the editor takes control back from the host, and the pill must be gone
    // in the very next rendering.
    processor.setPedalFromEditor (0.2f);
    EXPECT_EQ (probe (*editor, inPill), bare);
}

TEST_F (Painting, ASwitchsKnobSlidesOver)
{
    const auto& reverse = button ("Invert");
    // A point at the right end of the switch, at half its height: background while off, accent
    // while on.
    const Point rightEnd (21.0f, 12.0f);
    EXPECT_TRUE (shows (UiPalette::background, reverse, rightEnd));

    automate ("invert", 1.0f);
    EXPECT_TRUE (shows (UiPalette::accent, reverse, rightEnd));
}

TEST_F (Painting, HelpHasTwoColumnsUnlessTheWindowIsTall)
{
    // In two columns the right one holds text and the space under the left one is empty. At a
    // height of 720 the sections run down a single column, so both expectations turn round.
    const juce::Rectangle rightColumn (450, 90, 250, 200), belowThreeSections (50, 300, 300, 40);

    editor->setHelpVisible (true);
    EXPECT_TRUE (hasTextIn (rightColumn));
    EXPECT_FALSE (hasTextIn (belowThreeSections));
    EXPECT_TRUE (hasTextIn (editor->getLayout().helpFooterText));

    editor->setSize (760, 720);
    EXPECT_FALSE (hasTextIn (rightColumn));
    EXPECT_TRUE (hasTextIn (belowThreeSections));
}
