// Feeds arbitrary bytes to the icon reader, then writes what it decoded and checks that the
// written icon reads back to the same colour image and mask.
#include "platform/IcoCodec.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool MaskIsBlackAndWhite(const QImage& Mask)
{
    for (int Y = 0; Y < Mask.height(); ++Y) {
        const auto* Row = reinterpret_cast<const QRgb*>(Mask.constScanLine(Y));
        for (int X = 0; X < Mask.width(); ++X)
            if (Row[X] != 0xFFFFFFFF && Row[X] != 0xFF000000)
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const QByteArray Bytes(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    TIconImages Icon;
    QString Error;
    if (!ReadIco(Bytes, Icon, &Error)) {
        if (Error.isEmpty() || !Icon.Color.isNull())
            std::abort(); // every failure has a reason and leaves the icon alone
        return 0;
    }
    if (Icon.Color.isNull() || Icon.Color.size() != Icon.Mask.size()
        || Icon.Color.format() != QImage::Format_RGB32 || Icon.Mask.format() != QImage::Format_RGB32
        || !MaskIsBlackAndWhite(Icon.Mask))
        std::abort();
    TIconImages Again;
    if (!ReadIco(WriteIco(Icon), Again) || Again.Color != Icon.Color || Again.Mask != Icon.Mask)
        std::abort(); // what was read must survive being written
    return 0;
}
