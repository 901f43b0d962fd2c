// Feeds arbitrary bytes to the JPEG reader, from memory and through a device, then writes what
// it decoded and reads that back.
#include "platform/JpegCodec.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const QByteArray Bytes(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    QImage Image;
    QString Error;
    const bool Read = ReadJpeg(Bytes, Image, &Error);
    QBuffer Device;
    Device.setData(Bytes);
    Device.open(QIODevice::ReadOnly);
    QImage FromDevice;
    if (ReadJpeg(Device, FromDevice) != Read || FromDevice != Image)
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
    QByteArray Written;
    if (!WriteJpeg(Image, 90, Written, &Error))
        std::abort();
    QImage Again;
    if (!ReadJpeg(Written, Again) || Again.size() != Image.size())
        std::abort(); // what was written must read back
    return 0;
}
