/*
 * Tests a colour panel, a grid of fields that each hold one colour, by checking both the stored
 * table (FeltCol, GetColor) and the pixels of the painted screen. The fixture builds one panel
 * over a frame painter with no gaps and a single frame colour. It logs every OnPaletteChange as
 * text and offers helpers that read a field's centre, corner and frame pixels or click it. The
 * tests cover filling by palette kind, single-field edits, mouse picking of the three colours,
 * copying, palettes taken from pictures, colour names, and palette files in a temporary directory.
 * Most edits are followed by a Shown check, because the table and the screen must agree after
 * every change.
 */
#include "controls/ColorPan.h"

#include "platform/Numerics.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Differs from every palette colour used here, so an empty field that shows the panel's background
// can be told apart from a stored colour.
const TColor PanelColour = RGB(10, 20, 30);
const TColor FrameColour = RGB(1, 2, 3);

// A colour panel of Columns x Rows fields 20 pixels apart, each with a one-ring frame, on a
// background of its own colour.
class ColourPanel : public ::testing::Test
{
protected:
    // Declared before Pan, so by reverse destruction order it outlives the panel that holds a
    // pointer to it.
    TRammeFeltX Ramme;
    TColorPan Pan;
    // Each entry reads "change <field> <old> <new>" and is pushed by the OnPaletteChange handler
    // set in Make; one test also adds "mus" entries.
    Log Events;

    // May be called again on the same panel, as the OmbytColor and empty-file loops do, to reset
    // it. Paint false skips the first paint so that the behaviour before it can be tested.
    void Make(int Columns, int Rows, int Total, TColorPal Kind = cpIngen, bool Paint = true)
    {
        Ramme.SetAfstandLodret(0);
        Ramme.SetAfstandVandret(0);
        Ramme.SetFarveRamme(FrameColour);
        Ramme.SetFarveOver(FrameColour);
        Ramme.SetFarveAktiv(FrameColour);
        Ramme.SetMedFeltFarve(false);
        Ramme.SetReaktionOver(rtIngen);
        Ramme.SetReaktionNede(rtIngen);
        Pan.SetRammeFelt(&Ramme);
        Pan.SetFocusReguler(false);
        Pan.SetColor(PanelColour);
        // The field area leaves out the last column and row, so one extra pixel makes it exactly
        // Columns * 20 wide, giving 20-pixel fields with no gaps.
        Pan.resize(Columns * 20 + 1, Rows * 20 + 1);
        Pan.SetAntalVandret(Columns);
        Pan.SetAntalLodret(Rows);
        Pan.SetAntalIalt(Total);
        Pan.SetFarvePal(Kind);
        // Old and New are logged as plain numbers, so expected entries compare them through
        // std::to_string.
        Pan.OnPaletteChange = [this](TColorPan*, int FeltNo, TColor Old, TColor New) {
            Events.push_back(
                "change " + std::to_string(FeltNo) + " " + std::to_string(Old) + " " + std::to_string(New));
        };
        // The first paint is also when the table is filled by Kind; afterwards FarvePal reads
        // cpSelvValgt.
        if (Paint)
            Pan.Redraw();
    }

    // Fills the table with these colours through the public operations.
    void Fill(const TColFelt& Colours)
    {
        // Control is off and the index is explicit, so duplicates and clNone land in the field
        // given.
        for (int I = 0; I < int(Colours.size()); ++I)
            Pan.NewColor(Colours[std::size_t(I)], false, I);
    }

    TPoint Centre(int Field) const
    {
        // Integer midpoint of the field's inner rectangle, which lies clear of the frame ring.
        const TRect& R = Pan.Felt(Field).IR;
        return Point((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
    }
    TColor Shown(int Field) const { return FromQRgb(Pan.Screen().pixel(Centre(Field).X, Centre(Field).Y)); }
    // The inner rectangle's corner pixels and the frame just outside it.
    TColor Corner(int Field) const
    {
        const TRect& R = Pan.Felt(Field).IR;
        // Right and Bottom lie on the far ring, so one less on each gives the last pixel inside
        // the inner rectangle.
        return FromQRgb(Pan.Screen().pixel(R.Right - 1, R.Bottom - 1));
    }
    TColor FrameAt(int Field) const
    {
        const TRect& R = Pan.Felt(Field).YR;
        // The outer rectangle's left edge is the frame ring; 5 pixels down keeps the read off the
        // corner.
        return FromQRgb(Pan.Screen().pixel(R.Left, R.Top + 5));
    }
    void Click(int Field, TMouseButton Button = mbLeft)
    {
        // Shift state 0; a press and a release at the same spot make one click.
        Pan.MouseDown(Button, 0, Centre(Field).X, Centre(Field).Y);
        Pan.MouseUp(Button, 0, Centre(Field).X, Centre(Field).Y);
    }
};

TBitmap Picture(int W, int H, TColor Fill)
{
    // Filled pixel by pixel through the canvas, so every pixel holds exactly Fill.
    TBitmap B(W, H);
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X)
            B.Canvas().SetPixels(X, Y, Fill);
    return B;
}

QString WriteFile(const QTemporaryDir& Dir, const char* Name, const QByteArray& Data)
{
    const QString Path = Dir.filePath(QString::fromLatin1(Name));
    QFile File(Path);
    // The results of open and write are not checked; the tests that use these files assert on what
    // the panel then reads.
    File.open(QIODevice::WriteOnly);
    File.write(Data);
    return Path;
}

} // namespace

// --- filling and painting ---

TEST_F(ColourPanel, FirstPaintFillsByKindAndPaintsEachFieldsInnerRectangle)
{
    Make(4, 5, 20, cpStandard16);
    EXPECT_EQ(Pan.FarvePal(), cpSelvValgt);
    ASSERT_EQ(Pan.FeltCol().size(), 20u);
    for (int I = 0; I < 16; ++I) {
        EXPECT_EQ(Shown(I), StandardColour(I + 1)) << I;
        EXPECT_EQ(Corner(I), StandardColour(I + 1)) << I;
        EXPECT_EQ(FrameAt(I), FrameColour) << I;
    }
    for (int I = 16; I < 20; ++I) {
        EXPECT_EQ(Pan.GetColor(I), clNone);
        EXPECT_EQ(Shown(I), PanelColour) << "an empty field shows the panel's colour";
    }
}

TEST_F(ColourPanel, GeneratedKinds)
{
    // Farve and FarveBg are set before Make, so the interval kind runs from black to white over
    // the 10 fields.
    Pan.SetFarve(clBlack);
    Pan.SetFarveBg(clWhite);
    Make(5, 2, 10, cpInterval);
    TColFelt Expected(10);
    FillInterval(Expected, clBlack, clWhite, false, clBlack);
    EXPECT_EQ(Pan.FeltCol(), Expected);
    // The second step of the black-to-white ramp, which is also what the screen shows.
    EXPECT_EQ(Shown(1), RGB(26, 26, 26));

    // For 10 fields the middle colour lands in field 5: red when chosen by hand, white with
    // cfHvid.
    Pan.SetMidtFarveType(cfSelvValgt);
    Pan.SetMidtFarve(clRed);
    Pan.NyIntervalPal();
    EXPECT_EQ(Pan.GetColor(5), clRed);
    EXPECT_EQ(Shown(5), clRed) << "filled and repainted at once";
    Pan.SetMidtFarveType(cfHvid);
    Pan.NyIntervalPal();
    EXPECT_EQ(Pan.GetColor(5), clWhite);

    Pan.SetRGBplus();
    EXPECT_EQ(Pan.GetColor(0), clRed);
    EXPECT_EQ(Pan.GetColor(9), clAqua);

    // The same seed before the fill and before the check shows that each field takes the next
    // RandomColour in order.
    RandSeed(3);
    Pan.NyRandomPal();
    RandSeed(3);
    for (int I = 0; I < 10; ++I)
        EXPECT_EQ(Pan.GetColor(I), RandomColour()) << I;

    Pan.NySorteretPal();
    for (int I = 1; I < 10; ++I) {
        // Green weighs 16, red 8 and blue 1; neighbours must never rise along the table.
        auto Key = [](TColor C) { return 16 * GetGValue(C) + 8 * GetRValue(C) + GetBValue(C); };
        EXPECT_GE(Key(Pan.GetColor(I - 1)), Key(Pan.GetColor(I))) << I;
    }
}

TEST_F(ColourPanel, NewFieldsOfAGrowingTableHoldBlack)
{
    // Painted with 3 empty fields, then grown to 5 before any repaint.
    Make(4, 2, 3, cpIngen);
    Pan.SetAntalIalt(5);
    Pan.FarveFelt(4, clRed);
    EXPECT_EQ(Pan.GetColor(4), clRed) << "a field of the grown table takes a colour before the next paint";
    Pan.FarveFelt(4, clBlack);
    Pan.Redraw();
    // The old fields keep clNone, while the added field 3 holds black without being written.
    EXPECT_EQ(Pan.FeltCol(), TColFelt({ clNone, clNone, clNone, clBlack, clBlack }));
    EXPECT_EQ(Shown(4), clBlack);
}

TEST_F(ColourPanel, RandomIntervalGivesTheColoursFirst)
{
    Make(5, 2, 10, cpSelvValgt);
    RandSeed(11);
    // With the first argument true, the interval starts from a random colour that becomes Farve.
    // That gives one event for field 0, from the old value 0 to that colour; the last field ends
    // at white.
    Pan.NyRanIntPal(true, false);
    RandSeed(11);
    const TColor Random = RandomColour();
    EXPECT_EQ(Pan.Farve(), Random);
    EXPECT_EQ(Events, Log({ "change 0 0 " + std::to_string(Random) }));
    EXPECT_EQ(Pan.GetColor(0), Random);
    EXPECT_EQ(Pan.GetColor(9), clWhite);
}

TEST_F(ColourPanel, FixedPalettesAndTheirSorting)
{
    Make(8, 8, 64, cpIngen);
    // Each fixed palette replaces the table and repaints it.
    Pan.Standard64(false);
    EXPECT_EQ(Pan.GetColor(0), clWhite) << "sorted brightest first";
    EXPECT_EQ(Pan.GetColor(63), clBlack);
    EXPECT_EQ(Shown(0), clWhite);
    Pan.Named20();
    EXPECT_EQ(Pan.GetColor(0), clBlack) << "the 20 colours are not sorted";
    EXPECT_EQ(Pan.GetColor(19), RGB(200, 191, 231));
    EXPECT_EQ(Pan.GetColor(20), clNone) << "fields beyond the table are empty";
    // Weights of red 0, green 0 and blue 1: only blue decides the order.
    Pan.SorterColors(0, 0, 1);
    EXPECT_EQ(Pan.GetColor(0), clWhite) << "by blue alone";
    EXPECT_EQ(Pan.GetColor(1), RGB(153, 217, 234));
    EXPECT_EQ(Shown(1), RGB(153, 217, 234));
    // With csNone, Named28 keeps its listed order; csIntens then sorts it through SorterFarver.
    Pan.SetSorMetode(csNone);
    Pan.Named28();
    EXPECT_EQ(Pan.GetColor(0), clWhite) << "as listed";
    Pan.SetSorMetode(csIntens);
    Pan.SorterFarver();
    EXPECT_EQ(Pan.GetColor(1), RGB(255, 251, 240));
    EXPECT_EQ(Shown(1), RGB(255, 251, 240));
    EXPECT_EQ(Pan.GetColor(28), clNone);
    // A palette of 125 colours on a panel of 64 fields leaves the table at 64 entries.
    Pan.Standard125(true);
    EXPECT_EQ(Pan.FeltCol().size(), 64u) << "the panel keeps its size";
    EXPECT_EQ(Pan.FarvePal(), cpSelvValgt);
}

// --- single fields ---

TEST_F(ColourPanel, NewColorFillsTheFirstEmptyFieldOrRefuses)
{
    Make(4, 1, 4, cpIngen);
    // Field -1 means the first empty field. With control true, a colour already in the table is
    // refused even at an explicit field.
    EXPECT_TRUE(Pan.NewColor(clRed, true, -1));
    EXPECT_TRUE(Pan.NewColor(clLime, true, -1));
    EXPECT_EQ(Pan.FeltCol(), TColFelt({ clRed, clLime, clNone, clNone }));
    EXPECT_EQ(Shown(1), clLime);
    EXPECT_EQ(Shown(2), PanelColour);

    EXPECT_FALSE(Pan.NewColor(clRed, true, -1)) << "already present";
    EXPECT_FALSE(Pan.NewColor(clRed, true, 3));
    EXPECT_EQ(Pan.GetColor(3), clNone);
    EXPECT_TRUE(Pan.NewColor(clRed, false, 3)) << "without control a duplicate is stored";
    EXPECT_EQ(Shown(3), clRed);
    EXPECT_TRUE(Pan.NewColor(clBlue, false, -1));
    EXPECT_FALSE(Pan.NewColor(clWhite, false, -1)) << "no empty field left";
    // 4 equals AntalIalt, so the last valid field is 3; INT_MAX must not wrap into range.
    EXPECT_FALSE(Pan.NewColor(clWhite, false, 4)) << "outside the table";
    EXPECT_FALSE(Pan.NewColor(clWhite, false, INT_MAX));
    EXPECT_EQ(Pan.FeltCol(), TColFelt({ clRed, clLime, clBlue, clRed }));
    EXPECT_TRUE(Pan.FarvenErDer(clBlue));
    EXPECT_FALSE(Pan.FarvenErDer(clWhite));
}

TEST_F(ColourPanel, WritesStayInsideTheTable)
{
    Make(4, 1, 4, cpIngen);
    // Each write or removal outside 0..3 is ignored. GetColor outside the table answers clWhite
    // rather than clNone.
    Pan.FarveFelt(4, clRed);
    Pan.FarveFelt(-1, clRed);
    Pan.FarveFelt(INT_MAX, clRed);
    Pan.RemoveColor(-1);
    Pan.RemoveColor(4);
    EXPECT_EQ(Pan.FeltCol(), TColFelt(4, clNone));
    EXPECT_EQ(Pan.GetColor(-1), clWhite);
    EXPECT_EQ(Pan.GetColor(4), clWhite);
    Pan.FarveFelt(2, clRed);
    EXPECT_EQ(Shown(2), clRed);
    // Removing a colour empties the field, so the panel's background shows through.
    Pan.RemoveColor(2);
    EXPECT_EQ(Shown(2), PanelColour);
}

TEST_F(ColourPanel, BeforeTheFirstPaintFieldsAreOnlyStored)
{
    // Unpainted, so InitFarveFelt only stores; field 6 grows the table to 7 entries.
    Make(4, 1, 4, cpSelvValgt, false);
    Pan.InitFarveFelt(6, clRed);
    EXPECT_EQ(Pan.FeltCol().size(), 7u);
    // The MaxFarveFelter and INT_MAX fields are refused without resizing.
    Pan.InitFarveFelt(MaxFarveFelter, clRed);
    Pan.InitFarveFelt(INT_MAX, clRed);
    EXPECT_EQ(Pan.FeltCol().size(), 7u) << "no number makes the table huge";
    Pan.FarveFelt(1, clLime);
    // The paint cuts the table to AntalIalt 4, dropping the red in field 6, and fields without a
    // colour become black.
    Pan.Redraw();
    EXPECT_EQ(Pan.FeltCol(), TColFelt({ clBlack, clLime, clBlack, clBlack }))
        << "the table follows AntalIalt";
    EXPECT_EQ(Shown(1), clLime);
}

TEST_F(ColourPanel, ColorControlRemovesDuplicatesAndGaps)
{
    Make(5, 1, 5, cpIngen);
    Fill({ clWhite, clNone, clRed, clWhite, clBlue });
    // The first copy of white is kept and the clNone gap is dropped; the rest move up and clNone
    // pads the end.
    Pan.ColorControl();
    EXPECT_EQ(Pan.FeltCol(), TColFelt({ clWhite, clRed, clBlue, clNone, clNone }));
    EXPECT_EQ(Shown(1), clRed);
    EXPECT_EQ(Shown(3), PanelColour);
}

TEST_F(ColourPanel, OmbytColorSwapsOrMoves)
{
    // Distinct colours whose positions in the result show how each field moved.
    const TColor A = RGB(1, 0, 0), B = RGB(2, 0, 0), C = RGB(3, 0, 0), D = RGB(4, 0, 0), E = RGB(5, 0, 0);
    const struct
    {
        int Nr1, Nr2;
        bool SomInsert;
        TColFelt Expected;
    } Cases[] = {
        { 1, 4, true, { A, C, D, E, B } },
        { 4, 1, true, { A, E, B, C, D } },
        { 1, 3, false, { A, D, C, B, E } },
        { 0, 4, false, { E, B, C, D, A } },
        { 2, 2, true, { A, B, C, D, E } },
        { -1, 2, false, { A, B, C, D, E } },
        { 1, 5, true, { A, B, C, D, E } },
    };
    for (const auto& Case : Cases) {
        // The panel is rebuilt for each case, so every case starts from A..E.
        Make(5, 1, 5, cpIngen);
        Fill({ A, B, C, D, E });
        Pan.OmbytColor(Case.Nr1, Case.Nr2, Case.SomInsert);
        EXPECT_EQ(Pan.FeltCol(), Case.Expected) << Case.Nr1 << " " << Case.Nr2 << " " << Case.SomInsert;
        for (int I = 0; I < 5; ++I)
            EXPECT_EQ(Shown(I), Case.Expected[std::size_t(I)]) << I;
    }
}

TEST_F(ColourPanel, ScrollingShowsTheColoursFromTheNewStart)
{
    // 12 entries and 8 visible fields, with 16 standard colours filling the 12.
    Make(4, 2, 12, cpStandard16);
    Pan.SetStartNr(4);
    for (int I = 0; I < 8; ++I)
        EXPECT_EQ(Shown(I), StandardColour(I + 5)) << I;
    // Entry 5 is visible in field 1 at start 4.
    Pan.FarveFelt(5, clRed);
    EXPECT_EQ(Shown(1), clRed) << "a shown field is repainted where it is shown";
}

// --- the mouse and the three colours ---

TEST_F(ColourPanel, TheMouseButtonsPickTheThreeColoursBeforeOnMus)
{
    Make(4, 1, 4, cpIngen);
    Fill({ clRed, clLime, clBlue, clYellow });
    Events.clear();
    // The button's value indexes "LRM"; the handler records the three colours as they are when
    // OnMus runs.
    Pan.OnMus = [this](TKnapPan*, TMouseButton B, int Nr) {
        Events.push_back(std::string("mus ") + "LRM"[B] + " " + std::to_string(Nr) + " "
            + std::to_string(Pan.Farve()) + " " + std::to_string(Pan.FarveBg()) + " "
            + std::to_string(Pan.MidtFarve()));
    };
    // Left sets Farve, right FarveBg and middle MidtFarve, each before OnMus; colours not clicked
    // keep their earlier values.
    Click(1, mbLeft);
    Click(2, mbRight);
    Click(3, mbMiddle);
    EXPECT_EQ(Events,
        Log({ "mus L 1 " + std::to_string(clLime) + " 16777215 255",
            "mus R 2 " + std::to_string(clLime) + " " + std::to_string(clBlue) + " 255",
            "mus M 3 " + std::to_string(clLime) + " " + std::to_string(clBlue) + " "
                + std::to_string(clYellow) }))
        << "plain assignments, no OnPaletteChange";
    // With internal mouse handling off, the click no longer sets Farve.
    Pan.SetNoInternMus(true);
    Click(0, mbLeft);
    EXPECT_EQ(Pan.Farve(), clLime);
}

TEST_F(ColourPanel, PMBPaletteMirrorsTheThreeColours)
{
    Make(3, 1, 3, cpIngen);
    // Three fields mirror Farve, MidtFarve and FarveBg in that order.
    Pan.SetPMBPalette(true);
    EXPECT_EQ(Pan.FeltCol(), TColFelt({ clBlack, clRed, clWhite }));
    EXPECT_EQ(Shown(2), clWhite);
    Events.clear();
    // Editing field 2 also sets FarveBg and raises one event with the old white as a number.
    Pan.FarveFelt(2, clLime);
    EXPECT_EQ(Events, Log({ "change 2 16777215 " + std::to_string(clLime) }));
    EXPECT_EQ(Pan.FarveBg(), clLime);
    Events.clear();
    // SetFarve writes field 0 back, with an event and a repaint.
    Pan.SetFarve(clBlue);
    EXPECT_EQ(Events, Log({ "change 0 0 " + std::to_string(clBlue) }));
    EXPECT_EQ(Pan.GetColor(0), clBlue);
    EXPECT_EQ(Shown(0), clBlue);
    Events.clear();
    Pan.NyFarveBg(clYellow);
    EXPECT_TRUE(Events.empty()) << "NyFarveBg raises no event";
    EXPECT_EQ(Shown(2), clYellow);
}

// --- copying and pictures ---

TEST_F(ColourPanel, KopierPaletteTakesTheLayoutAndColours)
{
    // The source is never painted and has a frame painter of its own.
    TRammeFeltX OtherFrame;
    TColorPan Source;
    Source.SetRammeFelt(&OtherFrame);
    Source.SetAntalVandret(3);
    Source.SetAntalLodret(2);
    Source.SetAntalIalt(6);
    Source.Standard16();
    Make(1, 1, 1, cpIngen);
    // Resized to fit a 3 x 2 grid at 20 pixels per field before the copy.
    Pan.resize(61, 41);
    // Grid size, total and colours come from the source, and the kind becomes cpSelvValgt.
    Pan.KopierPalette(Source);
    EXPECT_EQ(Pan.AntalVandret(), 3);
    EXPECT_EQ(Pan.AntalLodret(), 2);
    EXPECT_EQ(Pan.AntalIalt(), 6);
    EXPECT_EQ(Pan.Antal(), 6);
    EXPECT_EQ(Pan.FeltCol(), Source.FeltCol());
    EXPECT_EQ(Pan.FarvePal(), cpSelvValgt);
    EXPECT_EQ(Shown(5), StandardColour(6));
}

TEST_F(ColourPanel, PalFraBilDynBuildsAPaletteFromAPicture)
{
    Make(4, 2, 8, cpStandard16);
    std::vector<int> Reported;
    // Records every total announced after the palette is rebuilt.
    Pan.OnAntalIalt = [&](TFCompo*, int N) { Reported.push_back(N); };
    Pan.SetStartNr(0);
    // The return is the number of distinct colours taken, capped by the count asked; the table
    // shrinks to it and the start resets.
    EXPECT_EQ(Pan.PalFraBilDyn(16, Picture(5, 5, clRed)), 1) << "one colour whatever the count asked";
    EXPECT_EQ(Pan.FeltCol(), TColFelt({ clRed }));
    EXPECT_EQ(Pan.AntalIalt(), 1);
    EXPECT_EQ(Reported, std::vector<int>({ 1 }));
    EXPECT_EQ(Shown(0), clRed);

    // A colour only in the last row and column is found by the scan after the samples.
    TBitmap B = Picture(4, 4, clWhite);
    B.Canvas().SetPixels(0, 0, clBlue);
    B.Canvas().SetPixels(3, 3, clLime);
    // For each seed, the random samples plus the following scan must find the lime pixel, and
    // asking for 2 of the 3 colours gives 2.
    for (int Seed = 0; Seed < 5; ++Seed) {
        RandSeed(std::uint32_t(Seed));
        EXPECT_EQ(Pan.PalFraBilDyn(3, B), 3) << Seed;
        EXPECT_TRUE(Pan.FarvenErDer(clLime)) << Seed;
        RandSeed(std::uint32_t(Seed));
        EXPECT_EQ(Pan.PalFraBilDyn(2, B), 2) << Seed;
    }
    // INT_MAX asks for more than the picture holds, so all 3 are taken; a negative count or an
    // empty bitmap gives 0.
    EXPECT_EQ(Pan.PalFraBilDyn(INT_MAX, B), 3);
    EXPECT_EQ(Pan.PalFraBilDyn(-4, B), 0);
    EXPECT_EQ(Pan.PalFraBilDyn(8, TBitmap()), 0);
    EXPECT_EQ(Pan.PalFraBilDyn(8, Picture(1, 1, clBlue)), 1);
    EXPECT_EQ(Pan.FeltCol(), TColFelt({ clBlue }));
    EXPECT_EQ(Pan.StartNr(), 0);
}

TEST_F(ColourPanel, PalFraBilSamplesTheWholePictureIntoTheEmptyFields)
{
    Make(4, 1, 4, cpIngen);
    // Field 1 is in use, so the picture fills fields 0 and 2.
    Pan.NewColor(clRed, false, 1);
    std::vector<int> Progress;
    // The reported numbers count up by one for each colour taken: 1, 2 here and 1 later.
    Pan.OnColPic = [&](TColorPan*, int Nr) { Progress.push_back(Nr); };
    // Blue lies only in the last column.
    TBitmap B = Picture(3, 3, clWhite);
    for (int Y = 0; Y < 3; ++Y)
        B.Canvas().SetPixels(2, Y, clBlue);
    Pan.PalFraBil(B);
    EXPECT_EQ(Progress, std::vector<int>({ 1, 2 }));
    const TColor First = Pan.GetColor(0);
    // Which of the two colours comes first depends on the sampling, so either order is accepted.
    EXPECT_TRUE(First == clWhite || First == clBlue);
    EXPECT_EQ(Pan.GetColor(1), clRed) << "a field in use keeps its colour";
    EXPECT_EQ(Pan.GetColor(2), First == clWhite ? clBlue : clWhite);
    EXPECT_EQ(Pan.GetColor(3), clNone) << "fields beyond the picked colours stay empty";
    EXPECT_EQ(Shown(2), Pan.GetColor(2));

    Progress.clear();
    // An empty bitmap reports nothing; the one-pixel yellow picture fills the only empty field, 3.
    Pan.PalFraBil(TBitmap());
    Pan.PalFraBil(Picture(1, 1, clYellow));
    EXPECT_EQ(Progress, std::vector<int>({ 1 }));
    EXPECT_EQ(Pan.GetColor(3), clYellow);
}

// --- names ---

TEST(ColourNames, NamesInBothLanguagesOrTheHtmlText)
{
    TColorPan Pan;
    const struct
    {
        TColor Colour;
        const char* English;
        const char* Danish;
    } Cases[] = {
        { 0x0000FF, "red", "rød" },
        { RGB(0xC0, 0xC0, 0xC0), "silver", "sølvgrå" },
        { RGB(0x00, 0xC0, 0xC0), "cyan", "blågrøn" },
        { RGB(0x00, 0xFF, 0xFF), "aqua", "cyan" },
        { RGB(0x80, 0x00, 0x80), "purple", "mørklilla" },
        { RGB(0xC0, 0xC0, 0x00), "gold", "karry" },
        { RGB(0xA0, 0xA0, 0xA4), "medium gray", "mellemgrå" },
        { 0x102030, "#302010", "#302010" },
    };
    for (const auto& Case : Cases) {
        Pan.SetSprog(stEngelsk);
        EXPECT_EQ(Pan.GetFarveNavn(Case.Colour), QString::fromUtf8(Case.English));
        Pan.SetSprog(stDansk);
        EXPECT_EQ(Pan.GetFarveNavn(Case.Colour), QString::fromUtf8(Case.Danish));
    }
    // The HTML text writes red, green and blue as two upper-case hex digits each.
    EXPECT_EQ(TColorPan::GetHtmlFarve(RGB(1, 0x2C, 0xAB)), QStringLiteral("#012CAB"));
    EXPECT_EQ(TColorPan::GetFarveNavn20(RGB(127, 127, 127)), QString::fromUtf8("grå 50%"));
    // Names come only for an exact match: one step off in blue gives an empty string.
    EXPECT_EQ(TColorPan::GetFarveNavn20(RGB(255, 201, 14)), QStringLiteral("gylden"));
    EXPECT_EQ(TColorPan::GetFarveNavn20(RGB(255, 201, 15)), QString());
}

// --- palette files ---

TEST_F(ColourPanel, HentPaletteTakesTheColoursAndArrangesTheGrid)
{
    QTemporaryDir Dir;
    TColFelt Colours;
    for (int I = 0; I < 17; ++I)
        Colours.push_back(RGB(I, 100, 200));
    // 17 colours of 4 bytes each, plus 2 stray bytes that make no whole record.
    const QString Name = WriteFile(Dir, "Sytten.pal", PaletteFileBytes(Colours) + QByteArray("\x01\x02", 2));
    Make(16, 4, 64, cpStandard16);
    std::vector<int> Reported;
    Pan.OnAntalIalt = [&](TFCompo*, int N) { Reported.push_back(N); };
    ASSERT_TRUE(Pan.HentPalette(Name));
    // 17 colours are laid out as 9 columns by 2 rows, and the total is announced once.
    EXPECT_EQ(Pan.AntalVandret(), 9);
    EXPECT_EQ(Pan.AntalLodret(), 2);
    EXPECT_EQ(Pan.AntalIalt(), 17);
    EXPECT_EQ(Pan.FeltCol(), Colours) << "the partial record at the end is ignored";
    EXPECT_EQ(Reported, std::vector<int>({ 17 }));
    EXPECT_EQ(Shown(16), Colours[16]);

    EXPECT_FALSE(Pan.HentPalette(Dir.filePath(QStringLiteral("missing.pal"))));
    EXPECT_EQ(Pan.FeltCol(), Colours) << "a missing file changes nothing";

    // 100000 bytes would hold far more colours than the limit, so the table stops at
    // MaxPaletteFileColours with 16 columns.
    const QString Huge = WriteFile(Dir, "huge.bmp", QByteArray(100000, '\x10'));
    ASSERT_TRUE(Pan.HentPalette(Huge));
    EXPECT_EQ(Pan.AntalIalt(), MaxPaletteFileColours);
    EXPECT_EQ(Pan.AntalVandret(), 16);
}

TEST_F(ColourPanel, AnEmptyPaletteFileThenAFadeWritesNothing)
{
    // An empty palette file makes a panel of no colours; the fade palettes built on it then
    // (the colour box's fade buttons) fill nothing and touch nothing outside the table.
    QTemporaryDir Dir;
    const QString Empty = WriteFile(Dir, "Tom.pal", QByteArray());
    // SCOPED_TRACE tags any failure with the middle-colour type, since Make resets the panel on
    // each pass.
    for (const TCenterFarve Middle : { cfIngen, cfHvid, cfSelvValgt }) {
        SCOPED_TRACE(int(Middle));
        Make(16, 4, 64, cpStandard16);
        ASSERT_TRUE(Pan.HentPalette(Empty));
        EXPECT_EQ(Pan.AntalIalt(), 0);
        Pan.SetMidtFarveType(Middle);
        Pan.NyRanIntPal(false, false);
        Pan.ColorControl();
        EXPECT_TRUE(Pan.FeltCol().empty());
        Pan.Redraw();
        EXPECT_EQ(Pan.GetColor(0), clWhite) << "a field beyond the table";
    }
}

TEST_F(ColourPanel, GemPaletteWritesUpToTheFirstEmptyField)
{
    QTemporaryDir Dir;
    Make(4, 2, 8, cpStandard16);
    // Field 5 becomes the first empty field, so only fields 0..4 are written.
    Pan.RemoveColor(5);
    const QString Name = Dir.filePath(QStringLiteral("Fem.pal"));
    QString Error;
    ASSERT_TRUE(Pan.GemPalette(Name, &Error)) << Error.toStdString();
    QFile File(Name);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QByteArray Data = File.readAll();
    // Five colours at 4 bytes each.
    EXPECT_EQ(Data.size(), 20);
    EXPECT_EQ(Data, PaletteFileBytes({ clWhite, clBlack, clSilver, clGray, clYellow }));
    // A directory that does not exist makes the save fail.
    EXPECT_FALSE(Pan.GemPalette(Dir.filePath(QStringLiteral("none/x.pal")), &Error));
}

TEST_F(ColourPanel, AppendPalFillsFromTheFirstEmptyFieldUpToTheLast)
{
    QTemporaryDir Dir;
    const QString Name
        = WriteFile(Dir, "Fem.pal", PaletteFileBytes({ clRed, clLime, clBlue, clYellow, clAqua }));
    Make(5, 1, 5, cpIngen);
    // Two fields in use leave room for only the first three of the file's five colours.
    Fill({ clWhite, clBlack });
    ASSERT_TRUE(Pan.AppendPal(Name));
    EXPECT_EQ(Pan.FeltCol(), TColFelt({ clWhite, clBlack, clRed, clLime, clBlue }));
    EXPECT_EQ(Shown(4), clBlue);
    // The table is now full, so the second append writes from field 0 and takes all five.
    ASSERT_TRUE(Pan.AppendPal(Name));
    EXPECT_EQ(Pan.FeltCol(), TColFelt({ clRed, clLime, clBlue, clYellow, clAqua }))
        << "no empty field: from field 0";
    EXPECT_FALSE(Pan.AppendPal(Dir.filePath(QStringLiteral("missing.pal"))));
}

TEST_F(ColourPanel, GemPalKeepsACopyThatHentPalPutsBack)
{
    Make(4, 1, 4, cpIngen);
    // No copy has been made yet, so the table stays empty.
    Pan.HentPal();
    EXPECT_EQ(Pan.FeltCol(), TColFelt(4, clNone)) << "no copy yet";
    Fill({ clRed, clLime });
    Pan.GemPal();
    // Both the repacking and the edit made after the copy are undone by HentPal.
    Pan.ColorControl();
    Pan.FarveFelt(0, clBlue);
    Pan.HentPal();
    EXPECT_EQ(Pan.FeltCol(), TColFelt({ clRed, clLime, clNone, clNone }));
    EXPECT_EQ(Shown(0), clRed);
}
