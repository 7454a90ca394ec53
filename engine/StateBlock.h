#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** Decodes a block in the format of juce::AudioProcessor::copyXmlToBinary.

    Returns an invalid tree if the block is damaged or is not a state of this plug-in. The bytes come
    from a project file, so nothing about them is trusted.
*/
juce::ValueTree readStateBlock (const void* data, int sizeInBytes);
