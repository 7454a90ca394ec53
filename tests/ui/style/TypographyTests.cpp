/*
 * Checks how the three Inter weights are loaded, what happens when one cannot be, and how fonts
 * built from them measure. The loading tests pass an explicit file table, so one entry can be
 * damaged without touching the embedded data; the others go through the shared typefaces behind
 * getTypeface.
 */
#include "ui/style/TypographyLookAndFeel.h"

#include <gtest/gtest.h>

using namespace UiTypography;

namespace
{
// While an instance lives it is JUCE's global logger and keeps the messages in order. Its
// destructor sets the logger to null, so two recorders must not overlap.
class LogRecorder final : private juce::Logger
{
public:
    LogRecorder() { setCurrentLogger (this); }
    ~LogRecorder() override { setCurrentLogger (nullptr); }

    std::vector<juce::String> lines;

private:
    void logMessage (const juce::String& message) override { lines.push_back (message); }
};

float widthOf (const juce::Font& font, const juce::String& text)
{
    return juce::GlyphArrangement::getStringWidth (font, text);
}
} // namespace

TEST (Typography, LoadsThreeWeightsOfInterSilently)
{
    const LogRecorder log;
    std::vector<juce::String> names;

    for (const auto& typeface : loadTypefaces (getEmbeddedFontFiles()))
        names.push_back (typeface->getName() + " " + typeface->getStyle());

    EXPECT_EQ (names, (std::vector<juce::String> { "Inter Regular", "Inter Medium", "Inter SemiBold" }));
    EXPECT_TRUE (log.lines.empty());
}

TEST (Typography, OneDamagedFileMakesEveryWeightFallBack)
{
    auto files = getEmbeddedFontFiles();
    // Keeps the pointer but shortens the view to 16 bytes, so the entry is present and yet
    // unusable as a font.
    files[1] = { files[1].data(), 16 };

    const LogRecorder log;
    const auto table = loadTypefaces (files);
    // The second failing load is there for the log check below: two loads must still give a single
    // line.
    loadTypefaces (files);

    ASSERT_NE (table[0], nullptr);
    EXPECT_TRUE (table[1] == table[0] && table[2] == table[0]);
    EXPECT_NE (table[0]->getName(), "Inter");
    EXPECT_EQ (log.lines, std::vector { "Inter unavailable; UI fallback: " + table[0]->getName() });
    EXPECT_GT (widthOf (juce::FontOptions (table[0]), "Quorvel"), 0.0f);
}

TEST (Typography, TheTypefacesAreLoadedOnceAndOutliveTheLookAndFeels)
{
    std::optional<LookAndFeel> lookAndFeel (std::in_place);
    const auto typeface = getTypeface (Weight::medium);

    lookAndFeel.reset();
    EXPECT_EQ (getTypeface (Weight::medium), typeface);
}

TEST (Typography, DigitsHaveOneWidthInEveryWeight)
{
    for (const auto weight : { Weight::regular, Weight::medium, Weight::semiBold })
    {
        const auto font = makeFont (30.0f, weight);
        const auto width = widthOf (font, "0");
        // Without this lower bound, widths of zero would pass the loop, since 0 equals 3 * 0.
        ASSERT_GT (width, 10.0f);

        // The range puts each digit in the middle and last places. With a "0" 17 wide, 111 must
        // measure 51 as well.
        for (int number = 100; number < 200; ++number)
            EXPECT_NEAR (widthOf (font, juce::String (number)), 3.0f * width, 0.01f) << number;
    }
}

TEST (Typography, RetypingKeepsOnlyHeightAndScale)
{
    const auto flags = juce::Font::bold | juce::Font::italic | juce::Font::underlined;
    const auto font = withWeight (juce::FontOptions (20.0f, flags).withHorizontalScale (0.8f), Weight::medium);

    EXPECT_EQ (font.getTypefacePtr(), getTypeface (Weight::medium));
    EXPECT_EQ (std::tuple (font.getHeight(), font.getHorizontalScale(), font.getStyleFlags()),
               std::tuple (20.0f, 0.8f, 0));
}
