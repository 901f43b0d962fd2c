// The canvas's flood fill: a scan-line fill over an explicit stack with a visited mask, so
// that every pixel is tested once and the fill ends whatever the brush paints.
#include "platform/Graphics.h"
#include "platform/RasterOps.h"

#include <QRgb>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// A run of pixels X1..X2 (inclusive) of row Y, already marked visited, whose neighbours
// still have to be looked at.
struct TSpan
{
    int X1;
    int X2;
    int Y;
};

// The bits of the 8-pixel brush pattern of row Y: bit i set when the brush paints x with x & 7 == i.
std::uint8_t PatternRow(TBrushStyle Style, int Y)
{
    std::uint8_t Bits = 0;
    for (int I = 0; I < 8; ++I)
        if (BrushCovers(Style, I, Y))
            Bits = static_cast<std::uint8_t>(Bits | (1u << I));
    return Bits;
}

// Paints X1..X2 of a row with the brush colour where the row's pattern bits say so; the
// pattern is fixed to the canvas's coordinates, whose column 0 is the row's column -OriginX.
void PaintSpan(QRgb* Row, int X1, int X2, std::uint8_t Pattern, QRgb Color, int OriginX)
{
    if (Pattern == 0xFF) {
        std::fill(Row + X1, Row + X2 + 1, Color);
        return;
    }
    if (Pattern == 0)
        return;
    for (int X = X1; X <= X2; ++X)
        if (Pattern & (1u << ((X + OriginX) & 7)))
            Row[X] = Color;
}

// The fill proper. Inside(P) tells whether an (untouched) pixel belongs to the area; it is only
// asked about pixels not visited yet, which the fill has not painted, so it sees the original
// picture whatever the brush did. Start is in the image's pixels; the image's top-left pixel is
// Origin of the canvas's coordinates, which the brush pattern follows.
template <typename TInside>
void ScanLineFill(QImage& Image, TPoint Start, TPoint Origin, TInside Inside, TBrushStyle Style, QRgb Color)
{
    const int W = Image.width();
    const int H = Image.height();
    std::vector<std::uint8_t> Visited(std::size_t(W) * std::size_t(H), 0);
    uchar* const Bits = Image.bits();
    const qsizetype Stride = Image.bytesPerLine();
    auto RowAt = [&](int Y) { return reinterpret_cast<QRgb*>(Bits + Stride * Y); };
    auto MaskAt = [&](int Y) { return Visited.data() + std::size_t(W) * std::size_t(Y); };

    std::uint8_t Patterns[8];
    for (int I = 0; I < 8; ++I)
        Patterns[I] = PatternRow(Style, I);

    std::vector<TSpan> Stack;
    MaskAt(Start.Y)[Start.X] = 1;
    Stack.push_back({ Start.X, Start.X, Start.Y });

    // Marks the runs of unvisited area pixels of row Y between X1 and X2 and pushes each run.
    auto QueueRuns = [&](int X1, int X2, int Y) {
        const QRgb* Row = RowAt(Y);
        std::uint8_t* Mask = MaskAt(Y);
        int X = X1;
        while (X <= X2) {
            while (X <= X2 && (Mask[X] || !Inside(Row[X])))
                ++X;
            if (X > X2)
                break;
            const int RunStart = X;
            while (X <= X2 && !Mask[X] && Inside(Row[X]))
                Mask[X++] = 1;
            Stack.push_back({ RunStart, X - 1, Y });
        }
    };

    while (!Stack.empty()) {
        TSpan Span = Stack.back();
        Stack.pop_back();
        const QRgb* Row = RowAt(Span.Y);
        std::uint8_t* Mask = MaskAt(Span.Y);
        // Grow the run sideways over area pixels nobody has reached yet.
        while (Span.X1 > 0 && !Mask[Span.X1 - 1] && Inside(Row[Span.X1 - 1]))
            Mask[--Span.X1] = 1;
        while (Span.X2 < W - 1 && !Mask[Span.X2 + 1] && Inside(Row[Span.X2 + 1]))
            Mask[++Span.X2] = 1;
        PaintSpan(RowAt(Span.Y), Span.X1, Span.X2, Patterns[(Span.Y + Origin.Y) & 7], Color, Origin.X);
        if (Span.Y > 0)
            QueueRuns(Span.X1, Span.X2, Span.Y - 1);
        if (Span.Y < H - 1)
            QueueRuns(Span.X1, Span.X2, Span.Y + 1);
    }
}

} // namespace

void TCanvas::FloodFill(int X, int Y, TColor Color, TFillStyle FillStyle)
{
    if (!OnTarget(X, Y) || FTarget->depth() != 32)
        return;
    const TPoint Start = Point(X - FOrigin.X, Y - FOrigin.Y);
    const QRgb Key = ToQRgb(Color) & 0xFFFFFFu;
    const QRgb Begin = reinterpret_cast<const QRgb*>(FTarget->constScanLine(Start.Y))[Start.X] & 0xFFFFFFu;
    const QRgb Paint = ToQRgb(FBrush.Color());
    if (FillStyle == fsSurface) {
        if (Begin != Key)
            return;
        ScanLineFill(
            *FTarget, Start, FOrigin, [Key](QRgb P) { return (P & 0xFFFFFFu) == Key; }, FBrush.Style(),
            Paint);
    } else {
        if (Begin == Key)
            return;
        ScanLineFill(
            *FTarget, Start, FOrigin, [Key](QRgb P) { return (P & 0xFFFFFFu) != Key; }, FBrush.Style(),
            Paint);
    }
    Changed();
}
