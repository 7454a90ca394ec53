/*
 * Puts the window's typefaces behind JUCE's stock widgets by overriding the font hooks that
 * LookAndFeel_V4 calls while it lays out and paints them. Toggle buttons, text editors and
 * tooltips are handled in their drawing or sizing methods instead. Subclasses can replace single
 * hooks and inherit the rest.
 */
#pragma once

#include "ui/style/Typography.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace UiTypography
{
/** JUCE's standard controls, in their usual sizes and colours but in the window's typefaces. */
class LookAndFeel : public juce::LookAndFeel_V4
{
public:
    // JUCE resolves a font's typeface through the default LookAndFeel, not the one set on a
    // component.
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;

    juce::Font getTextButtonFont (juce::TextButton& button, int buttonHeight) override;
    juce::Font getAlertWindowTitleFont() override;
    juce::Font getAlertWindowMessageFont() override;
    juce::Font getAlertWindowFont() override;
    juce::Font getPopupMenuFont() override;
    juce::Font getMenuBarFont (juce::MenuBarComponent& menuBar, int itemIndex, const juce::String& itemText) override;
    juce::Font getComboBoxFont (juce::ComboBox& box) override;
    juce::Font getLabelFont (juce::Label& label) override;
    juce::Font getSliderPopupFont (juce::Slider& slider) override;
    juce::Font getTabButtonFont (juce::TabBarButton& button, float height) override;

    void drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool highlighted, bool down) override;
    // The width set here has to match the font and layout that drawToggleButton uses, or labels
    // get cut.
    void changeToggleButtonWidthToFitText (juce::ToggleButton& button) override;

    /** Also retypes the editor's text: JUCE has no hook for a text editor's font. */
    void fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor) override;

    // The size returned here becomes the width and height passed to drawTooltip, so both must lay
    // the text out alike.
    juce::Rectangle<int> getTooltipBounds (const juce::String& tipText,
                                           juce::Point<int> screenPos,
                                           juce::Rectangle<int> parentArea) override;
    void drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height) override;

protected:
    void drawTooltipBox (juce::Graphics& g, juce::Rectangle<float> bounds) const;
};
} // namespace UiTypography
