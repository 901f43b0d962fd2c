#include "controls/TekstX.h"

#include <gtest/gtest.h>

namespace {

struct Piece
{
    int X;
    int Y;
    QString Text;
    bool Underlined;
    TColor Color;
    friend bool operator==(const Piece&, const Piece&) = default;
};

std::ostream& operator<<(std::ostream& Out, const Piece& P)
{
    return Out << "(" << P.X << ", " << P.Y << ", \"" << P.Text.toStdString() << "\""
               << (P.Underlined ? ", underlined" : "") << ", colour " << std::hex << P.Color << std::dec
               << ")";
}

// A text painter with fixed metrics (every character 10 pixels wide, lines 16 high) that
// records what it writes instead of drawing it.
class TRecordingTekstX : public TTekstX
{
public:
    TRecordingTekstX()
    {
        MeasureWidth = [](const QString& Text) { return int(Text.size()) * 10; };
        MeasureHeight = [](const QString&) { return 16; };
    }
    std::vector<Piece> Pieces;

protected:
    void DrawText(int X, int Y, const QString& Text) override
    {
        Pieces.push_back({ X, Y, Text, false, FCanvas->Font().Color() });
    }
    void DrawUnderlined(int X, int Y, const QChar& Char) override
    {
        Pieces.push_back({ X, Y, QString(Char), true, FCanvas->Font().Color() });
    }
};

struct Fixture
{
    TBitmap Bitmap { 200, 200 };
    TFont Font;
    TRecordingTekstX Painter;
    std::vector<Piece> Write(const QString& Text, TRect R, int Tilstand = 1)
    {
        Painter.Pieces.clear();
        Painter.SkrivTekst(Bitmap.Canvas(), R, Font, Text, Tilstand);
        return Painter.Pieces;
    }
};

} // namespace

TEST(TekstX, ShorteningKeepsTheLongestPrefixThatFits)
{
    struct Case
    {
        int Width;
        const char* Text;
        const char* Shortened;
    };
    const Case Cases[] = {
        { 200, "Gem billede", "Gem billede" }, // fits
        { 110, "Gem billede", "Gem billede" }, // fits exactly
        { 60, "Gem billede", "Gem..." }, // six characters fit; the last three become "..."
        { 25, "Gem billede", "Ge..." }, // a prefix under three characters gets "..." appended
        { 5, "Gem billede", "..." },
    };
    for (const Case& C : Cases) {
        Fixture F;
        F.Painter.BeregnRekt(Rect(0, 0, C.Width, 20));
        EXPECT_EQ(F.Painter.AfkortTekst(QString::fromUtf8(C.Text)), QString::fromUtf8(C.Shortened))
            << C.Width;
    }
}

TEST(TekstX, NormalTextIsAlignedInTheRectangleLessItsMargins)
{
    struct Case
    {
        TAlignVandretX Horizontal;
        TAlignLodretX Vertical;
        int X;
        int Y;
    };
    // Rectangle (10, 20)-(110, 60) with margins 5 left, 4 top, 3 right, 2 bottom: text area
    // (15, 24)-(107, 58), 92 x 34; the text "abc" is 30 x 16.
    const Case Cases[] = {
        { avVenstre, alOppe, 15, 24 },
        { avCentrer, alCentrer, 15 + 31, 24 + 9 },
        { avHojre, alNede, 107 - 30, 58 - 16 },
    };
    for (const Case& C : Cases) {
        Fixture F;
        F.Painter.SetMargenVenstre(5);
        F.Painter.SetMargenOppe(4);
        F.Painter.SetMargenHojre(3);
        F.Painter.SetMargenNede(2);
        F.Painter.SetAlignVandret(C.Horizontal);
        F.Painter.SetAlignLodret(C.Vertical);
        EXPECT_EQ(F.Write(QStringLiteral("abc"), Rect(10, 20, 110, 60)),
            (std::vector<Piece> { { C.X, C.Y, QStringLiteral("abc"), false, clBlack } }));
    }
}

TEST(TekstX, StateColoursShadowAndPressedShift)
{
    Fixture F;
    F.Painter.SetAlignVandret(avVenstre);
    F.Painter.SetAlignLodret(alOppe);
    F.Painter.SetFarveOver(clRed);
    F.Painter.SetFarveAktiv(clBlue);
    EXPECT_EQ(F.Write(QStringLiteral("a"), Rect(0, 0, 50, 20), 3),
        (std::vector<Piece> { { 0, 0, QStringLiteral("a"), false, clRed } }));
    // Pressed text moves by AktivVandret, AktivLodret.
    EXPECT_EQ(F.Write(QStringLiteral("a"), Rect(0, 0, 50, 20), 2),
        (std::vector<Piece> { { 1, 1, QStringLiteral("a"), false, clBlue } }));
    // Inactive text always gets the shadow: white one pixel right and down, then grey.
    EXPECT_EQ(F.Write(QStringLiteral("a"), Rect(0, 0, 50, 20), 0),
        (std::vector<Piece> {
            { 1, 1, QStringLiteral("a"), false, clWhite }, { 0, 0, QStringLiteral("a"), false, clGray } }));
    EXPECT_FALSE(F.Painter.SkyggeTekst()) << "the shadow is switched on for that call only";
    // The shadow's text was shortened once and is written again as it is.
    F.Painter.SetSkyggeTekst(true);
    EXPECT_EQ(F.Write(QStringLiteral("abcdefgh"), Rect(0, 0, 50, 20), 1),
        (std::vector<Piece> { { 1, 1, QStringLiteral("ab..."), false, clWhite },
            { 0, 0, QStringLiteral("ab..."), false, clBlack } }));
    EXPECT_TRUE(F.Write(QString(), Rect(0, 0, 50, 20)).empty());
}

TEST(TekstX, AcceleratorAmpersandUnderlinesTheNextCharacter)
{
    Fixture F;
    F.Painter.SetGenkey(true);
    F.Painter.SetAlignVandret(avVenstre);
    F.Painter.SetAlignLodret(alOppe);
    // Drawing starts half the width of "&" in; the "&" itself is not drawn.
    EXPECT_EQ(F.Write(QStringLiteral("&Fil"), Rect(0, 0, 100, 20)),
        (std::vector<Piece> { { 5, 0, QStringLiteral("F"), true, clBlack },
            { 15, 0, QStringLiteral("i"), false, clBlack },
            { 25, 0, QStringLiteral("l"), false, clBlack } }));
    // A final "&" is drawn as it is.
    EXPECT_EQ(F.Write(QStringLiteral("a&"), Rect(0, 0, 100, 20)),
        (std::vector<Piece> {
            { 5, 0, QStringLiteral("a"), false, clBlack }, { 15, 0, QStringLiteral("&"), false, clBlack } }));
}

TEST(TekstX, StackedTextTakesALineACharacterAndHalfALineABlank)
{
    Fixture F;
    F.Painter.SetLodretTekst(true);
    // "A B": 16 + 8 + 16 = 40 pixels, centred in 100: starts at 30.
    EXPECT_EQ(F.Write(QStringLiteral("A B"), Rect(0, 0, 30, 100)),
        (std::vector<Piece> { { 10, 30, QStringLiteral("A"), false, clBlack },
            { 10, 54, QStringLiteral("B"), false, clBlack } }));
    // Writing stops before a character that would end below the rectangle.
    F.Painter.SetAlignLodret(alOppe);
    EXPECT_EQ(F.Write(QStringLiteral("ABC"), Rect(0, 0, 30, 40)).size(), 2u);
    // Never above the top, never left of the left edge.
    F.Painter.SetAlignLodret(alNede);
    F.Painter.SetAlignVandret(avHojre);
    const auto Pieces = F.Write(QStringLiteral("ABCDEF"), Rect(0, 0, 5, 40));
    ASSERT_FALSE(Pieces.empty());
    EXPECT_EQ(Pieces.front().X, 0);
    EXPECT_EQ(Pieces.front().Y, 0);
}

TEST(TekstX, WrappedTextBreaksAtBlanksAndStopsAtTheBottom)
{
    Fixture F;
    F.Painter.SetOpdelTekst(true);
    F.Painter.SetLinieAfstand(2);
    // 60 pixels hold six characters.
    EXPECT_EQ(F.Write(QStringLiteral("ab cd efgh"), Rect(0, 0, 60, 100)),
        (std::vector<Piece> { { 0, 0, QStringLiteral("ab cd"), false, clBlack },
            { 0, 18, QStringLiteral("efgh"), false, clBlack } }));
    // A word longer than the line is broken where the line is full.
    EXPECT_EQ(F.Write(QStringLiteral("abcdefghij"), Rect(0, 0, 60, 100)),
        (std::vector<Piece> { { 0, 0, QStringLiteral("abcdef"), false, clBlack },
            { 0, 18, QStringLiteral("ghij"), false, clBlack } }));
    // Only the lines that end inside the rectangle are written.
    EXPECT_EQ(F.Write(QStringLiteral("aa bb cc dd"), Rect(0, 0, 20, 40)).size(), 2u);
    // Text that fits goes at the top-left corner whatever the alignment.
    EXPECT_EQ(F.Write(QStringLiteral("ab"), Rect(0, 0, 60, 100)),
        (std::vector<Piece> { { 0, 0, QStringLiteral("ab"), false, clBlack } }));
}

// The painter writes on the caller's canvas during SkrivTekst only: its writers called on their
// own afterwards draw nothing, on a canvas that still lives or on one that has gone.
TEST(TekstX, KeepsNoCanvasPastTheCall)
{
    TTekstX Painter;
    TFont Font;
    TBitmap Kept(120, 40);
    Painter.SkrivTekst(Kept.Canvas(), Rect(0, 0, 120, 40), Font, QStringLiteral("Vimlo"), 1);
    Kept.Canvas().Brush().SetColor(clWhite);
    Kept.Canvas().FillRect(Rect(0, 0, 120, 40));
    const QImage Blank = Kept.Image().copy();
    Painter.SkrivNormalTekst(QStringLiteral("Vimlo"));
    Painter.SkrivLodretTekst(QStringLiteral("Vimlo"));
    Painter.SkrivOpdelTekst(QStringLiteral("Vimlo Vimlo"));
    EXPECT_EQ(Kept.Image(), Blank);
    {
        TBitmap Gone(120, 40);
        Painter.SkrivTekst(Gone.Canvas(), Rect(0, 0, 120, 40), Font, QStringLiteral("Vimlo"), 3);
    }
    Painter.SkrivNormalTekst(QStringLiteral("Vimlo"));
    EXPECT_EQ(Painter.AfkortTekst(QStringLiteral("Vimlo")), QStringLiteral("Vimlo"))
        << "nothing to measure with";
}
