// Feeds arbitrary bytes to the BMP reader and writes back whatever it decoded, in the
// decoded file format, then checks the written file reads back to the same pixels.
#include "platform/BmpCodec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const QByteArray Bytes(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    QImage Image;
    TFileFormat Format;
    QString Error;
    if (!ReadBmp(Bytes, Image, Format, &Error)) {
        if (Error.isEmpty())
            std::abort(); // every failure has a reason
        return 0;
    }
    if (Image.format() != QImage::Format_RGB32)
        std::abort();
    const QByteArray Written = WriteBmp(Image, Format);
    QImage Again;
    TFileFormat AgainFormat;
    if (!ReadBmp(Written, Again, AgainFormat) || Again != Image)
        std::abort(); // what was read must survive being written
    return 0;
}
