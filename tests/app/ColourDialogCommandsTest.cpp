// The commands of the colour dialogs end to end on a picture: the colour reduction with the
// regulate dialog's degrees, the two commands that show the regulate and adjust dialogs,
// the adjust command behind the adjust dialog's button, and the palette box and colour box
// working with each other and with the palette and sort dialogs the main window made.
#include "app/Main.h"
#include "app/VimloUnit.h"
#include "controls/ColorPan.h"
#include "windows/ColUnit.h"
#include "windows/FarveBox.h"
#include "windows/JustUnit.h"
#include "windows/Palbox.h"
#include "windows/ReguUnit.h"
#include "windows/SorterUnit.h"

#include "../picture/PictureTestSupport.h"
#include "MainWindowScope.h"
#include "TestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ColourDialogCommandsTest : public ::testing::Test
{
protected:
    ColourDialogCommandsTest()
    {
        Main = std::make_unique<TMainform>();
        Main->Opt.GBredde = 4;
        Main->Opt.GHojde = 3;
        Main->CreateToolWindows();
    }
    ~ColourDialogCommandsTest() override { Main.reset(); }

    TImagePic* NewPicture(TColor Colour)
    {
        TVimloform* Form = NewPictureWindow(*Main);
        EXPECT_NE(Form, nullptr);
        Form->Image->SetPicture(SolidBitmap(4, 3, Colour));
        return Form->Image;
    }

    TMainAction* A(const char* Name) const { return Main->Action(QString::fromLatin1(Name)); }

    void Run(const char* Name)
    {
        Main->UpdateActions();
        ASSERT_TRUE(A(Name)->isEnabled()) << Name;
        A(Name)->trigger();
        Main->UpdateActions();
    }

    TMainWindowScope Scope;
    std::unique_ptr<TMainform> Main;
};

TEST_F(ColourDialogCommandsTest, CommandsNeedAPicture)
{
    const char* const Names[] = { "ARedu", "AReducer", "AAdjust", "AJuster" };
    Main->UpdateActions();
    for (const char* Name : Names)
        EXPECT_FALSE(A(Name)->isEnabled()) << Name;
    EXPECT_FALSE(Main->Justform->ApplyKnap()->isEnabled());
    EXPECT_FALSE(Main->Reguform->ReduKnap()->isEnabled());
    NewPicture(clWhite);
    Main->UpdateActions();
    for (const char* Name : Names)
        EXPECT_TRUE(A(Name)->isEnabled()) << Name;
    EXPECT_TRUE(Main->Justform->ApplyKnap()->isEnabled());
}

TEST_F(ColourDialogCommandsTest, ReductionUsesTheDegreesAndLowersThemInTurn)
{
    TImagePic* Image = NewPicture(RGB(200, 50, 50));
    Main->Reguform->Degrees()[1]->SetPosition(2);
    Run("ARedu");
    // Red and blue with 4 levels (step 64), green with 2 (step 128).
    EXPECT_TRUE(AreaIs(Image->Picture(), Rect(0, 0, 4, 3), RGB(192, 0, 64)));
    EXPECT_EQ(Main->UserToolnummer, 300);
    EXPECT_EQ(Main->Reguform->Count(), 1);
    EXPECT_EQ(Main->Reguform->Red(), 3) << "AutoDec is on by default";
    EXPECT_FALSE(Main->Reguform->Visible());

    // The dialog's button runs the same command; once all degrees stand at 0 it shows.
    Main->Reguform->Degrees()[0]->SetPosition(0);
    Main->Reguform->Degrees()[1]->SetPosition(1);
    Main->Reguform->Degrees()[2]->SetPosition(0);
    Main->UpdateActions();
    Main->Reguform->ReduKnap()->click();
    EXPECT_EQ(Main->Reguform->Green(), 0);
    EXPECT_TRUE(Main->Reguform->Visible());
    EXPECT_EQ(Main->Reguform->ReduKnap()->text(), QStringLiteral("Reducer farveantal"));
}

TEST_F(ColourDialogCommandsTest, AdjustDialogShowsAndItsButtonAdjusts)
{
    TImagePic* Image = NewPicture(RGB(200, 50, 50));
    Run("AAdjust");
    EXPECT_TRUE(Main->Justform->Visible());
    Main->Justform->Maximum()[0]->SetPosition(100);
    Main->Justform->Minimum()[1]->SetPosition(80);
    Main->UpdateActions();
    Main->Justform->ApplyKnap()->click();
    EXPECT_TRUE(AreaIs(Image->Picture(), Rect(0, 0, 4, 3), RGB(100, 80, 50)));
    EXPECT_EQ(Image->InfoString(), QStringLiteral("Annuller farvereducering"));
    EXPECT_EQ(Main->Justform->ApplyKnap()->text(), QStringLiteral("Reguler"));
    Main->Opt.Sprog = 1;
    Main->SetSprog();
    EXPECT_EQ(Main->Justform->ApplyKnap()->text(), QStringLiteral("Regulate"));

    Run("AReducer");
    EXPECT_TRUE(Main->Reguform->Visible());
}

TEST_F(ColourDialogCommandsTest, PaletteBoxWorksWithTheMainWindowsDialogs)
{
    NewPicture(RGB(10, 200, 30));
    // The palette box sorts through the main window's sort dialog ...
    Main->Sortform->SetPalnummer(1);
    Main->Colform->SorterKnap()->click();
    EXPECT_EQ(Main->Sortform->Palnummer(), 0);
    EXPECT_TRUE(Main->Sortform->Visible());
    TColorPan* Pal = Main->Colform->ColPal();
    Pal->FarveFelt(0, RGB(0, 0, 255));
    Pal->FarveFelt(1, RGB(0, 255, 0));
    Main->Sortform->RealiserKnap()->click();
    EXPECT_EQ(Pal->GetColor(0), RGB(255, 255, 0)) << "yellow weighs most with 8, 16, 1";
    EXPECT_EQ(Pal->GetColor(15), RGB(0, 0, 128)) << "navy the least";

    // ... and saves through its palette dialog into the palette folder.
    Main->Palform->OnShowModal = [](TPalform* Sender) {
        Sender->NavnEdit()->setText(QStringLiteral("Egen"));
        Sender->OkKnap()->click();
        return Sender->result();
    };
    Main->Colform->GemKnap()->click();
    const QString Saved
        = Main->WindowContext().Folder(TProgramFolder::Palettes) + QStringLiteral("/Egen.pal");
    EXPECT_EQ(ReadBytes(Saved).size(), 16 * 4);
}

TEST_F(ColourDialogCommandsTest, ColourBoxAndPaletteBoxWorkTogether)
{
    TImagePic* Image = NewPicture(clWhite);
    TFarveform* Colour = Main->Farveform;
    TColform* Palette = Main->Colform;

    // A palette box colour goes through the colour box to the picture; both boxes show it.
    Palette->ColPal()->OnMus(Palette->ColPal(), mbRight, 6); // red
    EXPECT_EQ(Colour->OutFarve(), clRed);
    EXPECT_EQ(Image->BrushColor(), clRed);
    EXPECT_EQ(Colour->PFpal->GetColor(2), clRed);
    EXPECT_EQ(Palette->PFpal()->GetColor(2), clRed);
    EXPECT_EQ(Colour->Fadepal->GetColor(2), clRed);
    Palette->PFpal()->OnMus(Palette->PFpal(), mbLeft, 0);
    EXPECT_EQ(Colour->OutFarve(), Image->PenColor());

    // The colour box chooses its palette file in the palette dialog ...
    const QString Folder = Main->WindowContext().Folder(TProgramFolder::Palettes);
    ASSERT_TRUE(WriteBytes(Folder + QStringLiteral("/Tre.pal"), PaletteFileBytes({ clBlue, clLime, clRed })));
    Main->Palform->OnShowModal = [](TPalform* Sender) {
        EXPECT_TRUE(Sender->HentBox());
        Sender->FileClicked(QStringLiteral("Tre.pal"));
        Sender->OkKnap()->click();
        return Sender->result();
    };
    Colour->ChoosePaletteFile();
    EXPECT_EQ(Main->Shared.PalFilnavn, Folder + QStringLiteral("/Tre.pal"));
    EXPECT_EQ(Colour->BigSpal->AntalIalt(), 3);

    // ... and sorts its large palette in the sort dialog.
    Main->Sortform->SetPalnummer(0);
    Colour->SortPalette();
    EXPECT_EQ(Main->Sortform->Palnummer(), 1);
    EXPECT_TRUE(Main->Sortform->Visible());
    Main->Sortform->RealiserKnap()->click();
    EXPECT_EQ(Colour->BigSpal->GetColor(0), clLime) << "green weighs most with 8, 16, 1";
    EXPECT_EQ(Colour->BigSpal->GetColor(2), clBlue);
}

} // namespace
