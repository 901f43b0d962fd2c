// The text box and the font box in the program: F6 shows and hides the text box, the font
// box opened from the text pages gives its font and text back to them and through them to the
// text tool, which writes them into the picture,
// and the text box's picture on the clipboard becomes a new picture.
#include "app/Main.h"
#include "app/VimloUnit.h"
#include "picture/ImagePic.h"
#include "windows/MemoCan.h"
#include "windows/TekstUnit.h"
#include "windows/font.h"
#include "windows/toolprops/ExtraPage.h"
#include "windows/toolprops/FontPage.h"
#include "windows/toolprops/TextPage.h"
#include "windows/toolprops/ToolPropUnit.h"

#include "MainWindowScope.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TextBoxCommands : public ::testing::Test
{
protected:
    TextBoxCommands()
    {
        Main = std::make_unique<TMainform>();
        Main->CreateToolWindows();
        Main->Opt.GBredde = 200;
        Main->Opt.GHojde = 60;
        Form = NewPictureWindow(*Main);
    }
    ~TextBoxCommands() override { Main.reset(); }

    void Run(const char* Name) { RunCommand(*Main, Name); }

    // The number of pixels of the picture that are not white.
    int Ink() const
    {
        const TBitmap& P = Form->Image->Picture();
        int Count = 0;
        for (int Y = 0; Y < P.Height(); ++Y)
            for (int X = 0; X < P.Width(); ++X)
                Count += P.Canvas().Pixels(X, Y) != clWhite;
        return Count;
    }

    TMainWindowScope Scope;
    std::unique_ptr<TMainform> Main;
    TVimloform* Form = nullptr;
};

TEST_F(TextBoxCommands, F6ShowsTheTextBoxAndHidesItAgain)
{
    ASSERT_NE(Main->Tekstform, nullptr);
    EXPECT_FALSE(Main->Tekstform->Visible());
    Run("ATekstBox");
    EXPECT_TRUE(Main->Tekstform->Visible());
    EXPECT_TRUE(Main->Tekstform->isVisible());
    Run("ATekstBox");
    EXPECT_FALSE(Main->Tekstform->Visible());
    EXPECT_FALSE(Main->Tekstform->isVisible());
    Main->Tekstform->StorePlace();
    EXPECT_FALSE(Main->Opt.Tbvis) << "a hidden box does not come back at the next start";
}

TEST_F(TextBoxCommands, TheFontBoxTakesTheTextPagesFontAndGivesItBackForTheTextTool)
{
    ASSERT_NE(Form, nullptr);
    Tfontform& Box = *Main->fontform;
    TTpform& Tools = *Main->Tpform;
    Run("ATekst");
    TImagePic& Image = *Form->Image;
    ASSERT_EQ(Image.ToolNr(), 40);

    // The font button of the text page opens the box with the main text's font and text.
    Tools.TextPage()->Memo->setPlainText(QStringLiteral("Gammel"));
    Tools.TextPage()->FontBoxKnap->click();
    EXPECT_TRUE(Box.Visible());
    EXPECT_EQ(Box.PreviewText(), QStringLiteral("Gammel"));
    EXPECT_EQ(Box.PreviewFont().Name(), Tools.FontPage()->Font(TFontPage::Main).Name());

    TFont Font;
    Font.SetName(QStringLiteral("Arial"));
    Font.SetSize(20);
    Font.SetStyle(fsBold);
    Box.ShowFont(Font, QStringLiteral("Hej\ndu"));
    Tools.SetEleModified(false);
    Box.TekstKnap()->click();
    const TFont& Handed = Tools.FontPage()->Font(TFontPage::Main);
    EXPECT_EQ(Handed.Name(), QStringLiteral("Arial"));
    EXPECT_EQ(Handed.Size(), 20);
    EXPECT_EQ(Handed.Style(), TFontStyles(fsBold));
    EXPECT_EQ(Tools.TextPage()->Memo->toPlainText(), QStringLiteral("Hej\ndu"));
    EXPECT_TRUE(Tools.eleModified());

    Box.Preview()->setPlainText(QStringLiteral("2#3#"));
    Box.ChooseSize(8);
    Box.ExtraKnap()->click();
    EXPECT_EQ(Tools.FontPage()->Font(TFontPage::Extra).Size(), 8);
    EXPECT_EQ(Tools.ExtraPage()->Edit->text(), QStringLiteral("2#3#"));
    EXPECT_EQ(Tools.FontPage()->Font(TFontPage::Main).Size(), 20) << "the main text keeps its font";

    // "Realiser" gives them to the text tool, which writes the lines into the picture.
    Tools.Realiser();
    EXPECT_EQ(Image.Font().Name(), QStringLiteral("Arial"));
    EXPECT_EQ(Image.Font().Size(), 20);
    EXPECT_EQ(Image.TekstListe(), QStringList({ QStringLiteral("Hej"), QStringLiteral("du") }));
    EXPECT_EQ(Ink(), 0);
    Image.MouseDown(Qt::LeftButton, {}, 2, 2);
    Image.MouseMove({}, 190, 55);
    Image.MouseUp(Qt::LeftButton, {}, 190, 55);
    EXPECT_GT(Ink(), 100);
}

TEST_F(TextBoxCommands, TheTextBoxsPictureOnTheClipboardBecomesThePicture)
{
    ASSERT_NE(Form, nullptr);
    TTekstform& Box = *Main->Tekstform;
    Run("ATekstBox");
    Box.Tekstbox()->setPlainText(QStringLiteral("MWM"));
    Box.Tekstbox()->selectAll();
    Box.ChooseSize(16);
    Box.GridClicked(true, 12); // blue
    // The text stays selected: the copy shows it in its colour, not highlighted.
    ASSERT_TRUE(Box.CopyAsPicture());
    EXPECT_EQ(Box.Tekstbox()->textCursor().selectedText(), QStringLiteral("MWM")) << "and stays selected";
    Run("ALoadFromCB"); // pastes as a new picture
    ASSERT_NE(Main->GForm, Form);
    const TBitmap& P = Main->GForm->Image->Picture();
    EXPECT_EQ(QSize(P.Width(), P.Height()), Box.Tekstbox()->size() - QSize(3, 3));
    int Blue = 0;
    for (int Y = 0; Y < P.Height(); ++Y)
        for (int X = 0; X < P.Width(); ++X)
            Blue += P.Canvas().Pixels(X, Y) == clBlue;
    EXPECT_GT(Blue, 20);
}

} // namespace
