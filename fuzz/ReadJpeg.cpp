// Feeds arbitrary bytes to the JPEG reader, from memory and through a device, then writes what
// it decoded and reads that back.
#include "PictureReaderFuzz.h"
#include "platform/JpegCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    return FuzzPictureReader(
        Data, Size,
        [](const QByteArray& Bytes, QImage& Image, QString* Error) { return ReadJpeg(Bytes, Image, Error); },
        [](QIODevice& Device, QImage& Image) { return ReadJpeg(Device, Image); },
        [](const QImage& Image) {
            // What was written must read back, at the same size.
            QByteArray Written;
            QImage Again;
            return WriteJpeg(Image, 90, Written) && ReadJpeg(Written, Again) && Again.size() == Image.size();
        });
}
