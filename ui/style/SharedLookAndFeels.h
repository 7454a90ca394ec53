#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The ordinary text buttons. */
std::unique_ptr<juce::LookAndFeel> createUnifiedButtonLookAndFeel();

/** Draws a button that reads "i" or "x" as that symbol. */
std::unique_ptr<juce::LookAndFeel> createInfoButtonLookAndFeel();

/** The preset box, its list and the Support menu. */
std::unique_ptr<juce::LookAndFeel> createPresetPopupLookAndFeel();

/** Draws a tooltip that begins with warningTooltipPrefix beside a warning sign, without the prefix. */
std::unique_ptr<juce::LookAndFeel> createWarningTooltipLookAndFeel();

inline constexpr auto warningTooltipPrefix = "[warning]";

/** Makes a menu open at a control, inside the plug-in's window instead of as a window of its own. */
juce::PopupMenu::Options placeMenuInWindow (const juce::PopupMenu::Options& options, juce::Component& control);

/** The open windows share one of these through a juce::SharedResourcePointer. As statics, the
    look-and-feels could be made before JUCE is ready and destroyed after it has shut down.
*/
class SharedLookAndFeels final
{
public:
    juce::LookAndFeel& getUnifiedButtonLookAndFeel() const { return *unifiedButtonLookAndFeel; }
    juce::LookAndFeel& getInfoButtonLookAndFeel() const { return *infoButtonLookAndFeel; }
    juce::LookAndFeel& getPresetPopupLookAndFeel() const { return *presetPopupLookAndFeel; }
    juce::LookAndFeel& getWarningTooltipLookAndFeel() const { return *warningTooltipLookAndFeel; }

private:
    const std::unique_ptr<juce::LookAndFeel> unifiedButtonLookAndFeel = createUnifiedButtonLookAndFeel();
    const std::unique_ptr<juce::LookAndFeel> infoButtonLookAndFeel = createInfoButtonLookAndFeel();
    const std::unique_ptr<juce::LookAndFeel> presetPopupLookAndFeel = createPresetPopupLookAndFeel();
    const std::unique_ptr<juce::LookAndFeel> warningTooltipLookAndFeel = createWarningTooltipLookAndFeel();
};
