#pragma once

#include "engine/ParameterGesture.h"
#include "ui/editor/CurveHandle.h"
#include "ui/editor/QuorvelAudioProcessorEditor.h"

/** Shows the heel and toe levels as two handles on one decibel bar.

    A drag is one change gesture, Shift makes it fine, and neither handle can be dragged past the other.
    A double-click goes back to the levels of the preset that was chosen last.
*/
class QuorvelAudioProcessorEditor::LevelRangeDisplay final : public juce::Component
{
public:
    explicit LevelRangeDisplay (QuorvelAudioProcessor& owner);

    void paint (juce::Graphics& g) override;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseDoubleClick (const juce::MouseEvent& event) override;

    /** Ends a drag's gesture, if one is open, without waiting for the release. */
    void endDrag();

private:
    juce::AudioParameterFloat& getParameterForHandle (CurveHandle handle) const;

    /** In decibels. Two levels on the same step are equal. */
    float getParameterValue (CurveHandle handle) const;

    juce::Rectangle<float> getBarBounds() const;
    juce::Range<float> getDecibelScale() const;
    juce::Point<float> getHandlePosition (CurveHandle handle) const;
    float positionToDecibels (float y) const;
    CurveHandle getNearestHandle (juce::Point<float> position) const;
    CurveHandle hitTestHandle (juce::Point<float> position) const;

    void beginDrag (CurveHandle handle, juce::Point<float> position);
    void dragTo (juce::Point<float> position, juce::ModifierKeys modifiers);
    void restoreLevels();

    QuorvelAudioProcessor& processor;

    // The gesture also ends if the window closes in the middle of a drag.
    CurveHandle dragHandle = CurveHandle::none;
    std::optional<ParameterGesture> dragGesture;
    float dragStartY = 0.0f;
    float dragStartValue = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LevelRangeDisplay)
};
