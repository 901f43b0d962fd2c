// Palettes as lists of colours: the palette kinds of the colour panels and the colours each
// kind generates, the fixed named and graded palettes, and the palette file (".pal"), a
// headerless run of little-endian 32-bit colours, four bytes each.
#pragma once

#include "platform/Colors.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The colour of each field of a colour panel; clNone marks an empty field.
using TColFelt = std::vector<TColor>;

// How a colour panel fills its fields when it next builds its colours; after filling it
// becomes cpSelvValgt (the fields hold chosen colours that are kept).
enum TColorPal {
    cpIngen,
    cpStandard16,
    cpStandard48,
    cpRandom,
    cpSorteret,
    cpInterval,
    cpRGBplus,
    cpSelvValgt
};

// The middle colour of the interval palette: none, white, black, or the panel's MidtFarve.
enum TCenterFarve { cfIngen, cfHvid, cfSort, cfSelvValgt };

// A colour panel keeps at most this many colours, so that no count can ask for a huge table.
constexpr int MaxFarveFelter = 65536;
// Reading a palette file stops after this many colours: a large file of another kind picked
// by mistake must not fill the memory.
constexpr int MaxPaletteFileColours = 1024;

// Standard colour Nr (1 white, 2 black, 3 silver ... 16 navy); clNone outside 1..16.
TColor StandardColour(int Nr);

// A colour whose red, green and blue are drawn in that order from the program's generator.
TColor RandomColour();

// Fills every field from Start to End. Without a middle colour field i gets
// Start + round(i (End - Start) / N) per channel; with one, the first half runs from Start to
// Middle and the second from Middle to End over N div 2 steps each. The first field is
// always Start and the last End. An empty list stays empty.
void FillInterval(TColFelt& Felt, TColor Start, TColor End, bool WithMiddle, TColor Middle);

// Red, green, blue, red, yellow, fuchsia and aqua spread evenly over the fields, with the
// fields between two of them graded from one to the next.
void FillRgbPlus(TColFelt& Felt);

// Every combination of the channel levels, red changing slowest and blue fastest; with
// LightFirst each channel runs from its highest level down.
TColFelt GradedPalette(const std::vector<int>& Levels, bool LightFirst);
// The levels 0, 64, 128, 255 (64 colours) and 0, 64, 128, 192, 255 (125 colours).
TColFelt Graded64(bool LightFirst);
TColFelt Graded125(bool LightFirst);

// The fixed named palettes of 20 and 28 colours, in field order.
TColFelt NamedPalette20();
TColFelt NamedPalette28();

// The bytes of a palette file: the colours in order up to, not including, the first empty one.
QByteArray PaletteFileBytes(const TColFelt& Colours);
// The colours of a palette file's bytes: every whole record, at most MaxCount; a trailing
// partial record is ignored.
TColFelt PaletteFromBytes(const QByteArray& Data, int MaxCount = MaxPaletteFileColours);

// Reads at most MaxCount colours of a palette file. False (Colours unchanged, a reason in
// Error) when the file does not exist or cannot be read.
bool ReadPaletteFile(const QString& FileName, TColFelt& Colours, int MaxCount = MaxPaletteFileColours,
    QString* Error = nullptr);
// Writes the colours up to the first empty one, atomically. False, with the reason in Error,
// when the file cannot be written.
bool WritePaletteFile(const QString& FileName, const TColFelt& Colours, QString* Error = nullptr);

// The columns and rows a panel takes to show Count colours read from a palette file.
struct TPaletteGrid
{
    int Columns = 2;
    int Rows = 2;
};
TPaletteGrid PaletteGrid(int Count);
