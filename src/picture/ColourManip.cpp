#include "picture/ColourManip.h"

#include "platform/Numerics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#define VIMLO_COLOUR_SSE2 1
#else
#define VIMLO_COLOUR_SSE2 0
#endif
// 256-bit integer vectors where the processor has them, chosen when the program runs.
#if VIMLO_COLOUR_SSE2 && defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define VIMLO_COLOUR_AVX2 1
#else
#define VIMLO_COLOUR_AVX2 0
#endif

namespace ColourManip {
namespace {

using TPixel = std::uint32_t; // the picture's 0xAARRGGBB

constexpr TPixel Opaque = 0xFF000000u;

constexpr TPixel RedOf(TPixel P)
{
    return (P >> 16) & 0xFF;
}
constexpr TPixel GreenOf(TPixel P)
{
    return (P >> 8) & 0xFF;
}
constexpr TPixel BlueOf(TPixel P)
{
    return P & 0xFF;
}
constexpr TPixel PixelOf(TPixel R, TPixel G, TPixel B)
{
    return Opaque | (R << 16) | (G << 8) | B;
}

// The picture's pixel for the low 24 bits of a TColor.
constexpr TPixel PixelOfColor(TColor C)
{
    return PixelOf(TPixel(GetRValue(C)), TPixel(GetGValue(C)), TPixel(GetBValue(C)));
}

TRect Ordered(TRect R)
{
    if (R.Left > R.Right)
        std::swap(R.Left, R.Right);
    if (R.Top > R.Bottom)
        std::swap(R.Top, R.Bottom);
    return R;
}

TRect ClippedTo(const QImage& Image, const TRect& R)
{
    return TRect { std::max(R.Left, 0), std::max(R.Top, 0), std::min(R.Right, Image.width()),
        std::min(R.Bottom, Image.height()) };
}

TPixel* RowOf(uchar* Bits, qsizetype Stride, int Y)
{
    return reinterpret_cast<TPixel*>(Bits + Y * Stride);
}

// Calls Fn(Row, Count) with the part of every row of Area that lies inside the picture.
template <typename TFn> bool ForEachRow(QImage& Image, TRect Area, TFn&& Fn)
{
    if (Image.format() != QImage::Format_RGB32)
        return false;
    const TRect R = ClippedTo(Image, Ordered(Area));
    if (R.IsEmpty())
        return true;
    uchar* const Bits = Image.bits();
    const qsizetype Stride = Image.bytesPerLine();
    for (int Y = R.Top; Y < R.Bottom; ++Y)
        Fn(RowOf(Bits, Stride, Y) + R.Left, R.Width());
    return true;
}

// Runs Vector over four pixels at a time where the processor has 128-bit integer vectors,
// and One over the rest of the row.
template <typename TVector, typename TOne>
void EachPixel([[maybe_unused]] TPixel* Row, int Count, [[maybe_unused]] TVector&& Vector, TOne&& One)
{
    int X = 0;
#if VIMLO_COLOUR_SSE2
    for (; X + 4 <= Count; X += 4) {
        auto* Four = reinterpret_cast<__m128i*>(Row + X);
        _mm_storeu_si128(Four, Vector(_mm_loadu_si128(Four)));
    }
#endif
    for (; X < Count; ++X)
        Row[X] = One(Row[X]);
}

// Tables of a channel-wise colour change, each entry already in its place in a pixel.
struct TChannelTables
{
    std::array<TPixel, 256> Red {}, Green {}, Blue {};

    template <typename TFn> void Fill(TFn&& Channel)
    {
        for (TPixel C = 0; C < 256; ++C) {
            Red[C] = Opaque | (TPixel(Channel(0, int(C))) << 16);
            Green[C] = TPixel(Channel(1, int(C))) << 8;
            Blue[C] = TPixel(Channel(2, int(C)));
        }
    }
    TPixel operator()(TPixel P) const { return Red[RedOf(P)] | Green[GreenOf(P)] | Blue[BlueOf(P)]; }
};

void ApplyTables(TPixel* Row, int Count, const TChannelTables& Tables)
{
    for (int X = 0; X < Count; ++X)
        Row[X] = Tables(Row[X]);
}

// ---- Fewer levels ------------------------------------------------------------------------

int ReductionStep(int Levels)
{
    return Levels == 0 ? 0 : Round(255.0 / Levels);
}

int ReducedChannel(int C, int Step)
{
    return Step == 0 ? 0 : std::min(255, Round(double(C) / Step) * Step);
}

// Round(C / Step) * Step with halves to even, without a division: with X := 2 C + Step and
// Q := X div (4 Step), R := X - 4 Step Q, the rounded quotient is 2 Q + [R > 2 Step] (a tie,
// R = 2 Step, keeps the even 2 Q; with an odd step X is odd and never ties). The division is a
// 16-bit multiply-high by Magic and a shift right by Shift - 16, with a Magic per step and one
// Shift for all three, chosen so that every quotient is exact. (One Shift suits every step a
// count of levels gives; for any other step the tables serve.)
struct TReduction
{
    std::array<int, 3> Step {}, Magic {}; // red, green, blue
    int Shift = 0;
};

int ReductionMagic(int Step, int Shift)
{
    const std::int64_t Divisor = 4 * std::int64_t(Step);
    return int(std::min<std::int64_t>(65535, ((std::int64_t(1) << Shift) + Divisor - 1) / Divisor));
}

bool ReductionIsExact(int Step, int Magic, int Shift)
{
    for (std::int64_t C = 0; C < 256; ++C) {
        const std::int64_t X = 2 * C + Step;
        if (((X * Magic) >> Shift) != X / (4 * Step))
            return false;
    }
    return true;
}

bool MakeReduction(const std::array<int, 3>& Steps, TReduction& R)
{
    R.Step = Steps;
    // A step of 0 gives the quotient 0 (Magic 0), and the step 0 makes every term 0.
    auto Suits = [&](std::size_t K, int Shift) {
        return Steps[K] == 0 || ReductionIsExact(Steps[K], ReductionMagic(Steps[K], Shift), Shift);
    };
    for (int Shift = 17; Shift <= 31; ++Shift)
        if (Suits(0, Shift) && Suits(1, Shift) && Suits(2, Shift)) {
            for (std::size_t K = 0; K < 3; ++K)
                R.Magic[K] = Steps[K] == 0 ? 0 : ReductionMagic(Steps[K], Shift);
            R.Shift = Shift;
            return true;
        }
    return false;
}

#if VIMLO_COLOUR_SSE2
// Eight 16-bit lanes of blue, green, red and alpha from the three channel values (alpha 0).
__m128i ChannelLanes(const std::array<int, 3>& V)
{
    return _mm_set_epi16(0, short(V[0]), short(V[1]), short(V[2]), 0, short(V[0]), short(V[1]), short(V[2]));
}

struct TReductionLanes
{
    __m128i Step, TwoSteps, Magic, Shift;
};

// The reduced channels of eight 16-bit lanes.
__m128i ReduceHalf(__m128i C, const TReductionLanes& L)
{
    const __m128i X = _mm_add_epi16(_mm_slli_epi16(C, 1), L.Step);
    const __m128i Q = _mm_srl_epi16(_mm_mulhi_epu16(X, L.Magic), L.Shift);
    const __m128i Even = _mm_mullo_epi16(Q, L.TwoSteps); // 2 Q Step
    const __m128i Rest = _mm_sub_epi16(X, _mm_add_epi16(Even, Even));
    const __m128i Up = _mm_cmpgt_epi16(Rest, L.TwoSteps);
    return _mm_add_epi16(Even, _mm_and_si128(Up, L.Step)); // at most 255 + Step / 2: packing saturates it
}

__m128i ReduceFour(__m128i P, const TReductionLanes& L)
{
    const __m128i Zero = _mm_setzero_si128();
    const __m128i Low = ReduceHalf(_mm_unpacklo_epi8(P, Zero), L);
    const __m128i High = ReduceHalf(_mm_unpackhi_epi8(P, Zero), L);
    return _mm_or_si128(_mm_packus_epi16(Low, High), _mm_set1_epi32(int(Opaque)));
}
#endif

#if VIMLO_COLOUR_AVX2
bool HasAvx2()
{
    static const bool Has = __builtin_cpu_supports("avx2");
    return Has;
}

// Reduces the row eight pixels at a time as far as it goes, as ReduceHalf does on sixteen
// lanes; returns the pixels done.
__attribute__((target("avx2"))) int ReduceRowWide(TPixel* Row, int Count, const TReductionLanes& L)
{
    const __m256i Step = _mm256_broadcastsi128_si256(L.Step);
    const __m256i TwoSteps = _mm256_broadcastsi128_si256(L.TwoSteps);
    const __m256i Magic = _mm256_broadcastsi128_si256(L.Magic);
    const __m256i Zero = _mm256_setzero_si256();
    const __m256i Alpha = _mm256_set1_epi32(int(Opaque));
    int X = 0;
    for (; X + 8 <= Count; X += 8) {
        auto* Eight = reinterpret_cast<__m256i*>(Row + X);
        const __m256i P = _mm256_loadu_si256(Eight);
        // Unpacking and packing both work within each 128-bit half, so the order comes back.
        __m256i Halves[2] = { _mm256_unpacklo_epi8(P, Zero), _mm256_unpackhi_epi8(P, Zero) };
        for (__m256i& C : Halves) {
            const __m256i V = _mm256_add_epi16(_mm256_slli_epi16(C, 1), Step);
            const __m256i Q = _mm256_srl_epi16(_mm256_mulhi_epu16(V, Magic), L.Shift);
            const __m256i Even = _mm256_mullo_epi16(Q, TwoSteps);
            const __m256i Rest = _mm256_sub_epi16(V, _mm256_add_epi16(Even, Even));
            const __m256i Up = _mm256_cmpgt_epi16(Rest, TwoSteps);
            C = _mm256_add_epi16(Even, _mm256_and_si256(Up, Step));
        }
        _mm256_storeu_si256(Eight, _mm256_or_si256(_mm256_packus_epi16(Halves[0], Halves[1]), Alpha));
    }
    return X;
}
#endif

void ReduceRow(TPixel* Row, int Count, const TReduction& R, const TChannelTables& Tables)
{
#if VIMLO_COLOUR_SSE2
    std::array<int, 3> TwoSteps {};
    for (std::size_t K = 0; K < 3; ++K)
        TwoSteps[K] = 2 * R.Step[K];
    const TReductionLanes L { ChannelLanes(R.Step), ChannelLanes(TwoSteps), ChannelLanes(R.Magic),
        _mm_cvtsi32_si128(R.Shift - 16) };
#if VIMLO_COLOUR_AVX2
    if (HasAvx2()) {
        // The last few pixels go through the narrower forms below.
        const int Done = ReduceRowWide(Row, Count, L);
        Row += Done;
        Count -= Done;
    }
#endif
    EachPixel(
        Row, Count, [&](__m128i P) { return ReduceFour(P, L); }, Tables);
#else
    (void)R;
    EachPixel(Row, Count, nullptr, Tables);
#endif
}

// ---- Grey tones --------------------------------------------------------------------------

// (3 R + 5 G + 2 B) div 10 as a multiply and shift that fits 16-bit lanes.
constexpr TPixel TenthOf(TPixel Sum)
{
    return (Sum * 6554) >> 16;
}

constexpr bool TenthIsExact()
{
    for (TPixel Sum = 0; Sum <= 2550; ++Sum)
        if (TenthOf(Sum) != Sum / 10)
            return false;
    return true;
}
static_assert(TenthIsExact());

#if VIMLO_COLOUR_AVX2
// The grey tones of eight pixels at a time as far as the row goes, as GrayTones does on four;
// returns the pixels done.
__attribute__((target("avx2"))) int GrayRowWide(TPixel* Row, int Count)
{
    const __m256i Byte = _mm256_set1_epi32(0xFF);
    const __m256i Tenth = _mm256_set1_epi32(6554);
    const __m256i Alpha = _mm256_set1_epi32(int(Opaque));
    int X = 0;
    for (; X + 8 <= Count; X += 8) {
        auto* Eight = reinterpret_cast<__m256i*>(Row + X);
        const __m256i P = _mm256_loadu_si256(Eight);
        const __m256i B = _mm256_and_si256(P, Byte);
        const __m256i G = _mm256_and_si256(_mm256_srli_epi32(P, 8), Byte);
        const __m256i R = _mm256_and_si256(_mm256_srli_epi32(P, 16), Byte);
        const __m256i Sum = _mm256_add_epi32(
            _mm256_add_epi32(_mm256_slli_epi32(B, 1), _mm256_add_epi32(_mm256_slli_epi32(G, 2), G)),
            _mm256_add_epi32(_mm256_slli_epi32(R, 1), R));
        const __m256i V = _mm256_mulhi_epu16(Sum, Tenth);
        _mm256_storeu_si256(Eight,
            _mm256_or_si256(_mm256_or_si256(V, _mm256_slli_epi32(V, 8)),
                _mm256_or_si256(_mm256_slli_epi32(V, 16), Alpha)));
    }
    return X;
}
#endif

TPixel GrayPixel(TPixel P)
{
    const TPixel V = (3 * RedOf(P) + 5 * GreenOf(P) + 2 * BlueOf(P)) / 10;
    return Opaque | (V * 0x010101u);
}

// ---- Channel mapping between two colours -------------------------------------------------

// x div 255 for every product of two bytes, as a 16-bit multiply-high and shift.
constexpr TPixel By255(TPixel X)
{
    return (X * 0x8081u) >> 23;
}

constexpr bool By255IsExact()
{
    for (TPixel X = 0; X <= 255 * 255; ++X)
        if (By255(X) != X / 255)
            return false;
    return true;
}
static_assert(By255IsExact());

// One channel of the mapping: Trunc(D * (C / 255)) + M in double arithmetic. The quotient is
// inexact, so for a few D and C this is one below D * C div 255 + M.
int MappedChannel(int D, int M, int C)
{
    return static_cast<int>(D * (C / 255.0)) + M;
}

// The mapping as D * C div 255 + M, less one at up to two channel values per channel where
// the double arithmetic falls just short of a whole number.
struct TMapping
{
    std::array<int, 3> D {}, M {}; // red, green, blue
    std::array<std::array<int, 2>, 3> Dip; // channel values one lower; -1 for none
};

// Whether the arithmetic form gives exactly the double arithmetic for every channel value.
bool MakeMapping(TColor Pen, TColor Brush, TMapping& Map)
{
    const int P[3] = { GetRValue(Pen), GetGValue(Pen), GetBValue(Pen) };
    const int F[3] = { GetRValue(Brush), GetGValue(Brush), GetBValue(Brush) };
    for (int K = 0; K < 3; ++K) {
        Map.D[K] = std::abs(P[K] - F[K]);
        Map.M[K] = std::min(P[K], F[K]);
        Map.Dip[K] = { -1, -1 };
        int Dips = 0;
        for (int C = 0; C < 256; ++C) {
            const int Exact = MappedChannel(Map.D[K], Map.M[K], C);
            const int Fast = int(By255(TPixel(Map.D[K] * C))) + Map.M[K];
            if (Exact == Fast)
                continue;
            if (Exact != Fast - 1 || Dips == 2)
                return false;
            Map.Dip[K][Dips++] = C;
        }
    }
    return true;
}

#if VIMLO_COLOUR_SSE2
// The channel values that map one lower, and the lanes where that applies.
struct TDips
{
    __m128i At[2];
    __m128i On[2];
};

__m128i MapFour(__m128i P, __m128i D, __m128i M, const TDips& Dips)
{
    const __m128i Zero = _mm_setzero_si128();
    const __m128i Magic = _mm_set1_epi16(short(0x8081));
    const __m128i Low = _mm_mullo_epi16(_mm_unpacklo_epi8(P, Zero), D);
    const __m128i High = _mm_mullo_epi16(_mm_unpackhi_epi8(P, Zero), D);
    const __m128i QLow = _mm_add_epi16(_mm_srli_epi16(_mm_mulhi_epu16(Low, Magic), 7), M);
    const __m128i QHigh = _mm_add_epi16(_mm_srli_epi16(_mm_mulhi_epu16(High, Magic), 7), M);
    __m128i Out = _mm_packus_epi16(QLow, QHigh);
    for (int K = 0; K < 2; ++K)
        Out = _mm_add_epi8(Out, _mm_and_si128(_mm_cmpeq_epi8(P, Dips.At[K]), Dips.On[K]));
    return _mm_or_si128(Out, _mm_set1_epi32(int(Opaque)));
}
#endif

#if VIMLO_COLOUR_AVX2
// MapFour on eight pixels at a time as far as the row goes; returns the pixels done.
__attribute__((target("avx2"))) int MapRowWide(
    TPixel* Row, int Count, const __m128i& D4, const __m128i& M4, const TDips& Dips)
{
    const __m256i D = _mm256_broadcastsi128_si256(D4);
    const __m256i M = _mm256_broadcastsi128_si256(M4);
    const __m256i Magic = _mm256_set1_epi16(short(0x8081));
    const __m256i Zero = _mm256_setzero_si256();
    const __m256i Alpha = _mm256_set1_epi32(int(Opaque));
    __m256i DipAt[2], DipOn[2];
    for (int K = 0; K < 2; ++K) {
        DipAt[K] = _mm256_broadcastsi128_si256(Dips.At[K]);
        DipOn[K] = _mm256_broadcastsi128_si256(Dips.On[K]);
    }
    int X = 0;
    for (; X + 8 <= Count; X += 8) {
        auto* Eight = reinterpret_cast<__m256i*>(Row + X);
        const __m256i P = _mm256_loadu_si256(Eight);
        // Unpacking and packing both work within each 128-bit half, so the order comes back.
        __m256i Halves[2] = { _mm256_unpacklo_epi8(P, Zero), _mm256_unpackhi_epi8(P, Zero) };
        for (__m256i& C : Halves)
            C = _mm256_add_epi16(
                _mm256_srli_epi16(_mm256_mulhi_epu16(_mm256_mullo_epi16(C, D), Magic), 7), M);
        __m256i Out = _mm256_packus_epi16(Halves[0], Halves[1]);
        for (int K = 0; K < 2; ++K)
            Out = _mm256_add_epi8(Out, _mm256_and_si256(_mm256_cmpeq_epi8(P, DipAt[K]), DipOn[K]));
        _mm256_storeu_si256(Eight, _mm256_or_si256(Out, Alpha));
    }
    return X;
}
#endif

void MapRow(TPixel* Row, int Count, const TMapping& Map, const TChannelTables& Tables)
{
#if VIMLO_COLOUR_SSE2
    // Lanes are blue, green, red, alpha; alpha maps to 0 * x + 255.
    const __m128i D = _mm_set_epi16(0, short(Map.D[0]), short(Map.D[1]), short(Map.D[2]), 0, short(Map.D[0]),
        short(Map.D[1]), short(Map.D[2]));
    const __m128i M = _mm_set_epi16(255, short(Map.M[0]), short(Map.M[1]), short(Map.M[2]), 255,
        short(Map.M[0]), short(Map.M[1]), short(Map.M[2]));
    TDips Dips;
    for (int K = 0; K < 2; ++K) {
        TPixel At = 0, On = 0;
        for (int C = 0; C < 3; ++C) {
            const int Shift = 8 * (2 - C); // red in bits 16-23
            if (Map.Dip[C][K] >= 0) {
                At |= TPixel(Map.Dip[C][K]) << Shift;
                On |= TPixel(0xFF) << Shift;
            }
        }
        Dips.At[K] = _mm_set1_epi32(int(At));
        Dips.On[K] = _mm_set1_epi32(int(On));
    }
#if VIMLO_COLOUR_AVX2
    if (HasAvx2()) {
        const int Done = MapRowWide(Row, Count, D, M, Dips);
        Row += Done;
        Count -= Done;
    }
#endif
    EachPixel(
        Row, Count, [&](__m128i P) { return MapFour(P, D, M, Dips); }, Tables);
#else
    (void)Map;
    ApplyTables(Row, Count, Tables);
#endif
}

// ---- The fade ----------------------------------------------------------------------------

// Below this distance under the next whole number a gradient value may make (g + c) / 2 round
// up in double arithmetic for some channel value c, so the pixel is worked out in full there.
constexpr double FadeBand = 0x1p-43;

// Trunc((G + C) / 2) for one channel, kept to a byte.
TPixel FadeChannel(double G, TPixel C)
{
    const double X = (G + double(C)) / 2;
    if (!(X > 0.0))
        return 0;
    if (X >= 255.0)
        return 255;
    return TPixel(X);
}

// (Q + P) div 2 in each byte: the fade of a pixel where every gradient channel lies in
// [q, q + 1 - FadeBand] with q the byte of Q.
inline TPixel AverageDown(TPixel P, TPixel Q)
{
    return (P & Q) + (((P ^ Q) >> 1) & 0x7F7F7F7Fu);
}

struct TChannelSpan
{
    bool Plain = false; // the stretch takes the plain byte average
    int Level = 0;
    std::uint64_t Length = 1;
};

// The longest stretch from the sum's position, at most MaxLength long (MaxLength >= 1), over
// which every value lies in [q, q + 1 - FadeBand] for one whole q in 0..255; or one position
// that has to be worked out in full.
TChannelSpan ChannelSpan(const TRunningSum& Sum, std::uint64_t MaxLength)
{
    const double V = Sum.Value();
    if (!(V >= 0.0 && V < 256.0))
        return {};
    const double Level = std::floor(V);
    const double Top = Level + 1.0 - FadeBand;
    if (V > Top)
        return {};
    const std::uint64_t Length = std::min(Sum.RunLength(), MaxLength);
    const double S = Sum.Increment();
    if (Length <= 1 || S == 0.0)
        return { true, int(Level), Length };
    // Inside the run every value is V + J * S exactly; the estimate of the last J inside is
    // off by a unit or two at most, so step back until it is inside.
    const double Room = S > 0 ? (Top - V) / S : (V - Level) / -S;
    std::uint64_t Last = Room >= double(Length - 1) ? Length - 1 : std::uint64_t(Room);
    for (int Tries = 0; Last > 0; ++Tries) {
        const double G = V + double(Last) * S;
        if (G >= Level && G <= Top)
            break;
        Last = Tries < 64 ? Last - 1 : 0;
    }
    return { true, int(Level), Last + 1 };
}

struct TFadeSpan
{
    bool Plain = false;
    TPixel Level = 0; // the pixel of the three levels, when Plain
    std::uint64_t Length = 1;
};

// The three gradient channels of the fade.
struct TFader
{
    TRunningSum Red, Green, Blue;

    void Advance(std::uint64_t Count)
    {
        if (Count == 0)
            return;
        Red.Advance(Count);
        Green.Advance(Count);
        Blue.Advance(Count);
    }

    TFadeSpan Span(std::uint64_t MaxLength) const
    {
        const TChannelSpan R = ChannelSpan(Red, MaxLength);
        const TChannelSpan G = ChannelSpan(Green, MaxLength);
        const TChannelSpan B = ChannelSpan(Blue, MaxLength);
        if (!R.Plain || !G.Plain || !B.Plain)
            return {};
        return { true, PixelOf(TPixel(R.Level), TPixel(G.Level), TPixel(B.Level)),
            std::min({ R.Length, G.Length, B.Length }) };
    }

    // The pixel worked out in full at the current position.
    TPixel Blend(TPixel P) const
    {
        return PixelOf(FadeChannel(Red.Value(), RedOf(P)), FadeChannel(Green.Value(), GreenOf(P)),
            FadeChannel(Blue.Value(), BlueOf(P)));
    }
};

struct TFadeArea
{
    std::int64_t X1, Y1, X2, Y2; // in order, not clipped
    TRect Visible; // the part inside the picture, not empty
};

void FadeRows(uchar* Bits, qsizetype Stride, const TFadeArea& A, TFader F)
{
    const TRect& V = A.Visible;
    const std::uint64_t Width = std::uint64_t(A.X2 - A.X1);
    F.Advance(std::uint64_t(V.Top - A.Y1) * Width + std::uint64_t(V.Left - A.X1));
    for (int Y = V.Top; Y < V.Bottom; ++Y) {
        TPixel* const Row = RowOf(Bits, Stride, Y);
        int X = V.Left;
        while (X < V.Right) {
            const TFadeSpan S = F.Span(std::uint64_t(V.Right - X));
            if (S.Plain) {
                const int End = X + int(S.Length);
                for (; X < End; ++X)
                    Row[X] = AverageDown(Row[X], S.Level);
                F.Advance(S.Length);
            } else {
                Row[X] = F.Blend(Row[X]);
                ++X;
                F.Advance(1);
            }
        }
        if (Y + 1 < V.Bottom)
            F.Advance(Width - std::uint64_t(V.Width()));
    }
}

// The columns are faded row by row across the whole visible width, so that the picture is read
// in the order it lies in memory, while each column keeps its own place in the gradient. A
// column's span ends at a row where its levels change or where a pixel must be worked out in
// full; the columns are kept in lists by that row, so rows in between take the plain average.
struct TFadeColumn
{
    TFader Fader;
    int SpanStart = 0; // the row the fader stands at
    int Next = -1; // the next column whose span ends at the same row
};

void FadeColumns(uchar* Bits, qsizetype Stride, const TFadeArea& A, TFader Master)
{
    const TRect& V = A.Visible;
    const std::uint64_t Height = std::uint64_t(A.Y2 - A.Y1);
    Master.Advance(std::uint64_t(V.Left - A.X1) * Height + std::uint64_t(V.Top - A.Y1));
    const int Count = V.Width();
    std::vector<TFadeColumn> Columns;
    Columns.reserve(std::size_t(Count));
    for (int C = 0; C < Count; ++C) {
        Columns.push_back(TFadeColumn { Master, V.Top, -1 });
        Master.Advance(Height);
    }
    std::vector<TPixel> Levels(static_cast<std::size_t>(Count));
    std::vector<int> EndingAt(
        static_cast<std::size_t>(V.Height()) + 1, -1); // first column of each row's list
    std::vector<int> InFull; // columns worked out in full on this row
    std::vector<TPixel> Kept; // their pixels before the row is averaged
    auto StartSpan = [&](int C, int Y) {
        TFadeColumn& Column = Columns[std::size_t(C)];
        Column.Fader.Advance(std::uint64_t(Y - Column.SpanStart));
        Column.SpanStart = Y;
        const TFadeSpan S = Column.Fader.Span(std::uint64_t(V.Bottom - Y));
        Levels[std::size_t(C)] = S.Level;
        if (!S.Plain)
            InFull.push_back(C);
        int& Head = EndingAt[std::size_t(Y - V.Top) + std::size_t(S.Length)];
        Column.Next = Head;
        Head = C;
    };
    for (int C = Count - 1; C >= 0; --C)
        StartSpan(C, V.Top);
    int Y = V.Top;
    while (Y < V.Bottom) {
        if (Y > V.Top) {
            int C = std::exchange(EndingAt[std::size_t(Y - V.Top)], -1);
            while (C >= 0) {
                const int Next = Columns[std::size_t(C)].Next;
                StartSpan(C, Y);
                C = Next;
            }
        }
        TPixel* const Left = RowOf(Bits, Stride, Y) + V.Left;
        if (!InFull.empty()) {
            // Spans worked out in full are one row long.
            Kept.clear();
            for (const int C : InFull)
                Kept.push_back(Left[C]);
            for (int C = 0; C < Count; ++C)
                Left[C] = AverageDown(Left[C], Levels[std::size_t(C)]);
            for (std::size_t K = 0; K < InFull.size(); ++K)
                Left[InFull[K]] = Columns[std::size_t(InFull[K])].Fader.Blend(Kept[K]);
            InFull.clear();
            ++Y;
            continue;
        }
        int End = Y + 1;
        while (End < V.Bottom && EndingAt[std::size_t(End - V.Top)] < 0)
            ++End;
        for (; Y < End; ++Y) {
            TPixel* const Row = RowOf(Bits, Stride, Y) + V.Left;
            for (int C = 0; C < Count; ++C)
                Row[C] = AverageDown(Row[C], Levels[std::size_t(C)]);
        }
    }
}

} // namespace

// ---- The operations ----------------------------------------------------------------------

bool GrayTones(QImage& Image, TRect Area)
{
    return ForEachRow(Image, Area, [](TPixel* Row, int Count) {
#if VIMLO_COLOUR_AVX2
        if (HasAvx2()) {
            const int Done = GrayRowWide(Row, Count);
            Row += Done;
            Count -= Done;
        }
#endif
#if VIMLO_COLOUR_SSE2
        const __m128i Byte = _mm_set1_epi32(0xFF);
        const __m128i Tenth = _mm_set1_epi32(6554);
        const __m128i Alpha = _mm_set1_epi32(int(Opaque));
        auto Four = [&](__m128i P) {
            const __m128i B = _mm_and_si128(P, Byte);
            const __m128i G = _mm_and_si128(_mm_srli_epi32(P, 8), Byte);
            const __m128i R = _mm_and_si128(_mm_srli_epi32(P, 16), Byte);
            const __m128i Sum
                = _mm_add_epi32(_mm_add_epi32(_mm_slli_epi32(B, 1), _mm_add_epi32(_mm_slli_epi32(G, 2), G)),
                    _mm_add_epi32(_mm_slli_epi32(R, 1), R));
            // The high 16 bits of each lane are 0 in both factors, so the 16-bit high product
            // leaves (Sum * 6554) >> 16 in the low half and 0 above it.
            const __m128i V = _mm_mulhi_epu16(Sum, Tenth);
            return _mm_or_si128(
                _mm_or_si128(V, _mm_slli_epi32(V, 8)), _mm_or_si128(_mm_slli_epi32(V, 16), Alpha));
        };
#else
        auto Four = nullptr;
#endif
        EachPixel(Row, Count, Four, GrayPixel);
    });
}

bool ReduceLevels(QImage& Image, TRect Area, std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue)
{
    const std::array<int, 3> Steps = { ReductionStep(Red), ReductionStep(Green), ReductionStep(Blue) };
    TChannelTables Tables;
    Tables.Fill([&](int K, int C) { return ReducedChannel(C, Steps[std::size_t(K)]); });
    TReduction Reduction;
    const bool Arithmetic = MakeReduction(Steps, Reduction);
    return ForEachRow(Image, Area, [&](TPixel* Row, int Count) {
        if (Arithmetic)
            ReduceRow(Row, Count, Reduction, Tables);
        else
            ApplyTables(Row, Count, Tables);
    });
}

bool ClampChannels(QImage& Image, TRect Area, std::uint8_t MinRed, std::uint8_t MinGreen,
    std::uint8_t MinBlue, std::uint8_t MaxRed, std::uint8_t MaxGreen, std::uint8_t MaxBlue)
{
    const TPixel Low = PixelOf(MinRed, MinGreen, MinBlue);
    const TPixel High = PixelOf(MaxRed, MaxGreen, MaxBlue);
    auto One = [=](TPixel P) {
        auto Channel = [](TPixel C, TPixel Min, TPixel Max) { return std::max(std::min(C, Max), Min); };
        return PixelOf(Channel(RedOf(P), MinRed, MaxRed), Channel(GreenOf(P), MinGreen, MaxGreen),
            Channel(BlueOf(P), MinBlue, MaxBlue));
    };
    return ForEachRow(Image, Area, [&](TPixel* Row, int Count) {
#if VIMLO_COLOUR_SSE2
        // Alpha is 0xFF in both limits, so it comes out opaque.
        const __m128i Min = _mm_set1_epi32(int(Low));
        const __m128i Max = _mm_set1_epi32(int(High));
        auto Four = [&](__m128i P) { return _mm_max_epu8(_mm_min_epu8(P, Max), Min); };
#else
        auto Four = nullptr;
        (void)Low;
        (void)High;
#endif
        EachPixel(Row, Count, Four, One);
    });
}

bool MapBetween(QImage& Image, TRect Area, TColor PenColor, TColor BrushColor)
{
    TMapping Map;
    const bool Arithmetic = MakeMapping(PenColor, BrushColor, Map);
    const int P[3] = { GetRValue(PenColor), GetGValue(PenColor), GetBValue(PenColor) };
    const int F[3] = { GetRValue(BrushColor), GetGValue(BrushColor), GetBValue(BrushColor) };
    TChannelTables Tables;
    Tables.Fill([&](int K, int C) { return MappedChannel(std::abs(P[K] - F[K]), std::min(P[K], F[K]), C); });
    return ForEachRow(Image, Area, [&](TPixel* Row, int Count) {
        if (Arithmetic)
            MapRow(Row, Count, Map, Tables);
        else
            ApplyTables(Row, Count, Tables);
    });
}

bool Tone(QImage& Image, TRect Area, int Interval, bool Lighter)
{
    const TPixel Amount = TPixel(std::clamp(Interval, 0, 255));
    auto Channel = [=](TPixel C) {
        return Lighter ? std::min<TPixel>(255, C + Amount) : (C > Amount ? C - Amount : 0);
    };
    auto One = [=](TPixel P) { return PixelOf(Channel(RedOf(P)), Channel(GreenOf(P)), Channel(BlueOf(P))); };
    return ForEachRow(Image, Area, [&](TPixel* Row, int Count) {
#if VIMLO_COLOUR_SSE2
        const __m128i Add = _mm_set1_epi32(int(Amount * 0x010101u));
        const __m128i Alpha = _mm_set1_epi32(int(Opaque));
        if (Lighter)
            EachPixel(
                Row, Count, [&](__m128i P) { return _mm_or_si128(_mm_adds_epu8(P, Add), Alpha); }, One);
        else
            EachPixel(
                Row, Count, [&](__m128i P) { return _mm_or_si128(_mm_subs_epu8(P, Add), Alpha); }, One);
#else
        EachPixel(Row, Count, nullptr, One);
#endif
    });
}

bool BlendFade(QImage& Image, TRect Area, TColor PenColor, TColor BrushColor, bool Horizontal)
{
    if (Image.format() != QImage::Format_RGB32)
        return false;
    const TRect R = Ordered(Area);
    const TFadeArea A { R.Left, R.Top, R.Right, R.Bottom, ClippedTo(Image, R) };
    if (A.Visible.IsEmpty())
        return true;
    // N counts one extra row and column, so the gradient stops just short of the fill colour.
    const double N = double(A.X2 - A.X1 + 1) * double(A.Y2 - A.Y1 + 1);
    auto Channel = [N](int P, int F) {
        const double Step = (F - P) / N;
        return TRunningSum(P + Step, Step);
    };
    const TFader Fader { Channel(GetRValue(PenColor), GetRValue(BrushColor)),
        Channel(GetGValue(PenColor), GetGValue(BrushColor)),
        Channel(GetBValue(PenColor), GetBValue(BrushColor)) };
    if (Horizontal)
        FadeRows(Image.bits(), Image.bytesPerLine(), A, Fader);
    else
        FadeColumns(Image.bits(), Image.bytesPerLine(), A, Fader);
    return true;
}

bool InvertWith(QImage& Image, TRect Area, TColor BrushColor)
{
    const TPixel Mask = PixelOfColor(BrushColor) & ~Opaque;
    auto One = [=](TPixel P) { return (P ^ Mask) | Opaque; };
    return ForEachRow(Image, Area, [&](TPixel* Row, int Count) {
#if VIMLO_COLOUR_SSE2
        const __m128i Xor = _mm_set1_epi32(int(Mask));
        const __m128i Alpha = _mm_set1_epi32(int(Opaque));
        EachPixel(
            Row, Count, [&](__m128i P) { return _mm_or_si128(_mm_xor_si128(P, Xor), Alpha); }, One);
#else
        EachPixel(Row, Count, nullptr, One);
#endif
    });
}

bool ReplaceColour(QImage& Image, TRect Area, TColor OldColor, TColor NewColor, std::uint8_t Method)
{
    if (Image.format() != QImage::Format_RGB32)
        return false;
    const auto Old = static_cast<std::uint32_t>(OldColor);
    const auto New = static_cast<std::uint32_t>(NewColor);
    std::uint32_t Result = 0;
    switch (Method) {
    case 0:
        Result = New;
        break;
    case 1:
        Result = Old ^ New;
        break;
    case 2:
        Result = Old | New;
        break;
    case 3:
        Result = Old << (New & 31);
        break;
    default:
        return true;
    }
    if ((Old & 0xFF000000u) != 0)
        return true; // a pixel is a plain 24-bit colour, never a system colour
    const TPixel From = PixelOfColor(TColor(Old));
    const TPixel To = PixelOfColor(TColor(Result & 0xFFFFFFu));
    auto One = [=](TPixel P) { return (P | Opaque) == From ? To : P; };
    return ForEachRow(Image, Area, [&](TPixel* Row, int Count) {
#if VIMLO_COLOUR_SSE2
        const __m128i Match = _mm_set1_epi32(int(From));
        const __m128i Into = _mm_set1_epi32(int(To));
        const __m128i Alpha = _mm_set1_epi32(int(Opaque));
        EachPixel(
            Row, Count,
            [&](__m128i P) {
                const __m128i Same = _mm_cmpeq_epi32(_mm_or_si128(P, Alpha), Match);
                return _mm_or_si128(_mm_and_si128(Same, Into), _mm_andnot_si128(Same, P));
            },
            One);
#else
        EachPixel(Row, Count, nullptr, One);
#endif
    });
}

// ---- The running sum ---------------------------------------------------------------------

TRunningSum::TRunningSum(double First, double Step)
    : FValue(First)
    , FStep(Step)
{
    StartRun();
}

void TRunningSum::Advance(std::uint64_t Count)
{
    while (Count > 0) {
        if (Count < FLeft) {
            FValue += double(Count) * FIncrement;
            FLeft -= Count;
            return;
        }
        // The last position of the run, then one real addition out of it.
        FValue = (FValue + double(FLeft - 1) * FIncrement) + FStep;
        Count -= FLeft;
        StartRun();
    }
}

void TRunningSum::StartRun()
{
    constexpr std::uint64_t Endless = std::numeric_limits<std::uint64_t>::max();
    FIncrement = 0;
    FLeft = 1;
    if (FStep == 0.0) {
        FLeft = Endless;
        return;
    }
    if (!std::isfinite(FValue)) {
        // Infinity stays infinity and NaN stays NaN, unless the opposite infinity is added.
        if (std::isnan(FValue) || std::isfinite(FStep) || FStep == FValue)
            FLeft = Endless;
        return;
    }
    if (FValue + FStep == FValue) {
        // Too small a step to move this value: it stays put for good.
        FLeft = Endless;
        return;
    }
    if (!std::isfinite(FStep) || !std::isnormal(FValue))
        return; // one addition at a time (only zero and subnormal values get here)
    // The doubles of FValue's binary exponent range [2^(E-1), 2^E) are spaced Unit apart;
    // counted in units their magnitudes are the integers from 2^52 to 2^53. A value at least
    // Margin units inside the range has its sum with FStep inside it too, so the sum is the
    // value moved by FStep rounded to whole units: the same move for every such value (a
    // rounding tie goes to the even neighbour, after which the move stays the same as well).
    int E = 0;
    std::frexp(FValue, &E);
    const double Unit = std::ldexp(1.0, E - 53);
    const double Margin = std::ceil(std::fabs(FStep) / Unit) + 1;
    if (!(Margin < 0x1p50))
        return;
    const std::int64_t M = std::int64_t(Margin);
    const std::int64_t Lowest = (std::int64_t(1) << 52) + M;
    const std::int64_t Highest = (std::int64_t(1) << 53) - M;
    auto Units = [Unit](double X) { return std::int64_t(std::fabs(X) / Unit); };
    const std::int64_t Here = Units(FValue);
    if (Here < Lowest || Here > Highest)
        return;
    const double Next = FValue + FStep;
    const std::int64_t There = Units(Next);
    if (There < Lowest || There > Highest)
        return;
    const double Move = Next - FValue;
    if ((Next + FStep) - Next != Move)
        return; // a tie from an odd value: the next move differs
    FIncrement = Move;
    const std::int64_t Change = There - Here;
    if (Change == 0)
        FLeft = Endless;
    else if (Change > 0)
        FLeft = std::uint64_t((Highest - Here) / Change) + 1;
    else
        FLeft = std::uint64_t((Here - Lowest) / -Change) + 1;
}

} // namespace ColourManip
