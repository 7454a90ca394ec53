/*
 * Shows, lays out and paints the help panel that takes the place of the main controls.
 * setHelpVisible switches the controls over and then runs the layout and a repaint, in that order.
 * The footer's layout and the painting each build a HelpPanel from the same content area and
 * support button, so they arrive at the same bounds and style without storing them. The size of
 * the panel alone decides the style and the number of columns.
 */
#include "ui/editor/QuorvelAudioProcessorEditor.h"
#include "ui/editor/WindowTexts.h"
#include "ui/style/Palette.h"

namespace
{
// The two-column layout uses twoLineText and the single column uses oneLineText, so each must suit
// that many lines.
struct HelpSection
{
    const char* title;
    const char* twoLineText;
    const char* oneLineText;
};

constexpr auto responseText = "Shapes how pedal movement becomes volume movement.";
constexpr auto reverseText = "Flips the response direction. Reverse belongs to Response.";

// The order matters: in two columns the first half goes to the left, here three sections on each
// side.
constexpr std::array helpSections {
    HelpSection { "Position", "Live pedal value. Direct MIDI and Host Control both act on Position.",
                  "Live pedal value. Direct MIDI and Host Control act on Position." },
    HelpSection { "Direct MIDI", "Learns a connected MIDI expression pedal and drives Position directly.",
                  "Learns a MIDI expression pedal and drives Position directly." },
    HelpSection { "Host Control", "Appears when the host controls Position through automation or parameter control.",
                  "Appears when the host controls Position." },
    HelpSection { "Response", responseText, responseText },
    HelpSection { "Reverse", reverseText, reverseText },
    HelpSection { "Range", "Sets the output level range: quietest heel value to loudest toe value.",
                  "Sets the output level range from heel to toe." },
};

// A section takes its title, its lines and the gap: 17 + 2 * 16 + 9 = 58 pixels for two lines in
// the standard style, 13 + 12 + 4 = 29 for one line in the small one.
struct HelpSectionStyle
{
    int sectionGap;
    int titleHeight;
    int lineHeight;
    float titleFontSize;
    float textFontSize;
};

struct HelpStyle
{
    juce::Point<int> inset;
    float headingFontSize;
    int headingHeight;
    int headingGap;
    int gutter;
    int footerHeight;
    int footerGap;
    HelpSectionStyle section;
};

constexpr HelpStyle standardStyle { .inset = { 20, 18 },
                                    .headingFontSize = 22.0f,
                                    .headingHeight = 30,
                                    .headingGap = 10,
                                    .gutter = 26,
                                    .footerHeight = 20,
                                    .footerGap = 12,
                                    .section = { 9, 17, 16, 12.5f, 12.6f } };

constexpr HelpStyle smallStyle { .inset = { 12, 10 },
                                 .headingFontSize = 16.0f,
                                 .headingHeight = 21,
                                 .headingGap = 4,
                                 .gutter = 18,
                                 .footerHeight = 16,
                                 .footerGap = 8,
                                 .section = { 4, 13, 12, 10.6f, 10.2f } };

/** The one geometry that the painting and the footer's layout share. */
struct HelpPanel
{
    HelpPanel (juce::Rectangle<int> content, const juce::Component& supportButton) : bounds (content.reduced (22, 26))
    {
        // Keeps the panel 10 pixels clear of the support button, whose bounds must therefore be
        // set first. In a window 500 high the content ends at 488 and the reduced area at 462, but
        // the button starts at 449, so the panel ends at 439.
        bounds.setBottom (std::min (bounds.getBottom(), supportButton.getY() - 10));
    }

    const HelpStyle& getStyle() const
    {
        // Both limits must be met: a panel of 560 by 359 still gets the small style.
        return bounds.getWidth() >= 560 && bounds.getHeight() >= 360 ? standardStyle : smallStyle;
    }

    // A panel 520 or more high stacks all sections in one column, however wide it is. Widths from
    // 520 to 559 can have two columns in the small style.
    bool hasTwoColumns() const { return bounds.getWidth() >= 520 && bounds.getHeight() < 520; }

    juce::Rectangle<int> bounds;
};

// Shared by the measuring in layoutHelpFooter and the drawing in paintHelp; with different fonts
// the measured widths would no longer fit the text.
juce::Font makeFooterFont()
{
    return UiTypography::makeFont (11.5f, UiTypography::Weight::regular);
}

void paintHelpFrame (juce::Graphics& g, juce::Rectangle<float> content, juce::Rectangle<float> panel)
{
    constexpr float cornerSize = 8.0f;

    // This nearly opaque layer dims the whole content area before the panel is drawn on top.
    g.setColour (withAlphaByte (UiPalette::background, 0xe6));
    g.fillRoundedRectangle (content.reduced (1.0f), 7.0f);
    g.setColour (withAlphaByte (UiPalette::surface, 0xfc));
    g.fillRoundedRectangle (panel, cornerSize);
    g.setColour (withAlphaByte (UiPalette::accent, 0xb2));
    g.drawRoundedRectangle (panel, cornerSize, 1.2f);
}

/** Takes the room that the section needs from the top of the column, or skips it if there is too little. */
void paintHelpSection (juce::Graphics& g,
                       const HelpSectionStyle& style,
                       juce::Rectangle<int>& column,
                       const juce::String& title,
                       const juce::String& text,
                       int maxLines)
{
    // The test asks for the title and one line only, even if maxLines is 2; the text then gets
    // what is left. In the small style a column 24 high is skipped, as 13 + 12 = 25. The column is
    // left untouched, so later sections of that style are skipped too.
    if (column.getHeight() < style.titleHeight + style.lineHeight)
        return;

    g.setColour (withAlphaByte (UiPalette::accent, 0xf0));
    g.setFont (UiTypography::makeSemiBoldOptions (style.titleFontSize));
    g.drawFittedText (title, column.removeFromTop (style.titleHeight), juce::Justification::centredLeft, 1);

    g.setColour (withAlphaByte (UiPalette::text, 0xeb));
    g.setFont (UiTypography::makeFont (style.textFontSize, UiTypography::Weight::regular));
    // The text may be squeezed to 88% of its width to fit its lines.
    g.drawFittedText (text, column.removeFromTop (maxLines * style.lineHeight), juce::Justification::topLeft, maxLines,
                      0.88f);

    column.removeFromTop (style.sectionGap);
}

void paintOneColumn (juce::Graphics& g, const HelpStyle& style, juce::Rectangle<int> area)
{
    for (const auto& section : helpSections)
        paintHelpSection (g, style.section, area, section.title, section.oneLineText, 1);
}

void paintTwoColumns (juce::Graphics& g, const HelpStyle& style, juce::Rectangle<int> area)
{
    // Both columns come out equal: an area 586 wide with a gutter of 26 gives 280 on the left, and
    // 306 - 26 = 280 on the right.
    auto left = area.removeFromLeft ((area.getWidth() - style.gutter) / 2);
    auto right = area.withTrimmedLeft (style.gutter);

    for (size_t i = 0; i < helpSections.size(); ++i)
        paintHelpSection (g, style.section, i < helpSections.size() / 2 ? left : right, helpSections[i].title,
                          helpSections[i].twoLineText, 2);
}
} // namespace

void QuorvelAudioProcessorEditor::setHelpVisible (bool show)
{
    // Must be set before resized(), because the header and footer layouts read it.
    helpVisible = show;

    infoButton.setButtonText (show ? "x" : "i");
    infoButton.setTooltip (show ? "Close " JucePlugin_Name " help" : "Show " JucePlugin_Name " help");
    infoButton.setVisible (show);
    websiteLink.setVisible (show);
    setMainControlsVisible (! show);

    resized();
    repaint();
}

void QuorvelAudioProcessorEditor::infoButtonClicked()
{
    setHelpVisible (! helpVisible);
}

void QuorvelAudioProcessorEditor::layoutHelpFooter()
{
    if (! helpVisible)
    {
        // Emptying both areas keeps the footer from holding on to an old position while the help
        // is hidden.
        layout.helpFooterText = {};
        websiteLink.setBounds ({});
        return;
    }

    const HelpPanel panel (layout.content, supportButton);
    const auto& style = panel.getStyle();
    const auto font = makeFooterFont();
    const auto widthOf = [&] (const juce::String& text)
    { return juce::GlyphArrangement::getStringWidthInt (font, text); };

    auto row = panel.bounds.reduced (style.inset.x, style.footerGap).removeFromBottom (style.footerHeight);
    // Text and link are packed from the left by measured width, with 2 and 8 pixels to spare so
    // that rounding does not cut them short.
    layout.helpFooterText = row.removeFromLeft (widthOf (getVersionFooterText()) + 2);
    websiteLink.setBounds (row.removeFromLeft (widthOf (websiteLink.getButtonText()) + 8));
    // Passing false keeps the font at its own size instead of fitting it to the link's height.
    websiteLink.setFont (font, false, juce::Justification::centredLeft);
}

// Relies on layoutHelpFooter having run for the current size, since the footer text is drawn in
// the rectangle stored there.
void QuorvelAudioProcessorEditor::paintHelp (juce::Graphics& g) const
{
    const HelpPanel panel (layout.content, supportButton);
    const auto& style = panel.getStyle();
    auto area = panel.bounds.reduced (style.inset.x, style.inset.y);

    paintHelpFrame (g, layout.content.toFloat(), panel.bounds.toFloat());

    g.setColour (UiPalette::accent);
    g.setFont (UiTypography::makeSemiBoldOptions (style.headingFontSize));
    g.drawFittedText (JucePlugin_Name " Help", area.removeFromTop (style.headingHeight),
                      juce::Justification::centredLeft, 1);
    area.removeFromTop (style.headingGap);

    if (panel.hasTwoColumns())
        paintTwoColumns (g, style, area);
    else
        paintOneColumn (g, style, area);

    g.setColour (withAlphaByte (UiPalette::textSecondary, 0xad));
    g.setFont (makeFooterFont());
    g.drawText (getVersionFooterText(), layout.helpFooterText, juce::Justification::centredLeft);
}
