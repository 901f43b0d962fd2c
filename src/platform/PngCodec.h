// PNG files through libpng.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>

#include <cstdint>

// A PNG picture may hold at most this many pixels per byte of its file. Deflate packs at most
// about 1032 bytes into one, and the smallest PNG pixel takes an eighth of a byte; a damaged file
// that claims a huge size is refused before anything is allocated.
inline constexpr std::int64_t MaxPngPixelsPerByte = 10000;

// Decodes a PNG file held in Data into Image (QImage::Format_RGB32). Every flavour reads: 1 to
// 16 bits, grey, palette or RGB, with an alpha channel or a transparent colour (tRNS),
// interlaced or not. Transparent and translucent pixels are composed over white, as the
// picture shows on paper. Returns False, with a reason in Error, on a damaged, truncated,
// unsupported or too large file; Image is then unchanged.
bool ReadPng(const QByteArray& Data, QImage& Image, QString* Error = nullptr);

// The same from an open device, read from its current position a chunk at a time, so a large
// file is never held whole in memory.
bool ReadPng(QIODevice& Input, QImage& Image, QString* Error = nullptr);

// Reads the PNG file FileName a chunk at a time; a file larger than MaxBytes is refused.
bool ReadPngFile(
    const QString& FileName, QImage& Image, QString* Error = nullptr, qint64 MaxBytes = qint64(2) << 30);

// Encodes Image as an opaque PNG (an alpha channel is not written): with a palette of the fewest
// bits a pixel when the picture has at most 256 colours, else as 8-bit RGB. Both keep every
// pixel exactly. A device that refuses bytes fails the write.
bool WritePng(const QImage& Image, QIODevice& Out, QString* Error = nullptr);

// The same in memory.
bool WritePng(const QImage& Image, QByteArray& Out, QString* Error = nullptr);
