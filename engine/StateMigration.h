#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** Marks a state as using the present curve model. */
void stampCurveModelVersion (juce::ValueTree& tree);

/** Converts a state of the older curve model, which had a shape index and an amount, to a taper and a
    focus. A complete state of the present model is not touched.
*/
void migrateCurveModel (juce::ValueTree& tree);
