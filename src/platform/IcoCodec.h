// Windows icon files.
#pragma once

#include <QByteArray>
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

// Encodes one icon of the images' own size: a 24-bit colour image and a 1-bit mask.
QByteArray WriteIco(const TIconImages& Icon);
