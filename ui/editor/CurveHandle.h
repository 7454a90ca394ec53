#pragma once

/** What can be dragged: heel and toe in the level-range display, taper and focus in the curve display. */
enum class CurveHandle
{
    none,
    heel,
    toe,
    taper,
    focus
};

/** The side of the square around a handle's centre in which a press takes the handle. */
inline constexpr float handleBoxSize = 44.0f;

/** With Shift held, a handle follows this much of the pointer's movement. */
inline constexpr float fineDragRatio = 0.16f;
