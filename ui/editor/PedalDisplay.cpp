/*
 * Draws the pedal's position as a dial with a percentage below it, and sets the position from the
 * pointer. paint reads the parameter afresh each time and keeps no copy, so a change shows at the
 * next repaint. Position 0 to 1 maps linearly to an angle along the arc. Input does not follow the
 * dial: only the pointer's height counts, wherever it is pressed.
 */
#include "ui/editor/PedalDisplay.h"

#include "ui/style/Drawing.h"
#include "ui/style/Palette.h"

namespace
{
// The pointer's travel stops this far short of the display's edges.
constexpr float travelTopInset = 12.0f;
constexpr float travelBottomInset = 18.0f;

// Radians clockwise from 12 o'clock: 1.18 pi, then 1.64 pi further, which leaves the gap at the bottom.
constexpr float startAngle = 3.7070792f;
constexpr float sweepAngle = 5.152212f;

struct Dial
{
    juce::Point<float> centre;
    float radius;
};

void paintFace (juce::Graphics& g, const Dial& dial)
{
    const auto face = squareAround (dial.centre, dial.radius * 2.0f);

    // The gradient is radial around a point up and left of the centre, and ends at the distance of
    // its second point, about 8.9. The rest of the face has the last colour.
    juce::ColourGradient shading (UiPalette::deepShade.brighter (0.08f), dial.centre.translated (-4.0f, -8.0f),
                                  withAlphaByte (UiPalette::background, 0xf2), dial.centre, true);
    shading.addColour (0.7, UiPalette::deepShade);

    g.setGradientFill (shading);
    g.fillEllipse (face);
    g.setColour (withAlphaByte (UiPalette::outline, 0xb8));
    g.drawEllipse (face, 1.4f);
}

void paintArc (juce::Graphics& g, const Dial& dial, float endAngle, juce::Colour colour, float thickness)
{
    // The arcs run 5 outside the face, and the radius chosen in paint leaves room for that.
    const auto radius = dial.radius + 5.0f;

    juce::Path arc;
    arc.addCentredArc (dial.centre.x, dial.centre.y, radius, radius, 0.0f, startAngle, endAngle, true);

    g.setColour (colour);
    g.strokePath (arc, roundedStroke (thickness));
}

void paintPointer (juce::Graphics& g, const Dial& dial, float angle)
{
    // The pointer runs from 42% to 76% of the radius, so on a dial of radius 100 it covers 42 to
    // 76 from the centre.
    const auto tip = dial.centre.getPointOnCircumference (dial.radius * 0.76f, angle);

    g.setColour (UiPalette::accent);
    g.drawLine ({ dial.centre.getPointOnCircumference (dial.radius * 0.42f, angle), tip }, 3.2f);
    g.setColour (UiPalette::text);
    g.fillEllipse (squareAround (tip, 8.0f));
}

void paintPercentage (juce::Graphics& g, juce::Rectangle<float> strip, float position)
{
    g.setColour (UiPalette::text);
    // The text follows the strip's height within limits: a strip 40 high gives a size of 27.6.
    g.setFont (
        UiTypography::makeFont (juce::jlimit (22.0f, 30.5f, strip.getHeight() * 0.69f), UiTypography::Weight::medium));
    g.drawText (juce::String (juce::roundToInt (position * 100.0f)) + "%", strip, juce::Justification::centred);
}
} // namespace

QuorvelAudioProcessorEditor::PedalDisplay::PedalDisplay (QuorvelAudioProcessor& owner) : processor (owner)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void QuorvelAudioProcessorEditor::PedalDisplay::paint (juce::Graphics& g)
{
    const auto position = processor.getParameterValueOr (ParameterIds::pedal, 0.0f);
    // Position 0 points to 212.4 degrees, 0.5 straight up, and 1 to 147.6 degrees after almost a
    // full turn.
    const auto angle = startAngle + position * sweepAngle;

    auto area = getLocalBounds().toFloat();
    const auto strip = area.removeFromBottom (juce::jlimit (30.0f, 56.0f, area.getHeight() * 0.25f));
    area.reduce (4.0f, 2.0f);

    // At a height of 200 the strip takes 50 and the margins 4, which leaves 146. Half of that less
    // 5 is a radius of 68 if the width allows it, and the arc at 73 just fits.
    const auto fittingRadius = std::min (area.getHeight() * 0.5f - 5.0f, area.getWidth() * 0.32f);
    const Dial dial { area.getCentre(), juce::jlimit (28.0f, 118.0f, fittingRadius) };

    paintFace (g, dial);
    paintArc (g, dial, startAngle + sweepAngle, withAlphaByte (UiPalette::outline, 0x7a), 3.0f);
    // The value's arc covers the start of the full track, so it has to be drawn after it.
    paintArc (g, dial, angle, UiPalette::accent, 3.4f);
    paintPointer (g, dial, angle);
    paintPercentage (g, strip.withY (area.getBottom()), position);
}

void QuorvelAudioProcessorEditor::PedalDisplay::setPedalFromMouse (juce::Point<float> position)
{
    const auto travel =
        getLocalBounds().toFloat().withTrimmedTop (travelTopInset).withTrimmedBottom (travelBottomInset);
    // At a height of 230 the travel runs from y 12 to 212, and a pointer at y 62 gives 0.75.
    // Nothing is clamped here: y 2 passes on 1.05.
    processor.setPedalFromEditor ((travel.getBottom() - position.y) / travel.getHeight());
}
