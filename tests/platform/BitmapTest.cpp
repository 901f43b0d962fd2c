/*
 * Tests TBitmap and its canvas: empty and sized bitmaps, resizing with the brush colour, Assign
 * and CopyFrom with their sharing rules, AssignImage conversion, and pixel access outside the
 * bounds. Pictures are written as grids of characters, one per pixel and top row first. Legend
 * maps each character to a colour, and RenderGrid turns a bitmap back into the same text so it can
 * be compared.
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

// clBtnFace is a system colour that bitmaps store in resolved form, so its key must be
// ColorToRGB(clBtnFace) for 'f' to be found in rendered grids.
const std::map<TColor, char> Legend = { { clWhite, '.' }, { clBlack, '#' }, { clRed, 'r' }, { clBlue, 'b' },
    { clLime, 'g' }, { ColorToRGB(clBtnFace), 'f' } };

std::unique_ptr<TBitmap> FromGrid(const std::vector<const char*>& Rows)
{
    return BitmapFromGrid(Rows, Legend);
}

QString Joined(const std::vector<const char*>& Rows)
{
    return JoinedRows(Rows);
}

TEST(Bitmap, NewBitmapIsEmpty)
{
    TBitmap Bitmap;
    EXPECT_TRUE(Bitmap.Empty());
    EXPECT_EQ(Bitmap.Width(), 0);
    EXPECT_EQ(Bitmap.Height(), 0);
    // An empty bitmap has no pixels, so reads give clInvalid and writes do nothing.
    EXPECT_EQ(Bitmap.Canvas().Pixels(0, 0), clInvalid);
    Bitmap.Canvas().SetPixels(0, 0, clRed); // ignored, no crash
    EXPECT_EQ(Bitmap.PixelFormat(), pfDevice);
}

TEST(Bitmap, NewSizedBitmapIsWhite)
{
    TBitmap Bitmap(3, 2);
    EXPECT_FALSE(Bitmap.Empty());
    EXPECT_EQ(RenderGrid(Bitmap, Legend), Joined({ "...", "..." }));
    EXPECT_EQ(Bitmap.Image().format(), QImage::Format_RGB32);
}

struct TResizeCase
{
    const char* Name;
    int Width;
    int Height;
    TColor Brush;
    std::vector<const char*> After; // starting from "rgb" / "b#r"
};

// The old pixels stay at the top left and any new column or row takes the brush colour. For
// example, "Wider" keeps "rgb" / "b#r" and adds two red columns, while "NarrowerAndTaller" first
// cuts each row to its first pixel, then adds a blue third row.
const TResizeCase ResizeCases[] = {
    { "Wider", 5, 2, clRed, { "rgbrr", "b#rrr" } },
    { "Taller", 3, 3, clBlack, { "rgb", "b#r", "###" } },
    { "SystemBrushColour", 4, 3, clBtnFace, { "rgbf", "b#rf", "ffff" } },
    { "Smaller", 2, 1, clRed, { "rg" } },
    { "NarrowerAndTaller", 1, 3, clBlue, { "r", "b", "b" } },
};

class BitmapResize : public ::testing::TestWithParam<TResizeCase>
{
};

TEST_P(BitmapResize, KeepsTheTopLeftAndFillsNewAreaWithTheBrush)
{
    const TResizeCase& Case = GetParam();
    auto Bitmap = FromGrid({ "rgb", "b#r" });
    Bitmap->Canvas().Brush().SetColor(Case.Brush);
    // Width and height change in two steps, so a case that grows in both directions fills the new
    // corner with the brush colour as well.
    Bitmap->SetWidth(Case.Width);
    Bitmap->SetHeight(Case.Height);
    EXPECT_EQ(Bitmap->Width(), Case.Width);
    EXPECT_EQ(Bitmap->Height(), Case.Height);
    EXPECT_EQ(RenderGrid(*Bitmap, Legend), Joined(Case.After));
}

// The name generator uses Name as the test name, so every Name must stay a plain identifier with
// no spaces.
INSTANTIATE_TEST_SUITE_P(Bitmap, BitmapResize, ::testing::ValuesIn(ResizeCases),
    [](const ::testing::TestParamInfo<TResizeCase>& Info) { return std::string(Info.param.Name); });

TEST(Bitmap, ZeroOrNegativeSizeMakesItEmpty)
{
    for (const auto& [W, H] :
        { std::pair { 0, 5 }, std::pair { 5, 0 }, std::pair { -3, 4 }, std::pair { 4, INT_MIN } }) {
        auto Bitmap = FromGrid({ "rg" });
        Bitmap->SetSize(W, H);
        EXPECT_TRUE(Bitmap->Empty()) << W << " x " << H;
        EXPECT_EQ(Bitmap->Canvas().Pixels(0, 0), clInvalid);
        Bitmap->SetSize(1, 1); // grows again from nothing, in the brush colour
        // The grid bitmap never sets its brush, so white here is the default brush colour.
        EXPECT_EQ(Bitmap->Canvas().Pixels(0, 0), clWhite);
    }
}

TEST(Bitmap, AssignCopiesPixelsSizeAndFormatAndStaysIndependent)
{
    auto Source = FromGrid({ "rg", "b#", "rr" });
    TFileFormat Format;
    Format.PixelFormat = pf8bit;
    Format.Palette = { qRgb(1, 2, 3), qRgb(4, 5, 6) };
    Source->SetFileFormat(Format);
    Source->Canvas().Brush().SetColor(clLime);
    TBitmap Copy(7, 1);
    Copy.Canvas().Brush().SetColor(clBlue);
    Copy.Assign(*Source);
    EXPECT_EQ(RenderGrid(Copy, Legend), Joined({ "rg", "b#", "rr" }));
    EXPECT_EQ(Copy.PixelFormat(), pf8bit);
    EXPECT_EQ(Copy.FileFormat().Palette, Format.Palette);
    // After Assign, the copy and the source are changed separately below: each write must reach
    // only the bitmap it was made on.
    EXPECT_EQ(Copy.Canvas().Brush().Color(), clBlue); // canvas settings are not copied

    Source->Canvas().SetPixels(0, 0, clBlack);
    Copy.Canvas().SetPixels(1, 1, clWhite);
    // Writing through Image() directly must also leave Source unchanged, not only writes through
    // the canvas.
    Copy.Image().setPixel(1, 0, ToQRgb(clBlue));
    EXPECT_EQ(RenderGrid(*Source, Legend), Joined({ "#g", "b#", "rr" }));
    EXPECT_EQ(RenderGrid(Copy, Legend), Joined({ "rb", "b.", "rr" }));

    // Assigning a bitmap to itself must leave its pixels as they are.
    Copy.Assign(Copy);
    EXPECT_EQ(RenderGrid(Copy, Legend), Joined({ "rb", "b.", "rr" }));
    TBitmap Empty;
    Copy.Assign(Empty);
    EXPECT_TRUE(Copy.Empty());
}

// CopyFrom reuses the target's own memory when the sizes match, but never memory it shares
// with another bitmap: writing into a shared buffer would change that bitmap too.
TEST(Bitmap, CopyFromReusesOnlyUnsharedMemory)
{
    auto Source = FromGrid({ "rg", "b#" });
    TBitmap Target;
    Target.CopyFrom(*Source);
    EXPECT_EQ(RenderGrid(Target, Legend), Joined({ "rg", "b#" }));
    // Records the buffer address so the next CopyFrom of the same size can be checked for reuse.
    const uchar* OwnBuffer = Target.Image().constBits();

    Source->Canvas().SetPixels(0, 0, clWhite);
    Target.CopyFrom(*Source);
    EXPECT_EQ(Target.Image().constBits(), OwnBuffer); // same size: the buffer is reused
    EXPECT_EQ(RenderGrid(Target, Legend), Joined({ ".g", "b#" }));

    TBitmap Sharer;
    Sharer.Assign(Target); // shares Target's pixels
    Source->Canvas().SetPixels(1, 1, clRed);
    // Target's buffer is now shared with Sharer, so CopyFrom must take new memory. Sharer keeps
    // "#" at (1, 1) while Target gets "r".
    Target.CopyFrom(*Source);
    EXPECT_EQ(RenderGrid(Target, Legend), Joined({ ".g", "br" }));
    EXPECT_EQ(RenderGrid(Sharer, Legend), Joined({ ".g", "b#" }));

    auto Wide = FromGrid({ "rgb" });
    Target.CopyFrom(*Wide);
    EXPECT_EQ(RenderGrid(Target, Legend), Joined({ "rgb" }));
    Wide->Canvas().SetPixels(0, 0, clBlack); // the copy stays independent
    EXPECT_EQ(RenderGrid(Target, Legend), Joined({ "rgb" }));

    // A temporary empty source leaves Target empty, not still at its old size.
    Target.CopyFrom(TBitmap());
    EXPECT_TRUE(Target.Empty());
}

TEST(Bitmap, AssignImageMakesEveryPixelOpaque)
{
    QImage Image(3, 1, QImage::Format_ARGB32);
    Image.setPixel(0, 0, qRgba(10, 20, 30, 0));
    Image.setPixel(1, 0, qRgba(200, 100, 50, 128));
    Image.setPixel(2, 0, qRgba(1, 2, 3, 255));
    TBitmap Bitmap;
    TFileFormat Format;
    Format.PixelFormat = pf1bit;
    Bitmap.SetFileFormat(Format);
    // AssignImage drops the remembered pf1bit layout, which is why PixelFormat reads pfDevice
    // afterwards.
    Bitmap.AssignImage(Image);
    ASSERT_EQ(Bitmap.Width(), 3);
    EXPECT_EQ(Bitmap.Image().format(), QImage::Format_RGB32);
    for (int X = 0; X < 3; ++X)
        EXPECT_EQ(qAlpha(Bitmap.Image().pixel(X, 0)), 255) << X;
    // Pixels gives a TColor, so the stored QRgb (1, 2, 3) comes back as RGB(1, 2, 3).
    EXPECT_EQ(Bitmap.Canvas().Pixels(2, 0), RGB(1, 2, 3));
    EXPECT_EQ(Bitmap.PixelFormat(), pfDevice);

    QImage Indexed(2, 1, QImage::Format_Indexed8);
    Indexed.setColorTable({ qRgb(255, 0, 0), qRgb(0, 0, 255) });
    // Index 1 is blue and index 0 is red, so the row must render as "br" once it is converted to
    // direct colour.
    Indexed.setPixel(0, 0, 1);
    Indexed.setPixel(1, 0, 0);
    Bitmap.AssignImage(Indexed);
    EXPECT_EQ(RenderGrid(Bitmap, Legend), Joined({ "br" }));
    Bitmap.AssignImage(QImage());
    EXPECT_TRUE(Bitmap.Empty());
}

TEST(Bitmap, PixelsOutsideReadInvalidAndIgnoreWrites)
{
    auto Bitmap = FromGrid({ "rg", "b#" });
    // The last pair checks extreme coordinates in both directions at once.
    const std::pair<int, int> Outside[] = { { -1, 0 }, { 0, -1 }, { 2, 0 }, { 0, 2 }, { INT_MIN, INT_MAX } };
    int Changes = 0;
    Bitmap->Canvas().OnChange = [&Changes](TCanvas*) { ++Changes; };
    for (const auto& [X, Y] : Outside) {
        EXPECT_EQ(Bitmap->Canvas().Pixels(X, Y), clInvalid) << X << ", " << Y;
        Bitmap->Canvas().SetPixels(X, Y, clWhite);
    }
    // Writes that fall outside the bitmap do not fire OnChange.
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(RenderGrid(*Bitmap, Legend), Joined({ "rg", "b#" }));
    Bitmap->Canvas().SetPixels(1, 1, clBtnFace); // a system colour is stored resolved
    EXPECT_EQ(Bitmap->Canvas().Pixels(1, 1), ColorToRGB(clBtnFace));
    EXPECT_EQ(Changes, 1);
}

} // namespace
