/*
 * Copies pixels from the screen, so that native child windows appear in the image. Linux reads the
 * X root window directly, while other systems photograph the whole native window and cut the area
 * out.
 */
#include "host/Screenshot.h"

#if JUCE_LINUX

    #include <X11/Xlib.h>
    #include <X11/Xutil.h>

// JUCE 8.0.6's createSnapshotOfNativeWindow crashes on Linux, releasing shared memory that it never had.
juce::Image takeScreenshot (const juce::Component& component, juce::Rectangle<int> area)
{
    // Opened on the first call and kept, even if null, so DISPLAY has to be set before then.
    static auto* const display = XOpenDisplay (nullptr);
    area = component.localAreaToGlobal (area);

    auto* source = display == nullptr ? nullptr
                                      : XGetImage (display, DefaultRootWindow (display), area.getX(), area.getY(),
                                                   static_cast<unsigned> (area.getWidth()),
                                                   static_cast<unsigned> (area.getHeight()), AllPlanes, ZPixmap);

    if (source == nullptr)
        return {};

    // Frees the X image on every way out from here.
    const juce::ScopeGuard releaseSource { [source] { XDestroyImage (source); } };
    juce::Image image (juce::Image::RGB, area.getWidth(), area.getHeight(), false);
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

    // Each X pixel holds only colour, so the alpha byte is set to make it opaque: 0x102030 becomes
    // 0xff102030.
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            pixels.setPixelColour (x, y,
                                   juce::Colour (0xff000000 | static_cast<juce::uint32> (XGetPixel (source, x, y))));

    return image;
}

#else

juce::Image takeScreenshot (const juce::Component& component, juce::Rectangle<int> area)
{
    return juce::createSnapshotOfNativeWindow (component.getWindowHandle())
        .getClippedImage (component.getTopLevelComponent()->getLocalArea (&component, area));
}

#endif
