// The font box: chooses a font (name, size, bold, italic, underline) with a preview and hands
// the font and the preview's text over as the text tool's main text or extra text.
#pragma once

#include "platform/Graphics.h"
#include "windows/BuiltControl.h"
#include "windows/ToolWindow.h"

#include <functional>

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TFontSizeComboBox;

class Tfontform : public TToolWindow
{
public:
    explicit Tfontform(TWindowContext& Context);

    void SetSprog(bool Engelsk) override;

    // Puts a font and a text into the box and shows it.
    void ShowFont(const TFont& Font, const QString& Text);
    // The preview's font and text.
    const TFont& PreviewFont() const
    {
        EnsureBuilt(); // the font takes a size its list holds when the box is built
        return FFont;
    }
    QString PreviewText() const;

    // Chooses a font name, a size and the styles as the user does.
    void ChooseName(const QString& Name);
    void ChooseSize(int Size);

    // "Tekstfont" / "Extra font": the preview's font and text go to the text tool's main text
    // or extra text.
    std::function<void(Tfontform* Sender, const TFont& Font, const QString& Text)> OnTekstFont;
    std::function<void(Tfontform* Sender, const TFont& Font, const QString& Text)> OnExtraFont;

    // Last font listed in the name list and in the size list.
    QString OldFontname;
    QString OldFontSizname;
    // True until the box is first shown.
    bool opstart = true;

    // The controls, made when the box is first shown or reached.
    QListWidget* fontnames() const { return BuiltControl(*this, Ffontnames); }
    TFontSizeComboBox* FontSize() const { return BuiltControl(*this, FFontSize); }
    QCheckBox* FedCheck() const { return BuiltControl(*this, FFedCheck); }
    QCheckBox* KursivCheck() const { return BuiltControl(*this, FKursivCheck); }
    QCheckBox* UnderCheck() const { return BuiltControl(*this, FUnderCheck); }
    QPlainTextEdit* Preview() const { return BuiltControl(*this, FPreview); }
    QPushButton* TekstKnap() const { return BuiltControl(*this, FTekstKnap); }
    QPushButton* ExtraKnap() const { return BuiltControl(*this, FExtraKnap); }
    QPushButton* LukKnap() const { return BuiltControl(*this, FLukKnap); }
    QToolButton* InfoKnap() const { return BuiltControl(*this, FInfoKnap); }

protected:
    void BuildControls() override;
    void showEvent(QShowEvent* Event) override;

private:
    void ConnectControls();
    // Shows FFont: name and size selected, style boxes set, the preview in the font.
    void ShowPreviewFont();
    void SelectName(const QString& Name);
    // The size list selects the font's size, or its first size when it does not hold it;
    // the font takes the size selected.
    void KeepListedSize();
    void SetStyle(TFontStyle Style, bool On);

    TFont FFont;
    QListWidget* Ffontnames = nullptr;
    TFontSizeComboBox* FFontSize = nullptr;
    QCheckBox* FFedCheck = nullptr;
    QCheckBox* FKursivCheck = nullptr;
    QCheckBox* FUnderCheck = nullptr;
    QPlainTextEdit* FPreview = nullptr;
    QPushButton* FTekstKnap = nullptr;
    QPushButton* FExtraKnap = nullptr;
    QPushButton* FLukKnap = nullptr;
    QToolButton* FInfoKnap = nullptr;
};
