/*
 * Builds the scale dialog and keeps its size preview in step with the input. Prepare sets the mode
 * and fills the input; the input's textChanged runs InputChanged, which stores the number in
 * FScaleProcent, normalises the text and calls UpdatePreview, which asks ScalePreview for the
 * active picture's new size. ShowModal first runs Showing, which enables scaling from file only
 * for a picture whose file exists, checks the picture's stored method and refreshes the preview.
 * It then hands over to OnShowModal or runs exec. SetMetode writes the chosen method to the active
 * picture at once, not on OK.
 */
#include "windows/SkalerUnit.h"

#include "app/Options.h"
#include "controls/DigitsEdit.h"
#include "picture/ImagePic.h"
#include "platform/Numerics.h"
#include "util/AlmenX.h"
#include "util/Utf8.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstdint>

// The products are formed in 64 bits, so Width * N cannot overflow int before the division. N = 0
// gives 0 x 0 in every mode.
QSize ScalePreview(int ScaleMode, int Width, int Height, int N)
{
    if (Width <= 0 || Height <= 0)
        return QSize(0, 0);
    const auto Ratio = [](std::int64_t Numerator, std::int64_t Denominator) {
        return Round(double(Numerator) / double(Denominator));
    };
    switch (ScaleMode) {
    // Mode 1 fixes the width: a 400 x 300 picture with N = 200 gives 200 x Round(60000 / 400) =
    // 200 x 150.
    case 1:
        return QSize(N, Ratio(std::int64_t(Height) * N, Width));
    // Mode 2 fixes the height: a 400 x 300 picture with N = 150 gives Round(60000 / 300) x 150 =
    // 200 x 150.
    case 2:
        return QSize(Ratio(std::int64_t(Width) * N, Height), N);
    // Every other mode is a percentage: a 401 x 300 picture at N = 50 gives Round(200.5) x 150,
    // and with halves to even that is 200 x 150.
    default:
        return QSize(Ratio(std::int64_t(Width) * N, 100), Ratio(std::int64_t(Height) * N, 100));
    }
}

namespace {

// The input's label and unit for a mode.
struct TModeTexts
{
    const char* Danish;
    const char* English;
    const char* Unit;
};

// Modes outside 1 .. 2 fall back to the percentage row, so the table is never read out of bounds.
const TModeTexts& ModeTexts(int Mode)
{
    static const TModeTexts Texts[] = {
        { "Procent", "Procent", "%" },
        { "Bredde", "Width", "pixels" },
        { "Højde", "Height", "pixels" },
    };
    return Texts[Mode >= 1 && Mode <= 2 ? Mode : 0];
}

} // namespace

TScaleform::TScaleform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Skaler billede"), QStringLiteral("Scale picture"))
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    MakeControls();
    TOptions& O = Context.Opt();
    SetPlace({ .X = &O.ScaleX, .Y = &O.ScaleY });
    ApplyPlace();
    SetSprog(Context.Engelsk());
}

void TScaleform::MakeControls()
{
    // The number asked for, and the size it gives.
    InputLabel = new QLabel;
    InputEdit = NewDigitsEdit(nullptr, 4, 64);
    InputEdit->setAlignment(Qt::AlignRight);
    UnitLabel = new QLabel;
    FNewWidthLabel = new QLabel;
    FNewHeightLabel = new QLabel;
    NewWidthEdit = NewNumberShow(64);
    NewHeightEdit = NewNumberShow(64);
    auto* Sizes = new QGridLayout;
    const struct
    {
        QLabel* Label;
        QLineEdit* Edit;
        QLabel* Unit;
    } Rows[] = {
        { InputLabel, InputEdit, UnitLabel },
        { FNewWidthLabel, NewWidthEdit, new QLabel(QStringLiteral("pixels")) },
        { FNewHeightLabel, NewHeightEdit, new QLabel(QStringLiteral("pixels")) },
    };
    for (int Row = 0; Row < 3; ++Row) {
        Sizes->addWidget(Rows[Row].Label, Row, 0);
        Sizes->addWidget(Rows[Row].Edit, Row, 1);
        Sizes->addWidget(Rows[Row].Unit, Row, 2);
    }
    Sizes->setColumnStretch(3, 1);
    // textChanged, unlike textEdited, also fires on setText. Prepare's writes and InputChanged's
    // own write-backs therefore reach InputChanged too.
    connect(InputEdit, &QLineEdit::textChanged, this, [this](const QString& Text) { InputChanged(Text); });

    // The method group with its information text.
    MetodeGroup = new QGroupBox;
    FromPictureButton = new QRadioButton;
    FromFileButton = new QRadioButton;
    FMetodeButtons = new QButtonGroup(this);
    // The ids 0 and 1 are the method numbers that Metode returns and SetMetode takes.
    FMetodeButtons->addButton(FromPictureButton, 0);
    FMetodeButtons->addButton(FromFileButton, 1);
    FromPictureButton->setChecked(true);
    // idClicked fires only on the user's clicks. The checks that Showing sets therefore do not
    // reach SetMetode and leave the picture's flag unchanged.
    connect(FMetodeButtons, &QButtonGroup::idClicked, this, [this](int Item) { SetMetode(Item); });
    auto* MetodeLayout = new QVBoxLayout(MetodeGroup);
    MetodeLayout->addWidget(FromPictureButton);
    MetodeLayout->addWidget(FromFileButton);
    InfoLabel = new QLabel;
    InfoLabel->setWordWrap(true);
    // Reserves three lines of the wrapped information text within the dialog's fixed width of 300.
    InfoLabel->setMinimumHeight(3 * InfoLabel->fontMetrics().lineSpacing());
    InfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // OK and Cancel: Enter and Escape.
    okKnap = new QPushButton;
    cancelKnap = new QPushButton;
    // OK is the default, so Enter scales. Cancel is not auto-default, so focusing it does not make
    // Cancel the Enter button.
    okKnap->setDefault(true);
    cancelKnap->setAutoDefault(false);
    connect(okKnap, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelKnap, &QPushButton::clicked, this, &QDialog::reject);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    Buttons->addWidget(okKnap);
    Buttons->addWidget(cancelKnap);

    auto* Whole = new QVBoxLayout(this);
    Whole->addLayout(Sizes);
    Whole->addWidget(MetodeGroup);
    Whole->addWidget(InfoLabel);
    Whole->addLayout(Buttons);
    setFixedWidth(300);
}

void TScaleform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    const auto T
        = [Engelsk](const char* Danish, const char* English) { return U(Engelsk ? English : Danish); };
    FNewWidthLabel->setText(T("Ny bredde", "New width"));
    FNewHeightLabel->setText(T("Ny højde", "New height"));
    MetodeGroup->setTitle(T("Metode", "Method"));
    FromPictureButton->setText(T("Skaler fra billede", "Scale from picture"));
    FromFileButton->setText(T("Skaler fra fil", "Scale from file"));
    okKnap->setText(T("Skaler", "Scale"));
    cancelKnap->setText(T("Annuller", "Cancel"));
    // The mode texts and the information text are written again too, since both depend on the
    // language.
    ShowModeTexts();
    ShowInfo();
}

void TScaleform::ShowModeTexts()
{
    const TModeTexts& Texts = ModeTexts(FScaleMode);
    InputLabel->setText(U(Engelsk() ? Texts.English : Texts.Danish));
    UnitLabel->setText(U(Texts.Unit));
}

void TScaleform::Prepare(int Mode)
{
    // Unknown modes become 0, which is the same fallback ModeTexts uses.
    FScaleMode = Mode >= 1 && Mode <= 2 ? Mode : 0;
    ShowModeTexts();
    QString Input;
    // The input stays empty for a percentage or when no picture is active. In modes 1 and 2 it
    // starts at the picture's own width or height, so the first preview is the unchanged size.
    if (const TImagePic* Image = Context().ActiveImage(); Image && FScaleMode != 0)
        Input = QString::number(FScaleMode == 1 ? Image->Picture().Width() : Image->Picture().Height());
    if (InputEdit->text() == Input)
        InputChanged(Input); // the same text reports no change: the preview is for this mode
    else
        InputEdit->setText(Input);
}

void TScaleform::InputChanged(const QString& Text)
{
    FScaleProcent = TAlmenX().EditPosInteger(Text);
    // The number is written back (a leading zero goes); an empty input stays empty and counts as 0.
    const QString Kept = Text.isEmpty() ? Text : QString::number(FScaleProcent);
    // Example: typing "050" stores 50 and writes back "50" with the caret at the end. That setText
    // fires textChanged again, and the second pass finds the text unchanged and updates the
    // preview.
    if (Kept != Text) {
        InputEdit->setText(Kept);
        InputEdit->setCursorPosition(int(Kept.size()));
        return; // the text written back runs this again
    }
    UpdatePreview();
}

void TScaleform::UpdatePreview()
{
    const TImagePic* Image = Context().ActiveImage();
    // Without an active picture both new sizes show 0.
    const QSize Size = Image
        ? ScalePreview(FScaleMode, Image->Picture().Width(), Image->Picture().Height(), FScaleProcent)
        : QSize(0, 0);
    NewWidthEdit->setText(QString::number(Size.width()));
    NewHeightEdit->setText(QString::number(Size.height()));
}

int TScaleform::Metode() const
{
    // Every id but 1 counts as scaling from the picture, including -1 when no button is checked.
    return FMetodeButtons->checkedId() == 1 ? 1 : 0;
}

void TScaleform::SetMetode(int Item)
{
    (Item == 1 ? FromFileButton : FromPictureButton)->setChecked(true);
    // The picture's ScaleFraFil changes immediately, even if the dialog is then cancelled.
    if (TImagePic* Image = Context().ActiveImage())
        Image->SetScaleFraFil(Item == 1);
    ShowInfo();
}

void TScaleform::ShowInfo()
{
    // The text follows the checked button, so it is written again after each change of the check
    // and of the language.
    InfoLabel->setText(Metode() == 1
            ? Context().Tekst(
                QStringLiteral(
                    "Billedet der skaleres ud fra hentes fra fil og alle modifikationer vil gå tabt!"),
                QStringLiteral(
                    "The picture used to scaling is loaded from file and all modification will be lost!"))
            : Context().Tekst(
                QStringLiteral(
                    "Der skaleres ud fra aktuelle billede således at modifikationer forsøges bevaret!"),
                QStringLiteral("The picture used to scaling is the actual picture!")));
}

void TScaleform::Showing()
{
    // The check is set on the button directly, so the method is taken from the picture without
    // writing its flag back.
    const TImagePic* Image = Context().ActiveImage();
    // Scaling from the file is offered only while the picture has a file to read.
    FromFileButton->setEnabled(Image && QFileInfo(Image->Filnavn()).isFile());
    (Image && Image->ScaleFraFil() ? FromFileButton : FromPictureButton)->setChecked(true);
    ShowInfo();
    UpdatePreview();
    // Selecting the input lets typing replace the number Prepare wrote.
    InputEdit->selectAll();
    InputEdit->setFocus();
}

int TScaleform::ShowModal()
{
    Showing();
    // The hook runs after Showing, so it sees the dialog in the same state a user would.
    if (OnShowModal)
        return OnShowModal(this);
    return exec();
}
