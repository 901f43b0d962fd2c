// Feeds arbitrary bytes as a palette file (".pal"): a colour panel loads it, at most the
// colours a palette may hold, and paints them; the palette written back reads back as the
// colours up to the first empty field.
#include "FuzzSupport.h"
#include "controls/ColorPan.h"
#include "controls/Palettes.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    EnsureApplication(); // the panel is a widget
    const QString File = ScratchFileHolding(QStringLiteral("Palette.pal"), Data, Size);
    TColFelt Colours;
    if (!ReadPaletteFile(File, Colours))
        std::abort();
    const QByteArray Bytes(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    if (Colours.size() > std::size_t(MaxPaletteFileColours) || Colours != PaletteFromBytes(Bytes))
        std::abort(); // the file and its bytes read the same, never more than a palette holds

    TColorPan Panel;
    Panel.resize(240, 64);
    if (!Panel.HentPalette(File) || Panel.FeltCol() != Colours)
        std::abort();
    const TPaletteGrid Grid = PaletteGrid(int(Colours.size()));
    if (Grid.Columns < 1 || Grid.Rows < 1)
        std::abort();
    (void)Panel.grab(); // paints every field shown

    const QString Again = ScratchFile(QStringLiteral("Palette-again.pal"));
    TColFelt Reread;
    if (!Panel.GemPalette(Again) || !ReadPaletteFile(Again, Reread))
        std::abort();
    const TColFelt Kept(Colours.begin(), std::find(Colours.begin(), Colours.end(), clNone));
    if (Reread != Kept)
        std::abort(); // the colours up to the first empty field survive being written
    return 0;
}
