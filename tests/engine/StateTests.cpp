/*
 * Fixes how the processor's state is written, read and refused. Most tests bring the processor to
 * a known state, empty the host's event list with take, load a block, and compare the parameters,
 * the next save and the events the host heard. A block is 8 bytes of header followed by XML text.
 * Broken blocks must change nothing, while sound but unusual ones must load, and foreign data must
 * survive the next save.
 */
#include "tests/support/ProcessorFixture.h"

using State = ProcessorFixture;

namespace
{
std::string repeat (const std::string& text, int times)
{
    return juce::String::repeatedString (text.c_str(), times).toStdString();
}

std::string directMidi (const std::string& enabled, const std::string& cc, const std::string& channel)
{
    return "<DIRECT_MIDI enabled='" + enabled + "' cc='" + cc + "' channel='" + channel + "'/>";
}

std::string textOf (const juce::MemoryBlock& block)
{
    // The text starts behind the 8 header bytes and is read up to its terminating zero, so the
    // block must contain one.
    return static_cast<const char*> (block.getData()) + 8;
}
} // namespace

TEST_F (State, HasTheFormatThatSavedProjectsRelyOn)
{
    automate ("curveTaper", 0.5f);
    automate ("curveFocus", -1.0f);
    const auto block = saveState (processor);

    // The comparison covers every byte, including the alphabetical order of the parameters and the
    // digits 0.5000001192092896, the float that the taper holds after being automated to 0.5. The
    // two automated values no longer match a preset, hence currentProgram -1, while the last
    // selected preset stays 0.
    const std::string expected =
        R"(<?xml version="1.0" encoding="UTF-8"?> <PARAMETERS curveModelVersion="2" currentProgram="-1" )"
        R"(lastSelectedFactoryPreset="0" userPresetName=""><PARAM id="curveFocus" value="-1.0"/>)"
        R"(<PARAM id="curveTaper" value="0.5000001192092896"/><PARAM id="directMidiEnable" value="0.0"/>)"
        R"(<PARAM id="heelDb" value="-96.0"/><PARAM id="invert" value="0.0"/><PARAM id="pedal" value="1.0"/>)"
        R"(<PARAM id="toeDb" value="0.0"/><DIRECT_MIDI enabled="0" cc="-1" channel="0"/></PARAMETERS>)";

    EXPECT_EQ (textOf (block), expected);
    EXPECT_EQ (block, makeStateBlock (expected));
}

TEST_F (State, RestoresEverythingWithoutAGesture)
{
    QuorvelAudioProcessor original;
    original.setCurrentProgram (9);
    original.setMidiAssignment (3, 74);
    ::automate (original, "pedal", 0.4321f);
    ::automate (original, "heelDb", -30.3f);
    ::automate (original, "toeDb", 4.7f);
    ::automate (original, "invert", 1.0f);

    loadState (processor, saveState (original));

    // The list holds no begin or end events, so the host does not take the load for a user's
    // gesture. The parameters are reported in the order in which the state stores them, and the
    // program change follows once at the end.
    EXPECT_EQ (host.take(), (Events { "set Focus", "set Taper", "set Direct MIDI", "set Min", "set Reverse",
                                      "set Position", "set Max", "program" }));
    EXPECT_EQ (textOf (saveState (processor)), textOf (saveState (original)));

    for (const auto* id : ParameterIds::all)
        EXPECT_EQ (valueOf (id), original.getParameterValueOr (id, -999.0f)) << id;

    // Loading the same state again changes no value, so the host must hear nothing.
    loadState (processor, saveState (original));
    EXPECT_EQ (host.take(), Events());
}

TEST_F (State, AnUnreadableBlockChangesNothing)
{
    const auto good = stateXml ("", param ("pedal", "0.5"));

    // Overwrites bytes of a good block in place. Offset 3 is in the magic number, and offsets 4 to
    // 7 hold the little-endian length, whose sign bit is in byte 7.
    const auto withBytes = [&] (int offset, const std::string& bytes)
    {
        auto block = makeStateBlock (good);
        block.copyFrom (bytes.data(), offset, bytes.size());
        return block;
    };

    const auto withChildren = [] (const std::string& children) { return makeStateBlock (stateXml ("", children)); };

    // Several cases aim at a check that reads the text differently from the parser. If the byte c3
    // swallows the < behind it, a comment turns into 200000 nested tags. An attribute holding />
    // or a comment holding </a> looks like an end tag to a simple depth count, though the nesting
    // goes on.
    const std::pair<const char*, juce::MemoryBlock> cases[] = {
        { "empty", {} },
        { "only a header", { makeStateBlock (good).getData(), 8 } },
        { "wrong magic", withBytes (3, "?") },
        { "count of zero", withBytes (4, std::string (4, '\0')) },
        { "negative count", withBytes (7, "\x80") },
        { "not XML", makeStateBlock ("pedal=0.5") },
        { "not UTF-8", makeStateBlock (stateXml ("userPresetName='\xff'")) },
        { "a lead byte that swallows markup", withChildren ("\xc3<!--" + repeat ("<a>", 200000) + "-->") },
        { "a lead byte that swallows the end", makeStateBlock ("<PARAMETERS>\xf1<?\xf1") },
        { "a repeated attribute", withChildren ("<PARAM id='pedal' value='0.5' value='nan'/>") },
        { "a repeated binary attribute", withChildren ("<PARAM id='pedal' base64:value='0.' base64:value='1'/>") },
        { "another root", makeStateBlock ("<OTHER>" + param ("pedal", "0.5") + "</OTHER>") },
        { "cut in the root's tag", makeStateBlock ("<PARAMETERS curveModelVersion='2'") },
        { "cut in a reference", makeStateBlock ("<PARAMETERS a='&#x") },
        { "deep nesting", withChildren (repeat ("<a>", 200000) + repeat ("</a>", 200000)) },
        { "nesting behind false ends", withChildren (repeat ("<a b='/>'><!-- </a> --><![CDATA[</a>]]>", 50000)) },
        { "nesting behind an open entity", withChildren (repeat ("<a b='&x'/>;'>", 200000)) },
        { "endless entity", makeStateBlock ("<!DOCTYPE a [ <!ENTITY e \"<a>&e;</a>\"> ]>" + stateXml ("", "&e;")) },
        { "binary data of a negative size", makeStateBlock (stateXml ("base64:a='-1.A'")) },
    };

    // A preset, a controller and armed learning give a partial load something visible to disturb.
    processor.setCurrentProgram (3);
    processor.setMidiAssignment (2, 7);
    processor.setLearnArmed (true);
    const auto before = saveState (processor);
    host.take();

    for (const auto& [name, block] : cases)
    {
        // The assertions stop at the first bad case, since the following ones would be compared
        // with a state that has already changed.
        loadState (processor, block);
        ASSERT_EQ (host.take(), Events()) << name;
        ASSERT_EQ (saveState (processor), before) << name;
        ASSERT_TRUE (processor.isLearnArmed()) << name;
    }
}

TEST_F (State, LoadsBlocksThatAreUnusualButSound)
{
    const auto pedal = param ("pedal", "0.5");
    auto overstated = makeStateBlock (stateXml ("", pedal));
    // Byte 6 is worth 65536 in the length, so the header now claims far more text than the block
    // has.
    overstated[6] = 1;

    // These mark the other side of the refusals above: a root in lower case, a different declared
    // encoding, text behind the root, and 5000 elements side by side, which are many but not deep.
    const juce::MemoryBlock blocks[] = {
        overstated,
        makeStateBlock ("<parameters>" + pedal + "</parameters>"),
        makeStateBlock ("<?xml version='1.0' encoding='latin1'?>\n<!-- <a> -->\n" + stateXml ("a = \"1\"", pedal)
                        + "junk"),
        makeStateBlock (stateXml ("", "text &lt; <![CDATA[<a>]]><?note?>text" + pedal)),
        makeStateBlock (stateXml ("", repeat ("<a></a>", 5000) + pedal)),
    };

    for (const auto& block : blocks)
    {
        // Moving the pedal away first makes the 0.5 below proof that this very block was loaded.
        automate ("pedal", 1.0f);
        loadState (processor, block);
        EXPECT_EQ (valueOf ("pedal"), 0.5f) << textOf (block).substr (0, 200);
    }
}

TEST_F (State, CarriesForeignDataAndAnyNameAlong)
{
    // The name mixes named entities, raw UTF-8 and numeric references; &#x1f3b8; must come back as
    // the four bytes f0 9f 8e b8, and &#10; as a real line break.
    load (stateXml ("skin='dark' userPresetName='&quot;R&amp;B&quot; &lt;\xc3\xa9&#x1f3b8;&#10;&gt;'"
                    " base64:blob='1.A.' base64:year='2024'",
                    "<NOTES by='me'><LINE n='1'/></NOTES>"));

    const auto first = saveState (processor);
    QuorvelAudioProcessor other;
    loadState (other, first);

    EXPECT_EQ (other.getUserPresetName().toStdString(), "\"R&B\" <\xc3\xa9\xf0\x9f\x8e\xb8\n>");
    // A second instance must save the same bytes, so escaping and foreign data do not drift from
    // one save to the next.
    EXPECT_EQ (saveState (other), first);
    EXPECT_THAT (textOf (first), testing::AllOf (testing::HasSubstr (R"(curveModelVersion="2" skin="dark")"),
                                                 testing::HasSubstr (R"(base64:blob="1.A." base64:year="2024")"),
                                                 testing::HasSubstr (R"(<NOTES by="me"><LINE n="1"/></NOTES>)")));

    // A state without a name clears the old one instead of leaving it in place.
    load (stateXml (""));
    EXPECT_EQ (processor.getUserPresetName(), "");
}

TEST_F (State, AParameterWithoutAUsableValueKeepsItsPresentOne)
{
    // An absent element, an absent value, another tag with the same id and values that are not
    // finite are all treated alike: the present 6 dB stay and the host hears nothing.
    for (const auto& children :
         { std::string(), param ("toeDb", "nan"), param ("toeDb", "-inf"), param ("toeDb", "1e999"),
           std::string ("<PARAM id='toeDb'/>"), std::string ("<OTHER id='toeDb' value='nan'/>"),
           param ("toeDb", "6") + param ("toeDb", "nan") })
    {
        SCOPED_TRACE (children);
        automate ("toeDb", 6.0f);
        host.take();
        load (stateXml ("", children));

        EXPECT_EQ (host.take(), Events());
        EXPECT_EQ (valueOf ("toeDb"), 6.0f);
        EXPECT_EQ (float (savedTree().getChildWithProperty ("id", "toeDb")["value"]), 6.0f);
        // The unusable text must not be carried into the next save either, not even within a
        // foreign element.
        EXPECT_THAT (textOf (saveState (processor)), testing::Not (testing::HasSubstr ("nan")));
    }

    // A finite number out of range is usable and is limited, here to the maximum of 12 dB.
    load (stateXml ("", param ("toeDb", "1e300")));
    EXPECT_EQ (valueOf ("toeDb"), 12.0f);
}

TEST_F (State, ResolvesTheStoredPresets)
{
    const auto maximumSwell = param ("curveTaper", "1") + param ("curveFocus", "0");

    // A stored program counts only if the loaded values match that preset; a taper of 0.999
    // instead of 1 is enough to give -1. A last preset out of range, such as 10, falls back to the
    // current one. 4294967299 and 4294967298 would wrap to 3 and 2 in 32 bits, so they must be
    // refused before any conversion. A user preset name rules out both.
    const struct
    {
        std::string attributes, children;
        int current, last;
    } cases[] = {
        { "", "", 0, 0 },
        { "", maximumSwell, -1, 0 },
        { "currentProgram='3' lastSelectedFactoryPreset='5'", maximumSwell, 3, 5 },
        { "currentProgram='3' lastSelectedFactoryPreset='10'", maximumSwell, 3, 3 },
        { "currentProgram='3'", maximumSwell + param ("curveTaper", "0.999"), -1, 3 },
        { "currentProgram='0'", param ("heelDb", "-95.9"), -1, 0 },
        { "currentProgram='0'", param ("curveFocus", "0.341"), -1, 0 },
        { "currentProgram='0'", param ("invert", "1"), -1, 0 },
        { "currentProgram='-1' lastSelectedFactoryPreset='2'", "", -1, 2 },
        { "currentProgram='10'", "", -1, -1 },
        { "currentProgram='nan'", "", -1, -1 },
        { "currentProgram='4294967299' lastSelectedFactoryPreset='4294967298'", maximumSwell, -1, -1 },
        { "currentProgram='0' lastSelectedFactoryPreset='0' userPresetName='Mine'", "", -1, -1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.attributes + c.children);
        processor.setCurrentProgram (0);
        host.take();
        load (stateXml (c.attributes, c.children));

        EXPECT_EQ (processor.getCurrentProgramIndex(), c.current);
        EXPECT_EQ (int (savedTree()["lastSelectedFactoryPreset"]), c.last);
        // Each case starts at program 0, so the host is told once when the result differs and not
        // at all when it is 0 again.
        EXPECT_EQ (std::ranges::count (host.take(), "program"), c.current == 0 ? 0 : 1);
        EXPECT_EQ (processor.restoreCurveFromPreset(), c.last != -1);
    }
}

TEST_F (State, ResolvesDirectMidiAndEveryViewOfItAgrees)
{
    const auto switchOn = param ("directMidiEnable", "1");

    // The DIRECT_MIDI element overrules the directMidiEnable parameter, and an invalid controller
    // or channel switches it off. In the older attributes the spelling decides: a whole number is
    // taken as it is, but one with a point or exponent is a fraction of 127 or 16. So 0.5 gives
    // controller 63, from 63.5, and channel 8, while 1e0 gives channel 16.
    const struct
    {
        std::string attributes, children;
        bool on;
        int cc, channel;
    } cases[] = {
        { "", param ("directMidiEnable", "0") + directMidi ("1", "74", "0"), true, 74, 0 },
        { "", switchOn + directMidi ("0", "74", "2"), false, 74, 2 },
        { "", switchOn + switchOn + directMidi ("1", "-1", "0"), false, -1, 0 },
        { "", directMidi ("1", "200", "5"), false, -1, 5 },
        { "", directMidi ("1", "7", "17"), false, 7, 0 },
        { "", directMidi ("1", "4294967303", "nan"), false, -1, 0 },
        { "", directMidi ("1", "nan", "4294967299"), false, -1, 0 },
        { "", switchOn, false, -1, 0 },
        { "midiCC='0.5' midiChannel='3'", "", true, 63, 3 },
        { "midiCC='1.0' midiChannel='0.5'", "", true, 127, 8 },
        { "midiCC=' 1' midiChannel='1e0'", "", true, 1, 16 },
        { "midiCC='0.0' midiChannel='3'", "", false, -1, 0 },
        { "midiCC='64'", "", false, -1, 0 },
        { "midiCC='4294967303' midiChannel='1'", "", false, -1, 0 },
        { "midiCC='nan' midiChannel='1'", "", false, -1, 0 },
        { "midiCC='1e4294967297' midiChannel='1'", "", false, -1, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.attributes + c.children);
        load (stateXml (c.attributes, c.children));

        const auto saved = savedTree();
        const auto settings = saved.getChildWithName ("DIRECT_MIDI");
        const auto expected = std::tuple (c.on, c.cc, c.channel);

        // The getters, the saved element, the parameter and its saved value are four views of one
        // setting, and a load has to bring them all into line.
        EXPECT_EQ (std::tuple (processor.isDirectMidiEnabled(), processor.getMidiCC(), processor.getMidiChannel()),
                   expected);
        EXPECT_EQ (std::tuple (bool (settings["enabled"]), int (settings["cc"]), int (settings["channel"])), expected);
        EXPECT_EQ (processor.getBoolParameter ("directMidiEnable")->get(), c.on);
        EXPECT_EQ (bool (saved.getChildWithProperty ("id", "directMidiEnable")["value"]), c.on);
        EXPECT_FALSE (saved.hasProperty ("midiCC") || saved.hasProperty ("midiChannel"));

        // The opposite value must take hold even with no controller assigned, where the load
        // itself had switched it off.
        automate ("directMidiEnable", c.on ? 0.0f : 1.0f);
        EXPECT_NE (processor.isDirectMidiEnabled(), c.on) << "the host's next change must take effect";
    }
}
