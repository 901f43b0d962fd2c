// A list of small images of one size, each with its own transparency, drawn onto canvases
// (tool buttons, field panels and the bitmap painter draw from these).
#pragma once

#include "platform/Colors.h"

#include <QImage>
#include <functional>
#include <vector>

class TBitmap;
class TCanvas;

// How Draw and GetBitmap colour an image: dsNormal and dsTransparent as it is, dsFocus blended
// 25 % and dsSelected 50 % with the highlight colour (clHighlight).
enum TDrawingStyle { dsFocus, dsSelected, dsNormal, dsTransparent };

class TImageList
{
public:
    explicit TImageList(int Width = 16, int Height = 16);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // Changing the size empties the list. Sides are kept within 0..2048; a list with a side of 0
    // takes no image.
    void SetWidth(int Value) { SetSize(Value, FHeight); }
    void SetHeight(int Value) { SetSize(FWidth, Value); }
    void SetSize(int NewWidth, int NewHeight);

    TDrawingStyle DrawingStyle() const { return FDrawingStyle; }
    void SetDrawingStyle(TDrawingStyle Value) { FDrawingStyle = Value; }

    int Count() const { return int(FImages.size()); }

    // Adds an image and returns its index, or -1 for an empty image. An image of another
    // size is cropped, not stretched: its top-left part is kept, and where it is smaller
    // than the list the rest of the entry is transparent. With a mask, the mask's black
    // pixels are opaque and every other mask pixel (and every pixel outside the mask) transparent.
    int Add(const TBitmap& Image, const TBitmap* Mask = nullptr);
    // Adds an image whose pixels of MaskColor are transparent.
    int AddMasked(const TBitmap& Image, TColor MaskColor);
    // Adds an image with its own transparency: a pixel is opaque where its alpha is at least
    // half, else transparent. Sizes as for Add.
    int AddImage(const QImage& Image);
    void Delete(int Index);
    void Clear();

    // The image on a bitmap of the list's size: opaque pixels as drawn (with the drawing
    // style), transparent pixels in the bitmap canvas's brush colour. False (Out unchanged)
    // for an index out of range.
    bool GetBitmap(int Index, TBitmap& Out) const;

    // The image as it is kept (ARGB32, alpha 255 opaque and 0 transparent); a null image for
    // an index out of range.
    QImage Entry(int Index) const;

    // Draws the opaque pixels of an image with its top-left corner at (X, Y), clipped to the
    // canvas. A disabled image is drawn embossed: each of its dark pixels (luminance below
    // 192) in clBtnHighlight one pixel right and down, then in clBtnShadow at its place; its
    // light pixels are left out. Nothing is drawn for an index out of range.
    void Draw(TCanvas& Canvas, int X, int Y, int Index, bool Enabled = true) const;

    // Fired after the list's images or size change.
    std::function<void(TImageList* Sender)> OnChange;

private:
    void Changed();
    int Append(QImage Entry);
    QImage Styled(int Index) const;

    int FWidth = 0;
    int FHeight = 0;
    TDrawingStyle FDrawingStyle = dsNormal;
    // Each entry is FWidth x FHeight, Format_ARGB32: alpha 255 opaque, 0 transparent.
    std::vector<QImage> FImages;
};
