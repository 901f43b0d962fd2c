/*
 * Builds the colour lists of the colour panels and moves them to and from palette files. The
 * interval and RGB-plus fillers write into a list the caller has already sized and keep its
 * length; the graded and named palettes return new lists. Writing turns the colours into bytes
 * through PaletteFileBytes. Reading goes through PaletteFromBytes with a cap on the count, and
 * PaletteGrid picks a grid for the count read.
 */
#include "controls/Palettes.h"

#include "platform/Files.h"
#include "platform/Numerics.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace {

struct TChannels
{
    int R = 0;
    int G = 0;
    int B = 0;
};

// ColorToRGB is applied before the channels are taken, so C becomes a plain RGB value first.
TChannels Split(TColor C)
{
    const TColor Plain = ColorToRGB(C);
    return { GetRValue(Plain), GetGValue(Plain), GetBValue(Plain) };
}

int ClampByte(int V)
{
    return std::clamp(V, 0, 255);
}

// Start + round(Step (End - Start) / Steps) for each channel, halves to even.
TColor RoundedStep(const TChannels& Start, const TChannels& End, int Step, int Steps)
{
    // Example: 0 to 255 at step 1 of 4 gives 0 + round(63.75) = 64; the clamp keeps any rounded
    // result inside a byte.
    auto Channel
        = [&](int From, int To) { return ClampByte(From + Round(double(Step) * (To - From) / Steps)); };
    return RGB(Channel(Start.R, End.R), Channel(Start.G, End.G), Channel(Start.B, End.B));
}

// The step counts from the field before From, so the run's first field gets step 1 and field To
// gets step To - From + 1.
void FillRun(TColFelt& Felt, int From, int To, const TChannels& Start, const TChannels& End, int Steps)
{
    for (int I = From; I <= To; ++I)
        Felt[std::size_t(I)] = RoundedStep(Start, End, I - (From - 1), Steps);
}

} // namespace

// Nr 1 maps to the first entry; the guard sends 0, negatives and anything above 16 to clNone.
TColor StandardColour(int Nr)
{
    static constexpr std::array<TColor, 16> Table = { RGB(255, 255, 255), RGB(0, 0, 0), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(255, 255, 0), RGB(128, 128, 0), RGB(255, 0, 0), RGB(128, 0, 0),
        RGB(0, 255, 0), RGB(0, 128, 0), RGB(0, 255, 255), RGB(0, 128, 128), RGB(255, 0, 255),
        RGB(128, 0, 128), RGB(0, 0, 255), RGB(0, 0, 128) };
    if (Nr < 1 || Nr > int(Table.size()))
        return clNone;
    return Table[std::size_t(Nr - 1)];
}

TColor RandomColour()
{
    // The channels are drawn in separate statements because the order in which function arguments
    // are evaluated is unspecified, which would leave the channel order open.
    const int R = Random(256);
    const int G = Random(256);
    const int B = Random(256);
    return RGB(R, G, B);
}

void FillInterval(TColFelt& Felt, TColor Start, TColor End, bool WithMiddle, TColor Middle)
{
    const int N = int(Felt.size());
    if (N == 0)
        return;
    const TChannels F = Split(Start);
    const TChannels B = Split(End);
    // Example without a middle, N 5, black to white: fields 1 to 3 get 51, 102 and 153 per
    // channel, then the last gets 255, so the last gap is 102. With a middle, N 6 gives H 3:
    // fields 1 and 2 step a third and two thirds toward Middle, field 3 is Middle, and field 4 is
    // a third toward End. With N 1 the single field ends as End.
    Felt[0] = ColorToRGB(Start);
    if (!WithMiddle) {
        // The step divides by N, not N - 1, so the last step before End is the larger one.
        for (int I = 1; I <= N - 2; ++I)
            Felt[std::size_t(I)] = RoundedStep(F, B, I, N);
    } else {
        const TChannels M = Split(Middle);
        const int H = N / 2;
        FillRun(Felt, 1, H - 1, F, M, H);
        Felt[std::size_t(H)] = ColorToRGB(Middle);
        FillRun(Felt, H + 1, N - 2, M, B, H);
    }
    Felt[std::size_t(N - 1)] = ColorToRGB(End);
}

void FillRgbPlus(TColFelt& Felt)
{
    const int N = int(Felt.size());
    if (N == 0)
        return;
    static constexpr std::array<TColor, 7> Anchors
        = { clRed, clLime, clBlue, clRed, clYellow, clFuchsia, clAqua };
    // The last field is the seventh anchor; the first L mod 6 gaps are one field longer.
    const int L = N - 1;
    // Example, N 10: L 9, Q 1 and R 3 put the anchors at 0, 2, 4, 6, 7, 8 and 9. Below seven
    // fields several anchors share a field, and the one written last stays.
    const int Q = L / 6;
    const int R = L % 6;
    std::array<int, 7> At {};
    for (int K = 0; K < 7; ++K)
        At[std::size_t(K)] = K * Q + std::min(K, R);
    for (int K = 0; K < 7; ++K)
        Felt[std::size_t(At[std::size_t(K)])] = Anchors[std::size_t(K)];
    for (int K = 0; K < 6; ++K) {
        const int A = At[std::size_t(K)];
        const int B = At[std::size_t(K + 1)];
        const int Steps = B - A;
        const TChannels S = Split(Anchors[std::size_t(K)]);
        const TChannels E = Split(Anchors[std::size_t(K + 1)]);
        auto Channel = [Steps](int From, int To, int Step) {
            // Trunc with To - From + 1: from 0 to 255 over 2 steps the middle field gets
            // trunc(128) = 128, and from 255 to 0 it gets 255 + trunc(-127) = 128. ClampByte keeps
            // every result in 0..255.
            return From + Trunc(double(Step) * (To - From + 1) / Steps);
        };
        for (int Step = 1; Step < Steps; ++Step)
            Felt[std::size_t(A + Step)] = RGB(ClampByte(Channel(S.R, E.R, Step)),
                ClampByte(Channel(S.G, E.G, Step)), ClampByte(Channel(S.B, E.B, Step)));
    }
}

TColFelt GradedPalette(const std::vector<int>& Levels, bool LightFirst)
{
    std::vector<int> Order = Levels;
    if (LightFirst)
        std::reverse(Order.begin(), Order.end());
    TColFelt Colours;
    // The list holds the cube of the level count: 4 levels give 64 colours.
    Colours.reserve(Order.size() * Order.size() * Order.size());
    for (const int R : Order)
        for (const int G : Order)
            for (const int B : Order)
                Colours.push_back(RGB(R, G, B));
    return Colours;
}

TColFelt Graded64(bool LightFirst)
{
    return GradedPalette({ 0, 64, 128, 255 }, LightFirst);
}

TColFelt Graded125(bool LightFirst)
{
    return GradedPalette({ 0, 64, 128, 192, 255 }, LightFirst);
}

TColFelt NamedPalette20()
{
    return { RGB(0, 0, 0), RGB(127, 127, 127), RGB(136, 0, 21), RGB(237, 28, 36), RGB(255, 127, 39),
        RGB(255, 242, 0), RGB(34, 177, 76), RGB(0, 162, 232), RGB(63, 72, 204), RGB(163, 73, 164),
        RGB(255, 255, 255), RGB(195, 195, 195), RGB(185, 122, 87), RGB(255, 174, 201), RGB(255, 201, 14),
        RGB(239, 228, 176), RGB(181, 230, 29), RGB(153, 217, 234), RGB(112, 146, 190), RGB(200, 191, 231) };
}

TColFelt NamedPalette28()
{
    return { RGB(255, 255, 255), RGB(255, 251, 240), RGB(192, 192, 192), RGB(160, 160, 164),
        RGB(128, 128, 128), RGB(0, 0, 0), RGB(255, 255, 0), RGB(192, 192, 128), RGB(192, 192, 0),
        RGB(255, 128, 0), RGB(255, 0, 0), RGB(192, 128, 0), RGB(128, 96, 0), RGB(128, 0, 0),
        RGB(192, 220, 192), RGB(0, 255, 0), RGB(128, 128, 0), RGB(0, 128, 0), RGB(0, 192, 192),
        RGB(0, 128, 128), RGB(0, 255, 255), RGB(255, 0, 128), RGB(255, 0, 255), RGB(128, 0, 128),
        RGB(166, 202, 240), RGB(0, 128, 255), RGB(0, 0, 255), RGB(0, 0, 128) };
}

QByteArray PaletteFileBytes(const TColFelt& Colours)
{
    QByteArray Data;
    for (const TColor C : Colours) {
        // A clNone colour ends the file, so no colour after the first empty field is written.
        if (C == clNone)
            break;
        char Record[4];
        qToLittleEndian<qint32>(C, Record);
        Data.append(Record, 4);
    }
    return Data;
}

TColFelt PaletteFromBytes(const QByteArray& Data, int MaxCount)
{
    // A negative MaxCount reads nothing, and the division drops a partial final record.
    const qsizetype Count = std::min<qsizetype>(Data.size() / 4, std::max(MaxCount, 0));
    TColFelt Colours(std::size_t(Count), clNone);
    for (qsizetype I = 0; I < Count; ++I)
        Colours[std::size_t(I)] = qFromLittleEndian<qint32>(Data.constData() + 4 * I);
    return Colours;
}

bool ReadPaletteFile(const QString& FileName, TColFelt& Colours, int MaxCount, QString* Error)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly)) {
        if (Error)
            *Error = File.errorString();
        return false;
    }
    // Only the records that will be used are read, however long the file is.
    const QByteArray Data = File.read(qint64(std::max(MaxCount, 0)) * 4);
    // A read that fails part way returns false and leaves Colours as it was.
    if (File.error() != QFileDevice::NoError) {
        if (Error)
            *Error = File.errorString();
        return false;
    }
    Colours = PaletteFromBytes(Data, MaxCount);
    return true;
}

bool WritePaletteFile(const QString& FileName, const TColFelt& Colours, QString* Error)
{
    return WriteFileAtomically(FileName, PaletteFileBytes(Colours), Error);
}

TPaletteGrid PaletteGrid(int Count)
{
    struct TStep
    {
        int From;
        TPaletteGrid Grid;
    };
    static constexpr std::array<TStep, 20> Steps
        = { { { 61, { 16, 4 } }, { 57, { 15, 4 } }, { 53, { 14, 4 } }, { 49, { 13, 4 } }, { 45, { 12, 4 } },
            { 41, { 11, 4 } }, { 37, { 10, 4 } }, { 34, { 12, 3 } }, { 31, { 11, 3 } }, { 25, { 10, 3 } },
            { 23, { 12, 2 } }, { 21, { 11, 2 } }, { 19, { 10, 2 } }, { 17, { 9, 2 } }, { 15, { 8, 2 } },
            { 13, { 7, 2 } }, { 11, { 6, 2 } }, { 9, { 5, 2 } }, { 7, { 4, 2 } }, { 5, { 3, 2 } } } };
    // The steps are ordered by falling From, so the first one that Count reaches wins. For
    // example, 30 colours give 10 columns by 3 rows, and fewer than 5 give the default 2 by 2.
    for (const TStep& Step : Steps)
        if (Count >= Step.From)
            return Step.Grid;
    return {};
}
