// The colour panels: button panels whose fields show one colour each, on which the user picks
// colours with the mouse (left the foreground, right the background, middle the middle colour).
//   TColSor    the colour table and its sorting;
//   TColorPan  the palette kinds, picking, the palette files and palettes made from pictures.
// A field holding clNone is empty and shows the panel's own background colour.
#pragma once

#include "controls/ColourSort.h"
#include "controls/KnapPan.h"
#include "controls/Palettes.h"

#include <optional>

class TColSor : public TKnapPan
{
public:
    explicit TColSor(QWidget* Parent = nullptr);

    VIMLO_PROPERTY(TColorSor, SorMetode, csIntens)
    // A colour counts as grey when green equals red and blue lies at most this far from them.
    VIMLO_PROPERTY(int, GreyTolerance, DefaultGreyTolerance)

    // The colour of every field of the whole list.
    const TColFelt& FeltCol() const { return FFeltCol; }

    // Sorts by SorMetode, and by the weighted sum, and repaints.
    void SorterFarver();
    void SorterColors(std::uint8_t wR, std::uint8_t wG, std::uint8_t wB);

protected:
    TColFelt FFeltCol;
};

class TColorPan : public TColSor
{
public:
    explicit TColorPan(QWidget* Parent = nullptr);

    // How the fields are filled when the panel next builds its colours.
    TColorPal FarvePal() const { return FFarvePal; }
    void SetFarvePal(TColorPal Value);
    // The foreground, background and middle colours; the setters raise OnPaletteChange.
    TColor Farve() const { return FFarve; }
    void SetFarve(TColor Value);
    TColor FarveBg() const { return FFarveBg; }
    void SetFarveBg(TColor Value);
    TColor MidtFarve() const { return FMidtFarve; }
    void SetMidtFarve(TColor Value);
    // The middle colour of the interval palette; setting it repaints.
    TCenterFarve MidtFarveType() const { return FMidtFarveType; }
    void SetMidtFarveType(TCenterFarve Value);
    // Fields 0, 1 and 2 mirror Farve, MidtFarve and FarveBg.
    bool PMBPalette() const { return FPMBPalette; }
    void SetPMBPalette(bool Value);
    // Clicks do not change Farve, FarveBg or MidtFarve.
    VIMLO_PROPERTY(bool, NoInternMus, false)

    // Progress of picking colours from a picture: the number found so far.
    std::function<void(TColorPan* Sender, int Nr)> OnColPic;
    // Raised by the setters of Farve (FeltNo 0), MidtFarve (1) and FarveBg (2).
    std::function<void(TColorPan* Sender, int FeltNo, TColor OldColor, TColor NewColor)> OnPaletteChange;

    // --- the fields ---
    // Sets field Nr and repaints it when shown; with PMBPalette fields 0, 1 and 2 also set
    // Farve, MidtFarve and FarveBg. A number outside the table changes nothing.
    void FarveFelt(int Nr, TColor Col);
    // Stores Col in field Nr, growing the table to Nr + 1 when needed; no painting.
    void InitFarveFelt(int Nr, TColor Col);
    // The field's colour; white for a number outside the table.
    TColor GetColor(int Nr) const;
    // Puts C into field FeltNr, or into the first empty field when FeltNr < 0. False when
    // ColKontrol finds C already present, when no field is empty, or FeltNr lies outside.
    bool NewColor(TColor C, bool ColKontrol, int FeltNr);
    bool FarvenErDer(TColor Farven) const;
    // Empties field Nr.
    void RemoveColor(int Nr);
    // Removes duplicates and gaps: the distinct colours move to the front in their order.
    void ColorControl();
    // Swaps two fields, or with SomInsert moves field Nr1 to Nr2 shifting those between.
    void OmbytColor(int Nr1, int Nr2, bool SomInsert);
    // Copies another panel's layout and colours.
    void KopierPalette(const TColorPan& Palette);
    // Fills the empty fields with colours sampled from the picture.
    void PalFraBil(const TBitmap& Bitmap);
    // Rebuilds the panel with up to MaxAntal colours of the picture; returns the count.
    int PalFraBilDyn(int MaxAntal, const TBitmap& Bitmap);

    // --- colour names ---
    // The colour's English or Danish name by Sprog, or its "#RRGGBB" text.
    QString GetFarveNavn(TColor Col) const;
    // The Danish name of one of 20 fixed colours, else empty.
    static QString GetFarveNavn20(TColor Col);
    // "#" and red, green and blue as two upper-case hexadecimal digits each.
    static QString GetHtmlFarve(TColor Col);

    // Farve and FarveBg without an event.
    void NyFarve(TColor Farven);
    void NyFarveBg(TColor Farven);
    // Repaints every shown field.
    void Opfrisk();

    // --- palettes ---
    // Choose a palette kind and fill and repaint at once.
    void Standard16();
    void NyRandomPal();
    void NySorteretPal();
    void NyIntervalPal();
    // An interval palette, first giving Farve and/or FarveBg random colours.
    void NyRanIntPal(bool Forgrund, bool Baggrund);
    // Standard colour Nr (1..16), and a random colour.
    static TColor StandardFarve(int Nr) { return StandardColour(Nr); }
    static TColor RandomFarve() { return RandomColour(); }
    // The generators of the interval and RGB-plus kinds over the whole table.
    void SetIntervalPal();
    void SetRGBplus();
    // The fixed palettes; all but Named20 are then sorted by SorMetode.
    void Standard64(bool LightFirst);
    void Standard125(bool LightFirst);
    void Named20();
    void Named28();

    // --- palette files ---
    // Reads a palette file: its colours become the fields and the grid follows their count.
    // False when the file does not exist or cannot be read (the panel is unchanged).
    bool HentPalette(const QString& Filnavn, QString* Error = nullptr);
    // Writes the fields up to the first empty one. False, with the reason, on failure.
    bool GemPalette(const QString& Filnavn, QString* Error = nullptr) const;
    // Reads a palette file into the fields from the first empty one (field 0 when none is).
    bool AppendPal(const QString& Filnavn, QString* Error = nullptr);
    // Keeps a copy of the colours inside the panel, and puts it back.
    void GemPal();
    void HentPal();

protected:
    void PaintFelter(TCanvas& Can) override;
    void PaintFelt(TCanvas& Can, int Index, bool FrameOnly) override;

private:
    // Makes the table AntalIalt long; new fields hold black.
    void SyncTableLength();
    // Makes the table AntalIalt long and fills it by FarvePal unless that is cpSelvValgt.
    void BuildColours();
    void FillByKind();
    void FillFixed(const TColFelt& Colours);
    void PaintColour(TCanvas& Can, int Index);
    void RepaintColour(int Nr);
    void StoreMirror(int FeltNo, TColor Col);
    void ChangePMB(int FeltNo, TColor& Field, TColor Value);
    bool InTable(int Nr) const { return Nr >= 0 && Nr < int(FFeltCol.size()); }
    void PickColour(TMouseButton Button, int FeltNr);
    void ShowNewCount(int Count);

    TColorPal FFarvePal = cpIngen;
    TColor FFarve = clBlack;
    TColor FFarveBg = clWhite;
    TColor FMidtFarve = clRed;
    TCenterFarve FMidtFarveType = cfIngen;
    bool FPMBPalette = false;
    std::optional<TColFelt> FGemtPal;
};
