#include "ui/editor/QuorvelAudioProcessorEditor.h"

#include <benchmark/benchmark.h>

namespace
{
/** The whole window with the software renderer, as the editor's timer asks for it every 33 ms. */
void fullRepaint (benchmark::State& state)
{
    QuorvelAudioProcessor processor;
    processor.setCurrentProgram (8);
    processor.setPedalFromEditor (0.62f);

    QuorvelAudioProcessorEditor editor (processor);
    editor.setSize (static_cast<int> (state.range (0)), static_cast<int> (state.range (1)));

    juce::Image image (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true, juce::SoftwareImageType());

    for ([[maybe_unused]] auto iteration : state)
    {
        juce::Graphics g (image);
        editor.paintEntireComponent (g, false);
    }
}
} // namespace

BENCHMARK (fullRepaint)->Args ({ 760, 480 })->Args ({ 1100, 720 })->Unit (benchmark::kMillisecond);
