/*
 * Tests the field panels: the layout rectangles derived from the outer, inner and field frame
 * painters, the grid of fields in them, counts and scrolling, painting of frames, backgrounds,
 * images and captions, and loading pictures from files. Most tests set up frame painters, attach
 * them by pointer, call Redraw, and then compare rectangles or pixels of Screen. A recording text
 * painter with fixed metrics captures each caption and the rectangle it was drawn in, so caption
 * tests do not depend on fonts. File tests write pictures into a temporary directory and watch the
 * OnFejl error event.
 */
#include "controls/PreFelter.h"

#include "platform/Files.h"
#include "platform/IcoCodec.h"
#include "platform/ImageList.h"
#include "platform/JpegCodec.h"

#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Lets gtest print a rectangle's four edges when a comparison fails.
std::ostream& operator<<(std::ostream& Out, const TRect& R)
{
    return Out << "(" << R.Left << ", " << R.Top << ", " << R.Right << ", " << R.Bottom << ")";
}

namespace {

TColor PixelOf(const QImage& Image, int X, int Y)
{
    return FromQRgb(Image.pixel(X, Y));
}

// A text painter with fixed metrics that records the captions it writes.
class TRecordingTekstX : public TTekstX
{
public:
    TRecordingTekstX()
    {
        // Fixed metrics: 6 pixels per character and 10 high, whatever the text.
        MeasureWidth = [](const QString& Text) { return int(Text.size()) * 6; };
        MeasureHeight = [](const QString&) { return 10; };
    }
    struct Piece
    {
        QString Text;
        TRect Field;
    };
    std::vector<Piece> Pieces;

protected:
    // Records the text together with Rekt, the rectangle being drawn into, instead of painting.
    void DrawText(int, int, const QString& Text) override { Pieces.push_back({ Text, Rekt }); }
};

TBitmap Filled(int W, int H, TColor Color)
{
    TBitmap Bitmap(W, H);
    // A solid fill through the brush, so every pixel holds Color.
    Bitmap.Canvas().Brush().SetColor(Color);
    Bitmap.Canvas().FillRect(Rect(0, 0, W, H));
    return Bitmap;
}

} // namespace

TEST(FieldPanelLayout, ControlRectanglesFromTheFrames)
{
    struct Case
    {
        const char* Name;
        bool Outer;
        bool Inner;
        TRect Grund, Client, Indre, Compo, Bit, Felt;
        bool Valid;
    };
    // A 60 x 40 panel; outer frame of 2 rings, distances left 1, right 2, top 3, bottom 4,
    // client margins 5 and 6; inner frame of 1 ring with gaps 2 across and 3 down.
    const Case Cases[] = {
        { "no frames", false, false, Rect(0, 0, 59, 39), Rect(0, 0, 59, 39), Rect(0, 0, 59, 39),
            Rect(0, 0, 59, 39), Rect(0, 0, 59, 39), Rect(0, 0, 59, 39), false },
        { "outer frame", true, false, Rect(0, 0, 59, 39), Rect(7, 8, 53, 32), Rect(2, 2, 58, 38),
            Rect(3, 5, 55, 33), Rect(3, 5, 55, 33), Rect(3, 5, 55, 33), true },
        { "both frames", true, true, Rect(0, 0, 59, 39), Rect(7, 8, 53, 32), Rect(2, 2, 58, 38),
            Rect(3, 5, 55, 33), Rect(4, 6, 55, 33), Rect(6, 9, 52, 29), true },
        { "inner frame only", false, true, Rect(0, 0, 59, 39), Rect(0, 0, 59, 39), Rect(0, 0, 59, 39),
            Rect(0, 0, 59, 39), Rect(1, 1, 59, 39), Rect(3, 4, 56, 35), false },
    };
    for (const Case& C : Cases) {
        TRammeGrundX Ydre;
        Ydre.SetBredde(2);
        Ydre.SetAfstandV(1);
        Ydre.SetAfstandH(2);
        Ydre.SetAfstandO(3);
        Ydre.SetAfstandN(4);
        Ydre.SetClientLodret(5);
        Ydre.SetClientVandret(6);
        TRammeIndreX Indre;
        Indre.SetAfstandLodret(2);
        Indre.SetAfstandVandret(3);
        TPreFelter Panel;
        Panel.resize(60, 40);
        if (C.Outer)
            Panel.SetRammeYdre(&Ydre);
        if (C.Inner)
            Panel.SetRammeIndre(&Indre);
        Panel.Redraw();
        EXPECT_EQ(Panel.GrundRekt(), C.Grund) << C.Name;
        EXPECT_EQ(Panel.ClientRekt(), C.Client) << C.Name;
        EXPECT_EQ(Panel.IndreRekt(), C.Indre) << C.Name;
        EXPECT_EQ(Panel.CompoRekt(), C.Compo) << C.Name;
        EXPECT_EQ(Panel.BitRekt(), C.Bit) << C.Name;
        EXPECT_EQ(Panel.FeltRekt(), C.Felt) << C.Name;
        EXPECT_EQ(Panel.CompoBeregnet(), C.Valid) << C.Name;
        // Painting happens in every case, whether or not the layout counts as computed.
        EXPECT_TRUE(Panel.CompoPainted()) << C.Name;
    }
}

TEST(FieldPanelLayout, AdaptingFrameKeepsTheLayoutOpen)
{
    TRammeGrundX Ydre;
    // A frame that adapts to alignment leaves the layout marked as not computed even after a
    // paint.
    Ydre.SetTilpasAlign(true);
    TPreFelter Panel;
    Panel.SetRammeYdre(&Ydre);
    Panel.Redraw();
    EXPECT_FALSE(Panel.CompoBeregnet());
}

TEST(FieldPanelLayout, AreaForChildControls)
{
    TRammeGrundX Ydre;
    Ydre.SetBredde(3);
    Ydre.SetClientLodret(2);
    Ydre.SetClientVandret(1);
    TFCompo Panel;
    Panel.resize(50, 30);
    // ClientArea uses exclusive edges: 3 rings turn 50 x 30 into 3..47 by 3..27.
    EXPECT_EQ(Panel.ClientArea(), Rect(0, 0, 50, 30)) << "without an outer frame the area is unchanged";
    Panel.SetRammeYdre(&Ydre);
    EXPECT_EQ(Panel.ClientArea(), Rect(3, 3, 47, 27)) << "shrunk by the ring count";
    // With a new client rectangle the area is the field rectangle, whose inclusive edges end one
    // pixel sooner.
    Ydre.SetNytClientRect(true);
    EXPECT_EQ(Panel.ClientArea(), Panel.FeltRekt()) << "a field panel gives its field rectangle";
    EXPECT_EQ(Panel.ClientArea(), Rect(3, 3, 46, 26));
}

TEST(FieldPanelLayout, TinyPanelsAndZeroSizesNeverTurnNegative)
{
    struct Case
    {
        int W, H, Rings, Columns, Rows;
        bool AutoDim;
        int FeltHojde;
    };
    // Sizes of 0 and 1 pixel, ring counts larger than the panel, 200 x 200 grids and a fixed field
    // height of 0 or 5 must all leave widths, heights and the row count non-negative.
    const Case Cases[] = {
        { 3, 3, 5, 2, 2, true, 0 },
        { 1, 1, 0, 7, 7, true, 0 },
        { 0, 0, 2, 3, 1, true, 0 },
        { 40, 40, 1, 200, 200, true, 0 },
        { 20, 20, 1, 2, 1, false, 0 },
        { 20, 20, 30, 2, 1, false, 5 },
    };
    for (const Case& C : Cases) {
        TRammeGrundX Ydre;
        Ydre.SetBredde(C.Rings);
        Ydre.SetAfstandH(4);
        TRammeIndreX Indre;
        Indre.SetBredde(C.Rings);
        TRammeFeltX Ramme;
        Ramme.SetBredde(C.Rings);
        Ramme.SetAfstandLodret(3);
        Ramme.SetAfstandVandret(3);
        TFCompo Panel;
        Panel.resize(C.W, C.H);
        Panel.SetRammeYdre(&Ydre);
        Panel.SetRammeIndre(&Indre);
        Panel.SetRammeFelt(&Ramme);
        Panel.SetAntalVandret(C.Columns);
        Panel.SetAntalLodret(C.Rows);
        // Far more entries than fields, so every field of the grid is laid out.
        Panel.SetAntalIalt(1000);
        Panel.SetAutoDim(C.AutoDim);
        Panel.SetFeltHojde(C.FeltHojde);
        Panel.Redraw();
        const std::string Name = std::to_string(C.W) + "x" + std::to_string(C.H);
        for (const TRect& R :
            { Panel.ClientRekt(), Panel.IndreRekt(), Panel.CompoRekt(), Panel.FeltRekt() }) {
            EXPECT_GE(R.Right, R.Left) << Name;
            EXPECT_GE(R.Bottom, R.Top) << Name;
        }
        EXPECT_GE(Panel.FeltBredde(), 0) << Name;
        EXPECT_GE(Panel.FeltHojde(), 0) << Name;
        EXPECT_GE(Panel.AntalLodret(), 1) << Name;
        // Each laid-out field's inner rectangle must also be non-negative.
        for (int I = 0; I < Panel.Antal(); ++I) {
            EXPECT_GE(Panel.Felt(I).IR.Right, Panel.Felt(I).IR.Left) << Name << " field " << I;
            EXPECT_GE(Panel.Felt(I).IR.Bottom, Panel.Felt(I).IR.Top) << Name << " field " << I;
        }
    }
}

TEST(FieldPanelGrid, FieldsShareTheAreaWithGapsAndCentring)
{
    // Without frames the field area is the whole control less its last column and row.
    TRammeFeltX Ramme;
    Ramme.SetAfstandLodret(4);
    Ramme.SetAfstandVandret(2);
    TFCompo Panel;
    Panel.resize(101, 51);
    Panel.SetRammeFelt(&Ramme);
    Panel.SetAntalVandret(3);
    Panel.SetAntalLodret(2);
    Panel.SetAntalIalt(6);
    Panel.Redraw();
    // 100 wide, gaps 4: fields 30 wide, 2 left over, so the first starts 1 to the right.
    // 50 high, gap 2: fields 24 high, nothing left over.
    EXPECT_EQ(Panel.FeltBredde(), 30);
    EXPECT_EQ(Panel.FeltHojde(), 24);
    EXPECT_EQ(Panel.Felt(0).YR, Rect(1, 0, 31, 24));
    EXPECT_EQ(Panel.Felt(1).YR, Rect(35, 0, 65, 24));
    EXPECT_EQ(Panel.Felt(2).YR, Rect(69, 0, 99, 24));
    EXPECT_EQ(Panel.Felt(3).YR, Rect(1, 26, 31, 50));
    // One ring: the inner rectangle starts inside the ring and ends just before the far ring.
    EXPECT_EQ(Panel.Felt(0).IR, Rect(2, 1, 31, 24));
    // A margin of 2 moves all four edges of the inner rectangle in by 2.
    Ramme.SetMargen(2);
    // Recomputes the layout without repainting.
    Panel.ComputeFieldLayout();
    EXPECT_EQ(Panel.Felt(0).IR, Rect(4, 3, 29, 22));
}

TEST(FieldPanelGrid, NumberingAlongRowsOrDownColumns)
{
    struct Case
    {
        bool NumLodret;
        int Columns, Rows;
        std::vector<std::pair<int, int>> Cells; // column and row of each field
    };
    const Case Cases[] = {
        { false, 2, 2, { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 } } },
        { true, 2, 2, { { 0, 0 }, { 0, 1 }, { 1, 0 }, { 1, 1 } } },
        { true, 3, 2, { { 0, 0 }, { 0, 1 }, { 1, 0 }, { 1, 1 }, { 2, 0 }, { 2, 1 } } },
        { false, 3, 2, { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 0, 1 }, { 1, 1 }, { 2, 1 } } },
    };
    for (const Case& C : Cases) {
        TFCompo Panel;
        Panel.resize(C.Columns * 10 + 1, C.Rows * 10 + 1);
        // With NumLodret the numbers run down each column first; FieldAt must map a field's centre
        // back to its number.
        Panel.SetNumLodret(C.NumLodret);
        Panel.SetAntalVandret(C.Columns);
        Panel.SetAntalLodret(C.Rows);
        Panel.SetAntalIalt(C.Columns * C.Rows);
        Panel.Redraw();
        for (int I = 0; I < int(C.Cells.size()); ++I) {
            EXPECT_EQ(Panel.Felt(I).YR.Left, C.Cells[I].first * 10)
                << "field " << I << " lodret " << C.NumLodret;
            EXPECT_EQ(Panel.Felt(I).YR.Top, C.Cells[I].second * 10)
                << "field " << I << " lodret " << C.NumLodret;
            EXPECT_EQ(Panel.FieldAt(C.Cells[I].first * 10 + 5, C.Cells[I].second * 10 + 5), I);
        }
    }
}

TEST(FieldPanelGrid, FixedFieldHeightDecidesTheRows)
{
    struct Case
    {
        bool WithFrame;
        int FeltHojde;
        int Rows;
        int FirstTop;
    };
    // A field area 100 high. With a frame painter (gap 4): (100 - 4) div 24 = 4 rows, nothing
    // left over; without: 100 div 30 = 3 rows, 10 left over, so the fields start 5 lower.
    const Case Cases[] = {
        { true, 20, 4, 0 },
        { false, 30, 3, 5 },
        { false, 0, 100, 0 },
    };
    for (const Case& C : Cases) {
        TRammeFeltX Ramme;
        Ramme.SetBredde(0);
        Ramme.SetAfstandLodret(4);
        Ramme.SetAfstandVandret(4);
        TFCompo Panel;
        Panel.resize(41, 101);
        if (C.WithFrame)
            Panel.SetRammeFelt(&Ramme);
        Panel.SetAntalVandret(2);
        Panel.SetAntalIalt(50);
        Panel.SetAutoDim(false);
        Panel.SetFeltHojde(C.FeltHojde);
        Panel.Redraw();
        EXPECT_EQ(Panel.AntalLodret(), C.Rows) << C.FeltHojde;
        // Two columns times the rows, capped by the 50 entries.
        EXPECT_EQ(Panel.Antal(), std::min(50, 2 * C.Rows)) << C.FeltHojde;
        EXPECT_EQ(Panel.Felt(0).YR.Top, C.FirstTop) << C.FeltHojde;
    }
}

TEST(FieldPanelCounts, AntalFollowsTheGridAndTheList)
{
    TFCompo Panel;
    Panel.SetAntalVandret(2);
    Panel.SetAntalLodret(2);
    Panel.SetAntalIalt(5);
    EXPECT_EQ(Panel.Antal(), 4);
    // 5 entries and 4 fields: the start is clamped to 5 - 4 = 1 and the last shown entry is 1 + 4
    // - 1 = 4.
    Panel.SetStartNr(3);
    EXPECT_EQ(Panel.StartNr(), 1) << "the start stops where the last entry shows in the last field";
    EXPECT_EQ(Panel.SlutNr(), 4);
    Panel.SetStartNr(-2);
    EXPECT_EQ(Panel.StartNr(), 0);
    Panel.SetAntalIalt(3);
    EXPECT_EQ(Panel.Antal(), 3);
    // Capped at the 2 x 2 grid, and the total rises from 3 to 4 to match.
    Panel.SetAntal(9);
    EXPECT_EQ(Panel.Antal(), 4) << "never more than the grid";
    EXPECT_EQ(Panel.AntalIalt(), 4) << "the list grows to the fields in use";
    // Zero columns become one, so the grid is 1 x 2.
    Panel.SetAntalVandret(0);
    EXPECT_EQ(Panel.AntalVandret(), 1);
    EXPECT_EQ(Panel.Antal(), 2);
    // Row counts are clamped to MaxFeltSide, so with one column the field count is MaxFeltSide
    // too.
    Panel.SetAntalLodret(1 << 30);
    EXPECT_EQ(Panel.AntalLodret(), MaxFeltSide) << "a huge grid is refused";
    EXPECT_EQ(Panel.FeltCount(), MaxFeltSide);
}

TEST(FieldPanelCounts, AntalIaltIsAnnouncedOnlyAfterTheFirstPaint)
{
    TFCompo Panel;
    std::vector<int> Announced;
    Panel.OnAntalIalt = [&Announced](TFCompo*, int N) { Announced.push_back(N); };
    // Before the first paint the total is only stored and OnAntalIalt stays silent.
    Panel.SetAntalIalt(7);
    EXPECT_TRUE(Announced.empty());
    Panel.Redraw();
    Panel.SetAntalIalt(9);
    EXPECT_EQ(Announced, std::vector<int>({ 9 }));
}

TEST(FieldPanelPaint, FramesOfTheUsedFieldsInTheirStates)
{
    TRammeFeltX Ramme;
    Ramme.SetFarveRamme(clRed);
    Ramme.SetFarveUaktiv(clBlue);
    Ramme.SetFarveFelt(clWhite);
    Ramme.SetAfstandLodret(2);
    Ramme.SetAfstandVandret(2);
    TFCompo Panel;
    Panel.SetColor(clYellow);
    Panel.resize(41, 21);
    Panel.SetRammeFelt(&Ramme);
    Panel.SetAntalVandret(2);
    // One entry, so only field 0 of the two is painted.
    Panel.SetAntalIalt(1);
    Panel.Redraw();
    const TFeltRec First = Panel.Felt(0);
    const TFeltRec Second = Panel.Felt(1);
    const QImage& S = Panel.Screen();
    EXPECT_EQ(PixelOf(S, First.YR.Left, First.YR.Top), clRed);
    EXPECT_EQ(PixelOf(S, First.YR.Right, First.YR.Bottom), clRed)
        << "the frame covers its last column and row";
    EXPECT_EQ(PixelOf(S, First.IR.Left, First.IR.Top), clWhite);
    EXPECT_EQ(PixelOf(S, Second.YR.Left, Second.YR.Top), clYellow) << "an unused field is not drawn";
    EXPECT_EQ(PixelOf(S, First.YR.Right + 1, First.YR.Top), clYellow) << "the gap shows the panel";
    // Disabling the panel puts the fields in the inactive state and repaints the frame in
    // FarveUaktiv.
    Panel.SetEnabled(false);
    EXPECT_EQ(Panel.Felt(0).Sit, int(tsInaktiv));
    EXPECT_EQ(PixelOf(Panel.Screen(), First.YR.Left, First.YR.Top), clBlue);
    Panel.SetEnabled(true);
    EXPECT_EQ(Panel.Felt(0).Sit, int(tsNormal));
}

TEST(FieldPanelPaint, DisabledBackgroundIsDitheredWithGrey)
{
    struct Case
    {
        bool Enabled;
        bool UaGray;
        bool Dithered;
    };
    const Case Cases[] = { { true, true, false }, { false, true, true }, { false, false, false } };
    for (const Case& C : Cases) {
        TRammeGrundX Ydre;
        Ydre.SetBredde(2);
        TFCompo Panel;
        Panel.resize(20, 20);
        Panel.SetRammeYdre(&Ydre);
        // No fields, so only the background and the outer frame are painted.
        Panel.SetAntalIalt(0);
        Panel.SetBitmapGrund(Filled(4, 4, clLime));
        Panel.SetBitmapUaGray(C.UaGray);
        Panel.SetEnabled(C.Enabled);
        Panel.Redraw();
        const QImage& S = Panel.Screen();
        // The background fills the inside of the two rings: 2 .. 17.
        for (int Y = 2; Y < 18; ++Y) {
            for (int X = 2; X < 18; ++X) {
                // The disabled grey dither covers pixels where X + Y is even; the rest keep the
                // tiled lime image.
                const TColor Want = C.Dithered && (X + Y) % 2 == 0 ? clGray : clLime;
                ASSERT_EQ(PixelOf(S, X, Y), Want) << X << "," << Y << " enabled " << C.Enabled;
            }
        }
        EXPECT_NE(PixelOf(S, 1, 1), clLime) << "the frame stays outside the background";
    }
}

TEST(FieldPanelPaint, ImagesByListIndexAndCaptionsTransformed)
{
    TImageList List(4, 4);
    const TColor Colors[] = { clRed, clLime, clBlue, clYellow, clAqua, clFuchsia, clNavy, clTeal };
    for (TColor C : Colors)
        List.Add(Filled(4, 4, C));
    TBitmapX Billeder;
    Billeder.SetBitmapListe(&List);
    Billeder.SetBitType(btUnikSimpel);
    TRecordingTekstX Tekster;
    TBTFCompo Panel;
    Panel.resize(41, 21);
    Panel.SetAntalVandret(2);
    Panel.SetAntalIalt(6);
    Panel.SetBitmapFelt(&Billeder);
    // The image shown is BitmapIndex plus the entry number.
    Panel.SetBitmapIndex(1);
    Panel.SetTekstFelt(&Tekster);
    // Only four captions for six entries; tuFilecaption reduces the path to the name up to its
    // first dot.
    Panel.SetTekst({ "a", "b", "c", "/home/x/sol.nedgang.bmp" });
    Panel.SetTekstUdskriv(tuFilecaption);
    Panel.SetStartNr(3);
    Panel.Redraw();
    // Field 0 shows entry 3 (image 1 + 3), field 1 entry 4 (image 5), which has no caption.
    EXPECT_EQ(PixelOf(Panel.Screen(), Panel.Felt(0).IR.Left, Panel.Felt(0).IR.Top), clAqua);
    EXPECT_EQ(PixelOf(Panel.Screen(), Panel.Felt(1).IR.Left, Panel.Felt(1).IR.Top), clFuchsia);
    ASSERT_EQ(Tekster.Pieces.size(), 1u);
    EXPECT_EQ(Tekster.Pieces[0].Text, QStringLiteral("sol"));
    EXPECT_EQ(Tekster.Pieces[0].Field, Panel.Felt(0).IR);
}

TEST(FieldPanelPaint, CaptionTransforms)
{
    struct Case
    {
        TTekstUdskriv Mode;
        const char* Stored;
        const char* Shown;
    };
    const Case Cases[] = {
        { tuNormal, "C:\\Billeder\\hus.jpg", "C:\\Billeder\\hus.jpg" },
        { tuExtractFilename, "C:\\Billeder\\hus.jpg", "hus.jpg" },
        { tuExtractFilename, "/tmp/a.b/hus.jpg", "hus.jpg" },
        { tuFilecaption, "/tmp/a.b/hus.2.jpg", "hus" },
        { tuFilecaption, "uden", "uden" },
    };
    for (const Case& C : Cases) {
        TBTFCompo Panel;
        Panel.SetTekst({ QString::fromUtf8(C.Stored) });
        Panel.SetTekstUdskriv(C.Mode);
        EXPECT_EQ(Panel.ShownCaption(0), QString::fromUtf8(C.Shown)) << C.Stored;
        // A number past the caption list gives an empty caption.
        EXPECT_EQ(Panel.ShownCaption(1), QString());
    }
}

TEST(FieldPanelPaint, NyTekstRedrawsOnlyTheFieldShowingIt)
{
    TRecordingTekstX Tekster;
    TBTFCompo Panel;
    Panel.resize(41, 21);
    Panel.SetAntalVandret(2);
    Panel.SetAntalIalt(4);
    Panel.SetTekstFelt(&Tekster);
    Panel.NyTekst(0, QStringLiteral("x"));
    EXPECT_TRUE(Tekster.Pieces.empty()) << "nothing is drawn before the first paint";
    Panel.SetTekst({ "a", "b", "c" });
    // Start 1: field 0 shows entry 1 and field 1 shows entry 2.
    Panel.SetStartNr(1);
    Panel.Redraw();
    Tekster.Pieces.clear();
    Panel.NyTekst(2, QStringLiteral("ny"));
    ASSERT_EQ(Tekster.Pieces.size(), 1u);
    EXPECT_EQ(Tekster.Pieces[0].Text, QStringLiteral("ny"));
    EXPECT_EQ(Tekster.Pieces[0].Field, Panel.Felt(1).IR);
    Tekster.Pieces.clear();
    // Any number past the end appends as the next entry, here entry 3.
    Panel.NyTekst(10, QStringLiteral("sidst"));
    EXPECT_EQ(Panel.Tekst().size(), 4);
    EXPECT_EQ(Panel.Tekst()[3], QStringLiteral("sidst")) << "a number past the end appends";
    EXPECT_TRUE(Tekster.Pieces.empty()) << "entry 3 is not shown by the two fields";
    // A negative number is ignored.
    Panel.NyTekst(-1, QStringLiteral("ingen"));
    EXPECT_EQ(Panel.Tekst().size(), 4);
}

TEST(FieldPanelPaint, TextMeasures)
{
    TBTFCompo Panel;
    // With no captions both measures are 0.
    EXPECT_EQ(Panel.TekstBredde(), 0);
    EXPECT_EQ(Panel.TekstHojde(), 0);
    Panel.SetTekst({ "i", "WWWW", "mm" });
    QImage Scratch(1, 1, QImage::Format_RGB32);
    TCanvas Can(&Scratch);
    // The expected values are measured with the panel's font on a scratch canvas: the widest
    // caption, and the height of a text with ascenders and descenders.
    Can.Font().Assign(Panel.Font());
    EXPECT_EQ(Panel.TekstBredde(), Can.TextWidth(QStringLiteral("WWWW")));
    EXPECT_EQ(Panel.TekstHojde(), Can.TextHeight(QStringLiteral("Aykj")));
}

TEST(FieldPanelPaint, TheDisplayShowsTheScreenAndPainterChangesRepaint)
{
    TImageList List(4, 4);
    List.Add(Filled(4, 4, clRed));
    TBitmapX Billeder;
    Billeder.SetBitmapListe(&List);
    Billeder.SetBitType(btSimpel);
    TBFCompo Panel;
    Panel.SetColor(clWhite);
    Panel.resize(30, 20);
    Panel.SetBitmapFelt(&Billeder);
    Panel.Redraw();
    // The widget's own drawing must equal the off-screen image.
    EXPECT_EQ(Panel.grab().toImage().convertToFormat(QImage::Format_RGB32), Panel.Screen());
    EXPECT_EQ(PixelOf(Panel.Screen(), 0, 0), clRed);
    // Moving the image 5 pixels right must repaint the panel without an explicit Redraw.
    Billeder.SetX1(5);
    const QImage Shown = Panel.grab().toImage();
    EXPECT_EQ(PixelOf(Shown, 0, 0), clWhite) << "the painter's change repainted the panel";
    EXPECT_EQ(PixelOf(Shown, 5, 0), clRed);
    {
        // A panel that took the painter over and is gone leaves it safe to change.
        TBFCompo Other;
        Other.SetBitmapFelt(&Billeder);
    }
    Billeder.SetX1(0);
}

TEST(FieldPanelFiles, NameHelpers)
{
    // Both backslash and slash separate folders; a path ending in a separator has no file name.
    EXPECT_EQ(TPreFelter::FilCaption(QStringLiteral("C:\\a\\hus.jpg")), QStringLiteral("hus"));
    EXPECT_EQ(TPreFelter::ExtractFileName(QStringLiteral("/a/b/")), QString());
}

TEST(FieldPanelFiles, KunBitmapLoadsEveryKindAndReportsMissingFiles)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Bmp = Dir.filePath(QStringLiteral("a.bmp"));
    // A BMP, a JPEG under an upper-case extension, a JPEG cut to 20 bytes, and JPEG bytes under a
    // .png name.
    ASSERT_TRUE(Filled(5, 3, clRed).SaveToFile(Bmp));
    QByteArray Jpeg;
    ASSERT_TRUE(WriteJpeg(Filled(7, 2, clBlue).Image(), 90, Jpeg));
    const QString Jpg = Dir.filePath(QStringLiteral("b.JPG"));
    ASSERT_TRUE(WriteFileAtomically(Jpg, Jpeg));
    const QString Broken = Dir.filePath(QStringLiteral("c.jpg"));
    ASSERT_TRUE(WriteFileAtomically(Broken, Jpeg.left(20)));
    const QString Png = Dir.filePath(QStringLiteral("d.png"));
    ASSERT_TRUE(WriteFileAtomically(Png, Jpeg));

    TPreFelter Panel;
    std::vector<std::pair<TFejlType, QString>> Errors;
    Panel.OnFejl
        = [&Errors](TPreFelter*, TFejlType Type, const QString& Info) { Errors.emplace_back(Type, Info); };
    TBitmap Bitmap;
    EXPECT_TRUE(Panel.KunBitmap(Bmp, Bitmap));
    EXPECT_EQ(Bitmap.Width(), 5);
    EXPECT_EQ(Bitmap.Canvas().Pixels(4, 2), clRed);
    EXPECT_TRUE(Panel.KunBitmap(Jpg, Bitmap));
    EXPECT_EQ(Bitmap.Width(), 7);
    EXPECT_EQ(Bitmap.Height(), 2);
    // Icons too, and a name with more than one dot, by the one rule for a file's kind.
    const QString Ico = Dir.filePath(QStringLiteral("my.icon.ico"));
    ASSERT_TRUE(WriteFileAtomically(Ico, WriteIco(TIconImages { Filled(4, 4, clGreen).Image(), QImage() })));
    EXPECT_TRUE(Panel.KunBitmap(Ico, Bitmap));
    EXPECT_EQ(Bitmap.Width(), 4);
    EXPECT_EQ(Bitmap.Canvas().Pixels(3, 3), clGreen);
    EXPECT_TRUE(Errors.empty());
    // Neither bad file loads; the bitmap keeps the icon's width, and OnFejl stays silent.
    for (const QString& Bad : { Broken, Png }) {
        EXPECT_FALSE(Panel.KunBitmap(Bad, Bitmap)) << Bad.toStdString();
        EXPECT_EQ(Bitmap.Width(), 4) << "the bitmap is kept";
    }
    EXPECT_TRUE(Errors.empty()) << "only a missing file is reported";
    const QString Missing = Dir.filePath(QStringLiteral("ingen.bmp"));
    EXPECT_FALSE(Panel.KunBitmap(Missing, Bitmap));
    ASSERT_EQ(Errors.size(), 1u);
    // A missing file raises one ftFilIkkeFundet event carrying the path.
    EXPECT_EQ(Errors[0].first, ftFilIkkeFundet);
    EXPECT_EQ(Errors[0].second, Missing);
}
