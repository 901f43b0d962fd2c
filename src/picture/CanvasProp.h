// Level 2 of the picture editor control: the picture, the pen, fill and paper colours with
// the other canvas settings, the JPEG quality and the settings of the object layer.
#pragma once

#include "picture/ImageCurs.h"

class TTekstX;

enum TMetaMetode { mmNormal, mmFarve, mmNotFarve };

class TCanvasProp : public TImageCurs
{
public:
    explicit TCanvasProp(QWidget* Parent = nullptr);

    VIMLO_PROPERTY(TColor, Papirfarve, clWhite)
    VIMLO_PROPERTY(int, JpgKvalitet, 100)
    VIMLO_PROPERTY(TColor, RamFarveLys, clSilver)
    VIMLO_PROPERTY(TColor, RamFarveSkygge, clGray)
    VIMLO_PROPERTY(TTekstX*, TekstBog, nullptr)
    VIMLO_PROPERTY(TMetaMetode, MetaMetode, mmNormal)
    VIMLO_PROPERTY(TColor, MetaFarve, clWhite)
    VIMLO_PROPERTY(TColor, TransFarve, clWhite)
    VIMLO_PROPERTY(bool, MetaTrans, false)
    VIMLO_PROPERTY(bool, Painting, false)

    // These store the value and apply it to the screen's canvas and the picture's canvas.
    TColor PenColor() const { return FPenColor; }
    void SetPenColor(TColor Value);
    TColor BrushColor() const { return FBrushColor; }
    void SetBrushColor(TColor Value);
    int PenWidth() const { return FPenWidth; }
    void SetPenWidth(int Value);
    TBrushStyle BrushStyle() const { return FBrushStyle; }
    void SetBrushStyle(TBrushStyle Value);
    TPenStyle PenStyle() const { return FPenStyle; }
    void SetPenStyle(TPenStyle Value);

    TBitmap& Picture() { return FPicture; }
    const TBitmap& Picture() const { return FPicture; }
    // Copies Value's pixels into the picture (the picture stays the control's own), sizes
    // the control to it when AutoDim is on and redraws the screen.
    void SetPicture(const TBitmap& Value);

    // With AutoDim on, gives the control the picture's size.
    void AutoDimensioner();

protected:
    // Copies pen colour, style and width and brush colour and style into the picture's canvas.
    void ApplyCanvasProps();
    // The same for any canvas (the object layer, a new bitmap).
    void ApplyCanvasPropsTo(TCanvas& Can) const;
    // Exchanges PenColor and BrushColor on both canvases.
    void SwapColours();
    // Draws the picture 1:1 at the top left of the screen over the control's background.
    void DrawPictureOnScreen();
    // Copies the area R of the picture to the screen.
    void CopyToScreen(const TRect& R);
    // A new bitmap of the given size in one colour; empty when a side is 0 or less.
    static TBitmap FilledBitmap(int Width, int Height, TColor Color);
    // The rectangle R (in any corner order) clipped to the picture.
    TRect ClipToPicture(const TRect& R) const;
    // Shows the picture itself where the screen does not reach.
    void PaintOutsideScreen(QPainter& Painter, const QRect& Area) override;

    int PWidth = 0;

private:
    TColor FPenColor = clBlack;
    TColor FBrushColor = clWhite;
    int FPenWidth = 1;
    TBrushStyle FBrushStyle = bsSolid;
    TPenStyle FPenStyle = psSolid;
    TBitmap FPicture;
};
