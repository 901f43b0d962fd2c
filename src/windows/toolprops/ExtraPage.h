// The extra page: the extra texts written after the main text's lines, raised or lowered by
// an offset, in one field where "#" ends each line's extra text, and the one-line mode.
#pragma once

#include "platform/Graphics.h"
#include "windows/toolprops/PropPage.h"

#include <QStringList>

#include <functional>

class QCheckBox;
class QLineEdit;
class TNumberEdit;

class TExtraPage : public TPropPage
{
public:
    explicit TExtraPage(const TPagePainters& Painters, QWidget* Parent = nullptr);

    // The extra texts of the lines joined in one text, each followed by "#" (a and b give
    // "a#b#").
    static QString JoinExtra(const QStringList& Lines);
    // The extra text cut at each "#" into exactly Count lines: missing lines are empty, and
    // what follows the last line's "#" is dropped.
    static QStringList SplitExtra(const QString& Text, int Count);

    // The field shows its text in Font.
    void ShowFont(const TFont& Font);
    // The keyboard focus to the extra text, the caret at the end.
    void FocusEdit();

    // Reads and writes the extra texts, their offset and use, and the one-line mode.
    void Hent(TImagePic& Image) override;
    // Needs the picture's text lines written first: the extra texts are cut to their count.
    void Realiser(TImagePic& Image) override;

    // The font of the extra texts (the font page's).
    std::function<TFont()> OnExtraFont;

    TNumberEdit* ForskydningEdit = nullptr;
    QCheckBox* EnLinieCheck = nullptr; // "Selve teksten som en linie"
    QCheckBox* MedtagCheck = nullptr; // "Medtag ekstra tekst"
    QLineEdit* Edit = nullptr;

private:
    // A change that counts only while the extra text is used.
    void ExtraChanged();
};
