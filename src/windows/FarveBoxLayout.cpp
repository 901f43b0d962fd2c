// The colour box's controls: the upper part that is always shown (the large palette with its
// buttons, the current colour, the fade strip, the tool colours and the memory, the size and
// palette-file buttons) and the page book with the RGB page and the tool-colour page.
#include "windows/FarveBox.h"

#include "controls/ColorPan.h"
#include "controls/FramedControls.h"
#include "controls/Rulskakt.h"
#include "util/Utf8.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The icon's edge in pixels. SwatchIcon divides it among the swatches.
constexpr int IconSide = 16;
// Icon buttons get a fixed square of this size. Text buttons get only this fixed height.
constexpr int ButtonSide = 24;
// The fade strip's shades: one pixel column per shaft position.
constexpr int FadeWidth = 256;
// The width of the box's content: it fits the main window's dock panel.
constexpr int BoxWidth = 280;

// A horizontal layout installed on Parent with no margins, so nested bars line up with the outer
// layout's edges.
QHBoxLayout* Row(QWidget* Parent, int Spacing = 3)
{
    auto* Layout = new QHBoxLayout(Parent);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(Spacing);
    return Layout;
}

// The vertical counterpart of Row, with the same zero margins.
QVBoxLayout* Column(QWidget* Parent, int Spacing = 3)
{
    auto* Layout = new QVBoxLayout(Parent);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(Spacing);
    return Layout;
}

// An icon of colour swatches, Columns wide, filled row by row from Colours.
QIcon SwatchIcon(const TColFelt& Colours, int Columns, int Rows)
{
    // The black fill shows through as one-pixel gaps, because each swatch is drawn one pixel
    // smaller than its cell.
    QPixmap Pixmap(IconSide, IconSide);
    Pixmap.fill(Qt::black);
    QPainter Painter(&Pixmap);
    // Columns and Rows must be at least 1. For example, 5 columns and 4 rows give 16 / 5 = 3 and
    // 16 / 4 = 4, so 3×4 cells and 2×3 swatches, and the rightmost pixel column stays black.
    const int W = IconSide / Columns;
    const int H = IconSide / Rows;
    // Drawing stops at whichever runs out first, the grid or the colour list, so a short list
    // leaves black cells.
    for (int I = 0; I < Columns * Rows && I < int(Colours.size()); ++I)
        Painter.fillRect(
            (I % Columns) * W, (I / Columns) * H, W - 1, H - 1, ToQColor(Colours[std::size_t(I)]));
    return QIcon(Pixmap);
}

// An icon of a horizontal gradient through the colours.
QIcon GradientIcon(std::initializer_list<TColor> Colours)
{
    // The pixmap is not cleared, because the gradient below covers all of it.
    QPixmap Pixmap(IconSide, IconSide);
    QPainter Painter(&Pixmap);
    QLinearGradient Gradient(0, 0, IconSide, 0);
    const std::vector<TColor> List(Colours);
    for (std::size_t I = 0; I < List.size(); ++I)
        Gradient.setColorAt(double(I) / double(List.size() - 1), ToQColor(List[I]));
    Painter.fillRect(Pixmap.rect(), Gradient);
    Painter.setPen(Qt::black);
    // The outline is shrunk by one pixel so that its right and bottom edges fall on pixel 15,
    // inside the 16×16 pixmap.
    Painter.drawRect(Pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(Pixmap);
}

// An icon of bars from light to dark with an arrow down: sorting.
QIcon SortIcon()
{
    QPixmap Pixmap(IconSide, IconSide);
    Pixmap.fill(Qt::transparent);
    QPainter Painter(&Pixmap);
    const TColor Shades[] = { RGB(255, 255, 160), RGB(255, 160, 0), RGB(200, 0, 0), RGB(90, 0, 60) };
    // Four 9×3 bars at y = 0, 4, 8 and 12 leave one transparent row between them.
    for (int I = 0; I < 4; ++I)
        Painter.fillRect(0, I * 4, 9, 3, ToQColor(Shades[I]));
    Painter.setPen(QPen(Qt::black, 1));
    // A vertical shaft at x = 13 with two diagonals that meet at its foot forms the downward
    // arrow.
    Painter.drawLine(13, 1, 13, 14);
    Painter.drawLine(10, 11, 13, 14);
    Painter.drawLine(13, 14, 16, 11);
    return QIcon(Pixmap);
}

// Every Step-th colour of a palette, for a small picture of it.
TColFelt Sample(const TColFelt& Colours, int Step)
{
    // Step must be positive. For example, a 64-colour list with Step 4 gives indices 0, 4, …, 60:
    // sixteen colours, one for each swatch of a 4×4 icon.
    TColFelt Result;
    for (std::size_t I = 0; I < Colours.size(); I += std::size_t(Step))
        Result.push_back(Colours[I]);
    return Result;
}

} // namespace

// The painters the window's controls share; settings as the main window's painters of the same
// names.
void TFarveform::SetupPainters()
{
    FRulRamme.SetArt(rtInd);
    FRulRamme.SetFarveFelt(0x00E0E0E0);
    FRulRamme.SetFarveOmrids(clBlack);
    FRammeIndNoA.SetArt(rtInd);
    FRammeIndNoA.SetFarveOmrids(clBlack);
    FPalRamme.SetArt(rtInd);
    FPalRamme.SetFarveOmrids(clBlack);
    // The four distance setters are called through member pointers so that each side of the
    // palette frame gets the same 4.
    for (auto Set : { &TRammeGrundX::SetAfstandV, &TRammeGrundX::SetAfstandH, &TRammeGrundX::SetAfstandO,
             &TRammeGrundX::SetAfstandN })
        (FPalRamme.*Set)(4);
    FBWR.SetArt(rtUd);
    FBWR.SetFarveOmrids(clBlack);
    FBWR.SetAfstandLodret(2);
    FBWR.SetAfstandVandret(2);
    // The fade shaft and the three RGB shafts share this tick setup. Its range of 0 to 255 matches
    // PosMin and PosMax in NewShaft, with large, middle and small ticks every 128, 64 and 16
    // steps.
    for (TDimLinier* Lin : { &FBWLin, &FRGBLin }) {
        Lin->SetSlutVal(255);
        Lin->SetInterval(256);
        Lin->SetIntervalStor(128);
        Lin->SetIntervalMellem(64);
        Lin->SetIntervalLille(16);
        Lin->SetDimStor(12);
        Lin->SetDimMellem(10);
        Lin->SetDimLille(6);
    }
}

// Controls registered here get their text only from SetSprog. Until SetSprog has run once, they
// show nothing.
void TFarveform::AddText(QWidget* Control, const char* Danish, const char* English)
{
    FTexts.push_back({ Control, U(Danish), U(English) });
}

// Every colour panel shares the context's field frame and the window's inner outer frame. Count
// sets both the total and the current number of fields, so a panel never starts partly filled.
TColorPan* TFarveform::NewPanel(QWidget* Parent, int Columns, int Rows, int Count)
{
    auto* Pan = new TColorPan(Parent);
    Pan->SetRammeFelt(&Context().Framme1());
    Pan->SetRammeYdre(&FRammeIndNoA);
    Pan->SetAntalVandret(Columns);
    Pan->SetAntalLodret(Rows);
    Pan->SetAntalIalt(Count);
    Pan->SetAntal(Count);
    Pan->SetNoInternMus(true);
    // The fields hold the colours the box puts there; the first paint must not fill them.
    Pan->SetFarvePal(cpSelvValgt);
    return Pan;
}

// Every shaft runs horizontally over positions 0 to 255, with tick lines taken from Ticks. Its
// height is fixed so that it lines up with the fade strip above it.
TRulskakt* TFarveform::NewShaft(QWidget* Parent, TDimLinier* Ticks)
{
    auto* Shaft = new TRulskakt(Parent);
    Shaft->SetOrientering(coVandret);
    Shaft->SetRammeYdre(&FRulRamme);
    Shaft->SetRammeKnap(&Context().RammeKnap());
    Shaft->SetRammePos(&FBWR);
    Shaft->SetColor(0x00E0E0E0);
    Shaft->SetMedMark(true);
    Shaft->SetPosMin(0);
    Shaft->SetPosMax(255);
    Shaft->SetPosVisible(1);
    Shaft->SetPosKnapDim(true);
    Shaft->SetPosKnapMin(9);
    Shaft->SetIntervalLin(Ticks);
    Shaft->setFixedHeight(20);
    return Shaft;
}

// A non-null icon gives a fixed square button. A null icon gives a text-only button of fixed
// height whose width follows its text.
QToolButton* TFarveform::NewToolButton(QWidget* Parent, const QIcon& Icon, const QString& Text)
{
    auto* Button = new QToolButton(Parent);
    if (!Icon.isNull()) {
        Button->setIcon(Icon);
        Button->setIconSize(QSize(IconSide, IconSide));
        Button->setFixedSize(ButtonSide, ButtonSide);
    } else {
        Button->setText(Text);
        Button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        Button->setFixedHeight(ButtonSide);
    }
    Button->setAutoRaise(true);
    return Button;
}

QToolButton* TFarveform::NewInfoButton(QWidget* Parent, const QString& Topic)
{
    // The information icon is rendered at IconSide, so this button is a fixed square.
    QToolButton* Button
        = NewToolButton(Parent, style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(IconSide));
    // Topic is captured by value, so each button opens its own help topic. The window is the
    // connection's context, so the connection ends when the window is destroyed.
    connect(Button, &QToolButton::clicked, this, [this, Topic] { Context().HelpInfoNew(Topic); });
    return Button;
}

// The widgets are added in their on-screen order from top to bottom. SetFixedSize makes the
// window's size follow the content's size hint, so the box cannot be resized by hand.
void TFarveform::MakeControls()
{
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(3, 3, 3, 3);
    Layout->setSpacing(3);
    Layout->setSizeConstraint(QLayout::SetFixedSize);
    Layout->addWidget(BuildPaletteBar());
    // Ten columns by two rows hold the 20 fields.
    BigSpal = NewPanel(this, 10, 2, 20);
    BigSpal->setObjectName(QStringLiteral("BigSpal"));
    BigSpal->SetRammeYdre(&FPalRamme);
    BigSpal->NyFarve(clWhite);
    BigSpal->NyFarveBg(clBlack);
    BigSpal->setFixedSize(BoxWidth, 76);
    Layout->addWidget(BigSpal);
    Layout->addWidget(BuildCurrentRow());
    Layout->addWidget(BuildFadeStrip());
    Layout->addWidget(BuildToolColourRow());
    Layout->addWidget(BuildBottomBar());

    Bog = new QTabWidget(this);
    Bog->setObjectName(QStringLiteral("Bog"));
    Bog->setDocumentMode(true);
    Bog->setFixedWidth(BoxWidth);
    Bog->addTab(BuildRGBPage(), QStringLiteral("RGB"));
    // The tool page's tab text is left empty because SetSprog fills tab index 1. This page must
    // therefore stay the second one added.
    Bog->addTab(BuildToolPage(), QString());
    Layout->addWidget(Bog);
}

QWidget* TFarveform::BuildPaletteBar()
{
    auto* Bar = new QWidget(this);
    QHBoxLayout* Layout = Row(Bar, 1);
    // A sorted copy is made so that the second icon shows the intensity order while the third
    // shows the unsorted 28.
    TColFelt Sorted28 = NamedPalette28();
    SortColours(Sorted28, csIntens);
    const QIcon Icons[] = { SwatchIcon(NamedPalette20(), 5, 4), SwatchIcon(Sorted28, 4, 4),
        SwatchIcon(NamedPalette28(), 4, 4), SwatchIcon(Sample(Graded64(true), 4), 4, 4) };
    for (int I = 0; I < 4; ++I) {
        PalKnap[std::size_t(I)] = NewToolButton(Bar, Icons[I]);
        PalKnap[std::size_t(I)]->setObjectName(QStringLiteral("PalKnap%1").arg(I + 1));
        Layout->addWidget(PalKnap[std::size_t(I)]);
    }
    Layout->addSpacing(8);
    FadeKnap1 = NewToolButton(Bar, GradientIcon({ clWhite, clBlack }));
    FadeKnap2 = NewToolButton(Bar, GradientIcon({ clWhite, clRed, clBlack }));
    Layout->addWidget(FadeKnap1);
    Layout->addWidget(FadeKnap2);
    Layout->addSpacing(8);
    SortKnap = NewToolButton(Bar, SortIcon());
    Layout->addWidget(SortKnap);
    Layout->addStretch(1);
    return Bar;
}

QWidget* TFarveform::BuildCurrentRow()
{
    auto* Bar = new QWidget(this);
    QHBoxLayout* Layout = Row(Bar);
    InOutPal = NewPanel(Bar, 1, 1, 1);
    InOutPal->setObjectName(QStringLiteral("InOutPal"));
    InOutPal->setFixedSize(40, 24);
    navnFelt = new QLineEdit(Bar);
    navnFelt->setObjectName(QStringLiteral("navnFelt"));
    navnFelt->setReadOnly(true);
    // The name field only displays text: it is read-only and cannot take focus, so it never starts
    // the edit-focus hints.
    navnFelt->setFocusPolicy(Qt::NoFocus);
    navnFelt->setMinimumWidth(40);
    Fadepal = NewPanel(Bar, 3, 1, 3);
    Fadepal->setObjectName(QStringLiteral("Fadepal"));
    // Fadepal takes no mouse input, and its three fields are sized to match mixPal.
    Fadepal->SetNoMouse(true);
    Fadepal->setFixedSize(66, 24);
    Layout->addWidget(InOutPal);
    Layout->addWidget(navnFelt, 1);
    Layout->addWidget(Fadepal);
    return Bar;
}

QWidget* TFarveform::BuildFadeStrip()
{
    auto* Strip = new QWidget(this);
    QVBoxLayout* Layout = Column(Strip, 1);
    BWPal = new TFadeCompo(Strip);
    BWPal->setObjectName(QStringLiteral("BWPal"));
    BWPal->SetRammeYdre(&FRammeIndNoA);
    BWPal->SetStartFarve(clBlack);
    BWPal->SetSlutFarve(clWhite);
    // The content is exactly one column per shade.
    BWPal->resize(FadeWidth + 40, 20);
    BWPal->ComputeLayout();
    // For example, a width of 296 with content from Left 4 to Right 291 gives 288 content pixels
    // and a Frame of 8. The strip then becomes 264 wide, so its content is exactly 256 pixels.
    const int Frame = BWPal->width() - (BWPal->CompoRekt().Right - BWPal->CompoRekt().Left + 1);
    BWPal->setFixedSize(FadeWidth + Frame, 20);
    BWRul = NewShaft(Strip, &FBWLin);
    BWRul->setObjectName(QStringLiteral("BWRul"));
    // The shaft gets the same width as the strip, so that its 0 to 255 positions line up under the
    // shades.
    BWRul->setFixedWidth(FadeWidth + Frame);
    Layout->addWidget(BWPal, 0, Qt::AlignHCenter);
    Layout->addWidget(BWRul, 0, Qt::AlignHCenter);
    return Strip;
}

QWidget* TFarveform::BuildToolColourRow()
{
    auto* Bar = new QWidget(this);
    QHBoxLayout* Layout = Row(Bar);
    // The three fields of PFpal stack vertically, and PanelHover reads them as pen, middle and
    // fill in that order.
    PFpal = NewPanel(Bar, 1, 3, 3);
    PFpal->setObjectName(QStringLiteral("PFpal"));
    PFpal->SetPMBPalette(true);
    PFpal->setFixedSize(30, 54);
    // Twelve columns by three rows of memory fields, with HukAntal fields in all. The panel takes
    // the stretch of the row.
    Hukpal = NewPanel(Bar, 12, 3, HukAntal);
    Hukpal->setObjectName(QStringLiteral("Hukpal"));
    Hukpal->setFixedHeight(54);
    Layout->addWidget(PFpal);
    Layout->addWidget(Hukpal, 1);
    return Bar;
}

QWidget* TFarveform::BuildBottomBar()
{
    auto* Bar = new QWidget(this);
    QHBoxLayout* Layout = Row(Bar);
    // The size button's text depends on FBigBox and is set in SetSprog, not through AddText.
    udvCheck = new QPushButton(Bar);
    udvCheck->setObjectName(QStringLiteral("udvCheck"));
    udvCheck->setAutoDefault(false);
    VaelgPalKnap = new QPushButton(Bar);
    VaelgPalKnap->setObjectName(QStringLiteral("VaelgPalKnap"));
    VaelgPalKnap->setAutoDefault(false);
    AddText(VaelgPalKnap, "Vælg palette fra fil", "Select palette from file");
    InfoKnap = NewInfoButton(Bar, QStringLiteral("Farveboks"));
    Layout->addWidget(udvCheck);
    Layout->addWidget(VaelgPalKnap, 1);
    Layout->addWidget(InfoKnap);
    return Bar;
}

// ---- the RGB page ----

QWidget* TFarveform::BuildRGBPage()
{
    // The page has no parent here; addTab in MakeControls gives it one.
    auto* Page = new QWidget;
    QVBoxLayout* Layout = Column(Page, 4);
    Layout->setContentsMargins(2, 4, 2, 2);
    Layout->addWidget(BuildShaftRows());
    Layout->addWidget(BuildStore());
    Layout->addWidget(BuildApplyRow());
    return Page;
}

QWidget* TFarveform::BuildShaftRows()
{
    auto* Box = new QWidget;
    auto* Grid = new QGridLayout(Box);
    Grid->setContentsMargins(0, 0, 0, 0);
    Grid->setHorizontalSpacing(4);
    Grid->setVerticalSpacing(2);
    const struct
    {
        const char* Danish;
        const char* English;
        const char* Shaft;
        const char* Edit;
    } Rows[] = { { "Rød", "Red", "RBar", "REdit" }, { "Grøn", "Green", "GBar", "GEdit" },
        { "Blå", "Blue", "BBar", "BEdit" } };
    // Each row has a label, a shaft and a three-character edit for a value of 0 to 255.
    for (int I = 0; I < 3; ++I) {
        auto* Label = new QLabel(Box);
        AddText(Label, Rows[I].Danish, Rows[I].English);
        TRulskakt* Shaft = NewShaft(Box, &FRGBLin);
        Shaft->setObjectName(QString::fromLatin1(Rows[I].Shaft));
        auto* Edit = new QLineEdit(Box);
        Edit->setObjectName(QString::fromLatin1(Rows[I].Edit));
        Edit->setMaxLength(3);
        Edit->setFixedWidth(40);
        Edit->setAlignment(Qt::AlignRight);
        Grid->addWidget(Label, I, 0);
        Grid->addWidget(Shaft, I, 1);
        Grid->addWidget(Edit, I, 2);
        // Slots 1 to 3 hold red, green and blue; this loop never fills slot 0. The named members
        // are copied from these slots after the loop.
        FShafts[std::size_t(I + 1)] = Shaft;
        FEdits[std::size_t(I + 1)] = Edit;
    }
    Grid->setColumnStretch(1, 1);
    RBar = FShafts[1];
    GBar = FShafts[2];
    BBar = FShafts[3];
    REdit = FEdits[1];
    GEdit = FEdits[2];
    BEdit = FEdits[3];
    return Box;
}

QWidget* TFarveform::BuildStore()
{
    auto* Box = new QWidget;
    QVBoxLayout* Layout = Column(Box, 2);
    auto* Title = new QLabel(Box);
    AddText(Title, "Farvelager", "Colorstore");
    // Twelve columns by two rows, with LagerAntal fields in all.
    Lagerpal = NewPanel(Box, 12, 2, LagerAntal);
    Lagerpal->setObjectName(QStringLiteral("Lagerpal"));
    Lagerpal->SetNumLodret(true);
    Lagerpal->SetTabStop(true);
    Lagerpal->setFixedHeight(38);
    auto* Buttons = new QWidget(Box);
    QHBoxLayout* Row2 = Row(Buttons);
    IndsaetKnap = new QPushButton(Buttons);
    IndsaetKnap->setObjectName(QStringLiteral("IndsaetKnap"));
    IndsaetKnap->setAutoDefault(false);
    AddText(IndsaetKnap, "Indsæt", "Insert");
    ToemKnap = new QPushButton(Buttons);
    ToemKnap->setObjectName(QStringLiteral("ToemKnap"));
    ToemKnap->setAutoDefault(false);
    AddText(ToemKnap, "Tøm", "Clear");
    // The save and open buttons use the style's icons, so they become fixed squares.
    GemKnap = NewToolButton(Buttons, style()->standardIcon(QStyle::SP_DialogSaveButton));
    GemKnap->setObjectName(QStringLiteral("GemKnap"));
    HentKnap = NewToolButton(Buttons, style()->standardIcon(QStyle::SP_DialogOpenButton));
    HentKnap->setObjectName(QStringLiteral("HentKnap"));
    Row2->addWidget(IndsaetKnap);
    Row2->addWidget(ToemKnap);
    Row2->addStretch(1);
    Row2->addWidget(GemKnap);
    Row2->addWidget(HentKnap);
    Layout->addWidget(Title);
    Layout->addWidget(Lagerpal);
    Layout->addWidget(Buttons);
    return Box;
}

QWidget* TFarveform::BuildApplyRow()
{
    auto* Bar = new QWidget;
    QHBoxLayout* Layout = Row(Bar, 6);
    AnvendKnap = new QPushButton(Bar);
    AnvendKnap->setObjectName(QStringLiteral("AnvendKnap"));
    AnvendKnap->setAutoDefault(false);
    AddText(AnvendKnap, "Anvend", "Apply");
    Penfelt = new QCheckBox(Bar);
    Penfelt->setObjectName(QStringLiteral("Penfelt"));
    // Only the pen box starts checked.
    Penfelt->setChecked(true);
    AddText(Penfelt, "Pen", "Pen");
    Middlefelt = new QCheckBox(Bar);
    Middlefelt->setObjectName(QStringLiteral("Middlefelt"));
    AddText(Middlefelt, "Mellem", "Middle");
    Fillfelt = new QCheckBox(Bar);
    Fillfelt->setObjectName(QStringLiteral("Fillfelt"));
    AddText(Fillfelt, "Fyld", "Fill");
    RGBInfoKnap = NewInfoButton(Bar, QStringLiteral("Lidt om RGB"));
    Layout->addWidget(AnvendKnap);
    Layout->addWidget(Penfelt);
    Layout->addWidget(Middlefelt);
    Layout->addWidget(Fillfelt);
    Layout->addStretch(1);
    Layout->addWidget(RGBInfoKnap);
    return Bar;
}

// ---- the tool-colour page ----

QWidget* TFarveform::BuildToolPage()
{
    auto* Page = new QWidget;
    QVBoxLayout* Layout = Column(Page, 4);
    Layout->setContentsMargins(2, 4, 2, 2);
    Layout->addWidget(BuildCopyButtons());
    Layout->addWidget(BuildMixing());
    return Page;
}

QWidget* TFarveform::BuildCopyButtons()
{
    auto* Box = new QWidget;
    QVBoxLayout* Layout = Column(Box, 2);
    auto* Title = new QLabel(Box);
    AddText(Title, "Sæt farver identiske", "Set colors identical");
    auto* Grid = new QGridLayout;
    Grid->setSpacing(2);
    // P pen, M middle, F fill: the source before the arrow, the target after it.
    const char* const Texts[] = { "P → M", "P → F", "M → P", "M → F", "F → P", "F → M" };
    for (int I = 0; I < 6; ++I) {
        KopierKnap[std::size_t(I)] = NewToolButton(Box, QIcon(), U(Texts[I]));
        KopierKnap[std::size_t(I)]->setObjectName(QStringLiteral("KopierKnap%1").arg(I + 1));
        // This turns off the auto-raise that NewToolButton sets, so the copy buttons keep a
        // visible frame.
        KopierKnap[std::size_t(I)]->setAutoRaise(false);
        KopierKnap[std::size_t(I)]->setMinimumWidth(56);
        // Row I % 2 and column I / 2 put the two buttons with the same source in one column, such
        // as P → M over P → F.
        Grid->addWidget(KopierKnap[std::size_t(I)], I % 2, I / 2);
    }
    Layout->addWidget(Title);
    Layout->addLayout(Grid);
    return Box;
}

QWidget* TFarveform::BuildMixing()
{
    auto* Box = new QWidget;
    QVBoxLayout* Layout = Column(Box, 2);
    auto* Title = new QLabel(Box);
    AddText(Title, "Mix farver", "Mix colors");
    Layout->addWidget(Title);

    struct TItem
    {
        const char* Danish;
        const char* English;
    };
    // Builds one framed radio group and stores the new QButtonGroup in the member passed by
    // reference. Ids count from 0 in the order of Items, and only the button whose Id equals
    // Checked starts checked.
    const auto Group = [this, Box](QButtonGroup*& Buttons, const char* Danish, const char* English,
                           std::initializer_list<TItem> Items, int Checked) {
        auto* Frame = new QGroupBox(Box);
        AddText(Frame, Danish, English);
        QVBoxLayout* Inner = Column(Frame, 0);
        Inner->setContentsMargins(4, 2, 2, 2);
        Buttons = new QButtonGroup(Frame);
        int Id = 0;
        for (const TItem& Item : Items) {
            auto* Radio = new QRadioButton(Frame);
            AddText(Radio, Item.Danish, Item.English);
            Radio->setChecked(Id == Checked);
            Buttons->addButton(Radio, Id++);
            Inner->addWidget(Radio);
        }
        Inner->addStretch(1);
        return Frame;
    };
    auto* Groups = new QHBoxLayout;
    Groups->setSpacing(3);
    // The defaults are pen as the base, white (Id 3) as the mix and fill (Id 2) as the result.
    Groups->addWidget(Group(GrundGruppe, "Grundfarve", "Basecolor",
        { { "Pen", "Pen" }, { "Mellem", "Middle" }, { "Fyld", "Brush" } }, 0));
    Groups->addWidget(Group(MixGruppe, "Mixfarve", "Mixcolor",
        { { "Pen", "Pen" }, { "Mellem", "Middle" }, { "Fyld", "Brush" }, { "Hvid", "White" } }, 3));
    Groups->addWidget(Group(ResultatGruppe, "Resultatfarve", "Resultcolor",
        { { "Pen", "Pen" }, { "Mellem", "Middle" }, { "Fyld", "Brush" } }, 2));
    Layout->addLayout(Groups);

    auto* Methods = new QHBoxLayout;
    Methods->setSpacing(8);
    MetodeGruppe = new QButtonGroup(Box);
    const char* const Names[] = { "Xor", "And", "Or" };
    // The method buttons get Ids 0 to 2 in the order Xor, And, Or, and Xor starts checked.
    for (int I = 0; I < 3; ++I) {
        auto* Radio = new QRadioButton(QString::fromLatin1(Names[I]), Box);
        Radio->setChecked(I == 0);
        MetodeGruppe->addButton(Radio, I);
        Methods->addWidget(Radio);
    }
    Methods->addStretch(1);
    Layout->addLayout(Methods);
    auto* Bottom = new QHBoxLayout;
    Bottom->setSpacing(4);
    // mixPal has the same 3×1 layout and size as Fadepal.
    mixPal = NewPanel(Box, 3, 1, 3);
    mixPal->setObjectName(QStringLiteral("mixPal"));
    mixPal->setFixedSize(66, 24);
    UdfoerKnap = new QPushButton(Box);
    UdfoerKnap->setObjectName(QStringLiteral("UdfoerKnap"));
    UdfoerKnap->setAutoDefault(false);
    AddText(UdfoerKnap, "Udfør", "Perform");
    ToolInfoKnap = NewInfoButton(Box, QStringLiteral("Redskabsfarverne"));
    Bottom->addWidget(mixPal);
    Bottom->addWidget(UdfoerKnap);
    Bottom->addStretch(1);
    Bottom->addWidget(ToolInfoKnap);
    Layout->addLayout(Bottom);
    return Box;
}

// ---- texts ----

void TFarveform::SetSprog(bool Engelsk)
{
    // The base class is called first, then every text registered with AddText is applied.
    TToolWindow::SetSprog(Engelsk);
    for (const TText& T : FTexts) {
        const QString& S = Engelsk ? T.English : T.Danish;
        // QAbstractButton is tested first, so push buttons, check boxes, radio buttons and tool
        // buttons all receive setText. A QGroupBox is not a button, so it gets its title here
        // instead.
        if (auto* Button = qobject_cast<QAbstractButton*>(T.Control))
            Button->setText(S);
        else if (auto* Label = qobject_cast<QLabel*>(T.Control))
            Label->setText(S);
        else if (auto* Frame = qobject_cast<QGroupBox*>(T.Control))
            Frame->setTitle(S);
    }
    Bog->setTabText(1, Engelsk ? QStringLiteral("Toolcolors") : QStringLiteral("Redskabsfarverne"));
    // The hidden book's button reads "Stor boks" here, with a small b.
    udvCheck->setText(FBigBox ? (Engelsk ? QStringLiteral("Small box") : QStringLiteral("Lille Boks"))
                              : (Engelsk ? QStringLiteral("Big box") : QStringLiteral("Stor boks")));
    const TSprogtype Sprog = Engelsk ? stEngelsk : stDansk;
    for (TColorPan* Pan : { BigSpal, InOutPal, Fadepal, PFpal, Hukpal, Lagerpal, mixPal })
        Pan->SetSprog(Sprog);
    BWPal->SetSprog(Sprog);
    // The current colour's name is fetched again in the new language. Hints 2, 3 and 23 read
    // FFarveNavn, so they also follow the change.
    FFarveNavn = InOutPal->GetFarveNavn(FOutFarve);
    navnFelt->setText(FFarveNavn);
    ShowCaption();
}
