// The tool bars: the "Redskaber" page of the tool book (tools, pen width, canvas styles, the
// colour rule and the object page), the "Andre funktioner" page (clip check boxes and the
// hexadecimal colour name) and the five pages of the tool line. Every button shows its
// command and follows the command's enabled and checked state.
#include "app/CommandIcons.h"
#include "app/Main.h"
#include "app/VimloUnit.h"
#include "controls/ColorPan.h"
#include "controls/DigitsEdit.h"
#include "controls/LateControls.h"
#include "util/AlmenX.h"
#include "util/Utf8.h"
#include "windows/FlytUnit.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Side in pixels of each tool book button; the square colour fields of the "Redskaber" page get
// the same size.
constexpr int BookButton = 28; // buttons of the tool book
constexpr int LineButton = 26; // buttons of the tool line
// Icon edge in pixels for the command, pen width and object indicator buttons. It leaves 8 pixels
// of a 28 pixel book button and 6 of a 26 pixel line button around the icon.
constexpr int IconSide = 20;

// Builds a square, icon-only button for the command Name and gives it the object name Name plus
// "Button", so "ARekt" gives "ARektButton". The command supplies the icon, the enabled and checked
// state and the click handling. If Main has no action by that name, the button gets no default
// action and so has no icon and no command. NoFocus means a click leaves the keyboard focus where
// it was.
QToolButton* CommandButton(TMainform& Main, QWidget* Parent, const char* Name, int Side)
{
    auto* Button = new QToolButton(Parent);
    Button->setObjectName(U(Name) + QStringLiteral("Button"));
    if (TMainAction* A = Main.Action(U(Name)))
        Button->setDefaultAction(A);
    Button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Button->setAutoRaise(true);
    Button->setIconSize(QSize(IconSide, IconSide));
    Button->setFixedSize(Side, Side);
    Button->setFocusPolicy(Qt::NoFocus);
    return Button;
}

// A bold label with only its object name set; no text is given here.
QLabel* Caption(QWidget* Parent, const char* Name)
{
    auto* Label = new QLabel(Parent);
    Label->setObjectName(U(Name));
    QFont Font = Label->font();
    Font.setBold(true);
    Label->setFont(Font);
    return Label;
}

// A grid of command buttons, Columns wide; nullptr names leave a cell empty.
QWidget* ButtonGrid(TMainform& Main, QWidget* Parent, std::initializer_list<const char*> Names, int Columns)
{
    auto* Grid = new QWidget(Parent);
    auto* Layout = new QGridLayout(Grid);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(1);
    int I = 0;
    for (const char* Name : Names) {
        if (Name)
            Layout->addWidget(CommandButton(Main, Grid, Name, BookButton), I / Columns, I % Columns);
        ++I;
    }
    return Grid;
}

// A column: a caption above its content.
QWidget* Group(QWidget* Parent, const char* LabelName, std::initializer_list<QWidget*> Content)
{
    auto* Box = new QFrame(Parent);
    Box->setFrameShape(QFrame::StyledPanel);
    auto* Layout = new QVBoxLayout(Box);
    Layout->setContentsMargins(4, 2, 4, 4);
    Layout->setSpacing(3);
    Layout->addWidget(Caption(Box, LabelName));
    for (QWidget* W : Content)
        Layout->addWidget(W);
    // The trailing stretch keeps the caption and content at the top when the group is taller than
    // its content, for example when a neighbouring group in the row is taller.
    Layout->addStretch(1);
    return Box;
}

QFrame* Separator(QWidget* Parent)
{
    auto* Line = new QFrame(Parent);
    Line->setFrameShape(QFrame::VLine);
    Line->setFrameShadow(QFrame::Sunken);
    return Line;
}

// Wraps NewDigitsEdit, which takes MaxLength characters and Width pixels, and names the result so
// it can be found by object name.
QLineEdit* DigitsEdit(QWidget* Parent, const char* Name, int MaxLength, int Width)
{
    QLineEdit* Edit = NewDigitsEdit(Parent, MaxLength, Width);
    Edit->setObjectName(U(Name));
    return Edit;
}

TColorPan* ColourField(TMainform& Main, QWidget* Parent, const char* Name, int Side)
{
    // A colour panel set up with one field. Field 0 starts as clWhite, and its side is fixed to
    // Side pixels so it lines up with the buttons next to it.
    auto* Pan = new TColorPan(Parent);
    Pan->setObjectName(U(Name));
    Pan->SetAntalVandret(1);
    Pan->SetAntalLodret(1);
    Pan->SetAntalIalt(1);
    Pan->SetAntal(1);
    Pan->SetRammeFelt(&Main.Framme1);
    Pan->InitFarveFelt(0, clWhite);
    Pan->setFixedSize(Side, Side);
    return Pan;
}

// The pen width buttons " 1 " and "2" .. "8".
QWidget* PenWidthButtons(TMainform& Main, QWidget* Parent, int Columns, int Side)
{
    auto* Grid = new QWidget(Parent);
    auto* Layout = new QGridLayout(Grid);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(1);
    // Eight buttons, one per width. With Columns = 4 width 6 sits at row (6 - 1) / 4 = 1, column 5
    // % 4 = 1; with Columns = 8 all eight widths fit on one row.
    for (int K = 1; K <= 8; ++K) {
        auto* Button = new QToolButton(Grid);
        Button->setObjectName(QStringLiteral("PenWidth%1").arg(K));
        Button->setText(K == 1 ? QStringLiteral(" 1 ") : QString::number(K));
        Button->setIcon(CommandIcon(QStringLiteral("PenWidth%1").arg(K)));
        Button->setIconSize(QSize(IconSide, IconSide));
        Button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        Button->setToolTip(QString::number(K));
        Button->setAutoRaise(true);
        Button->setFixedSize(Side, Side);
        Button->setFocusPolicy(Qt::NoFocus);
        // K is captured by value, so each button passes its own width. Main is the context object,
        // so the connection is dropped when Main is destroyed.
        QObject::connect(Button, &QToolButton::clicked, &Main, [&Main, K] { Main.PenWidthButton(K); });
        Layout->addWidget(Button, (K - 1) / Columns, (K - 1) % Columns);
    }
    return Grid;
}

// The move buttons move the object while they are held.
void MakeMoveButton(TMainform& Main, QToolButton* Button, int Retning)
{
    // Press starts the move and release stops it; moveObject accepts only Retning values 1 to 4
    // and ignores any others.
    QObject::connect(Button, &QToolButton::pressed, &Main, [&Main, Retning] { Main.moveObject(Retning); });
    QObject::connect(Button, &QToolButton::released, &Main, [&Main] { Main.moveObjectStop(); });
}

// The row of buttons of a tool line page.
class TLineRow
{
public:
    // The layout is installed on Page, so Page must not already have a layout.
    TLineRow(TMainform& Main, QWidget* Page)
        : FMain(Main)
        , FPage(Page)
        , FLayout(new QHBoxLayout(Page))
    {
        FLayout->setContentsMargins(2, 1, 2, 1);
        FLayout->setSpacing(1);
    }
    // The closing stretch is added only when the row goes out of scope, so every Add must come
    // before the end of the block that owns the row. BuildToolLine gives each row its own block
    // for this reason.
    ~TLineRow() { FLayout->addStretch(1); }
    // Copying is deleted so the closing stretch can be added only once.
    TLineRow(const TLineRow&) = delete;
    TLineRow& operator=(const TLineRow&) = delete;

    TLineRow& Add(std::initializer_list<const char*> Names)
    {
        for (const char* Name : Names) {
            // Any name starting with '-' becomes a vertical separator. The names must not be null
            // here, unlike in ButtonGrid.
            if (Name[0] == '-')
                FLayout->addWidget(Separator(FPage));
            else
                FLayout->addWidget(CommandButton(FMain, FPage, Name, LineButton));
        }
        // Returns the row so calls can be chained, as in Line.Add(PenEdit1).Add(Separator(Page)).
        return *this;
    }
    TLineRow& Add(QWidget* W)
    {
        FLayout->addWidget(W);
        return *this;
    }
    // Like Add for a single name, but hands the button back so the caller can connect more signals
    // to it, as the move buttons need.
    QToolButton* Button(const char* Name)
    {
        QToolButton* Result = CommandButton(FMain, FPage, Name, LineButton);
        FLayout->addWidget(Result);
        return Result;
    }

private:
    TMainform& FMain;
    QWidget* FPage;
    QHBoxLayout* FLayout;
};

} // namespace

void TMainform::BuildToolBars()
{
    // The pages are built before ConnectToolBarFields, because it connects PenEdit, stepEdit,
    // Metapan and Transpan, which only exist once the pages are made.
    BuildToolsPage();
    BuildOtherPage();
    BuildIconStripClose();
    ConnectToolBarFields();
    // The tool line's buttons are made when it is first shown.
    bogLinje->installEventFilter(this);
}

void TMainform::EnsureToolLine()
{
    // The tool line is built at most once. The flag is set before building, so a call made during
    // the build returns at once.
    if (FToolLineBuilt)
        return;
    FToolLineBuilt = true;
    BuildToolLine();
    // The fields are connected before their texts are copied. The copy to PenEdit1 therefore
    // happens with its handler in place, which is why it is blocked below.
    ConnectToolLineFields();
    // Its fields show what their twins on the "Redskaber" page show.
    {
        // Without the blocker, the copied text would fire PenEdit1's new handler, which sets the
        // picture's pen width and writes the text back into PenEdit.
        const QSignalBlocker Block(PenEdit1);
        PenEdit1->setText(PenEdit->text());
    }
    // The tool line's colour fields take field 0 of the tool book's panels, which may have changed
    // since start-up.
    ColorPan1->FarveFelt(0, Metapan->GetColor(0));
    ColorPan2->FarveFelt(0, Transpan->GetColor(0));
    SetToolBarTexts();
    for (int I = 0; I < bogLinje->count(); ++I)
        ShowControlsMadeLate(*bogLinje->widget(I));
}

// The "Redskaber" page: the tool groups, the pen, the colour rule and the object page in a row.
void TMainform::BuildToolsPage()
{
    QWidget* ToolsPage = topBog->widget(tbRedskaber);
    auto* Panel = new QWidget(ToolsPage);
    Panel->setObjectName(QStringLiteral("RedskaberPanel"));
    auto* Row = new QHBoxLayout(Panel);
    Row->setContentsMargins(2, 2, 2, 2);
    Row->setSpacing(4);
    // Sixteen tools in 4 columns make a 4 by 4 grid. The nine special commands in 3 columns make 3
    // by 3, and the ten fade commands in 2 columns make five rows.
    Row->addWidget(Group(Panel, "LabelTools",
        { ButtonGrid(*this, Panel,
            { "AFocus", "ASelCopy", "ABlyant", "ARedBlyant", "AStreg", "ARekt", "ARektF", "ARundtRekt",
                "ARundtRektF", "AEllipse", "AEllipseF", "APoly", "APolyF", "AFyld", "AFyldTil", "ASpray" },
            4) }));
    Row->addWidget(Group(Panel, "LabelSpecial",
        { ButtonGrid(*this, Panel,
            { "ARamme", "ARammeArt", "ARammeArtF", "APil", "APilF", "ATekst", "APixelInfo", "AOmrids",
                "AOmridsAlt" },
            3) }));
    Row->addWidget(Group(Panel, "LabelFade",
        { ButtonGrid(*this, Panel,
            { "FadeAction1", "FadeAction2", "FadeAction3", "FadeAction4", "FadeAction5", "FadeAction6",
                "FadeAction7", "FadeAction8", "FadeAction9", "FadeAction10" },
            2) }));

    Row->addWidget(PenGroup(Panel));
    Row->addWidget(ColourRuleGroup(Panel));
    Row->addWidget(BuildObjectBook(Panel));
    Row->addStretch(1);

    // The panel goes in at index 1 of the page's box layout, after whatever sits at index 0.
    // Without a box layout it stays a plain child of the page, and it needs show() because a child
    // added to a visible widget stays hidden.
    if (auto* PageLayout = qobject_cast<QBoxLayout*>(ToolsPage->layout()))
        PageLayout->insertWidget(1, Panel, 0, Qt::AlignTop | Qt::AlignLeft);
    else
        Panel->show();
}

// The pen: widths, the width field, the pen and brush styles.
QWidget* TMainform::PenGroup(QWidget* Panel)
{
    // Sets the member PenEdit, which ConnectToolBarFields and the pen width code reach later.
    PenEdit = DigitsEdit(Panel, "PenEdit", 2, 36);
    auto* PenRow = new QWidget(Panel);
    auto* PenRowLayout = new QHBoxLayout(PenRow);
    PenRowLayout->setContentsMargins(0, 0, 0, 0);
    // Four columns put the eight widths in two rows of four, with the width field to their right.
    PenRowLayout->addWidget(PenWidthButtons(*this, PenRow, 4, BookButton));
    PenRowLayout->addWidget(PenEdit, 0, Qt::AlignTop);
    PenRowLayout->addStretch(1);
    return Group(Panel, "Label13",
        { PenRow, Caption(Panel, "Label14"),
            ButtonGrid(*this, Panel, { "ASolid", "ADot", "ADash", "ADashDot", "ADashDotDot" }, 5),
            ButtonGrid(*this, Panel,
                { "ASolidB", "AHorizontal", "AVertical", "AFDiagonal", "ABDiagonal", "ACross", "ADiagCross" },
                4) });
}

// The colour rule of placing objects, with the specific and the transparent colour.
QWidget* TMainform::ColourRuleGroup(QWidget* Panel)
{
    // Sets the members Metapan and Transpan, which ShowMetaFarve, TransColorFraBox and
    // ConnectColourField use.
    Metapan = ColourField(*this, Panel, "Metapan", BookButton);
    Transpan = ColourField(*this, Panel, "Transpan", BookButton);
    auto* RuleGrid = new QWidget(Panel);
    auto* RuleLayout = new QGridLayout(RuleGrid);
    RuleLayout->setContentsMargins(0, 0, 0, 0);
    RuleLayout->setSpacing(1);
    // A 3 by 3 grid. Row 0 holds the three rules. Row 1 holds the specific colour with the
    // colour-box and pick commands, and row 2 holds the transparent colour with its two commands.
    RuleLayout->addWidget(CommandButton(*this, RuleGrid, "AMetaNormal", BookButton), 0, 0);
    RuleLayout->addWidget(CommandButton(*this, RuleGrid, "AMetaFarve", BookButton), 0, 1);
    RuleLayout->addWidget(CommandButton(*this, RuleGrid, "AMetaNotFarve", BookButton), 0, 2);
    RuleLayout->addWidget(Metapan, 1, 0);
    RuleLayout->addWidget(CommandButton(*this, RuleGrid, "AMetaBox", BookButton), 1, 1);
    RuleLayout->addWidget(CommandButton(*this, RuleGrid, "AMetaPick", BookButton), 1, 2);
    RuleLayout->addWidget(Transpan, 2, 0);
    RuleLayout->addWidget(CommandButton(*this, RuleGrid, "ATransColor", BookButton), 2, 1);
    RuleLayout->addWidget(CommandButton(*this, RuleGrid, "ASetColorFromPic", BookButton), 2, 2);
    return Group(Panel, "Label16", { RuleGrid });
}

// The object page: the move buttons, the step, the object indicator and the position fields.
QWidget* TMainform::BuildObjectBook(QWidget* Panel)
{
    auto* ObjectBook = new QTabWidget(Panel);
    ObjectBook->setObjectName(QStringLiteral("ObjektBog"));
    ObjectBook->setDocumentMode(true);
    // Made without a parent; addTab reparents it to the tab widget.
    auto* ObjectPage = new QWidget;
    ObjectPage->setObjectName(QStringLiteral("ObjektSide"));
    auto* ObjectLayout = new QGridLayout(ObjectPage);
    ObjectLayout->setContentsMargins(2, 2, 2, 2);
    ObjectLayout->setSpacing(1);
    ObjectLayout->addWidget(Caption(ObjectPage, "Label15"), 0, 0, 1, 6);
    ObjectLayout->addWidget(CommandButton(*this, ObjectPage, "Action1", BookButton), 1, 0);
    ObjectLayout->addWidget(CommandButton(*this, ObjectPage, "Action2", BookButton), 1, 1);
    ObjectLayout->addWidget(CommandButton(*this, ObjectPage, "Action3", BookButton), 1, 2);
    // Retning is the direction number moveObject takes, where 1 is left, 2 right, 3 up and 4 down.
    // Row and Column place the four move buttons in a cross around row 3, column 1, where
    // ObjectFields puts ObjektReg.
    const struct
    {
        const char* Name;
        int Retning;
        int Row;
        int Column;
    } Moves[] { { "Action6", 3, 2, 1 }, { "Action4", 1, 3, 0 }, { "Action5", 2, 3, 2 },
        { "Action7", 4, 4, 1 } };
    for (const auto& M : Moves) {
        QToolButton* Button = CommandButton(*this, ObjectPage, M.Name, BookButton);
        MakeMoveButton(*this, Button, M.Retning);
        ObjectLayout->addWidget(Button, M.Row, M.Column);
    }
    ObjectFields(ObjectPage, ObjectLayout);
    // Row 6 is the first empty row under Finfo in row 5. Its stretch keeps the rows above packed
    // at the top.
    ObjectLayout->setRowStretch(6, 1);
    ObjectBook->addTab(ObjectPage, QStringLiteral("Objekt"));
    return ObjectBook;
}

void TMainform::ObjectFields(QWidget* ObjectPage, QGridLayout* ObjectLayout)
{
    // ObjektReg has no command; ShowObjektType gives it its icon and hints.
    ObjektReg = new QToolButton(ObjectPage);
    ObjektReg->setObjectName(QStringLiteral("ObjektReg"));
    ObjektReg->setIconSize(QSize(IconSide, IconSide));
    ObjektReg->setFixedSize(BookButton, BookButton);
    ObjektReg->setAutoRaise(true);
    ObjektReg->setFocusPolicy(Qt::NoFocus);
    ObjectLayout->addWidget(ObjektReg, 3, 1);
    stepEdit = DigitsEdit(ObjectPage, "stepEdit", 3, 40);
    // The step starts at 1, the same value moveObject falls back to when stepEdit does not exist.
    stepEdit->setText(QStringLiteral("1"));
    ObjectLayout->addWidget(Caption(ObjectPage, "LabelStep"), 1, 4, 1, 2);
    ObjectLayout->addWidget(CommandButton(*this, ObjectPage, "Action9", BookButton), 2, 3);
    ObjectLayout->addWidget(stepEdit, 2, 4);
    ObjectLayout->addWidget(CommandButton(*this, ObjectPage, "Action8", BookButton), 2, 5);
    Xedit = new QLineEdit(ObjectPage);
    Xedit->setObjectName(QStringLiteral("Xedit"));
    Yedit = new QLineEdit(ObjectPage);
    Yedit->setObjectName(QStringLiteral("Yedit"));
    // Read-only because the X and Y fields only show values that ShowObjectPosition writes into
    // them.
    for (QLineEdit* E : { Xedit, Yedit }) {
        E->setReadOnly(true);
        E->setFixedWidth(48);
    }
    ObjectLayout->addWidget(new QLabel(QStringLiteral("X"), ObjectPage), 3, 3, Qt::AlignRight);
    ObjectLayout->addWidget(Xedit, 3, 4);
    ObjectLayout->addWidget(new QLabel(QStringLiteral("Y"), ObjectPage), 4, 3, Qt::AlignRight);
    ObjectLayout->addWidget(Yedit, 4, 4);
    Finfo = new QLineEdit(ObjectPage);
    Finfo->setObjectName(QStringLiteral("Finfo"));
    Finfo->setReadOnly(true);
    ObjectLayout->addWidget(Finfo, 5, 0, 1, 6);
}

// The "Andre funktioner" page: the two check boxes and the hexadecimal colour field.
void TMainform::BuildOtherPage()
{
    QWidget* OtherPage = topBog->widget(tbAndre);
    auto* OtherLayout = new QGridLayout(OtherPage);
    ToolKnap09 = new QCheckBox(OtherPage);
    ToolKnap09->setObjectName(QStringLiteral("ToolKnap09"));
    // Each box starts from the current setting, and a toggle writes the new value back at once
    // with no confirm step.
    ToolKnap09->setChecked(Shared.gemKlip);
    connect(ToolKnap09, &QCheckBox::toggled, this, [this](bool On) { Shared.gemKlip = On; });
    ToolKnap08 = new QCheckBox(OtherPage);
    ToolKnap08->setObjectName(QStringLiteral("ToolKnap08"));
    ToolKnap08->setChecked(PasteAsElipse);
    connect(ToolKnap08, &QCheckBox::toggled, this, [this](bool On) { PasteAsElipse = On; });
    OtherLayout->addWidget(ToolKnap09, 0, 0, 1, 3);
    OtherLayout->addWidget(ToolKnap08, 1, 0, 1, 3);
    auto* InfoButton2 = new QPushButton(QStringLiteral("Information"), OtherPage);
    InfoButton2->setObjectName(QStringLiteral("infoButton2"));
    connect(InfoButton2, &QPushButton::clicked, this, [this] { infoButton2Click(); });
    OtherLayout->addWidget(InfoButton2, 2, 0);
    BuildHexField(OtherPage, OtherLayout);
}

void TMainform::BuildHexField(QWidget* OtherPage, QGridLayout* OtherLayout)
{
    auto* HexLabel = new QLabel(OtherPage);
    HexLabel->setObjectName(QStringLiteral("LabelHex"));
    OtherLayout->addWidget(HexLabel, 3, 0, 1, 3);
    HexEdit = new QLineEdit(OtherPage);
    HexEdit->setObjectName(QStringLiteral("HexEdit"));
    HexEdit->setMaxLength(7);
    HexEdit->setFixedWidth(80);
    // A command with Danish and English captions and empty hints; the button below shows it as
    // text only.
    TMainAction* Hex
        = AddAction(QStringLiteral("AHexColour"), { U("Udfør"), QString() }, { U("Execute"), QString() });
    // Enabled only while an OnHexColour handler is set, so the button greys out when nobody takes
    // the colour.
    Hex->OnUpdate = [this](TMainAction* Sender) { Sender->setEnabled(bool(OnHexColour)); };
    Hex->OnExecute = [this](TMainAction*) {
        int Red = 0, Green = 0, Blue = 0;
        // Text that HexColour cannot parse makes the command do nothing, with no message.
        if (OnHexColour && HexColour(HexEdit->text(), Red, Green, Blue))
            OnHexColour(this, Red, Green, Blue);
    };
    auto* HexButton = new QToolButton(OtherPage);
    HexButton->setObjectName(QStringLiteral("HexButton"));
    HexButton->setDefaultAction(Hex);
    HexButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    OtherLayout->addWidget(HexEdit, 4, 0);
    OtherLayout->addWidget(HexButton, 4, 1);
    OtherLayout->setColumnStretch(2, 1);
    OtherLayout->setRowStretch(5, 1);
    // Only hexadecimal digits stay in the field; Enter carries the colour out.
    connect(HexEdit, &QLineEdit::textChanged, this, [this](const QString& Text) {
        // Filter example: typing "1g2" keeps "12", and "a1B" stays as typed because both cases of
        // A to F pass.
        QString Kept;
        for (const QChar C : Text)
            if (C.isDigit() || (C.toUpper() >= u'A' && C.toUpper() <= u'F'))
                Kept += C;
        // Text is written back only when something was removed. That setText fires textChanged
        // again, but then Kept equals Text, so the handler stops after one extra pass. The cursor
        // is moved to the end.
        if (Kept != Text) {
            HexEdit->setText(Kept);
            HexEdit->setCursorPosition(int(Kept.size()));
        }
    });
    // Enter triggers the same action as the button, so OnExecute's checks apply to both.
    connect(HexEdit, &QLineEdit::returnPressed, Hex, &QAction::trigger);
}

// The tool line: one row of buttons per page.
void TMainform::BuildToolLine()
{
    {
        // The tools, the special commands and the fade commands on one row, with separators
        // between the groups.
        TLineRow Line(*this, bogLinje->widget(tlRedskaber));
        Line.Add({ "AFocus", "ASelCopy", "-", "ABlyant", "ARedBlyant", "AStreg", "ARekt", "ARektF",
            "ARundtRekt", "ARundtRektF", "AEllipse", "AEllipseF", "APoly", "APolyF", "AFyld", "AFyldTil",
            "ASpray", "-", "ARamme", "ARammeArt", "ARammeArtF", "APil", "APilF", "ATekst", "APixelInfo", "-",
            "FadeAction1", "FadeAction2", "FadeAction3", "FadeAction4", "FadeAction5", "FadeAction6",
            "FadeAction7", "FadeAction8", "FadeAction9", "FadeAction10" });
    }
    {
        QWidget* Page = bogLinje->widget(tlPen);
        TLineRow Line(*this, Page);
        Line.Add(Caption(Page, "Label3"));
        // Eight columns put all eight widths in a single row.
        Line.Add(PenWidthButtons(*this, Page, 8, LineButton));
        // Sets PenEdit1, which is null until the tool line is first built. That is why the code
        // that uses it checks for null or reaches it through a member pointer.
        PenEdit1 = DigitsEdit(Page, "PenEdit1", 2, 36);
        Line.Add(PenEdit1).Add(Separator(Page)).Add(Caption(Page, "Label4"));
        Line.Add({ "ASolid", "ADot", "ADash", "ADashDot", "ADashDotDot", "-", "ASolidB", "AHorizontal",
            "AVertical", "AFDiagonal", "ABDiagonal", "ACross", "ADiagCross" });
    }
    {
        QWidget* Page = bogLinje->widget(tlRealisering);
        TLineRow Line(*this, Page);
        // Colour fields 22 pixels wide, four less than a line button, so they fit inside the row's
        // height.
        ColorPan1 = ColourField(*this, Page, "ColorPan1", LineButton - 4);
        ColorPan2 = ColourField(*this, Page, "ColorPan2", LineButton - 4);
        Line.Add({ "AMetaNormal", "AMetaFarve", "AMetaNotFarve" })
            .Add(ColorPan1)
            .Add({ "AMetaBox", "AMetaPick" })
            .Add(ColorPan2)
            .Add({ "ATransColor", "ASetColorFromPic", "-", "Action1", "Action2", "Action3", "-" });
        // The order left, right, up, down gives the button order on the line. Line.Button returns
        // each button so MakeMoveButton can wire its press and release.
        const struct
        {
            const char* Name;
            int Retning;
        } LineMoves[] { { "Action4", 1 }, { "Action5", 2 }, { "Action6", 3 }, { "Action7", 4 } };
        for (const auto& M : LineMoves)
            MakeMoveButton(*this, Line.Button(M.Name), M.Retning);
        Line.Add({ "-", "Action9", "Action8" });
    }
    {
        TLineRow Line(*this, bogLinje->widget(tlBilledbehandling));
        Line.Add(
            { "AUndo", "ARedo", "-", "ACopy", "ACut", "APaste", "APasteTrans", "APasteRep", "APasteRepTrans",
                "ASelectAll", "ACutToFocus", "-", "AFlip1", "AFlip2", "ADrej1", "ADrej2", "ADrej3", "-",
                "AScale", "AScaleToWidth", "AScaleToHeight", "AFlyt", "-", "AMiniPix", "AFocusZoom" });
    }
    {
        TLineRow Line(*this, bogLinje->widget(tlFarvebehandling));
        Line.Add({ "AGray", "ARedu", "AColChange", "-", "AToning", "AToningDark", "-", "AIntfadeV",
            "AIntfadeL", "-", "AInverter", "-", "AOmrids", "AOmridsAlt", "-", "AReducer", "AAdjust" });
    }
}

// The close button of the icon colour strip.
void TMainform::BuildIconStripClose()
{
    // Nothing is added unless the strip exists and has a box layout to insert into.
    if (auto* StripLayout = iconRamme ? qobject_cast<QBoxLayout*>(iconRamme->layout()) : nullptr) {
        auto* Close = new QToolButton(iconRamme);
        Close->setObjectName(QStringLiteral("KnapCompo1"));
        Close->setIcon(Close->style()->standardIcon(QStyle::SP_TitleBarCloseButton));
        Close->setAutoRaise(true);
        Close->setFixedSize(18, 18);
        Close->setFocusPolicy(Qt::NoFocus);
        connect(Close, &QToolButton::clicked, this, [this] {
            iconRamme->hide();
            // Commands are updated after hiding the strip, so any command that depends on whether
            // it is shown is refreshed.
            UpdateActions();
        });
        // Index 0 puts the close button first in the strip, aligned right.
        StripLayout->insertWidget(0, Close, 0, Qt::AlignRight);
    }
}

// The fields' mirrors: the two pen width fields, the step field and the colour fields. The
// tool line's fields are reached through the members, as the line is made when first shown.
void TMainform::ConnectToolBarFields()
{
    // A member pointer is passed instead of PenEdit1's current value, which is still null here.
    // Each change reads the member at that moment and so finds the field once it exists.
    ConnectPenField(PenEdit, &TMainform::PenEdit1);
    // The step field keeps a byte value and gives it to the active picture.
    connect(stepEdit, &QLineEdit::textChanged, this, [this](const QString& Text) {
        const std::uint8_t Step = TAlmenX().EditByte(Text);
        // If EditByte gives another text than was typed, SetPenEditText replaces it. This fires
        // the handler once more with the normalised text, and that pass finds the text unchanged
        // and goes no further.
        SetPenEditText(stepEdit, QString::number(Step));
        if (GForm && GForm->Image)
            GForm->Image->SetMoveStep(Step);
        // The step also goes to the move window's step field whenever that window exists.
        if (Flytform)
            Flytform->SetStepText(QString::number(Step));
    });
    // A click on Metapan reads Metapan's field and copies it into ColorPan1, or does nothing to
    // the line when ColorPan1 is not made yet.
    ConnectColourField(Metapan, &TMainform::Metapan, &TMainform::ColorPan1);
    ConnectColourField(Transpan, &TMainform::Transpan, &TMainform::ColorPan2);
}

void TMainform::ConnectToolLineFields()
{
    ConnectPenField(PenEdit1, &TMainform::PenEdit);
    // The line fields read their colours from the book panels, as the member pointers Metapan and
    // Transpan say, not from themselves.
    ConnectColourField(ColorPan1, &TMainform::Metapan, &TMainform::ColorPan1);
    ConnectColourField(ColorPan2, &TMainform::Transpan, &TMainform::ColorPan2);
}

// A pen width field sets the picture's pen width and the other field's text.
void TMainform::ConnectPenField(QLineEdit* Edit, QLineEdit* TMainform::*Other)
{
    connect(Edit, &QLineEdit::textChanged, this, [this, Edit, Other](const QString& Text) {
        TImagePic* Image = ActiveImage();
        // With no active picture, the typed width is neither applied nor copied to the other
        // field.
        if (!Image)
            return;
        Image->SetPenWidth(TAlmenX().EditByte(Text));
        Edit->setCursorPosition(int(Text.size()));
        // The copy goes through SetPenEditText, which skips equal text. The two fields' handlers
        // therefore stop after one round instead of calling each other without end.
        SetPenEditText(this->*Other, Text);
    });
}

// A click on a specific or transparent colour field puts its colour into the tool line's field
// (the field number is read from the tool book's panel, whichever of the two was clicked) and
// shows it in the colour box.
void TMainform::ConnectColourField(
    TColorPan* Clicked, TColorPan* TMainform::*Source, TColorPan* TMainform::*Target)
{
    // Assigning OnMus replaces any earlier handler on that panel.
    Clicked->OnMus = [this, Source, Target](TKnapPan*, TMouseButton Button, int FeltNr) {
        const TColor Colour = (this->*Source)->GetColor(FeltNr);
        // Target is still null before the tool line is built; the colour box is updated either
        // way.
        if (TColorPan* Line = this->*Target)
            Line->FarveFelt(0, Colour);
        ShowInColourBox(Button, Colour);
    };
}
