#pragma once

#include <juce_graphics/juce_graphics.h>

// The window's recurring elements. The routines leave their colour, fill and font set.

/** Brightens a control's colour while it is pressed or under the pointer. Pressed wins. */
juce::Colour
getStateColour (juce::Colour base, bool highlighted, bool down, float downAmount = 0.1f, float highlightAmount = 0.06f);

juce::Rectangle<float> squareAround (juce::Point<float> centre, float side);

/** A stroke with curved joints and rounded ends. */
juce::PathStrokeType roundedStroke (float thickness);

/** Runs from the top edge of the bounds to their bottom edge. */
juce::ColourGradient verticalGradient (juce::Colour top, juce::Colour bottom, juce::Rectangle<float> bounds);

void drawAccentDot (juce::Graphics& g, juce::Point<float> centre, float radius);

void drawSwitchPill (juce::Graphics& g,
                     const juce::Rectangle<float>& bounds,
                     juce::Colour fill,
                     juce::Colour outline,
                     bool highlighted,
                     bool down,
                     float outlineThickness);

void drawControlText (juce::Graphics& g,
                      const juce::Rectangle<int>& area,
                      const juce::String& text,
                      float fontHeight,
                      juce::Justification justification,
                      float alpha,
                      float minimumHorizontalScale);

void drawSectionLabel (juce::Graphics& g, const juce::Rectangle<int>& area, const juce::String& text);
void drawCaption (juce::Graphics& g, const juce::Rectangle<int>& area, const juce::String& text);

/** A line of one pixel along the area's top edge. */
void drawDividerLine (juce::Graphics& g, const juce::Rectangle<int>& area);

void drawPanel (juce::Graphics& g, const juce::Rectangle<int>& area);
void fillPanel (juce::Graphics& g, const juce::Rectangle<float>& bounds);
void drawPanelOutline (juce::Graphics& g, const juce::Rectangle<float>& bounds);
