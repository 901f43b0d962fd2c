// The pixel format a picture file was stored in, kept with the bitmap read from it
// so that writing can keep the file's format when that loses nothing.
#pragma once

#include <QRgb>
#include <cstdint>
#include <vector>

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit };

struct TFileFormat
{
    TPixelFormat PixelFormat = pfDevice; // pfDevice: a picture not read from a bitmap file
    std::vector<QRgb> Palette;           // the colour table of a 1, 4 or 8-bit file
    std::uint32_t RedMask = 0;           // the bit-field masks of a 16 or 32-bit file (0: the standard ones)
    std::uint32_t GreenMask = 0;
    std::uint32_t BlueMask = 0;
};

// The largest picture any reader accepts: a side of at most MaxPictureSide pixels
// and at most MaxPicturePixels pixels in all.
constexpr int MaxPictureSide = 32000;
constexpr std::int64_t MaxPicturePixels = 400'000'000;

inline bool PictureSizeAllowed(std::int64_t Width, std::int64_t Height)
{
    return Width > 0 && Height > 0 && Width <= MaxPictureSide && Height <= MaxPictureSide
        && Width * Height <= MaxPicturePixels;
}
