/*
 * Tests the built plug-in as a host sees it, through JUCE's hosting classes instead of the
 * processor's own type. The fixture loads a fresh instance for each test, and the tests set its
 * parameters, play blocks through it and read the gain from the audio. What the plug-in reports
 * from a controller arrives through the message loop, so those tests wait for it before they
 * check. States written by hand need the host's envelope first.
 */
#include "tests/module/ModuleFixture.h"

using Module = ModuleFixture;

namespace
{
/** Loads a state of the plug-in's own in the envelope in which JUCE's host keeps it. */
void loadComponentState (juce::AudioProcessor& plugin, const juce::String& xml)
{
    // Two layers are built: the plug-in's own block becomes Base64 text in an IComponent element,
    // and the envelope around it is turned into a block in the same way. The XML must parse, as
    // the result is dereferenced at once.
    juce::MemoryBlock own, whole;
    juce::AudioProcessor::copyXmlToBinary (*juce::parseXML (xml), own);

    juce::XmlElement envelope ("VST3PluginState");
    envelope.createNewChildElement ("IComponent")->addTextElement (own.toBase64Encoding());
    juce::AudioProcessor::copyXmlToBinary (envelope, whole);

    plugin.setStateInformation (whole.getData(), int (whole.getSize()));
}

// The curve values are spelled out because a state without them would be converted to a taper of
// 0.42. With -0.34 and 0.34 the curve is a straight line, so gain equals position.
constexpr auto assignedState = R"(<PARAMETERS><DIRECT_MIDI enabled="1" cc="11" channel="3"/>
    <PARAM id="curveTaper" value="-0.34"/><PARAM id="curveFocus" value="0.34"/></PARAMETERS>)";
} // namespace

TEST_F (Module, HasItsIdentityAndParameters)
{
    const auto description = plugin->getPluginDescription();

    EXPECT_EQ (description.name + ", " + description.manufacturerName + ", " + description.version + ", "
                   + description.category + ", " + description.pluginFormatName,
               "Quorvel, Ostrevan, 1.0.9, Fx, VST3");

    // The class ID, by which a saved project finds the plug-in, ends in the codes Ostr and Qrvl.
    const auto moduleInfo = juce::File (QUORVEL_BUNDLE).getChildFile ("Contents/Resources/moduleinfo.json");
    EXPECT_TRUE (moduleInfo.loadFileAsString().contains ("ABCDEF019182FAEB4F7374725172766C"));

    EXPECT_TRUE (plugin->acceptsMidi());
    EXPECT_FALSE (plugin->producesMidi());
    EXPECT_EQ (plugin->getTailLengthSeconds(), 0.0);
    EXPECT_LE (plugin->getNumPrograms(), 1);

    std::vector<juce::String> shown;

    for (const auto* p : plugin->getParameters())
        if (p->isAutomatable())
            shown.push_back ((p->getName (64) + ": " + p->getCurrentValueAsText() + " " + p->getLabel()).trim());

    EXPECT_THAT (shown, testing::ElementsAre ("Position: 100 %", "Min: -96.0 dB", "Max: 0.0 dB", "Taper: 71% @ 50%",
                                              "Focus: 67 %", "Reverse: Off", "Direct MIDI: Off", "Bypass: Off"));
}

TEST_F (Module, TurnsAutomationIntoGainInMonoAndStereo)
{
    for (const auto& channels : { juce::AudioChannelSet::mono(), juce::AudioChannelSet::stereo() })
    {
        // The layout is changed only while the plug-in is released, and it is prepared again
        // before each round of playing.
        plugin->releaseResources();
        // An output layout that differs from the input must be refused, and the refusal must not
        // keep the matching one from being accepted next.
        EXPECT_FALSE (plugin->setBusesLayout ({ { channels }, { juce::AudioChannelSet::createLCR() } }));
        ASSERT_TRUE (plugin->setBusesLayout ({ { channels }, { channels } }));
        plugin->prepareToPlay (hostSampleRate, hostBlockSize);

        parameter ("Position").setValueNotifyingHost (1.0f);
        EXPECT_EQ (playUntilSettled (*plugin), 1.0f);

        parameter ("Position").setValueNotifyingHost (0.25f);
        // Sample 95 is the 96th of a ramp over 960 samples from 1 to 0.25, so a tenth of the way
        // is done: 1 - 0.075 = 0.925. Reading the last channel shows that the right side of a
        // stereo pair is processed too.
        EXPECT_NEAR (playBlock (*plugin).getSample (channels.size() - 1, 95), 1.0f - 0.75f * 96.0f / 960.0f, 1.0e-4f);
        EXPECT_NEAR (playUntilSettled (*plugin), 0.25f, 1.0e-6f);
    }
}

TEST_F (Module, PassesTheAudioUnchangedWhileBypassed)
{
    parameter ("Position").setValueNotifyingHost (0.0f);
    EXPECT_EQ (playUntilSettled (*plugin), 0.0f);

    // JUCE's host sets the Bypass parameter by which of its two functions is called.
    juce::AudioBuffer<float> audio (2, hostBlockSize);
    juce::MidiBuffer midi;
    audio.clear();
    // With the gain settled at 0, this sample can only survive if the block really bypasses the
    // processing.
    audio.setSample (1, 7, 0.5f);
    plugin->processBlockBypassed (audio, midi);

    EXPECT_EQ (parameter ("Bypass").getValue(), 1.0f);
    EXPECT_EQ (audio.getSample (1, 7), 0.5f);
    // Normal processing takes over again with the old gain of 0, so bypassing has not altered the
    // pedal.
    EXPECT_EQ (playUntilSettled (*plugin), 0.0f);
}

TEST_F (Module, AMappedControllerMovesThePedalAsOneGesture)
{
    loadComponentState (*plugin, assignedState);
    host.take();

    // Only the first event matches controller 11 on channel 3. The others differ in channel or in
    // controller, and following either would end at 100 / 127 instead of 32 / 127.
    playBlock (*plugin, { controller (3, 11, 32), controller (4, 11, 100), controller (3, 12, 100) });
    // The gesture reaches the host by way of the message loop, so the values are read only after
    // its end has been heard.
    ASSERT_TRUE (hostHears ("end Position"));

    EXPECT_EQ (takeEventsOf ("Position"), gesture ("Position"));
    EXPECT_NEAR (parameter ("Position").getValue(), 32.0f / 127.0f, 1.0e-4f);
    EXPECT_NEAR (playUntilSettled (*plugin), 32.0f / 127.0f, 1.0e-4f);
}

TEST_F (Module, CarriesItsStateIntoASecondInstance)
{
    loadComponentState (*plugin, assignedState);

    for (const auto* name : { "Position", "Min", "Max", "Taper", "Focus" })
        parameter (name).setValueNotifyingHost (0.75f);

    parameter ("Reverse").setValueNotifyingHost (1.0f);
    // The gain is taken before the state is saved, so both instances are compared after settling
    // on the same settings.
    const auto gain = playUntilSettled (*plugin);

    juce::MemoryBlock state;
    plugin->getStateInformation (state);
    const auto second = loadQuorvel();
    second->setStateInformation (state.getData(), int (state.getSize()));

    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR (second->getParameters()[i]->getValue(), plugin->getParameters()[i]->getValue(), 1.0e-6f) << i;

    EXPECT_EQ (playUntilSettled (*second), gain);

    // Controller value 0 moves the pedal down from 0.75, which proves that the assignment
    // travelled with the state, as no parameter shows it.
    playBlock (*second, { controller (3, 11, 0) });
    EXPECT_TRUE (runMessageLoopUntil ([&] { return findParameter (*second, "Position")->getValue() < 0.5f; }));
}

TEST_F (Module, HoldsItsViewWithinTheSizeLimits)
{
    PluginWindow window (*plugin);
    ASSERT_TRUE (window.waitUntilDrawn());

    auto& view = window.getEditor();
    EXPECT_TRUE (view.isResizable());
    EXPECT_EQ (view.getLocalBounds().toString(), "0 0 760 480");

    const auto askFor = [&] (int width, int height)
    {
        view.setSize (width, height);
        return view.getLocalBounds().toString();
    };

    // Each side is limited separately, to 720 to 1100 by 450 to 720. The last size is within both
    // ranges and stays as asked, so no fixed proportion is forced on it.
    EXPECT_EQ (askFor (100, 100), "0 0 720 450");
    EXPECT_EQ (askFor (2000, 1500), "0 0 1100 720");
    EXPECT_EQ (askFor (900, 460), "0 0 900 460");
}
