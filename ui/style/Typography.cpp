/*
 * Loads the embedded Inter fonts on first use and builds fonts from them. The first request
 * creates SharedTypefaces, whose table loadTypefaces fills. makeOptions then looks up a slot by
 * Weight; makeFont, makeSemiBoldOptions and withWeight go through it, so a change there reaches
 * them all.
 */
#include "ui/style/Typography.h"

#include <BinaryData.h>

namespace UiTypography
{
namespace
{
    /** Outlives the windows, because JUCE's text caches would keep every set that was loaded anew. */
    struct SharedTypefaces final : private juce::DeletedAtShutdown
    {
        // Clears the stored pointer, so that getInstance cannot return the deleted object. The
        // false below lets a later call create a new one, for instance after JUCE has been shut
        // down and started again.
        ~SharedTypefaces() override { clearSingletonInstance(); }

        const TypefaceTable table = loadTypefaces (getEmbeddedFontFiles());

        JUCE_DECLARE_SINGLETON_INLINE (SharedTypefaces, false)
    };

    bool isInter (const juce::Typeface::Ptr& typeface)
    {
        return typeface != nullptr && typeface->getName() == "Inter";
    }

    juce::Typeface::Ptr createFallbackTypeface()
    {
        if (auto arial =
                juce::Typeface::createSystemTypefaceFor (juce::FontOptions ("Arial", 14.0f, juce::Font::plain)))
            return arial;

        // Reached when the system offers no Arial; the result may still be null.
        return juce::Font::getDefaultTypefaceForFont (juce::FontOptions());
    }

    juce::FontOptions makeOptions (float height, Weight weight)
    {
        // Null only if Inter failed on a system that has no font at all.
        const auto typeface = getTypeface (weight);
        const auto options =
            (typeface != nullptr ? juce::FontOptions (typeface) : juce::FontOptions()).withHeight (height);

#if JUCE_VERSION >= 0x080009
        return options.withFeatureSetting (juce::FontFeatureSetting { "tnum", 1 });
#else
        // This JUCE cannot ask for a feature, which is why the embedded fonts also map to the tabular glyphs.
        return options;
#endif
    }
} // namespace

FontFiles getEmbeddedFontFiles()
{
    const auto bytes = [] (const char* data, int size)
    { return FontFiles::value_type (reinterpret_cast<const std::byte*> (data), static_cast<size_t> (size)); };

    // The order must be that of Weight, since the slots are looked up by its number.
    return { bytes (BinaryData::InterRegular_ttf, BinaryData::InterRegular_ttfSize),
             bytes (BinaryData::InterMedium_ttf, BinaryData::InterMedium_ttfSize),
             bytes (BinaryData::InterSemiBold_ttf, BinaryData::InterSemiBold_ttfSize) };
}

TypefaceTable loadTypefaces (const FontFiles& files)
{
    TypefaceTable table;
    std::transform (files.begin(), files.end(), table.begin(),
                    [] (auto file) { return juce::Typeface::createSystemTypefaceFor (file); });

    // All or nothing: if one file fails to load or has another name, the good ones are dropped
    // too, so that the weights do not come from different families.
    if (std::all_of (table.begin(), table.end(), isInter))
        return table;

    // Whatever did load goes first, or JUCE could pick it as the system's default.
    table = {};

    const auto fallback = createFallbackTypeface();
    table.fill (fallback);

    // exchange returns the earlier value, so only the first caller logs, even when two threads
    // arrive together.
    if (static std::atomic<bool> logged { false }; ! logged.exchange (true))
        juce::Logger::writeToLog ("Inter unavailable; UI fallback: "
                                  + (fallback != nullptr ? fallback->getName() : "none"));

    return table;
}

TypefaceTable getTypefaces()
{
    // Returns a copy, whose pointers hold their own references to the typefaces.
    return SharedTypefaces::getInstance()->table;
}

juce::Typeface::Ptr getTypeface (Weight weight)
{
    return getTypefaces()[static_cast<size_t> (weight)];
}

bool isTypefaceInTable (const juce::Typeface::Ptr& typeface)
{
    const auto table = getTypefaces();
    return std::find (table.begin(), table.end(), typeface) != table.end();
}

juce::Font makeFont (float height, Weight weight)
{
    return makeOptions (height, weight);
}

juce::FontOptions makeSemiBoldOptions (float height)
{
    return makeOptions (height, Weight::semiBold);
}

juce::Font withWeight (const juce::Font& font, Weight weight)
{
    return makeOptions (font.getHeight(), weight).withHorizontalScale (font.getHorizontalScale());
}

juce::Font makeTooltipFont()
{
    return makeFont (13.0f, Weight::regular);
}

juce::TextLayout createTooltipLayout (const juce::String& text, juce::Colour colour)
{
    constexpr float maxWidth = 400.0f;

    juce::AttributedString string;
    string.setJustification (juce::Justification::centred);
    string.append (text, makeTooltipFont(), colour);

    juce::TextLayout layout;
    // Balancing avoids a short last line. getTooltipBounds and drawTooltip both get their layout
    // here, so the measured size fits what is drawn.
    layout.createLayoutWithBalancedLineLengths (string, maxWidth);
    return layout;
}
} // namespace UiTypography
