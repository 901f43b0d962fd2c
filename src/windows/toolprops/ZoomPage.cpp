/*
 * Builds the zoom page from three parts: the cell-size field with its grid box and predefined-size
 * button, a colour list beside a two-field colour panel and a reset button, and a zoom-type pair
 * the user cannot change. Each edit of the field, the grid box, the panel or the reset calls
 * Changed. Hent, Realiser and PredefinedDim reach the magnifier only through Magnifier, which asks
 * OnMagnifier each time. When there is no handler or no cell settings, they leave everything as it
 * is. Realiser writes every setting before it asks the magnifier to rebuild.
 */
#include "windows/toolprops/ZoomPage.h"

#include "controls/ColorPan.h"
#include "picture/ImagePic.h"
#include "picture/PixelPic.h"
#include "windows/toolprops/NumberEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The colour list: the standard and extended colours with their names.
const struct
{
    TColor Colour;
    const char* Danish;
    const char* English;
} Colours[] = {
    { clBlack, "Sort", "Black" },
    { clMaroon, "Kastanje", "Maroon" },
    { clGreen, "Grøn", "Green" },
    { clOlive, "Oliven", "Olive" },
    { clNavy, "Mørk blå", "Navy" },
    { clPurple, "Mørk lilla", "Purple" },
    { clTeal, "Turkis", "Teal" },
    { clGray, "Grå", "Gray" },
    { clSilver, "Sølv", "Silver" },
    { clRed, "Rød", "Red" },
    { clLime, "Lys grøn", "Lime" },
    { clYellow, "Gul", "Yellow" },
    { clBlue, "Blå", "Blue" },
    { clFuchsia, "Lys lilla", "Fuchsia" },
    { clAqua, "Vand", "Aqua" },
    { clWhite, "Hvid", "White" },
    { clMoneyGreen, "Penge grøn", "Money Green" },
    { clSkyBlue, "Himmel blå", "Sky Blue" },
    { clCream, "Cream", "Cream" },
    { clMedGray, "Mellem grå", "Med Gray" },
};

// The index of clGray in Colours, so the list opens on the same colour that the grid field starts
// with.
constexpr int GreyItem = 7;

// A 14 by 14 square filled with the colour, used as a list item's icon; the item text stays empty
// here.
QIcon Swatch(TColor Colour)
{
    QPixmap Pixmap(14, 14);
    Pixmap.fill(ToQColor(Colour));
    return QIcon(Pixmap);
}

} // namespace

TZoomPage::TZoomPage(const TPagePainters& Painters, QWidget* Parent)
    : TPropPage(TToolPage::Zoom, Painters, Parent)
{
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(4, 4, 4, 4);
    Layout->addWidget(BuildCells());
    Layout->addWidget(BuildColours());
    Layout->addWidget(BuildZoomType());
    Layout->addStretch(1);
}

QWidget* TZoomPage::BuildCells()
{
    auto* Box = new QWidget(this);
    QGridLayout* Grid = ControlGrid(Box);
    // The field accepts whole numbers from 1 to TPixFelt::MaxFeltDim and starts at 8.
    PixDimEdit = new TNumberEdit(IntegerFilter(1, TPixFelt::MaxFeltDim), Box, 4);
    PixDimEdit->ShowValue(8);
    PixDimEdit->OnValue = [this](TNumberEdit*, int) { Changed(); };
    AddLabelled(Grid, 0, "Pixel dimensioner", "Pixel width/height", PixDimEdit);
    GridsCheck = new QCheckBox(QStringLiteral("Grids"), Box);
    GridsCheck->setChecked(true);
    connect(GridsCheck, &QCheckBox::toggled, this, [this] { Changed(); });
    Grid->addWidget(GridsCheck, 1, 0, 1, 2);
    PredefKnap = new QPushButton(Box);
    PredefKnap->setAutoDefault(false);
    // Stays disabled until SetPictureActive(true), because it needs a magnifier to ask.
    PredefKnap->setEnabled(false);
    SetCaption(PredefKnap, "Predefinerede pixel dimensioner", "Get predefined pixel dimensions");
    connect(PredefKnap, &QPushButton::clicked, this, [this] { PredefinedDim(); });
    Grid->addWidget(PredefKnap, 2, 0, 1, 2, Qt::AlignLeft);
    Grid->setColumnStretch(2, 1);
    return Box;
}

QWidget* TZoomPage::BuildColours()
{
    auto* Box = new QGroupBox(this);
    auto* Row = new QHBoxLayout(Box);
    Row->setContentsMargins(4, 2, 4, 2);
    FarveListe = new QComboBox(Box);
    std::vector<TTexts> Names;
    for (const auto& C : Colours) {
        // Each item carries its colour as data, and Names collects the matching Danish and English
        // names in the same order for SetItems.
        FarveListe->addItem(Swatch(C.Colour), QString(), QVariant::fromValue(C.Colour));
        Names.push_back({ C.Danish, C.English });
    }
    SetItems(FarveListe, std::move(Names));
    FarveListe->setCurrentIndex(GreyItem);
    PixPan = MakeColourFields(Box, 2);
    SetFarver(clGray, clRed);
    // A click on field FeltNr (0 grid, 1 frame) paints it with the colour now chosen in the list,
    // whichever mouse button was used.
    PixPan->OnMus = [this](TKnapPan*, TMouseButton, int FeltNr) {
        PixPan->FarveFelt(FeltNr, ListFarve());
        Changed();
    };
    PixPan->OnMusOver = [this](TKnapPan*, int FeltNr) {
        if (FeltNr == 0)
            ShowHint("Sæt farven som gridfarve", "Set the color as grid color");
        else
            ShowHint("Sæt farven som rammefarve", "Set the color as bordercolor");
    };
    // Leaving a field or the whole panel clears the hint by passing null texts.
    PixPan->OnMusOut = [this](TKnapPan*, int) { ShowHint(nullptr, nullptr); };
    PixPan->OnMouseLeave = [this](TPreFelter*) { ShowHint(nullptr, nullptr); };
    GendanKnap = new QPushButton(Box);
    GendanKnap->setAutoDefault(false);
    SetCaption(GendanKnap, "Gendan", "Reset");
    connect(GendanKnap, &QPushButton::clicked, this, [this] { Gendan(); });
    Row->addWidget(FarveListe, 1);
    Row->addWidget(PixPan);
    Row->addWidget(GendanKnap);
    return Box;
}

QWidget* TZoomPage::BuildZoomType()
{
    auto* Box = new QGroupBox(QStringLiteral("Zoomtype"), this);
    auto* Row = new QHBoxLayout(Box);
    Row->setContentsMargins(4, 2, 4, 2);
    BilledeZoomItem = new QRadioButton(Box);
    FokusZoomItem = new QRadioButton(Box);
    SetCaption(BilledeZoomItem, "Billede zoom", "Picture zoom");
    SetCaption(FokusZoomItem, "Fokus zoom", "Fokus zoom");
    BilledeZoomItem->setChecked(true);
    Row->addWidget(BilledeZoomItem);
    Row->addWidget(FokusZoomItem);
    Row->addStretch(1);
    // The box is disabled, so only SetZoomType changes which button is checked.
    Box->setEnabled(false);
    return Box;
}

TColor TZoomPage::GridFarve() const
{
    return PixPan->GetColor(0);
}

TColor TZoomPage::RammeFarve() const
{
    return PixPan->GetColor(1);
}

void TZoomPage::SetFarver(TColor Grid, TColor Ramme)
{
    PixPan->FarveFelt(0, Grid);
    PixPan->FarveFelt(1, Ramme);
}

// Any Type other than 0 checks the focus-zoom button.
void TZoomPage::SetZoomType(int Type)
{
    (Type == 0 ? BilledeZoomItem : FokusZoomItem)->setChecked(true);
}

int TZoomPage::ZoomType() const
{
    // The two buttons share one parent box and are therefore exclusive, so an unchecked picture
    // button means a focus zoom.
    return BilledeZoomItem->isChecked() ? 0 : 1;
}

TColor TZoomPage::ListFarve() const
{
    const int I = FarveListe->currentIndex();
    // An index outside the table, such as -1 when nothing is chosen, falls back to clGray.
    return I >= 0 && I < int(std::size(Colours)) ? Colours[I].Colour : clGray;
}

void TZoomPage::Gendan()
{
    SetFarver(clGray, clRed);
    Changed();
}

void TZoomPage::SetPictureActive(bool Active)
{
    PredefKnap->setEnabled(Active);
}

TMagnifierLink TZoomPage::Magnifier() const
{
    // Without a handler the link is empty: Felter is null and both functions are empty, so callers
    // stop early.
    return OnMagnifier ? OnMagnifier() : TMagnifierLink {};
}

void TZoomPage::PredefinedDim()
{
    const TMagnifierLink M = Magnifier();
    // DefaultDim is checked because the link may carry no function for it.
    if (M.DefaultDim)
        PixDimEdit->setText(QString::number(M.DefaultDim()));
}

// The image is not used; the values come from the magnifier's own cell settings, and without a
// magnifier the page keeps what it shows.
void TZoomPage::Hent(TImagePic&)
{
    const TMagnifierLink M = Magnifier();
    if (!M.Felter)
        return;
    GridsCheck->setChecked(M.Felter->Grids());
    PixDimEdit->ShowValue(M.Felter->FeltDim());
    SetFarver(M.Felter->GridFarve(), M.Felter->RammeFarve());
}

void TZoomPage::Realiser(TImagePic&)
{
    const TMagnifierLink M = Magnifier();
    if (!M.Felter)
        return;
    // Every setting is written before Rebuild, so the cells are laid out with the new size, grid
    // and colours.
    M.Felter->SetGrids(GridsCheck->isChecked());
    M.Felter->SetFeltDim(PixDimEdit->Value());
    M.Felter->SetGridFarve(GridFarve());
    M.Felter->SetRammeFarve(RammeFarve());
    if (M.Rebuild)
        M.Rebuild();
}
