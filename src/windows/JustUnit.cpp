/*
 * Builds the colour-adjust window only when needed and passes its six limits to the active
 * picture. BuildControls sets up the shared ruler FRGBLin and two groups of three 0 to 255 shaft
 * fields. The maxima start at 255 and the minima at 0, with their labels in FNavne 0 to 2 and 3 to
 * 5. SetSprog and SetApplyAction check Built() and touch the controls only once they exist, and
 * BuildControls picks up an action set earlier. JusterFarver forces the build, so the limits can
 * be read even if the window was never shown.
 */
#include "windows/JustUnit.h"

#include "app/Options.h"
#include "picture/ImagePic.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TJustform::TJustform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Juster farver"), QStringLiteral("Adjust colors"))
{
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.JustX, .Y = &O.JustY });
    BuildWhenNeeded();
    ApplyPlace();
    SetSprog(Context.Engelsk());
}

void TJustform::BuildControls()
{

    // FRGBLin is configured once here and shared by all six fields through SetLook.
    FRGBLin.SetSlutVal(255);
    FRGBLin.SetInterval(256);
    FRGBLin.SetIntervalStor(128);
    FRGBLin.SetIntervalMellem(64);
    FRGBLin.SetIntervalLille(16);
    FRGBLin.SetDimStor(8);
    FRGBLin.SetDimMellem(6);
    FRGBLin.SetDimLille(3);
    FRGBLin.SetLinAlign(laBottom);

    // Each group writes its three labels into its own slice of FNavne.
    FMaxGroup = BuildGroup(FMaximum, 255, &FNavne[0]);
    FMinGroup = BuildGroup(FMinimum, 0, &FNavne[3]);
    FApplyKnap = new QToolButton(this);
    FApplyKnap->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FApplyKnap->setMinimumWidth(90);

    auto* Whole = new QVBoxLayout(this);
    Whole->setContentsMargins(8, 8, 8, 8);
    Whole->addWidget(FMaxGroup);
    Whole->addWidget(FMinGroup);
    Whole->addWidget(FApplyKnap, 0, Qt::AlignRight);
    Whole->setSizeConstraint(QLayout::SetFixedSize);
    // An action given before the build is attached now.
    if (FApplyAction)
        FApplyKnap->setDefaultAction(FApplyAction);
}

QGroupBox* TJustform::BuildGroup(std::array<TShaftField*, 3>& Fields, int Start, QLabel** Labels)
{
    auto* Group = new QGroupBox(this);
    auto* Grid = new QGridLayout(Group);
    Grid->setHorizontalSpacing(6);
    for (int I = 0; I < 3; ++I) {
        // Each field ranges over 0 to 255 and starts at Start.
        auto* Field = new TShaftField(0, 255, Start, 3, Group);
        Field->SetLook(FPainters, &FRGBLin);
        Field->Shaft->setMinimumWidth(200);
        Fields[std::size_t(I)] = Field;
        Labels[I] = new QLabel(Group);
        Grid->addWidget(Labels[I], I, 0);
        Grid->addWidget(Field, I, 1);
    }
    return Group;
}

void TJustform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    if (!Built())
        return;
    const auto T = [Engelsk](const char* Danish, const char* English) {
        return QString::fromUtf8(Engelsk ? English : Danish);
    };
    FMaxGroup->setTitle(T("Maximum af rød, grøn og blå", "Maximum of red, green and blue"));
    FMinGroup->setTitle(T("Minimum af rød, grøn og blå", "Minimum of red, green and blue"));
    for (int I = 0; I < 6; I += 3) {
        FNavne[std::size_t(I)]->setText(T("Rød", "Red"));
        FNavne[std::size_t(I + 1)]->setText(T("Grøn", "Green"));
        FNavne[std::size_t(I + 2)]->setText(T("Blå", "Blue"));
    }
}

void TJustform::SetApplyAction(QAction* Action)
{
    FApplyAction = Action;
    if (Built())
        FApplyKnap->setDefaultAction(Action);
}

void TJustform::JusterFarver()
{
    EnsureBuilt(); // the limits are the fields' (the defaults until the dialog was first shown)
    TImagePic* Image = Context().ActiveImage();
    if (!Image)
        return;
    // Positions stay within 0 to 255, so the byte cast keeps them whole.
    const auto Byte = [](const TShaftField* Field) { return std::uint8_t(Field->Position()); };
    // The minima for red, green and blue are passed first, then the maxima.
    Image->JusterFarver(Byte(FMinimum[0]), Byte(FMinimum[1]), Byte(FMinimum[2]), Byte(FMaximum[0]),
        Byte(FMaximum[1]), Byte(FMaximum[2]));
}

void TJustform::showEvent(QShowEvent* Event)
{
    TToolWindow::showEvent(Event);
    // The apply button gets focus only when there is a picture to apply to.
    if (Context().ActiveImage())
        FApplyKnap->setFocus();
}
