/*
 * Shared plumbing for the image codecs: it sizes what an input device has left to read, runs a
 * writer into an in-memory buffer that hands its bytes over only when the writer succeeds, and
 * brings images into a 32-bit pixel layout.
 */
#include "platform/CodecSupport.h"

#include "platform/PictureMemory.h"

#include <QBuffer>

#include <algorithm>
#include <limits>
#include <new>

qint64 BytesLeft(const QIODevice& Input, std::int64_t MaxPixelsPerByte)
{
    // For a sequential device the result is qint64's largest value divided by MaxPixelsPerByte, so
    // multiplying it by MaxPixelsPerByte still fits in qint64.
    return Input.isSequential() ? std::numeric_limits<qint64>::max() / MaxPixelsPerByte
                                : Input.size() - Input.pos();
}

bool WriteIntoMemory(
    const std::function<bool(QIODevice&, QString*)>& Write, qint64 Reserve, QByteArray& Out, QString* Error)
{
    QByteArray Data;
    try {
        // The reservation is clamped to 0 to 1 GiB, so a negative or huge guess neither fails nor
        // over-reserves; Data still grows past it when the writer needs more.
        Data.reserve(static_cast<qsizetype>(std::clamp<qint64>(Reserve, 0, 1 << 30)));
        QBuffer Buffer(&Data);
        Buffer.open(QIODevice::WriteOnly);
        if (!Write(Buffer, Error))
            return false;
        Buffer.close();
    } catch (const std::bad_alloc&) {
        if (Error)
            *Error = QString::fromLatin1(NotEnoughMemory);
        return false;
    }
    Out = std::move(Data);
    return true;
}

QImage Rgb32Rows(const QImage& Image)
{
    if (Image.format() == QImage::Format_RGB32 || Image.format() == QImage::Format_ARGB32)
        return Image;
    return Image.convertToFormat(QImage::Format_RGB32);
}
