// The main window's links with the colour box, end to end: the commands that take its colour,
// the hexadecimal colour field, the icon colour strip, the specific and transparent colour
// panels, the picture window's colour picks, paste as new, the layout presets, the tool and
// colour rule that follow the active picture, and the colour rule commands' hints.
#include "app/Main.h"
#include "controls/ColorPan.h"
#include "controls/Rulskakt.h"
#include "picture/ImagePic.h"
#include "windows/ColUnit.h"
#include "windows/FarveBox.h"
#include "windows/Palbox.h"
#include "windows/SorterUnit.h"

#include "MainWindowScope.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

// Each test gets a fresh main window whose new pictures are 30 by 20 pixels, with the tool windows
// and the tool line made, since checks below read the tool line's panels ColorPan1 and ColorPan2.
class ColourBoxLinksTest : public ::testing::Test
{
protected:
    ColourBoxLinksTest()
    {
        Main = std::make_unique<TMainform>();
        Main->Opt.GBredde = 30;
        Main->Opt.GHojde = 20;
        Main->CreateToolWindows();
        Main->EnsureToolLine();
        // Box points into Main's colour box and is valid only while Main lives.
        Box = Main->Farveform;
    }
    // Main is released in the destructor body, before any member goes, so the window closes while
    // Scope still stands.
    ~ColourBoxLinksTest() override { Main.reset(); }

    TVimloform* NewPicture() { return NewPictureWindow(*Main); }

    // The update pass makes the enable state current; the command must then exist and be enabled
    // before it is triggered.
    void Run(const char* Name)
    {
        Main->UpdateActions();
        TMainAction* A = Main->Action(QString::fromLatin1(Name));
        ASSERT_NE(A, nullptr) << Name;
        ASSERT_TRUE(A->isEnabled()) << Name;
        A->trigger();
    }

    // Calls the panel's mouse handler directly, with the panel as sender and Nr as the zero-based
    // field, so no real mouse event is needed.
    static void Click(TColorPan* Pan, TMouseButton Button, int Nr) { Pan->OnMus(Pan, Button, Nr); }

    TMainWindowScope Scope;
    std::unique_ptr<TMainform> Main;
    TFarveform* Box = nullptr;
};

TEST_F(ColourBoxLinksTest, SpecificAndTransparentCommandsTakeTheCurrentColour)
{
    // AMetaBox copies the box's colour into the specific colour panel and its tool-line twin;
    // ATransColor, run once a picture exists, sets the transparent panel and the picture's
    // transparent colour.
    Box->SetOutFarve(clRed, true, true);
    Run("AMetaBox");
    EXPECT_EQ(Main->Metapan->GetColor(0), clRed);
    EXPECT_EQ(Main->ColorPan1->GetColor(0), clRed);
    TVimloform* Form = NewPicture();
    ASSERT_NE(Form, nullptr);
    Box->SetOutFarve(clBlue, true, true);
    Run("ATransColor");
    EXPECT_EQ(Main->Transpan->GetColor(0), clBlue);
    EXPECT_EQ(Form->Image->TransFarve(), clBlue);
}

TEST_F(ColourBoxLinksTest, HexadecimalFieldSetsTheShaftsAndStoresTheColour)
{
    // #102040 gives 0x10 = 16, 0x20 = 32 and 0x40 = 64: the shafts take these values, the red
    // field shows them in decimal, and the colour goes into store field 0 with the store count at
    // 1.
    Main->HexEdit->setText(QStringLiteral("#102040"));
    Run("AHexColour");
    EXPECT_EQ(Box->OutFarve(), RGB(0x10, 0x20, 0x40));
    EXPECT_EQ(std::tuple(Box->RBar->Position(), Box->GBar->Position(), Box->BBar->Position()),
        std::tuple(16, 32, 64));
    EXPECT_EQ(Box->REdit->text(), QStringLiteral("16"));
    EXPECT_EQ(Box->Lagerpal->GetColor(0), RGB(0x10, 0x20, 0x40));
    EXPECT_EQ(Box->LagerNr(), 1);
}

TEST_F(ColourBoxLinksTest, IconStripHandsItsColourToThePicture)
{
    TVimloform* Form = NewPicture();
    ASSERT_NE(Form, nullptr);
    // The right button sets the brush colour, shown in fade field 2; below, the middle button on
    // the transparent strip sets the middle colour, shown in fade field 1.
    Click(Main->Iconpal, mbRight, 6); // standard colour 7, red
    EXPECT_EQ(Form->Image->BrushColor(), clRed);
    EXPECT_EQ(Box->OutFarve(), clRed);
    EXPECT_EQ(Box->Fadepal->GetColor(2), clRed);
    Click(Main->IconpalTrans, mbMiddle, 0);
    EXPECT_EQ(Form->Image->MellemFarve(), clWhite);
    EXPECT_EQ(Box->Fadepal->GetColor(1), clWhite);
}

TEST_F(ColourBoxLinksTest, ColourPanelsShowTheirColourInTheBox)
{
    Box->HideWindow();
    Main->Transpan->FarveFelt(0, clBlue);
    Click(Main->ColorPan2, mbRight, 0);
    EXPECT_EQ(Main->ColorPan2->GetColor(0), clBlue);
    EXPECT_TRUE(Box->Visible());
    EXPECT_EQ(Box->OutFarve(), clBlue);
    EXPECT_EQ(Box->Fadepal->GetColor(2), clBlue);

    // An empty field leaves the box alone.
    Box->HideWindow();
    Main->Metapan->FarveFelt(0, clNone);
    Click(Main->Metapan, mbLeft, 0);
    EXPECT_FALSE(Box->Visible());
    EXPECT_EQ(Box->OutFarve(), clBlue);
}

TEST_F(ColourBoxLinksTest, PicksFromThePictureReachTheBox)
{
    TVimloform* Form = NewPicture();
    ASSERT_NE(Form, nullptr);
    // Pick uses tool 100, which AMetaPick and ASetColorFromPic also set, and a press and release
    // on the pixel just painted.
    Form->Image->Picture().Canvas().SetPixels(3, 4, clLime);
    Box->HideWindow();
    const auto Pick = [Form] {
        Form->Image->SetToolNr(100);
        Form->Image->MouseDown(Qt::LeftButton, {}, 3, 4);
        Form->Image->MouseUp(Qt::LeftButton, {}, 3, 4);
    };
    // With OnlyColor the pick goes to the box and shows it, and the picture goes back to
    // OldToolNr, here 7.
    Form->OnlyColor = true;
    Form->OldToolNr = 7;
    Pick();
    EXPECT_TRUE(Box->Visible());
    EXPECT_EQ(Box->OutFarve(), clLime);
    EXPECT_EQ(Form->Image->ToolNr(), 7);

    Form->Image->Picture().Canvas().SetPixels(3, 4, clYellow);
    // OnlyColor stays set; with ReturnToTool added, the pick goes to the specific colour panels
    // instead.
    Form->ReturnToTool = true;
    Pick();
    EXPECT_EQ(Main->Metapan->GetColor(0), clYellow);
    EXPECT_EQ(Main->ColorPan1->GetColor(0), clYellow);
    EXPECT_EQ(Box->OutFarve(), clLime) << "the specific colour's pick is not the box's";
}

TEST_F(ColourBoxLinksTest, PasteAsNewStartsFromWhite)
{
    // A 7 by 5 single-colour image on the clipboard is the source of the new picture; it is
    // cleared at the end so later tests do not see it.
    QImage Copied(7, 5, QImage::Format_RGB32);
    Copied.fill(QColor(10, 200, 30));
    QGuiApplication::clipboard()->setImage(Copied);
    TVimloform* First = NewPicture();
    ASSERT_NE(First, nullptr);
    First->Image->SetBrushColor(clRed);
    Box->SetOutFarve(clRed, true, true);
    // Paste as new resets to white the box, fade field 2, the brush of the picture that was
    // active, and the brush of the new one, which becomes active.
    Run("ALoadFromCB");
    EXPECT_EQ(Box->OutFarve(), clWhite);
    EXPECT_EQ(Box->Fadepal->GetColor(2), clWhite);
    EXPECT_EQ(First->Image->BrushColor(), clWhite);
    ASSERT_NE(Main->GForm, First);
    EXPECT_EQ(Main->GForm->Image->BrushColor(), clWhite);
    QGuiApplication::clipboard()->clear();
}

TEST_F(ColourBoxLinksTest, LayoutPresetsSetTheBoxSize)
{
    Main->SetLayoutPreset(2);
    EXPECT_FALSE(Box->BigBox());
    EXPECT_FALSE(Main->Opt.BigColBox);
    Main->SetLayoutPreset(1);
    EXPECT_TRUE(Box->BigBox());
    EXPECT_TRUE(Main->Opt.BigColBox);
}

TEST_F(ColourBoxLinksTest, PicturesAndThePanelsFollowEachOther)
{
    TVimloform* First = NewPicture();
    ASSERT_NE(First, nullptr);
    Box->PenFyldFarver(mbLeft, clRed);
    Main->MetaFarveFraBox(clBlue);
    Main->TransColorFraBox(clLime);
    Main->MetaNotFarveMetode();

    // With the same colours for all pictures, a new one takes the box's and the panels' colours.
    TVimloform* Second = NewPicture();
    ASSERT_NE(Second, nullptr);
    EXPECT_EQ(Second->Image->PenColor(), clRed);
    EXPECT_EQ(Second->Image->MetaFarve(), clBlue);
    EXPECT_EQ(Second->Image->TransFarve(), clLime);
    EXPECT_EQ(Second->Image->MetaMetode(), mmNotFarve);

    // Otherwise the box and the panels show the picture's.
    Main->Opt.SameColors = false;
    TVimloform* Third = NewPicture();
    ASSERT_NE(Third, nullptr);
    EXPECT_EQ(Box->PFpal->GetColor(0), Third->Image->PenColor());
    EXPECT_EQ(Main->Metapan->GetColor(0), Third->Image->MetaFarve());
    EXPECT_EQ(Main->ColorPan2->GetColor(0), Third->Image->TransFarve());
    EXPECT_TRUE(Main->Action(QStringLiteral("AMetaNormal"))->isChecked());
    EXPECT_FALSE(Main->Action(QStringLiteral("AMetaNotFarve"))->isChecked());
}

TEST_F(ColourBoxLinksTest, PaletteFileComesFromThePaletteDialog)
{
    const QString File = QDir(Main->Palform->Folder()).filePath(QStringLiteral("Mine.pal"));
    ASSERT_TRUE(QDir().mkpath(Main->Palform->Folder()));
    ASSERT_TRUE(WritePaletteFile(File, { clRed, clLime, clBlue }));
    QString Typed = QStringLiteral("Mine");
    // OnShowModal stands in for the modal run: it checks that the dialog is in choosing mode with
    // an empty name, then types the name and clicks OK, or cancels when Typed is empty. Typed is
    // captured by reference, so clearing it changes the second run.
    Main->Palform->OnShowModal = [&Typed](TPalform* Sender) {
        EXPECT_TRUE(Sender->HentBox()) << "the dialog chooses";
        EXPECT_TRUE(Sender->NavnEdit()->text().isEmpty());
        if (Typed.isEmpty()) {
            Sender->AnnullerKnap()->click();
        } else {
            Sender->NavnEdit()->setText(Typed);
            Sender->OkKnap()->click();
        }
        return Sender->result();
    };
    Box->ShowWindow();
    ASSERT_TRUE(Box->VaelgPalKnap->isEnabled());
    Box->VaelgPalKnap->click();
    EXPECT_EQ(Main->Shared.PalFilnavn, File);
    // Typing Mine without its extension selects Mine.pal: it becomes the shared palette file,
    // palette 4 is chosen, and its three colours fill the large palette in order.
    EXPECT_EQ(Main->Opt.Fpal, 4);
    EXPECT_EQ(Box->BigSpal->FeltCol(), (TColFelt { clRed, clLime, clBlue }));
    EXPECT_EQ(Box->windowTitle(), QStringLiteral("Farveboks: Mine.pal"));

    Box->SetPal(1);
    Typed.clear();
    Box->VaelgPalKnap->click();
    EXPECT_EQ(Main->Opt.Fpal, 1) << "cancelled";
}

TEST_F(ColourBoxLinksTest, SortButtonSortsTheLargePaletteInTheSortDialog)
{
    // The sort button opens the sort dialog on palette number 1, the large palette, and sorting
    // must give the 28 named colours ordered by the dialog's three weight shafts.
    Box->SetPal(3);
    Box->ShowWindow();
    ASSERT_TRUE(Box->SortKnap->isEnabled());
    Box->SortKnap->click();
    EXPECT_EQ(Main->Sortform->Palnummer(), 1);
    EXPECT_TRUE(Main->Sortform->Visible());
    Main->Sortform->SorterFarvePalette(1);
    TColFelt Expected = NamedPalette28();
    SortWeighted(Expected, Main->Sortform->Weights()[0]->Position(), Main->Sortform->Weights()[1]->Position(),
        Main->Sortform->Weights()[2]->Position());
    EXPECT_EQ(Box->BigSpal->FeltCol(), Expected);
}

TEST_F(ColourBoxLinksTest, PaletteBoxColoursGoThroughTheBox)
{
    TVimloform* Form = NewPicture();
    ASSERT_NE(Form, nullptr);
    // A right click on palette box field 4 goes through the colour box: the brush, the current
    // colour, fade field 2, tool field 2 and memory field 0 all take it.
    TColorPan* Pal = Main->Colform->ColPal();
    const TColor C = Pal->GetColor(4);
    Pal->OnMus(Pal, mbRight, 4);
    EXPECT_EQ(Form->Image->BrushColor(), C);
    EXPECT_EQ(Box->OutFarve(), C);
    EXPECT_EQ(Box->Fadepal->GetColor(2), C);
    EXPECT_EQ(Box->PFpal->GetColor(2), C);
    EXPECT_EQ(Box->Hukpal->GetColor(0), C) << "kept in the box's memory";

    // The box's tool colours show in the palette box, and its tool colours make the box's current one.
    Box->PenFyldFarver(mbMiddle, clTeal);
    EXPECT_EQ(Main->Colform->PFpal()->GetColor(1), clTeal);
    Main->Colform->PFpal()->OnMus(Main->Colform->PFpal(), mbLeft, 1);
    EXPECT_EQ(Box->OutFarve(), clTeal);
}

TEST_F(ColourBoxLinksTest, ColourRuleCommandsShowTheBoxsTexts)
{
    // Each colour rule command with its number in the box's texts; the English pass runs last, so
    // the title is read in English.
    const struct
    {
        const char* Name;
        int Nr;
    } Cases[] = { { "AMetaNormal", 42 }, { "AMetaFarve", 43 }, { "AMetaNotFarve", 52 }, { "AMetaBox", 44 },
        { "AMetaPick", 45 }, { "ATransColor", 50 } };
    for (const bool English : { false, true }) {
        Main->Opt.Sprog = English ? 1 : 0;
        Main->SetSprog();
        for (const auto& C : Cases)
            EXPECT_EQ(Main->Action(QString::fromLatin1(C.Name))->statusTip(),
                TFarveform::InformaTekst(C.Nr, English))
                << C.Name;
    }
    EXPECT_EQ(Box->windowTitle(), QStringLiteral("Colorbox"));
}

} // namespace
