/*
 * Tests the numeric helpers. Round rounds halves to even, and Trunc drops the fraction. Both clamp
 * to the int range and turn NaN into 0. Random(N) draws from 0 to N - 1 and gives 0 for N <= 0,
 * Random() draws from [0, 1), and RandSeed makes the sequence repeat.
 */
#include "platform/Numerics.h"

#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::nan("");

struct TConversionCase
{
    double X;
    int Expected;
};

} // namespace

TEST(Numerics, RoundTakesHalvesToEvenAndSaturates)
{
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 0.49999999999999994 must give 0,
    // which adding 0.5 and flooring would get wrong, since that sum rounds to 1.0 in double.
    // Values past INT_MAX or INT_MIN, such as 2147483647.5, clamp instead of overflowing.
    const TConversionCase Cases[] = {
        { 0.5, 0 },
        { 1.5, 2 },
        { 2.5, 2 },
        { 3.5, 4 },
        { -0.5, 0 },
        { -1.5, -2 },
        { -2.5, -2 },
        { -3.5, -4 },
        { 2.4999999, 2 },
        { 2.5000001, 3 },
        { -2.6, -3 },
        { -2.4, -2 },
        { 0.49999999999999994, 0 },
        { 7.0, 7 },
        { -0.0, 0 },
        { 2147483646.5, 2147483646 },
        { 2147483647.4, INT_MAX },
        { 2147483647.5, INT_MAX },
        { -2147483647.5, INT_MIN },
        { -2147483648.4, INT_MIN },
        { 4503599627370497.0, INT_MAX },
        { 1e300, INT_MAX },
        { -1e300, INT_MIN },
        { Inf, INT_MAX },
        { -Inf, INT_MIN },
        { NaN, 0 },
    };
    for (const TConversionCase& Case : Cases)
        EXPECT_EQ(Round(Case.X), Case.Expected) << Case.X;
}

TEST(Numerics, TruncDropsTheFractionAndSaturates)
{
    const TConversionCase Cases[] = {
        { 2.9, 2 },
        { -2.9, -2 },
        { 0.99, 0 },
        { -0.99, 0 },
        { 5.0, 5 },
        { 2147483647.9, INT_MAX },
        { -2147483648.9, INT_MIN },
        { 1e10, INT_MAX },
        { -1e10, INT_MIN },
        { Inf, INT_MAX },
        { -Inf, INT_MIN },
        { NaN, 0 },
    };
    for (const TConversionCase& Case : Cases)
        EXPECT_EQ(Trunc(Case.X), Case.Expected) << Case.X;
}

TEST(Numerics, RandomStaysInRangeAndReachesEveryValue)
{
    RandSeed(1);
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
    // A non-positive bound gives 0 even at INT_MIN, where negating the bound would overflow.
    EXPECT_EQ(Random(INT_MIN), 0);
    // INT_MAX as a bound checks the top of the range without overflow.
    for (int N : { 1, 2, 7, 1000, INT_MAX }) {
        for (int I = 0; I < 200; ++I) {
            const int Value = Random(N);
            ASSERT_GE(Value, 0) << N;
            ASSERT_LT(Value, N) << N;
        }
    }
    std::set<int> Seen;
    // The seed is fixed, so this check repeats from run to run; 600 draws average 100 per value.
    for (int I = 0; I < 600; ++I)
        Seen.insert(Random(6));
    EXPECT_EQ(Seen, (std::set<int> { 0, 1, 2, 3, 4, 5 }));
    for (int I = 0; I < 1000; ++I) {
        const double Value = Random();
        ASSERT_GE(Value, 0.0);
        ASSERT_LT(Value, 1.0);
    }
}

TEST(Numerics, RandSeedRepeatsTheSequence)
{
    // Random(100) is stored as a double, so integer and real draws share one vector and both must
    // repeat.
    auto Draw = [] {
        std::vector<double> Values;
        for (int I = 0; I < 50; ++I) {
            Values.push_back(Random(100));
            Values.push_back(Random());
        }
        return Values;
    };
    RandSeed(42);
    const std::vector<double> First = Draw();
    RandSeed(42);
    EXPECT_EQ(Draw(), First);
    // A different seed must change at least one of the 100 values.
    RandSeed(43);
    EXPECT_NE(Draw(), First);
}
