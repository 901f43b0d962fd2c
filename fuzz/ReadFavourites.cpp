// Feeds arbitrary bytes as a favourites file (favoritmapper.txt, favoritfiler.txt): the
// lines pair into entries, and the list written back reads back the same.
#include "FuzzSupport.h"
#include "lists/FavDirUnit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    TReopenFilerX List;
    List.SetItemfile(ScratchFileHolding(QStringLiteral("favoritmapper.txt"), Data, Size));
    if (!List.HentReopenFiler())
        std::abort(); // a readable file always loads

    List.SetItemfile(ScratchFile(QStringLiteral("favoritmapper-again.txt")));
    if (!List.GemReopenFiler())
        std::abort();
    TReopenFilerX Reread;
    Reread.SetItemfile(List.Itemfile());
    if (!Reread.HentReopenFiler())
        std::abort();
    if (SurvivesUtf8(EntryTexts(List.Ropen())) && Reread.Ropen() != List.Ropen())
        std::abort(); // every entry that was read must survive being written
    return 0;
}
