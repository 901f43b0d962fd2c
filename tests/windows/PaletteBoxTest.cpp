// The palette box: its start, the count buttons, palettes made from a picture and sorted,
// the shaft over palettes of more than 64 colours, colours handed to the picture by the
// mouse button, saving through the palette dialog (new file, overwrite, failure) and its
// texts and hints in both languages.
#include "controls/ColorPan.h"
#include "controls/Rulskakt.h"
#include "platform/Messages.h"
#include "windows/ColUnit.h"
#include "windows/Palbox.h"
#include "windows/SorterUnit.h"
#include "windows/SpmBox.h"

#include "../picture/PictureTestSupport.h"
#include "FakeWindowContext.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A picture of Count different colours, one pixel each, in a row-by-row order.
std::unique_ptr<TImagePic> ColourfulPicture(int Count)
{
    // Sixteen pixels to a row, with the height rounded up so every colour has a pixel: Count 100
    // gives (100 + 15) / 16 = 7 rows, where the last row holds 4 coloured pixels and 12 of the
    // background.
    const int Width = 16;
    const int Height = (Count + Width - 1) / Width;
    // The background colour is the one the loop gives for I = 0, so the background cells left over
    // in the last row add no colour beyond the Count colours.
    auto Pic = MakePic(Width, Height, RGB(0, 255, 0)); // the first colour: no other one
    for (int I = 0; I < Count; ++I)
        Pic->Picture().Canvas().SetPixels(I % Width, I / Width, RGB(I, 255 - I, (I * 7) % 256));
    return Pic;
}

// Trims the panel's colour array to AntalIalt entries, so a comparison sees exactly as many
// colours as the panel reports.
TColFelt Colours(const TColorPan& Pan)
{
    TColFelt Result = Pan.FeltCol();
    Result.resize(std::size_t(Pan.AntalIalt()));
    return Result;
}

// A weighted sum of the channels, used to check the sort order. With weights 1, 1 and 32, RGB(10,
// 245, 70) gives 10 + 245 + 2240 = 2495.
int Weighted(TColor C, int R, int G, int B)
{
    return R * GetRValue(C) + G * GetGValue(C) + B * GetBValue(C);
}

class PaletteBoxTest : public ::testing::Test
{
protected:
    // The scope installs the scripted service as the global message service. That is why the cast
    // of MessageService() on the next line can reach it.
    PaletteBoxTest()
        : FMessages(std::make_unique<TScriptedMessageService>())
    {
        Messages = static_cast<TScriptedMessageService*>(&MessageService());
        Box = std::make_unique<TColform>(Context);
        Pal = std::make_unique<TPalform>(Context);
        Sort = std::make_unique<TSortform>(Context);
        // The box is wired to the two dialogs before use. The sort dialog's slot 0 is given the
        // box's own panel, which the sort button later selects.
        Box->SetDialogs(Pal.get(), Sort.get());
        Sort->SetPalette(0, Box->ColPal());
    }
    // The global answer hook is cleared so that no lambda holding this test's locals outlives the
    // test. The box goes before the two dialogs it points to.
    ~PaletteBoxTest() override
    {
        TSpmform::AnswerHook = nullptr;
        Box.reset();
        Pal.reset();
        Sort.reset();
    }

    QString PaletteFile(const char* Name) const
    {
        return QDir(Context.Folder(TProgramFolder::Palettes)).filePath(QString::fromUtf8(Name));
    }

    // The save button with the user naming Name in the palette dialog.
    void SaveAs(const QString& Name)
    {
        // Stands in for the user. It checks that the dialog is in save mode with an empty name,
        // then types Name, presses OK and reports the result that OK left.
        Pal->OnShowModal = [Name](TPalform* Sender) {
            EXPECT_FALSE(Sender->HentBox());
            EXPECT_TRUE(Sender->NavnEdit()->text().isEmpty()) << "the dialog opens with an empty name";
            Sender->NavnEdit()->setText(Name);
            Sender->OkKnap()->click();
            return Sender->result();
        };
        // Presetting Rejected means a name that OK refuses reads as a cancel, not as a leftover
        // Accepted from an earlier save.
        Pal->setResult(QDialog::Rejected);
        Box->GemKnap()->click();
    }

    TMessageServiceScope FMessages;
    TScriptedMessageService* Messages = nullptr;
    TFakeWindowContext Context;
    std::unique_ptr<TColform> Box;
    std::unique_ptr<TPalform> Pal;
    std::unique_ptr<TSortform> Sort;
};

TEST_F(PaletteBoxTest, StartsWithTheSixteenStandardColours)
{
    TColFelt Standard;
    // StandardColour counts from 1, so indices 1 to 16 fill palette places 0 to 15.
    for (int Nr = 1; Nr <= 16; ++Nr)
        Standard.push_back(StandardColour(Nr));
    EXPECT_EQ(Colours(*Box->ColPal()), Standard);
    EXPECT_EQ(Box->FeltAntal(), 16);
    EXPECT_EQ(Box->FeltAntalEdit()->text(), QStringLiteral("16"));
    EXPECT_FALSE(Box->FeltAntalEdit()->isEnabled());
    EXPECT_EQ(Box->AntalInfo()->text(), QStringLiteral("16"));
    EXPECT_TRUE(Box->AutoSorter()->isChecked());
    EXPECT_TRUE(Box->AutoCreate()->isChecked());
    EXPECT_FALSE(Box->Colrul()->isEnabled());
    EXPECT_TRUE(Box->GemKnap()->isEnabled());
}

TEST_F(PaletteBoxTest, CountButtonsMakeASortedPaletteFromThePicture)
{
    auto Pic = ColourfulPicture(100);
    Context.SetActive(Pic.get());
    // The red and green weights are 1 and the blue weight is 32, so blue settles most of the
    // order. The loop below checks that the weighted sums never rise from one entry to the next.
    Sort->Weights()[0]->SetPosition(1);
    Sort->Weights()[1]->SetPosition(1);
    Sort->Weights()[2]->SetPosition(32);
    Box->CountButtons()[2]->click(); // "32"
    EXPECT_EQ(Box->FeltAntal(), 32);
    EXPECT_EQ(Box->FeltAntalEdit()->text(), QStringLiteral("32"));
    const TColFelt Made = Colours(*Box->ColPal());
    ASSERT_EQ(Made.size(), 32u);
    EXPECT_EQ(Box->AntalInfo()->text(), QStringLiteral("32"));
    for (std::size_t I = 1; I < Made.size(); ++I)
        EXPECT_GE(Weighted(Made[I - 1], 1, 1, 32), Weighted(Made[I], 1, 1, 32)) << I;

    // Without "Auto create" a count button only sets the number; without "Auto sorter" the
    // palette keeps the order the colours were found in.
    Box->AutoCreate()->setChecked(false);
    Box->CountButtons()[7]->click(); // "30"
    EXPECT_EQ(Box->FeltAntal(), 30);
    // The count is now 30, but the palette still holds the 32 colours made earlier.
    EXPECT_EQ(Colours(*Box->ColPal()), Made);
    Box->AutoSorter()->setChecked(false);
    Box->LavKnap()->click();
    const TColFelt Found = Colours(*Box->ColPal());
    ASSERT_EQ(Found.size(), 30u);
    // Without sorting, the 30 colours found must not already be in falling weighted order. The
    // row-by-row picture order, with blue rising by 7 for each colour, breaks that order.
    EXPECT_FALSE(std::is_sorted(Found.begin(), Found.end(),
        [](TColor A, TColor B) { return Weighted(A, 1, 1, 32) > Weighted(B, 1, 1, 32); }));
}

TEST_F(PaletteBoxTest, MoreThanSixtyFourColoursScrollAndCannotBeSaved)
{
    auto Pic = ColourfulPicture(256);
    Context.SetActive(Pic.get());
    Box->CountButtons()[4]->click(); // "256"
    // All 256 colours are held, but the panel shows only 64 at a time.
    EXPECT_EQ(Box->ColPal()->AntalIalt(), 256);
    EXPECT_EQ(Box->ColPal()->Antal(), 64);
    EXPECT_EQ(Box->AntalInfo()->text(), QStringLiteral("256"));
    EXPECT_TRUE(Box->Colrul()->isEnabled());
    // 192 = 256 - 64, so the shaft's last position shows colours 192 to 255.
    EXPECT_EQ(Box->Colrul()->PosMax(), 192);
    EXPECT_EQ(Box->Colrul()->PosVisible(), 64);
    EXPECT_FALSE(Box->GemKnap()->isEnabled());
    Pal->OnShowModal = [](TPalform*) {
        ADD_FAILURE() << "no save above 64 colours";
        return int(QDialog::Rejected);
    };
    // Called directly, past the disabled button, so the method itself must refuse to open the
    // dialog.
    Box->GemPalette();

    // The shaft scrolls the palette and the palette's own scrolling moves the shaft.
    Box->ColPal()->Redraw();
    Box->Colrul()->Redraw();
    Box->Colrul()->SetPosition(100);
    EXPECT_EQ(Box->ColPal()->StartNr(), 100);
    // The panel moves its own start to 20, and the shaft's position follows it.
    Box->ColPal()->NytStartNr(20, true);
    EXPECT_EQ(Box->Colrul()->Position(), 20);

    // A small palette again: the shaft is off and saving is possible.
    Box->CountButtons()[5]->click(); // "20"
    EXPECT_EQ(Box->ColPal()->AntalIalt(), 20);
    EXPECT_FALSE(Box->Colrul()->isEnabled());
    EXPECT_TRUE(Box->GemKnap()->isEnabled());
}

TEST_F(PaletteBoxTest, WithoutAPictureLavPaletteGivesTheStandardColours)
{
    auto Pic = ColourfulPicture(40);
    Context.SetActive(Pic.get());
    // The count asked for is 64, but the palette is capped at the 40 colours the picture has.
    Box->CountButtons()[3]->click(); // "64": the picture has 40
    EXPECT_EQ(Box->ColPal()->AntalIalt(), 40);
    EXPECT_EQ(Box->LavKnap()->statusTip(), QStringLiteral("Fabriker en palette fra billede"));
    Context.SetActive(nullptr);
    // The make button's status tip follows the active picture as it comes and goes.
    EXPECT_EQ(Box->LavKnap()->statusTip(), QStringLiteral("Der er intet aktiveret billede"));
    Box->AutoSorter()->setChecked(false);
    Box->LavKnap()->click();
    // With no picture and sorting off, the 16 standard colours come back in their own order: white
    // first and RGB(0, 0, 128) last.
    EXPECT_EQ(Box->ColPal()->AntalIalt(), 16);
    EXPECT_EQ(Box->AntalInfo()->text(), QStringLiteral("16"));
    EXPECT_EQ(Box->ColPal()->GetColor(0), clWhite);
    EXPECT_EQ(Box->ColPal()->GetColor(15), RGB(0, 0, 128));

    // A picture of one colour gives a palette of one colour, whatever the count.
    auto Plain = MakePic(30, 20, clRed);
    Context.SetActive(Plain.get());
    // Button 0 is "8", yet one colour comes out because the picture has only one.
    Box->CountButtons()[0]->click();
    EXPECT_EQ(Colours(*Box->ColPal()), TColFelt { clRed });
}

TEST_F(PaletteBoxTest, ClickedColoursGoToThePictureByTheMouseButton)
{
    auto Pic = MakePic();
    Context.SetActive(Pic.get());
    // The tool panel lists pen, middle colour and brush, in that order.
    EXPECT_EQ(Colours(*Box->PFpal()), (TColFelt { Pic->PenColor(), Pic->MellemFarve(), Pic->BrushColor() }));
    const TColor Yellow = StandardColour(5);
    const TColor Teal = StandardColour(12);
    const TColor Navy = StandardColour(16);
    // Panel indices 4, 11 and 15 hold StandardColour 5, 12 and 16. The left button sets the pen,
    // the right sets the brush and the middle sets the middle colour.
    Box->ColPal()->OnMus(Box->ColPal(), mbLeft, 4);
    Box->ColPal()->OnMus(Box->ColPal(), mbRight, 11);
    Box->ColPal()->OnMus(Box->ColPal(), mbMiddle, 15);
    EXPECT_EQ(Pic->PenColor(), Yellow);
    EXPECT_EQ(Pic->BrushColor(), Teal);
    EXPECT_EQ(Pic->MellemFarve(), Navy);
    EXPECT_EQ(Colours(*Box->PFpal()), (TColFelt { Yellow, Navy, Teal }));

    // Without a picture nothing is handed.
    Context.SetActive(nullptr);
    // The panel's first colour is offered with no picture active. Neither the old picture nor the
    // tool panel changes.
    Box->ColPal()->OnMus(Box->ColPal(), mbLeft, 0);
    EXPECT_EQ(Pic->PenColor(), Yellow);
    EXPECT_EQ(Colours(*Box->PFpal()), (TColFelt { Yellow, Navy, Teal }));

    // With a colour box to take them, the colours go to it and it hands them on; a tool-colour
    // field only makes its colour the colour box's.
    Context.SetActive(Pic.get());
    std::vector<std::pair<TMouseButton, TColor>> Told;
    // While this hook is set, a palette click goes to it instead of to the picture. Index 0 is
    // white, which the hook receives with the right button.
    Box->OnPaletteColour = [&](TColform*, TMouseButton Button, TColor Col) {
        Told.push_back({ Button, Col });
    };
    Box->ColPal()->OnMus(Box->ColPal(), mbRight, 0);
    EXPECT_EQ(Told, (std::vector<std::pair<TMouseButton, TColor>> { { mbRight, clWhite } }));
    // The brush keeps Teal because this hook forwards nothing.
    EXPECT_EQ(Pic->BrushColor(), Teal) << "the colour box hands it on";
    TColor ToolColour = clNone;
    Box->OnToolColour = [&](TColform*, TColor Col) { ToolColour = Col; };
    // Index 1 of the tool panel is the middle colour, Navy. Only the tool-colour hook sees it, so
    // the brush is untouched.
    Box->PFpal()->OnMus(Box->PFpal(), mbRight, 1);
    EXPECT_EQ(ToolColour, Navy);
    EXPECT_EQ(Pic->BrushColor(), Teal);

    // Another picture brings its own colours.
    auto Other = MakePic();
    Other->SetPenColor(clRed);
    Context.SetActive(Other.get());
    EXPECT_EQ(Box->PFpal()->GetColor(0), clRed);
}

TEST_F(PaletteBoxTest, SavingWritesTheFileAndAsksBeforeOverwriting)
{
    QStringList Asked;
    int Answer = mrNo;
    // Records each question's text and answers with the current value of Answer, which is No at
    // first.
    TSpmform::AnswerHook = [&](TSpmform& Box) {
        Asked << Box.Text();
        return Answer;
    };
    auto Pic = ColourfulPicture(24);
    Context.SetActive(Pic.get());
    // The picture has 24 colours and button 5 is "20", so the saved palette holds 20 colours.
    Box->CountButtons()[5]->click(); // "20"
    const TColFelt Saved = Colours(*Box->ColPal());

    SaveAs(QStringLiteral("Mine"));
    // The file's bytes must equal the palette-file encoding of exactly those 20 colours.
    EXPECT_EQ(ReadBytes(PaletteFile("Mine.pal")), PaletteFileBytes(Saved));
    EXPECT_EQ(Context.Hints.last(), QStringLiteral("Paletten er gemt til senere anvendelse"));
    EXPECT_TRUE(Pal->FilListe()->findItems(QStringLiteral("Mine.pal"), Qt::MatchExactly).size() == 1)
        << "the dialog's list is read again";
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_EQ(Colours(*Pal->Palet()), Saved) << "the dialog previews the palette being saved";

    // An existing file: No keeps it, Yes overwrites it.
    Box->CountButtons()[0]->click(); // "8"
    SaveAs(QStringLiteral("Mine.pal"));
    EXPECT_EQ(Asked, QStringList { "Filen:\nMine.pal\neksisterer allerede.\nSkal den overskrives?" });
    EXPECT_EQ(ReadBytes(PaletteFile("Mine.pal")), PaletteFileBytes(Saved));
    Answer = mrYes;
    // The dialog speaks English, so the overwrite question does too. Yes replaces the file with
    // the 8 colours.
    Pal->SetSprog(true);
    SaveAs(QStringLiteral("Mine"));
    EXPECT_EQ(Asked.last(), QStringLiteral("The file:\nMine.pal\nexists.\nDo you want to owerwrite it?"));
    EXPECT_EQ(ReadBytes(PaletteFile("Mine.pal")), PaletteFileBytes(Colours(*Box->ColPal())));

    // Cancel writes nothing.
    Pal->OnShowModal = [](TPalform* Sender) {
        Sender->reject();
        return Sender->result();
    };
    Box->GemKnap()->click();
    EXPECT_EQ(
        QDir(Context.Folder(TProgramFolder::Palettes)).entryList(QDir::Files), QStringList { "Mine.pal" });
}

TEST_F(PaletteBoxTest, AFileThatCannotBeWrittenIsReportedNotSaved)
{
    TSpmform::AnswerHook = [](TSpmform&) { return mrYes; };
    // A folder where the file belongs makes the write fail. The hints are emptied first, so any
    // success hint could only come from this save.
    ASSERT_TRUE(QDir().mkpath(PaletteFile("Mappe.pal"))); // a folder stands where the file would go
    Context.Hints.clear();
    SaveAs(QStringLiteral("Mappe"));
    // Exactly one error message is raised. It starts with the Danish failure text and names the
    // full path, while the folder stays where it was.
    ASSERT_EQ(Messages->Requests.size(), 1u);
    EXPECT_TRUE(Messages->Requests[0].Text.startsWith(QStringLiteral("Fejl: Filen kunne ikke gemmes!")));
    EXPECT_TRUE(Messages->Requests[0].Text.contains(PaletteFile("Mappe.pal")));
    EXPECT_FALSE(Context.Hints.contains(QStringLiteral("Paletten er gemt til senere anvendelse")));
    EXPECT_TRUE(QFileInfo(PaletteFile("Mappe.pal")).isDir());
}

TEST_F(PaletteBoxTest, SortButtonOpensTheSortDialogForThisPalette)
{
    // The sort dialog is set to slot 1 first, so the click must visibly move it back to slot 0,
    // the box's palette.
    Sort->SetPalnummer(1);
    Box->SorterKnap()->click();
    EXPECT_EQ(Sort->Palnummer(), 0);
    EXPECT_TRUE(Sort->Visible());
    Box->InfoKnap()->click();
    EXPECT_EQ(Context.HelpPages, QStringList { "Paletteboks" });
}

TEST_F(PaletteBoxTest, TextsAndHintsInBothLanguages)
{
    const struct
    {
        bool Engelsk;
        const char *Caption, *Lav, *Sorter, *AutoSort, *Antal, *AntalIalt, *AntalHint, *LavHint;
    } Cases[] = {
        { false, "Paletteboks", "Lav palette", "Sorter palette", "Auto sorter", "Antal farver",
            "Antal farver i paletten", "Antal farver i paletten. Max 256", "Der er intet aktiveret billede" },
        { true, "Palettebox", "Create palette", "Sort palette", "Auto sort", "Numbers of colors",
            "Numbers of colors in the palette", "Numbers of colors in the palette. Max 256",
            "No picture has focus" },
    };
    // The same controls are checked in each language. The "Auto create" text is the same in both.
    for (const auto& C : Cases) {
        Box->SetSprog(C.Engelsk);
        EXPECT_EQ(Box->windowTitle(), QString::fromUtf8(C.Caption));
        EXPECT_EQ(Box->LavKnap()->text(), QString::fromUtf8(C.Lav));
        EXPECT_EQ(Box->LavKnap()->statusTip(), QString::fromUtf8(C.LavHint));
        EXPECT_EQ(Box->SorterKnap()->text(), QString::fromUtf8(C.Sorter));
        EXPECT_EQ(Box->AutoSorter()->text(), QString::fromUtf8(C.AutoSort));
        EXPECT_EQ(Box->AutoCreate()->text(), QStringLiteral("Auto create"));
        EXPECT_EQ(Box->AntalLabel()->text(), QString::fromUtf8(C.Antal));
        EXPECT_EQ(Box->AntalIaltLabel()->text(), QString::fromUtf8(C.AntalIalt));
        EXPECT_EQ(Box->AntalInfo()->statusTip(), QString::fromUtf8(C.AntalHint));
    }
    // The loop ends in English, so these status tips are the English ones.
    EXPECT_EQ(Box->AutoSorter()->statusTip(),
        QStringLiteral("Automatically sorts the colors when creating the palette"));
    EXPECT_EQ(Box->AutoCreate()->statusTip(), QStringLiteral("Make by choosing number of colors"));
    EXPECT_EQ(Box->SorterKnap()->statusTip(), QStringLiteral("Sort the colors in the palette"));

    // The name of the colour under the mouse; in Danish with the 20-colour name when it differs.
    Box->ColPal()->FarveFelt(0, RGB(237, 28, 36));
    Box->ColPal()->OnMusOver(Box->ColPal(), 6); // red
    EXPECT_EQ(Context.Hints.last(), QStringLiteral("The colorname of the panel: red"));
    Box->SetSprog(false);
    Box->ColPal()->OnMusOver(Box->ColPal(), 6);
    EXPECT_EQ(Context.Hints.last(), QStringLiteral("Palettens farvenavn: rød"));
    Box->ColPal()->OnMusOver(Box->ColPal(), 0);
    EXPECT_EQ(Context.Hints.last(), QStringLiteral("Palettens farvenavn: #ED1C24  rød"));
    Box->PFpal()->OnMusOver(Box->PFpal(), 0);
    EXPECT_EQ(Context.Hints.last(), QStringLiteral("Palettens farvenavn: hvid"));
    // Leaving the panel clears the hint.
    Box->ColPal()->OnMouseLeave(Box->ColPal());
    EXPECT_TRUE(Context.Hints.last().isEmpty());
}

TEST_F(PaletteBoxTest, PlacedAndDockedAsTheOptionsSay)
{
    Context.Options.CBoxX = 222;
    Context.Options.CBoxY = 111;
    // Options saying floating and hidden give a box that is not shown at start and stays floating
    // when setDrop runs.
    Context.Options.ObjDock = false;
    Context.Options.CBoxVis = false;
    TColform Floating(Context);
    EXPECT_EQ(Floating.Left(), 222);
    EXPECT_EQ(Floating.Top(), 111);
    EXPECT_FALSE(Floating.ShownAtStart());
    Floating.setDrop();
    EXPECT_FALSE(Floating.Docked());
    Context.Options.ObjDock = true;
    // Once the options ask for docking, setDrop docks the box in the dropbog panel through the
    // context.
    Floating.setDrop();
    EXPECT_TRUE(Floating.Docked());
    ASSERT_FALSE(Context.Docked.empty());
    EXPECT_EQ(Context.Docked.back().Panel, TDockPanel::dropbog);
    Floating.ShowWindow();
    // StorePlace writes the shown state back to the options.
    Floating.StorePlace();
    EXPECT_TRUE(Context.Options.CBoxVis);
    EXPECT_TRUE(Floating.ShownAtStart());
}

} // namespace
