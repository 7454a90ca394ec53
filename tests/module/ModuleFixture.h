#pragma once

#include "host/HostedPlugin.h"
#include "host/MessageLoop.h"
#include "host/PluginWindow.h"
#include "tests/support/HostRecorder.h"
#include "tests/support/Playing.h"

inline std::unique_ptr<juce::AudioPluginInstance> loadQuorvel (const juce::File& bundle = juce::File (QUORVEL_BUNDLE))
{
    juce::String error;
    auto plugin = loadPlugin (bundle, error);

    if (plugin == nullptr)
        throw std::runtime_error (error.toStdString());

    return plugin;
}

/** Call this between closing the last window and removing the last instance.

    On Linux, JUCE's VST3 client hands the message thread's role away just before it shuts JUCE down, so
    JUCE asserts if a message for one of its own objects is still waiting. Where assertions are off,
    the tests keep the harsher order, with no pause.
*/
inline void letClosedWindowsSettle()
{
    if (JUCE_ASSERTIONS_ENABLED)
        runMessageLoopUntilIdle();
}

/** An instance from the built module, seen as a host sees it. */
class ModuleFixture : public testing::Test
{
protected:
    ~ModuleFixture() override { letClosedWindowsSettle(); }

    juce::AudioProcessorParameter& parameter (const juce::String& name) const
    {
        if (auto* found = findParameter (*plugin, name))
            return *found;

        throw std::logic_error ("The plug-in has no parameter " + name.toStdString());
    }

    [[nodiscard]] bool hostHears (const std::string& event)
    {
        return runMessageLoopUntil ([&] { return host.hasSeen (event); });
    }

    /** What the host has heard of one parameter. JUCE also reports a controller as a parameter of its own. */
    Events takeEventsOf (const std::string& name)
    {
        auto events = host.take();
        std::erase_if (events, [&] (const auto& event) { return ! event.ends_with (" " + name); });
        return events;
    }

    const std::unique_ptr<juce::AudioPluginInstance> plugin = loadQuorvel();
    HostRecorder host { *plugin };
};
