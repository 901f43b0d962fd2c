// Sorting a colour panel's colours: by one of the panel's sort orders, or by a weighted sum
// of red, green and blue. A sort works on the colours before the first empty field (clNone)
// and writes them back into the same fields; the fields from the first empty one on are not
// touched.
#pragma once

#include "controls/Palettes.h"

enum TColorSor { csIntens, csIntensRGB, csRed, csGreen, csBlue, csRandom, csNone };

// The grey tolerance a panel starts with: a colour is grey when its green equals its red and
// its blue is at most this far from them.
constexpr int DefaultGreyTolerance = 8;

// The number of colours before the first empty field.
int SortedCount(const TColFelt& Felt);

// Sorts by Metode:
//   csIntens     brightest first by 16 G + 8 R + B (a selection sort: the first of equal keys
//                is taken, so equal colours may change places through the swaps);
//   csRandom     a random order drawn from the program's generator;
//   csIntensRGB, csRed, csGreen, csBlue  the colours in four groups (grey, red, green, blue),
//                each group kept together and sorted brightest first by its own channel;
//                csIntensRGB puts grey first, then red, green and blue; the other three put
//                their own group first and the rest in the order red, green, blue, grey;
//   csNone       nothing.
void SortColours(TColFelt& Felt, TColorSor Metode, int GreyTolerance = DefaultGreyTolerance);

// Sorts by wR R + wG G + wB B, largest first, keeping the order of equal keys.
void SortWeighted(TColFelt& Felt, int WeightRed, int WeightGreen, int WeightBlue);
