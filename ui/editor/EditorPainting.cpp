/*
 * Paints what lies behind the window's child components: the background, the content area, the
 * logo and title, the three section panels, the MIDI divider and, when they apply, the host
 * control badge and the help panel. paint runs the helpers from back to front, so later ones cover
 * earlier ones. The helpers compute no positions of the window's parts; they take these from the
 * EditorLayout that the editor keeps. The badge's condition is read from the processor at each
 * paint, so it changes only with a repaint.
 */
#include "ui/editor/QuorvelAudioProcessorEditor.h"
#include "ui/style/Drawing.h"
#include "ui/style/Palette.h"

namespace
{
void paintContentArea (juce::Graphics& g, juce::Rectangle<float> content)
{
    constexpr float cornerSize = 7.0f;

    g.setGradientFill (
        verticalGradient (UiPalette::surface.brighter (0.03f), UiPalette::surface.darker (0.12f), content));
    g.fillRoundedRectangle (content, cornerSize);
    g.setColour (withAlphaByte (UiPalette::outline, 0x8a));
    // The 0.9 wide stroke is centred on its path, so 0.45 lies on each side. With the inset of
    // 0.25, about 0.2 of it reaches past the filled area and covers the fill's edge.
    g.drawRoundedRectangle (content.reduced (0.25f), cornerSize, 0.9f);
}

void paintLogo (juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> area)
{
    // An image takes its opacity from the current colour.
    g.setOpacity (1.0f);
    // A large image shrinks to fit and keeps its proportions, while a small one is centred at its
    // own size and never blown up.
    g.drawImage (image, area.toFloat(), juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize);
}

void paintTitle (juce::Graphics& g, juce::Rectangle<int> area)
{
    g.setColour (juce::Colour (0xffa86cff));
    g.setFont (UiTypography::makeFont (21.0f, UiTypography::Weight::semiBold));
    g.drawFittedText (JucePlugin_Name, area, juce::Justification::centredLeft, 1);
}

void paintSection (juce::Graphics& g, juce::Rectangle<int> panel, juce::Rectangle<int> label, const juce::String& name)
{
    drawPanel (g, panel);

    // An empty label area means a section without a heading, and then only the panel is drawn.
    if (label.isEmpty())
        return;

    drawAccentDot (g, label.getPosition().translated (6, 10).toFloat(), 4.0f);
    // The text starts 20 to the right of the label area's edge, which leaves room for the dot.
    drawSectionLabel (g, label.withTrimmedLeft (20), name);
}

void paintHostControlPill (juce::Graphics& g, juce::Rectangle<int> badge)
{
    const auto pill = badge.toFloat().reduced (1.0f);
    // Half the height makes both ends semicircles: a badge 22 high gives a pill 20 high with
    // corners of 10.
    const auto cornerSize = pill.getHeight() * 0.5f;

    g.setColour (withAlphaByte (UiPalette::accent, 0x4c));
    g.fillRoundedRectangle (pill, cornerSize);
    g.setColour (withAlphaByte (UiPalette::accent, 0xf2));
    g.drawRoundedRectangle (pill, cornerSize, 1.0f);

    g.setColour (UiPalette::text);
    g.setFont (UiTypography::makeSemiBoldOptions (11.5f));
    // In a narrow badge the text is squeezed to no less than 74% of its width before it is cut
    // short.
    g.drawFittedText ("Host Control", pill.reduced (9.0f, 0.0f).toNearestInt(), juce::Justification::centred, 1, 0.74f);
}
} // namespace

void QuorvelAudioProcessorEditor::paint (juce::Graphics& g)
{
    // The editor is set opaque, so JUCE paints nothing behind it and this fill has to cover the
    // whole window.
    g.fillAll (UiPalette::background);
    paintContentArea (g, layout.content.toFloat());
    paintLogo (g, pedalImage, layout.logo);
    paintTitle (g, layout.title);

    paintSection (g, layout.positionPanel, layout.positionLabel, "POSITION");
    paintSection (g, layout.responsePanel, layout.responseLabel, "RESPONSE");
    paintSection (g, layout.rangePanel, layout.rangeLabel, "RANGE");

    if (audioProcessor.isHostControllingPedal())
        paintHostControlPill (g, layout.hostControlBadge);

    drawDividerLine (g, layout.midiDivider);

    if (helpVisible)
        paintHelp (g);
}
