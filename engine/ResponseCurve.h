#pragma once

/** The law that turns a pedal position into a gain.

    The curve is a cubic Bezier from (0, 0) to (1, 1). Its two inner control points stand at fixed
    abscissae, and the taper and the focus (both -1..1) set their heights.

    These functions are pure and safe on the audio thread. Saved projects depend on their results to
    the last bit, so they stay in single precision and keep their order of operations.
*/
namespace ResponseCurve
{
inline constexpr float taperControlX = 0.33f;
inline constexpr float focusControlX = 0.67f;

/** The shape that puts both control points on the diagonal. */
inline constexpr float linearTaper = -0.34f;
inline constexpr float linearFocus = 0.34f;

/** A level at or below this is silence. */
inline constexpr float minDecibels = -96.0f;
inline constexpr float maxDecibels = 12.0f;

/** The older curve model had the shapes 0 to this. */
inline constexpr int lastLegacyShape = 4;

struct Shape
{
    float taper;
    float focus;
};

/** These three give their lower bound for anything that is not finite, +infinity included. */
float clampFinite (float x, float lo, float hi) noexcept;
float clampUnit (float x) noexcept;
float clampSigned (float x) noexcept;

/** The height (0..1) of the control point that a taper or a focus sets. */
float controlFromShape (float value) noexcept;

/** The height at parameter u of the cubic with the control heights a and b. */
float bezierY (float a, float b, float u) noexcept;

/** The parameter at which the curve reaches the abscissa x, as 32 halvings of 0..1 find it. */
float solveBezierParameter (float x) noexcept;

/** The curve's value (0..1) at a position. */
float evaluate (float position, float taper, float focus) noexcept;

/** A level that is not finite counts as silence. */
float decibelsToGain (float decibels) noexcept;

/** Moves between the two levels' linear gains, not between their decibel values. */
float gainForPosition (float position, float heelDb, float toeDb, float taper, float focus) noexcept;

/** The fraction (0.9 down to 0.1) by which the taper is shown to the user, and its inverse.
    In spite of the name, it is not the curve's value at half travel.
*/
float levelAtHalfFromTaper (float taper) noexcept;
float taperFromLevelAtHalf (float level) noexcept;

/** Converts the older curve model's shape index and amount (-1..1). */
Shape legacyCurveToTaperFocus (int shape, float amount) noexcept;
} // namespace ResponseCurve
