/*
 * The palette tool window holds a 16 x 4 colour palette with a scroll shaft, three tool-colour
 * fields (pen, middle, fill) and a group that makes a palette from the active picture. Its
 * controls are built only when first needed, so the tool colours are kept in FToolColours and
 * copied into the tool panel once it exists. Methods that touch controls check Built() or call
 * EnsureBuilt() first. Palette clicks go to OnPaletteColour when it is set, else straight to the
 * active picture. The sort and save dialogs are lent in by SetDialogs.
 */
#include "windows/ColUnit.h"

#include "app/Options.h"
#include "controls/ColorPan.h"
#include "controls/Rulskakt.h"
#include "picture/ImagePic.h"
#include "platform/Messages.h"
#include "windows/Palbox.h"
#include "windows/SorterUnit.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int PaletteColumns = 16;
constexpr int PaletteRows = 4;
constexpr int PaletteFields = PaletteColumns * PaletteRows; // shown at once; also the most a file takes
constexpr int FieldSide = 16;
constexpr int StartCount = 16;
// The ten count buttons sit in a grid of two rows of five: 8 to 256 on the first row, 20 to 44 on
// the second.
constexpr std::array<int, 10> Counts = { 8, 16, 32, 64, 256, 20, 22, 30, 36, 44 };

QString Text(bool English, const char* Danish, const char* InEnglish)
{
    return QString::fromUtf8(English ? InEnglish : Danish);
}

// The tool-colour field of a mouse button: pen 0, middle 1, fill 2.
int ToolField(TMouseButton Button)
{
    // Any button other than left and middle counts as the right one.
    return Button == mbLeft ? 0 : (Button == mbMiddle ? 1 : 2);
}

} // namespace

TColform::TColform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Paletteboks"), QStringLiteral("Palettebox"))
{
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.CBoxX,
        .Y = &O.CBoxY,
        .Shown = &O.CBoxVis,
        .Panel = TDockPanel::dropbog,
        .Dock = &O.ObjDock,
        .StartShow = TStartShow::WhenShown });
    // Controls are deferred to BuildControls, so the subscriptions below must cope with a window
    // that is not yet built.
    BuildWhenNeeded();
    // The tool colours follow the active picture also before the controls are made.
    Context.Subscribe(TContextEvent::ActivePictureChanged, this, [this] { FollowPicture(); });
    Context.Subscribe(TContextEvent::LookChanged, this, [this] {
        if (!Built())
            return;
        FColPal->Redraw();
        FPFpal->Redraw();
    });
    ApplyPlace();
    SetSprog(Context.Engelsk());
}

void TColform::BuildControls()
{
    // The painters are set up before the panels, because the panels keep pointers to them.
    SetupPainters();
    BuildPalette();
    FFremstil = BuildMaker();

    auto* ToolAndCount = new QHBoxLayout;
    ToolAndCount->addWidget(FPFpal);
    ToolAndCount->addWidget(FAntalIaltLabel, 1);
    ToolAndCount->addWidget(FAntalInfo);
    auto* Top = new QHBoxLayout;
    Top->setSpacing(0);
    Top->addWidget(FColPal);
    Top->addWidget(FColrul);
    Top->addStretch();
    auto* Whole = new QVBoxLayout(this);
    Whole->setContentsMargins(4, 4, 4, 4);
    Whole->addLayout(Top);
    Whole->addLayout(ToolAndCount);
    Whole->addWidget(FFremstil);
    Whole->addStretch();

    ConnectControls();
    // Runs the count logic once for the starting palette, filling the count field and the shaft's
    // range.
    CountChanged(FColPal->AntalIalt());
    // The sort dialog sorts this palette as its palette 0.
    if (FSortform)
        FSortform->SetPalette(0, FColPal);
}

void TColform::SetupPainters()
{
    FRammeIndNoA.SetArt(rtInd);
    FRammeIndNoA.SetFarveOmrids(clBlack);
    FPalRamme.SetArt(rtInd);
    FPalRamme.SetFarveOmrids(clBlack);
    // Sets all four distances of the palette frame to 4 through member-function pointers.
    for (const auto Set : { &TRammeGrundX::SetAfstandV, &TRammeGrundX::SetAfstandH,
             &TRammeGrundX::SetAfstandO, &TRammeGrundX::SetAfstandN })
        (FPalRamme.*Set)(4);
    FRulKnap.SetArt(rtUd);
    FRulKnap.SetArtUaktiv(rtUd);
    FRulKnap.SetFarveRamme(clBtnFace);
    FRulKnap.SetFarveOmrids(clBlack);
    FBWposR.SetArt(rtUd);
    FBWposR.SetFarveOmrids(clBlack);
    FBWposR.SetFarveUaktiv(clBtnFace);
    FBWposR.SetFocusRamme(true);
    FBWposR.SetAfstandLodret(0);
    FBWposR.SetAfstandVandret(0);
    FBWposR.SetReaktionNede(rtUd);
}

void TColform::BuildPalette()
{
    FColPal = new TColorPan(this);
    FColPal->SetRammeYdre(&FPalRamme);
    FColPal->SetRammeFelt(&Context().Framme1());
    FColPal->SetTabStop(true);
    FColPal->SetRulRundt(false);
    FColPal->SetAntalVandret(PaletteColumns);
    FColPal->SetAntalLodret(PaletteRows);
    FColPal->SetAntalIalt(StartCount);
    FColPal->Standard16(); // filled now: a palette saved or sorted before it is shown has its colours
    // 16 fields of 16 pixels plus 10 for the frame gives 266 x 74.
    FColPal->setFixedSize(PaletteColumns * FieldSide + 10, PaletteRows * FieldSide + 10);

    FColrul = new TRulskakt(this);
    FColrul->SetRammeYdre(&FShaftLook.RulRamme); // a light track under the knob
    FColrul->SetRammeKnap(&FRulKnap);
    FColrul->SetRammePos(&FBWposR);
    FColrul->SetMedMark(true);
    FColrul->SetComponent(FColPal);
    FColrul->SetCompoFunktion(true);
    // The shaft is made as tall as the palette it scrolls.
    FColrul->setFixedSize(17, FColPal->height());

    FPFpal = new TColorPan(this);
    FPFpal->SetRammeYdre(&FRammeIndNoA);
    FPFpal->SetRammeFelt(&Context().Framme1());
    FPFpal->SetAntalVandret(3);
    FPFpal->SetAntalLodret(1);
    FPFpal->SetAntalIalt(3);
    FPFpal->SetNoInternMus(true);
    // Filled from FToolColours, so colours set before the build show up here.
    for (int I = 0; I < 3; ++I)
        FPFpal->InitFarveFelt(I, FToolColours[std::size_t(I)]);
    FPFpal->SetFarvePal(cpSelvValgt);
    FPFpal->setFixedSize(3 * 22 + 6, 26);

    FAntalIaltLabel = new QLabel(this);
    FAntalIaltLabel->setWordWrap(true); // the English text is long for the dock panel
    FAntalIaltLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FAntalInfo = new QLineEdit(this);
    FAntalInfo->setReadOnly(true);
    FAntalInfo->setFocusPolicy(Qt::NoFocus);
    FAntalInfo->setAlignment(Qt::AlignRight);
    FAntalInfo->setFixedWidth(40);
}

QGroupBox* TColform::BuildMaker()
{
    auto* Box = new QGroupBox(QStringLiteral("Fremstil palette fra billede"), this);
    FAntalLabel = new QLabel(Box);
    FFeltAntalEdit = new QLineEdit(QString::number(FFeltAntal), Box);
    // The count is only shown in this field; the buttons are what set it.
    FFeltAntalEdit->setEnabled(false);
    FFeltAntalEdit->setAlignment(Qt::AlignRight);
    FFeltAntalEdit->setFixedWidth(40);
    auto* CountRow = new QHBoxLayout;
    CountRow->addWidget(FAntalLabel);
    CountRow->addWidget(FFeltAntalEdit);
    CountRow->addStretch();

    auto* CountGrid = new QGridLayout;
    CountGrid->setSpacing(2);
    for (std::size_t I = 0; I < Counts.size(); ++I) {
        auto* Button = new QPushButton(QString::number(Counts[I]), Box);
        Button->setFixedSize(40, 24);
        Button->setAutoDefault(false);
        // Copied into the lambda so that each button keeps its own count.
        const int Antal = Counts[I];
        connect(Button, &QPushButton::clicked, this, [this, Antal] { CountClick(Antal); });
        FCountButtons[I] = Button;
        // I / 5 gives the row and I % 5 the column, so index 5 starts the second row.
        CountGrid->addWidget(Button, int(I / 5), int(I % 5));
    }

    FAutoSorter = new QCheckBox(Box);
    FAutoCreate = new QCheckBox(QStringLiteral("Auto create"), Box);
    FAutoSorter->setChecked(true);
    FAutoCreate->setChecked(true);
    auto* Checks = new QHBoxLayout;
    Checks->addWidget(FAutoSorter);
    Checks->addWidget(FAutoCreate);
    Checks->addStretch();

    FLavKnap = new QPushButton(Box);
    FSorterKnap = new QPushButton(Box);
    FGemKnap = new QToolButton(Box);
    FGemKnap->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    FInfoKnap = new QToolButton(Box);
    FInfoKnap->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    FInfoKnap->setStatusTip(QStringLiteral("Information"));
    for (QPushButton* Button : { FLavKnap, FSorterKnap })
        Button->setAutoDefault(false);
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(FLavKnap);
    Buttons->addWidget(FSorterKnap);
    Buttons->addStretch();
    Buttons->addWidget(FGemKnap);
    Buttons->addWidget(FInfoKnap);

    auto* Layout = new QVBoxLayout(Box);
    Layout->setContentsMargins(6, 4, 6, 6);
    Layout->addLayout(CountRow);
    Layout->addLayout(CountGrid);
    Layout->addLayout(Checks);
    Layout->addLayout(Buttons);
    return Box;
}

void TColform::ConnectControls()
{
    // A change in the palette's total runs the count logic.
    FColPal->OnAntalIalt = [this](TFCompo*, int Total) { CountChanged(Total); };
    // Scrolling the palette moves the shaft's knob to the new first field.
    FColPal->OnStartNr = [this](TKnapPan*, int Start) { FColrul->NyPosition(Start); };
    FColPal->OnMus = [this](TKnapPan*, TMouseButton Button, int FeltNr) { PaletteClicked(Button, FeltNr); };
    // A tool-colour click is only reported; without an OnToolColour handler it does nothing.
    FPFpal->OnMus = [this](TKnapPan*, TMouseButton, int FeltNr) {
        if (OnToolColour)
            OnToolColour(this, FPFpal->GetColor(FeltNr));
    };
    for (TColorPan* Pan : { FColPal, FPFpal }) {
        // Pan is captured so that each hint reads the colour from the panel under the mouse.
        Pan->OnMusOver = [this, Pan](TKnapPan*, int FeltNr) { ShowColourName(Pan->GetColor(FeltNr)); };
        Pan->OnMouseLeave = [this](TPreFelter*) { Context().InfoHint(QString()); };
    }
    connect(FLavKnap, &QPushButton::clicked, this, [this] { LavPalette(); });
    connect(FSorterKnap, &QPushButton::clicked, this, [this] { SorterPalette(); });
    connect(FGemKnap, &QToolButton::clicked, this, [this] { GemPalette(); });
    connect(FInfoKnap, &QToolButton::clicked, this,
        [this] { Context().HelpInfoNew(QStringLiteral("Paletteboks")); });
}

void TColform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    // Before the build, only the base class takes the language.
    if (!Built())
        return;
    const auto T
        = [Engelsk](const char* Danish, const char* English) { return Text(Engelsk, Danish, English); };
    for (TColorPan* Pan : { FColPal, FPFpal })
        Pan->SetSprog(Engelsk ? stEngelsk : stDansk);
    FAntalInfo->setStatusTip(
        T("Antal farver i paletten. Max 256", "Numbers of colors in the palette. Max 256"));
    FAntalLabel->setText(T("Antal farver", "Numbers of colors"));
    FAntalIaltLabel->setText(T("Antal farver i paletten", "Numbers of colors in the palette"));
    FLavKnap->setText(T("Lav palette", "Create palette"));
    FSorterKnap->setText(T("Sorter palette", "Sort palette"));
    FSorterKnap->setStatusTip(T("Sorter farverne i paletten", "Sort the colors in the palette"));
    FGemKnap->setStatusTip(T("Gem paletten til senere brug", "Save the palette for later use"));
    FAutoSorter->setText(T("Auto sorter", "Auto sort"));
    FAutoSorter->setStatusTip(T("Sorter automatisk farverne når paletten laves",
        "Automatically sorts the colors when creating the palette"));
    FAutoCreate->setStatusTip(T("Skab ved valg af antal farver", "Make by choosing number of colors"));
    // Redoes the make button's hint, which also depends on the language.
    FollowPicture();
}

void TColform::SetDialogs(TPalform* Palform, TSortform* Sortform)
{
    FPalform = Palform;
    FSortform = Sortform;
    // When the window is not yet built, BuildControls hands the palette over instead.
    if (Built() && Sortform)
        Sortform->SetPalette(0, FColPal);
}

void TColform::SetToolColour(int FeltNr, TColor Col)
{
    // A field outside the three tool colours is ignored.
    if (FeltNr < 0 || FeltNr >= int(FToolColours.size()))
        return;
    FToolColours[std::size_t(FeltNr)] = Col;
    // The colour is kept even when the window is unbuilt; the panel gets it only once it exists.
    if (Built())
        FPFpal->FarveFelt(FeltNr, Col);
}

void TColform::CountClick(int Antal)
{
    EnsureBuilt();
    FFeltAntal = Antal;
    FFeltAntalEdit->setText(QString::number(Antal));
    // With Auto create unchecked, the count is only stored until the make button is pressed.
    if (FAutoCreate->isChecked())
        LavPalette();
}

void TColform::LavPalette()
{
    EnsureBuilt();
    if (TImagePic* Image = Context().ActiveImage()) {
        // The palette is made from the active picture with FFeltAntal colours.
        FColPal->PalFraBilDyn(FFeltAntal, Image->Picture());
    } else {
        // Without a picture, the palette goes back to the 16 standard colours and the count
        // display is updated by hand.
        FColPal->SetAntalIalt(StartCount);
        FColPal->Standard16();
        CountChanged(StartCount);
    }
    // Sorting needs the sort dialog; without it the palette stays unsorted.
    if (FAutoSorter->isChecked() && FSortform)
        FSortform->SorterFarvePalette(0);
}

void TColform::SorterPalette()
{
    EnsureBuilt();
    if (!FSortform)
        return;
    // The sort dialog is pointed at palette 0, this window's palette, before it is shown.
    FSortform->SetPalnummer(0);
    FSortform->ShowWindow();
}

void TColform::CountChanged(int Total)
{
    // At most 64 fields show, and the rest are reached through the shaft. Total 256 gives 64
    // shown, a shaft range of 192 and the shaft enabled. Total 16 gives 16 shown, range 0 and the
    // shaft disabled.
    const int Visible = std::min(PaletteFields, Total);
    FColPal->SetAntal(Visible);
    // max keeps the page size at 1 or more for an empty palette.
    FColrul->NyePos(std::max(Visible, 1), std::max(Total - Visible, 0), FColPal->StartNr());
    FColrul->setEnabled(Total > PaletteFields);
    FAntalInfo->setText(QString::number(Total));
    // Saving is offered only for palettes of 64 colours or fewer, the most a file takes.
    FGemKnap->setEnabled(Total <= PaletteFields);
}

void TColform::PaletteClicked(TMouseButton Button, int FeltNr)
{
    const TColor Col = FColPal->GetColor(FeltNr);
    // Fields without a colour are ignored.
    if (Col == clNone)
        return;
    // A set OnPaletteColour replaces the default handing of the colour to the picture.
    if (OnPaletteColour)
        OnPaletteColour(this, Button, Col);
    else
        HandToPicture(Button, Col);
}

void TColform::HandToPicture(TMouseButton Button, TColor Col)
{
    TImagePic* Image = Context().ActiveImage();
    if (!Image)
        return;
    if (Button == mbLeft)
        Image->SetPenColor(Col);
    else if (Button == mbRight)
        Image->SetBrushColor(Col);
    else
        Image->SetMellemFarve(Col);
    // ToolField maps the button into the same field order FollowPicture fills: pen, middle, brush.
    SetToolColour(ToolField(Button), Col);
}

void TColform::FollowPicture()
{
    TImagePic* Image = Context().ActiveImage();
    // Without an active picture, the tool colours keep their last values.
    if (Image) {
        SetToolColour(0, Image->PenColor());
        SetToolColour(1, Image->MellemFarve());
        SetToolColour(2, Image->BrushColor());
    }
    // The tool colours above are kept even when unbuilt; only the hint needs the controls.
    if (!Built())
        return;
    FLavKnap->setStatusTip(Image
            ? Text(Engelsk(), "Fabriker en palette fra billede", "Make a palette from picture")
            : Text(Engelsk(), "Der er intet aktiveret billede", "No picture has focus"));
}

void TColform::ShowColourName(TColor Col)
{
    if (Col == clNone) {
        Context().InfoHint(QString());
        return;
    }
    const QString Name = FColPal->GetFarveNavn(Col);
    // The English hint shows only the palette's colour name. The Danish one adds the second name
    // when it is not empty and differs.
    if (Engelsk()) {
        Context().InfoHint(QStringLiteral("The colorname of the panel: ") + Name);
        return;
    }
    QString Hint = QStringLiteral("Palettens farvenavn: ") + Name;
    const QString Name20 = TColorPan::GetFarveNavn20(Col);
    if (!Name20.isEmpty() && Name20 != Name)
        Hint += QStringLiteral("  ") + Name20;
    Context().InfoHint(Hint);
}

void TColform::GemPalette()
{
    EnsureBuilt();
    // Palettes larger than 64 colours are not saved, matching the disabled save button.
    if (!FPalform || FColPal->AntalIalt() > PaletteFields)
        return;
    FPalform->SetHentBox(false);
    FPalform->Clear();
    FPalform->Palet()->KopierPalette(*FColPal);
    // FPalform is tested again after the modal dialog returns.
    if (FPalform->ShowModal() != QDialog::Accepted || !FPalform)
        return;
    const QString FileName = FPalform->Filnavn();
    // An empty file name leaves nothing to save.
    if (FileName.isEmpty())
        return;
    // An existing file is overwritten only after the user answers yes.
    if (QFileInfo::exists(FileName)) {
        const bool English = FPalform->Engelsk();
        const QStringList Question { Text(English, "Filen:", "The file:"), QFileInfo(FileName).fileName(),
            Text(English, "eksisterer allerede.", "exists."),
            Text(English, "Skal den overskrives?", "Do you want to owerwrite it?") };
        if (FPalform->Spm(Question) != mrYes)
            return;
    }
    // Opdater runs only after a successful write.
    if (WritePalette(FileName))
        FPalform->Opdater();
}

bool TColform::WritePalette(const QString& FileName)
{
    QString Error;
    // mkpath's result is not checked; a folder that cannot be made shows up as GemPalette's
    // failure.
    QDir().mkpath(QFileInfo(FileName).path()); // a palette folder not yet made is made now
    if (!FColPal->GemPalette(FileName, &Error)) {
        // GemPalette's error text is appended after the file name when there is one.
        ShowMessage(Text(Engelsk(), "Fejl: Filen kunne ikke gemmes!", "Error: The file was not saved!")
            + u'\n' + FileName + (Error.isEmpty() ? QString() : QStringLiteral(": ") + Error));
        return false;
    }
    Context().InfoHint(
        Text(Engelsk(), "Paletten er gemt til senere anvendelse", "The palette is saved for later use"));
    return true;
}
