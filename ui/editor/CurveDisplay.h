#pragma once

#include "engine/ParameterGesture.h"
#include "ui/editor/CurvePlot.h"
#include "ui/editor/QuorvelAudioProcessorEditor.h"

/** Plots the response curve, with the pedal as a dot on it and a handle each for the taper and the focus.

    A drag is one change gesture, and Shift makes it fine. A double-click on a handle puts it on the
    diagonal; on the free plot it goes back to the curve of the preset that was chosen last.
*/
class QuorvelAudioProcessorEditor::CurveDisplay final : public juce::Component
{
public:
    explicit CurveDisplay (QuorvelAudioProcessor& owner);

    void paint (juce::Graphics& g) override;

    void mouseMove (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseDoubleClick (const juce::MouseEvent& event) override;

    /** Ends a drag's gesture, if one is open, without waiting for the release. */
    void endDrag();

private:
    juce::Rectangle<float> getPlotBounds() const;
    CurvePlot getPlot() const;
    bool isInFreePlotArea (juce::Point<float> position) const;

    static const char* getParameterIdForHandle (CurveHandle handle);
    juce::RangedAudioParameter& getParameterForHandle (CurveHandle handle) const;

    void updateHover (juce::Point<float> position);
    void setHoverHandle (CurveHandle handle);
    void updateCursorForHandle (CurveHandle handle);

    void beginDrag (CurveHandle handle, juce::Point<float> position);
    void dragTo (juce::Point<float> position);

    bool isNearPress (juce::Point<float> position) const;
    void resetHandle (CurveHandle handle);

    QuorvelAudioProcessor& processor;

    CurveHandle hoverHandle = CurveHandle::none;

    // The gesture also ends if the window closes in the middle of a drag.
    CurveHandle dragHandle = CurveHandle::none;
    std::optional<ParameterGesture> dragGesture;
    float dragStartY = 0.0f;
    float handleStartY = 0.0f;

    // A second press on a handle becomes a reset if it is released on the spot, and a drag if it moves.
    CurveHandle pendingResetHandle = CurveHandle::none;
    juce::Point<float> pressPosition;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CurveDisplay)
};
