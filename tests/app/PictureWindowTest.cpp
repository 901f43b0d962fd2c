/*
 * Drives TVimloform picture windows inside a TMainform built fresh for each test. The tests cover
 * naming and counting new pictures, the magnifier's cell size and layout, numbered clip files, the
 * save question on close, and how mouse events and tool changes reach the image and the main
 * window's tool bars. The fixture gives the main window a TSpmform whose static AnswerHook can
 * answer the save question, and a scripted message service whose Requests record every message.
 * Tests can therefore check texts instead of visible dialogs. New pictures take their size from
 * the main window's options, and closed windows are destroyed in ProcessDeletes.
 */
#include "app/Main.h"
#include "app/NewSheet.h"
#include "app/VimloUnit.h"
#include "controls/ColorPan.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "windows/SpmBox.h"

#include "MainWindowScope.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class PictureWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FRoot.IsValid());
        Main = std::make_unique<TMainform>();
        Main->EnsureToolLine();
        // A TSpmform is made only when none exists, because the save question goes through
        // Main->Spmform and its AnswerHook.
        if (!Main->Spmform)
            Main->Spmform = new TSpmform(Main->WindowContext());
        // Margins of 12 and 10 are the left and top offsets behind every layout expectation below,
        // such as the image at (12, 10).
        Main->Opt.GMargenL = 12;
        Main->Opt.GMargenV = 10;
        // Clips go to a Klip folder under the test root, made up front so clip writes can succeed.
        Main->KlipbordBib = FRoot.Path(QStringLiteral("Klip"));
        QDir().mkpath(Main->KlipbordBib);
    }

    void TearDown() override
    {
        // The hook is static, so it is cleared before a later test could call a lambda that
        // captured this fixture.
        TSpmform::AnswerHook = nullptr;
        Main.reset();
        // Deletions queued while the main window is destroyed are carried out before the next
        // test.
        ProcessDeletes();
    }

    // Sizes of sub-windows are laid out only while the main window is shown.
    void ShowMain()
    {
        Main->resize(1000, 800);
        Main->show();
        // Processing events lets the show and resize take effect before sizes are measured.
        QCoreApplication::processEvents();
    }

    TVimloform* NewPicture(int Width = 40, int Height = 30)
    {
        // A new picture takes the options' size, so the size is set just before construction.
        Main->Opt.GBredde = Width;
        Main->Opt.GHojde = Height;
        // NewImage is true only during the constructor, which makes a new named picture; with it
        // false a window counts as one for a file.
        Main->NewImage = true;
        auto* Form = new TVimloform(*Main);
        Main->NewImage = false;
        return Form;
    }

    // Answers the save question with Answer and records its text.
    void AnswerQuestion(int Answer)
    {
        // Each call stores the box's text, counts the question and returns Answer as its result.
        TSpmform::AnswerHook = [this, Answer](TSpmform& Box) {
            QuestionText = Box.Text();
            ++Questions;
            return Answer;
        };
    }

    QStringList MessageTexts() const
    {
        QStringList Texts;
        for (const TMessageRequest& Request : Messages->Requests)
            Texts << Request.Text;
        return Texts;
    }

    // Scope is declared first so it is built before FRoot and Messages, which refer into it.
    TMainWindowScope Scope;
    TRootScope& FRoot = Scope.Root;
    TScriptedMessageService* Messages = Scope.Messages;
    std::unique_ptr<TMainform> Main;
    QString QuestionText;
    int Questions = 0;
};

// ---- creation ----

struct TNameCase
{
    int Sprog;
    int FileType;
    int PicturesBefore;
    const char* Expected;
};

TEST_F(PictureWindowTest, NewPicturesAreNamedByLanguageCounterAndType)
{
    // Sprog 0 names pictures UdenNavn and 1 names them Noname. The number is newPictureCount plus
    // one, and file type 0 gives bmp, 1 jpg and 2 ico.
    const TNameCase Cases[] = {
        { 0, 1, 2, "UdenNavn3.jpg" },
        { 0, 0, 0, "UdenNavn1.bmp" },
        { 1, 0, 0, "Noname1.bmp" },
        { 1, 2, 6, "Noname7.ico" },
    };
    ASSERT_NE(Main->NewSheet, nullptr);
    for (const TNameCase& Case : Cases) {
        SCOPED_TRACE(Case.Expected);
        Main->Opt.Sprog = std::uint8_t(Case.Sprog);
        Main->NewSheet->SetFileType(Case.FileType);
        Main->newPictureCount = Case.PicturesBefore;
        const int CountBefore = Main->PictureCount;
        TVimloform* Form = NewPicture(40, 30);
        EXPECT_TRUE(Form->Valid());
        EXPECT_EQ(Form->PNavn, QString::fromLatin1(Case.Expected));
        EXPECT_EQ(Form->windowTitle(), Form->PNavn);
        EXPECT_EQ(Main->newPictureCount, Case.PicturesBefore + 1);
        EXPECT_EQ(Main->PictureCount, CountBefore + 1);
        EXPECT_EQ(Main->GForm, Form);
        EXPECT_TRUE(Main->TabTexts().contains(Form->PNavn));
        // The image's language follows the same Sprog: stDansk for 0, stEngelsk for 1.
        EXPECT_EQ(Form->Image->Sprog(), Case.Sprog ? stEngelsk : stDansk);
    }
}

TEST_F(PictureWindowTest, NewPictureIsWhiteOfTheOptionsSizeAtTheMargins)
{
    TVimloform* Form = NewPicture(23, 17);
    const TBitmap& Picture = Form->Image->Picture();
    ASSERT_EQ(Picture.Width(), 23);
    ASSERT_EQ(Picture.Height(), 17);
    // Opposite corners (0, 0) and (22, 16) of the 23 x 17 picture are checked for white.
    EXPECT_EQ(Picture.Canvas().Pixels(0, 0), clWhite);
    EXPECT_EQ(Picture.Canvas().Pixels(22, 16), clWhite);
    // The image sits at the margins GMargenL 12 and GMargenV 10 set in SetUp.
    EXPECT_EQ(Form->Image->pos(), QPoint(12, 10));
    EXPECT_EQ(Form->Image->size(), QSize(23, 17));
    EXPECT_FALSE(Form->Image->Modified());
    ASSERT_NE(Form->Frame(), nullptr);
    EXPECT_TRUE(Form->Frame()->isMaximized());
}

TEST_F(PictureWindowTest, TextToolWritesInBoldCourier)
{
    TVimloform* Form = NewPicture();
    struct TCase
    {
        const char* Name;
        TFont Font;
        int Height;
    };
    for (const TCase& Case :
        { TCase { "Font", Form->Image->Font(), -13 }, TCase { "MerFont", Form->Image->MerFont(), -11 } }) {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(Case.Font.Name(), QStringLiteral("Courier New"));
        EXPECT_EQ(Case.Font.Height(), Case.Height);
        EXPECT_EQ(Case.Font.Style(), TFontStyles(fsBold));
    }
}

TEST_F(PictureWindowTest, ToolComesFromTheMainWindowOrTheOptions)
{
    struct TCase
    {
        bool SameTool;
        int Expected;
    };
    // With SameTool the new window takes UserToolnummer 7 from the main window, otherwise GToolNr
    // 3 from the options.
    Main->UserToolnummer = 7;
    Main->Opt.GToolNr = 3;
    for (const TCase Case : { TCase { true, 7 }, TCase { false, 3 } }) {
        Main->Opt.SameTool = Case.SameTool;
        EXPECT_EQ(NewPicture()->Image->ToolNr(), Case.Expected) << "SameTool " << Case.SameTool;
    }
}

TEST_F(PictureWindowTest, WindowForAFileIsCountedButNotNamed)
{
    // Built with NewImage false, the window is counted and becomes GForm, but gets no name and no
    // tab, and newPictureCount stays 0.
    Main->NewImage = false;
    auto* Form = new TVimloform(*Main);
    EXPECT_EQ(Main->PictureCount, 1);
    EXPECT_EQ(Main->newPictureCount, 0);
    EXPECT_EQ(Main->GForm, Form);
    EXPECT_TRUE(Form->PNavn.isEmpty());
    EXPECT_TRUE(Main->TabTexts().isEmpty());
}

TEST_F(PictureWindowTest, PictureThatCannotBeMadeIsReportedAndNotCounted)
{
    // A 200000 x 200000 bitmap cannot be made; one message names the size, and the window is
    // neither counted nor made GForm.
    TVimloform* Form = NewPicture(200000, 200000);
    EXPECT_FALSE(Form->Valid());
    EXPECT_EQ(Main->PictureCount, 0);
    EXPECT_EQ(Main->GForm, nullptr);
    EXPECT_TRUE(Main->TabTexts().isEmpty());
    ASSERT_EQ(Messages->Requests.size(), 1u);
    EXPECT_TRUE(Messages->Requests[0].Text.contains(QStringLiteral("200000")));
    // The frame of the invalid window is deleted here so it does not outlive the test.
    delete Form->Frame();
}

// ---- the magnifier's cells and layout ----

TEST(PictureWindowCells, CellSizeFollowsTheLargerSide)
{
    struct TCase
    {
        int Width, Height, Dim;
    };
    // The larger side picks the cell: up to 16 gives 16, 17-24 gives 12, 25-32 gives 10, 33-64
    // gives 8, 65-80 gives 6, 81-128 gives 4, 129-160 gives 3 and from 161 on 2.
    const TCase Cases[]
        = { { 16, 16, 16 }, { 100, 40, 4 }, { 40, 100, 4 }, { 400, 400, 2 }, { 1, 1, 16 }, { 17, 3, 12 },
              { 24, 24, 12 }, { 25, 1, 10 }, { 32, 32, 10 }, { 33, 2, 8 }, { 64, 64, 8 }, { 65, 1, 6 },
              { 80, 80, 6 }, { 81, 5, 4 }, { 128, 128, 4 }, { 129, 1, 3 }, { 160, 160, 3 }, { 161, 161, 2 } };
    for (const TCase& Case : Cases)
        EXPECT_EQ(TVimloform::MiniDim(Case.Width, Case.Height), Case.Dim)
            << Case.Width << " x " << Case.Height;
}

TEST_F(PictureWindowTest, MagnifierIsLaidOutBesideThePicture)
{
    ShowMain();
    TVimloform* Form = NewPicture(100, 40);
    // 100 x 40 has larger side 100, in the 81-128 band, so cells are 4 pixels.
    EXPECT_EQ(Form->GetMiniDim(), 4);
    // Leaving the maximised state lets the form's size follow its content.
    Form->Frame()->showNormal();
    Form->Frame()->resize(300, 200);

    // Turning the magnifier on gives the image focus type ftNormal; turning it off gives ftMove.
    Form->SetMiniPix(true);
    EXPECT_EQ(Form->Image->FocusType(), ftNormal);
    Form->MiniBitmap(true, true);
    EXPECT_EQ(Form->MiniFeltDim(), 4);
    // (100 + 2) x (40 + 2) cells of 4 inside a one-pixel frame one pixel away.
    const QRect Mini(2 * 12 + 100, 10, 102 * 4 + 4, 42 * 4 + 4);
    // x is 2*12+100 = 124, a margin on each side of the picture; y is the top margin 10; width
    // 102*4+4 = 412 and height 42*4+4 = 172.
    EXPECT_EQ(Form->MiniRect(), Mini);
    EXPECT_TRUE(Form->MiniPic->isVisibleTo(Form));
    EXPECT_EQ(Form->MiniPic->geometry(), Mini);
    // The form becomes 412+36+100 = 548 by 172+20 = 192: magnifier, three left margins and the
    // picture across, two top margins down.
    EXPECT_EQ(Form->size(), QSize(Mini.width() + 3 * 12 + 100, Mini.height() + 2 * 10));
    // The scroll area's content must reach the magnifier's right edge, or the magnifier could not
    // be scrolled into view.
    EXPECT_GE(Form->Box->widget()->width(), Form->MiniRect().right() + 1);

    // Without new dimensions nothing moves.
    Form->SetMiniPix(false);
    EXPECT_EQ(Form->Image->FocusType(), ftMove);
    Form->MiniBitmap(false, true);
    EXPECT_EQ(Form->MiniRect(), Mini);

    // A false second argument removes the magnifier: empty rect, hidden widget, and the form
    // shrinks to 124 x 60.
    Form->MiniBitmap(true, false);
    EXPECT_TRUE(Form->MiniRect().isEmpty());
    EXPECT_FALSE(Form->MiniPic->isVisibleTo(Form));
    EXPECT_EQ(Form->size(), QSize(100 + 2 * 12, 40 + 2 * 10));
}

TEST_F(PictureWindowTest, FitToPictureSetsTheClientSizeUnlessMaximised)
{
    ShowMain();
    TVimloform* Form = NewPicture(250, 120);
    // A new picture starts maximised, and fitting must then leave its size alone.
    const QSize Maximised = Form->size();
    Form->ResizeFormToPic();
    EXPECT_EQ(Form->size(), Maximised);

    Form->Frame()->showNormal();
    Form->Frame()->resize(600, 500);
    Form->ResizeFormToPic();

    // Once normal, the client is picture plus both margins on each axis, 274 x 140, though it was
    // just 600 x 500.
    EXPECT_EQ(Form->size(), QSize(250 + 24, 120 + 20));
}

QString WritePicture(const TRootScope& Root, const char* Name, int Width, int Height)
{
    TBitmap Picture;
    Picture.SetSize(Width, Height);
    const QString Path = Root.Path(QString::fromLatin1(Name));
    EXPECT_TRUE(Picture.SaveToFile(Path));
    return Path;
}

TEST_F(PictureWindowTest, LoadingSizesTheWindowOrRebuildsTheMagnifier)
{
    ShowMain();
    Main->Opstart = false;
    // Limits of 200 are above both pictures later shown in the magnifier, 40 x 30 and 120 x 60.
    Main->Opt.ZmaxW = 200;
    Main->Opt.ZmaxH = 200;
    // The lambda hides the free WritePicture and binds the fixture's root to it.
    const auto WritePicture = [this](const char* Name, int Width, int Height) {
        return ::WritePicture(FRoot, Name, Width, Height);
    };
    const QString Plain = WritePicture("plain.bmp", 230, 120);
    const QString Small = WritePicture("small.bmp", 40, 30);
    const QString Large = WritePicture("large.bmp", 120, 60);

    TVimloform* Form = NewPicture(16, 16);
    Form->Frame()->showNormal();
    Form->Frame()->resize(700, 600);
    ASSERT_TRUE(Form->Image->LoadBitmap(Plain));
    // With the magnifier off, loading fits the window to 230+24 by 120+20.
    EXPECT_EQ(Form->size(), QSize(230 + 24, 120 + 20));
    EXPECT_FALSE(Form->MiniPix());

    ASSERT_TRUE(Form->Image->LoadBitmap(Small));
    Form->SetMiniPix(true);
    Form->MiniBitmap(true, true);
    // 40 x 30 falls in the 33-64 band, so cells are 8: the rect sits at x 24+40 = 64 and is 42*8+4
    // = 340 by 32*8+4 = 260.
    ASSERT_EQ(Form->MiniFeltDim(), 8);
    ASSERT_EQ(Form->MiniRect(), QRect(24 + 40, 10, 42 * 8 + 4, 32 * 8 + 4));
    ASSERT_TRUE(Form->Image->LoadBitmap(Large));
    EXPECT_TRUE(Form->MiniPix());
    // Loading 120 x 60 while the magnifier is on rebuilds it with 4-pixel cells and a 120 by 60
    // grid.
    EXPECT_EQ(Form->MiniFeltDim(), 4);
    EXPECT_EQ(Form->MiniRect(), QRect(24 + 120, 10, 122 * 4 + 4, 62 * 4 + 4));
    EXPECT_EQ(Form->MiniPic->Felter().AntalV(), 120);
    EXPECT_EQ(Form->MiniPic->Felter().AntalL(), 60);
    // Width is 492 for the magnifier, 36 for margins and 120 for the picture, 648 in all; height
    // is 252+20 = 272.
    EXPECT_EQ(Form->size(), QSize(122 * 4 + 4 + 36 + 120, 62 * 4 + 4 + 20));
}

TEST_F(PictureWindowTest, LoadingAPictureBeyondTheLimitsLeavesTheMagnifierOff)
{
    ShowMain();
    Main->Opstart = false;
    Main->Opt.Zuse = true;
    // Limits of 36 are far below the 1200-pixel width loaded next, so the load turns the magnifier
    // off.
    Main->Opt.ZmaxW = 36;
    Main->Opt.ZmaxH = 36;
    const QString Large = WritePicture(FRoot, "large.bmp", 1200, 30);
    TVimloform* Form = NewPicture(16, 16);
    Form->SetMiniPix(true);
    Form->MiniBitmap(true, true);
    ASSERT_FALSE(Form->MiniRect().isEmpty());
    ASSERT_TRUE(Form->Image->LoadBitmap(Large));
    EXPECT_FALSE(Form->MiniPix());
    EXPECT_TRUE(Form->MiniRect().isEmpty());
    // The magnifier command's own refusal tells why.
    ASSERT_EQ(MessageTexts().size(), 1);
    EXPECT_TRUE(MessageTexts()[0].startsWith(QStringLiteral("Billedets dimensioner overskrider")));
}

// ---- clips ----

TEST(PictureWindowClips, NextClipNameSkipsExistingFilesAndPadsToFourDigits)
{
    TRootScope Root;
    ASSERT_TRUE(Root.IsValid());
    ASSERT_TRUE(WriteBytes(Root.Path(QStringLiteral("Klip_0004.bmp")), "x"));
    ASSERT_TRUE(WriteBytes(Root.Path(QStringLiteral("Klip_0005.bmp")), "x"));
    struct TCase
    {
        int Count;
        const char* Name;
        int CountAfter;
    };
    // Each search starts at Count+1 and skips files that exist: from 3, both 4 and 5 exist so 6 is
    // used. -1 gives 0000, and 12344 gives a five-digit 12345, since padding only fills to four
    // digits. Count ends at the number used.
    const TCase Cases[] = { { 3, "Klip_0006.bmp", 6 }, { -1, "Klip_0000.bmp", 0 }, { 6, "Klip_0007.bmp", 7 },
        { 12344, "Klip_12345.bmp", 12345 }, { 4, "Klip_0006.bmp", 6 } };
    for (const TCase& Case : Cases) {
        int Count = Case.Count;
        EXPECT_EQ(TVimloform::NextClipName(Root.Path(), Count), Root.Path(QString::fromLatin1(Case.Name)))
            << "from " << Case.Count;
        EXPECT_EQ(Count, Case.CountAfter);
    }
}

TEST(PictureWindowClips, NoNumberIsLeftAfterTheLargest)
{
    TRootScope Root;
    int Count = INT_MAX;
    // No number above INT_MAX exists, so the name is empty and Count neither changes nor wraps.
    EXPECT_TRUE(TVimloform::NextClipName(Root.Path(), Count).isEmpty());
    EXPECT_EQ(Count, INT_MAX);
}

TEST_F(PictureWindowTest, CopyWithSaveClipsWritesTheNextFreeClip)
{
    ASSERT_TRUE(WriteBytes(Main->KlipbordBib + QStringLiteral("/Klip_0004.bmp"), "x"));
    ASSERT_TRUE(WriteBytes(Main->KlipbordBib + QStringLiteral("/Klip_0005.bmp"), "x"));
    // With gemKlip, Copy also saves a numbered clip; from count 3 the next free number is 6.
    Main->Shared.gemKlip = true;
    Main->KlipbordCount = 3;
    TVimloform* Form = NewPicture(6, 4);
    Form->Image->Picture().Canvas().SetPixels(2, 1, clRed);

    ASSERT_TRUE(Form->Image->Copy());
    EXPECT_EQ(Main->KlipbordCount, 6);
    TBitmap Clip;
    ASSERT_TRUE(Clip.LoadFromFile(Main->KlipbordBib + QStringLiteral("/Klip_0006.bmp")));
    EXPECT_EQ(Clip.Width(), 6);
    EXPECT_EQ(Clip.Canvas().Pixels(2, 1), clRed);
    EXPECT_EQ(Clip.Canvas().Pixels(0, 0), clWhite);
    // The clip does not become the picture's file.
    EXPECT_TRUE(Form->Image->Filnavn().isEmpty());
    // A clip written without error shows no message.
    EXPECT_TRUE(Messages->Requests.empty());

    Main->Shared.gemKlip = false;
    // With gemKlip off, Copy still succeeds but writes no file and leaves the counter at 6.
    ASSERT_TRUE(Form->Image->Copy());
    EXPECT_EQ(Main->KlipbordCount, 6);
    EXPECT_FALSE(QFileInfo::exists(Main->KlipbordBib + QStringLiteral("/Klip_0007.bmp")));
}

TEST_F(PictureWindowTest, ClipThatCannotBeWrittenIsReported)
{
    Main->Shared.gemKlip = true;
    Main->KlipbordBib = FRoot.Path(QStringLiteral("missing/folder"));
    TVimloform* Form = NewPicture(6, 4);
    // Copy itself still succeeds; the failed clip write comes as a single message.
    ASSERT_TRUE(Form->Image->Copy());
    ASSERT_EQ(Messages->Requests.size(), 1u);
    EXPECT_TRUE(Messages->Requests[0].Text.startsWith(QStringLiteral("Fejl: Filen kunne ikke gemmes!")));
}

// ---- the close and the save question ----

struct TCloseCase
{
    const char* Name;
    int Answer;
    // What the save dialog returns: null for no dialog expected, "" cancelled, else a path
    // below the test's root.
    const char* SaveAs;
    bool Closes;
};

TEST_F(PictureWindowTest, SaveQuestionDecidesTheClose)
{
    // Cancel keeps the window and No closes it unsaved. Yes opens the save dialog, and the window
    // closes only when a path comes back and saving to it succeeds.
    const TCloseCase Cases[] = {
        { "cancel", mrCancel, nullptr, false },
        { "no", mrNo, nullptr, true },
        { "yes, dialog cancelled", mrYes, "", false },
        { "yes, save fails", mrYes, "missing/folder/x.bmp", false },
        { "yes, saved", mrYes, "saved.bmp", true },
    };
    for (const TCloseCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Main->Opt.Sprog = 0;
        QPointer<TVimloform> Form = NewPicture(8, 8);
        const QString Name = Form->PNavn;
        Form->Image->SetModified(true);
        int Dialogs = 0;
        // The dialog hook counts its calls and returns a path under the root, or an empty string
        // for a cancelled dialog.
        Main->OnSaveDialog = [&](TMainform*, const QString&, const QString&, const QString&, int&) {
            ++Dialogs;
            return Case.SaveAs && *Case.SaveAs ? FRoot.Path(QString::fromLatin1(Case.SaveAs)) : QString();
        };
        AnswerQuestion(Case.Answer);
        Questions = 0;
        const int Count = Main->PictureCount;

        // Closing asks the save question; a closed window is deleted in ProcessDeletes, after
        // which the QPointer is null.
        Form->Frame()->close();
        ProcessDeletes();

        EXPECT_EQ(Questions, 1);
        EXPECT_EQ(QuestionText,
            QStringLiteral("Billedet:\n") + Name + QStringLiteral(" er modificeret!\nSkal det gemmes?"));
        EXPECT_EQ(Dialogs, Case.SaveAs ? 1 : 0);
        if (Case.Closes) {
            EXPECT_TRUE(Form.isNull());
            EXPECT_EQ(Main->PictureCount, Count - 1);
            EXPECT_FALSE(Main->TabTexts().contains(Name));
            EXPECT_EQ(Main->GForm, nullptr);
        } else {
            ASSERT_FALSE(Form.isNull());
            EXPECT_TRUE(Form->Image->Modified());
            EXPECT_EQ(Form->PNavn, Name);
            EXPECT_EQ(Main->PictureCount, Count);
            EXPECT_TRUE(Main->TabTexts().contains(Name));
            // The kept window is marked unmodified, so this close asks nothing and the next case
            // starts without it.
            Form->Image->SetModified(false);
            Form->Frame()->close();
            ProcessDeletes();
        }
    }
    // Only the saved case wrote a file, so it is checked once after the loop.
    EXPECT_TRUE(QFileInfo::exists(FRoot.Path(QStringLiteral("saved.bmp"))));
}

TEST_F(PictureWindowTest, EscapeInTheSaveQuestionKeepsTheWindow)
{
    QPointer<TVimloform> Form = NewPicture(8, 8);
    Form->Image->SetModified(true);
    TSpmform* Box = Main->Spmform;
    // No AnswerHook is set here, so a zero-delay timer sends Escape to the box during the event
    // processing that the question runs.
    QTimer::singleShot(0, Box, [Box] {
        QKeyEvent Escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(Box, &Escape);
    });
    Form->Frame()->close();
    ProcessDeletes();
    ASSERT_FALSE(Form.isNull());
    EXPECT_TRUE(Form->Image->Modified());
    EXPECT_EQ(Main->PictureCount, 1);
    // Escape hides the box and counts as a refusal, so the window stays modified and counted.
    EXPECT_FALSE(Box->isVisible());
}

TEST_F(PictureWindowTest, SaveQuestionInEnglish)
{
    Main->Opt.Sprog = 1;
    TVimloform* Form = NewPicture(8, 8);
    Form->Image->SetModified(true);
    AnswerQuestion(mrCancel);
    // LukImage returns false on Cancel and does not close the window.
    EXPECT_FALSE(Form->LukImage());
    EXPECT_EQ(
        QuestionText, QStringLiteral("The picture:\nNoname1.bmp is modified!\nDo you want to save it?"));
}

TEST_F(PictureWindowTest, UnmodifiedPictureClosesWithoutAQuestionAndResetsTheStatusBar)
{
    TVimloform* First = NewPicture();
    QPointer<TVimloform> Second = NewPicture();
    AnswerQuestion(mrCancel);
    // A mouse move fills the status bar, so the reset on close can be seen.
    Second->Image->MouseMove({}, 5, 7);
    Second->Frame()->close();
    ProcessDeletes();
    EXPECT_TRUE(Second.isNull());
    EXPECT_EQ(Questions, 0);
    EXPECT_EQ(Main->PictureCount, 1);
    EXPECT_EQ(Main->TabTexts(), QStringList { First->PNavn });
    EXPECT_EQ(Main->GForm, First); // the area activates the window that is left
    ASSERT_NE(Main->StatusX, nullptr);
    // The position fields drop back to their bare labels.
    EXPECT_EQ(Main->StatusX->text(), QStringLiteral("X:"));
    EXPECT_EQ(Main->StatusY->text(), QStringLiteral("Y:"));
}

// ---- picture events ----

TEST_F(PictureWindowTest, MousePositionGoesToTheStatusBar)
{
    TVimloform* Form = NewPicture();
    ASSERT_NE(Main->StatusX, nullptr);
    Form->Image->MouseMove({}, 5, 17);
    // Coordinates follow the label after a space, as in X: 5.
    EXPECT_EQ(Main->StatusX->text(), QStringLiteral("X: 5"));
    EXPECT_EQ(Main->StatusY->text(), QStringLiteral("Y: 17"));
}

TEST_F(PictureWindowTest, ColourPicksReturnToTheRightTool)
{
    struct TCase
    {
        const char* Name;
        bool OnlyColor;
        bool ReturnToTool;
        int ToolAfter;
        bool MetaFarveSet;
    };
    // OnlyColor returns to OldToolNr 7 without setting the specific colour. With neither flag, the
    // picker tool 100 stays. ReturnToTool returns to 7 and sets the specific colour to the picked
    // blue, and both flags are cleared after every pick.
    const TCase Cases[] = {
        { "colour from picture", true, false, 7, false },
        { "picker tool", false, false, 100, false },
        { "specific colour", false, true, 7, true },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TVimloform* Form = NewPicture(10, 10);
        Form->Image->Picture().Canvas().SetPixels(3, 4, clBlue);
        Form->Image->SetMetaFarve(clWhite);
        Form->OldToolNr = 7;
        Form->OnlyColor = Case.OnlyColor;
        Form->ReturnToTool = Case.ReturnToTool;
        Form->Image->SetToolNr(100);
        Form->Image->MouseDown(Qt::LeftButton, {}, 3, 4);
        Form->Image->MouseUp(Qt::LeftButton, {}, 3, 4);
        EXPECT_EQ(Form->Image->ToolNr(), Case.ToolAfter);
        EXPECT_FALSE(Form->OnlyColor);
        EXPECT_FALSE(Form->ReturnToTool);
        EXPECT_EQ(Form->Image->MetaFarve(), Case.MetaFarveSet ? clBlue : clWhite);
    }
}

TEST_F(PictureWindowTest, PositionAndPickedSpecificColourReachTheToolBars)
{
    ASSERT_NE(Main->Xedit, nullptr);
    ASSERT_NE(Main->Metapan, nullptr);
    TVimloform* Form = NewPicture(20, 20);
    // A rectangle pressed at (3, 4) reports where its object lies.
    Form->Image->SetToolNr(3);
    Form->Image->MouseDown(Qt::LeftButton, {}, 3, 4);
    EXPECT_EQ(Main->Xedit->text(), QStringLiteral("3"));
    EXPECT_EQ(Main->Yedit->text(), QStringLiteral("4"));
    Form->Image->MouseUp(Qt::LeftButton, {}, 9, 12);

    // The specific colour picked from the picture shows in both of its panels.
    Form->Image->Picture().Canvas().SetPixels(15, 15, clBlue);
    // MetaFarveFraPic makes the next click pick the specific colour from the picture.
    Main->MetaFarveFraPic();
    Form->Image->MouseDown(Qt::LeftButton, {}, 15, 15);
    Form->Image->MouseUp(Qt::LeftButton, {}, 15, 15);
    EXPECT_EQ(Form->Image->MetaFarve(), clBlue);
    EXPECT_EQ(Main->Metapan->GetColor(0), clBlue);
    EXPECT_EQ(Main->ColorPan1->GetColor(0), clBlue);
}

TEST_F(PictureWindowTest, ColourFromThePictureDrawsNothingAndKeepsUndoAndRedo)
{
    TVimloform* Form = NewPicture(30, 30);
    TImagePic& Image = *Form->Image;
    Image.SetPenColor(clBlack);
    Image.SetPenWidth(3);
    Main->ChooseTool(1);
    // A line drawn and undone: redo can bring it back.
    Image.MouseDown(Qt::LeftButton, {}, 2, 2);
    Image.MouseMove({}, 25, 2);
    Image.MouseUp(Qt::LeftButton, {}, 25, 2);
    // Undoing the one stroke leaves a redo step, which the colour pick must not discard.
    Image.Undo();
    ASSERT_TRUE(Image.CanRedo());
    const QImage Before = Image.Picture().Image().copy();
    const bool CouldUndo = Image.CanUndo();

    // "Vælg farve fra billede", then a click and a drag in the picture.
    Main->UpdateActions();
    Main->Action(QStringLiteral("ASetColorFromPic"))->trigger();
    ASSERT_EQ(Image.ToolNr(), 100);
    Image.MouseDown(Qt::LeftButton, {}, 20, 20);
    // The press itself takes the colour and switches back to the pencil, before any release.
    EXPECT_EQ(Image.ToolNr(), 1) << "back to the pencil";
    Image.MouseMove({}, 25, 28);
    Image.MouseUp(Qt::LeftButton, {}, 25, 28);
    // The drag after the pick belongs to no stroke, so picture, undo and redo stay as they were.
    EXPECT_TRUE(Image.Picture().Image() == Before) << "nothing drawn";
    EXPECT_EQ(Image.CanUndo(), CouldUndo);
    EXPECT_TRUE(Image.CanRedo());

    // The pencil draws again from its own press.
    Image.MouseDown(Qt::LeftButton, {}, 10, 10);
    Image.MouseUp(Qt::LeftButton, {}, 10, 10);
    EXPECT_EQ(Image.Picture().Canvas().Pixels(10, 10), clBlack);
    EXPECT_EQ(Image.Picture().Canvas().Pixels(0, 0), clWhite);
    Image.Undo();
    EXPECT_TRUE(Image.Picture().Image() == Before);
}

TEST_F(PictureWindowTest, ToolChangedDuringAStrokeDrawsNothingMore)
{
    struct TCase
    {
        int Tool;
        int NewTool;
    };
    // Each tool is changed while the button is still held; the rest of the stroke must draw
    // nothing.
    for (const TCase& Case : { TCase { 1, 3 }, TCase { 3, 1 }, TCase { 7, 2 } }) {
        SCOPED_TRACE(Case.Tool);
        TVimloform* Form = NewPicture(30, 30);
        TImagePic& Image = *Form->Image;
        Image.SetPenColor(clBlack);
        Main->ChooseTool(Case.Tool);
        Image.MouseDown(Qt::LeftButton, {}, 5, 5);
        const QImage AtPress = Image.Picture().Image().copy();
        Main->ChooseTool(Case.NewTool);
        Image.MouseMove({}, 20, 25);
        Image.MouseUp(Qt::LeftButton, {}, 20, 25);
        EXPECT_TRUE(Image.Picture().Image() == AtPress) << "drawn after the tool changed";
        // Undo goes back to before the press.
        Image.Undo();
        // Whatever the press drew is reverted, so (5, 5) is white again.
        EXPECT_EQ(Image.Picture().Canvas().Pixels(5, 5), clWhite);
    }
}

TEST_F(PictureWindowTest, CopyPencilGoesBackToThePreviousTool)
{
    TVimloform* Form = NewPicture();
    Form->OldToolNr = 9;
    Form->Image->SetToolNr(101);
    // Ending tool 101 this way returns both the image's tool and UserToolnummer to OldToolNr 9.
    Form->Image->OnObjekt(Form->Image, false, -1);
    EXPECT_EQ(Form->Image->ToolNr(), 9);
    EXPECT_EQ(Main->UserToolnummer, 9);

    Form->Image->SetToolNr(5);
    // Called with true and 5, the current tool 5 is kept.
    Form->Image->OnObjekt(Form->Image, true, 5);
    EXPECT_EQ(Form->Image->ToolNr(), 5);
}

TEST_F(PictureWindowTest, FullLassoIsReportedAndReleased)
{
    Main->Opt.Sprog = 1;
    TVimloform* Form = NewPicture();
    bool NoNew = true;
    // OnFriFocus clears NoNew and reports, in English here, that the area was copied.
    Form->Image->OnFriFocus(Form->Image, NoNew);
    EXPECT_FALSE(NoNew);
    EXPECT_EQ(MessageTexts(), QStringList { QStringLiteral("No more capacity!\nThe area has been copied.") });
}

TEST_F(PictureWindowTest, ActivationMakesTheWindowActiveUnlessAPickRuns)
{
    Main->Opt.SameTool = true;
    TVimloform* First = NewPicture();
    TVimloform* Second = NewPicture();
    ASSERT_EQ(Main->GForm, Second);
    Main->UserToolnummer = 12;
    // Activation makes the window GForm and, with SameTool, gives it UserToolnummer 12.
    First->Activated();
    EXPECT_EQ(Main->GForm, First);
    EXPECT_EQ(First->Image->ToolNr(), 12);

    Second->ReturnToTool = true;
    Main->UserToolnummer = 13;
    // While ReturnToTool is set, activation changes neither GForm nor the tool.
    Second->Activated();
    EXPECT_EQ(Main->GForm, First);
    EXPECT_NE(Second->Image->ToolNr(), 13);
}

TEST_F(PictureWindowTest, RightPressOnTheBoxOpensThePopupMenu)
{
    TVimloform* Form = NewPicture();
    ASSERT_NE(Main->PU, nullptr);
    Main->PU->hide();
    QWidget* Viewport = Form->Box->viewport();
    // A right press at (2, 2) in the scroll area's viewport, with its global position, must open
    // the main window's popup menu.
    QMouseEvent Press(QEvent::MouseButtonPress, QPointF(2, 2), Viewport->mapToGlobal(QPointF(2, 2)),
        Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(Viewport, &Press);
    EXPECT_TRUE(Main->PU->isVisible());
    // The menu is hidden again so it does not stay open after the test.
    Main->PU->hide();
}

} // namespace
