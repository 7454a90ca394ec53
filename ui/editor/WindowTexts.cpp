/*
 * Builds short texts for the window; the functions return new strings and keep no state.
 */
#include "ui/editor/WindowTexts.h"

#include "engine/MidiAssignment.h"

juce::String formatDecibelText (float decibels)
{
    // A parameter's value is only near its step: -0.3 is held as -0.299995.
    const auto tenths = juce::roundToInt (decibels * 10.0f);
    // The whole number also drops the sign of a rounded zero: -0.04 becomes 0 tenths and reads "0
    // dB".
    return juce::String (tenths / 10.0, 0, false) + " dB";
}

juce::String getMidiCcText (int cc)
{
    return isValidMidiCC (cc) ? "CC " + juce::String (cc) : "Unassigned";
}

juce::String getVersionFooterText()
{
    constexpr juce::juce_wchar bullet = 0x2022;
    return "v" JucePlugin_VersionString " " + juce::String::charToString (bullet) + " ";
}

juce::String getWebsiteText()
{
    return juce::String (JucePlugin_ManufacturerWebsite).fromFirstOccurrenceOf ("://", false, false);
}
