/*
 * Checks where the editor places its panels, labels and controls at five window sizes, with help
 * closed and then open. The fixture flattens the layout's rectangles and the bounds of the real
 * child components into one map from name to text, so a whole window can be compared at once and a
 * mismatch prints readable numbers. Each case first pins the closed state, then reuses that
 * measured map as the expectation for the open one.
 */
#include "tests/support/EditorFixture.h"

namespace
{
class Layout : public EditorFixture
{
protected:
    using Areas = std::map<std::string, std::string>;

    // Returns copies as text in the form "x y width height", so a map taken earlier stays valid as
    // a record after the editor is resized or help is opened.
    Areas getAreas() const
    {
        // Some areas exist only in the layout, such as panels and labels; the controls are asked
        // for their own bounds, which also proves that the layout was applied to them.
        const auto& layout = editor->getLayout();

        const std::pair<const char*, juce::Rectangle<int>> areas[] = {
            { "content", layout.content },
            { "logo", layout.logo },
            { "title", layout.title },
            { "positionPanel", layout.positionPanel },
            { "responsePanel", layout.responsePanel },
            { "rangePanel", layout.rangePanel },
            { "bottomRow", layout.bottomRow },
            { "positionLabel", layout.positionLabel },
            { "responseLabel", layout.responseLabel },
            { "rangeLabel", layout.rangeLabel },
            { "badge", layout.hostControlBadge },
            { "divider", layout.midiDivider },
            { "pedal", child<Editor::PedalDisplay>().getBounds() },
            { "curve", child<Editor::CurveDisplay>().getBounds() },
            { "levels", child<Editor::LevelRangeDisplay>().getBounds() },
            { "presets", child<juce::ComboBox>().getBounds() },
            { "midi", button ("Off").getBounds() },
            { "learn", button ("Learn").getBounds() },
            { "reverse", button ("Invert").getBounds() },
            { "support", button ("Support").getBounds() },
            { "info", button ("i").getBounds() },
        };

        Areas result;

        for (const auto& [name, area] : areas)
            result[name] = area.toString().toStdString();

        return result;
    }
};
} // namespace

TEST_F (Layout, PlacesEverythingAtEachSizeWithHelpClosedAndOpen)
{
    // The first case lists every area, the later ones only a selection. Widths 744 and 743 sit on
    // either side of the step where the preset box shrinks from 392 to 342 pixels, its right edge
    // staying 24 pixels from the window's. At 760 by 480 the curve is 247 pixels square, which is
    // the 239 pixel plot plus its inset of 4 on both sides.
    const struct
    {
        int width, height;
        Areas closed;
        // With help open the info button takes 30 pixels at the right end of the row and a gap of
        // 6, so the preset box loses 36: 392 becomes 356, and 342 becomes 306.
        const char* infoWithHelp;
        const char* presetsWithHelp;
        // Only the footer's position and height are pinned; its width is left open.
        juce::Point<int> footer;
        int footerHeight;
    } cases[] = {
        { 760,
          480,
          { { "content", "12 12 736 456" },
            { "logo", "36 21 40 40" },
            { "title", "84 24 182 34" },
            { "positionPanel", "24 82 300 332" },
            { "responsePanel", "340 82 283 332" },
            { "rangePanel", "637 82 99 332" },
            { "bottomRow", "24 428 712 24" },
            { "positionLabel", "42 100 120 20" },
            { "responseLabel", "358 98 137 20" },
            { "rangeLabel", "655 98 63 20" },
            { "badge", "176 98 130 24" },
            { "divider", "42 358 264 1" },
            { "pedal", "42 148 264 200" },
            { "curve", "358 140 247 247" },
            { "levels", "649 128 75 272" },
            { "presets", "344 26 392 30" },
            { "midi", "42 372 188 24" },
            { "learn", "238 372 68 24" },
            { "reverse", "503 94 98 24" },
            { "support", "660 429 76 22" },
            { "info", "0 0 0 0" } },
          "706 26 30 30",
          "344 26 356 30",
          { 54, 387 },
          20 },
        { 720,
          450,
          { { "responsePanel", "340 82 253 302" },
            { "rangePanel", "607 82 89 302" },
            { "bottomRow", "24 398 672 24" },
            { "presets", "354 26 342 30" },
            { "curve", "358 140 217 217" },
            { "levels", "619 128 65 242" },
            { "pedal", "42 148 264 170" },
            { "support", "620 399 76 22" } },
          "666 26 30 30",
          "354 26 306 30",
          { 46, 365 },
          16 },
        { 1100,
          720,
          { { "rangePanel", "970 82 106 572" },
            { "curve", "390 126 516 516" },
            { "levels", "982 128 82 512" },
            { "pedal", "42 148 264 440" },
            { "presets", "684 26 392 30" },
            { "support", "1000 669 76 22" },
            { "reverse", "804 94 98 24" },
            { "responseLabel", "358 98 190 20" } },
          "1046 26 30 30",
          "684 26 356 30",
          { 54, 627 },
          20 },
        { 744, 480, { { "presets", "328 26 392 30" } }, "690 26 30 30", "328 26 356 30", { 54, 387 }, 20 },
        { 743, 480, { { "presets", "377 26 342 30" } }, "689 26 30 30", "377 26 306 30", { 54, 387 }, 20 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.width);
        // The previous case left help open, so it has to be closed before the closed areas are
        // measured.
        editor->setHelpVisible (false);
        editor->setSize (c.width, c.height);

        auto areas = getAreas();
        // A superset match lets a case name only the areas it cares about; those it leaves out are
        // still compared in the second half.
        EXPECT_THAT (areas, testing::IsSupersetOf (c.closed));
        EXPECT_TRUE (editor->getLayout().helpFooterText.isEmpty());

        editor->setHelpVisible (true);
        // Only these two entries may differ once help is open. The full comparison below fails if
        // anything else in the map moves.
        areas["info"] = c.infoWithHelp;
        areas["presets"] = c.presetsWithHelp;
        EXPECT_EQ (getAreas(), areas);

        const auto footer = editor->getLayout().helpFooterText;
        EXPECT_EQ (footer.getPosition().toString(), c.footer.toString());
        EXPECT_EQ (footer.getHeight(), c.footerHeight);
        // The link starts where the footer text ends, so the two stay on one line without
        // overlapping.
        EXPECT_EQ (child<juce::HyperlinkButton>().getPosition().toString(), footer.getTopRight().toString());
    }
}
