#include "engine/QuorvelAudioProcessor.h"
#include "engine/StateBlock.h"
#include "engine/StateMigration.h"
#include "engine/StateTree.h"

namespace
{
/** For this long after a load, a move of the pedal says nothing about who is driving it. */
constexpr int pauseAfterLoadMs = 1000;
} // namespace

void QuorvelAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    auto tree = parameters.copyState();

    stampCurveModelVersion (tree);
    tree.setProperty (StateIds::currentProgram, currentProgram.load(), nullptr);
    tree.setProperty (StateIds::lastSelectedFactoryPreset, lastSelectedFactoryPreset.load(), nullptr);
    tree.setProperty (StateIds::userPresetName, getUserPresetName(), nullptr);
    writeDirectMidiSettings (tree);

    copyXmlToBinary (*tree.createXml(), destData);
}

void QuorvelAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    auto tree = readStateBlock (data, sizeInBytes);

    if (! tree.isValid())
        return;

    const int previousProgram = currentProgram;

    setLearnArmed (false);
    ignorePedalUntilMs = juce::Time::currentTimeMillis() + pauseAfterLoadMs;

    migrateCurveModel (tree);
    completeParameterValues (tree);
    readDirectMidiSettings (tree);

    {
        // The live tree may only be touched under JUCE's lock, so JUCE gets a finished copy of its own.
        const ScopedPresetGuard guard (*this);
        parameters.replaceState (tree.createCopy());
    }

    readPresetSelection (tree);

    if (currentProgram != previousProgram)
        notifyProgramChanged();
}

/** Gives every parameter a usable value in the tree. Left alone, JUCE would reset a missing
    parameter to its default and pass a NaN on.
*/
void QuorvelAudioProcessor::completeParameterValues (juce::ValueTree& tree) const
{
    for (auto child : tree)
    {
        const auto id = child[StateIds::id].toString();
        const auto* parameter = parameters.getParameter (id);

        if (parameter == nullptr)
            continue;

        const auto stored = readStoredNumber (child[StateIds::value]);
        const auto& range = parameter->getNormalisableRange();

        if (! child.hasProperty (StateIds::value) || ! std::isfinite (stored))
            child.setProperty (StateIds::value, getParameterValueOr (id, 0.0f), nullptr);
        else if (stored < range.start || stored > range.end)
            child.setProperty (StateIds::value, juce::jlimit<double> (range.start, range.end, stored), nullptr);
    }

    // In the order in which JUCE itself appends the missing ones.
    juce::StringArray ids (ParameterIds::all.data(), static_cast<int> (ParameterIds::all.size()));
    ids.sort (false);

    for (const auto& id : ids)
        if (! findParamChild (tree, id).isValid())
            appendParamChild (tree, id, getParameterValueOr (id, 0.0f));
}

/** Takes over the Direct MIDI settings, and leaves them in the tree as they were taken. */
void QuorvelAudioProcessor::readDirectMidiSettings (juce::ValueTree& tree)
{
    auto on = false;
    auto cc = noMidiCC;
    auto channel = anyMidiChannel;

    if (const auto settings = tree.getChildWithName (StateIds::directMidi); settings.isValid())
    {
        cc = readStoredInteger (settings, StateIds::cc, noMidiCC);
        channel = readStoredInteger (settings, StateIds::channel, anyMidiChannel);
        on = static_cast<bool> (settings[StateIds::enabled]) && isValidMidiCC (cc) && isValidMidiChannel (channel);
    }
    else
    {
        const auto oldCC = parseLegacyMidiValue (tree[StateIds::legacyMidiCC], noMidiCC, lastMidiCC);
        const auto oldChannel =
            parseLegacyMidiValue (tree[StateIds::legacyMidiChannel], anyMidiChannel, lastMidiChannel);

        if (isValidMidiCC (oldCC) && isValidMidiChannel (oldChannel))
        {
            on = true;
            cc = oldCC;
            channel = oldChannel;
        }

        tree.removeProperty (StateIds::legacyMidiCC, nullptr);
        tree.removeProperty (StateIds::legacyMidiChannel, nullptr);
    }

    midiCC = isValidMidiCC (cc) ? cc : noMidiCC;
    midiChannel = isValidMidiChannel (channel) ? channel : anyMidiChannel;
    directMidiEnabled = on;
    writeDirectMidiSettings (tree);

    // The switch is restored through the tree like any other parameter. Setting it directly would leave
    // JUCE's cached value stale, and the host's next change could go unheard.
    for (auto child : tree)
        if (child[StateIds::id].toString() == ParameterIds::directMidiEnable)
            child.setProperty (StateIds::value, on ? 1.0 : 0.0, nullptr);
}

void QuorvelAudioProcessor::writeDirectMidiSettings (juce::ValueTree& tree) const
{
    tree.getOrCreateChildWithName (StateIds::directMidi, nullptr)
        .setProperty (StateIds::enabled, directMidiEnabled.load(), nullptr)
        .setProperty (StateIds::cc, midiCC.load(), nullptr)
        .setProperty (StateIds::channel, midiChannel.load(), nullptr);
}

/** Needs the parameters restored: a stored preset is current only if they still match it. */
void QuorvelAudioProcessor::readPresetSelection (const juce::ValueTree& tree)
{
    const auto name = tree[StateIds::userPresetName].toString();
    setUserPresetName (name);

    if (name.isNotEmpty())
    {
        currentProgram = noPreset;
        lastSelectedFactoryPreset = noPreset;
        return;
    }

    const auto stored = readStoredInteger (tree, StateIds::currentProgram, 0);
    const auto last = readStoredInteger (tree, StateIds::lastSelectedFactoryPreset, stored);
    const auto current = resolveStoredProgram (stored, tree.hasProperty (StateIds::currentProgram));

    currentProgram = current;
    lastSelectedFactoryPreset = isFactoryPresetIndex (last) ? last : current;
}
