// The colours page of the colour picker: the colour last picked from the picture and the colour
// box's colour, and the button that gives every pixel of the first colour the second (or the
// two blended). It has nothing to get or apply.
#pragma once

#include "platform/Colors.h"
#include "windows/toolprops/PropPage.h"

class QCheckBox;
class QPushButton;
class TColorPan;

class TColoursPage : public TPropPage
{
public:
    explicit TColoursPage(const TPagePainters& Painters, QWidget* Parent = nullptr);

    // 0 the pixels take the new colour, 1 the two colours blended (xor).
    int MetodeNr = 0;

    // The colour picked from the picture, and the colour box's colour while the colour picker
    // is the picture's tool.
    TColor PixelFarve() const;
    void SetPixelFarve(TColor Col);
    TColor NyPixelFarve() const;
    void SetNyPixelFarve(TColor Col);
    // "Udskift pixels": in the active picture.
    void UdskiftPixels();

    bool CanRealiser() const override { return false; }

    TColorPan* Pixelfelt = nullptr;
    TColorPan* PixelfeltNew = nullptr;
    QPushButton* UdskiftKnap = nullptr;
    QCheckBox* InversCheck = nullptr;
};
