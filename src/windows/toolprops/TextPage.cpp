/*
 * Builds the text page from a grid of settings above a memo that takes the rest of the height.
 * Every edit of a field, the shadow box, an alignment box or the memo reports a change, and the
 * shadow box also sets the picture's text painter at once. Hent fills the memo from the picture's
 * text list and fills the other controls from the picture's text painter when it has one. Realiser
 * writes them back the same way.
 */
#include "windows/toolprops/TextPage.h"

#include "controls/TekstX.h"
#include "picture/ImagePic.h"
#include "windows/toolprops/NumberEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

TTextPage::TTextPage(const TPagePainters& Painters, QWidget* Parent)
    : TPropPage(TToolPage::Text, Painters, Parent)
{
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(4, 4, 4, 4);
    Layout->addWidget(BuildSettings());
    BuildMemo();
    Layout->addWidget(Memo, 1);
}

QWidget* TTextPage::BuildSettings()
{
    auto* Box = new QWidget(this);
    QGridLayout* Grid = ControlGrid(Box);
    LinieEdit = new TNumberEdit(ByteFilter(99), Box, 2);
    // Both shadow depths accept -9 to 99 and start at 1.
    LodretEdit = new TNumberEdit(IntegerFilter(-9, 99), Box, 2);
    VandretEdit = new TNumberEdit(IntegerFilter(-9, 99), Box, 2);
    LodretEdit->ShowValue(1);
    VandretEdit->ShowValue(1);
    for (TNumberEdit* Edit : { LinieEdit, LodretEdit, VandretEdit })
        Edit->OnValue = [this](TNumberEdit*, int) { Changed(); };
    skyggeCheck = new QCheckBox(Box);
    SetCaption(skyggeCheck, "Tekst med skygge", "Text with shadow");
    connect(skyggeCheck, &QCheckBox::clicked, this, [this](bool On) {
        // The picture's text painter takes the shadow at once.
        if (TImagePic* Picture = Source().Picture; Picture && Picture->TekstBog())
            Picture->TekstBog()->SetSkyggeTekst(On);
        Changed();
    });
    VandretBox = new QComboBox(Box);
    LodretBox = new QComboBox(Box);
    SetItems(VandretBox, { { "Center", "Center" }, { "Venstre", "Left" }, { "Højre", "Right" } });
    SetItems(LodretBox, { { "Center", "Center" }, { "Oppe", "Up" }, { "Nede", "Down" } });
    for (QComboBox* Align : { VandretBox, LodretBox }) {
        // Both alignment boxes start on their second item, Left and Up.
        Align->setCurrentIndex(1);
        // activated fires only on a user choice, not on setCurrentIndex, so Hent setting the
        // alignment reports no change.
        connect(Align, &QComboBox::activated, this, [this] { Changed(); });
    }
    FontBoxKnap = new QToolButton(Box);
    FontBoxKnap->setText(QStringLiteral("Font…"));
    FontBoxKnap->setFocusPolicy(Qt::NoFocus);
    connect(FontBoxKnap, &QToolButton::clicked, this, [this] {
        if (OnFontBox)
            OnFontBox(this);
    });
    AddLabelled(Grid, 0, "Linie afstand", "Line space", LinieEdit);
    Grid->addWidget(skyggeCheck, 1, 0, 1, 2);
    AddLabelled(Grid, 2, "Lodret dybde", "Vertical depth", LodretEdit);
    AddLabelled(Grid, 3, "Vandret dybde", "Horisontal depth", VandretEdit);
    Grid->addWidget(VandretBox, 0, 2);
    Grid->addWidget(LodretBox, 1, 2);
    Grid->addWidget(FontBoxKnap, 2, 2, Qt::AlignLeft);
    Grid->setColumnStretch(3, 1);
    return Box;
}

void TTextPage::BuildMemo()
{
    Memo = new QPlainTextEdit(this);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(
        Memo, &QPlainTextEdit::customContextMenuRequested, this, [this](const QPoint& P) { MemoMenu(P); });
    // Fires for setPlainText as well, so SetLines reports a change; the window's Hent clears the
    // modified state after reading.
    connect(Memo, &QPlainTextEdit::textChanged, this, [this] { Changed(); });
}

// The memo's own menu of the edit commands.
void TTextPage::MemoMenu(const QPoint& Position)
{
    QMenu Menu(Memo);
    const bool Selection = Memo->textCursor().hasSelection();
    Menu.addAction(QStringLiteral("Annuller"), Memo, &QPlainTextEdit::undo)
        ->setEnabled(Memo->document()->isUndoAvailable());
    Menu.addAction(QStringLiteral("Klip"), Memo, &QPlainTextEdit::cut)->setEnabled(Selection);
    Menu.addAction(QStringLiteral("Kopier"), Memo, &QPlainTextEdit::copy)->setEnabled(Selection);
    Menu.addAction(QStringLiteral("Sæt ind"), Memo, &QPlainTextEdit::paste)->setEnabled(Memo->canPaste());
    Menu.addAction(QStringLiteral("Vælg alt"), Memo, &QPlainTextEdit::selectAll);
    // The cursor returned is a copy, but removing its selection still edits the memo's document.
    Menu.addAction(QStringLiteral("Slet valgte"), Memo, [this] { Memo->textCursor().removeSelectedText(); })
        ->setEnabled(Selection);
    Menu.exec(Memo->mapToGlobal(Position));
}

QStringList TTextPage::LinesOf(const QString& Text)
{
    if (Text.isEmpty())
        return {};
    QStringList Lines = Text.split(QLatin1Char('\n'));
    // Worked: a, a break, b and a final break split into a, b and an empty entry, and the empty
    // one is dropped. A lone break splits into two empty entries and keeps one, so a memo holding
    // only a line break is not Empty.
    if (Lines.size() > 1 && Lines.last().isEmpty())
        Lines.removeLast();
    return Lines;
}

QStringList TTextPage::Lines() const
{
    return LinesOf(Memo->toPlainText());
}

void TTextPage::SetLines(const QStringList& Lines)
{
    // Joined with single breaks, so SetLines of a and b gives one break between them and none
    // after; LinesOf reads that back as the same two lines.
    Memo->setPlainText(Lines.join(QLatin1Char('\n')));
}

void TTextPage::ShowFont(const TFont& Font)
{
    Memo->setFont(Font.ToQFont());
}

void TTextPage::FocusMemo()
{
    Memo->setFocus();
    Memo->moveCursor(QTextCursor::End);
}

void TTextPage::Hent(TImagePic& Image)
{
    SetLines(Image.TekstListe());
    if (const TTekstX* Bog = Image.TekstBog()) {
        LodretBox->setCurrentIndex(int(Bog->AlignLodret()));
        VandretBox->setCurrentIndex(int(Bog->AlignVandret()));
        LinieEdit->ShowValue(Bog->LinieAfstand());
        skyggeCheck->setChecked(Bog->SkyggeTekst());
        LodretEdit->ShowValue(Bog->SkyggeDybdeL());
        VandretEdit->ShowValue(Bog->SkyggeDybdeV());
    }
}

void TTextPage::Realiser(TImagePic& Image)
{
    Image.SetTekstListe(Lines());
    TTekstX* Bog = Image.TekstBog();
    if (!Bog)
        return;
    // currentIndex is -1 when a box has no item selected, and max turns that into the first item.
    Bog->SetAlignLodret(TAlignLodretX(std::max(LodretBox->currentIndex(), 0)));
    Bog->SetAlignVandret(TAlignVandretX(std::max(VandretBox->currentIndex(), 0)));
    Bog->SetLinieAfstand(LinieEdit->Value());
    Bog->SetSkyggeTekst(skyggeCheck->isChecked());
    // With the shadow off the painter keeps its old depths, and only the flag is written.
    if (skyggeCheck->isChecked()) {
        Bog->SetSkyggeDybdeL(LodretEdit->Value());
        Bog->SetSkyggeDybdeV(VandretEdit->Value());
    }
}
