/*
 * Checks how incoming controllers reach the pedal and how an assignment is learned, switched off
 * and forgotten. The audio thread only notes what arrives in a block; a later timer tick changes
 * the parameters and informs the host. The tests therefore play a block, look at or disturb the
 * state in between, and then tick. An unassigned controller reads as -1, and channel 0 accepts
 * every channel.
 */
#include "host/MessageLoop.h"
#include "tests/support/ProcessorFixture.h"

namespace
{
// Gathers the whole assignment state in one tuple, so that a single comparison also catches a
// field that should not have changed.
class DirectMidi : public ProcessorFixture
{
protected:
    /** On, channel, controller, armed. */
    std::tuple<bool, int, int, bool> settings() const
    {
        return { processor.isDirectMidiEnabled(), processor.getMidiChannel(), processor.getMidiCC(),
                 processor.isLearnArmed() };
    }
};
} // namespace

TEST_F (DirectMidi, FollowsOnlyTheAssignedController)
{
    // An expected 127 means that the pedal stayed at 1.0. In the third case the values 10, 90 and
    // 40 share a block, so the last one wins and controller 12 is ignored. The last case sends
    // other message types with the same data bytes, 11 and 64.
    const struct
    {
        int channel;
        std::vector<juce::MidiMessage> messages;
        int expectedValue;
    } cases[] = {
        { 0, { controller (5, 11, 64) }, 64 },
        { 16, { controller (16, 11, 0) }, 0 },
        { 3, { controller (3, 11, 10), controller (3, 11, 90), controller (3, 11, 40), controller (3, 12, 5) }, 40 },
        { 3, { controller (4, 11, 64) }, 127 },
        { 3,
          { juce::MidiMessage::noteOn (3, 11, juce::uint8 (64)), juce::MidiMessage::aftertouchChange (3, 11, 64) },
          127 },
    };

    for (const auto& c : cases)
    {
        automate ("pedal", 1.0f);
        processor.setMidiAssignment (c.channel, 11);
        receive (c.messages);
        EXPECT_NEAR (valueOf ("pedal"), float (c.expectedValue) / 127.0f, 1.0e-4f);
    }
}

TEST_F (DirectMidi, MovesThePedalFromTheTimerAsOneGesture)
{
    processor.setMidiAssignment (1, 11);
    // Drops the events that the assignment itself caused.
    host.take();

    playBlock (processor, { controller (1, 11, 20) });
    playBlock (processor, { controller (1, 11, 0) });
    EXPECT_EQ (host.take(), Events()) << "the audio thread changes no parameter";

    // Lets the processor's own timer do the work. Both blocks came before the tick, so 20 and 0
    // merge into one gesture that ends at 0, and the extra tick below adds nothing.
    ASSERT_TRUE (runMessageLoopUntil ([&] { return host.hasSeen ("end Position"); }));
    processor.timerCallback();
    EXPECT_EQ (host.take(), gesture ("Position"));
    EXPECT_EQ (valueOf ("pedal"), 0.0f);
}

TEST_F (DirectMidi, CopesWithMalformedEvents)
{
    const auto receiveBytes = [&] (std::vector<juce::uint8> bytes)
    {
        // Without channels there is no audio to process, but the MIDI still has to be read.
        juce::AudioBuffer<float> noAudio;
        juce::MidiBuffer midi;
        midi.addEvent (bytes.data(), int (bytes.size()), 0);
        processor.processBlock (noAudio, midi);
        processor.timerCallback();
    };

    processor.setMidiAssignment (1, 11);
    automate ("pedal", 0.5f);

    // The value byte is missing, so the message is ignored.
    receiveBytes ({ 0xb0, 11 });
    EXPECT_EQ (valueOf ("pedal"), 0.5f);

    // A value above 127 counts as 127, which puts the pedal at 1.0.
    receiveBytes ({ 0xb0, 11, 200 });
    EXPECT_EQ (valueOf ("pedal"), 1.0f);

    processor.setLearnArmed (true);
    // A controller number above 127 still ends learning, but leaves no assignment: channel 0 and
    // controller -1.
    receiveBytes ({ 0xb0, 200, 127 });
    EXPECT_EQ (settings(), std::tuple (true, 0, -1, false));
}

TEST_F (DirectMidi, LearnsTheFirstControllerAndMovesThePedalOnlyIfAlreadyOn)
{
    processor.setLearnArmed (true);
    // The first controller of the first block is captured. Those that follow, in the same block or
    // the next, do not replace it.
    playBlock (processor, { controller (2, 7, 0), controller (3, 8, 0) });
    receive ({ controller (4, 9, 0) });

    EXPECT_EQ (settings(), std::tuple (true, 2, 7, false));
    EXPECT_EQ (host.take(), gesture ("Direct MIDI"));

    // Direct MIDI is on by now, so the learned message also moves the pedal, to 0. The value 100
    // comes from the former assignment and is ignored.
    processor.setLearnArmed (true);
    receive ({ controller (5, 1, 0), controller (2, 7, 100) });

    EXPECT_EQ (settings(), std::tuple (true, 5, 1, false));
    EXPECT_EQ (host.take(), gesture ("Position"));
    EXPECT_EQ (valueOf ("pedal"), 0.0f);
}

TEST_F (DirectMidi, ACancelBeforeTheTickDropsTheCapture)
{
    // Each of these has to discard a controller that is captured but not yet adopted. The 0.49
    // lies just below the half at which a switch counts as on.
    const std::function<void()> cancels[] = {
        [&] { processor.setLearnArmed (false); },
        [&] { processor.setDirectMidiEnabled (false); },
        [&] { processor.resetDirectMidi(); },
        [&] { automate ("directMidiEnable", 0.49f); },
        [&] { load (stateXml ("")); },
    };

    for (const auto& cancel : cancels)
    {
        // Some of the cancels switch Direct MIDI off, so every round turns it on again.
        processor.setDirectMidiEnabled (true);
        processor.setLearnArmed (true);
        playBlock (processor, { controller (2, 7, 127) });
        cancel();
        processor.timerCallback();

        EXPECT_EQ (processor.getMidiCC(), -1);
        EXPECT_FALSE (processor.isLearnArmed());
    }
}

TEST_F (DirectMidi, SwitchingOffKeepsTheAssignmentAndResettingForgetsIt)
{
    // Channels end at 16, so this is refused and the settings keep their initial values.
    processor.setMidiAssignment (17, 20);
    EXPECT_EQ (settings(), std::tuple (false, 0, -1, false));

    processor.setMidiAssignment (2, 127);
    processor.setDirectMidiEnabled (false);
    receive ({ controller (2, 127, 0) });
    EXPECT_EQ (settings(), std::tuple (false, 2, 127, false));
    EXPECT_EQ (valueOf ("pedal"), 1.0f);

    automate ("directMidiEnable", 1.0f);
    receive ({ controller (2, 127, 0) });
    EXPECT_EQ (valueOf ("pedal"), 0.0f);

    host.take();
    processor.resetDirectMidi();
    // The second reset finds nothing to change, so the host sees just one gesture.
    processor.resetDirectMidi();
    EXPECT_EQ (settings(), std::tuple (false, 0, -1, false));
    EXPECT_EQ (host.take(), gesture ("Direct MIDI"));
}

TEST_F (DirectMidi, APendingValueOutlivesALoad)
{
    processor.setMidiAssignment (1, 11);
    // The value 0 waits for the tick while the load sets 0.5. The tick then applies it, so MIDI
    // wins over the loaded state, unlike a learn capture, which a load drops.
    playBlock (processor, { controller (1, 11, 0) });
    load (stateXml ("", param ("pedal", "0.5")));
    processor.timerCallback();

    EXPECT_EQ (valueOf ("pedal"), 0.0f);
}
