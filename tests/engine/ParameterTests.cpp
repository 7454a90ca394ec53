/*
 * Checks what a host sees of the parameters, how long the processor regards the host as moving the
 * pedal, and that its timer stops in time on destruction. The timing tests run the message loop
 * against the real clock and accept a result only between two bounds. They depend on the order of
 * steps: the start time is read before the action that begins the period, and the helper is called
 * after it.
 */
#include "host/MessageLoop.h"
#include "tests/support/ProcessorFixture.h"

using Parameters = ProcessorFixture;
using HostControl = ProcessorFixture;
using Lifetime = testing::Test;

namespace
{
/** The period began between start and this call. Neither bound depends on how fast the test runs. */
void expectToTurnTrueAfter (int periodMs, juce::int64 start, const std::function<bool()>& condition)
{
    // With a period of 750, a start at 1000 and this call at 1004, the condition may not hold
    // before 1750 and has to hold by 1754.
    const auto latestEnd = juce::Time::currentTimeMillis() + periodMs;
    auto lastFalse = start;

    ASSERT_TRUE (runMessageLoopUntil (
        [&]
        {
            // Read before the condition is evaluated, so a slow evaluation cannot make the last
            // false answer look later than it was.
            const auto now = juce::Time::currentTimeMillis();
            const auto holds = condition();
            lastFalse = holds ? lastFalse : now;
            return holds;
        }));

    // A slow test can only make this time later, so the check catches a period that ends too
    // early. The next one uses the last false answer, so it catches a period that is too long
    // without blaming a delay.
    EXPECT_GE (juce::Time::currentTimeMillis(), start + periodMs);
    EXPECT_LT (lastFalse, latestEnd);
}
} // namespace

TEST_F (Parameters, KeepTheIdentityThatHostsRelyOn)
{
    // The order counts as well as the ids, since the loop compares each entry with the parameter
    // at the same index.
    const struct
    {
        const char* id;
        int versionHint;
        float start, end, step, initial;
    } expected[] = {
        { "pedal", 1, 0.0f, 1.0f, 0.0001f, 1.0f },         { "heelDb", 3, -96.0f, 0.0f, 0.1f, -96.0f },
        { "toeDb", 4, -24.0f, 12.0f, 0.1f, 0.0f },         { "curveTaper", 8, -1.0f, 1.0f, 0.001f, -0.34f },
        { "curveFocus", 9, -1.0f, 1.0f, 0.001f, 0.34f },   { "invert", 6, 0.0f, 1.0f, 1.0f, 0.0f },
        { "directMidiEnable", 7, 0.0f, 1.0f, 1.0f, 0.0f },
    };

    ASSERT_EQ (processor.getParameters().size(), 7);

    for (int index = 0; const auto& e : expected)
    {
        SCOPED_TRACE (e.id);
        const auto* parameter = processor.parameters.getParameter (e.id);
        ASSERT_EQ (parameter, processor.getParameters()[index++]);

        const auto& range = parameter->getNormalisableRange();
        EXPECT_EQ (std::tuple (parameter->getVersionHint(), range.start, range.end, range.interval),
                   std::tuple (e.versionHint, e.start, e.end, e.step));
        EXPECT_NEAR (valueOf (e.id), e.initial, 1.0e-6f);
    }
}

TEST_F (Parameters, AreShownAndTypedAsText)
{
    // Text without a number reads as 0 and is then limited to the range, which makes a taper 10%
    // and a focus 0%. Halves are shown as the even number: 12.5 as 12, 37.5 as 38. A higher taper
    // percentage means a lower value, from 1.0 at 10% to -1.0 at 90%, while a focus of 67% is 2 *
    // 0.67 - 1 = 0.34.
    const struct
    {
        const char* id;
        const char* typed;
        float value;
        const char* shown;
    } cases[] = {
        { "pedal", "12.5", 0.125f, "12 %" },        { "pedal", " 37.5 %", 0.375f, "38 %" },
        { "pedal", "loud", 0.0f, "0 %" },           { "curveTaper", "71% @ 50%", -0.338f, "71% @ 50%" },
        { "curveTaper", "50", 0.0f, "50% @ 50%" },  { "curveTaper", "5", 1.0f, "10% @ 50%" },
        { "curveTaper", "95", -1.0f, "90% @ 50%" }, { "curveTaper", "none", 1.0f, "10% @ 50%" },
        { "curveFocus", "67 %", 0.34f, "67 %" },    { "curveFocus", "150", 1.0f, "100 %" },
        { "curveFocus", "none", -1.0f, "0 %" },     { "heelDb", "-12.34", -12.3f, "-12.3" },
    };

    for (const auto& c : cases)
    {
        const auto* parameter = processor.parameters.getParameter (c.id);
        const auto normalised = parameter->getValueForText (c.typed);

        EXPECT_NEAR (parameter->convertFrom0to1 (normalised), c.value, 1.0e-5f) << c.id << ' ' << c.typed;
        EXPECT_EQ (parameter->getText (normalised, 64), c.shown);
    }
}

TEST_F (Parameters, AreEditedInOneGestureOnTheirStep)
{
    // Asking for a parameter as the wrong type, or by an unknown id, has to end in no edit and no
    // event.
    processor.setParameterFromSource (processor.getFloatParameter ("invert"), 1.0f);
    processor.setParameterFromSource (processor.getBoolParameter ("missing"), 1.0f);
    EXPECT_EQ (host.take(), Events());

    // Limited to the range, so -0.2 becomes 0.
    processor.setPedalFromEditor (-0.2f);
    EXPECT_EQ (host.take(), gesture ("Position"));
    EXPECT_EQ (valueOf ("pedal"), 0.0f);

    // The step is 0.1 dB, so -12.34 lands on -12.3.
    processor.setParameterFromSource (processor.getFloatParameter ("heelDb"), -12.34f);
    EXPECT_NEAR (valueOf ("heelDb"), -12.3f, 1.0e-4f);
}

TEST_F (HostControl, LastsThreeQuartersOfASecondAfterTheHostMovesThePedal)
{
    // The pedal starts at 1.0, so this sets the value it already has.
    automate ("pedal", 1.0f);
    EXPECT_FALSE (processor.isHostControllingPedal()) << "the pedal has not moved";

    // The period counts from the last move, not from the first.
    automate ("pedal", 0.25f);
    const auto firstMove = juce::Time::currentTimeMillis();
    // If the period counted from the first move, it would end less than 650 ms after the second,
    // too early for the lower bound.
    ASSERT_TRUE (runMessageLoopUntil ([&] { return juce::Time::currentTimeMillis() > firstMove + 100; }));

    const auto start = juce::Time::currentTimeMillis();
    automate ("pedal", 0.5f);

    expectToTurnTrueAfter (750, start, [&] { return ! processor.isHostControllingPedal(); });
}

TEST_F (HostControl, EndsWhenTheEditorOrMidiMovesThePedal)
{
    automate ("pedal", 0.5f);
    processor.setPedalFromEditor (0.2f);
    EXPECT_FALSE (processor.isHostControllingPedal());

    // The editor left the pedal at 0.2, so this is a real move and starts host control again for
    // the MIDI half of the test.
    automate ("pedal", 0.5f);
    EXPECT_TRUE (processor.isHostControllingPedal());

    processor.setMidiAssignment (1, 11);
    receive ({ controller (1, 11, 0) });
    EXPECT_FALSE (processor.isHostControllingPedal());
}

TEST_F (HostControl, IsNotJudgedForASecondAfterALoad)
{
    const auto start = juce::Time::currentTimeMillis();
    load (stateXml ("", param ("pedal", "0.5")));

    const auto movePedalAndAsk = [&]
    {
        // Crosses 0.5 on every call, from 0.5 to 0.25, then to 0.75 and back, because setting the
        // same value would not count as a move.
        automate ("pedal", valueOf ("pedal") < 0.5f ? 0.75f : 0.25f);
        return processor.isHostControllingPedal();
    };

    expectToTurnTrueAfter (1000, start, movePedalAndAsk);
}

TEST_F (Lifetime, TheTimerStopsBeforeTheMembersGo)
{
    // Kept in the parameter tree, this is destroyed along with the processor's members.
    struct Witness final : juce::ReferenceCountedObject
    {
        ~Witness() override { onDestruction(); }
        std::function<void()> onDestruction;
    };

    auto processor = std::make_unique<QuorvelAudioProcessor>();
    // Stays empty if the witness is never destroyed, so the last check fails in that case too.
    std::optional<bool> wasRunning;

    auto* witness = new Witness();
    // Members are destroyed before base classes, so the Timer base still exists when the witness
    // asks it. It has to be stopped by then, or a tick could reach members that are gone.
    witness->onDestruction = [&wasRunning, timer = static_cast<juce::Timer*> (processor.get())]
    { wasRunning = timer->isTimerRunning(); };
    // The tree now holds the reference that keeps the witness alive, and dropping it triggers the
    // callback.
    processor->parameters.state.setProperty ("witness", witness, nullptr);

    // Shows that the timer was running, without which finding it stopped later would prove
    // nothing.
    EXPECT_EQ (processor->getTimerInterval(), 16);
    processor.reset();
    EXPECT_EQ (wasRunning, false);
}
