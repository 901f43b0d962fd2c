/*
 * Checks the framed controls by drawing them off screen and reading single pixels back from each
 * control's Screen image. The framed base is covered first: its layout rectangles, frame and
 * background painting, and picture loading through KunBitmap. Then come the picture box, the
 * progress bar, the separator groove and the colour fade. Each test builds a control, resizes it
 * and calls Redraw before checking pixels, because setters such as SetBitmapBil, SetPosition or
 * SetMedRille are expected to repaint at once. The three helpers below read a pixel, make a
 * one-colour bitmap and measure a horizontal run of one colour.
 */
#include "controls/FramedControls.h"

#include "platform/Files.h"
#include "platform/IcoCodec.h"
#include "platform/JpegCodec.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Background and bar colours differ in every channel, so a pixel read back can tell untouched
// background from drawn content.
const TColor Back = RGB(10, 20, 30);
const TColor Bar = RGB(200, 0, 0);

// Converts the QRgb stored in the control's Screen image to a TColor so it compares directly with
// RGB(...) and the cl constants.
TColor At(const TPreGrundCompo& C, int X, int Y)
{
    return FromQRgb(C.Screen().pixel(X, Y));
}

// Builds a W x H bitmap filled with one colour by painting its whole canvas with the brush.
TBitmap Solid(int W, int H, TColor Fill)
{
    TBitmap B(W, H);
    B.Canvas().Brush().SetColor(Fill);
    B.Canvas().FillRect(Rect(0, 0, W, H));
    return B;
}

// The length of the run of Colour starting at (X, Y), going right (or up).
int RunRight(const TPreGrundCompo& C, int X, int Y, TColor Colour)
{
    int N = 0;
    // The width check stops the count at the image's right edge, so a bar that fills the last
    // column still ends the loop.
    while (X + N < C.Screen().width() && At(C, X + N, Y) == Colour)
        ++N;
    return N;
}

} // namespace

// --- the framed base ---

TEST(FramedBase, RectanglesFollowTheOuterFrame)
{
    // Frame width 2, with margins V = 1, O = 2, H = 3 and N = 4. The expectations below trace them
    // as left, top, right and bottom: IndreRekt insets 40 x 30 by 2 to (2, 2, 38, 28). CompoRekt
    // is then left 2 + 1 = 3, top 2 + 2 = 4, right 38 - 3 - 1 = 34 and bottom 28 - 4 - 1 = 23. Its
    // right and bottom are inclusive, as in the frameless (0, 0, 39, 29).
    TRammeGrundX Ydre;
    Ydre.SetBredde(2);
    Ydre.SetAfstandV(1);
    Ydre.SetAfstandO(2);
    Ydre.SetAfstandH(3);
    Ydre.SetAfstandN(4);
    TRammeCompo C;
    C.resize(40, 30);
    C.ComputeLayout();
    EXPECT_EQ(C.CompoRekt(), Rect(0, 0, 39, 29)) << "without a frame the content is the whole control";
    EXPECT_EQ(C.IndreRekt(), Rect(0, 0, 40, 30));
    EXPECT_FALSE(C.CompoBeregnet());
    C.SetRammeYdre(&Ydre);
    C.ComputeLayout();
    EXPECT_EQ(C.GrundRekt(), Rect(0, 0, 39, 29));
    EXPECT_EQ(C.IndreRekt(), Rect(2, 2, 38, 28));
    EXPECT_EQ(C.CompoRekt(), Rect(3, 4, 34, 23));
    EXPECT_TRUE(C.CompoBeregnet());
    EXPECT_TRUE(C.YdreForandret());
    // Turning on TilpasAlign makes the next layout report CompoBeregnet false again.
    Ydre.SetTilpasAlign(true);
    C.ComputeLayout();
    EXPECT_FALSE(C.CompoBeregnet());
}

TEST(FramedBase, PaintsTheFrameAndOpfriskGrundClearsTheContentInclusive)
{
    // A 1-pixel black frame around a green field on a 20 x 10 control gives a content area of (1,
    // 1) to (18, 8) inclusive.
    TRammeGrundX Ydre;
    Ydre.SetBredde(1);
    Ydre.SetFarveRamme(clBlack);
    Ydre.SetFarveFelt(RGB(0, 90, 0));
    TRammeCompo C;
    C.SetColor(Back);
    C.SetRammeYdre(&Ydre);
    C.resize(20, 10);
    C.Redraw();
    EXPECT_TRUE(C.CompoPainted());
    EXPECT_EQ(At(C, 0, 0), clBlack);
    EXPECT_EQ(At(C, 19, 9), clBlack);
    EXPECT_EQ(At(C, 5, 5), RGB(0, 90, 0));
    for (const bool FeltFarve : { true, false }) {
        Ydre.SetMedFeltFarve(FeltFarve);
        // Writes yellow straight into the screen image at both corners of the content area, so the
        // pixels only change back if OpfriskGrund repaints them.
        QImage& Screen = const_cast<QImage&>(C.Screen());
        Screen.setPixel(18, 8, ToQRgb(clYellow));
        Screen.setPixel(1, 1, ToQRgb(clYellow));
        C.OpfriskGrund();
        // With MedFeltFarve the field colour refills the content, otherwise the control's own
        // colour does.
        const TColor Expected = FeltFarve ? RGB(0, 90, 0) : Back;
        EXPECT_EQ(At(C, 18, 8), Expected) << "the last column and row of CompoRekt are cleared";
        EXPECT_EQ(At(C, 1, 1), Expected);
        EXPECT_EQ(At(C, 19, 9), clBlack) << "the frame stays";
    }
}

TEST(FramedBase, ADisabledControlGreysItsBackgroundPicture)
{
    // A 3 x 3 white background picture on a 6 x 6 control, greyed while disabled.
    TRammeCompo C;
    C.resize(6, 6);
    C.SetBitmapGrund(Solid(3, 3, clWhite));
    C.SetBitmapUaGray(true);
    C.setEnabled(false);
    C.Redraw();
    EXPECT_EQ(C.Tilstand(), 0);
    EXPECT_EQ(C.OldTilstand(), -1);
    // Every pixel is either grey or white, grey where X + Y is even, so the greyed picture is a
    // checkerboard over the whole control.
    for (int Y = 0; Y < 6; ++Y)
        for (int X = 0; X < 6; ++X)
            EXPECT_EQ(At(C, X, Y), (X + Y) % 2 == 0 ? clGray : clWhite) << X << "," << Y;
    // Enabling repaints at once without a Redraw: the corner pixel is white again.
    C.setEnabled(true);
    EXPECT_EQ(At(C, 0, 0), clWhite);
}

// A file's kind is the text after the last "." of its name, in any case.
TEST(FramedBase, KunBitmapLoadsByTheKindOfTheName)
{
    // Writes BMP, JPEG and ICO files under several names. "pic.bmp.jpg" holds BMP bytes under a
    // JPEG name, and "a.jpg" is a directory.
    QTemporaryDir Dir;
    const TBitmap Source = Solid(4, 3, clBlue);
    for (const char* Name : { "pic.bmp", "PIC.BMP", "pic.old.bmp", "pic.bmp.jpg" })
        ASSERT_TRUE(Source.SaveToFile(Dir.filePath(QString::fromLatin1(Name))));
    QByteArray Jpeg;
    ASSERT_TRUE(WriteJpeg(Solid(5, 2, clWhite).Image(), 90, Jpeg));
    for (const char* Name : { "pic.jpg", "pic.JPG", "pic.jpeg", "my.photo.jpg" })
        ASSERT_TRUE(WriteFileAtomically(Dir.filePath(QString::fromLatin1(Name)), Jpeg));
    TIconImages Icon { Solid(6, 6, clRed).Image(), Solid(6, 6, clBlack).Image() };
    ASSERT_TRUE(WriteFileAtomically(Dir.filePath(QStringLiteral("ikon.ICO")), WriteIco(Icon)));
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("a.jpg")));
    const struct
    {
        const char* Name;
        int Width; // 0: not loaded
    } Cases[] = { { "pic.bmp", 4 }, { "PIC.BMP", 4 }, { "pic.old.bmp", 4 }, { "pic.jpg", 5 },
        { "pic.JPG", 5 }, { "pic.jpeg", 5 }, { "my.photo.jpg", 5 }, { "ikon.ICO", 6 }, { "pic.bmp.jpg", 0 },
        { "a.jpg", 0 }, { "missing.bmp", 0 } };
    for (const auto& Case : Cases) {
        // A 1 x 1 red bitmap is used, so a failed load shows as the width staying 1.
        TBitmap Bitmap = Solid(1, 1, clRed);
        const bool Loaded = TPreGrundCompo::KunBitmap(Dir.filePath(QString::fromLatin1(Case.Name)), Bitmap);
        EXPECT_EQ(Loaded, Case.Width != 0) << Case.Name;
        EXPECT_EQ(Bitmap.Width(), Case.Width != 0 ? Case.Width : 1) << Case.Name << ": left as it was";
    }
}

TEST(FramedBase, KunBitmapTurnsTransparentBlackOfAnIconIntoTheTransparentColour)
{
    QTemporaryDir Dir;
    TIconImages Icon;
    // Pixel 0 is black under a white (transparent) mask, pixel 1 is black under a black (opaque)
    // mask, and pixel 2 is red under a transparent mask.
    Icon.Color = QImage(3, 1, QImage::Format_RGB32);
    Icon.Mask = QImage(3, 1, QImage::Format_RGB32);
    Icon.Color.setPixel(0, 0, 0xFF000000); // black, transparent
    Icon.Color.setPixel(1, 0, 0xFF000000); // black, opaque
    Icon.Color.setPixel(2, 0, 0xFFFF0000); // red, transparent
    Icon.Mask.setPixel(0, 0, 0xFFFFFFFF);
    Icon.Mask.setPixel(1, 0, 0xFF000000);
    Icon.Mask.setPixel(2, 0, 0xFFFFFFFF);
    const QString Name = Dir.filePath(QStringLiteral("ikon.ico"));
    ASSERT_TRUE(WriteFileAtomically(Name, WriteIco(Icon)));
    TBitmap Bitmap;
    ASSERT_TRUE(TPreGrundCompo::KunBitmap(Name, Bitmap));
    ASSERT_EQ(Bitmap.Width(), 3);
    // Only the black pixel under a transparent mask is changed. Opaque black and transparent red
    // keep their colours.
    EXPECT_EQ(Bitmap.Canvas().Pixels(0, 0), TransparentColour);
    EXPECT_EQ(Bitmap.Canvas().Pixels(1, 0), clBlack);
    EXPECT_EQ(Bitmap.Canvas().Pixels(2, 0), RGB(255, 0, 0));
}

// --- TBilCompo ---

TEST(BilCompo, ShrinksToFitAndCentres)
{
    TBilCompo C;
    C.SetColor(Back);
    // The content is one column and row smaller than the control, so 151 x 201 gives 150 x 200.
    C.resize(151, 201); // content 150 x 200
    C.Redraw();
    const struct
    {
        int W, H;
        TRect Expected;
    } Cases[] = {
        { 300, 200, Rect(0, 50, 150, 150) }, { 100, 50, Rect(25, 75, 125, 125) },
        { 150, 400, Rect(37, 0, 112, 200) },
        { 3, 1000, Rect(74, 0, 75, 200) }, // 0.6 pixel wide rounds up to 1
    };
    for (const auto& Case : Cases) {
        // SetBitmapBil repaints at once, so each case is checked without a Redraw.
        C.SetBitmapBil(Solid(Case.W, Case.H, Bar));
        EXPECT_EQ(C.RealBredde(), Case.W);
        EXPECT_EQ(C.Drect(), Case.Expected) << Case.W << "x" << Case.H;
        const TRect& R = Case.Expected;
        EXPECT_EQ(At(C, R.Left, R.Top), Bar);
        EXPECT_EQ(At(C, R.Right - 1, R.Bottom - 1), Bar);
        if (R.Top > 0) {
            EXPECT_EQ(At(C, R.Left, R.Top - 1), Back);
        }
        if (R.Right < 150) {
            EXPECT_EQ(At(C, R.Right, R.Top), Back);
        }
    }
}

TEST(BilCompo, NoPictureOrNoSizeDrawsNothing)
{
    TBilCompo C;
    C.SetColor(Back);
    C.resize(51, 51);
    C.Redraw();
    EXPECT_TRUE(C.NoBitmap());
    C.SetBitmapBil(Solid(10, 10, Bar));
    EXPECT_EQ(At(C, 25, 25), Bar);
    // A real width of 0 leaves no drawing rectangle, and the old picture is cleared to the
    // background.
    C.SetRealBredde(0);
    EXPECT_TRUE(C.Drect().IsEmpty());
    EXPECT_EQ(At(C, 25, 25), Back);
    C.SetBitmapBil(Solid(10, 10, Bar));
    // FreeBitmap also resets the stored real size, and the control is cleared.
    C.FreeBitmap();
    EXPECT_TRUE(C.NoBitmap());
    EXPECT_EQ(C.RealHojde(), 0);
    EXPECT_EQ(At(C, 25, 25), Back);
    // A 1 x 1 control has a 0 x 0 content area, so even a loaded picture gets an empty Drect.
    C.resize(1, 1);
    C.SetBitmapBil(Solid(10, 10, Bar));
    C.Redraw();
    EXPECT_TRUE(C.Drect().IsEmpty()) << "a content area of 0 x 0";
}

TEST(BilCompo, LoadBitmapReadsAFile)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Solid(40, 20, Bar).SaveToFile(Dir.filePath(QStringLiteral("foto.bmp"))));
    TBilCompo C;
    // Content 100 x 100, so the 40 x 20 picture is centred at (30, 40) to (70, 60).
    C.resize(101, 101);
    // A failed load leaves the control without a picture.
    EXPECT_FALSE(C.LoadBitmap(Dir.filePath(QStringLiteral("missing.bmp"))));
    EXPECT_TRUE(C.NoBitmap());
    ASSERT_TRUE(C.LoadBitmap(Dir.filePath(QStringLiteral("foto.bmp"))));
    EXPECT_EQ(C.RealBredde(), 40);
    EXPECT_EQ(C.RealHojde(), 20);
    EXPECT_EQ(C.Drect(), Rect(30, 40, 70, 60));
}

// --- TProgressCompo ---

class Progress : public ::testing::Test
{
protected:
    TProgressCompo C;
    std::vector<int> Reports;

    void SetUp() override
    {
        C.SetColor(Back);
        C.SetColorStep(Bar);
        C.resize(79, 20); // content 78 wide
        // Records every percentage the control reports through OnProgress.
        C.OnProgress = [this](TProgressCompo*, std::uint8_t Procent) { Reports.push_back(Procent); };
        C.Redraw();
        // Clears the reports made by the first paint, so each test sees only its own.
        Reports.clear();
    }
    // Measures the bar along row 10 from the left edge.
    int BarLength() const { return RunRight(C, 0, 10, Bar); }
};

TEST_F(Progress, BarLengthIsTheShareOfTheContentWidth)
{
    C.SetTrin(1);
    Reports.clear();
    // With a step of 1, position 50 fills 78 * 50 / 100 = 39 columns.
    C.SetPosition(50);
    EXPECT_EQ(BarLength(), 39);
    EXPECT_EQ(At(C, 20, 19), Back) << "the bar leaves out the content's bottom row";
    EXPECT_EQ(Reports, std::vector<int>({ 50 }));
}

TEST_F(Progress, TheBarMovesInWholeSteps)
{
    // The fixture keeps the control's own step setting. Position 3 gives neither a bar nor a
    // report.
    C.SetPosition(3);
    EXPECT_EQ(BarLength(), 0);
    EXPECT_TRUE(Reports.empty()) << "under one step: nothing drawn";
    C.SetPosition(7);
    EXPECT_EQ(C.StepPos(), 5);
    EXPECT_EQ(BarLength(), 4) << "Round(78 * 5 / 100)";
    EXPECT_EQ(Reports, std::vector<int>({ 7 }));
    // Round(78 * 60 / 100) = Round(46.8) = 47 columns.
    C.SetPosition(60);
    EXPECT_EQ(BarLength(), 47);
    C.SetPosition(50);
    EXPECT_EQ(C.StepPos(), 50);
    EXPECT_EQ(BarLength(), 39) << "going back clears the background first";
    EXPECT_EQ(At(C, 45, 10), Back);
    // Moving back by less than a step keeps StepPos at 50.
    C.SetPosition(48);
    EXPECT_EQ(C.StepPos(), 50) << "less than a step back";
}

TEST_F(Progress, OddRangesNeverDivideByZero)
{
    C.SetTrin(0);
    C.SetPosition(33);
    EXPECT_EQ(C.StepPos(), 33) << "a step of 0 counts as 1";
    // Round(78 * 33 / 100) = Round(25.74) = 26.
    EXPECT_EQ(BarLength(), 26);
    C.SetPosition(150);
    EXPECT_EQ(C.Position(), 150) << "stored as given";
    // A position above Max fills the whole 78-column content and reports 100. A negative one draws
    // nothing and reports 0.
    EXPECT_EQ(BarLength(), 78);
    EXPECT_EQ(Reports.back(), 100);
    C.SetPosition(-20);
    EXPECT_EQ(BarLength(), 0);
    EXPECT_EQ(Reports.back(), 0);

    C.SetMin(50);
    C.SetMax(150);
    EXPECT_EQ(C.Position(), 50) << "a new range starts at Min";
    Reports.clear();
    C.SetPosition(100);
    // With Min 50 and Max 150, position 100 is 50 of a range of 100, so 50 % and 39 columns.
    EXPECT_EQ(Reports, std::vector<int>({ 50 })) << "the share of the range, not of Max";
    EXPECT_EQ(BarLength(), 39);

    // Max equal to Min gives a range of zero. Position 80 then makes no report and draws nothing,
    // even after Redraw.
    C.SetMax(50);
    Reports.clear();
    C.SetPosition(80);
    C.Redraw();
    EXPECT_TRUE(Reports.empty()) << "Max = Min draws no bar";
    EXPECT_EQ(BarLength(), 0);
}

TEST_F(Progress, VerticalBarsGrowFromTheBottom)
{
    TProgressCompo V;
    V.SetColor(Back);
    V.SetColorStep(Bar);
    V.SetOrientering(coLodret);
    // Content 78 rows tall, so 50 % fills rows 39 to 77, the bottom 39 rows.
    V.resize(20, 79);
    V.SetTrin(1);
    V.Redraw();
    V.SetPosition(50);
    EXPECT_EQ(At(V, 5, 38), Back);
    EXPECT_EQ(At(V, 5, 39), Bar);
    EXPECT_EQ(At(V, 5, 77), Bar);
    EXPECT_EQ(At(V, 19, 50), Back) << "the content's last column is left out";
}

TEST_F(Progress, PositionSetBeforeTheFirstPaintIsShownByIt)
{
    TProgressCompo P;
    P.SetColor(Back);
    P.SetColorStep(Bar);
    P.resize(79, 20);
    P.SetTrin(1);
    P.SetPosition(25);
    // ComponentMade stays false until the first paint, yet the stored position is drawn by it.
    EXPECT_FALSE(P.ComponentMade());
    P.Redraw();
    EXPECT_TRUE(P.ComponentMade());
    EXPECT_EQ(RunRight(P, 0, 10, Bar), 20) << "Round(78 / 4) = Round(19.5) = 20";
}

TEST_F(Progress, TekstIsWrittenWithTheTextPainter)
{
    // Overrides DrawText to record each text written, so the text output can be checked without
    // real drawing.
    class TRecordingTekstX : public TTekstX
    {
    public:
        std::vector<QString> Written;

    protected:
        void DrawText(int, int, const QString& Text) override { Written.push_back(Text); }
    } Painter;
    C.SetTekstBog(&Painter);
    C.SetTekst(QStringLiteral("3 af 10"));
    EXPECT_EQ(Painter.Written, std::vector<QString>({ QStringLiteral("3 af 10") }));
    std::vector<QString> Changes;
    C.OnChange = [&](TPreTekst*, const QString& S) { Changes.push_back(S); };
    // UdskrivTekst both fires OnChange and writes through the painter.
    C.UdskrivTekst(QStringLiteral("klar"));
    EXPECT_EQ(Changes, std::vector<QString>({ QStringLiteral("klar") }));
    EXPECT_EQ(Painter.Written.back(), QStringLiteral("klar"));
    // C is a fixture member and outlives the local Painter, so its pointer to Painter is cleared
    // here.
    C.SetTekstBog(nullptr);
}

// --- TSeperator ---

TEST(Seperator, GrooveLinesByOrientationAndDirection)
{
    const TColor Dark = RGB(50, 50, 50);
    const TColor Light = RGB(240, 240, 240);
    TSeperator S;
    S.SetColor(Back);
    S.SetFarveSkygge(Dark);
    S.SetFarveLys(Light);
    S.Redraw();
    EXPECT_EQ(At(S, 3, 10), Back) << "no groove without MedRille";
    S.SetMedRille(true);
    // The separator's default size is 8 x 22. Its vertical groove is a dark line at column 3 and a
    // light line at column 4, over rows 2 to 19.
    ASSERT_EQ(S.width(), 8);
    ASSERT_EQ(S.height(), 22);
    for (int Y = 2; Y < 20; ++Y) {
        EXPECT_EQ(At(S, 3, Y), Dark) << Y;
        EXPECT_EQ(At(S, 4, Y), Light) << Y;
    }
    EXPECT_EQ(At(S, 3, 1), Back);
    EXPECT_EQ(At(S, 3, 20), Back) << "up to, not including, the end point";
    // spUd swaps the two lines: light at column 3 and dark at column 4.
    S.SetRetning(spUd);
    EXPECT_EQ(At(S, 3, 10), Light);
    EXPECT_EQ(At(S, 4, 10), Dark);

    // Horizontal on 22 x 8: dark along row 3 and light along row 4, over columns 2 to 19.
    S.resize(22, 8);
    S.SetRetning(srInd);
    S.SetOrientering(soVandret);
    EXPECT_EQ(At(S, 2, 3), Dark);
    EXPECT_EQ(At(S, 19, 4), Light);
    EXPECT_EQ(At(S, 20, 3), Back);

    S.resize(22, 22);
    // Diagonals: soNedHojre runs light along the main diagonal with dark one row below. soOpHojre
    // has dark at (2, 20) and light at (2, 21).
    S.SetOrientering(soNedHojre);
    EXPECT_EQ(At(S, 2, 2), Light);
    EXPECT_EQ(At(S, 10, 10), Light);
    EXPECT_EQ(At(S, 10, 11), Dark);
    S.SetOrientering(soOpHojre);
    EXPECT_EQ(At(S, 2, 20), Dark);
    EXPECT_EQ(At(S, 2, 21), Light);
}

// --- TFadeCompo ---

TEST(FadeCompo, GradientThroughTheMiddleColour)
{
    TFadeCompo C;
    C.SetColor(Back);
    C.resize(256, 10);
    C.SetSlutFarve(clBlue);
    // GetColor has no colours to give before the first paint, so it returns clInvalid even after
    // an end colour is set.
    EXPECT_EQ(C.GetColor(0), clInvalid) << "nothing before the first paint";
    C.SetSlutFarve(clWhite);
    C.Redraw();
    const struct
    {
        int Column;
        TColor Expected;
    } Cases[] = { { 0, clBlack }, { 1, RGB(2, 0, 0) }, { 64, RGB(128, 0, 0) }, { 127, RGB(253, 0, 0) },
        { 128, RGB(255, 0, 0) }, { 192, RGB(255, 128, 128) }, { 254, RGB(255, 251, 251) }, { 255, clWhite } };
    for (const auto& Case : Cases) {
        EXPECT_EQ(At(C, Case.Column, 0), Case.Expected) << Case.Column;
        EXPECT_EQ(C.GetColor(Case.Column), Case.Expected) << Case.Column;
    }
    EXPECT_EQ(At(C, 10, 9), Back) << "each column stops before the content's bottom row";
    C.SetMellemFarve(clLime);
    EXPECT_EQ(At(C, 128, 4), clLime) << "a new colour is drawn at once";
    // A column outside the gradient returns clInvalid.
    EXPECT_EQ(C.GetColor(999), clInvalid);
}

TEST(FadeCompo, NarrowGradients)
{
    for (int W = 1; W <= 4; ++W) {
        TFadeCompo C;
        C.resize(W, 3);
        C.Redraw();
        // A one-column fade shows only the end colour. From two columns on, the first column is
        // the start colour.
        EXPECT_EQ(At(C, W - 1, 0), clWhite) << W;
        if (W >= 2) {
            EXPECT_EQ(At(C, 0, 0), clBlack) << W;
        }
    }
}
