#pragma once

#include <juce_graphics/juce_graphics.h>

/** The areas that the editor paints itself, in its own coordinates. */
struct EditorLayout
{
    juce::Rectangle<int> content;
    juce::Rectangle<int> logo;
    juce::Rectangle<int> title;
    juce::Rectangle<int> positionPanel;
    juce::Rectangle<int> responsePanel;
    juce::Rectangle<int> bottomRow;
    juce::Rectangle<int> rangePanel;
    juce::Rectangle<int> positionLabel;
    juce::Rectangle<int> responseLabel;
    juce::Rectangle<int> rangeLabel;
    juce::Rectangle<int> hostControlBadge;
    juce::Rectangle<int> midiDivider;

    /** Empty while the help panel is closed. */
    juce::Rectangle<int> helpFooterText;
};
