/*
 * Exercises three small modal boxes, each built on the window context of a real TMainform inside a
 * TRootScope. TSpmform asks a question with three answers and returns an mr value, TspmFormen
 * returns a bool that is true only for its first button, and TInfForm shows a seven-row picture
 * information table. Modal calls are answered in one of two ways: an action queued on a zero-delay
 * timer that runs inside the dialog's own event loop, or a static hook that answers without
 * showing anything. The main form's user-name reader is swapped for one that returns an empty
 * string and is restored afterwards, and TearDown clears every static hook so no answer carries
 * over into a later test.
 */
#include "app/Main.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "windows/PicInfUnit.h"
#include "windows/Spm.h"
#include "windows/SpmBox.h"

#include "app/RootScope.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class QuestionBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FRoot.IsValid());
        // The previous reader is saved so TearDown can put it back after Main has been destroyed.
        FOldUserName = TMainform::ReadUserName;
        TMainform::ReadUserName = [] { return QString(); };
        Main = std::make_unique<TMainform>();
    }
    void TearDown() override
    {
        // The hooks are static, so a hook left set would answer for every later box of the same
        // class.
        TSpmform::AnswerHook = nullptr;
        TspmFormen::AnswerHook = nullptr;
        TInfForm::ShowHook = nullptr;
        Main.reset();
        TMainform::ReadUserName = FOldUserName;
    }

    // Runs Action on the modal dialog as soon as its event loop runs.
    static void WhenShown(QWidget& Box, std::function<void()> Action)
    {
        // A zero-delay single shot runs only once the event loop that the modal call enters
        // processes events. The visibility check keeps the action from firing unless the box is
        // really shown, and using Box as context drops the timer if Box is destroyed first.
        QTimer::singleShot(0, &Box, [&Box, Action] {
            if (Box.isVisible())
                Action();
        });
    }

    static void PressKey(QWidget& Box, int Key)
    {
        QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier);
        // sendEvent delivers the key press synchronously to the box, as if typed while it has
        // focus.
        QApplication::sendEvent(&Box, &Press);
    }

    TRootScope FRoot;
    TMessageServiceScope FMessages { std::make_unique<TScriptedMessageService>() };
    std::function<QString()> FOldUserName;
    std::unique_ptr<TMainform> Main;
};

// ---- TSpmform ----

TEST_F(QuestionBoxTest, LineOneStartsANewQuestion)
{
    TSpmform Box(Main->WindowContext());
    Box.Tekst(1, QStringLiteral("gammel"));
    Box.Tekst(2, QStringLiteral("tekst"));
    Box.Tekst(3, QStringLiteral("her"));
    Box.Tekst(1, QStringLiteral("A"));
    Box.Tekst(2, QStringLiteral("B"));
    EXPECT_EQ(Box.Text(), QStringLiteral("A\nB"));
    EXPECT_EQ(Box.Memo()->document()->blockCount(), 2);
    // A line number already used (2) still appends as a new line instead of replacing, giving
    // three lines.
    Box.Tekst(2, QStringLiteral("C"));
    EXPECT_EQ(Box.Text(), QStringLiteral("A\nB\nC"));
}

TEST_F(QuestionBoxTest, TextsInBothLanguages)
{
    struct TCase
    {
        bool Engelsk;
        const char *Caption, *Ja, *Nej, *Annuller;
    };
    const TCase Cases[]
        = { { false, "Spørgsmål", "Ja", "Nej", "Annuller" }, { true, "Question", "Yes", "No", "Cancel" } };
    TSpmform Box(Main->WindowContext());
    for (const TCase& Case : Cases) {
        Box.SetSprog(Case.Engelsk);
        EXPECT_EQ(Box.windowTitle(), QString::fromUtf8(Case.Caption));
        EXPECT_EQ(Box.jaKnap()->text(), QString::fromUtf8(Case.Ja));
        EXPECT_EQ(Box.nejKnap()->text(), QString::fromUtf8(Case.Nej));
        EXPECT_EQ(Box.cancelKnap()->text(), QString::fromUtf8(Case.Annuller));
    }
    EXPECT_TRUE(Box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(QuestionBoxTest, ButtonsAndEscapeGiveTheModalResults)
{
    struct TCase
    {
        const char* Name;
        int Expected;
        std::function<void(TSpmform&)> Answer;
    };
    const TCase Cases[] = {
        { "Ja", mrYes, [](TSpmform& Box) { Box.jaKnap()->click(); } },
        { "Nej", mrNo, [](TSpmform& Box) { Box.nejKnap()->click(); } },
        { "Annuller", mrCancel, [](TSpmform& Box) { Box.cancelKnap()->click(); } },
        { "Escape", mrCancel, [](TSpmform& Box) { PressKey(Box, Qt::Key_Escape); } },
        { "close button", mrCancel, [](TSpmform& Box) { Box.close(); } },
    };
    TSpmform Box(Main->WindowContext());
    for (const TCase& Case : Cases) {
        // The action is queued before Ask so it is pending when Ask's event loop starts. The
        // by-reference captures stay valid because Ask blocks until the box is answered.
        WhenShown(Box, [&Box, &Case] { Case.Answer(Box); });
        EXPECT_EQ(Box.Ask(), Case.Expected) << Case.Name;
        EXPECT_FALSE(Box.isVisible());
    }
}

TEST_F(QuestionBoxTest, AnswerHookAnswersWithoutShowing)
{
    TSpmform Box(Main->WindowContext());
    Box.Tekst(1, QStringLiteral("Skal filen: a.bmp"));
    bool WasVisible = true;
    TSpmform::AnswerHook = [&](TSpmform& Asked) {
        WasVisible = Asked.isVisible();
        EXPECT_EQ(Asked.Text(), QStringLiteral("Skal filen: a.bmp"));
        return mrNo;
    };
    // With AnswerHook set, Ask returns the hook's result (mrNo) without the box ever becoming
    // visible.
    EXPECT_EQ(Box.Ask(), mrNo);
    EXPECT_FALSE(WasVisible);
}

// ---- TspmFormen ----

TEST_F(QuestionBoxTest, SecondBoxAnswersOkOnlyWithJa)
{
    struct TCase
    {
        const char* Name;
        bool Expected;
        std::function<void(TspmFormen&)> Answer;
    };
    const TCase Cases[] = {
        { "Ja", true, [](TspmFormen& Box) { Box.okButton()->click(); } },
        { "Nej", false, [](TspmFormen& Box) { Box.cancelButton()->click(); } },
        { "Escape", false, [](TspmFormen& Box) { PressKey(Box, Qt::Key_Escape); } },
    };
    TspmFormen Box(Main->WindowContext());
    EXPECT_EQ(Box.okButton()->text(), QStringLiteral("Ja"));
    EXPECT_EQ(Box.cancelButton()->text(), QStringLiteral("Nej"));
    Box.SetSprog(true);
    // The button texts stay Danish after switching to English.
    EXPECT_EQ(Box.okButton()->text(), QStringLiteral("Ja"));
    EXPECT_FALSE(Box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(Box.info()->focusPolicy(), Qt::NoFocus);
    for (const TCase& Case : Cases) {
        WhenShown(Box, [&Box, &Case] { Case.Answer(Box); });
        EXPECT_EQ(Box.Ask(), Case.Expected) << Case.Name;
    }
    // The hook decides from the box's text; this text contains '?', so Ask returns true.
    TspmFormen::AnswerHook = [](TspmFormen& Asked) { return Asked.info()->toPlainText().contains(u'?'); };
    Box.info()->setPlainText(QStringLiteral("\nSkal alle indførte elementer i listen slettes?"));
    EXPECT_TRUE(Box.Ask());
}

// ---- TInfForm ----

TEST_F(QuestionBoxTest, InformationBoxRowsInBothLanguages)
{
    TInfForm Box(Main->WindowContext());
    ASSERT_EQ(Box.infoListe()->rowCount(), 7);
    ASSERT_EQ(Box.infoListe()->columnCount(), 2);
    EXPECT_EQ(Box.infoListe()->columnWidth(0), 70);
    EXPECT_TRUE(Box.infoListe()->showGrid());
    EXPECT_FALSE(Box.infoListe()->horizontalHeader()->isVisible());
    EXPECT_EQ(Box.infoListe()->editTriggers(), QAbstractItemView::NoEditTriggers);

    const QStringList Dansk { QStringLiteral("Filnavn"), QStringLiteral("Bredde"), QStringLiteral("Højde"),
        QStringLiteral("Palette"), QStringLiteral("Størelse"), QStringLiteral("Dato"),
        QStringLiteral("Klokken") };
    const QStringList English { QStringLiteral("Filename"), QStringLiteral("Width"), QStringLiteral("Height"),
        QStringLiteral("Palette"), QStringLiteral("Size"), QStringLiteral("Date"), QStringLiteral("Time") };
    // Row values are Row × 11, e.g. row 3 holds "33", so each row's value is distinct.
    for (int Row = 0; Row < 7; ++Row)
        Box.SetValue(Row, QString::number(Row * 11));
    for (bool Engelsk : { true, false }) {
        Box.SetSprog(Engelsk);
        EXPECT_EQ(Box.windowTitle(),
            Engelsk ? QStringLiteral("Picture information") : QStringLiteral("Billede information"));
        EXPECT_EQ(Box.okKnap()->text(), Engelsk ? QStringLiteral("Close") : QStringLiteral("Luk"));
        for (int Row = 0; Row < 7; ++Row) {
            EXPECT_EQ(Box.RowName(Row), (Engelsk ? English : Dansk)[Row]) << Row;
            // The language switch leaves the values alone.
            EXPECT_EQ(Box.Value(Row), QString::number(Row * 11)) << Row;
        }
    }
    // Rows 7 and -1 lie outside the seven rows and are ignored; reading row 7 gives an empty
    // string.
    Box.SetValue(7, QStringLiteral("ignored"));
    Box.SetValue(-1, QStringLiteral("ignored"));
    EXPECT_TRUE(Box.Value(7).isEmpty());
}

TEST_F(QuestionBoxTest, InformationBoxClosesWithLuk)
{
    TInfForm Box(Main->WindowContext());
    WhenShown(Box, [&Box] { Box.okKnap()->click(); });
    Box.ShowModal();
    EXPECT_FALSE(Box.isVisible());

    int Shown = 0;
    // With ShowHook set, ShowModal calls the hook instead of showing the box, once per call.
    TInfForm::ShowHook = [&Shown](TInfForm&) { ++Shown; };
    Box.ShowModal();
    EXPECT_EQ(Shown, 1);
}

} // namespace
