#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** One edit of a parameter, as the host records it: the change gesture is open for as long as this
    object lives. Not for the audio thread.
*/
class ParameterGesture final
{
public:
    explicit ParameterGesture (juce::RangedAudioParameter& parameterToEdit) : parameter (parameterToEdit)
    {
        parameter.beginChangeGesture();
    }

    ~ParameterGesture() { parameter.endChangeGesture(); }

    /** Takes a value in the parameter's own units, which is snapped to its range and step. */
    void setParameterValue (float value) { parameter.setValueNotifyingHost (parameter.convertTo0to1 (value)); }

private:
    juce::RangedAudioParameter& parameter;

    JUCE_DECLARE_NON_COPYABLE (ParameterGesture)
};
