/*
 * Builds the focus page, which edits a rectangle held as four coordinates and shows its width and
 * height. Typing, the resize grid, the move row, the toolbar and the memory all change those
 * coordinates and push them into the edit fields. Typing and stepping either set the active
 * picture's focus rectangle at once or report a change, as the auto box decides; recalling from
 * memory and the Set button always set it. HentFokus reads the rectangle from the picture and
 * RealiserFokus writes it back.
 */
#include "windows/toolprops/FocusPage.h"

#include "picture/ImagePic.h"
#include "windows/toolprops/NumberEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Coordinates beyond any picture's side are held here while typed.
constexpr int MaxCoordinate = 99999;

// What each button of the resize grid adds to X1, Y1, X2, Y2 (in steps) when growing; a
// shrink subtracts the same.
constexpr int Grow[9][4] = {
    { -1, -1, 0, 0 }, // top-left
    { 0, -1, 0, 0 }, // top
    { 0, -1, 1, 0 }, // top-right
    { -1, 0, 0, 0 }, // left
    { -1, -1, 1, 1 }, // centre
    { 0, 0, 1, 0 }, // right
    { -1, 0, 0, 1 }, // bottom-left
    { 0, 0, 0, 1 }, // bottom
    { 0, 0, 1, 1 }, // bottom-right
};

// The steps of the move row in x and y.
constexpr int Moves[8][2]
    = { { -1, 0 }, { 1, 0 }, { 0, -1 }, { 0, 1 }, { -1, -1 }, { 1, -1 }, { 1, 1 }, { -1, 1 } };

// The pictures of the buttons: where the rectangle grows (the grid) and where it goes (the row).
const char* const GridSymbols[9] = { "↖", "↑", "↗", "←", "✛", "→", "↙", "↓", "↘" };
const char* const MoveSymbols[8] = { "←", "→", "↑", "↓", "↖", "↗", "↘", "↙" };

// Edit I, its label here and Coordinates()[I] share one index, which Typed receives as its field
// number.
const char* const CoordinateNames[4] = { "X1", "Y1", "X2", "Y2" };

} // namespace

TFocusPage::TFocusPage(const TPagePainters& Painters, QWidget* Parent)
    : TPropPage(TToolPage::Focus, Painters, Parent)
{
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(4, 4, 4, 4);
    Layout->setSpacing(3);
    auto* Top = new QHBoxLayout;
    Top->addWidget(BuildCoordinates());
    auto* Right = new QVBoxLayout;
    Right->addWidget(BuildToolbar());
    Right->addWidget(BuildMemory());
    Right->addStretch(1);
    Top->addLayout(Right, 1);
    Layout->addLayout(Top);
    auto* Steps = new QHBoxLayout;
    Steps->addWidget(BuildResize());
    Steps->addWidget(BuildMoves(), 1);
    Layout->addLayout(Steps);
    Layout->addWidget(BuildBottom());
    Layout->addStretch(1);
    // Fills the edits and size fields from the starting coordinates, before any picture is read.
    FocusEditTekst();
}

QToolButton* TFocusPage::SmallButton(
    QWidget* Parent, const QString& Text, const char* Danish, const char* English)
{
    auto* Button = new QToolButton(Parent);
    Button->setText(Text);
    // A fixed size and no focus keep these small buttons from taking keyboard focus away from the
    // coordinate edits.
    Button->setFixedSize(26, 24);
    Button->setFocusPolicy(Qt::NoFocus);
    if (Danish)
        SetHint(Button, Danish, English);
    return Button;
}

// The corners and the size in three rows of two, so the box fits the docked window's height.
QWidget* TFocusPage::BuildCoordinates()
{
    auto* Box = new QGroupBox(this);
    QGridLayout* Grid = ControlGrid(Box);
    for (int I = 0; I < 4; ++I) {
        // The edits go two per row: X1 and Y1 in row 0, X2 and Y2 in row 1, each label left of its
        // edit; the width and height take row 2.
        Edits[std::size_t(I)] = new TNumberEdit(IntegerFilter(-MaxCoordinate, MaxCoordinate), Box, 6);
        Edits[std::size_t(I)]->OnValue = [this, I](TNumberEdit*, int Value) { Typed(I, Value); };
        Grid->addWidget(new QLabel(QLatin1String(CoordinateNames[I]), Box), I / 2, 2 * (I % 2));
        Grid->addWidget(Edits[std::size_t(I)], I / 2, 2 * (I % 2) + 1);
    }
    BreddeFelt = new QLineEdit(Box);
    HojdeFelt = new QLineEdit(Box);
    for (QLineEdit* Field : { BreddeFelt, HojdeFelt }) {
        Field->setEnabled(false);
        // The width and height fields only display values and take the first edit's current width.
        Field->setFixedWidth(Edits[0]->width());
    }
    Grid->addWidget(MakeLabel("Bredde", "Width", Box), 2, 0);
    Grid->addWidget(BreddeFelt, 2, 1);
    Grid->addWidget(MakeLabel("Højde", "Height", Box), 2, 2);
    Grid->addWidget(HojdeFelt, 2, 3);
    return Box;
}

QWidget* TFocusPage::BuildToolbar()
{
    auto* Bar = new QWidget(this);
    auto* Row = new QHBoxLayout(Bar);
    Row->setContentsMargins(0, 0, 0, 0);
    Row->setSpacing(1);
    const struct
    {
        const char* Symbol;
        const char* Danish;
        const char* English;
        void (TFocusPage::*Run)();
    } Buttons[] = {
        { "▭", "Sæt billedets dimensioner", "Get the dimensions of the picture",
            &TFocusPage::PictureDimensions },
        { "↕", "Sæt højde lig bredde", "Make height equal to width", &TFocusPage::HeightAsWidth },
        { "↔", "Sæt bredde lig højde", "Make width equal to height", &TFocusPage::WidthAsHeight },
        { "▣", "Hent coordinater for specialrammes indre felt",
            "Get the coordinates of the inner area of special border", &TFocusPage::SpecialBorderArea },
        { "✥", "Hent coordinater for flytnings rektangel", "Get the coordinates of the move rectangle",
            &TFocusPage::FokuserObjekt },
    };
    for (const auto& B : Buttons) {
        QToolButton* Button = SmallButton(Bar, QString::fromUtf8(B.Symbol), B.Danish, B.English);
        // The member pointer is captured per button, so each click runs that button's own toolbar
        // action.
        connect(Button, &QToolButton::clicked, this, [this, Run = B.Run] { (this->*Run)(); });
        Row->addWidget(Button);
        // After the loop ObjektKnap is the last button, the move-rectangle one, which starts
        // disabled.
        ObjektKnap = Button; // the last one
    }
    ObjektKnap->setEnabled(false);
    Row->addStretch(1);
    return Bar;
}

QWidget* TFocusPage::BuildResize()
{
    auto* Box = new QGroupBox(this);
    SetCaption(Box, "Rektangel", "Rectangle");
    auto* Layout = new QHBoxLayout(Box);
    Layout->setContentsMargins(4, 2, 4, 2);
    auto* Choice = new QVBoxLayout;
    ForoegItem = new QRadioButton(Box);
    FormindskItem = new QRadioButton(Box);
    SetCaption(ForoegItem, "Forøg", "Increase");
    SetCaption(FormindskItem, "Formindsk", "Decrease");
    // Growing is the default, and Resize reads this choice at each click.
    ForoegItem->setChecked(true);
    Choice->addWidget(ForoegItem);
    Choice->addWidget(FormindskItem);
    Choice->addStretch(1);
    auto* Grid = new QGridLayout;
    Grid->setSpacing(1);
    for (int I = 0; I < 9; ++I) {
        QToolButton* Button = SmallButton(Box, QString::fromUtf8(GridSymbols[I]));
        connect(Button, &QToolButton::clicked, this, [this, I] { Resize(I); });
        GridKnapper[std::size_t(I)] = Button;
        Grid->addWidget(Button, I / 3, I % 3);
    }
    Layout->addLayout(Choice);
    Layout->addLayout(Grid);
    return Box;
}

QWidget* TFocusPage::BuildMoves()
{
    // The move buttons stand where they move the rectangle to, round an empty centre.
    constexpr int Places[8][2]
        = { { 1, 0 }, { 1, 2 }, { 0, 1 }, { 2, 1 }, { 0, 0 }, { 0, 2 }, { 2, 2 }, { 2, 0 } };
    auto* Box = new QGroupBox(this);
    auto* Layout = new QHBoxLayout(Box);
    Layout->setContentsMargins(4, 2, 4, 2);
    auto* Grid = new QGridLayout;
    Grid->setSpacing(1);
    for (int I = 0; I < 8; ++I) {
        QToolButton* Button = SmallButton(Box, QString::fromUtf8(MoveSymbols[I]));
        connect(Button, &QToolButton::clicked, this, [this, I] { Move(I); });
        FlytKnapper[std::size_t(I)] = Button;
        // Places[I] gives row and column: button 0 (left) sits at row 1, column 0, and button 6
        // (down-right) at row 2, column 2.
        Grid->addWidget(Button, Places[I][0], Places[I][1]);
    }
    auto* Step = new QVBoxLayout;
    IntervalEdit = new TNumberEdit(IntegerFilter(-MaxCoordinate, MaxCoordinate), Box, 5);
    IntervalEdit->ShowValue(Interval);
    // The filter allows negative steps, which turn every move and resize the other way.
    IntervalEdit->OnValue = [this](TNumberEdit*, int Value) { Interval = Value; };
    Step->addWidget(MakeLabel("Flytinterval", "Interval", Box));
    Step->addWidget(IntervalEdit);
    Step->addStretch(1);
    Layout->addLayout(Grid);
    Layout->addLayout(Step);
    Layout->addStretch(1);
    return Box;
}

QWidget* TFocusPage::BuildMemory()
{
    auto* Box = new QWidget(this);
    auto* Row = new QHBoxLayout(Box);
    Row->setContentsMargins(0, 0, 0, 0);
    Row->setSpacing(1);
    QToolButton* Store
        = SmallButton(Box, QStringLiteral("M+"), "Gem nuværende koordinater", "Store current coordinates");
    QToolButton* Recall
        = SmallButton(Box, QStringLiteral("MR"), "Hent gemte coordinater", "Get the stored coordinates");
    connect(Store, &QToolButton::clicked, this, [this] { Gem(); });
    connect(Recall, &QToolButton::clicked, this, [this] { HentGemt(); });
    Hukommelse = new QLineEdit(Box);
    // A read-only display of the stored corners.
    Hukommelse->setReadOnly(true);
    Hukommelse->setFocusPolicy(Qt::NoFocus);
    Row->addWidget(Store);
    Row->addWidget(Recall);
    Row->addWidget(Hukommelse, 1);
    return Box;
}

QWidget* TFocusPage::BuildBottom()
{
    auto* Box = new QWidget(this);
    auto* Rows = new QGridLayout(Box);
    Rows->setContentsMargins(0, 0, 0, 0);
    auto* Hent = new QToolButton(Box);
    auto* Saet = new QToolButton(Box);
    SetCaption(Hent, "Hent", "Get");
    SetCaption(Saet, "Sæt", "Set");
    SetHint(Hent, "Hent fokusrektangel koordinater", "Get the Focus Rectangle coordinates");
    SetHint(Saet, "Sæt fokusrektangel", "Set the Focus Rectangle");
    for (QToolButton* Button : { Hent, Saet })
        Button->setFocusPolicy(Qt::NoFocus);
    connect(Hent, &QToolButton::clicked, this, [this] { HentKnapClick(); });
    connect(Saet, &QToolButton::clicked, this, [this] { SaetKnapClick(); });
    AutoCheck = new QCheckBox(Box);
    SetCaption(AutoCheck, "Realiser straks", "Auto perform");
    AutoCheck->setChecked(AutoFocus);
    // Turning auto off reports a change at once. Turning it on applies nothing until the next edit
    // or step.
    connect(AutoCheck, &QCheckBox::toggled, this, [this](bool On) {
        AutoFocus = On;
        if (!On)
            Changed();
    });
    PicZoomKnap = CommandButton(Box, "AMiniPix", "Billede zoom", "Picture zoom");
    FocusZoomKnap = CommandButton(Box, "AFocusZoom", "Fokus zoom", "Focus zoom");
    for (QToolButton* Button : { PicZoomKnap, FocusZoomKnap })
        Button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Rows->addWidget(Hent, 0, 0);
    Rows->addWidget(Saet, 0, 1);
    Rows->addWidget(AutoCheck, 0, 2, 1, 2);
    Rows->addWidget(PicZoomKnap, 1, 0, 1, 3, Qt::AlignLeft);
    Rows->addWidget(FocusZoomKnap, 1, 3, Qt::AlignLeft);
    Rows->setColumnStretch(4, 1);
    return Box;
}

// ---- the rectangle and the picture ----

void TFocusPage::HentFokus()
{
    // Without an active picture the coordinates stay as they are.
    TImagePic* Picture = Source().Picture;
    if (!Picture)
        return;
    // The picture's rectangle replaces the page's coordinates, and then the edits show them.
    Picture->GetFocusXY(vX1, vY1, vX2, vY2);
    FocusEditTekst();
}

void TFocusPage::RealiserFokus()
{
    if (TImagePic* Picture = Source().Picture)
        Picture->NewFocusRect(vX1, vY1, vX2, vY2);
}

void TFocusPage::FocusEditTekst()
{
    const std::array<int*, 4> V = Coordinates();
    for (std::size_t I = 0; I < 4; ++I)
        Edits[I]->ShowValue(*V[I]);
    ShowSize();
}

void TFocusPage::ShowSize()
{
    // The difference is taken in 64 bits so it cannot overflow int. A rectangle with X2 below X1
    // shows a negative width.
    BreddeFelt->setText(QString::number(qint64(vX2) - vX1));
    HojdeFelt->setText(QString::number(qint64(vY2) - vY1));
}

void TFocusPage::Typed(int Field, int Value)
{
    *Coordinates()[std::size_t(Field)] = Value;
    ShowSize();
    TImagePic* Picture = Source().Picture;
    // With auto on, the picture's rectangle follows every typed value, but only while the picture
    // reports Selected. With auto off, the page only reports a change.
    if (Picture && AutoFocus && Picture->Selected())
        Picture->NewFocusRect(vX1, vY1, vX2, vY2);
    if (!AutoFocus)
        Changed();
}

void TFocusPage::ApplyAsTyped()
{
    FocusEditTekst();
    // Re-sends X1 through Typed, so toolbar changes follow the same apply-or-report rule as
    // typing, including the Selected check.
    Typed(0, vX1);
}

void TFocusPage::Stepped()
{
    // Unlike Typed, stepping with auto on writes to the picture without checking Selected.
    FocusEditTekst();
    if (AutoFocus)
        RealiserFokus();
    else
        Changed();
}

void TFocusPage::Resize(int Anchor)
{
    if (Anchor < 0 || Anchor > 8)
        return;
    // Example with Interval 10: the top-left button grows 0,0,100,100 to -10,-10,100,100, and
    // shrinks it to 10,10,100,100.
    const int D = FormindskItem->isChecked() ? -Interval : Interval;
    const std::array<int*, 4> V = Coordinates();
    // The centre button moves all four sides by the step at once: outward when growing, inward
    // when shrinking.
    for (std::size_t I = 0; I < 4; ++I)
        *V[I] += Grow[Anchor][I] * D;
    Stepped();
}

void TFocusPage::Move(int Direction)
{
    if (Direction < 0 || Direction > 7)
        return;
    // Example: direction 4 (up-left) with Interval 5 shifts the whole rectangle by -5, -5 and
    // keeps its size.
    const int Dx = Moves[Direction][0] * Interval;
    const int Dy = Moves[Direction][1] * Interval;
    vX1 += Dx;
    vX2 += Dx;
    vY1 += Dy;
    vY2 += Dy;
    Stepped();
}

// ---- the toolbar ----

void TFocusPage::PictureDimensions()
{
    // Without a picture the size comes from OnNewPictureSize. With neither, the default QSize is
    // (-1, -1), which gives X2 and Y2 of -1.
    QSize Size;
    if (const TImagePic* Picture = Source().Picture)
        Size = QSize(Picture->Picture().Width(), Picture->Picture().Height());
    else if (OnNewPictureSize)
        Size = OnNewPictureSize();
    vX1 = 0;
    vY1 = 0;
    vX2 = Size.width();
    vY2 = Size.height();
    ApplyAsTyped();
}

void TFocusPage::HeightAsWidth()
{
    // Example: 10,20,110,50 becomes 10,20,110,120, a 100 by 100 square.
    vY2 = vY1 + (vX2 - vX1);
    ApplyAsTyped();
}

void TFocusPage::WidthAsHeight()
{
    vX2 = vX1 + (vY2 - vY1);
    ApplyAsTyped();
}

void TFocusPage::SpecialBorderArea()
{
    // Without a picture the coordinates stay as they are but still go through the apply-as-typed
    // path.
    if (const TImagePic* Picture = Source().Picture)
        Picture->GetRammeXY(vX1, vY1, vX2, vY2);
    ApplyAsTyped();
}

void TFocusPage::FokuserObjekt()
{
    TImagePic* Picture = Source().Picture;
    if (!Picture)
        return;
    // Reads the focus, calls MoveRtoFocusR on the picture, reads the result again and writes it
    // back, so the page and the picture end up with the same rectangle.
    HentFokus();
    Picture->MoveRtoFocusR();
    HentFokus();
    RealiserFokus();
}

// ---- the memory and the page's own get and set ----

void TFocusPage::Gem()
{
    gX1 = vX1;
    gY1 = vY1;
    gX2 = vX2;
    gY2 = vY2;
    // Shows the stored corners as X1,Y1,X2,Y2, for example 0,0,640,480.
    Hukommelse->setText(QStringLiteral("%1,%2,%3,%4").arg(gX1).arg(gY1).arg(gX2).arg(gY2));
}

void TFocusPage::HentGemt()
{
    // A recall is applied to the picture at once, whatever the auto box says.
    vX1 = gX1;
    vY1 = gY1;
    vX2 = gX2;
    vY2 = gY2;
    FocusEditTekst();
    RealiserFokus();
}

void TFocusPage::HentKnapClick()
{
    // Without a picture, Get does nothing, not even Settled.
    if (!Source().Picture)
        return;
    HentFokus();
    Settled();
}

void TFocusPage::SaetKnapClick()
{
    // Set takes the edits' current values rather than only what Typed stored, then applies them
    // and settles.
    const std::array<int*, 4> V = Coordinates();
    for (std::size_t I = 0; I < 4; ++I)
        *V[I] = Edits[I]->Value();
    RealiserFokus();
    Settled();
}

// The picture passed in is ignored; reading and writing go through Source().Picture.
void TFocusPage::Hent(TImagePic&)
{
    HentFokus();
}

void TFocusPage::Realiser(TImagePic&)
{
    RealiserFokus();
}

// Showing the tool rereads the rectangle from the active picture.
void TFocusPage::ToolShown(int)
{
    HentFokus();
}
