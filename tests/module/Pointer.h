#pragma once

#include "host/MessageLoop.h"
#include "host/PluginWindow.h"
#include "host/Screenshot.h"

#include <gtest/gtest.h>

/** The X server's own pointer and keys in a plug-in's window. Positions are the editor's, at its opening size. */
class Pointer final
{
public:
    static constexpr juce::Point<int> learnButton { 272, 384 };
    static constexpr juce::Point<int> presetBox { 500, 41 };
    static constexpr juce::Point<int> supportButton { 698, 440 };
    static constexpr juce::Point<int> inSupportMenu { 730, 405 };

    explicit Pointer (const PluginWindow& target) : window (target) {}

    void moveTo (juce::Point<int> position) const
    {
        const auto onScreen = window.getEditor().localPointToGlobal (position);
        run ("mousemove " + juce::String (onScreen.x) + " " + juce::String (onScreen.y));
    }

    void press() const { run ("mousedown 1"); }
    void release() const { run ("mouseup 1"); }

    void click (juce::Point<int> position) const
    {
        moveTo (position);
        press();
        release();
    }

    /** Takes X's names of keys, with spaces between them. */
    void type (const juce::String& keys) const { run ("key " + keys); }

    /** Runs an action, and waits until the window looks different at a point. */
    [[nodiscard]] bool changesPixel (juce::Point<int> point, const std::function<void()>& action) const
    {
        const auto probe = [&] { return getScreenColour (window.getEditor(), point); };
        const auto before = probe();

        action();
        return runMessageLoopUntil ([&] { return probe() != before; });
    }

private:
    static void run (const juce::String& command)
    {
        ASSERT_EQ (std::system (("xdotool " + command).toRawUTF8()), 0) << "xdotool failed. Is it installed?";
        deliverPendingMessages();
    }

    const PluginWindow& window;
};
