// Copying pictures between canvases: plain, stretched nearest-neighbour and mirrored, with the
// copy modes. A rectangle whose Right is left of its Left (or Bottom above Top) covers the
// pixels Right..Left-1 in mirrored order, so Rect(W, 0, 0, H) flips a W-wide picture exactly.
#include "platform/Graphics.h"

#include <QRgb>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// One axis of a copy: the destination pixels First..First+Source.size()-1 and, for each, the
// source pixel it takes. Only destination pixels inside the destination image are listed and,
// when the mode reads the source, only those taking a pixel inside the source image.
struct TAxisMap
{
    int First = 0;
    std::vector<int> Source;
};

// A source size that sets no limit (for the modes that do not read the source).
constexpr std::int64_t Unlimited = -1;

// Maps the destination pixels of DestFrom..DestTo onto SrcFrom..SrcTo by pixel centres:
// destination pixel t (counted from the start) takes source pixel floor((t + 0.5) * SrcLen / DestLen).
TAxisMap MapAxis(std::int64_t DestFrom, std::int64_t DestTo, std::int64_t SrcFrom, std::int64_t SrcTo,
    int DestSize, std::int64_t SrcSize)
{
    TAxisMap Map;
    const std::int64_t DestLen = std::abs(DestTo - DestFrom);
    const std::int64_t SrcLen = std::abs(SrcTo - SrcFrom);
    if (DestLen == 0 || SrcLen == 0)
        return Map;
    const std::int64_t DestMin = std::min(DestFrom, DestTo);
    const std::int64_t SrcMin = std::min(SrcFrom, SrcTo);
    const bool Mirror = (DestTo < DestFrom) != (SrcTo < SrcFrom);
    const std::int64_t First = std::max<std::int64_t>(DestMin, 0);
    const std::int64_t Last = std::min<std::int64_t>(DestMin + DestLen, DestSize);
    if (First >= Last)
        return Map;
    std::vector<int> Taken;
    Taken.reserve(std::size_t(Last - First));
    std::int64_t FirstTaken = -1;
    for (std::int64_t D = First; D < Last; ++D) {
        std::int64_t T = D - DestMin;
        if (Mirror)
            T = DestLen - 1 - T;
        const auto Scaled
            = (static_cast<__int128>(2 * T + 1) * SrcLen) / (2 * static_cast<__int128>(DestLen));
        const std::int64_t S = SrcMin + static_cast<std::int64_t>(Scaled);
        if (SrcSize != Unlimited && (S < 0 || S >= SrcSize))
            continue; // the source runs monotonically, so the taken pixels form one block
        if (FirstTaken < 0)
            FirstTaken = D;
        Taken.push_back(static_cast<int>(S));
    }
    Map.First = static_cast<int>(FirstTaken);
    Map.Source = std::move(Taken);
    return Map;
}

bool ModeReadsSource(TCopyMode Mode)
{
    return Mode != cmDstInvert && Mode != cmBlackness && Mode != cmWhiteness;
}

// Whether the column map is one run of consecutive increasing source pixels.
bool IsStraightRun(const std::vector<int>& Columns)
{
    for (std::size_t I = 1; I < Columns.size(); ++I)
        if (Columns[I] != Columns[0] + int(I))
            return false;
    return true;
}

template <typename TOp>
void CopyPixels(QImage& Dest, const QImage* Src, const TAxisMap& Cols, const TAxisMap& Rows, TOp Op)
{
    const int Count = int(Cols.Source.size());
    for (std::size_t R = 0; R < Rows.Source.size(); ++R) {
        QRgb* D = reinterpret_cast<QRgb*>(Dest.scanLine(Rows.First + int(R))) + Cols.First;
        const QRgb* S = Src ? reinterpret_cast<const QRgb*>(Src->constScanLine(Rows.Source[R])) : nullptr;
        for (int C = 0; C < Count; ++C)
            D[C] = 0xFF000000u | Op(S ? S[Cols.Source[C]] : 0u, D[C]);
    }
}

// Copies with cmSrcCopy, a whole scan line at a time when no stretching is needed.
void CopySource(QImage& Dest, const QImage& Src, const TAxisMap& Cols, const TAxisMap& Rows)
{
    if (Src.format() == QImage::Format_RGB32 && IsStraightRun(Cols.Source)) {
        const std::size_t Bytes = Cols.Source.size() * sizeof(QRgb);
        for (std::size_t R = 0; R < Rows.Source.size(); ++R) {
            QRgb* D = reinterpret_cast<QRgb*>(Dest.scanLine(Rows.First + int(R))) + Cols.First;
            const QRgb* S = reinterpret_cast<const QRgb*>(Src.constScanLine(Rows.Source[R])) + Cols.Source[0];
            std::memcpy(D, S, Bytes);
        }
        return;
    }
    CopyPixels(Dest, &Src, Cols, Rows, [](QRgb S, QRgb) { return S; });
}

void ApplyCopyMode(
    TCopyMode Mode, QImage& Dest, const QImage* Src, const TAxisMap& Cols, const TAxisMap& Rows)
{
    switch (Mode) {
    case cmSrcCopy:
        CopySource(Dest, *Src, Cols, Rows);
        break;
    case cmSrcInvert:
        CopyPixels(Dest, Src, Cols, Rows, [](QRgb S, QRgb D) { return S ^ D; });
        break;
    case cmSrcAnd:
        CopyPixels(Dest, Src, Cols, Rows, [](QRgb S, QRgb D) { return S & D; });
        break;
    case cmSrcPaint:
        CopyPixels(Dest, Src, Cols, Rows, [](QRgb S, QRgb D) { return S | D; });
        break;
    case cmNotSrcCopy:
        CopyPixels(Dest, Src, Cols, Rows, [](QRgb S, QRgb) { return ~S; });
        break;
    case cmDstInvert:
        CopyPixels(Dest, nullptr, Cols, Rows, [](QRgb, QRgb D) { return ~D; });
        break;
    case cmBlackness:
        CopyPixels(Dest, nullptr, Cols, Rows, [](QRgb, QRgb) { return 0u; });
        break;
    case cmWhiteness:
        CopyPixels(Dest, nullptr, Cols, Rows, [](QRgb, QRgb) { return 0xFFFFFFu; });
        break;
    }
}

// Shifts a map's source pixels by -Offset (for a snapshot that starts at Offset).
void ShiftSource(TAxisMap& Map, int Offset)
{
    for (int& S : Map.Source)
        S -= Offset;
}

// One side of a copy: an image and where its top-left pixel lies in the coordinates of the
// rectangle given for it.
struct TCopySide
{
    const QImage* Image;
    TRect R;
    TPoint Origin;

    std::int64_t Left() const { return std::int64_t(R.Left) - Origin.X; }
    std::int64_t Right() const { return std::int64_t(R.Right) - Origin.X; }
    std::int64_t Top() const { return std::int64_t(R.Top) - Origin.Y; }
    std::int64_t Bottom() const { return std::int64_t(R.Bottom) - Origin.Y; }
};

// Copies the pixels of Src's rectangle into Dest's rectangle by the copy mode. Src may be Dest
// itself: the pixels read are then taken from a snapshot first.
bool CopyImageRect(
    QImage& Dest, const TRect& DestRect, TPoint DestOrigin, const TCopySide& From, TCopyMode Mode)
{
    if (Dest.isNull() || Dest.depth() != 32)
        return false;
    const TCopySide To { &Dest, DestRect, DestOrigin };
    if (!ModeReadsSource(Mode)) {
        // Nothing is read, so the whole destination rectangle is painted.
        const TAxisMap Cols = MapAxis(To.Left(), To.Right(), 0, 1, Dest.width(), Unlimited);
        const TAxisMap Rows = MapAxis(To.Top(), To.Bottom(), 0, 1, Dest.height(), Unlimited);
        if (Cols.Source.empty() || Rows.Source.empty())
            return false;
        ApplyCopyMode(Mode, Dest, nullptr, Cols, Rows);
        return true;
    }
    const QImage* Src = From.Image;
    if (!Src || Src->isNull())
        return false;
    TAxisMap Cols = MapAxis(To.Left(), To.Right(), From.Left(), From.Right(), Dest.width(), Src->width());
    TAxisMap Rows = MapAxis(To.Top(), To.Bottom(), From.Top(), From.Bottom(), Dest.height(), Src->height());
    if (Cols.Source.empty() || Rows.Source.empty())
        return false;
    QImage Snapshot;
    if (Src == &Dest || Src->depth() != 32) {
        const auto [MinX, MaxX] = std::minmax_element(Cols.Source.begin(), Cols.Source.end());
        const auto [MinY, MaxY] = std::minmax_element(Rows.Source.begin(), Rows.Source.end());
        const int X0 = *MinX;
        const int Y0 = *MinY;
        Snapshot = Src->copy(X0, Y0, *MaxX - X0 + 1, *MaxY - Y0 + 1).convertToFormat(QImage::Format_RGB32);
        if (Snapshot.isNull())
            return false;
        ShiftSource(Cols, X0);
        ShiftSource(Rows, Y0);
        Src = &Snapshot;
    }
    ApplyCopyMode(Mode, Dest, Src, Cols, Rows);
    return true;
}

} // namespace

void TCanvas::CopyRect(const TRect& Dest, const TCanvas& Source, const TRect& SourceRect)
{
    if (FTarget
        && CopyImageRect(
            *FTarget, Dest, FOrigin, TCopySide { Source.Target(), SourceRect, Source.Origin() }, FCopyMode))
        Changed();
}

void TCanvas::Draw(int X, int Y, const TBitmap& Graphic)
{
    if (!FTarget || Graphic.Empty())
        return;
    const TRect Whole = Rect(0, 0, Graphic.Width(), Graphic.Height());
    const TRect Dest = Rect(X, Y, X + Graphic.Width(), Y + Graphic.Height());
    if (CopyImageRect(*FTarget, Dest, FOrigin, TCopySide { &Graphic.Image(), Whole, {} }, FCopyMode))
        Changed();
}

void TCanvas::StretchDraw(const TRect& R, const TBitmap& Graphic)
{
    if (!FTarget || Graphic.Empty())
        return;
    const TRect Whole = Rect(0, 0, Graphic.Width(), Graphic.Height());
    if (CopyImageRect(*FTarget, R, FOrigin, TCopySide { &Graphic.Image(), Whole, {} }, FCopyMode))
        Changed();
}
