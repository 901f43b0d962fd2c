/*
 * Keeps two font choices, the main text's and the extra text's, each as a name list, a size list,
 * three style boxes and a button. The page holds the two fonts, and every change goes out through
 * OnFont. The Select and Fill helpers change the lists with their signals blocked, so only the
 * user's own choices reach NameChosen, SizeChosen and StyleChosen. Those methods alone call
 * Changed. OldFontName and OldFontSizname let repeated calls with the same name skip reselecting
 * or refilling.
 */
#include "windows/toolprops/FontPage.h"

#include "picture/ImagePic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The sizes offered for a scalable font.
constexpr int ScalableSizes[] = { 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72 };

// Font names are matched without regard to case, so "arial" and "Arial" count as the same name.
bool SameName(const QString& A, const QString& B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// The item of Box that names the font Name (or the family standing in for it); -1 when none.
int NameIndex(const QComboBox* Box, const QString& Name)
{
    const int I = Box->findText(Name, Qt::MatchFixedString);
    return I >= 0 ? I : Box->findText(SubstituteFontFamily(Name), Qt::MatchFixedString);
}

} // namespace

TFontPage::TFontPage(const TPagePainters& Painters, QWidget* Parent)
    : TPropPage(TToolPage::Font, Painters, Parent)
{
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(4, 4, 4, 4);
    Layout->addWidget(BuildChoice(Main));
    Layout->addWidget(BuildChoice(Extra));
    Layout->addStretch(1);
}

QWidget* TFontPage::BuildChoice(TWhich Which)
{
    // Main and Extra get the same controls; only the caption differs.
    auto* Box = new QGroupBox(this);
    if (Which == Main)
        SetCaption(Box, "Tekst font", "Text font");
    else
        SetCaption(Box, "Ekstra tekst font", "Additional text font");
    QGridLayout* Grid = ControlGrid(Box);
    auto* Names = new QComboBox(Box);
    Names->addItems(QFontDatabase::families());
    // Sorted once here. NameIndex searches by text, so the order matters only to the user.
    Names->model()->sort(0);
    Names->setMaxVisibleItems(20);
    Names->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Names->setMinimumContentsLength(12);
    auto* Sizes = new QComboBox(Box);
    Sizes->setMinimumContentsLength(3);
    auto* FontBox = new QToolButton(Box);
    FontBox->setText(QStringLiteral("…"));
    FontBox->setFocusPolicy(Qt::NoFocus);
    Grid->addWidget(new QLabel(QStringLiteral("Font"), Box), 0, 0);
    Grid->addWidget(Names, 0, 1, 1, 3);
    AddLabelled(Grid, 1, "Størrelse", "Font size", Sizes);
    Grid->addWidget(FontBox, 1, 2);
    auto* Styles = new QHBoxLayout;
    // Pointers to the page's own slots, so each new box is stored straight into FedChecks,
    // KursivChecks or UnderstregChecks for this Which.
    const std::array<QCheckBox**, 3> Checks
        = { &FedChecks[Which], &KursivChecks[Which], &UnderstregChecks[Which] };
    const TTexts Captions[] = { { "Fed", "Bold" }, { "Kursiv", "Italic" }, { "Understreget", "Underline" } };
    for (std::size_t I = 0; I < 3; ++I) {
        *Checks[I] = new QCheckBox(Box);
        SetCaption(*Checks[I], Captions[I].Danish, Captions[I].English);
        connect(*Checks[I], &QCheckBox::toggled, this, [this, Which] { StyleChosen(Which); });
        Styles->addWidget(*Checks[I]);
    }
    Styles->addStretch(1);
    Grid->addLayout(Styles, 2, 0, 1, 4);
    Grid->setColumnStretch(3, 1);
    NameLists[Which] = Names;
    SizeLists[Which] = Sizes;
    FontBoxKnapper[Which] = FontBox;
    // Connected only after the lists are filled, so filling them reports nothing.
    connect(Names, &QComboBox::currentIndexChanged, this, [this, Which] { NameChosen(Which); });
    connect(Sizes, &QComboBox::currentIndexChanged, this, [this, Which] { SizeChosen(Which); });
    connect(FontBox, &QToolButton::clicked, this, [this, Which] {
        if (OnFontBox)
            OnFontBox(this, Which);
    });
    return Box;
}

void TFontPage::FillSizes(QComboBox* Box, const QString& Family)
{
    // Blocked so that clearing and refilling does not fire SizeChosen with the passing current
    // index.
    const QSignalBlocker Quiet(Box);
    Box->clear();
    const QString Shown = QFontDatabase::hasFamily(Family) ? Family : SubstituteFontFamily(Family);
    QList<int> Sizes;
    // A smoothly scalable font gets the fixed list. Another font gets its own point sizes, or the
    // fixed list when it reports none.
    if (!QFontDatabase::isSmoothlyScalable(Shown))
        Sizes = QFontDatabase::pointSizes(Shown);
    if (Sizes.isEmpty())
        Sizes = QList<int>(std::begin(ScalableSizes), std::end(ScalableSizes));
    // Sorted and duplicates dropped: reported sizes 12, 10, 12 become 10, 12.
    std::sort(Sizes.begin(), Sizes.end());
    Sizes.erase(std::unique(Sizes.begin(), Sizes.end()), Sizes.end());
    for (int Size : Sizes)
        Box->addItem(QString::number(Size));
}

void TFontPage::SelectName(TWhich Which, const QString& FontNavn)
{
    // Skipped when the name equals the last one selected. Otherwise the name is remembered even
    // when the list is still empty.
    if (SameName(FontNavn, OldFontName[Which]))
        return;
    OldFontName[Which] = FontNavn;
    QComboBox* Names = NameLists[Which];
    if (Names->count() == 0)
        return;
    const QSignalBlocker Quiet(Names);
    Names->setCurrentIndex(NameIndex(Names, FontNavn));
}

int TFontPage::SelectSize(TWhich Which, const QString& FontNavn, int Fontdim)
{
    QComboBox* Sizes = SizeLists[Which];
    // Refilled when the font differs from the one the list was filled for, or when the list is
    // empty.
    if (!SameName(FontNavn, OldFontSizname[Which]) || Sizes->count() == 0) {
        FillSizes(Sizes, FontNavn);
        OldFontSizname[Which] = FontNavn;
    }
    if (Sizes->count() == 0)
        return Fontdim; // nothing to select
    // A size the list lacks gives -1, which becomes the first item. Asking for 13 in the fixed
    // list selects 8, and 8 is returned, so the caller can keep the size actually shown.
    const int I = std::max(Sizes->findText(QString::number(Fontdim)), 0);
    const QSignalBlocker Quiet(Sizes);
    Sizes->setCurrentIndex(I);
    return Sizes->itemText(I).toInt();
}

void TFontPage::ShowStyle(TWhich Which)
{
    const TFontStyles Style = FFonts[Which].Style();
    const std::pair<QCheckBox*, TFontStyle> Checks[] = { { FedChecks[Which], fsBold },
        { KursivChecks[Which], fsItalic }, { UnderstregChecks[Which], fsUnderline } };
    for (const auto& [Check, Bit] : Checks) {
        const QSignalBlocker Quiet(Check);
        // Signals are blocked so that showing the style does not run StyleChosen and report a user
        // change.
        Check->setChecked(Style & Bit);
    }
}

void TFontPage::SetFont(TWhich Which, const TFont& Font)
{
    FFonts[Which] = Font;
    SelectName(Which, Font.Name());
    SelectSize(Which, Font.Name(), Font.Size());
    ShowStyle(Which);
    // Reported through OnFont but not marked as a change, since the font came from outside.
    FontChanged(Which, false);
}

void TFontPage::NameChosen(TWhich Which)
{
    const QString Name = NameLists[Which]->currentText();
    // An empty text means no item is selected; nothing changes.
    if (Name.isEmpty())
        return;
    // Stored so that a later SelectName with this name skips reselecting.
    OldFontName[Which] = Name;
    FFonts[Which].SetName(Name);
    // The new font may not offer the old size, so its list picks the nearest listed item and that
    // size becomes the font's.
    FFonts[Which].SetSize(SelectSize(Which, Name, FFonts[Which].Size()));
    FontChanged(Which, true);
}

void TFontPage::SizeChosen(TWhich Which)
{
    const int Size = SizeLists[Which]->currentText().toInt();
    // Text that is not a positive number gives 0 or less and is ignored.
    if (Size <= 0)
        return;
    FFonts[Which].SetSize(Size);
    FontChanged(Which, true);
}

void TFontPage::StyleChosen(TWhich Which)
{
    // Only the three bits the boxes show are cleared; any other style bit of the font is kept.
    TFontStyles Style = FFonts[Which].Style() & ~TFontStyles(fsBold | fsItalic | fsUnderline);
    if (FedChecks[Which]->isChecked())
        Style |= fsBold;
    if (KursivChecks[Which]->isChecked())
        Style |= fsItalic;
    if (UnderstregChecks[Which]->isChecked())
        Style |= fsUnderline;
    FFonts[Which].SetStyle(Style);
    FontChanged(Which, true);
}

void TFontPage::FontChanged(TWhich Which, bool ByUser)
{
    if (OnFont)
        OnFont(this, Which, FFonts[Which]);
    if (ByUser)
        Changed();
}

void TFontPage::Hent(TImagePic& Image)
{
    SetFont(Main, Image.Font());
    SetFont(Extra, Image.MerFont());
}

void TFontPage::Realiser(TImagePic& Image)
{
    // Only the main font is written back; the extra one is only read in Hent.
    Image.SetFont(FFonts[Main]);
}
