// Level 6 of the picture editor control: the object layer, a bitmap of the picture's size
// that holds the last shape, paste or insertion so that it can be placed again by a colour
// rule, clipped to an ellipse, or moved.
#pragma once

#include "picture/ImagePreEdit.h"

class TMetaImage : public TImagePreEdit
{
public:
    explicit TMetaImage(QWidget* Parent = nullptr);

    bool SomEllipse() const { return FSomEllipse; }
    // Also makes the next placement clipped to an ellipse, or not.
    void SetSomEllipse(bool Value);

    const TBitmap& MetaLayer() const { return MetaBitmap; }
    TColor MetaTransColor() const { return MetaTransFarve; }

protected:
    // Begins a new object: a layer of the picture's size in the transparent colour, chosen
    // against the current tool's colours (ForTool) or TransFarve.
    void StartMeta(bool ForTool);
    // Transfers the object layer to the picture over the working rectangle by the placement
    // rules (MetaTrans, MetaMetode), or clipped to an ellipse when TempEllipse is set.
    void PlaceMeta();
    // Transfers the object layer to the picture by the colour rule after a shape.
    void ApplyMetaRule();
    // Grows the normalised working rectangle by the pen width on every side; FR follows.
    void GrowFocusByPen();

    // Whether an object pixel is put onto a picture pixel (both 0xRRGGBB) by the colour rule.
    bool RuleTakes(TMetaMetode Metode, QRgb Picture) const;

    bool FSomEllipse = false;
    TBitmap MetaBitmap;
    TColor MetaTransFarve = clWhite;
    bool TempEllipse = false;

private:
    void PlaceInEllipse();
};
