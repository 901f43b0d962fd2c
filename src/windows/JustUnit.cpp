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

    FRGBLin.SetSlutVal(255);
    FRGBLin.SetInterval(256);
    FRGBLin.SetIntervalStor(128);
    FRGBLin.SetIntervalMellem(64);
    FRGBLin.SetIntervalLille(16);
    FRGBLin.SetDimStor(8);
    FRGBLin.SetDimMellem(6);
    FRGBLin.SetDimLille(3);
    FRGBLin.SetLinAlign(laBottom);

    MaxGroup = BuildGroup(Maximum, 255, &Navne[0]);
    MinGroup = BuildGroup(Minimum, 0, &Navne[3]);
    ApplyKnap = new QToolButton(this);
    ApplyKnap->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ApplyKnap->setMinimumWidth(90);

    auto* Whole = new QVBoxLayout(this);
    Whole->setContentsMargins(8, 8, 8, 8);
    Whole->addWidget(MaxGroup);
    Whole->addWidget(MinGroup);
    Whole->addWidget(ApplyKnap, 0, Qt::AlignRight);
    Whole->setSizeConstraint(QLayout::SetFixedSize);

    ApplyPlace();
    SetSprog(Context.Engelsk());
}

QGroupBox* TJustform::BuildGroup(std::array<TShaftField*, 3>& Fields, int Start, QLabel** Labels)
{
    auto* Group = new QGroupBox(this);
    auto* Grid = new QGridLayout(Group);
    Grid->setHorizontalSpacing(6);
    for (int I = 0; I < 3; ++I) {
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
    const auto T = [Engelsk](const char* Danish, const char* English) {
        return QString::fromUtf8(Engelsk ? English : Danish);
    };
    MaxGroup->setTitle(T("Maximum af rød, grøn og blå", "Maximum of red, green and blue"));
    MinGroup->setTitle(T("Minimum af rød, grøn og blå", "Minimum of red, green and blue"));
    for (int I = 0; I < 6; I += 3) {
        Navne[std::size_t(I)]->setText(T("Rød", "Red"));
        Navne[std::size_t(I + 1)]->setText(T("Grøn", "Green"));
        Navne[std::size_t(I + 2)]->setText(T("Blå", "Blue"));
    }
}

void TJustform::SetApplyAction(QAction* Action)
{
    ApplyKnap->setDefaultAction(Action);
}

void TJustform::JusterFarver()
{
    TImagePic* Image = Context().ActiveImage();
    if (!Image)
        return;
    const auto Byte = [](const TShaftField* Field) { return std::uint8_t(Field->Position()); };
    Image->JusterFarver(Byte(Minimum[0]), Byte(Minimum[1]), Byte(Minimum[2]), Byte(Maximum[0]),
        Byte(Maximum[1]), Byte(Maximum[2]));
}

void TJustform::showEvent(QShowEvent* Event)
{
    TToolWindow::showEvent(Event);
    if (Context().ActiveImage())
        ApplyKnap->setFocus();
}
