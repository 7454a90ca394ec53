#include "host/VirtualDisplay.h"

#include <gmock/gmock.h>
#include <juce_events/juce_events.h>

#include <optional>

namespace
{
/** JUCE and a display of its own, for whichever tests this process runs. */
class JuceEnvironment final : public testing::Environment
{
public:
    void SetUp() override
    {
        initialiser.emplace();

        // Not an assertion, after which the tests would be reported as skipped and CTest would pass.
        if (const auto result = startVirtualDisplay(); result.failed())
        {
            std::cerr << result.getErrorMessage() << '\n';
            std::_Exit (EXIT_FAILURE);
        }
    }

    void TearDown() override { initialiser.reset(); }

private:
    std::optional<juce::ScopedJuceInitialiser_GUI> initialiser;
};
} // namespace

int main (int argc, char* argv[])
{
    testing::InitGoogleMock (&argc, argv);
    testing::AddGlobalTestEnvironment (new JuceEnvironment());
    return RUN_ALL_TESTS();
}
