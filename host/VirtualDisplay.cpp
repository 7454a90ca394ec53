#include "host/VirtualDisplay.h"

#if JUCE_LINUX
    #include <X11/Xlib.h>
#endif

juce::Result startVirtualDisplay()
{
#if JUCE_LINUX
    // The server picks a free display, prints its number once it is ready, and ends when its last client has left.
    juce::ChildProcess server;
    server.start ("Xvfb -displayfd 1 -terminate -nolisten tcp -screen 0 2560x1600x24 -dpi 96",
                  juce::ChildProcess::wantStdOut);

    std::string number;

    for (char digit = 0; server.readProcessOutput (&digit, 1) == 1 && digit != '\n';)
        number += digit;

    if (number.empty())
        return juce::Result::fail ("Xvfb could not be started. Is it installed?");

    setenv ("DISPLAY", (":" + number).c_str(), 1);

    // Left open, to keep the server running for as long as this process.
    static auto* const display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return juce::Result::fail ("Xvfb has started, but its display cannot be opened.");

    // JUCE's windows count on these names, which on a desktop the window manager has registered.
    for (const auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_CHANGE_STATE", "WM_STATE",
                              "_NET_WM_PING", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN" })
        XInternAtom (display, name, False);
#endif

    return juce::Result::ok();
}
