/*
 * Damages real states at random and checks that each load is either refused without a trace or
 * leaves settings that are in range and give finite audio. Each round copies a state, mutates it
 * one to three times, arms learning and loads it; whether learning is still armed then tells which
 * set of checks applies. One processor serves all rounds, so a round starts from whatever the last
 * one left.
 */
#include "tests/support/ProcessorFixture.h"

namespace
{
class StateMutation : public ProcessorFixture
{
protected:
    // The count must be above 0 and fit an int; the result runs from 0 to count - 1.
    size_t pick (size_t count) { return size_t (random.nextInt (int (count))); }

    std::vector<std::string> makeRealStates()
    {
        // One state is saved by a processor with a controller assigned, the other is written by
        // hand with older attributes, a comment and a foreign node, so mutations reach the present
        // format and the older one.
        QuorvelAudioProcessor source;
        source.setCurrentProgram (9);
        source.setMidiAssignment (3, 74);

        const auto present = saveState (source);
        const auto older = makeStateBlock (
            R"(<PARAMETERS midiCC="0.5" midiChannel="3" curveFocus="0.2" userPresetName="R&amp;B &#233;">)"
            R"(<PARAM id="curve" value="3"/><PARAM id="curveShape" value="0.5"/><PARAM id="pedal" value="0.25"/>)"
            R"(<PARAM id="toeDb" value="3.0"/><!-- note --><NOTES base64:blob="1.A."><LINE/></NOTES></PARAMETERS>)");

        return { { present.begin(), present.end() }, { older.begin(), older.end() } };
    }

    /** Keeps the header's count from cutting a longer text short. */
    static void overstateLength (std::string& bytes) { bytes[6] = 1; }

    void replaceAValue (std::string& bytes)
    {
        // Many of these catch a particular shortcut in number parsing: 4294967303 is 2^32 + 7 and
        // would wrap to a valid 7 in 32 bits, -2147483649 is one below the smallest int, and 1e999
        // overflows a double.
        const std::array hostile { "nan",
                                   "-inf",
                                   "inf",
                                   "1e999",
                                   "-1e300",
                                   "1e-320",
                                   "4294967303",
                                   "-2147483649",
                                   "99999999999999999999",
                                   "1e4294967297",
                                   "",
                                   "-",
                                   "0x10",
                                   "127.5",
                                   "-0" };

        // The search starts at a random byte and does not wrap around, so a start behind the last
        // attribute changes nothing.
        const auto start = bytes.find ("=\"", pick (bytes.size()));
        const auto end = start == std::string::npos ? start : bytes.find ('"', start + 2);

        if (end == std::string::npos)
            return;

        bytes.replace (start + 2, end - start - 2, hostile[pick (hostile.size())]);

        // The new text can be longer than the old one, and with the old count the end of the XML
        // would be cut off.
        overstateLength (bytes);
    }

    void insertMarkup (std::string& bytes)
    {
        const std::array markup {
            "<?a?>", "<!--",         "-->",     "<![CDATA[",         "]]>", "x", "\xc3", "&", "&#x", "'", "<a>",
            "</a>",  " value='nan'", " cc='1'", " base64:value='0.'"
        };

        // Inserting before a space or a tag puts the text where it can act as markup; the entries
        // that begin with a space can become further attributes of a tag.
        const auto position = bytes.find_first_of (" <", pick (bytes.size()));

        if (position == std::string::npos)
            return;

        bytes.insert (position, markup[pick (markup.size())]);
        overstateLength (bytes);
    }

    void mutate (std::string& bytes)
    {
        // Of eight draws, three replace a value, two insert markup, and one each truncates, flips
        // a bit or overwrites a byte.
        switch (random.nextInt (8))
        {
            case 0:
                // At least the 8 header bytes remain, which also keeps the write to bytes[6]
                // within the string.
                bytes.resize (std::max<size_t> (pick (bytes.size()), 8));
                break;
            case 1:
                bytes[pick (bytes.size())] ^= char (1 << random.nextInt (8));
                break;
            case 2:
                bytes[pick (bytes.size())] = char (random.nextInt (256));
                break;
            case 3:
            case 4:
                insertMarkup (bytes);
                break;
            default:
                replaceAValue (bytes);
        }
    }

    void expectSoundSettings()
    {
        for (const auto* id : ParameterIds::all)
        {
            const auto range = processor.parameters.getParameterRange (id);
            // A NaN fails both comparisons, so it is caught here as well as a value out of range.
            EXPECT_TRUE (range.start <= valueOf (id) && valueOf (id) <= range.end) << id << " is " << valueOf (id);
        }

        EXPECT_TRUE (processor.getMidiCC() == -1 || isValidMidiCC (processor.getMidiCC()));
        EXPECT_TRUE (isValidMidiChannel (processor.getMidiChannel()));
        EXPECT_EQ (processor.isDirectMidiEnabled(), processor.getBoolParameter ("directMidiEnable")->get());

        const auto audio = playBlock (processor);
        EXPECT_TRUE (std::all_of (audio.getReadPointer (0), audio.getReadPointer (0) + audio.getNumSamples(),
                                  [] (float sample) { return std::isfinite (sample); }));
    }

    // The fixed seed makes every run draw the same mutations, so a failure can be repeated and the
    // counts at the end are stable.
    juce::Random random { 2 };
};
} // namespace

TEST_F (StateMutation, LeavesThePluginUntouchedOrSound)
{
    const auto realStates = makeRealStates();
    int numLoaded = 0, numRefused = 0;

    // The loop ends at the first failure, as later rounds would start from a processor that is
    // already wrong.
    for (int round = 0; round < 5000 && ! HasFailure(); ++round)
    {
        auto bytes = realStates[pick (realStates.size())];

        for (int i = random.nextInt (3); i >= 0; --i)
            mutate (bytes);

        SCOPED_TRACE (testing::PrintToString (bytes));
        // The snapshot is taken before the load, because a refused block must leave the saved
        // state equal byte for byte.
        const auto before = saveState (processor);

        // A load ends learning, which tells the two outcomes apart.
        processor.setLearnArmed (true);
        loadState (processor, { bytes.data(), bytes.size() });

        if (processor.isLearnArmed())
        {
            ++numRefused;
            EXPECT_EQ (saveState (processor), before);
            continue;
        }

        ++numLoaded;
        expectSoundSettings();

        // The pedal is saved at 0.5 and then moved to 1, so only a working load can bring 0.5
        // back. Foreign data kept from the mutated state must not make that save unreadable.
        automate ("pedal", 0.5f);
        const auto saved = saveState (processor);
        automate ("pedal", 1.0f);
        loadState (processor, saved);
        EXPECT_EQ (valueOf ("pedal"), 0.5f) << "whatever was loaded, the next save must keep the settings";
    }

    // Without these two limits the test could pass while nearly every block took the same branch.
    EXPECT_GT (numLoaded, 1000);
    EXPECT_GT (numRefused, 1000);
}
