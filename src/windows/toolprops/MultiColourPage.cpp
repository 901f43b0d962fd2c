/*
 * Builds the multi-colour settings page and keeps a preview picture in step with its controls.
 * Every user change goes through Apply, which writes that one setting into the preview, redraws it
 * and reports the change. Hent loads a picture's settings into the controls with their signals
 * blocked, then copies them into the preview. Realiser uses WriteSettings to put every control's
 * value into the picture. ToolShown decides which groups take part for the current tool.
 */
#include "windows/toolprops/MultiColourPage.h"

#include "picture/ImagePic.h"
#include "windows/toolprops/NumberEdit.h"
#include "windows/toolprops/PageImages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The ranges of the numbers, so that no value typed makes a generator run for long: the
// counts and the centre are bytes, the degrees and the curve's width four digits, and the
// curve's height, which adds rows to every column it draws, at most 1000.
constexpr int MaxDigits4 = 9999;
// The function height bounds the largest value EditFH lets through.
constexpr int MaxFunkHojde = 1000;

// The combo's index, held within 0..Last: index -1, when no item is selected, becomes item 0.
template <typename T> T Item(const QComboBox* Box, T Last)
{
    return T(std::clamp(Box->currentIndex(), 0, int(Last)));
}

} // namespace

TMultiColourPage::TMultiColourPage(const TPagePainters& Painters, QWidget* Parent)
    : TPropPage(TToolPage::Multicolours, Painters, Parent)
{
    // The controls start at fixed values. ShowValue does not run OnValue, and the combo boxes are
    // connected only in ConnectChoices at the end, so none of this counts as a user change.
    BuildLayout();
    // The controls' first values, and the preview with them.
    BoxRet->setCurrentIndex(0);
    BoxMetode->setCurrentIndex(1);
    Funkbox->setCurrentIndex(0);
    EditPAntal->ShowValue(1);
    EditPFrekvens->ShowValue(1);
    EditX->ShowValue(50);
    EditY->ShowValue(50);
    EditG1->ShowValue(400);
    EditG2->ShowValue(0);
    EditG3->ShowValue(399);
    EditFB->ShowValue(20);
    EditFH->ShowValue(20);
    ShowForm(ftRektangel);
    // The preview takes every starting value, the direction included.
    WriteSettings(*Preview(), true);
    ConnectChoices();
}

// ---- the controls ----

void TMultiColourPage::BuildLayout()
{
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(4, 4, 4, 4);
    Layout->setSpacing(2);
    auto* Top = new QHBoxLayout;
    Top->addLayout(PreviewColumn(120, 100, 65));
    Preview()->SetFarveMetode(fmInterval);
    Top->addWidget(BuildNumbers(), 1);
    Layout->addLayout(Top);
    auto* Groups = new QHBoxLayout;
    Groups->setSpacing(2);
    Groups->addWidget(BuildCentre());
    Groups->addWidget(BuildForm());
    Groups->addWidget(BuildDegrees());
    Groups->addWidget(BuildFunction());
    Groups->addStretch(1);
    Layout->addLayout(Groups);
    Layout->addStretch(1);
}

TNumberEdit* TMultiColourPage::NumberEdit(QWidget* Parent, TNumberEdit::TFilter Filter, int MaxLength,
    std::function<void(TImagePic&, int)> Write, const QString& Suffix)
{
    auto* Edit = new TNumberEdit(std::move(Filter), Parent, MaxLength, Suffix);
    // Each typed value is written through Write into the preview with Combo false, so the preview
    // is redrawn every time. Write runs inside Apply before the call returns.
    Edit->OnValue = [this, Write = std::move(Write)](TNumberEdit*, int Value) {
        Apply([&Write, Value](TImagePic& P) { Write(P, Value); }, false);
    };
    return Edit;
}

QWidget* TMultiColourPage::BuildNumbers()
{
    auto* Box = new QWidget(this);
    QGridLayout* Grid = ControlGrid(Box);
    BoxRet = new QComboBox(Box);
    BoxRet->setIconSize(QSize(20, 20));
    // The items carry only icons and are read back by index as TRepRet. Their order must therefore
    // follow the values from rrVandret to rrDiaKryds.
    for (TRepRet R : { rrVandret, rrLodret, rrKryds, rrDia1, rrDia2, rrDiaKryds })
        BoxRet->addItem(DirectionIcon(R), QString());
    BoxMetode = new QComboBox(Box);
    // Read back by index as TFarveMet, clamped to fmCol.
    SetItems(BoxMetode,
        { { "Tilfældig", "Random" }, { "Interval", "Fade" }, { "Mellem", "Random fade" },
            { "Paradox", "Paradox" } });
    auto* Choices = new QHBoxLayout;
    Choices->addWidget(BoxRet);
    Choices->addWidget(BoxMetode, 1);
    Grid->addLayout(Choices, 0, 0, 1, 3);

    EditPAntal = NumberEdit(Box, ByteFilter(), 3, [](TImagePic& P, int V) { P.SetProduAntal(V); });
    EditPFrekvens = NumberEdit(Box, ByteFilter(), 3, [](TImagePic& P, int V) { P.SetFrekvens(V); });
    Grid->addWidget(MakeLabel("Antal", "Number", Box), 1, 0);
    Grid->addWidget(EditPAntal, 1, 1);
    // Buttons 1 to 5 type their number into the field, which then reports it as if typed.
    Grid->addWidget(NumberButtons(Box, EditPAntal, 1, 5), 1, 2);
    Grid->addWidget(MakeLabel("Frekvens", "Frequensy", Box), 2, 0);
    Grid->addWidget(EditPFrekvens, 2, 1);
    Grid->addWidget(NumberButtons(Box, EditPFrekvens, 1, 5), 2, 2);

    MelCheck = new QCheckBox(Box);
    SetCaption(MelCheck, "Mellemfarve", "Middle color");
    SetHint(MelCheck, "Anvend mellemfarve", "Use middle color");
    McolCheck = new QCheckBox(Box);
    SetCaption(McolCheck, "Min. dim.", "Min. dim.");
    SetHint(McolCheck, "Anvend minimums dimensioner for faveovergang",
        "Uses smallest dimension for color change in fade");
    auto* Checks = new QHBoxLayout;
    Checks->addWidget(MelCheck);
    Checks->addWidget(McolCheck);
    Checks->addStretch(1);
    Grid->addLayout(Checks, 3, 0, 1, 3);
    Grid->setColumnStretch(2, 1);
    Grid->setRowStretch(4, 1);
    return Box;
}

QGroupBox* TMultiColourPage::BuildCentre()
{
    CentrumGroup = new QGroupBox(this);
    QGridLayout* Grid = ControlGrid(CentrumGroup);
    const QString Percent = QStringLiteral("%");
    // The centre fields show a "%" suffix after the number.
    EditX = NumberEdit(
        CentrumGroup, ByteFilter(), 4, [](TImagePic& P, int V) { P.SetCentrumX(V); }, Percent);
    EditY = NumberEdit(
        CentrumGroup, ByteFilter(), 4, [](TImagePic& P, int V) { P.SetCentrumY(V); }, Percent);
    AddLabelled(Grid, 0, "X centrum", "X center", EditX);
    AddLabelled(Grid, 1, "Y centrum", "Y center", EditY);
    return CentrumGroup;
}

QGroupBox* TMultiColourPage::BuildForm()
{
    checkRektangel = new QGroupBox(this);
    SetCaption(checkRektangel, "Form", "Form");
    auto* Column = new QVBoxLayout(checkRektangel);
    Column->setContentsMargins(4, 2, 4, 2);
    Column->setSpacing(1);
    RektangelItem = new QRadioButton(checkRektangel);
    SetCaption(RektangelItem, "Rektangel", "Rectangle");
    EllipseItem = new QRadioButton(checkRektangel);
    SetCaption(EllipseItem, "Ellipse", "Elipse");
    Column->addWidget(RektangelItem);
    Column->addWidget(EllipseItem);
    return checkRektangel;
}

QGroupBox* TMultiColourPage::BuildDegrees()
{
    GraderGroup = new QGroupBox(this);
    QGridLayout* Grid = ControlGrid(GraderGroup);
    // One filter serves all three degree fields, each capped at 9999.
    const auto Degrees = PosIntegerFilter(MaxDigits4);
    EditG1 = NumberEdit(GraderGroup, Degrees, 4, [](TImagePic& P, int V) { P.SetGrader(V); });
    EditG2 = NumberEdit(GraderGroup, Degrees, 4, [](TImagePic& P, int V) { P.SetStartGrad(V); });
    EditG3 = NumberEdit(GraderGroup, Degrees, 4, [](TImagePic& P, int V) { P.SetSlutGrad(V); });
    AddLabelled(Grid, 0, "Grader", "Degrees", EditG1);
    AddLabelled(Grid, 1, "Start", "Start", EditG2);
    AddLabelled(Grid, 2, "Slut", "End", EditG3);
    return GraderGroup;
}

QGroupBox* TMultiColourPage::BuildFunction()
{
    FunkGroup = new QGroupBox(this);
    QGridLayout* Grid = ControlGrid(FunkGroup);
    Funkbox = new QComboBox(FunkGroup);
    SetItems(Funkbox,
        { { "Sinus", "Sin" }, { "Cosinus", "Cos" }, { "Tangens", "Tan" }, { "Cotangens", "Cotan" } });
    EditFB = NumberEdit(
        FunkGroup, PosIntegerFilter(MaxDigits4), 4, [](TImagePic& P, int V) { P.SetFunkBredde(V); });
    EditFH = NumberEdit(
        FunkGroup, PosIntegerFilter(MaxFunkHojde), 4, [](TImagePic& P, int V) { P.SetFunkHojde(V); });
    Grid->addWidget(Funkbox, 0, 0, 1, 2);
    AddLabelled(Grid, 1, "Bredde", "Width", EditFB);
    AddLabelled(Grid, 2, "Højde", "Height", EditFH);
    return FunkGroup;
}

void TMultiColourPage::ConnectChoices()
{
    // The combo boxes pass Combo true, so the preview is redrawn only while it can be seen, though
    // the setting is written anyway.
    connect(BoxRet, &QComboBox::currentIndexChanged, this, [this](int Index) {
        Apply(
            [Index](TImagePic& P) { P.SetRepRetning(TRepRet(std::clamp(Index, 0, int(rrDiaKryds)))); }, true);
    });
    connect(BoxMetode, &QComboBox::currentIndexChanged, this, [this](int Index) {
        Apply([Index](TImagePic& P) { P.SetFarveMetode(TFarveMet(std::clamp(Index, 0, int(fmCol)))); }, true);
    });
    connect(Funkbox, &QComboBox::currentIndexChanged, this, [this](int Index) {
        Apply([Index](TImagePic& P) { P.SetFunktion(TFunkType(std::clamp(Index, 0, int(ftCotangens)))); },
            true);
    });
    connect(MelCheck, &QCheckBox::toggled, this,
        [this](bool On) { Apply([On](TImagePic& P) { P.SetUseMellem(On); }, false); });
    connect(McolCheck, &QCheckBox::toggled, this,
        [this](bool On) { Apply([On](TImagePic& P) { P.SetMinColDim(On); }, false); });
    // Both radio buttons are connected. A switch turns one off and one on, and only the one turned
    // on acts, so each switch runs Apply once.
    for (QRadioButton* Button : { RektangelItem, EllipseItem })
        connect(Button, &QRadioButton::toggled, this, [this](bool On) {
            if (!On)
                return;
            // The line type and the ellipse flag are set together, both from the same choice.
            const bool Ellipse = FormItem() == 1;
            Apply(
                [Ellipse](TImagePic& P) {
                    P.SetFadeStregType(Ellipse ? ftElipse : ftRektangel);
                    P.SetSomEllipse(Ellipse);
                },
                false);
        });
}

void TMultiColourPage::Apply(const std::function<void(TImagePic&)>& Write, bool Combo)
{
    Write(*Preview());
    if (!Combo || Preview()->isVisible())
        RefreshPreview();
    Changed();
}

int TMultiColourPage::FormItem() const
{
    return EllipseItem->isChecked() ? 1 : 0;
}

// Blocked so that showing the form does not reach the toggled handlers and write into the preview.
void TMultiColourPage::ShowForm(TFigType Type)
{
    const QSignalBlocker B1(RektangelItem);
    const QSignalBlocker B2(EllipseItem);
    (Type == ftElipse ? EllipseItem : RektangelItem)->setChecked(true);
    (Type == ftElipse ? RektangelItem : EllipseItem)->setChecked(false);
}

// ---- the tools ----

void TMultiColourPage::ToolShown(int Nr)
{
    // Only tools 60, 61 and 65 take a direction. Tool 80 leaves the box as it was, and every other
    // tool disables it. For tool 62 the direction is off, the centre and form are shown, "Min.
    // dim." is enabled, and the degree and function groups are hidden.
    if (Nr == 60 || Nr == 61 || Nr == 65)
        BoxRet->setEnabled(true);
    else if (Nr != 80)
        BoxRet->setEnabled(false);
    const bool Centre = Nr == 62 || Nr == 63 || Nr == 64 || Nr == 70 || Nr == 71 || Nr == 80;
    CentrumGroup->setVisible(Centre);
    checkRektangel->setVisible(Nr != 70 && Nr != 71 && Nr != 80);
    McolCheck->setEnabled(Nr == 62 || Nr == 63 || Nr == 70 || Nr == 71);
    GraderGroup->setVisible(Nr == 80);
    FunkGroup->setVisible(Nr == 65);
}

// ---- get and apply ----

void TMultiColourPage::Hent(TImagePic& Image)
{
    {
        // Blocked while loading so that setting the controls runs no Apply and marks nothing
        // changed.
        const QSignalBlocker B1(BoxRet);
        const QSignalBlocker B2(BoxMetode);
        const QSignalBlocker B3(Funkbox);
        const QSignalBlocker B4(MelCheck);
        const QSignalBlocker B5(McolCheck);
        // The direction box is loaded only for tools that take it; otherwise it keeps what it
        // showed.
        if (TakesRetning(Image.ToolNr()))
            BoxRet->setCurrentIndex(int(Image.RepRetning()));
        BoxMetode->setCurrentIndex(int(Image.FarveMetode()));
        Funkbox->setCurrentIndex(int(Image.Funktion()));
        MelCheck->setChecked(Image.UseMellem());
        McolCheck->setChecked(Image.MinColDim());
    }
    // ShowValue writes without running OnValue, so these need no blocking.
    EditPAntal->ShowValue(Image.ProduAntal());
    EditPFrekvens->ShowValue(Image.Frekvens());
    EditX->ShowValue(Image.CentrumX());
    EditY->ShowValue(Image.CentrumY());
    EditG1->ShowValue(Image.Grader());
    EditG2->ShowValue(Image.StartGrad());
    EditG3->ShowValue(Image.SlutGrad());
    EditFB->ShowValue(Image.FunkBredde());
    EditFH->ShowValue(Image.FunkHojde());
    ShowForm(Image.FadeStregType());
    // The preview takes the loaded controls. After that, SomEllipse and UseMellem are set from the
    // picture itself, overriding what the form radio and check box gave.
    WriteSettings(*Preview(), true);
    Preview()->SetSomEllipse(Image.SomEllipse());
    Preview()->SetUseMellem(Image.UseMellem());
    RefreshPreview();
}

void TMultiColourPage::Realiser(TImagePic& Image)
{
    // The direction is written only for tools 60, 61 and 65.
    WriteSettings(Image, TakesRetning(Image.ToolNr()));
}

void TMultiColourPage::WriteSettings(TImagePic& Image, bool WithRetning) const
{
    if (WithRetning)
        Image.SetRepRetning(Item(BoxRet, rrDiaKryds));
    Image.SetFarveMetode(Item(BoxMetode, fmCol));
    Image.SetProduAntal(EditPAntal->Value());
    Image.SetFrekvens(EditPFrekvens->Value());
    Image.SetUseMellem(MelCheck->isChecked());
    Image.SetMinColDim(McolCheck->isChecked());
    Image.SetCentrumX(EditX->Value());
    Image.SetCentrumY(EditY->Value());
    const bool Ellipse = FormItem() == 1;
    Image.SetFadeStregType(Ellipse ? ftElipse : ftRektangel);
    Image.SetSomEllipse(Ellipse);
    Image.SetGrader(EditG1->Value());
    Image.SetStartGrad(EditG2->Value());
    Image.SetSlutGrad(EditG3->Value());
    Image.SetFunktion(Item(Funkbox, ftCotangens));
    Image.SetFunkBredde(EditFB->Value());
    Image.SetFunkHojde(EditFH->Value());
}
