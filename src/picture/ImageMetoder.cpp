/*
 * Gives the picture control its colour helpers, its colour-picker report and its file input and
 * output. Reading hands the whole job to LoadPictureFile, then records the file name and can
 * resize the control. Writing removes the focus, picks a codec by the file's kind and goes through
 * WriteFileAtomically, so a failed write leaves no half-written file. Both clear FFileError at the
 * start and fill it on failure, and FFilnavn changes only on success. The transparent-colour
 * helpers choose, in a fixed order of preference, a colour that differs from the colours given.
 */
#include "picture/ImageMetoder.h"

#include "platform/Files.h"
#include "platform/IcoCodec.h"
#include "platform/JpegCodec.h"
#include "platform/Numerics.h"
#include "platform/PngCodec.h"
#include "util/PictureFiles.h"

#include <cstdlib>
#include <cstring>

#include <algorithm>
#include <initializer_list>

namespace {

// A linear search over a short literal list, used by the transparent-colour choices.
bool AnyIs(std::initializer_list<TColor> Colors, TColor C)
{
    return std::find(Colors.begin(), Colors.end(), C) != Colors.end();
}

// The image is captured by reference; this is sound only because WriteFileAtomically calls the
// lambda before returning, while Bitmap is still alive.
bool WriteJpegFile(const QString& FileName, const TBitmap& Bitmap, int Quality, QString& Error)
{
    const QImage& Image = Bitmap.Image();
    return WriteFileAtomically(
        FileName,
        [&Image, Quality](
            QIODevice& Device, QString* Reason) { return WriteJpeg(Image, Quality, Device, Reason); },
        &Error);
}

// An opaque PNG: with a palette when the picture has at most 256 colours, else RGB.
bool WritePngFile(const QString& FileName, const TBitmap& Bitmap, QString& Error)
{
    const QImage& Image = Bitmap.Image();
    return WriteFileAtomically(
        FileName, [&Image](QIODevice& Device, QString* Reason) { return WritePng(Image, Device, Reason); },
        &Error);
}

// Pure white is the transparent colour of the icons the program writes.
bool WriteIcoFile(const QString& FileName, const TBitmap& Bitmap, QString& Error)
{
    const QImage& Image = Bitmap.Image();
    return WriteFileAtomically(
        FileName,
        [&Image](
            QIODevice& Device, QString* Reason) { return WriteIco(Image, ToQRgb(clWhite), Device, Reason); },
        &Error);
}

} // namespace

TImageMetoder::TImageMetoder(QWidget* Parent)
    : TImageFocus(Parent)
{
}

// The error is cleared first, so a successful read leaves no stale reason behind; FFilnavn and the
// resize happen only after the load has succeeded.
bool TImageMetoder::ReadPictureFile(const QString& FileName, TBitmap& Target, bool Resize)
{
    FFileError.clear();
    // An icon's transparent pixels become white (the reader's default), the transparent colour
    // of the icons the control writes.
    if (!LoadPictureFile(FileName, Target, TPictureReading(), &FFileError))
        return false;
    FFilnavn = FileName;
    if (Resize)
        AutoDimensioner();
    return true;
}

bool TImageMetoder::WritePictureFile(const QString& FileName, const TBitmap& Bitmap)
{
    // The focus is removed even when the write then fails on an empty picture or an unknown
    // extension.
    FjernFocus();
    FFileError.clear();
    if (Bitmap.Empty()) {
        FFileError = QStringLiteral("The picture is empty.");
        return false;
    }
    bool Written = false;
    switch (PictureKindOf(FileName)) {
    case TPictureKind::Bmp:
        Written = Bitmap.SaveToFile(FileName, &FFileError);
        break;
    case TPictureKind::Jpeg:
        Written = WriteJpegFile(FileName, Bitmap, JpgKvalitet(), FFileError);
        break;
    case TPictureKind::Ico:
        Written = WriteIcoFile(FileName, Bitmap, FFileError);
        break;
    case TPictureKind::Png:
        Written = WritePngFile(FileName, Bitmap, FFileError);
        break;
    // No codec is tried here: Written stays False and the error text explains why.
    case TPictureKind::None:
        FFileError = QStringLiteral("The file name has no picture extension (bmp, jpg, ico or png).");
        break;
    }
    if (!Written)
        return false;
    FFilnavn = FileName;
    return true;
}

bool TImageMetoder::ReproducerCB(TBitmap& Bitmap) const
{
    // Computed in 64 bits so the difference of two extreme ints cannot overflow, and with abs so
    // the corner order does not matter: X1 = 10, X2 = 3 gives W = 8.
    const std::int64_t W = std::abs(std::int64_t(X2) - X1) + 1;
    const std::int64_t H = std::abs(std::int64_t(Y2) - Y1) + 1;
    if (Bitmap.Empty() || !PictureSizeAllowed(W, H))
        return false;
    QImage Tiles(int(W), int(H), QImage::Format_RGB32);
    if (Tiles.isNull())
        return false;
    const QImage& Tile = Bitmap.Image();
    const int TileW = Tile.width();
    for (int Y = 0; Y < Tiles.height(); ++Y) {
        // Y modulo the tile's height repeats the rows. Each copy takes at most what is left of the
        // row, so for a width of 10 and a tile of 4 the copies start at 0, 4 and 8, and the last
        // one copies 2 pixels.
        const auto* From = reinterpret_cast<const QRgb*>(Tile.constScanLine(Y % Tile.height()));
        auto* To = reinterpret_cast<QRgb*>(Tiles.scanLine(Y));
        for (int X = 0; X < Tiles.width(); X += TileW)
            std::memcpy(To + X, From, std::size_t(std::min(TileW, Tiles.width() - X)) * sizeof(QRgb));
    }
    Bitmap.AssignImage(Tiles);
    return true;
}

// TransFarve is preferred, then white. Only when both are taken does red or blue come in: red
// unless one of the two colours is red, in which case blue.
TColor TImageMetoder::GetTransCol2(TColor F1, TColor F2) const
{
    if (!AnyIs({ F1, F2 }, TransFarve()))
        return TransFarve();
    if (!AnyIs({ F1, F2 }, clWhite))
        return clWhite;
    if (AnyIs({ F1, F2 }, clRed))
        return clBlue;
    return clRed;
}

// Tries TransFarve, then white, then red. Once all three are taken, the choice is yellow when blue
// is among the four colours, and green otherwise.
TColor TImageMetoder::GetTransCol4(TColor F1, TColor F2, TColor F3, TColor F4) const
{
    const std::initializer_list<TColor> Colors = { F1, F2, F3, F4 };
    if (!AnyIs(Colors, TransFarve()))
        return TransFarve();
    if (!AnyIs(Colors, clWhite))
        return clWhite;
    if (!AnyIs(Colors, clRed))
        return clRed;
    if (AnyIs(Colors, clBlue))
        return clYellow;
    return clGreen;
}

TColor TImageMetoder::GetTransCol1(TColor F)
{
    // The mask also drops everything above the lower three bytes. A red value of 200 becomes 0,
    // and 50 becomes 255.
    const int Red = GetRValue(F) >= 128 ? 0 : 255;
    return (F & 0xFFFF00) | Red;
}

void TImageMetoder::HentRGB(TColor F, std::uint8_t& R, std::uint8_t& G, std::uint8_t& B)
{
    R = std::uint8_t(GetRValue(F));
    G = std::uint8_t(GetGValue(F));
    B = std::uint8_t(GetBValue(F));
}

TColor TImageMetoder::RandomColor()
{
    return RGB(Random(255), Random(255), Random(255));
}

void TImageMetoder::PixelInfo(int X, int Y, Qt::MouseButton Button)
{
    if (!OnPixelInfo)
        return;
    // The screen shows the picture 1:1, so the picture gives the pixel as displayed
    // (without the focus outline); outside the picture there is nothing to report.
    const TColor Farve = Picture().Canvas().Pixels(X, Y);
    // A point outside the picture gives clInvalid, and then no event is raised at all.
    if (Farve == clInvalid)
        return;
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    HentRGB(Farve, R, G, B);
    OnPixelInfo(this, X, Y, R, G, B, Farve, Button);
}
