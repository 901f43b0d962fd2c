// The palette box: makes a palette of up to 256 colours from the active picture, shows it
// (64 fields at a time, scrolled by a shaft above that), sorts it, hands a clicked colour to
// the picture by the mouse button and saves palettes of at most 64 colours as ".pal" files
// through the palette dialog. It docks into the main window's dock panel when the options
// say so.
#pragma once

#include "controls/ControlTypes.h"
#include "controls/RammeX.h"
#include "platform/Colors.h"
#include "windows/BuiltControl.h"
#include "windows/ShaftField.h"
#include "windows/ToolWindow.h"

#include <QPointer>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TColorPan;
class TPalform;
class TRulskakt;
class TSortform;

class TColform : public TToolWindow
{
public:
    explicit TColform(TWindowContext& Context);

    void SetSprog(bool Engelsk) override;

    // The palette dialog that names the file to save and the sort dialog that sorts the
    // palette (palette number 0; the box hands its palette to it once the palette is made); not
    // owned, either may be null.
    void SetDialogs(TPalform* Palform, TSortform* Sortform);

    // The number of colours "Lav palette" takes from the picture (16 at start).
    int FeltAntal() const { return FFeltAntal; }
    // A count button: sets and shows the number, and makes the palette when "Auto create"
    // is ticked.
    void CountClick(int Antal);
    // "Lav palette": the palette from the active picture, or the 16 standard colours without
    // one; sorted when "Auto sorter" is ticked.
    void LavPalette();
    // "Sorter palette": the sort dialog for this palette.
    void SorterPalette();
    // The save button: names a file in the palette dialog and writes the palette there,
    // asking before it overwrites; a failed write is reported.
    void GemPalette();

    // A palette field was clicked with Button: the colour box makes Col its current colour and
    // hands it to the picture (left pen, right fill, middle the middle colour). While this is
    // unassigned the palette box hands the colour to the picture itself.
    std::function<void(TColform* Sender, TMouseButton Button, TColor Col)> OnPaletteColour;
    // A tool-colour field was clicked: the colour becomes the colour box's current colour.
    std::function<void(TColform* Sender, TColor Col)> OnToolColour;

    // Shows a tool colour of the colour box (pen 0, middle 1, fill 2).
    void SetToolColour(int FeltNr, TColor Col);

    // The controls, made when the box is first shown or reached.
    TColorPan* ColPal() const { return BuiltControl(*this, FColPal); }
    TRulskakt* Colrul() const { return BuiltControl(*this, FColrul); }
    // Pen, middle and fill colour of the active picture (and of the colour box).
    TColorPan* PFpal() const { return BuiltControl(*this, FPFpal); }
    QLineEdit* AntalInfo() const
    {
        return BuiltControl(*this, FAntalInfo);
    } // the number of colours in the palette
    QLineEdit* FeltAntalEdit() const { return BuiltControl(*this, FFeltAntalEdit); }
    // 8, 16, 32, 64, 256, then 20, 22, 30, 36, 44
    const std::array<QPushButton*, 10>& CountButtons() const { return BuiltControl(*this, FCountButtons); }
    QPushButton* LavKnap() const { return BuiltControl(*this, FLavKnap); }
    QPushButton* SorterKnap() const { return BuiltControl(*this, FSorterKnap); }
    QToolButton* GemKnap() const { return BuiltControl(*this, FGemKnap); }
    QToolButton* InfoKnap() const { return BuiltControl(*this, FInfoKnap); }
    QCheckBox* AutoSorter() const { return BuiltControl(*this, FAutoSorter); }
    QCheckBox* AutoCreate() const { return BuiltControl(*this, FAutoCreate); }
    QGroupBox* Fremstil() const { return BuiltControl(*this, FFremstil); }
    QLabel* AntalLabel() const { return BuiltControl(*this, FAntalLabel); } // "Antal farver"
    QLabel* AntalIaltLabel() const
    {
        return BuiltControl(*this, FAntalIaltLabel);
    } // "Antal farver i paletten"

protected:
    void BuildControls() override;

private:
    void SetupPainters();
    void BuildPalette();
    QGroupBox* BuildMaker();
    void ConnectControls();
    // The palette's new number of colours: the fields shown, the shaft, the count, the save button.
    void CountChanged(int Total);
    void PaletteClicked(TMouseButton Button, int FeltNr);
    // Hands the colour to the active picture by the button and shows it in the tool colours.
    void HandToPicture(TMouseButton Button, TColor Col);
    // The tool colours of the active picture, and the hint of "Lav palette".
    void FollowPicture();
    // The colour's name in the information line.
    void ShowColourName(TColor Col);
    bool WritePalette(const QString& FileName);

    TRammeGrundX FRammeIndNoA;
    TRammeGrundX FPalRamme;
    TRammeFeltX FRulKnap;
    TRammeFeltX FBWposR;
    TShaftPainters FShaftLook;
    QPointer<TPalform> FPalform;
    QPointer<TSortform> FSortform;
    int FFeltAntal = 16;
    std::array<TColor, 3> FToolColours { clWhite, clWhite, clWhite };
    TColorPan* FColPal = nullptr;
    TRulskakt* FColrul = nullptr;
    TColorPan* FPFpal = nullptr;
    QLineEdit* FAntalInfo = nullptr;
    QLineEdit* FFeltAntalEdit = nullptr;
    std::array<QPushButton*, 10> FCountButtons {};
    QPushButton* FLavKnap = nullptr;
    QPushButton* FSorterKnap = nullptr;
    QToolButton* FGemKnap = nullptr;
    QToolButton* FInfoKnap = nullptr;
    QCheckBox* FAutoSorter = nullptr;
    QCheckBox* FAutoCreate = nullptr;
    QGroupBox* FFremstil = nullptr;
    QLabel* FAntalLabel = nullptr;
    QLabel* FAntalIaltLabel = nullptr;
};
