// Feeds arbitrary bytes as Lagerpal.txt, the colour box's store: the store always has its
// fields, from the file or from its bytes alike, and written back it reads back the same.
#include "FuzzSupport.h"
#include "controls/Palettes.h"
#include "windows/FarveBox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const QByteArray Bytes(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    const TColFelt Store = LagerFraBytes(Bytes);
    if (Store.size() != std::size_t(LagerAntal))
        std::abort();
    // The colour box loads the file with the palette reader and fills the rest as empty.
    TColFelt FromFile;
    if (!ReadPaletteFile(
            ScratchFileHolding(QStringLiteral("Lagerpal.txt"), Data, Size), FromFile, LagerAntal))
        std::abort();
    FromFile.resize(std::size_t(LagerAntal), clNone);
    if (FromFile != Store)
        std::abort();
    const QByteArray Written = LagerBytes(Store);
    if (Written.size() != 4 * LagerAntal || LagerFraBytes(Written) != Store)
        std::abort(); // the store survives being written, its empty fields too
    return 0;
}
