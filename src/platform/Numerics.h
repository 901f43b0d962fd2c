// Rounding, truncation and random numbers with the rules the picture code was designed for:
// halves round to even, conversions saturate instead of overflowing, and one generator
// serves the whole program so that a seed makes every random pattern repeatable.
#pragma once

#include <cstdint>

// Rounds to the nearest integer, halves to the even neighbour: Round(2.5) = 2, Round(3.5) = 4,
// Round(-2.5) = -2. Values beyond the int range give INT_MAX or INT_MIN; NaN gives 0.
int Round(double X);

// Drops the fraction (rounds toward zero), saturating like Round; NaN gives 0.
int Trunc(double X);

// A whole number from 0 to N - 1 drawn from the program's generator; 0 when N <= 0.
int Random(int N);

// A number in [0, 1) drawn from the program's generator.
double Random();

// Restarts the program's generator from Seed, so that the numbers that follow repeat.
void RandSeed(std::uint32_t Seed);

// Seeds the program's generator from the clock.
void Randomize();
