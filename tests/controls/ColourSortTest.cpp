/*
 * Tests the colour-sorting functions on bare colour tables, without a panel. SortColours orders by
 * a method: intensity with green weighing 16, red 8 and blue 1; grouped by dominant channel; or
 * random from the seed. SortWeighted takes the three weights directly. Both sort only the colours
 * before the first clNone and leave it and everything after it in place. The tests check the order
 * each method gives, that the colours are only rearranged, and how equal keys behave: the
 * intensity sort may swap them, while the weighted sort keeps their order.
 */
#include "controls/ColourSort.h"

#include "platform/Numerics.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const TColor Blue = RGB(0, 0, 255);
const TColor Red = RGB(255, 0, 0);
const TColor Green = RGB(0, 255, 0);

} // namespace

TEST(ColourSort, IntensityPutsTheBrightestFirst)
{
    TColFelt Felt = { Blue, Red, Green };
    SortColours(Felt, csIntens);
    // Keys are 16 * 255 for green, 8 * 255 for red and 255 for blue.
    EXPECT_EQ(Felt, TColFelt({ Green, Red, Blue })) << "keys 4080, 2040, 255";
}

TEST(ColourSort, IntensitySwapsSoEqualKeysMayChangePlaces)
{
    // (0, 0, 8) and (1, 0, 0) both have the key 8; the white one is swapped to the front
    // and takes the first one's place at the back.
    const TColor A = RGB(0, 0, 8);
    const TColor B = RGB(1, 0, 0);
    TColFelt Felt = { A, B, clWhite };
    SortColours(Felt, csIntens);
    EXPECT_EQ(Felt, TColFelt({ clWhite, B, A }));
}

TEST(ColourSort, OnlyTheColoursBeforeTheFirstEmptyFieldTakePart)
{
    for (const TColorSor Metode : { csIntens, csIntensRGB, csRed, csGreen, csBlue, csRandom }) {
        // The sorted part is the three colours before clNone; black and white after it must not
        // move.
        TColFelt Felt = { Blue, Red, Green, clNone, clBlack, clWhite };
        SortColours(Felt, Metode);
        EXPECT_EQ(TColFelt(Felt.begin() + 3, Felt.end()), TColFelt({ clNone, clBlack, clWhite })) << Metode;
        TColFelt Head(Felt.begin(), Felt.begin() + 3);
        // Sorting both copies compares them as sets, so each method keeps the same colours and
        // only reorders them.
        std::sort(Head.begin(), Head.end());
        TColFelt Given = { Blue, Red, Green };
        std::sort(Given.begin(), Given.end());
        EXPECT_EQ(Head, Given) << "the same colours, reordered: " << Metode;
    }
}

TEST(ColourSort, NoneAndTooFewColoursChangeNothing)
{
    TColFelt Felt = { Blue, Red, Green };
    // csNone, a single colour before clNone, and an empty table each return unchanged.
    SortColours(Felt, csNone);
    EXPECT_EQ(Felt, TColFelt({ Blue, Red, Green }));
    TColFelt One = { Blue, clNone, clWhite };
    SortColours(One, csIntens);
    EXPECT_EQ(One, TColFelt({ Blue, clNone, clWhite }));
    TColFelt Empty;
    SortColours(Empty, csRandom);
    EXPECT_TRUE(Empty.empty());
}

TEST(ColourSort, RandomOrderIsAPermutationThatRepeatsWithTheSeed)
{
    TColFelt Given;
    for (int I = 0; I < 50; ++I)
        Given.push_back(RGB(I, 2 * I, 3 * I));
    RandSeed(7);
    TColFelt First = Given;
    SortColours(First, csRandom);
    RandSeed(7);
    TColFelt Second = Given;
    SortColours(Second, csRandom);
    EXPECT_EQ(First, Second);
    // 50 distinct colours, so seed 7 gives an order that differs from the input.
    EXPECT_NE(First, Given);
    std::sort(First.begin(), First.end());
    std::sort(Given.begin(), Given.end());
    EXPECT_EQ(First, Given);
}

TEST(ColourSort, GroupOrdersKeepEachGroupTogether)
{
    const TColor Grey = RGB(100, 100, 104);
    const TColor DarkRed = RGB(150, 0, 0);
    const TColor BrightRed = RGB(200, 10, 10);
    const TColor Lime = RGB(10, 200, 10);
    const TColor DeepBlue = RGB(10, 10, 200);
    const TColor SeaBlue = RGB(0, 50, 100); // green over red, blue over green: blue
    const TColFelt Given = { SeaBlue, DarkRed, Grey, Lime, DeepBlue, BrightRed };
    const struct
    {
        TColorSor Metode;
        TColFelt Expected;
    } Cases[] = {
        { csIntensRGB, { Grey, BrightRed, DarkRed, Lime, DeepBlue, SeaBlue } },
        { csRed, { BrightRed, DarkRed, Lime, DeepBlue, SeaBlue, Grey } },
        { csGreen, { Lime, BrightRed, DarkRed, DeepBlue, SeaBlue, Grey } },
        { csBlue, { DeepBlue, SeaBlue, BrightRed, DarkRed, Lime, Grey } },
    };
    for (const auto& Case : Cases) {
        TColFelt Felt = Given;
        SortColours(Felt, Case.Metode);
        EXPECT_EQ(Felt, Case.Expected) << Case.Metode;
    }
    TColFelt Strict = { RGB(100, 100, 104), RGB(100, 100, 120) };
    // The last argument is the grey tolerance: at 0, (100, 100, 104) no longer counts as grey, and
    // both colours sort as blue by their blue value.
    SortColours(Strict, csIntensRGB, 0);
    EXPECT_EQ(Strict, TColFelt({ RGB(100, 100, 120), RGB(100, 100, 104) }))
        << "with no grey tolerance both are blue, sorted by blue";
}

TEST(ColourSort, WeightedSortIsStableAndDescending)
{
    const struct
    {
        int R, G, B;
        TColFelt Given;
        TColFelt Expected;
    } Cases[] = {
        { 8, 16, 1, { Blue, Red, Green }, { Green, Red, Blue } },
        { 1, 1, 1, { Blue, Red, Green }, { Blue, Red, Green } },
        { 0, 0, 1, { RGB(5, 0, 10), RGB(0, 0, 20), RGB(9, 9, 10), clBlack },
            { RGB(0, 0, 20), RGB(5, 0, 10), RGB(9, 9, 10), clBlack } },
        { 1, 1, 1, { Green, clNone, clWhite }, { Green, clNone, clWhite } },
    };
    for (const auto& Case : Cases) {
        TColFelt Felt = Case.Given;
        SortWeighted(Felt, Case.R, Case.G, Case.B);
        EXPECT_EQ(Felt, Case.Expected) << Case.R << " " << Case.G << " " << Case.B;
    }
    TColFelt Felt = { clBlack, Red, clNone, clWhite };
    SortWeighted(Felt, 1, 1, 1);
    // Black's key 0 is below red's 255, so red moves up; clNone and the white after it keep their
    // places.
    EXPECT_EQ(Felt, TColFelt({ Red, clBlack, clNone, clWhite })) << "fields from the empty one on stay";
}
