#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What the screen shows in an area of a component. Unlike a component's snapshot, this includes the
    native window that a plug-in draws into. On Linux it needs the virtual display. Invalid if it fails.
*/
juce::Image takeScreenshot (const juce::Component& component, juce::Rectangle<int> area);

inline juce::Colour getScreenColour (const juce::Component& component, juce::Point<int> point)
{
    return takeScreenshot (component, { point.x, point.y, 1, 1 }).getPixelAt (0, 0);
}
