// The zoom page: the cell settings of the magnifier the active picture window shows (its own
// beside the picture, or the zoom window's over the focus): the cell size, the grid, and the
// grid and frame colours.
#pragma once

#include "platform/Colors.h"
#include "windows/toolprops/PropPage.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class TColorPan;
class TNumberEdit;
class TPixFelt;

// The magnifier the zoom page works on.
struct TMagnifierLink
{
    TPixFelt* Felter = nullptr; // its cell settings; null: no magnifier is shown
    std::function<void()> Rebuild; // lays its cells out anew after new settings
    std::function<int()> DefaultDim; // the cell size it would choose itself
};

class TZoomPage : public TPropPage
{
public:
    explicit TZoomPage(const TPagePainters& Painters, QWidget* Parent = nullptr);

    // The grid and frame colours of the page's panel.
    TColor GridFarve() const;
    TColor RammeFarve() const;
    void SetFarver(TColor Grid, TColor Ramme);
    // 0 a picture zoom, 1 a focus zoom.
    void SetZoomType(int Type);
    int ZoomType() const;
    // The colour chosen in the colour list.
    TColor ListFarve() const;
    // "Predefinerede pixel dimensioner": the magnifier's own cell size into the field.
    void PredefinedDim();
    // "Gendan": grey grid, red frame.
    void Gendan();
    // Whether the predefined-size button can work (a picture window is active).
    void SetPictureActive(bool Active);

    void Hent(TImagePic& Image) override;
    void Realiser(TImagePic& Image) override;

    // The magnifier of the active picture window.
    std::function<TMagnifierLink()> OnMagnifier;

    TNumberEdit* PixDimEdit = nullptr;
    QCheckBox* GridsCheck = nullptr;
    QComboBox* FarveListe = nullptr;
    TColorPan* PixPan = nullptr; // field 0 grid, field 1 frame
    QPushButton* GendanKnap = nullptr;
    QPushButton* PredefKnap = nullptr;
    QRadioButton* BilledeZoomItem = nullptr; // "Zoomtype", read-only
    QRadioButton* FokusZoomItem = nullptr;

private:
    QWidget* BuildCells();
    QWidget* BuildColours();
    QWidget* BuildZoomType();
    TMagnifierLink Magnifier() const;
};
