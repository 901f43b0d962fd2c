/*
 * Builds the options page's controls on first show and keeps them in step with the main form's
 * options record. EnsureBuilt creates four columns of controls and connects them. It then sets
 * their Danish or English texts and loads the record's values, in that order. Check boxes write
 * straight into FMain.Opt, and the flag FLoading stops the page's own loading from writing values
 * back. Placement radio groups call main-form setters on user clicks only. FirstShow may be
 * requested before the page is built: it then only records the request, and EnsureBuilt carries it
 * out after loading.
 */
#include "app/OptionsPage.h"

#include "app/Main.h"
#include "controls/ColorPan.h"
#include "controls/DigitsEdit.h"
#include "controls/LateControls.h"
#include "controls/Palettes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The preview panel: the pointer entering it gives it the keyboard focus.
class TPreviewPan : public TColorPan
{
public:
    using TColorPan::TColorPan;

protected:
    // The base handler runs first, then the panel takes focus, so keys go to the palette under the
    // pointer without a click.
    void enterEvent(QEnterEvent* Event) override
    {
        TColorPan::enterEvent(Event);
        setFocus(Qt::MouseFocusReason);
    }
};

// Every numeric field of the page is made through this one call, with the same third argument of
// 44.
QLineEdit* DigitField(QWidget* Parent, int MaxLength)
{
    return NewDigitsEdit(Parent, MaxLength, 44);
}

// Adds the 16 standard colours through ChooseColour. Each call selects the item it adds, so the
// first one is selected again at the end.
QComboBox* ColourChooser(QWidget* Parent)
{
    auto* Box = new QComboBox(Parent);
    for (int Nr = 1; Nr <= 16; ++Nr)
        TOptionsPage::ChooseColour(Box, StandardColour(Nr));
    Box->setCurrentIndex(0);
    return Box;
}

// Both the group and the two buttons are returned through the reference parameters. The buttons
// get ids 0 and 1, so idClicked delivers the button's index directly. The QButtonGroup is owned by
// Owner, not by the group box.
QGroupBox* RadioGroup(
    QWidget* Parent, QButtonGroup*& Group, QRadioButton* (&Buttons)[2], QObject* Owner, bool Vertical = false)
{
    auto* Box = new QGroupBox(Parent);
    QBoxLayout* Row = Vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(Box)) : new QHBoxLayout(Box);
    Row->setContentsMargins(6, 2, 6, 2);
    Group = new QButtonGroup(Owner);
    for (int I = 0; I < 2; ++I) {
        Buttons[I] = new QRadioButton(Box);
        Group->addButton(Buttons[I], I);
        Row->addWidget(Buttons[I]);
    }
    Row->addStretch(1);
    return Box;
}

// The returned widget carries a vertical layout, which ColumnLayout later casts back to.
QWidget* Column(QWidget* Parent, QHBoxLayout* Row)
{
    auto* W = new QWidget(Parent);
    auto* Layout = new QVBoxLayout(W);
    Layout->setContentsMargins(1, 0, 1, 0);
    Layout->setSpacing(3);
    Row->addWidget(W, 0, Qt::AlignTop);
    return W;
}

// Only valid for widgets made by Column; any other layout type would make this cast wrong.
QVBoxLayout* ColumnLayout(QWidget* W)
{
    return static_cast<QVBoxLayout*>(W->layout());
}

} // namespace

// currentData is invalid when the box has no current item, for example when it is empty; black is
// returned then.
TColor TOptionsPage::ChosenColour(const QComboBox* Box)
{
    const QVariant Data = Box->currentData();
    return Data.isValid() ? TColor(Data.toInt()) : clBlack;
}

// Items are looked up by the colour's int value. A colour not yet listed gets a new item with a
// 14x14 swatch and its HTML name, so a saved colour outside the 16 standard ones becomes an extra
// item at the end.
void TOptionsPage::ChooseColour(QComboBox* Box, TColor Colour)
{
    int Index = Box->findData(int(Colour));
    if (Index < 0) {
        QPixmap Swatch(14, 14);
        Swatch.fill(ToQColor(Colour));
        Box->addItem(QIcon(Swatch), TColorPan::GetHtmlFarve(Colour), int(Colour));
        Index = Box->count() - 1;
    }
    Box->setCurrentIndex(Index);
}

// Only names the page; all controls are created later by EnsureBuilt.
TOptionsPage::TOptionsPage(TMainform& Main)
    : FMain(Main)
{
    setObjectName(QStringLiteral("OptionsPage"));
}

void TOptionsPage::EnsureBuilt()
{
    if (FBuilt)
        return;
    // Set before building because SetSprog, LoadFromOptions and FirstShow return early while
    // FBuilt is false.
    FBuilt = true;
    auto* Row = new QHBoxLayout(this);
    Row->setContentsMargins(4, 4, 4, 4);
    Row->setSpacing(4);
    BuildZoomGroup(Column(this, Row));
    BuildToolGroup(Column(this, Row));
    BuildLookGroup(Column(this, Row));
    BuildProgramGroup(Column(this, Row));
    Row->addStretch(1);
    // Signals are connected before the values are loaded. The loads run under FLoading so the
    // handlers don't write them back. BindActions needs Button9 to exist.
    ConnectControls();
    BindActions();
    SetSprog(FMain.Engelsk());
    LoadFromOptions();
    // Carries out a FirstShow that was requested before the page existed.
    if (FFirstShown)
        FirstShow();
    ShowControlsMadeLate(*this);
}

void TOptionsPage::BuildZoomGroup(QWidget* Col)
{
    QVBoxLayout* Layout = ColumnLayout(Col);
    text7 = new QLabel(Col);
    text7->setWordWrap(true);
    text7->setMaximumWidth(220);
    Layout->addWidget(text7);

    auto* ColourRow = new QHBoxLayout;
    PixPal = new TColorPan(Col);
    PixPal->setObjectName(QStringLiteral("PixPal"));
    PixPal->SetRammeFelt(&FMain.Framme1);
    PixPal->SetAntalVandret(2);
    PixPal->SetAntalLodret(1);
    PixPal->SetAntalIalt(2);
    PixPal->SetFarvePal(cpSelvValgt); // the fields hold the colours given to them
    PixPal->SetNoInternMus(true);
    PixPal->setFixedSize(50, 26);
    PixPal->InitFarveFelt(0, FMain.Opt.GridCol);
    PixPal->InitFarveFelt(1, FMain.Opt.RammeCol);
    ColorBox = ColourChooser(Col);
    ColorBox->setObjectName(QStringLiteral("ColorBox"));
    ColorBox->setMaximumWidth(84);
    aKnap = new QPushButton(Col);
    ColourRow->addWidget(PixPal);
    ColourRow->addWidget(ColorBox);
    ColourRow->addWidget(aKnap);
    ColourRow->addStretch(1);
    Layout->addLayout(ColourRow);

    text11Check = new QCheckBox(Col);
    Layout->addWidget(text11Check);
    auto* Sizes = new QGridLayout;
    text9 = new QLabel(Col);
    EditW = DigitField(Col, 3);
    EditW->setObjectName(QStringLiteral("EditW"));
    text10 = new QLabel(Col);
    EditH = DigitField(Col, 3);
    EditH->setObjectName(QStringLiteral("EditH"));
    anvendButton = new QPushButton(Col);
    Sizes->addWidget(text9, 0, 0);
    Sizes->addWidget(EditW, 0, 1);
    Sizes->addWidget(text10, 1, 0);
    Sizes->addWidget(EditH, 1, 1);
    // The apply button spans both size rows, centred vertically.
    Sizes->addWidget(anvendButton, 0, 2, 2, 1, Qt::AlignVCenter);
    Sizes->setColumnStretch(3, 1);
    Layout->addLayout(Sizes);
    auto* JpgRow = new QHBoxLayout;
    jpgLabel = new QLabel(Col);
    jpgEdit = DigitField(Col, 3);
    jpgEdit->setObjectName(QStringLiteral("jpgEdit"));
    jpgKnap = new QPushButton(Col);
    JpgRow->addWidget(jpgLabel);
    JpgRow->addWidget(jpgEdit);
    JpgRow->addWidget(jpgKnap);
    JpgRow->addStretch(1);
    Layout->addLayout(JpgRow);
    Layout->addStretch(1);
}

void TOptionsPage::BuildToolGroup(QWidget* Col)
{
    QVBoxLayout* Layout = ColumnLayout(Col);
    toolBox = new QGroupBox(Col);
    auto* Checks = new QVBoxLayout(toolBox);
    Checks->setContentsMargins(6, 2, 6, 2);
    Checks->setSpacing(2);
    text6Check = new QCheckBox(toolBox);
    text15Check = new QCheckBox(toolBox);
    text14Check = new QCheckBox(toolBox);
    text13Check = new QCheckBox(toolBox);
    textShowCheck = new QCheckBox(toolBox);
    for (QCheckBox* Check : { text6Check, text15Check, text14Check, text13Check, textShowCheck })
        Checks->addWidget(Check);
    Layout->addWidget(toolBox);
    opstartBoks = new QGroupBox(Col);
    auto* Opstart = new QVBoxLayout(opstartBoks);
    Opstart->setContentsMargins(6, 2, 6, 2);
    opstartCheck = new QCheckBox(opstartBoks);
    Opstart->addWidget(opstartCheck);
    Layout->addWidget(opstartBoks);

    Layout->addStretch(1);
}

void TOptionsPage::BuildLookGroup(QWidget* Col)
{
    QVBoxLayout* Layout = ColumnLayout(Col);
    text8 = new QLabel(Col);
    Layout->addWidget(text8);
    PrePal = new TPreviewPan(Col);
    PrePal->setObjectName(QStringLiteral("PrePal"));
    PrePal->SetRammeFelt(&FMain.FrammeProp);
    PrePal->SetAntalVandret(8);
    PrePal->SetAntalLodret(2);
    PrePal->SetAntalIalt(16);
    PrePal->SetFarvePal(cpStandard16);
    PrePal->SetNoInternMus(true);
    // 20 pixels per field for the 8 by 2 grid, plus one pixel: 161 by 41.
    PrePal->setFixedSize(8 * 20 + 1, 2 * 20 + 1);
    PrePal->setFocusPolicy(Qt::StrongFocus);
    Layout->addWidget(PrePal);

    auto* Grid = new QGridLayout;
    Label1 = new QLabel(Col);
    ArtBox = new QComboBox(Col);
    ArtBox->setObjectName(QStringLiteral("ArtBox"));
    // Empty items whose texts come from SetSprog. FirstShow maps indices 0, 1 and 2 to rtInd,
    // rtIngen and rtUd.
    ArtBox->addItems({ QString(), QString(), QString() });
    Label2 = new QLabel(Col);
    RObox = new QComboBox(Col);
    RObox->setObjectName(QStringLiteral("RObox"));
    RObox->addItems({ QString(), QString() });
    Label7 = new QLabel(Col);
    ColorBox2 = ColourChooser(Col);
    ColorBox2->setObjectName(QStringLiteral("ColorBox2"));
    anvendButton1 = new QPushButton(Col);
    Grid->addWidget(Label1, 0, 0);
    Grid->addWidget(ArtBox, 0, 1);
    Grid->addWidget(Label2, 1, 0);
    Grid->addWidget(RObox, 1, 1);
    Grid->addWidget(Label7, 2, 0);
    Grid->addWidget(ColorBox2, 2, 1);
    Grid->addWidget(anvendButton1, 3, 1);
    Layout->addLayout(Grid);
    auto* DesignRow = new QHBoxLayout;
    designLabel = new QLabel(Col);
    designBox = new QComboBox(Col);
    designBox->setObjectName(QStringLiteral("designBox"));
    DesignRow->addWidget(designLabel);
    DesignRow->addWidget(designBox, 1);
    Layout->addLayout(DesignRow);
    auto* Buttons = new QHBoxLayout;
    Button9 = new QToolButton(Col);
    Button9->setObjectName(QStringLiteral("Button9"));
    Button9->setToolButtonStyle(Qt::ToolButtonTextOnly);
    infoButton3 = new QPushButton(QStringLiteral("Information"), Col);
    infoButton3->setObjectName(QStringLiteral("infoButton3"));
    Buttons->addWidget(Button9);
    Buttons->addWidget(infoButton3);
    Buttons->addStretch(1);
    Layout->addLayout(Buttons);
    Layout->addStretch(1);
}

void TOptionsPage::BuildProgramGroup(QWidget* Col)
{
    QVBoxLayout* Layout = ColumnLayout(Col);

    // Ids follow the button order: for language 0 is Danish and 1 English, for the dock panel 0 is
    // left and 1 right.
    sprogBox = RadioGroup(Col, SprogGroup, FSprogButtons, this, true);
    redskabsPladsRadio = RadioGroup(Col, PladsGroup, FPladsButtons, this, true);
    redGroup = RadioGroup(Col, RedGroupButtons, FRedButtons, this);
    linjeGroup = RadioGroup(Col, LinjeGroupButtons, FLinjeButtons, this);
    for (QGroupBox* Group : { sprogBox, redskabsPladsRadio, redGroup, linjeGroup })
        Layout->addWidget(Group);

    Layout->addStretch(1);
}

void TOptionsPage::BindActions()
{
    // Bound only once. When the action is not found yet, the button stays without one and a later
    // call tries again.
    if (FBuilt && !Button9->defaultAction())
        if (QAction* A = FMain.Action(QStringLiteral("ACloseAll")))
            Button9->setDefaultAction(A);
}

void TOptionsPage::ByteField(QLineEdit* Field)
{
    // The field's text is replaced only when the number FPF.EditByte gives differs from it. In
    // either case the cursor ends after the last character.
    const QString Text = QString::number(FPF.EditByte(Field->text()));
    if (Field->text() != Text)
        Field->setText(Text);
    Field->setCursorPosition(int(Field->text().size()));
}

void TOptionsPage::ConnectControls()
{
    // The clicked field number, 0 for the grid colour or 1 for the border colour, goes to
    // PixPalClick.
    PixPal->OnMus = [this](TKnapPan*, TMouseButton, int FeltNr) { PixPalClick(FeltNr); };
    connect(aKnap, &QPushButton::clicked, this, [this] { ResetZoomColours(); });
    connect(text11Check, &QCheckBox::toggled, this, [this](bool On) {
        // Without this guard, the setChecked calls in LoadFromOptions would write each value back
        // into the record.
        if (!FLoading)
            FMain.Opt.Zuse = On;
    });
    connect(EditW, &QLineEdit::textEdited, this, [this] { ByteField(EditW); });
    connect(EditH, &QLineEdit::textEdited, this, [this] { ByteField(EditH); });
    connect(anvendButton, &QPushButton::clicked, this, [this] { ApplyMaxDimensions(); });

    // Each lambda captures its own member pointer. A new flag needs one row here plus its line in
    // LoadFromOptions.
    const std::pair<QCheckBox*, TBoolByte TOptions::*> Flags[] = {
        { text6Check, &TOptions::AP },
        { text15Check, &TOptions::SameColors },
        { text14Check, &TOptions::SameTool },
        { text13Check, &TOptions::AutoDec },
        { opstartCheck, &TOptions::HentPics },
    };
    for (const auto& Flag : Flags)
        connect(Flag.first, &QCheckBox::toggled, this, [this, Field = Flag.second](bool On) {
            if (!FLoading)
                FMain.Opt.*Field = On;
        });
    connect(textShowCheck, &QCheckBox::toggled, this, [this](bool On) {
        if (!FLoading)
            FMain.Shared.ShowClipboard = On;
    });
    connect(jpgKnap, &QPushButton::clicked, this, [this] { ApplyJpgQuality(); });

    // These fire during FirstShow's loading too; FirstShow calls PreviewLook once more after
    // PrePal has its colours.
    connect(ArtBox, &QComboBox::currentIndexChanged, this, [this] { PreviewLook(); });
    connect(RObox, &QComboBox::currentIndexChanged, this, [this] { PreviewLook(); });
    connect(ColorBox2, &QComboBox::currentIndexChanged, this, [this] { PreviewLook(); });
    connect(anvendButton1, &QPushButton::clicked, this, [this] { ApplyLook(); });

    // activated fires only on a user's choice, not when FillStyles refills the box.
    connect(designBox, &QComboBox::activated, this, [this](int Index) { StyleChosen(Index); });
    connect(SprogGroup, &QButtonGroup::idClicked, this, [this](int Index) { LanguageChosen(Index); });
    connect(PladsGroup, &QButtonGroup::idClicked, this, [this](int Index) {
        // The button id is stored as the byte itself: 0 for left, 1 for right, matching
        // DockPanelRight.
        FMain.Opt.PladsRed = std::uint8_t(Index);
        FMain.SetDockPanelSide(Index);
    });
    // Index 1 is the second button, "Nede", meaning bottom.
    connect(RedGroupButtons, &QButtonGroup::idClicked, this,
        [this](int Index) { FMain.SetToolBookBottom(Index == 1); });
    connect(LinjeGroupButtons, &QButtonGroup::idClicked, this,
        [this](int Index) { FMain.SetToolLineBottom(Index == 1); });
    connect(infoButton3, &QPushButton::clicked, this, [this] { FMain.infoButton3Click(); });
}

void TOptionsPage::SetSprog(bool Engelsk)
{
    if (!FBuilt)
        return;
    // Picks one of two literal texts; nothing is looked up elsewhere.
    const auto T = [Engelsk](const char* Dansk, const char* English) {
        return QString::fromUtf8(Engelsk ? English : Dansk);
    };
    text7->setText(T("Zoom områdets grid og ramme farver", "The grid and border colors of the zoom area"));
    aKnap->setText(T("Gendan", "Reset"));
    text11Check->setText(T("Anvend maximalstørelser", "Use maximum dimensions"));
    text9->setText(T("Maximum bredde", "Maximum width"));
    text10->setText(T("Maximum højde", "Maximum height"));
    anvendButton->setText(T("Anvend", "Apply"));
    toolBox->setTitle(T("Redskaber", "Tools"));
    text6Check->setText(T("Udfør automatisk et redskab, hvis der er valgt et område i billedet",
        "Autoperform tools if there is a selected area in the picture"));
    text15Check->setText(
        T("Samme farver og metode for alle billeder", "Same colors and method for all pictures"));
    text14Check->setText(T("Samme redskab for alle billeder men med forskellige egenskaber",
        "Same tool for all pictures but with different properties"));
    text13Check->setText(T("Formindsk automatisk værdier i forbindelse med reducering af farver",
        "Auto decrease values in relation to color change and reducement"));
    textShowCheck->setText(T("Vis klipbord", "Show clipboard"));
    textShowCheck->setStatusTip(
        T("Vis klipbordsindhold efter kopier og klip", "Show clipboard after copy and cut"));
    textShowCheck->setToolTip(textShowCheck->statusTip());
    jpgLabel->setText(T("Jpg kvalitet", "Jpg Quality"));
    jpgEdit->setToolTip(QStringLiteral("1..100"));
    jpgEdit->setStatusTip(QStringLiteral("1..100"));
    jpgKnap->setText(T("Anvend", "Apply"));
    text8->setText(T("Paletternes udseende og funktion", "The look and function of the palettes"));
    Label1->setText(T("Udsende", "Look"));
    ArtBox->setItemText(0, T("3D ind", "3D in"));
    ArtBox->setItemText(1, T("Flad", "Flat"));
    ArtBox->setItemText(2, T("3D ud", "3D out"));
    Label2->setText(T("Funktion", "Function"));
    RObox->setItemText(0, T("Ud-ind", "Out-in"));
    RObox->setItemText(1, T("Flad-ind", "Flat-in"));
    Label7->setText(T("Fokusfarve", "Focus color"));
    anvendButton1->setText(T("Anvend", "Apply"));
    designLabel->setText(T("Vælg design", "Choose a design"));
    // The language group keeps its Danish title, and the placement groups their Danish items
    // and the tool line's title, in both languages.
    sprogBox->setTitle(QStringLiteral("Sprog"));
    FSprogButtons[0]->setText(T("Dansk", "Danish"));
    FSprogButtons[1]->setText(T("Engelsk", "English"));
    opstartBoks->setTitle(T("Program opstart", "Program startup"));
    opstartCheck->setText(T("Start Vimlo op med de billeder, der var inde, da Vimlo blev lukket sidst",
        "Open Vimlo with the pictures there was when Vimlo was closed"));
    redskabsPladsRadio->setTitle(T("Farveboks placering", "Color box placement"));
    FPladsButtons[0]->setText(QStringLiteral("Venstre side"));
    FPladsButtons[1]->setText(QStringLiteral("Højre side"));
    redGroup->setTitle(T("Redskabsbog placering", "Toolbook placement"));
    linjeGroup->setTitle(QStringLiteral("Redskabslinje placering"));
    for (QRadioButton* const* Buttons : { FRedButtons, FLinjeButtons }) {
        Buttons[0]->setText(QStringLiteral("Oppe"));
        Buttons[1]->setText(QStringLiteral("Nede"));
    }
    FLoading = true;
    // setChecked does not emit idClicked. FLoading is set around it as for the other loads.
    FSprogButtons[Engelsk ? 1 : 0]->setChecked(true);
    FLoading = false;
}

void TOptionsPage::LoadFromOptions()
{
    if (!FBuilt)
        return;
    const TOptions& Opt = FMain.Opt;
    FLoading = true;
    // Values are shown as stored in the record, except where a usable value is computed.
    opstartCheck->setChecked(Opt.HentPics);
    text6Check->setChecked(Opt.AP);
    text15Check->setChecked(Opt.SameColors);
    text14Check->setChecked(Opt.SameTool);
    text13Check->setChecked(Opt.AutoDec);
    textShowCheck->setChecked(FMain.Shared.ShowClipboard);
    PixPal->FarveFelt(0, Opt.GridCol);
    PixPal->FarveFelt(1, Opt.RammeCol);
    text11Check->setChecked(Opt.Zuse);
    EditW->setText(QString::number(Opt.ZmaxW));
    EditH->setText(QString::number(Opt.ZmaxH));
    // JpegQuality shows a stored 0, or any byte above 100, as 100.
    jpgEdit->setText(QString::number(Opt.JpegQuality()));
    // Only Sprog 1 selects English; a stored 2 shows Danish.
    FSprogButtons[Opt.English() ? 1 : 0]->setChecked(true);
    FLoading = false;
    // Outside FLoading, which is harmless because setChecked emits no idClicked.
    ShowPlacements();
}

void TOptionsPage::ShowPlacements()
{
    // Read from the main form's current state, not from the record.
    FPladsButtons[FMain.DockPanelRight() ? 1 : 0]->setChecked(true);
    FRedButtons[FMain.ToolBookBottom() ? 1 : 0]->setChecked(true);
    FLinjeButtons[FMain.ToolLineBottom() ? 1 : 0]->setChecked(true);
}

void TOptionsPage::showEvent(QShowEvent* Event)
{
    // The build must come first so the radio buttons exist. The placements are refreshed on every
    // show, not only at build.
    EnsureBuilt();
    ShowPlacements();
    QWidget::showEvent(Event);
}

void TOptionsPage::FirstShow()
{
    // The request is recorded even when the page isn't built, so EnsureBuilt can replay it.
    FFirstShown = true;
    if (!FBuilt)
        return;
    const TOptions& Opt = FMain.Opt;
    FLoading = true;
    // The frame style kept in the options back to the list: rtInd, rtIngen, rtUd.
    const TRammeXType Art = Opt.ColourPanelStyle();
    // An out-of-range ColRArt, such as 7, comes back from ColourPanelStyle as rtInd and selects
    // index 0, "3D in".
    ArtBox->setCurrentIndex(Art == rtIngen ? 1 : Art == rtUd ? 2 : 0);
    // Only a reaction of rtIngen selects "Flat-in". Every other value, including the rtUd given
    // for an out-of-range byte, selects "Out-in".
    RObox->setCurrentIndex(Opt.ColourPanelReaction() == rtIngen ? 1 : 0);
    ChooseColour(ColorBox2, Opt.PalSelFarve);
    FLoading = false;
    // PrePal gets the standard colours 1 to 16 in its fields 0 to 15, then is previewed with the
    // loaded look.
    for (int Nr = 0; Nr < 16; ++Nr)
        PrePal->InitFarveFelt(Nr, StandardColour(Nr + 1));
    PreviewLook();
    FillStyles();
}

void TOptionsPage::FillStyles()
{
    if (!FBuilt)
        return;
    // The box's signals stay blocked while it is cleared and refilled.
    const QSignalBlocker Block(designBox);
    designBox->clear();
    designBox->addItems(FMain.StyleNames());
    const int Index = designBox->findText(FMain.designName);
    // When designName is not in the list, the first name, selected by the refill, stays current.
    if (Index >= 0)
        designBox->setCurrentIndex(Index);
}
