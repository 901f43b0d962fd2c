/*
 * Builds the move dialog and runs the held-button repeat of moves in the active picture. A press
 * moves the picture once through FlytBillede and starts FTimer at the first delay. The first tick
 * switches the timer to the repeat delay, and each tick moves again. StopRepeat ends the repeat
 * and restores the first delay for the next press; release, hiding, "Gendan" and a change of
 * active picture all call it. The step edit is kept to the number EditByte gives. That number is
 * handed to the picture before moves and reported through OnStepChange. ShowModal and Gendan call
 * ResetMove, which marks the point AnnullerFlytning later returns to.
 */
#include "windows/FlytUnit.h"

#include "app/Options.h"
#include "controls/ArrowButton.h"
#include "controls/DigitsEdit.h"
#include "picture/ImagePic.h"
#include "util/AlmenX.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int FirstDelay = 500; // ms from the press to the second move
constexpr int RepeatDelay = 100; // ms between the moves after that

} // namespace

TFlytform::TFlytform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Flyt billede"), QStringLiteral("Move picture"))
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    // The timer is parented to the window, so Qt deletes it with the window.
    FTimer = new QTimer(this);
    FTimer->setInterval(FirstDelay);
    connect(FTimer, &QTimer::timeout, this, [this] { TimerTick(); });
    MakeControls();
    TOptions& O = Context.Opt();
    // The window's position is stored in the options' FlytX and FlytY.
    SetPlace({ .X = &O.FlytX, .Y = &O.FlytY });
    ApplyPlace();
    SetSprog(Context.Engelsk());
    // A move never goes on in a picture the user did not hold the button for.
    Context.Subscribe(TContextEvent::ActivePictureChanged, this, [this] { StopRepeat(); });
}

void TFlytform::MakeControls()
{
    // The arrows in a cross, "Gendan" beside them.
    LeftKnap = NewArrowButton(Qt::LeftArrow, 32);
    RightKnap = NewArrowButton(Qt::RightArrow, 32);
    UpKnap = NewArrowButton(Qt::UpArrow, 32);
    DownKnap = NewArrowButton(Qt::DownArrow, 32);
    auto* Cross = new QGridLayout;
    Cross->setSpacing(2);
    // Each arrow sits in a cell of a 3 by 3 grid. The order Left, Right, Up, Down gives Nr, which
    // ArrowPressed maps to a direction.
    const struct
    {
        QToolButton* Button;
        int Row;
        int Column;
    } Arrows[] = { { LeftKnap, 1, 0 }, { RightKnap, 1, 2 }, { UpKnap, 0, 1 }, { DownKnap, 2, 1 } };
    for (int Nr = 0; Nr < 4; ++Nr) {
        QToolButton* Button = Arrows[Nr].Button;
        Cross->addWidget(Button, Arrows[Nr].Row, Arrows[Nr].Column);
        // pressed and released are used instead of clicked so that holding the button repeats.
        connect(Button, &QToolButton::pressed, this, [this, Nr] { ArrowPressed(Nr); });
        connect(Button, &QToolButton::released, this, [this] { ArrowReleased(); });
    }
    GendanKnap = new QPushButton;
    // The button is kept from becoming the dialog's default, so Enter does not trigger "Gendan".
    GendanKnap->setAutoDefault(false);
    connect(GendanKnap, &QPushButton::clicked, this, [this] { Gendan(); });
    auto* Top = new QHBoxLayout;
    Top->addLayout(Cross);
    Top->addSpacing(12);
    Top->addWidget(GendanKnap, 0, Qt::AlignVCenter);
    Top->addStretch();

    // The step: its edit between the step-down and step-up buttons.
    FStepLabel = new QLabel(QStringLiteral("Flytinterval"));
    stepEdit = NewDigitsEdit(nullptr, 3, 44);
    stepEdit->setAlignment(Qt::AlignRight);
    stepEdit->setText(QStringLiteral("1"));
    // textChanged also fires on setText. So SetStepText and the main window's mirroring reach
    // StepChanged as well.
    connect(stepEdit, &QLineEdit::textChanged, this, [this](const QString& Text) { StepChanged(Text); });
    StepDownKnap = new QToolButton;
    StepDownKnap->setText(QStringLiteral("-"));
    StepUpKnap = new QToolButton;
    StepUpKnap->setText(QStringLiteral("+"));
    auto* StepRow = new QHBoxLayout;
    StepRow->addWidget(StepDownKnap);
    StepRow->addWidget(stepEdit);
    StepRow->addWidget(StepUpKnap);
    StepRow->addStretch();

    // The position the picture is moved to.
    Xedit = NewNumberShow(52);
    Yedit = NewNumberShow(52);
    auto* PositionBox = new QGroupBox(QStringLiteral("Position"));
    auto* PositionRow = new QHBoxLayout(PositionBox);
    PositionRow->addWidget(new QLabel(QStringLiteral("X")));
    PositionRow->addWidget(Xedit);
    PositionRow->addSpacing(8);
    PositionRow->addWidget(new QLabel(QStringLiteral("Y")));
    PositionRow->addWidget(Yedit);
    PositionRow->addStretch();

    auto* Whole = new QVBoxLayout(this);
    Whole->addLayout(Top);
    Whole->addWidget(FStepLabel);
    Whole->addLayout(StepRow);
    Whole->addWidget(PositionBox);
    // The dialog keeps the size its layout asks for and cannot be resized.
    Whole->setSizeConstraint(QLayout::SetFixedSize);
}

void TFlytform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    GendanKnap->setText(Engelsk ? QStringLiteral("Restore") : QStringLiteral("Gendan"));
    GendanKnap->setToolTip(
        Engelsk ? QStringLiteral("Undo all movement") : QStringLiteral("Annuller alle flytninger"));
}

int TFlytform::ShowModal()
{
    // The current state is the one "Gendan" returns to.
    if (TImagePic* Image = Context().ActiveImage()) {
        // The shown step is handed over before ResetMove, so moves after opening use it.
        Image->SetMoveStep(TAlmenX().EditByte(stepEdit->text()));
        Image->ResetMove();
    }
    // When the test hook is set it stands in for the user; the dialog is not shown.
    if (OnShowModal)
        return OnShowModal(this);
    return exec();
}

void TFlytform::ArrowPressed(int Nr)
{
    static constexpr TFlytRetning Directions[] = { frLeft, frRight, frUp, frDown };
    // A second press while the repeat runs is ignored, and so is an unknown button number.
    if (FTimer->isActive() || Nr < 0 || Nr > 3)
        return;
    TImagePic* Image = Context().ActiveImage();
    if (!Image)
        return;
    // The direction is stored for the timer ticks to reuse.
    FflytRetning = Directions[Nr];
    Image->SetMoveStep(TAlmenX().EditByte(stepEdit->text())); // the step shown is the step used
    Image->FlytBillede(FflytRetning);
    FTimer->setInterval(FirstDelay);
    FTimer->start();
}

void TFlytform::ArrowReleased()
{
    StopRepeat();
}

void TFlytform::TimerTick()
{
    TImagePic* Image = Context().ActiveImage();
    // Stops when the picture went away or no direction is set.
    if (!Image || FflytRetning == frNone) {
        StopRepeat();
        return;
    }
    // The moves come at 0 ms, 500 ms, 600 ms, 700 ms and so on after the press.
    FTimer->setInterval(RepeatDelay);
    Image->FlytBillede(FflytRetning);
}

void TFlytform::StopRepeat()
{
    FTimer->stop();
    // The interval is reset so the next press waits the full first delay again.
    FTimer->setInterval(FirstDelay);
}

void TFlytform::Gendan()
{
    // The repeat stops first, so no tick moves the picture after the undo.
    StopRepeat();
    if (TImagePic* Image = Context().ActiveImage()) {
        Image->AnnullerFlytning();
        // The picture stands where the dialog found it: the next move starts from there.
        Image->ResetMove();
    }
}

void TFlytform::SetStepText(const QString& Text)
{
    // The early return ends the mirroring between this edit and the main window's field after one
    // round.
    if (stepEdit->text() == Text)
        return;
    stepEdit->setText(Text);
    stepEdit->setCursorPosition(int(Text.size()));
}

void TFlytform::StepChanged(const QString& Text)
{
    // When the text differs from the decimal form of the kept step, the edit is rewritten. That
    // re-enters this method through textChanged; the second pass matches and goes on.
    const std::uint8_t Step = TAlmenX().EditByte(Text);
    const QString Kept = QString::number(Step);
    if (Kept != Text) {
        SetStepText(Kept); // runs this again with the kept text
        return;
    }
    if (TImagePic* Image = Context().ActiveImage())
        Image->SetMoveStep(Step);
    if (OnStepChange)
        OnStepChange(this, Step);
}

void TFlytform::SetPosition(int X, int Y)
{
    Xedit->setText(QString::number(X));
    Yedit->setText(QString::number(Y));
}

void TFlytform::hideEvent(QHideEvent* Event)
{
    // Stops the repeat when the dialog hides, so no move runs while it is not visible.
    StopRepeat();
    TToolWindow::hideEvent(Event);
}
