// The object layer: its transparent colour chosen against the tool's colours, and the rules
// by which it is placed on the picture (colour rules, transparency, the ellipse clip).
#include "PictureTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// Puts a picture of the given size on the clipboard: Color everywhere, with the pixel
// (1, 1) in Spot.
void PutOnClipboard(int W, int H, TColor Color, TColor Spot)
{
    TBitmap B = SolidBitmap(W, H, Color);
    B.Canvas().SetPixels(1, 1, Spot);
    QGuiApplication::clipboard()->setImage(B.Image());
}

// A 40 x 20 picture: the left half black, the right half white.
std::unique_ptr<TImagePic> BlackAndWhite()
{
    auto Pic = MakePic(40, 20, clWhite);
    Pic->Picture().Canvas().Brush().SetColor(clBlack);
    Pic->Picture().Canvas().FillRect(Rect(0, 0, 20, 20));
    Pic->Picture().Canvas().Brush().SetColor(clWhite);
    return Pic;
}

} // namespace

TEST(PictureObject, TransparentColourAvoidsTheToolsColours)
{
    struct Case
    {
        int Tool;
        TColor Pen, Brush, Trans;
        TColor Expected;
    };
    const Case Cases[] = {
        { 3, clWhite, clBlack, clWhite, clRed }, // pen and TransFarve both white: red
        { 3, clRed, clBlack, clRed, clWhite }, // pen and TransFarve red: white
        { 3, clBlack, clWhite, clWhite, clWhite }, // the brush does not count for a hollow shape
        { 3, clRed, clWhite, clBlack, clBlack }, // TransFarve when neither colour is it
        { 4, clBlack, clWhite, clWhite, clRed }, // a filled shape counts the brush too
        { 4, clRed, clWhite, clWhite, clBlue }, // red among them: blue
        { 4, clWhite, clRed, clRed, clBlue },
        { 8, clGreen, clYellow, clGreen, clWhite },
    };
    for (const Case& C : Cases) {
        auto Pic = MakePic(10, 10);
        Pic->SetPenColor(C.Pen);
        Pic->SetBrushColor(C.Brush);
        Pic->SetTransFarve(C.Trans);
        Pic->NewFocusRect(1, 1, 5, 5);
        Pic->MakeTool(C.Tool, true);
        EXPECT_EQ(Pic->MetaTransColor(), C.Expected) << "tool " << C.Tool << " pen " << std::hex << C.Pen;
        // Outside the shape MakeTool drew on the focus the layer is all transparent colour.
        EXPECT_TRUE(AreaIs(Pic->MetaLayer(), Rect(0, 6, 10, 10), C.Expected)) << C.Tool;
        EXPECT_EQ(Pic->MetaLayer().Canvas().Pen().Color(), C.Pen) << "the layer draws with the control's pen";
    }
}

TEST(PictureObject, FourColourChoice)
{
    struct Case
    {
        TColor F1, F2, F3, F4, Trans, Expected;
    };
    const Case Cases[] = {
        { clBlack, clGray, clSilver, clNavy, clWhite, clWhite },
        { clWhite, clGray, clSilver, clNavy, clWhite, clRed },
        { clWhite, clRed, clSilver, clNavy, clRed, clGreen }, // navy is not blue
        { clWhite, clRed, clBlue, clBlack, clWhite, clYellow },
        { clWhite, clRed, clGray, clBlack, clWhite, clGreen },
        { clBlack, clBlack, clBlack, clBlack, clRed, clRed },
    };
    auto Pic = MakePic();
    for (const Case& C : Cases) {
        Pic->SetTransFarve(C.Trans);
        EXPECT_EQ(Pic->GetTransCol4(C.F1, C.F2, C.F3, C.F4), C.Expected);
    }
    EXPECT_EQ(TImagePic::GetTransCol1(RGB(128, 20, 30)), RGB(0, 20, 30));
    EXPECT_EQ(TImagePic::GetTransCol1(RGB(127, 20, 30)), RGB(255, 20, 30));
    EXPECT_EQ(TImagePic::GetTransCol1(clWhite), clAqua);
}

TEST(PictureObject, RandomColourStaysBelowFullIntensity)
{
    for (int I = 0; I < 200; ++I) {
        const TColor C = TImagePic::RandomColor();
        EXPECT_LE(GetRValue(C), 254);
        EXPECT_LE(GetGValue(C), 254);
        EXPECT_LE(GetBValue(C), 254);
        EXPECT_EQ(C & 0xFF000000, 0);
    }
}

TEST(PictureObject, PlacementRulesOfAPaste)
{
    // A red picture with one white pixel is pasted over a black-and-white picture.
    struct Case
    {
        TMetaMetode Metode;
        bool Trans;
        TColor LeftAfter; // a black pixel under the red
        TColor RightAfter; // a white pixel under the red
        TColor SpotLeft; // under the clipboard's white pixel, on black
    };
    const Case Cases[] = {
        { mmNormal, false, clRed, clRed, clWhite },
        { mmNormal, true, clRed, clRed, clBlack }, // the white pixel is not part of the object
        { mmFarve, false, clBlack, clRed, clBlack }, // only onto white (MetaFarve)
        { mmNotFarve, false, clRed, clWhite, clWhite }, // only onto what is not white
        { mmNotFarve, true, clRed, clWhite, clBlack },
    };
    for (const Case& C : Cases) {
        auto Pic = BlackAndWhite();
        PutOnClipboard(40, 20, clRed, clWhite);
        Pic->SetMetaMetode(C.Metode);
        Pic->SetMetaTrans(C.Trans);
        Pic->SetMetaFarve(clWhite);
        Pic->Paste(false);
        const TCanvas& Can = Pic->Picture().Canvas();
        EXPECT_EQ(Can.Pixels(5, 10), C.LeftAfter) << C.Metode << " " << C.Trans;
        EXPECT_EQ(Can.Pixels(30, 10), C.RightAfter) << C.Metode << " " << C.Trans;
        EXPECT_EQ(Can.Pixels(1, 1), C.SpotLeft) << C.Metode << " " << C.Trans;
        EXPECT_EQ(Pic->ObjektNr(), 500);
    }
}

TEST(PictureObject, EllipsePlacementLeavesTheCornersOutsideTheEllipse)
{
    auto Pic = MakePic(120, 80, clBlack);
    Pic->show();
    Pic->SetSomEllipse(true);
    PutOnClipboard(10, 10, clRed, clRed);
    Pic->NewFocusRect(10, 10, 110, 70);
    Pic->Paste(false);
    const TCanvas& Can = Pic->Picture().Canvas();
    EXPECT_EQ(Can.Pixels(60, 40), clRed) << "the centre";
    EXPECT_EQ(Can.Pixels(60, 11), clRed) << "the top of the ellipse";
    for (const TPoint& P : { Point(11, 11), Point(108, 11), Point(11, 68), Point(108, 68) })
        EXPECT_EQ(Can.Pixels(P.X, P.Y), clBlack) << P.X << "," << P.Y;
    // The object layer now holds the clipped picture: outside the ellipse the transparent colour.
    EXPECT_EQ(Pic->MetaLayer().Canvas().Pixels(11, 11), Pic->MetaTransColor());
    EXPECT_EQ(Pic->MetaLayer().Canvas().Pixels(60, 40), clRed);
    EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image()));
    // The placed area, grown by the pen width and kept inside the picture.
    EXPECT_EQ(Pic->FR, Rect(9, 9, 111, 71));
}

TEST(PictureObject, EllipseMarkerColourStaysApartFromTheTransparentColour)
{
    // With a red transparent colour the ellipse is marked in blue; red clipboard pixels are
    // transparent, so only the blue spot is placed.
    auto Pic = MakePic(40, 40, clBlack);
    Pic->SetSomEllipse(true);
    Pic->SetTransFarve(clRed);
    PutOnClipboard(40, 40, clRed, clBlue);
    Pic->NewFocusRect(0, 0, 40, 40);
    Pic->Paste(false);
    EXPECT_EQ(Pic->MetaTransColor(), clRed);
    int Blue = 0;
    int Black = 0;
    for (int Y = 0; Y < 40; ++Y)
        for (int X = 0; X < 40; ++X) {
            Blue += Pic->Picture().Canvas().Pixels(X, Y) == clBlue;
            Black += Pic->Picture().Canvas().Pixels(X, Y) == clBlack;
        }
    EXPECT_EQ(Blue, 0) << "the spot (1, 1) lies outside the ellipse";
    EXPECT_EQ(Black, 1600);
}

TEST(PictureObject, PlacementReachingOutsideThePictureIsClipped)
{
    auto Pic = MakePic(30, 30, clWhite);
    Pic->SetPasteToFocus(false);
    Pic->SetMetaTrans(true);
    PutOnClipboard(20, 20, clRed, clRed);
    Pic->DefFocusRect(20, 20, 25, 25);
    Pic->Paste(false);
    EXPECT_EQ(Pic->Picture().Width(), 30);
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(20, 20, 30, 30), clRed));
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 0, 30, 20), clWhite));
    EXPECT_EQ(Pic->FR, Rect(19, 19, 41, 41)) << "the area is grown by the pen width, not clamped";
}
