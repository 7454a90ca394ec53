#include "engine/QuorvelAudioProcessor.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int blockSize = 512;

/** Many blocks are timed at once, so that reading the clock costs next to nothing. */
constexpr int blocksPerBatch = 64;

template <typename ProcessBlock>
double timeBatch (juce::AudioBuffer<float>& audio, ProcessBlock&& processBlock)
{
    // Fresh samples, so that repeated gains never reach the denormal range.
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        juce::FloatVectorOperations::fill (audio.getWritePointer (channel), 0.5f, blockSize);

    const auto start = std::chrono::steady_clock::now();

    for (int block = 0; block < blocksPerBatch; ++block)
    {
        processBlock();
        benchmark::ClobberMemory();
    }

    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count() / blocksPerBatch;
}

/** Reports the time of one stereo block, and its ratio to a bare multiplication of the same buffer.
    The two take turns, so that the machine's changing load falls on both alike.
*/
void stereoBlock (benchmark::State& state, bool pedalMoves)
{
    constexpr float restingPosition = 0.7f;

    QuorvelAudioProcessor processor;
    juce::AudioBuffer<float> audio (2, blockSize);
    juce::MidiBuffer midi;

    // Written directly, to leave out the cost of JUCE's parameter notifications, which are the host's calls.
    auto& pedal = *processor.parameters.getRawParameterValue (ParameterIds::pedal);
    pedal = restingPosition;
    processor.prepareToPlay (48000.0, blockSize);

    const auto multiply = [&]
    {
        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            juce::FloatVectorOperations::multiply (audio.getWritePointer (channel), restingPosition, blockSize);
    };

    // Positions that never repeat, so that the CPU cannot learn the curve's branches.
    juce::Random random (1);

    const auto process = [&]
    {
        if (pedalMoves)
            pedal.store (random.nextFloat(), std::memory_order_relaxed);

        processor.processBlock (audio, midi);
    };

    double multiplySeconds = 0.0, processSeconds = 0.0;

    for ([[maybe_unused]] auto iteration : state)
    {
        multiplySeconds += timeBatch (audio, multiply);

        const auto seconds = timeBatch (audio, process);
        processSeconds += seconds;
        state.SetIterationTime (seconds);
    }

    state.counters["multiply_ns"] = { multiplySeconds * 1.0e9, benchmark::Counter::kAvgIterations };
    state.counters["ratio"] = processSeconds / multiplySeconds;
}
} // namespace

BENCHMARK_CAPTURE (stereoBlock, steadyGain, false)->UseManualTime()->Iterations (20000);
BENCHMARK_CAPTURE (stereoBlock, movingPedal, true)->UseManualTime()->Iterations (20000);
