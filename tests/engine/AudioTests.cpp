/*
 * Checks the audio path: which bus layouts are accepted, how the gain starts and ramps, and that
 * block processing gives the same bits as a plain loop. Parameters are set first and take effect
 * in the next block, while prepareToPlay makes the gain jump to its target. The last test runs a
 * SmoothedValue alongside the processor, so both have to see the same targets and sample counts
 * throughout.
 */
#include "engine/PedalGain.h"
#include "tests/support/ProcessorFixture.h"

#include <bit>

using Audio = ProcessorFixture;

TEST_F (Audio, AcceptsOnlyMonoOrStereoOnBothSides)
{
    using Set = juce::AudioChannelSet;
    // Only indexes 1 and 2 may pass, and only with the same set on both sides. The last set has
    // two channels but is not stereo, so counting channels would not be enough.
    const std::array sets { Set::disabled(), Set::mono(), Set::stereo(), Set::createLCR(), Set::discreteChannels (2) };

    for (size_t in = 0; in < sets.size(); ++in)
        for (size_t out = 0; out < sets.size(); ++out)
            EXPECT_EQ (processor.checkBusesLayoutSupported ({ { sets[in] }, { sets[out] } }),
                       in == out && (in == 1 || in == 2))
                << in << ' ' << out;
}

TEST_F (Audio, StartsAtThePresentGainWithoutAFade)
{
    automate ("pedal", 0.3f);
    automate ("invert", 1.0f);
    // Preparing again after the changes makes the first sample 1 - 0.3 = 0.7, with no ramp from
    // the old gain.
    processor.prepareToPlay (48000.0, 256);

    EXPECT_NEAR (playBlock (processor).getSample (0, 0), 0.7f, 1.0e-6f);
}

TEST_F (Audio, RampsForTwentyMilliseconds)
{
    for (const auto& [sampleRate, numSteps] : { std::pair (44100.0, 882), { 48000.0, 960 }, { 96000.0, 1920 } })
    {
        automate ("pedal", 1.0f);
        processor.prepareToPlay (sampleRate, 256);
        automate ("pedal", 0.0f);
        const auto gains = playBlock (processor, {}, 2000);

        // The first sample already takes a step: at 48 kHz, 0.02 s is 960 steps, so sample 0 has 1
        // - 1/960 and sample 959 is exactly 0.
        EXPECT_NEAR (gains.getSample (1, 0), 1.0f - 1.0f / float (numSteps), 1.0e-6f);
        EXPECT_GT (gains.getSample (1, numSteps - 2), 0.0f);
        EXPECT_EQ (gains.getSample (1, numSteps - 1), 0.0f);
    }
}

TEST_F (Audio, EqualsASampleBySampleLoopBitForBit)
{
    juce::Random random (1);
    juce::SmoothedValue<float> reference (1.0f);
    reference.reset (48000.0, 0.02);
    juce::MidiBuffer midi;

    // Only the first six parameters are drawn, which leaves out directMidiEnable. For toeDb, 2/3
    // of the range is -24 + 36 * 2/3 = 0 dB, which is a gain of 1.
    for (int block = 0; block < 2000; ++block)
    {
        // Often enough to restart ramps midway, seldom enough to let others end. The ends of the ranges
        // give the gains 0 and 1.
        if (random.nextInt (3) == 0)
            processor.getParameters()[random.nextInt (6)]->setValueNotifyingHost (
                std::array { 0.0f, 2.0f / 3.0f, 1.0f, random.nextFloat() }[size_t (random.nextInt (4))]);

        const auto numSamples = std::array { 0, 1, 3, 64, 255, 256, 257, 700, 3000 }[size_t (random.nextInt (9))];
        juce::AudioBuffer<float> actual (random.nextInt (3), numSamples);

        // Every fiftieth sample is a denormal, to show that both sides treat these alike.
        for (int channel = 0; channel < actual.getNumChannels(); ++channel)
            for (int i = 0; i < numSamples; ++i)
                actual.setSample (channel, i, i % 50 == 0 ? 1.0e-40f : random.nextFloat() * 2.0f - 1.0f);

        auto expected = actual;
        processor.processBlock (actual, midi);

        // Set only after processBlock, which has to flush denormals by itself for the bits to
        // match.
        const juce::ScopedNoDenormals noDenormals;
        const auto position = valueOf ("invert") >= 0.5f ? 1.0f - valueOf ("pedal") : valueOf ("pedal");
        reference.setTargetValue (computePedalGain (position, valueOf ("heelDb"), valueOf ("toeDb"),
                                                    valueOf ("curveTaper"), valueOf ("curveFocus")));

        for (int i = 0; i < numSamples; ++i)
        {
            // Taken once per sample, outside the channel loop, so channels share a gain and the
            // ramp moves on even when the buffer has no channels.
            const auto gain = reference.getNextValue();

            // Comparing bits also tells 0 from -0, which == would not.
            for (int channel = 0; channel < expected.getNumChannels(); ++channel)
                ASSERT_EQ (std::bit_cast<uint32_t> (actual.getSample (channel, i)),
                           std::bit_cast<uint32_t> (expected.getSample (channel, i) * gain))
                    << "block " << block << ", sample " << i;
        }
    }
}
