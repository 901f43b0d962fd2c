/*
 * Builds the colour reduction degree dialog: one read-only shaft per channel, from 0 to 32 and
 * starting at 4. All three shafts share one scale ruler and one set of painters. The window's
 * position is kept in the options ReguX and ReguY. After each reduction DecValues moves to the
 * next channel in turn.
 */
#include "windows/ReguUnit.h"

#include "app/Options.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int MostDegree = 32;
constexpr int StartDegree = 4;

} // namespace

TReguform::TReguform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Farve reduceringsgrad"), QStringLiteral("Color reducement degree"))
{
    TOptions& O = Context.Opt();
    // The place is bound to the options before ApplyPlace, so the window reopens where it was last
    // left.
    SetPlace({ .X = &O.ReguX, .Y = &O.ReguY });
    BuildWhenNeeded();
    ApplyPlace();
    SetSprog(Context.Engelsk());
}

void TReguform::BuildControls()
{

    // The ruler ends at the top degree, with marks at steps of 16, 8 and 1 sized 8, 6 and 3, drawn
    // below the shaft.
    FReguLin.SetSlutVal(MostDegree);
    FReguLin.SetInterval(MostDegree + 1);
    FReguLin.SetIntervalStor(16);
    FReguLin.SetIntervalMellem(8);
    FReguLin.SetIntervalLille(1);
    FReguLin.SetDimStor(8);
    FReguLin.SetDimMellem(6);
    FReguLin.SetDimLille(3);
    FReguLin.SetLinAlign(laBottom);

    auto* Grid = new QGridLayout;
    Grid->setHorizontalSpacing(6);
    for (int I = 0; I < 3; ++I) {
        auto* Field = new TShaftField(0, MostDegree, StartDegree, 2, this);
        Field->SetLook(FPainters, &FReguLin);
        Field->SetReadOnly(true);
        Field->SetEnds(QStringLiteral("Min"), QStringLiteral("Max"));
        FDegrees[std::size_t(I)] = Field;
        FNavne[std::size_t(I)] = new QLabel(this);
        Grid->addWidget(FNavne[std::size_t(I)], I, 0);
        Grid->addWidget(Field, I, 1);
    }
    FReduKnap = new QToolButton(this);
    FReduKnap->setToolButtonStyle(Qt::ToolButtonTextOnly);

    auto* Whole = new QVBoxLayout(this);
    Whole->setContentsMargins(8, 8, 8, 8);
    Whole->addLayout(Grid);
    Whole->addWidget(FReduKnap, 0, Qt::AlignRight);
    Whole->setSizeConstraint(QLayout::SetFixedSize);
    // The action may have been set before the controls existed; it is attached here, and later
    // calls of SetApplyAction attach it directly.
    if (FApplyAction)
        FReduKnap->setDefaultAction(FApplyAction);
}

void TReguform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    if (!Built())
        return;
    FNavne[0]->setText(Engelsk ? QStringLiteral("Red") : QStringLiteral("Rød"));
    FNavne[1]->setText(Engelsk ? QStringLiteral("Green") : QStringLiteral("Grøn"));
    FNavne[2]->setText(Engelsk ? QStringLiteral("Blue") : QStringLiteral("Blå"));
}

void TReguform::SetApplyAction(QAction* Action)
{
    FApplyAction = Action;
    if (Built())
        FReduKnap->setDefaultAction(Action);
}

void TReguform::DecValues()
{
    EnsureBuilt();
    // Cycles through 1, 2 and 3: from 0 at creation it goes to 1, and from 3 it goes back to 1;
    // FCount - 1 then picks red, green or blue.
    FCount = FCount >= 3 ? 1 : FCount + 1;
    if (Context().Opt().AutoDec) {
        TShaftField* Turn = FDegrees[std::size_t(FCount - 1)];
        Turn->SetPosition(Turn->Position() - 1);
    }
    // The dialog shows itself only when all three degrees are 0.
    if (Red() == 0 && Green() == 0 && Blue() == 0)
        ShowWindow();
}
