// The text page: the text tool's main text in a memo, its alignment, line space and shadow.
#pragma once

#include "platform/Graphics.h"
#include "windows/toolprops/PropPage.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QToolButton;
class TNumberEdit;

class TTextPage : public TPropPage
{
public:
    explicit TTextPage(const TPagePainters& Painters, QWidget* Parent = nullptr);

    // The memo's lines as the user sees them: a line break at the very end starts no line of
    // its own, and an empty memo has none.
    QStringList Lines() const;
    static QStringList LinesOf(const QString& Text);
    void SetLines(const QStringList& Lines);
    bool Empty() const { return Lines().isEmpty(); }
    // The memo shows its text in Font.
    void ShowFont(const TFont& Font);
    // The keyboard focus to the memo, the caret at the end.
    void FocusMemo();

    // Reads and writes the text lines, the alignment, the line space and the shadow (the
    // font is the font page's).
    void Hent(TImagePic& Image) override;
    void Realiser(TImagePic& Image) override;

    // The font box is to be opened with the main text's font.
    std::function<void(TTextPage* Sender)> OnFontBox;

    QPlainTextEdit* Memo = nullptr;
    TNumberEdit* LinieEdit = nullptr;
    QCheckBox* skyggeCheck = nullptr;
    TNumberEdit* LodretEdit = nullptr; // the shadow's vertical depth
    TNumberEdit* VandretEdit = nullptr; // the shadow's horizontal depth
    QComboBox* VandretBox = nullptr; // horizontal alignment
    QComboBox* LodretBox = nullptr; // vertical alignment
    QToolButton* FontBoxKnap = nullptr;

private:
    QWidget* BuildSettings();
    void BuildMemo();
    void MemoMenu(const QPoint& Position);
};
