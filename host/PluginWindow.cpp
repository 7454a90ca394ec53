#include "host/PluginWindow.h"

#include "host/MessageLoop.h"
#include "host/Screenshot.h"

PluginWindow::PluginWindow (juce::AudioProcessor& plugin)
    : juce::DocumentWindow (plugin.getName(), juce::Colours::black, closeButton),
      editor (plugin.createEditorIfNeeded())
{
    setUsingNativeTitleBar (true);
    setContentNonOwned (editor.get(), true);
    setResizable (editor->isResizable(), false);
    setTopLeftPosition (40, 40);
    setVisible (true);
}

bool PluginWindow::waitUntilDrawn() const
{
    // Until then, the window shows the host's own black.
    const auto lastPixel = editor->getLocalBounds().removeFromBottom (1).removeFromRight (1);
    return runMessageLoopUntil ([&]
                                { return getScreenColour (*editor, lastPixel.getPosition()).getBrightness() > 0.0f; });
}
