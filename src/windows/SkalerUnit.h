// The scale dialog: asks for the number of the main window's three scale commands (a
// percentage, a width or a height), shows the size the active picture will get, and chooses
// whether scaling starts from the picture or from its file. The caller prepares it for one
// command, shows it modally and reads ScaleProcent after OK.
#pragma once

#include "windows/ToolWindow.h"

#include <QSize>

#include <functional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The size a picture of Width x Height gets for the number N typed in ScaleMode (0 N percent,
// 1 to the width N, 2 to the height N), rounded to nearest with halves to even. A picture
// without pixels gives 0 x 0.
QSize ScalePreview(int ScaleMode, int Width, int Height, int N);

class TScaleform : public TToolWindow
{
public:
    explicit TScaleform(TWindowContext& Context);

    void SetSprog(bool Engelsk) override;

    // 0 by percent, 1 to a width, 2 to a height.
    int ScaleMode() const { return FScaleMode; }
    // The number typed: a percentage in mode 0, pixels in modes 1 and 2.
    int ScaleProcent() const { return FScaleProcent; }

    // Fills the dialog for a command: the input's label and unit, the input (empty for a
    // percentage, else the active picture's width or height) and the mode.
    void Prepare(int Mode);

    // Shows the dialog modally and returns QDialog::Accepted or Rejected. Tests set
    // OnShowModal to stand for the user; it is called instead of showing the dialog.
    std::function<int(TScaleform* Sender)> OnShowModal;
    int ShowModal();

    // The method group's item: 0 scale from the picture, 1 from its file. Setting it sets
    // the active picture's ScaleFraFil at once and shows the information text.
    int Metode() const;
    void SetMetode(int Item);

    QLabel* InputLabel = nullptr;
    QLineEdit* InputEdit = nullptr; // at most 4 digits
    QLabel* UnitLabel = nullptr;
    QLineEdit* NewWidthEdit = nullptr;
    QLineEdit* NewHeightEdit = nullptr;
    QGroupBox* MetodeGroup = nullptr;
    QRadioButton* FromPictureButton = nullptr;
    QRadioButton* FromFileButton = nullptr;
    QLabel* InfoLabel = nullptr;
    QPushButton* okKnap = nullptr;
    QPushButton* cancelKnap = nullptr;

private:
    void MakeControls();
    // The steps of every showing: the method from the picture, the input selected.
    void Showing();
    void InputChanged(const QString& Text);
    void UpdatePreview();
    void ShowModeTexts();
    void ShowInfo();

    int FScaleMode = 0;
    int FScaleProcent = 0;
    QButtonGroup* FMetodeButtons = nullptr;
    QLabel* FNewWidthLabel = nullptr;
    QLabel* FNewHeightLabel = nullptr;
};
