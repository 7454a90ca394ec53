#include "tests/module/ModuleFixture.h"
#include "tests/module/Pointer.h"

#include <X11/Xlib.h>

namespace
{
constexpr juce::Point<int> background { 300, 440 };
constexpr juce::Point<int> onRangeBar { 686, 230 };
constexpr juce::Point<int> onValueArc { 247, 223 };

/** Gives the keyboard to the innermost native window at a point of the screen, as a host does for a new view. */
void focusWindowAt (juce::Point<int> point)
{
    auto* display = XOpenDisplay (nullptr);
    const auto root = DefaultRootWindow (display);
    auto innermost = root;
    int x = 0, y = 0;

    for (auto child = root; child != None;
         XTranslateCoordinates (display, root, innermost, point.x, point.y, &x, &y, &child))
        innermost = child;

    XSetInputFocus (display, innermost, RevertToParent, CurrentTime);
    XCloseDisplay (display);
}

class RealPointer : public ModuleFixture
{
protected:
    void SetUp() override { ASSERT_TRUE (window.waitUntilDrawn()); }

    /** The y of the tick in the open preset list, if one shows above the panels' own accents. */
    std::optional<int> findTick() const
    {
        const auto column = takeScreenshot (window.getEditor(), { 364, 0, 1, 96 });

        for (int y = 0; y < column.getHeight(); ++y)
            if (const auto colour = column.getPixelAt (0, y); colour.getBlue() > colour.getGreen() + 100)
                return y;

        return {};
    }

    PluginWindow window { *plugin };
    Pointer pointer { window };
};

class RealKeys : public RealPointer
{
protected:
    /** Presses the keys of a DAW's transport, and then works Reverse by Tab and Return. That shows
        that the keys arrive, and that the earlier ones have been dealt with.
    */
    void expectTransportKeysToChangeNothing()
    {
        host.take();
        pointer.type ("Right Down Left Up space Return Tab Tab Return");

        ASSERT_TRUE (hostHears ("end Reverse"));
        ASSERT_EQ (host.take(), gesture ("Reverse"));
    }

    void expectAPresetFrom (const juce::String& keys)
    {
        host.take();
        pointer.type (keys);

        ASSERT_TRUE (hostHears ("end Reverse"));
        ASSERT_EQ (host.take(), presetGestures());
    }
};

/** Another window of the host's, all in one colour. */
class PlainWindow final : public juce::Component
{
public:
    explicit PlainWindow (juce::Rectangle<int> area)
    {
        setOpaque (true);
        setWantsKeyboardFocus (true);
        setBounds (area);
        addToDesktop (0);
        setVisible (true);
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::lightgrey); }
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

    // Depending on JUCE's version, the list opens below the box or over it. The first row has the tick.
    std::optional<int> tickY;
    pointer.click (Pointer::presetBox);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return (tickY = findTick()).has_value(); }));

    // "Maximum Swell", at a point where no control lies behind the list.
    constexpr int rowHeight = 28;
    const juce::Point fourthRow (630, *tickY + 3 * rowHeight);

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

TEST_F (RealKeys, ChangeNothingInANewWindow)
{
    focusWindowAt (window.getEditor().getScreenBounds().getCentre());
    expectTransportKeysToChangeNothing();
}

TEST_F (RealKeys, ChangeNothingAfterAPressOutsideThePresetBox)
{
    const struct
    {
        const char* name;
        juce::Point<int> position;
        const char* lastEvent;
    } cases[] = {
        { "curve", { 522, 263 }, "end Focus" },
        { "range", onRangeBar, "end Max" },
        { "pedal", { 170, 245 }, "end Position" },
        { "Reverse", { 550, 106 }, "end Reverse" },
        { "Direct MIDI", { 130, 384 }, "end Direct MIDI" },
        { "background", background, nullptr },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        pointer.click (background);
        ASSERT_NO_FATAL_FAILURE (expectAPresetFrom ("Tab Down"));

        pointer.click (c.position);
        ASSERT_TRUE (c.lastEvent == nullptr || hostHears (c.lastEvent));
        ASSERT_NO_FATAL_FAILURE (expectTransportKeysToChangeNothing());
    }
}

TEST_F (RealKeys, DoNotClearAControllerThatWasJustLearned)
{
    pointer.click (Pointer::learnButton);
    ASSERT_TRUE (hostHears ("end Direct MIDI"));
    playBlock (*plugin, { controller (5, 7, 32) });
    ASSERT_TRUE (hostHears ("end Position"));

    expectTransportKeysToChangeNothing();
}

TEST_F (RealKeys, ChangeNothingAfterAPressThatComesBackFromAnotherWindow)
{
    pointer.click (Pointer::presetBox);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return findTick().has_value(); }));
    ASSERT_NO_FATAL_FAILURE (expectAPresetFrom ("Down Return"));
    ASSERT_NO_FATAL_FAILURE (expectAPresetFrom ("Right"));

    PlainWindow timeline ({ 1000, 40, 100, 100 });
    pointer.click (window.getEditor().getLocalPoint (&timeline, timeline.getLocalBounds().getCentre()));
    ASSERT_TRUE (runMessageLoopUntil ([&] { return timeline.hasKeyboardFocus (false); }));

    pointer.click (onRangeBar);
    ASSERT_TRUE (hostHears ("end Max"));
    expectTransportKeysToChangeNothing();
}

TEST_F (RealKeys, ReachEveryButtonByTab)
{
    const auto tabs = [] (int count) { return juce::String::repeatedString ("Tab ", count); };
    pointer.click (background);

    // The Direct MIDI switch goes on and off, and then Learn switches it on.
    for (const auto& keys : { tabs (3) + "Return", juce::String ("Return"), tabs (1) + "Return" })
    {
        pointer.type (keys);
        ASSERT_TRUE (hostHears ("end Direct MIDI"));
        EXPECT_EQ (host.take(), gesture ("Direct MIDI"));
    }

    // Support's menu, then the help, and then its close button, which comes after the window itself.
    ASSERT_TRUE (pointer.changesPixel (Pointer::inSupportMenu, [&] { pointer.type (tabs (1) + "Return"); }));
    ASSERT_TRUE (pointer.changesPixel (onValueArc, [&] { pointer.type ("Down Down Return"); }));
    ASSERT_TRUE (pointer.changesPixel (onValueArc, [&] { pointer.type (tabs (2) + "Return"); }));

    expectTransportKeysToChangeNothing();
}

using HostWindow = RealPointer;

TEST_F (HostWindow, DoesNotTakeTheGreyOfAnEmptyViewForThePlugin)
{
    const auto& view = window.getEditor();
    const auto corner = [&] { return getScreenColour (view, { 759, 479 }).toString(); };

    PlainWindow cover (view.getScreenBounds());
    ASSERT_TRUE (runMessageLoopUntil ([&] { return corner() == juce::Colours::lightgrey.toString(); }));

    juce::TimedCallback uncover ([&] { cover.setVisible (false); });
    uncover.startTimer (100);

    ASSERT_TRUE (window.waitUntilDrawn());
    EXPECT_EQ (corner(), juce::String ("ff020407"));
}
