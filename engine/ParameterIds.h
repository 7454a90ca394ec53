#pragma once

#include <array>

/** Hosts and saved states know the parameters by these IDs, so they can never change. */
namespace ParameterIds
{
inline constexpr auto pedal = "pedal";
inline constexpr auto heelDb = "heelDb";
inline constexpr auto toeDb = "toeDb";
inline constexpr auto curveTaper = "curveTaper";
inline constexpr auto curveFocus = "curveFocus";
inline constexpr auto invert = "invert";
inline constexpr auto directMidiEnable = "directMidiEnable";

/** In the order in which the host lists them. */
inline constexpr std::array all { pedal, heelDb, toeDb, curveTaper, curveFocus, invert, directMidiEnable };
} // namespace ParameterIds

/** Reads the plain value of a switch parameter. */
constexpr bool isSwitchOn (float value) noexcept
{
    return value >= 0.5f;
}
