/*
 * Turns presses and drags on the decibel bar into changes of the heel and toe parameters. A press
 * ends any earlier drag, picks a handle and opens a gesture through beginDrag; dragTo then writes
 * levels until endDrag closes it. The open gesture doubles as the sign that a drag is going on, so
 * dragTo does nothing without one. getHandlePosition and positionToDecibels are inverses over the
 * same bar and scale, and have to change together.
 */
#include "ui/editor/LevelRangeDisplay.h"

#include "ui/style/Drawing.h"

using LevelRangeDisplay = QuorvelAudioProcessorEditor::LevelRangeDisplay;

namespace
{
/** The room for the texts above and below the bar. */
constexpr float barInset = 48.0f;
// In a display 100 high the two insets leave only 4, and the bar is then made 40 long.
constexpr float minBarLength = 40.0f;
constexpr float barWidth = 2.0f;

/** A press this close to the bar takes the nearer handle. */
constexpr juce::Point<float> barReach { 24.0f, 8.0f };
} // namespace

LevelRangeDisplay::LevelRangeDisplay (QuorvelAudioProcessor& owner) : processor (owner)
{
    setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
}

// Any value other than heel gives the toe, so none has to be ruled out before the call.
juce::AudioParameterFloat& LevelRangeDisplay::getParameterForHandle (CurveHandle handle) const
{
    return *processor.getFloatParameter (handle == CurveHandle::heel ? ParameterIds::heelDb : ParameterIds::toeDb);
}

float LevelRangeDisplay::getParameterValue (CurveHandle handle) const
{
    // The two parameters count their steps from different ends, and so hold the same level a hair apart.
    const auto& parameter = getParameterForHandle (handle);
    // Rounding to multiples counted from zero brings them together: with an interval of 0.1, both
    // -6.04 and -5.98 become -6.0.
    return std::round (parameter.get() / parameter.range.interval) * parameter.range.interval;
}

juce::Rectangle<float> LevelRangeDisplay::getBarBounds() const
{
    const auto area = getLocalBounds().toFloat().reduced (0.0f, barInset);
    // withY comes last because growing a short bar around its centre would move its top up into
    // the text above. At a height of 100 it would start at 30 instead of 48.
    return area.withSizeKeepingCentre (barWidth, std::max (area.getHeight(), minBarLength)).withY (barInset);
}

juce::Range<float> LevelRangeDisplay::getDecibelScale() const
{
    // Both handles need one scale, so it spans the ranges of both parameters even where these
    // differ.
    return getParameterForHandle (CurveHandle::heel)
        .range.getRange()
        .getUnionWith (getParameterForHandle (CurveHandle::toe).range.getRange());
}

juce::Point<float> LevelRangeDisplay::getHandlePosition (CurveHandle handle) const
{
    const auto bar = getBarBounds();
    const auto scale = getDecibelScale();

    // The bottom of the bar is the lowest level. On a scale from -60 to 0 with a bar from y 48 to
    // 148, a level of -15 lies at y 73.
    return { bar.getCentreX(),
             juce::jmap (getParameterValue (handle), scale.getStart(), scale.getEnd(), bar.getBottom(), bar.getY()) };
}

float LevelRangeDisplay::positionToDecibels (float y) const
{
    const auto bar = getBarBounds();
    const auto scale = getDecibelScale();

    // Beyond the ends of the bar the pointer gives the end levels, so a drag can leave the
    // display.
    return juce::jmap (juce::jlimit (0.0f, 1.0f, (bar.getBottom() - y) / bar.getHeight()), scale.getStart(),
                       scale.getEnd());
}

CurveHandle LevelRangeDisplay::getNearestHandle (juce::Point<float> position) const
{
    const auto distanceTo = [&] (CurveHandle handle) { return std::abs (position.y - getHandlePosition (handle).y); };
    return distanceTo (CurveHandle::toe) <= distanceTo (CurveHandle::heel) ? CurveHandle::toe : CurveHandle::heel;
}

CurveHandle LevelRangeDisplay::hitTestHandle (juce::Point<float> position) const
{
    const auto isOn = [&] (CurveHandle handle)
    { return squareAround (getHandlePosition (handle), handleBoxSize).contains (position); };

    const auto onHeel = isOn (CurveHandle::heel);
    const auto onToe = isOn (CurveHandle::toe);

    // A pointer on exactly one handle takes that one. If it is on both, or only near the bar, the
    // distance in height decides.
    if (onHeel != onToe)
        return onHeel ? CurveHandle::heel : CurveHandle::toe;

    const auto nearBar = getBarBounds().expanded (barReach.x, barReach.y).contains (position);
    return onHeel || nearBar ? getNearestHandle (position) : CurveHandle::none;
}

void LevelRangeDisplay::mouseDown (const juce::MouseEvent& event)
{
    // A second finger can come down before the first is lifted.
    endDrag();

    // The second press of a double-click restores the levels at once instead of starting a drag
    // that would move a handle.
    if (event.getNumberOfClicks() >= 2)
    {
        restoreLevels();
        return;
    }

    beginDrag (hitTestHandle (event.position), event.position);
    // A plain press moves the handle to the pointer straight away. With Shift held the pointer has
    // not travelled yet, so the level stays as it was.
    dragTo (event.position, event.mods);
}

void LevelRangeDisplay::mouseDrag (const juce::MouseEvent& event)
{
    dragTo (event.position, event.mods);
}

void LevelRangeDisplay::mouseUp (const juce::MouseEvent&)
{
    endDrag();
}

void LevelRangeDisplay::mouseDoubleClick (const juce::MouseEvent&)
{
    restoreLevels();
}

void LevelRangeDisplay::beginDrag (CurveHandle handle, juce::Point<float> position)
{
    if (handle == CurveHandle::none)
        return;

    dragHandle = handle;
    dragStartY = position.y;
    dragStartValue = getParameterValue (handle);
    dragGesture.emplace (getParameterForHandle (handle));
}

void LevelRangeDisplay::dragTo (juce::Point<float> position, juce::ModifierKeys modifiers)
{
    if (! dragGesture.has_value())
        return;

    // The pointer's own level is the target of a plain drag. With Shift, only a fraction of the
    // travel since the press is added to the starting level, so letting go of Shift in mid-drag
    // sends the handle back to the pointer.
    auto level = positionToDecibels (position.y);

    if (modifiers.isShiftDown())
        level = dragStartValue + fineDragRatio * (level - positionToDecibels (dragStartY));

    // Each handle stops at the other's level: with the toe at -12, a heel dragged to -5 is set to
    // -12.
    dragGesture->setParameterValue (dragHandle == CurveHandle::heel
                                        ? std::min (level, getParameterValue (CurveHandle::toe))
                                        : std::max (level, getParameterValue (CurveHandle::heel)));
    repaint();
}

void LevelRangeDisplay::endDrag()
{
    // Destroying the gesture is what ends it. With no drag open, this merely repaints.
    dragGesture.reset();
    dragHandle = CurveHandle::none;
    repaint();
}

void LevelRangeDisplay::restoreLevels()
{
    if (processor.restoreLevelRangeFromPreset())
        repaint();
}
