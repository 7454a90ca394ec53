/*
 * Works the editor's buttons, preset box and menus, and checks both what they show and the exact
 * order of the events that the host is told. A click passes through the window to a control and on
 * to the processor, where the recorder listens and keeps the events until take() empties it. Menu
 * choices and changes of the preset box are reported later, through the message loop, so a test
 * delivers messages before it looks for their effect. A take() before the step under test drops
 * the events of the preparation.
 */
#include "tests/support/EditorFixture.h"
#include "tests/support/Pixels.h"
#include "ui/editor/WindowTexts.h"

namespace
{
class Controls : public EditorFixture
{
protected:
    /** The Direct MIDI switch's state and text, and the Learn button's text. */
    std::string midiControls() const
    {
        return ((button ("Off").getToggleState() ? "on, " : "off, ") + button ("Off").getButtonText() + ", "
                + button ("Learn").getButtonText())
            .toStdString();
    }

    juce::ComboBox& presetBox() const { return child<juce::ComboBox>(); }

    // Runs the editor's refresh by hand, so the text is up to date without waiting for the timer.
    std::string presetShown()
    {
        editor->timerCallback();
        return presetBox().getText().toStdString();
    }

    // Accepts whichever component is modal, so no other menu may be open when this is called.
    juce::Component& openMenu (const juce::Component& control)
    {
        click (control);

        if (! runMessageLoopUntil ([] { return juce::Component::getCurrentlyModalComponent() != nullptr; }))
            throw std::runtime_error ("No menu has opened");

        return *juce::Component::getCurrentlyModalComponent();
    }

    // The keys go straight to the menu, whatever has the focus. The result arrives only through
    // the message loop, so callers wait for its effect.
    static void chooseWithKeys (juce::Component& menu, int numStepsDown)
    {
        for (int i = 0; i < numStepsDown; ++i)
            menu.keyPressed (juce::KeyPress (juce::KeyPress::downKey));

        menu.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    }

    int countVisibleChildren() const
    {
        return int (std::ranges::count_if (editor->getChildren(), &juce::Component::isVisible));
    }
};
} // namespace

TEST_F (Controls, LearnCancelAndClear)
{
    auto& learn = button ("Learn");
    auto& toggle = button ("Off");
    EXPECT_EQ (midiControls(), "off, Direct MIDI: Unassigned, Learn");

    click (learn);
    EXPECT_EQ (midiControls(), "on, Direct MIDI: Listening..., Cancel");
    EXPECT_EQ (host.take(), gesture ("Direct MIDI"));

    // The same button now cancels. Listening ends, but Direct MIDI stays on.
    click (learn);
    EXPECT_EQ (midiControls(), "on, Direct MIDI: Unassigned, Learn");

    click (learn);
    // Switching Direct MIDI off while it listens ends the listening as well.
    click (toggle);
    EXPECT_EQ (midiControls(), "off, Direct MIDI: Unassigned, Learn");

    click (learn);
    playBlock (processor, { controller (2, 11, 127) });
    EXPECT_TRUE (runMessageLoopUntil ([&] { return midiControls() == "on, Direct MIDI: CC 11, Clear"; }));

    click (toggle);
    EXPECT_EQ (midiControls(), "off, Direct MIDI: CC 11, Clear");

    // The switch goes on again first, so the "off" below comes from Clear, which drops the
    // controller and switches Direct MIDI off.
    click (toggle);
    click (learn);
    EXPECT_EQ (midiControls(), "off, Direct MIDI: Unassigned, Learn");

    // Closing the window while it listens must disarm the processor, or the next controller would
    // be learned with no window to show it.
    click (learn);
    editor.reset();
    EXPECT_FALSE (processor.isLearnArmed());
}

TEST_F (Controls, ReverseSetsAndFollowsItsParameter)
{
    click (button ("Invert"));
    EXPECT_EQ (valueOf ("invert"), 1.0f);
    // The program change is reported inside the gesture, after its begin and before the new value.
    EXPECT_EQ (host.take(), (Events { "begin Reverse", "program", "set Reverse", "end Reverse" }));

    automate ("invert", 0.0f);
    EXPECT_FALSE (button ("Invert").getToggleState());
}

TEST_F (Controls, ThePresetBoxFollowsTheProcessorWithoutApplyingAnything)
{
    EXPECT_EQ (presetBox().getText(), "Linear");

    automate ("toeDb", -1.0f);
    EXPECT_EQ (presetShown(), "Custom");

    load (stateXml ("userPresetName='Mine'"));
    EXPECT_EQ (presetShown(), "Mine");

    // A program with an empty name is shown by its number counted from one, so index 2 reads
    // "Preset 3".
    processor.changeProgramName (2, "");
    processor.setCurrentProgram (2);
    host.take();
    open();
    EXPECT_EQ (presetShown(), "Preset 3");

    // A report that the new box had left in the message queue would reach the host here and fail
    // the check below.
    deliverPendingMessages();
    EXPECT_EQ (host.take(), Events());
}

TEST_F (Controls, APresetIsPickedFromTheListInsideTheWindow)
{
    auto& list = openMenu (presetBox());
    EXPECT_EQ (list.getParentComponent(), editor.get());
    EXPECT_GE (list.getWidth(), presetBox().getWidth());

    // The list starts at "Linear", index 0, so two steps down reach "Deep Swell", index 2.
    chooseWithKeys (list, 2);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return host.hasSeen ("program"); }));
    EXPECT_EQ (host.take(), presetGestures() + Events { "program" });
    EXPECT_EQ (presetBox().getText(), "Deep Swell");
}

TEST_F (Controls, TheListGrowsWithTheHostsScale)
{
    juce::Component wrapper;
    wrapper.setSize (1520, 960);
    // This takes the editor off the desktop and makes it a child, as in a host's window. The click
    // helpers would miss from here on, since the window's coordinates are no longer the editor's,
    // so the list is opened directly.
    wrapper.addAndMakeVisible (*editor);
    wrapper.addToDesktop (0);
    wrapper.setVisible (true);
    editor->setScaleFactor (2.0f);

    presetBox().showPopup();
    const auto* list = juce::Component::getCurrentlyModalComponent();

    ASSERT_NE (list, nullptr);
    EXPECT_NEAR (list->getScreenBounds().getWidth(), presetBox().getScreenBounds().getWidth(), 10);
}

TEST_F (Controls, AMenuHasNoLightEdgeAtAFractionalScale)
{
    const auto menuArea = openMenu (button ("Support")).getBounds().toFloat();

    for (const auto scale : { 1.25f, 1.5f })
    {
        auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, scale);
        // Blanks the inside, so that light text does not count. A rim of 4 units remains, which is
        // 5 pixels at 1.25 and 6 at 1.5.
        image.clear ((menuArea.reduced (4.0f) * scale).toNearestInt());
        // Rounds outwards to take in pixels that the menu covers only in part, where a light
        // background would show through.
        const auto edge = image.getClippedImage ((menuArea * scale).getSmallestIntegerContainer());

        EXPECT_EQ (countPixels (edge, [] (auto c) { return c.getGreen() > 64; }), 0) << scale;
    }
}

TEST_F (Controls, TheButtonsAndTheSupportMenuHaveTheirLookAndFeels)
{
    // Refers to the same shared object as the editor does, so the addresses can be compared.
    const juce::SharedResourcePointer<SharedLookAndFeels> shared;

    for (const auto* name : { "Support", "Off", "Learn", "Invert" })
        EXPECT_EQ (&button (name).getLookAndFeel(), &shared->getUnifiedButtonLookAndFeel()) << name;

    EXPECT_EQ (&button ("i").getLookAndFeel(), &shared->getInfoButtonLookAndFeel());
    EXPECT_EQ (&openMenu (button ("Support")).getLookAndFeel(), &shared->getPresetPopupLookAndFeel());
}

TEST_F (Controls, TheHostsKeysAreLeftUnhandledAfterAPressOnAButton)
{
    using Key = juce::KeyPress;

    // Help swaps the visible controls, so both rounds are needed to reach all the buttons.
    for (const auto help : { false, true })
    {
        editor->setHelpVisible (help);

        for (auto* control : editor->getChildren())
        {
            if (! control->isVisible() || dynamic_cast<juce::Button*> (control) == nullptr)
                continue;

            // Released beside the button, so that no menu or browser opens.
            control->grabKeyboardFocus();
            press (*control, { 5.0f, 5.0f });
            drag (*editor, {});
            release (*editor, {});

            // False means that no component used the key, which leaves it to the host. A button
            // that still had the focus would take Return.
            for (const auto key :
                 { Key::leftKey, Key::rightKey, Key::upKey, Key::downKey, Key::spaceKey, Key::returnKey })
                EXPECT_FALSE (editor->getPeer()->handleKeyPress (Key (key))) << control->getName() << ", key " << key;
        }
    }
}

// The box reports a choice asynchronously. A refresh in between must not put the processor's old
// preset back into the box, as the report would then carry the wrong one. In the third case the
// text is the same before and after, so text alone cannot reveal the choice.
TEST_F (Controls, ARefreshBetweenAChoiceAndItsReportDoesNotLoseIt)
{
    // The box reads "Linear", "Custom", and a user preset's name that equals the item to be chosen.
    for (const auto* attributes : { "currentProgram='0'", "currentProgram='-1'", "userPresetName='Deep Swell'" })
    {
        load (stateXml (attributes));
        editor->timerCallback();

        // Item ids count from one, so id 3 is program 2.
        presetBox().setSelectedId (3);
        editor->timerCallback();
        deliverPendingMessages();
        EXPECT_EQ (processor.getCurrentProgramIndex(), 2) << attributes;
    }
}

TEST_F (Controls, ADragGoesOnWhenTheBoxTurnsToCustom)
{
    pressWithoutEarlierRelease (child<Editor::LevelRangeDisplay>(), { 37.0f, 80.0f }, 1);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return presetBox().getText() == "Custom"; }));
    deliverPendingMessages();

    // There is no "end Max": the box's change to "Custom" must not be taken for a choice, which
    // would end the drag.
    EXPECT_EQ (host.take(), (Events { "begin Max", "program", "set Max" }));
}

// Gestures must not overlap for the host, so the open one has to end before the preset's first
// begins.
TEST_F (Controls, APresetChosenDuringADragEndsTheDragFirst)
{
    const auto chooseWhilePressing = [this] (juce::Component& display, Point position)
    {
        pressWithoutEarlierRelease (display, position, 1);
        presetBox().keyPressed (juce::KeyPress (juce::KeyPress::downKey));
        deliverPendingMessages();
        return host.take();
    };

    const auto selection = presetGestures() + Events { "program" };

    // Pressing the curve changes no value yet, so its gesture is a begin and an end with no set
    // between them. The press on the range sets Min at once.
    EXPECT_EQ (chooseWhilePressing (child<Editor::CurveDisplay>(), { 83.0f, 164.0f }),
               gesture ("Taper", 0) + selection);
    EXPECT_EQ (chooseWhilePressing (child<Editor::LevelRangeDisplay>(), { 37.0f, 224.0f }),
               gesture ("Min") + selection);
}

TEST_F (Controls, HelpOpensFromTheSupportMenuAndTakesThePlaceOfTheControls)
{
    auto& close = button ("i");
    auto& link = child<juce::HyperlinkButton>();
    EXPECT_EQ (countVisibleChildren(), 8);
    EXPECT_FALSE (close.isVisible() || link.isVisible());

    chooseWithKeys (openMenu (button ("Support")), 2);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return close.isVisible(); }));

    // The three are Support, the link and the close button. The others are hidden, not removed, so
    // button() still finds them.
    EXPECT_EQ (countVisibleChildren(), 3);
    EXPECT_TRUE (link.isVisible() && button ("Support").isVisible());
    EXPECT_EQ (close.getButtonText() + ", " + close.getTooltip(), "x, Close Quorvel help");
    EXPECT_EQ (getVersionFooterText().toStdString(), "v1.0.9 \xe2\x80\xa2 ");
    EXPECT_EQ (link.getURL().toString (true), "https://" + link.getButtonText());

    click (close);
    EXPECT_EQ (countVisibleChildren(), 8);
}

TEST_F (Controls, AMenuResultAfterTheWindowHasClosedDoesNothing)
{
    const juce::Component::SafePointer<juce::Component> menu = &openMenu (button ("Support"));
    chooseWithKeys (*menu, 2);
    // The choice has been made but its result is still on the way, so the callback runs without an
    // editor and must not touch it.
    editor.reset();

    // Waiting for the menu's deletion keeps the message loop running while the late result comes
    // in.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return menu == nullptr; }));
}

TEST_F (Controls, TheSupportLinkCarriesTheVersionAndTheSystem)
{
    // The system's name depends on the machine, so the expected link is built from it, escaped as
    // a URL parameter.
    const auto system = juce::URL::addEscapeChars (juce::SystemStats::getOperatingSystemName(), true);

    EXPECT_EQ (Editor::openSupportEmail().toString (true),
               "mailto:" JucePlugin_ManufacturerEmail "?subject=Quorvel%20Support"
               "&body=Quorvel%201.0.9%0AFormat%3A%20VST3%0ASystem%3A%20"
                   + system + "%0A%0APlease%20describe%20how%20we%20can%20help%3A%0A");
}
