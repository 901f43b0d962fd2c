/*
 * Sorts the colours of a panel's table that come before its first clNone, either by one of the
 * TColorSor orders or by a weighted sum of the channels. SortColours copies that run out and sorts
 * the copy. It uses a selection sort on a channel key, a random reordering, or a four-group sort,
 * then copies the result back over the same fields. SortWeighted instead works in place with an
 * insertion sort.
 */
#include "controls/ColourSort.h"

#include "platform/Numerics.h"

#include <array>
#include <cstdlib>
#include <functional>

namespace {

using TKey = std::function<int(TColor)>;

// Green weighs most, then red, then blue: pure green (0,255,0) gives 4080, pure red 2040, pure
// blue 255 and white 6375.
int IntensKey(TColor C)
{
    return 16 * GetGValue(C) + 8 * GetRValue(C) + GetBValue(C);
}
// The same weights with blue leading and red last: pure blue gives 4080, pure green 2040, pure red
// 255.
int BlueKey(TColor C)
{
    return 16 * GetBValue(C) + 8 * GetGValue(C) + GetRValue(C);
}
int RedKey(TColor C)
{
    return 16 * GetRValue(C) + 8 * GetGValue(C) + GetBValue(C);
}

// Largest key first: for each place the first position holding the largest key among the
// rest is swapped into it.
void SelectionSort(TColFelt& Colours, const TKey& Key)
{
    const std::size_t N = Colours.size();
    // Writing S + 1 < N keeps an empty list from wrapping the unsigned N - 1, and the last place
    // needs no pass of its own.
    for (std::size_t S = 0; S + 1 < N; ++S) {
        std::size_t Best = S;
        int BestKey = Key(Colours[S]);
        for (std::size_t I = S + 1; I < N; ++I) {
            const int K = Key(Colours[I]);
            // The comparison is strict, so among equal keys the earliest keeps the place.
            if (K > BestKey) {
                Best = I;
                BestKey = K;
            }
        }
        std::swap(Colours[S], Colours[Best]);
    }
}

void RandomOrder(TColFelt& Colours)
{
    const int N = int(Colours.size());
    std::vector<bool> Used(std::size_t(N), false);
    TColFelt Result(static_cast<std::size_t>(N));
    for (int Target = 0; Target < N; ++Target) {
        // Draws again until it hits a position not taken yet, so every colour lands in exactly one
        // target place. The number of draws grows as fewer free positions remain.
        int From = Random(N);
        while (Used[std::size_t(From)])
            From = Random(N);
        Used[std::size_t(From)] = true;
        Result[std::size_t(Target)] = Colours[std::size_t(From)];
    }
    Colours = std::move(Result);
}

enum TGroup { gGrey, gRed, gGreen, gBlue };

TGroup GroupOf(TColor C, int GreyTolerance)
{
    const int R = GetRValue(C);
    const int G = GetGValue(C);
    const int B = GetBValue(C);
    // Grey example with tolerance 8: (100,100,105) is grey, but (100,100,200) is not and goes on
    // to the tests below.
    if (G == R && std::abs(R - B) <= GreyTolerance)
        return gGrey;
    if (G >= R && G >= B)
        return gGreen;
    // This is reached only when green is not the largest. If green is at least red, then blue is
    // above green; otherwise blue above red decides. So (10,20,200) is blue and (200,100,50) is
    // red, and a red–blue tie with green below, such as (100,50,100), falls to red.
    if (G >= R || R < B)
        return gBlue;
    return gRed;
}

void GroupSort(TColFelt& Colours, TColorSor Metode, int GreyTolerance)
{
    std::array<TColFelt, 4> Groups;
    for (const TColor C : Colours)
        Groups[GroupOf(C, GreyTolerance)].push_back(C);
    SelectionSort(Groups[gGrey], IntensKey);
    SelectionSort(Groups[gRed], RedKey);
    SelectionSort(Groups[gGreen], IntensKey);
    SelectionSort(Groups[gBlue], BlueKey);
    // The default order serves csRed; csIntens and csRandom never reach this function.
    std::array<TGroup, 4> Order = { gRed, gGreen, gBlue, gGrey };
    switch (Metode) {
    case csIntensRGB:
        Order = { gGrey, gRed, gGreen, gBlue };
        break;
    case csGreen:
        Order = { gGreen, gRed, gBlue, gGrey };
        break;
    case csBlue:
        Order = { gBlue, gRed, gGreen, gGrey };
        break;
    default:
        break;
    }
    Colours.clear();
    for (const TGroup G : Order)
        Colours.insert(Colours.end(), Groups[G].begin(), Groups[G].end());
}

} // namespace

int SortedCount(const TColFelt& Felt)
{
    int N = 0;
    // An empty table, or one starting with clNone, gives 0.
    while (N < int(Felt.size()) && Felt[std::size_t(N)] != clNone)
        ++N;
    return N;
}

void SortColours(TColFelt& Felt, TColorSor Metode, int GreyTolerance)
{
    const int N = SortedCount(Felt);
    // With fewer than two colours there is nothing to order.
    if (N < 2 || Metode == csNone)
        return;
    TColFelt Colours(Felt.begin(), Felt.begin() + N);
    switch (Metode) {
    case csIntens:
        SelectionSort(Colours, IntensKey);
        break;
    case csRandom:
        RandomOrder(Colours);
        break;
    case csIntensRGB:
    case csRed:
    case csGreen:
    case csBlue:
        GroupSort(Colours, Metode, GreyTolerance);
        break;
    case csNone:
        break;
    }
    // The sorted run holds the same N colours, so it overwrites exactly the fields it was copied
    // from.
    std::copy(Colours.begin(), Colours.end(), Felt.begin());
}

void SortWeighted(TColFelt& Felt, int WeightRed, int WeightGreen, int WeightBlue)
{
    const int N = SortedCount(Felt);
    auto Key = [&](TColor C) {
        // Using long long keeps large weights times 255, summed over three channels, from
        // overflowing int.
        return (long long)WeightRed * GetRValue(C) + (long long)WeightGreen * GetGValue(C)
            + (long long)WeightBlue * GetBValue(C);
    };
    // Each colour moves left past every colour with a strictly smaller key.
    for (int I = 1; I < N; ++I) {
        const TColor C = Felt[std::size_t(I)];
        const long long K = Key(C);
        int J = I;
        // The comparison is strict, so equal keys keep their order: keys 5, 9, 5 become 9, 5, 5
        // with the first 5 still ahead.
        while (J > 0 && Key(Felt[std::size_t(J - 1)]) < K) {
            Felt[std::size_t(J)] = Felt[std::size_t(J - 1)];
            --J;
        }
        Felt[std::size_t(J)] = C;
    }
}
