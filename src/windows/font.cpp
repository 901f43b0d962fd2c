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
    BuildControls();
    ConnectControls();
    // The preview starts in the font of the tool properties window's main text.
    const TWindowSettings& S = Context.Settings();
    FFont.SetName(S.fontname1);
    FFont.SetSize(S.fontsize1);
    FFont.SetStyle(0);
    ShowPreviewFont();
    resize(430, 300);
}

void Tfontform::BuildControls()
{
    fontnames = new QListWidget(this);
    fontnames->addItems(ScreenFontNames());
    FontSize = new TFontSizeComboBox(this);
    FontSize->setMaxVisibleItems(16);
    FedCheck = new QCheckBox(this);
    KursivCheck = new QCheckBox(this);
    UnderCheck = new QCheckBox(this);
    Preview = new QPlainTextEdit(QStringLiteral("Font preview"), this);
    Preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    TekstKnap = new QPushButton(this);
    ExtraKnap = new QPushButton(QStringLiteral("Extra font"), this);
    LukKnap = new QPushButton(this);
    InfoKnap = new QToolButton(this);
    InfoKnap->setText(QStringLiteral("?"));
    InfoKnap->setToolTip(QStringLiteral("Information"));

    auto* Choices = new QVBoxLayout;
    Choices->addWidget(FontSize);
    for (QCheckBox* Check : { FedCheck, KursivCheck, UnderCheck })
        Choices->addWidget(Check);
    Choices->addStretch();
    auto* Buttons = new QHBoxLayout;
    for (QPushButton* Button : { TekstKnap, ExtraKnap, LukKnap })
        Buttons->addWidget(Button);
    Buttons->addStretch();
    Buttons->addWidget(InfoKnap);

    auto* Layout = new QGridLayout(this);
    Layout->addWidget(fontnames, 0, 0);
    Layout->addLayout(Choices, 0, 1);
    Layout->addWidget(Preview, 1, 0, 1, 2);
    Layout->addLayout(Buttons, 2, 0, 1, 2);
    Layout->setColumnStretch(0, 1);
    Layout->setRowStretch(0, 3);
    Layout->setRowStretch(1, 2);
    SetSprog(false);
}

void Tfontform::ConnectControls()
{
    connect(fontnames, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* Item) { ChooseName(Item->text()); });
    connect(fontnames, &QListWidget::itemActivated, this,
        [this](QListWidgetItem* Item) { ChooseName(Item->text()); });
    FontSize->OnNyFontsize = [this](TFontSizeComboBox*, int Size) { ChooseSize(Size); };
    const auto Style = [this](QCheckBox* Check, TFontStyle Which) {
        connect(Check, &QCheckBox::clicked, this, [this, Which](bool On) { SetStyle(Which, On); });
    };
    Style(FedCheck, fsBold);
    Style(KursivCheck, fsItalic);
    Style(UnderCheck, fsUnderline);
    const auto HandOver = [this](QPushButton* Button, auto Event) {
        connect(Button, &QPushButton::clicked, this, [this, Event] {
            if (this->*Event)
                (this->*Event)(this, FFont, PreviewText());
        });
    };
    HandOver(TekstKnap, &Tfontform::OnTekstFont);
    HandOver(ExtraKnap, &Tfontform::OnExtraFont);
    connect(LukKnap, &QPushButton::clicked, this, [this] { close(); });
    connect(
        InfoKnap, &QToolButton::clicked, this, [this] { Context().HelpInfoNew(QStringLiteral("Tekst")); });
}

void Tfontform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    const auto T = [Engelsk](const char* Dansk, const char* English) {
        return QString::fromUtf8(Engelsk ? English : Dansk);
    };
    FedCheck->setText(T("Fed", "Bold"));
    KursivCheck->setText(T("Kursiv", "Italic"));
    UnderCheck->setText(T("Understreget", "Underline"));
    TekstKnap->setText(T("Tekstfont", "Text font"));
    LukKnap->setText(T("Luk", "Close"));
}

void Tfontform::ShowFont(const TFont& Font, const QString& Text)
{
    FFont.Assign(Font);
    Preview->setPlainText(Text);
    ShowPreviewFont();
    ShowWindow();
}

QString Tfontform::PreviewText() const
{
    return Preview->toPlainText();
}

void Tfontform::ChooseName(const QString& Name)
{
    FFont.SetName(Name);
    SelectName(Name);
    KeepListedSize();
    Preview->setFont(ScreenFont(FFont));
}

void Tfontform::ChooseSize(int Size)
{
    if (Size <= 0)
        return;
    FFont.SetSize(Size);
    Preview->setFont(ScreenFont(FFont));
}

void Tfontform::SetStyle(TFontStyle Style, bool On)
{
    FFont.SetStyle(On ? FFont.Style() | Style : FFont.Style() & ~TFontStyles(Style));
    Preview->setFont(ScreenFont(FFont));
}

void Tfontform::SelectName(const QString& Name)
{
    if (Name.compare(OldFontname, Qt::CaseInsensitive) != 0) {
        OldFontname = Name;
        QStringList Names;
        for (int I = 0; I < fontnames->count(); ++I)
            Names << fontnames->item(I)->text();
        const int Index = FontNameIndex(Names, Name);
        fontnames->setCurrentRow(Index);
        if (Index >= 0)
            fontnames->scrollToItem(fontnames->item(Index));
        else
            fontnames->clearSelection();
    }
    if (Name.compare(OldFontSizname, Qt::CaseInsensitive) != 0) {
        OldFontSizname = Name;
        FontSize->SetFontName(Name);
    }
}

void Tfontform::KeepListedSize()
{
    if (const int Size = FontSize->SetSizeOrFirst(FFont.Size()); Size > 0)
        FFont.SetSize(Size);
}

void Tfontform::ShowPreviewFont()
{
    SelectName(FFont.Name());
    KeepListedSize();
    FedCheck->setChecked(FFont.Style() & fsBold);
    KursivCheck->setChecked(FFont.Style() & fsItalic);
    UnderCheck->setChecked(FFont.Style() & fsUnderline);
    Preview->setFont(ScreenFont(FFont));
}

void Tfontform::showEvent(QShowEvent* Event)
{
    if (opstart) {
        // The first time, 200 pixels right of and below the main window's top-left corner.
        opstart = false;
        if (const QWidget* Main = Context().DialogParent())
            SetLeftTop(Main->frameGeometry().left() + 200, Main->frameGeometry().top() + 200);
    }
    TToolWindow::showEvent(Event);
}
