/*
 * Pins down the numbers that evaluate and computePedalGain return: known values, a bitwise
 * comparison with a plain bisection, a strict rise over the travel, and the results for NaN and
 * infinity. The curve is a cubic in u. Its position has the inner points 0.33 and 0.67, its output
 * the points (taper + 1) / 2 and (focus + 1) / 2. The tests share no state and need no processor.
 */
#include "engine/PedalGain.h"
#include "engine/ResponseCurve.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ResponseCurve;

namespace
{
constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr auto infinity = std::numeric_limits<float>::infinity();
} // namespace

TEST (ResponseCurve, HasKnownValues)
{
    // Taper -0.34 and focus 0.34 give the output the same inner points as the position, 0.33 and
    // 0.67, so the output equals the position. At position 0.5 u is 0.5 too, and taper 1 with
    // focus 0 gives 0.375 * 1 + 0.375 * 0.5 + 0.125 = 0.6875. A NaN taper acts as -1, and a NaN or
    // infinite position gives 0.
    const struct
    {
        float position, taper, focus, expected;
    } cases[] = {
        { 0.25f, -0.34f, 0.34f, 0.25f },  { 0.9f, -0.34f, 0.34f, 0.9f },   { 0.5f, 1.0f, 0.0f, 0.6875f },
        { 0.5f, -1.0f, 0.0f, 0.3125f },   { 0.5f, 0.0f, -0.7f, 0.36875f }, { 0.5f, notANumber, 0.0f, 0.3125f },
        { notANumber, 1.0f, 1.0f, 0.0f }, { infinity, 1.0f, 1.0f, 0.0f },  { 0.2490625f, 1.0f, -1.0f, 0.4375f },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (evaluate (c.position, c.taper, c.focus), c.expected, 1.0e-6f) << c.position << ' ' << c.taper;
}

TEST (ResponseCurve, EqualsPlainBisectionBitForBit)
{
    const auto cubic = [] (float a, float b, float u)
    {
        const auto w = (1.0f - u) * 3.0f;
        // The grouping of the products matters: float rounding depends on it, and the comparison
        // below is exact.
        return (((w * (1.0f - u)) * u) * a + ((w * u) * u) * b) + (u * u) * u;
    };

    // Every step of the pedal, forwards and reversed.
    for (int step = 1; step < 10000; ++step)
        for (const auto x : { float (step) * 0.0001f, 1.0f - float (step) * 0.0001f })
        {
            float lo = 0.0f, hi = 1.0f;

            for (int i = 0; i < 32; ++i)
            {
                const auto middle = (hi + lo) * 0.5f;
                (x > cubic (0.33f, 0.67f, middle) ? lo : hi) = middle;
            }

            ASSERT_EQ (evaluate (x, 0.6f, -0.7f), cubic ((0.6f + 1.0f) * 0.5f, (-0.7f + 1.0f) * 0.5f, (hi + lo) * 0.5f))
                << x;
        }
}

TEST (ResponseCurve, RisesFromExactlyZeroToExactlyOneForEveryShape)
{
    for (const auto taper : { -1.0f, -0.34f, 0.0f, 1.0f })
        for (const auto focus : { -1.0f, 0.0f, 0.34f, 1.0f })
        {
            EXPECT_EQ (evaluate (0.0f, taper, focus), 0.0f);
            EXPECT_EQ (evaluate (1.0f, taper, focus), 1.0f);

            for (int i = 0; i < 50; ++i)
                EXPECT_LT (evaluate (float (i) / 50.0f, taper, focus), evaluate (float (i + 1) / 50.0f, taper, focus));
        }
}

TEST (ResponseCurve, PedalGainMovesBetweenLinearGainsAndSurvivesAnyInput)
{
    // Gain moves linearly between the two end gains, not between decibels: 0 dB to -20 dB at 0.25
    // gives 1 + 0.25 * (0.1 - 1) = 0.775. The tolerance scales with the expected value, so an
    // expected 0, as at -96 dB, must be met exactly. A toe of 20 dB or infinity stops at the gain
    // of 12 dB.
    const struct
    {
        float position, heelDb, toeDb, expected;
    } cases[] = {
        { 0.5f, -6.0f, 0.0f, 0.7505936f },    { 0.25f, 0.0f, -20.0f, 0.775f },    { 0.0f, -96.0f, 0.0f, 0.0f },
        { 0.0f, -95.9f, 0.0f, 1.603245e-5f }, { 1.0f, -96.0f, 20.0f, 3.981072f }, { 1.0f, -96.0f, infinity, 3.981072f },
        { 1.0f, -96.0f, notANumber, 0.0f },   { 0.0f, -infinity, 0.0f, 0.0f },    { notANumber, -20.0f, 0.0f, 0.1f },
        { infinity, -20.0f, 0.0f, 1.0f },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (computePedalGain (c.position, c.heelDb, c.toeDb, linearTaper, linearFocus), c.expected,
                     c.expected * 1.0e-5f)
            << c.position << ' ' << c.heelDb << ' ' << c.toeDb;

    EXPECT_EQ (decibelsToGain (infinity), 0.0f);
}

TEST (ResponseCurve, TaperSurvivesTheRoundTripThroughItsShownLevel)
{
    for (const auto taper : { -1.0f, -0.34f, 0.0f, 0.001f, 0.6f, 1.0f })
        EXPECT_NEAR (taperFromLevelAtHalf (levelAtHalfFromTaper (taper)), taper, 1.0e-6f);
}
