/*
 * Loads a VST3 plug-in named on the command line and either renders it to two files or shows its
 * window until the user closes it. The run() function picks the mode from the second argument,
 * starts the virtual display if no real window is wanted, and only then loads the plug-in. The
 * same instance passes through all the later steps and keeps its parameter values between them, so
 * each rendering step sets the pedal itself. Failures leave through fail() as an exception, which
 * unwinds windows and plug-in before main() returns.
 */
#include "host/HostedPlugin.h"
#include "host/PluginWindow.h"
#include "host/Screenshot.h"
#include "host/VirtualDisplay.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <iostream>

namespace
{
constexpr auto usage = "Usage: QuorvelDemo BUNDLE FOLDER     writes sweep.wav and window.png into the folder\n"
                       "       QuorvelDemo BUNDLE --window   opens the plug-in's window";

[[noreturn]] void fail (const juce::String& message)
{
    // Throws, so destructors run on the way up to invokeCatchingFailures in main(), which prints
    // the message and returns the failure code.
    juce::ConsoleApplication::fail (message);
}

void check (const juce::Result& result)
{
    if (result.failed())
        fail (result.getErrorMessage());
}

void writeFile (const juce::File& file, const juce::MemoryBlock& data)
{
    // Empty data counts as a failure too, so an empty file is never reported as written.
    if (data.isEmpty() || ! file.replaceWithData (data.getData(), data.getSize()))
        fail ("Could not write " + file.getFullPathName());

    std::cout << "Wrote " << file.getFullPathName() << '\n';
}

void setPedal (juce::AudioProcessor& plugin, float position)
{
    auto* pedal = findParameter (plugin, "Position");

    if (pedal == nullptr)
        fail ("The plug-in has no Position parameter.");

    pedal->setValueNotifyingHost (position);
}

/** The plug-in gets a parameter's new value with the next block. */
void restPedalAt (juce::AudioProcessor& plugin, float position)
{
    // Ten blocks of 256 samples make 2560, about 53 ms at 48 kHz, against a gain ramp of 20 ms.
    juce::AudioBuffer<float> silence (plugin.getTotalNumOutputChannels(), hostBlockSize);
    juce::MidiBuffer midi;
    setPedal (plugin, position);

    // Long enough for the gain to settle.
    for (int block = 0; block < 10; ++block)
    {
        // The plug-in processes in place, so the buffer holds its output after each block and has
        // to be silenced again.
        silence.clear();
        plugin.processBlock (silence, midi);
    }
}

/** Four seconds of a tone, over which the pedal goes from heel to toe and back. */
juce::AudioBuffer<float> renderSweep (juce::AudioProcessor& plugin)
{
    constexpr auto length = static_cast<int> (4 * hostSampleRate);
    constexpr auto radiansPerSample = juce::MathConstants<double>::twoPi * 220.0 / hostSampleRate;

    juce::AudioBuffer<float> audio (plugin.getTotalNumOutputChannels(), length);
    juce::MidiBuffer midi;

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (int i = 0; i < length; ++i)
            audio.setSample (channel, i, static_cast<float> (0.5 * std::sin (radiansPerSample * i)));

    restPedalAt (plugin, 0.0f);

    for (int start = 0; start < length; start += hostBlockSize)
    {
        // Refers to the samples of audio, so the plug-in's output replaces the tone there. The
        // 192000 samples make exactly 750 blocks; std::min matters once the length is no multiple
        // of the block size.
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                                        std::min (hostBlockSize, length - start));

        // A triangle over the whole length: start 0 gives 0, start 96000 gives 1, and the last
        // block, at 191744, gives about 0.003.
        setPedal (plugin, 1.0f - std::abs (2.0f * static_cast<float> (start) / length - 1.0f));
        plugin.processBlock (block, midi);
    }

    return audio;
}

juce::MemoryBlock encodeWav (const juce::AudioBuffer<float>& audio)
{
    juce::MemoryBlock data;

    // The writer takes the stream over, and completes the file when it is deleted. Later versions of JUCE
    // prefer an overload that this one lacks.
    JUCE_BEGIN_IGNORE_DEPRECATION_WARNINGS
    std::unique_ptr<juce::AudioFormatWriter> writer (
        juce::WavAudioFormat().createWriterFor (new juce::MemoryOutputStream (data, false), hostSampleRate,
                                                static_cast<unsigned> (audio.getNumChannels()), 24, {}, 0));
    JUCE_END_IGNORE_DEPRECATION_WARNINGS

    if (writer == nullptr || ! writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples()))
        fail ("The audio could not be encoded.");

    // The writer's destructor completes the contents of data, so it has to run before data is
    // returned.
    writer.reset();
    return data;
}

juce::MemoryBlock photographWindow (juce::AudioProcessor& plugin)
{
    PluginWindow window (plugin);
    const auto& editor = window.getEditor();
    juce::MemoryOutputStream png;

    if (! window.waitUntilDrawn()
        || ! juce::PNGImageFormat().writeImageToStream (takeScreenshot (editor, editor.getLocalBounds()), png))
        fail ("The plug-in's window could not be captured.");

    return png.getMemoryBlock();
}

void writeDemo (juce::AudioProcessor& plugin, const juce::File& folder)
{
    check (folder.createDirectory());
    writeFile (folder.getChildFile ("sweep.wav"), encodeWav (renderSweep (plugin)));

    // The sweep leaves the pedal near the heel, so the picture needs its own position, set before
    // the window opens.
    restPedalAt (plugin, 0.62f);
    writeFile (folder.getChildFile ("window.png"), photographWindow (plugin));
}

void showWindow (juce::AudioProcessor& plugin)
{
    auto* messageManager = juce::MessageManager::getInstance();

    PluginWindow window (plugin);
    // Closing only ends the loop. The window is destroyed when this function returns, not inside
    // its own callback.
    window.onCloseRequested = [messageManager] { messageManager->stopDispatchLoop(); };
    messageManager->runDispatchLoop();
}

int run (const juce::ArgumentList& arguments)
{
    if (arguments.size() != 2)
        fail (usage);

    const auto interactive = arguments[1] == "--window";

    // The virtual display has to exist before the plug-in or a window connects to one, hence this
    // comes before loading.
    if (! interactive)
        check (startVirtualDisplay());
    else if (juce::Desktop::getInstance().isHeadless())
        fail ("There is no display to open the window on.");

    juce::String error;
    const auto plugin = loadPlugin (arguments[0].resolveAsFile(), error);

    if (plugin == nullptr)
        fail (error);

    if (interactive)
        showWindow (*plugin);
    else
        writeDemo (*plugin, arguments[1].resolveAsFile());

    return 0;
}
} // namespace

int main (int argc, char* argv[])
{
    // Declared outside the call so that JUCE is still running when run() destroys the plug-in,
    // even if it leaves by an exception.
    const juce::ScopedJuceInitialiser_GUI initialiser;
    return juce::ConsoleApplication::invokeCatchingFailures ([&] { return run ({ argc, argv }); });
}
