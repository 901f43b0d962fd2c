/*
 * Checks how a canvas turns font settings into Qt fonts and draws text: font name substitution,
 * the conversions between point size and pixel height, the cell that TextOut and TextRect fill,
 * hard-edged glyphs, clipping, and when a change is reported. Most tests draw into a white TBitmap
 * and count pixels by colour with the two helpers below. A result therefore depends only on which
 * colours land inside or outside the expected text cell.
 */
#include "TestSupport.h"
#include "platform/Graphics.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include <climits>

namespace {

// The box around every pixel of the bitmap that is not Background (empty when there is none).
QRect InkBox(const TBitmap& Bitmap, TColor Background)
{
    // QRect's |= forms the union. A null rectangle joined with a one-pixel one gives that pixel,
    // so the box grows from nothing without a special first case.
    QRect Box;
    for (int Y = 0; Y < Bitmap.Height(); ++Y)
        for (int X = 0; X < Bitmap.Width(); ++X)
            if (Bitmap.Canvas().Pixels(X, Y) != Background)
                Box |= QRect(X, Y, 1, 1);
    return Box;
}

// The number of pixels of each colour inside and outside a rectangle.
int CountPixels(const TBitmap& Bitmap, TColor Color, const QRect& Area, bool Inside)
{
    // Inside picks the side: true counts Color within Area, false counts it everywhere else in the
    // bitmap. Ink in the cell and untouched background outside it can then be checked against
    // their areas.
    int Count = 0;
    for (int Y = 0; Y < Bitmap.Height(); ++Y)
        for (int X = 0; X < Bitmap.Width(); ++X)
            if (Area.contains(X, Y) == Inside && Bitmap.Canvas().Pixels(X, Y) == Color)
                ++Count;
    return Count;
}

TEST(CanvasText, SubstitutesTheProgramsFontNames)
{
    // Matching ignores case ("arial", "TIMES NEW ROMAN"). A family that is already installed, an
    // unknown name and the empty name all come back as they are.
    const std::pair<const char*, const char*> Cases[] = {
        { "Courier New", "Liberation Mono" },
        { "arial", "Liberation Sans" },
        { "TIMES NEW ROMAN", "Liberation Serif" },
        { "Tahoma", "DejaVu Sans" },
        { "MS Sans Serif", "DejaVu Sans" },
        { "DejaVu Serif", "DejaVu Serif" },
        { "No Such Font", "No Such Font" },
        { "", "" },
    };
    for (const auto& [Name, Family] : Cases)
        EXPECT_EQ(SubstituteFontFamily(QString::fromLatin1(Name)), QString::fromLatin1(Family)) << Name;
}

TEST(CanvasText, SizeAndHeightConvertAtNinetySixPixelsPerInch)
{
    // Height is minus the pixel height rounded from size * 96 / 72. Size 8 gives 10.67, so -11;
    // size 10 gives 13.33, so -13.
    const std::pair<int, int> SizeToHeight[]
        = { { 8, -11 }, { 9, -12 }, { 10, -13 }, { 12, -16 }, { 72, -96 } };
    for (const auto& [Size, Height] : SizeToHeight) {
        TFont Font;
        Font.SetSize(Size);
        EXPECT_EQ(Font.Height(), Height) << "size " << Size;
        EXPECT_EQ(Font.Size(), Size) << "size " << Size;
    }
    // Back the other way, the size is rounded from -height * 72 / 96 with halves going up: -2
    // gives 1.5, so 2, and -6 gives 4.5, so 5. A positive height yields a negative size, so 20
    // gives -15.
    const std::pair<int, int> HeightToSize[] = { { -13, 10 }, { -2, 2 }, { -6, 5 }, { 20, -15 }, { 0, 0 } };
    for (const auto& [Height, Size] : HeightToSize) {
        TFont Font;
        Font.SetHeight(Height);
        EXPECT_EQ(Font.Size(), Size) << "height " << Height;
    }
}

TEST(CanvasText, QtFontCarriesFamilySizeAndStyles)
{
    TFont Font;
    Font.SetName(QStringLiteral("Arial"));
    // A negative height asks for a character height of 20 pixels, which becomes the Qt pixel size.
    Font.SetHeight(-20);
    Font.SetStyle(fsBold | fsItalic | fsUnderline | fsStrikeOut);
    const QFont QtFont = Font.ToQFont();
    EXPECT_EQ(QtFont.pixelSize(), 20);
    EXPECT_TRUE(QtFont.bold());
    EXPECT_TRUE(QtFont.italic());
    EXPECT_TRUE(QtFont.underline());
    EXPECT_TRUE(QtFont.strikeOut());
    // NoAntialias keeps glyph edges in the exact font colour, which the pixel counts in later
    // tests depend on.
    EXPECT_TRUE(QtFont.styleStrategy() & QFont::NoAntialias);
    EXPECT_EQ(QFontInfo(QtFont).family(), QStringLiteral("Liberation Sans")); // really installed and found
}

TEST(CanvasText, PositiveHeightIsTheCellHeight)
{
    // A positive height sets the whole line cell instead of the character height, unlike the
    // negative heights above.
    for (const int Height : { 8, 13, 16, 24, 41, 100 }) {
        TFont Font;
        Font.SetName(QStringLiteral("Times New Roman"));
        Font.SetHeight(Height);
        // Whole pixel sizes cannot give every cell height: the nearest one not above it.
        const int Cell = QFontMetrics(Font.ToQFont()).height();
        EXPECT_LE(Cell, Height);
        EXPECT_GE(Cell, Height - 1);
    }
}

TEST(CanvasText, HugeHeightsAreLimited)
{
    TBitmap Bitmap(20, 20);
    // INT_MIN has no positive int counterpart. Both extremes must still give a font of at most
    // 2000 pixels that measures and draws.
    for (const int Height : { INT_MIN, INT_MAX }) {
        Bitmap.Canvas().Font().SetHeight(Height);
        EXPECT_LE(Bitmap.Canvas().Font().ToQFont().pixelSize(), 2000);
        EXPECT_GT(Bitmap.Canvas().TextHeight(QStringLiteral("A")), 0);
        Bitmap.Canvas().TextOut(0, 0, QStringLiteral("A"));
    }
}

TEST(CanvasText, TextHeightIsTheCellAndGlyphsFitIt)
{
    TBitmap Bitmap(120, 40);
    TCanvas& Canvas = Bitmap.Canvas();
    Canvas.Font().SetName(QStringLiteral("Arial"));
    Canvas.Font().SetHeight(-13);
    // Height -13 is the character height. The cell adds room above and below for accents and
    // descenders, so the test allows 13 to 16.
    const int Height = Canvas.TextHeight(QStringLiteral("Hg"));
    EXPECT_GE(Height, 13);
    EXPECT_LE(Height, 16);
    Canvas.Brush().SetStyle(bsClear);
    // Å, g, j, y and | reach toward the top and bottom of the cell. A clear brush leaves the
    // background white, so only ink shows in the box.
    Canvas.TextOut(5, 5, QStringLiteral("ÅHgjy|"));
    const QRect Ink = InkBox(Bitmap, clWhite);
    EXPECT_GE(Ink.top(), 5);
    // QRect::bottom is top + height - 1, so the last row of the cell is 5 + Height - 1.
    EXPECT_LE(Ink.bottom(), 5 + Height - 1);
    EXPECT_GE(Ink.height(), 11); // accent to descender
}

TEST(CanvasText, TextOutPutsTheCellTopLeftAtThePointWithCrispGlyphs)
{
    TBitmap Bitmap(100, 40);
    TCanvas& Canvas = Bitmap.Canvas();
    Canvas.Font().SetName(QStringLiteral("Courier New"));
    Canvas.Font().SetHeight(-16);
    Canvas.Font().SetColor(clBlue);
    Canvas.Brush().SetStyle(bsClear);
    Canvas.Pen().SetMode(pmXor); // text ignores the pen mode
    const QString Text = QStringLiteral("Hello");
    const int Width = Canvas.TextWidth(Text);
    const int Height = Canvas.TextHeight(Text);
    ASSERT_GT(Width, 20);
    Canvas.TextOut(10, 7, Text);
    // The cell starts at the TextOut point and is Width by Height, so TextWidth and TextHeight
    // must agree with what TextOut paints.
    const QRect Cell(10, 7, Width, Height);
    EXPECT_GT(CountPixels(Bitmap, clBlue, Cell, true), 20);
    EXPECT_EQ(CountPixels(Bitmap, clWhite, Cell, false), 100 * 40 - Width * Height); // nothing outside
    EXPECT_EQ(
        CountPixels(Bitmap, clBlue, Cell, true) + CountPixels(Bitmap, clWhite, Cell, true), Width * Height)
        << "only the font colour and the background, no blended edge pixels";
    // TextOut leaves the pen at the right end of the text, on the same row, ready for the next
    // run.
    EXPECT_EQ(Canvas.PenPos(), Point(10 + Width, 7));
}

TEST(CanvasText, OpaqueBrushFillsTheCellFirst)
{
    TBitmap Bitmap(80, 30);
    TCanvas& Canvas = Bitmap.Canvas();
    Canvas.Font().SetColor(clBlack);
    Canvas.Brush().SetColor(clYellow);
    Canvas.Brush().SetStyle(bsSolid);
    // Starting at x = -3 puts three columns of the cell off the left edge. Only the visible part,
    // Cell cut to the 80 by 30 bitmap, can be counted.
    Canvas.TextOut(-3, 4, QStringLiteral("Ab"));
    const QRect Cell(-3, 4, Canvas.TextWidth(QStringLiteral("Ab")), Canvas.TextHeight(QStringLiteral("Ab")));
    const QRect Visible = Cell & QRect(0, 0, 80, 30);
    EXPECT_EQ(CountPixels(Bitmap, clYellow, Cell, true) + CountPixels(Bitmap, clBlack, Cell, true),
        Visible.width() * Visible.height());
    EXPECT_GT(CountPixels(Bitmap, clBlack, Cell, true), 5);
    EXPECT_EQ(CountPixels(Bitmap, clWhite, Cell, false), 80 * 30 - Visible.width() * Visible.height());
    EXPECT_EQ(Canvas.Pixels(0, Cell.bottom()), clYellow); // below the baseline, left of the glyphs
}

TEST(CanvasText, TextRectDrawsOnlyInsideTheRectangle)
{
    TBitmap Bitmap(80, 30);
    TCanvas& Canvas = Bitmap.Canvas();
    Canvas.Font().SetColor(clBlack);
    Canvas.Brush().SetColor(clLime);
    const QString Text = QStringLiteral("WWWW");
    const QRect Cell(5, 2, Canvas.TextWidth(Text), Canvas.TextHeight(Text));
    // R spans columns 10 to 19 from row 4 down. Its bottom of 60 is past the 30-row bitmap, so the
    // expected clip is 10 wide and 30 - 4 = 26 high, further cut to the text cell at (5, 2).
    const TRect R = Rect(10, 4, 20, 60);
    const QRect Clip = QRect(10, 4, 10, 26) & Cell;
    Canvas.SetPenPos(Point(1, 1));
    // The text starts at (5, 2), left of and above R, so its first columns and rows are clipped
    // away.
    Canvas.TextRect(R, 5, 2, Text);
    EXPECT_EQ(CountPixels(Bitmap, clWhite, Clip, false), 80 * 30 - Clip.width() * Clip.height());
    EXPECT_EQ(CountPixels(Bitmap, clLime, Clip, true) + CountPixels(Bitmap, clBlack, Clip, true),
        Clip.width() * Clip.height());
    EXPECT_GT(CountPixels(Bitmap, clBlack, Clip, true), 0);
    // Unlike TextOut, TextRect leaves the pen where it was.
    EXPECT_EQ(Canvas.PenPos(), Point(1, 1));
}

TEST(CanvasText, StylesChangeTheGlyphs)
{
    // The font colour is black by default and the brush is clear, so the black count is the ink
    // alone. Bold thickens the strokes, and underline and strike-out add lines.
    auto Ink = [](TFontStyles Style) {
        TBitmap Bitmap(120, 30);
        Bitmap.Canvas().Brush().SetStyle(bsClear);
        Bitmap.Canvas().Font().SetStyle(Style);
        Bitmap.Canvas().TextOut(2, 2, QStringLiteral("Text"));
        return CountPixels(Bitmap, clBlack, QRect(0, 0, 120, 30), true);
    };
    const int Regular = Ink(0);
    EXPECT_GT(Regular, 10);
    EXPECT_GT(Ink(fsBold), Regular);
    EXPECT_GT(Ink(fsUnderline), Regular);
    EXPECT_GT(Ink(fsStrikeOut), Regular);
}

TEST(CanvasText, EmptyTextAndNoImageDrawNothing)
{
    TBitmap Bitmap(10, 10);
    int Changes = 0;
    Bitmap.Canvas().OnChange = [&Changes](TCanvas*) { ++Changes; };
    // Empty text, and a rectangle wholly outside the 10 by 10 bitmap, must not fire OnChange.
    Bitmap.Canvas().TextOut(1, 1, QString());
    Bitmap.Canvas().TextRect(Rect(0, 0, 10, 10), 1, 1, QString());
    Bitmap.Canvas().TextRect(Rect(20, 20, 30, 30), 1, 1, QStringLiteral("x"));
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Bitmap.Canvas().TextWidth(QString()), 0);
    // The pen ends at (1, 1): the start of the empty TextOut plus a text width of zero.
    EXPECT_EQ(Bitmap.Canvas().PenPos(), Point(1, 1));
    // A canvas with no image draws nothing, but it still measures text and advances the pen.
    TCanvas Detached;
    Detached.TextOut(3, 4, QStringLiteral("abc"));
    EXPECT_EQ(Detached.PenPos(), Point(3 + Detached.TextWidth(QStringLiteral("abc")), 4));
}

} // namespace
