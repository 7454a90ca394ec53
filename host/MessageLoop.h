#pragma once

#include <functional>

/** Delivers messages, timers and window events until the condition holds. Returns false if it still
    does not after a time that only a hang would take. Call this on the message thread.
*/
[[nodiscard]] bool runMessageLoopUntil (const std::function<bool()>& condition);

/** Delivers the messages that have been posted so far. */
void deliverPendingMessages();

/** Runs until neither this program nor a plug-in in it has anything left to deliver. A window that
    repaints itself could keep it busy for good, so close those first.
*/
void runMessageLoopUntilIdle();
