/*
 * Checks by pixel how TRammeX, TRammeFeltX and TDimLinier paint onto a TBitmap. Each frame case
 * fills a fresh canvas with Background, gives every colour role its own colour through SetColours,
 * calls MakeRamme or KunRamme on a rectangle, and compares RenderGrid's character grid, mapped
 * through Legend, with the grid Expected builds from a ring string. The ruler cases count or probe
 * pixels in the line colour to check tick lengths, alignment and spacing. Canvas must run before
 * each paint so that pixels the paint leaves alone read as spaces.
 */
#include "controls/RammeX.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Six distinct colours, so each pixel in a rendered grid maps to exactly one Legend character;
// Ring is also the ruler's line colour.
constexpr TColor Light = clWhite;
constexpr TColor Shadow = clGray;
constexpr TColor Ring = clBlack;
constexpr TColor Felt = clSilver;
constexpr TColor Outline = clRed;
constexpr TColor Background = clBlue;

// The last three entries are the colours set through SetFarveAktiv, SetFarveOver and
// SetFarveUaktiv, shown as 'A', 'V' and 'U' when a state recolours the flat rings or the field.
const std::map<TColor, char> Legend = {
    { Light, 'L' }, { Shadow, 'S' }, { Ring, 'F' }, { Felt, '.' }, { Outline, 'O' }, { Background, ' ' },
    { clLime, 'A' }, { clYellow, 'V' }, { clAqua, 'U' },
};

// Returns a square bitmap filled with Background, so any pixel a paint skips renders as a space.
TBitmap Canvas(int Size)
{
    TBitmap Bitmap(Size, Size);
    Bitmap.Canvas().Brush().SetColor(Background);
    Bitmap.Canvas().FillRect(Rect(0, 0, Size, Size));
    return Bitmap;
}

// The expected look of a frame on R (inclusive) from its rings, outermost first:
// 'R' raised, 'S' sunken, 'F' flat, 'O' the outline colour. A ring's left and top edges
// take its first colour (the bottom-left corner included), the right and bottom edges its
// second (the top-right corner included).
QString Expected(int Size, TRect R, const std::string& Rings, char Flat = 'F', char Inside = '.')
{
    QString Grid;
    for (int Y = 0; Y < Size; ++Y) {
        for (int X = 0; X < Size; ++X) {
            // Pixels outside the inclusive rectangle are never painted and stay background.
            if (X < R.Left || X > R.Right || Y < R.Top || Y > R.Bottom) {
                Grid += QLatin1Char(' ');
                continue;
            }
            // K is the ring index, the distance to the nearest edge of R: for R = (1, 1, 14, 14),
            // pixel (3, 5) has distances 2, 4, 11 and 9, so it lies on ring 2.
            const int K = std::min(std::min(X - R.Left, Y - R.Top), std::min(R.Right - X, R.Bottom - Y));
            if (K >= int(Rings.size())) {
                // The fill leaves out the last column and row, which only a ring covers.
                const bool FillEdge = X == R.Right || Y == R.Bottom;
                // With no rings the fill alone is painted, so its missing last column and row stay
                // background; with rings those pixels fall on ring 0 and never reach here.
                Grid += QLatin1Char(FillEdge && Rings.empty() ? ' ' : Inside);
                continue;
            }
            // On ring K, the first part is the left column below the ring's top row plus the top
            // row left of its right column; for K = 0 on (1, 1, 8, 8), the pixels (1, 1) and (1,
            // 8) are first part and (8, 1) is second.
            const bool FirstPart = (X == R.Left + K && Y > R.Top + K) || (Y == R.Top + K && X < R.Right - K);
            // Any ring kind other than 'R', 'S' or 'O' uses the flat character, which the state
            // cases change per state.
            char C = Flat;
            switch (Rings[K]) {
            // Raised puts light on the first part and shadow on the second; sunken swaps them.
            case 'R': C = FirstPart ? 'L' : 'S'; break;
            case 'S': C = FirstPart ? 'S' : 'L'; break;
            case 'O': C = 'O'; break;
            default: break;
            }
            Grid += QLatin1Char(C);
        }
        Grid += QLatin1Char('\n');
    }
    return Grid;
}

// Gives every colour role a distinct colour so each ring kind can be told apart in the grid.
void SetColours(TRammeX& Frame)
{
    Frame.SetFarveLys(Light);
    Frame.SetFarveSkygge(Shadow);
    Frame.SetFarveRamme(Ring);
    Frame.SetFarveFelt(Felt);
    Frame.SetFarveOmrids(Outline);
}

} // namespace

TEST(RammeX, RingGeometryOfARaisedFlatSunkenFrame)
{
    TBitmap Bitmap = Canvas(10);
    TRammeX Frame;
    SetColours(Frame);
    Frame.SetArt(rtUd);
    Frame.SetBredde(3);
    Frame.SetBreddeDybde(1);
    // Width 3 with depth 1 gives raised, flat and sunken rings from the outside in on the 8 x 8
    // rectangle, leaving a 2 x 2 field in the Felt colour at the centre.
    Frame.MakeRamme(Bitmap.Canvas(), Rect(1, 1, 8, 8), tsNormal, false);
    EXPECT_EQ(RenderGrid(Bitmap, Legend),
        QStringLiteral("          \n"
                       " LLLLLLLS \n"
                       " LFFFFFFS \n"
                       " LFSSSLFS \n"
                       " LFS..LFS \n"
                       " LFS..LFS \n"
                       " LFSLLLFS \n"
                       " LFFFFFFS \n"
                       " LSSSSSSS \n"
                       "          \n"));
}

// One row of the ring-sequence table: the frame kind, the values passed to SetBredde,
// SetBreddeDybde and SetBreddeRifler, and the ring string Expected must reproduce.
struct FrameCase
{
    const char* Name;
    TRammeXType Art;
    int Bredde;
    int Dybde;
    int Rifler;
    std::string Rings;
};

TEST(RammeX, RingSequencesByKindWidthDepthAndRib)
{
    // Ring strings list the kinds outermost first; for example, ribbed width 6, depth 1 and rib
    // width 3 repeats 'RFS' twice, and a width of 0 or less paints no ring, leaving only the fill.
    const FrameCase Cases[] = {
        { "flat", rtIngen, 2, 0, 0, "FF" },
        { "raised with depth", rtUd, 3, 1, 0, "RFS" },
        { "raised without depth", rtUd, 3, 0, 0, "RRR" },
        { "raised, depth over half", rtUd, 3, 2, 0, "RRS" },
        { "sunken with depth", rtInd, 3, 1, 0, "SFR" },
        { "sunken without depth", rtInd, 2, 0, 0, "SS" },
        { "ribbed, no rib width", rtRifletUd, 4, 1, 0, "RFFFFS" },
        { "ribbed, rib width 3", rtRifletUd, 6, 1, 3, "RFSRFS" },
        { "ribbed sunken first", rtRifletInd, 6, 1, 3, "SFRSFR" },
        { "ribbed, rib no wider than the bevels", rtRifletUd, 4, 1, 2, "RSRS" },
        { "ribbed, negative depth", rtRifletUd, 3, -1, 2, "FFF" },
        { "width 0", rtUd, 0, 0, 0, "" },
        { "negative width", rtRifletUd, -2, 1, 3, "" },
    };
    for (const FrameCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TBitmap Bitmap = Canvas(16);
        TRammeX Frame;
        SetColours(Frame);
        Frame.SetArt(Case.Art);
        Frame.SetBredde(Case.Bredde);
        Frame.SetBreddeDybde(Case.Dybde);
        Frame.SetBreddeRifler(Case.Rifler);
        // Every case uses the rectangle (1, 1, 14, 14) on a 16-pixel canvas, with a fresh bitmap
        // and frame, so no case depends on the one before it.
        Frame.MakeRamme(Bitmap.Canvas(), Rect(1, 1, 14, 14), tsNormal, false);
        EXPECT_EQ(RenderGrid(Bitmap, Legend), Expected(16, Rect(1, 1, 14, 14), Case.Rings));
    }
}

TEST(RammeX, StatesChooseKindAndRingColour)
{
    struct StateCase
    {
        int Tilstand;
        std::string Rings;
        char Flat;
    };
    // Per state, the ring kinds and the character the flat rings take: tsNede and tsHoldt both
    // sink with the active colour, tsOver raises with the over colour, and tsInaktiv and the plain
    // value 9 stay flat in the inactive colour.
    const StateCase Cases[] = {
        { tsNormal, "FF", 'F' },
        { tsNede, "SS", 'A' },
        { tsHoldt, "SS", 'A' },
        { tsOver, "RR", 'V' },
        { tsInaktiv, "FF", 'U' },
        { 9, "FF", 'U' },
    };
    for (const StateCase& Case : Cases) {
        SCOPED_TRACE(Case.Tilstand);
        TBitmap Bitmap = Canvas(8);
        TRammeFeltX Frame;
        SetColours(Frame);
        // Width 2 gives two rings, each drawn according to the state.
        Frame.SetBredde(2);
        Frame.SetFarveAktiv(clLime);
        Frame.SetFarveOver(clYellow);
        Frame.SetFarveUaktiv(clAqua);
        Frame.MakeRamme(Bitmap.Canvas(), Rect(0, 0, 7, 7), Case.Tilstand, false);
        EXPECT_EQ(RenderGrid(Bitmap, Legend), Expected(8, Rect(0, 0, 7, 7), Case.Rings, Case.Flat));
    }
}

TEST(RammeX, FocusAddsARingAndTheOutline)
{
    TRammeX Frame;
    SetColours(Frame);
    Frame.SetBredde(1);
    Frame.SetFocusRamme(true);

    TBitmap Focused = Canvas(8);
    // With FocusRamme on and focus passed as true, an outline ring is added outside the single
    // flat ring, giving 'OF'.
    Frame.MakeRamme(Focused.Canvas(), Rect(0, 0, 7, 7), tsNormal, true);
    EXPECT_EQ(RenderGrid(Focused, Legend), Expected(8, Rect(0, 0, 7, 7), "OF"));

    TBitmap Unfocused = Canvas(8);
    Frame.MakeRamme(Unfocused.Canvas(), Rect(0, 0, 7, 7), tsNormal, false);
    EXPECT_EQ(RenderGrid(Unfocused, Legend), Expected(8, Rect(0, 0, 7, 7), "F"));

    // Without FocusRamme the focus changes nothing.
    Frame.SetFocusRamme(false);
    TBitmap Plain = Canvas(8);
    Frame.MakeRamme(Plain.Canvas(), Rect(0, 0, 7, 7), tsNormal, true);
    EXPECT_EQ(RenderGrid(Plain, Legend), Expected(8, Rect(0, 0, 7, 7), "F"));
}

TEST(RammeX, FillOutlineAndListLook)
{
    TRammeX Frame;
    SetColours(Frame);
    // Width 0 with MedOmrids paints only the outline ring around the fill.
    Frame.SetBredde(0);
    Frame.SetMedOmrids(true);
    TBitmap Outlined = Canvas(6);
    Frame.MakeRamme(Outlined.Canvas(), Rect(0, 0, 5, 5), tsNormal, false);
    EXPECT_EQ(RenderGrid(Outlined, Legend), Expected(6, Rect(0, 0, 5, 5), "O"));

    // Without the field colour the inside keeps what was there.
    Frame.SetMedOmrids(false);
    Frame.SetBredde(1);
    Frame.SetMedFeltFarve(false);
    TBitmap Hollow = Canvas(6);
    Frame.MakeRamme(Hollow.Canvas(), Rect(0, 0, 5, 5), tsNormal, false);
    EXPECT_EQ(RenderGrid(Hollow, Legend), Expected(6, Rect(0, 0, 5, 5), "F", 'F', ' '));

    // As a list the field takes the state's ring colour.
    Frame.SetSomListe(true);
    Frame.SetFarveAktiv(clLime);
    TBitmap List = Canvas(6);
    Frame.MakeRamme(List.Canvas(), Rect(0, 0, 5, 5), tsNede, false);
    // tsNede sinks the single ring, and as a list the inside takes the active colour 'A'.
    EXPECT_EQ(RenderGrid(List, Legend), Expected(6, Rect(0, 0, 5, 5), "S", 'F', 'A'));

    // KunRamme never paints as a list and ignores the focus.
    TBitmap Only = Canvas(6);
    // Called without a state or focus argument, the result matches the hollow tsNormal frame
    // above.
    Frame.KunRamme(Only.Canvas(), Rect(0, 0, 5, 5));
    EXPECT_EQ(RenderGrid(Only, Legend), Expected(6, Rect(0, 0, 5, 5), "F", 'F', ' '));
}

TEST(DimLinier, TicksByIntervalAndAlignment)
{
    TDimLinier Ruler;
    // Values 0..32, with big ticks every 16, medium every 8 and small every 1, drawn 12, 8 and 4
    // pixels long.
    Ruler.SetSlutVal(32);
    Ruler.SetIntervalStor(16);
    Ruler.SetIntervalMellem(8);
    Ruler.SetIntervalLille(1);
    Ruler.SetDimStor(12);
    Ruler.SetDimMellem(8);
    Ruler.SetDimLille(4);
    Ruler.SetLinieFarve(Ring);

    // Vertical ticks left to right along a 33-pixel track: one value per pixel.
    auto TickLengthAt = [](const TBitmap& Bitmap, int X) {
        // Counts the pixels of column X in the line colour, which gives the length of the tick at
        // that value.
        int Length = 0;
        for (int Y = 0; Y < Bitmap.Height(); ++Y)
            Length += Bitmap.Canvas().Pixels(X, Y) == Ring ? 1 : 0;
        return Length;
    };
    TBitmap Top = Canvas(40);
    Ruler.MakeLinier(Top.Canvas(), Rect(0, 0, 32, 20), 0);
    for (int V = 0; V <= 32; ++V) {
        // A value takes the longest tick whose interval divides it: 16 gives 12, 24 gives 8 and 5
        // gives 4.
        const int Want = V % 16 == 0 ? 12 : (V % 8 == 0 ? 8 : 4);
        EXPECT_EQ(TickLengthAt(Top, V), Want) << "value " << V;
        EXPECT_EQ(Top.Canvas().Pixels(V, 0), Ring) << "top-aligned ticks start at the top";
    }
    EXPECT_EQ(Ruler.Interval(), 33);

    Ruler.SetLinAlign(laBottom);
    TBitmap Bottom = Canvas(40);
    Ruler.MakeLinier(Bottom.Canvas(), Rect(0, 0, 32, 20), 0);
    // With bottom alignment the 12-pixel tick covers rows 8..19 and stops one row above the
    // rectangle's bottom at 20.
    EXPECT_EQ(Bottom.Canvas().Pixels(0, 8), Ring);
    EXPECT_EQ(Bottom.Canvas().Pixels(0, 7), Background);
    EXPECT_EQ(Bottom.Canvas().Pixels(0, 19), Ring);
    EXPECT_EQ(Bottom.Canvas().Pixels(0, 20), Background); // lines end one pixel before their end point

    Ruler.SetLinAlign(laCenter);
    TBitmap Centre = Canvas(40);
    Ruler.MakeLinier(Centre.Canvas(), Rect(0, 0, 32, 20), 0);
    // (20 - 0 + 1 - 12) / 2 = 4.5 rounds to 4.
    EXPECT_EQ(Centre.Canvas().Pixels(0, 3), Background);
    // So the 12-pixel tick covers rows 4..15.
    EXPECT_EQ(Centre.Canvas().Pixels(0, 4), Ring);
    EXPECT_EQ(Centre.Canvas().Pixels(0, 15), Ring);
    EXPECT_EQ(Centre.Canvas().Pixels(0, 16), Background);
}

TEST(DimLinier, ScaleFactorsAndEmptyScales)
{
    TDimLinier Ruler;
    Ruler.SetOrientering(loVandret);
    Ruler.SetSlutVal(4);
    Ruler.SetIntervalLille(1);
    Ruler.SetDimLille(3);
    Ruler.SetLinieFarve(Ring);
    int Changes = 0;
    Ruler.OnChange = [&Changes](TDimLinier*) { ++Changes; };
    // Setting the same length again still fires OnChange once.
    Ruler.SetDimLille(3);
    EXPECT_EQ(Changes, 1);

    // Collects the rows where column 0 holds a tick; with loVandret the ticks are stacked down the
    // rectangle's height, one row per value.
    auto Rows = [](const TBitmap& Bitmap) {
        std::vector<int> Found;
        for (int Y = 0; Y < Bitmap.Height(); ++Y)
            if (Bitmap.Canvas().Pixels(0, Y) == Ring)
                Found.push_back(Y);
        return Found;
    };
    TBitmap Spread = Canvas(40);
    Ruler.MakeLinier(Spread.Canvas(), Rect(0, 0, 10, 20), 0); // 5 values over a span of 20
    // With factor 0 the five values 0..4 spread over rows 0..20, a step of 20 / 4 = 5.
    EXPECT_EQ(Rows(Spread), (std::vector<int> { 0, 5, 10, 15, 20 }));

    TBitmap Fixed = Canvas(40);
    Ruler.MakeLinier(Fixed.Canvas(), Rect(0, 0, 10, 20), 2.5);
    // A factor of 2.5 puts value v at row 2.5 v truncated: 0, 2, 5, 7, 10.
    EXPECT_EQ(Rows(Fixed), (std::vector<int> { 0, 2, 5, 7, 10 }));

    Ruler.SetPixelLin(true);
    TBitmap Pixel = Canvas(40);
    Ruler.MakeLinier(Pixel.Canvas(), Rect(0, 0, 10, 20), 2.5);
    // With PixelLin the factor is ignored and each value takes one row.
    EXPECT_EQ(Rows(Pixel), (std::vector<int> { 0, 1, 2, 3, 4 }));

    Ruler.SetSlutVal(0); // a single value is no scale
    TBitmap None = Canvas(40);
    Ruler.MakeLinier(None.Canvas(), Rect(0, 0, 10, 20), 0);
    EXPECT_TRUE(Rows(None).empty());
}
