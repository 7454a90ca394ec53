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

bool PluginWindow::waitUntilDrawn()
{
    const auto lastPixel = editor->getLocalBounds().removeFromBottom (1).removeFromRight (1);

    const auto showsDarkBackground = [&]
    {
        // Without a window manager, later versions of JUCE show the view only when the host draws again.
        repaint();

        // Before the plug-in shows, this is the host's own black or the light grey of JUCE's embedding component.
        const auto brightness = getScreenColour (*editor, lastPixel.getPosition()).getBrightness();
        return 0.0f < brightness && brightness < 0.1f;
    };

    return runMessageLoopUntil (showsDarkBackground);
}
