/*
 * Turns a bundle on disk into a prepared plug-in instance, and finds parameters on it by their
 * displayed name. Loading scans the bundle for descriptions and instantiates the first one.
 */
#include "host/HostedPlugin.h"

std::unique_ptr<juce::AudioPluginInstance> loadPlugin (const juce::File& bundle, juce::String& error)
{
    if (! bundle.exists())
    {
        error = "There is no module at " + bundle.getFullPathName();
        return nullptr;
    }

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, bundle.getFullPathName());

    // Stays as the explanation if the scan finds nothing; otherwise createInstanceFromDescription
    // reports its own error here.
    juce::String reason = "It holds no VST3 plug-in.";
    auto plugin = descriptions.isEmpty()
                      ? nullptr
                      : format.createInstanceFromDescription (*descriptions[0], hostSampleRate, hostBlockSize, reason);

    if (plugin == nullptr)
    {
        error = "The module at " + bundle.getFullPathName() + " does not load. " + reason;
        return nullptr;
    }

    // Callers have to keep to this rate and to blocks of at most hostBlockSize samples.
    plugin->prepareToPlay (hostSampleRate, hostBlockSize);
    return plugin;
}

juce::AudioProcessorParameter* findParameter (const juce::AudioProcessor& plugin, const juce::String& name)
{
    constexpr int anyLength = 128;

    for (auto* parameter : plugin.getParameters())
        if (parameter->getName (anyLength) == name)
            return parameter;

    return nullptr;
}
