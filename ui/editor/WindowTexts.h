#pragma once

#include <juce_core/juce_core.h>

/** "-96 dB", "-0.3 dB": to the levels' step of 0.1 dB, without a needless decimal. */
juce::String formatDecibelText (float decibels);

/** "CC 11", or "Unassigned" for anything that is not a controller's number. */
juce::String getMidiCcText (int cc);

/** The version and a bullet, to stand before the web link. */
juce::String getVersionFooterText();

/** The maker's web address without its scheme. */
juce::String getWebsiteText();
