#include "platform/Graphics.h"

TCanvas::TCanvas(QImage* Target)
    : FTarget(Target)
{
}

void TCanvas::Changed()
{
    if (OnChange)
        OnChange(this);
}

TColor TCanvas::Pixels(int X, int Y) const
{
    if (!FTarget || X < 0 || Y < 0 || X >= FTarget->width() || Y >= FTarget->height())
        return clInvalid;
    return FromQRgb(reinterpret_cast<const QRgb*>(FTarget->constScanLine(Y))[X]);
}

void TCanvas::SetPixels(int X, int Y, TColor Color)
{
    if (!FTarget || X < 0 || Y < 0 || X >= FTarget->width() || Y >= FTarget->height())
        return;
    reinterpret_cast<QRgb*>(FTarget->scanLine(Y))[X] = ToQRgb(Color);
    Changed();
}
