// The font page: the fonts of the text tool's main text and extra text, each by name, size
// and style. The page holds the two fonts as the program names them; the text and extra
// pages show them on their fields.
#pragma once

#include "platform/Graphics.h"
#include "windows/toolprops/PropPage.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QToolButton;

class TFontPage : public TPropPage
{
public:
    // The two fonts: the main text's and the extra text's.
    enum TWhich { Main = 0, Extra = 1 };

    explicit TFontPage(const TPagePainters& Painters, QWidget* Parent = nullptr);

    const TFont& Font(TWhich Which) const { return FFonts[Which]; }
    // Makes Font the font Which: its name and size selected in the lists, its style in the
    // check boxes; OnFont reports it.
    void SetFont(TWhich Which, const TFont& Font);

    // Selects FontNavn in the name list of the main text (FontFelter) or the extra text
    // (eFontFelter); nothing when it is the last name selected; with an empty list the name
    // is only remembered.
    void FontFelter(const QString& FontNavn) { SelectName(Main, FontNavn); }
    void eFontFelter(const QString& FontNavn) { SelectName(Extra, FontNavn); }
    // Refills the size list when FontNavn is not the font it was filled for, selects Fontdim
    // (the first size when the list lacks it) and returns the size selected; with an empty
    // list nothing is selected and Fontdim is returned.
    int FontFelterSize(const QString& FontNavn, int Fontdim) { return SelectSize(Main, FontNavn, Fontdim); }
    int eFontFelterSize(const QString& FontNavn, int Fontdim) { return SelectSize(Extra, FontNavn, Fontdim); }

    // The last name selected and the font the size list was filled for, per font.
    std::array<QString, 2> OldFontName;
    std::array<QString, 2> OldFontSizname;

    void Hent(TImagePic& Image) override;
    // Writes the main text's font (the extra text's goes with the extra text).
    void Realiser(TImagePic& Image) override;

    // Fills a size list with the sizes the font offers.
    static void FillSizes(QComboBox* Box, const QString& Family);

    // A font changed, by the user or by SetFont.
    std::function<void(TFontPage* Sender, TWhich Which, const TFont& Font)> OnFont;
    // The button beside a size list: the font box is to be opened with that font.
    std::function<void(TFontPage* Sender, TWhich Which)> OnFontBox;

    std::array<QComboBox*, 2> NameLists {};
    std::array<QComboBox*, 2> SizeLists {};
    std::array<QCheckBox*, 2> FedChecks {};
    std::array<QCheckBox*, 2> KursivChecks {};
    std::array<QCheckBox*, 2> UnderstregChecks {};
    std::array<QToolButton*, 2> FontBoxKnapper {};

private:
    QWidget* BuildChoice(TWhich Which);
    void SelectName(TWhich Which, const QString& FontNavn);
    int SelectSize(TWhich Which, const QString& FontNavn, int Fontdim);
    void ShowStyle(TWhich Which);
    // The user chose a name, a size or a style.
    void NameChosen(TWhich Which);
    void SizeChosen(TWhich Which);
    void StyleChosen(TWhich Which);
    void FontChanged(TWhich Which, bool ByUser);

    std::array<TFont, 2> FFonts;
};
