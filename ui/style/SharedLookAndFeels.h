#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// One instance of each serves every window, and lives until the module unloads. Message thread only.

/** The ordinary text buttons. */
juce::LookAndFeel& getUnifiedButtonLookAndFeel();

/** Draws a button that reads "i" or "x" as that symbol. */
extern juce::LookAndFeel& infoButtonLookAndFeel;

/** The preset box, its list and the Support menu. */
juce::LookAndFeel& getPresetPopupLookAndFeel();

/** Draws a tooltip that begins with warningTooltipPrefix beside a warning sign, without the prefix. */
extern juce::LookAndFeel& warningTooltipLookAndFeel;

inline constexpr auto warningTooltipPrefix = "[warning]";

/** Makes a menu open at a control, inside the plug-in's window instead of as a window of its own. */
juce::PopupMenu::Options placeMenuInWindow (const juce::PopupMenu::Options& options, juce::Component& control);
