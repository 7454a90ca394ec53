#pragma once

#include "ui/style/Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The fill of a button whose toggle state is on. */
inline juce::Colour getButtonOnColour()
{
    return withAlphaByte (UiPalette::accent, 0xad);
}

inline juce::Colour getButtonTextColour (const juce::TextButton& button)
{
    return button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                      : juce::TextButton::textColourOffId);
}
