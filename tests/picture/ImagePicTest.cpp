// The control's skeleton: tool numbers and cursors, the mouse steps with their events and
// the right-button colour swap, painting, and MakeTool.
#include "PictureTestSupport.h"

#include <QMenu>
#include <gtest/gtest.h>

namespace {

constexpr Qt::KeyboardModifiers NoShift = Qt::NoModifier;

void Click(TImagePic& Pic, Qt::MouseButton Button, int X, int Y)
{
    Pic.MouseDown(Button, NoShift, X, Y);
    Pic.MouseUp(Button, NoShift, X, Y);
}

} // namespace

// Each row pairs a tool number with the name of the cursor it must select. The OnCursor handler
// checks that the sender is the control itself and records the cursor it gets. Cursor() must then
// agree with that report.
TEST(PictureTools, EachToolNumberSelectsItsCursor)
{
    struct Case
    {
        int ToolNr;
        const char* Cursor;
    };
    const Case Cases[] = { { 0, "CUFOCUS" }, { 1, "CUBLYANT" }, { 2, "CULINIE" }, { 3, "CUREKT" },
        { 4, "CUREKTFYLD" }, { 5, "CURREKT" }, { 6, "CURREKTFYLD" }, { 7, "CUELIP" }, { 8, "CUELIPFYLD" },
        { 9, "CUPOLY" }, { 10, "CUPOLYFYLD" }, { 20, "CUFYLD" }, { 21, "CUFYLDTIL" }, { 22, "CUSPRAY" },
        { 30, "CUVARRAMME" }, { 31, "CURAMME" }, { 32, "CURAMMEFYLD" }, { 33, "CUPIL" }, { 34, "CUPILFYLD" },
        { 40, "CUTEKST" }, { 50, "CUFADESTREG" }, { 60, "CUPRIKKER" }, { 61, "CUSTREGER" },
        { 62, "CUREKTANGEL" }, { 63, "CUZOOMREKT" }, { 64, "CUREKTVIFTE" }, { 65, "CUFUNKTION" },
        { 70, "CUEllipse" }, { 71, "CUZOOMELIP" }, { 80, "CUCIRKELVIFTE" }, { 100, "CUINFO" },
        { 101, "CUFHFOCUS" }, { 102, "CUREDBLYANT" } };
    TImagePic Pic;
    // Starts at -100 so that a SetToolNr that fired no OnCursor would leave this starting value
    // behind. The name check would then fail instead of passing on a report left over from an
    // earlier row.
    TCursor Reported = -100;
    Pic.OnCursor = [&](TImageCurs* Sender, TCursor C) {
        EXPECT_EQ(Sender, &Pic);
        Reported = C;
    };
    // Rows run in order and Reported is overwritten each time, so each row checks only the report
    // from its own SetToolNr.
    for (const Case& C : Cases) {
        Pic.SetToolNr(C.ToolNr);
        EXPECT_EQ(ToolCursorName(Reported), QString::fromLatin1(C.Cursor)) << C.ToolNr;
        EXPECT_EQ(Pic.Cursor(), Reported) << C.ToolNr;
    }
}

// Cursors 4 to 39 (36 = 39 - 4 + 1) have names, and 3 and 40 just outside have none. Every cursor
// in the range must be a 32 x 32 pixmap with its hot spot on an opaque pixel inside it.
TEST(PictureTools, CursorTableHoldsTheThirtySixCursorsInOrder)
{
    EXPECT_EQ(ToolCursorName(4), QStringLiteral("CUFOCUS"));
    EXPECT_EQ(ToolCursorName(26), QStringLiteral("CUELIPLINIE"));
    EXPECT_EQ(ToolCursorName(32), QStringLiteral("CUKTEKST"));
    EXPECT_EQ(ToolCursorName(37), QStringLiteral("CUFADE50"));
    EXPECT_EQ(ToolCursorName(39), QStringLiteral("CUREDBLYANT"));
    EXPECT_TRUE(ToolCursorName(3).isEmpty());
    EXPECT_TRUE(ToolCursorName(40).isEmpty());
    for (TCursor I = FirstToolCursor; I <= LastToolCursor; ++I) {
        const QCursor C = ScreenCursor(I);
        // ASSERT stops this cursor's checks at once, so the pixel reads below never run on a null
        // pixmap.
        ASSERT_FALSE(C.pixmap().isNull()) << I;
        EXPECT_EQ(C.pixmap().size(), QSize(32, 32)) << I;
        EXPECT_TRUE(QRect(0, 0, 32, 32).contains(C.hotSpot())) << I;
        // The hot spot is on the cross: an opaque pixel.
        EXPECT_GT(qAlpha(C.pixmap().toImage().pixel(C.hotSpot())), 0) << I;
    }
    // No tool number selects the three spare cursors.
    for (int Nr = -5; Nr <= 200; ++Nr) {
        // Runs well past both ends of the tool table, including negative numbers. No tool number,
        // known or unknown, may map to cursor 26, 32 or 37.
        const TCursor C = CursorOfTool(Nr);
        EXPECT_TRUE(C != 26 && C != 32 && C != 37) << Nr;
    }
}

// An unknown tool number leaves the cursor as it was, CUELIP from tool 7, but OnCursor still fires
// with it. ToolNr() stores the number as given, even -3.
TEST(PictureTools, NumberOutsideTheTableKeepsTheCursorButStillReports)
{
    TImagePic Pic;
    Pic.SetToolNr(7);
    QStringList Log;
    // The handler is attached only after SetToolNr(7), so the log holds just the two reports for
    // 55 and -3.
    Pic.OnCursor = [&](TImageCurs*, TCursor C) { Log << ToolCursorName(C); };
    Pic.SetToolNr(55);
    Pic.SetToolNr(-3);
    EXPECT_EQ(Log, QStringList({ "CUELIP", "CUELIP" }));
    EXPECT_EQ(Pic.ToolNr(), -3);
}

TEST(PictureTools, InitialValues)
{
    TImagePic Pic;
    EXPECT_EQ(Pic.width(), 100);
    EXPECT_EQ(Pic.height(), 100);
    EXPECT_TRUE(Pic.Picture().Empty());
    EXPECT_EQ(Pic.ToolNr(), 0);
    EXPECT_EQ(Pic.Sprog(), stDansk);
    EXPECT_EQ(Pic.PenColor(), clBlack);
    EXPECT_EQ(Pic.BrushColor(), clWhite);
    EXPECT_EQ(Pic.Papirfarve(), clWhite);
    EXPECT_EQ(Pic.JpgKvalitet(), 100);
    EXPECT_EQ(Pic.PenWidth(), 1);
    EXPECT_EQ(Pic.FocusType(), ftMove);
    EXPECT_EQ(Pic.FocusLine(), psDot);
    EXPECT_EQ(Pic.MetaMetode(), mmNormal);
    EXPECT_FALSE(Pic.CanUndo());
    EXPECT_FALSE(Pic.CanRedo());
    // The generic undo text before anything is saved, in Danish to match the default Sprog.
    EXPECT_EQ(Pic.InfoString(), QStringLiteral("Annuller sidste forandring"));
}

TEST(PictureCanvas, PenAndBrushSettersReachThePictureAndTheScreen)
{
    auto Pic = MakePic(20, 20);
    // The control is shown first because its screen canvas exists only while it is visible.
    // Without that, the screen half of the loop would have nothing to check.
    Pic->show();
    Pic->SetPenColor(clRed);
    Pic->SetBrushColor(clBlue);
    Pic->SetPenWidth(3);
    Pic->SetPenStyle(psDash);
    Pic->SetBrushStyle(bsCross);
    // The same five settings must appear on both the picture's canvas and the screen canvas.
    for (TCanvas* Can : { &Pic->Picture().Canvas(), &Pic->Canvas() }) {
        EXPECT_EQ(Can->Pen().Color(), clRed);
        EXPECT_EQ(Can->Brush().Color(), clBlue);
        EXPECT_EQ(Can->Pen().Width(), 3);
        EXPECT_EQ(Can->Pen().Style(), psDash);
        EXPECT_EQ(Can->Brush().Style(), bsCross);
    }
}

TEST(PictureCanvas, SettingThePictureCopiesItAndSizesTheControl)
{
    TImagePic Pic;
    TBitmap Source = SolidBitmap(30, 20, clRed);
    // With AutoDim off, the control stays at its default 100 pixels wide.
    Pic.SetPicture(Source);
    EXPECT_EQ(Pic.width(), 100) << "AutoDim is off";
    Pic.SetAutoDim(true);
    // Turning AutoDim on is not checked to resize anything by itself. The picture is set again so
    // the control takes the bitmap's 30 x 20.
    Pic.SetPicture(Source);
    EXPECT_EQ(Pic.width(), 30);
    EXPECT_EQ(Pic.height(), 20);
    // Changing the source after SetPicture must not reach the control, which holds its own copy.
    Source.Canvas().SetPixels(0, 0, clBlue);
    EXPECT_EQ(Pic.Picture().Canvas().Pixels(0, 0), clRed) << "the control keeps its own copy";
}

// With the default tool 0, the press reports Objekt 0 -2 and then the press point. The move
// reports only MusPos. On release, FocusEnd runs from the press (10, 12) to the last moved point
// (30, 25), not to the release at (99, 99), and Position gives the press point again.
TEST(PictureMouse, FocusStrokeFiresItsEventsInOrder)
{
    auto Pic = MakePic();
    TEventLog Log;
    Log.Attach(*Pic);
    Pic->MouseDown(Qt::LeftButton, NoShift, 10, 12);
    Pic->MouseMove(NoShift, 30, 25);
    Pic->MouseUp(Qt::LeftButton, NoShift, 99, 99);
    EXPECT_EQ(Log.Text(),
        QStringLiteral("Objekt 0 -2|Position 10 12|MusPos 30 25|FocusEnd 10 12 30 25|Position 10 12"));
}

TEST(PictureMouse, MovesWithoutAButtonOnlyReportThePosition)
{
    auto Pic = MakePic();
    TEventLog Log;
    Log.Attach(*Pic);
    Pic->MouseMove(NoShift, 5, 6);
    // No press came first, so this release must add nothing to the log and select nothing.
    Pic->MouseUp(Qt::LeftButton, NoShift, 5, 6); // a release without a press does nothing
    EXPECT_EQ(Log.Text(), QStringLiteral("MusPos 5 6"));
    EXPECT_FALSE(Pic->Selected());
}

// Tools 20, 21 and 100 report no Position on the press. The rectangle, the focus and the unknown
// number 55 do. Every tool reports exactly one Position on release.
TEST(PictureMouse, PressPositionIsReportedExceptForTheFillsAndThePicker)
{
    struct Case
    {
        int ToolNr;
        bool Reported;
    };
    const Case Cases[]
        = { { 0, true }, { 3, true }, { 20, false }, { 21, false }, { 100, false }, { 55, true } };
    for (const Case& C : Cases) {
        auto Pic = MakePic();
        Pic->SetToolNr(C.ToolNr);
        TEventLog Log;
        Log.Attach(*Pic);
        Pic->MouseDown(Qt::LeftButton, NoShift, 7, 8);
        EXPECT_EQ(Log.Lines.contains(QStringLiteral("Position 7 8")), C.Reported) << C.ToolNr;
        // Cleared so the count below sees only what the release logs.
        Log.Clear();
        Pic->MouseUp(Qt::LeftButton, NoShift, 7, 8);
        EXPECT_EQ(Log.Count(QStringLiteral("Position")), 1) << "every release reports; tool " << C.ToolNr;
    }
}

// During a right-button stroke the control's pen takes the brush colour (blue), and the picture
// canvas's brush takes the pen colour (red). After the release all three colours are back as set.
// Tool 55 shows this also holds for a number outside the table.
TEST(PictureMouse, RightButtonStrokeDrawsWithSwappedColoursAndRestoresThem)
{
    for (int Tool : { 1, 3, 55 }) {
        auto Pic = MakePic();
        Pic->SetPenColor(clRed);
        Pic->SetBrushColor(clBlue);
        Pic->SetToolNr(Tool);
        TColor PenDuringStroke = clNone;
        TColor PictureBrushDuringStroke = clNone;
        Pic->OnPosition = [&](TImageCurs*, int, int) {
            // Only the first Position is kept, the one fired on the press. That catches the
            // colours mid-stroke, before the release's Position arrives after they have been put
            // back.
            if (PenDuringStroke == clNone) {
                PenDuringStroke = Pic->PenColor();
                PictureBrushDuringStroke = Pic->Picture().Canvas().Brush().Color();
            }
        };
        Click(*Pic, Qt::RightButton, 5, 5);
        EXPECT_EQ(PenDuringStroke, clBlue) << Tool;
        EXPECT_EQ(PictureBrushDuringStroke, clRed) << Tool;
        EXPECT_EQ(Pic->PenColor(), clRed) << Tool;
        EXPECT_EQ(Pic->BrushColor(), clBlue) << Tool;
        EXPECT_EQ(Pic->Picture().Canvas().Pen().Color(), clRed) << Tool;
    }
}

// With the focus tool the right button logs nothing and swaps nothing. An existing focus stays
// selected and keeps blinking.
TEST(PictureMouse, RightButtonWithTheFocusToolDoesNothing)
{
    auto Pic = MakePic();
    Pic->NewFocusRect(2, 2, 20, 20);
    Pic->SetPenColor(clRed);
    TEventLog Log;
    Log.Attach(*Pic);
    Click(*Pic, Qt::RightButton, 30, 30);
    EXPECT_TRUE(Log.Lines.isEmpty()) << Log.Text().toStdString();
    EXPECT_EQ(Pic->PenColor(), clRed);
    EXPECT_TRUE(Pic->Selected());
    EXPECT_TRUE(Pic->Blinking()) << "the focus goes on blinking";
}

// With a popup menu set, a right press opens the menu and nothing else. There is no colour swap
// and no event, even after the matching release.
TEST(PictureMouse, RightButtonOnAControlWithAPopupMenuOnlyOpensTheMenu)
{
    auto Pic = MakePic();
    QMenu Menu;
    Menu.addAction(QStringLiteral("x"));
    Pic->SetPopupMenu(&Menu);
    Pic->SetToolNr(3);
    Pic->SetPenColor(clRed);
    TEventLog Log;
    Log.Attach(*Pic);
    Pic->MouseDown(Qt::RightButton, NoShift, 4, 4);
    EXPECT_TRUE(Menu.isVisible());
    EXPECT_EQ(Pic->PenColor(), clRed);
    Pic->MouseUp(Qt::RightButton, NoShift, 4, 4);
    EXPECT_TRUE(Log.Lines.isEmpty()) << Log.Text().toStdString();
    // Hidden so the menu does not stay open into later tests.
    Menu.hide();
}

// Tool 100 passes the pixel's position, channels, colour and button to OnPixelInfo. It never swaps
// colours, even for the right button; the handler checks this while it runs. A click outside the
// picture reports nothing.
TEST(PictureMouse, ColourPickerReportsThePixelAndTheButtonWithoutSwapping)
{
    auto Pic = MakePic(20, 20, clWhite);
    Pic->Picture().Canvas().SetPixels(3, 4, RGB(10, 20, 30));
    Pic->SetToolNr(100);
    Pic->SetPenColor(clRed);
    QStringList Picks;
    Pic->OnPixelInfo = [&](TImageCurs*, int X, int Y, std::uint8_t R, std::uint8_t G, std::uint8_t B,
                           TColor Farve, Qt::MouseButton Button) {
        // Colour is printed as six hex digits. RGB(10, 20, 30) comes out as 1e140a, which puts
        // blue (0x1e = 30) in the high byte and red (0x0a = 10) in the low byte.
        Picks << QStringLiteral("%1,%2 %3 %4 %5 %6 %7")
                     .arg(X)
                     .arg(Y)
                     .arg(R)
                     .arg(G)
                     .arg(B)
                     .arg(Farve, 6, 16, QLatin1Char('0'))
                     .arg(Button == Qt::RightButton ? "right" : "left");
        EXPECT_EQ(Pic->PenColor(), clRed);
    };
    Click(*Pic, Qt::LeftButton, 3, 4);
    Click(*Pic, Qt::RightButton, 3, 4);
    Click(*Pic, Qt::LeftButton, 500, 4); // outside the picture: nothing to report
    EXPECT_EQ(Picks, QStringList({ "3,4 10 20 30 1e140a left", "3,4 10 20 30 1e140a right" }));
    EXPECT_EQ(Pic->PenColor(), clRed);
}

// A second button pressed and released during a stroke changes nothing: the stroke keeps its
// colours and its rubber band and ends, cleanly, with the release of its own button.
TEST(PictureMouse, APressDuringAStrokeIsIgnored)
{
    // Each case starts a rectangle stroke with one button and presses and releases another
    // mid-stroke, including the middle button against a right-button stroke.
    const struct
    {
        Qt::MouseButton Stroke;
        Qt::MouseButton Other;
    } Cases[] = { { Qt::LeftButton, Qt::RightButton }, { Qt::RightButton, Qt::LeftButton },
        { Qt::RightButton, Qt::MiddleButton } };
    for (const auto& C : Cases) {
        auto Pic = MakePic(60, 40, clWhite);
        Pic->show();
        Pic->SetPenColor(clRed);
        Pic->SetBrushColor(clBlue);
        Pic->SetBrushStyle(bsClear);
        Pic->SetToolNr(3);
        TEventLog Log;
        Log.Attach(*Pic);
        Pic->MouseDown(C.Stroke, NoShift, 5, 5);
        Pic->MouseMove(NoShift, 20, 20);
        const TColor StrokePen = Pic->PenColor();
        // The other button's press comes while the first is still held. The pen must keep the
        // stroke's colour, swapped or not.
        Pic->MouseDown(C.Other, NoShift, 30, 30);
        EXPECT_EQ(Pic->PenColor(), StrokePen) << C.Stroke;
        Pic->MouseUp(C.Other, NoShift, 30, 30);
        EXPECT_EQ(Pic->PenColor(), StrokePen) << "the other button's release does not end the stroke";
        // Only the stroke's own press has logged a Position. The other button's press and release
        // logged none.
        EXPECT_EQ(Log.Count(QStringLiteral("Position")), 1) << Log.Text().toStdString();
        Pic->MouseMove(NoShift, 25, 15);
        Pic->MouseUp(C.Stroke, NoShift, 25, 15);
        EXPECT_EQ(Pic->PenColor(), clRed) << C.Stroke;
        EXPECT_EQ(Pic->BrushColor(), clBlue) << C.Stroke;
        // One rectangle from the first press to the last point, and no inverted band left over.
        const TColor Outline = C.Stroke == Qt::RightButton ? clBlue : clRed;
        // (5, 5) is the press corner and (24, 14) the inner corner towards (25, 15). The white
        // areas at x >= 26 and y >= 21 show that nothing was drawn towards the other button's
        // point (30, 30).
        EXPECT_EQ(Pic->Picture().Canvas().Pixels(5, 5), Outline) << C.Stroke;
        EXPECT_EQ(Pic->Picture().Canvas().Pixels(24, 14), Outline) << C.Stroke;
        EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(26, 0, 60, 40), clWhite)) << C.Stroke;
        EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 21, 60, 40), clWhite)) << C.Stroke;
        // A screen equal to the picture means no inverted rubber band was left behind.
        EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image())) << C.Stroke;
    }
}

// Tools 31 and 32 draw with a 1-pixel pen on both canvases during the stroke. The width 5 set
// before is back on both afterwards.
TEST(PictureMouse, SpecialBorderStrokesDrawWithAOnePixelPen)
{
    for (int Tool : { 31, 32 }) {
        auto Pic = MakePic();
        Pic->show();
        Pic->SetPenWidth(5);
        Pic->SetToolNr(Tool);
        int PictureWidth = 0;
        int ScreenWidth = 0;
        // The first Position, fired on the press, catches the widths mid-stroke. The release's
        // Position comes after the width has been restored.
        Pic->OnPosition = [&](TImageCurs*, int, int) {
            if (PictureWidth == 0) {
                PictureWidth = Pic->Picture().Canvas().Pen().Width();
                ScreenWidth = Pic->Canvas().Pen().Width();
            }
        };
        Click(*Pic, Qt::LeftButton, 5, 5);
        EXPECT_EQ(PictureWidth, 1);
        EXPECT_EQ(ScreenWidth, 1);
        EXPECT_EQ(Pic->Picture().Canvas().Pen().Width(), 5);
        EXPECT_EQ(Pic->Canvas().Pen().Width(), 5);
    }
}

TEST(PictureScreen, ExistsOnlyWhileTheControlCanBeSeen)
{
    auto Pic = MakePic(30, 20, clRed);
    EXPECT_FALSE(Pic->HasScreen());
    // While hidden there is no screen, so drawing on Canvas() leaves no mark and must not crash.
    Pic->Canvas().SetPixels(1, 1, clBlue); // draws nothing, and does not crash
    Pic->show();
    ASSERT_TRUE(Pic->HasScreen());
    EXPECT_EQ(Pic->Screen().size(), QSize(30, 20));
    EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image()));
    // What the window shows is the backing image.
    const QImage Shown = Pic->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(SamePixels(Shown, Pic->Picture().Image()));
    Pic->hide();
    EXPECT_FALSE(Pic->HasScreen());
    // Hiding drops the screen, and Screen() then returns a null image.
    EXPECT_TRUE(Pic->Screen().isNull());
}

// Invalidate repaints from the picture but puts the focus marking back on. It leaves Modified and
// the selection as they were and ends with Painting() false.
TEST(PictureScreen, PaintShowsThePictureKeepsModifiedAndKeepsTheFocusMarking)
{
    auto Pic = MakePic(40, 30, clWhite);
    Pic->show();
    Pic->NewFocusRect(5, 5, 20, 15);
    const QImage Marked = Pic->Screen().copy();
    EXPECT_FALSE(SamePixels(Marked, Pic->Picture().Image()));
    Pic->Picture().Canvas().SetPixels(30, 25, clRed); // a change the screen does not show yet
    Pic->SetModified(false);
    Pic->Invalidate();
    EXPECT_FALSE(Pic->Modified());
    EXPECT_TRUE(Pic->Selected());
    QImage Expected = Marked;
    // (30, 25) lies outside the focus (5, 5)-(20, 15), so the expected screen is the marked one
    // with just that pixel turned red.
    Expected.setPixel(30, 25, qRgb(255, 0, 0));
    EXPECT_TRUE(SamePixels(Pic->Screen(), Expected));
    EXPECT_FALSE(Pic->Painting());
}

// AutoDim is off, so a 50 x 150 picture sits in a 100 x 100 control. Column 49 is its last one and
// row 99 the last one shown. Column 50 is already the control's own background.
TEST(PictureScreen, APictureLargerOrSmallerThanTheControlIsShownAtTheTopLeft)
{
    TImagePic Pic;
    Pic.SetPicture(SolidBitmap(50, 150, clRed));
    Pic.show();
    EXPECT_EQ(Pic.Screen().size(), QSize(100, 100));
    // Masking with 0xFFFFFF drops the alpha byte before comparing with pure red.
    EXPECT_EQ(Pic.Screen().pixel(49, 99) & 0xFFFFFF, 0xFF0000u);
    EXPECT_NE(Pic.Screen().pixel(50, 0) & 0xFFFFFF, 0xFF0000u) << "the control's background";
}

// Tools share undo texts by shape family. The rectangle group includes 60 to 65, and the ellipse
// group includes 70, 71 and 80. The tools in the last row have no undo text in either language.
TEST(PictureMakeTool, UndoTextsByToolAndLanguage)
{
    struct Case
    {
        std::vector<int> Tools;
        const char* Dansk;
        const char* English;
    };
    const Case Cases[] = {
        { { 3, 4, 5, 6, 60, 61, 62, 63, 64, 65 }, "Annuller rektangel", "Undo rectangle" },
        { { 7, 8, 70, 71, 80 }, "Annuller ellipse", "Undo elipse" },
        { { 22 }, "Annuller spray", "Undo spray" },
        { { 30 }, "Annuller ramme", "Undo border" },
        { { 31, 32 }, "Annuller special ramme", "Undo special border" },
        { { 33, 34 }, "Annuller pil", "Undo arrow" },
        { { 40 }, "Annuller tekst", "Undo text" },
        { { 0, 1, 2, 9, 10, 20, 21, 50, 100, 101, 102 }, "", "" },
    };
    for (const Case& C : Cases)
        for (int Tool : C.Tools) {
            // The second argument picks the English text when true.
            EXPECT_EQ(TImagePic::MakeToolUndoText(Tool, false), QString::fromUtf8(C.Dansk)) << Tool;
            EXPECT_EQ(TImagePic::MakeToolUndoText(Tool, true), QString::fromUtf8(C.English)) << Tool;
        }
}

// With a focus shown, MakeTool(3, true) sets the tool and saves an undo step under that language's
// text. It drops the selection and starts object 3. It logs the cursor change, Objekt 1 3 and
// AutoPerform 0, in that order.
TEST(PictureMakeTool, AutoPerformOnAShownFocusSavesUndoAndStartsTheObject)
{
    for (TSprogtype Sprog : { stDansk, stEngelsk }) {
        auto Pic = MakePic();
        Pic->SetSprog(Sprog);
        Pic->NewFocusRect(5, 5, 30, 20);
        TEventLog Log;
        Log.Attach(*Pic);
        Pic->MakeTool(3, true);
        EXPECT_EQ(Pic->ToolNr(), 3);
        EXPECT_TRUE(Pic->CanUndo());
        EXPECT_EQ(Pic->InfoString(),
            Sprog == stEngelsk ? QStringLiteral("Undo rectangle") : QStringLiteral("Annuller rektangel"));
        EXPECT_FALSE(Pic->Selected());
        EXPECT_EQ(Pic->ObjektNr(), 3);
        EXPECT_EQ(Log.Text(), QStringLiteral("Cursor 7|Objekt 1 3|AutoPerform 0"));
        // The object layer has the picture's size in a colour apart from the pen's, with the
        // rectangle drawn on the focus.
        EXPECT_EQ(Pic->MetaLayer().Width(), 60);
        EXPECT_TRUE(AreaIs(Pic->MetaLayer(), Rect(6, 6, 29, 19), clWhite));
        EXPECT_TRUE(AreaIs(Pic->MetaLayer(), Rect(0, 20, 60, 40), clWhite));
        EXPECT_EQ(Pic->MetaLayer().Canvas().Pixels(5, 5), clBlack);
        EXPECT_EQ(Pic->MetaLayer().Canvas().Pixels(29, 19), clBlack);
    }
}

// Tool 2 has no undo text, so no undo step is saved. The picture stays all white; nothing is
// drawn.
TEST(PictureMakeTool, ToolsWithoutAnUndoTextSaveNone)
{
    auto Pic = MakePic();
    Pic->NewFocusRect(5, 5, 30, 20);
    Pic->MakeTool(2, true);
    EXPECT_FALSE(Pic->CanUndo());
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller sidste forandring"));
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 0, 60, 40), clWhite)) << "nothing drawn";
}

// Without AutoPerform the focus goes and only the cursor change is logged. Nothing is saved.
TEST(PictureMakeTool, WithoutAutoPerformTheFocusGoesAndNothingIsSaved)
{
    auto Pic = MakePic();
    Pic->NewFocusRect(5, 5, 30, 20);
    TEventLog Log;
    Log.Attach(*Pic);
    Pic->MakeTool(3, false);
    EXPECT_FALSE(Pic->Selected());
    EXPECT_FALSE(Pic->CanUndo());
    EXPECT_EQ(Log.Text(), QStringLiteral("Cursor 7"));
}

// With no focus, AutoPerform has nothing to act on. Only the tool and its cursor change.
TEST(PictureMakeTool, WithoutAFocusOnlyTheToolChanges)
{
    auto Pic = MakePic();
    TEventLog Log;
    Log.Attach(*Pic);
    Pic->MakeTool(4, true);
    EXPECT_EQ(Pic->ToolNr(), 4);
    EXPECT_FALSE(Pic->CanUndo());
    EXPECT_EQ(Log.Text(), QStringLiteral("Cursor 9"));
}

// -1 keeps the current tool 7. On a 100 x 100 picture the focus is placed at (5, 10)-(95, 95) and
// ended, and the ellipse is drawn there. The area left is grown by the pen width 1 to (4, 9)-(96,
// 96).
TEST(PictureMakeTool, MinusOneKeepsTheToolAndFocusesInsideTheEdges)
{
    TImagePic Pic;
    Pic.SetPicture(SolidBitmap(100, 100, clWhite));
    Pic.SetToolNr(7);
    TEventLog Log;
    Log.Attach(Pic);
    Pic.MakeTool(-1, true);
    EXPECT_EQ(Pic.ToolNr(), 7);
    // The ellipse is drawn in (5, 10)-(95, 95); the area left is that grown by the pen width.
    EXPECT_EQ(Pic.Picture().Canvas().Pixels(5, 52), clBlack);
    EXPECT_EQ(Pic.Picture().Canvas().Pixels(50, 10), clBlack);
    EXPECT_EQ(Pic.Picture().Canvas().Pixels(50, 52), clWhite);
    EXPECT_EQ(Pic.FR, Rect(4, 9, 96, 96));
    // The focus runs its own Objekt, FocusEnd and AutoPerform before the ellipse object 7 starts
    // and performs.
    EXPECT_EQ(
        Log.Text(), QStringLiteral("Objekt 0 -2|FocusEnd 5 10 95 95|AutoPerform 0|Objekt 1 7|AutoPerform 0"));
    EXPECT_EQ(Pic.InfoString(), QStringLiteral("Annuller ellipse"));
}
