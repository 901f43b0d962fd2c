/*
 * Checks how a canvas copies pixels from another canvas: CopyRect with clipping, mirroring,
 * scaling and overlap, the copy modes that combine source and destination pixels, and Draw and
 * StretchDraw. Pictures are written as character grids, turned into bitmaps through one shared
 * colour legend and rendered back to text, so each case compares whole images as strings. The
 * table-driven cases run as gtest value parameters, each copying the 4 x 3 letter picture onto a
 * fresh white 6 x 5 bitmap.
 */
#include "TestSupport.h"
#include "platform/Graphics.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

// Each letter a..p is a distinct colour, '.' is white and '#' black.
const std::map<TColor, char>& Legend()
{
    static const std::map<TColor, char> Map = [] {
        std::map<TColor, char> M { { clWhite, '.' }, { clBlack, '#' } };
        for (int I = 0; I < 16; ++I)
            M[RGB(10 + I * 10, 200 - I * 5, 7 * I)] = char('a' + I);
        return M;
    }();
    return Map;
}

std::unique_ptr<TBitmap> FromGrid(const std::vector<const char*>& Rows) { return BitmapFromGrid(Rows, Legend()); }

QString Joined(const std::vector<const char*>& Rows) { return JoinedRows(Rows); }

// Renders through the same legend as FromGrid, so the text can be compared with the expected rows
// from Joined.
QString Grid(const TBitmap& Bitmap)
{
    return RenderGrid(Bitmap, Legend());
}

const std::vector<const char*> Source4x3 = { "abcd", "efgh", "ijkl" };

struct TCopyCase
{
    const char* Name;
    TRect Dest;
    TRect Source;
    std::vector<const char*> After; // on a white 6 x 5 destination
};

// Rectangles are Left, Top, Right, Bottom with Right and Bottom left out: Rect(1, 1, 5, 4) covers
// columns 1 to 4 and rows 1 to 3. Scaling samples the source at pixel centres. In
// HalvedTakesEveryOtherPixel, destination x = 0 reads source x = floor(0.5 * 2) = 1 and x = 1
// reads floor(1.5 * 2) = 3, both in row floor(0.5 * 2) = 1, giving f and h. A Right below Left, or
// a Bottom below Top, mirrors that axis, and mirroring both rectangles cancels out.
const TCopyCase CopyCases[] = {
    { "SameSizeAtAnOffset", Rect(1, 1, 5, 4), Rect(0, 0, 4, 3),
        { "......", ".abcd.", ".efgh.", ".ijkl.", "......" } },
    { "PartOfTheSource", Rect(0, 0, 2, 2), Rect(1, 1, 3, 3),
        { "fg....", "jk....", "......", "......", "......" } },
    { "ClippedAtTheDestinationsEdges", Rect(-2, -1, 2, 2), Rect(0, 0, 4, 3),
        { "gh....", "kl....", "......", "......", "......" } },
    { "ClippedAtTheRightAndBottom", Rect(4, 3, 8, 6), Rect(0, 0, 4, 3),
        { "......", "......", "......", "....ab", "....ef" } },
    { "SourceOutsideItsImageIsLeftOut", Rect(0, 0, 6, 5), Rect(-1, -1, 5, 4),
        { "......", ".abcd.", ".efgh.", ".ijkl.", "......" } },
    { "MirroredLeftToRight", Rect(4, 0, 0, 3), Rect(0, 0, 4, 3),
        { "dcba..", "hgfe..", "lkji..", "......", "......" } },
    { "MirroredTopToBottom", Rect(0, 3, 4, 0), Rect(0, 0, 4, 3),
        { "ijkl..", "efgh..", "abcd..", "......", "......" } },
    { "MirroredByTheSourceRectangle", Rect(0, 0, 4, 3), Rect(4, 3, 0, 0),
        { "lkji..", "hgfe..", "dcba..", "......", "......" } },
    { "BothMirroredCancel", Rect(4, 0, 0, 3), Rect(4, 0, 0, 3),
        { "abcd..", "efgh..", "ijkl..", "......", "......" } },
    { "HalvedTakesEveryOtherPixel", Rect(0, 0, 2, 1), Rect(0, 0, 4, 2),
        { "fh....", "......", "......", "......", "......" } },
    { "DoubledRepeatsEachPixelTwice", Rect(0, 0, 6, 4), Rect(1, 1, 4, 3),
        { "ffgghh", "ffgghh", "jjkkll", "jjkkll", "......" } },
    { "EmptyRectanglesCopyNothing", Rect(2, 2, 2, 5), Rect(0, 0, 4, 3),
        { "......", "......", "......", "......", "......" } },
};

class CopyRectCase : public ::testing::TestWithParam<TCopyCase>
{
};

TEST_P(CopyRectCase, CopiesTheExpectedPixels)
{
    const TCopyCase& Case = GetParam();
    auto Source = FromGrid(Source4x3);
    TBitmap Dest(6, 5);
    Dest.Canvas().CopyRect(Case.Dest, Source->Canvas(), Case.Source);
    EXPECT_EQ(Grid(Dest), Joined(Case.After));
}

// The lambda names each instance after its case, so a failure reports the case by name, such as
// MirroredTopToBottom.
INSTANTIATE_TEST_SUITE_P(CanvasCopy, CopyRectCase, ::testing::ValuesIn(CopyCases),
    [](const ::testing::TestParamInfo<TCopyCase>& Info) { return std::string(Info.param.Name); });

// The expected values are bitwise per channel. cmSrcInvert xors: 0x0F ^ 0x33 = 0x3C for red.
// cmSrcAnd ands: 0x55 & 0xF0 = 0x50 for blue. cmSrcPaint ors. cmNotSrcCopy inverts the source,
// cmDstInvert inverts the destination, and the last two ignore both.
struct TModeCase
{
    TCopyMode Mode;
    QRgb Expected;
};

// Source 0x0F3C55 over destination 0x33CCF0; the pixel next to the copied one stays.
const TModeCase ModeCases[] = {
    { cmSrcCopy, 0x0F3C55 },
    { cmSrcInvert, 0x3CF0A5 },
    { cmSrcAnd, 0x030C50 },
    { cmSrcPaint, 0x3FFCF5 },
    { cmNotSrcCopy, 0xF0C3AA },
    { cmDstInvert, 0xCC330F },
    { cmBlackness, 0x000000 },
    { cmWhiteness, 0xFFFFFF },
};

class CopyModeCase : public ::testing::TestWithParam<TModeCase>
{
};

TEST_P(CopyModeCase, CombinesSourceAndDestination)
{
    TBitmap Source(1, 1);
    Source.Image().fill(qRgb(0x0F, 0x3C, 0x55));
    TBitmap Dest(2, 1);
    Dest.Image().fill(qRgb(0x33, 0xCC, 0xF0));
    Dest.Canvas().SetCopyMode(GetParam().Mode);
    Dest.Canvas().CopyRect(Rect(0, 0, 1, 1), Source.Canvas(), Rect(0, 0, 1, 1));
    // QImage::pixel returns alpha in the top byte, so the expected RGB is made opaque before
    // comparing.
    EXPECT_EQ(Dest.Image().pixel(0, 0), 0xFF000000u | GetParam().Expected);
    EXPECT_EQ(Dest.Image().pixel(1, 0), qRgb(0x33, 0xCC, 0xF0));
}

INSTANTIATE_TEST_SUITE_P(CanvasCopy, CopyModeCase, ::testing::ValuesIn(ModeCases));

TEST(CanvasCopy, ModesWithoutSourcePaintTheWholeRectangle)
{
    TBitmap Source(1, 1);
    TBitmap Dest(4, 2);
    Dest.Canvas().SetCopyMode(cmBlackness);
    // The source rectangle lies wholly outside the 1 x 1 source, yet cmBlackness needs no source
    // pixel, so it still paints columns 1 and 2 of both rows.
    Dest.Canvas().CopyRect(Rect(1, 0, 3, 2), Source.Canvas(), Rect(5, 5, 9, 9));
    EXPECT_EQ(Grid(Dest), Joined({ ".##.", ".##." }));
}

TEST(CanvasCopy, OverlappingCopyOnItselfReadsTheOldPixels)
{
    // Shifting right by one must read each pixel before it is overwritten, or a would smear along
    // the whole row. Column 0 lies outside the destination and keeps a. Shifting left, column 7
    // lies outside and keeps h.
    for (const auto& [Shift, Expected] : { std::pair { 1, "aabcdefg" }, std::pair { -1, "bcdefghh" } }) {
        auto Bitmap = FromGrid({ "abcdefgh" });
        Bitmap->Canvas().CopyRect(Rect(Shift, 0, 8 + Shift, 1), Bitmap->Canvas(), Rect(0, 0, 8, 1));
        EXPECT_EQ(Grid(*Bitmap), Joined({ Expected })) << "shift " << Shift;
    }
    auto Bitmap = FromGrid({ "abcd" });
    // The mirrored copy onto itself must also read the old pixels, or the right half would copy
    // back pixels that are already mirrored.
    Bitmap->Canvas().CopyRect(Rect(4, 0, 0, 1), Bitmap->Canvas(), Rect(0, 0, 4, 1));
    EXPECT_EQ(Grid(*Bitmap), Joined({ "dcba" }));
}

TEST(CanvasCopy, HugeRectanglesAreClippedToTheImage)
{
    auto Source = FromGrid({ "ab", "cd" });
    TBitmap Dest(4, 4);
    // Right - Left is 2^32 - 1, beyond INT_MAX. The 4 x 4 bitmap sits at the middle of that range,
    // which maps to source pixel (1, 1), d.
    Dest.Canvas().CopyRect(Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), Source->Canvas(), Rect(0, 0, 2, 2));
    EXPECT_EQ(Grid(Dest), Joined({ "dddd", "dddd", "dddd", "dddd" })); // the middle of the range
    // For destination x = 0 the source column is about -1.5 * 2^30, and for x = 3 about +1.5 *
    // 2^30. Every pixel falls outside the 2 x 2 image, so the dddd picture from the first copy
    // stays.
    Dest.Canvas().CopyRect(Rect(0, 0, 4, 4), Source->Canvas(), Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
    EXPECT_EQ(Grid(Dest), Joined({ "dddd", "dddd", "dddd", "dddd" })); // every pixel lies outside the source
}

TEST(CanvasCopy, DrawPlacesTheWholeBitmapWithTheCopyMode)
{
    auto Picture = FromGrid({ "ab", "cd" });
    TBitmap Dest(3, 3);
    // The picture's top-left lands at (2, -1), so only its bottom-left pixel, c, falls inside the
    // 3 x 3 bitmap.
    Dest.Canvas().Draw(2, -1, *Picture);
    EXPECT_EQ(Grid(Dest), Joined({ "..c", "...", "..." }));
    Dest.Canvas().Draw(0, 1, *Picture);
    EXPECT_EQ(Grid(Dest), Joined({ "..c", "ab.", "cd." }));
    Dest.Canvas().SetCopyMode(cmSrcInvert);
    // cmSrcInvert xors the picture with the identical pixels already there, which leaves black.
    Dest.Canvas().Draw(0, 1, *Picture);
    EXPECT_EQ(Grid(Dest), Joined({ "..c", "##.", "##." }));
}

TEST(CanvasCopy, StretchDrawLeavesOutTheRightAndBottomEdge)
{
    auto Picture = FromGrid({ "ab", "cd" });
    TBitmap Dest(6, 6);
    // Each of the 2 x 2 source pixels fills a 2 x 2 block within columns and rows 1 to 4, while
    // column and row 5 stay white.
    Dest.Canvas().StretchDraw(Rect(1, 1, 5, 5), *Picture);
    EXPECT_EQ(Grid(Dest), Joined({ "......", ".aabb.", ".aabb.", ".ccdd.", ".ccdd.", "......" }));
}

// Stretching by whole factors must hit exact source pixels: halving takes every other pixel,
// doubling repeats each exactly twice, whatever the size.
TEST(CanvasCopy, StretchDrawHalvesAndDoublesExactly)
{
    // Red holds the low byte of X, green its high bit (X is at most 300) and blue holds Y. Every
    // pixel therefore has its own colour, and any wrong sample shows as a mismatch.
    TBitmap Picture(301, 7);
    for (int X = 0; X < Picture.Width(); ++X)
        for (int Y = 0; Y < Picture.Height(); ++Y)
            Picture.Canvas().SetPixels(X, Y, RGB(X & 0xFF, X >> 8, Y));
    TBitmap Double(602, 14);
    Double.Canvas().StretchDraw(Rect(0, 0, 602, 14), Picture);
    // The 301 x 7 picture goes into 150 x 3. For y = 2 the source row is (2 * 2 + 1) * 7 / 6 = 5,
    // and for x = 149 the source column is 299 * 301 / 300 = 299.
    TBitmap Half(150, 3);
    Half.Canvas().StretchDraw(Rect(0, 0, 150, 3), Picture);
    // Each comparison adds 0 or 1, so Wrong totals the mismatches over both loops.
    int Wrong = 0;
    for (int X = 0; X < Double.Width(); ++X)
        for (int Y = 0; Y < Double.Height(); ++Y)
            Wrong += Double.Canvas().Pixels(X, Y) != Picture.Canvas().Pixels(X / 2, Y / 2);
    EXPECT_EQ(Wrong, 0);
    // 301 -> 150 is not an exact half: pixel x takes floor((x + 0.5) * 301 / 150).
    for (int X = 0; X < Half.Width(); ++X)
        for (int Y = 0; Y < Half.Height(); ++Y)
            Wrong += Half.Canvas().Pixels(X, Y)
                != Picture.Canvas().Pixels((2 * X + 1) * 301 / 300, (2 * Y + 1) * 7 / 6);
    EXPECT_EQ(Wrong, 0);
}

TEST(CanvasCopy, NothingHappensWithoutImages)
{
    // A default-constructed bitmap has no image. Drawing it, copying from it or drawing onto it
    // must neither change pixels nor leave it non-empty.
    TBitmap Empty;
    TBitmap Dest(2, 2);
    int Changes = 0;
    // Counts change notifications: a call that paints nothing must not report one.
    Dest.Canvas().OnChange = [&Changes](TCanvas*) { ++Changes; };
    Dest.Canvas().Draw(0, 0, Empty);
    Dest.Canvas().StretchDraw(Rect(0, 0, 2, 2), Empty);
    Dest.Canvas().CopyRect(Rect(0, 0, 2, 2), Empty.Canvas(), Rect(0, 0, 2, 2));
    Dest.Canvas().CopyRect(Rect(5, 5, 7, 7), Dest.Canvas(), Rect(0, 0, 2, 2)); // all outside
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Grid(Dest), Joined({ "..", ".." }));
    Empty.Canvas().Draw(0, 0, Dest);
    EXPECT_TRUE(Empty.Empty());
}

} // namespace
