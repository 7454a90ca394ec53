#include "host/MessageLoop.h"

#include <juce_events/juce_events.h>

// JUCE's public way to run the loop for a while needs JUCE_MODAL_LOOPS_PERMITTED, and the tests share
// their build of JUCE with the module, which must not have it.
namespace juce::detail
{
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

bool runMessageLoopUntil (const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (30);

    while (! condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;

        if (! juce::detail::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }

    return true;
}

void deliverPendingMessages()
{
    const auto delivered = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([delivered] { *delivered = true; });

    [[maybe_unused]] const auto succeeded = runMessageLoopUntil ([&] { return *delivered; });
    jassert (succeeded);
}

void runMessageLoopUntilIdle()
{
    while (juce::detail::dispatchNextMessageOnSystemQueue (true))
    {
    }
}
