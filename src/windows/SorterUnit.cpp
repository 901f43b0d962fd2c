/*
 * Builds the sort dialog's three weight shafts on first need and ties each one to its option. Each
 * shaft starts from its option, writes its held value back at once, and keeps the option current
 * through OnChange. "Realiser" sorts the palette numbered FPalnummer through SorterFarvePalette,
 * which passes the three weights as bytes to that palette's SorterColors. The palettes are held in
 * QPointers, so one that has been destroyed reads as null and is skipped. The constructor clamps
 * the weight options itself, because the shafts may not exist yet.
 */
#include "windows/SorterUnit.h"

#include "app/Options.h"
#include "controls/ColorPan.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The weights' range. It is also the range of the ticks and the clamp applied to stored options.
constexpr int LeastWeight = 1;
constexpr int MostWeight = 32;

} // namespace

TSortform::TSortform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Sorter farver"), QStringLiteral("Arrange colors"))
{
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.SorX, .Y = &O.SorY, .Shown = &O.SorVis });
    BuildWhenNeeded();
    // A damaged record's weights are held to the shafts' range also before the shafts exist.
    for (std::int32_t* Option : { &O.RPos, &O.GPos, &O.BPos })
        *Option = std::clamp<std::int32_t>(*Option, LeastWeight, MostWeight);
    ApplyPlace();
    SetSprog(Context.Engelsk());
}

void TSortform::BuildControls()
{
    // The ticks drawn along each shaft run from 1 to 32, with interval and dimension pairs 8/8,
    // 4/6 and 1/3 for the large, middle and small ticks.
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
    FOverskrift = new QLabel(this);
    auto* Grid = new QGridLayout;
    Grid->setHorizontalSpacing(6);
    for (int I = 0; I < 3; ++I) {
        // The red field takes two digits, green and blue three.
        auto* Field = new TShaftField(LeastWeight, MostWeight, *Options[I], I == 0 ? 2 : 3, this);
        // All three shafts are given the same FPainters and FRGBrel.
        Field->SetLook(FPainters, &FRGBrel);
        Field->Shaft->setMinimumWidth(200);
        std::int32_t* Option = Options[I];
        *Option = Field->Position(); // a damaged record's weight is held to the shaft
        // Option points into the options record, so every later move of this shaft updates the
        // stored weight.
        Field->OnChange = [Option](TShaftField*, int Position) { *Option = Position; };
        FWeights[std::size_t(I)] = Field;
        FNavne[std::size_t(I)] = new QLabel(this);
        Grid->addWidget(FNavne[std::size_t(I)], I, 0);
        Grid->addWidget(Field, I, 1);
    }

    FGendanKnap = new QPushButton(this);
    FRealiserKnap = new QPushButton(this);
    FLukKnap = new QPushButton(this);
    for (QPushButton* Button : { FGendanKnap, FRealiserKnap, FLukKnap })
        Button->setAutoDefault(false);
    // Sort is the default button. Auto-default is off on all three buttons, so focusing Reset or
    // Close does not move Enter away from Sort.
    FRealiserKnap->setDefault(true);
    connect(FGendanKnap, &QPushButton::clicked, this, [this] { Reset(); });
    connect(FRealiserKnap, &QPushButton::clicked, this, [this] { SorterFarvePalette(FPalnummer); });
    connect(FLukKnap, &QPushButton::clicked, this, [this] { close(); });
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(FGendanKnap);
    Buttons->addStretch();
    Buttons->addWidget(FRealiserKnap);
    Buttons->addWidget(FLukKnap);

    auto* Whole = new QVBoxLayout(this);
    Whole->setContentsMargins(8, 8, 8, 8);
    Whole->addWidget(FOverskrift);
    Whole->addLayout(Grid);
    Whole->addLayout(Buttons);
    // SetFixedSize gives the window exactly the layout's size hint and stops it from being
    // resized.
    Whole->setSizeConstraint(QLayout::SetFixedSize);
}

void TSortform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    // Before the controls are built there are no labels or buttons to write.
    if (!Built())
        return;
    const auto T = [Engelsk](const char* Danish, const char* English) {
        return QString::fromUtf8(Engelsk ? English : Danish);
    };
    FOverskrift->setText(T("RGB relativ vægtning", "RGB relative value"));
    FNavne[0]->setText(T("Rød", "Red"));
    FNavne[1]->setText(T("Grøn", "Green"));
    FNavne[2]->setText(T("Blå", "Blue"));
    FGendanKnap->setText(T("Gendan", "Reset"));
    FRealiserKnap->setText(T("Realiser", "Sort"));
    FLukKnap->setText(T("Luk", "Close"));
}

void TSortform::SetPalette(std::uint8_t Nr, TColSor* Palette)
{
    // Numbers other than 0 and 1 are ignored.
    if (Nr < FPalettes.size())
        FPalettes[Nr] = Palette;
}

void TSortform::SorterFarvePalette(std::uint8_t Nr)
{
    EnsureBuilt();
    // A number out of range, or a palette that was never handed over or has since been destroyed,
    // does nothing.
    if (Nr >= FPalettes.size() || !FPalettes[Nr])
        return;
    // The positions lie in 1 .. 32, so the casts to bytes keep them whole.
    FPalettes[Nr]->SorterColors(std::uint8_t(FWeights[0]->Position()), std::uint8_t(FWeights[1]->Position()),
        std::uint8_t(FWeights[2]->Position()));
}

void TSortform::Reset()
{
    EnsureBuilt();
    // Each SetPosition reports through OnChange, so the options take the reset values too.
    FWeights[0]->SetPosition(8);
    FWeights[1]->SetPosition(16);
    FWeights[2]->SetPosition(1);
}

void TSortform::showEvent(QShowEvent* Event)
{
    TToolWindow::showEvent(Event);
    // Each showing puts the focus on Sort, so Enter sorts at once.
    FRealiserKnap->setFocus();
}

void TSortform::changeEvent(QEvent* Event)
{
    TToolWindow::changeEvent(Event);
    // Regaining activation also returns the focus to Sort. The Built check keeps this from
    // touching a button that does not exist yet.
    if (Event->type() == QEvent::ActivationChange && Built() && isActiveWindow())
        FRealiserKnap->setFocus();
}
