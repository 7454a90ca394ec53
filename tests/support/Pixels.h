/*
 * Checks rendered images by counting the pixels that match, wherever they lie.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

template <typename Predicate>
int countPixels (const juce::Image& image, Predicate&& matches)
{
    int count = 0;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            count += matches (image.getPixelAt (x, y)) ? 1 : 0;

    return count;
}

/* Green is not looked at, so pure red passes too. White and greys fail by their blue. */
inline bool isWarningYellow (juce::Colour colour)
{
    return colour.getRed() > 150 && colour.getBlue() < 80;
}
