/*
 * Draws popup menus in the window's colours and decides where they open. drawPopupMenuItem paints
 * an item in layers, from the row's fill through tick, arrow and text to the shortcut, and cuts
 * columns off the text area as it goes. The layers share one Graphics colour, so their order
 * matters. For a combo box, JUCE's menu options pass through placeMenuInWindow, which other code
 * can call for its own menus.
 */
#include "ui/style/Drawing.h"
#include "ui/style/Palette.h"
#include "ui/style/SharedLookAndFeels.h"
#include "ui/style/TypographyLookAndFeel.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
constexpr int minimumMenuWidth = 190;
constexpr int itemMargin = 10;
constexpr float rowCornerSize = 4.0f;
constexpr float inactiveAlpha = 0.45f;
constexpr juce::uint8 highlightAlpha = 0x33;

void paintSeparator (juce::Graphics& g, juce::Rectangle<int> area)
{
    g.setColour (withAlphaByte (UiPalette::outline, 0xa3));
    g.fillRect (area.reduced (itemMargin, 0).withY (area.getCentreY()).withHeight (1));
}

void paintRow (juce::Graphics& g, juce::Rectangle<int> area, bool highlighted, bool ticked)
{
    const auto row = area.reduced (4, 2).toFloat();

    // The highlight wins over the ticked tint, so a ticked row under the pointer shows one fill;
    // its tick is drawn separately.
    if (highlighted)
    {
        g.setColour (withAlphaByte (UiPalette::accent, highlightAlpha));
        g.fillRoundedRectangle (row, rowCornerSize);
        g.setColour (withAlphaByte (UiPalette::accent, 0x94));
        g.fillRoundedRectangle (row.withWidth (3.0f), 1.5f);
    }
    else if (ticked)
    {
        g.setColour (withAlphaByte (UiPalette::accent, 0x17));
        g.fillRoundedRectangle (row, rowCornerSize);
    }
}

void paintTick (juce::Graphics& g, juce::Rectangle<int> column, bool active)
{
    const auto box = column.reduced (3, 8).toFloat();

    juce::Path tick;
    // Runs from the left edge at half height down to the bottom, then up to the top right corner.
    // A column 18 wide and 28 high leaves a box of 12 by 12, with the points (0, 6), (4.56, 12)
    // and (12, 0).
    tick.startNewSubPath (box.getRelativePoint (0.0f, 0.5f));
    tick.lineTo (box.getRelativePoint (0.38f, 1.0f));
    tick.lineTo (box.getTopRight());

    g.setColour (UiPalette::accent.withAlpha (active ? 0.96f : inactiveAlpha));
    g.strokePath (tick, roundedStroke (2.0f));
}

// Sets no colour of its own: the arrow takes the item's text colour, so the caller must have set
// that first.
void paintSubMenuArrow (juce::Graphics& g, juce::Rectangle<int> strip)
{
    const auto box = strip.reduced (3, 9).toFloat();

    juce::Path arrow;
    arrow.startNewSubPath (box.getTopLeft());
    arrow.lineTo (box.getRelativePoint (1.0f, 0.5f));
    arrow.lineTo (box.getBottomLeft());

    g.strokePath (arrow, juce::PathStrokeType (1.5f));
}

void paintShortcut (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& text, bool active)
{
    g.setColour (UiPalette::textSecondary.withMultipliedAlpha (active ? 0.88f : 0.4f));
    g.setFont (UiTypography::makeFont (11.5f, UiTypography::Weight::regular));
    g.drawText (text, area, juce::Justification::centredRight);
}

class PresetPopupLookAndFeel final : public UiTypography::LookAndFeel
{
public:
    PresetPopupLookAndFeel()
    {
        // These serve lookups by colour ID. The drawing methods below take their colours from
        // UiPalette directly, so a change here does not alter what they paint.
        setColour (juce::PopupMenu::backgroundColourId, UiPalette::controlBackground);
        setColour (juce::PopupMenu::textColourId, withAlphaByte (UiPalette::text, 0xf0));
        setColour (juce::PopupMenu::highlightedBackgroundColourId, withAlphaByte (UiPalette::accent, highlightAlpha));
        setColour (juce::PopupMenu::highlightedTextColourId, UiPalette::text);
    }

    void drawPopupMenuBackground (juce::Graphics& g, int width, int height) override
    {
        // At a fractional scale a rectangle would cover the edge pixels only in part, and JUCE's white would show.
        g.fillAll (UiPalette::controlBackground);
        g.setColour (withAlphaByte (UiPalette::outline, 0xdb));
        g.drawRect (juce::Rectangle (width, height).toFloat().reduced (0.5f), 1.0f);
    }

    void drawPopupMenuItem (juce::Graphics& g,
                            const juce::Rectangle<int>& area,
                            bool isSeparator,
                            bool isActive,
                            bool isHighlighted,
                            bool isTicked,
                            bool hasSubMenu,
                            const juce::String& text,
                            const juce::String& shortcutKeyText,
                            const juce::Drawable*,
                            const juce::Colour* textColour) override
    {
        if (isSeparator)
        {
            paintSeparator (g, area);
            return;
        }

        paintRow (g, area, isHighlighted && isActive, isTicked);

        // The tick's column is cut off whether or not the item is ticked, so that the texts line
        // up, 28 from the item's left edge.
        auto textArea = area.reduced (itemMargin, 0);
        const auto tickColumn = textArea.removeFromLeft (18);

        if (isTicked)
            paintTick (g, tickColumn, isActive);

        const auto usualColour = withAlphaByte (UiPalette::text, isHighlighted ? 0xff : 0xeb);
        const auto colour = textColour != nullptr ? *textColour : usualColour;
        // Set after paintRow and paintTick, which may leave another colour behind. A colour given
        // for the item replaces the usual one even under the highlight; an inactive item keeps 45
        // % of the alpha.
        g.setColour (isActive ? colour : colour.withMultipliedAlpha (inactiveAlpha));

        if (hasSubMenu)
            paintSubMenuArrow (g, textArea.removeFromRight (14));

        g.setFont (getPopupMenuFont());
        g.drawFittedText (text, textArea, juce::Justification::centredLeft, 1, 0.85f);

        // Comes last, because it replaces the colour and font that the item's text needs.
        if (shortcutKeyText.isNotEmpty())
            paintShortcut (g, textArea, shortcutKeyText, isActive);
    }

    juce::Font getPopupMenuFont() override { return UiTypography::makeFont (14.0f, UiTypography::Weight::medium); }

    juce::PopupMenu::Options getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label& label) override
    {
        // JUCE's other choices for a combo box stay; the target, the parent and the minimum width
        // are replaced.
        return placeMenuInWindow (LookAndFeel_V2::getOptionsForComboBoxPopupMenu (box, label), box);
    }
};
} // namespace

std::unique_ptr<juce::LookAndFeel> createPresetPopupLookAndFeel()
{
    return std::make_unique<PresetPopupLookAndFeel>();
}

juce::PopupMenu::Options placeMenuInWindow (const juce::PopupMenu::Options& options, juce::Component& control)
{
    // The host's scale applies to the editor, not to the component that JUCE wraps around it.
    juce::Component* editor = control.findParentComponentOfClass<juce::AudioProcessorEditor>();

    // A control outside a plug-in editor falls back to its top-level component. The minimum width
    // is the control's own, but not under 190: a control of 150 gives 190, one of 240 gives 240.
    return options.withTargetComponent (control)
        .withParentComponent (editor != nullptr ? editor : control.getTopLevelComponent())
        .withMinimumWidth (std::max (minimumMenuWidth, control.getWidth()));
}
