/*
 * Checks TBitmapX, which picks an image-list index from a type, field number and state, works out
 * the rectangle an image is drawn into, and paints the image onto a canvas. The index and
 * rectangle tests drive these calculations through setters alone. The painting tests share
 * PaintFixture, a one-image list and a blue target bitmap, and read single pixels back to see what
 * PutBitmap wrote. The switches test checks that the sizing options clear each other and that
 * OnChange fires only on a real change.
 */
#include "controls/BitmapX.h"

#include "platform/ImageList.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

// The expected numbers follow a pattern with StartIndex 5 and FeltAntal 4. Dual types add 1 for
// states 2 and 4. Trio types add 1 for state 3 and 2 for states 2 and 4. Unik types also add the
// field number, so field 2 gives 7, and they step by FeltAntal instead of 1: 7 + 4 = 11 and 7 + 8
// = 15. For btUnikDual the step falls on states 1 and 3.
TEST(BitmapX, ImageIndexByTypeFieldAndState)
{
    struct Case
    {
        TBitXType Type;
        int Field;
        int States[5]; // the index for states 0 to 4
    };
    // StartIndex 5, FeltAntal 4.
    const Case Cases[] = {
        { btSimpel, 2, { 5, 5, 5, 5, 5 } },
        { btDual, 2, { 5, 5, 6, 5, 6 } },
        { btTrio, 2, { 5, 5, 7, 6, 7 } },
        { btUnikSimpel, 2, { 7, 7, 7, 7, 7 } },
        { btUnikDual, 2, { 7, 11, 7, 11, 7 } },
        { btUnikTrio, 2, { 7, 7, 15, 11, 15 } },
        { btIngen, 2, { -1, -1, -1, -1, -1 } },
    };
    for (const Case& C : Cases) {
        TBitmapX Painter;
        Painter.SetBitType(C.Type);
        Painter.SetStartIndex(5);
        Painter.SetFeltAntal(4);
        for (int State = 0; State <= 4; ++State)
            EXPECT_EQ(Painter.ImageIndex(C.Field, State), C.States[State]) << "type " << C.Type << " state " << State;
        // btIngen is left out because it yields -1 for every state.
        if (C.Type != btIngen) {
            // The field offset is dropped too, so even the Unik types give plain 5 here.
            EXPECT_EQ(Painter.ImageIndex(C.Field, 7), 5) << "a state above 4 uses the start index";
        }
    }
}

// With no image list set, the expected rectangles imply a 16 by 16 image. Centred in the 32-pixel
// field, that gives (32 - 16) / 2 = 8, so the image sits at 18..34. Scaled into 8 by 4, it keeps
// its square shape at 4 by 4, which centring puts at (8 - 4) / 2 = 2. It is never enlarged, so the
// 40 by 40 field still gets 16 by 16.
TEST(BitmapX, TargetRectangles)
{
    struct Case
    {
        const char* Name;
        std::function<void(TBitmapX&)> Setup;
        TRect R;
        int State;
        TRect Want;
    };
    const Case Cases[] = {
        { "real size at the offset", [](TBitmapX& P) { P.SetX1(2); P.SetY1(3); }, Rect(10, 10, 42, 42), 1,
            Rect(12, 13, 42, 42) },
        { "pressed moves by the shift", [](TBitmapX&) {}, Rect(10, 10, 42, 42), 2, Rect(11, 11, 43, 43) },
        { "held down moves too", [](TBitmapX&) {}, Rect(10, 10, 42, 42), 4, Rect(11, 11, 43, 43) },
        { "no shift without AktivVL", [](TBitmapX& P) { P.SetAktivVL(false); }, Rect(10, 10, 42, 42), 2,
            Rect(10, 10, 42, 42) },
        { "centred", [](TBitmapX& P) { P.SetCentrer(true); }, Rect(10, 10, 42, 42), 1, Rect(18, 18, 34, 34) },
        { "scaled down keeping proportions", [](TBitmapX& P) { P.SetScale(true); }, Rect(0, 0, 8, 4), 1,
            Rect(0, 0, 4, 4) },
        { "scaled and centred", [](TBitmapX& P) { P.SetScale(true); P.SetCentrer(true); }, Rect(0, 0, 8, 4), 1,
            Rect(2, 0, 6, 4) },
        { "scaled, fits already", [](TBitmapX& P) { P.SetScale(true); }, Rect(0, 0, 40, 40), 1, Rect(0, 0, 16, 16) },
        { "own size", [](TBitmapX& P) { P.SetRealDim(false); P.SetBredde(10); P.SetHojde(6); P.SetX1(1); },
            Rect(10, 10, 42, 42), 1, Rect(11, 10, 20, 15) },
        { "field size", [](TBitmapX& P) { P.SetFeltDim(true); P.SetX1(5); }, Rect(10, 10, 42, 42), 1,
            Rect(10, 10, 42, 42) },
    };
    for (const Case& C : Cases) {
        TBitmapX Painter;
        // Each case starts from a fresh painter, so only the switches set in Setup differ from the
        // defaults.
        C.Setup(Painter);
        EXPECT_EQ(Painter.TargetRect(C.R, C.State), C.Want) << C.Name;
    }
}

// Setting a sizing switch clears the switches that conflict with it. FeltDim clears RealDim, Scale
// and Centrer, and RealDim in turn clears FeltDim.
TEST(BitmapX, SwitchesThatExcludeEachOther)
{
    TBitmapX Painter;
    int Changes = 0;
    Painter.OnChange = [&Changes](TBitGrundX*) { ++Changes; };
    Painter.SetScale(true);
    Painter.SetCentrer(true);
    Painter.SetFeltDim(true);
    EXPECT_FALSE(Painter.RealDim());
    EXPECT_FALSE(Painter.Scale());
    EXPECT_FALSE(Painter.Centrer());
    Painter.SetRealDim(true);
    EXPECT_FALSE(Painter.FeltDim());
    // Four setters each changed a value, so OnChange fired four times. The cleared switches raised
    // no extra events.
    EXPECT_EQ(Changes, 4);
    // The start index is already 0 by default, so this setter changes nothing.
    Painter.SetStartIndex(0); // unchanged: no event
    EXPECT_EQ(Changes, 4);
}

namespace {

// The image is 4 by 4 red with one white pixel at its top-left, drawn onto a 12 by 12 blue target.
// Any pixel can therefore be told apart: white or red is the image, and blue is untouched
// background.
struct PaintFixture
{
    TImageList List { 4, 4 };
    TBitmap Target { 12, 12 };
    TBitmapX Painter;

    PaintFixture()
    {
        TBitmap Image(4, 4);
        Image.Canvas().Brush().SetColor(clRed);
        Image.Canvas().FillRect(Rect(0, 0, 4, 4));
        Image.Canvas().SetPixels(0, 0, clWhite);
        // The list is built for 4 by 4 images, matching the bitmap added here.
        List.Add(Image);
        Target.Canvas().Brush().SetColor(clBlue);
        Target.Canvas().FillRect(Rect(0, 0, 12, 12));
        Painter.SetBitmapListe(&List);
        // btSimpel makes the image index the start index for every state, so field 0 picks the
        // only image.
        Painter.SetBitType(btSimpel);
    }
    TColor At(int X, int Y) const { return Target.Canvas().Pixels(X, Y); }
};

} // namespace

// State 1 is neither pressed nor inactive, so the 4 by 4 image lands unshifted at (2, 2) and
// covers 2..5. Pixel 6 and pixel 1 fall outside it.
TEST(BitmapX, PutBitmapDrawsTheImageUnscaledAtItsPlace)
{
    PaintFixture F;
    EXPECT_TRUE(F.Painter.PutBitmap(0, F.Target.Canvas(), Rect(2, 2, 10, 10), 1));
    EXPECT_EQ(F.At(2, 2), clWhite);
    EXPECT_EQ(F.At(3, 2), clRed);
    EXPECT_EQ(F.At(5, 5), clRed);
    EXPECT_EQ(F.At(6, 2), clBlue);
    EXPECT_EQ(F.At(1, 2), clBlue);
}

TEST(BitmapX, TransparentColourAndBackground)
{
    PaintFixture F;
    // With transparency on, the white top-left pixel lets the blue target show through.
    F.Painter.SetGennemsigtig(true);
    EXPECT_TRUE(F.Painter.PutBitmap(0, F.Target.Canvas(), Rect(2, 2, 10, 10), 1));
    EXPECT_EQ(F.At(2, 2), clBlue) << "white is the transparent colour";
    EXPECT_EQ(F.At(3, 2), clRed);

    // A background colour fills the whole target rectangle before the image is drawn, so the
    // transparent corner now shows lime instead of blue.
    F.Painter.SetBgColor(clLime);
    EXPECT_TRUE(F.Painter.PutBitmap(0, F.Target.Canvas(), Rect(2, 2, 10, 10), 1));
    EXPECT_EQ(F.At(2, 2), clLime);
    EXPECT_EQ(F.At(9, 9), clLime);
    EXPECT_EQ(F.At(10, 10), clBlue) << "the fill leaves out the right and bottom edge";
    EXPECT_EQ(F.At(3, 2), clRed);
}

// State 0 mixes the image with the highlight colour. Red's red channel of 255 averages with the
// highlight's red channel, and red's blue channel of 0 leaves half of the highlight's blue. The
// tolerance of 1 allows for rounding.
TEST(BitmapX, InactiveImagesAreBlendedUnlessDontBlend)
{
    PaintFixture F;
    EXPECT_TRUE(F.Painter.PutBitmap(0, F.Target.Canvas(), Rect(2, 2, 10, 10), 0));
    const TColor Blended = F.At(3, 3);
    const TColor Highlight = ColorToRGB(clHighlight);
    EXPECT_NEAR(GetRValue(Blended), (255 + GetRValue(Highlight)) / 2, 1);
    EXPECT_NEAR(GetBValue(Blended), GetBValue(Highlight) / 2, 1);

    F.Painter.SetDontBlend(true);
    EXPECT_TRUE(F.Painter.PutBitmap(0, F.Target.Canvas(), Rect(2, 2, 10, 10), 0));
    EXPECT_EQ(F.At(3, 3), clRed);
    // PutBitmap sets the list's drawing style while it draws and must restore it afterwards, since
    // the list is shared with other painters.
    EXPECT_EQ(F.List.DrawingStyle(), dsNormal) << "the list's drawing style is reset";
}

TEST(BitmapX, ScaledIntoASmallerField)
{
    PaintFixture F;
    F.Painter.SetScale(true);
    // The 4 by 4 image is scaled into a 2 by 2 field, and nothing is drawn past the field's right
    // edge at x = 2.
    EXPECT_TRUE(F.Painter.PutBitmap(0, F.Target.Canvas(), Rect(0, 0, 2, 2), 1));
    // Halving takes every other pixel: the white corner is not among them.
    EXPECT_EQ(F.At(0, 0), clRed);
    EXPECT_EQ(F.At(1, 1), clRed);
    EXPECT_EQ(F.At(2, 0), clBlue);
}

// Each case leaves PutBitmap with no image to draw. With btUnikSimpel, start 0 and field 1, the
// index is 1, but the list holds only index 0. A start of -1 gives a negative index.
TEST(BitmapX, NothingIsDrawnForAMissingImage)
{
    struct Case
    {
        const char* Name;
        TBitXType Type;
        int Start;
        int Field;
        bool WithList;
    };
    const Case Cases[] = {
        { "no list", btSimpel, 0, 0, false },
        { "no type", btIngen, 0, 0, true },
        { "index past the end", btUnikSimpel, 0, 1, true },
        { "negative index", btSimpel, -1, 0, true },
    };
    for (const Case& C : Cases) {
        PaintFixture F;
        // The fixture always installs its list, so each case sets or clears it explicitly.
        F.Painter.SetBitmapListe(C.WithList ? &F.List : nullptr);
        F.Painter.SetBitType(C.Type);
        F.Painter.SetStartIndex(C.Start);
        EXPECT_FALSE(F.Painter.PutBitmap(C.Field, F.Target.Canvas(), Rect(0, 0, 12, 12), 1)) << C.Name;
        // A false return must also mean the canvas was left untouched.
        EXPECT_EQ(F.At(1, 1), clBlue) << C.Name;
    }
}
