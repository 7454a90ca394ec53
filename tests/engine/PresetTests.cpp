/*
 * Checks the factory presets: their order and values, what the host is told when one is chosen or
 * left, and how the resets return to it. The processor tracks the selected preset separately from
 * the one that the resets use, so an edit clears the first and keeps the second. Events collected
 * from the host show the order of changes, and the tests empty that list before the step they
 * examine.
 */
#include "tests/support/ProcessorFixture.h"

using Presets = ProcessorFixture;

TEST_F (Presets, KeepTheIndexesThatSavedStatesReferTo)
{
    // A saved state holds the index, so moving or inserting an entry would make old states select
    // another preset.
    const struct
    {
        const char* name;
        float taper, focus;
    } expected[] = {
        { "Linear", -0.34f, 0.34f },     { "Gentle Swell", 0.3f, 0.0f },  { "Deep Swell", 0.6f, 0.0f },
        { "Maximum Swell", 1.0f, 0.0f }, { "Gentle Fast", -0.3f, 0.0f },  { "Fast Response", -0.6f, 0.0f },
        { "Maximum Fast", -1.0f, 0.0f }, { "Soft S-Curve", 0.0f, -0.3f }, { "Focused S-Curve", 0.0f, -0.7f },
        { "Mr. K.D.", -0.97f, -0.44f },
    };

    for (int index = 0; const auto& e : expected)
    {
        SCOPED_TRACE (e.name);
        // Moves the other preset parameters off their factory values first, so the check below
        // proves that choosing a preset puts them back.
        automate ("heelDb", -10.0f);
        automate ("toeDb", 6.0f);
        automate ("invert", 1.0f);
        processor.setCurrentProgram (index);

        EXPECT_EQ (processor.getProgramName (index), e.name);
        EXPECT_NEAR (valueOf ("curveTaper"), e.taper, 1.0e-6f);
        EXPECT_NEAR (valueOf ("curveFocus"), e.focus, 1.0e-6f);
        EXPECT_EQ (std::tuple (valueOf ("heelDb"), valueOf ("toeDb"), valueOf ("invert")),
                   std::tuple (-96.0f, 0.0f, 0.0f));

        // A fresh instance has to find the same index from the saved state alone.
        QuorvelAudioProcessor other;
        loadState (other, saveState (processor));
        EXPECT_EQ (other.getCurrentProgramIndex(), index++);
    }
}

TEST_F (Presets, ASelectionIsFiveGesturesAndThenOneProgramChange)
{
    // There are ten presets, 0 to 9, so both of these are ignored and leave no events.
    processor.setCurrentProgram (10);
    processor.setCurrentProgram (-1);
    processor.setCurrentProgram (7);

    EXPECT_EQ (host.take(), presetGestures() + Events { "program" });
    EXPECT_EQ (processor.getCurrentProgram(), 7);
}

TEST_F (Presets, AreDeselectedOnceByAChangeOfTheirParameters)
{
    for (const auto* id : ParameterIds::all)
    {
        SCOPED_TRACE (id);
        // These two are not part of a preset, so changing them keeps the selection.
        const auto keepsPreset = juce::StringArray { "pedal", "directMidiEnable" }.contains (id);

        processor.setCurrentProgram (4);
        host.take();
        processor.parameters.getParameter (id)->setValueNotifyingHost (0.9f);
        // The first change has already cleared the selection, so this one must not report a
        // program change again.
        processor.parameters.getParameter (id)->setValueNotifyingHost (0.1f);

        // With nothing selected the index is -1, but the program number given to the host stays
        // valid and reads 0.
        EXPECT_EQ (processor.getCurrentProgramIndex(), keepsPreset ? 4 : -1);
        EXPECT_EQ (processor.getCurrentProgram(), keepsPreset ? 4 : 0);
        EXPECT_EQ (std::ranges::count (host.take(), "program"), keepsPreset ? 0 : 1);
    }
}

TEST_F (Presets, SurviveAResetThatChangesNothingOnANewInstance)
{
    // A new instance has preset 0 selected. Writing the values it already has must not count as an
    // edit.
    EXPECT_TRUE (processor.restoreCurveFromPreset());
    EXPECT_TRUE (processor.restoreLevelRangeFromPreset());
    automate ("invert", 0.0f);

    EXPECT_EQ (processor.getCurrentProgramIndex(), 0);
}

TEST_F (Presets, TheResetsGoBackToTheLastChosenOne)
{
    processor.setCurrentProgram (7);
    automate ("curveFocus", 0.5f);
    automate ("toeDb", -3.0f);
    host.take();

    EXPECT_TRUE (processor.restoreCurveFromPreset());
    // The taper has not changed, but the reset still sends a gesture for it.
    EXPECT_EQ (host.take(), gesture ("Taper") + gesture ("Focus"));
    EXPECT_NEAR (valueOf ("curveFocus"), -0.3f, 1.0e-6f);

    EXPECT_TRUE (processor.restoreLevelRangeFromPreset());
    EXPECT_EQ (host.take(), gesture ("Min") + gesture ("Max"));
    EXPECT_EQ (valueOf ("toeDb"), 0.0f);
    // All values match preset 7 again, yet a reset does not select it.
    EXPECT_EQ (processor.getCurrentProgramIndex(), -1);
}

TEST_F (Presets, AUserPresetsNameBlocksTheResetsUntilOneIsChosen)
{
    // The state also names factory preset 2 as the last one chosen, so only the user preset's name
    // can be what blocks the resets.
    load (stateXml ("userPresetName='Mine' currentProgram='0' lastSelectedFactoryPreset='2'"));
    host.take();

    EXPECT_FALSE (processor.restoreCurveFromPreset());
    EXPECT_FALSE (processor.restoreLevelRangeFromPreset());
    EXPECT_EQ (host.take(), Events());

    // Choosing a factory preset clears the user preset's name, which allows the resets again.
    processor.setCurrentProgram (1);
    EXPECT_EQ (processor.getUserPresetName(), "");
    EXPECT_TRUE (processor.restoreCurveFromPreset());
}

TEST_F (Presets, ANewNameIsNotSaved)
{
    const auto before = saveState (processor);
    processor.changeProgramName (0, "Renamed");
    // Index 10 is past the last preset, so nothing is renamed and its name reads as empty.
    processor.changeProgramName (10, "Nowhere");

    EXPECT_EQ (processor.getProgramName (0), "Renamed");
    EXPECT_EQ (processor.getProgramName (10), "");
    EXPECT_EQ (saveState (processor), before);
}
