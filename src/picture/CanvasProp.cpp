/*
 * Keeps the control's pen and brush settings in its own fields and mirrors every change onto both
 * the screen canvas and the picture's canvas, so drawing on either one gives the same result.
 * SetPicture copies pixels in, lets AutoDimensioner resize the control, then invalidates it.
 * DrawPictureOnScreen, CopyToScreen and PaintOutsideScreen carry the picture's pixels to the
 * screen or a painter, keeping within the picture's extent.
 */
#include "picture/CanvasProp.h"

#include <QPainter>
#include <algorithm>
#include <utility>

TCanvasProp::TCanvasProp(QWidget* Parent)
    : TImageCurs(Parent)
{
    resize(100, 100);
    // Pushes the field defaults (black solid pen of width 1, white solid brush) onto both
    // canvases.
    ApplyCanvasPropsTo(Canvas());
    ApplyCanvasProps();
}

void TCanvasProp::SetPenColor(TColor Value)
{
    FPenColor = Value;
    Canvas().Pen().SetColor(Value);
    FPicture.Canvas().Pen().SetColor(Value);
}

void TCanvasProp::SetBrushColor(TColor Value)
{
    FBrushColor = Value;
    Canvas().Brush().SetColor(Value);
    FPicture.Canvas().Brush().SetColor(Value);
}

void TCanvasProp::SetPenWidth(int Value)
{
    FPenWidth = Value;
    Canvas().Pen().SetWidth(Value);
    FPicture.Canvas().Pen().SetWidth(Value);
}

void TCanvasProp::SetBrushStyle(TBrushStyle Value)
{
    FBrushStyle = Value;
    Canvas().Brush().SetStyle(Value);
    FPicture.Canvas().Brush().SetStyle(Value);
}

void TCanvasProp::SetPenStyle(TPenStyle Value)
{
    FPenStyle = Value;
    Canvas().Pen().SetStyle(Value);
    FPicture.Canvas().Pen().SetStyle(Value);
}

void TCanvasProp::SetPicture(const TBitmap& Value)
{
    FPicture.Assign(Value);
    if (AutoDim())
        AutoDimensioner();
    Invalidate();
}

void TCanvasProp::AutoDimensioner()
{
    if (AutoDim())
        resize(FPicture.Width(), FPicture.Height());
}

void TCanvasProp::ApplyCanvasProps()
{
    ApplyCanvasPropsTo(FPicture.Canvas());
}

void TCanvasProp::ApplyCanvasPropsTo(TCanvas& Can) const
{
    Can.Pen().SetColor(FPenColor);
    Can.Pen().SetStyle(FPenStyle);
    Can.Pen().SetWidth(FPenWidth);
    Can.Brush().SetColor(FBrushColor);
    Can.Brush().SetStyle(FBrushStyle);
}

void TCanvasProp::SwapColours()
{
    // The pen colour is saved first because SetPenColor overwrites FPenColor before the brush
    // receives it.
    const TColor Pen = FPenColor;
    SetPenColor(FBrushColor);
    SetBrushColor(Pen);
}

void TCanvasProp::DrawPictureOnScreen()
{
    if (!HasScreen())
        return;
    // The background is filled only where the screen reaches past the picture; for example, a
    // 50x50 picture on a 100x100 screen would otherwise leave old pixels outside it.
    if (!QRect(0, 0, FPicture.Width(), FPicture.Height()).contains(ScreenRect()))
        Canvas().Target()->fill(palette().color(backgroundRole()));
    Canvas().Draw(0, 0, FPicture);
    update();
}

void TCanvasProp::CopyToScreen(const TRect& R)
{
    // Clipping keeps CopyRect within the picture, and an empty result copies nothing.
    const TRect Clipped = ClipToPicture(R);
    if (!Clipped.IsEmpty())
        Canvas().CopyRect(Clipped, FPicture.Canvas(), Clipped);
}

void TCanvasProp::PaintOutsideScreen(QPainter& Painter, const QRect& Area)
{
    const QRect OnPicture = Area & FPicture.Image().rect();
    // Areas partly off the picture are first painted by the base class, then the picture's part is
    // drawn over them.
    if (OnPicture != Area)
        TImageCurs::PaintOutsideScreen(Painter, Area);
    if (!OnPicture.isEmpty())
        Painter.drawImage(OnPicture.topLeft(), FPicture.Image(), OnPicture);
}

TBitmap TCanvasProp::FilledBitmap(int Width, int Height, TColor Color)
{
    TBitmap Result;
    Result.Canvas().Brush().SetColor(Color);
    if (Width > 0 && Height > 0)
        Result.SetSize(Width, Height);
    return Result;
}

TRect TCanvasProp::ClipToPicture(const TRect& R) const
{
    TRect Result;
    // min and max put the corners in order before clamping; for example, Left 120 and Right -10 on
    // a width of 100 give Left 0 and Right 100.
    Result.Left = std::clamp(std::min(R.Left, R.Right), 0, FPicture.Width());
    Result.Right = std::clamp(std::max(R.Left, R.Right), 0, FPicture.Width());
    Result.Top = std::clamp(std::min(R.Top, R.Bottom), 0, FPicture.Height());
    Result.Bottom = std::clamp(std::max(R.Top, R.Bottom), 0, FPicture.Height());
    return Result;
}
