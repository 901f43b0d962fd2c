// The scale and move dialogs on their own: the size the scale dialog shows, its three modes
// and its method group; the move dialog's held arrows on a simulated clock, "Gendan", the step
// edit and the position fields.
#include "util/Utf8.h"
#include "windows/FlytUnit.h"
#include "windows/SkalerUnit.h"

#include "../picture/PictureTestSupport.h"
#include "FakeWindowContext.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// ---- the scale dialog ----

TEST(ScalePreview, NewSizeRoundsHalvesToEven)
{
    // ScalePreview's size for mode 0 (percent), mode 1 (width given) and mode 2 (height given).
    // For 640 × 480: 50 % gives 320 × 240; width 100 gives height 480 × 100 / 640 = 75; height 100
    // gives width 640 × 100 / 480 = 133.3, rounded to 133. Exact halves go to the even neighbour,
    // e.g. 5 × 50 % = 2.5 becomes 2 and 7 × 1 / 2 = 3.5 becomes 4. The largest case, 32000 × 9999
    // / 100 = 3199680, is exact.
    const struct
    {
        int Mode, Width, Height, N;
        QSize Expected;
    } Cases[] = {
        { 0, 640, 480, 50, QSize(320, 240) },
        { 1, 640, 480, 100, QSize(100, 75) },
        { 2, 640, 480, 100, QSize(133, 100) },
        { 0, 1, 1, 50, QSize(0, 0) }, // 0.5 goes to 0
        { 0, 1, 1, 150, QSize(2, 2) }, // 1.5 goes to 2
        { 0, 3, 5, 50, QSize(2, 2) }, // 1.5 up, 2.5 down
        { 1, 4, 5, 2, QSize(2, 2) }, // 2.5 down
        { 2, 7, 2, 1, QSize(4, 1) }, // 3.5 up
        { 0, 640, 480, 0, QSize(0, 0) }, // an empty input
        { 0, 32000, 32000, 9999, QSize(3199680, 3199680) },
        // A picture without pixels divides nothing by nothing.
        { 0, 0, 0, 50, QSize(0, 0) },
        { 1, 0, 0, 100, QSize(0, 0) },
        { 2, 0, 0, 100, QSize(0, 0) },
    };
    // The mode, size and input are streamed into the failure message so a failing row can be
    // identified.
    for (const auto& C : Cases)
        EXPECT_EQ(ScalePreview(C.Mode, C.Width, C.Height, C.N), C.Expected)
            << C.Mode << ": " << C.Width << " x " << C.Height << " by " << C.N;
}

class ScaleDialog : public ::testing::Test
{
protected:
    ScaleDialog()
    {
        // The active picture must be set before the dialog is built, since the dialog is given
        // only the context.
        Context.SetActive(Pic.get());
        Dialog = std::make_unique<TScaleform>(Context);
    }
    // Dialog is released first, before the picture and context it was given.
    ~ScaleDialog() override { Dialog.reset(); }

    // Gives the preview as "WxH" read from the two size edits.
    QString Shown() const { return Dialog->NewWidthEdit->text() + u'x' + Dialog->NewHeightEdit->text(); }

    TFakeWindowContext Context;
    std::unique_ptr<TImagePic> Pic = MakePic(640, 480);
    std::unique_ptr<TScaleform> Dialog;
};

TEST_F(ScaleDialog, EachCommandPreparesItsInputAndPreview)
{
    const struct
    {
        int Mode;
        bool English;
        const char* Label;
        const char* Unit;
        const char* Input;
        const char* Preview;
    } Cases[] = {
        { 0, false, "Procent", "%", "", "0x0" },
        { 0, true, "Procent", "%", "", "0x0" },
        { 1, false, "Bredde", "pixels", "640", "640x480" },
        { 1, true, "Width", "pixels", "640", "640x480" },
        { 2, false, "Højde", "pixels", "480", "640x480" },
        { 2, true, "Height", "pixels", "480", "640x480" },
    };
    // Prepare(mode) sets the label, unit and input for that mode. Mode 0 starts empty (preview
    // 0x0), while modes 1 and 2 start with the picture's width 640 or height 480, so the preview
    // equals the current size.
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Mode << (C.English ? " English" : " Danish"));
        Dialog->SetSprog(C.English);
        Dialog->Prepare(C.Mode);
        EXPECT_EQ(Dialog->ScaleMode(), C.Mode);
        EXPECT_EQ(Dialog->InputLabel->text(), U(C.Label));
        EXPECT_EQ(Dialog->UnitLabel->text(), U(C.Unit));
        EXPECT_EQ(Dialog->InputEdit->text(), U(C.Input));
        EXPECT_EQ(Dialog->ScaleProcent(), U(C.Input).toInt());
        EXPECT_EQ(Shown(), U(C.Preview));
    }
    // The input label follows a language switch while it is prepared.
    Dialog->Prepare(2);
    Dialog->SetSprog(false);
    EXPECT_EQ(Dialog->InputLabel->text(), U("Højde"));
}

TEST_F(ScaleDialog, TypingShowsTheNewSize)
{
    const struct
    {
        int Mode;
        const char* Typed;
        const char* Kept;
        const char* Preview;
    } Cases[] = {
        { 0, "50", "50", "320x240" },
        { 0, "0050", "50", "320x240" }, // written back without the zeros
        { 0, "", "", "0x0" }, // empty counts as 0
        { 1, "100", "100", "100x75" },
        { 1, "", "", "0x0" },
        { 2, "100", "100", "133x100" },
        { 2, "9999", "9999", "13332x9999" },
    };
    // Typed text is written back as the number it holds: "0050" becomes "50" and an empty input
    // counts as 0. In mode 2, 9999 gives a width of 640 × 9999 / 480 = 13332.
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Mode << " '" << C.Typed << "'");
        Dialog->Prepare(C.Mode);
        Dialog->InputEdit->setText(U(C.Typed));
        EXPECT_EQ(Dialog->InputEdit->text(), U(C.Kept));
        EXPECT_EQ(Dialog->ScaleProcent(), U(C.Kept).toInt());
        EXPECT_EQ(Shown(), U(C.Preview));
    }
    // The input takes at most four digits.
    Dialog->InputEdit->clear();
    Dialog->InputEdit->insert(QStringLiteral("123456"));
    EXPECT_EQ(Dialog->InputEdit->text(), QStringLiteral("1234"));

    // Without a picture the sizes are 0; a picture of 1 x 1 at 50 % shows 0 x 0, at 150 % 2 x 2.
    Context.SetActive(nullptr);
    Dialog->Prepare(1);
    Dialog->InputEdit->setText(QStringLiteral("10"));
    EXPECT_EQ(Shown(), QStringLiteral("0x0"));
    auto Tiny = MakePic(1, 1);
    Context.SetActive(Tiny.get());
    Dialog->Prepare(0);
    Dialog->InputEdit->setText(QStringLiteral("50"));
    EXPECT_EQ(Shown(), QStringLiteral("0x0"));
    Dialog->InputEdit->setText(QStringLiteral("150"));
    EXPECT_EQ(Shown(), QStringLiteral("2x2"));
}

TEST_F(ScaleDialog, MethodGroupSetsThePictureAtOnceWithItsText)
{
    const QString FromPicture
        = U("Der skaleres ud fra aktuelle billede således at modifikationer forsøges bevaret!");
    const QString FromFile
        = U("Billedet der skaleres ud fra hentes fra fil og alle modifikationer vil gå tabt!");
    EXPECT_EQ(Dialog->MetodeGroup->title(), U("Metode"));
    EXPECT_EQ(Dialog->FromPictureButton->text(), U("Skaler fra billede"));
    EXPECT_EQ(Dialog->FromFileButton->text(), U("Skaler fra fil"));
    EXPECT_EQ(Dialog->okKnap->text(), U("Skaler"));
    EXPECT_EQ(Dialog->cancelKnap->text(), U("Annuller"));

    QTemporaryDir Dir;
    ASSERT_TRUE(Pic->SaveBitmap(Dir.filePath(QStringLiteral("p.bmp"))));
    // OnShowModal makes ShowModal return Rejected at once without an event loop, while showing
    // still sets up the method group from the picture. The bitmap saved first gives the picture a
    // file, so the file button is enabled.
    Dialog->OnShowModal = [](TScaleform*) { return int(QDialog::Rejected); };
    Dialog->ShowModal();
    EXPECT_EQ(Dialog->Metode(), 0);
    EXPECT_EQ(Dialog->InfoLabel->text(), FromPicture);
    ASSERT_TRUE(Dialog->FromFileButton->isEnabled());

    // Clicking a method button sets the picture's ScaleFraFil immediately and swaps the info text.
    Dialog->FromFileButton->click();
    EXPECT_TRUE(Pic->ScaleFraFil()) << "set at once, before OK";
    EXPECT_EQ(Dialog->InfoLabel->text(), FromFile);
    Dialog->FromPictureButton->click();
    EXPECT_FALSE(Pic->ScaleFraFil());
    EXPECT_EQ(Dialog->InfoLabel->text(), FromPicture);

    // Showing again takes the item from the picture; the text is in the options' language.
    Pic->SetScaleFraFil(true);
    // At the next showing the checked method follows the picture's ScaleFraFil (now true), and the
    // info text uses the context's language.
    Context.English = true;
    Dialog->ShowModal();
    EXPECT_EQ(Dialog->Metode(), 1);
    EXPECT_EQ(Dialog->InfoLabel->text(),
        U("The picture used to scaling is loaded from file and all modification will be lost!"));
    Dialog->FromPictureButton->click();
    EXPECT_EQ(Dialog->InfoLabel->text(), U("The picture used to scaling is the actual picture!"));
    Dialog->SetSprog(true);
    EXPECT_EQ(Dialog->MetodeGroup->title(), U("Method"));
    EXPECT_EQ(Dialog->FromFileButton->text(), U("Scale from file"));
    EXPECT_EQ(Dialog->okKnap->text(), U("Scale"));
    EXPECT_EQ(Dialog->cancelKnap->text(), U("Cancel"));
    EXPECT_EQ(Dialog->windowTitle(), U("Scale picture"));

    // A picture without a file offers no scaling from a file (it could only fail).
    auto Unsaved = MakePic(10, 10);
    Context.SetActive(Unsaved.get());
    // A picture never saved to a file gets the file button disabled and the method reset to 0.
    Dialog->ShowModal();
    EXPECT_FALSE(Dialog->FromFileButton->isEnabled());
    EXPECT_EQ(Dialog->Metode(), 0);
}

TEST_F(ScaleDialog, EnterScalesEscapeCancelsAndTheInputIsSelected)
{
    EXPECT_TRUE(Dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    // Return must accept and Escape must reject. The key is sent to the input edit from a timer
    // that runs inside ShowModal's loop, after first checking that the prepared value "640" is
    // fully selected.
    for (const auto& [Key, Result] :
        { std::pair { Qt::Key_Return, QDialog::Accepted }, { Qt::Key_Escape, QDialog::Rejected } }) {
        Dialog->Prepare(1);
        bool Selected = false;
        QTimer::singleShot(0, Dialog.get(), [this, &Selected, Key] {
            Selected = Dialog->InputEdit->selectedText() == QStringLiteral("640");
            QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier);
            QCoreApplication::sendEvent(Dialog->InputEdit, &Press);
        });
        EXPECT_EQ(Dialog->ShowModal(), int(Result)) << Key;
        EXPECT_TRUE(Selected) << "the whole input is selected on showing";
        EXPECT_FALSE(Dialog->isVisible());
    }
}

// ---- the move dialog ----

class MoveDialog : public ::testing::Test
{
protected:
    MoveDialog()
    {
        // The blue brush colour becomes the fill for the uncovered part after a move. The
        // OnPosition hook records each position and passes it on to the dialog as the picture
        // window would.
        Pic->SetBrushColor(clBlue);
        Pic->OnPosition = [this](TImageCurs*, int X, int Y) {
            Positions.push_back(QPoint(X, Y));
            Dialog->SetPosition(X, Y); // as the picture window passes it on
        };
        Context.SetActive(Pic.get());
        Dialog = std::make_unique<TFlytform>(Context);
        // ShowModal returns at once, so tests can show the dialog and then call its methods
        // directly.
        Dialog->OnShowModal = [](TFlytform*) { return int(QDialog::Rejected); };
    }
    ~MoveDialog() override
    {
        // The hook calls into Dialog, so it is cleared before Dialog is reset.
        Pic->OnPosition = nullptr;
        Dialog.reset();
    }

    // A mouse press or release on a button, as the user gives it.
    static void Mouse(QToolButton* Button, QEvent::Type Type)
    {
        // The event lands inside the button at (4, 4). The press reports the left button as held
        // and the release reports no button held.
        const QPointF At(4, 4);
        QMouseEvent Event(Type, At, Button->mapToGlobal(At), Qt::LeftButton,
            Type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Button, &Event);
    }

    // Runs the repeat timer on a simulated clock up to Until ms after the press and returns the
    // times at which the picture moved.
    std::vector<int> RunClock(int Until)
    {
        std::vector<int> Moves;
        int Now = 0;
        // The timer never fires on its own here. Each pass advances Now by the timer's current
        // interval and calls TimerTick directly, so a change of interval after a tick is followed.
        // Starting at 500 and then 100, the ticks come at 500, 600, …, 1000.
        while (Dialog->RepeatTimer().isActive() && Now + Dialog->RepeatTimer().interval() <= Until) {
            Now += Dialog->RepeatTimer().interval();
            const std::size_t Before = Positions.size();
            Dialog->TimerTick();
            if (Positions.size() != Before)
                Moves.push_back(Now);
        }
        return Moves;
    }

    TColor At(int X, int Y) const { return Pic->Picture().Canvas().Pixels(X, Y); }

    TFakeWindowContext Context;
    std::unique_ptr<TImagePic> Pic = MakePic(60, 40, clWhite);
    std::vector<QPoint> Positions;
    std::unique_ptr<TFlytform> Dialog;
};

TEST_F(MoveDialog, AHeldArrowMovesAtThePressAfterHalfASecondThenTenTimesASecond)
{
    Dialog->ShowModal();
    Positions.clear();
    Mouse(Dialog->RightKnap, QEvent::MouseButtonPress);
    // The press moves at once. The repeats at 500, 600, 700, 800, 900 and 1000 ms add six more, so
    // with a step of 1 the picture ends at x = 7.
    ASSERT_EQ(Positions.size(), 1u) << "one move at the press";
    EXPECT_EQ(Dialog->flytRetning(), frRight);
    EXPECT_EQ(Dialog->RepeatTimer().interval(), 500);
    EXPECT_EQ(RunClock(1000), std::vector<int>({ 500, 600, 700, 800, 900, 1000 }));
    EXPECT_EQ(Positions.back(), QPoint(7, 0));
    EXPECT_EQ(Dialog->Xedit->text(), QStringLiteral("7"));
    EXPECT_EQ(Dialog->Yedit->text(), QStringLiteral("0"));
    // A second press while it repeats changes nothing.
    Dialog->ArrowPressed(0);
    EXPECT_EQ(Positions.size(), 7u);
    Mouse(Dialog->RightKnap, QEvent::MouseButtonRelease);
    EXPECT_FALSE(Dialog->RepeatTimer().isActive());
    EXPECT_TRUE(RunClock(2000).empty()) << "none after the release";
    EXPECT_EQ(Positions.size(), 7u);

    // Each arrow its own way; a release before the first repeat moves once.
    const struct
    {
        QToolButton* Button;
        QPoint Step;
    } Arrows[] = { { Dialog->LeftKnap, QPoint(-1, 0) }, { Dialog->UpKnap, QPoint(0, -1) },
        { Dialog->DownKnap, QPoint(0, 1) }, { Dialog->RightKnap, QPoint(1, 0) } };
    // A press followed at once by a release moves one step in that arrow's direction and no more.
    for (const auto& A : Arrows) {
        const QPoint Before = Positions.back();
        Mouse(A.Button, QEvent::MouseButtonPress);
        Mouse(A.Button, QEvent::MouseButtonRelease);
        EXPECT_EQ(Positions.back() - Before, A.Step);
    }
}

TEST_F(MoveDialog, TheRepeatStopsWhenTheDialogHidesOrThePictureGoes)
{
    Dialog->ShowModal();
    // ShowModal returns at once through the hook, so show() is needed to make the dialog visible
    // before hide() can hide it.
    Dialog->show();
    Dialog->ArrowPressed(3);
    ASSERT_TRUE(Dialog->RepeatTimer().isActive());
    Dialog->hide();
    EXPECT_FALSE(Dialog->RepeatTimer().isActive());

    Dialog->ArrowPressed(3);
    ASSERT_TRUE(Dialog->RepeatTimer().isActive());
    const std::size_t Moves = Positions.size();
    // Clearing Active directly sends no notice, so the dialog only finds out at the next tick;
    // that tick stops the timer without moving.
    Context.Active = nullptr; // gone without a notice: the next tick looks again
    Dialog->TimerTick();
    EXPECT_FALSE(Dialog->RepeatTimer().isActive());
    EXPECT_EQ(Positions.size(), Moves);

    Context.SetActive(Pic.get());
    Dialog->ArrowPressed(3);
    ASSERT_TRUE(Dialog->RepeatTimer().isActive());
    auto Other = MakePic(10, 10);
    // Switching to another active picture stops the repeat right away.
    Context.SetActive(Other.get());
    EXPECT_FALSE(Dialog->RepeatTimer().isActive()) << "another picture never moves by a held button";

    Context.SetActive(nullptr);
    Dialog->ArrowPressed(3);
    EXPECT_FALSE(Dialog->RepeatTimer().isActive()) << "nothing to move";
}

TEST_F(MoveDialog, GendanUndoesEveryMoveSinceTheDialogOpened)
{
    // Marker pixels at two corners show where the picture content ends up after moves and after
    // "Gendan".
    Pic->Picture().Canvas().SetPixels(0, 0, clRed);
    Pic->Picture().Canvas().SetPixels(59, 39, clGreen);
    Dialog->ShowModal();
    EXPECT_EQ(Positions.back(), QPoint(0, 0)) << "showing starts the moves from here";
    Dialog->stepEdit->setText(QStringLiteral("5"));
    // With a step of 5, ArrowPressed(1) twice and ArrowPressed(3) once move the content to (10,
    // 5). The red corner pixel therefore lands at (10, 5), and the uncovered pixel at (0, 0) takes
    // the blue fill.
    for (int Nr : { 1, 1, 3 }) {
        Dialog->ArrowPressed(Nr);
        Dialog->ArrowReleased();
    }
    EXPECT_EQ(At(10, 5), clRed);
    EXPECT_EQ(At(0, 0), clBlue) << "the uncovered part takes the fill colour";
    EXPECT_EQ(Dialog->Xedit->text(), QStringLiteral("10"));

    // "Gendan" puts back every pixel and both position fields as they were when the dialog was
    // shown, here (0, 0).
    Dialog->GendanKnap->click();
    EXPECT_EQ(At(0, 0), clRed);
    EXPECT_EQ(At(59, 39), clGreen);
    EXPECT_EQ(Dialog->Xedit->text(), QStringLiteral("0"));
    EXPECT_EQ(Dialog->Yedit->text(), QStringLiteral("0"));
    // The next move starts where the picture stands again.
    Dialog->ArrowPressed(1);
    Dialog->ArrowReleased();
    EXPECT_EQ(At(5, 0), clRed);
    EXPECT_EQ(Positions.back(), QPoint(5, 0));

    EXPECT_EQ(Dialog->GendanKnap->text(), QStringLiteral("Gendan"));
    EXPECT_EQ(Dialog->GendanKnap->toolTip(), QStringLiteral("Annuller alle flytninger"));
    Dialog->SetSprog(true);
    EXPECT_EQ(Dialog->GendanKnap->text(), QStringLiteral("Restore"));
    EXPECT_EQ(Dialog->GendanKnap->toolTip(), QStringLiteral("Undo all movement"));
    EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Move picture"));
    EXPECT_TRUE(Dialog->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(MoveDialog, TheStepIsAByteGivenToThePictureAndReported)
{
    std::vector<int> Reported;
    Dialog->OnStepChange = [&Reported](TFlytform*, int Step) { Reported.push_back(Step); };
    EXPECT_EQ(Dialog->stepEdit->text(), QStringLiteral("1"));
    // The step is kept within 0 to 255: "300" becomes "255", "007" becomes "7" and an empty input
    // becomes "0". Each change goes to the picture, is reported once through OnStepChange, and
    // leaves the cursor at the end of the text.
    const struct
    {
        const char* Typed;
        const char* Kept;
    } Cases[] = { { "7", "7" }, { "300", "255" }, { "007", "7" }, { "", "0" } };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Typed);
        Reported.clear();
        Dialog->stepEdit->setText(U(C.Typed));
        EXPECT_EQ(Dialog->stepEdit->text(), U(C.Kept));
        EXPECT_EQ(Pic->MoveStep(), U(C.Kept).toInt());
        EXPECT_EQ(Reported, std::vector<int>({ U(C.Kept).toInt() }));
        EXPECT_EQ(Dialog->stepEdit->cursorPosition(), int(Dialog->stepEdit->text().size()));
    }
    // A text the edit holds already reports nothing: the mirror stops after one round.
    Dialog->SetStepText(QStringLiteral("9"));
    Reported.clear();
    Dialog->SetStepText(QStringLiteral("9"));
    EXPECT_TRUE(Reported.empty());

    // The step shown is the step the arrows use, also for a picture that had another.
    Pic->SetMoveStep(1);
    Dialog->ShowModal();
    Dialog->ArrowPressed(2);
    Dialog->ArrowReleased();
    EXPECT_EQ(Positions.back(), QPoint(0, -9));
}

} // namespace
