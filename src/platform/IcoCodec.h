// Windows icon files.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>

// An icon's two images, both QImage::Format_RGB32 and of the same size. In the mask,
// white (0xFFFFFF) marks a transparent pixel and black an opaque one.
struct TIconImages
{
    QImage Color;
    QImage Mask;
};

// Reads the largest image of an icon file held in Data. Returns False, with a reason in
// Error, on a damaged, truncated, unsupported or too large file; Icon is then unchanged.
bool ReadIco(const QByteArray& Data, TIconImages& Icon, QString* Error = nullptr);

// Writes one icon of the images' own size to Device, a few rows at a time: a 24-bit colour
// image and a 1-bit mask (without a mask every pixel is opaque). False, with a reason in Error,
// for missing images or images of different sizes, a picture too large for an icon, no memory,
// or a device that refuses bytes.
bool WriteIco(const TIconImages& Icon, QIODevice& Device, QString* Error = nullptr);
// The same in memory; empty when it fails.
QByteArray WriteIco(const TIconImages& Icon);

// Writes Picture as one icon of its own size to Device, a few rows at a time, with every pixel
// of the colour Transparent (its 24 bits) transparent: white in the mask and black among the
// colours. No copy of the picture is made. Fails as the other.
bool WriteIco(const QImage& Picture, QRgb Transparent, QIODevice& Device, QString* Error = nullptr);
