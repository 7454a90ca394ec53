#pragma once

#include <juce_core/juce_core.h>

/** On Linux, starts an Xvfb server and sends this process's windows to it, so that they need no display
    and disturb none. The server ends with the process. Other systems always have a desktop.

    Call this once, before anything has used the display.
*/
juce::Result startVirtualDisplay();
