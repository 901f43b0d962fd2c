// Feeds arbitrary bytes as ProgItem.txt, the program menu: only entries of existing programs
// are kept (the file is then written again without the others), and the list written back
// reads back the same.
#include "FuzzSupport.h"
#include "lists/MenuFiler.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    TMenuExeFiler List;
    List.SetItemfile(ScratchFileHolding(QStringLiteral("ProgItem.txt"), Data, Size));
    if (!List.HentProgrammer())
        std::abort(); // a readable file always loads, and dropping entries is saved
    for (const TProgRec& Entry : List.Prog())
        if (!QFileInfo(Entry.Filnavn).isFile())
            std::abort();
    // What the file holds after a load with dropped entries loads the same.
    TMenuExeFiler Cleaned;
    Cleaned.SetItemfile(List.Itemfile());
    if (!Cleaned.HentProgrammer())
        std::abort();
    const bool Survives = SurvivesUtf8(EntryTexts(List.Prog()));
    if (Survives && Cleaned.Prog() != List.Prog())
        std::abort();

    List.SetItemfile(ScratchFile(QStringLiteral("ProgItem-again.txt")));
    if (!List.GemProgrammer())
        std::abort();
    TMenuExeFiler Reread;
    Reread.SetItemfile(List.Itemfile());
    if (!Reread.HentProgrammer())
        std::abort();
    if (Survives && Reread.Prog() != List.Prog())
        std::abort(); // every entry that was read must survive being written
    return 0;
}
