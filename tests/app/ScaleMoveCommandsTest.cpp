// The commands that wait for the scale and move dialogs, end to end with a picture: the three
// scale commands with OK, Cancel and a failure; the move command with its position fields; the
// step edits of the dialog and the main window mirrored both ways with their wrap-around.
#include "app/Main.h"
#include "app/VimloUnit.h"
#include "platform/Messages.h"
#include "util/Utf8.h"
#include "windows/FlytUnit.h"
#include "windows/SkalerUnit.h"

#include "MainWindowScope.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets a new main window with its tool windows. The picture size options are set to 60
// by 40 before the picture window is opened, so the picture starts at that size.
class ScaleMoveCommands : public ::testing::Test
{
protected:
    ScaleMoveCommands()
    {
        Main = std::make_unique<TMainform>();
        Main->CreateToolWindows();
        Main->Opt.GBredde = 60;
        Main->Opt.GHojde = 40;
        Form = NewPictureWindow(*Main);
    }
    // Main is released here, before the members are destroyed, while Scope and its recorders still
    // exist.
    ~ScaleMoveCommands() override { Main.reset(); }

    // UpdateActions runs first so the action's enabled state matches the current picture. An
    // ASSERT that fails here leaves only Run, not the test that called it.
    void Run(const char* Name)
    {
        Main->UpdateActions();
        TMainAction* A = Main->Action(U(Name));
        ASSERT_NE(A, nullptr) << Name;
        ASSERT_TRUE(A->isEnabled()) << Name;
        A->trigger();
    }

    QSize PictureSize() const
    {
        return QSize(Form->Image->Picture().Width(), Form->Image->Picture().Height());
    }

    TMainWindowScope Scope;
    std::unique_ptr<TMainform> Main;
    TVimloform* Form = nullptr;
};

TEST_F(ScaleMoveCommands, EachScaleCommandAsksAndScalesOnOK)
{
    ASSERT_NE(Form, nullptr);
    // The cases run in order on one picture, and each starts from the size the last one left.
    // 60x40 at 50 percent is 30x20. The width dialog opens showing 30, and typing 90 gives 90x60,
    // keeping the ratio. The height dialog opens at 60, and typing 30 halves 90x60 to 45x30.
    const struct
    {
        const char* Name;
        const char* Label;
        const char* Input; // as the dialog opens
        const char* Typed;
        QSize Result;
    } Cases[] = {
        { "AScale", "Procent", "", "50", QSize(30, 20) },
        { "AScaleToWidth", "Bredde", "30", "90", QSize(90, 60) },
        { "AScaleToHeight", "Højde", "60", "30", QSize(45, 30) },
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        QString Opened;
        // The hook runs in place of the modal loop. It records the label and the text as the
        // dialog opened, types the new value and closes the dialog with OK.
        Main->Scaleform->OnShowModal = [&](TScaleform* Dialog) {
            Opened = Dialog->InputLabel->text() + u'|' + Dialog->InputEdit->text();
            Dialog->InputEdit->setText(U(C.Typed));
            return int(QDialog::Accepted);
        };
        Run(C.Name);
        EXPECT_EQ(Opened, U(C.Label) + u'|' + U(C.Input));
        EXPECT_EQ(PictureSize(), C.Result);
    }
    EXPECT_TRUE(Scope.Messages->Requests.empty());

    // Cancel leaves the picture alone.
    Main->Scaleform->OnShowModal = [](TScaleform* Dialog) {
        Dialog->InputEdit->setText(QStringLiteral("200"));
        return int(QDialog::Rejected);
    };
    // Although 200 is typed, Rejected leaves the picture at 45x30.
    Run("AScale");
    EXPECT_EQ(PictureSize(), QSize(45, 30));

    // Without an active picture the commands are off.
    Main->SetActivePicture(nullptr);
    Main->UpdateActions();
    for (const char* Name : { "AScale", "AScaleToWidth", "AScaleToHeight", "AFlyt" })
        EXPECT_FALSE(Main->Action(U(Name))->isEnabled()) << Name;
}

// 400x300 at 9999 percent asks for a width of 400 * 9999 / 100 = 39996, which the dialog shows
// before OK. The scale then fails with one message, and the size and the red pixel at (3,4) are
// unchanged.
TEST_F(ScaleMoveCommands, AScaleTooLargeForMemoryTellsAndKeepsThePicture)
{
    Main->Opt.GBredde = 400;
    Main->Opt.GHojde = 300;
    Form = NewPictureWindow(*Main);
    ASSERT_NE(Form, nullptr);
    Form->Image->Picture().Canvas().SetPixels(3, 4, clRed);
    // 0 is Danish and 1 is English. SetSprog applies the choice before each run, so the error text
    // is checked in both languages.
    for (const int English : { 0, 1 }) {
        Main->Opt.Sprog = std::uint8_t(English);
        Main->SetSprog();
        Scope.Messages->Requests.clear();
        Main->Scaleform->OnShowModal = [](TScaleform* Dialog) {
            Dialog->InputEdit->setText(QStringLiteral("9999"));
            EXPECT_EQ(Dialog->NewWidthEdit->text(), QStringLiteral("39996"));
            return int(QDialog::Accepted);
        };
        Run("AScale");
        ASSERT_EQ(Scope.Messages->Requests.size(), 1u);
        EXPECT_EQ(Scope.Messages->Requests[0].Text,
            English ? QStringLiteral("An error occurred!") : QStringLiteral("Der opstod en fejl!"));
        EXPECT_EQ(PictureSize(), QSize(400, 300));
        EXPECT_EQ(Form->Image->Picture().Canvas().Pixels(3, 4), clRed);
        // The command stays enabled after the failure, so it can be tried again.
        EXPECT_TRUE(Main->Action(QStringLiteral("AScale"))->isEnabled());
    }
}

TEST_F(ScaleMoveCommands, AFlytMovesThePictureAndShowsThePositionInBothPlaces)
{
    ASSERT_NE(Form, nullptr);
    Main->stepEdit->setText(QStringLiteral("4"));
    // A leftover X offset of 99 must not carry over: when the dialog opens, the main window shows
    // 0.
    Form->Image->MoveX = 99; // left from an earlier showing
    bool Shown = false;
    Main->Flytform->OnShowModal = [&](TFlytform* Dialog) {
        Shown = true;
        EXPECT_EQ(Main->Xedit->text(), QStringLiteral("0")) << "the moves start from here";
        // Each press is released before the next. From 0,0 with a step of 4, the two presses leave
        // X and Y at 4 each.
        Dialog->ArrowPressed(1);
        Dialog->ArrowReleased();
        Dialog->ArrowPressed(3);
        Dialog->ArrowReleased();
        return int(QDialog::Rejected);
    };
    Run("AFlyt");
    ASSERT_TRUE(Shown);
    // Closing with Rejected does not take back the moves. Both the main window's fields and the
    // dialog's fields show the new position.
    for (QLineEdit* X : { Main->Xedit, Main->Flytform->Xedit })
        EXPECT_EQ(X->text(), QStringLiteral("4"));
    for (QLineEdit* Y : { Main->Yedit, Main->Flytform->Yedit })
        EXPECT_EQ(Y->text(), QStringLiteral("4"));
    // Gendan returns the position to 0,0 in both places.
    Main->Flytform->Gendan();
    EXPECT_EQ(Main->Xedit->text(), QStringLiteral("0"));
    EXPECT_EQ(Main->Flytform->Yedit->text(), QStringLiteral("0"));
}

// The dialog's step starts at 1. Text typed into either step edit appears in both and reaches the
// picture's MoveStep.
TEST_F(ScaleMoveCommands, StepEditsMirrorEachOtherAndTheButtonsWrap)
{
    ASSERT_NE(Form, nullptr);
    QLineEdit* MainStep = Main->stepEdit;
    TFlytform* Dialog = Main->Flytform;
    EXPECT_EQ(Dialog->stepEdit->text(), QStringLiteral("1"));

    // Typed into either edit: both show it and the picture takes it.
    for (const auto& [Edit, Typed, Kept] : { std::tuple { Dialog->stepEdit, "7", "7" },
             { MainStep, "9", "9" }, { Dialog->stepEdit, "300", "255" }, { MainStep, "12", "12" } }) {
        SCOPED_TRACE(Typed);
        Edit->setText(U(Typed));
        EXPECT_EQ(Dialog->stepEdit->text(), U(Kept));
        EXPECT_EQ(MainStep->text(), U(Kept));
        EXPECT_EQ(Form->Image->MoveStep(), U(Kept).toInt());
    }

    // The dialog's buttons are the main window's step commands: 256 becomes 1, below 1 255.
    for (const auto& [Start, Button, Result] : { std::tuple { "255", Dialog->StepUpKnap, "1" },
             { "1", Dialog->StepDownKnap, "255" }, { "41", Dialog->StepUpKnap, "42" },
             { "0", Dialog->StepDownKnap, "255" }, { "42", Dialog->StepDownKnap, "41" } }) {
        SCOPED_TRACE(testing::Message() << Start << (Button == Dialog->StepUpKnap ? " up" : " down"));
        Dialog->stepEdit->setText(U(Start));
        Button->click();
        EXPECT_EQ(Dialog->stepEdit->text(), U(Result));
        EXPECT_EQ(MainStep->text(), U(Result));
        EXPECT_EQ(Form->Image->MoveStep(), U(Result).toInt());
    }
    // The dialog's buttons run the main window's actions, so both places share one set of wrap
    // rules.
    EXPECT_EQ(Dialog->StepUpKnap->defaultAction(), Main->Action(QStringLiteral("Action8")));
    EXPECT_EQ(Dialog->StepDownKnap->defaultAction(), Main->Action(QStringLiteral("Action9")));
}

} // namespace
