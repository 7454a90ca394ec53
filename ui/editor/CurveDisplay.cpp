/*
 * Turns mouse input into changes of the taper and focus parameters. A first press on a handle
 * opens a gesture that mouseDrag feeds and mouseUp closes; a repeated press only arms a reset,
 * which the release carries out or a larger movement turns into a drag. The hover, drag and
 * pending handles kept here also decide how the handles are painted.
 */
#include "ui/editor/CurveDisplay.h"

using CurveDisplay = QuorvelAudioProcessorEditor::CurveDisplay;

namespace
{
/** How far the pointer may stray in a double-click on a handle before it counts as a drag. */
constexpr float resetTolerance = 5.0f;

constexpr float endMarkerBoxSize = 24.0f;
} // namespace

CurveDisplay::CurveDisplay (QuorvelAudioProcessor& owner) : processor (owner)
{
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);
}

juce::Rectangle<float> CurveDisplay::getPlotBounds() const
{
    // The plot is the largest centred square that fits inside a 4 pixel margin: a 300 by 200
    // component gives 292 by 192, so a side of 192. The side never goes below 24, which also keeps
    // the division by the height in getValueAt away from zero.
    const auto area = getLocalBounds().toFloat().reduced (4.0f);
    return squareAround (area.getCentre(), std::max (std::min (area.getWidth(), area.getHeight()), 24.0f));
}

CurvePlot CurveDisplay::getPlot() const
{
    return { .bounds = getPlotBounds(),
             .taper = processor.getParameterValueOr (ParameterIds::curveTaper, 0.0f),
             .focus = processor.getParameterValueOr (ParameterIds::curveFocus, 0.0f),
             .reversed = isSwitchOn (processor.getParameterValueOr (ParameterIds::invert, 0.0f)) };
}

bool CurveDisplay::isInFreePlotArea (juce::Point<float> position) const
{
    const auto plot = getPlot();

    return plot.bounds.withTrimmedBottom (2.0f).contains (position)
           && plot.hitTestHandle (position) == CurveHandle::none
           && ! squareAround (plot.getStartPoint(), endMarkerBoxSize).contains (position)
           && ! squareAround (plot.getEndPoint(), endMarkerBoxSize).contains (position);
}

// Every handle but the taper maps to the focus, so callers rule out CurveHandle::none first.
const char* CurveDisplay::getParameterIdForHandle (CurveHandle handle)
{
    return handle == CurveHandle::taper ? ParameterIds::curveTaper : ParameterIds::curveFocus;
}

juce::RangedAudioParameter& CurveDisplay::getParameterForHandle (CurveHandle handle) const
{
    return *processor.getFloatParameter (getParameterIdForHandle (handle));
}

void CurveDisplay::mouseMove (const juce::MouseEvent& event)
{
    if (dragHandle == CurveHandle::none)
        updateHover (event.position);
}

void CurveDisplay::mouseExit (const juce::MouseEvent&)
{
    if (dragHandle == CurveHandle::none)
        setHoverHandle (CurveHandle::none);
}

void CurveDisplay::mouseDown (const juce::MouseEvent& event)
{
    // A second finger can come down before the first is lifted.
    endDrag();
    pendingResetHandle = CurveHandle::none;

    const auto plot = getPlot();
    const auto handle = plot.hitTestHandle (event.position);

    if (event.getNumberOfClicks() < 2)
    {
        // A press away from both handles passes none, which beginDrag ignores.
        beginDrag (handle, event.position);
    }
    else if (handle != CurveHandle::none)
    {
        pendingResetHandle = handle;
        pressPosition = event.position;
        repaint();
    }
    else if (plot.bounds.contains (event.position))
    {
        updateHover (event.position);
    }
}

void CurveDisplay::mouseDrag (const juce::MouseEvent& event)
{
    // The drag starts from the original press, so the movement used up by the tolerance still
    // counts. With Shift held, a press at y 100 and a first far move to 106 shift the handle by 6
    // * 0.16 = 0.96 pixels.
    if (pendingResetHandle != CurveHandle::none && ! isNearPress (event.position))
        beginDrag (std::exchange (pendingResetHandle, CurveHandle::none), pressPosition);

    dragTo (event.position);
}

void CurveDisplay::mouseUp (const juce::MouseEvent& event)
{
    // Still armed here means that no drag took over. The release position is then applied before
    // endDrag closes the gesture, and the hover is worked out last because the handle may have
    // moved.
    const auto armedHandle = std::exchange (pendingResetHandle, CurveHandle::none);

    if (armedHandle != CurveHandle::none && isNearPress (event.position))
        resetHandle (armedHandle);

    dragTo (event.position);
    endDrag();
    updateHover (event.position);
}

void CurveDisplay::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (isInFreePlotArea (event.position) && processor.restoreCurveFromPreset())
        repaint();
}

void CurveDisplay::updateHover (juce::Point<float> position)
{
    setHoverHandle (getPlot().hitTestHandle (position));
}

void CurveDisplay::setHoverHandle (CurveHandle handle)
{
    if (std::exchange (hoverHandle, handle) == handle)
        return;

    updateCursorForHandle (handle);
    repaint();
}

void CurveDisplay::updateCursorForHandle (CurveHandle handle)
{
    setMouseCursor (handle == CurveHandle::none ? juce::MouseCursor::NormalCursor
                                                : juce::MouseCursor::UpDownResizeCursor);
}

void CurveDisplay::beginDrag (CurveHandle handle, juce::Point<float> position)
{
    if (handle == CurveHandle::none)
        return;

    dragHandle = handle;
    dragStartY = position.y;
    // The handle's own height is kept beside the pointer's because a press may land off its
    // centre, and a fine drag moves relative to where the handle was.
    handleStartY = getPlot().getHandlePosition (handle).y;
    dragGesture.emplace (getParameterForHandle (handle));

    setHoverHandle (handle);
    repaint();
}

void CurveDisplay::dragTo (juce::Point<float> position)
{
    if (! dragGesture.has_value())
        return;

    const auto fine = juce::ModifierKeys::getCurrentModifiers().isShiftDown();
    // With Shift, moving 50 pixels down from the press puts the handle 8 below its starting
    // height; without it, the handle goes to the pointer's height.
    const auto y = fine ? handleStartY + (position.y - dragStartY) * fineDragRatio : position.y;

    dragGesture->setParameterValue (getPlot().getValueAt (y));
    repaint();
}

void CurveDisplay::endDrag()
{
    dragGesture.reset();
    dragHandle = CurveHandle::none;
    repaint();
}

bool CurveDisplay::isNearPress (juce::Point<float> position) const
{
    return position.getDistanceFrom (pressPosition) <= resetTolerance;
}

void CurveDisplay::resetHandle (CurveHandle handle)
{
    // The temporary gesture lasts until the end of this statement, so the reset is a gesture of
    // its own. The repaint comes from endDrag, which mouseUp calls next.
    ParameterGesture (getParameterForHandle (handle))
        .setParameterValue (handle == CurveHandle::taper ? ResponseCurve::linearTaper : ResponseCurve::linearFocus);
}
