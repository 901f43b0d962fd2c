// Feeds arbitrary bytes as Information.txt, the help window's place: a place that is not the
// default lies on a screen with a sane height, and written back as the window writes it
// (left, top and height on three lines) it reads back the same.
#include "FuzzSupport.h"
#include "app/Information.h"
#include "util/TextFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    EnsureApplication(); // the place is checked against the screens
    const TInformationPlace Defaults;
    const TInformationPlace Place
        = TinformationsForm::ReadPlace(ScratchFileHolding(QStringLiteral("Information.txt"), Data, Size));
    if (Place == Defaults)
        return 0;
    if (Place.Height < 100 || Place.Height > 10000)
        std::abort();
    const QString Again = ScratchFile(QStringLiteral("Information-again.txt"));
    if (!WriteTextFile(Again,
            { QString::number(Place.Left), QString::number(Place.Top), QString::number(Place.Height) }))
        std::abort();
    if (!(TinformationsForm::ReadPlace(Again) == Place))
        std::abort();
    return 0;
}
