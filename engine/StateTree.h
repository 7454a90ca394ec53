#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** The names in a saved state. */
namespace StateIds
{
inline const juce::Identifier root { "PARAMETERS" };
inline const juce::Identifier curveModelVersion { "curveModelVersion" };
inline const juce::Identifier currentProgram { "currentProgram" };
inline const juce::Identifier lastSelectedFactoryPreset { "lastSelectedFactoryPreset" };
inline const juce::Identifier userPresetName { "userPresetName" };

inline const juce::Identifier param { "PARAM" };
inline const juce::Identifier id { "id" };
inline const juce::Identifier value { "value" };

inline const juce::Identifier directMidi { "DIRECT_MIDI" };
inline const juce::Identifier enabled { "enabled" };
inline const juce::Identifier cc { "cc" };
inline const juce::Identifier channel { "channel" };

// Older states kept the Direct MIDI assignment in the root.
inline const juce::Identifier legacyMidiCC { "midiCC" };
inline const juce::Identifier legacyMidiChannel { "midiChannel" };
} // namespace StateIds

/** Like JUCE's own conversion, except that an exponent too long for JUCE to count, which would wrap
    round, gives a NaN.
*/
double readStoredNumber (const juce::var& value);

// A parameter is a child with an "id" and a "value". Like JUCE, these functions do not mind the child's
// type. Older states may hold a parameter as a property of the root instead.

/** The first child with that ID, or an invalid tree. */
juce::ValueTree findParamChild (const juce::ValueTree& tree, const juce::String& name);

void appendParamChild (juce::ValueTree& tree, const juce::String& name, float value);

/** Reads the child if there is one, or else the root property. */
float readParamValue (const juce::ValueTree& tree, const juce::String& name, float fallback);

/** Writes the child, creating it if need be, and removes the root property. */
void writeParamValue (juce::ValueTree& tree, const juce::String& name, float value);

/** Removes every child with that ID, and the root property. */
void removeParam (juce::ValueTree& tree, const juce::String& name);

/** Reads an index, a controller or a channel. A number that is not finite, or that no int can hold,
    gives -1 instead of wrapping round to a valid one.
*/
int readStoredInteger (const juce::ValueTree& tree, const juce::Identifier& name, int valueIfMissing);

/** Reads an older state's controller or channel, which is either a plain number or, written with a
    point or an exponent, a fraction of min..max. A missing or unusable value gives min - 1.
*/
int parseLegacyMidiValue (const juce::var& value, int min, int max);
