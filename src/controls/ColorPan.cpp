/*
 * Manages the colour table of a palette panel and paints it. FFeltCol holds one colour per field,
 * with clNone marking an empty one, and SyncTableLength keeps its length at AntalIalt clamped to
 * MaxFarveFelter. BuildColours fills the table once according to FFarvePal and then sets FFarvePal
 * to cpSelvValgt, so each palette is made by setting the kind, calling BuildColours and
 * repainting. Before the panel is first painted, field writes only grow and set the table; after
 * that they keep to its length and repaint the field. With PMBPalette on, fields 0, 1 and 2 and
 * Farve, MidtFarve and FarveBg mirror each other.
 */
#include "controls/ColorPan.h"

#include "platform/Application.h"
#include "platform/Numerics.h"

#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <unordered_set>

namespace {

// PalFraBil gives up after this many samples that found nothing new.
constexpr int MaxPictureSamples = 500000;

// The scan line is read as QRgb values, so the image must be in a 32-bit format and X and Y must
// lie inside it.
TColor PixelColour(const QImage& Image, int X, int Y)
{
    return FromQRgb(reinterpret_cast<const QRgb*>(Image.constScanLine(Y))[X]);
}

// A colour with its English and Danish names; GetFarveNavn compares Colour with the RGB part of
// the colour asked about.
struct TColourName
{
    TColor Colour;
    const char* English;
    const char* Danish;
};

// The named colours, by red, green and blue.
constexpr std::array<TColourName, 28> ColourNames = { {
    { RGB(0xFF, 0xFF, 0xFF), "white", "hvid" },
    { RGB(0x00, 0x00, 0x00), "black", "sort" },
    { RGB(0xC0, 0xC0, 0xC0), "silver", "sølvgrå" },
    { RGB(0x80, 0x80, 0x80), "gray", "grå" },
    { RGB(0x00, 0xFF, 0x00), "lime", "lime" },
    { RGB(0x00, 0xC0, 0xC0), "cyan", "blågrøn" },
    { RGB(0x00, 0x80, 0x80), "teal", "turkis" },
    { RGB(0x00, 0xFF, 0xFF), "aqua", "cyan" },
    { RGB(0x00, 0x80, 0x00), "green", "grøn" },
    { RGB(0xFF, 0x00, 0x00), "red", "rød" },
    { RGB(0x80, 0x00, 0x00), "maroon", "kastanje" },
    { RGB(0x80, 0x80, 0x00), "olive", "oliven" },
    { RGB(0xFF, 0xFF, 0x00), "yellow", "gul" },
    { RGB(0xFF, 0x00, 0xFF), "fuchsia", "magenta" },
    { RGB(0x80, 0x00, 0x80), "purple", "mørklilla" },
    { RGB(0x00, 0x00, 0x80), "navy", "mørkblå" },
    { RGB(0x00, 0x80, 0xFF), "light blue", "lysblå" },
    { RGB(0x00, 0x00, 0xFF), "blue", "blå" },
    { RGB(0xFF, 0x00, 0x80), "violet", "violet" },
    { RGB(0xC0, 0x80, 0x00), "light brown", "lysbrun" },
    { RGB(0x80, 0x60, 0x00), "brown", "brun" },
    { RGB(0xFF, 0x80, 0x00), "orange", "orange" },
    { RGB(0xC0, 0xC0, 0x80), "beige", "beige" },
    { RGB(0xC0, 0xC0, 0x00), "gold", "karry" },
    { RGB(0xC0, 0xDC, 0xC0), "money green", "bleggrøn" },
    { RGB(0xA6, 0xCA, 0xF0), "sky blue", "himmelblå" },
    { RGB(0xFF, 0xFB, 0xF0), "cream", "cream" },
    { RGB(0xA0, 0xA0, 0xA4), "medium gray", "mellemgrå" },
} };

// Colours with a Danish name only, looked up by GetFarveNavn20.
struct TColourName20
{
    TColor Colour;
    const char* Danish;
};

constexpr std::array<TColourName20, 20> ColourNames20 = { {
    { RGB(0, 0, 0), "sort" },
    { RGB(0, 162, 232), "turkis" },
    { RGB(34, 177, 76), "grøn" },
    { RGB(63, 72, 204), "indigo" },
    { RGB(112, 146, 190), "blågrå" },
    { RGB(127, 127, 127), "grå 50%" },
    { RGB(136, 0, 21), "rødbrun" },
    { RGB(153, 217, 234), "blegturkis" },
    { RGB(163, 73, 164), "lilla" },
    { RGB(181, 230, 29), "lime" },
    { RGB(185, 122, 87), "brun" },
    { RGB(195, 195, 195), "grå 25%" },
    { RGB(200, 191, 231), "lavendel" },
    { RGB(237, 28, 36), "rød" },
    { RGB(239, 228, 176), "lysegul" },
    { RGB(255, 127, 39), "orange" },
    { RGB(255, 174, 201), "rosa" },
    { RGB(255, 201, 14), "gylden" },
    { RGB(255, 242, 0), "gul" },
    { RGB(255, 255, 255), "hvid" },
} };

} // namespace

// --- TColSor ---

TColSor::TColSor(QWidget* Parent)
    : TKnapPan(Parent)
{
}

// Passes the whole table, with the panel's method and grey tolerance, to SortColours, then
// repaints the fields.
void TColSor::SorterFarver()
{
    SortColours(FFeltCol, FSorMetode, FGreyTolerance);
    RepaintFelter();
}

void TColSor::SorterColors(std::uint8_t wR, std::uint8_t wG, std::uint8_t wB)
{
    SortWeighted(FFeltCol, wR, wG, wB);
    RepaintFelter();
}

// --- TColorPan: properties ---

TColorPan::TColorPan(QWidget* Parent)
    : TColSor(Parent)
{
    // A click on a field sets the pen, fill or middle colour through PickColour.
    OnMusKlik = [this](TMouseButton Button, int FeltNr) { PickColour(Button, FeltNr); };
}

// Only records the kind and asks for a redraw; BuildColours fills the table when the panel paints.
void TColorPan::SetFarvePal(TColorPal Value)
{
    FFarvePal = Value;
    RequestRedraw();
}

// With PMBPalette the field that mirrors the colour follows it; the event is raised either way.
void TColorPan::ChangePMB(int FeltNo, TColor& Field, TColor Value)
{
    // The old value is taken first, so OnPaletteChange receives both the old and the new colour.
    const TColor Old = Field;
    Field = Value;
    if (FPMBPalette)
        StoreMirror(FeltNo, Value);
    if (OnPaletteChange)
        OnPaletteChange(this, FeltNo, Old, Value);
}

void TColorPan::SetFarve(TColor Value)
{
    ChangePMB(0, FFarve, Value);
}

void TColorPan::SetMidtFarve(TColor Value)
{
    ChangePMB(1, FMidtFarve, Value);
}

void TColorPan::SetFarveBg(TColor Value)
{
    ChangePMB(2, FFarveBg, Value);
}

void TColorPan::SetMidtFarveType(TCenterFarve Value)
{
    FMidtFarveType = Value;
    RequestRedraw();
}

// Turning this on copies the three colours into fields 0-2 at once; turning it off leaves the
// fields as they are.
void TColorPan::SetPMBPalette(bool Value)
{
    FPMBPalette = Value;
    if (Value) {
        StoreMirror(0, FFarve);
        StoreMirror(1, FMidtFarve);
        StoreMirror(2, FFarveBg);
    }
}

// Stores a mirrored colour in its field without mirroring back.
void TColorPan::StoreMirror(int FeltNo, TColor Col)
{
    // Before the first paint, the field is written straight into the table, which grows if needed.
    // After that, only fields inside the table change, and an unchanged colour is not repainted.
    if (!FCompoPainted) {
        InitFarveFelt(FeltNo, Col);
        return;
    }
    if (!InTable(FeltNo) || FFeltCol[std::size_t(FeltNo)] == Col)
        return;
    FFeltCol[std::size_t(FeltNo)] = Col;
    RepaintColour(FeltNo);
}

// Unlike SetFarve, this raises no OnPaletteChange.
void TColorPan::NyFarve(TColor Farven)
{
    FFarve = Farven;
    if (FPMBPalette)
        StoreMirror(0, Farven);
}

void TColorPan::NyFarveBg(TColor Farven)
{
    FFarveBg = Farven;
    if (FPMBPalette)
        StoreMirror(2, Farven);
}

// --- the colour table ---

void TColorPan::SyncTableLength()
{
    // A negative AntalIalt gives an empty table, and new fields start black, not empty.
    const std::size_t Length = std::size_t(std::clamp(FAntalIalt, 0, MaxFarveFelter));
    if (FFeltCol.size() != Length)
        FFeltCol.resize(Length, clBlack);
}

void TColorPan::BuildColours()
{
    SyncTableLength();
    // Every kind other than cpSelvValgt is applied once and then becomes cpSelvValgt, so a second
    // call only fixes the length.
    if (FFarvePal == cpSelvValgt)
        return;
    FillByKind();
    FFarvePal = cpSelvValgt;
}

void TColorPan::FillByKind()
{
    switch (FFarvePal) {
    case cpIngen:
        std::fill(FFeltCol.begin(), FFeltCol.end(), clNone);
        break;
    case cpStandard16:
        for (std::size_t I = 0; I < FFeltCol.size(); ++I)
            FFeltCol[I] = StandardColour(int(I) + 1);
        break;
    case cpRandom:
    case cpSorteret:
        for (TColor& C : FFeltCol)
            C = RandomColour();
        if (FFarvePal == cpSorteret)
            SortColours(FFeltCol, FSorMetode, FGreyTolerance);
        break;
    case cpInterval: {
        // cfHvid and cfSort fix the middle colour to white or black, any other type uses
        // MidtFarve, and cfIngen turns the middle colour off.
        const TColor Middle
            = FMidtFarveType == cfHvid ? clWhite : (FMidtFarveType == cfSort ? clBlack : FMidtFarve);
        FillInterval(FFeltCol, FFarve, FFarveBg, FMidtFarveType != cfIngen, Middle);
        break;
    }
    case cpRGBplus:
        FillRgbPlus(FFeltCol);
        break;
    case cpStandard48:
    // These kinds leave the table unchanged here.
    case cpSelvValgt:
        break;
    }
}

void TColorPan::FarveFelt(int Nr, TColor Col)
{
    // Before the first paint, any field below MaxFarveFelter may be set; after it, only fields
    // inside the table. With PMBPalette, fields 0-2 then update the matching colour, which also
    // raises OnPaletteChange.
    if (!FCompoPainted) {
        if (Nr < 0 || Nr >= MaxFarveFelter)
            return;
        InitFarveFelt(Nr, Col);
    } else {
        SyncTableLength();
        if (!InTable(Nr))
            return;
        FFeltCol[std::size_t(Nr)] = Col;
        RepaintColour(Nr);
    }
    if (!FPMBPalette)
        return;
    if (Nr == 0)
        SetFarve(Col);
    else if (Nr == 1)
        SetMidtFarve(Col);
    else if (Nr == 2)
        SetFarveBg(Col);
}

void TColorPan::InitFarveFelt(int Nr, TColor Col)
{
    if (Nr < 0 || Nr >= MaxFarveFelter)
        return;
    // Any missing fields in between are filled with black.
    if (Nr >= int(FFeltCol.size()))
        FFeltCol.resize(std::size_t(Nr) + 1, clBlack);
    FFeltCol[std::size_t(Nr)] = Col;
}

TColor TColorPan::GetColor(int Nr) const
{
    // A field outside the table reads as white.
    return InTable(Nr) ? FFeltCol[std::size_t(Nr)] : clWhite;
}

bool TColorPan::NewColor(TColor C, bool ColKontrol, int FeltNr)
{
    // Forcing cpSelvValgt makes BuildColours fix only the length. With FeltNr below 0, the first
    // empty field is used. The result is false when ColKontrol finds the colour already present,
    // when no field is empty, or when the field is outside the table.
    FFarvePal = cpSelvValgt;
    BuildColours();
    if (ColKontrol && FarvenErDer(C))
        return false;
    int Field = FeltNr;
    if (FeltNr < 0) {
        const auto Empty = std::find(FFeltCol.begin(), FFeltCol.end(), clNone);
        if (Empty == FFeltCol.end())
            return false;
        Field = int(Empty - FFeltCol.begin());
    }
    if (!InTable(Field))
        return false;
    FarveFelt(Field, C);
    return true;
}

bool TColorPan::FarvenErDer(TColor Farven) const
{
    // Searches every field in the table, including those not shown.
    return std::find(FFeltCol.begin(), FFeltCol.end(), Farven) != FFeltCol.end();
}

void TColorPan::RemoveColor(int Nr)
{
    if (FCompoPainted)
        SyncTableLength();
    if (!InTable(Nr))
        return;
    FFeltCol[std::size_t(Nr)] = clNone;
    RepaintColour(Nr);
}

void TColorPan::ColorControl()
{
    THourglass Wait;
    TColFelt Kept;
    // Keeps the first of each colour, in order, and drops clNone, then packs the kept colours at
    // the front and empties the rest. For example, red, none, blue, red becomes red, blue, none,
    // none.
    std::unordered_set<TColor> Seen;
    for (const TColor C : FFeltCol)
        if (Seen.insert(C).second && C != clNone)
            Kept.push_back(C);
    std::fill(FFeltCol.begin(), FFeltCol.end(), clNone);
    std::copy(Kept.begin(), Kept.end(), FFeltCol.begin());
    Opfrisk();
}

void TColorPan::OmbytColor(int Nr1, int Nr2, bool SomInsert)
{
    // Without SomInsert, the two fields swap. With it, Nr1's colour moves to Nr2 and the fields
    // between shift one step toward Nr1: for 2 and 5, fields 2-4 take the colours of 3-5 and field
    // 5 takes the old field 2. Each write goes through FarveFelt, so every field is repainted and
    // mirrored on its own.
    const int Limit = std::min(FAntalIalt, int(FFeltCol.size()));
    if (Nr1 < 0 || Nr2 < 0 || Nr1 >= Limit || Nr2 >= Limit || Nr1 == Nr2)
        return;
    const TColor Moved = FFeltCol[std::size_t(Nr1)];
    if (!SomInsert) {
        FarveFelt(Nr1, FFeltCol[std::size_t(Nr2)]);
        FarveFelt(Nr2, Moved);
        return;
    }
    const int Dir = Nr1 < Nr2 ? 1 : -1;
    for (int I = Nr1; I != Nr2; I += Dir)
        FarveFelt(I, FFeltCol[std::size_t(I + Dir)]);
    FarveFelt(Nr2, Moved);
}

void TColorPan::KopierPalette(const TColorPan& Palette)
{
    // The grid counts are copied first; the table is then cut or padded with clNone to this
    // panel's AntalIalt.
    if (&Palette == this)
        return;
    SetAntalVandret(Palette.AntalVandret());
    SetAntalLodret(Palette.AntalLodret());
    SetAntalIalt(Palette.AntalIalt());
    SetAntal(Palette.Antal());
    // Fields the other panel has not built yet are empty here.
    FFeltCol = Palette.FeltCol();
    FFeltCol.resize(std::size_t(std::clamp(FAntalIalt, 0, MaxFarveFelter)), clNone);
    FFarvePal = cpSelvValgt;
    if (FCompoPainted)
        Redraw();
}

// --- palettes made from pictures ---

void TColorPan::PalFraBil(const TBitmap& Bitmap)
{
    THourglass Wait;
    BuildColours();
    const QImage& Image = Bitmap.Image();
    // An empty bitmap gives W and H of 0, so both loops do nothing and the table only repaints.
    const int W = Bitmap.Empty() ? 0 : Bitmap.Width();
    const int H = Bitmap.Empty() ? 0 : Bitmap.Height();
    // How many different colours there are, counted only up to the number of fields.
    const std::size_t Want = FFeltCol.size();
    std::unordered_set<TColor> Distinct;
    // The scan stops as soon as it has found as many colours as there are fields, so Distinct
    // never grows past Want.
    for (int Y = 0; Y < H && Distinct.size() < Want; ++Y)
        for (int X = 0; X < W && Distinct.size() < Want; ++X)
            Distinct.insert(PixelColour(Image, X, Y));
    TColFelt Picked;
    std::unordered_set<TColor> Found;
    // Random sampling then collects that many colours in the order they are met, giving up after
    // MaxPictureSamples tries; OnColPic receives the running count.
    for (int Sample = 0; Sample < MaxPictureSamples && Picked.size() < Distinct.size(); ++Sample) {
        const int X = Random(W);
        const int Y = Random(H);
        const TColor C = PixelColour(Image, X, Y);
        if (!Found.insert(C).second)
            continue;
        Picked.push_back(C);
        if (OnColPic)
            OnColPic(this, int(Picked.size()));
    }
    std::size_t Next = 0;
    // Only empty fields take the sampled colours, and sampled colours beyond the empty fields are
    // dropped.
    for (TColor& Field : FFeltCol)
        if (Field == clNone && Next < Picked.size())
            Field = Picked[Next++];
    Opfrisk();
}

int TColorPan::PalFraBilDyn(int MaxAntal, const TBitmap& Bitmap)
{
    // Rebuilds the table from scratch with at most MaxAntal colours, clamped to MaxFarveFelter,
    // and returns how many were found.
    const std::size_t Max = std::size_t(std::clamp(MaxAntal, 0, MaxFarveFelter));
    FFeltCol.clear();
    const QImage& Image = Bitmap.Image();
    const int W = Bitmap.Empty() ? 0 : Bitmap.Width();
    const int H = Bitmap.Empty() ? 0 : Bitmap.Height();
    if (Max > 0 && W > 0 && H > 0) {
        std::unordered_set<TColor> Seen;
        // The samples leave out the last column and row; the scan that follows reaches them.
        const int BoundX = std::max(W - 1, 1);
        const int BoundY = std::max(H - 1, 1);
        // There are at most 4*Max+1 random tries, so Max 16 gives 65. Repeats are skipped, and the
        // loop stops once the table is full.
        const long long Tries = 4LL * (long long)Max + 1;
        for (long long T = 0; T < Tries; ++T) {
            const int X = Random(BoundX);
            const int Y = Random(BoundY);
            const TColor C = PixelColour(Image, X, Y);
            if (Seen.count(C))
                continue;
            if (FFeltCol.size() >= Max)
                break;
            Seen.insert(C);
            FFeltCol.push_back(C);
        }
        // The row-by-row scan then adds unseen colours until the table is full or the picture
        // ends, so a picture with few colours gives all of them.
        for (int Y = 0; Y < H && FFeltCol.size() < Max; ++Y)
            for (int X = 0; X < W && FFeltCol.size() < Max; ++X)
                if (Seen.insert(PixelColour(Image, X, Y)).second)
                    FFeltCol.push_back(PixelColour(Image, X, Y));
    }
    ShowNewCount(int(FFeltCol.size()));
    return int(FFeltCol.size());
}

// The table holds exactly the new colours: show them from the first field and report the count.
void TColorPan::ShowNewCount(int Count)
{
    FFarvePal = cpSelvValgt;
    // AntalIalt is set directly, without SetAntalIalt. Antal is the visible part, so 100 colours
    // on an 8 by 4 grid show 32.
    FAntalIalt = Count;
    FAntal = std::min(Count, FAntalVandret * FAntalLodret);
    FStartNr = 0;
    if (FCompoPainted)
        Redraw();
    else
        RequestRedraw();
    if (OnAntalIalt)
        OnAntalIalt(this, Count);
}

// --- names ---

QString TColorPan::GetHtmlFarve(TColor Col)
{
    // ColorToRGB resolves the colour first; RGB(255,128,0) gives #FF8000.
    const TColor C = ColorToRGB(Col);
    return QStringLiteral("#%1%2%3")
        .arg(GetRValue(C), 2, 16, QLatin1Char('0'))
        .arg(GetGValue(C), 2, 16, QLatin1Char('0'))
        .arg(GetBValue(C), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString TColorPan::GetFarveNavn(TColor Col) const
{
    // Only the RGB part is compared. stEngelsk gives the English name and any other language the
    // Danish one; a colour without a name gets its #RRGGBB form.
    const TColor C = ColorToRGB(Col) & 0xFFFFFF;
    for (const TColourName& Name : ColourNames)
        if (Name.Colour == C)
            return QString::fromUtf8(FSprog == stEngelsk ? Name.English : Name.Danish);
    return GetHtmlFarve(Col);
}

QString TColorPan::GetFarveNavn20(TColor Col)
{
    const TColor C = ColorToRGB(Col) & 0xFFFFFF;
    for (const TColourName20& Name : ColourNames20)
        if (Name.Colour == C)
            return QString::fromUtf8(Name.Danish);
    // The result is empty when the colour is not one of the 20.
    return QString();
}

// --- palettes ---

void TColorPan::Opfrisk()
{
    RepaintFelter();
}

// Each palette kind follows the same steps: set the kind, let BuildColours fill the table once,
// then repaint.
void TColorPan::Standard16()
{
    FFarvePal = cpStandard16;
    BuildColours();
    Opfrisk();
}

void TColorPan::NyRandomPal()
{
    FFarvePal = cpRandom;
    BuildColours();
    Opfrisk();
}

void TColorPan::NySorteretPal()
{
    FFarvePal = cpSorteret;
    BuildColours();
    Opfrisk();
}

void TColorPan::NyIntervalPal()
{
    FFarvePal = cpInterval;
    BuildColours();
    Opfrisk();
}

void TColorPan::NyRanIntPal(bool Forgrund, bool Baggrund)
{
    // New end colours go through the setters, so PMB mirroring and OnPaletteChange happen before
    // the interval is built.
    if (Forgrund)
        SetFarve(RandomColour());
    if (Baggrund)
        SetFarveBg(RandomColour());
    NyIntervalPal();
}

void TColorPan::SetIntervalPal()
{
    NyIntervalPal();
}

void TColorPan::SetRGBplus()
{
    FFarvePal = cpRGBplus;
    BuildColours();
    Opfrisk();
}

// The fields take the colours in order; fields beyond them are empty.
void TColorPan::FillFixed(const TColFelt& Colours)
{
    FFarvePal = cpSelvValgt;
    BuildColours();
    for (std::size_t I = 0; I < FFeltCol.size(); ++I)
        FFeltCol[I] = I < Colours.size() ? Colours[I] : clNone;
}

void TColorPan::Standard64(bool LightFirst)
{
    // The fixed colours are then sorted by the panel's method, which also repaints.
    FillFixed(Graded64(LightFirst));
    SorterFarver();
}

void TColorPan::Standard125(bool LightFirst)
{
    FillFixed(Graded125(LightFirst));
    SorterFarver();
}

void TColorPan::Named20()
{
    // Unlike the other fixed palettes, this one keeps its table order and is not sorted.
    FillFixed(NamedPalette20());
    Opfrisk();
}

void TColorPan::Named28()
{
    FillFixed(NamedPalette28());
    SorterFarver();
}

// --- palette files ---

bool TColorPan::HentPalette(const QString& Filnavn, QString* Error)
{
    TColFelt Colours;
    // On failure the table is left untouched. On success it becomes exactly the file's colours,
    // and the grid is sized to fit them through PaletteGrid.
    if (!ReadPaletteFile(Filnavn, Colours, MaxPaletteFileColours, Error))
        return false;
    const int Count = int(Colours.size());
    const TPaletteGrid Grid = PaletteGrid(Count);
    FFeltCol = std::move(Colours);
    FFarvePal = cpSelvValgt;
    SetAntalVandret(Grid.Columns);
    SetAntalLodret(Grid.Rows);
    SetAntalIalt(Count);
    if (FCompoPainted)
        Redraw();
    return true;
}

bool TColorPan::GemPalette(const QString& Filnavn, QString* Error) const
{
    return WritePaletteFile(Filnavn, FFeltCol, Error);
}

bool TColorPan::AppendPal(const QString& Filnavn, QString* Error)
{
    TColFelt Colours;
    if (!ReadPaletteFile(Filnavn, Colours, MaxPaletteFileColours, Error))
        return false;
    BuildColours();
    const auto Empty = std::find(FFeltCol.begin(), FFeltCol.end(), clNone);
    // Writing starts at the first empty field, or at field 0 when none is empty, overwriting what
    // is there; colours past the table's end are dropped.
    std::size_t Field = Empty == FFeltCol.end() ? 0 : std::size_t(Empty - FFeltCol.begin());
    for (std::size_t I = 0; I < Colours.size() && Field < FFeltCol.size(); ++I, ++Field)
        FFeltCol[Field] = Colours[I];
    FFarvePal = cpSelvValgt;
    Opfrisk();
    return true;
}

void TColorPan::GemPal()
{
    TColFelt Copy = FFeltCol;
    // The kept copy is cut or padded to AntalIalt; HentPal puts it back and does nothing when no
    // copy was kept.
    Copy.resize(std::size_t(std::clamp(FAntalIalt, 0, MaxFarveFelter)), clNone);
    FGemtPal = std::move(Copy);
}

void TColorPan::HentPal()
{
    if (!FGemtPal)
        return;
    FFeltCol = *FGemtPal;
    FFarvePal = cpSelvValgt;
    Opfrisk();
}

// --- painting and picking ---

void TColorPan::PickColour(TMouseButton Button, int FeltNr)
{
    // Sets the colours directly, so there is no mirroring and no OnPaletteChange. Buttons other
    // than left and right set MidtFarve, and a field outside the table gives white.
    if (FNoInternMus)
        return;
    const TColor C = GetColor(FeltNr);
    if (Button == mbLeft)
        FFarve = C;
    else if (Button == mbRight)
        FFarveBg = C;
    else
        FMidtFarve = C;
}

void TColorPan::PaintColour(TCanvas& Can, int Index)
{
    // Index counts visible fields, and FStartNr adds the scroll offset; empty fields show the
    // panel colour FColor.
    const TColor C = GetColor(Index + FStartNr);
    Can.Brush().SetStyle(bsSolid);
    Can.Brush().SetColor(C == clNone ? FColor : C);
    Can.FillRect(F[std::size_t(Index)].IR);
}

void TColorPan::PaintFelter(TCanvas& Can)
{
    // The table is built before painting, so a kind set with SetFarvePal appears on the next
    // paint.
    BuildColours();
    TColSor::PaintFelter(Can);
    for (int I = 0; I < FAntal && I < int(F.size()); ++I)
        PaintColour(Can, I);
}

void TColorPan::PaintFelt(TCanvas& Can, int Index, bool FrameOnly)
{
    TColSor::PaintFelt(Can, Index, FrameOnly);
    PaintColour(Can, Index);
}

void TColorPan::RepaintColour(int Nr)
{
    // Fields outside the visible range from StartNr to SlutNr are not repainted.
    if (Nr >= FStartNr && Nr <= SlutNr())
        RepaintFelt(Nr - FStartNr, false);
}
