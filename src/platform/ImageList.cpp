/*
 * Keeps a list of ARGB32 entries, all of the list's size, whose alpha is only 255 or 0, and draws
 * them onto 32-bit canvases. Add, AddImage and AddMasked each crop their source into a new
 * transparent entry and store it through Append. Append, Delete, Clear and SetSize all fire
 * OnChange. GetBitmap and enabled drawing pass through Styled, which blends opaque pixels toward
 * the highlight colour by the drawing style. Disabled drawing skips the style and embosses the
 * dark pixels instead.
 */
#include "platform/ImageList.h"

#include "platform/Graphics.h"

#include <QRgb>
#include <algorithm>

namespace {

// The largest side of a list's images; larger sizes are cut down to it.
constexpr int MaxImageSide = 2048;

// Alpha 255 with no colour bits; OR-ing it into a colour makes that pixel opaque.
constexpr QRgb Opaque = 0xFF000000u;

bool IsOpaque(QRgb Pixel)
{
    // Entries hold only alpha 0 or 255, so any non-zero alpha counts as opaque.
    return qAlpha(Pixel) != 0;
}

// Mixes Part (0..100 per cent) of Over into the colour of Pixel, keeping it opaque.
QRgb Blend(QRgb Pixel, QRgb Over, int Part)
{
    // Rounds to the nearest value: A=200, B=0, Part=25 gives (15000+50)/100 = 150.
    auto Mix = [Part](int A, int B) { return (A * (100 - Part) + B * Part + 50) / 100; };
    return qRgb(
        Mix(qRed(Pixel), qRed(Over)), Mix(qGreen(Pixel), qGreen(Over)), Mix(qBlue(Pixel), qBlue(Over)));
}

bool IsDark(QRgb Pixel)
{
    // Weighted luminance in thousandths: grey 191 gives 191000, below 192000, so it is dark; grey
    // 192 is not.
    return qRed(Pixel) * 299 + qGreen(Pixel) * 587 + qBlue(Pixel) * 114 < 192 * 1000;
}

// Sets the canvas pixel (X, Y) when it is inside the canvas's image.
void PutPixel(QImage& Target, int X, int Y, QRgb Color)
{
    // Pixels that fall outside the canvas are dropped; this is how Draw clips.
    if (X >= 0 && Y >= 0 && X < Target.width() && Y < Target.height())
        reinterpret_cast<QRgb*>(Target.scanLine(Y))[X] = Opaque | Color;
}

} // namespace

TImageList::TImageList(int Width, int Height)
{
    SetSize(Width, Height);
}

void TImageList::SetSize(int NewWidth, int NewHeight)
{
    // Negative sizes become 0, which makes every later add return -1.
    FWidth = std::clamp(NewWidth, 0, MaxImageSide);
    FHeight = std::clamp(NewHeight, 0, MaxImageSide);
    // Old entries would break the rule that each entry is FWidth x FHeight, which every loop here
    // relies on.
    FImages.clear();
    Changed();
}

void TImageList::Changed()
{
    if (OnChange)
        OnChange(this);
}

int TImageList::Append(QImage Entry)
{
    FImages.push_back(std::move(Entry));
    Changed();
    return Count() - 1;
}

int TImageList::Add(const TBitmap& Image, const TBitmap* Mask)
{
    if (Image.Empty() || FWidth == 0 || FHeight == 0)
        return -1;
    QImage Entry(FWidth, FHeight, QImage::Format_ARGB32);
    // A failed allocation gives a null image, so the add returns -1 instead of writing into it.
    if (Entry.isNull())
        return -1;
    // Where the source is smaller than the list, the rest of the entry stays transparent.
    Entry.fill(Qt::transparent);
    const QImage& Source = Image.Image();
    // An empty mask bitmap is treated as no mask.
    const QImage* MaskImage = Mask && !Mask->Empty() ? &Mask->Image() : nullptr;
    const int W = std::min(FWidth, Source.width());
    const int H = std::min(FHeight, Source.height());
    for (int Y = 0; Y < H; ++Y) {
        const QRgb* S = reinterpret_cast<const QRgb*>(Source.constScanLine(Y));
        QRgb* D = reinterpret_cast<QRgb*>(Entry.scanLine(Y));
        const QRgb* M = MaskImage && Y < MaskImage->height()
            ? reinterpret_cast<const QRgb*>(MaskImage->constScanLine(Y))
            : nullptr;
        for (int X = 0; X < W; ++X) {
            // With a mask, a pixel is shown only where a mask pixel exists and its 24 colour bits
            // are black. Source pixels beyond the mask's rows or columns stay hidden.
            const bool Shown = !MaskImage || (M && X < MaskImage->width() && (M[X] & 0xFFFFFFu) == 0);
            D[X] = (S[X] & 0xFFFFFFu) | (Shown ? Opaque : 0u);
        }
    }
    return Append(std::move(Entry));
}

int TImageList::AddImage(const QImage& Image)
{
    if (Image.isNull() || FWidth == 0 || FHeight == 0)
        return -1;
    QImage Entry(FWidth, FHeight, QImage::Format_ARGB32);
    if (Entry.isNull())
        return -1;
    Entry.fill(Qt::transparent);
    // The conversion lets the loop read alpha as 32-bit words from a source of any format.
    const QImage Source = Image.convertToFormat(QImage::Format_ARGB32);
    const int W = std::min(FWidth, Source.width());
    const int H = std::min(FHeight, Source.height());
    for (int Y = 0; Y < H; ++Y) {
        const QRgb* S = reinterpret_cast<const QRgb*>(Source.constScanLine(Y));
        QRgb* D = reinterpret_cast<QRgb*>(Entry.scanLine(Y));
        for (int X = 0; X < W; ++X)
            D[X] = (S[X] & 0xFFFFFFu) | (qAlpha(S[X]) >= 128 ? Opaque : 0u);
    }
    return Append(std::move(Entry));
}

int TImageList::AddMasked(const TBitmap& Image, TColor MaskColor)
{
    // The entry is first added without a mask, so every cropped pixel is opaque; key-coloured
    // pixels are then cleared.
    const int Index = Add(Image);
    if (Index < 0)
        return Index;
    // Only the 24 colour bits are compared, so the entry's alpha never prevents a match.
    const QRgb Key = ToQRgb(MaskColor) & 0xFFFFFFu;
    QImage& Entry = FImages[std::size_t(Index)];
    for (int Y = 0; Y < FHeight; ++Y) {
        QRgb* D = reinterpret_cast<QRgb*>(Entry.scanLine(Y));
        for (int X = 0; X < FWidth; ++X)
            if ((D[X] & 0xFFFFFFu) == Key)
                D[X] = Key;
    }
    return Index;
}

void TImageList::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        return;
    FImages.erase(FImages.begin() + Index);
    Changed();
}

void TImageList::Clear()
{
    FImages.clear();
    Changed();
}

QImage TImageList::Entry(int Index) const
{
    return Index >= 0 && Index < Count() ? FImages[std::size_t(Index)] : QImage();
}

// The entry with the drawing style's blend applied to its opaque pixels.
QImage TImageList::Styled(int Index) const
{
    // Does no range check; each caller checks Index first.
    QImage Result = FImages[std::size_t(Index)];
    const int Part = FDrawingStyle == dsSelected ? 50 : FDrawingStyle == dsFocus ? 25 : 0;
    if (Part == 0)
        return Result;
    const QRgb Highlight = ToQRgb(clHighlight);
    for (int Y = 0; Y < Result.height(); ++Y) {
        QRgb* D = reinterpret_cast<QRgb*>(Result.scanLine(Y));
        for (int X = 0; X < Result.width(); ++X)
            if (IsOpaque(D[X]))
                D[X] = Blend(D[X], Highlight, Part);
    }
    return Result;
}

bool TImageList::GetBitmap(int Index, TBitmap& Out) const
{
    if (Index < 0 || Index >= Count())
        return false;
    const QImage Image = Styled(Index);
    Out.SetSize(FWidth, FHeight);
    Out.SetFileFormat(TFileFormat());
    QImage& Target = Out.Image();
    // The brush colour shows through wherever the entry is transparent.
    Target.fill(ToQRgb(Out.Canvas().Brush().Color()));
    for (int Y = 0; Y < FHeight; ++Y) {
        const QRgb* S = reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
        QRgb* D = reinterpret_cast<QRgb*>(Target.scanLine(Y));
        for (int X = 0; X < FWidth; ++X)
            if (IsOpaque(S[X]))
                D[X] = Opaque | S[X];
    }
    return true;
}

void TImageList::Draw(TCanvas& Canvas, int X, int Y, int Index, bool Enabled) const
{
    QImage* Target = Canvas.Target();
    // Pixels are written as QRgb words, so only 32-bit targets are drawn on.
    if (Index < 0 || Index >= Count() || !Target || Target->isNull() || Target->depth() != 32)
        return;
    if (Enabled) {
        const QImage Image = Styled(Index);
        for (int Row = 0; Row < FHeight; ++Row) {
            const QRgb* S = reinterpret_cast<const QRgb*>(Image.constScanLine(Row));
            for (int Col = 0; Col < FWidth; ++Col)
                if (IsOpaque(S[Col]))
                    PutPixel(*Target, X + Col, Y + Row, S[Col]);
        }
    } else {
        // A disabled image uses the raw entry; the drawing style is not applied.
        const QImage& Image = FImages[std::size_t(Index)];
        const QRgb Light = ToQRgb(clBtnHighlight);
        const QRgb Shadow = ToQRgb(clBtnShadow);
        // The light pass runs first and the shadow pass second, so the shadow covers the light
        // where they overlap. For a lone dark pixel at (0,0), light lands at (1,1) and shadow at
        // (0,0).
        for (const auto& [Color, Offset] : { std::pair { Light, 1 }, std::pair { Shadow, 0 } })
            for (int Row = 0; Row < FHeight; ++Row) {
                const QRgb* S = reinterpret_cast<const QRgb*>(Image.constScanLine(Row));
                for (int Col = 0; Col < FWidth; ++Col)
                    if (IsOpaque(S[Col]) && IsDark(S[Col]))
                        PutPixel(*Target, X + Col + Offset, Y + Row + Offset, Color);
            }
    }
    // Listeners are told once, after all the pixels are drawn.
    if (Canvas.OnChange)
        Canvas.OnChange(&Canvas);
}
