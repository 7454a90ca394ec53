/*
 * Sends synthetic mouse input to an editor that has its own desktop window, beside the processor
 * that the base fixture has prepared. The gestures end in send(), which moves the pointer, sets
 * JUCE's global modifiers and hands the window an event stamped by a shared clock. JUCE tells
 * presses, drags and releases apart by comparing an event's buttons with those before it, so a
 * press needs its release before the next press. Only pressWithoutEarlierRelease() goes past this
 * path.
 */
#pragma once

#include "host/MessageLoop.h"
#include "tests/support/ProcessorFixture.h"
#include "ui/editor/CurveDisplay.h"
#include "ui/editor/LevelRangeDisplay.h"
#include "ui/editor/PedalDisplay.h"
#include "ui/editor/PopupComboBox.h"

using Editor = QuorvelAudioProcessorEditor;
using Point = juce::Point<float>;

/** The editor in a real window. Mouse events enter where the operating system's would, so JUCE finds
    the component, counts the clicks and tracks the drag as it does for a user.
*/
class EditorFixture : public ProcessorFixture
{
protected:
    static constexpr int shift = juce::ModifierKeys::shiftModifier;

    EditorFixture() { open(); }
    // The modifiers are global to JUCE, so a test that ends in the middle of a press would
    // otherwise leave its button or shift key down for the next test.
    ~EditorFixture() override { juce::ModifierKeys::currentModifiers = {}; }

    void open()
    {
        // On a second call, the new editor is built before the old one is deleted. References from
        // child() to the old one's controls are then dangling.
        editor = std::make_unique<Editor> (processor);
        editor->addToDesktop (0);
        editor->setVisible (true);
        deliverPendingMessages();
    }

    // Searches direct children only and returns the first match. An empty name accepts any
    // component of the type.
    template <typename Type>
    Type& child (const juce::String& name = {}) const
    {
        for (auto* component : editor->getChildren())
            if (auto* match = dynamic_cast<Type*> (component);
                match != nullptr && (name.isEmpty() || match->getName() == name))
                return *match;

        throw std::logic_error ("The editor has no such child: " + name.toStdString());
    }

    juce::Button& button (const juce::String& name) const { return child<juce::Button> (name); }

    /** Positions are the component's own. */
    void move (const juce::Component& target, Point position) { send (target, position, 0); }

    /** Comes long enough after the last one not to make a double-click. */
    void press (const juce::Component& target, Point position, int keys = 0)
    {
        clockMs += 1000;
        pressAgain (target, position, keys);
    }

    // The pointer arrives without a button, and then the button goes down. In doubleClick() the
    // two presses are 30 ms apart on the clock, against 1030 ms for two calls of click().
    void pressAgain (const juce::Component& target, Point position, int keys = 0)
    {
        send (target, position, keys);
        drag (target, position, keys);
    }

    // The first of these after a release is the press itself. Those that follow are drags.
    void drag (const juce::Component& target, Point position, int keys = 0)
    {
        send (target, position, keys | juce::ModifierKeys::leftButtonModifier);
    }

    void release (const juce::Component& target, Point position, int keys = 0) { send (target, position, keys); }

    void click (const juce::Component& target, Point position)
    {
        press (target, position);
        release (target, position);
    }

    void click (const juce::Component& target) { click (target, target.getLocalBounds().getCentre().toFloat()); }

    void doubleClick (const juce::Component& target, Point position)
    {
        click (target, position);
        pressAgain (target, position);
        release (target, position);
    }

    /** Hands a press straight to a component, as when the release of an earlier one went elsewhere. */
    static void pressWithoutEarlierRelease (juce::Component& target, Point position, int numClicks)
    {
        const auto now = juce::Time::getCurrentTime();
        // JUCE's mouse source knows nothing of this press, so no release follows and the
        // component's drag stays open. The event carries no button or key flags.
        target.mouseDown ({ juce::Desktop::getInstance().getMainMouseSource(),
                            position,
                            {},
                            0.0f,
                            0.0f,
                            0.0f,
                            0.0f,
                            0.0f,
                            &target,
                            &target,
                            now,
                            position,
                            now,
                            numClicks,
                            false });
    }

    juce::Image render() const { return editor->createComponentSnapshot (editor->getLocalBounds()); }

    std::unique_ptr<Editor> editor;

private:
    // Needs the editor to be the desktop window itself, because the position is given to the
    // window in the editor's coordinates.
    void send (const juce::Component& target, Point position, int modifiers)
    {
        // A button asks the system where the pointer is.
        juce::Desktop::setMousePosition (target.localPointToGlobal (position).roundToInt());
        juce::ModifierKeys::currentModifiers = modifiers;

        editor->getPeer()->handleMouseEvent (
            juce::MouseInputSource::InputSourceType::mouse, editor->getLocalPoint (&target, position), modifiers,
            juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation, clockMs += 10);
    }

    // Shared by all tests in the process and only ever moved forward, as is JUCE's mouse source,
    // which compares times across them.
    static inline juce::int64 clockMs = juce::Time::currentTimeMillis();
};
