/*
 * Tests an image list of fixed-size cells. Pictures are drawn as character grids and turned into
 * bitmaps through Legend, then added to the list, with or without a mask or key colour. The list
 * either draws them onto a yellow Backdrop or copies them out with GetBitmap. Each result is
 * rendered back to a grid and compared with Joined rows. Every test builds its own list and
 * canvas, so no test depends on another's state or order.
 */
#include "platform/ImageList.h"
#include "TestSupport.h"
#include "platform/Graphics.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

// One table serves both building bitmaps from grids and rendering them back, so each colour needs
// its own character. The shadow entry holds the RGB that clBtnShadow resolves to, which is what a
// disabled image draws.
const std::map<TColor, char> Legend = { { clWhite, '.' }, { clBlack, '#' }, { clRed, 'r' }, { clBlue, 'b' },
    { clLime, 'g' }, { clYellow, 'y' }, { ColorToRGB(clBtnShadow), 's' } };

std::unique_ptr<TBitmap> FromGrid(const std::vector<const char*>& Rows) { return BitmapFromGrid(Rows, Legend); }

QString Joined(const std::vector<const char*>& Rows) { return JoinedRows(Rows); }

// A canvas of W x H yellow pixels to draw list images on.
std::unique_ptr<TBitmap> Backdrop(int W, int H)
{
    auto Bitmap = std::make_unique<TBitmap>(W, H);
    // Yellow is in no test image, so a 'y' in a result always means the list left that canvas
    // pixel untouched.
    Bitmap->Image().fill(ToQRgb(clYellow));
    return Bitmap;
}

TEST(ImageList, AddsImagesOfItsSizeAndDrawsThem)
{
    TImageList List(2, 2);
    EXPECT_EQ(List.Add(*FromGrid({ "rb", "g#" })), 0);
    EXPECT_EQ(List.Add(*FromGrid({ "..", "rr" })), 1);
    EXPECT_EQ(List.Count(), 2);
    auto Canvas = Backdrop(5, 3);
    // Image 0 at (0, 1) covers columns 0 to 1 of rows 1 and 2. Image 1 at (3, 0) covers columns 3
    // to 4 of rows 0 and 1. The pixel at (2, 1) lies between them and stays yellow.
    List.Draw(Canvas->Canvas(), 0, 1, 0);
    List.Draw(Canvas->Canvas(), 3, 0, 1);
    EXPECT_EQ(RenderGrid(*Canvas, Legend), Joined({ "yyy..", "rbyrr", "g#yyy" }));
}

TEST(ImageList, CropsImagesOfAnotherSize)
{
    TImageList List(3, 2);
    List.Add(*FromGrid({ "rbgr", "#.#.", "bbbb" })); // larger: the top-left part is kept
    List.Add(*FromGrid({ "b", "r" })); // smaller: the rest is transparent
    auto Canvas = Backdrop(7, 2);
    List.Draw(Canvas->Canvas(), 0, 0, 0);
    List.Draw(Canvas->Canvas(), 4, 0, 1);
    // Only the top-left 3 x 2 of the first image is kept, giving "rbg" over "#.#". The 1 x 2
    // second image fills column 4, and its empty columns 5 and 6 stay yellow.
    EXPECT_EQ(RenderGrid(*Canvas, Legend), Joined({ "rbgybyy", "#.#yryy" }));
}

TEST(ImageList, MasksLeaveTheCanvasShowingThrough)
{
    TImageList List(3, 2);
    const auto Image = FromGrid({ "rbg", "rbg" });
    // A black mask pixel keeps the image pixel and a white one lets the canvas through. So row 0
    // of image 0 draws r and g with yellow between.
    const auto Mask = FromGrid({ "#.#", ".#." });
    EXPECT_EQ(List.Add(*Image, Mask.get()), 0);
    EXPECT_EQ(List.AddMasked(*FromGrid({ "r.r", "..b" }), clWhite), 1);
    EXPECT_EQ(List.Add(*Image, FromGrid({ "#" }).get()), 2); // pixels beyond the mask are transparent
    auto Canvas = Backdrop(11, 2);
    List.Draw(Canvas->Canvas(), 0, 0, 0);
    List.Draw(Canvas->Canvas(), 4, 0, 1);
    List.Draw(Canvas->Canvas(), 8, 0, 2);
    // three images at x = 0, 4 and 8
    EXPECT_EQ(RenderGrid(*Canvas, Legend), Joined({ "rygyryryryy", "ybyyyybyyyy" }));
}

TEST(ImageList, DrawingIsClippedToTheCanvas)
{
    TImageList List(3, 3);
    List.Add(*FromGrid({ "rgb", "g#g", "bgr" }));
    auto Canvas = Backdrop(3, 3);
    List.Draw(Canvas->Canvas(), -1, -2, 0);
    List.Draw(Canvas->Canvas(), 2, 2, 0);
    // Drawn at (-1, -2), only the image's bottom row reaches the canvas, less its first pixel,
    // giving "gr" at the top left. Drawn at (2, 2), only its top-left red pixel lands, in the
    // corner.
    EXPECT_EQ(RenderGrid(*Canvas, Legend), Joined({ "gry", "yyy", "yyr" }));
}

TEST(ImageList, IndexesOutOfRangeDoNothing)
{
    TImageList List(2, 1);
    List.Add(*FromGrid({ "rb" }));
    auto Canvas = Backdrop(2, 1);
    int Changes = 0;
    // Counting canvas changes shows an out-of-range index is rejected before anything is drawn,
    // not just drawn off-canvas.
    Canvas->Canvas().OnChange = [&Changes](TCanvas*) { ++Changes; };
    for (const int Index : { -1, 1, 1000 })
        List.Draw(Canvas->Canvas(), 0, 0, Index);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(RenderGrid(*Canvas, Legend), Joined({ "yy" }));
    TBitmap Out(5, 5);
    EXPECT_FALSE(List.GetBitmap(1, Out));
    // A failed GetBitmap leaves the target's size as it was.
    EXPECT_EQ(Out.Width(), 5);
    List.Delete(3);
    List.Delete(-1);
    EXPECT_EQ(List.Count(), 1);
    EXPECT_EQ(List.Add(TBitmap()), -1); // an empty image is not added
    EXPECT_EQ(List.Count(), 1);
}

TEST(ImageList, DeleteClearAndResize)
{
    TImageList List(1, 1);
    int Changes = 0;
    List.OnChange = [&Changes](TImageList*) { ++Changes; };
    for (const char* Pixel : { "r", "g", "b" })
        List.Add(*FromGrid({ Pixel }));
    List.Delete(1);
    ASSERT_EQ(List.Count(), 2);
    TBitmap Out;
    ASSERT_TRUE(List.GetBitmap(1, Out));
    EXPECT_EQ(RenderGrid(Out, Legend), Joined({ "b" }));
    List.Clear();
    EXPECT_EQ(List.Count(), 0);
    List.Add(*FromGrid({ "r" }));
    List.SetSize(4, 2);
    EXPECT_EQ(List.Count(), 0);
    EXPECT_EQ(List.Width(), 4);
    EXPECT_EQ(List.Height(), 2);
    // Seven changes: three adds, one delete, the clear, one add and the resize, which also empties
    // the list.
    EXPECT_EQ(Changes, 7);
    List.SetSize(-5, 1 << 30);
    // A negative width becomes 0 and a huge height is capped at 4096.
    EXPECT_EQ(List.Width(), 0);
    EXPECT_LE(List.Height(), 4096);
    EXPECT_EQ(List.Add(*FromGrid({ "r" })), -1); // a list without area takes no image
}

TEST(ImageList, GetBitmapFillsTransparentPixelsWithTheBrushColour)
{
    TImageList List(3, 2);
    List.AddMasked(*FromGrid({ "r.b", "#.." }), clWhite);
    TBitmap Out(7, 7);
    Out.Canvas().Brush().SetColor(clLime);
    Out.SetFileFormat(TFileFormat { pf8bit, {}, 0, 0, 0 });
    ASSERT_TRUE(List.GetBitmap(0, Out));
    // With white as the key, the transparent cells come out in the lime brush colour. The output
    // takes the list's 3 x 2 size and device format, whatever it had before.
    EXPECT_EQ(RenderGrid(Out, Legend), Joined({ "rgb", "#gg" }));
    EXPECT_EQ(Out.PixelFormat(), pfDevice);
}

TEST(ImageList, DisabledImagesAreEmbossed)
{
    TImageList List(3, 2);
    List.AddMasked(*FromGrid({ "#r.", "yb#" }), clRed); // red transparent, yellow and white light
    auto Canvas = Backdrop(4, 3);
    List.Draw(Canvas->Canvas(), 0, 0, 0, false);
    // Key-colour and light pixels draw nothing. Each dark pixel draws in the shadow colour over a
    // white copy shifted one pixel right and down. That copy shows only where no shadow lands,
    // here at (2, 2) and (3, 2).
    EXPECT_EQ(RenderGrid(*Canvas, Legend), Joined({ "syyy", "yssy", "yy.." }));
}

TEST(ImageList, SelectedStyleBlendsWithTheHighlightColour)
{
    TImageList List(1, 1);
    List.Add(*FromGrid({ "." }));
    List.SetDrawingStyle(dsSelected);
    TBitmap Out;
    ASSERT_TRUE(List.GetBitmap(0, Out));
    // white halfway to the highlight colour RGB(0, 120, 215)
    EXPECT_EQ(Out.Canvas().Pixels(0, 0), RGB(128, 188, 235));
    List.SetDrawingStyle(dsNormal);
    auto Canvas = Backdrop(1, 1);
    List.Draw(Canvas->Canvas(), 0, 0, 0);
    EXPECT_EQ(Canvas->Canvas().Pixels(0, 0), clWhite);
}

} // namespace
