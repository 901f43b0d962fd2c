// What the JPEG and PNG codecs share: the bytes a device has left to read, writing into memory,
// and the 32-bit rows the writers take.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>

// The bytes left to read on Input. A sequential device (a pipe) tells no size; it counts as the
// largest file whose pixels stay within MaxPixelsPerByte.
qint64 BytesLeft(const QIODevice& Input, std::int64_t MaxPixelsPerByte);

// Runs Write into a buffer in memory that Reserve bytes are set aside for first (a guess of the
// size, so that it seldom grows); Out takes the bytes only when Write succeeds. Want of memory
// fails it with its reason.
bool WriteIntoMemory(
    const std::function<bool(QIODevice&, QString*)>& Write, qint64 Reserve, QByteArray& Out, QString* Error);

// Image in a format of 32-bit pixels 0xAARRGGBB (QImage::Format_RGB32 or Format_ARGB32, whose
// alpha the writers do not read): Image itself, or a converted copy; null without memory.
QImage Rgb32Rows(const QImage& Image);
