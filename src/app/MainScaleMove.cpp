// The commands that wait for the scale and move dialogs, and the main window's side of the
// move dialog: the step field mirrored with the dialog's step, and the moved position shown
// in both.
#include "app/Main.h"
#include "picture/ImagePic.h"
#include "util/Utf8.h"
#include "windows/FlytUnit.h"
#include "windows/SkalerUnit.h"

#include <QLineEdit>
#include <QToolButton>

// The three scale actions share one update rule and differ only in the mode they pass to
// ScaleCommand. The move action needs only the dialog and an active picture.
void TMainform::CreateScaleAndMoveActions()
{
    const struct
    {
        const char* Name;
        int Mode;
    } Scales[] = { { "AScale", 0 }, { "AScaleToWidth", 1 }, { "AScaleToHeight", 2 } };
    for (const auto& S : Scales) {
        TMainAction* A = Action(U(S.Name));
        A->OnUpdate = [this](TMainAction* Sender) {
            TImagePic* Image = ActiveImage();
            Sender->setEnabled(Scaleform && Image && Image->CanScale());
        };
        // Mode is copied out of the table so that each handler keeps its own value after the loop
        // and the local table are gone.
        const int Mode = S.Mode;
        A->OnExecute = [this, Mode](TMainAction*) { ScaleCommand(Mode); };
    }
    TMainAction* A = Action(QStringLiteral("AFlyt"));
    A->OnUpdate = [this](TMainAction* Sender) { Sender->setEnabled(Flytform && ActiveImage()); };
    A->OnExecute = [this](TMainAction*) {
        if (Flytform && ActiveImage())
            Flytform->ShowModal();
    };
}

void TMainform::ScaleCommand(int ScaleMode)
{
    if (!Scaleform || !ActiveImage())
        return;
    // Prepare runs before the dialog is shown. After OK the mode is read back from the dialog, so
    // a mode the user picks there wins over the one the action passed.
    Scaleform->Prepare(ScaleMode);
    if (Scaleform->ShowModal() == QDialog::Accepted)
        ScaleActivePicture(Scaleform->ScaleMode(), Scaleform->ScaleProcent());
}

void TMainform::ConnectMoveDialog()
{
    if (!Flytform)
        return;
    Flytform->StepDownKnap->setDefaultAction(Action(QStringLiteral("Action9")));
    Flytform->StepUpKnap->setDefaultAction(Action(QStringLiteral("Action8")));
    // Steps flow from the dialog to the main window: a new step is written into stepEdit. The
    // lines below copy the other way once, so both fields start out equal.
    Flytform->OnStepChange
        = [this](TFlytform*, int Step) { SetPenEditText(stepEdit, QString::number(Step)); };
    if (stepEdit)
        Flytform->SetStepText(stepEdit->text());
}

void TMainform::ShowPosition(int X, int Y)
{
    ShowObjectPosition(X, Y);
    if (Flytform)
        Flytform->SetPosition(X, Y);
}
