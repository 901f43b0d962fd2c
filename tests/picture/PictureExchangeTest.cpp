// Exchanging pictures with the control: inserting a picture file as the object, copying areas
// in and out, replacing the picture, showing the object layer or the edit bitmap as the
// picture, redrawing the picture, and the transparent copy of layers. Pixels, events and undo.
#include "PictureTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// Adds lime and yellow, the colours of the lower row of the quad.
const std::map<TColor, char> Legend { { clWhite, '.' }, { clBlack, '#' }, { clRed, 'r' }, { clBlue, 'b' },
    { clLime, 'g' }, { clYellow, 'y' } };

// A 2 x 2 picture of four colours: red, blue on top; lime, yellow below.
std::unique_ptr<TBitmap> Quad()
{
    return BitmapFromGrid({ "rb", "gy" }, Legend);
}

QString Grid(const TBitmap& B)
{
    return RenderGrid(B, Legend);
}

// Formats a rectangle as Left,Top-Right,Bottom so that a failed check prints readable text.
QString AreaText(const TRect& R)
{
    return QStringLiteral("%1,%2-%3,%4").arg(R.Left).arg(R.Top).arg(R.Right).arg(R.Bottom);
}

// Each test gets a temporary folder, an 8 x 6 control and a log that SetUp attaches; OnLoad is
// written into the same log as Load W H.
struct TExchangeFixture : testing::Test
{
    QTemporaryDir Dir;
    std::unique_ptr<TImagePic> Pic = MakePic(8, 6);
    TEventLog Log;

    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Log.Attach(*Pic);
        Pic->OnLoad
            = [this](TImageCurs*, int B, int H) { Log.Add(QStringLiteral("Load %1 %2").arg(B).arg(H)); };
    }
    // Writes the 2 x 2 quad as quad.bmp in the folder and returns its path. It uses EXPECT rather
    // than ASSERT, since gtest's ASSERT macros need a function that returns void.
    QString SavedQuad()
    {
        const QString Name = Dir.filePath(QStringLiteral("quad.bmp"));
        EXPECT_TRUE(Quad()->SaveToFile(Name));
        return Name;
    }
};

using InsertPicture = TExchangeFixture;
using CopyPictures = TExchangeFixture;
using ShowLayers = TExchangeFixture;

} // namespace

TEST_F(InsertPicture, AfterUndoTheFileIsStretchedOverTheWholePicture)
{
    Pic->show();
    Pic->Undo(); // the focus coordinates become the whole control
    Log.Clear();
    // Stretching 2 x 2 over 8 x 6 makes each file pixel 4 wide and 3 high.
    ASSERT_TRUE(Pic->InsertPic(SavedQuad()));
    EXPECT_EQ(Grid(Pic->Picture()),
        JoinedRows({ "rrrrbbbb", "rrrrbbbb", "rrrrbbbb", "ggggyyyy", "ggggyyyy", "ggggyyyy" }));
    EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image()));
    EXPECT_TRUE(SamePixels(Pic->MetaLayer().Image(), Pic->Picture().Image())) << "the object layer holds it";
    // The insert sends Objekt 1 0, then AutoPerform 0, then Objekt 1 501; ObjektNr keeps 501.
    EXPECT_EQ(Log.Text(), QStringLiteral("Objekt 1 0|AutoPerform 0|Objekt 1 501"));
    EXPECT_EQ(Pic->ObjektNr(), 501);
    EXPECT_TRUE(Pic->Modified());
    EXPECT_TRUE(Pic->Filnavn().isEmpty()) << "the file name stays as it was";
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller indsæt"));
    // Undo takes the insert away and the picture is white again.
    Pic->Undo();
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 0, 8, 6), clWhite));
}

TEST_F(InsertPicture, AFocusWithoutAreaGetsTheFilesSizeAtItsCorner)
{
    Pic->SetSprog(stEngelsk);
    // A focus of no area at (3,2): the file goes there at its own 2 x 2 size, reported as FocusEnd
    // 3 2 5 4, that is 3 + 2 and 2 + 2.
    Pic->NewFocusRect(3, 2, 3, 2);
    Log.Clear();
    ASSERT_TRUE(Pic->InsertPic(SavedQuad()));
    EXPECT_EQ(Grid(Pic->Picture()),
        JoinedRows({ "........", "........", "...rb...", "...gy...", "........", "........" }));
    EXPECT_EQ(Log.Text(),
        QStringLiteral("Objekt 0 -2|FocusEnd 3 2 5 4|AutoPerform 0|Objekt 1 0|AutoPerform 0|Objekt 1 501"));
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Undo insert"));
    // After the insert no focus remains selected.
    EXPECT_FALSE(Pic->Selected());
}

TEST_F(InsertPicture, AShownFocusIsFilledAndTheTransparentColourIsLeftOut)
{
    struct Case
    {
        bool MetaTrans;
        std::vector<const char*> Expected;
    };
    // The file's red is the transparent colour: with MetaTrans it leaves the picture (black).
    const Case Cases[] = {
        { false, { "########", "#rrbb###", "#rrbb###", "#ggyy###", "#ggyy###", "########" } },
        { true, { "########", "####bb##", "####bb##", "##ggyy##", "##ggyy##", "########" } },
    };
    for (const Case& C : Cases) {
        auto P = MakePic(8, 6, clBlack);
        // Red is both the transparent colour and the quad's top-left pixel.
        P->SetTransFarve(clRed);
        P->SetMetaTrans(C.MetaTrans);
        // Without MetaTrans the 4 x 4 focus from (1,1) takes each file pixel as 2 x 2; with it the
        // focus starts at (2,1), and the red 2 x 2 there is left black.
        P->NewFocusRect(C.MetaTrans ? 2 : 1, 1, C.MetaTrans ? 6 : 5, 5);
        ASSERT_TRUE(P->InsertPic(SavedQuad()));
        EXPECT_EQ(Grid(P->Picture()), JoinedRows(C.Expected)) << C.MetaTrans;
        EXPECT_EQ(P->ObjektNr(), 501);
    }
}

TEST_F(InsertPicture, AMissingOrDamagedFileChangesNothing)
{
    const QString Damaged = Dir.filePath(QStringLiteral("damaged.bmp"));
    QFile File(Damaged);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    // The file begins with the bitmap signature but holds no picture.
    File.write("BM this is not a picture");
    File.close();
    for (const QString& Name : { Dir.filePath(QStringLiteral("missing.bmp")), Damaged }) {
        auto P = MakePic(8, 6);
        TEventLog L;
        L.Attach(*P);
        // Neither a missing nor a damaged file sends an event, saves an undo state, sets Modified
        // or sets the file name.
        EXPECT_FALSE(P->InsertPic(Name));
        EXPECT_TRUE(AreaIs(P->Picture(), Rect(0, 0, 8, 6), clWhite));
        EXPECT_TRUE(L.Lines.isEmpty()) << L.Text().toStdString();
        EXPECT_FALSE(P->CanUndo());
        EXPECT_FALSE(P->Modified());
        EXPECT_TRUE(P->Filnavn().isEmpty());
    }
}

TEST_F(CopyPictures, CopyToPicStretchesIntoDestWithoutUndo)
{
    Pic->show();
    const auto Source = Quad();
    Pic->NewFocusRect(0, 0, 3, 3);
    Log.Clear();
    // The top row of the quad, red and blue in (0,0)-(2,1), is stretched into the 4 x 2 area
    // (1,1)-(5,3), so each pixel becomes 2 x 2.
    Pic->CopyToPic(Source->Canvas(), Rect(0, 0, 2, 1), Rect(1, 1, 5, 3));
    EXPECT_EQ(Grid(Pic->Picture()),
        JoinedRows({ "........", ".rrbb...", ".rrbb...", "........", "........", "........" }));
    // This overload copies the whole bitmap into the given area, here at its own size.
    Pic->CopyToPic(Rect(6, 4, 8, 6), *Source);
    EXPECT_EQ(Grid(Pic->Picture()),
        JoinedRows({ "........", ".rrbb...", ".rrbb...", "........", "......rb", "......gy" }));
    EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image()));
    // Each copy sends AutoPerform 0 and then Objekt 0 -1.
    EXPECT_EQ(Log.Text(), QStringLiteral("AutoPerform 0|Objekt 0 -1|AutoPerform 0|Objekt 0 -1"));
    // After the second copy these read (6,4)-(8,6), its destination.
    EXPECT_EQ(AreaText(Pic->FR), QStringLiteral("6,4-8,6"));
    EXPECT_EQ(AreaText(Rect(Pic->X1, Pic->Y1, Pic->X2, Pic->Y2)), QStringLiteral("6,4-8,6"));
    EXPECT_FALSE(Pic->Selected());
    // CopyToPic removes the focus and saves no undo state.
    EXPECT_FALSE(Pic->CanUndo());
}

TEST_F(CopyPictures, GetBitmapTakesTheAreaStretchedByOnePixel)
{
    auto P = MakePic(6, 4);
    P->SetPicture(*BitmapFromGrid({ "rrbbgg", "rrbbgg", "yyyy##", "yyyy##" }, Legend));
    P->show();
    P->NewFocusRect(0, 0, 4, 2);
    TBitmap Out;
    // The 4 x 2 area, red in columns 0 and 1 and blue in 2 and 3, comes out 5 x 3: one pixel
    // larger each way and stretched, so the green of column 4 and the yellow of row 2 do not come
    // in.
    ASSERT_TRUE(P->GetBitmap(Rect(0, 0, 4, 2), Out));
    EXPECT_EQ(Out.Width(), 5);
    EXPECT_EQ(Out.Height(), 3);
    // Red and blue halves, stretched: the corners keep their colours, nothing else comes in.
    EXPECT_EQ(Out.Canvas().Pixels(0, 0), clRed);
    EXPECT_EQ(Out.Canvas().Pixels(4, 2), clBlue);
    for (int Y = 0; Y < 3; ++Y)
        for (int X = 0; X < 5; ++X)
            EXPECT_TRUE(Out.Canvas().Pixels(X, Y) == clRed || Out.Canvas().Pixels(X, Y) == clBlue)
                << X << "," << Y;
    EXPECT_FALSE(P->Selected()) << "the focus is removed first";
    EXPECT_TRUE(SamePixels(P->Screen(), P->Picture().Image()));

    // An area without pixels, or too large, gives an empty bitmap.
    for (const TRect& Bad : { Rect(4, 2, 2, 0), Rect(0, 0, 2000000000, 2000000000) }) {
        TBitmap None = SolidBitmap(3, 3, clRed);
        EXPECT_FALSE(P->GetBitmap(Bad, None));
        EXPECT_TRUE(None.Empty());
    }
}

TEST_F(CopyPictures, GetPictureIsThePictureItself)
{
    Pic->GetPicture().Canvas().SetPixels(2, 3, clRed);
    EXPECT_EQ(Pic->Picture().Canvas().Pixels(2, 3), clRed);
    // The same object, not a copy: a change made through one shows in the other.
    EXPECT_EQ(&Pic->GetPicture(), &Pic->Picture());
}

TEST_F(CopyPictures, UdskiftBitmapReplacesThePictureQuietly)
{
    Pic->show();
    Pic->NewFocusRect(1, 1, 4, 4);
    Log.Clear();
    const auto Replacement = Quad();
    // The control takes the replacement's 2 x 2 size; no event is sent and no undo state is saved.
    Pic->UdskiftBitmap(*Replacement);
    EXPECT_EQ(Grid(Pic->Picture()), JoinedRows({ "rb", "gy" }));
    EXPECT_EQ(Pic->width(), 2);
    EXPECT_EQ(Pic->height(), 2);
    EXPECT_EQ(AreaText(Pic->FR), QStringLiteral("0,0-2,2"));
    EXPECT_FALSE(Pic->Selected());
    EXPECT_TRUE(Log.Lines.isEmpty()) << Log.Text().toStdString();
    EXPECT_FALSE(Pic->CanUndo());
    EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image()));
    // A copy: changing the given bitmap afterwards leaves the picture.
    Replacement->Canvas().SetPixels(0, 0, clBlack);
    EXPECT_EQ(Pic->Picture().Canvas().Pixels(0, 0), clRed);
}

TEST_F(ShowLayers, LoadMetaBitmapMakesTheObjectLayerThePicture)
{
    // Each language runs on its own control P and log L, not the fixture's.
    for (const bool Engelsk : { false, true }) {
        auto P = MakePic(8, 6);
        P->SetSprog(Engelsk ? stEngelsk : stDansk);
        P->show();
        TEventLog L;
        P->OnLoad = [&L](TImageCurs*, int B, int H) { L.Add(QStringLiteral("Load %1 %2").arg(B).arg(H)); };
        // Tool 4 draws a rectangle from (1,1) to (5,4) with a blue brush; the red dot at (7,5) is
        // put on the picture only.
        P->SetToolNr(4);
        // A filled rectangle drawn on a picture with a red dot: the layer has only the rectangle.
        P->Picture().Canvas().SetPixels(7, 5, clRed);
        P->SetPenColor(clBlack);
        P->SetBrushColor(clBlue);
        P->MouseDown(Qt::LeftButton, Qt::NoModifier, 1, 1);
        P->MouseMove(Qt::NoModifier, 5, 4);
        P->MouseUp(Qt::LeftButton, Qt::NoModifier, 5, 4);
        const TColor Trans = P->MetaTransColor();
        // L is attached after the drawing, so it holds only what LoadMetaBitmap sends.
        L.Attach(*P);
        P->LoadMetaBitmap();
        // Where the layer holds nothing, the picture now shows MetaTransColor.
        EXPECT_EQ(P->Picture().Canvas().Pixels(7, 5), Trans) << "the picture is the layer now";
        EXPECT_EQ(P->Picture().Canvas().Pixels(2, 2), clBlue);
        EXPECT_TRUE(SamePixels(P->Screen(), P->Picture().Image()));
        EXPECT_EQ(L.Text(), QStringLiteral("Load 8 6|Objekt 0 -1"));
        EXPECT_EQ(P->InfoString(),
            Engelsk ? QStringLiteral("Undo metapicture") : QStringLiteral("Annuller metabitmap"));
        EXPECT_TRUE(P->CanEdit());
        EXPECT_TRUE(P->CanScale());
        EXPECT_EQ(AreaText(P->FR), QStringLiteral("0,0-8,6"));
        // Undo brings back the picture with the red dot.
        P->Undo();
        EXPECT_EQ(P->Picture().Canvas().Pixels(7, 5), clRed);
        EXPECT_EQ(P->Picture().Canvas().Pixels(2, 2), clBlue);
    }
}

TEST_F(ShowLayers, WithoutAnObjectLayerOrEditBitmapNothingHappens)
{
    // A fresh control has neither an object layer nor an edit bitmap, so both calls do nothing.
    Pic->LoadMetaBitmap();
    Pic->LoadUndoBitmap();
    EXPECT_TRUE(Log.Lines.isEmpty()) << Log.Text().toStdString();
    EXPECT_FALSE(Pic->CanUndo());
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 0, 8, 6), clWhite));
}

TEST_F(ShowLayers, LoadUndoBitmapShowsTheLastCopiedArea)
{
    Pic->SetPicture(
        *BitmapFromGrid({ "rrbbgggg", "rrbbgggg", "yyyy####", "yyyy####", "........", "........" }, Legend));
    Pic->NewFocusRect(2, 0, 6, 3);
    // Copy takes the focus area (2,0)-(6,3): columns 2 to 5 of rows 0 to 2.
    ASSERT_TRUE(Pic->Copy());
    Log.Clear();
    // The copied 4 x 3 area becomes the picture and the control takes its size; Undo brings back
    // the 8 wide picture.
    Pic->LoadUndoBitmap();
    EXPECT_EQ(Grid(Pic->Picture()), JoinedRows({ "bbgg", "bbgg", "yy##" }));
    EXPECT_EQ(Pic->width(), 4);
    EXPECT_EQ(Pic->height(), 3);
    EXPECT_EQ(Log.Text(), QStringLiteral("Load 4 3|Objekt 0 -1"));
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller metabitmap"));
    Pic->Undo();
    EXPECT_EQ(Pic->Picture().Width(), 8);
}

TEST_F(ShowLayers, ViewPictureBitmapRedrawsThePictureWithUndo)
{
    Pic->show();
    Pic->Picture().Canvas().SetPixels(3, 3, clRed);
    // The blue pixel is on the screen only; ViewPictureBitmap redraws the screen from the picture,
    // so it disappears.
    Pic->Canvas().SetPixels(0, 0, clBlue); // something on the screen only
    Pic->ViewPictureBitmap();
    EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image()));
    EXPECT_EQ(Log.Text(), QStringLiteral("Objekt 0 -1"));
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller FPicture bitmap"));
    EXPECT_TRUE(Pic->CanUndo());
    EXPECT_TRUE(Pic->CanEdit());
    EXPECT_EQ(AreaText(Pic->FR), QStringLiteral("0,0-8,6"));
    // The undo text follows the language set at the time of the call.
    Pic->SetSprog(stEngelsk);
    Pic->ViewPictureBitmap();
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Undo FPicture bitmap"));
}

TEST(TransKopierBitmap, CopiesEveryPixelButTheTransparentOneWhereTheBitmapsOverlap)
{
    struct Case
    {
        std::vector<const char*> Source;
        std::vector<const char*> Expected;
    };
    // The destination is 4 x 3 black; red is transparent.
    const Case Cases[] = {
        { { "rbrg", "yrrb", "rrrr" }, { "#b#g", "y##b", "####" } },
        // A larger source: only its part over the destination is used.
        { { "bbbbbb", "rrrrgg", "yyyyyy", "gggggg" }, { "bbbb", "####", "yyyy" } },
        // A smaller source: the rest of the destination stays.
        { { "by", "rg" }, { "by##", "#g##", "####" } },
    };
    for (const Case& C : Cases) {
        const auto Source = BitmapFromGrid(C.Source, Legend);
        TBitmap Dest = SolidBitmap(4, 3, clBlack);
        // Copies Source onto Dest from the top-left, only over the pixels both bitmaps have, and
        // skips each red source pixel, which leaves Dest's black there.
        TImagePic::TransKopierBitmap(*Source, Dest, clRed);
        EXPECT_EQ(Grid(Dest), JoinedRows(C.Expected));
    }
    TBitmap Dest = SolidBitmap(4, 3, clBlack);
    // An empty source leaves Dest all black.
    TImagePic::TransKopierBitmap(TBitmap(), Dest, clRed);
    EXPECT_TRUE(AreaIs(Dest, Rect(0, 0, 4, 3), clBlack)) << "an empty source copies nothing";
}
