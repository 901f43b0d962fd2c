#include "windows/SorterUnit.h"

#include "app/Options.h"
#include "controls/ColorPan.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int LeastWeight = 1;
constexpr int MostWeight = 32;

} // namespace

TSortform::TSortform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Sorter farver"), QStringLiteral("Arrange colors"))
{
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.SorX, .Y = &O.SorY, .Shown = &O.SorVis });
    BuildControls();
    ApplyPlace();
    SetSprog(Context.Engelsk());
}

void TSortform::BuildControls()
{
    FRGBrel.SetStartVal(LeastWeight);
    FRGBrel.SetSlutVal(MostWeight);
    FRGBrel.SetInterval(MostWeight);
    FRGBrel.SetIntervalStor(8);
    FRGBrel.SetIntervalMellem(4);
    FRGBrel.SetIntervalLille(1);
    FRGBrel.SetDimStor(8);
    FRGBrel.SetDimMellem(6);
    FRGBrel.SetDimLille(3);
    FRGBrel.SetLinAlign(laBottom);

    TOptions& O = Context().Opt();
    std::int32_t* const Options[] = { &O.RPos, &O.GPos, &O.BPos };
    Overskrift = new QLabel(this);
    auto* Grid = new QGridLayout;
    Grid->setHorizontalSpacing(6);
    for (int I = 0; I < 3; ++I) {
        // The red field takes two digits, green and blue three.
        auto* Field = new TShaftField(LeastWeight, MostWeight, *Options[I], I == 0 ? 2 : 3, this);
        Field->SetLook(FPainters, &FRGBrel);
        Field->Shaft->setMinimumWidth(200);
        std::int32_t* Option = Options[I];
        *Option = Field->Position(); // a damaged record's weight is held to the shaft
        Field->OnChange = [Option](TShaftField*, int Position) { *Option = Position; };
        Weights[std::size_t(I)] = Field;
        Navne[std::size_t(I)] = new QLabel(this);
        Grid->addWidget(Navne[std::size_t(I)], I, 0);
        Grid->addWidget(Field, I, 1);
    }

    GendanKnap = new QPushButton(this);
    RealiserKnap = new QPushButton(this);
    LukKnap = new QPushButton(this);
    for (QPushButton* Button : { GendanKnap, RealiserKnap, LukKnap })
        Button->setAutoDefault(false);
    RealiserKnap->setDefault(true);
    connect(GendanKnap, &QPushButton::clicked, this, [this] { Reset(); });
    connect(RealiserKnap, &QPushButton::clicked, this, [this] { SorterFarvePalette(FPalnummer); });
    connect(LukKnap, &QPushButton::clicked, this, [this] { close(); });
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(GendanKnap);
    Buttons->addStretch();
    Buttons->addWidget(RealiserKnap);
    Buttons->addWidget(LukKnap);

    auto* Whole = new QVBoxLayout(this);
    Whole->setContentsMargins(8, 8, 8, 8);
    Whole->addWidget(Overskrift);
    Whole->addLayout(Grid);
    Whole->addLayout(Buttons);
    Whole->setSizeConstraint(QLayout::SetFixedSize);
}

void TSortform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    const auto T = [Engelsk](const char* Danish, const char* English) {
        return QString::fromUtf8(Engelsk ? English : Danish);
    };
    Overskrift->setText(T("RGB relativ vægtning", "RGB relative value"));
    Navne[0]->setText(T("Rød", "Red"));
    Navne[1]->setText(T("Grøn", "Green"));
    Navne[2]->setText(T("Blå", "Blue"));
    GendanKnap->setText(T("Gendan", "Reset"));
    RealiserKnap->setText(T("Realiser", "Sort"));
    LukKnap->setText(T("Luk", "Close"));
}

void TSortform::SetPalette(std::uint8_t Nr, TColSor* Palette)
{
    if (Nr < FPalettes.size())
        FPalettes[Nr] = Palette;
}

void TSortform::SorterFarvePalette(std::uint8_t Nr)
{
    if (Nr >= FPalettes.size() || !FPalettes[Nr])
        return;
    FPalettes[Nr]->SorterColors(std::uint8_t(Weights[0]->Position()), std::uint8_t(Weights[1]->Position()),
        std::uint8_t(Weights[2]->Position()));
}

void TSortform::Reset()
{
    Weights[0]->SetPosition(8);
    Weights[1]->SetPosition(16);
    Weights[2]->SetPosition(1);
}

void TSortform::showEvent(QShowEvent* Event)
{
    TToolWindow::showEvent(Event);
    RealiserKnap->setFocus();
}

void TSortform::changeEvent(QEvent* Event)
{
    TToolWindow::changeEvent(Event);
    if (Event->type() == QEvent::ActivationChange && isActiveWindow())
        RealiserKnap->setFocus();
}
