// The text box, the font box and their two controls: the size lists of scalable and bitmap
// fonts, the editor's copy of itself as a bitmap, the text box's format and status following
// the caret, and the font box handing a font and a text over.
#include "controls/ColorPan.h"
#include "windows/Fontsizebox.h"
#include "windows/MemoCan.h"
#include "windows/TekstUnit.h"
#include "windows/font.h"

#include "FakeWindowContext.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

namespace {

// Fixed faces per font name and a fixed screen for the size list, put back afterwards.
class TFacesScope
{
public:
    // Saves the current hooks in the member initialisers before the body replaces them, so the
    // destructor can put exactly those back. Every size list built in the scope then comes from
    // the given map and the fixed resolution.
    TFacesScope(std::map<QString, TFontFaces> Faces, int PixelsPerInch)
        : FOldFaces(TFontSizeComboBox::ReadFaces)
        , FOldPixels(TFontSizeComboBox::ScreenPixelsPerInch)
    {
        // The map is moved into the lambda, which owns it from then on. A name missing from the
        // map gives a default-constructed TFontFaces; the tests expect such a font to offer no
        // sizes.
        TFontSizeComboBox::ReadFaces = [Faces = std::move(Faces)](const QString& Name) {
            const auto At = Faces.find(Name);
            return At == Faces.end() ? TFontFaces() : At->second;
        };
        TFontSizeComboBox::ScreenPixelsPerInch = [PixelsPerInch] { return PixelsPerInch; };
    }
    // Restores both hooks, so a later test sees the hooks as they were before this scope.
    ~TFacesScope()
    {
        TFontSizeComboBox::ReadFaces = FOldFaces;
        TFontSizeComboBox::ScreenPixelsPerInch = FOldPixels;
    }
    // Copying is deleted because each copy would restore the hooks again in its own destructor.
    TFacesScope(const TFacesScope&) = delete;
    TFacesScope& operator=(const TFacesScope&) = delete;

private:
    // The ReadFaces hook as it was when the scope began, put back on destruction.
    std::function<TFontFaces(const QString&)> FOldFaces;
    std::function<int()> FOldPixels;
};

// Collects the item texts in list order, so comparing two lists checks both the order and the
// contents.
QStringList Items(const QComboBox& Box)
{
    QStringList Result;
    for (int I = 0; I < Box.count(); ++I)
        Result << Box.itemText(I);
    return Result;
}

// The row every scalable font offers, whatever its faces and the screen's resolution.
const QStringList ScalableSizes
    = { "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72" };

// A bitmap face of H pixels is offered as H*72/PixelsPerInch points, rounded half to even. At 96
// pixels per inch, 13 gives 9.75, shown as 10, and 11 gives 8.25, shown as 8. At 120 pixels per
// inch, 13 gives 7.8, shown as 8, and 20 gives exactly 12. Duplicates collapse and the sizes come
// out ascending.
TEST(FontSizeList, ScalableFontsOfferTheFixedRowAndBitmapFontsTheirFacesRounded)
{
    const struct
    {
        TFontFaces Faces;
        int PixelsPerInch;
        QStringList Sizes;
    } Cases[] = {
        { { true, {} }, 96, ScalableSizes },
        { { true, { 13 } }, 120, ScalableSizes }, // faces do not matter to a scalable font
        { { false, { 13, 11, 13 } }, 96, { "8", "10" } }, // 9.75 and 8.25, each size once, ascending
        { { false, { 14 } }, 96, { "10" } }, // 10.5 goes to the even 10
        { { false, { 18, 2 } }, 96, { "2", "14" } }, // 13.5 and 1.5 go up to the even 14 and 2
        { { false, { 13, 20 } }, 120, { "8", "12" } }, // the screen's resolution counts
        { { false, {} }, 96, {} }, // an unknown font offers nothing
        { { false, { 13 } }, 0, {} }, // no screen resolution: nothing rather than a division by 0
    };
    // The streamed text names the failing case by its face count and resolution.
    for (const auto& Case : Cases)
        EXPECT_EQ(FontSizeList(Case.Faces, Case.PixelsPerInch), Case.Sizes)
            << Case.Faces.PixelHeights.size() << " faces at " << Case.PixelsPerInch;
}

TEST(FontSizeList, RefillingKeepsTheSizeShownOnlyWhenTheNewFontOffersIt)
{
    // At 96 pixels per inch the Bitmap faces 13, 11 and 13 give the list 8, 10, so 10 is shared
    // with the scalable row and 9 is not.
    TFacesScope Faces({ { "Scalable", { true, {} } }, { "Bitmap", { false, { 13, 11, 13 } } } }, 96);
    TFontSizeComboBox Box;
    int Clicks = 0;
    // Counts refills; the tally is checked at the end against the number of SetFontName calls.
    Box.OnClick = [&](TFontSizeComboBox* Sender) {
        EXPECT_EQ(Sender, &Box);
        ++Clicks;
    };
    Box.SetFontName(QStringLiteral("Scalable"));
    EXPECT_EQ(Items(Box), ScalableSizes);
    // Size gives 0 while no item is selected.
    EXPECT_EQ(Box.Size(), 0) << "nothing was shown, nothing is selected";
    EXPECT_EQ(Box.PixelsPerInch(), 96);
    // 10 is in the scalable row, so SetSize selects it and returns true.
    ASSERT_TRUE(Box.SetSize(10));

    // The refill keeps the shown size because 10 is also in the Bitmap list 8, 10.
    Box.SetFontName(QStringLiteral("Bitmap"));
    EXPECT_EQ(Items(Box), QStringList({ "8", "10" }));
    EXPECT_EQ(Box.Size(), 10) << "10 is kept";
    EXPECT_EQ(Box.FontName(), QStringLiteral("Bitmap"));

    // 9 is not offered: no selection, a size that is not listed changes nothing, and the
    // first size is taken where a size must be chosen.
    Box.SetFontName(QStringLiteral("Scalable"));
    // 9 is accepted here because the scalable row holds it. After the switch to Bitmap, 9 is
    // missing from 8, 10, so the selection is dropped and Size gives 0.
    ASSERT_TRUE(Box.SetSize(9));
    Box.SetFontName(QStringLiteral("Bitmap"));
    EXPECT_EQ(Box.Size(), 0);
    // A size the list lacks returns false and leaves the current index at -1.
    EXPECT_FALSE(Box.SetSize(13));
    EXPECT_EQ(Box.currentIndex(), -1);
    // 13 is not listed, so the first item, 8, is selected and returned.
    EXPECT_EQ(Box.SetSizeOrFirst(13), 8);
    EXPECT_EQ(Box.SetSizeOrFirst(10), 10);

    Box.SetFontName(QStringLiteral("Unknown"));
    EXPECT_EQ(Box.count(), 0);
    // With no items there is nothing to fall back on, so 0 is returned.
    EXPECT_EQ(Box.SetSizeOrFirst(10), 0) << "an empty list selects nothing";
    // Scalable, Bitmap, Scalable, Bitmap and Unknown make five refills, one click each.
    EXPECT_EQ(Clicks, 5) << "once per refill";
}

// Only a user's choice, arriving through the activated signal, reaches OnNyFontsize.
TEST(FontSizeList, ChoosingASizeReportsItAsANumber)
{
    TFacesScope Faces({ { "Scalable", { true, {} } } }, 96);
    TFontSizeComboBox Box;
    Box.SetFontName(QStringLiteral("Scalable"));
    std::vector<int> Chosen;
    Box.OnNyFontsize = [&](TFontSizeComboBox* Sender, int Size) {
        EXPECT_EQ(Sender, &Box);
        Chosen.push_back(Size);
    };
    // A size set by the program must not appear in Chosen, so the vector has to hold only the 36
    // chosen afterwards.
    Box.SetSize(12); // set by the program: not reported
    Box.setCurrentIndex(Box.findText(QStringLiteral("36")));
    // Emitting activated after setting the index stands in for the user's click. The item text
    // "36" arrives as the number 36.
    Q_EMIT Box.activated(Box.currentIndex());
    EXPECT_EQ(Chosen, std::vector<int>({ 36 }));
}

// There is no TFacesScope here, so the real hooks and the installed fonts are used.
TEST(FontSizeList, TheSystemsFontsAndTheFontsThatStandInForOthers)
{
    // The program's own font names find the installed fonts that stand in for them.
    const QStringList Names = ScreenFontNames();
    ASSERT_FALSE(Names.isEmpty());
    QStringList Sorted = Names;
    Sorted.sort(Qt::CaseInsensitive);
    // The names must already be sorted case-insensitively.
    EXPECT_EQ(Names, Sorted);
    // FontNameIndex matches regardless of case: the lower-case name finds the entry of the font
    // that stands in for Courier New.
    const int Courier = FontNameIndex(Names, QStringLiteral("courier new"));
    ASSERT_GE(Courier, 0);
    EXPECT_EQ(Names[Courier], SubstituteFontFamily(QStringLiteral("Courier New")));
    // The upper-cased last name must still find the last index.
    EXPECT_EQ(FontNameIndex(Names, Names.last().toUpper()), Names.size() - 1);
    EXPECT_EQ(FontNameIndex(Names, QStringLiteral("No Such Font 12")), -1);

    TFontSizeComboBox Box;
    Box.SetFontName(QStringLiteral("Courier New"));
    EXPECT_EQ(Items(Box), ScalableSizes);
    Box.SetFontName(QStringLiteral("No Such Font 12"));
    EXPECT_EQ(Box.count(), 0);
}

// ---- the editor that copies itself ----

// The number of pixels of exactly the colour C.
int CountOf(const TBitmap& Bitmap, TColor C)
{
    // Only exact colour matches count, so anti-aliased edge pixels of the text are left out.
    int Count = 0;
    for (int Y = 0; Y < Bitmap.Height(); ++Y)
        for (int X = 0; X < Bitmap.Width(); ++X)
            Count += Bitmap.Canvas().Pixels(X, Y) == C;
    return Count;
}

// Fixture: a 300 by 200 editor on a white background holding "MWM" in 40-pixel bold red, so the
// text pixels and the background pixels can be told apart.
class EditorCopyTest : public ::testing::Test
{
protected:
    EditorCopyTest()
    {
        Editor.resize(300, 200);
        // A white background makes every pixel that is not text equal clWhite, which the counts
        // rely on.
        Editor.setStyleSheet(QStringLiteral("QTextEdit { background: white; }"));
        QFont Big(SubstituteFontFamily(QStringLiteral("Arial")));
        Big.setPixelSize(40);
        Big.setBold(true);
        Editor.setCurrentFont(Big);
        Editor.setTextColor(QColor(255, 0, 0));
        // Font and colour are set again after the text is replaced, so the inserted "MWM" carries
        // the big red format.
        Editor.setPlainText(QString());
        Editor.setCurrentFont(Big);
        Editor.setTextColor(QColor(255, 0, 0));
        Editor.insertPlainText(QStringLiteral("MWM"));
        Editor.show();
    }

    TReditCan Editor;
};

// The rectangles include both corners, so the size is Right-Left+1 by Bottom-Top+1. For example,
// (10, 20)-(109, 69) gives 100 by 50. The third rectangle reaches past the 300 by 200 editor but
// still gives 100 by 100.
TEST_F(EditorCopyTest, CopiesTheRectangleCornersIncludedInTheTextsOwnColours)
{
    const struct
    {
        TRect R;
        int Width, Height;
    } Cases[] = { { Rect(0, 0, 296, 196), 297, 197 }, { Rect(10, 20, 109, 69), 100, 50 },
        { Rect(250, 150, 349, 249), 100, 100 } }; // partly outside: the rest is background
    for (const auto& Case : Cases) {
        // The test never deletes the returned bitmap; the editor keeps it, as the pointer
        // comparison below shows.
        const TBitmap* Copy = Editor.BitmapCan(Case.R);
        ASSERT_NE(Copy, nullptr);
        EXPECT_EQ(Copy->Width(), Case.Width);
        EXPECT_EQ(Copy->Height(), Case.Height);
    }
    // Because one bitmap is returned each time, a copy overwrites the contents the previous
    // pointer showed. That is why Whole is counted before Outside is taken.
    EXPECT_EQ(Editor.BitmapCan(Rect(0, 0, 296, 196)), Editor.BitmapCan(Rect(1, 1, 20, 20)))
        << "one bitmap, reused";

    const TBitmap& Whole = *Editor.BitmapCan(Rect(0, 0, 296, 196));
    EXPECT_GT(CountOf(Whole, RGB(255, 0, 0)), 100) << "the text is red, not greyed";
    // This rectangle lies wholly beyond the editor, so all of its 10 by 10 = 100 pixels must be
    // background.
    const TBitmap& Outside = *Editor.BitmapCan(Rect(300, 200, 309, 209));
    EXPECT_EQ(CountOf(Outside, clWhite), 100);
}

TEST_F(EditorCopyTest, TheCaretIsNotCopied)
{
    Editor.clear();
    // Focus and a 3-pixel cursor width give a caret that would show in the copy if it were drawn.
    Editor.activateWindow();
    Editor.setFocus();
    QCoreApplication::processEvents();
    Editor.setCursorWidth(3);
    // Copy refers to the shared bitmap, so the next call changes it. The inner rectangle (4,
    // 4)-(200, 100) is 197 wide, the same width the whole copy had.
    const TBitmap& Copy = *Editor.BitmapCan(Rect(0, 0, 296, 196));
    const TBitmap& Inner = *Editor.BitmapCan(Rect(4, 4, 200, 100));
    // The text was cleared, so any non-white pixel inside would be the caret.
    EXPECT_EQ(CountOf(Inner, clWhite), Inner.Width() * Inner.Height()) << "only background inside";
    EXPECT_EQ(Copy.Width(), 197) << "the second copy reuses the bitmap";
    // The caret width is given back after the copy.
    EXPECT_EQ(Editor.cursorWidth(), 3) << "the caret comes back";
}

// A rectangle whose right edge lies left of its left edge gives width 0 or less. For example, (5,
// 5)-(4, 5) gives 4-5+1 = 0, and (0, 0)-(-3, 10) gives -2. Such a rectangle yields no bitmap and
// no clipboard copy.
TEST_F(EditorCopyTest, AnEditorSmallerThanItsFrameCopiesNothing)
{
    // A known clipboard text shows that the failed copies left the clipboard alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    for (const TRect R : { Rect(0, 0, -1, -1), Rect(0, 0, -3, 10), Rect(5, 5, 4, 5) }) {
        EXPECT_EQ(Editor.BitmapCan(R), nullptr);
        EXPECT_FALSE(Editor.KopierCan(R));
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));

    ASSERT_TRUE(Editor.KopierCan(Rect(0, 0, 296, 196)));
    const QImage Pasted = QGuiApplication::clipboard()->image();
    // A successful copy puts an image of the rectangle's inclusive size on the clipboard.
    EXPECT_EQ(Pasted.size(), QSize(297, 197));
}

// ---- the text box ----

class TextBoxTest : public ::testing::Test
{
protected:
    TextBoxTest()
        : Faces(
            { { Mono, { true, {} } }, { Sans, { true, {} } }, { QStringLiteral("Courier New"), { true, {} } },
                { QStringLiteral("Bitmap"), { false, { 13, 11 } } } },
            96)
    {
        Box = new TTekstform(Context); // the context's dialog parent owns it
    }

    // The box's editor; every helper below reads or drives this one widget.
    TReditCan& Editor() const { return *Box->Tekstbox(); }
    // The status panels alternate label and value: "Linie antal|1|Linie|1 |Position|0 ". So the
    // values sit at indices 1, 3 and 5.
    QString StatusText() const
    {
        QStringList Panels;
        for (const QLabel* Panel : Box->Status())
            Panels << Panel->text();
        return Panels.join(u'|');
    }
    // A cursor's charFormat is the format of the character before it, so moving one past Position
    // reads the character at Position.
    QTextCharFormat FormatAt(int Position) const
    {
        QTextCursor Cursor(Editor().document());
        Cursor.setPosition(Position + 1);
        return Cursor.charFormat();
    }
    // The anchor stays at From and the position moves to To; From equal to To just places the
    // caret.
    void Select(int From, int To)
    {
        QTextCursor Cursor = Editor().textCursor();
        Cursor.setPosition(From);
        Cursor.setPosition(To, QTextCursor::KeepAnchor);
        Editor().setTextCursor(Cursor);
    }
    // Sends a key to the editor; gives whether the editor claimed it before the program's shortcuts.
    bool Key(Qt::Key Code, Qt::KeyboardModifiers Modifiers)
    {
        // ShortcutOverride is sent ignored first. Accepting it is how the editor claims the key
        // ahead of any action shortcut, and the KeyPress that follows then carries the command
        // out.
        QKeyEvent Override(QEvent::ShortcutOverride, Code, Modifiers);
        Override.ignore();
        QCoreApplication::sendEvent(&Editor(), &Override);
        QKeyEvent Press(QEvent::KeyPress, Code, Modifiers);
        QCoreApplication::sendEvent(&Editor(), &Press);
        return Override.isAccepted();
    }

    // Mono and Sans are declared before Faces, so they are initialised before the Faces
    // initialiser reads them.
    const QString Mono = SubstituteFontFamily(QStringLiteral("Courier New"));
    const QString Sans = SubstituteFontFamily(QStringLiteral("Arial"));
    // Faces is declared before Context, so the context and the box it owns are destroyed while the
    // fake hooks are still in place.
    TFacesScope Faces;
    TFakeWindowContext Context;
    TTekstform* Box = nullptr;
};

TEST_F(TextBoxTest, StartsInCourierNewTenWithTheTextsOfEitherLanguage)
{
    EXPECT_EQ(Box->FontName()->currentText(), Mono);
    EXPECT_EQ(Box->FontSize()->currentText(), QStringLiteral("10"));
    EXPECT_EQ(Box->TextColour(), clBlack);
    EXPECT_EQ(Box->HeadingColour(), clBlue);
    EXPECT_TRUE(Box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(StatusText(), QStringLiteral("Linie antal|1|Linie|1 |Position|0 "));

    struct TTexts
    {
        bool Engelsk;
        const char *Caption, *Name, *Size, *Heading, *BulletHint, *PictureHint, *Count;
    };
    for (const TTexts& T : { TTexts { true, "Textbox", "Fontname", "Font size", "H",
                                 "Inserts or remove a bullet on the current line",
                                 "Copy the text area as graphic to the clipboard", "Line count" },
             TTexts { false, "Tekstboks", "Fontnavn", "Font størrelse", "O",
                 "Indsætter eller fjerner en prik på aktuelle linie",
                 "Kopier tekstfeltet som grafik til klipbordet", "Linie antal" } }) {
        // True selects English; the loop ends on Danish, which the checks after it rely on.
        Box->SetSprog(T.Engelsk);
        EXPECT_EQ(Box->windowTitle(), QString::fromUtf8(T.Caption));
        EXPECT_EQ(Box->FontNameLabel()->text(), QString::fromUtf8(T.Name));
        EXPECT_EQ(Box->FontSizeLabel()->text(), QString::fromUtf8(T.Size));
        EXPECT_EQ(Box->HeadingButton()->text(), QString::fromUtf8(T.Heading));
        EXPECT_EQ(Box->Command(TTekstCommand::Bullets)->toolTip(), QString::fromUtf8(T.BulletHint));
        EXPECT_EQ(Box->PictureAction()->toolTip(), QString::fromUtf8(T.PictureHint));
        EXPECT_EQ(Box->Status()[0]->text(), QString::fromUtf8(T.Count));
    }
    // After the loop the box is Danish, so the command texts are checked in Danish.
    EXPECT_EQ(Box->Command(TTekstCommand::SelectAll)->iconText(), QStringLiteral("Vælg alt"));
    // The tab separates the command's text from the shortcut text shown after it.
    EXPECT_TRUE(Box->Command(TTekstCommand::Cut)->text().startsWith(QStringLiteral("Klip\t")));
}

TEST_F(TextBoxTest, TheStatusLineFollowsTheCaret)
{
    Editor().setPlainText(QStringLiteral("ab\ncde\nfg"));
    const struct
    {
        int Position;
        const char* Status;
    } Cases[] = { { 0, "3|1 |0 " }, { 2, "3|1 |2 " }, { 7, "3|3 |0 " }, { 5, "3|2 |2 " }, { 9, "3|3 |2 " } };
    for (const auto& Case : Cases) {
        QTextCursor Cursor = Editor().textCursor();
        Cursor.setPosition(Case.Position);
        Editor().setTextCursor(Cursor);
        EXPECT_EQ(
            QStringList({ Box->Status()[1]->text(), Box->Status()[3]->text(), Box->Status()[5]->text() })
                .join(u'|'),
            QString::fromLatin1(Case.Status))
            << Case.Position;
    }
}

// Characters 3 to 5 are made red Sans 14, and the rest keep the starting Mono 10 black.
TEST_F(TextBoxTest, TheListsAndTheGridShowTheFormatAtTheCaret)
{
    Editor().setPlainText(QStringLiteral("abcdef"));
    QTextCharFormat Red;
    Red.setFontFamilies({ Sans });
    Red.setFontPointSize(14);
    Red.setForeground(QColor(255, 0, 0));
    QTextCursor Cursor(Editor().document());
    Cursor.setPosition(3);
    Cursor.setPosition(6, QTextCursor::KeepAnchor);
    Cursor.mergeCharFormat(Red);

    // A caret at 4 has character 3 before it, so the controls show the red Sans 14 format.
    Select(4, 4);
    EXPECT_EQ(Box->FontName()->currentText(), Sans);
    EXPECT_EQ(Box->FontSize()->currentText(), QStringLiteral("14"));
    EXPECT_EQ(Box->GridColour(), clRed);
    Select(1, 1);
    EXPECT_EQ(Box->FontName()->currentText(), Mono);
    EXPECT_EQ(Box->FontSize()->currentText(), QStringLiteral("10"));
    EXPECT_EQ(Box->GridColour(), clBlack);
    // Only the foreground follows the caret; the background field keeps white.
    EXPECT_EQ(Box->ColorGrid1()->FarveBg(), clWhite) << "the background stays on field 15";

    // A font whose list does not hold the size shows its first size.
    Cursor.mergeCharFormat([] {
        QTextCharFormat F;
        F.setFontFamilies({ QStringLiteral("Bitmap") });
        F.setFontPointSize(13);
        return F;
    }());
    Select(4, 4);
    EXPECT_EQ(Box->FontName()->currentIndex(), -1) << "a name not in the list selects none";
    // The missing 13 makes the size list show its first size, 8.
    EXPECT_EQ(Box->FontSize()->currentText(), QStringLiteral("8"));
}

TEST_F(TextBoxTest, FontNamesSizesAndSizeButtonsChangeTheSelection)
{
    Editor().setPlainText(QStringLiteral("abcdef"));
    Select(0, 3);
    // ChooseSize changes only the selected characters 0 to 2.
    Box->ChooseSize(13);
    EXPECT_EQ(FormatAt(1).fontPointSize(), 13);

    // The new font lacks 13: the selection takes the list's first size.
    Box->ChooseName(QStringLiteral("Bitmap"));
    EXPECT_EQ(FormatAt(1).fontFamilies().toStringList(), QStringList({ QStringLiteral("Bitmap") }));
    EXPECT_EQ(FormatAt(1).fontPointSize(), 8);
    EXPECT_EQ(Box->FontSize()->currentText(), QStringLiteral("8"));

    // Size buttons: 10 is listed, 12 is not (nothing happens).
    Box->SizeButton(10);
    EXPECT_EQ(FormatAt(1).fontPointSize(), 10);
    Box->SizeButton(12);
    EXPECT_EQ(FormatAt(1).fontPointSize(), 10);
    EXPECT_EQ(Box->FontSize()->currentText(), QStringLiteral("10"));

    // A font that holds the size keeps it.
    Box->ChooseName(Sans);
    EXPECT_EQ(FormatAt(1).fontPointSize(), 10);
    // Characters outside the selection keep the starting Mono 10.
    EXPECT_EQ(FormatAt(4).fontPointSize(), 10) << "the rest is untouched";
    EXPECT_EQ(FormatAt(4).fontFamilies().toStringList(), QStringList({ Mono }));
}

TEST_F(TextBoxTest, StyleButtonsAndColourFieldsSetSizeAndColour)
{
    Editor().setPlainText(QStringLiteral("Overskrift tekst"));
    Select(0, 10);
    // The heading style makes the selected text 12 point and blue.
    Box->Run(TTekstCommand::Heading);
    EXPECT_EQ(FormatAt(1).fontPointSize(), 12);
    EXPECT_EQ(FromQColor(FormatAt(1).foreground().color()), clBlue);

    // Left click on the grid: red becomes the foreground and the selection's colour; a right
    // click keeps the foreground.
    Select(11, 16);
    // A left click on field 9 makes red both the grid's foreground and the selected text's colour.
    Box->GridClicked(true, 9);
    EXPECT_EQ(Box->GridColour(), clRed);
    EXPECT_EQ(FromQColor(FormatAt(12).foreground().color()), clRed);
    EXPECT_TRUE(Box->ColorGrid1()->Down(9)) << "the foreground's field is down";
    // A right click on field 12 leaves the foreground red and field 9 pressed, with field 12 not
    // pressed.
    Box->GridClicked(false, 12);
    EXPECT_EQ(Box->GridColour(), clRed);
    EXPECT_TRUE(Box->ColorGrid1()->Down(9));
    EXPECT_FALSE(Box->ColorGrid1()->Down(12));

    // The text style's colour is taken from the grid's foreground, red.
    Box->TextColourClicked();
    EXPECT_EQ(Box->TextColour(), clRed);
    EXPECT_EQ(Box->TextField()->GetColor(0), clRed);
    Select(0, 10);
    // The text style now gives 10 point in that red.
    Box->Run(TTekstCommand::Text);
    EXPECT_EQ(FormatAt(1).fontPointSize(), 10);
    EXPECT_EQ(FromQColor(FormatAt(1).foreground().color()), clRed);
}

TEST_F(TextBoxTest, FormatCommandsAndTheirStateAtTheCaret)
{
    Editor().setPlainText(QStringLiteral("one\ntwo"));
    Select(0, 3);
    // All four toggles apply to the same selection "one".
    for (const TTekstCommand C :
        { TTekstCommand::Bold, TTekstCommand::Italic, TTekstCommand::Underline, TTekstCommand::StrikeOut })
        Box->Run(C);
    const QTextCharFormat F = FormatAt(1);
    EXPECT_EQ(F.fontWeight(), QFont::Bold);
    EXPECT_TRUE(F.fontItalic() && F.fontUnderline() && F.fontStrikeOut());
    EXPECT_TRUE(Box->Command(TTekstCommand::Bold)->isChecked());
    // Running Bold again turns it off.
    Box->Run(TTekstCommand::Bold);
    EXPECT_EQ(FormatAt(1).fontWeight(), QFont::Normal);

    Box->Run(TTekstCommand::Center);
    // The horizontal mask drops any vertical alignment flags before the comparison.
    EXPECT_EQ(Editor().document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
        Qt::AlignHCenter);
    EXPECT_TRUE(Box->Command(TTekstCommand::Center)->isChecked());
    // A bullet is added to the caret's line only, and the second run removes it.
    Box->Run(TTekstCommand::Bullets);
    EXPECT_NE(Editor().document()->firstBlock().textList(), nullptr);
    EXPECT_EQ(Editor().document()->lastBlock().textList(), nullptr) << "only the current line";
    Box->Run(TTekstCommand::Bullets);
    EXPECT_EQ(Editor().document()->firstBlock().textList(), nullptr);

    // Delete removes the selection "one"; Undo brings it back.
    Box->Run(TTekstCommand::Delete);
    EXPECT_EQ(Editor().toPlainText(), QStringLiteral("\ntwo"));
    Box->Run(TTekstCommand::Undo);
    EXPECT_EQ(Editor().toPlainText(), QStringLiteral("one\ntwo"));
}

TEST_F(TextBoxTest, TheEditorsShortcutsWorkOnlyInsideItAndGoBeforeTheProgramsOwn)
{
    Editor().setPlainText(QStringLiteral("abc def"));
    Select(0, 3);
    // Ctrl+B, Ctrl+O and Ctrl+P must be claimed at ShortcutOverride and then bold, set the blue
    // heading and add a bullet.
    EXPECT_TRUE(Key(Qt::Key_B, Qt::ControlModifier));
    EXPECT_EQ(FormatAt(1).fontWeight(), QFont::Bold);
    EXPECT_TRUE(Key(Qt::Key_O, Qt::ControlModifier));
    EXPECT_EQ(FromQColor(FormatAt(1).foreground().color()), clBlue);
    EXPECT_TRUE(Key(Qt::Key_P, Qt::ControlModifier));
    EXPECT_NE(Editor().document()->firstBlock().textList(), nullptr);
    // Keys the editor has no command for are the program's; the commands register no shortcut.
    EXPECT_FALSE(Key(Qt::Key_F6, Qt::NoModifier));
    EXPECT_FALSE(Key(Qt::Key_R, Qt::ControlModifier));
    // The commands carry no shortcut of their own, so their keys work only while the editor has
    // them.
    for (int I = 0; I < TekstCommandCount; ++I)
        EXPECT_TRUE(Box->Command(TTekstCommand(I))->shortcut().isEmpty()) << I;
    // Delete with nothing selected deletes the next character.
    Select(3, 3);
    // With the caret at 3, Delete removes the space after "abc".
    Key(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(Editor().toPlainText(), QStringLiteral("abcdef"));
}

TEST_F(TextBoxTest, CopiesTheEditorWithinItsFrameAsAPicture)
{
    Box->show();
    // The splitter's first pane is given 120 pixels before the copy is taken.
    Box->Down()->setSizes({ 120, 100 });
    QCoreApplication::processEvents();
    Editor().setPlainText(QStringLiteral("MWM"));
    Editor().selectAll();
    Box->ChooseSize(16);
    Box->GridClicked(true, 9);
    // With no selection, the text is drawn in its own red rather than as a highlighted selection.
    Select(0, 0);
    ASSERT_TRUE(Box->CopyAsPicture());
    const QImage Copy = QGuiApplication::clipboard()->image();
    // The picture is the editor's size less 3 each way, as 300 by 200 gave 297 by 197.
    EXPECT_EQ(Copy.size(), Editor().size() - QSize(3, 3));
    TBitmap Bitmap;
    Bitmap.AssignImage(Copy);
    EXPECT_GT(CountOf(Bitmap, clRed), 20);
}

TEST_F(TextBoxTest, ThePanelSizesComeFromTheOptionsAndGoBack)
{
    Context.Options.TBwidth = 170;
    Context.Options.TBheight = 70;
    auto* Other = new TTekstform(Context);
    // A box never shown keeps the sizes the options hold.
    Other->StorePlace();
    EXPECT_FALSE(Other->Built());
    EXPECT_EQ(Context.Options.TBwidth, 170);
    EXPECT_EQ(Context.Options.TBheight, 70);
    Other->show();
    QCoreApplication::processEvents();
    // Once shown, the splitters' first panes take TBwidth and TBheight.
    EXPECT_EQ(Other->Across()->sizes().value(0), 170);
    EXPECT_EQ(Other->Down()->sizes().value(0), 70);
    Other->Across()->setSizes({ 190, 200 });
    Other->Down()->setSizes({ 30, 100 });
    // StorePlace writes the first pane sizes back and sets Tbvis.
    Other->StorePlace();
    EXPECT_EQ(Context.Options.TBwidth, 190);
    EXPECT_EQ(Context.Options.TBheight, 30);
    EXPECT_TRUE(Context.Options.Tbvis);

    // Values a damaged options record holds give the usual sizes.
    Context.Options.TBwidth = -5;
    Context.Options.TBheight = 1000000;
    auto* Damaged = new TTekstform(Context);
    Damaged->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Damaged->Across()->sizes().value(0), 180);
    EXPECT_GT(Damaged->Down()->sizes().value(0), 0);
}

// ---- the font box ----

class FontBoxTest : public ::testing::Test
{
protected:
    FontBoxTest()
        : Faces({ { Mono, { true, {} } }, { QStringLiteral("Courier New"), { true, {} } },
                    { QStringLiteral("Bitmap"), { false, { 13, 11 } } } },
            96)
    {
        // The shared font is set before the box is created, so the box starts from Courier New 14.
        Context.Shared.fontname1 = QStringLiteral("Courier New");
        Context.Shared.fontsize1 = 14;
        Box = new Tfontform(Context);
    }

    const QString Mono = SubstituteFontFamily(QStringLiteral("Courier New"));
    TFacesScope Faces;
    TFakeWindowContext Context;
    Tfontform* Box = nullptr;
};

TEST_F(FontBoxTest, StartsWithTheMainTextsFontAndSpeaksBothLanguages)
{
    ASSERT_NE(Box->fontnames()->currentItem(), nullptr);
    EXPECT_EQ(Box->fontnames()->currentItem()->text(), Mono);
    EXPECT_EQ(Box->FontSize()->currentText(), QStringLiteral("14"));
    EXPECT_EQ(Box->PreviewFont().Size(), 14);
    EXPECT_EQ(Box->PreviewText(), QStringLiteral("Font preview"));
    EXPECT_EQ(Box->Preview()->lineWrapMode(), QPlainTextEdit::NoWrap);
    // Sixteen visible items match the length of the scalable row.
    EXPECT_EQ(Box->FontSize()->maxVisibleItems(), 16);
    for (const bool Engelsk : { true, false }) {
        Box->SetSprog(Engelsk);
        const QStringList Texts = { Box->windowTitle(), Box->FedCheck()->text(), Box->KursivCheck()->text(),
            Box->UnderCheck()->text(), Box->TekstKnap()->text(), Box->ExtraKnap()->text(),
            Box->LukKnap()->text() };
        EXPECT_EQ(Texts.join(u'|'),
            Engelsk ? QStringLiteral("Fontbox|Bold|Italic|Underline|Text font|Extra font|Close")
                    : QStringLiteral("Fontboks|Fed|Kursiv|Understreget|Tekstfont|Extra font|Luk"));
    }
}

TEST_F(FontBoxTest, ChoosingANameKeepsTheSizeWhenListedElseTheFirst)
{
    // 10 is in the Bitmap list 8, 10, so the preview keeps it.
    Box->ChooseSize(10);
    Box->ChooseName(QStringLiteral("Bitmap"));
    EXPECT_EQ(Box->PreviewFont().Name(), QStringLiteral("Bitmap"));
    EXPECT_EQ(Box->PreviewFont().Size(), 10);
    Box->ChooseSize(8);
    Box->ChooseName(Mono);
    EXPECT_EQ(Box->PreviewFont().Size(), 8);
    // The Bitmap list lacks 13, so the preview falls back to the first size, 8.
    Box->ChooseSize(13);
    Box->ChooseName(QStringLiteral("Bitmap"));
    EXPECT_EQ(Box->PreviewFont().Size(), 8) << "13 is not listed: the first size";
    EXPECT_EQ(Box->Preview()->font().pointSize(), 8);
    // The empty list leaves the preview's size at 8.
    Box->ChooseName(QStringLiteral("Unknown"));
    EXPECT_EQ(Box->FontSize()->count(), 0);
    EXPECT_EQ(Box->PreviewFont().Size(), 8) << "an empty list leaves the size";
}

TEST_F(FontBoxTest, HandsTheFontStylesAndTextOver)
{
    struct THanded
    {
        char Which;
        TFont Font;
        QString Text;
    };
    std::vector<THanded> Handed;
    // Records which button handed the font over, and checks that the box is the sender.
    Box->OnTekstFont = [&](Tfontform* Sender, const TFont& Font, const QString& Text) {
        EXPECT_EQ(Sender, Box);
        Handed.push_back({ 'T', Font, Text });
    };
    Box->OnExtraFont = [&](Tfontform*, const TFont& Font, const QString& Text) {
        Handed.push_back({ 'E', Font, Text });
    };
    TFont Given;
    Given.SetName(QStringLiteral("Bitmap"));
    Given.SetSize(10);
    Given.SetStyle(fsItalic);
    // ShowFont shows the box with the given font, style and text.
    Box->ShowFont(Given, QStringLiteral("Hej\nverden"));
    EXPECT_TRUE(Box->Visible());
    EXPECT_TRUE(Box->KursivCheck()->isChecked());
    EXPECT_FALSE(Box->FedCheck()->isChecked());
    EXPECT_EQ(Box->FontSize()->currentText(), QStringLiteral("10"));

    // Bold goes on, italic goes off since it was on, and underline goes on, leaving bold and
    // underline.
    Box->FedCheck()->click();
    Box->KursivCheck()->click();
    Box->UnderCheck()->click();
    EXPECT_TRUE(Box->Preview()->font().bold() && Box->Preview()->font().underline());
    Box->TekstKnap()->click();
    Box->ExtraKnap()->click();
    // Each button fires only its own handler, once, in click order: first T, then E.
    ASSERT_EQ(Handed.size(), 2u);
    for (const THanded& H : Handed) {
        EXPECT_EQ(H.Font.Name(), QStringLiteral("Bitmap")) << H.Which;
        EXPECT_EQ(H.Font.Size(), 10) << H.Which;
        EXPECT_EQ(H.Font.Style(), TFontStyles(fsBold | fsUnderline)) << H.Which;
        EXPECT_EQ(H.Text, QStringLiteral("Hej\nverden")) << H.Which;
    }
    EXPECT_EQ(QString(QChar::fromLatin1(Handed[0].Which)) + QChar::fromLatin1(Handed[1].Which),
        QStringLiteral("TE"));

    // The info button asks for the help page "Tekst".
    Box->InfoKnap()->click();
    EXPECT_EQ(Context.HelpPages, QStringList({ QStringLiteral("Tekst") }));
    Box->LukKnap()->click();
    EXPECT_FALSE(Box->Visible());
}

TEST_F(FontBoxTest, FirstShownBelowAndRightOfTheMainWindowsCorner)
{
    QWidget* Main = Context.DialogParent();
    Main->setGeometry(100, 80, 600, 400);
    Main->show();
    QCoreApplication::processEvents();
    // The first ShowWindow places the box 200 pixels right of and 200 below the main window's
    // frame corner, and clears opstart.
    Box->ShowWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(Box->Left(), Main->frameGeometry().left() + 200);
    EXPECT_EQ(Box->Top(), Main->frameGeometry().top() + 200);
    EXPECT_FALSE(Box->opstart);
    Box->HideWindow();
    // A later showing keeps the position set here.
    Box->SetLeftTop(10, 20);
    Box->ShowWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(Box->Left(), 10) << "only the first time";
}

} // namespace
