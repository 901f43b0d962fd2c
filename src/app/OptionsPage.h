// The options page "Egenskaber", page 4 of the tool book: the controls that edit the options
// record, with the preview of the colour panels' look.
//
// OptionsPage.cpp builds the controls and their texts; MainOptionsPage.cpp holds what the
// controls do to the options and to the main window. The controls are made when the page is
// first shown (or EnsureBuilt is called); they then take the options record as it stands, so
// the calls that fill them before that have nothing to do.
#pragma once

#include "platform/Colors.h"
#include "util/AlmenX.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TColorPan;
class TMainform;

class TOptionsPage : public QWidget
{
public:
    explicit TOptionsPage(TMainform& Main);

    // Makes the page's controls unless they are made; the control fields are null before.
    void EnsureBuilt();
    bool Built() const { return FBuilt; }

    void SetSprog(bool Engelsk);
    // Puts the options record's values into the page's controls (after the options are read).
    void LoadFromOptions();
    // The one-time work of the main window's first show: the look combo boxes set back from
    // the options, the style list filled, the preview panel given the 16 standard colours.
    void FirstShow();
    // Refills the style list and selects the style in use.
    void FillStyles();
    // Binds Button9 to the main window's "close all" action once it exists.
    void BindActions();

    // ---- the zoom area's grid and border colours ----
    QLabel* text7 = nullptr;
    TColorPan* PixPal = nullptr; // field 0 grid, field 1 border
    QComboBox* ColorBox = nullptr;
    QPushButton* aKnap = nullptr; // "Gendan"
    QCheckBox* text11Check = nullptr;
    QLabel* text9 = nullptr;
    QLineEdit* EditW = nullptr;
    QLabel* text10 = nullptr;
    QLineEdit* EditH = nullptr;
    QPushButton* anvendButton = nullptr;

    // ---- tools ----
    QGroupBox* toolBox = nullptr;
    QCheckBox* text6Check = nullptr;
    QCheckBox* text15Check = nullptr;
    QCheckBox* text14Check = nullptr;
    QCheckBox* text13Check = nullptr;
    QCheckBox* textShowCheck = nullptr;
    QLabel* jpgLabel = nullptr;
    QLineEdit* jpgEdit = nullptr;
    QPushButton* jpgKnap = nullptr;

    // ---- the look of the colour panels ----
    QLabel* text8 = nullptr;
    TColorPan* PrePal = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* ArtBox = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* RObox = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* ColorBox2 = nullptr;
    QPushButton* anvendButton1 = nullptr;

    // ---- program ----
    QLabel* designLabel = nullptr;
    QComboBox* designBox = nullptr;
    QGroupBox* sprogBox = nullptr;
    QGroupBox* opstartBoks = nullptr;
    QCheckBox* opstartCheck = nullptr;
    QToolButton* Button9 = nullptr; // "Luk alle billeder"
    QGroupBox* redskabsPladsRadio = nullptr;
    QGroupBox* redGroup = nullptr;
    QGroupBox* linjeGroup = nullptr;
    QPushButton* infoButton3 = nullptr;
    QButtonGroup* SprogGroup = nullptr;
    QButtonGroup* PladsGroup = nullptr;
    QButtonGroup* RedGroupButtons = nullptr;
    QButtonGroup* LinjeGroupButtons = nullptr;

    // The colour chosen in one of the colour choosers.
    static TColor ChosenColour(const QComboBox* Box);
    // Selects Colour in a colour chooser, adding it when it is not one of its colours.
    static void ChooseColour(QComboBox* Box, TColor Colour);

    // ---- what the controls do (MainOptionsPage.cpp) ----
    void PixPalClick(int FeltNr);
    void ResetZoomColours(); // "Gendan"
    void ApplyMaxDimensions(); // anvendButton
    void ApplyJpgQuality(); // jpgKnap
    void ApplyLook(); // anvendButton1
    void PreviewLook(); // ArtBox, RObox or ColorBox2 changed
    void LanguageChosen(int Index);
    void StyleChosen(int Index);

protected:
    // The placement groups show where the panels are now (presets move them too).
    void showEvent(QShowEvent* Event) override;

private:
    void ShowPlacements();
    void BuildZoomGroup(QWidget* Column);
    void BuildToolGroup(QWidget* Column);
    void BuildLookGroup(QWidget* Column);
    void BuildProgramGroup(QWidget* Column);
    void ConnectControls();
    // Rewrites a field as EditByte's number with the caret at the end.
    void ByteField(QLineEdit* Field);

    TMainform& FMain;
    bool FBuilt = false;
    bool FFirstShown = false;
    TAlmenX FPF;
    bool FLoading = false;
    QRadioButton* FSprogButtons[2] = {};
    QRadioButton* FPladsButtons[2] = {};
    QRadioButton* FRedButtons[2] = {};
    QRadioButton* FLinjeButtons[2] = {};
};
