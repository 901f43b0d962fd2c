// The text box's controls and their places: the tool bar, the left panel with the colour grid,
// the font lists and the style buttons, the editor above a free area, the status line, and
// the panel sizes kept in the options.
#include "windows/TekstUnit.h"

#include "app/Options.h"
#include "controls/ColorPan.h"
#include "controls/RammeX.h"
#include "windows/Fontsizebox.h"
#include "windows/MemoCan.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QTextCharFormat>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// The colour grid's colours, index 15 (white) being the background.
constexpr TColor GridColours[16] = { clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray,
    clSilver, clRed, clLime, clYellow, clBlue, clFuchsia, clAqua, clWhite };

// The sizes of the five size buttons.
constexpr int ButtonSizes[5] = { 10, 11, 12, 14, 16 };

// A kept panel size, or the default when the options hold none that can be used.
int UsableSize(std::int32_t Value, int Default)
{
    return Value >= 10 && Value <= 4000 ? int(Value) : Default;
}

} // namespace

TTekstform::TTekstform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Tekstboks"), QStringLiteral("Textbox"))
    , FFieldFrame(std::make_unique<TRammeGrundX>())
{
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint
        | Qt::WindowStaysOnTopHint);
    FFieldFrame->SetArt(rtInd);
    FFieldFrame->SetFarveOmrids(clBlack);
    BuildCommands();
    BuildLayout();
    ConnectEditor();

    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.TbX,
        .Y = &O.TbY,
        .Width = &O.TbB,
        .Height = &O.TbH,
        .Shown = &O.Tbvis,
        .StartShow = TStartShow::WhenShown });
    resize(431, 274);
    ApplyPlace();
    ApplyPanelSizes();

    // The editor starts in Courier New 10 in black; the lists show that font.
    QTextCharFormat Start;
    Start.setFontFamilies({ SubstituteFontFamily(QStringLiteral("Courier New")) });
    Start.setFontPointSize(10);
    Start.setForeground(ToQColor(clBlack));
    QFont EditorFont(SubstituteFontFamily(QStringLiteral("Courier New")));
    EditorFont.setPointSize(10);
    Tekstbox->setFont(EditorFont);
    Tekstbox->setCurrentCharFormat(Start);
    ListFont(QStringLiteral("Courier New"));
    FontSize->SetSizeOrFirst(10);
    SetSprog(false);
    FollowCaret();
}

TTekstform::~TTekstform() = default;

void TTekstform::BuildLayout()
{
    BuildToolBar();
    Tekstbox = new TReditCan;
    Tekstbox->setContextMenuPolicy(Qt::CustomContextMenu);
    Tekstbox->setMinimumSize(1, 1); // the user sizes the area to the picture wanted
    auto* Below = new QWidget;
    Down = new QSplitter(Qt::Vertical);
    Down->addWidget(Tekstbox);
    Down->addWidget(Below);
    Down->setChildrenCollapsible(false);
    Across = new QSplitter(Qt::Horizontal);
    Across->addWidget(BuildLeftPanel());
    Across->addWidget(Down);
    Across->setChildrenCollapsible(false);
    Across->setStretchFactor(1, 1);
    Down->setStretchFactor(1, 1);

    StatusBar = new QStatusBar;
    StatusBar->setSizeGripEnabled(false);
    for (std::size_t I = 0; I < Status.size(); ++I) {
        Status[I] = new QLabel;
        StatusBar->addWidget(Status[I], I % 2 ? 1 : 0);
    }

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(ToolBar);
    Layout->addWidget(Across, 1);
    Layout->addWidget(StatusBar);
}

TColorPan* TTekstform::NewColourFields(QWidget* Parent, std::span<const TColor> Colours, int Columns)
{
    const int Count = int(Colours.size());
    auto* Pan = new TColorPan(Parent);
    Pan->SetRammeYdre(FFieldFrame.get());
    Pan->SetRammeFelt(&Context().Framme1());
    Pan->SetAntalVandret(Columns);
    Pan->SetAntalLodret((Count + Columns - 1) / Columns);
    Pan->SetAntalIalt(Count);
    Pan->SetNoInternMus(true);
    for (int I = 0; I < Count; ++I)
        Pan->InitFarveFelt(I, Colours[std::size_t(I)]);
    // The fields keep the colours given; the first paint must not fill them.
    Pan->SetFarvePal(cpSelvValgt);
    return Pan;
}

QWidget* TTekstform::BuildLeftPanel()
{
    auto* Panel = new QWidget;
    auto* Layout = new QVBoxLayout(Panel);
    Layout->setContentsMargins(3, 3, 3, 3);
    Layout->setSpacing(2);

    ColorGrid1 = NewColourFields(Panel, GridColours, 8);
    ColorGrid1->SetToolFunktion(true);
    ColorGrid1->NyFarveBg(GridColours[15]);
    ColorGrid1->setFixedSize(8 * 18 + 6, 2 * 18 + 6);
    Layout->addWidget(ColorGrid1);
    Layout->addWidget(BuildFontControls(Panel));
    Layout->addWidget(BuildStyleControls(Panel));
    Layout->addStretch();
    return Panel;
}

QWidget* TTekstform::BuildFontControls(QWidget* Parent)
{
    auto* Box = new QWidget(Parent);
    auto* Layout = new QGridLayout(Box);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(2);
    FontNameLabel = new QLabel(Box);
    FontName = new QComboBox(Box);
    FontSize = new TFontSizeComboBox(Box);
    FontName->addItems(ScreenFontNames());
    FontName->setMaxVisibleItems(16);
    // The lists are as wide as the panel, not as the longest name.
    for (QComboBox* List : { FontName, static_cast<QComboBox*>(FontSize) }) {
        List->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        List->setMinimumContentsLength(4);
    }
    FontSizeLabel = new QLabel(Box);
    Layout->addWidget(FontNameLabel, 0, 0, 1, 5);
    Layout->addWidget(FontName, 1, 0, 1, 5);
    Layout->addWidget(FontSizeLabel, 2, 0, 1, 5);
    Layout->addWidget(FontSize, 3, 0, 1, 5);
    for (std::size_t I = 0; I < SizeButtons.size(); ++I) {
        SizeButtons[I] = new QToolButton(Box);
        SizeButtons[I]->setText(QString::number(ButtonSizes[I]));
        SizeButtons[I]->setFixedWidth(28);
        Layout->addWidget(SizeButtons[I], 4, int(I));
        connect(SizeButtons[I], &QToolButton::clicked, this, [this, I] { SizeButton(ButtonSizes[I]); });
    }
    return Box;
}

QWidget* TTekstform::BuildStyleControls(QWidget* Parent)
{
    auto* Box = new QWidget(Parent);
    auto* Layout = new QHBoxLayout(Box);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(2);
    const auto Field = [this, Box](TColor Colour) {
        TColorPan* Pan = NewColourFields(Box, std::span<const TColor>(&Colour, 1), 1);
        Pan->setFixedSize(24, 24);
        return Pan;
    };
    TextButton = new QToolButton(Box);
    TextField = Field(FTextColour);
    HeadingButton = new QToolButton(Box);
    HeadingField = Field(FHeadingColour);
    for (QWidget* Control :
        std::initializer_list<QWidget*> { TextButton, TextField, HeadingButton, HeadingField })
        Layout->addWidget(Control);
    Layout->addStretch();

    connect(TextButton, &QToolButton::clicked, this, [this] { Run(TTekstCommand::Text); });
    connect(HeadingButton, &QToolButton::clicked, this, [this] { Run(TTekstCommand::Heading); });
    TextField->OnMus = [this](TKnapPan*, TMouseButton, int) { TextColourClicked(); };
    HeadingField->OnMus = [this](TKnapPan*, TMouseButton, int) { HeadingColourClicked(); };
    ColorGrid1->OnMus
        = [this](TKnapPan*, TMouseButton Button, int FeltNr) { GridClicked(Button == mbLeft, FeltNr); };
    return Box;
}

void TTekstform::ApplyPanelSizes()
{
    const TOptions& O = Context().Opt();
    const int Left = UsableSize(O.TBwidth, 180);
    const int Editor = UsableSize(O.TBheight, 49);
    Across->setSizes({ Left, std::max(width() - Left, 10) });
    Down->setSizes({ Editor, 1000 });
}

void TTekstform::StorePlace() const
{
    TToolWindow::StorePlace();
    if (Docked() || isMaximized())
        return;
    TOptions& O = Context().Opt();
    O.TBwidth = Across->sizes().value(0, O.TBwidth);
    O.TBheight = Down->sizes().value(0, O.TBheight);
}

void TTekstform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    const auto T = [Engelsk](const char* Dansk, const char* English) {
        return QString::fromUtf8(Engelsk ? English : Dansk);
    };
    SetCommandTexts(Engelsk);
    FontNameLabel->setText(T("Fontnavn", "Fontname"));
    FontSizeLabel->setText(T("Font størrelse", "Font size"));
    TextButton->setText(Command(TTekstCommand::Text)->iconText());
    TextButton->setToolTip(Command(TTekstCommand::Text)->toolTip());
    HeadingButton->setText(Command(TTekstCommand::Heading)->iconText());
    HeadingButton->setToolTip(Command(TTekstCommand::Heading)->toolTip());
    const QString FieldHint = T("Vælg farve i farveboksen og klik", "Select color in the colorbox and click");
    TextField->setToolTip(FieldHint);
    HeadingField->setToolTip(FieldHint);
    const QString SplitterHint
        = T("Reguler det grafiske felts dimensioner", "Regulate the size of the graphic area");
    for (QSplitter* Splitter : { Across, Down })
        Splitter->handle(1)->setToolTip(SplitterHint);
    PictureAction->setToolTip(
        T("Kopier tekstfeltet som grafik til klipbordet", "Copy the text area as graphic to the clipboard"));
    CopyButton->setToolTip(Command(TTekstCommand::Copy)->toolTip());
    Status[0]->setText(T("Linie antal", "Line count"));
    Status[2]->setText(T("Linie", "Line"));
    Status[4]->setText(QStringLiteral("Position"));
}
