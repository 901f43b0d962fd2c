/*
 * Keeps the special border's three numbers, its kind and its two shadow colours as working values,
 * which the combo box, the number fields, the shafts and the colour panel only show. A shaft move,
 * a kind choice or a colour click stores the new value, redraws the preview and reports a change.
 * Typing in a field stores and redraws without reporting. Hent reads the picture, clamps each
 * value into range, then shows and previews it. Realiser writes the working values back, and the
 * preview is filled through the same Realiser, so it shows exactly what Apply would write.
 */
#include "windows/toolprops/SpecialBorderPage.h"

#include "controls/ColorPan.h"
#include "controls/Rulskakt.h"
#include "picture/ImagePic.h"
#include "windows/toolprops/NumberEdit.h"
#include "windows/toolprops/PageImages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Each number: its caption, its range (the border is drawn in reasonable time within it) and
// its ticks.
const struct
{
    const char* Danish;
    const char* English;
    int Min;
    int Max;
    TTickSpec Ticks;
} Numbers[] = {
    { "Bredde", "Width", 1, 44, { .StartVal = 1, .SlutVal = 44, .Stor = 20, .Mellem = 10, .Lille = 5 } },
    { "Dybde", "Depth", 0, 10, { .StartVal = 0, .SlutVal = 10, .Stor = 5, .Mellem = 1 } },
    { "Riflebredde", "Wave width", 0, 10, { .StartVal = 0, .SlutVal = 10, .Stor = 5, .Mellem = 1 } },
};

// Listed in the order of the combo box items, so an item index picks its kind here. ShowValues
// selects the item by int(FRamArt), which lands on the right item only while each kind's value
// equals its position in this list.
constexpr TRammeXType Kinds[] = { rtIngen, rtUd, rtInd, rtRifletUd, rtRifletInd };

} // namespace

TSpecialBorderPage::TSpecialBorderPage(const TPagePainters& Painters, QWidget* Parent)
    : TPropPage(TToolPage::SpecialBorder, Painters, Parent)
{
    QHBoxLayout* Layout = PreviewRow(130, 130, 32);
    auto* Right = new QVBoxLayout;
    Right->setSpacing(2);
    Right->addWidget(BuildKind());
    Right->addWidget(BuildNumbers());
    Right->addWidget(BuildColours());
    Right->addStretch(1);
    Layout->addLayout(Right, 1);
    ShowValues();
}

QWidget* TSpecialBorderPage::BuildKind()
{
    auto* Box = new QWidget(this);
    auto* Row = new QHBoxLayout(Box);
    Row->setContentsMargins(0, 0, 0, 0);
    FArtBox = new QComboBox(Box);
    FArtBox->setIconSize(QSize(28, 18));
    for (TRammeXType Art : Kinds)
        FArtBox->addItem(FrameKindIcon(Art), QString());
    SetItems(FArtBox,
        { { "Flad", "Flat" }, { "Ud", "Out" }, { "Ind", "In" }, { "Riflet ud", "Waved out" },
            { "Riflet ind", "Waved in" } });
    // Also fires when ShowValues sets the index, but KindChosen then finds the kind unchanged and
    // reports nothing.
    connect(FArtBox, &QComboBox::currentIndexChanged, this, [this](int Index) { KindChosen(Index); });
    Row->addWidget(MakeLabel("Rammetype", "Border type", Box));
    Row->addWidget(FArtBox, 1);
    return Box;
}

QWidget* TSpecialBorderPage::BuildNumbers()
{
    auto* Box = new QWidget(this);
    QGridLayout* Grid = ControlGrid(Box);
    for (int I = 0; I < 3; ++I) {
        const auto N = TNumber(I);
        FEdits[N] = new TNumberEdit(IntegerFilter(Numbers[I].Min, Numbers[I].Max), Box, 3);
        FEdits[N]->OnValue = [this, N](TNumberEdit*, int Value) { EditTyped(N, Value); };
        FShafts[N] = MakeShaft(Numbers[I].Min, Numbers[I].Max, Numbers[I].Ticks);
        FShafts[N]->OnPosition = [this, N](TPreRulskakt*, int Position) { ShaftMoved(N, Position); };
        Grid->addWidget(MakeLabel(Numbers[I].Danish, Numbers[I].English, Box), 2 * I, 0, 1, 2);
        Grid->addWidget(FEdits[N], 2 * I + 1, 0);
        Grid->addWidget(FShafts[N], 2 * I + 1, 1);
    }
    return Box;
}

QWidget* TSpecialBorderPage::BuildColours()
{
    auto* Box = new QWidget(this);
    auto* Row = new QHBoxLayout(Box);
    Row->setContentsMargins(0, 0, 0, 0);
    FSkyggePan = MakeColourFields(Box, 2);
    FSkyggePan->OnMus = [this](TKnapPan*, TMouseButton, int FeltNr) { TakeShadowColour(FeltNr); };
    FSkyggePan->OnMusOver = [this](TKnapPan*, int FeltNr) {
        if (FeltNr == 0)
            ShowHint("Sæt rammens lyse skyggefarve", "Set the light shadow color of the border");
        else
            ShowHint("Sæt rammens mørke skyggefarve", "Set the dark shadow color of the border");
    };
    FSkyggePan->OnMusOut = [this](TKnapPan*, int) { ShowHint(nullptr, nullptr); };
    FSkyggePan->OnMouseLeave = [this](TPreFelter*) { ShowHint(nullptr, nullptr); };
    Row->addWidget(MakeLabel("Skyggefarver", "Shadow colors", Box));
    Row->addWidget(FSkyggePan);
    Row->addStretch(1);
    return Box;
}

void TSpecialBorderPage::ShowValues()
{
    for (int I = 0; I < 3; ++I) {
        FEdits[I]->ShowValue(FValues[I]);
        // The shaft's report of this position reaches ShaftMoved, which finds it equal to the
        // working value, so showing values never counts as a change.
        FShafts[I]->SetPosition(FValues[I]);
    }
    FArtBox->setCurrentIndex(int(FRamArt));
    FSkyggePan->InitFarveFelt(0, FFarveLys);
    FSkyggePan->InitFarveFelt(1, FFarveSkygge);
    FSkyggePan->Opfrisk();
}

void TSpecialBorderPage::ShaftMoved(TNumber N, int Position)
{
    if (Position == FValues[N])
        return;
    FValues[N] = Position;
    FEdits[N]->ShowValue(Position);
    PreviewRammeArt();
    Changed();
}

// Typing stores the value and moves the shaft, whose own report then finds no change; the
// window does not count it as a change of its settings.
void TSpecialBorderPage::EditTyped(TNumber N, int Value)
{
    FValues[N] = Value;
    FShafts[N]->SetPosition(Value);
    PreviewRammeArt();
}

void TSpecialBorderPage::KindChosen(int Index)
{
    // An index of -1, as when the box has no current item, and a repeat of the current kind are
    // both ignored.
    if (Index < 0 || Index >= int(std::size(Kinds)) || Kinds[Index] == FRamArt)
        return;
    FRamArt = Kinds[Index];
    PreviewRammeArt();
    Changed();
}

void TSpecialBorderPage::TakeShadowColour(int FeltNr)
{
    // Only the two shadow fields take a colour, and only once the window has supplied OnOutFarve.
    // A call that yields no colour leaves both colours as they were.
    if (FeltNr < 0 || FeltNr > 1 || !OnOutFarve)
        return;
    const std::optional<TColor> Farve = OnOutFarve(this);
    if (!Farve)
        return;
    (FeltNr == 0 ? FFarveLys : FFarveSkygge) = *Farve;
    FSkyggePan->FarveFelt(FeltNr, *Farve);
    PreviewRammeArt();
    Changed();
}

void TSpecialBorderPage::Hent(TImagePic& Image)
{
    const int Read[] = { Image.RamBredde(), Image.RamDybde(), Image.RamRifleBredde() };
    for (int I = 0; I < 3; ++I)
        FValues[I] = std::clamp(Read[I], Numbers[I].Min, Numbers[I].Max);
    FRamArt = std::clamp(Image.RamArt(), rtIngen, rtRifletInd);
    FFarveLys = Image.RamFarveLys();
    FFarveSkygge = Image.RamFarveSkygge();
    ShowValues();
    // Reading does not call Changed, so a fetched picture does not count as edited.
    PreviewRammeArt();
}

void TSpecialBorderPage::Realiser(TImagePic& Image)
{
    Image.SetRamBredde(FValues[Bredde]);
    Image.SetRamDybde(FValues[Dybde]);
    Image.SetRamRifleBredde(FValues[RifleBredde]);
    Image.SetRamArt(FRamArt);
    Image.SetRamFarveLys(FFarveLys);
    Image.SetRamFarveSkygge(FFarveSkygge);
}

void TSpecialBorderPage::WriteToPreview(TImagePic& Preview)
{
    Realiser(Preview);
}
