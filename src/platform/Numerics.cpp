#include "platform/Numerics.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <random>

namespace {

// Converts a value that is already whole (or infinite) to int, saturating at the int limits.
int SaturatedInt(double Whole)
{
    if (std::isnan(Whole))
        return 0;
    if (Whole >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (Whole <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(Whole);
}

std::mt19937& Generator()
{
    static std::mt19937 TheGenerator;
    return TheGenerator;
}

} // namespace

int Round(double X)
{
    if (!std::isfinite(X))
        return SaturatedInt(X);
    // Both the floor and the fraction are exact for every finite double.
    const double Below = std::floor(X);
    const double Fraction = X - Below;
    double Whole = Below;
    if (Fraction > 0.5)
        Whole = Below + 1;
    else if (Fraction == 0.5 && std::fmod(Below, 2.0) != 0)
        Whole = Below + 1;
    return SaturatedInt(Whole);
}

int Trunc(double X)
{
    if (!std::isfinite(X))
        return SaturatedInt(X);
    return SaturatedInt(std::trunc(X));
}

int Random(int N)
{
    if (N <= 0)
        return 0;
    // Scales a 32-bit draw onto 0..N-1; the same on every standard library.
    const std::uint64_t Draw = Generator()();
    return static_cast<int>((Draw * static_cast<std::uint64_t>(N)) >> 32);
}

double Random()
{
    return static_cast<double>(Generator()()) / 4294967296.0;
}

void RandSeed(std::uint32_t Seed)
{
    Generator().seed(Seed);
}

void Randomize()
{
    const auto Ticks = std::chrono::system_clock::now().time_since_epoch().count();
    const auto Bits = static_cast<std::uint64_t>(Ticks);
    RandSeed(static_cast<std::uint32_t>(Bits ^ (Bits >> 32)));
}
