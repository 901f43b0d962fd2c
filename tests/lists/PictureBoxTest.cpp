// The picture box and its picture panel: the thumbnail geometry with its pixels, the listing of
// a folder (kinds without case, directories named like pictures, unreadable files), the
// progress of loading and its stop, the column and row limits, inserting into the active
// picture (plain and transparent), opening one or all, moving files to a stand-in wastebasket
// (and a failing one), the shared transparency box, the folder dialog and the texts.
#include "lists/BibPan.h"
#include "lists/Biblio.h"
#include "lists/Gallery.h"
#include "lists/Kliche.h"

#include "controls/FramedControls.h"
#include "picture/ImagePic.h"
#include "platform/JpegCodec.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "windows/SpmBox.h"

#include "../picture/PictureTestSupport.h"
#include "../windows/FakeWindowContext.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A wastebasket that moves files into a folder of its own, or refuses.
class TStandInTrash : public TShellServices
{
public:
    // The folder is created here, so that MoveToTrash's rename has a target.
    explicit TStandInTrash(QString Folder)
        : FFolder(std::move(Folder))
    {
        QDir().mkpath(FFolder);
    }
    // The services these tests do not use refuse, or do nothing.
    bool OpenUrl(const QString&) override { return false; }
    bool OpenFolder(const QString&) override { return false; }
    bool StartProgram(const QString&, const QStringList&, QString*) override { return false; }
    // Records the file name before deciding, so refused requests show up in Asked too. When Refuse
    // is set it fills Error and returns false; otherwise the file is renamed into the folder and
    // the rename's result is returned.
    bool MoveToTrash(const QString& FileName, QString* Error) override
    {
        Asked << QFileInfo(FileName).fileName();
        if (Refuse) {
            if (Error)
                *Error = QStringLiteral("the wastebasket is full");
            return false;
        }
        return QFile::rename(FileName, FFolder + u'/' + QFileInfo(FileName).fileName());
    }
    bool SetWallpaper(const QString&, QString*) override { return false; }
    void AddToRecentDocuments(const QString&) override { }

    QStringList Asked;
    bool Refuse = false;

private:
    QString FFolder;
};

// Creates the parent folder first, then writes a single-colour bitmap of the given size.
void WriteBmp(const QString& FileName, int Width, int Height, TColor Colour)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(FileName).absolutePath()));
    ASSERT_TRUE(SolidBitmap(Width, Height, Colour).SaveToFile(FileName)) << FileName.toStdString();
}

// Writes a green picture as a JPEG at quality 90.
void WriteJpegFile(const QString& FileName, int Width, int Height)
{
    QImage Image(Width, Height, QImage::Format_RGB32);
    Image.fill(qRgb(0, 200, 0));
    QByteArray Data;
    ASSERT_TRUE(WriteJpeg(Image, 90, Data));
    ASSERT_TRUE(WriteBytes(FileName, Data));
}

// Returns clNone when the index has no thumbnail, so a missing thumbnail fails any colour check.
TColor ThumbPixel(TBibPan& Panel, int Index, int X, int Y)
{
    TBitmap Thumb;
    if (!Panel.BibList().GetBitmap(Index, Thumb))
        return clNone;
    return Thumb.Canvas().Pixels(X, Y);
}

class PictureBoxTest : public ::testing::Test
{
protected:
    // The message scope installs a TScriptedMessageService, so MessageService() returns that
    // object and the cast holds. The shell services are replaced by a TStandInTrash, and the
    // previous ones are kept in FOldShell. AnswerHook stores each question's text and returns
    // Answer without waiting for a user.
    PictureBoxTest()
        : FMessageScope(std::make_unique<TScriptedMessageService>())
    {
        Messages = static_cast<TScriptedMessageService*>(&MessageService());
        auto Shell = std::make_unique<TStandInTrash>(
            Context.Folder(TProgramFolder::Data) + QStringLiteral("/trash"));
        Trash = Shell.get();
        FOldShell = SetShellServices(std::move(Shell));
        Folder = Context.Folder(TProgramFolder::Data) + QStringLiteral("/pictures");
        QDir().mkpath(Folder);
        TSpmform::AnswerHook = [this](TSpmform& Box) {
            Questions << Box.Text();
            return Answer;
        };
    }
    // The hook is cleared and the box and dialog are destroyed before the old shell services come
    // back, so nothing reaches the TStandInTrash after this.
    ~PictureBoxTest() override
    {
        TSpmform::AnswerHook = nullptr;
        Box.reset();
        Folders.reset();
        SetShellServices(std::move(FOldShell));
    }

    QString File(const char* Name) const { return Folder + u'/' + QString::fromUtf8(Name); }

    // The box shown over Folder, its thumbnails made.
    void MakeBox()
    {
        // The box is shown and events are processed before the folder is chosen, so the panel has
        // its size when the thumbnails are made.
        Box = std::make_unique<TGalForm>(Context);
        Folders = std::make_unique<TBibform>(Context);
        Box->SetDialogs(Folders.get());
        Box->resize(600, 260);
        Box->show();
        QApplication::processEvents();
        ChooseFolder(Folder);
    }
    void ChooseFolder(const QString& Chosen)
    {
        // OnShowModal runs in place of the dialog's modal loop: it picks the folder and accepts.
        // NytBibKnapClick opens the dialog, and FinishLoading runs the thumbnail loading to its
        // end before returning.
        Folders->OnShowModal = [Chosen](TBibform* Dialog) {
            Dialog->ChooseFolder(Chosen);
            Dialog->accept();
            return int(QDialog::Accepted);
        };
        Box->NytBibKnapClick();
        Box->BibPanel->FinishLoading();
    }

    TFakeWindowContext Context;
    TMessageServiceScope FMessageScope;
    TScriptedMessageService* Messages = nullptr;
    TStandInTrash* Trash = nullptr;
    std::unique_ptr<TShellServices> FOldShell;
    QString Folder;
    std::unique_ptr<TGalForm> Box;
    std::unique_ptr<TBibform> Folders;
    QStringList Questions;
    // Questions are answered yes unless a test changes this.
    int Answer = mrYes;
};

// ---- the thumbnail ----

TEST(ThumbnailPlaceTest, ShrinksNeverEnlargesAndCentres)
{
    struct TCase
    {
        const char* Name;
        int Width, Height;
        bool Scale, Centrer;
        TRect Expected;
    };
    // Small picture: (104 − 50) / 2 = 27 and (87 − 30) / 2 = 28.5, which becomes 28. Tall picture:
    // 79 / 790 = 0.1 gives 10 × 79, placed from x = (104 − 10) / 2 = 47 and y = 4. Not centred, a
    // picture starts at the margin (4, 4). Unscaled, it keeps its full size at (0, 0) even when
    // centring is asked for.
    const TCase Cases[] = {
        // 104 x 87 with margin 4 leaves 96 x 79; the factor 0.048 gives 96 x 48.
        { "wide picture shrunk", 2000, 1000, true, true, Rect(4, 19, 100, 67) },
        { "small picture kept", 50, 30, true, true, Rect(27, 28, 77, 58) },
        { "not centred", 50, 30, true, false, Rect(4, 4, 54, 34) },
        { "unscaled at the corner", 2000, 1000, false, true, Rect(0, 0, 2000, 1000) },
        { "tall picture shrunk", 100, 790, true, true, Rect(47, 4, 57, 83) },
    };
    for (const TCase& Case : Cases) {
        const TRect R = ThumbnailPlace(QSize(104, 87), 4, Case.Width, Case.Height, Case.Scale, Case.Centrer);
        EXPECT_EQ(R.Left, Case.Expected.Left) << Case.Name;
        EXPECT_EQ(R.Top, Case.Expected.Top) << Case.Name;
        EXPECT_EQ(R.Right, Case.Expected.Right) << Case.Name;
        EXPECT_EQ(R.Bottom, Case.Expected.Bottom) << Case.Name;
    }
}

TEST_F(PictureBoxTest, ThumbnailsHoldThePicturesWhereTheGeometrySays)
{
    WriteBmp(File("big.bmp"), 2000, 1000, clRed);
    WriteBmp(File("small.bmp"), 50, 30, clBlue);
    TRammeFeltX Frame; // frame width 1, no gaps, no margin: the field is the frame plus W x H
    Frame.SetAfstandLodret(0);
    Frame.SetAfstandVandret(0);
    TBibPan Panel;
    Panel.SetRammeFelt(&Frame);
    Panel.SetIndreMargen(4);
    Panel.SetFeltFarve(clGray);
    Panel.SetBibliotek(Folder);
    Panel.resize(106, 89);
    Panel.show();
    QApplication::processEvents();
    // Fields of 106 x 89 make W x H = 104 x 87 inside their frame.
    Panel.resize(2 * 106 - Panel.FeltBredde(), 2 * 89 - Panel.FeltHojde());
    Panel.ComputeFieldLayout();
    // These asserts confirm the fields came out at 106 × 89 before any pixel is read.
    ASSERT_EQ(Panel.FeltBredde(), 106);
    ASSERT_EQ(Panel.FeltHojde(), 89);
    Panel.NytBibliotek(Folder);
    Panel.FinishLoading();
    ASSERT_EQ(Panel.ThumbnailSize(), QSize(103, 86));
    ASSERT_EQ(Panel.BibList().Count(), 2);
    EXPECT_EQ(Panel.GetBredde(0), 2000);
    EXPECT_EQ(Panel.GetHojde(0), 1000);

    struct TPixel
    {
        int Index, X, Y;
        TColor Expected;
    };
    // Each picture's first and last pixels are checked, along with the pixel just outside each
    // edge, which shows the grey field colour. Rect Right and Bottom are exclusive, so the big
    // picture's last pixel is (99, 66).
    const TPixel Pixels[] = {
        { 0, 4, 19, clRed }, { 0, 99, 66, clRed }, { 0, 3, 19, clGray }, { 0, 4, 18, clGray },
        { 0, 100, 66, clGray }, { 0, 99, 67, clGray }, // big: 96 x 48 from (4, 19)
        { 1, 27, 28, clBlue }, { 1, 76, 57, clBlue }, { 1, 26, 28, clGray }, { 1, 27, 27, clGray },
        { 1, 77, 57, clGray }, { 1, 76, 58, clGray }, // small: 50 x 30 from (27, 28)
    };
    for (const TPixel& P : Pixels)
        EXPECT_EQ(ThumbPixel(Panel, P.Index, P.X, P.Y), P.Expected)
            << "thumbnail " << P.Index << " at " << P.X << "," << P.Y;
}

// ---- the listing ----

TEST_F(PictureBoxTest, ListsPictureFilesByKindThenNameWithoutCase)
{
    WriteBmp(File("b.BMP"), 4, 4, clRed);
    WriteJpegFile(File("PHOTO.JPG"), 40, 30);
    WriteJpegFile(File("a.jpg"), 8, 6);
    WriteJpegFile(File("my.photo.jpg"), 8, 6);
    ASSERT_TRUE(WriteBytes(File("broken.jpg"), "no picture at all"));
    ASSERT_TRUE(WriteBytes(File("notes.txt"), "x"));
    ASSERT_TRUE(QDir().mkpath(File("folder.jpg")));
    const QString LongName = QStringLiteral("a picture whose name is longer than thirty-two characters.bmp");
    WriteBmp(Folder + u'/' + LongName, 3, 2, clBlue);
    QFile::copy(FixturePath(QStringLiteral("ico/bits24.ico")), File("c.ico"));

    // Bitmaps come first, then JPEGs, then icons. Within each kind, names are sorted without case,
    // so "a picture…" comes before "b.BMP" and "my.photo.jpg" before "PHOTO.JPG". notes.txt and
    // the folder named folder.jpg are left out; the unreadable broken.jpg is kept.
    EXPECT_EQ(TBibPan::ListFiles(Folder, ftBegge),
        QStringList(
            { LongName, QStringLiteral("b.BMP"), QStringLiteral("a.jpg"), QStringLiteral("broken.jpg"),
                QStringLiteral("my.photo.jpg"), QStringLiteral("PHOTO.JPG"), QStringLiteral("c.ico") }));
    EXPECT_EQ(TBibPan::ListFiles(Folder, ftJpg).size(), 4);
    EXPECT_EQ(TBibPan::ListFiles(Folder, ftIco), QStringList({ QStringLiteral("c.ico") }));
    // An empty folder name lists nothing.
    EXPECT_TRUE(TBibPan::ListFiles(QString(), ftBegge).isEmpty());

    MakeBox();
    TBibPan& Panel = *Box->BibPanel;
    ASSERT_EQ(Panel.AntalIalt(), 7);
    EXPECT_EQ(Panel.BibList().Count(), 7) << "every file has a thumbnail, the unreadable one too";
    EXPECT_EQ(Box->antalEdit->text(), QStringLiteral("7"));
    struct TSize
    {
        int Index, Width, Height;
    };
    // Index 3 is broken.jpg, which reports 0 × 0; index 0 is the long name at 3 × 2; 4 and 5 are
    // the two readable JPEGs.
    for (const TSize& S : { TSize { 0, 3, 2 }, TSize { 3, 0, 0 }, TSize { 4, 8, 6 }, TSize { 5, 40, 30 } }) {
        EXPECT_EQ(Panel.GetBredde(S.Index), S.Width) << Panel.GetFilnavn(S.Index, false).toStdString();
        EXPECT_EQ(Panel.GetHojde(S.Index), S.Height) << Panel.GetFilnavn(S.Index, false).toStdString();
    }
    EXPECT_EQ(Panel.GetFilnavn(0, true), Folder + u'/' + LongName) << "names are kept whole";

    // The mouse over a field names the file and its size; a click chooses it.
    Panel.OnMusOver(&Panel, 5);
    EXPECT_EQ(Context.Hints.last(), QStringLiteral("PHOTO.JPG (40x30)"));
    Box->Select(5);
    EXPECT_EQ(Box->Navnfelt->text(), QStringLiteral("PHOTO.JPG"));
    EXPECT_EQ(Box->Breddefelt->text(), QStringLiteral("40"));
    EXPECT_EQ(Box->Hojdefelt->text(), QStringLiteral("30"));
    EXPECT_TRUE(Box->AOpenPic->isEnabled());
    EXPECT_TRUE(Box->OpenSelected());
    // Opening goes through the context, which records the full path.
    EXPECT_EQ(Context.Opened, QStringList({ File("PHOTO.JPG") }));
}

TEST_F(PictureBoxTest, ProgressRunsWithTheThumbnailsAndClosingStopsIt)
{
    for (const char* Name : { "1.bmp", "2.bmp", "3.bmp", "4.bmp" })
        WriteBmp(File(Name), 8, 8, clRed);
    MakeBox();
    std::vector<int> Progress;
    int Loaded = 0;
    TBibPan& Panel = *Box->BibPanel;
    // The box's own handlers are kept and called after recording, so the box still shows progress
    // and the loaded state.
    const auto Forward = Panel.OnProgress;
    Panel.OnProgress = [&](TBibPan* Sender, std::uint8_t Procent) {
        Progress.push_back(Procent);
        Forward(Sender, Procent);
    };
    const auto Done = Panel.OnLoaded;
    Panel.OnLoaded = [&](TBibPan* Sender) {
        ++Loaded;
        Done(Sender);
    };
    Box->BibKnapClick();
    EXPECT_TRUE(Box->MedStep());
    EXPECT_FALSE(Box->BibKnap->isEnabled()) << "no second reading while one runs";
    EXPECT_FALSE(Box->NytBibKnap->isEnabled());
    Panel.FinishLoading();
    // Four files give a 0 at the start, then 25 more per file.
    EXPECT_EQ(Progress, std::vector<int>({ 0, 25, 50, 75, 100 }));
    EXPECT_EQ(Loaded, 1);
    EXPECT_EQ(Box->StepPan->Tekst(), QStringLiteral("100%"));
    EXPECT_FALSE(Box->MedStep());
    EXPECT_TRUE(Box->BibKnap->isEnabled());

    // The event loop makes the thumbnails while the box answers; closing it stops them.
    Box->BibKnapClick();
    ASSERT_TRUE(Panel.Loading());
    QApplication::processEvents();
    Box->close();
    // The count is taken right after closing; the later event rounds must add no thumbnails.
    const int Made = Panel.BibList().Count();
    EXPECT_LT(Made, 4);
    for (int I = 0; I < 5; ++I)
        QApplication::processEvents();
    EXPECT_EQ(Panel.BibList().Count(), Made);
    EXPECT_FALSE(Panel.Loading());
    EXPECT_FALSE(Box->MedStep());
    // A single space stands in the hint line once the loading stops.
    EXPECT_EQ(Context.Hints.last(), QStringLiteral(" "));
}

// ---- the counts ----

TEST_F(PictureBoxTest, ColumnAndRowCountsStayBetweenOneAndWhatTheBoxHolds)
{
    WriteBmp(File("a.bmp"), 8, 8, clRed);
    // Both counts start at 1, so the first minus is already at the limit and only shows a hint.
    Context.Options.GBoxV = 1;
    Context.Options.GBoxL = 1;
    MakeBox();
    Box->ColumnsMinus();
    EXPECT_EQ(Box->AntalV(), 1);
    EXPECT_EQ(Box->BVedit->text(), QStringLiteral("1"));
    EXPECT_EQ(Context.Hints.last(), QStringLiteral("Et felt er mindste feltantal"));
    Box->RowsMinus();
    EXPECT_EQ(Box->AntalL(), 1);

    // MostColumns is the upper bound; Most + 3 presses go past it and stop there.
    const int Most = Box->BibPanel->MostColumns();
    ASSERT_GT(Most, 1);
    for (int I = 0; I < Most + 3; ++I)
        Box->ColumnsPlus();
    EXPECT_EQ(Box->AntalV(), Most);
    EXPECT_EQ(Context.Hints.last(), QStringLiteral("Der er ikke plads til flere felter"));
    Box->RowsPlus();
    // Reading the folder again stores the current counts in the options: Most columns and 2 rows.
    Box->BibKnapClick();
    Box->BibPanel->FinishLoading();
    EXPECT_EQ(Context.Options.GBoxV, Most);
    EXPECT_EQ(Context.Options.GBoxL, 2);
    const QSize Thumb = Box->BibPanel->ThumbnailSize();
    EXPECT_GE(Thumb.width(), 1);
    EXPECT_GE(Box->BibPanel->FeltBredde(), 4) << "a field still holds its frame and a pixel";
    EXPECT_EQ(Context.Hints.last(), QStringLiteral("Antal billeder: 1"));
}

// ---- insert and open ----

TEST_F(PictureBoxTest, InsertsTheChosenPicturePlainOrTransparent)
{
    // A red square with a white middle; white is the picture's transparent colour.
    auto Stamp = BitmapFromGrid({ "RRRR", "RWWR", "RWWR", "RRRR" }, { { clRed, 'R' }, { clWhite, 'W' } });
    ASSERT_TRUE(Stamp->SaveToFile(File("stamp.bmp")));
    MakeBox();
    EXPECT_FALSE(Box->AInsPic->isEnabled()) << "no picture window";

    // Each pass inserts into a fresh blue 20 × 20 picture, first plainly and then transparently.
    for (const bool Transparent : { false, true }) {
        auto Pic = MakePic(20, 20, clBlue);
        Context.SetActive(Pic.get());
        Box->transCheck->setChecked(Transparent);
        Box->Select(0);
        EXPECT_TRUE(Box->AInsPic->isEnabled());
        Box->ActOnSelected(); // no selection: inserted in its own size at the focus corner
        Pic->FjernFocus();
        const TBitmap& P = Pic->GetPicture();
        // (0, 0) is the stamp's red edge. (1, 1) is its white middle, which shows the blue
        // underneath when inserted transparently. (4, 4) lies outside the 4 × 4 stamp.
        EXPECT_EQ(P.Canvas().Pixels(0, 0), clRed) << Transparent;
        EXPECT_EQ(P.Canvas().Pixels(1, 1), Transparent ? clBlue : clWhite) << Transparent;
        EXPECT_EQ(P.Canvas().Pixels(4, 4), clBlue) << Transparent;
        EXPECT_FALSE(Pic->MetaTrans()) << "the picture's own flag is put back";
        Context.SetActive(nullptr);
    }

    // Without a picture window a double click opens the file.
    Box->ActOnSelected();
    EXPECT_EQ(Context.Opened, QStringList({ File("stamp.bmp") }));
}

TEST_F(PictureBoxTest, OpensOneOrAllAndTellsWhenNothingIsChosen)
{
    WriteBmp(File("a.bmp"), 4, 4, clRed);
    MakeBox();
    // With only one picture "open all" is off, and with nothing chosen opening fails with a hint.
    EXPECT_FALSE(Box->AOpenAll->isEnabled()) << "one picture";
    EXPECT_FALSE(Box->OpenSelected());
    EXPECT_EQ(Context.Hints.last(), QStringLiteral("Der er ikke valgt et billede"));

    WriteBmp(File("b.bmp"), 4, 4, clRed);
    WriteJpegFile(File("c.jpg"), 4, 4);
    Box->BibKnapClick();
    Box->BibPanel->FinishLoading();
    EXPECT_TRUE(Box->AOpenAll->isEnabled());
    Box->AOpenAll->trigger();
    // All three are opened in listing order, and the last one opened stays chosen.
    EXPECT_EQ(Context.Opened, QStringList({ File("a.bmp"), File("b.bmp"), File("c.jpg") }));
    EXPECT_EQ(Box->Filnavn(), File("c.jpg"));

    // A file gone since the reading is not opened.
    QFile::remove(File("c.jpg"));
    EXPECT_FALSE(Box->OpenSelected());
    EXPECT_EQ(Context.Opened.size(), 3);
}

// ---- the wastebasket ----

TEST_F(PictureBoxTest, DeletesToTheWastebasketOnlyAfterYes)
{
    for (const char* Name : { "a.bmp", "b.bmp", "c.bmp" })
        WriteBmp(File(Name), 4, 4, clRed);
    MakeBox();
    Box->Select(1);
    // A No keeps the file; the question names it.
    Answer = mrNo;
    Box->DeleteSelected();
    EXPECT_TRUE(QFileInfo::exists(File("b.bmp")));
    EXPECT_EQ(Questions.last(), QStringLiteral("Skal filen: b.bmp\nslettes til papirkurv?"));

    Answer = mrYes;
    Box->DeleteSelected();
    // The folder is read again after a delete, so the loading is finished before the count is
    // checked.
    Box->BibPanel->FinishLoading();
    EXPECT_FALSE(QFileInfo::exists(File("b.bmp")));
    EXPECT_EQ(Trash->Asked, QStringList({ QStringLiteral("b.bmp") }));
    EXPECT_EQ(Box->BibPanel->AntalIalt(), 2);
    EXPECT_TRUE(Box->Filnavn().isEmpty());
    EXPECT_FALSE(Box->ADelete->isEnabled());

    Context.English = true;
    // The English question appears once the language is switched. Deleting everything also empties
    // the count and sets the clip counter back to 0.
    Box->SetSprog(true);
    Box->DeleteAll();
    Box->BibPanel->FinishLoading();
    EXPECT_EQ(Questions.last(), QStringLiteral("All files\nwill be deleted! Continue?"));
    EXPECT_EQ(Box->BibPanel->AntalIalt(), 0);
    EXPECT_EQ(Box->antalEdit->text(), QStringLiteral("0"));
    EXPECT_EQ(Context.KlipbordCount, 0) << "the clips start again from 1";
    EXPECT_FALSE(Box->ADeleteAll->isEnabled());
    EXPECT_EQ(
        QDir(Context.Folder(TProgramFolder::Data) + QStringLiteral("/trash")).entryList(QDir::Files).size(),
        3)
        << "nothing is deleted for good";
}

TEST_F(PictureBoxTest, AFailingWastebasketIsReportedAndTheListStays)
{
    for (const char* Name : { "a.bmp", "b.bmp" })
        WriteBmp(File(Name), 4, 4, clRed);
    MakeBox();
    // Refused requests are reported through the message service with the shell's error text, and
    // the file stays listed and chosen.
    Trash->Refuse = true;
    Box->Select(0);
    Box->DeleteSelected();
    ASSERT_EQ(Messages->Requests.size(), 1u);
    EXPECT_TRUE(
        Messages->Requests[0].Text.startsWith(QStringLiteral("Filen kunne ikke flyttes til papirkurven!")));
    EXPECT_TRUE(Messages->Requests[0].Text.contains(QStringLiteral("the wastebasket is full")));
    EXPECT_TRUE(QFileInfo::exists(File("a.bmp")));
    EXPECT_EQ(Box->Filnavn(), File("a.bmp")) << "still chosen: nothing happened to it";
    EXPECT_EQ(Box->BibPanel->AntalIalt(), 2);

    Box->DeleteAll();
    ASSERT_EQ(Messages->Requests.size(), 2u);
    // The report for "delete all" names each file on its own line.
    EXPECT_TRUE(Messages->Requests[1].Text.contains(QStringLiteral("a.bmp\nb.bmp")));
    EXPECT_EQ(Box->BibPanel->AntalIalt(), 2);
}

// ---- the shared transparency box, the folder dialog, the texts ----

TEST_F(PictureBoxTest, TheTwoTransparencyBoxesShowOneState)
{
    // The shared flag starts as true, so both boxes show it checked. Because each box is set as
    // the other's twin, toggling either box changes the other and the shared flag.
    Context.Shared.transInsert = true;
    MakeBox();
    TKlicheform Cliches(Context);
    Cliches.EnsureBuilt();
    Box->SetTwin(&Cliches);
    Cliches.SetTwin(Box.get());
    EXPECT_TRUE(Box->transCheck->isChecked()) << "the remembered state";
    EXPECT_TRUE(Cliches.transCheck->isChecked());
    Cliches.transCheck->setChecked(false);
    EXPECT_FALSE(Box->transCheck->isChecked());
    EXPECT_FALSE(Context.Shared.transInsert);
    Box->transCheck->setChecked(true);
    EXPECT_TRUE(Cliches.transCheck->isChecked());
    EXPECT_TRUE(Context.Shared.transInsert);
}

TEST_F(PictureBoxTest, TheFolderDialogListsPicturesAndKeepsTheFolderOnCancel)
{
    WriteBmp(File("a.BMP"), 30, 20, clRed);
    ASSERT_TRUE(WriteBytes(File("b.txt"), "x"));
    ASSERT_TRUE(QDir().mkpath(File("sub.bmp")));
    TBibform Dialog(Context);
    Dialog.SetBibliotek(Folder);
    // Returning at once lets the dialog's contents be checked without a modal loop.
    Dialog.OnShowModal = [](TBibform*) { return int(QDialog::Rejected); };
    EXPECT_EQ(Dialog.ShowModal(), int(QDialog::Rejected));
    EXPECT_EQ(Dialog.Bibliotek(), Folder);
    // Only picture files are listed, capital extensions included; b.txt and the folder sub.bmp are
    // left out.
    ASSERT_EQ(Dialog.FilBox()->count(), 1);
    EXPECT_EQ(Dialog.FilBox()->item(0)->text(), QStringLiteral("a.BMP"));
    EXPECT_TRUE(Dialog.FilEdit()->text().startsWith(QStringLiteral("*.bmp;*.jpg")));
    Dialog.FilBox()->setCurrentRow(0);
    EXPECT_EQ(Dialog.FilEdit()->text(), QStringLiteral("a.BMP"));
    ASSERT_FALSE(Dialog.Preview()->NoBitmap()) << "capitals do not hide the preview";
    EXPECT_EQ(Dialog.Preview()->RealBredde(), 30);

    const QString Other = File("sub.bmp");
    // Choosing a folder and then rejecting keeps the old one. Accepting takes the new one and
    // shows it with native separators.
    Dialog.OnShowModal = [Other](TBibform* D) {
        D->ChooseFolder(Other);
        D->reject();
        return int(QDialog::Rejected);
    };
    Dialog.ShowModal();
    EXPECT_EQ(Dialog.Bibliotek(), Folder) << "cancel keeps the folder";
    Dialog.OnShowModal = [Other](TBibform* D) {
        D->ChooseFolder(Other);
        D->accept();
        return int(QDialog::Accepted);
    };
    Dialog.ShowModal();
    EXPECT_EQ(Dialog.Bibliotek(), Other);
    EXPECT_EQ(Dialog.bibFelt()->text(), QDir::toNativeSeparators(Other));
}

TEST_F(PictureBoxTest, TextsInBothLanguages)
{
    MakeBox();
    struct TText
    {
        const char* Name;
        std::function<QString()> Shown;
        const char *Danish, *English;
    };
    // Each text is read through a lambda, so it is fetched after SetSprog has run.
    const std::vector<TText> Texts = {
        { "caption", [&] { return Box->windowTitle(); }, "Billedboks", "Picturebox" },
        { "BibKnap", [&] { return Box->BibKnap->text(); }, "Bibliotek", "Library" },
        { "NytBibKnap", [&] { return Box->NytBibKnap->text(); }, "Nyt", "New" },
        { "InsKnap", [&] { return Box->InsKnap->text(); }, "Indsæt", "Insert" },
        { "OkKnap", [&] { return Box->OkKnap->text(); }, "Åben", "Open" },
        { "OpenAllKnap", [&] { return Box->OpenAllKnap->text(); }, "Åben alle", "Open all" },
        { "DelKnap", [&] { return Box->DelKnap->text(); }, "Slet fil", "Delete file" },
        { "ADelete", [&] { return Box->ADelete->text(); }, "Slet fil...", "Delete file..." },
        { "tf4", [&] { return Box->tf4->text(); }, "Højde", "Height" },
        { "transCheck", [&] { return Box->transCheck->toolTip(); }, "Indsæt transparent",
            "Insert transparent" },
        { "folder dialog", [&] { return Folders->windowTitle(); }, "Vælg bibliotek", "Choose library" },
        { "its cancel", [&] { return Folders->lukKnap()->text(); }, "Annuller", "Cancel" },
    };
    // English first and then Danish checks the switch in both directions and leaves the box in
    // Danish.
    for (const bool English : { true, false }) {
        Context.English = English;
        Box->SetSprog(English);
        for (const TText& T : Texts)
            EXPECT_EQ(T.Shown(), QString::fromUtf8(English ? T.English : T.Danish)) << T.Name;
    }
    QEvent Enter(QEvent::Enter);
    // Entering the plus button shows its hint in Danish, the language last set, and leaving clears
    // the hint to an empty string.
    QApplication::sendEvent(Box->BVknapPlus, &Enter);
    EXPECT_EQ(Context.Hints.last(), QStringLiteral("Forøg antal felter vandret."));
    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(Box->BVknapPlus, &Leave);
    EXPECT_EQ(Context.Hints.last(), QString());
}

} // namespace
