/*
 * The font box previews a TFont held in FFont. It offers the screen font names, a size box
 * refilled for the chosen family, three style checks and an editable sample text. Its controls are
 * built only on first show or first use, and the public members call EnsureBuilt before touching
 * them. Every choice changes FFont first and then gives the preview ScreenFont's version of it.
 * The text font and extra font buttons pass the window, FFont and the preview text to OnTekstFont
 * or OnExtraFont when these are set.
 */
#include "windows/font.h"

#include "windows/Fontsizebox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The font as the screen shows it: the installed family, the size in points and the styles.
QFont ScreenFont(const TFont& Font)
{
    QFont Result(SubstituteFontFamily(Font.Name()));
    // QFont ignores a point size of zero or less, so the size is clamped to at least 1.
    Result.setPointSize(std::max(Font.Size(), 1));
    Result.setBold(Font.Style() & fsBold);
    Result.setItalic(Font.Style() & fsItalic);
    Result.setUnderline(Font.Style() & fsUnderline);
    return Result;
}

} // namespace

Tfontform::Tfontform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Fontboks"), QStringLiteral("Fontbox"))
{
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    // Until BuildControls runs, FFont is the only state, and the constructor may set it without
    // any controls.
    BuildWhenNeeded();
    // The preview starts in the font of the tool properties window's main text.
    const TWindowSettings& S = Context.Settings();
    FFont.SetName(S.fontname1);
    FFont.SetSize(S.fontsize1);
    // Style 0 clears bold, italic and underline.
    FFont.SetStyle(0);
    // Only the size is set here; the position is set on the first show.
    resize(430, 300);
}

void Tfontform::BuildControls()
{
    Ffontnames = new QListWidget(this);
    // The list is filled once; SelectName looks names up in it.
    Ffontnames->addItems(ScreenFontNames());
    FFontSize = new TFontSizeComboBox(this);
    FFontSize->setMaxVisibleItems(16);
    FFedCheck = new QCheckBox(this);
    FKursivCheck = new QCheckBox(this);
    FUnderCheck = new QCheckBox(this);
    // The check boxes and the text font and close buttons get their texts from SetSprog, which
    // EnsureBuilt calls after this build.
    FPreview = new QPlainTextEdit(QStringLiteral("Font preview"), this);
    FPreview->setLineWrapMode(QPlainTextEdit::NoWrap);
    FTekstKnap = new QPushButton(this);
    FExtraKnap = new QPushButton(QStringLiteral("Extra font"), this);
    FLukKnap = new QPushButton(this);
    FInfoKnap = new QToolButton(this);
    FInfoKnap->setText(QStringLiteral("?"));
    FInfoKnap->setToolTip(QStringLiteral("Information"));

    auto* Choices = new QVBoxLayout;
    Choices->addWidget(FFontSize);
    for (QCheckBox* Check : { FFedCheck, FKursivCheck, FUnderCheck })
        Choices->addWidget(Check);
    Choices->addStretch();
    auto* Buttons = new QHBoxLayout;
    for (QPushButton* Button : { FTekstKnap, FExtraKnap, FLukKnap })
        Buttons->addWidget(Button);
    Buttons->addStretch();
    Buttons->addWidget(FInfoKnap);

    auto* Layout = new QGridLayout(this);
    Layout->addWidget(Ffontnames, 0, 0);
    Layout->addLayout(Choices, 0, 1);
    Layout->addWidget(FPreview, 1, 0, 1, 2);
    Layout->addLayout(Buttons, 2, 0, 1, 2);
    Layout->setColumnStretch(0, 1);
    Layout->setRowStretch(0, 3);
    Layout->setRowStretch(1, 2);
    ConnectControls();
    // Brings the list, size box and checks into line with FFont as it stood before the build.
    ShowPreviewFont();
}

void Tfontform::ConnectControls()
{
    connect(Ffontnames, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* Item) { ChooseName(Item->text()); });
    // A click and keyboard activation both choose the name.
    connect(Ffontnames, &QListWidget::itemActivated, this,
        [this](QListWidgetItem* Item) { ChooseName(Item->text()); });
    FFontSize->OnNyFontsize = [this](TFontSizeComboBox*, int Size) { ChooseSize(Size); };
    const auto Style = [this](QCheckBox* Check, TFontStyle Which) {
        connect(Check, &QCheckBox::clicked, this, [this, Which](bool On) { SetStyle(Which, On); });
    };
    Style(FFedCheck, fsBold);
    Style(FKursivCheck, fsItalic);
    Style(FUnderCheck, fsUnderline);
    const auto HandOver = [this](QPushButton* Button, auto Event) {
        connect(Button, &QPushButton::clicked, this, [this, Event] {
            // Event is a pointer to a callback member, so a button whose callback is unset does
            // nothing.
            if (this->*Event)
                (this->*Event)(this, FFont, PreviewText());
        });
    };
    HandOver(FTekstKnap, &Tfontform::OnTekstFont);
    HandOver(FExtraKnap, &Tfontform::OnExtraFont);
    connect(FLukKnap, &QPushButton::clicked, this, [this] { close(); });
    connect(
        FInfoKnap, &QToolButton::clicked, this, [this] { Context().HelpInfoNew(QStringLiteral("Tekst")); });
}

void Tfontform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    // Before the build there are no controls to retitle; they take the language when EnsureBuilt
    // calls SetSprog.
    if (!Built())
        return;
    const auto T = [Engelsk](const char* Dansk, const char* English) {
        return QString::fromUtf8(Engelsk ? English : Dansk);
    };
    FFedCheck->setText(T("Fed", "Bold"));
    FKursivCheck->setText(T("Kursiv", "Italic"));
    FUnderCheck->setText(T("Understreget", "Underline"));
    FTekstKnap->setText(T("Tekstfont", "Text font"));
    FLukKnap->setText(T("Luk", "Close"));
}

void Tfontform::ShowFont(const TFont& Font, const QString& Text)
{
    EnsureBuilt();
    FFont.Assign(Font);
    // The sample text is replaced; the new font's name and size are then selected in the list and
    // size box.
    FPreview->setPlainText(Text);
    ShowPreviewFont();
    ShowWindow();
}

QString Tfontform::PreviewText() const
{
    EnsureBuilt();
    return FPreview->toPlainText();
}

void Tfontform::ChooseName(const QString& Name)
{
    EnsureBuilt();
    FFont.SetName(Name);
    SelectName(Name);
    // The new family may list other sizes, so FFont's size is checked against the refilled size
    // box.
    KeepListedSize();
    FPreview->setFont(ScreenFont(FFont));
}

void Tfontform::ChooseSize(int Size)
{
    EnsureBuilt();
    // Sizes of zero or less are ignored, so FFont keeps its last size.
    if (Size <= 0)
        return;
    FFont.SetSize(Size);
    FPreview->setFont(ScreenFont(FFont));
}

void Tfontform::SetStyle(TFontStyle Style, bool On)
{
    // Adds or removes one style bit and keeps the rest: turning bold on while italic is set gives
    // bold and italic.
    FFont.SetStyle(On ? FFont.Style() | Style : FFont.Style() & ~TFontStyles(Style));
    FPreview->setFont(ScreenFont(FFont));
}

void Tfontform::SelectName(const QString& Name)
{
    // The last names looked up are kept and compared without case, so choosing the same family
    // again skips the list search and the size box refill.
    if (Name.compare(OldFontname, Qt::CaseInsensitive) != 0) {
        OldFontname = Name;
        QStringList Names;
        for (int I = 0; I < Ffontnames->count(); ++I)
            Names << Ffontnames->item(I)->text();
        const int Index = FontNameIndex(Names, Name);
        Ffontnames->setCurrentRow(Index);
        // A negative index means the name is not listed, so nothing stays selected.
        if (Index >= 0)
            Ffontnames->scrollToItem(Ffontnames->item(Index));
        else
            Ffontnames->clearSelection();
    }
    if (Name.compare(OldFontSizname, Qt::CaseInsensitive) != 0) {
        OldFontSizname = Name;
        FFontSize->SetFontName(Name);
    }
}

void Tfontform::KeepListedSize()
{
    // A positive size returned by the box replaces FFont's size; zero or less leaves it as it is.
    if (const int Size = FFontSize->SetSizeOrFirst(FFont.Size()); Size > 0)
        FFont.SetSize(Size);
}

void Tfontform::ShowPreviewFont()
{
    SelectName(FFont.Name());
    KeepListedSize();
    FFedCheck->setChecked(FFont.Style() & fsBold);
    FKursivCheck->setChecked(FFont.Style() & fsItalic);
    FUnderCheck->setChecked(FFont.Style() & fsUnderline);
    FPreview->setFont(ScreenFont(FFont));
}

void Tfontform::showEvent(QShowEvent* Event)
{
    // Only the first show sets the place; later shows keep where the window was left.
    if (opstart) {
        // The first time, 200 pixels right of and below the main window's top-left corner.
        opstart = false;
        if (const QWidget* Main = Context().DialogParent())
            SetLeftTop(Main->frameGeometry().left() + 200, Main->frameGeometry().top() + 200);
    }
    // The base builds the controls, if needed, and marks the window visible.
    TToolWindow::showEvent(Event);
}
