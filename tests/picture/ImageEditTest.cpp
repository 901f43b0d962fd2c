// Editing: undo and redo, copy, cut and the pastes through the desktop's clipboard, the
// clipboard as a picture, the memory picture, select all, crop and clear.
#include "PictureTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every test shares the one desktop clipboard, so the fixture clears it in SetUp before each test
// reads or writes it.
QClipboard& Clipboard()
{
    return *QGuiApplication::clipboard();
}

// Reads the clipboard's current image back into a TBitmap, so tests can check the size and pixels
// of what Copy or Cut put there.
TBitmap ClipboardBitmap()
{
    TBitmap B;
    B.AssignImage(Clipboard().image());
    return B;
}

// A picture of the given size, Color everywhere but red at (0, 0).
TBitmap Marked(int W, int H, TColor Color)
{
    TBitmap B = SolidBitmap(W, H, Color);
    // The single red pixel marks where the source's top-left corner lands after a copy, paste,
    // crop or tiling.
    B.Canvas().SetPixels(0, 0, clRed);
    return B;
}

// Each test starts from a fresh 40 x 30 white picture with an empty clipboard; Log and Copies stay
// empty until Watch is called.
struct TEditFixture : ::testing::Test
{
    void SetUp() override { Clipboard().clear(); }

    std::unique_ptr<TImagePic> Pic = MakePic(40, 30, clWhite);
    TEventLog Log;
    QStringList Copies;

    // Call Watch only after the setup steps whose events should not be counted. It hooks the Pic
    // that exists at that moment, so a test that replaces Pic gets no events from the new one.
    void Watch()
    {
        Log.Attach(*Pic);
        // Records each copied bitmap as "WxH", so tests can check how many copies were made and at
        // what size.
        Pic->OnCopy = [this](TImageCurs*, const TBitmap& B) {
            Copies << QStringLiteral("%1x%2").arg(B.Width()).arg(B.Height());
        };
        Pic->OnLoad
            = [this](TImageCurs*, int B, int H) { Log.Add(QStringLiteral("Load %1 %2").arg(B).arg(H)); };
    }
    // Changes the picture through a paste, which saves an undo state.
    void PasteColour(TColor Color)
    {
        // The colour fills the whole 40 x 30 picture, so one pixel such as At(5, 5) shows whether
        // the paste or its undo took effect.
        Clipboard().setImage(SolidBitmap(40, 30, Color).Image());
        Pic->Paste(false);
    }
    // Reads the stored picture rather than the widget's screen, so the result does not depend on
    // whether the widget is shown.
    TColor At(int X, int Y) const { return Pic->Picture().Canvas().Pixels(X, Y); }
};

using PictureUndo = TEditFixture;
using PictureClipboard = TEditFixture;
using PicturePaste = TEditFixture;
using PictureCrop = TEditFixture;

} // namespace

TEST_F(PictureUndo, UndoAndRedoAlternateBetweenTheTwoLastStates)
{
    PasteColour(clBlue);
    ASSERT_EQ(At(5, 5), clBlue);
    ASSERT_TRUE(Pic->CanUndo());
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller indsæt"));
    // Only one step is kept. After Undo there is nothing more to undo, and after Redo there is
    // nothing more to redo. Two rounds show the swap can be repeated without losing either state.
    for (int Round = 0; Round < 2; ++Round) {
        Pic->Undo();
        EXPECT_EQ(At(5, 5), clWhite) << Round;
        EXPECT_FALSE(Pic->CanUndo());
        EXPECT_TRUE(Pic->CanRedo());
        EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller sidste forandring"));
        Pic->Redo();
        EXPECT_EQ(At(5, 5), clBlue) << Round;
        EXPECT_TRUE(Pic->CanUndo());
        EXPECT_FALSE(Pic->CanRedo());
    }
}

TEST_F(PictureUndo, ASecondUndoOnlyResetsTheFocusAndReports)
{
    PasteColour(clBlue);
    Pic->Undo();
    Pic->NewFocusRect(2, 2, 9, 9);
    Watch();
    // With nothing left to undo, the picture stays white and redo stays available. The call still
    // resets the 2..9 focus to the whole picture, deselects and logs two events.
    Pic->Undo();
    EXPECT_EQ(At(5, 5), clWhite);
    EXPECT_TRUE(Pic->CanRedo());
    EXPECT_EQ(Pic->FR, Rect(0, 0, 40, 30));
    EXPECT_EQ(Log.Text(), QStringLiteral("Objekt 0 -1|AutoPerform 0"));
    EXPECT_FALSE(Pic->Selected());
}

TEST_F(PictureUndo, ANewChangeTakesRedoAway)
{
    PasteColour(clBlue);
    Pic->Undo();
    ASSERT_TRUE(Pic->CanRedo());
    // The green paste saves a new undo state and drops the redo of the blue paste. A later Undo
    // then goes back to white, the state before green.
    PasteColour(clGreen);
    EXPECT_FALSE(Pic->CanRedo());
    Pic->Redo(); // does nothing: the green paste stays
    EXPECT_EQ(At(5, 5), clGreen);
    Pic->Undo();
    EXPECT_EQ(At(5, 5), clWhite);
}

TEST_F(PictureUndo, UndoGivesBackThePicturesSizeAndInEnglish)
{
    Pic->SetSprog(stEngelsk);
    Clipboard().setImage(SolidBitmap(15, 12, clBlue).Image());
    // LoadFromCB replaces the picture with the 15 x 12 clipboard image and resizes the widget to
    // match. Undo must restore both the bitmap and the widget to 40 x 30.
    Pic->LoadFromCB();
    ASSERT_EQ(Pic->width(), 15);
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Undo new picture"));
    Pic->Undo();
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Undo last action"));
    EXPECT_EQ(Pic->Picture().Width(), 40);
    EXPECT_EQ(Pic->width(), 40);
    EXPECT_EQ(Pic->height(), 30);
}

TEST_F(PictureClipboard, CopyWithoutAFocusCopiesTheWholePicture)
{
    Pic->SetPicture(Marked(40, 30, clWhite));
    Watch();
    // With no focus set, Copy takes the whole picture, sets the focus to it and reports one 40x30
    // copy through OnCopy.
    ASSERT_TRUE(Pic->Copy());
    const TBitmap Copied = ClipboardBitmap();
    EXPECT_EQ(Copied.Width(), 40);
    EXPECT_EQ(Copied.Height(), 30);
    EXPECT_EQ(Copied.Canvas().Pixels(0, 0), clRed);
    EXPECT_EQ(Pic->FR, Rect(0, 0, 40, 30));
    EXPECT_EQ(Log.Text(), QStringLiteral("Objekt 0 -1|AutoPerform 0"));
    EXPECT_EQ(Copies, QStringList({ "40x30" }));
}

TEST_F(PictureClipboard, CopyTakesTheFocusAreaClippedToThePicture)
{
    Pic->Picture().Canvas().SetPixels(10, 5, clRed);
    Pic->NewFocusRect(10, 5, 20, 12);
    ASSERT_TRUE(Pic->Copy());
    EXPECT_FALSE(Pic->Selected());
    TBitmap Copied = ClipboardBitmap();
    // The focus 10..20 x 5..12 gives a 10 x 7 piece, and the red pixel at (10, 5) becomes its (0,
    // 0).
    EXPECT_EQ(Copied.Width(), 10);
    EXPECT_EQ(Copied.Height(), 7);
    EXPECT_EQ(Copied.Canvas().Pixels(0, 0), clRed);
    // Clipped to the 40 x 30 picture, the focus 30..500 x 20..900 leaves 30..40 x 20..30, which is
    // 10 x 10.
    Pic->NewFocusRect(30, 20, 500, 900);
    ASSERT_TRUE(Pic->Copy());
    Copied = ClipboardBitmap();
    EXPECT_EQ(Copied.Width(), 10);
    EXPECT_EQ(Copied.Height(), 10);
}

TEST_F(PictureClipboard, AFocusWithoutAreaCopiesAndCutsNothing)
{
    // There is a zero-width focus, a zero-height focus, and one lying wholly outside the 40 x 30
    // picture. Clipping leaves no area in all three.
    const TRect Flat[] = { Rect(5, 5, 5, 20), Rect(5, 5, 20, 5), Rect(100, 100, 120, 120) };
    for (const TRect& R : Flat) {
        Clipboard().clear();
        Pic->NewFocusRect(R.Left, R.Top, R.Right, R.Bottom);
        Watch();
        // Watch is called again each round, and Clear drops anything logged before Copy and Cut.
        // That way only those two calls are checked for events.
        Log.Clear();
        EXPECT_FALSE(Pic->Copy());
        Pic->Cut();
        EXPECT_FALSE(Pic->CBHasBitmap());
        EXPECT_FALSE(Pic->CanUndo());
        EXPECT_TRUE(Log.Lines.isEmpty()) << Log.Text().toStdString();
        EXPECT_TRUE(Copies.isEmpty());
    }
}

TEST_F(PictureClipboard, CutFillsTheAreaWithThePaperColourAndCanBeUndone)
{
    Pic->SetPicture(SolidBitmap(40, 30, clBlue));
    Pic->SetPapirfarve(clYellow);
    Pic->SetBrushColor(clGreen);
    Pic->SetPasteToFocus(false);
    Pic->NewFocusRect(5, 5, 15, 10);
    Pic->Cut();
    // The cut area is filled with the paper colour (yellow), not the brush colour. The columns
    // just outside it, x = 4 and x = 15, stay blue.
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(5, 5, 15, 10), clYellow));
    EXPECT_EQ(At(4, 5), clBlue);
    EXPECT_EQ(At(15, 5), clBlue);
    // Cut fills with the paper colour but leaves the canvas brush at the colour set before it.
    EXPECT_EQ(Pic->Picture().Canvas().Brush().Color(), clGreen);
    EXPECT_TRUE(Pic->CanUndo());
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller sidste forandring")) << "cut leaves the text";
    // The cut piece pastes back at its own size.
    Pic->DefFocusRect(30, 20, 30, 20);
    // With paste-to-focus off, the 10 x 5 cut piece lands at its own size from the focus corner
    // (30, 20), covering 30..40 x 20..25.
    Pic->Paste(false);
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(30, 20, 40, 25), clBlue));
    Pic->Undo();
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(5, 5, 15, 10), clYellow)) << "undo of the paste";
    // Cut without a focus clears the whole picture.
    Pic->Cut();
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 0, 40, 30), clYellow));
    Pic->Undo();
    EXPECT_EQ(At(0, 0), clBlue);
}

TEST_F(PictureClipboard, ClipboardPictureIsReadBack)
{
    // An empty clipboard and plain text both count as no bitmap. Only an image makes getCbBitmap
    // return a picture.
    EXPECT_FALSE(Pic->CBHasBitmap());
    EXPECT_EQ(Pic->getCbBitmap(), nullptr);
    Clipboard().setText(QStringLiteral("words"));
    EXPECT_FALSE(Pic->CBHasBitmap());
    EXPECT_EQ(Pic->getCbBitmap(), nullptr);
    Clipboard().setImage(Marked(7, 3, clBlue).Image());
    EXPECT_TRUE(Pic->CBHasBitmap());
    const TBitmap* B = Pic->getCbBitmap();
    ASSERT_NE(B, nullptr);
    EXPECT_EQ(B->Width(), 7);
    EXPECT_EQ(B->Canvas().Pixels(0, 0), clRed);
    EXPECT_EQ(B->Canvas().Pixels(6, 2), clBlue);
}

TEST_F(PicturePaste, NothingOnTheClipboardPastesNothing)
{
    // Plain text is not a picture. Paste, tiled paste and LoadFromCB must all leave the picture,
    // the undo state and the log unchanged.
    Clipboard().setText(QStringLiteral("not a picture"));
    Watch();
    Pic->Paste(false);
    Pic->Paste(true);
    Pic->LoadFromCB();
    EXPECT_FALSE(Pic->CanUndo());
    EXPECT_TRUE(Log.Lines.isEmpty()) << Log.Text().toStdString();
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 0, 40, 30), clWhite));
}

TEST_F(PicturePaste, ToTheFocusTheClipboardPictureIsStretched)
{
    Clipboard().setImage(Marked(2, 2, clBlue).Image());
    Pic->NewFocusRect(10, 10, 20, 16);
    Watch();
    Pic->Paste(false);
    // Paste-to-focus was not turned off here, and the 2 x 2 image is stretched over the 10 x 6
    // focus. Each source pixel becomes a 5 x 3 block, so red fills 10..15 x 10..13 and blue fills
    // the rest.
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(10, 10, 15, 13), clRed));
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(15, 13, 20, 16), clBlue));
    EXPECT_EQ(At(9, 10), clWhite);
    EXPECT_EQ(At(20, 10), clWhite);
    EXPECT_EQ(Pic->ObjektNr(), 500);
    EXPECT_EQ(Log.Text(), QStringLiteral("Objekt 1 0|Objekt 1 500|AutoPerform 0"));
    EXPECT_TRUE(Pic->Modified());
}

TEST_F(PicturePaste, AtItsOwnSizeItGoesToTheFocusCorner)
{
    Pic->SetPasteToFocus(false);
    Clipboard().setImage(Marked(6, 4, clBlue).Image());
    // With paste-to-focus off, the 6 x 4 image goes in at the focus corner (20, 10), covering
    // 20..26 x 10..14. The focus and Bredde/Hojde are then set to the pasted size, not the earlier
    // 5 x 5 focus.
    Pic->NewFocusRect(20, 10, 25, 15);
    Pic->Paste(false);
    EXPECT_EQ(At(20, 10), clRed);
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(21, 10, 26, 14), clBlue));
    EXPECT_EQ(At(26, 10), clWhite);
    EXPECT_EQ(Pic->FR, Rect(20, 10, 26, 14));
    EXPECT_EQ(Pic->Bredde, 6);
    EXPECT_EQ(Pic->Hojde, 4);
}

TEST_F(PicturePaste, RepeatedPasteTilesTheFocus)
{
    // A 10 x 10 picture into a 25 x 25 focus: a 26 x 26 tile bitmap of 9 tiles, stretched.
    TImagePic Tiler;
    TBitmap Tile = Marked(10, 10, clBlue);
    Tiler.DefFocusRect(0, 0, 25, 25);
    // ReproducerCB replaces Tile with the tiled bitmap. Red pixels at x and y in {0, 10, 20} show
    // three tiles on each side, nine in all, covering 0..25.
    ASSERT_TRUE(Tiler.ReproducerCB(Tile));
    EXPECT_EQ(Tile.Width(), 26);
    EXPECT_EQ(Tile.Height(), 26);
    for (int Y = 0; Y < 26; ++Y)
        for (int X = 0; X < 26; ++X)
            EXPECT_EQ(Tile.Canvas().Pixels(X, Y), X % 10 == 0 && Y % 10 == 0 ? clRed : clBlue)
                << X << "," << Y;

    // The new Pic needs its own clipboard image and focus. Watch is not called, so no events are
    // checked here.
    Pic = MakePic(40, 40, clWhite);
    Clipboard().setImage(Marked(10, 10, clBlue).Image());
    Pic->NewFocusRect(0, 0, 25, 25);
    Pic->Paste(true);
    int Red = 0;
    for (int Y = 0; Y < 40; ++Y)
        for (int X = 0; X < 40; ++X)
            Red += At(X, Y) == clRed ? 1 : 0;
    // Nine red pixels means nine tiles fill the 0..25 focus. Pixel (25, 25) lies just outside it
    // and stays white.
    EXPECT_EQ(Red, 9);
    EXPECT_EQ(At(0, 0), clRed);
    EXPECT_EQ(At(24, 24), clBlue);
    EXPECT_EQ(At(25, 25), clWhite);
}

TEST_F(PicturePaste, TilingRefusesWhatCannotBeTiled)
{
    TImagePic Tiler;
    TBitmap Empty;
    // An empty bitmap has nothing to repeat, so it is refused.
    EXPECT_FALSE(Tiler.ReproducerCB(Empty));
    TBitmap Tile = Marked(3, 3, clBlue);
    // A 2,000,000-square focus is refused for tiling, and the tile keeps its 3 x 3 size.
    Tiler.DefFocusRect(0, 0, 2000000, 2000000);
    EXPECT_FALSE(Tiler.ReproducerCB(Tile));
    EXPECT_EQ(Tile.Width(), 3);
    // A paste that cannot tile changes nothing.
    Clipboard().setImage(Tile.Image());
    // A tiled paste that cannot tile saves no undo state and leaves the picture white.
    Pic->NewFocusRect(0, 0, 2000000, 2000000);
    Pic->Paste(true);
    EXPECT_FALSE(Pic->CanUndo());
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 0, 40, 30), clWhite));
}

TEST_F(PicturePaste, ClipboardPictureBecomesThePicture)
{
    // LoadFromCB swaps in the 25 x 15 clipboard image, leaves the picture with an empty file name,
    // and logs Load before the two Objekt events. Undo restores the green 40 x 30 picture and its
    // widget width.
    Clipboard().setImage(Marked(25, 15, clBlue).Image());
    Pic->SetPicture(SolidBitmap(40, 30, clGreen));
    Watch();
    Pic->LoadFromCB();
    EXPECT_EQ(Pic->Picture().Width(), 25);
    EXPECT_EQ(Pic->width(), 25);
    EXPECT_EQ(At(0, 0), clRed);
    EXPECT_EQ(At(24, 14), clBlue);
    EXPECT_TRUE(Pic->Filnavn().isEmpty());
    EXPECT_TRUE(Pic->CanEdit());
    EXPECT_EQ(Pic->ObjektNr(), 500);
    EXPECT_EQ(Log.Text(), QStringLiteral("Load 25 15|Objekt 1 0|Objekt 1 500"));
    Pic->Undo();
    EXPECT_EQ(At(0, 0), clGreen);
    EXPECT_EQ(Pic->width(), 40);
}

TEST_F(PicturePaste, ClipboardPictureInsideAnEllipseKeepsTheEarlierPictureOutside)
{
    Pic->SetPicture(SolidBitmap(40, 30, clGreen));
    // The 50 x 40 blue image keeps the ellipse's inside. Outside it, corners that overlap the old
    // 40 x 30 picture keep green, and the new margin at (48, 38) gets the brush colour.
    Pic->SetSomEllipse(true);
    Clipboard().setImage(SolidBitmap(50, 40, clBlue).Image());
    Pic->LoadFromCB();
    EXPECT_EQ(Pic->Picture().Width(), 50);
    EXPECT_EQ(At(25, 20), clBlue);
    EXPECT_EQ(At(1, 1), clGreen) << "the earlier picture in the corner";
    EXPECT_EQ(At(48, 38), Pic->BrushColor()) << "the new area outside the ellipse";
}

TEST_F(PictureClipboard, MemoryPictureComesBackWithUndoAndGoesToAFile)
{
    EXPECT_FALSE(Pic->CanLoadFromMem());
    Pic->SetPicture(Marked(40, 30, clBlue));
    // SaveToMem keeps the marked picture for a later LoadFromMem, which restores it as an undoable
    // change.
    Pic->SaveToMem();
    EXPECT_TRUE(Pic->CanLoadFromMem());
    Pic->SetPicture(SolidBitmap(40, 30, clGreen));
    Watch();
    Pic->LoadFromMem();
    EXPECT_EQ(At(0, 0), clRed);
    EXPECT_EQ(At(1, 0), clBlue);
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller indsætning fra hukommelse"));
    EXPECT_EQ(Log.Text(), QStringLiteral("Objekt 0 -1|Load 40 30"));
    Pic->Undo();
    EXPECT_EQ(At(0, 0), clGreen);

    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("mem.bmp"));
    // SaveMemPic writes the memory picture to a file. It fails when no memory picture exists, and
    // LoadMemPic fails on a missing file. Loading the saved file gives another TImagePic the same
    // memory picture.
    ASSERT_TRUE(Pic->SaveMemPic(Name));
    TImagePic Other;
    EXPECT_FALSE(Other.SaveMemPic(Dir.filePath(QStringLiteral("none.bmp")))) << "no memory picture";
    EXPECT_FALSE(Other.LoadMemPic(Dir.filePath(QStringLiteral("none.bmp"))));
    EXPECT_FALSE(Other.CanLoadFromMem());
    ASSERT_TRUE(Other.LoadMemPic(Name));
    EXPECT_TRUE(Other.CanLoadFromMem());
    Other.LoadFromMem();
    EXPECT_EQ(Other.Picture().Canvas().Pixels(0, 0), clRed);
}

TEST_F(PictureClipboard, SelectAllShowsTheWholePictureBlinking)
{
    Watch();
    // SelectAll sets the focus to the whole 40 x 30 picture, marks it selected and blinking, and
    // logs a single event.
    Pic->SelectAll();
    EXPECT_TRUE(Pic->Selected());
    EXPECT_TRUE(Pic->Blinking());
    EXPECT_EQ(Pic->FR, Rect(0, 0, 40, 30));
    EXPECT_EQ(Log.Text(), QStringLiteral("Objekt 0 -2"));
}

TEST_F(PictureCrop, CropKeepsTheFocusAreaAsTheNewPicture)
{
    Pic->SetPicture(Marked(40, 30, clBlue));
    Pic->Picture().Canvas().SetPixels(10, 5, clGreen);
    Pic->show();
    Pic->NewFocusRect(10, 5, 30, 25);
    Watch();
    // The focus 10..30 x 5..25 becomes a 20 x 20 picture, and the green pixel at (10, 5) moves to
    // (0, 0). Undo restores the 40 x 30 marked picture.
    Pic->CutToFocus();
    EXPECT_EQ(Pic->Picture().Width(), 20);
    EXPECT_EQ(Pic->Picture().Height(), 20);
    EXPECT_EQ(Pic->width(), 20);
    EXPECT_EQ(At(0, 0), clGreen);
    EXPECT_EQ(Log.Text(), QStringLiteral("AutoPerform 1|Objekt 0 -1"));
    EXPECT_EQ(Pic->InfoString(), QStringLiteral("Annuller beskæring"));
    // Shown on screen, the widget must repaint after cropping so that its screen matches the new
    // picture pixel for pixel.
    EXPECT_TRUE(SamePixels(Pic->Screen(), Pic->Picture().Image()));
    Pic->Undo();
    EXPECT_EQ(Pic->Picture().Width(), 40);
    EXPECT_EQ(At(0, 0), clRed);
}

TEST_F(PictureCrop, WithoutAFocusOnlyTheEventsComeAndAFlatFocusDoesNothing)
{
    Watch();
    // With no focus, cropping keeps the 40 x 30 size but still logs both events. A zero-width
    // focus logs nothing and saves no undo state.
    Pic->CutToFocus();
    EXPECT_EQ(Pic->Picture().Width(), 40);
    EXPECT_EQ(Log.Text(), QStringLiteral("AutoPerform 1|Objekt 0 -1"));
    Pic->NewFocusRect(5, 5, 5, 25);
    Log.Clear();
    Pic->CutToFocus();
    EXPECT_EQ(Pic->Picture().Width(), 40);
    EXPECT_FALSE(Pic->CanUndo());
    EXPECT_TRUE(Log.Lines.isEmpty());
}

TEST_F(PictureCrop, ClearAllFillsQuietly)
{
    Pic->SetPenColor(clRed);
    Pic->SetBrushColor(clGreen);
    Watch();
    // ClearAll fills the whole picture with the given colour. It keeps the pen and brush colours,
    // saves no undo state and fires no events.
    Pic->ClearAll(clBlue);
    EXPECT_TRUE(AreaIs(Pic->Picture(), Rect(0, 0, 40, 30), clBlue));
    EXPECT_EQ(Pic->Picture().Canvas().Brush().Color(), clGreen);
    EXPECT_EQ(Pic->Picture().Canvas().Pen().Color(), clRed);
    EXPECT_FALSE(Pic->CanUndo());
    EXPECT_TRUE(Log.Lines.isEmpty());
}
