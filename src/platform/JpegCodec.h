// JPEG files through libjpeg-turbo.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QSize>
#include <QString>

// Decodes a JPEG file held in Data into Image (QImage::Format_RGB32), upright: a photo whose
// EXIF orientation says it was stored turned or mirrored is turned back, as every photo viewer
// shows it (the program writes no EXIF, so a saved picture is never turned twice). Returns False,
// with a reason in Error, on a damaged, truncated, unsupported or too large file.
bool ReadJpeg(const QByteArray& Data, QImage& Image, QString* Error = nullptr);

// The same from an open device, read from its current position a chunk at a time, so a large
// file is never held whole in memory.
bool ReadJpeg(QIODevice& Input, QImage& Image, QString* Error = nullptr);

// Reads the JPEG file FileName a chunk at a time; a file larger than MaxBytes is refused.
bool ReadJpegFile(
    const QString& FileName, QImage& Image, QString* Error = nullptr, qint64 MaxBytes = qint64(2) << 30);

// Reads the JPEG file FileName shrunk by the decoder itself (scales 1/8, 2/8 ... 8/8) to the
// smallest picture that is still at least AtLeast in both directions, which costs a fraction
// of a whole decoding; FullSize gets the picture's own size. For thumbnails.
bool ReadJpegFileReduced(const QString& FileName, const QSize& AtLeast, QImage& Image, QSize& FullSize,
    QString* Error = nullptr, qint64 MaxBytes = qint64(2) << 30);

// Encodes Image as a baseline JPEG with the quality clamped to 1..100.
bool WriteJpeg(const QImage& Image, int Quality, QByteArray& Out, QString* Error = nullptr);

// The same straight to an open device a chunk at a time; a device that refuses bytes fails it.
bool WriteJpeg(const QImage& Image, int Quality, QIODevice& Out, QString* Error = nullptr);
