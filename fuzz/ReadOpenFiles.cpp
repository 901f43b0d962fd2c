// Feeds arbitrary bytes as OpenFiles.txt, the pictures that were open when the program
// closed: every path read is a whole, single line, and the paths written back read back
// the same.
#include "FuzzSupport.h"
#include "app/SettingsFiles.h"
#include "util/TextFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const QString File = ScratchFileHolding(QStringLiteral("OpenFiles.txt"), Data, Size);
    const QStringList Paths = ReadOpenFiles(File);
    for (const QString& Path : Paths)
        if (Path.isEmpty() || HasLineBreak(Path))
            std::abort();
    const QString Again = ScratchFile(QStringLiteral("OpenFiles-again.txt"));
    if (!WriteOpenFiles(Again, Paths))
        std::abort();
    if (SurvivesUtf8(Paths) && ReadOpenFiles(Again) != Paths)
        std::abort(); // every path that was read must survive being written
    return 0;
}
