/*
 * Drives the level bar with its two handles, where "Min" is heelDb and "Max" is toeDb, and checks
 * the resulting values and host events. The fixture opens with the heel at -60 dB and the toe at 0
 * dB, which leaves room to press either one. The tests cover which handle a press picks, where a
 * handle stops, fine movement, restoring the preset and the text of a level.
 */
#include "tests/support/EditorFixture.h"
#include "ui/editor/WindowTexts.h"

namespace
{
class LevelRangeDisplay : public EditorFixture
{
protected:
    LevelRangeDisplay()
    {
        automate ("heelDb", -60.0f);
        // Drops the events of the setup, so that the first take in a test sees only its own.
        host.take();
    }

    /** At the opening size the bar runs from -96 dB at y = 224 up to +12 dB at y = 48. */
    static Point at (float decibels, float x = 37.5f) { return { x, 224.0f - 176.0f * (decibels + 96.0f) / 108.0f }; }

    Editor::LevelRangeDisplay& display = child<Editor::LevelRangeDisplay>();
};
} // namespace

TEST_F (LevelRangeDisplay, APressNearTheBarBringsTheNearerHandle)
{
    // 32.5 pixels from the bar's centre is too far to take a handle; 23.5 pixels, as in the next
    // click, is near enough.
    click (display, at (-30.0f, 5.0f));
    EXPECT_EQ (host.take(), Events());

    // -32 dB is 28 dB from the heel and 32 dB from the toe, so the heel comes.
    click (display, at (-32.0f, 14.0f));
    EXPECT_EQ (host.take(), gesture ("Min"));
    EXPECT_NEAR (valueOf ("heelDb"), -32.0f, 1.0e-4f);
}

TEST_F (LevelRangeDisplay, OfTwoHandlesOnOneStepTheToeIsTaken)
{
    for (int tenths = -240; tenths <= 0; ++tenths)
    {
        const auto level = float (tenths) / 10.0f;

        for (const auto offset : { -5.0f, 5.0f })
        {
            automate ("heelDb", level);
            automate ("toeDb", level);
            host.take();
            click (display, at (level + offset));

            ASSERT_EQ (host.take(), gesture ("Max")) << level << " dB, pressed at " << level + offset;
            // The toe cannot pass below the heel. With both at -10 dB, a press at -5 moves the toe
            // to -5, while one at -15 leaves it at -10.
            ASSERT_NEAR (valueOf ("toeDb"), std::max (level, level + offset), 1.0e-4f);
        }
    }
}

TEST_F (LevelRangeDisplay, AHandleStopsAtItsRangesEndAndAtTheOtherHandle)
{
    press (display, at (0.0f));
    drag (display, at (-50.0f));
    release (display, at (-50.0f));
    // The toe's own range ends at -24 dB, long before it would meet the heel at -60.
    EXPECT_EQ (valueOf ("toeDb"), -24.0f);
    EXPECT_EQ (host.take(), gesture ("Max", 2));

    press (display, at (-60.0f));
    drag (display, at (10.0f));
    release (display, at (10.0f));
    EXPECT_NEAR (valueOf ("heelDb"), -24.0f, 1.0e-4f);

    automate ("heelDb", -10.0f);
    automate ("toeDb", 12.0f);
    press (display, at (12.0f));
    drag (display, at (-90.0f));
    release (display, at (-90.0f));
    // Here the heel at -10 dB stops the toe before its range does.
    EXPECT_NEAR (valueOf ("toeDb"), -10.0f, 1.0e-4f);
}

TEST_F (LevelRangeDisplay, ShiftMovesALevelFinelyFromWhereItWas)
{
    press (display, at (-70.0f), shift);
    EXPECT_NEAR (valueOf ("heelDb"), -60.0f, 1.0e-4f);

    drag (display, at (-20.0f), shift);
    release (display, at (-20.0f), shift);
    // With shift a drag counts 0.16 of its length: 50 dB of travel moves the heel by 8 dB. The
    // press alone moved nothing.
    EXPECT_NEAR (valueOf ("heelDb"), -52.0f, 1.0e-4f);
}

TEST_F (LevelRangeDisplay, ADoubleClickRestoresThePresetsLevelsIfThereIsOne)
{
    const auto restore = gesture ("Min") + gesture ("Max");

    doubleClick (display, at (-6.0f));
    // The first press takes the toe, then the preset's levels are sent twice.
    EXPECT_EQ (host.take(), gesture ("Max") + restore + restore);
    EXPECT_EQ (std::pair (valueOf ("heelDb"), valueOf ("toeDb")), std::pair (-96.0f, 0.0f));

    // A user preset has no factory levels to go back to, so only the first press leaves a gesture.
    load (stateXml ("userPresetName='Mine'"));
    doubleClick (display, at (-6.0f));
    EXPECT_EQ (host.take(), gesture ("Max"));
}

TEST_F (LevelRangeDisplay, EveryGestureEndsOnceWithoutItsRelease)
{
    pressWithoutEarlierRelease (display, at (0.0f), 1);
    pressWithoutEarlierRelease (display, at (0.0f), 2);
    press (display, at (-90.0f));
    editor.reset();

    // Max is the first press, Min and Max are the restore by the second press, and the last Min is
    // the heel, ended by destroying the editor.
    EXPECT_EQ (host.take(), gesture ("Max") + gesture ("Min") + gesture ("Max") + gesture ("Min"));
}

TEST_F (LevelRangeDisplay, WritesEveryLevelWithAtMostOneDecimal)
{
    for (int tenths = -960; tenths <= 120; ++tenths)
    {
        // Neither parameter covers the whole scale, so the heel carries the values below -10 dB
        // and the toe the rest.
        const auto* id = tenths < -100 ? "heelDb" : "toeDb";
        automate (id, float (tenths) / 10.0f);

        std::array<char, 16> expected {};
        std::snprintf (expected.data(), expected.size(), tenths % 10 == 0 ? "%.0f dB" : "%.1f dB", tenths / 10.0);

        // The level is read back from the parameter, so the text must also hide float rounding:
        // -60.5 gives "-60.5 dB" and -60 gives "-60 dB".
        ASSERT_EQ (formatDecibelText (valueOf (id)).toStdString(), expected.data());
    }
}
