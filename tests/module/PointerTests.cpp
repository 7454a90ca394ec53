#include "tests/module/ModuleFixture.h"
#include "tests/module/Pointer.h"

namespace
{
class RealPointer : public ModuleFixture
{
protected:
    void SetUp() override { ASSERT_TRUE (window.waitUntilDrawn()); }

    PluginWindow window { *plugin };
    Pointer pointer { window };
};
} // namespace

TEST_F (RealPointer, LearnsAController)
{
    pointer.click (Pointer::learnButton);
    ASSERT_TRUE (hostHears ("end Direct MIDI"));
    EXPECT_EQ (takeEventsOf ("Direct MIDI"), gesture ("Direct MIDI"));

    // The first message is learned. The second shows that the controller is followed from then on.
    for (const auto value : { 32, 96 })
    {
        playBlock (*plugin, { controller (5, 7, value), controller (5, 8, 0) });
        ASSERT_TRUE (hostHears ("end Position"));
        EXPECT_EQ (takeEventsOf ("Position"), gesture ("Position"));
        EXPECT_NEAR (playUntilSettled (*plugin), float (value) / 127.0f, 1.0e-4f);
    }
}

TEST_F (RealPointer, DragsThePedal)
{
    // The travel runs from y = 330 up to y = 160.
    pointer.moveTo ({ 170, 245 });
    pointer.press();
    ASSERT_TRUE (hostHears ("end Position"));
    EXPECT_EQ (takeEventsOf ("Position"), gesture ("Position"));
    EXPECT_NEAR (playUntilSettled (*plugin), 0.5f, 1.0e-4f);

    pointer.moveTo ({ 170, 296 });
    pointer.release();
    ASSERT_TRUE (hostHears ("end Position"));
    EXPECT_NEAR (parameter ("Position").getValue(), 0.2f, 1.0e-4f);
    EXPECT_NEAR (playUntilSettled (*plugin), 0.2f, 1.0e-4f);
}

TEST_F (RealPointer, SeesTheDialFollowAutomation)
{
    const juce::Point onValueArc (247, 223);

    EXPECT_TRUE (pointer.changesPixel (onValueArc,
                                       [&]
                                       {
                                           parameter ("Position").setValueNotifyingHost (0.0f);
                                           playBlock (*plugin);
                                       }));
}

TEST_F (RealPointer, PicksAPreset)
{
    parameter ("Position").setValueNotifyingHost (0.5f);
    EXPECT_NEAR (playUntilSettled (*plugin), 0.5f, 1.0e-4f);
    host.take();

    // The fourth row, "Maximum Swell", at a point where no control lies behind the list.
    const juce::Point fourthRow (630, 156);
    ASSERT_TRUE (pointer.changesPixel (fourthRow, [&] { pointer.click (Pointer::presetBox); }));

    // JUCE ignores a click that comes right after a menu has opened.
    const auto clickTheRow = [&]
    {
        pointer.click (fourthRow);
        return host.hasSeen ("end Reverse");
    };

    ASSERT_TRUE (runMessageLoopUntil (clickTheRow));
    EXPECT_EQ (host.take(), presetGestures());
    EXPECT_NEAR (playUntilSettled (*plugin), 0.6875f, 1.0e-4f);
}
