// The text tool (40): where the lines, their extra texts and the one-line row are written for
// each alignment and line-height rule, the area left afterwards, the pixels on the object
// layer, the picture and the screen, the colour rule, the undo state and the events.
#include "PictureTestSupport.h"

#include "controls/TekstX.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <vector>

namespace {

constexpr Qt::KeyboardModifiers NoShift = Qt::NoModifier;

// Fixed metrics for a font of character height h (Height -h): every character h / 2 pixels
// wide, every line h + 3 pixels high. The control's font (-13) then has lines 16 high and
// characters 6 wide, the extra texts' font (-11) lines 14 high and characters 5 wide.
int FixedWidth(const TFont& Font, const QString& Text)
{
    return int(Text.size()) * (std::abs(Font.Height()) / 2);
}

int FixedHeight(const TFont& Font, const QString&)
{
    return std::abs(Font.Height()) + 3;
}

// A text painter that records every piece it draws: the surface, the position, the text and
// the font's character height; it measures with the fixed metrics, or with the fonts
// themselves, and draws for real when asked.
class TRecordingPainter : public TTekstX
{
public:
    explicit TRecordingPainter(bool Fixed = true)
    {
        if (Fixed) {
            MeasureWidth = [this](const QString& Text) { return FixedWidth(FCanvas->Font(), Text); };
            MeasureHeight = [this](const QString& Text) { return FixedHeight(FCanvas->Font(), Text); };
        }
        SetAlignVandret(avVenstre);
        SetAlignLodret(alOppe);
    }

    TImagePic* Pic = nullptr;
    bool Draw = false;
    // "Text@X,Y/h" per piece, by surface: 'M' object layer, 'P' picture, 'S' screen.
    QStringList Pieces(char Surface) const { return FPieces.value(Surface); }
    void Clear() { FPieces.clear(); }

protected:
    void DrawText(int X, int Y, const QString& Text) override
    {
        FPieces[SurfaceOf(FCanvas)]
            << QStringLiteral("%1@%2,%3/%4").arg(Text).arg(X).arg(Y).arg(-FCanvas->Font().Height());
        if (Draw)
            TTekstX::DrawText(X, Y, Text);
    }

private:
    char SurfaceOf(const TCanvas* Can) const
    {
        if (Can == &Pic->MetaLayer().Canvas())
            return 'M';
        if (Can == &Pic->Picture().Canvas())
            return 'P';
        return Can == &Pic->Canvas() ? 'S' : '?';
    }
    QMap<char, QStringList> FPieces;
};

TFont CourierBold(int Height)
{
    TFont F;
    F.SetName(QStringLiteral("Courier New"));
    F.SetStyle(fsBold);
    F.SetHeight(Height);
    return F;
}

// A control as a picture window sets it up (fonts, painter aligned left and top), tool 40.
struct TTextFixture
{
    TRecordingPainter Painter;
    std::unique_ptr<TImagePic> Pic;

    explicit TTextFixture(int Width = 200, int Height = 200, bool Fixed = true)
        : Painter(Fixed)
        , Pic(MakePic(Width, Height))
    {
        Painter.Pic = Pic.get();
        Pic->SetFont(CourierBold(-13));
        Pic->SetMerFont(CourierBold(-11));
        if (Fixed) {
            Pic->MeasureWidth = FixedWidth;
            Pic->MeasureHeight = FixedHeight;
        }
        Pic->SetTekstBog(&Painter);
        Pic->SetToolNr(40);
    }

    // A stroke of the text tool over R, from its top-left to its bottom-right corner.
    void Stroke(const TRect& R)
    {
        Pic->MouseDown(Qt::LeftButton, NoShift, R.Left, R.Top);
        Pic->MouseMove(NoShift, R.Right, R.Bottom);
        Pic->MouseUp(Qt::LeftButton, NoShift, R.Right, R.Bottom);
    }
    QString Written(const TRect& R)
    {
        Painter.Clear();
        Stroke(R);
        return Painter.Pieces('P').join(QLatin1Char('|'));
    }
};

QString AreaText(const TRect& R)
{
    return QStringLiteral("%1,%2-%3,%4").arg(R.Left).arg(R.Top).arg(R.Right).arg(R.Bottom);
}

// Every pixel of B that is not Background, as a bitmap of black on white.
QImage InkOf(const TBitmap& B, TColor Background)
{
    QImage Ink(B.Width(), B.Height(), QImage::Format_RGB32);
    Ink.fill(Qt::white);
    for (int Y = 0; Y < B.Height(); ++Y)
        for (int X = 0; X < B.Width(); ++X)
            if (B.Canvas().Pixels(X, Y) != Background)
                Ink.setPixel(X, Y, 0xFF000000u);
    return Ink;
}

bool HasInk(const QImage& Ink)
{
    for (int Y = 0; Y < Ink.height(); ++Y)
        for (int X = 0; X < Ink.width(); ++X)
            if ((Ink.pixel(X, Y) & 0xFFFFFF) == 0)
                return true;
    return false;
}

} // namespace

TEST(TextLayout, LinesArePlacedByTheAlignmentsAndTheLineHeightRule)
{
    struct Case
    {
        TAlignVandretX Vandret;
        TAlignLodretX Lodret;
        bool Autolinier;
        int LinieAfstand;
        QStringList Lines;
        TRect Area;
        const char* Expected;
    };
    const QStringList AB { QStringLiteral("A"), QStringLiteral("BBB") };
    const QStringList ABC { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") };
    QStringList Eight;
    for (int I = 1; I <= 8; ++I)
        Eight << QString::number(I);
    const TRect R100 = Rect(10, 20, 110, 120);
    const Case Cases[] = {
        // Font line height 16: a block of two lines is centred, put at the top or at the bottom.
        { avVenstre, alCentrer, true, 0, AB, R100, "A@10,54/13|BBB@10,70/13" },
        { avVenstre, alOppe, true, 0, AB, R100, "A@10,20/13|BBB@10,36/13" },
        { avVenstre, alNede, true, 0, AB, R100, "A@10,88/13|BBB@10,104/13" },
        // Each line's rectangle is as wide as the line, so every alignment starts it at the left.
        { avCentrer, alOppe, true, 0, AB, R100, "A@10,20/13|BBB@10,36/13" },
        { avHojre, alOppe, true, 0, AB, R100, "A@10,20/13|BBB@10,36/13" },
        // The extra line distance adds to the line height; centred text sits in the middle of it.
        { avVenstre, alOppe, true, 4, AB, R100, "A@10,20/13|BBB@10,40/13" },
        { avVenstre, alCentrer, true, 4, AB, R100, "A@10,52/13|BBB@10,72/13" },
        // Without Autolinier the area is shared among the lines from the top.
        { avVenstre, alOppe, false, 0, ABC, Rect(10, 20, 110, 110), "A@10,20/13|B@10,50/13|C@10,80/13" },
        { avVenstre, alCentrer, false, 0, ABC, Rect(10, 20, 110, 110), "A@10,27/13|B@10,57/13|C@10,87/13" },
        // A block higher than the area starts at the top and only the lines that fit are written.
        { avVenstre, alNede, true, 0, Eight, R100,
            "1@10,20/13|2@10,36/13|3@10,52/13|4@10,68/13|5@10,84/13|6@10,100/13" },
        { avVenstre, alCentrer, true, 0, { QStringLiteral("A") }, Rect(10, 20, 110, 36), "A@10,20/13" },
        // An area lower than one line gets no line.
        { avVenstre, alOppe, true, 0, AB, Rect(10, 20, 110, 35), "" },
    };
    for (const Case& C : Cases) {
        TTextFixture F;
        F.Painter.SetAlignVandret(C.Vandret);
        F.Painter.SetAlignLodret(C.Lodret);
        F.Painter.SetLinieAfstand(C.LinieAfstand);
        F.Pic->SetAutolinier(C.Autolinier);
        F.Pic->SetTekstListe(C.Lines);
        EXPECT_EQ(F.Written(C.Area), QString::fromLatin1(C.Expected))
            << C.Vandret << " " << C.Lodret << " " << C.Autolinier << " " << C.LinieAfstand << " "
            << C.Lines.size();
    }
}

TEST(TextLayout, ExtraTextsFollowTheirLineInTheirFontMovedByTheOffset)
{
    struct Case
    {
        TAlignVandretX Vandret;
        TAlignLodretX Lodret;
        int MerForskydning;
        const char* Expected;
    };
    // Line "mm" is 12 pixels wide in the control's font, "22" 10 in the extra font (14 high).
    const Case Cases[] = {
        // Directly after the line, 4 pixels higher.
        { avVenstre, alOppe, -4, "mm@40,20/13|22@52,16/11" },
        // Lowered like an index.
        { avVenstre, alOppe, 3, "mm@40,20/13|22@52,23/11" },
        // Centred: the pair keeps the line's centre, the extra text right after the line.
        { avCentrer, alOppe, -4, "mm@35,20/13|22@47,16/11" },
        // Right aligned: the pair ends where the line alone would, nothing shortened.
        { avHojre, alOppe, -4, "mm@30,20/13|22@42,16/11" },
        // The extra text keeps its offset from the line under the other vertical alignments:
        // the block is centred (top 62) or at the bottom (top 104) of the 100 pixels.
        { avVenstre, alCentrer, -4, "mm@40,62/13|22@52,59/11" },
        { avVenstre, alNede, -4, "mm@40,104/13|22@52,102/11" },
    };
    for (const Case& C : Cases) {
        TTextFixture F;
        F.Painter.SetAlignVandret(C.Vandret);
        F.Painter.SetAlignLodret(C.Lodret);
        F.Pic->SetAnvendMerFont(true);
        F.Pic->SetMerForskydning(C.MerForskydning);
        F.Pic->SetTekstListe({ QStringLiteral("mm") });
        F.Pic->SetMerTekst({ QStringLiteral("22") });
        EXPECT_EQ(F.Written(Rect(40, 20, 190, 120)), QString::fromLatin1(C.Expected))
            << C.Vandret << " " << C.Lodret << " " << C.MerForskydning;
    }
}

TEST(TextLayout, MissingExtraTextsAreEmptyAndTheUsersListStaysAsItWas)
{
    const QStringList Lines { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") };
    struct Case
    {
        bool AnvendMerFont;
        bool SomEnLinie;
        const char* Expected;
    };
    const Case Cases[] = {
        { true, false, "a@10,20/13|2@16,16/11|b@10,36/13|c@10,52/13" },
        { true, true, "a@10,20/13|2@16,16/11|b@21,20/13|c@27,20/13" },
        // Without AnvendMerFont the extra texts are not written, also not in one-line mode.
        { false, false, "a@10,20/13|b@10,36/13|c@10,52/13" },
        { false, true, "a@10,20/13|b@10,36/13|c@10,52/13" },
    };
    for (const Case& C : Cases) {
        TTextFixture F;
        F.Pic->SetAnvendMerFont(C.AnvendMerFont);
        F.Pic->SetSomEnLinie(C.SomEnLinie);
        F.Pic->SetTekstListe(Lines);
        F.Pic->SetMerTekst({ QStringLiteral("2") });
        EXPECT_EQ(F.Written(Rect(10, 20, 110, 120)), QString::fromLatin1(C.Expected))
            << C.AnvendMerFont << C.SomEnLinie;
        EXPECT_EQ(F.Pic->MerTekst(), QStringList { QStringLiteral("2") });
    }
}

TEST(TextLayout, OneLineModeWritesTheRowAlignedWithinTheArea)
{
    struct Case
    {
        TAlignVandretX Vandret;
        TAlignLodretX Lodret;
        int LinieAfstand;
        const char* Expected;
        const char* Area;
    };
    // "ab" 12, "c" and "d" 6, "2" and "3" 5 pixels wide: the row is 34 pixels long.
    const Case Cases[] = {
        { avVenstre, alOppe, 0, "ab@10,20/13|2@22,16/11|c@27,20/13|3@33,16/11|d@38,20/13", "8,14-50,42" },
        // Right aligned the row ends at the area's right edge (110); centred it moves half as far.
        { avHojre, alOppe, 0, "ab@76,20/13|2@88,16/11|c@93,20/13|3@99,16/11|d@104,20/13", "74,14-116,42" },
        { avCentrer, alOppe, 0, "ab@43,20/13|2@55,16/11|c@60,20/13|3@66,16/11|d@71,20/13", "41,14-83,42" },
        // The extra line distance separates the pairs and adds to the line height.
        { avVenstre, alOppe, 2, "ab@10,20/13|2@22,16/11|c@29,20/13|3@35,16/11|d@42,20/13", "8,14-54,44" },
        // The vertical placement counts all three lines: (100 - 48) / 2 below the area's top.
        { avVenstre, alCentrer, 0, "ab@10,46/13|2@22,42/11|c@27,46/13|3@33,42/11|d@38,46/13", "8,40-50,68" },
        { avVenstre, alNede, 0, "ab@10,72/13|2@22,68/11|c@27,72/13|3@33,68/11|d@38,72/13", "8,66-50,94" },
    };
    for (const Case& C : Cases) {
        TTextFixture F;
        F.Painter.SetAlignVandret(C.Vandret);
        F.Painter.SetAlignLodret(C.Lodret);
        F.Painter.SetLinieAfstand(C.LinieAfstand);
        F.Pic->SetAnvendMerFont(true);
        F.Pic->SetSomEnLinie(true);
        F.Pic->SetTekstListe({ QStringLiteral("ab"), QStringLiteral("c"), QStringLiteral("d") });
        F.Pic->SetMerTekst({ QStringLiteral("2"), QStringLiteral("3") });
        EXPECT_EQ(F.Written(Rect(10, 20, 110, 120)), QString::fromLatin1(C.Expected))
            << C.Vandret << C.Lodret;
        EXPECT_EQ(AreaText(F.Pic->FR), QString::fromLatin1(C.Area)) << C.Vandret << C.Lodret;
        EXPECT_EQ(AreaText(Rect(F.Pic->X1, F.Pic->Y1, F.Pic->X2, F.Pic->Y2)), QString::fromLatin1(C.Area));
    }
}

TEST(TextArea, TheAreaLeftIsTheWrittenTextGrownForTheFocus)
{
    struct Case
    {
        QStringList Lines;
        TAlignVandretX Vandret;
        TAlignLodretX Lodret;
        bool Shadow;
        int AktivVandret;
        const char* Area;
    };
    // "m" at (10, 20) with the extra text "2" raised to (16, 16): the rectangles reach from
    // (10, 16) to (21, 36).
    const QStringList M { QStringLiteral("m") };
    const Case Cases[] = {
        { M, avVenstre, alOppe, false, 1, "8,14-27,42" },
        // A shadow widens the area to the right by a positive shift, to the left by another.
        { M, avVenstre, alOppe, true, 1, "8,14-28,42" },
        { M, avVenstre, alOppe, true, 3, "8,14-30,42" },
        { M, avVenstre, alOppe, true, 0, "8,14-27,42" },
        { M, avVenstre, alOppe, true, -2, "6,14-27,42" },
        // Centred, the pair reaches 5 pixels left of the stroke.
        { M, avCentrer, alOppe, false, 1, "3,14-27,42" },
        // A centred block: the area still starts at the top of the stroke.
        { { QStringLiteral("A"), QStringLiteral("BB") }, avVenstre, alCentrer, false, 1, "8,18-28,92" },
        // Nothing written: the area is only the margin at the corner.
        { M, avVenstre, alOppe, false, 1, "8,18-16,26" },
    };
    for (std::size_t I = 0; I < std::size(Cases); ++I) {
        const Case& C = Cases[I];
        TTextFixture F;
        TEventLog Log;
        Log.Attach(*F.Pic);
        F.Painter.SetAlignVandret(C.Vandret);
        F.Painter.SetAlignLodret(C.Lodret);
        F.Painter.SetSkyggeTekst(C.Shadow);
        F.Painter.SetAktivVandret(C.AktivVandret);
        F.Pic->SetAnvendMerFont(true);
        F.Pic->SetTekstListe(C.Lines);
        F.Pic->SetMerTekst({ QStringLiteral("2") });
        const bool Empty = I + 1 == std::size(Cases);
        F.Stroke(Rect(10, 20, 110, Empty ? 30 : 120));
        EXPECT_EQ(AreaText(F.Pic->FR), QString::fromLatin1(C.Area)) << I;
        EXPECT_EQ(AreaText(Rect(F.Pic->X1, F.Pic->Y1, F.Pic->X2, F.Pic->Y2)), QString::fromLatin1(C.Area))
            << I;
        EXPECT_EQ(Log.Lines.last(), QStringLiteral("Position %1 %2").arg(F.Pic->FR.Left).arg(F.Pic->FR.Top))
            << I;
    }
}

TEST(TextDrawing, TheSameTextGoesOnTheLayerThePictureAndTheScreenInThePenColour)
{
    TTextFixture F(120, 60, false);
    F.Painter.Draw = true;
    F.Pic->show();
    F.Pic->SetPenColor(clBlue);
    F.Pic->SetAnvendMerFont(true);
    F.Pic->SetTekstListe({ QStringLiteral("Hej"), QStringLiteral("x") });
    F.Pic->SetMerTekst({ QStringLiteral("2") });
    F.Stroke(Rect(4, 6, 110, 55));
    const QStringList Meta = F.Painter.Pieces('M');
    ASSERT_EQ(Meta.size(), 3);
    EXPECT_EQ(F.Painter.Pieces('P'), Meta);
    EXPECT_EQ(F.Painter.Pieces('S'), Meta);

    const QImage Ink = InkOf(F.Pic->Picture(), clWhite);
    ASSERT_TRUE(HasInk(Ink));
    for (int Y = 0; Y < Ink.height(); ++Y)
        for (int X = 0; X < Ink.width(); ++X)
            if ((Ink.pixel(X, Y) & 0xFFFFFF) == 0) {
                ASSERT_EQ(F.Pic->Picture().Canvas().Pixels(X, Y), clBlue) << X << "," << Y;
                ASSERT_TRUE(
                    X >= F.Pic->FR.Left && X < F.Pic->FR.Right && Y >= F.Pic->FR.Top && Y < F.Pic->FR.Bottom)
                    << X << "," << Y << " outside " << AreaText(F.Pic->FR).toStdString();
            }
    // The layer holds the same text on its transparent colour, chosen against pen and fill.
    const TColor Trans = F.Pic->MetaTransColor();
    EXPECT_NE(Trans, clBlue);
    EXPECT_NE(Trans, clWhite);
    EXPECT_TRUE(SamePixels(InkOf(F.Pic->MetaLayer(), Trans), Ink));
    EXPECT_TRUE(SamePixels(F.Pic->Screen(), F.Pic->Picture().Image())) << "the rubber band is gone";
    EXPECT_TRUE(F.Pic->Modified());
}

TEST(TextDrawing, TheColourRuleDecidesWhereTheTextReachesThePicture)
{
    // The left half white, the right half green; the text runs across both.
    for (const TMetaMetode Metode : { mmFarve, mmNotFarve }) {
        TTextFixture F(120, 40, false);
        F.Painter.Draw = true;
        F.Pic->show();
        F.Pic->Picture().Canvas().Brush().SetColor(clLime);
        F.Pic->Picture().Canvas().FillRect(Rect(60, 0, 120, 40));
        F.Pic->Invalidate();
        F.Pic->SetBrushColor(clWhite);
        F.Pic->SetMetaMetode(Metode);
        F.Pic->SetMetaFarve(clWhite);
        F.Pic->SetTekstListe({ QStringLiteral("MMMMMMMMMMMM") });
        F.Stroke(Rect(2, 4, 118, 36));
        const QImage Layer = InkOf(F.Pic->MetaLayer(), F.Pic->MetaTransColor());
        const QImage LeftLayer = Layer.copy(0, 0, 60, 40);
        const QImage RightLayer = Layer.copy(60, 0, 60, 40);
        ASSERT_TRUE(HasInk(LeftLayer) && HasInk(RightLayer)) << "the text should cross the middle";
        const TBitmap& P = F.Pic->Picture();
        if (Metode == mmFarve) {
            EXPECT_TRUE(AreaIs(P, Rect(60, 0, 120, 40), clLime));
            EXPECT_TRUE(SamePixels(InkOf(P, clWhite).copy(0, 0, 60, 40), LeftLayer));
        } else {
            EXPECT_TRUE(AreaIs(P, Rect(0, 0, 60, 40), clWhite));
            EXPECT_TRUE(SamePixels(InkOf(P, clLime).copy(60, 0, 60, 40), RightLayer));
        }
        EXPECT_TRUE(SamePixels(F.Pic->Screen(), P.Image())) << Metode;
    }
}

TEST(TextTool, AStrokeSavesTheUndoStateAndFiresTheObjectEvents)
{
    for (const bool Engelsk : { false, true }) {
        for (const bool MetaTrans : { false, true }) {
            TTextFixture F(120, 80);
            F.Pic->SetSprog(Engelsk ? stEngelsk : stDansk);
            F.Pic->SetMetaTrans(MetaTrans);
            F.Pic->SetTekstListe({ QStringLiteral("Tekst") });
            TEventLog Log;
            Log.Attach(*F.Pic);
            F.Stroke(Rect(10, 20, 100, 70));
            EXPECT_EQ(Log.Text(),
                QStringLiteral("Objekt 1 40|Position 10 20|MusPos 100 70|Objekt 1 40|Position 8 18"));
            EXPECT_EQ(F.Pic->InfoString(),
                Engelsk ? QStringLiteral("Undo text") : QStringLiteral("Annuller tekst"));
            EXPECT_TRUE(F.Pic->CanUndo());
            EXPECT_EQ(F.Pic->MetaTrans(), MetaTrans) << "restored after writing";
            EXPECT_EQ(F.Pic->ObjektNr(), 40);
        }
    }
}

TEST(TextTool, UndoTakesTheWrittenTextAway)
{
    TTextFixture F(120, 60, false);
    F.Painter.Draw = true;
    F.Pic->SetTekstListe({ QStringLiteral("Hej") });
    F.Stroke(Rect(4, 6, 110, 55));
    ASSERT_FALSE(AreaIs(F.Pic->Picture(), Rect(0, 0, 120, 60), clWhite));
    F.Pic->Undo();
    EXPECT_TRUE(AreaIs(F.Pic->Picture(), Rect(0, 0, 120, 60), clWhite));
}

TEST(TextTool, WithoutAPainterOrLinesNothingIsWrittenButTheUndoStateStays)
{
    for (const bool NoPainter : { true, false }) {
        TTextFixture F(120, 60, false);
        F.Painter.Draw = true;
        if (NoPainter) {
            F.Pic->SetTekstBog(nullptr);
            F.Pic->SetTekstListe({ QStringLiteral("Hej") });
        }
        F.Stroke(Rect(4, 6, 110, 55));
        EXPECT_TRUE(AreaIs(F.Pic->Picture(), Rect(0, 0, 120, 60), clWhite)) << NoPainter;
        EXPECT_TRUE(F.Painter.Pieces('M').isEmpty());
        EXPECT_TRUE(F.Pic->CanUndo());
        EXPECT_EQ(F.Pic->InfoString(), QStringLiteral("Annuller tekst"));
        EXPECT_FALSE(F.Pic->Modified());
    }
}

TEST(TextTool, AutoPerformWritesIntoTheFocus)
{
    TTextFixture F;
    F.Pic->SetTekstListe({ QStringLiteral("A"), QStringLiteral("B") });
    F.Pic->NewFocusRect(30, 40, 130, 140);
    TEventLog Log;
    Log.Attach(*F.Pic);
    F.Pic->MakeTool(40, true);
    EXPECT_EQ(F.Painter.Pieces('P').join(QLatin1Char('|')), QStringLiteral("A@30,40/13|B@30,56/13"));
    EXPECT_EQ(F.Pic->InfoString(), QStringLiteral("Annuller tekst"));
    EXPECT_EQ(AreaText(F.Pic->FR), QStringLiteral("28,38-42,78"));
    EXPECT_TRUE(Log.Text().endsWith(QStringLiteral("Objekt 1 40|AutoPerform 0"))) << Log.Text().toStdString();

    // Without auto-perform the tool only removes the focus.
    TTextFixture G;
    G.Pic->SetTekstListe({ QStringLiteral("A") });
    G.Pic->NewFocusRect(30, 40, 130, 140);
    G.Pic->MakeTool(40, false);
    EXPECT_TRUE(G.Painter.Pieces('P').isEmpty());
    EXPECT_FALSE(G.Pic->Selected());
}

TEST(TextFonts, WindowsFontsAreMeasuredWithTheirStandIns)
{
    // No fixed metrics: the layout measures "Courier New" as the installed stand-in measures.
    TTextFixture F(300, 200, false);
    F.Pic->SetAnvendMerFont(true);
    F.Pic->SetTekstListe({ QStringLiteral("mmm"), QStringLiteral("x") });
    F.Pic->SetMerTekst({ QStringLiteral("2") });
    F.Pic->SetMerForskydning(0);
    F.Stroke(Rect(10, 20, 290, 190));
    TCanvas StandIn;
    StandIn.Font().Assign(CourierBold(-13));
    StandIn.Font().SetName(SubstituteFontFamily(QStringLiteral("Courier New")));
    const int LineHeight = StandIn.TextHeight(QStringLiteral("Fbjkgf"));
    const int Width = StandIn.TextWidth(QStringLiteral("mmm"));
    ASSERT_GT(LineHeight, 0);
    EXPECT_EQ(F.Painter.Pieces('P').join(QLatin1Char('|')),
        QStringLiteral("mmm@10,20/13|2@%1,20/11|x@10,%2/13").arg(10 + Width).arg(20 + LineHeight));
}

TEST(TextRobustness, ExtremeSettingsWriteWithinBoundsWithoutFailing)
{
    struct Case
    {
        int LinieAfstand;
        int MerForskydning;
        bool Autolinier;
        bool SomEnLinie;
        TRect Area;
    };
    const Case Cases[] = {
        { INT_MIN, 0, true, false, Rect(0, 0, 50, 50) },
        { INT_MAX, 0, true, true, Rect(0, 0, 50, 50) },
        { INT_MAX, INT_MAX, true, false, Rect(-1000000, -1000000, 1000000, 1000000) },
        { 0, INT_MIN, true, true, Rect(0, 0, 50, 50) },
        { 0, 0, false, false, Rect(0, 0, 50, 2) }, // lines of no height
        { INT_MIN, INT_MIN, false, true, Rect(-1000000, 0, 1000000, 1000000) },
    };
    for (const Case& C : Cases) {
        TTextFixture F(60, 60);
        F.Painter.SetLinieAfstand(C.LinieAfstand);
        F.Painter.SetAlignVandret(avHojre);
        F.Painter.SetAlignLodret(alNede);
        F.Pic->SetMerForskydning(C.MerForskydning);
        F.Pic->SetAutolinier(C.Autolinier);
        F.Pic->SetAnvendMerFont(true);
        F.Pic->SetSomEnLinie(C.SomEnLinie);
        F.Pic->SetTekstListe({ QStringLiteral("a"), QStringLiteral("bb"), QStringLiteral("ccc") });
        F.Pic->SetMerTekst({ QStringLiteral("1"), QStringLiteral("22") });
        F.Pic->NewFocusRect(C.Area.Left, C.Area.Top, C.Area.Right, C.Area.Bottom);
        F.Pic->MakeTool(40, true);
        EXPECT_LE(F.Pic->FR.Left, F.Pic->FR.Right);
        EXPECT_LE(F.Pic->FR.Top, F.Pic->FR.Bottom);
        EXPECT_EQ(F.Pic->Picture().Width(), 60);
    }
}
