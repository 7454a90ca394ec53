#include "tests/module/ModuleFixture.h"
#include "tests/module/Pointer.h"

#include <dlfcn.h>
#include <malloc.h>

#include <thread>

namespace
{
/** Always 0 under the address sanitizer, which has an allocator and a leak check of its own. */
long getHeapBytesInUse()
{
    const auto info = mallinfo2();
    return long (info.uordblks + info.hblkhd);
}

/** Works on a copy of the bundle, which no other test can have left in memory. */
class Unloading : public testing::Test
{
protected:
    using Use = std::function<void (const Pointer&)>;

    void SetUp() override { ASSERT_TRUE (juce::File (QUORVEL_BUNDLE).copyDirectoryTo (bundle)); }
    void TearDown() override { bundle.getParentDirectory().deleteRecursively(); }

    /** Opens three instances with their windows, lets the last window be used, and removes them all. */
    void openUseAndClose (const Use& use = {}) const
    {
        std::vector<std::unique_ptr<juce::AudioPluginInstance>> plugins;
        std::vector<std::unique_ptr<PluginWindow>> windows;

        for (int i = 0; i < 3; ++i)
        {
            auto& plugin = *plugins.emplace_back (loadQuorvel (bundle));
            playBlock (plugin);
            ASSERT_TRUE (windows.emplace_back (std::make_unique<PluginWindow> (plugin))->waitUntilDrawn());
        }

        ASSERT_TRUE (isModuleInMemory());

        if (use)
            use (Pointer (*windows.back()));

        windows.clear();
        letClosedWindowsSettle();
    }

    /** JUCE's text shaping leaves a thread_local behind, and glibc keeps a library in memory until that
        thread has ended. So the host runs on a thread of its own, after which the module really goes,
        as it does at once on Windows.
    */
    void runHostAndUnload (const std::function<void()>& host) const
    {
        auto* messageManager = juce::MessageManager::getInstance();

        std::thread (
            [&]
            {
                messageManager->setCurrentThreadAsMessageThread();
                host();
                deliverPendingMessages();
            })
            .join();

        messageManager->setCurrentThreadAsMessageThread();
        ASSERT_FALSE (isModuleInMemory());
    }

private:
    bool isModuleInMemory() const
    {
        const auto library = bundle.findChildFiles (juce::File::findFiles, true, "*.so")[0].getFullPathName();

        const auto openAndClose = [&]
        {
            auto* handle = dlopen (library.toRawUTF8(), RTLD_LAZY | RTLD_NOLOAD);
            return handle != nullptr && dlclose (handle) == 0;
        };

        // The first close lets glibc finish an unloading that it has had to put off.
        openAndClose();
        return openAndClose();
    }

    const juce::File bundle = juce::File::createTempFile ({}).getChildFile ("Quorvel.vst3");
};
} // namespace

using Reopening = ModuleFixture;

TEST_F (Reopening, TheWindowDoesNotGrowInMemory)
{
    const auto reopen = [this] (int times)
    {
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE (PluginWindow (*plugin).waitUntilDrawn());
    };

    reopen (3);
    const auto before = getHeapBytesInUse();
    reopen (20);

    // Loading the typefaces anew for each window would take ten times as much.
    EXPECT_LT (getHeapBytesInUse() - before, 1024 * 1024);
}

TEST_F (Unloading, RepeatsWithoutGrowingInMemory)
{
    constexpr int numWarmUps = 3, numRounds = 20;

    // Far less than one font, or the picture.
    constexpr long allowedBytesPerRound = 16 * 1024;

    long before = 0;

    for (int round = 0; round < numWarmUps + numRounds; ++round)
    {
        if (round == numWarmUps)
            before = getHeapBytesInUse();

        // The second time, JUCE starts anew in a module that has stayed in memory.
        ASSERT_NO_FATAL_FAILURE (runHostAndUnload (
            [this]
            {
                openUseAndClose();
                openUseAndClose();
            }));
    }

    const auto bytesPerRound = (getHeapBytesInUse() - before) / numRounds;
    std::cout << "The heap grew by " << bytesPerRound << " bytes a round\n";
    EXPECT_LT (bytesPerRound, allowedBytesPerRound);
}

TEST_F (Unloading, SurvivesAMenuThatIsStillOpen)
{
    const auto openMenu = [] (juce::Point<int> control, juce::Point<int> covered) -> Use
    {
        return [=] (const Pointer& pointer)
        { EXPECT_TRUE (pointer.changesPixel (covered, [&] { pointer.click (control); })); };
    };

    runHostAndUnload ([&] { openUseAndClose (openMenu (Pointer::presetBox, { 630, 156 })); });
    runHostAndUnload ([&] { openUseAndClose (openMenu (Pointer::supportButton, Pointer::inSupportMenu)); });
    runHostAndUnload ([&] { openUseAndClose(); });
}
