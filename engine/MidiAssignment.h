#pragma once

// What a Direct MIDI assignment can hold: one controller, on one channel or on any.

inline constexpr int noMidiCC = -1;
inline constexpr int lastMidiCC = 127;

inline constexpr int anyMidiChannel = 0;
inline constexpr int lastMidiChannel = 16;

constexpr bool isValidMidiCC (int cc) noexcept
{
    return 0 <= cc && cc <= lastMidiCC;
}

constexpr bool isValidMidiChannel (int channel) noexcept
{
    return anyMidiChannel <= channel && channel <= lastMidiChannel;
}
