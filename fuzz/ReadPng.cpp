// Feeds arbitrary bytes to the PNG reader, from memory and through a device, then writes what
// it decoded and reads that back, which must give the same pixels.
#include "PictureReaderFuzz.h"
#include "platform/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    return FuzzPictureReader(
        Data, Size,
        [](const QByteArray& Bytes, QImage& Image, QString* Error) { return ReadPng(Bytes, Image, Error); },
        [](QIODevice& Device, QImage& Image) { return ReadPng(Device, Image); },
        [](const QImage& Image) {
            QByteArray Written;
            QImage Again;
            return WritePng(Image, Written) && ReadPng(Written, Again) && Again == Image;
        });
}
