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
constexpr std::array<int, 10> Counts = { 8, 16, 32, 64, 256, 20, 22, 30, 36, 44 };

QString Text(bool English, const char* Danish, const char* InEnglish)
{
    return QString::fromUtf8(English ? InEnglish : Danish);
}

// The tool-colour field of a mouse button: pen 0, middle 1, fill 2.
int ToolField(TMouseButton Button)
{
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
    SetupPainters();
    BuildPalette();
    Fremstil = BuildMaker();

    auto* ToolAndCount = new QHBoxLayout;
    ToolAndCount->addWidget(PFpal);
    ToolAndCount->addWidget(AntalIaltLabel, 1);
    ToolAndCount->addWidget(AntalInfo);
    auto* Top = new QHBoxLayout;
    Top->setSpacing(0);
    Top->addWidget(ColPal);
    Top->addWidget(Colrul);
    Top->addStretch();
    auto* Whole = new QVBoxLayout(this);
    Whole->setContentsMargins(4, 4, 4, 4);
    Whole->addLayout(Top);
    Whole->addLayout(ToolAndCount);
    Whole->addWidget(Fremstil);
    Whole->addStretch();

    ConnectControls();
    CountChanged(ColPal->AntalIalt());
    ApplyPlace();
    SetSprog(Context.Engelsk());
}

void TColform::SetupPainters()
{
    FRammeIndNoA.SetArt(rtInd);
    FRammeIndNoA.SetFarveOmrids(clBlack);
    FPalRamme.SetArt(rtInd);
    FPalRamme.SetFarveOmrids(clBlack);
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
    ColPal = new TColorPan(this);
    ColPal->SetRammeYdre(&FPalRamme);
    ColPal->SetRammeFelt(&Context().Framme1());
    ColPal->SetTabStop(true);
    ColPal->SetRulRundt(false);
    ColPal->SetAntalVandret(PaletteColumns);
    ColPal->SetAntalLodret(PaletteRows);
    ColPal->SetAntalIalt(StartCount);
    ColPal->Standard16(); // filled now: a palette saved or sorted before it is shown has its colours
    ColPal->setFixedSize(PaletteColumns * FieldSide + 10, PaletteRows * FieldSide + 10);

    Colrul = new TRulskakt(this);
    Colrul->SetRammeYdre(&FShaftLook.RulRamme); // a light track under the knob
    Colrul->SetRammeKnap(&FRulKnap);
    Colrul->SetRammePos(&FBWposR);
    Colrul->SetMedMark(true);
    Colrul->SetComponent(ColPal);
    Colrul->SetCompoFunktion(true);
    Colrul->setFixedSize(17, ColPal->height());

    PFpal = new TColorPan(this);
    PFpal->SetRammeYdre(&FRammeIndNoA);
    PFpal->SetRammeFelt(&Context().Framme1());
    PFpal->SetAntalVandret(3);
    PFpal->SetAntalLodret(1);
    PFpal->SetAntalIalt(3);
    PFpal->SetNoInternMus(true);
    for (int I = 0; I < 3; ++I)
        PFpal->InitFarveFelt(I, clWhite);
    PFpal->SetFarvePal(cpSelvValgt);
    PFpal->setFixedSize(3 * 22 + 6, 26);

    AntalIaltLabel = new QLabel(this);
    AntalIaltLabel->setWordWrap(true); // the English text is long for the dock panel
    AntalIaltLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AntalInfo = new QLineEdit(this);
    AntalInfo->setReadOnly(true);
    AntalInfo->setFocusPolicy(Qt::NoFocus);
    AntalInfo->setAlignment(Qt::AlignRight);
    AntalInfo->setFixedWidth(40);
}

QGroupBox* TColform::BuildMaker()
{
    auto* Box = new QGroupBox(QStringLiteral("Fremstil palette fra billede"), this);
    AntalLabel = new QLabel(Box);
    FeltAntalEdit = new QLineEdit(QString::number(FFeltAntal), Box);
    FeltAntalEdit->setEnabled(false);
    FeltAntalEdit->setAlignment(Qt::AlignRight);
    FeltAntalEdit->setFixedWidth(40);
    auto* CountRow = new QHBoxLayout;
    CountRow->addWidget(AntalLabel);
    CountRow->addWidget(FeltAntalEdit);
    CountRow->addStretch();

    auto* CountGrid = new QGridLayout;
    CountGrid->setSpacing(2);
    for (std::size_t I = 0; I < Counts.size(); ++I) {
        auto* Button = new QPushButton(QString::number(Counts[I]), Box);
        Button->setFixedSize(40, 24);
        Button->setAutoDefault(false);
        const int Antal = Counts[I];
        connect(Button, &QPushButton::clicked, this, [this, Antal] { CountClick(Antal); });
        CountButtons[I] = Button;
        CountGrid->addWidget(Button, int(I / 5), int(I % 5));
    }

    AutoSorter = new QCheckBox(Box);
    AutoCreate = new QCheckBox(QStringLiteral("Auto create"), Box);
    AutoSorter->setChecked(true);
    AutoCreate->setChecked(true);
    auto* Checks = new QHBoxLayout;
    Checks->addWidget(AutoSorter);
    Checks->addWidget(AutoCreate);
    Checks->addStretch();

    LavKnap = new QPushButton(Box);
    SorterKnap = new QPushButton(Box);
    GemKnap = new QToolButton(Box);
    GemKnap->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    InfoKnap = new QToolButton(Box);
    InfoKnap->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    InfoKnap->setStatusTip(QStringLiteral("Information"));
    for (QPushButton* Button : { LavKnap, SorterKnap })
        Button->setAutoDefault(false);
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(LavKnap);
    Buttons->addWidget(SorterKnap);
    Buttons->addStretch();
    Buttons->addWidget(GemKnap);
    Buttons->addWidget(InfoKnap);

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
    ColPal->OnAntalIalt = [this](TFCompo*, int Total) { CountChanged(Total); };
    ColPal->OnStartNr = [this](TKnapPan*, int Start) { Colrul->NyPosition(Start); };
    ColPal->OnMus = [this](TKnapPan*, TMouseButton Button, int FeltNr) { PaletteClicked(Button, FeltNr); };
    PFpal->OnMus = [this](TKnapPan*, TMouseButton, int FeltNr) {
        if (OnToolColour)
            OnToolColour(this, PFpal->GetColor(FeltNr));
    };
    for (TColorPan* Pan : { ColPal, PFpal }) {
        Pan->OnMusOver = [this, Pan](TKnapPan*, int FeltNr) { ShowColourName(Pan->GetColor(FeltNr)); };
        Pan->OnMouseLeave = [this](TPreFelter*) { Context().InfoHint(QString()); };
    }
    connect(LavKnap, &QPushButton::clicked, this, [this] { LavPalette(); });
    connect(SorterKnap, &QPushButton::clicked, this, [this] { SorterPalette(); });
    connect(GemKnap, &QToolButton::clicked, this, [this] { GemPalette(); });
    connect(InfoKnap, &QToolButton::clicked, this,
        [this] { Context().HelpInfoNew(QStringLiteral("Paletteboks")); });

    Context().Subscribe(TContextEvent::ActivePictureChanged, this, [this] { FollowPicture(); });
    Context().Subscribe(TContextEvent::LookChanged, this, [this] {
        ColPal->Redraw();
        PFpal->Redraw();
    });
}

void TColform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    const auto T
        = [Engelsk](const char* Danish, const char* English) { return Text(Engelsk, Danish, English); };
    for (TColorPan* Pan : { ColPal, PFpal })
        Pan->SetSprog(Engelsk ? stEngelsk : stDansk);
    AntalInfo->setStatusTip(
        T("Antal farver i paletten. Max 256", "Numbers of colors in the palette. Max 256"));
    AntalLabel->setText(T("Antal farver", "Numbers of colors"));
    AntalIaltLabel->setText(T("Antal farver i paletten", "Numbers of colors in the palette"));
    LavKnap->setText(T("Lav palette", "Create palette"));
    SorterKnap->setText(T("Sorter palette", "Sort palette"));
    SorterKnap->setStatusTip(T("Sorter farverne i paletten", "Sort the colors in the palette"));
    GemKnap->setStatusTip(T("Gem paletten til senere brug", "Save the palette for later use"));
    AutoSorter->setText(T("Auto sorter", "Auto sort"));
    AutoSorter->setStatusTip(T("Sorter automatisk farverne når paletten laves",
        "Automatically sorts the colors when creating the palette"));
    AutoCreate->setStatusTip(T("Skab ved valg af antal farver", "Make by choosing number of colors"));
    FollowPicture();
}

void TColform::SetDialogs(TPalform* Palform, TSortform* Sortform)
{
    FPalform = Palform;
    FSortform = Sortform;
}

void TColform::CountClick(int Antal)
{
    FFeltAntal = Antal;
    FeltAntalEdit->setText(QString::number(Antal));
    if (AutoCreate->isChecked())
        LavPalette();
}

void TColform::LavPalette()
{
    if (TImagePic* Image = Context().ActiveImage()) {
        ColPal->PalFraBilDyn(FFeltAntal, Image->Picture());
    } else {
        ColPal->SetAntalIalt(StartCount);
        ColPal->Standard16();
        CountChanged(StartCount);
    }
    if (AutoSorter->isChecked() && FSortform)
        FSortform->SorterFarvePalette(0);
}

void TColform::SorterPalette()
{
    if (!FSortform)
        return;
    FSortform->SetPalnummer(0);
    FSortform->ShowWindow();
}

void TColform::CountChanged(int Total)
{
    const int Visible = std::min(PaletteFields, Total);
    ColPal->SetAntal(Visible);
    Colrul->NyePos(std::max(Visible, 1), std::max(Total - Visible, 0), ColPal->StartNr());
    Colrul->setEnabled(Total > PaletteFields);
    AntalInfo->setText(QString::number(Total));
    GemKnap->setEnabled(Total <= PaletteFields);
}

void TColform::PaletteClicked(TMouseButton Button, int FeltNr)
{
    const TColor Col = ColPal->GetColor(FeltNr);
    if (Col == clNone)
        return;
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
    PFpal->FarveFelt(ToolField(Button), Col);
}

void TColform::FollowPicture()
{
    TImagePic* Image = Context().ActiveImage();
    if (Image) {
        PFpal->FarveFelt(0, Image->PenColor());
        PFpal->FarveFelt(1, Image->MellemFarve());
        PFpal->FarveFelt(2, Image->BrushColor());
    }
    LavKnap->setStatusTip(Image
            ? Text(Engelsk(), "Fabriker en palette fra billede", "Make a palette from picture")
            : Text(Engelsk(), "Der er intet aktiveret billede", "No picture has focus"));
}

void TColform::ShowColourName(TColor Col)
{
    if (Col == clNone) {
        Context().InfoHint(QString());
        return;
    }
    const QString Name = ColPal->GetFarveNavn(Col);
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
    if (!FPalform || ColPal->AntalIalt() > PaletteFields)
        return;
    FPalform->SetHentBox(false);
    FPalform->Clear();
    FPalform->Palet->KopierPalette(*ColPal);
    if (FPalform->ShowModal() != QDialog::Accepted || !FPalform)
        return;
    const QString FileName = FPalform->Filnavn();
    if (FileName.isEmpty())
        return;
    if (QFileInfo::exists(FileName)) {
        const bool English = FPalform->Engelsk();
        const QStringList Question { Text(English, "Filen:", "The file:"), QFileInfo(FileName).fileName(),
            Text(English, "eksisterer allerede.", "exists."),
            Text(English, "Skal den overskrives?", "Do you want to owerwrite it?") };
        if (FPalform->Spm(Question) != mrYes)
            return;
    }
    if (WritePalette(FileName))
        FPalform->Opdater();
}

bool TColform::WritePalette(const QString& FileName)
{
    QString Error;
    QDir().mkpath(QFileInfo(FileName).path()); // a palette folder not yet made is made now
    if (!ColPal->GemPalette(FileName, &Error)) {
        ShowMessage(Text(Engelsk(), "Fejl: Filen kunne ikke gemmes!", "Error: The file was not saved!")
            + u'\n' + FileName + (Error.isEmpty() ? QString() : QStringLiteral(": ") + Error));
        return false;
    }
    Context().InfoHint(
        Text(Engelsk(), "Paletten er gemt til senere anvendelse", "The palette is saved for later use"));
    return true;
}
