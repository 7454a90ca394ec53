/*
 * Divides the window among the editor's controls and painted areas. Each step cuts a strip off a
 * rectangle that shrinks as it goes, so the order of the cuts decides who gets which space. Child
 * components get their bounds directly, while areas without a component are kept in layout, where
 * other code such as the help painting finds them. resized() runs the whole sequence afresh, so no
 * result depends on the previous size.
 */
#include "ui/editor/CurveDisplay.h"
#include "ui/editor/LevelRangeDisplay.h"
#include "ui/editor/PedalDisplay.h"
#include "ui/editor/PopupComboBox.h"
#include "ui/editor/SlideSwitches.h"

namespace
{
/** Nothing scales with the window: extra width goes to the right-hand panels, extra height to all three. */
struct LayoutMetrics
{
    int outerMargin = 12;
    int columnGap = 16;
    int headerHeight = 58;
    int midiRowHeight = 24;
    int panelPadding = 18;
    int bottomRowHeight = 32;
    int positionPanelWidth = 300;
    int minRangeWidth = 88;
    int labelHeight = 20;
};

constexpr LayoutMetrics getLayoutMetrics()
{
    return {};
}

constexpr auto metrics = getLayoutMetrics();

/** Cuts the range panel off the right end of a panel. */
void splitResponsePanel (juce::Rectangle<int>& panel, juce::Rectangle<int>& rangePanel)
{
    // Takes a quarter of the width, from 88 to 106. A panel 500 wide gives 106 and keeps 380 after
    // the gap of 14; one 300 wide gives 88 instead of 75 and keeps 198.
    rangePanel = panel.removeFromRight (juce::jlimit (metrics.minRangeWidth, 106, panel.getWidth() / 4));
    panel.removeFromRight (14);
}

juce::Rectangle<int> withMinimumHeight (juce::Rectangle<int> area, int minimum)
{
    // The top stays in place, so a raised height extends downwards, past the given area if need
    // be.
    return area.withHeight (std::max (minimum, area.getHeight()));
}
} // namespace

void QuorvelAudioProcessorEditor::resized()
{
    layoutStandard();
    // Has to come second: it cuts the logo out of the title area that layoutStandard has just set
    // anew.
    layoutLogo();
}

void QuorvelAudioProcessorEditor::layoutStandard()
{
    layout.content = getLocalBounds().reduced (12);
    auto area = layout.content.reduced (metrics.outerMargin);

    const auto header = area.removeFromTop (metrics.headerHeight);
    layout.title = header.withTrimmedLeft (12).withSize (230, 34);
    layoutHeaderControls (header);

    layout.bottomRow = area.removeFromBottom (metrics.bottomRowHeight).reduced (0, 4);
    supportButton.setBounds (layout.bottomRow.reduced (0, 1).removeFromRight (76));
    area.removeFromBottom (10);

    layout.positionPanel = area.removeFromLeft (metrics.positionPanelWidth);
    layoutPositionPanel();

    area.removeFromLeft (metrics.columnGap);
    layoutResponseAndRange (area);

    // Comes last because the help panel is measured from the content area and the support button's
    // bounds.
    layoutHelpFooter();
}

void QuorvelAudioProcessorEditor::layoutHeaderControls (juce::Rectangle<int> header)
{
    constexpr int controlHeight = 30;

    const auto width = layout.content.getWidth() >= 720 ? 392 : 342;
    auto row = header.withTrimmedTop (2).withHeight (controlHeight).removeFromRight (width);

    // While the help is open, a row of 392 gives 30 to the button and 6 to the gap, leaving 356
    // for the preset box. Otherwise the box has the whole row.
    infoButton.setBounds (helpVisible ? row.removeFromRight (controlHeight) : juce::Rectangle<int>());
    hostedPresetBox->setBounds (row.withTrimmedRight (helpVisible ? 6 : 0));
}

void QuorvelAudioProcessorEditor::layoutPositionPanel()
{
    auto area = layout.positionPanel.reduced (metrics.panelPadding);

    auto labelRow = area.removeFromTop (metrics.labelHeight);
    layout.positionLabel = labelRow.removeFromLeft (120);
    layout.hostControlBadge = labelRow.removeFromRight (130).expanded (0, 2);

    auto midiRow = area.removeFromBottom (metrics.midiRowHeight);
    learnButton.setBounds (midiRow.removeFromRight (68));
    directMidiToggle->setBounds (midiRow.withTrimmedRight (8));

    // The line lies at the top of its 14 pixel strip, which leaves 13 between it and the MIDI row.
    layout.midiDivider = area.removeFromBottom (14).withHeight (1);
    // The pedal gets what the rows above and below have left over, but at least 128 in height.
    pedalDisplay->setBounds (withMinimumHeight (area.withTrimmedTop (28).withTrimmedBottom (10), 128));
}

void QuorvelAudioProcessorEditor::layoutResponseAndRange (juce::Rectangle<int> area)
{
    layout.responsePanel = area;
    splitResponsePanel (layout.responsePanel, layout.rangePanel);

    const auto getLabelRow = [] (juce::Rectangle<int> panel)
    { return panel.reduced (metrics.panelPadding, 16).withHeight (metrics.labelHeight); };

    const auto labelRow = getLabelRow (layout.responsePanel);
    // Leaves 110 pixels for the invert toggle on the same row, within limits: a row 250 wide gives
    // a label of 140.
    layout.responseLabel = labelRow.withWidth (juce::jlimit (86, 190, labelRow.getWidth() - 110));
    layout.rangeLabel = getLabelRow (layout.rangePanel);

    const auto responseArea = layout.responsePanel.reduced (metrics.panelPadding, 12);
    const auto curveArea = responseArea.withTop (labelRow.getBottom() + 8);
    // The shorter side sets the square, with 96 as the least even where the area is smaller.
    const auto side = std::max (96, std::min (curveArea.getWidth(), curveArea.getHeight()));
    curveDisplay->setBounds (curveArea.withSizeKeepingCentre (side, side));
    // Needs the curve display's new bounds: the toggle's right edge lines up 4 pixels inside them,
    // the same margin that getPlotBounds leaves.
    invertToggle->setBounds (
        responseArea.withHeight (24).withRight (curveDisplay->getRight() - 4).removeFromRight (98));

    const auto rangeArea = layout.rangePanel.reduced (12, 14).withTop (layout.rangeLabel.getBottom() + 10);
    levelRangeDisplay->setBounds (withMinimumHeight (rangeArea, 120));
}

void QuorvelAudioProcessorEditor::layoutLogo()
{
    constexpr int side = 40;

    // The logo is 40 high in a title row of 34, so it stands out by 3 pixels above and below.
    layout.logo = layout.title.removeFromLeft (side).withSizeKeepingCentre (side, side);
    layout.title.removeFromLeft (8);
}
