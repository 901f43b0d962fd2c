// The cliché box and the file-name dialog: the dialog's rules for a typed name and its
// messages, the box's enable rules without a picture window, a dotted file name's caption and
// size, inserting with pixels, and saving the focus as a new cliché (while the clips are
// shown, under a name that appears meanwhile, into a folder that cannot be written).
#include "lists/BibPan.h"
#include "lists/Filbox.h"
#include "lists/Kliche.h"

#include "picture/ImagePic.h"
#include "platform/Messages.h"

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

#include <functional>
#include <memory>
#include <vector>

namespace {

class FileNameDialogTest : public ::testing::Test
{
protected:
    FileNameDialogTest()
        : FMessageScope(std::make_unique<TScriptedMessageService>())
    {
        // The cast depends on MessageService() returning the service that FMessageScope was just
        // built with. Requests and Answers are then reached through this pointer while the scope
        // owns the object.
        Messages = static_cast<TScriptedMessageService*>(&MessageService());
        Folder = Context.Folder(TProgramFolder::Cliches);
        Dialog = std::make_unique<TFilform>(Context);
        // The dialog lists this folder and checks typed names against it. The second test calls
        // SetFolder again after writing a file and expects that file to appear in the list.
        Dialog->SetFolder(Folder);
    }

    // Types Name, presses OK and returns the result (empty: the dialog stayed open).
    QString Ok(const QString& Name)
    {
        Dialog->Edit()->setText(Name);
        Dialog->OkClick();
        return Dialog->Filnavn();
    }

    // Members are built in declaration order, so the fake context exists before the constructor
    // asks it for the folder. They are destroyed in reverse, so the dialog goes before the message
    // scope and the context it was given.
    TFakeWindowContext Context;
    TMessageServiceScope FMessageScope;
    TScriptedMessageService* Messages = nullptr;
    QString Folder;
    std::unique_ptr<TFilform> Dialog;
};

TEST_F(FileNameDialogTest, ATypedNameBecomesABitmapInTheListsFolder)
{
    struct TCase
    {
        const char* Typed;
        const char* Expected; // file name in the folder; null: refused as no name
    };
    const TCase Cases[] = {
        { "pil", "pil.bmp" },
        { "  stjerne.jpg ", "stjerne.bmp" },
        { "/home/other/foto.jpg", "foto.bmp" },
        { "C:\\Billeder\\hus.ico", "hus.bmp" },
        { "a.b.c", "a.b.bmp" },
        { "", nullptr },
        { ".", nullptr },
        { "..", nullptr },
        { "mappe/..", nullptr },
        { ".bmp", nullptr },
        { "mappe/", nullptr },
    };
    for (const TCase& Case : Cases) {
        // Requests are cleared for each case, so the size check below counts only the message
        // caused by that case.
        Messages->Requests.clear();
        const QString Result = Ok(QString::fromUtf8(Case.Typed));
        if (Case.Expected) {
            EXPECT_EQ(Result, Folder + u'/' + QString::fromUtf8(Case.Expected)) << Case.Typed;
            EXPECT_TRUE(Messages->Requests.empty()) << Case.Typed;
        } else {
            EXPECT_TRUE(Result.isEmpty()) << Case.Typed;
            // A refused name must produce exactly one message, not one per rule it breaks.
            ASSERT_EQ(Messages->Requests.size(), 1u) << Case.Typed;
            EXPECT_EQ(Messages->Requests[0].Text, QStringLiteral("Der mangler et filnavn")) << Case.Typed;
        }
    }
}

TEST_F(FileNameDialogTest, AnExistingNameIsRefusedInTheDialogsLanguage)
{
    // Only the file's name matters here; its content is never read.
    ASSERT_TRUE(WriteBytes(Folder + QStringLiteral("/hus.bmp"), "x"));
    Dialog->SetFolder(Folder);
    ASSERT_EQ(Dialog->filListen()->count(), 1);
    Dialog->FileClicked(Dialog->filListen()->item(0)->text());
    EXPECT_EQ(Dialog->Edit()->text(), QStringLiteral("hus.bmp"));

    // "hus.jpg" collides with "hus.bmp" because the extension is replaced before the existence
    // check, and the message names the .bmp form.
    EXPECT_TRUE(Ok(QStringLiteral("hus.jpg")).isEmpty());
    ASSERT_EQ(Messages->Requests.size(), 1u);
    EXPECT_EQ(
        Messages->Requests[0].Text, QStringLiteral("Filen: hus.bmp eksisterer.\nIndfør et andet filnavn."));
    EXPECT_TRUE(Dialog->Edit()->text().isEmpty());

    // Passing 1 switches the dialog to English. The label is not among the texts passed, yet it
    // changes too, so the dialog supplies it itself.
    Dialog->SetTekst(1, QStringLiteral("Cliché names"), QStringLiteral("Ok"), QStringLiteral("Cancel"));
    EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Cliché names"));
    EXPECT_EQ(Dialog->navnLabel()->text(), QStringLiteral("Filename"));
    EXPECT_EQ(Dialog->lukKnap()->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(Ok(QStringLiteral("hus")).isEmpty());
    EXPECT_EQ(Messages->Requests.back().Text, QStringLiteral("The file: hus.bmp exsists.\nMake a new name."));
    EXPECT_TRUE(Ok(QString()).isEmpty());
    EXPECT_EQ(Messages->Requests.back().Text, QStringLiteral("There is no filename"));

    // Escape after a refused name gives no name; a new showing starts empty.
    Dialog->reject();
    EXPECT_TRUE(Dialog->Filnavn().isEmpty());
    EXPECT_FALSE(Ok(QStringLiteral("ny")).isEmpty());
    // OnShowModal stands in for the modal loop. Returning Rejected acts like Escape, and an empty
    // Filnavn shows that the new showing dropped the name "ny" accepted just before.
    Dialog->OnShowModal = [](TFilform*) { return int(QDialog::Rejected); };
    Dialog->ShowModal();
    EXPECT_TRUE(Dialog->Filnavn().isEmpty());
}

// The box gets the name dialog through SetDialogs. It is shown and events are processed so its
// widgets are laid out before the tests click and send events.
class ClicheBoxTest : public ::testing::Test
{
protected:
    ClicheBoxTest()
        : FMessageScope(std::make_unique<TScriptedMessageService>())
    {
        Messages = static_cast<TScriptedMessageService*>(&MessageService());
        Cliches = Context.Folder(TProgramFolder::Cliches);
        Clips = Context.Folder(TProgramFolder::Klipbord);
        Box = std::make_unique<TKlicheform>(Context);
        Names = std::make_unique<TFilform>(Context);
        Box->SetDialogs(Names.get());
        Box->resize(620, 260);
        Box->show();
        QApplication::processEvents();
    }
    // Box is reset before Names because it was given Names.get(). Left to the default order,
    // Names, being declared last, would be destroyed first while Box still held the pointer.
    ~ClicheBoxTest() override
    {
        Box.reset();
        Names.reset();
    }

    // FinishLoading is called after the button so that the panel's listing is complete before the
    // test inspects it.
    void Show(const std::function<void()>& Button)
    {
        Button();
        Box->BibPanel->FinishLoading();
    }

    TFakeWindowContext Context;
    TMessageServiceScope FMessageScope;
    TScriptedMessageService* Messages = nullptr;
    QString Cliches, Clips;
    std::unique_ptr<TKlicheform> Box;
    std::unique_ptr<TFilform> Names;
};

TEST_F(ClicheBoxTest, WithoutAPictureWindowInsertAndSaveAreOffAndADoubleClickOpens)
{
    ASSERT_TRUE(SolidBitmap(12, 8, clRed).SaveToFile(Cliches + QStringLiteral("/pil.venstre.bmp")));
    // No picture is active yet, so the two insert actions start disabled, and opening the
    // selection goes to the context instead of a picture.
    Show([this] { Box->BAknapClick(); });
    EXPECT_EQ(Box->BibPanel->Bibliotek(), Cliches);
    EXPECT_EQ(Context.Hints.last(), QStringLiteral("Antal billeder: 1"));
    EXPECT_FALSE(Box->AInsCliche->isEnabled());
    EXPECT_FALSE(Box->AIns->isEnabled());

    // For "pil.venstre.bmp", the caption stops at the first dot ("pil"), while the last dot
    // decides that the file is read as a bitmap for its 12 x 8 size.
    Box->Select(0);
    EXPECT_EQ(Box->Navnfelt->text(), QStringLiteral("pil")) << "the caption stops at the first dot";
    EXPECT_EQ(Box->Breddefelt->text(), QStringLiteral("12")) << "its kind is told by the last dot";
    EXPECT_EQ(Box->Hojdefelt->text(), QStringLiteral("8"));
    Box->ActOnSelected();
    EXPECT_EQ(Context.Opened, QStringList({ Cliches + QStringLiteral("/pil.venstre.bmp") }));

    auto Pic = MakePic(10, 10, clBlue);
    // Activating a picture is enough to enable both actions; the box is not reloaded or
    // reselected.
    Context.SetActive(Pic.get());
    EXPECT_TRUE(Box->AInsCliche->isEnabled());
    EXPECT_TRUE(Box->AIns->isEnabled());
}

TEST_F(ClicheBoxTest, InsertsTheChosenClicheWithItsPixels)
{
    // The stamp is a 3 x 3 red ring around a white centre.
    auto Stamp = BitmapFromGrid({ "RRR", "RWR", "RRR" }, { { clRed, 'R' }, { clWhite, 'W' } });
    ASSERT_TRUE(Stamp->SaveToFile(Clips + QStringLiteral("/Klip_0000.bmp")));
    Show([this] { Box->BkKnapClick(); });
    auto Pic = MakePic(10, 10, clBlue);
    Context.SetActive(Pic.get());
    // With transparency on, the white centre leaves the picture's blue in place: row 5 of the
    // expected grid reads R B R.
    Box->transCheck->setChecked(true);
    Box->Select(0);
    // As the expected grid shows, the stamp lands with its top-left corner at (4,4) and keeps its
    // own 3 x 3 size.
    Pic->NewFocusRect(4, 4, 4, 4);
    Box->AInsCliche->trigger();
    Pic->FjernFocus();
    EXPECT_EQ(RenderGrid(Pic->GetPicture(), { { clRed, 'R' }, { clBlue, 'B' }, { clWhite, 'W' } }),
        JoinedRows({ "BBBBBBBBBB", "BBBBBBBBBB", "BBBBBBBBBB", "BBBBBBBBBB", "BBBBRRRBBB", "BBBBRBRBBB",
            "BBBBRRRBBB", "BBBBBBBBBB", "BBBBBBBBBB", "BBBBBBBBBB" }));
}

TEST_F(ClicheBoxTest, SavingTheFocusWritesANewClicheAndReadsTheShownFolderAgain)
{
    ASSERT_TRUE(SolidBitmap(4, 4, clRed).SaveToFile(Clips + QStringLiteral("/Klip_0000.bmp")));
    Show([this] { Box->BkKnapClick(); });
    // The red pixel at (3,2) is the focus's top-left corner, so in the saved cliché it must sit at
    // (0,0). That checks the offset, not just the size.
    auto Pic = MakePic(12, 10, clWhite);
    Pic->GetPicture().Canvas().SetPixels(3, 2, clRed);
    Pic->GetPicture().Canvas().SetPixels(5, 4, clBlue);
    Context.SetActive(Pic.get());
    Pic->NewFocusRect(3, 2, 6, 5);
    int Asked = 0;
    Names->OnShowModal = [&Asked](TFilform* Dialog) {
        ++Asked;
        Dialog->Edit()->setText(QStringLiteral("hjerte"));
        Dialog->OkClick();
        return Dialog->result();
    };
    ASSERT_TRUE(Box->SaveCliche());
    EXPECT_EQ(Asked, 1);
    // The box sets the dialog's title before asking, so the saving path uses its own caption for
    // the name dialog.
    EXPECT_EQ(Names->windowTitle(), QStringLiteral("Klichenavne"));
    TBitmap Saved;
    ASSERT_TRUE(Saved.LoadFromFile(Cliches + QStringLiteral("/hjerte.bmp")));
    TBitmap Focus;
    ASSERT_TRUE(Pic->GetBitmap(Rect(3, 2, 6, 5), Focus));
    EXPECT_TRUE(SamePixels(Saved.Image(), Focus.Image())) << "the focus's pixels";
    EXPECT_EQ(Saved.Canvas().Pixels(0, 0), clRed);
    // The new cliché goes into the cliché folder, so the clip view still counts only the one clip.
    EXPECT_EQ(Box->BibPanel->Bibliotek(), Clips) << "the clips stay shown";
    EXPECT_EQ(Box->BibPanel->AntalIalt(), 1);

    // A name that appears after the dialog checked it is never overwritten: another is asked.
    Asked = 0;
    // The file is written after OkClick has accepted the name, which imitates another writer
    // getting there first. SaveCliche must notice, leave that file alone, show the existence
    // message and ask again. The second showing is rejected, so the save fails.
    Names->OnShowModal = [&Asked](TFilform* Dialog) {
        if (++Asked > 1)
            return int(QDialog::Rejected);
        Dialog->Edit()->setText(QStringLiteral("ny"));
        Dialog->OkClick();
        WriteBytes(Dialog->Filnavn(), "someone else's");
        return Dialog->result();
    };
    EXPECT_FALSE(Box->SaveCliche());
    EXPECT_EQ(Asked, 2);
    EXPECT_EQ(ReadBytes(Cliches + QStringLiteral("/ny.bmp")), QByteArray("someone else's"));
    ASSERT_EQ(Messages->Requests.size(), 1u);
    EXPECT_EQ(
        Messages->Requests[0].Text, QStringLiteral("Filen: ny.bmp eksisterer.\nIndfør et andet filnavn."));
}

TEST_F(ClicheBoxTest, AClicheThatCannotBeWrittenIsReportedAndNotListed)
{
    Show([this] { Box->BAknapClick(); });
    auto Pic = MakePic(6, 6, clRed);
    Context.SetActive(Pic.get());
    // The folder of the clichés is gone and a file stands in its place.
    ASSERT_TRUE(QDir(Cliches).removeRecursively());
    ASSERT_TRUE(WriteBytes(Cliches, "not a folder"));
    Names->OnShowModal = [](TFilform* Dialog) {
        Dialog->Edit()->setText(QStringLiteral("pil"));
        Dialog->OkClick();
        return Dialog->result();
    };
    EXPECT_FALSE(Box->SaveCliche());
    ASSERT_EQ(Messages->Requests.size(), 1u);
    EXPECT_TRUE(Messages->Requests[0].Text.startsWith(QStringLiteral("Fejl: Filen kunne ikke gemmes!")));
    // The name the write failed for is not added to the shown list.
    EXPECT_EQ(Box->BibPanel->AntalIalt(), 0);
}

TEST_F(ClicheBoxTest, TextsInBothLanguages)
{
    struct TText
    {
        const char* Name;
        std::function<QString()> Shown;
        const char *Danish, *English;
    };
    const std::vector<TText> Texts = {
        { "caption", [&] { return Box->windowTitle(); }, "Klicheboks", "Clichébox" },
        { "BAknap", [&] { return Box->BAknap->text(); }, "Indlæs klicheer", "Load clichés" },
        { "BkKnap", [&] { return Box->BkKnap->text(); }, "Indlæs personlige klip", "Load personal clips" },
        { "BkKnap2", [&] { return Box->BkKnap2->text(); }, "Indlæs medfølgende klip", "Load included clips" },
        { "ikKnap", [&] { return Box->ikKnap->text(); }, "Indsæt som kliche", "Insert as cliché" },
        { "DelKnap", [&] { return Box->DelKnap->text(); }, "Slet", "Delete" },
        { "ADeleteAll", [&] { return Box->ADeleteAll->text(); }, "Slet alle filer...",
            "Delete all files..." },
        { "transCheck", [&] { return Box->transCheck->toolTip(); }, "Insert transparent",
            "Insert transparent" },
    };
    // English comes first, so the second pass checks that switching back to Danish restores every
    // text. Context.English is set as well, since hints come through the context.
    for (const bool English : { true, false }) {
        Context.English = English;
        Box->SetSprog(English);
        for (const TText& T : Texts)
            EXPECT_EQ(T.Shown(), QString::fromUtf8(English ? T.English : T.Danish)) << T.Name;
    }
    // Entering the button posts its hint through the context. The loop ended on Danish, so the
    // hint is Danish.
    QEvent Enter(QEvent::Enter);
    QApplication::sendEvent(Box->ikKnap, &Enter);
    EXPECT_EQ(Context.Hints.last(), QStringLiteral("Gem valgte område eller hele billedet som kliche"));
}

} // namespace
