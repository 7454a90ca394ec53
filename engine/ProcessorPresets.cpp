/*
 * Selects factory presets, writes their values to the parameters and works out which one is
 * current. currentProgram falls to noPreset once a preset's parameter is edited, while
 * lastSelectedFactoryPreset survives the edit so that the restore calls still have a preset to
 * return to. A user preset name overrides both: as long as it is set, there is nothing to restore.
 */
#include "engine/QuorvelAudioProcessor.h"

namespace
{
// Half a step of the parameters, so that only a preset's own step matches it.
constexpr float levelTolerance = 0.05f;
constexpr float shapeTolerance = 0.0005f;
} // namespace

int QuorvelAudioProcessor::getCurrentProgram()
{
    // The host gets 0 even for noPreset; getCurrentProgramIndex tells the two apart.
    return std::max (0, getCurrentProgramIndex());
}

void QuorvelAudioProcessor::setCurrentProgram (int index)
{
    if (! isFactoryPresetIndex (index))
        return;

    // Has to come before the first write: the changes below reach parameterChanged, which would
    // otherwise set currentProgram back to noPreset halfway through.
    const ScopedPresetGuard guard (*this);

    currentProgram = index;
    lastSelectedFactoryPreset = index;
    setUserPresetName ({});
    applyFactoryPreset (factoryPresets[static_cast<size_t> (index)]);
    notifyProgramChanged();
}

const juce::String QuorvelAudioProcessor::getProgramName (int index)
{
    // The name is copied out under the lock, as changeProgramName may replace it from another
    // thread.
    const juce::ScopedLock lock (presetNameLock);
    return isFactoryPresetIndex (index) ? factoryPresets[static_cast<size_t> (index)].name : juce::String();
}

void QuorvelAudioProcessor::changeProgramName (int index, const juce::String& newName)
{
    const juce::ScopedLock lock (presetNameLock);

    if (isFactoryPresetIndex (index))
        factoryPresets[static_cast<size_t> (index)].name = newName;
}

juce::String QuorvelAudioProcessor::getUserPresetName() const
{
    const juce::ScopedLock lock (presetNameLock);
    return userPresetName;
}

void QuorvelAudioProcessor::setUserPresetName (const juce::String& name)
{
    const juce::ScopedLock lock (presetNameLock);
    userPresetName = name;
}

bool QuorvelAudioProcessor::restoreLevelRangeFromPreset()
{
    const auto* preset = getPresetToRestore();

    // No guard is held here, so a value that changes counts as an edit and deselects the current
    // preset. Restoring does not make the preset current again.
    if (preset != nullptr)
        applyLevelRange (*preset);

    return preset != nullptr;
}

bool QuorvelAudioProcessor::restoreCurveFromPreset()
{
    const auto* preset = getPresetToRestore();

    if (preset != nullptr)
        applyCurve (*preset);

    return preset != nullptr;
}

bool QuorvelAudioProcessor::isFactoryPresetIndex (int index) const noexcept
{
    return juce::isPositiveAndBelow (index, getNumFactoryPresets());
}

const FactoryPreset* QuorvelAudioProcessor::getPresetToRestore() const
{
    const int index = lastSelectedFactoryPreset;

    if (getUserPresetName().isNotEmpty() || ! isFactoryPresetIndex (index))
        return nullptr;

    return &factoryPresets[static_cast<size_t> (index)];
}

void QuorvelAudioProcessor::applyFactoryPreset (const FactoryPreset& preset)
{
    // The audio thread can run between these writes and aim for a mix of old and new values for a
    // moment; its gain ramp smooths the steps.
    applyLevelRange (preset);
    applyCurve (preset);
    setParameterFromSource (getBoolParameter (ParameterIds::invert), preset.invert ? 1.0f : 0.0f);
}

void QuorvelAudioProcessor::applyLevelRange (const FactoryPreset& preset)
{
    setParameterFromSource (getFloatParameter (ParameterIds::heelDb), preset.heelDb);
    setParameterFromSource (getFloatParameter (ParameterIds::toeDb), preset.toeDb);
}

void QuorvelAudioProcessor::applyCurve (const FactoryPreset& preset)
{
    setParameterFromSource (getFloatParameter (ParameterIds::curveTaper), preset.curveTaper);
    setParameterFromSource (getFloatParameter (ParameterIds::curveFocus), preset.curveFocus);
}

bool QuorvelAudioProcessor::matchesFactoryPreset (const FactoryPreset& preset) const
{
    // With a preset taper of 0.3, a value one step away at 0.301 is off by 0.001, more than the
    // 0.0005 allowed, and does not match.
    return withinTolerance (heelDbValue, preset.heelDb, levelTolerance)
           && withinTolerance (toeDbValue, preset.toeDb, levelTolerance)
           && withinTolerance (taperValue, preset.curveTaper, shapeTolerance)
           && withinTolerance (focusValue, preset.curveFocus, shapeTolerance)
           && isSwitchOn (invertValue) == preset.invert;
}

int QuorvelAudioProcessor::resolveStoredProgram (int index, bool present) const
{
    // A state without a stored index is tried as preset 0, but it too counts only if the values
    // match.
    const auto candidate = present ? index : 0;

    if (isFactoryPresetIndex (candidate) && matchesFactoryPreset (factoryPresets[static_cast<size_t> (candidate)]))
        return candidate;

    return noPreset;
}

void QuorvelAudioProcessor::deselectFactoryPreset()
{
    // The exchange lets only the edit that actually ends a selection notify the host; later ones
    // find noPreset and stay silent.
    if (currentProgram.exchange (noPreset) != noPreset)
        notifyProgramChanged();
}

void QuorvelAudioProcessor::notifyProgramChanged()
{
    updateHostDisplay (ChangeDetails().withProgramChanged (true));
}
