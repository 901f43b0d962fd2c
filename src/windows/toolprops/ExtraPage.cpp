/*
 * Builds the extra page and moves the extra texts between one line edit and a picture's list.
 * Editing the offset, the text or the one-line box counts as a change only while the use box is
 * checked; toggling the use box always counts. Realiser needs the picture's main text lines set
 * first, because the extra text is cut into that many lines.
 */
#include "windows/toolprops/ExtraPage.h"

#include "picture/ImagePic.h"
#include "windows/toolprops/NumberEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TExtraPage::TExtraPage(const TPagePainters& Painters, QWidget* Parent)
    : TPropPage(TToolPage::Extra, Painters, Parent)
{
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(4, 4, 4, 4);
    auto* Box = new QWidget(this);
    QGridLayout* Grid = ControlGrid(Box);
    ForskydningEdit = new TNumberEdit(IntegerFilter(-99, 999), Box, 3);
    // The offset starts at -4 until a picture is read.
    ForskydningEdit->ShowValue(-4);
    ForskydningEdit->OnValue = [this](TNumberEdit*, int) { ExtraChanged(); };
    EnLinieCheck = new QCheckBox(Box);
    SetCaption(EnLinieCheck, "Selve teksten som en linie", "The main text as one line");
    connect(EnLinieCheck, &QCheckBox::clicked, this, [this] { ExtraChanged(); });
    MedtagCheck = new QCheckBox(Box);
    SetCaption(MedtagCheck, "Medtag ekstra tekst", "Use extra text");
    connect(MedtagCheck, &QCheckBox::clicked, this, [this] { Changed(); });
    Edit = new QLineEdit(Box);
    connect(Edit, &QLineEdit::textEdited, this, [this] { ExtraChanged(); });
    AddLabelled(Grid, 0, "Forskydning", "Offset", ForskydningEdit);
    Grid->addWidget(EnLinieCheck, 1, 0, 1, 3);
    Grid->addWidget(MedtagCheck, 2, 0, 1, 3);
    Grid->addWidget(MakeLabel("Ekstra tekst, der forskydes", "Additional text", Box), 3, 0, 1, 3);
    Grid->addWidget(Edit, 4, 0, 1, 3);
    Grid->setColumnStretch(2, 1);
    Layout->addWidget(Box);
    Layout->addStretch(1);
}

void TExtraPage::ExtraChanged()
{
    if (MedtagCheck->isChecked())
        Changed();
}

QString TExtraPage::JoinExtra(const QStringList& Lines)
{
    QString Text;
    for (const QString& Line : Lines)
        Text += Line + QLatin1Char('#');
    return Text;
}

QStringList TExtraPage::SplitExtra(const QString& Text, int Count)
{
    // Trace: "a#b#" splits into a, b and an empty part. With Count 3 this gives a, b and an empty
    // line; with Count 1 only a is kept.
    QStringList Parts = Text.split(QLatin1Char('#'));
    QStringList Lines;
    for (int I = 0; I < Count; ++I)
        Lines << (I < Parts.size() ? Parts[I] : QString());
    return Lines;
}

void TExtraPage::ShowFont(const TFont& Font)
{
    Edit->setFont(Font.ToQFont());
}

void TExtraPage::FocusEdit()
{
    Edit->setFocus();
    // end(false) moves the caret to the end without selecting text.
    Edit->end(false);
}

void TExtraPage::Hent(TImagePic& Image)
{
    Edit->setText(JoinExtra(Image.MerTekst()));
    ForskydningEdit->ShowValue(Image.MerForskydning());
    MedtagCheck->setChecked(Image.AnvendMerFont());
    EnLinieCheck->setChecked(Image.SomEnLinie());
}

void TExtraPage::Realiser(TImagePic& Image)
{
    Image.SetAnvendMerFont(MedtagCheck->isChecked());
    // The use flag is always written. With it off, or with an empty text, the picture keeps its
    // other extra settings as they were.
    if (!MedtagCheck->isChecked() || Edit->text().isEmpty())
        return;
    // Without the callback the picture keeps the extra font it already has.
    if (OnExtraFont)
        Image.SetMerFont(OnExtraFont());
    Image.SetSomEnLinie(EnLinieCheck->isChecked());
    // The count comes from the picture's text lines, so those must already hold the new main text.
    Image.SetMerTekst(SplitExtra(Edit->text(), int(Image.TekstListe().size())));
    Image.SetMerForskydning(ForskydningEdit->Value());
}
