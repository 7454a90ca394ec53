/*
 * Checks that processBlock makes no heap calls, by replacing the C allocation functions with
 * versions that count and then forward to glibc. The count is kept per thread, and countHeapCalls
 * reports how far an action moved it. The test first proves that the counter notices JUCE, then
 * measures a learning block and a ramping one.
 */
#include "tests/support/ProcessorFixture.h"

namespace
{
thread_local int numHeapCalls = 0;

int countHeapCalls (const std::function<void()>& action)
{
    // The std::function has been built by now, so its own allocation is not counted.
    const auto before = numHeapCalls;
    action();
    return numHeapCalls - before;
}
} // namespace

// These stand in front of glibc's allocator for the whole program. JUCE's containers call malloc
// directly, so replacing operator new would miss them.
extern "C"
{
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void* __libc_memalign (size_t, size_t);
    void __libc_free (void*);

    void* malloc (size_t size) noexcept
    {
        ++numHeapCalls;
        return __libc_malloc (size);
    }

    void* calloc (size_t count, size_t size) noexcept
    {
        ++numHeapCalls;
        return __libc_calloc (count, size);
    }

    void* realloc (void* block, size_t size) noexcept
    {
        ++numHeapCalls;
        return __libc_realloc (block, size);
    }

    void* aligned_alloc (size_t alignment, size_t size) noexcept
    {
        ++numHeapCalls;
        return __libc_memalign (alignment, size);
    }

    void free (void* block) noexcept
    {
        // Freeing null does no heap work, so it does not count.
        numHeapCalls += block != nullptr ? 1 : 0;
        __libc_free (block);
    }
}

using Allocation = ProcessorFixture;

TEST_F (Allocation, ProcessBlockNeverTouchesTheHeap)
{
    // Too long for the storage inside a MidiMessage, so copying it out has to allocate.
    const std::array<juce::uint8, 300> sysEx {};
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::createSysExMessage (sysEx.data(), int (sysEx.size())), 0);
    midi.addEvent (controller (1, 11, 64), 1);

    ASSERT_GT (countHeapCalls ([&] { (*midi.begin()).getMessage(); }), 0) << "the counter must see JUCE allocate";

    // Far larger than announced.
    juce::AudioBuffer<float> audio (2, 5000);
    audio.clear();
    const auto process = [&] { processor.processBlock (audio, midi); };

    processor.setLearnArmed (true);
    EXPECT_EQ (countHeapCalls (process), 0) << "steady, and learning";

    // The tick adopts controller 11 from the first block, so the second block follows it while the
    // gain ramps towards 0.3.
    processor.timerCallback();
    automate ("pedal", 0.3f);
    EXPECT_EQ (countHeapCalls (process), 0) << "ramping, and following a controller";

    processor.timerCallback();
    EXPECT_NEAR (valueOf ("pedal"), 64.0f / 127.0f, 1.0e-4f);
}
