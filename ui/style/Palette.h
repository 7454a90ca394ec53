/*
 * Holds opaque colour constants, written as alpha, red, green and blue; code that needs
 * transparency applies it where it paints.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

/** The window's colours. */
namespace UiPalette
{
inline const juce::Colour background { 0xff020407 };
inline const juce::Colour surface { 0xff080b10 };
inline const juce::Colour panelTop { 0xff12161d };
inline const juce::Colour panelBottom { 0xff0f1319 };
inline const juce::Colour controlBackground { 0xff06090d };
inline const juce::Colour outline { 0xff2b313b };
inline const juce::Colour text { 0xffeef0f5 };
inline const juce::Colour textSecondary { 0xff9a9ea7 };
inline const juce::Colour accent { 0xff8e53ff };
inline const juce::Colour accentDim { 0xff533782 };
inline const juce::Colour deepShade { 0xff070a0e };
inline const juce::Colour white { 0xffffffff };
} // namespace UiPalette

/** Colour::withAlpha for a literal byte, which would be ambiguous there. */
inline juce::Colour withAlphaByte (juce::Colour colour, juce::uint8 alpha) noexcept
{
    // Replaces the colour's alpha rather than scaling it: 0x40 gives 64 of 255, about a quarter,
    // whatever it was before.
    return colour.withAlpha (alpha);
}
