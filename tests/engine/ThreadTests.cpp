/*
 * Runs playback, saving and loading, and the editor's calls on three threads at once, with the
 * test's own thread as the message thread. Each worker counts its rounds and runs until finished
 * is set. The message loop goes on until all three have done enough, and only then are the workers
 * stopped and joined and the processor examined.
 */
#include "host/MessageLoop.h"
#include "tests/support/ProcessorFixture.h"

#include <thread>

// Most of its worth is under the thread sanitizer.
TEST (Threads, AudioStateAndMessageThreadRunTogether)
{
    QuorvelAudioProcessor processor;
    processor.prepareToPlay (48000.0, 64);
    const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());

    std::atomic<bool> finished { false }, audioWasSound { true };
    std::atomic<int> numBlocks { 0 }, numLoads { 0 };

    std::thread audioThread (
        [&]
        {
            for (juce::Random random (1); ! finished; ++numBlocks)
            {
                processor.getParameters()[random.nextInt (7)]->setValueNotifyingHost (random.nextFloat());
                const auto gain =
                    playBlock (processor, { controller (1, 11, random.nextInt (128)) }, 64).getSample (0, 63);

                // The highest gain, at 12 dB, is about 3.98. The negated comparison also catches
                // NaN, for which a plain >= 4 would be false.
                if (! (std::abs (gain) < 4.0f))
                    audioWasSound = false;

                std::this_thread::yield();
            }
        });

    std::thread stateThread (
        [&]
        {
            const auto named = makeStateBlock (stateXml ("userPresetName='Mine' midiCC='11' midiChannel='1'"));

            for (; ! finished; ++numLoads)
            {
                const auto saved = saveState (processor);
                loadState (processor, named);
                // Loading the earlier save again alternates between two different states, so
                // names, program and MIDI settings keep changing under the other threads.
                loadState (processor, saved);
                processor.changeProgramName (1, "Take " + juce::String (numLoads));
                std::this_thread::yield();
            }
        });

    struct TickCounter final : juce::Timer
    {
        void timerCallback() override { ++count; }
        // A plain int is enough, because the timer callback and the code that reads the count both
        // run on the message thread.
        int count = 0;
    } ticks;

    ticks.startTimer (33);
    int round = 0;

    const auto playWithTheWindow = [&]
    {
        processor.setCurrentProgram (++round % 10);
        processor.restoreCurveFromPreset();
        processor.setPedalFromEditor (0.5f);
        processor.setLearnArmed (round % 3 == 0);
        processor.getProgramName (1);

        if (round % 7 == 0)
            processor.resetDirectMidi();

        // 60 ticks of 33 ms take about two seconds and show that the message loop still serves
        // timers; the other two counts show that neither worker is starved.
        return ticks.count >= 60 && numBlocks >= 1000 && numLoads >= 100;
    };

    // This must not be an ASSERT: returning early would destroy threads that are still joinable,
    // which terminates the program.
    EXPECT_TRUE (runMessageLoopUntil (playWithTheWindow));
    finished = true;
    audioThread.join();
    stateThread.join();

    EXPECT_TRUE (audioWasSound);

    processor.setCurrentProgram (2);
    automate (processor, "toeDb", -3.0f);
    EXPECT_EQ (processor.getCurrentProgramIndex(), -1) << "overlapping selections and loads must leave no guard set";
}
