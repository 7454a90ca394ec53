#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/** The window's typefaces, and the factories that all its fonts come from. Their figures are tabular,
    so that a value does not jitter while it changes. Heights are in pixels.
*/
namespace UiTypography
{
enum class Weight
{
    regular = 0,
    medium = 1,
    semiBold = 2
};

/** Both are indexed by Weight. */
using TypefaceTable = std::array<juce::Typeface::Ptr, 3>;
using FontFiles = std::array<juce::Span<const std::byte>, 3>;

FontFiles getEmbeddedFontFiles();

/** Unless all three files are Inter, one system typeface takes every slot. The first time, that is logged. */
TypefaceTable loadTypefaces (const FontFiles& files);

/** The embedded typefaces, loaded at the first call and released when JUCE shuts down. */
TypefaceTable getTypefaces();

juce::Typeface::Ptr getTypeface (Weight weight);

/** Compares by identity, not by name. */
bool isTypefaceInTable (const juce::Typeface::Ptr& typeface);

juce::Font makeFont (float height, Weight weight);
juce::FontOptions makeSemiBoldOptions (float height);

/** Keeps the font's height and horizontal scale, and nothing else of it. */
juce::Font withWeight (const juce::Font& font, Weight weight);

juce::Font makeTooltipFont();
juce::TextLayout createTooltipLayout (const juce::String& text, juce::Colour colour);
} // namespace UiTypography
