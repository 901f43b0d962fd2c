// Level 4 of the picture editor control: the colour routines, the colour picker, and the
// reading and writing of picture files by their extension.
#pragma once

#include "picture/ImageFocus.h"

#include <cstdint>

class TImageMetoder : public TImageFocus
{
public:
    explicit TImageMetoder(QWidget* Parent = nullptr);

    // A transparent colour that differs from both colours, and from all four.
    TColor GetTransCol2(TColor F1, TColor F2) const;
    TColor GetTransCol4(TColor F1, TColor F2, TColor F3, TColor F4) const;
    // F with its red component turned over: 0 when it was 128 or more, else 255.
    static TColor GetTransCol1(TColor F);
    static void HentRGB(TColor F, std::uint8_t& R, std::uint8_t& G, std::uint8_t& B);
    // Red, green and blue each uniform over 0..254.
    static TColor RandomColor();

    // The path of the file the picture was last read from or written to.
    QString Filnavn() const { return FFilnavn; }
    // Why the last reading or writing of a picture file failed.
    QString FileError() const { return FFileError; }

    // Reads a BMP, JPEG, ICO or PNG file by its kind (util/PictureFiles: the extension after the
    // last ".", without regard to case) into Target; an icon's transparent pixels become
    // white. On success Filnavn becomes FileName and, with Resize, the control takes the
    // picture's size. A missing, unknown or damaged file gives False (the reason in FileError)
    // and leaves Target as it was.
    bool ReadPictureFile(const QString& FileName, TBitmap& Target, bool Resize);
    // Writes Bitmap as a BMP, JPEG (quality JpgKvalitet), ICO (pure white transparent) or opaque
    // PNG file by its kind, through a temporary file: a failure, also for want of memory, gives False with
    // the reason in FileError and leaves an existing file untouched.
    bool WritePictureFile(const QString& FileName, const TBitmap& Bitmap);

    // Replaces Bitmap by tiles of itself that fill (X2 - X1 + 1) x (Y2 - Y1 + 1) pixels,
    // the last row and column cut off. False, and Bitmap unchanged, when Bitmap is empty
    // or the area too large.
    bool ReproducerCB(TBitmap& Bitmap) const;

    std::function<void(TImageCurs* Sender, int X, int Y, std::uint8_t R, std::uint8_t G, std::uint8_t B,
        TColor Farve, Qt::MouseButton Button)>
        OnPixelInfo;

protected:
    // The colour picker (tool 100): reports the pixel under the press.
    void PixelInfo(int X, int Y, Qt::MouseButton Button);

    QString FFilnavn;
    QString FFileError;
};
