/*
 * Paints the level bar, its two handles and the readouts at its ends. paint takes the handle
 * positions and levels from the same methods that the mouse handling uses, so what is drawn
 * matches what can be grabbed. The strips go down first and the handles on top, with dragHandle
 * deciding which one looks active. The readouts keep to the strips of space that the bar's inset
 * leaves free at the top and bottom.
 */
#include "ui/editor/LevelRangeDisplay.h"
#include "ui/editor/WindowTexts.h"
#include "ui/style/Drawing.h"
#include "ui/style/Palette.h"

namespace
{
/** Below this height the captions are left out. */
constexpr int minHeightForCaptions = 160;

/** The height of a caption with the level below it. */
constexpr int readoutHeight = 38;

void paintStrip (juce::Graphics& g, juce::Rectangle<float> line, float thickness, juce::Colour colour)
{
    g.setColour (colour);
    // Only the line's height and centre count, so a caller may pass a rectangle of any width, even
    // zero.
    g.fillRoundedRectangle (line.withSizeKeepingCentre (thickness, line.getHeight()), thickness * 0.5f);
}

void paintHandle (juce::Graphics& g, juce::Point<float> centre, bool active)
{
    constexpr float cornerSize = 3.0f;
    const auto body = juce::Rectangle (30.0f, 5.5f).withCentre (centre);

    if (active)
    {
        g.setColour (withAlphaByte (UiPalette::accent, 0x2b));
        // The glow goes under the handle and reaches past it, 40 by 17.5 around a body of 30 by
        // 5.5.
        g.fillRoundedRectangle (body.expanded (5.0f, 6.0f), 6.0f);
    }

    g.setColour (withAlphaByte (UiPalette::controlBackground, 0xf5));
    // A dark rim, 1 wide on each side, sets the handle off from the strip behind it.
    g.fillRoundedRectangle (body.expanded (1.0f), 3.5f);
    g.setColour (active ? withAlphaByte (UiPalette::text, 0xf5) : withAlphaByte (UiPalette::accent, 0xd1));
    g.fillRoundedRectangle (body, cornerSize);
    g.setColour (active ? withAlphaByte (UiPalette::accent, 0xc2) : withAlphaByte (UiPalette::text, 0x57));
    g.drawRoundedRectangle (body.reduced (0.5f), cornerSize, 0.9f);
}

void paintCaption (juce::Graphics& g, juce::Rectangle<int> readout, const juce::String& text)
{
    g.setColour (withAlphaByte (UiPalette::textSecondary, 0xbd));
    g.setFont (UiTypography::makeSemiBoldOptions (10.6f));
    g.drawFittedText (text, readout.withHeight (12), juce::Justification::centred, 1, 0.82f);
}

void paintLevel (juce::Graphics& g, juce::Rectangle<int> readout, int offset, float decibels)
{
    drawControlText (g, readout.withTrimmedTop (offset).withHeight (16), formatDecibelText (decibels), 12.0f,
                     juce::Justification::centred, 0.94f, 0.74f);
}
} // namespace

void QuorvelAudioProcessorEditor::LevelRangeDisplay::paint (juce::Graphics& g)
{
    // The strips grow with the display: a width of 80 gives 2.88, while widths below about 61 or
    // above about 94 meet the limits.
    const auto thickness = juce::jlimit (2.2f, 3.4f, static_cast<float> (getWidth()) * 0.036f);
    const auto heel = getHandlePosition (CurveHandle::heel);
    const auto toe = getHandlePosition (CurveHandle::toe);

    paintStrip (g, getBarBounds(), thickness + 1.6f, withAlphaByte (UiPalette::text, 0x42));
    // The two points are opposite corners in either order. They share one x, so the rectangle has
    // no width until paintStrip gives it one.
    paintStrip (g, { heel, toe }, thickness + 0.7f, withAlphaByte (UiPalette::accent, 0xad));
    paintHandle (g, toe, dragHandle == CurveHandle::toe);
    // Painted second, so the heel lies on top where the handles overlap.
    paintHandle (g, heel, dragHandle == CurveHandle::heel);

    auto area = getLocalBounds().reduced (2, 0);
    // A readout takes 38 of the 48 that the bar keeps free at each end, which leaves a gap of 10
    // in a display tall enough for the full inset.
    const auto toeReadout = area.removeFromTop (readoutHeight);
    const auto heelReadout = area.removeFromBottom (readoutHeight);
    const auto tall = getHeight() >= minHeightForCaptions;

    if (tall)
    {
        paintCaption (g, toeReadout, "MAX");
        paintCaption (g, heelReadout, "MIN");
    }

    // Under a caption 12 high the level starts at 15 and ends at 31 of the 38. Without captions it
    // moves to use the free room.
    paintLevel (g, toeReadout, tall ? 15 : 8, getParameterValue (CurveHandle::toe));
    paintLevel (g, heelReadout, tall ? 15 : 12, getParameterValue (CurveHandle::heel));
}
