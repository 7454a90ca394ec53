#include "tests/module/ModuleFixture.h"
#include "tests/module/Pointer.h"

#include <malloc.h>

#include <fstream>

namespace
{
bool isModuleLoaded()
{
    std::ifstream maps ("/proc/self/maps");

    for (std::string line; std::getline (maps, line);)
        if (line.ends_with ("/Quorvel.so"))
            return true;

    return false;
}

/** Always 0 under the address sanitizer, which has an allocator and a leak check of its own. */
long getHeapBytesInUse()
{
    const auto info = mallinfo2();
    return long (info.uordblks + info.hblkhd);
}

/** Opens three instances with their windows, lets the last window be used, and removes them all. */
void loadUseAndUnload (const std::function<void (const Pointer&)>& use = {})
{
    {
        std::vector<std::unique_ptr<juce::AudioPluginInstance>> plugins;
        std::vector<std::unique_ptr<PluginWindow>> windows;

        for (int i = 0; i < 3; ++i)
        {
            auto& plugin = *plugins.emplace_back (loadQuorvel());
            playBlock (plugin);
            ASSERT_TRUE (windows.emplace_back (std::make_unique<PluginWindow> (plugin))->waitUntilDrawn());
        }

        ASSERT_TRUE (isModuleLoaded());

        if (use)
            use (Pointer (*windows.back()));
    }

    ASSERT_FALSE (isModuleLoaded());
    deliverPendingMessages();
}
} // namespace

TEST (Unloading, RepeatsWithoutGrowingInMemory)
{
    constexpr int numWarmUps = 3, numRounds = 20;

    // Less than any one of the fonts, or the picture.
    constexpr long allowedBytesPerRound = 16 * 1024;

    long before = 0;

    for (int round = 0; round < numWarmUps + numRounds; ++round)
    {
        if (round == numWarmUps)
            before = getHeapBytesInUse();

        ASSERT_NO_FATAL_FAILURE (loadUseAndUnload());
    }

    EXPECT_LT ((getHeapBytesInUse() - before) / numRounds, allowedBytesPerRound);
}

TEST (Unloading, SurvivesAMenuThatIsStillOpen)
{
    // The control, and a point that its menu covers.
    for (const auto& [control, covered] : { std::pair (Pointer::presetBox, juce::Point (630, 156)),
                                            std::pair (Pointer::supportButton, juce::Point (730, 405)) })
    {
        ASSERT_NO_FATAL_FAILURE (
            loadUseAndUnload ([&] (const Pointer& pointer)
                              { EXPECT_TRUE (pointer.changesPixel (covered, [&] { pointer.click (control); })); }));
    }

    loadUseAndUnload();
}
