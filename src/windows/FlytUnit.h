// The move dialog: moves the active picture's content in steps with four arrow buttons that
// repeat while held, shows the moved position, undoes all moves since it was shown
// ("Gendan"), and keeps the move step, which the main window's step field mirrors.
#pragma once

#include "picture/ImageMani.h" // TFlytRetning
#include "windows/ToolWindow.h"

#include <functional>

class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;

class TFlytform : public TToolWindow
{
public:
    explicit TFlytform(TWindowContext& Context);

    void SetSprog(bool Engelsk) override;

    // Shows the dialog modally; the active picture's moves start from where it stands now.
    // Tests set OnShowModal to stand for the user; it is called instead of showing the dialog.
    std::function<int(TFlytform* Sender)> OnShowModal;
    int ShowModal();

    // An arrow button pressed (0 left, 1 right, 2 up, 3 down): unless the repeat timer runs,
    // the picture moves once and moves again after 500 ms and then every 100 ms until the
    // button is released (ArrowReleased), the dialog hides or no picture is active.
    void ArrowPressed(int Nr);
    void ArrowReleased();
    // One tick of the repeat timer.
    void TimerTick();
    const QTimer& RepeatTimer() const { return *FTimer; }
    TFlytRetning flytRetning() const { return FflytRetning; }

    // "Gendan": every move since the dialog was shown is undone.
    void Gendan();

    // The move step's text (kept as a number 0..255, given to the active picture). A text the
    // edit holds already changes nothing and reports nothing, so mirroring stops after a round.
    void SetStepText(const QString& Text);
    // The step changed in the dialog's edit (typed or set).
    std::function<void(TFlytform* Sender, int Step)> OnStepChange;

    // The position fields.
    void SetPosition(int X, int Y);

    QToolButton* LeftKnap = nullptr;
    QToolButton* RightKnap = nullptr;
    QToolButton* UpKnap = nullptr;
    QToolButton* DownKnap = nullptr;
    QPushButton* GendanKnap = nullptr;
    QLineEdit* stepEdit = nullptr;
    // Bound by the main window to its step-down and step-up commands.
    QToolButton* StepDownKnap = nullptr;
    QToolButton* StepUpKnap = nullptr;
    QLineEdit* Xedit = nullptr;
    QLineEdit* Yedit = nullptr;

protected:
    void hideEvent(QHideEvent* Event) override;

private:
    void MakeControls();
    void StepChanged(const QString& Text);
    void StopRepeat();

    TFlytRetning FflytRetning = frNone;
    QTimer* FTimer = nullptr;
    QWidget* FStepLabel = nullptr;
};
