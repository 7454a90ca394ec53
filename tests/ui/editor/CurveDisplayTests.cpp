/*
 * Drives the editor's curve plot with pointer events and checks the curveTaper and curveFocus
 * parameters along with the begin, set and end events the host records. The fixture turns plot
 * coordinates into pixels, so a test can press a handle where its value puts it. host.take() hands
 * over the events since the last take, which is why several tests take once after their setup to
 * drop what it caused.
 */
#include "tests/support/EditorFixture.h"

namespace
{
class CurveDisplay : public EditorFixture
{
protected:
    /** The plot's side at the opening size. It is inset by 4. */
    static constexpr float side = 239.0f;

    // The value runs from -1 at the bottom to 1 at the top: 1 is y = 4, 0 is y = 123.5 and -1 is y
    // = 243. One unit of value is side / 2 pixels.
    static Point at (float x, float value) { return { 4.0f + side * x, 4.0f + side * (1.0f - value) * 0.5f }; }

    Editor::CurveDisplay& display = child<Editor::CurveDisplay>();
    // Both handles open on the diagonal, value = 2x - 1: x = 0.33 gives -0.34 and x = 0.67 gives
    // 0.34.
    const Point taperHandle = at (0.33f, -0.34f);
    const Point focusHandle = at (0.67f, 0.34f);
};
} // namespace

TEST_F (CurveDisplay, ADragIsOneGestureThatFollowsThePointersHeight)
{
    press (display, focusHandle);
    drag (display, at (0.1f, -0.5f));
    EXPECT_NEAR (valueOf ("curveFocus"), -0.5f, 1.0e-6f);

    // A value above the plot is held at 1, and the sideways travel has no effect.
    drag (display, at (0.9f, 1.4f));
    release (display, at (0.9f, 1.4f));
    EXPECT_EQ (valueOf ("curveFocus"), 1.0f);
    EXPECT_EQ (host.take(), (Events { "begin Focus", "program", "set Focus", "set Focus", "set Focus", "end Focus" }));

    // A press 10 pixels off still takes the handle and brings it to the pointer: 10 / (side / 2) =
    // 20 / side.
    click (display, taperHandle.translated (0.0f, -10.0f));
    EXPECT_NEAR (valueOf ("curveTaper"), -0.34f + 20.0f / side, 1.0e-3f);
    EXPECT_EQ (host.take(), gesture ("Taper"));

    click (display, at (0.9f, -0.5f));
    EXPECT_EQ (host.take(), Events());
}

TEST_F (CurveDisplay, ShiftMovesAHandleFinelyFromWhereItWas)
{
    const auto grip = taperHandle.translated (0.0f, 15.0f);

    press (display, grip, shift);
    drag (display, grip.translated (0.0f, -100.0f), shift);
    release (display, grip.translated (0.0f, -100.0f), shift);

    // With shift, 100 pixels count as 16, and 16 / (side / 2) = 32 / side. The 15 pixels between
    // grip and handle must not enter the value.
    EXPECT_NEAR (valueOf ("curveTaper"), -0.34f + 32.0f / side, 1.0e-3f);
}

TEST_F (CurveDisplay, ReversingSwapsTheHandlesSides)
{
    automate ("invert", 1.0f);
    host.take();

    click (display, taperHandle);
    click (display, at (0.67f, -0.34f));
    // One gesture for two clicks: the taper now answers at x = 0.67 at its old height, and its
    // former place is free.
    EXPECT_EQ (host.take(), gesture ("Taper"));
}

TEST_F (CurveDisplay, ShowsTheResizeCursorOverAHandle)
{
    EXPECT_TRUE (display.getMouseCursor() == juce::MouseCursor::DraggingHandCursor);

    move (display, taperHandle);
    EXPECT_TRUE (display.getMouseCursor() == juce::MouseCursor::UpDownResizeCursor);

    move (display, { -10.0f, 0.0f });
    EXPECT_TRUE (display.getMouseCursor() == juce::MouseCursor::NormalCursor);
}

TEST_F (CurveDisplay, ADoubleClickOnAHandlePutsItOnTheDiagonal)
{
    processor.setCurrentProgram (4);
    automate ("curveTaper", -0.25f);
    automate ("curveFocus", 0.25f);
    host.take();

    // The handle moves only from -0.25 to -0.34, about 11 pixels, so it is still under the pointer
    // when the double click arrives.
    doubleClick (display, at (0.33f, -0.25f));
    EXPECT_NEAR (valueOf ("curveTaper"), -0.34f, 1.0e-6f);
    EXPECT_EQ (host.take(), gesture ("Taper") + gesture ("Taper"));

    doubleClick (display, at (0.67f, 0.25f));
    EXPECT_NEAR (valueOf ("curveFocus"), 0.34f, 1.0e-6f);

    // A handle that jumps away leaves the free plot under the pointer, so the preset's curve comes back too.
    automate ("curveFocus", -0.8f);
    host.take();

    doubleClick (display, at (0.67f, -0.8f));
    // The two Focus gestures come from the two presses, the second putting the handle on 0.34,
    // about 136 pixels away. The Taper and Focus after them restore the preset, whose focus is 0.
    EXPECT_EQ (host.take(), gesture ("Focus") + gesture ("Focus") + gesture ("Taper") + gesture ("Focus"));
    EXPECT_NEAR (valueOf ("curveFocus"), 0.0f, 1.0e-6f);
}

TEST_F (CurveDisplay, ASecondPressThatMovesAwayIsADrag)
{
    click (display, taperHandle);
    host.take();

    pressAgain (display, taperHandle);
    drag (display, taperHandle.translated (0.0f, -4.0f));
    // A second press holds back its gesture, as it may become a double click; 4 pixels of travel
    // do not yet make it a drag.
    EXPECT_EQ (host.take(), Events());

    drag (display, at (0.33f, 0.5f));
    release (display, at (0.33f, 0.5f));
    EXPECT_NEAR (valueOf ("curveTaper"), 0.5f, 1.0e-6f);
    EXPECT_EQ (host.take(), (Events { "begin Taper", "program", "set Taper", "set Taper", "end Taper" }));
}

TEST_F (CurveDisplay, ADoubleClickOnTheFreePlotRestoresThePresetsCurve)
{
    processor.setCurrentProgram (2);
    automate ("curveTaper", 0.0f);
    host.take();

    // Near two corners, near the lower edge and in the inset left of the plot, a double click must
    // not restore anything.
    for (const auto notFree : { at (0.02f, -0.95f), at (0.98f, 0.95f), at (0.5f, -0.99f), Point (1.0f, 100.0f) })
        doubleClick (display, notFree);

    EXPECT_EQ (host.take(), Events());

    doubleClick (display, at (0.1f, 0.8f));
    EXPECT_EQ (host.take(), gesture ("Taper") + gesture ("Focus"));
    EXPECT_NEAR (valueOf ("curveTaper"), 0.6f, 1.0e-6f);
}

TEST_F (CurveDisplay, EveryGestureEndsOnceWithoutItsRelease)
{
    pressWithoutEarlierRelease (display, taperHandle, 1);
    pressWithoutEarlierRelease (display, focusHandle, 1);
    pressWithoutEarlierRelease (display, focusHandle, 2);
    pressWithoutEarlierRelease (display, taperHandle, 1);
    editor.reset();

    // A new press ends the gesture before it, and destroying the editor ends the last one. The
    // second press on the focus begins nothing, so Focus appears once.
    EXPECT_EQ (host.take(), gesture ("Taper", 0) + gesture ("Focus", 0) + gesture ("Taper", 0));
}
