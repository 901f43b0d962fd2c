/*
 * Builds the sheet for new pictures. On the left is a group of five digit fields (width, height,
 * count and two margins), six quick-size buttons, a file-type radio group and a palette check box.
 * On the right is a column of three file buttons bound to the main window's actions. The
 * constructor lays all of this out, binds whichever actions already exist and sets the texts in
 * the main window's language; SetSprog can be called again later to switch the language. The
 * palette check box is visible only while the third file type is chosen, and filtypeBoxClick keeps
 * it that way after each click and each SetFileType.
 */
#include "app/NewSheet.h"

#include "app/Main.h"
#include "controls/DigitsEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Each value becomes a square quick size.
const int QuickSizeValues[] = { 16, 32, 64, 100, 200, 400 };
// The index order matches the button ids in FFileTypes, so FileType 2 is "ico".
const char* const FileTypeNames[] = { "bmp", "jpg", "ico" };

// The buttons are text-only with a fixed height and at least 110 pixels wide, so the file buttons
// line up in their column.
QToolButton* MakeActionButton(QWidget* Parent)
{
    auto* Button = new QToolButton(Parent);
    Button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Button->setMinimumWidth(110);
    return Button;
}

} // namespace

TNewSheet::TNewSheet(TMainform& Main)
    : FMain(Main)
{
    setObjectName(QStringLiteral("NewSheet"));
    NewGroup = new QGroupBox(this);
    auto* Grid = new QGridLayout(NewGroup);
    Grid->setContentsMargins(6, 4, 6, 4);
    Grid->setHorizontalSpacing(6);
    Grid->setVerticalSpacing(3);

    // These defaults hold until LoadFromOptions runs: 400 by 200, one picture, and both margins
    // 12.
    Edit1 = MakeField(4);
    Edit1->setText(QStringLiteral("400"));
    Edit2 = MakeField(4);
    Edit2->setText(QStringLiteral("200"));
    Edit3 = MakeField(2);
    Edit3->setText(QStringLiteral("1"));
    Edit4 = MakeField(2);
    Edit4->setText(QStringLiteral("12"));
    Edit5 = MakeField(2);
    Edit5->setText(QStringLiteral("12"));
    QLineEdit* const Fields[] = { Edit1, Edit2, Edit3, Edit4, Edit5 };
    for (int I = 0; I < 5; ++I) {
        FLabels[I] = new QLabel(NewGroup);
        FLabels[I]->setBuddy(Fields[I]);
    }
    const char* const FieldNames[] = { "Edit1", "Edit2", "Edit3", "Edit4", "Edit5" };
    for (int I = 0; I < 5; ++I)
        Fields[I]->setObjectName(QString::fromLatin1(FieldNames[I]));

    // Width and height with the quick sizes beside them.
    Grid->addWidget(FLabels[0], 0, 0);
    Grid->addWidget(Edit1, 0, 1);
    Grid->addWidget(FLabels[1], 1, 0);
    Grid->addWidget(Edit2, 1, 1);
    auto* Quick = new QGridLayout;
    Quick->setSpacing(2);
    for (int I = 0; I < 6; ++I) {
        const int Size = QuickSizeValues[I];
        auto* Button = new QPushButton(QStringLiteral("%1x%1").arg(Size), NewGroup);
        Button->setObjectName(QStringLiteral("Quick%1").arg(Size));
        Button->setFocusPolicy(Qt::TabFocus);
        // Size is captured by value, so each button sets both fields to its own size.
        connect(Button, &QPushButton::clicked, this, [this, Size] {
            Edit1->setText(QString::number(Size));
            Edit2->setText(QString::number(Size));
        });
        QuickSizes.push_back(Button);
        // I / 3 and I % 3 give two rows of three; for example, 64 at index 2 goes to row 0, column
        // 2.
        Quick->addWidget(Button, I / 3, I % 3);
    }
    // The quick grid spans rows 0 to 1 and columns 2 to 3, beside the width and height fields.
    Grid->addLayout(Quick, 0, 2, 2, 2);
    Grid->addWidget(FLabels[2], 2, 0);
    Grid->addWidget(Edit3, 2, 1);
    Grid->addWidget(FLabels[3], 3, 0);
    Grid->addWidget(Edit4, 3, 1);
    Grid->addWidget(FLabels[4], 4, 0);
    Grid->addWidget(Edit5, 4, 1);

    filtypeBox = new QGroupBox(NewGroup);
    filtypeBox->setObjectName(QStringLiteral("filtypeBox"));
    auto* TypeRow = new QHBoxLayout(filtypeBox);
    TypeRow->setContentsMargins(6, 2, 6, 2);
    FFileTypes = new QButtonGroup(this);
    for (int I = 0; I < 3; ++I) {
        auto* Radio = new QRadioButton(QString::fromLatin1(FileTypeNames[I]), filtypeBox);
        FFileTypes->addButton(Radio, I);
        TypeRow->addWidget(Radio);
    }
    // bmp starts checked, so checkedId is not -1 after construction and palCheck stays hidden.
    FFileTypes->button(0)->setChecked(true);
    connect(FFileTypes, &QButtonGroup::idClicked, this, [this](int) { filtypeBoxClick(); });
    Grid->addWidget(filtypeBox, 2, 2, 2, 2);

    palCheck = new QCheckBox(NewGroup);
    palCheck->setObjectName(QStringLiteral("palCheck"));
    palCheck->setHidden(true);
    Grid->addWidget(palCheck, 4, 2, 1, 2);
    // Row 5 takes the spare height, which keeps the other rows at the top.
    Grid->setRowStretch(5, 1);

    // The file buttons beside the group.
    auto* Buttons = new QVBoxLayout;
    // The layout is kept so that AddButton can insert buttons later.
    FButtons = Buttons;
    Buttons->setSpacing(3);
    SaveAsButton = MakeActionButton(this);
    NewButton = MakeActionButton(this);
    OpenButton = MakeActionButton(this);
    Buttons->addWidget(SaveAsButton);
    Buttons->addWidget(NewButton);
    Buttons->addWidget(OpenButton);
    Buttons->addStretch(1);

    auto* Row = new QHBoxLayout(this);
    Row->setContentsMargins(4, 4, 4, 4);
    Row->addWidget(NewGroup);
    Row->addLayout(Buttons);
    Row->addStretch(1);

    // Buttons whose action does not exist yet stay unbound until BindActions is called again.
    BindActions();
    SetSprog(FMain.Engelsk());
}

void TNewSheet::AddButton(QWidget* Button)
{
    // count() - 1 is the index of the closing stretch. With three buttons and the stretch, count
    // is 4, so the new button goes in at index 3, under OpenButton.
    FButtons->insertWidget(FButtons->count() - 1, Button); // above the closing stretch
}

QLineEdit* TNewSheet::MakeField(int MaxLength)
{
    // Fields that allow more than two digits are 52 wide; the others are 36.
    return NewDigitsEdit(NewGroup, MaxLength, MaxLength > 2 ? 52 : 36);
}

void TNewSheet::BindActions()
{
    const std::pair<QToolButton*, const char*> Bindings[] = {
        { SaveAsButton, "ASaveVimloAs" },
        { NewButton, "ANewVimlo" },
        { OpenButton, "AOpenVimlo" },
    };
    for (const auto& [Button, Name] : Bindings) {
        // A button that is already bound keeps its action. A name with no action leaves the button
        // unbound.
        if (Button->defaultAction())
            continue;
        if (QAction* A = FMain.Action(QString::fromLatin1(Name)))
            Button->setDefaultAction(A);
    }
}

void TNewSheet::SetSprog(bool Engelsk)
{
    const auto T = [Engelsk](const char* Dansk, const char* English) {
        // The Danish texts are decoded as UTF-8 so that letters such as ø and Å show correctly.
        return QString::fromUtf8(Engelsk ? English : Dansk);
    };
    NewGroup->setTitle(T("Egenskaber for nyt billede", "New image properties"));
    FLabels[0]->setText(T("Bredde", "Width"));
    FLabels[1]->setText(T("Højde", "Height"));
    FLabels[2]->setText(T("Antal nye billeder", "Numbers of pictures"));
    FLabels[3]->setText(T("Top margin", "Top indent"));
    FLabels[4]->setText(T("Venstre margin", "Left indent"));
    filtypeBox->setTitle(T("Filtype", "File type"));
    palCheck->setText(T("Åben 16-farvers palette", "Open palette width 16 colors"));
}

void TNewSheet::LoadFromOptions()
{
    const TOptions& Opt = FMain.Opt;
    Edit1->setText(QString::number(Opt.NewPictureWidth()));
    Edit2->setText(QString::number(Opt.NewPictureHeight()));
    Edit4->setText(QString::number(Opt.MarginLeft()));
    Edit5->setText(QString::number(Opt.MarginTop()));
    // The count is reset to 1 on each load, whatever the options hold.
    Edit3->setText(QStringLiteral("1"));
}

int TNewSheet::FileType() const
{
    const int Id = FFileTypes->checkedId();
    // checkedId gives -1 when no button is checked, and that case is reported as 0, bmp.
    return Id < 0 ? 0 : Id;
}

void TNewSheet::SetFileType(int Index)
{
    // An index outside 0 to 2 is ignored, leaving both the choice and palCheck unchanged.
    if (Index < 0 || Index > 2)
        return;
    FFileTypes->button(Index)->setChecked(true);
    filtypeBoxClick();
}

bool TNewSheet::PalChecked() const
{
    return palCheck->isChecked();
}

void TNewSheet::filtypeBoxClick()
{
    // Only file type 2, ico, shows the palette check box; its checked state is kept while it is
    // hidden.
    palCheck->setHidden(FileType() != 2);
}
