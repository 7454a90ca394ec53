/*
 * Paints shapes and texts for controls and panels. Pills and panels follow one pattern: a vertical
 * gradient spans the same bounds that are then filled, and the outline is stroked last, because
 * the fill would cover its inner half.
 */
#include "ui/style/Drawing.h"

#include "ui/style/Palette.h"
#include "ui/style/Typography.h"

namespace
{
constexpr float panelCornerSize = 6.0f;
}

juce::Colour getStateColour (juce::Colour base, bool highlighted, bool down, float downAmount, float highlightAmount)
{
    // A pressed button is usually under the pointer too, so this test has to come first.
    if (down)
        return base.brighter (downAmount);

    return highlighted ? base.brighter (highlightAmount) : base;
}

juce::Rectangle<float> squareAround (juce::Point<float> centre, float side)
{
    return juce::Rectangle (side, side).withCentre (centre);
}

juce::PathStrokeType roundedStroke (float thickness)
{
    return { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded };
}

juce::ColourGradient verticalGradient (juce::Colour top, juce::Colour bottom, juce::Rectangle<float> bounds)
{
    // Both points share one x, so the colour changes only downwards. The points are positions in
    // the drawing, not relative to a shape, so the bounds must be those of the shape to be filled.
    return { top, bounds.getTopLeft(), bottom, bounds.getBottomLeft(), false };
}

void drawAccentDot (juce::Graphics& g, juce::Point<float> centre, float radius)
{
    // The wide, faint disc goes first, or it would tint the core. With a radius of 4 it is 10.8
    // across and the core 5.12.
    g.setColour (withAlphaByte (UiPalette::accent, 0x57));
    g.fillEllipse (squareAround (centre, radius * 2.7f));
    g.setColour (withAlphaByte (UiPalette::accent, 0xe0));
    g.fillEllipse (squareAround (centre, radius * 1.28f));
}

void drawSwitchPill (juce::Graphics& g,
                     const juce::Rectangle<float>& bounds,
                     juce::Colour fill,
                     juce::Colour outline,
                     bool highlighted,
                     bool down,
                     float outlineThickness)
{
    const auto cornerSize = bounds.getHeight() * 0.5f;

    // Only the top colour reacts to the pointer; the lower end keeps the darkened fill.
    g.setGradientFill (verticalGradient (getStateColour (fill, highlighted, down), fill.darker (0.2f), bounds));
    g.fillRoundedRectangle (bounds, cornerSize);
    g.setColour (outline);
    // The stroke straddles the bounds, so half its thickness lies outside them: paintSlideSwitch
    // leaves a margin of 1, enough for half of its 0.9.
    g.drawRoundedRectangle (bounds, cornerSize, outlineThickness);
}

void drawControlText (juce::Graphics& g,
                      const juce::Rectangle<int>& area,
                      const juce::String& text,
                      float fontHeight,
                      juce::Justification justification,
                      float alpha,
                      float minimumHorizontalScale)
{
    g.setColour (UiPalette::text.withAlpha (alpha));
    g.setFont (UiTypography::makeFont (fontHeight, UiTypography::Weight::medium));
    g.drawFittedText (text, area, justification, 1, minimumHorizontalScale);
}

void drawSectionLabel (juce::Graphics& g, const juce::Rectangle<int>& area, const juce::String& text)
{
    g.setColour (withAlphaByte (UiPalette::textSecondary, 0xd6));
    g.setFont (UiTypography::makeSemiBoldOptions (12.0f));
    g.drawFittedText (text, area, juce::Justification::centredLeft, 1);
}

void drawCaption (juce::Graphics& g, const juce::Rectangle<int>& area, const juce::String& text)
{
    g.setColour (withAlphaByte (UiPalette::textSecondary, 0xc7));
    g.setFont (UiTypography::makeSemiBoldOptions (11.5f));
    g.drawFittedText (text, area, juce::Justification::centred, 1);
}

void drawDividerLine (juce::Graphics& g, const juce::Rectangle<int>& area)
{
    // An area without height draws nothing either, although only its top edge is used.
    if (area.isEmpty())
        return;

    g.setColour (withAlphaByte (UiPalette::outline, 0x94));
    g.drawHorizontalLine (area.getY(), static_cast<float> (area.getX()), static_cast<float> (area.getRight()));
}

void drawPanel (juce::Graphics& g, const juce::Rectangle<int>& area)
{
    const auto bounds = area.toFloat().reduced (0.25f);

    fillPanel (g, bounds);
    drawPanelOutline (g, bounds);
}

void fillPanel (juce::Graphics& g, const juce::Rectangle<float>& bounds)
{
    auto gradient = verticalGradient (withAlphaByte (UiPalette::panelTop, 0xfa),
                                      withAlphaByte (UiPalette::panelBottom, 0xfa), bounds);
    // The panel reaches its bottom colour at 72 % of the height, 72 pixels down in a panel of 100.
    // Below that only the alpha changes, from opaque back to 0xfa.
    gradient.addColour (0.72, UiPalette::panelBottom);

    g.setGradientFill (gradient);
    g.fillRoundedRectangle (bounds, panelCornerSize);
}

void drawPanelOutline (juce::Graphics& g, const juce::Rectangle<float>& bounds)
{
    // The faint inner line comes first, so that the stronger outline lies over it where the two
    // strokes overlap.
    g.setColour (withAlphaByte (UiPalette::white, 0x06));
    g.drawRoundedRectangle (bounds.reduced (0.7f), 5.5f, 1.0f);
    g.setColour (withAlphaByte (UiPalette::outline, 0x94));
    g.drawRoundedRectangle (bounds, panelCornerSize, 0.85f);
}
