#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Shows a plug-in's editor on the desktop for as long as it lives. It must go before the plug-in. */
class PluginWindow final : public juce::DocumentWindow
{
public:
    explicit PluginWindow (juce::AudioProcessor& plugin);

    juce::AudioProcessorEditor& getEditor() const { return *editor; }

    /** Runs the message loop until the plug-in has drawn its dark background. Returns false if it never does. */
    [[nodiscard]] bool waitUntilDrawn();

    void closeButtonPressed() override { juce::NullCheckedInvocation::invoke (onCloseRequested); }

    std::function<void()> onCloseRequested;

private:
    const std::unique_ptr<juce::AudioProcessorEditor> editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginWindow)
};
