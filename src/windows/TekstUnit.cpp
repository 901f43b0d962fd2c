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
    // Values outside 10 to 4000, such as 0, give the default.
    return Value >= 10 && Value <= 4000 ? int(Value) : Default;
}

} // namespace

// The controls are made later by BuildControls. SetPlace ties the window's place and visibility to
// the Tb options, and the 431 by 274 size is set before ApplyPlace.
TTekstform::TTekstform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Tekstboks"), QStringLiteral("Textbox"))
    , FFieldFrame(std::make_unique<TRammeGrundX>())
{
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint
        | Qt::WindowStaysOnTopHint);
    BuildWhenNeeded();
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.TbX,
        .Y = &O.TbY,
        .Width = &O.TbB,
        .Height = &O.TbH,
        .Shown = &O.Tbvis,
        .StartShow = TStartShow::WhenShown });
    resize(431, 274);
    ApplyPlace();
    // Starts in Danish. Before the controls are built, only the base class's texts change.
    SetSprog(false);
}

// The order matters. Commands come before the layout, because the tool bar and menu use them. The
// layout comes before ConnectEditor and ApplyPanelSizes, because they need the editor, lists and
// splitters.
void TTekstform::BuildControls()
{
    FFieldFrame->SetArt(rtInd);
    FFieldFrame->SetFarveOmrids(clBlack);
    BuildCommands();
    BuildLayout();
    ConnectEditor();
    ApplyPanelSizes();

    // The editor starts in Courier New 10 in black; the lists show that font.
    QTextCharFormat Start;
    // The editor's font and the starting format are both set, so CaretSize's fallback and the
    // first typed text agree at 10 points.
    Start.setFontFamilies({ SubstituteFontFamily(QStringLiteral("Courier New")) });
    Start.setFontPointSize(10);
    Start.setForeground(ToQColor(clBlack));
    QFont EditorFont(SubstituteFontFamily(QStringLiteral("Courier New")));
    EditorFont.setPointSize(10);
    FTekstbox->setFont(EditorFont);
    FTekstbox->setCurrentCharFormat(Start);
    ListFont(QStringLiteral("Courier New"));
    FFontSize->SetSizeOrFirst(10);
    FollowCaret();
}

TTekstform::~TTekstform() = default;

void TTekstform::BuildLayout()
{
    BuildToolBar();
    FTekstbox = new TReditCan;
    FTekstbox->setContextMenuPolicy(Qt::CustomContextMenu);
    FTekstbox->setMinimumSize(1, 1); // the user sizes the area to the picture wanted
    auto* Below = new QWidget;
    FDown = new QSplitter(Qt::Vertical);
    FDown->addWidget(FTekstbox);
    FDown->addWidget(Below);
    // Neither pane can be dragged to nothing.
    FDown->setChildrenCollapsible(false);
    FAcross = new QSplitter(Qt::Horizontal);
    FAcross->addWidget(BuildLeftPanel());
    FAcross->addWidget(FDown);
    FAcross->setChildrenCollapsible(false);
    // Extra width goes to the editor side and extra height to the free area below, so the editor
    // keeps the height the user set.
    FAcross->setStretchFactor(1, 1);
    FDown->setStretchFactor(1, 1);

    FStatusBar = new QStatusBar;
    FStatusBar->setSizeGripEnabled(false);
    for (std::size_t I = 0; I < FStatus.size(); ++I) {
        FStatus[I] = new QLabel;
        // The value labels 1, 3 and 5 stretch, while the caption labels 0, 2 and 4 keep their
        // size.
        FStatusBar->addWidget(FStatus[I], I % 2 ? 1 : 0);
    }

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(FToolBar);
    Layout->addWidget(FAcross, 1);
    Layout->addWidget(FStatusBar);
}

TColorPan* TTekstform::NewColourFields(QWidget* Parent, std::span<const TColor> Colours, int Columns)
{
    const int Count = int(Colours.size());
    auto* Pan = new TColorPan(Parent);
    Pan->SetRammeYdre(FFieldFrame.get());
    Pan->SetRammeFelt(&Context().Framme1());
    Pan->SetAntalVandret(Columns);
    // Rows are the count rounded up over the columns: 16 in 8 gives 2, and 1 in 1 gives 1.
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

    FColorGrid1 = NewColourFields(Panel, GridColours, 8);
    FColorGrid1->SetToolFunktion(true);
    FColorGrid1->NyFarveBg(GridColours[15]);
    // 8 by 2 fields of 18 pixels, plus 6, make 150 by 42.
    FColorGrid1->setFixedSize(8 * 18 + 6, 2 * 18 + 6);
    Layout->addWidget(FColorGrid1);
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
    FFontNameLabel = new QLabel(Box);
    FFontName = new QComboBox(Box);
    FFontSize = new TFontSizeComboBox(Box);
    FFontName->addItems(ScreenFontNames());
    FFontName->setMaxVisibleItems(16);
    // The lists are as wide as the panel, not as the longest name.
    for (QComboBox* List : { FFontName, static_cast<QComboBox*>(FFontSize) }) {
        List->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        List->setMinimumContentsLength(4);
    }
    FFontSizeLabel = new QLabel(Box);
    Layout->addWidget(FFontNameLabel, 0, 0, 1, 5);
    Layout->addWidget(FFontName, 1, 0, 1, 5);
    Layout->addWidget(FFontSizeLabel, 2, 0, 1, 5);
    Layout->addWidget(FFontSize, 3, 0, 1, 5);
    for (std::size_t I = 0; I < FSizeButtons.size(); ++I) {
        FSizeButtons[I] = new QToolButton(Box);
        FSizeButtons[I]->setText(QString::number(ButtonSizes[I]));
        FSizeButtons[I]->setFixedWidth(28);
        Layout->addWidget(FSizeButtons[I], 4, int(I));
        // Each lambda copies its own index, so the third button sets 12.
        connect(FSizeButtons[I], &QToolButton::clicked, this, [this, I] { SizeButton(ButtonSizes[I]); });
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
        // A panel with a single field of the given colour.
        TColorPan* Pan = NewColourFields(Box, std::span<const TColor>(&Colour, 1), 1);
        Pan->setFixedSize(24, 24);
        return Pan;
    };
    FTextButton = new QToolButton(Box);
    FTextField = Field(FTextColour);
    FHeadingButton = new QToolButton(Box);
    FHeadingField = Field(FHeadingColour);
    for (QWidget* Control :
        std::initializer_list<QWidget*> { FTextButton, FTextField, FHeadingButton, FHeadingField })
        Layout->addWidget(Control);
    Layout->addStretch();

    connect(FTextButton, &QToolButton::clicked, this, [this] { Run(TTekstCommand::Text); });
    connect(FHeadingButton, &QToolButton::clicked, this, [this] { Run(TTekstCommand::Heading); });
    // A click with any button on the field takes the grid's colour.
    FTextField->OnMus = [this](TKnapPan*, TMouseButton, int) { TextColourClicked(); };
    FHeadingField->OnMus = [this](TKnapPan*, TMouseButton, int) { HeadingColourClicked(); };
    FColorGrid1->OnMus
        = [this](TKnapPan*, TMouseButton Button, int FeltNr) { GridClicked(Button == mbLeft, FeltNr); };
    return Box;
}

void TTekstform::ApplyPanelSizes()
{
    const TOptions& O = Context().Opt();
    const int Left = UsableSize(O.TBwidth, 180);
    const int Editor = UsableSize(O.TBheight, 49);
    // The editor side gets the rest of the window's width, at least 10.
    FAcross->setSizes({ Left, std::max(width() - Left, 10) });
    FDown->setSizes({ Editor, 1000 });
}

// Panel sizes are kept only from a built, undocked and unmaximised window. value() keeps the old
// option when a splitter reports no sizes.
void TTekstform::StorePlace() const
{
    TToolWindow::StorePlace();
    if (!Built() || Docked() || isMaximized())
        return;
    TOptions& O = Context().Opt();
    O.TBwidth = FAcross->sizes().value(0, O.TBwidth);
    O.TBheight = FDown->sizes().value(0, O.TBheight);
}

void TTekstform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    if (!Built())
        return;
    const auto T = [Engelsk](const char* Dansk, const char* English) {
        return QString::fromUtf8(Engelsk ? English : Dansk);
    };
    // Runs first, because the T and O buttons and the copy button copy their texts from the
    // actions.
    SetCommandTexts(Engelsk);
    FFontNameLabel->setText(T("Fontnavn", "Fontname"));
    FFontSizeLabel->setText(T("Font størrelse", "Font size"));
    FTextButton->setText(Command(TTekstCommand::Text)->iconText());
    FTextButton->setToolTip(Command(TTekstCommand::Text)->toolTip());
    FHeadingButton->setText(Command(TTekstCommand::Heading)->iconText());
    FHeadingButton->setToolTip(Command(TTekstCommand::Heading)->toolTip());
    const QString FieldHint = T("Vælg farve i farveboksen og klik", "Select color in the colorbox and click");
    FTextField->setToolTip(FieldHint);
    FHeadingField->setToolTip(FieldHint);
    const QString SplitterHint
        = T("Reguler det grafiske felts dimensioner", "Regulate the size of the graphic area");
    for (QSplitter* Splitter : { FAcross, FDown })
        Splitter->handle(1)->setToolTip(SplitterHint);
    FPictureAction->setToolTip(
        T("Kopier tekstfeltet som grafik til klipbordet", "Copy the text area as graphic to the clipboard"));
    FCopyButton->setToolTip(Command(TTekstCommand::Copy)->toolTip());
    FStatus[0]->setText(T("Linie antal", "Line count"));
    FStatus[2]->setText(T("Linie", "Line"));
    FStatus[4]->setText(QStringLiteral("Position"));
}
