// Feeds arbitrary bytes as MenuItems.txt, the recent-files list: the list never holds more
// entries than its capacity, and the list written back reads back with the same capacity
// and entries.
#include "FuzzSupport.h"
#include "lists/MenuFiler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    TReopenFiler List;
    List.SetItemfile(ScratchFileHolding(QStringLiteral("MenuItems.txt"), Data, Size));
    if (!List.HentReopenFiler())
        std::abort(); // a readable file always loads
    if (List.Filantal() < 0 || List.Antal() > List.Filantal())
        std::abort();

    List.SetItemfile(ScratchFile(QStringLiteral("MenuItems-again.txt")));
    if (!List.GemReopenFiler())
        std::abort();
    TReopenFiler Reread;
    Reread.SetItemfile(List.Itemfile());
    if (!Reread.HentReopenFiler() || Reread.Filantal() != List.Filantal())
        std::abort();
    if (SurvivesUtf8(EntryTexts(List.Ropen())) && Reread.Ropen() != List.Ropen())
        std::abort(); // every entry that was read must survive being written
    return 0;
}
