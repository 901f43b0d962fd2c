// The special border page: the kind of the three-dimensional border, its width, depth and
// ripple width, and its two shadow colours.
#pragma once

#include "controls/RammeX.h"
#include "platform/Graphics.h"
#include "windows/toolprops/PropPage.h"

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class TColorPan;
class TNumberEdit;
class TPreRulskakt;
class TRulskakt;

class TSpecialBorderPage : public TPropPage
{
public:
    explicit TSpecialBorderPage(const TPagePainters& Painters, QWidget* Parent = nullptr);

    // The three numbers, each with a shaft and a field.
    enum TNumber { Bredde, Dybde, RifleBredde };

    int VRamBredde() const { return FValues[Bredde]; }
    int VRamDybde() const { return FValues[Dybde]; }
    int VRamRifleBredde() const { return FValues[RifleBredde]; }
    TRammeXType VRamArt() const { return FRamArt; }
    TColor VRamFarveLys() const { return FFarveLys; }
    TColor VRamFarveSkygge() const { return FFarveSkygge; }

    QComboBox* ArtBox() const { return FArtBox; }
    TRulskakt* Shaft(TNumber N) const { return FShafts[N]; }
    TNumberEdit* Edit(TNumber N) const { return FEdits[N]; }
    TColorPan* SkyggePan() const { return FSkyggePan; }

    // A click on shadow field FeltNr (0 light, 1 dark): the colour box's current colour.
    void TakeShadowColour(int FeltNr);
    // Writes the settings into the preview and renews it.
    void PreviewRammeArt() { RefreshPreview(); }

    void Hent(TImagePic& Image) override;
    void Realiser(TImagePic& Image) override;

    // The colour box's current colour, the colour box shown first; none without a colour box.
    std::function<std::optional<TColor>(TSpecialBorderPage* Sender)> OnOutFarve;

protected:
    void WriteToPreview(TImagePic& Preview) override;

private:
    QWidget* BuildKind();
    QWidget* BuildNumbers();
    QWidget* BuildColours();
    void ShaftMoved(TNumber N, int Position);
    void EditTyped(TNumber N, int Value);
    void KindChosen(int Index);
    void ShowValues();

    std::array<int, 3> FValues { 3, 1, 1 };
    TRammeXType FRamArt = rtUd;
    TColor FFarveLys = clSilver;
    TColor FFarveSkygge = clGray;
    QComboBox* FArtBox = nullptr;
    std::array<TRulskakt*, 3> FShafts {};
    std::array<TNumberEdit*, 3> FEdits {};
    TColorPan* FSkyggePan = nullptr;
};
