// The checks of the fuzz targets of the picture codecs that read into an opaque 32-bit image:
// the bytes read the same from memory and through a device, every failure has a reason, and a
// picture that was read is opaque and survives being written and read again (Check).
#pragma once

#include <QBuffer>
#include <QImage>
#include <QString>

#include <cstdint>
#include <cstdlib>

// ReadMemory(const QByteArray&, QImage&, QString*), ReadDevice(QIODevice&, QImage&) and
// WrittenBack(const QImage&): whether writing the picture and reading it again gives what
// the codec promises.
template <typename TReadMemory, typename TReadDevice, typename TWrittenBack>
int FuzzPictureReader(const std::uint8_t* Data, std::size_t Size, TReadMemory&& ReadMemory,
    TReadDevice&& ReadDevice, TWrittenBack&& WrittenBack)
{
    const QByteArray Bytes(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    QImage Image;
    QString Error;
    const bool Read = ReadMemory(Bytes, Image, &Error);
    QBuffer Device;
    Device.setData(Bytes);
    Device.open(QIODevice::ReadOnly);
    QImage FromDevice;
    if (ReadDevice(Device, FromDevice) != Read || FromDevice != Image)
        std::abort(); // the file reads the same from memory and from a device
    if (!Read) {
        if (Error.isEmpty())
            std::abort(); // every failure has a reason
        return 0;
    }
    if (Image.format() != QImage::Format_RGB32 || Image.isNull())
        std::abort();
    for (int Y = 0; Y < Image.height(); ++Y) {
        const auto* Row = reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
        for (int X = 0; X < Image.width(); ++X)
            if (qAlpha(Row[X]) != 255)
                std::abort(); // the picture is opaque
    }
    if (!WrittenBack(Image))
        std::abort();
    return 0;
}
