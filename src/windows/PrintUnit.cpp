/*
 * Lays out a picture on the printer's paper and previews the layout at one sixteenth of its size.
 * PrintLayout, CentreMargin and MovedMargin hold the arithmetic; the dialog reads the paper size,
 * the scale and the left and top margins from its edits, and UpdateLayout writes the printed size,
 * the right and bottom margins and the preview from them. Editing the left, top or scale field, a
 * size button, an arrow or a centre button each ends in UpdateLayout through the edits'
 * textChanged. The caller passes the picture with SetPicture and calls ShowModal.
 */
#include "windows/PrintUnit.h"

#include "controls/ArrowButton.h"
#include "platform/Graphics.h"
#include "platform/Messages.h"
#include "platform/Numerics.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <new>

namespace {

int ClampToInt(long long Value)
{
    // Keeps long-long results inside int: a margin below INT_MIN becomes INT_MIN.
    return int(std::clamp<long long>(Value, INT_MIN, INT_MAX));
}

// Value * Procent / 100 rounded to nearest, halves to even, without overflow.
int Scaled(int Value, int Procent)
{
    // 300 pixels at 50 % give 150.
    return Round(double(Value) * double(Procent) / 100.0);
}

int Sixteenth(int Value)
{
    // The preview's scale: 4800 paper units give 300 preview pixels.
    return Round(double(Value) / 16.0);
}

} // namespace

TPrintLayout PrintLayout(QSize Paper, QSize PictureSize, int Procent, int Left, int Top)
{
    // With paper 4800 by 6800, a 1000 by 800 picture at 200 %, left 160 and top 320: the picture
    // is 2000 by 1600, the right margin 4800 - 2160 = 2640 and the bottom 6800 - 1920 = 4880; the
    // preview paper is 300 by 425 and the preview picture sits at (10,20), 125 by 100.
    TPrintLayout Result;
    Result.Width = Scaled(PictureSize.width(), Procent);
    Result.Height = Scaled(PictureSize.height(), Procent);
    // Summed in long long so a large picture and margin cannot overflow int; a picture wider than
    // the paper gives a negative margin.
    Result.RightMargin = ClampToInt(Paper.width() - (static_cast<long long>(Result.Width) + Left));
    Result.BottomMargin = ClampToInt(Paper.height() - (static_cast<long long>(Result.Height) + Top));
    Result.PreviewPaper = QSize(Sixteenth(Paper.width()), Sixteenth(Paper.height()));
    Result.PreviewPicture
        = QRect(Sixteenth(Left), Sixteenth(Top), Sixteenth(Result.Width), Sixteenth(Result.Height));
    return Result;
}

int CentreMargin(int Paper, int Picture)
{
    // Paper 5 and picture 2 give 1; paper 100 and picture 301 give -100, not -101.
    return ClampToInt((static_cast<long long>(Paper) - Picture) / 2); // rounds toward zero
}

int MovedMargin(int Margin, int Step)
{
    // A move never leaves a margin below 0: a margin of 30 moved by -50 becomes 0.
    return std::max(0, ClampToInt(static_cast<long long>(Margin) + Step));
}

// ---- preview ----

TPrintPreview::TPrintPreview(QWidget* Parent)
    : QWidget(Parent)
{
    // paintEvent fills every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPrintPreview::SetPicture(const QImage& Picture)
{
    FPicture = Picture;
    update();
}

void TPrintPreview::SetLayout(QSize Paper, const QRect& Picture)
{
    // Negative sizes count as 0, and the widget is kept at least 1 by 1.
    FPaper = QSize(std::max(Paper.width(), 0), std::max(Paper.height(), 0));
    FPictureRect = Picture;
    setFixedSize(FPaper.expandedTo(QSize(1, 1)));
    update();
}

void TPrintPreview::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    Painter.fillRect(rect(), Qt::white);
    // Nothing is drawn for an empty picture or a rectangle with no width or height.
    if (!FPicture.isNull() && FPictureRect.width() > 0 && FPictureRect.height() > 0)
        Painter.drawImage(FPictureRect, FPicture);
    Painter.setPen(Qt::black);
    // Shrunk by one so the right and bottom lines fall inside the widget.
    Painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- dialog ----

TPrintform::TPrintform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Udskriv billede"), QStringLiteral("Print picture"))
{
    setWindowFlags(Qt::Dialog);
    BuildWhenNeeded();
    // Before the build there are no step buttons, so this only stores 50; BuildControls checks the
    // matching button.
    SetflytInterval(50);
    SetSprog(Context.Engelsk());
}

TPrintform::~TPrintform() = default;

namespace {

QLineEdit* NewEdit(bool Editable, int MaxLength = 0)
{
    auto* Edit = new QLineEdit;
    // Read-only fields show results: they take no focus and wear the window's background.
    Edit->setReadOnly(!Editable);
    Edit->setFixedWidth(64);
    Edit->setAlignment(Qt::AlignRight);
    if (MaxLength > 0)
        Edit->setMaxLength(MaxLength);
    if (!Editable) {
        Edit->setFocusPolicy(Qt::NoFocus);
        Edit->setStyleSheet(QStringLiteral("QLineEdit { background: palette(window); }"));
    }
    return Edit;
}

// The characters of the longest margin: a minus and the ten digits of an int.
constexpr int MarginLength = 11;

} // namespace

void TPrintform::BuildControls()
{
    // The margins hold every value the centring and the move buttons can give them, down to
    // a large picture's negative margin, so the number shown is the number used.
    FEdit1 = NewEdit(true, MarginLength);
    FEdit2 = NewEdit(true, MarginLength);
    FEdit3 = NewEdit(false);
    FEdit4 = NewEdit(false);
    // The scale field takes at most 4 digits too, so at most 9999 %.
    FEdit5 = NewEdit(true, 4); // at most 9999 copies
    FEdit5->setText(QStringLiteral("1"));
    FEdit6 = NewEdit(false);
    FEdit7 = NewEdit(false);
    FEdit8 = NewEdit(false);
    FEdit9 = NewEdit(false);
    FEditProcent = NewEdit(true, 4);

    QGroupBox* PictureBox = PictureGroup();
    QGroupBox* MarginBox = MarginGroup();
    QGroupBox* InfoBox = InfoGroup();
    QScrollArea* PreviewScroll = PreviewArea();
    QHBoxLayout* ButtonRow = Buttons();

    auto* LeftColumn = new QVBoxLayout;
    LeftColumn->addWidget(PictureBox);
    LeftColumn->addWidget(MarginBox);
    LeftColumn->addWidget(InfoBox);
    LeftColumn->addStretch();
    auto* Columns = new QHBoxLayout;
    Columns->addLayout(LeftColumn);
    Columns->addWidget(PreviewScroll, 1);
    auto* Whole = new QVBoxLayout(this);
    Whole->addLayout(Columns);
    Whole->addLayout(ButtonRow);

    // The copies take no part in the layout.
    for (QLineEdit* Edit : { FEdit1, FEdit2, FEditProcent })
        connect(Edit, &QLineEdit::textChanged, this, [this] { UpdateLayout(); });
    // Checks the step button of the interval stored before the build.
    SetflytInterval(FflytInterval);
}

QWidget* TPrintform::Texted(QWidget* Control, const char* Danish, const char* English)
{
    // Kept so SetSprog can set the text of every control made through here in either language.
    FTexts.push_back({ Control, QString::fromUtf8(Danish), QString::fromUtf8(English) });
    return Control;
}

QLabel* TPrintform::TextLabel(const char* Danish, const char* English)
{
    return static_cast<QLabel*>(Texted(new QLabel, Danish, English));
}

// Picture and paper: size, copies.
QGroupBox* TPrintform::PictureGroup()
{
    auto* PictureBox
        = static_cast<QGroupBox*>(Texted(new QGroupBox, "Billede og papir", "Picture and paper"));
    auto* PictureGrid = new QGridLayout(PictureBox);
    PictureGrid->addWidget(TextLabel("Størrelse", "Size"), 0, 0);
    auto* ProcentRow = new QHBoxLayout;
    ProcentRow->addWidget(FEditProcent);
    ProcentRow->addWidget(new QLabel(QStringLiteral("%")));
    ProcentRow->addStretch();
    PictureGrid->addLayout(ProcentRow, 0, 1);
    auto* SizeGrid = new QGridLayout;
    SizeGrid->setSpacing(2);
    const int Sizes[] = { 25, 50, 100, 200, 300, 400, 500, 600 };
    // Two rows of four: 200 % (I = 3) is row 0, column 3, and 300 % (I = 4) is row 1, column 0.
    for (int I = 0; I < 8; ++I) {
        auto* Button = new QPushButton(QString::number(Sizes[I]) + u'%');
        Button->setFixedWidth(52);
        Button->setAutoDefault(false);
        connect(Button, &QPushButton::clicked, this,
            [this, Size = Sizes[I]] { FEditProcent->setText(QString::number(Size)); });
        FSizeButtons.push_back(Button);
        SizeGrid->addWidget(Button, I / 4, I % 4);
    }
    PictureGrid->addLayout(SizeGrid, 1, 0, 1, 2);
    PictureGrid->addWidget(TextLabel("Antal kopier", "Number of copies"), 2, 0);
    PictureGrid->addWidget(FEdit5, 2, 1, Qt::AlignLeft);
    return PictureBox;
}

// Margins: the four edits, the move buttons and the centre buttons.
QGroupBox* TPrintform::MarginGroup()
{
    auto* MarginBox = static_cast<QGroupBox*>(Texted(new QGroupBox, "Margner", "Margins"));
    auto* MarginGrid = new QGridLayout(MarginBox);
    MarginGrid->addWidget(TextLabel("Venstre", "Left"), 0, 0);
    MarginGrid->addWidget(FEdit1, 0, 1);
    MarginGrid->addWidget(TextLabel("Højre", "Right"), 0, 2);
    MarginGrid->addWidget(FEdit3, 0, 3);
    MarginGrid->addWidget(TextLabel("Top", "Top"), 1, 0);
    MarginGrid->addWidget(FEdit2, 1, 1);
    MarginGrid->addWidget(TextLabel("Bund", "Bottom"), 1, 2);
    MarginGrid->addWidget(FEdit4, 1, 3);
    MarginGrid->addWidget(TextLabel("Flyt billede", "Move picture"), 2, 0, 1, 4);
    MarginGrid->addLayout(MoveButtons(), 3, 0, 1, 4);
    return MarginBox;
}

// The step buttons, the four arrows and the two centre buttons.
QHBoxLayout* TPrintform::MoveButtons()
{
    auto* StepRow = new QVBoxLayout;
    for (int Step : { 10, 50, 100 }) {
        auto* Button = new QPushButton(QString::number(Step));
        Button->setCheckable(true);
        Button->setAutoDefault(false);
        Button->setFixedWidth(44);
        // A click on the checked button unchecks it; SetflytInterval checks it again, so one
        // button stays checked.
        connect(Button, &QPushButton::clicked, this, [this, Step] { SetflytInterval(Step); });
        FStepButtons.push_back(Button);
        StepRow->addWidget(Button);
    }
    FLeftKnap = NewArrowButton(Qt::LeftArrow, 28);
    FRightKnap = NewArrowButton(Qt::RightArrow, 28);
    FUpKnap = NewArrowButton(Qt::UpArrow, 28);
    FDownKnap = NewArrowButton(Qt::DownArrow, 28);
    connect(FLeftKnap, &QToolButton::clicked, this, [this] { MoveLeft(); });
    connect(FRightKnap, &QToolButton::clicked, this, [this] { MoveRight(); });
    connect(FUpKnap, &QToolButton::clicked, this, [this] { MoveUp(); });
    connect(FDownKnap, &QToolButton::clicked, this, [this] { MoveDown(); });
    auto* Cross = new QGridLayout;
    Cross->setSpacing(2);
    Cross->addWidget(FUpKnap, 0, 1);
    Cross->addWidget(FLeftKnap, 1, 0);
    Cross->addWidget(FRightKnap, 1, 2);
    Cross->addWidget(FDownKnap, 2, 1);
    // Both centre buttons get their text through SetSprog.
    FcentHknap = static_cast<QPushButton*>(Texted(new QPushButton, "Centrer vandret", "Center horizontally"));
    FcentVknap = static_cast<QPushButton*>(Texted(new QPushButton, "Centrer lodret", "Center vertically"));
    FcentHknap->setAutoDefault(false);
    FcentVknap->setAutoDefault(false);
    connect(FcentHknap, &QPushButton::clicked, this, [this] { CentreHorizontally(); });
    connect(FcentVknap, &QPushButton::clicked, this, [this] { CentreVertically(); });
    auto* CentreColumn = new QVBoxLayout;
    CentreColumn->addWidget(FcentHknap);
    CentreColumn->addWidget(FcentVknap);
    CentreColumn->addStretch();
    auto* MoveRow = new QHBoxLayout;
    MoveRow->addLayout(StepRow);
    MoveRow->addLayout(Cross);
    MoveRow->addSpacing(8);
    MoveRow->addLayout(CentreColumn);
    MoveRow->addStretch();
    return MoveRow;
}

// Information: the paper's size and the printed picture's size beside it.
QGroupBox* TPrintform::InfoGroup()
{
    auto* InfoBox = static_cast<QGroupBox*>(Texted(new QGroupBox, "Information", "Information"));
    auto* InfoGrid = new QGridLayout(InfoBox);
    InfoGrid->addWidget(TextLabel("Bredde", "Width"), 0, 0);
    InfoGrid->addWidget(FEdit7, 0, 1);
    InfoGrid->addWidget(FEdit6, 0, 2);
    InfoGrid->addWidget(TextLabel("Højde", "Height"), 1, 0);
    InfoGrid->addWidget(FEdit8, 1, 1);
    InfoGrid->addWidget(FEdit9, 1, 2);
    InfoGrid->setColumnStretch(3, 1);
    return InfoBox;
}

// The preview, scrolled when a fine printer makes the paper large.
QScrollArea* TPrintform::PreviewArea()
{
    FPreview = new TPrintPreview;
    auto* PreviewScroll = new QScrollArea;
    PreviewScroll->setWidget(FPreview);
    PreviewScroll->setAlignment(Qt::AlignCenter);
    PreviewScroll->setMinimumSize(240, 330);
    PreviewScroll->setMaximumSize(360, 470);
    PreviewScroll->setBackgroundRole(QPalette::Dark);
    return PreviewScroll;
}

QHBoxLayout* TPrintform::Buttons()
{
    FokKnap = static_cast<QPushButton*>(Texted(new QPushButton, "Udskriv", "Print"));
    FcancelKnap = static_cast<QPushButton*>(Texted(new QPushButton, "Annuller", "Cancel"));
    FokKnap->setDefault(true);
    connect(FokKnap, &QPushButton::clicked, this, &QDialog::accept);
    connect(FcancelKnap, &QPushButton::clicked, this, &QDialog::reject);
    auto* ButtonRow = new QHBoxLayout;
    ButtonRow->addStretch();
    ButtonRow->addWidget(FokKnap);
    ButtonRow->addWidget(FcancelKnap);
    return ButtonRow;
}

void TPrintform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    for (const TText& T : FTexts) {
        const QString& S = Engelsk ? T.English : T.Danish;
        // Each control is tried as group box, label and push button in turn; the first match takes
        // the text.
        if (auto* Box = qobject_cast<QGroupBox*>(T.Control))
            Box->setTitle(S);
        else if (auto* Label = qobject_cast<QLabel*>(T.Control))
            Label->setText(S);
        else if (auto* Button = qobject_cast<QPushButton*>(T.Control))
            Button->setText(S);
    }
}

void TPrintform::SetflytInterval(int Value)
{
    FflytInterval = Value;
    for (QPushButton* Button : FStepButtons)
        Button->setChecked(Button->text().toInt() == Value);
}

void TPrintform::SetPicture(const TBitmap& Picture)
{
    EnsureBuilt();
    FPictureSize = QSize(Picture.Width(), Picture.Height());
    FPreview->SetPicture(Picture.Image());
    // The printed size, the margins and the preview follow the new picture.
    UpdateLayout();
}

int TPrintform::Value(QLineEdit* Edit) const
{
    return FPF.EditInteger(Edit->text());
}

void TPrintform::UpdateLayout()
{
    EnsureBuilt();
    // The paper size is read from the two read-only paper fields.
    const QSize Paper(Value(FEdit7), Value(FEdit8));
    const TPrintLayout L
        = PrintLayout(Paper, FPictureSize, Value(FEditProcent), Value(FEdit1), Value(FEdit2));
    FEdit6->setText(QString::number(L.Width));
    FEdit9->setText(QString::number(L.Height));
    FEdit3->setText(QString::number(L.RightMargin));
    FEdit4->setText(QString::number(L.BottomMargin));
    FPreview->SetLayout(L.PreviewPaper, L.PreviewPicture);
}

void TPrintform::SetMargins(int Left, int Top)
{
    // Each field that changes updates the layout on its own.
    FEdit1->setText(QString::number(Left));
    FEdit2->setText(QString::number(Top));
}

void TPrintform::MoveLeft()
{
    EnsureBuilt();
    // The top margin also passes through MovedMargin, so a negative top becomes 0 with any
    // horizontal move; the other three moves treat the left margin alike.
    SetMargins(MovedMargin(Value(FEdit1), -FflytInterval), MovedMargin(Value(FEdit2), 0));
}

void TPrintform::MoveRight()
{
    EnsureBuilt();
    SetMargins(MovedMargin(Value(FEdit1), FflytInterval), MovedMargin(Value(FEdit2), 0));
}

void TPrintform::MoveUp()
{
    EnsureBuilt();
    SetMargins(MovedMargin(Value(FEdit1), 0), MovedMargin(Value(FEdit2), -FflytInterval));
}

void TPrintform::MoveDown()
{
    EnsureBuilt();
    SetMargins(MovedMargin(Value(FEdit1), 0), MovedMargin(Value(FEdit2), FflytInterval));
}

void TPrintform::CentreHorizontally()
{
    EnsureBuilt();
    // Uses the paper width and the printed width UpdateLayout last wrote: paper 4800 and picture
    // 2000 give a left margin of 1400.
    FEdit1->setText(QString::number(CentreMargin(Value(FEdit7), Value(FEdit6))));
}

void TPrintform::CentreVertically()
{
    EnsureBuilt();
    FEdit2->setText(QString::number(CentreMargin(Value(FEdit8), Value(FEdit9))));
}

int TPrintform::ShowModal()
{
    EnsureBuilt();
    // The hook stands in for the user and replaces exec.
    if (OnShowModal)
        return OnShowModal(this);
    return exec();
}
