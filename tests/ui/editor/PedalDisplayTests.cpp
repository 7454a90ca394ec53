/*
 * Checks that the pedal's value follows the pointer's height alone, and that a press and each drag
 * send a complete gesture of their own instead of one gesture for the whole movement.
 */
#include "tests/support/EditorFixture.h"

using PedalDisplay = EditorFixture;

TEST_F (PedalDisplay, FollowsThePointersHeightWithAGestureForEachEvent)
{
    auto& display = child<Editor::PedalDisplay>();
    automate ("pedal", 0.1f);
    host.take();

    // The travel runs from y = 182 up to y = 12.
    press (display, { 5.0f, 97.0f });
    // (182 - 97) / 170 = 0.5. The press also ends the host control that the automation above had
    // started.
    EXPECT_EQ (valueOf ("pedal"), 0.5f);
    EXPECT_FALSE (processor.isHostControllingPedal());

    for (const auto& [y, expected] : { std::pair (148.0f, 0.2f), { 182.0f, 0.0f }, { 260.0f, 0.0f }, { -30.0f, 1.0f } })
    {
        // Takes the gesture of the event before: the press in the first pass, then each drag. The
        // last drag's is left for after the loop, where it also shows that the release sends
        // nothing.
        EXPECT_EQ (host.take(), gesture ("Position"));
        drag (display, { 300.0f, y });
        EXPECT_NEAR (valueOf ("pedal"), expected, 1.0e-6f) << y;
    }

    release (display, { 300.0f, -30.0f });
    EXPECT_EQ (host.take(), gesture ("Position"));
}
