/*
 * Paints the curve display from back to front: backdrop, grid, curve, end markers, arms, handles
 * and pedal dot. One CurvePlot is read at the start and passed down, so these layers agree on the
 * bounds and settings even if a parameter changes meanwhile. The mouse code's hover, drag and
 * pending handles are only read here, to choose each handle's style.
 */
#include "ui/editor/CurveDisplay.h"
#include "ui/style/Palette.h"

namespace
{
void paintBackdrop (juce::Graphics& g, juce::Rectangle<float> plot)
{
    constexpr float cornerSize = 8.0f;
    const auto panel = plot.expanded (4.0f, 3.0f);

    g.setGradientFill (verticalGradient (withAlphaByte (UiPalette::controlBackground, 0xf0),
                                         withAlphaByte (UiPalette::background, 0xd1), panel));
    g.fillRoundedRectangle (panel, cornerSize);
    g.setColour (withAlphaByte (UiPalette::outline, 0x5c));
    // The half-pixel inset keeps the 0.8 wide outline, which reaches 0.4 to either side of its
    // path, within the filled panel.
    g.drawRoundedRectangle (panel.reduced (0.5f), cornerSize, 0.8f);
}

void paintGrid (juce::Graphics& g, juce::Rectangle<float> plot)
{
    g.setColour (withAlphaByte (UiPalette::outline, 0x33));

    for (const auto proportion : { 0.25f, 0.5f, 0.75f })
    {
        // One point serves both lines because the same proportion is used across and down. It is
        // rounded since the line calls take whole pixels.
        const auto crossing = plot.getRelativePoint (proportion, proportion).roundToInt();
        g.drawVerticalLine (crossing.x, plot.getY(), plot.getBottom());
        g.drawHorizontalLine (crossing.y, plot.getX(), plot.getRight());
    }
}

void paintCurve (juce::Graphics& g, const CurvePlot& plot)
{
    // Two segments per pixel of width, within limits: a plot 200 wide gets 400, one 40 wide is
    // raised from 80 to 128, and beyond 384 the count stays at 768.
    const auto numSegments = juce::jlimit (128, 768, juce::roundToInt (plot.bounds.getWidth() * 2.0f));

    juce::Path curve, diagonal, fill;
    curve.startNewSubPath (plot.getCurvePoint (0.0f));
    diagonal.startNewSubPath (plot.bounds.getBottomLeft());
    fill.startNewSubPath (plot.bounds.getBottomLeft());
    // Gives the fill its left edge. It matters when the plot is reversed, as the curve's high end
    // is then on the left.
    fill.lineTo (curve.getCurrentPosition());

    for (int i = 1; i <= numSegments; ++i)
    {
        const auto t = static_cast<float> (i) / static_cast<float> (numSegments);
        const auto point = plot.getCurvePoint (t);

        curve.lineTo (point);
        diagonal.lineTo (plot.getPoint (t, t));
        fill.lineTo (point);
    }

    fill.lineTo (plot.bounds.getBottomRight());
    fill.closeSubPath();

    g.setGradientFill ({ withAlphaByte (UiPalette::accent, 0x29), plot.bounds.getTopRight(),
                         withAlphaByte (UiPalette::accentDim, 0x09), plot.bounds.getBottomLeft(), false });
    g.fillPath (fill);
    g.setColour (withAlphaByte (UiPalette::text, 0x29));
    g.strokePath (diagonal, roundedStroke (0.9f));
    g.setColour (withAlphaByte (UiPalette::accentDim, 0x61));
    // The same path is stroked twice: the narrower stroke on top leaves (5.2 - 3.4) / 2 = 0.9 of
    // the dim one showing on each side.
    g.strokePath (curve, roundedStroke (5.2f));
    g.setColour (withAlphaByte (UiPalette::accent, 0xf5));
    g.strokePath (curve, roundedStroke (3.4f));
}

void paintEndMarker (juce::Graphics& g, juce::Point<float> centre)
{
    g.setColour (withAlphaByte (UiPalette::accent, 0x8f));
    g.fillEllipse (squareAround (centre, 4.2f));
    g.setColour (withAlphaByte (UiPalette::accent, 0x6b));
    g.drawEllipse (squareAround (centre, 10.0f), 1.4f);
}

// Joins the taper handle to the start and the focus handle to the end. All four points are
// mirrored by the plot, so the arms follow a reversed curve.
void paintArms (juce::Graphics& g, const CurvePlot& plot)
{
    constexpr float thickness = 1.5f;

    g.setColour (withAlphaByte (UiPalette::accent, 0x42));
    g.drawLine ({ plot.getStartPoint(), plot.getHandlePosition (CurveHandle::taper) }, thickness);
    g.drawLine ({ plot.getHandlePosition (CurveHandle::focus), plot.getEndPoint() }, thickness);
}

struct HandleStyle
{
    juce::uint8 bodyAlpha;
    juce::Colour ringColour;
    float ringThickness;
};

HandleStyle getHandleStyle (bool active, bool hovered)
{
    // Active is tested first because a dragged handle is also the hovered one: beginDrag sets
    // both.
    if (active)
        return { 0x4c, withAlphaByte (UiPalette::text, 0xfa), 3.2f };

    if (hovered)
        return { 0x3d, UiPalette::accent.brighter (0.2f), 2.8f };

    return { 0x29, withAlphaByte (UiPalette::accent, 0xc7), 2.1f };
}

void paintHandle (juce::Graphics& g, juce::Point<float> centre, bool active, bool hovered)
{
    const auto style = getHandleStyle (active, hovered);
    const auto body = squareAround (centre, 19.0f);

    if (active)
    {
        g.setColour (withAlphaByte (UiPalette::accent, 0x2e));
        // The halo is as wide as the box in which a press takes the handle.
        g.fillEllipse (squareAround (centre, handleBoxSize));
    }

    g.setColour (withAlphaByte (UiPalette::accent, style.bodyAlpha));
    g.fillEllipse (body);
    g.setColour (style.ringColour);
    g.drawEllipse (body, style.ringThickness);
    g.fillEllipse (squareAround (centre, 5.32f));
}

void paintPedalDot (juce::Graphics& g, juce::Point<float> centre)
{
    // The dark disc underneath leaves a rim of 1.8 around the dot, which sets it off from the
    // curve.
    g.setColour (withAlphaByte (UiPalette::background, 0x85));
    g.fillEllipse (squareAround (centre, 12.0f));
    g.setColour (withAlphaByte (UiPalette::text, 0xf5));
    g.fillEllipse (squareAround (centre, 8.4f));
}
} // namespace

void QuorvelAudioProcessorEditor::CurveDisplay::paint (juce::Graphics& g)
{
    const auto plot = getPlot();

    paintBackdrop (g, plot.bounds);
    paintGrid (g, plot.bounds);
    paintCurve (g, plot);
    paintEndMarker (g, plot.getStartPoint());
    paintEndMarker (g, plot.getEndPoint());
    paintArms (g, plot);

    // A handle with an armed reset already looks active, before it is known whether the press
    // becomes a reset or a drag.
    for (const auto handle : { CurveHandle::taper, CurveHandle::focus })
        paintHandle (g, plot.getHandlePosition (handle), handle == dragHandle || handle == pendingResetHandle,
                     handle == hoverHandle);

    // Only the curve's input is mirrored, not the dot's place: at pedal 0.25 in a reversed plot,
    // the dot sits a quarter of the way across, at the height the curve has for 0.75.
    paintPedalDot (g, plot.getCurvePoint (processor.getParameterValueOr (ParameterIds::pedal, 0.0f)));
}
