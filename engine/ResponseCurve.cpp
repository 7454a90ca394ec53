/*
 * Turns a pedal position into a linear gain through a cubic Bezier. evaluate searches for the
 * parameter at which the curve's abscissa equals the position, then takes the height there, and
 * gainForPosition spreads that height between two gains. The other functions translate shapes: a
 * taper to its displayed level and back, and an older curve's index and amount to a taper and a
 * focus. No function keeps state, so they can be called in any order.
 */
#include "engine/ResponseCurve.h"

#include <algorithm>
#include <cmath>

namespace ResponseCurve
{
namespace
{
    constexpr int numHalvings = 32;

    /** Down to cells of this width, rounding cannot disturb the rise of the abscissa. */
    constexpr int numHalvingsToCell = 18;
    constexpr float cellWidth = 1.0f / (1 << numHalvingsToCell);

    constexpr float taperBase = 0.2f;
    constexpr float minLevelAtHalf = 0.1f;
    constexpr float maxLevelAtHalf = 0.9f;
    constexpr float zeroTolerance = 1.0e-6f;

    float bezierX (float u) noexcept
    {
        return bezierY (taperControlX, focusControlX, u);
    }

    // Keeps bezierX (lo) < x <= bezierX (hi) if the interval starts that way, which is why a tie
    // moves hi and not lo.
    float bisect (float x, float lo, float hi, int numSteps) noexcept
    {
        for (int i = 0; i < numSteps; ++i)
        {
            const auto middle = (hi + lo) * 0.5f;

            if (x > bezierX (middle))
                lo = middle;
            else
                hi = middle;
        }

        return (hi + lo) * 0.5f;
    }
} // namespace

float clampFinite (float x, float lo, float hi) noexcept
{
    return std::isfinite (x) ? std::min (std::max (lo, x), hi) : lo;
}

float clampUnit (float x) noexcept
{
    return clampFinite (x, 0.0f, 1.0f);
}

float clampSigned (float x) noexcept
{
    return clampFinite (x, -1.0f, 1.0f);
}

float controlFromShape (float value) noexcept
{
    return (clampSigned (value) + 1.0f) * 0.5f;
}

float bezierY (float a, float b, float u) noexcept
{
    const auto v = 1.0f - u;
    const auto w = v * 3.0f;
    return w * v * u * a + w * u * u * b + u * u * u;
}

float solveBezierParameter (float x) noexcept
{
    // The abscissa is so close to u itself that two corrections all but hit the answer. If the cell around
    // that guess holds x, it is the very interval that the first halvings would arrive at.
    auto guess = x - (bezierX (x) - x);
    guess -= bezierX (guess) - x;

    // The cell width is a power of two, so lo is an exact multiple of it, just as 18 halvings of
    // 0..1 would give. The 32 - 18 = 14 halvings left then end on the same bits as the full
    // search.
    const auto lo = std::floor (clampUnit (guess) / cellWidth) * cellWidth;
    const auto hi = lo + cellWidth;

    // A guess of 1 gives a cell that starts at 1 and ends beyond it, so it goes to the full
    // search.
    if (hi <= 1.0f && bezierX (lo) < x && x <= bezierX (hi))
        return bisect (x, lo, hi, numHalvings - numHalvingsToCell);

    return bisect (x, 0.0f, 1.0f, numHalvings);
}

float evaluate (float position, float taper, float focus) noexcept
{
    const auto x = clampUnit (position);

    // The ends are returned exactly, free of the search's rounding. A position that is not finite
    // has become 0 by now.
    if (x <= 0.0f || x >= 1.0f)
        return x;

    return clampUnit (bezierY (controlFromShape (taper), controlFromShape (focus), solveBezierParameter (x)));
}

float decibelsToGain (float decibels) noexcept
{
    const auto level = clampFinite (decibels, minDecibels, maxDecibels);
    // At exactly -96 dB the gain is 0, not the 0.000016 that the power would give.
    return level > minDecibels ? std::pow (10.0f, level / 20.0f) : 0.0f;
}

float gainForPosition (float position, float heelDb, float toeDb, float taper, float focus) noexcept
{
    const auto heelGain = decibelsToGain (heelDb);
    const auto toeGain = decibelsToGain (toeDb);
    // The heel may be the louder end, in which case the gain falls as the pedal moves. With -96 dB
    // and 0 dB the gains are 0 and 1, and the result is the curve itself.
    const auto gain = (toeGain - heelGain) * evaluate (position, taper, focus) + heelGain;

    return clampFinite (gain, 0.0f, decibelsToGain (maxDecibels));
}

float levelAtHalfFromTaper (float taper) noexcept
{
    const auto t = clampSigned (taper);

    if (std::abs (t) < zeroTolerance)
        return 0.5f;

    // A taper of 1 gives 0.2 * 0.5 = 0.1, -1 gives 1 - 0.1 = 0.9, and -0.34 gives about 0.71.
    return t > 0.0f ? std::pow (taperBase, t) * 0.5f : 1.0f - std::pow (taperBase, -t) * 0.5f;
}

float taperFromLevelAtHalf (float level) noexcept
{
    const auto p = clampFinite (level, minLevelAtHalf, maxLevelAtHalf);

    if (std::abs (p - 0.5f) < zeroTolerance)
        return 0.0f;

    // Inverts the branch for positive tapers: 0.1 gives log 0.2 / log 0.2 = 1. A level above half
    // is mirrored first, so 0.9 gives -1.
    const auto taperBelowHalf = [] (float x) { return clampSigned (std::log (x + x) / std::log (taperBase)); };
    return p < 0.5f ? taperBelowHalf (p) : -taperBelowHalf (1.0f - p);
}

Shape legacyCurveToTaperFocus (int shape, float amount) noexcept
{
    const auto a = clampSigned (amount);

    switch (std::clamp (shape, 0, lastLegacyShape))
    {
        case 0:
            return { 0.0f, 0.0f };
        case 1:
            return { a * 0.16f + 0.42f, 0.0f };
        case 2:
            return { -0.58f - a * 0.12f, -0.15f };
        case 3:
            return { a * 0.18f + 0.72f, 0.18f };
        default:
            // Only the size of the amount counts here, so the focus runs from 0.45 to 0.8.
            return { 0.0f, std::abs (a) * 0.35f + 0.45f };
    }
}
} // namespace ResponseCurve
