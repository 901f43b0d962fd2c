/*
 * Lays out the border page as a preview beside a grid of 16 side buttons and two number edits for
 * the line count and the spacing. The page keeps its own copies of the three values. The buttons
 * and edits write those copies and call ValueChanged, which redraws the preview and reports the
 * change. Hent fills the copies and controls from a picture, and Realiser writes the copies back.
 * The preview is drawn through the same Realiser writes.
 */
#include "windows/toolprops/BorderPage.h"

#include "picture/ImagePic.h"
#include "windows/toolprops/NumberEdit.h"
#include "windows/toolprops/PageImages.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One bit per side, so a set of sides is an OR of these; T | L marks the top and left sides.
constexpr TBorderLines T = 1u << blTop;
constexpr TBorderLines B = 1u << blBottom;
constexpr TBorderLines L = 1u << blLeft;
constexpr TBorderLines R = 1u << blRight;

// Upper limit handed to ByteFilter for both the line count and the spacing edit.
constexpr int MaxLines = 99;

} // namespace

// The index is the button id: 0 is all four sides and 15 is none. In between come single sides (1
// to 4), opposite pairs (5, 6), corners (7 to 10) and three-side sets (11 to 14).
const std::array<TBorderLines, 16> TBorderPage::SideButtons = {
    T | B | L | R, // all four
    T, B, L, R, T | B, L | R, T | L, T | R, B | R, B | L, T | L | R, B | L | R, T | B | L, T | B | R,
    0, // none
};

TBorderPage::TBorderPage(const TPagePainters& Painters, QWidget* Parent)
    : TPropPage(TToolPage::Border, Painters, Parent)
{
    QHBoxLayout* Layout = PreviewRow(130, 130, 30);
    auto* Right = new QVBoxLayout;
    Right->addWidget(BuildSides());
    Right->addWidget(BuildNumbers());
    Right->addStretch(1);
    Layout->addLayout(Right, 1);
    // The edits show the default values before any picture is read, and ShowSides checks the
    // button that matches the default line set.
    FCountEdit->ShowValue(FBorderCount);
    FSpaceEdit->ShowValue(FBorderSpace);
    ShowSides();
}

QWidget* TBorderPage::BuildSides()
{
    auto* Box = new QWidget(this);
    auto* Grid = new QGridLayout(Box);
    Grid->setContentsMargins(0, 0, 0, 0);
    Grid->setSpacing(1);
    FSides = new QButtonGroup(this);
    FSides->setExclusive(true);
    for (int I = 0; I < int(SideButtons.size()); ++I) {
        auto* Button = new QToolButton(Box);
        Button->setIcon(BorderSidesIcon(SideButtons[I]));
        Button->setIconSize(QSize(20, 20));
        Button->setCheckable(true);
        Button->setAutoRaise(true);
        Button->setFocusPolicy(Qt::NoFocus);
        FSides->addButton(Button, I);
        // Eight buttons per row: ids 0 to 7 go in row 0 and 8 to 15 in row 1, and column 8 takes
        // the spare width.
        Grid->addWidget(Button, I / 8, I % 8);
    }
    Grid->setColumnStretch(8, 1);
    connect(FSides, &QButtonGroup::idClicked, this, [this](int I) { SidesChosen(I); });
    return Box;
}

QWidget* TBorderPage::BuildNumbers()
{
    auto* Box = new QWidget(this);
    QGridLayout* Grid = ControlGrid(Box);
    // Each accepted value goes straight into the page's copy and redraws the preview, with no
    // apply step in between.
    FCountEdit = new TNumberEdit(ByteFilter(MaxLines), Box, 3);
    FCountEdit->OnValue = [this](TNumberEdit*, int Value) {
        FBorderCount = Value;
        ValueChanged();
    };
    FSpaceEdit = new TNumberEdit(ByteFilter(MaxLines), Box, 3);
    FSpaceEdit->OnValue = [this](TNumberEdit*, int Value) {
        FBorderSpace = Value;
        ValueChanged();
    };
    Grid->addWidget(MakeLabel("Antal", "Number", Box), 0, 0, 1, 2);
    Grid->addWidget(FCountEdit, 1, 0);
    Grid->addWidget(NumberButtons(Box, FCountEdit, 1, 5), 1, 1);
    Grid->addWidget(MakeLabel("Afstand", "Space", Box), 2, 0, 1, 2);
    Grid->addWidget(FSpaceEdit, 3, 0);
    Grid->addWidget(NumberButtons(Box, FSpaceEdit, 0, 5), 3, 1);
    Grid->setColumnStretch(2, 1);
    return Box;
}

QAbstractButton* TBorderPage::SideButton(int I) const
{
    return FSides->button(I);
}

void TBorderPage::ShowSides()
{
    // Bits beyond the four sides are masked off before comparing. If no entry equals the set, no
    // button is newly checked and the exclusive group keeps its previous choice.
    for (int I = 0; I < int(SideButtons.size()); ++I)
        if (SideButtons[I] == (FBorderLines & AllBorderLines))
            FSides->button(I)->setChecked(true);
}

void TBorderPage::SidesChosen(int I)
{
    // The group only sends ids 0 to 15; the check guards any other caller.
    if (I < 0 || I >= int(SideButtons.size()))
        return;
    FBorderLines = SideButtons[I];
    ShowSides();
    ValueChanged();
}

void TBorderPage::ValueChanged()
{
    RefreshPreview();
    Changed();
}

void TBorderPage::Hent(TImagePic& Image)
{
    // The copy is read back from the edit after showing the picture's value, so it holds what the
    // edit reports rather than the raw picture value.
    FCountEdit->ShowValue(Image.BorderCount());
    FBorderCount = FCountEdit->Value();
    FSpaceEdit->ShowValue(Image.BorderSpace());
    FBorderSpace = FSpaceEdit->Value();
    FBorderLines = Image.BorderLines() & AllBorderLines;
    ShowSides();
    RefreshPreview();
}

void TBorderPage::Realiser(TImagePic& Image)
{
    Image.SetBorderCount(FBorderCount);
    Image.SetBorderSpace(FBorderSpace);
    Image.SetBorderLines(FBorderLines);
}

void TBorderPage::WriteToPreview(TImagePic& Preview)
{
    Realiser(Preview);
}
