// The per-pixel rules shared by everything that draws: pen modes and hatch patterns.
#pragma once

#include "platform/Graphics.h"

#include <QRgb>

// Combines a pen colour with a screen pixel by the pen mode. Both are 0xAARRGGBB;
// only the colour bits take part and the result is opaque.
inline QRgb ApplyPenMode(TPenMode Mode, QRgb Pen, QRgb Dest)
{
    const QRgb P = Pen & 0xFFFFFFu;
    const QRgb D = Dest & 0xFFFFFFu;
    QRgb R = 0;
    switch (Mode) {
    case pmBlack: R = 0; break;
    case pmWhite: R = 0xFFFFFFu; break;
    case pmNop: R = D; break;
    case pmNot: R = ~D; break;
    case pmCopy: R = P; break;
    case pmNotCopy: R = ~P; break;
    case pmMergePenNot: R = P | ~D; break;
    case pmMaskPenNot: R = P & ~D; break;
    case pmMergeNotPen: R = ~P | D; break;
    case pmMaskNotPen: R = ~P & D; break;
    case pmMerge: R = P | D; break;
    case pmNotMerge: R = ~(P | D); break;
    case pmMask: R = P & D; break;
    case pmNotMask: R = ~(P & D); break;
    case pmXor: R = P ^ D; break;
    case pmNotXor: R = ~(P ^ D); break;
    }
    return 0xFF000000u | (R & 0xFFFFFFu);
}

// Whether the brush paints the pixel (X, Y): solid brushes paint every pixel, bsClear none,
// hatch brushes only the lines of their 8 x 8 pattern, aligned to the image's origin.
inline bool BrushCovers(TBrushStyle Style, int X, int Y)
{
    const int Px = X & 7;
    const int Py = Y & 7;
    switch (Style) {
    case bsSolid: return true;
    case bsClear: return false;
    case bsHorizontal: return Py == 0;
    case bsVertical: return Px == 0;
    case bsFDiagonal: return Px == Py;
    case bsBDiagonal: return Px == 7 - Py;
    case bsCross: return Px == 0 || Py == 0;
    case bsDiagCross: return Px == Py || Px == 7 - Py;
    }
    return false;
}
