// The main window's file commands: new pictures from the "Nyt" sheet, open, save and save
// as, the failure messages, the enable rules, the picture information and the wallpaper.
#include "app/Main.h"
#include "app/NewSheet.h"
#include "app/VimloUnit.h"
#include "lists/MenuFiler.h"
#include "platform/Messages.h"
#include "platform/PictureMemory.h"
#include "platform/Shell.h"
#include "windows/PicInfUnit.h"
#include "windows/SpmBox.h"

#include "MainWindowScope.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

// Readable names in failure messages.
void PrintTo(const QString& Text, std::ostream* Out)
{
    *Out << '"' << Text.toStdString() << '"';
}

namespace {

// A main window with scripted messages, a fake desktop and dialogs that answer from the
// test's fields.
class FileCommandsTest : public ::testing::Test
{
protected:
    // Each test gets a fresh main window under a US English default locale, with a clipboard
    // folder and a pictures folder under the test root. Both file dialogs are replaced by lambdas
    // that record their arguments and return OpenAnswer or SaveAnswer. The tests below treat an
    // empty answer as a cancelled dialog.
    void SetUp() override
    {
        ASSERT_TRUE(FRoot.IsValid());
        // This default locale has a thousands separator, which PictureInformationRows relies on to
        // show that the size rows never use one. TearDown restores the C locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Main = std::make_unique<TMainform>();
        Main->CreateToolWindows();
        Main->Opstart = false; // as after the first show: the magnifier may be switched on
        Main->KlipbordBib = FRoot.Path(QStringLiteral("Klip"));
        QDir().mkpath(Main->KlipbordBib);
        Pictures = FRoot.Path(QStringLiteral("Pics"));
        QDir().mkpath(Pictures);
        // Each call appends its title and folder, so a test can count the dialogs from the list
        // sizes. The filter is overwritten, so only the last one is kept.
        Main->OnOpenDialog = [this](TMainform*, const QString& Title, const QString& Filter,
                                 const QString& Folder, bool MultiSelect) {
            OpenTitles << Title;
            OpenFilter = Filter;
            OpenFolders << Folder;
            LastMultiSelect = MultiSelect;
            return OpenAnswer;
        };
        // FilterIndex comes by reference. The lambda records the index the main window proposes
        // and leaves it unchanged.
        Main->OnSaveDialog = [this](TMainform*, const QString& Title, const QString& Filter,
                                 const QString& FileName, int& FilterIndex) {
            SaveTitles << Title;
            SaveFilter = Filter;
            SaveProposed << FileName;
            SaveFilterIndexes << FilterIndex;
            return SaveAnswer;
        };
        // The book starts on page 0. There the first Ctrl+N makes pictures instead of only turning
        // the page, as FirstCtrlNOnAnotherPageOnlyTurnsTheBook shows.
        ASSERT_NE(Main->NewSheet, nullptr);
        ASSERT_NE(Main->topBog, nullptr);
        Main->topBog->setCurrentIndex(0);
    }

    // ShowHook and AnswerHook are static members, so they are cleared here or they would answer
    // for the next test. The window is destroyed and pending deletes run before the locale goes
    // back to C.
    void TearDown() override
    {
        TInfForm::ShowHook = nullptr;
        TSpmform::AnswerHook = nullptr;
        Main.reset();
        ProcessDeletes();
        QLocale::setDefault(QLocale::c());
    }

    // Finds an action by its object name. An unknown name fails the test but still returns null,
    // so callers that go on must check the result.
    TMainAction* Act(const char* Name)
    {
        TMainAction* A = Main->Action(QString::fromLatin1(Name));
        EXPECT_NE(A, nullptr) << Name;
        return A;
    }

    // Calls Update first, so the state reflects the current windows and not the last idle update.
    bool Enabled(const char* Name)
    {
        TMainAction* A = Act(Name);
        A->Update();
        return A->isEnabled();
    }

    // Runs the command as the user would: the idle update has set its state beforehand.
    void Trigger(const char* Name)
    {
        // UpdateActions sets every action's state as the idle handler would. QAction::trigger does
        // nothing on a disabled action, so without this step a command could be refused because of
        // stale state.
        Main->UpdateActions();
        if (TMainAction* A = Act(Name))
            A->trigger();
        // Runs the pending deletions, so that windows closed by the command are gone from
        // PictureWindows and GForm at the next check.
        ProcessDeletes();
    }

    // Fills the "Nyt" sheet and presses "Nyt billede".
    void NewPictures(
        const QString& Width, const QString& Height, const QString& Count, int FileType = 0, bool Pal = false)
    {
        // The fields take the caller's raw strings, so a test can pass empty or zero text.
        // SetFileType selects 0 for bmp, 1 for jpg and 2 for ico, as the expected names below
        // show.
        TNewSheet& Sheet = *Main->NewSheet;
        Sheet.Edit1->setText(Width);
        Sheet.Edit2->setText(Height);
        Sheet.Edit3->setText(Count);
        Sheet.SetFileType(FileType);
        Sheet.palCheck->setChecked(Pal);
        Trigger("ANewVimlo");
    }

    // A picture file of Width x Height made through a new picture and Save As.
    QString MakeFile(const QString& Name, int Width = 4, int Height = 3)
    {
        // Each call makes one window, saves it through SaveAsDialog with the wanted path as the
        // answer, then closes it. The result is a file, plus entries in the recent lists, and no
        // open picture window.
        NewPictures(QString::number(Width), QString::number(Height), QStringLiteral("1"));
        TVimloform* Form = Main->GForm;
        EXPECT_NE(Form, nullptr);
        if (!Form)
            return {};
        SaveAnswer = Pictures + u'/' + Name;
        EXPECT_TRUE(Main->SaveAsDialog(Form));
        // SaveAsDialog has just cleared the modified flag, so the close asks no question.
        Form->Frame()->close();
        ProcessDeletes();
        // Cleared so that a later dialog the test did not prepare answers as cancelled.
        SaveAnswer.clear();
        return Pictures + u'/' + Name;
    }

    // The texts of the messages the scripted service was asked to show since its last clear, in
    // request order.
    QStringList MessageTexts() const
    {
        QStringList Texts;
        for (const TMessageRequest& Request : Messages->Requests)
            Texts << Request.Text;
        return Texts;
    }

    // The PNavn of each picture window in PictureWindows order. This is the bare file name, or the
    // UdenNavn name of a new picture.
    QStringList Names() const
    {
        QStringList Result;
        for (TVimloform* Form : Main->PictureWindows())
            Result << Form->PNavn;
        return Result;
    }

    // Scope owns the root, the scripted messages and the recording shell. It is declared before
    // Main, so it outlives the window even if Main were not reset in TearDown.
    TMainWindowScope Scope;
    TRootScope& FRoot = Scope.Root;
    TScriptedMessageService* Messages = Scope.Messages;
    TRecordingShell* Shell_ = Scope.Shell;
    std::unique_ptr<TMainform> Main;
    QString Pictures;

    // Answers the fake dialogs return, and what they were asked. Tests set the answers before a
    // command and read the records after it.
    QStringList OpenAnswer;
    QStringList OpenTitles;
    QStringList OpenFolders;
    bool LastMultiSelect = false;
    QString OpenFilter;
    QString SaveAnswer;
    QString SaveFilter;
    QStringList SaveTitles;
    QStringList SaveProposed;
    QList<int> SaveFilterIndexes;
};

// ---- new pictures ----

TEST_F(FileCommandsTest, NewPicturesTakeTheSheetsSizeCountAndType)
{
    // The numbering of new names continues across cases: the two bmp pictures take 1 and 2, and
    // the jpg after them takes 3. A count of 0 makes no window, and the checks after the loop show
    // it gives no message either.
    struct TCase
    {
        int FileType;
        const char* Count;
        QStringList Expected;
    };
    const TCase Cases[] = {
        { 0, "2", { QStringLiteral("UdenNavn1.bmp"), QStringLiteral("UdenNavn2.bmp") } },
        { 1, "1", { QStringLiteral("UdenNavn3.jpg") } },
        { 0, "0", {} },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Count);
        // Only the windows added by this case are compared, found by removing the names that
        // existed before it.
        const QStringList Before = Names();
        NewPictures(
            QStringLiteral("30"), QStringLiteral("20"), QString::fromLatin1(Case.Count), Case.FileType);
        QStringList Made = Names();
        for (const QString& Name : Before)
            Made.removeOne(Name);
        Made.sort();
        EXPECT_EQ(Made, Case.Expected);
        for (const QString& Name : Case.Expected)
            EXPECT_TRUE(Main->TabTexts().contains(Name)) << Name.toStdString();
    }
    // GForm is the picture from the last case that made one, at 30x20. Opt keeps that size as the
    // new width and height.
    ASSERT_NE(Main->GForm, nullptr);
    EXPECT_EQ(Main->GForm->Image->Picture().Width(), 30);
    EXPECT_EQ(Main->GForm->Image->Picture().Height(), 20);
    EXPECT_EQ(Main->Opt.GBredde, 30);
    EXPECT_EQ(Main->Opt.GHojde, 20);
    EXPECT_FALSE(Main->NewImage);
    EXPECT_TRUE(Main->GForm->Frame()->isMaximized());
    EXPECT_TRUE(MessageTexts().isEmpty());
}

TEST_F(FileCommandsTest, IconPicturesSwitchTheMagnifierOnAndThePaletteShowsTheStrip)
{
    // Both limits are set to 36, larger than the 16-pixel icons made next.
    Main->Opt.ZmaxW = 36;
    Main->Opt.ZmaxH = 36;
    // Type 2 with the pal box checked makes three icon windows. Each one shows the magnifier
    // beside it, with AntalV and FeltDim both equal to the icon's side of 16.
    NewPictures(QStringLiteral("16"), QStringLiteral("16"), QStringLiteral("3"), 2, true);
    const QList<TVimloform*> Forms = Main->PictureWindows();
    ASSERT_EQ(Forms.size(), 3);
    for (TVimloform* Form : Forms) {
        EXPECT_TRUE(Form->PNavn.endsWith(QStringLiteral(".ico"))) << Form->PNavn.toStdString();
        EXPECT_TRUE(Form->MiniPix()) << Form->PNavn.toStdString();
        EXPECT_TRUE(Form->MiniPic->isVisibleTo(Form)) << "the magnifier shows the icon beside it";
        EXPECT_EQ(Form->MiniPic->Felter().AntalV(), 16);
        EXPECT_EQ(Form->MiniPic->Felter().FeltDim(), 16);
    }
    ASSERT_NE(Main->iconRamme, nullptr);
    EXPECT_FALSE(Main->iconRamme->isHidden());
}

TEST_F(FileCommandsTest, PaletteCheckBoxShowsOnlyForIcons)
{
    QCheckBox* Pal = Main->NewSheet->palCheck;
    // Only type 2, the icon type, shows the box. The bmp and jpg types hide it.
    for (const auto& [Type, Shown] :
        { std::pair { 2, true }, std::pair { 0, false }, std::pair { 1, false } }) {
        Main->NewSheet->SetFileType(Type);
        EXPECT_EQ(!Pal->isHidden(), Shown) << "type " << Type;
    }
}

// With the book on page 4, the first trigger only switches to page 0 and makes no picture, even
// though the sheet is filled. A second trigger on page 0 makes one.
TEST_F(FileCommandsTest, FirstCtrlNOnAnotherPageOnlyTurnsTheBook)
{
    Main->topBog->setCurrentIndex(4);
    NewPictures(QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("1"));
    EXPECT_EQ(Main->topBog->currentIndex(), 0);
    EXPECT_TRUE(Main->PictureWindows().isEmpty());
    Trigger("ANewVimlo");
    EXPECT_EQ(Main->PictureWindows().size(), 1);
}

TEST_F(FileCommandsTest, BadSizesAreRefusedWithAMessageAndNoWindow)
{
    struct TCase
    {
        const char* Width;
        const char* Height;
        const char* Count;
    };
    // Each case has one empty or zero field, or a product too large. 9999 x 9999 x 99 is about 9.9
    // billion pixels, although each value alone is allowed.
    const TCase Cases[] = {
        { "", "200", "1" }, { "200", "", "1" }, { "0", "200", "1" }, { "200", "0", "1" },
        { "200", "200", "" }, { "9999", "9999", "99" }, // each allowed, far too many pixels together
    };
    // GBredde is set to 77 so that each refusal can be seen to leave the stored width alone. Only
    // pictures actually made update it.
    Main->Opt.GBredde = 77;
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Width) + "x" + Case.Height + " * " + Case.Count);
        Messages->Requests.clear();
        NewPictures(QString::fromLatin1(Case.Width), QString::fromLatin1(Case.Height),
            QString::fromLatin1(Case.Count));
        EXPECT_EQ(Messages->Requests.size(), 1u);
        EXPECT_TRUE(Main->PictureWindows().isEmpty());
        EXPECT_EQ(Main->Opt.GBredde, 77);
    }
}

// Inserting "1a-2345" one character at a time keeps only the digits, cut to the field's length:
// 1234 in the width and height fields, 12 in the other three.
TEST_F(FileCommandsTest, SheetFieldsTakeDigitsOnlyUpToTheirLength)
{
    struct TCase
    {
        QLineEdit* Field;
        int MaxLength;
    };
    TNewSheet& Sheet = *Main->NewSheet;
    for (const TCase& Case : { TCase { Sheet.Edit1, 4 }, TCase { Sheet.Edit2, 4 }, TCase { Sheet.Edit3, 2 },
             TCase { Sheet.Edit4, 2 }, TCase { Sheet.Edit5, 2 } }) {
        SCOPED_TRACE(Case.Field->objectName().toStdString());
        Case.Field->clear();
        Case.Field->setFocus();
        for (const QChar C : QStringLiteral("1a-2345"))
            Case.Field->insert(C);
        EXPECT_EQ(Case.Field->text(), QStringLiteral("12345").left(Case.MaxLength));
    }
}

// ---- open ----

TEST_F(FileCommandsTest, OpenReadsEveryChosenFileInOrder)
{
    // Both files are made and closed first, so the open starts from no windows. The answer lists B
    // before A, and the windows open in that order. The last one opened, A, becomes GForm, and the
    // recent list puts it first: A at index 0, B at index 1.
    const QString A = MakeFile(QStringLiteral("a.bmp"), 5, 4);
    const QString B = MakeFile(QStringLiteral("b.jpg"), 7, 6);
    ASSERT_TRUE(Main->PictureWindows().isEmpty());
    OpenAnswer = { B, A };
    Trigger("AOpenVimlo");
    EXPECT_TRUE(LastMultiSelect);
    // One multi-select dialog serves the whole open, so exactly one title is recorded.
    EXPECT_EQ(OpenTitles, QStringList { QStringLiteral("Load picture") });
    EXPECT_EQ(Names(), (QStringList { QStringLiteral("b.jpg"), QStringLiteral("a.bmp") }));
    EXPECT_EQ(Main->TabTexts(), (QStringList { QStringLiteral("b.jpg"), QStringLiteral("a.bmp") }));
    ASSERT_NE(Main->GForm, nullptr);
    EXPECT_EQ(Main->GForm->PNavn, QStringLiteral("a.bmp"));
    EXPECT_EQ(Main->GForm->Image->Picture().Width(), 5);
    ASSERT_NE(Main->Reopen, nullptr);
    EXPECT_EQ(Main->Reopen->GetFilnavn(0), A);
    EXPECT_EQ(Main->Reopen->GetFilnavn(1), B);
    EXPECT_TRUE(MessageTexts().isEmpty());
}

// Shell_ records what the desktop is told. The save in MakeFile adds A once and the open adds it
// again, so repeats are kept. AClearDoc clears the desktop's list through the shell. With
// ClearError set, one message appears and it ends with that error text.
TEST_F(FileCommandsTest, OpenAndSaveReachTheDesktopsRecentListAndClearRemovesOnlyOurs)
{
    const QString A = MakeFile(QStringLiteral("a.bmp"));
    EXPECT_EQ(Shell_->Recent, QStringList { A }) << "a save adds the file";
    OpenAnswer = { A };
    Trigger("AOpenVimlo");
    EXPECT_EQ(Shell_->Recent, (QStringList { A, A })) << "an open adds it again";

    Trigger("AClearDoc");
    EXPECT_EQ(Shell_->RecentClears, 1);
    EXPECT_TRUE(MessageTexts().isEmpty());
    Shell_->ClearError = QStringLiteral("read-only");
    Trigger("AClearDoc");
    ASSERT_EQ(MessageTexts().size(), 1);
    EXPECT_TRUE(MessageTexts()[0].endsWith(QStringLiteral("read-only")));
}

TEST_F(FileCommandsTest, PngPicturesAreOfferedOpenedAndSaved)
{
    Trigger("AOpenVimlo");
    // The pattern spells each letter in both cases, so the filter matches .png and .PNG names
    // alike.
    const QString Png = QStringLiteral("*.[pP][nN][gG]");
    const QStringList Open = OpenFilter.split(QStringLiteral(";;"));
    // The open filter has five entries separated by ";;". The all-files entry comes first and PNG
    // is the last, at position 4.
    ASSERT_EQ(Open.size(), 5) << OpenFilter.toStdString();
    EXPECT_TRUE(Open[0].startsWith(QLatin1String("Alle (")) && Open[0].contains(Png))
        << OpenFilter.toStdString();
    EXPECT_EQ(Open[4], QStringLiteral("PNG Image File (%1)").arg(Png));

    const QString File = Pictures + QStringLiteral("/rgba.png");
    ASSERT_TRUE(QFile::copy(FixturePath(QStringLiteral("png/rgba8.png")), File));
    OpenAnswer = { File };
    Trigger("AOpenVimlo");
    ASSERT_NE(Main->GForm, nullptr);
    EXPECT_EQ(Main->GForm->PNavn, QStringLiteral("rgba.png"));
    EXPECT_EQ(Main->GForm->Image->Picture().Width(), 64);
    EXPECT_EQ(Main->GForm->Image->Picture().Canvas().Pixels(8, 24), clWhite) << "transparent over white";
    EXPECT_TRUE(MessageTexts().isEmpty());

    // Save As proposes the PNG filter for the PNG's name and writes the picture as PNG.
    Main->GForm->Image->SetModified(true);
    // The picture is marked modified first, so the save has something to write and its clearing of
    // the flag can be seen.
    SaveAnswer = Pictures + QStringLiteral("/copy.png");
    Trigger("ASaveVimloAs");
    // The index counts from 1, so 5 is the fifth entry, the PNG entry at position 4 of the split
    // list.
    EXPECT_EQ(SaveFilterIndexes, QList<int> { 5 });
    const QStringList Save = SaveFilter.split(QStringLiteral(";;"));
    ASSERT_EQ(Save.size(), 5);
    EXPECT_EQ(Save[4], QStringLiteral("PNG Image File (%1)").arg(Png));
    QFile Written(SaveAnswer);
    ASSERT_TRUE(Written.open(QIODevice::ReadOnly));
    // Every PNG file begins with the byte 0x89 followed by "PNG", so the file was written as PNG
    // whatever its name.
    EXPECT_TRUE(Written.read(8).startsWith("\x89PNG"));
    EXPECT_FALSE(Main->GForm->Image->Modified());
}

TEST_F(FileCommandsTest, FailedOpenMakesNoWindowAndSaysWhatIsWrong)
{
    struct TCase
    {
        // An empty string is used instead of null, so the loop can test the first character.
        const char* Fixture; // empty: a text file
        const char* Name;
        int Sprog;
        const char* What;
        bool WithReason;
    };
    // Sprog 0 and 1 pick the two message languages. WithReason says whether the reader's own
    // reason must follow the expected text.
    const TCase Cases[] = {
        { "jpeg/truncated.jpg", "cut.jpg", 0,
            "Fejl: Billedet kunne ikke åbnes!\ncut.jpg\nFilen er beskadiget.", true },
        { "jpeg/truncated.jpg", "cut.jpg", 1,
            "Error: The picture could not be opened!\ncut.jpg\nThe file is damaged.", true },
        { "bmp/damaged-not-bmp.bmp", "x.bmp", 1,
            "Error: The picture could not be opened!\nx.bmp\nThe file is damaged.", true },
        { "", "notes.txt", 0,
            "Fejl: Billedet kunne ikke åbnes!\nnotes.txt\nFilen er ikke et billede af en art, Vimlo kan læse "
            "(bmp, jpg, ico eller png).",
            false },
        { "", "notes.txt", 1,
            "Error: The picture could not be opened!\nnotes.txt\nThe file is not a picture of a kind Vimlo "
            "reads "
            "(bmp, jpg, ico or png).",
            false },
        { "jpeg/too_wide.jpg", "wide.jpg", 0,
            "Fejl: Billedet kunne ikke åbnes!\nwide.jpg\nBilledet er for stort.", true },
        { "png/bomb.png", "bomb.png", 0, "Fejl: Billedet kunne ikke åbnes!\nbomb.png\nBilledet er for stort.",
            true },
        { "png/damaged-claims-huge.png", "huge.png", 1,
            "Error: The picture could not be opened!\nhuge.png\nThe file is damaged.", true },
        { "png/damaged-truncated.png", "cut.png", 1,
            "Error: The picture could not be opened!\ncut.png\nThe file is damaged.", true },
        { "png/damaged-gif.png", "gif.png", 0,
            "Fejl: Billedet kunne ikke åbnes!\ngif.png\nFilen er beskadiget.", true },
    };
    // One good window is made first. Each case can then check that a failed open leaves it the
    // only window, still GForm, with the same tab and PictureCount.
    NewPictures(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("1"));
    QPointer<TVimloform> Before = Main->GForm;
    ASSERT_NE(Before, nullptr);
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const QString File = Pictures + u'/' + QString::fromLatin1(Case.Name);
        // QFile::copy does not overwrite an existing file, and several cases reuse a name, so the
        // old copy is removed first.
        QFile::remove(File);
        if (*Case.Fixture)
            ASSERT_TRUE(QFile::copy(FixturePath(QString::fromLatin1(Case.Fixture)), File));
        else
            ASSERT_TRUE(WriteBytes(File, QByteArray("no picture here\n")));
        Main->Opt.Sprog = std::uint8_t(Case.Sprog);
        Messages->Requests.clear();
        const int Count = Main->PictureCount;
        EXPECT_FALSE(Main->HentPicture(File));
        ProcessDeletes();
        ASSERT_EQ(MessageTexts().size(), 1);
        const QString Text = MessageTexts()[0];
        const QString What = QString::fromUtf8(Case.What);
        EXPECT_TRUE(Text.startsWith(What)) << Text.toStdString();
        // The reader's own reason follows where it says more.
        EXPECT_EQ(Text.size() > What.size(), Case.WithReason) << Text.toStdString();
        // No window is left behind: nothing to draw on, nothing to ask about at quit.
        EXPECT_EQ(Main->PictureWindows(), QList<TVimloform*> { Before.data() });
        EXPECT_EQ(Main->PictureCount, Count);
        EXPECT_EQ(Main->GForm, Before);
        EXPECT_EQ(Main->TabTexts(), QStringList { Before->PNavn });
    }
}

// A Load with a damaged file keeps the 6x5 picture and its name, and gives one message. The file's
// own damage is reported in full.
TEST_F(FileCommandsTest, FailedLoadAndReloadKeepThePictureAndSayWhy)
{
    const QString Good = MakeFile(QStringLiteral("good.bmp"), 6, 5);
    const QString Bad = Pictures + QStringLiteral("/bad.jpg");
    ASSERT_TRUE(QFile::copy(FixturePath(QStringLiteral("jpeg/truncated.jpg")), Bad));
    Main->HentPicture(Good);
    TVimloform* Form = Main->GForm;
    ASSERT_NE(Form, nullptr);
    OpenAnswer = { Bad };
    Trigger("ALoadVimlo");
    EXPECT_EQ(Form->PNavn, QStringLiteral("good.bmp"));
    EXPECT_EQ(Form->Image->Picture().Width(), 6);
    ASSERT_EQ(MessageTexts().size(), 1);
    EXPECT_TRUE(MessageTexts()[0].startsWith(
        QStringLiteral("Fejl: Billedet kunne ikke åbnes!\nbad.jpg\nFilen er beskadiget.")))
        << MessageTexts()[0].toStdString();

    // The picture's own file damaged behind its back.
    Messages->Requests.clear();
    // The modified flag is what enables reload. The file is then replaced by a bad header, and the
    // failed reload keeps the picture in memory at width 6.
    Form->Image->SetModified(true);
    ASSERT_TRUE(WriteBytes(Good, QByteArray("BM broken")));
    Trigger("AReloadVimlo");
    EXPECT_EQ(Form->Image->Picture().Width(), 6);
    ASSERT_EQ(MessageTexts().size(), 1);
    EXPECT_TRUE(MessageTexts()[0].startsWith(
        QStringLiteral("Fejl: Billedet kunne ikke åbnes!\ngood.bmp\nFilen er beskadiget.")))
        << MessageTexts()[0].toStdString();
}

// A 1-bit bitmap file of Width x Height (Width a multiple of 32): white, with a black bottom row.
bool WriteTwoColourBmp(const QString& FileName, int Width, int Height)
{
    // A 1-bit row holds eight pixels per byte. With Width a multiple of 32, each row already fills
    // whole 4-byte words, so no padding is written. For 20000 pixels a row is 2500 bytes.
    const qint64 RowBytes = Width / 8;
    // A 14-byte file header, a 40-byte info header and a colour table of two 4-byte entries put
    // the pixels at byte 62.
    const qint64 PixelStart = 14 + 40 + 8;
    QByteArray Head(PixelStart, '\0');
    auto Put32 = [&Head](int At, quint32 V) {
        for (int I = 0; I < 4; ++I)
            Head[At + I] = char((V >> (8 * I)) & 0xFF);
    };
    Head[0] = 'B';
    Head[1] = 'M';
    // The file size goes at offset 2. For 20000x20000 that is 62 + 2500 x 20000 = 50,000,062
    // bytes.
    Put32(2, quint32(PixelStart + RowBytes * Height));
    Put32(10, quint32(PixelStart));
    Put32(14, 40);
    Put32(18, quint32(Width));
    // A positive height means the rows are stored bottom-up, which the writing below relies on.
    Put32(22, quint32(Height));
    Head[26] = 1; // planes
    Head[28] = 1; // bits a pixel
    // The colour table starts at byte 54. Entry 0 stays zero, which is black, and entry 1 at 58 is
    // white in blue-green-red order, so a set bit is white.
    Put32(58, 0x00FFFFFF); // colour 1 white; colour 0 stays black
    QFile File(FileName);
    if (!File.open(QIODevice::WriteOnly) || File.write(Head) != Head.size())
        return false;
    // Rows are stored bottom-up: the first is the picture's bottom row.
    if (File.write(QByteArray(RowBytes, '\0')) != RowBytes)
        return false;
    // White rows go out in blocks of at most 1000, so the whole picture is never held in memory.
    // For 20000 rows the loop writes rows 1 to 19999 in 20 blocks, the last one of 999 rows.
    const QByteArray White(RowBytes * 1000, '\xFF');
    for (int Row = 1; Row < Height; Row += 1000) {
        const qint64 Bytes = RowBytes * std::min(1000, Height - Row);
        if (File.write(White.constData(), Bytes) != Bytes)
            return false;
    }
    // The file itself closes when File goes out of scope. The flush result reports whether the
    // buffered bytes reached it.
    return File.flush();
}

TEST_F(FileCommandsTest, TheLargestPictureOpensWhereMemoryAllowsAndOtherwiseTheProgramSaysSo)
{
    const QString Small = MakeFile(QStringLiteral("small.bmp"), 6, 5);
    const QString Huge = Pictures + QStringLiteral("/huge.bmp");
    ASSERT_TRUE(WriteTwoColourBmp(Huge, 20000, 20000)); // 400 megapixels, the most a picture may have
    ASSERT_TRUE(Main->HentPicture(Small));
    // QPointer would read null rather than dangle if the window were deleted. The small picture's
    // pixels are copied so that each attempt can be checked to leave them untouched.
    QPointer<TVimloform> Kept = Main->GForm;
    const QImage KeptPixels = Kept->Image->Picture().Image();

    // Without memory for it the program says so and goes on with the pictures it has.
    {
        // The open is expected to fail while Shortage exists. It ends at the closing brace, before
        // the message is checked and before the second attempt.
        TMemoryShortage Shortage;
        Messages->Requests.clear();
        EXPECT_FALSE(Main->HentPicture(Huge));
        ProcessDeletes();
    }
    ASSERT_EQ(MessageTexts().size(), 1);
    EXPECT_EQ(MessageTexts()[0],
        QStringLiteral(
            "Fejl: Billedet kunne ikke åbnes!\nhuge.bmp\nDer er ikke hukommelse nok til billedet."));
    EXPECT_EQ(Main->PictureWindows(), QList<TVimloform*> { Kept.data() });
    EXPECT_EQ(Kept->Image->Picture().Image(), KeptPixels);

    // Where the machine has the memory, it opens whole; where it does not, the same message.
    Messages->Requests.clear();
    // Without the shortage the result depends on the machine, so both outcomes pass. The file
    // stores the black row first, so it is the picture's bottom row: (19999,19999) is black and
    // the pixel above it is white.
    if (Main->HentPicture(Huge)) {
        const QImage& Opened = Main->GForm->Image->Picture().Image();
        EXPECT_EQ(Opened.size(), QSize(20000, 20000));
        EXPECT_EQ(Opened.pixel(0, 0), qRgb(255, 255, 255));
        EXPECT_EQ(Opened.pixel(19999, 19998), qRgb(255, 255, 255));
        EXPECT_EQ(Opened.pixel(19999, 19999), qRgb(0, 0, 0));
        EXPECT_TRUE(MessageTexts().isEmpty());
        // The huge window is closed and deleted, so the final check again finds only the kept
        // window.
        Main->GForm->close();
        ProcessDeletes();
    } else {
        ProcessDeletes();
        ASSERT_EQ(MessageTexts().size(), 1);
        EXPECT_TRUE(MessageTexts()[0].endsWith(QStringLiteral("Der er ikke hukommelse nok til billedet.")));
    }
    EXPECT_EQ(Main->PictureWindows(), QList<TVimloform*> { Kept.data() });
    EXPECT_EQ(Kept->Image->Picture().Image(), KeptPixels);
}

TEST_F(FileCommandsTest, MissingFileOpensNothing)
{
    // Neither a missing file nor a path that names a folder opens a window, and neither gives a
    // message.
    Main->HentPicture(Pictures + QStringLiteral("/gone.bmp"));
    Main->HentPicture(Pictures);
    EXPECT_TRUE(Main->PictureWindows().isEmpty());
    EXPECT_TRUE(MessageTexts().isEmpty());
}

TEST_F(FileCommandsTest, OnlyALowerCaseIconNameSwitchesTheMagnifierOn)
{
    // Only the lower-case .ico name turns the magnifier on. The same bytes copied as LOGO.ICO open
    // at width 16 without it.
    const QString Lower = MakeFile(QStringLiteral("logo.ico"), 16, 16);
    const QString Upper = Pictures + QStringLiteral("/LOGO.ICO");
    ASSERT_TRUE(QFile::copy(Lower, Upper));
    Main->HentPicture(Lower);
    ASSERT_NE(Main->GForm, nullptr);
    EXPECT_TRUE(Main->GForm->MiniPix());
    Main->HentPicture(Upper);
    ASSERT_NE(Main->GForm, nullptr);
    EXPECT_EQ(Main->GForm->PNavn, QStringLiteral("LOGO.ICO"));
    EXPECT_EQ(Main->GForm->Image->Picture().Width(), 16);
    EXPECT_FALSE(Main->GForm->MiniPix());
}

TEST_F(FileCommandsTest, LoadReplacesTheActivePictureAndItsTab)
{
    // MakeFile closed its window, so the new picture is the only one. ALoad uses a single-select
    // dialog and loads into the active window: the same form takes the name and the width of 9,
    // its old tab text disappears, and the window count stays 1.
    const QString File = MakeFile(QStringLiteral("other.bmp"), 9, 8);
    NewPictures(QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("1"));
    TVimloform* Form = Main->GForm;
    ASSERT_NE(Form, nullptr);
    const QString OldName = Form->PNavn;
    OpenAnswer = { File };
    Trigger("ALoadVimlo");
    EXPECT_FALSE(LastMultiSelect);
    EXPECT_EQ(Form->PNavn, QStringLiteral("other.bmp"));
    EXPECT_EQ(Form->Image->Picture().Width(), 9);
    EXPECT_FALSE(Main->TabTexts().contains(OldName));
    EXPECT_TRUE(Main->TabTexts().contains(QStringLiteral("other.bmp")));
    EXPECT_EQ(Main->PictureWindows().size(), 1);
}

TEST_F(FileCommandsTest, PasteAsNewMakesANewPictureOfTheClipboard)
{
    QImage Copied(7, 5, QImage::Format_RGB32);
    Copied.fill(QColor(10, 200, 30));
    // The clipboard holds a picture before any window exists, so the first check shows that the
    // command needs a picture window and not just clipboard content.
    QGuiApplication::clipboard()->setImage(Copied);
    EXPECT_FALSE(Enabled("ALoadFromCB")) << "no picture window";
    NewPictures(QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("1"));
    TVimloform* First = Main->GForm;
    ASSERT_TRUE(Enabled("ALoadFromCB"));
    Main->PasteAsElipse = false;
    Trigger("ALoadFromCB");
    ASSERT_EQ(Main->PictureWindows().size(), 2);
    TVimloform* Pasted = Main->GForm;
    ASSERT_NE(Pasted, First);
    EXPECT_EQ(Pasted->Image->Picture().Width(), 7);
    EXPECT_EQ(Pasted->Image->Picture().Height(), 5);
    // QColor(10,200,30) reads back as TColor 0x1EC80A, with blue in the high byte and red in the
    // low byte.
    EXPECT_EQ(Pasted->Image->Picture().Canvas().Pixels(3, 2), TColor(0x1EC80A));
    EXPECT_EQ(Pasted->Image->TransFarve(), clWhite);
    EXPECT_FALSE(Pasted->Image->SomEllipse());
    EXPECT_TRUE(Main->TabTexts().contains(Pasted->PNavn));
    // Cleared so that later tests start with an empty clipboard.
    QGuiApplication::clipboard()->clear();
}

// ---- save ----

TEST_F(FileCommandsTest, SaveAsFilterFollowsTheNamesExtensionCaseSensitively)
{
    struct TCase
    {
        const char* Name;
        int Index;
    };
    // Only lower-case extensions pick their entry: jpg 2, bmp 3, ico 4, png 5. Upper case, no
    // extension and an empty name all give 1. Only the last extension counts, so a.jpg.bmp gives
    // 3.
    for (const TCase& Case : { TCase { "UdenNavn2.jpg", 2 }, TCase { "FOTO.JPG", 1 }, TCase { "a.bmp", 3 },
             TCase { "x.ico", 4 }, TCase { "y.png", 5 }, TCase { "Y.PNG", 1 }, TCase { "noext", 1 },
             TCase { "a.jpg.bmp", 3 }, TCase { "", 1 } })
        EXPECT_EQ(TMainform::SaveFilterIndex(QString::fromLatin1(Case.Name)), Case.Index) << Case.Name;
}

TEST_F(FileCommandsTest, SaveOfANewPictureRunsSaveAsAndNamesItByTheFile)
{
    // The picture is made with type 1, so Save offers the jpg entry 2. After the save, the form,
    // its title and its only tab take the saved name, the flag clears so Save is disabled, and the
    // file heads the recent list.
    NewPictures(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("1"), 1);
    Main->newPictureCount = 1;
    TVimloform* Form = Main->GForm;
    ASSERT_NE(Form, nullptr);
    const QString OldName = Form->PNavn;
    Form->Image->SetModified(true);
    EXPECT_TRUE(Enabled("ASaveVimlo"));
    SaveAnswer = Pictures + QStringLiteral("/saved.jpg");
    Trigger("ASaveVimlo");
    EXPECT_EQ(SaveTitles, QStringList { QStringLiteral("Save picture") });
    EXPECT_EQ(SaveProposed, QStringList { OldName });
    EXPECT_EQ(SaveFilterIndexes, QList<int> { 2 });
    EXPECT_TRUE(QFileInfo(SaveAnswer).isFile());
    EXPECT_EQ(Form->PNavn, QStringLiteral("saved.jpg"));
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("saved.jpg"));
    EXPECT_EQ(Main->TabTexts(), QStringList { QStringLiteral("saved.jpg") });
    EXPECT_FALSE(Form->Image->Modified());
    EXPECT_FALSE(Enabled("ASaveVimlo"));
    EXPECT_EQ(Main->Reopen->GetFilnavn(0), SaveAnswer);
    ASSERT_NE(Main->StatusHint, nullptr);
    EXPECT_EQ(Main->StatusHint->text(), QStringLiteral("Billedet er gemt som saved.jpg"));
}

TEST_F(FileCommandsTest, SaveUsesTheOptionsJpegQuality)
{
    // The same picture at two qualities: the lower quality gives the smaller file.
    NewPictures(QStringLiteral("64"), QStringLiteral("64"), QStringLiteral("1"));
    TVimloform* Form = Main->GForm;
    ASSERT_NE(Form, nullptr);
    // A varied pattern is used, so that the two qualities produce different compressed sizes.
    for (int Y = 0; Y < 64; ++Y)
        for (int X = 0; X < 64; ++X)
            Form->Image->Picture().Canvas().SetPixels(X, Y, TColor((X * 37 + Y * 11) & 0xFFFFFF));
    qint64 Sizes[2] = {};
    const int Qualities[2] = { 100, 5 };
    for (int I = 0; I < 2; ++I) {
        Main->Opt.JPGkvali = std::uint8_t(Qualities[I]);
        SaveAnswer = Pictures + QStringLiteral("/q%1.jpg").arg(Qualities[I]);
        ASSERT_TRUE(Main->SaveAsDialog(Form));
        // Each save copies Opt.JPGkvali into the picture's own JpgKvalitet.
        EXPECT_EQ(Form->Image->JpgKvalitet(), Qualities[I]);
        Sizes[I] = QFileInfo(SaveAnswer).size();
    }
    EXPECT_LT(Sizes[1], Sizes[0]);
}

TEST_F(FileCommandsTest, CancelledSaveAsChangesNothing)
{
    // Save on a new picture goes through Save As. The empty answer acts as a cancel: false is
    // returned, the name and the modified flag are kept, and no message appears.
    NewPictures(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("1"));
    TVimloform* Form = Main->GForm;
    ASSERT_NE(Form, nullptr);
    Form->Image->SetModified(true);
    const QString OldName = Form->PNavn;
    SaveAnswer.clear();
    EXPECT_FALSE(Main->SavePicture(Form));
    EXPECT_EQ(Form->PNavn, OldName);
    EXPECT_TRUE(Form->Image->Modified());
    EXPECT_TRUE(MessageTexts().isEmpty());
}

TEST_F(FileCommandsTest, SavesShowTheSavedNameInTheNameField)
{
    // The name field shows the saved name after Save As, and again after a plain save even though
    // the test cleared it in between.
    ASSERT_NE(Main->Finfo, nullptr);
    NewPictures(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("1"));
    TVimloform* Form = Main->GForm;
    ASSERT_NE(Form, nullptr);
    SaveAnswer = Pictures + QStringLiteral("/first.bmp");
    ASSERT_TRUE(Main->SaveAsDialog(Form));
    EXPECT_EQ(Main->Finfo->text(), QStringLiteral("first.bmp"));
    Main->Finfo->clear();
    Form->Image->SetModified(true);
    Trigger("ASaveVimlo");
    EXPECT_EQ(Main->Finfo->text(), QStringLiteral("first.bmp"));
}

TEST_F(FileCommandsTest, OutOfRangeJpegQualitySavesAtTheDefault)
{
    struct TCase
    {
        std::uint8_t Stored;
        int Used;
    };
    NewPictures(QStringLiteral("8"), QStringLiteral("8"), QStringLiteral("1"));
    TVimloform* Form = Main->GForm;
    ASSERT_NE(Form, nullptr);
    // A stored 0 or 101 saves at 100 and 40 is kept. Setting JpgKvalitet to 1 before the plain
    // save shows that every save takes the quality from the options again.
    for (const TCase& Case : { TCase { 0, 100 }, TCase { 101, 100 }, TCase { 40, 40 } }) {
        SCOPED_TRACE(int(Case.Stored));
        Main->Opt.JPGkvali = Case.Stored;
        SaveAnswer = Pictures + QStringLiteral("/q.jpg");
        ASSERT_TRUE(Main->SaveAsDialog(Form));
        EXPECT_EQ(Form->Image->JpgKvalitet(), Case.Used);
        Form->Image->SetJpgKvalitet(1);
        Form->Image->SetModified(true);
        ASSERT_TRUE(Main->SavePicture(Form));
        EXPECT_EQ(Form->Image->JpgKvalitet(), Case.Used);
    }
}

TEST_F(FileCommandsTest, FileDialogsStartInThePicturesFolder)
{
    const QString Elsewhere = FRoot.Path(QStringLiteral("Elsewhere"));
    QDir().mkpath(Elsewhere);
    // Nothing chosen yet: the new picture's name alone.
    NewPictures(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("1"));
    TVimloform* Fresh = Main->GForm;
    ASSERT_NE(Fresh, nullptr);
    const QString FreshName = Fresh->PNavn;
    SaveAnswer.clear();
    Main->SaveAsDialog(Fresh);
    OpenAnswer.clear();
    Trigger("AOpenVimlo");
    EXPECT_EQ(SaveProposed, QStringList { FreshName });
    EXPECT_EQ(OpenFolders, QStringList { QString() });

    // A picture with a file: its own folder, also after a dialog chose another one.
    const QString File = Elsewhere + QStringLiteral("/far.bmp");
    SaveAnswer = File;
    ASSERT_TRUE(Main->SaveAsDialog(Fresh));
    // Opening near.bmp from Pictures makes Pictures the last folder chosen in a dialog, which the
    // third stage expects. far.bmp is then opened so that GForm is the picture in Elsewhere, and
    // its own folder must win.
    OpenAnswer = { MakeFile(QStringLiteral("near.bmp")) };
    Trigger("AOpenVimlo");
    Main->HentPicture(File);
    ASSERT_EQ(Main->GForm->PNavn, QStringLiteral("far.bmp"));
    SaveProposed.clear();
    OpenFolders.clear();
    SaveAnswer.clear();
    OpenAnswer.clear();
    Main->SaveAsDialog(Main->GForm);
    Trigger("AOpenVimlo");
    EXPECT_EQ(SaveProposed, QStringList { Elsewhere + QStringLiteral("/far.bmp") });
    EXPECT_EQ(OpenFolders, QStringList { Elsewhere });

    // A picture without a file: the folder last chosen in a dialog.
    NewPictures(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("1"));
    SaveProposed.clear();
    OpenFolders.clear();
    Main->SaveAsDialog(Main->GForm);
    Trigger("AOpenVimlo");
    EXPECT_EQ(SaveProposed, QStringList { Pictures + u'/' + Main->GForm->PNavn });
    EXPECT_EQ(OpenFolders, QStringList { Pictures });
}

TEST_F(FileCommandsTest, FailedSaveTellsAndKeepsNameAndModifiedFlag)
{
    struct TCase
    {
        int Sprog;
        bool SaveAs;
        const char* Expected;
    };
    // The Save As cases target a missing folder. The plain save targets a file whose folder was
    // removed after opening.
    const TCase Cases[] = {
        { 0, true, "Fejl: Filen kunne ikke gemmes!" },
        { 1, true, "Error: The file was not saved!" },
        { 0, false, "Fejl: Filen kunne ikke gemmes!" },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Expected);
        Main->Opt.Sprog = std::uint8_t(Case.Sprog);
        TVimloform* Form = nullptr;
        if (Case.SaveAs) {
            NewPictures(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("1"));
            Form = Main->GForm;
            SaveAnswer = Pictures + QStringLiteral("/no/such/folder/x.bmp");
        } else {
            // A picture whose folder is gone before it is saved again.
            const QString Folder = Pictures + QStringLiteral("/vanishing");
            QDir().mkpath(Folder);
            const QString File = Folder + QStringLiteral("/v.bmp");
            // A copy of a saved picture is opened from the vanishing folder, and then the folder
            // is deleted under it.
            QFile::copy(MakeFile(QStringLiteral("v.bmp")), File);
            Main->HentPicture(File);
            Form = Main->GForm;
            QDir(Folder).removeRecursively();
        }
        ASSERT_NE(Form, nullptr);
        Form->Image->SetModified(true);
        const QString OldName = Form->PNavn;
        const QStringList OldTabs = Main->TabTexts();
        Messages->Requests.clear();
        Main->StatusHint->clear();
        // Each failure returns false and shows one message whose first line is the language's
        // text. It leaves the name, tabs, modified flag and status hint as they were.
        EXPECT_FALSE(Case.SaveAs ? Main->SaveAsDialog(Form) : Main->SavePicture(Form));
        // The first line says it; the system's reason follows on the next.
        ASSERT_EQ(MessageTexts().size(), 1);
        EXPECT_TRUE(MessageTexts()[0].startsWith(QString::fromUtf8(Case.Expected) + u'\n'))
            << MessageTexts()[0].toStdString();
        EXPECT_EQ(Form->PNavn, OldName);
        EXPECT_EQ(Main->TabTexts(), OldTabs);
        EXPECT_TRUE(Form->Image->Modified());
        EXPECT_TRUE(Main->StatusHint->text().isEmpty());
    }
}

TEST_F(FileCommandsTest, YesToTheSaveQuestionWithoutASaveKeepsThePicture)
{
    // Yes to the close question runs the save. A cancelled dialog or a failed save both keep the
    // window, and only a saved file lets it close. QPointer turns null once the window is deleted.
    TSpmform::AnswerHook = [](TSpmform&) { return mrYes; };
    NewPictures(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("1"));
    QPointer<TVimloform> Form = Main->GForm;
    ASSERT_NE(Form, nullptr);
    Form->Image->SetModified(true);
    SaveAnswer.clear(); // the save dialog is cancelled
    Trigger("ACloseVimlo");
    ASSERT_FALSE(Form.isNull());
    SaveAnswer = Pictures + QStringLiteral("/no/such/folder/x.bmp"); // the save fails
    Trigger("ACloseVimlo");
    ASSERT_FALSE(Form.isNull());
    SaveAnswer = Pictures + QStringLiteral("/kept.bmp");
    Trigger("ACloseVimlo");
    EXPECT_TRUE(Form.isNull());
    EXPECT_TRUE(QFileInfo(SaveAnswer).isFile());
}

TEST_F(FileCommandsTest, CloseAllAsksEachWindowAndKeepsTheRefused)
{
    // Only the middle window is modified. With cancel as the answer, the two others close and it
    // stays. With no it closes unsaved, and ACloseAll is then disabled for lack of windows.
    NewPictures(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("3"));
    ASSERT_EQ(Main->PictureWindows().size(), 3);
    TVimloform* Kept = Main->PictureWindows()[1];
    Kept->Image->SetModified(true);
    TSpmform::AnswerHook = [](TSpmform&) { return mrCancel; };
    Trigger("ACloseAll");
    EXPECT_EQ(Main->PictureWindows(), QList<TVimloform*> { Kept });
    TSpmform::AnswerHook = [](TSpmform&) { return mrNo; };
    Trigger("ACloseAll");
    EXPECT_TRUE(Main->PictureWindows().isEmpty());
    EXPECT_FALSE(Enabled("ACloseAll"));
}

// ---- enable rules ----

TEST_F(FileCommandsTest, ReloadNeedsAnExistingFileAndChanges)
{
    // Reload needs a file on disk and a modified flag. The red pixel goes back to the white of the
    // saved file, and the command turns off again until the next change or once the file is
    // removed.
    EXPECT_FALSE(Enabled("AReloadVimlo"));
    NewPictures(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("1"));
    Main->GForm->Image->SetModified(true);
    EXPECT_FALSE(Enabled("AReloadVimlo")) << "a new picture has no file";
    const QString File = MakeFile(QStringLiteral("r.bmp"), 6, 5);
    Main->HentPicture(File);
    TVimloform* Form = Main->GForm;
    ASSERT_NE(Form, nullptr);
    EXPECT_FALSE(Enabled("AReloadVimlo")) << "unchanged";
    Form->Image->Picture().Canvas().SetPixels(0, 0, clRed);
    Form->Image->SetModified(true);
    EXPECT_TRUE(Enabled("AReloadVimlo"));
    Trigger("AReloadVimlo");
    EXPECT_EQ(Form->Image->Picture().Canvas().Pixels(0, 0), clWhite);
    EXPECT_FALSE(Enabled("AReloadVimlo"));
    Form->Image->SetModified(true);
    QFile::remove(File);
    EXPECT_FALSE(Enabled("AReloadVimlo")) << "the file is gone";
}

TEST_F(FileCommandsTest, ActionsFollowTheActiveWindow)
{
    struct TCase
    {
        const char* Name;
        bool WithoutWindow;
        bool WithNewPicture;
    };
    // WithoutWindow is the state with no picture window. WithNewPicture is the state with one new,
    // never-saved picture. Saving it to memory then enables ALoadFromMem.
    const TCase Cases[] = {
        { "ANewVimlo", true, true },
        { "AOpenVimlo", true, true },
        { "ACloseProg", true, true },
        { "AClearDoc", true, true },
        { "APrinterProp", true, true },
        { "APrint", false, true },
        { "ASaveVimloAs", false, true },
        { "ALoadVimlo", false, true },
        { "ASaveToMem", false, true },
        { "ACloseVimlo", false, true },
        { "ACloseAll", false, true },
        { "APicInfo", false, true },
        { "ASaveVimlo", false, false },
        { "ALoadFromMem", false, false },
        { "AWallpaper", false, false },
        { "ADoc", false, false },
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(Enabled(Case.Name), Case.WithoutWindow) << Case.Name << " without a window";
    NewPictures(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("1"));
    for (const TCase& Case : Cases)
        EXPECT_EQ(Enabled(Case.Name), Case.WithNewPicture) << Case.Name << " with a new picture";
    Trigger("ASaveToMem");
    EXPECT_TRUE(Enabled("ALoadFromMem"));
}

TEST_F(FileCommandsTest, ActionsCarryTheirShortcuts)
{
    struct TCase
    {
        const char* Name;
        QList<QKeySequence> Keys;
    };
    // Shortcuts are compared as ordered lists, so Save's three keys must come in this order.
    const TCase Cases[] = {
        { "ANewVimlo", { QKeySequence(QStringLiteral("Ctrl+N")) } },
        { "AOpenVimlo", { QKeySequence(QStringLiteral("F3")) } },
        { "ASaveVimlo",
            { QKeySequence(QStringLiteral("F2")), QKeySequence(QStringLiteral("Ctrl+G")),
                QKeySequence(QStringLiteral("Ctrl+S")) } },
        { "ASaveVimloAs", { QKeySequence(QStringLiteral("F4")) } },
        { "AReloadVimlo", { QKeySequence(QStringLiteral("Ctrl+H")) } },
        { "ALoadFromCB", { QKeySequence(QStringLiteral("Ctrl+P")) } },
        { "ACloseVimlo", { QKeySequence(QStringLiteral("Ctrl+L")) } },
        { "ACloseAll", { QKeySequence(QStringLiteral("Ctrl+Alt+L")) } },
        { "ACloseProg", { QKeySequence(QStringLiteral("Ctrl+Q")) } },
    };
    for (const TCase& Case : Cases) {
        if (TMainAction* A = Act(Case.Name)) {
            EXPECT_EQ(A->shortcuts(), Case.Keys) << Case.Name;
        }
    }
}

TEST_F(FileCommandsTest, FileMenuHoldsTheCommandsInOrder)
{
    ASSERT_NE(Main->MFiler, nullptr);
    // Emitting aboutToShow makes the menu build its entries as it would when opened. Separators
    // are listed as "-" and submenus by the submenu's object name.
    Q_EMIT Main->MFiler->aboutToShow();
    QStringList Entries;
    for (QAction* A : Main->MFiler->actions()) {
        if (A->isSeparator())
            Entries << QStringLiteral("-");
        else if (A->menu())
            Entries << A->menu()->objectName();
        else
            Entries << A->objectName();
    }
    EXPECT_EQ(Entries.join(u' '),
        QStringLiteral(
            "ANewVimlo - AOpenVimlo MReopen - ASaveVimlo ASaveVimloAs - APrint APrinterProp - AProp - "
            "ACloseProg"));
    EXPECT_EQ(Main->MFiler->title(), QStringLiteral("&Fil"));
    // Sprog 1 with SetSprog retitles the menu, the recent-files submenu and the list's delete
    // item.
    Main->Opt.Sprog = 1;
    Main->SetSprog();
    EXPECT_EQ(Main->MFiler->title(), QStringLiteral("&File"));
    EXPECT_EQ(Main->MReopen->title(), QStringLiteral("Open again"));
    EXPECT_EQ(Main->Reopen->DeleteItemCap(), QStringLiteral("Remove list"));
}

TEST_F(FileCommandsTest, RecentFilesSubmenuHasItsHeaderImagesAndDeleteItem)
{
    // Emits aboutToShow so the submenu rebuilds from the current list. Separators become "-", all
    // other entries their text.
    const auto Entries = [this] {
        Q_EMIT Main->MReopen->aboutToShow();
        QStringList Result;
        for (QAction* A : Main->MReopen->actions())
            Result << (A->isSeparator() ? QStringLiteral("-") : A->text());
        return Result;
    };
    // An empty list shows only the header and its line.
    EXPECT_EQ(Entries(), (QStringList { QStringLiteral("Filliste"), QStringLiteral("-") }));
    const QString A = MakeFile(QStringLiteral("a.bmp"));
    const QString B = MakeFile(QStringLiteral("b.bmp"));
    Main->HentPicture(A);
    Main->HentPicture(B);
    EXPECT_EQ(Entries(),
        (QStringList { QStringLiteral("Filliste"), QStringLiteral("-"), QStringLiteral("b.bmp"),
            QStringLiteral("a.bmp"), QStringLiteral("-"), QStringLiteral("Fjern liste") }));
    const QList<QAction*> Items = Main->MReopen->actions();
    EXPECT_FALSE(Items[0]->icon().isNull()) << "the header's image";
    // ImageIndex counts from 100 at the first file entry, which sits at position 2 after the
    // header and its line. B comes first because it was opened last.
    for (int I : { 2, 3 }) {
        EXPECT_EQ(Items[I]->property("ImageIndex").toInt(), 100 + I - 2);
        EXPECT_FALSE(Items[I]->icon().isNull()) << I;
    }
    EXPECT_EQ(Items[2]->statusTip(), B);
    EXPECT_TRUE(Items[4]->text().isEmpty()) << "a separator with a text shows as a heading";

    // The header follows the language; choosing it does nothing.
    Main->Opt.Sprog = 1;
    Main->SetSprog();
    EXPECT_EQ(Entries().first(), QStringLiteral("Filelist"));
    const int Windows = int(Main->PictureWindows().size());
    Main->MReopen->actions()[0]->trigger();
    EXPECT_EQ(Main->PictureWindows().size(), Windows);
    EXPECT_TRUE(MessageTexts().isEmpty());

    // An entry opens its file; "Remove list" empties the list and leaves the header.
    Main->MReopen->actions()[3]->trigger();
    EXPECT_EQ(Main->GForm->PNavn, QStringLiteral("a.bmp"));
    // The open just made may reorder the list, so the menu is rebuilt before its last action, the
    // delete item, is triggered.
    Entries();
    Main->MReopen->actions().last()->trigger();
    EXPECT_EQ(Entries(), (QStringList { QStringLiteral("Filelist"), QStringLiteral("-") }));
}

// ---- picture information ----

TEST_F(FileCommandsTest, PictureInformationRows)
{
    struct TCase
    {
        qint64 Size;
        const char* Expected;
    };
    QStringList Rows;
    // The hook receives the box instead of showing it, and copies the RowCount values. Rows 0, 1,
    // 2 and 4 hold the name, width, height and size.
    TInfForm::ShowHook = [&Rows](TInfForm& Box) {
        Rows.clear();
        for (int Row = 0; Row < TInfForm::RowCount; ++Row)
            Rows << Box.Value(Row);
    };
    const QString File = MakeFile(QStringLiteral("info.bmp"), 3, 2);
    const QByteArray Data = ReadBytes(File);
    // Two decimals without a thousands separator, also in a locale that has one.
    for (const TCase& Case : { TCase { 512, "512 bytes" }, TCase { 1536, "Ca. 1.50 KB" },
             TCase { 1029999, "Ca. 1005.86 KB" }, TCase { 3 * 1048576 / 2, "Ca. 1.50 MB" } }) {
        SCOPED_TRACE(Case.Expected);
        // Padding can only add bytes, so the saved 3x2 file must be no larger than the smallest
        // size, 512.
        ASSERT_LE(Data.size(), Case.Size);
        QByteArray Padded = Data;
        Padded.append(QByteArray(int(Case.Size - Data.size()), '\0'));
        ASSERT_TRUE(WriteBytes(File, Padded));
        Main->HentPicture(File);
        ASSERT_NE(Main->GForm, nullptr);
        ASSERT_EQ(Main->GForm->PNavn, QStringLiteral("info.bmp"));
        Trigger("APicInfo");
        ASSERT_EQ(Rows.size(), 7);
        EXPECT_EQ(Rows[0], QStringLiteral("info.bmp"));
        EXPECT_EQ(Rows[1], QStringLiteral("3 Pixels"));
        EXPECT_EQ(Rows[2], QStringLiteral("2 Pixels"));
        EXPECT_EQ(Rows[4], QString::fromLatin1(Case.Expected));
        EXPECT_FALSE(Rows[5].isEmpty());
        EXPECT_FALSE(Rows[6].isEmpty());
    }
    // A new picture has no file, so only the width and height rows are filled.
    NewPictures(QStringLiteral("8"), QStringLiteral("5"), QStringLiteral("1"));
    Trigger("APicInfo");
    EXPECT_EQ(Rows,
        (QStringList { QString(), QStringLiteral("8 Pixels"), QStringLiteral("5 Pixels"), QString(),
            QString(), QString(), QString() }));
}

// ---- the desktop ----

TEST_F(FileCommandsTest, WallpaperGoesThroughTheShellAndFailuresAreTold)
{
    // AWallpaper hands the picture's file name to the shell. With WallpaperError set, one message
    // appears carrying the shell's reason. MFjernwall passes an empty name. ADoc adds the file to
    // the desktop's recent list.
    const QString File = MakeFile(QStringLiteral("wall.bmp"));
    Main->HentPicture(File);
    ASSERT_TRUE(Enabled("AWallpaper"));
    Trigger("AWallpaper");
    EXPECT_EQ(Shell_->Wallpapers, QStringList { Main->GForm->Image->Filnavn() });
    EXPECT_TRUE(MessageTexts().isEmpty());

    Shell_->WallpaperError = QStringLiteral("no desktop here");
    Trigger("AWallpaper");
    ASSERT_EQ(MessageTexts().size(), 1);
    EXPECT_TRUE(MessageTexts()[0].startsWith(QStringLiteral("Tapetet kunne ikke sættes")));
    EXPECT_TRUE(MessageTexts()[0].contains(QStringLiteral("no desktop here")));

    Shell_->WallpaperError.clear();
    Shell_->Wallpapers.clear();
    Trigger("MFjernwall");
    EXPECT_EQ(Shell_->Wallpapers, QStringList { QString() });

    Shell_->Recent.clear(); // the save and the open added it already
    Trigger("ADoc");
    EXPECT_EQ(Shell_->Recent, QStringList { Main->GForm->Image->Filnavn() });
}

} // namespace
