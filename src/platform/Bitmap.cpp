/*
 * Keeps a picture as a QImage together with a TCanvas that draws onto that image member. A move
 * hands the canvas over and retargets it to the receiving bitmap's image. The source is left with
 * an empty image and a fresh canvas. Size changes go through SetSize, which clamps and skips no-op
 * sizes before Resize reallocates. Assign takes the source's QImage by assignment, while CopyFrom
 * writes the pixels into this bitmap's own buffer, reusing it when the layout matches. AssignImage
 * converts foreign images to 32-bit RGB.
 */
#include "platform/Graphics.h"
#include "platform/PictureMemory.h"

#include <algorithm>
#include <cstring>
#include <new>

TBitmap::TBitmap()
    : FCanvas(std::make_unique<TCanvas>(&FImage))
{
}

TBitmap::TBitmap(int Width, int Height)
    : TBitmap()
{
    SetSize(Width, Height);
}

TBitmap::TBitmap(TBitmap&& Other) noexcept
    : FImage(std::move(Other.FImage))
    , FCanvas(std::move(Other.FCanvas))
    , FFileFormat(std::move(Other.FFileFormat))
{
    // The moved canvas still points at Other's image member; retargeting makes it draw into this
    // bitmap.
    FCanvas->SetTarget(&FImage);
    Other.FImage = QImage();
    // Other gets its own canvas on its empty image, so it stays usable after the move.
    Other.FCanvas = std::make_unique<TCanvas>(&Other.FImage);
}

TBitmap& TBitmap::operator=(TBitmap&& Other) noexcept
{
    if (this != &Other) {
        FImage = std::move(Other.FImage);
        FCanvas = std::move(Other.FCanvas);
        FFileFormat = std::move(Other.FFileFormat);
        FCanvas->SetTarget(&FImage);
        Other.FImage = QImage();
        Other.FCanvas = std::make_unique<TCanvas>(&Other.FImage);
    }
    return *this;
}

TBitmap::~TBitmap() = default;

void TBitmap::SetWidth(int Value)
{
    SetSize(Value, Height());
}

void TBitmap::SetHeight(int Value)
{
    SetSize(Width(), Value);
}

void TBitmap::SetSize(int NewWidth, int NewHeight)
{
    // Negative sizes count as 0; for example, SetSize(-5, 10) asks for 0×10, which Resize turns
    // into a null image.
    NewWidth = std::max(NewWidth, 0);
    NewHeight = std::max(NewHeight, 0);
    if (NewWidth == Width() && NewHeight == Height())
        return;
    Resize(NewWidth, NewHeight);
}

// A new image of the asked size: the old content at the top left, the rest in the brush colour.
void TBitmap::Resize(int NewWidth, int NewHeight)
{
    if (NewWidth == 0 || NewHeight == 0) {
        FImage = QImage();
        return;
    }
    QImage Resized = NewPictureImage(NewWidth, NewHeight);
    if (Resized.isNull())
        throw std::bad_alloc();
    Resized.fill(ToQRgb(FCanvas->Brush().Color()));
    const int KeepWidth = std::min(NewWidth, Width());
    const int KeepHeight = std::min(NewHeight, Height());
    for (int Y = 0; Y < KeepHeight; ++Y)
        std::memcpy(Resized.scanLine(Y), FImage.constScanLine(Y), std::size_t(KeepWidth) * 4);
    FImage = std::move(Resized);
}

void TBitmap::Assign(const TBitmap& Source)
{
    if (&Source == this)
        return;
    FImage = Source.FImage;
    FFileFormat = Source.FFileFormat;
}

void TBitmap::CopyFrom(const TBitmap& Source)
{
    if (&Source == this)
        return;
    if (Source.Empty()) {
        FImage = QImage();
        FFileFormat = Source.FFileFormat;
        return;
    }
    const QImage& From = Source.FImage;
    // Reuse needs equal size, format and row length, plus unshared data, so writing through bits()
    // changes no other image.
    const bool Reusable = FImage.size() == From.size() && FImage.format() == From.format()
        && FImage.bytesPerLine() == From.bytesPerLine() && FImage.isDetached();
    if (!Reusable) {
        // Without memory for the copy the bitmap keeps what it held.
        QImage Fresh = NewPictureImage(From.width(), From.height());
        if (Fresh.isNull())
            throw std::bad_alloc();
        FImage = std::move(Fresh);
    }
    // Equal row lengths allow one copy of the whole buffer; otherwise each row copies width×4
    // bytes and leaves the padding alone.
    if (FImage.bytesPerLine() == From.bytesPerLine())
        std::memcpy(FImage.bits(), From.constBits(), std::size_t(From.sizeInBytes()));
    else
        for (int Y = 0; Y < From.height(); ++Y)
            std::memcpy(FImage.scanLine(Y), From.constScanLine(Y), std::size_t(From.width()) * 4);
    FFileFormat = Source.FFileFormat;
}

void TBitmap::AssignImage(const QImage& Source)
{
    if (Source.isNull() || Source.width() == 0 || Source.height() == 0)
        FImage = QImage();
    else if (Source.format() == QImage::Format_RGB32)
        FImage = Source;
    else
        FImage = Source.convertToFormat(QImage::Format_RGB32);
    // The image brings no file layout with it, so the format goes back to its default.
    FFileFormat = TFileFormat();
}
