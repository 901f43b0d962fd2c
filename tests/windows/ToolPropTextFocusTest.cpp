// The focus, colours, clipboard, zoom and text pages of the tool properties window on a fake
// context: the focus rectangle moved, resized, stored, typed (also while inverted) and applied
// at once or noted; the colour replacement; the text pages' "#"-joined extra texts, memo lines,
// fonts and the settings that reach the text tool; the zoom page's magnifier; the clipboard.
#include "app/Options.h"
#include "controls/TekstX.h"
#include "picture/ImagePic.h"
#include "picture/PixelPic.h"
#include "platform/Messages.h"
#include "windows/toolprops/ClipboardPage.h"
#include "windows/toolprops/ColoursPage.h"
#include "windows/toolprops/ExtraPage.h"
#include "windows/toolprops/FocusPage.h"
#include "windows/toolprops/FontPage.h"
#include "windows/toolprops/NumberEdit.h"
#include "windows/toolprops/TextPage.h"
#include "windows/toolprops/ToolPropUnit.h"
#include "windows/toolprops/ZoomPage.h"

#include "FakeWindowContext.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using TRectValues = std::array<int, 4>;

// The user types Text into W, key by key.
void Keys(QWidget* W, const QString& Text)
{
    // Each character goes out as its own KeyPress with key code 0 and the character as its text,
    // and no release follows. sendEvent delivers it synchronously, so the widget has handled one
    // key before the next is sent.
    for (const QChar C : Text) {
        QKeyEvent Press(QEvent::KeyPress, 0, Qt::NoModifier, QString(C));
        QApplication::sendEvent(W, &Press);
    }
}

// Each test gets a fresh fixture: a scripted message service installed for the fixture's life, a
// 200×150 picture drawing its text through Painter, and the window built on the fake context
// before that picture is made active.
class ToolPropTextFocusTest : public ::testing::Test
{
protected:
    ToolPropTextFocusTest()
    {
        auto Service = std::make_unique<TScriptedMessageService>();
        Messages = Service.get();
        // The scope takes ownership of the service, so Messages stays valid only as long as
        // FMessages lives.
        FMessages = std::make_unique<TMessageServiceScope>(std::move(Service));
        // The focus tests rely on this size: PictureDimensions yields (0, 0, 200, 150).
        Picture.NewBitmap(200, 150);
        Picture.SetTekstBog(&Painter);
        Window = std::make_unique<TTpform>(Context);
        Context.SetActive(&Picture);
    }

    // Sets the picture's tool first, then asks the window to show that tool's pages. Tool 0 brings
    // up the focus page and reads the picture's focus into it, as the object-command test shows.
    void Choose(int Nr)
    {
        Picture.SetToolNr(Nr);
        Window->ShowProp(Nr, QStringLiteral("Billede1.bmp"));
    }

    TFocusPage& Focus() { return *Window->FocusPage(); }
    // Working holds the page's own values. PictureFocus holds what the picture keeps. Fields
    // parses the four edits with toInt, so text that is not a number reads as 0.
    TRectValues Working() { return { Focus().vX1, Focus().vY1, Focus().vX2, Focus().vY2 }; }
    TRectValues PictureFocus()
    {
        TRectValues R {};
        Picture.GetFocusXY(R[0], R[1], R[2], R[3]);
        return R;
    }
    TRectValues Fields()
    {
        TRectValues R {};
        for (std::size_t I = 0; I < 4; ++I)
            R[I] = Focus().Edits[I]->text().toInt();
        return R;
    }
    // The focus page shows (X1, Y1, X2, Y2) as read from the picture.
    void StartFocus(const TRectValues& R, int Step)
    {
        Choose(0);
        // The rectangle goes to the picture first and is then read into the page by HentFokus, so
        // the page, the fields and the picture agree before the step is set.
        Picture.NewFocusRect(R[0], R[1], R[2], R[3]);
        Focus().HentFokus();
        Focus().IntervalEdit->setText(QString::number(Step));
        // Cleared last so that nothing done during setup, such as setting the step, counts as a
        // change in the test.
        Window->SetEleModified(false);
    }
    // The user selects the field's text and types Text, key by key.
    static void TypeInto(QLineEdit* Edit, const QString& Text)
    {
        // Selecting all makes the first key replace the old text: typing "50" into a field holding
        // "100" gives 50, not 10050.
        Edit->selectAll();
        Keys(Edit, Text);
    }

    // Members are destroyed in reverse order, so the window goes before the picture and the
    // context, and the picture goes before the painter it points to.
    TFakeWindowContext Context;
    TTekstX Painter;
    TImagePic Picture;
    std::unique_ptr<TTpform> Window;
    TScriptedMessageService* Messages = nullptr;

private:
    std::unique_ptr<TMessageServiceScope> FMessages;
};

// ---- the focus page ----

TEST_F(ToolPropTextFocusTest, GridAndRowButtonsMoveAndResizeTheFocusByTheStep)
{
    // Each case starts from (10, 10, 100, 100) with step 5. The grid's centre button 4 moves every
    // side by 5, inward or outward. Button 0 moves only X1 and Y1, and button 5 only X2. For the
    // move buttons, index 4 shifts everything by −5 and index 6 by +5. Index 1 adds 5 to both X
    // values, and index 3 adds 5 to both Y values.
    const struct
    {
        bool Shrink;
        bool IsMove;
        int Button;
        TRectValues Expected;
    } Cases[] = {
        { true, false, 4, { 15, 15, 95, 95 } }, // "Formindsk", the centre
        { false, false, 4, { 5, 5, 105, 105 } }, // "Forøg", the centre
        { false, false, 0, { 5, 5, 100, 100 } }, // grow from the top-left
        { true, false, 5, { 10, 10, 95, 100 } }, // shrink at the right
        { false, false, 6, { 5, 10, 100, 105 } }, // grow to the bottom-left
        { false, true, 4, { 5, 5, 95, 95 } }, // move up-left
        { false, true, 6, { 15, 15, 105, 105 } }, // move down-right
        { false, true, 1, { 15, 10, 105, 100 } }, // move right
        { false, true, 3, { 10, 15, 100, 105 } }, // move down
    };
    for (const auto& C : Cases) {
        // Labels any failure with the button and its kind, since all cases share one test.
        SCOPED_TRACE(testing::Message() << "button " << C.Button << (C.IsMove ? " move" : " grid"));
        // Each case resets both the rectangle and the dirty flag, so no case inherits the previous
        // one's result.
        StartFocus({ 10, 10, 100, 100 }, 5);
        (C.Shrink ? Focus().FormindskItem : Focus().ForoegItem)->setChecked(true);
        (C.IsMove ? Focus().FlytKnapper[std::size_t(C.Button)] : Focus().GridKnapper[std::size_t(C.Button)])
            ->click();
        EXPECT_EQ(Working(), C.Expected);
        EXPECT_EQ(Fields(), C.Expected);
        // "Realiser straks" moves the picture's focus at once and notes nothing.
        EXPECT_EQ(PictureFocus(), C.Expected);
        // With the page applying at once, a button press moves the picture and still leaves the
        // flag clear.
        EXPECT_FALSE(Window->eleModified());
    }
}

// With automatic applying off, the centre grow button changes only the page's values. The picture
// keeps (10, 10, 100, 100) until Realiser hands over (5, 5, 105, 105) and clears the flag.
TEST_F(ToolPropTextFocusTest, WithoutAutoPerformAStepIsOnlyNoted)
{
    StartFocus({ 10, 10, 100, 100 }, 5);
    Focus().AutoCheck->setChecked(false);
    EXPECT_TRUE(Window->eleModified()); // unchecking is a change
    Window->SetEleModified(false);
    Focus().GridKnapper[4]->click();
    EXPECT_EQ(Working(), (TRectValues { 5, 5, 105, 105 }));
    EXPECT_EQ(PictureFocus(), (TRectValues { 10, 10, 100, 100 }));
    EXPECT_TRUE(Window->eleModified());
    // "Realiser" gives the picture the rectangle.
    Window->Realiser();
    EXPECT_EQ(PictureFocus(), (TRectValues { 5, 5, 105, 105 }));
    EXPECT_FALSE(Window->eleModified());
}

// With step 1, typing 50 into X2 moves the picture at once to (10, 10, 50, 100). The width field
// then shows X2 − X1 = 40.
TEST_F(ToolPropTextFocusTest, TypingMovesTheFocusAtOnceWithoutSettingTheDirtyFlag)
{
    StartFocus({ 10, 10, 100, 100 }, 1);
    TypeInto(Focus().Edits[2], QStringLiteral("50"));
    EXPECT_EQ(PictureFocus(), (TRectValues { 10, 10, 50, 100 }));
    EXPECT_EQ(Focus().BreddeFelt->text(), QStringLiteral("40"));
    EXPECT_FALSE(Window->eleModified());

    // Unchecked: the typing is noted and the picture keeps its focus.
    Focus().AutoCheck->setChecked(false);
    // Unchecking is itself a change, so the flag is cleared before checking what typing does.
    Window->SetEleModified(false);
    TypeInto(Focus().Edits[3], QStringLiteral("60"));
    EXPECT_EQ(PictureFocus(), (TRectValues { 10, 10, 50, 100 }));
    // The height is recomputed from the fields even though the picture keeps its focus: 60 − 10 =
    // 50.
    EXPECT_EQ(Focus().HojdeFelt->text(), QStringLiteral("50"));
    EXPECT_TRUE(Window->eleModified());
    // "Sæt" applies the fields and clears the flag; "Hent" reads the picture back.
    Focus().SaetKnapClick();
    EXPECT_EQ(PictureFocus(), (TRectValues { 10, 10, 50, 60 }));
    EXPECT_FALSE(Window->eleModified());
    Picture.NewFocusRect(1, 2, 3, 4);
    Window->SetEleModified(true);
    Focus().HentKnapClick();
    EXPECT_EQ(Fields(), (TRectValues { 1, 2, 3, 4 }));
    EXPECT_FALSE(Window->eleModified());
}

// Each keystroke applies what the fields hold, inverted or beyond the picture for a moment;
// the picture takes it without harm and without a mark on its pixels.
TEST_F(ToolPropTextFocusTest, InvertedAndOutsideRectanglesWhileTypingHarmNothing)
{
    // copy() detaches the snapshot, so the later comparison does not look at the live image.
    const QImage Before = Picture.Picture().Image().copy();
    StartFocus({ 10, 10, 100, 100 }, 1);
    // X1 becomes 150 while X2 is still 100, so the rectangle is inverted while typing.
    TypeInto(Focus().Edits[0], QStringLiteral("150")); // X1 beyond X2
    TypeInto(Focus().Edits[1], QStringLiteral("-40")); // a lone "-" waits for its digits
    EXPECT_EQ(Focus().vY1, -40);
    // Y2 goes far beyond the picture's height of 150.
    TypeInto(Focus().Edits[3], QStringLiteral("99999"));
    // The blink ticks and the grab let the focus marker draw with these values. The image must
    // still equal the snapshot, so drawing the marker leaves no pixels changed.
    for (int I = 0; I < 4; ++I)
        Picture.BlinkTick();
    Picture.grab();
    EXPECT_EQ(Picture.Picture().Image(), Before);
    // However inverted the fields are, the picture's focus comes back ordered, with X1 ≤ X2 and Y1
    // ≤ Y2.
    const TRectValues R = PictureFocus();
    EXPECT_LE(R[0], R[2]);
    EXPECT_LE(R[1], R[3]);
    // A huge number is held to the field's range.
    TypeInto(Focus().Edits[2], QStringLiteral("123456789"));
    EXPECT_LE(Focus().vX2, 99999);
}

// Gem writes the rectangle as comma-joined text. Move(1) and then Move(3) with step 5 shift it
// right and then down, giving (15, 15, 105, 105). HentGemt restores the stored values even with
// automatic applying off.
TEST_F(ToolPropTextFocusTest, StoreAndRecallTheRectangle)
{
    StartFocus({ 10, 10, 100, 100 }, 5);
    Focus().Gem();
    EXPECT_EQ(Focus().Hukommelse->text(), QStringLiteral("10,10,100,100"));
    Focus().Move(1);
    Focus().Move(3);
    EXPECT_EQ(PictureFocus(), (TRectValues { 15, 15, 105, 105 }));
    Focus().AutoCheck->setChecked(false); // recall applies in any case
    Focus().HentGemt();
    EXPECT_EQ(Fields(), (TRectValues { 10, 10, 100, 100 }));
    EXPECT_EQ(PictureFocus(), (TRectValues { 10, 10, 100, 100 }));
}

// HeightAsWidth on (10, 20, 50, 100) sets Y2 to 20 + (50 − 10) = 60. WidthAsHeight then gives X2 =
// 10 + 40 = 50, which is unchanged.
TEST_F(ToolPropTextFocusTest, ToolbarButtonsSetTheRectangleAndApplyItAsTyped)
{
    StartFocus({ 10, 20, 50, 100 }, 1);
    Focus().HeightAsWidth();
    EXPECT_EQ(PictureFocus(), (TRectValues { 10, 20, 50, 60 }));
    Focus().WidthAsHeight();
    EXPECT_EQ(Working(), (TRectValues { 10, 20, 50, 60 }));
    Focus().PictureDimensions();
    EXPECT_EQ(PictureFocus(), (TRectValues { 0, 0, 200, 150 }));

    // Without a picture the size of a new picture, and only the window's own values change.
    Context.SetActive(nullptr);
    Context.Options.GBredde = 320;
    Context.Options.GHojde = 240;
    Focus().PictureDimensions();
    EXPECT_EQ(Fields(), (TRectValues { 0, 0, 320, 240 }));
    EXPECT_FALSE(Focus().ObjektKnap->isEnabled());
}

// FokuserObjekt reads the picture's focus into the working values while tool 1 is chosen and
// leaves the picture's focus as it was.
TEST_F(ToolPropTextFocusTest, TheObjectCommandAndTheFocusPageReadThePicturesFocus)
{
    Choose(1);
    Picture.NewFocusRect(3, 4, 30, 40);
    Window->FokuserObjekt();
    EXPECT_EQ(Working(), (TRectValues { 3, 4, 30, 40 }));
    EXPECT_EQ(PictureFocus(), (TRectValues { 3, 4, 30, 40 }));
    // Turning to the focus page reads the focus.
    Picture.NewFocusRect(7, 8, 70, 80);
    Choose(0);
    EXPECT_EQ(Fields(), (TRectValues { 7, 8, 70, 80 }));
}

// ---- the colours page ----

TEST_F(ToolPropTextFocusTest, ColourReplacementThroughThePage)
{
    // Tool 100 shows the colours page. The two red pixels become blue, and their white neighbour
    // at (7, 5) is untouched. CanRealiser stays false even with the flag set.
    Choose(100);
    TCanvas& Can = Picture.Picture().Canvas();
    Can.SetPixels(5, 5, clRed);
    Can.SetPixels(6, 5, clRed);
    Window->SetPixelFarve(clRed);
    Window->SetNyPixelFarve(clBlue);
    Window->SetEleModified(true);
    EXPECT_FALSE(Window->CanRealiser()); // the page has nothing to apply
    Window->ColoursPage()->UdskiftKnap->click();
    EXPECT_EQ(Can.Pixels(5, 5), clBlue);
    EXPECT_EQ(Can.Pixels(6, 5), clBlue);
    EXPECT_EQ(Can.Pixels(7, 5), clWhite);

    // The inverse blend gives old xor new.
    Window->SetPixelFarve(clWhite);
    Window->SetNyPixelFarve(0x0000FF);
    Window->ColoursPage()->InversCheck->setChecked(true);
    EXPECT_EQ(Window->ColoursPage()->MetodeNr, 1);
    Window->ColoursPage()->UdskiftPixels();
    EXPECT_EQ(Can.Pixels(7, 5), TColor(0xFFFF00));
    EXPECT_EQ(Can.Pixels(5, 5), clBlue);
}

// ---- the text pages ----

TEST_F(ToolPropTextFocusTest, ExtraTextJoinAndSplit)
{
    // SplitExtra cuts on "#" to exactly Count lines. Extra parts are dropped, missing ones become
    // empty strings, and a trailing "#" adds nothing within the count.
    const struct
    {
        QString Text;
        int Count;
        QStringList Lines;
    } Splits[] = {
        { QStringLiteral("a#b#c"), 2, { QStringLiteral("a"), QStringLiteral("b") } },
        { QStringLiteral("x"), 3, { QStringLiteral("x"), QString(), QString() } },
        { QStringLiteral("a#b#"), 2, { QStringLiteral("a"), QStringLiteral("b") } },
        { QString(), 1, { QString() } },
    };
    for (const auto& S : Splits)
        EXPECT_EQ(TExtraPage::SplitExtra(S.Text, S.Count), S.Lines) << S.Text.toStdString();
    // JoinExtra writes "#" after every item, so two items end in "#" and an empty list gives empty
    // text.
    EXPECT_EQ(TExtraPage::JoinExtra({ QStringLiteral("a"), QStringLiteral("b") }), QStringLiteral("a#b#"));
    EXPECT_EQ(TExtraPage::JoinExtra({}), QString());

    // The memo's lines as seen: a final line break adds none.
    const struct
    {
        QString Text;
        QStringList Lines;
    } Memos[] = {
        { QString(), {} },
        { QStringLiteral("a\nb\n"), { QStringLiteral("a"), QStringLiteral("b") } },
        { QStringLiteral("a\n\n"), { QStringLiteral("a"), QString() } },
        { QStringLiteral("\n"), { QString() } },
    };
    for (const auto& M : Memos)
        EXPECT_EQ(TTextPage::LinesOf(M.Text), M.Lines) << M.Text.toStdString();
}

// With tool 40, Realiser fits the extra text to the memo's line count. "one\ntwo" has 2 lines, so
// "a#b#c" is cut to a and b. "1\n2\n3\n" has 3 lines, since the final break adds none, so "x" is
// padded with two empty lines.
TEST_F(ToolPropTextFocusTest, ApplyCutsTheExtraTextToTheMainLines)
{
    Choose(40);
    TTextPage& Text = *Window->TextPage();
    TExtraPage& Extra = *Window->ExtraPage();
    const struct
    {
        QString Memo;
        QString Extra;
        QStringList Expected;
    } Cases[] = {
        { QStringLiteral("one\ntwo"), QStringLiteral("a#b#c"), { QStringLiteral("a"), QStringLiteral("b") } },
        { QStringLiteral("1\n2\n3\n"), QStringLiteral("x"), { QStringLiteral("x"), QString(), QString() } },
    };
    for (const auto& C : Cases) {
        Text.Memo->setPlainText(C.Memo);
        Extra.MedtagCheck->setChecked(true);
        Extra.Edit->setText(C.Extra);
        Window->Realiser();
        EXPECT_EQ(Picture.MerTekst(), C.Expected);
        EXPECT_EQ(Picture.TekstListe().size(), C.Expected.size());
        // The extra font is in use because MedtagCheck is checked in each case.
        EXPECT_TRUE(Picture.AnvendMerFont());
    }
}

// Hent reads every text setting into the pages and clears the flag. The extra lines are joined
// with "#", including a trailing one, while the main lines are joined with line breaks and no
// final break.
TEST_F(ToolPropTextFocusTest, GetThenApplyLeavesTheTextSettingsAsTheyWere)
{
    TFont Font;
    Font.SetName(QStringLiteral("DejaVu Sans"));
    Font.SetSize(14);
    Font.SetStyle(fsItalic);
    Font.SetColor(clBlack);
    TFont MerFont = Font;
    MerFont.SetSize(9);
    MerFont.SetStyle(fsBold | fsUnderline);
    Picture.SetFont(Font);
    Picture.SetMerFont(MerFont);
    Picture.SetTekstListe({ QStringLiteral("a"), QStringLiteral("b") });
    Picture.SetMerTekst({ QStringLiteral("2"), QStringLiteral("3") });
    Picture.SetAnvendMerFont(true);
    Picture.SetSomEnLinie(true);
    Picture.SetMerForskydning(7);
    Painter.SetAlignLodret(alNede);
    Painter.SetAlignVandret(avHojre);
    Painter.SetLinieAfstand(3);
    Painter.SetSkyggeTekst(true);
    Painter.SetSkyggeDybdeL(2);
    Painter.SetSkyggeDybdeV(4);
    Choose(40);
    Window->SetEleModified(true);
    Window->Hent();
    EXPECT_FALSE(Window->eleModified());
    EXPECT_EQ(Window->ExtraPage()->Edit->text(), QStringLiteral("2#3#"));
    EXPECT_EQ(Window->TextPage()->Memo->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_TRUE(Window->FontPage()->KursivChecks[TFontPage::Main]->isChecked());
    EXPECT_TRUE(Window->FontPage()->FedChecks[TFontPage::Extra]->isChecked());
    EXPECT_EQ(Window->FontPage()->SizeLists[TFontPage::Main]->currentText(), QStringLiteral("14"));

    // Everything goes back, elsewhere first to see it arrive.
    Picture.SetFont(TFont());
    Picture.SetMerFont(TFont());
    Picture.SetMerTekst({});
    Picture.SetSomEnLinie(false);
    Picture.SetMerForskydning(0);
    Painter.SetAlignLodret(alCentrer);
    Painter.SetSkyggeDybdeV(1);
    Window->SetEleModified(true);
    Window->Realiser();
    EXPECT_EQ(Picture.Font().Name(), Font.Name());
    EXPECT_EQ(Picture.Font().Size(), 14);
    EXPECT_EQ(Picture.Font().Style(), TFontStyles(fsItalic));
    EXPECT_EQ(Picture.MerFont().Size(), 9);
    EXPECT_EQ(Picture.MerFont().Style(), TFontStyles(fsBold | fsUnderline));
    EXPECT_EQ(Picture.TekstListe(), (QStringList { QStringLiteral("a"), QStringLiteral("b") }));
    EXPECT_EQ(Picture.MerTekst(), (QStringList { QStringLiteral("2"), QStringLiteral("3") }));
    EXPECT_TRUE(Picture.SomEnLinie());
    EXPECT_EQ(Picture.MerForskydning(), 7);
    EXPECT_EQ(Painter.AlignLodret(), alNede);
    EXPECT_EQ(Painter.AlignVandret(), avHojre);
    EXPECT_EQ(Painter.LinieAfstand(), 3);
    EXPECT_EQ(Painter.SkyggeDybdeV(), 4);
}

// For both Sprog values, applying an empty memo requests one message in that language. It leaves
// the picture's text list as "kept" and still clears the flag.
TEST_F(ToolPropTextFocusTest, ApplyWithoutATextSaysSoAndChangesNothing)
{
    for (const int Sprog : { 0, 1 }) {
        Context.Options.Sprog = std::uint8_t(Sprog);
        Picture.SetTekstListe({ QStringLiteral("kept") });
        Choose(40);
        Window->TextPage()->Memo->clear();
        Window->SetEleModified(true);
        Window->Realiser();
        ASSERT_FALSE(Messages->Requests.empty());
        EXPECT_EQ(Messages->Requests.back().Text,
            Sprog ? QStringLiteral("There is no text!") : QStringLiteral("Der mangler en tekst!"));
        EXPECT_EQ(Picture.TekstListe(), QStringList { QStringLiteral("kept") });
        EXPECT_FALSE(Window->eleModified());
    }
}

// Typing in the extra field, setting the offset and clicking EnLinieCheck leave the flag clear.
// Clicking MedtagCheck sets it, and from then on typing in the extra field counts as a change too.
TEST_F(ToolPropTextFocusTest, ExtraChangesCountOnlyWhileTheExtraTextIsUsed)
{
    Choose(40);
    TExtraPage& Extra = *Window->ExtraPage();
    Window->SetEleModified(false);
    Keys(Extra.Edit, QStringLiteral("a#"));
    Extra.ForskydningEdit->setText(QStringLiteral("5"));
    Extra.EnLinieCheck->click();
    EXPECT_FALSE(Window->eleModified());
    Extra.MedtagCheck->click();
    EXPECT_TRUE(Window->eleModified());
    Window->SetEleModified(false);
    Keys(Extra.Edit, QStringLiteral("b"));
    EXPECT_TRUE(Window->eleModified());
}

// The settings applied through the pages make the text tool write exactly what a control
// given the same settings directly writes.
TEST_F(ToolPropTextFocusTest, TextSettingsReachTheTextTool)
{
    Choose(40);
    TFont Font;
    Font.SetName(QStringLiteral("DejaVu Sans"));
    Font.SetSize(16);
    Font.SetStyle(fsBold);
    Font.SetColor(clBlack);
    Window->SetFontFromBox(false, Font);
    EXPECT_TRUE(Window->eleModified());
    Window->SetTextFromBox({ QStringLiteral("Hej"), QStringLiteral("du") });
    Window->TextPage()->VandretBox->setCurrentIndex(int(avHojre));
    Window->TextPage()->LodretBox->setCurrentIndex(int(alOppe));
    Window->TextPage()->LinieEdit->setText(QStringLiteral("4"));
    Window->Realiser();

    TTekstX RefPainter;
    TImagePic Reference;
    Reference.NewBitmap(200, 150);
    Reference.SetTekstBog(&RefPainter);
    Reference.SetFont(Font);
    Reference.SetTekstListe({ QStringLiteral("Hej"), QStringLiteral("du") });
    RefPainter.SetAlignVandret(avHojre);
    RefPainter.SetAlignLodret(alOppe);
    RefPainter.SetLinieAfstand(4);
    for (TImagePic* Pic : { &Picture, &Reference }) {
        Pic->SetToolNr(40);
        Pic->NewFocusRect(10, 10, 190, 140);
        Pic->MakeTool(40, true);
    }
    // Counts pixels that are not white, ignoring the alpha byte through the 0xFFFFFF mask.
    // Requiring more than 50 keeps two blank images from passing the equality check.
    int Ink = 0;
    const QImage& Written = Picture.Picture().Image();
    for (int Y = 0; Y < Written.height(); ++Y)
        for (int X = 0; X < Written.width(); ++X)
            Ink += (Written.pixel(X, Y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
    EXPECT_GT(Ink, 50);
    EXPECT_EQ(Written, Reference.Picture().Image());
}

// The page starts from the fonts kept in the context's shared values, with the main text bold and
// the extra text not.
TEST_F(ToolPropTextFocusTest, FontListsSelectNamesAndSizes)
{
    TFontPage& Fonts = *Window->FontPage();
    // The fonts kept between runs, the main text bold.
    EXPECT_EQ(Fonts.Font(TFontPage::Main).Name(), Context.Shared.fontname1);
    EXPECT_EQ(Fonts.SizeLists[TFontPage::Main]->currentText(), QString::number(Context.Shared.fontsize1));
    EXPECT_EQ(Fonts.SizeLists[TFontPage::Extra]->currentText(), QString::number(Context.Shared.fontsize2));
    EXPECT_TRUE(Fonts.FedChecks[TFontPage::Main]->isChecked());
    EXPECT_FALSE(Fonts.FedChecks[TFontPage::Extra]->isChecked());
    QComboBox* Names = Fonts.NameLists[TFontPage::Main];
    ASSERT_GT(Names->count(), 0);
    const QString Name = Names->itemText(0);
    // The name is matched without regard to case, so the upper-cased name still selects the list's
    // own spelling.
    Fonts.FontFelter(Name.toUpper());
    EXPECT_EQ(Names->currentText(), Name);
    EXPECT_EQ(Fonts.FontFelterSize(Name, 14), 14);
    EXPECT_EQ(Fonts.SizeLists[TFontPage::Main]->currentText(), QStringLiteral("14"));
    // A size the list lacks takes its first size.
    const int First = Fonts.SizeLists[TFontPage::Main]->itemText(0).toInt();
    // 13 is not in the size list, so FontFelterSize falls back to the list's first entry and
    // returns that size.
    EXPECT_EQ(Fonts.FontFelterSize(Name, 13), First);

    // Choosing a size or a style changes the memo's font and is a change.
    Window->SetEleModified(false);
    Fonts.SizeLists[TFontPage::Main]->setCurrentText(QStringLiteral("20"));
    Fonts.KursivChecks[TFontPage::Main]->click();
    EXPECT_EQ(Fonts.Font(TFontPage::Main).Size(), 20);
    EXPECT_EQ(Fonts.Font(TFontPage::Main).Style(), TFontStyles(fsBold | fsItalic));
    EXPECT_EQ(Window->TextPage()->Memo->font(), Fonts.Font(TFontPage::Main).ToQFont());
    EXPECT_EQ(Context.Shared.fontsize1, 20); // kept for the next run
    EXPECT_TRUE(Window->eleModified());
}

// ---- the zoom and clipboard pages ----

TEST_F(ToolPropTextFocusTest, ZoomPageMovesTheMagnifierSettingsBothWays)
{
    TPixelPic Magnifier;
    int Rebuilt = 0;
    Window->OnMagnifier = [&](TTpform*) {
        return TMagnifierLink { &Magnifier.Felter(), [&] { ++Rebuilt; }, [] { return 12; } };
    };
    Magnifier.Felter().SetFeltDim(5);
    Magnifier.Felter().SetGrids(false);
    Magnifier.Felter().SetGridFarve(clBlue);
    Magnifier.Felter().SetRammeFarve(clLime);
    Window->ShowZoomPage(false, true);
    EXPECT_TRUE(Window->PageShown(TToolPage::Zoom));
    EXPECT_TRUE(Window->ZoomPage()->FokusZoomItem->isChecked());
    Window->TpBog()->setCurrentIndex(int(TToolPage::Zoom));
    Window->SetEleModified(true);
    // Hent reads the magnifier's cell size, grid switch and both colours into the page.
    Window->Hent();
    TZoomPage& Zoom = *Window->ZoomPage();
    EXPECT_EQ(Zoom.PixDimEdit->text(), QStringLiteral("5"));
    EXPECT_FALSE(Zoom.GridsCheck->isChecked());
    EXPECT_EQ(Zoom.GridFarve(), clBlue);
    EXPECT_EQ(Zoom.RammeFarve(), clLime);

    // PredefKnap takes 12 from the link's function and counts as a change. GendanKnap sets the
    // grid colour to gray and the frame colour to red, as the values written back show.
    Zoom.PredefKnap->click();
    EXPECT_EQ(Zoom.PixDimEdit->text(), QStringLiteral("12"));
    EXPECT_TRUE(Window->eleModified());
    Zoom.GendanKnap->click();
    Zoom.GridsCheck->setChecked(true);
    // Realiser writes the page's values to the magnifier and calls the rebuild exactly once.
    Window->Realiser();
    EXPECT_EQ(Magnifier.Felter().FeltDim(), 12);
    EXPECT_TRUE(Magnifier.Felter().Grids());
    EXPECT_EQ(Magnifier.Felter().GridFarve(), clGray);
    EXPECT_EQ(Magnifier.Felter().RammeFarve(), clRed);
    EXPECT_EQ(Rebuilt, 1);
}

TEST_F(ToolPropTextFocusTest, ClipboardPageShowsTheCopyAndRunsTheCommands)
{
    Choose(6);
    TBitmap Copied;
    Copied.SetSize(30, 20);
    // ShowCopy always shows the copy's size. Only a true second argument also switches to the
    // clipboard page.
    Window->ShowCopy(Copied, false);
    EXPECT_EQ(Window->ClipboardPage()->cbImage->pixmap().size(), QSize(30, 20));
    EXPECT_NE(Window->ActivePage(), TToolPage::Clipboard);
    Window->ShowCopy(Copied, true);
    EXPECT_EQ(Window->ActivePage(), TToolPage::Clipboard);

    // Unbound buttons are disabled; bound, they run the program's commands.
    QToolButton* Paste = Window->ClipboardPage()->Knapper[4];
    EXPECT_FALSE(Paste->isEnabled());
    QAction Command(QStringLiteral("Indsæt"));
    int Ran = 0;
    QObject::connect(&Command, &QAction::triggered, [&] { ++Ran; });
    // The resolver returns the action only for "APaste". After binding, the button shows the
    // action's own caption even after SetSprog(true), and a click triggers the action once.
    Window->BindCommands(
        [&](const QString& Name) { return Name == QLatin1String("APaste") ? &Command : nullptr; });
    Window->SetSprog(true);
    EXPECT_EQ(Paste->text(), QStringLiteral("Indsæt")); // the command's own caption
    Paste->click();
    EXPECT_EQ(Ran, 1);
}

} // namespace
