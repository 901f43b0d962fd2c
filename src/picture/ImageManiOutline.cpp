// The two outline commands of the picture control: the edges of the areas of one colour, and
// every boundary between two colours, drawn into the picture in the pen colour.
#include "picture/ImageMani.h"

#include "util/ScopedValue.h"

#include <algorithm>

namespace {

constexpr QRgb Outside = 0xFFFFFFFFu; // no picture colour has these bits (they are masked)

// Reads and writes the picture's pixels as 24-bit keys; outside the picture reads give
// Outside and writes are ignored.
class TPixelGrid
{
public:
    explicit TPixelGrid(QImage& Image)
        : FImage(Image)
        , FWidth(Image.width())
        , FHeight(Image.height())
    {
    }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    QRgb At(int X, int Y) const
    {
        if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight)
            return Outside;
        return reinterpret_cast<const QRgb*>(FImage.constScanLine(Y))[X] & 0xFFFFFFu;
    }
    void Set(int X, int Y, QRgb Key)
    {
        if (X >= 0 && Y >= 0 && X < FWidth && Y < FHeight)
            reinterpret_cast<QRgb*>(FImage.scanLine(Y))[X] = 0xFF000000u | Key;
    }

private:
    QImage& FImage;
    int FWidth;
    int FHeight;
};

QRgb KeyOf(TColor C)
{
    return ToQRgb(C) & 0xFFFFFFu;
}

} // namespace

void TImageMani::TegnOmrids()
{
    if (Painting())
        return;
    const TFlagScope Busy(FPainting);
    {
        THourglass Wait;
        PrepareOutline();
        TPixelGrid Grid(Picture().Image());
        const QRgb Meta = KeyOf(MetaFarve());
        const QRgb Pen = KeyOf(PenColor());
        const auto Edge = [&](int X, int Y, int Dx, int Dy) {
            return Grid.At(X, Y) == Meta
                && (Grid.At(X + Dx, Y + Dy) != Meta || Grid.At(X - Dx, Y - Dy) != Meta);
        };
        // Outside the picture nothing matches, so the loops keep to it.
        for (int Y = std::max(Y1 + 1, 0); Y <= std::min(Y2 - 2, Grid.Height() - 1); ++Y) {
            int X = std::max(X1 + 1, 0);
            while (X <= std::min(X2 - 2, Grid.Width() - 1)) {
                if (Edge(X, Y, 1, 0)) {
                    Grid.Set(X, Y, Pen);
                    X += 2;
                } else {
                    ++X;
                }
            }
        }
        for (int X = std::max(X1 + 1, 0); X <= std::min(X2 - 2, Grid.Width() - 1); ++X) {
            int Y = std::max(Y1 + 1, 0);
            while (Y <= std::min(Y2 - 2, Grid.Height() - 1)) {
                if (Edge(X, Y, 0, 1)) {
                    Grid.Set(X, Y, Pen);
                    Y += 2;
                } else {
                    ++Y;
                }
            }
        }
    }
    FinishOutline();
}

void TImageMani::DrawOmrids()
{
    if (Painting())
        return;
    const TFlagScope Busy(FPainting);
    {
        THourglass Wait;
        PrepareOutline();
        TPixelGrid Grid(Picture().Image());
        const QRgb Pen = KeyOf(PenColor());
        // Pixels set earlier in the same pass count for the pixels after them.
        const auto Trace = [&](int X, int Y, int Dx, int Dy) {
            const QRgb Here = Grid.At(X, Y);
            const QRgb Next = Grid.At(X + Dx, Y + Dy);
            if (Here != Outside && Here != Pen && Here != Next && Next != Pen)
                Grid.Set(X, Y, Pen);
        };
        for (int Y = std::max(Y1, 0); Y <= std::min(Y2 - 1, Grid.Height() - 1); ++Y)
            for (int X = std::max(X1 + 1, 0); X <= std::min(X2 - 2, Grid.Width() - 1); ++X)
                Trace(X, Y, 1, 0);
        for (int X = std::max(X1, 0); X <= std::min(X2 - 1, Grid.Width() - 1); ++X)
            for (int Y = std::max(Y1 + 1, 0); Y <= std::min(Y2 - 2, Grid.Height() - 1); ++Y)
                Trace(X, Y, 0, 1);
    }
    FinishOutline();
}

void TImageMani::PrepareOutline()
{
    if (!Selected())
        WholePictureFocus();
    SaveUndo(Tekst("Annuller omrids", "Undo borderline"));
    NormaliseFocus();
    FR = Rect(X1, Y1, X2, Y2);
}

void TImageMani::FinishOutline()
{
    CopyToScreen(FR);
    SetModified(true);
    DoAutoPerform(false);
    SetObjekt(false, -1);
}
