#pragma once

/** Unlike the clamps of ResponseCurve, these hold an infinity at the nearer bound and let a NaN through. */
float clampPosition (float position) noexcept;
float clampDecibels (float decibels) noexcept;

/** The gain that the audio ramps to. It is finite whatever the arguments are. */
float computePedalGain (float position, float heelDb, float toeDb, float taper, float focus) noexcept;
