// Bitmaps and the canvas that draws on them, with the pixel rules the picture code relies on:
// shapes leave out their right column and bottom row, lines leave out their end point,
// wide pens are centred on the path with round ends, and the pen mode applies to every pixel.
#pragma once

#include "platform/Colors.h"
#include "platform/PixelFormat.h"
#include "platform/Types.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QFont;

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode {
    pmBlack,
    pmWhite,
    pmNop,
    pmNot,
    pmCopy,
    pmNotCopy,
    pmMergePenNot,
    pmMaskPenNot,
    pmMergeNotPen,
    pmMaskNotPen,
    pmMerge,
    pmNotMerge,
    pmMask,
    pmNotMask,
    pmXor,
    pmNotXor
};
enum TBrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};
enum TFillStyle { fsSurface, fsBorder };
enum TCopyMode {
    cmSrcCopy,
    cmSrcInvert,
    cmSrcAnd,
    cmSrcPaint,
    cmNotSrcCopy,
    cmDstInvert,
    cmBlackness,
    cmWhiteness
};

// Font styles, combined as a set of bits.
enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// Logical pixels per inch used to turn font sizes in points into pixel heights.
constexpr int PixelsPerInch = 96;

class TPen
{
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    int Width() const { return FWidth; }
    void SetWidth(int Value) { FWidth = Value < 1 ? 1 : Value; }
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle Value) { FStyle = Value; }
    TPenMode Mode() const { return FMode; }
    void SetMode(TPenMode Value) { FMode = Value; }

private:
    TColor FColor = clBlack;
    int FWidth = 1;
    TPenStyle FStyle = psSolid;
    TPenMode FMode = pmCopy;
};

class TBrush
{
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle Value) { FStyle = Value; }

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};

// Height: negative = the character height in pixels, positive = the cell height in pixels.
// Size: points; setting it sets Height to -Size * PixelsPerInch / 72 (rounded).
class TFont
{
public:
    QString Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    int Height() const { return FHeight; }
    void SetHeight(int Value) { FHeight = Value; }
    int Size() const;
    void SetSize(int Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value) { FStyle = Value; }
    void Assign(const TFont& Source) { *this = Source; }

    // The Qt font for drawing, with the family mapped onto the fonts Linux has.
    QFont ToQFont() const;

private:
    QString FName = QStringLiteral("MS Sans Serif");
    int FHeight = -11;
    TColor FColor = clWindowText;
    TFontStyles FStyle = 0;
};

// The installed family that stands in for a font name the program uses
// ("Courier New" -> "Liberation Mono", "Arial" -> "Liberation Sans", ...).
QString SubstituteFontFamily(const QString& Name);

class TBitmap;

// Draws on a 32-bit image (a bitmap's, or a control's backing image). Every drawing is
// clipped to the image. The canvas does not own the image.
//
// The image need not start at (0, 0) of the coordinates drawn in: with Origin (X, Y) its
// top-left pixel is the point (X, Y), so that a control's backing image that holds only the
// part of the control that can be seen is drawn on in the control's own coordinates. Every
// call (shapes, fills, pixels, copies, text) takes such coordinates; the brush's hatch and
// the focus rectangle's dots keep to them too, so they do not move with the origin.
class TCanvas
{
public:
    explicit TCanvas(QImage* Target = nullptr);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    void SetTarget(QImage* Target) { FTarget = Target; }
    QImage* Target() const { return FTarget; }
    TPoint Origin() const { return FOrigin; }
    void SetOrigin(TPoint Value) { FOrigin = Value; }
    // The area the target covers, in the coordinates drawn in (empty without a target).
    TRect TargetRect() const;

    TPen& Pen() { return FPen; }
    const TPen& Pen() const { return FPen; }
    TBrush& Brush() { return FBrush; }
    const TBrush& Brush() const { return FBrush; }
    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }
    TPoint PenPos() const { return FPenPos; }
    void SetPenPos(TPoint Value) { FPenPos = Value; }
    TCopyMode CopyMode() const { return FCopyMode; }
    void SetCopyMode(TCopyMode Value) { FCopyMode = Value; }

    // Fired after every drawing operation (a control repaints its screen from it).
    std::function<void(TCanvas* Sender)> OnChange;

    // Lines and shapes.
    void MoveTo(int X, int Y);
    void LineTo(int X, int Y);
    void Polyline(const std::vector<TPoint>& Points);
    void Polygon(const std::vector<TPoint>& Points);
    void Rectangle(int X1, int Y1, int X2, int Y2);
    void Rectangle(const TRect& R) { Rectangle(R.Left, R.Top, R.Right, R.Bottom); }
    void FillRect(const TRect& R);
    void FrameRect(const TRect& R);
    void RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3);
    void Ellipse(int X1, int Y1, int X2, int Y2);
    void Ellipse(const TRect& R) { Ellipse(R.Left, R.Top, R.Right, R.Bottom); }
    void Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);
    void Pie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);
    void Chord(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);
    void DrawFocusRect(const TRect& R);
    void FloodFill(int X, int Y, TColor Color, TFillStyle FillStyle);

    // Pixels: reading outside the image gives clInvalid, writing outside is ignored.
    TColor Pixels(int X, int Y) const;
    void SetPixels(int X, int Y, TColor Color);

    // Copying pictures.
    void CopyRect(const TRect& Dest, const TCanvas& Source, const TRect& SourceRect);
    void Draw(int X, int Y, const TBitmap& Graphic);
    void StretchDraw(const TRect& R, const TBitmap& Graphic);

    // Text: the top-left corner of the text cell is placed at (X, Y).
    void TextOut(int X, int Y, const QString& Text);
    void TextRect(const TRect& R, int X, int Y, const QString& Text);
    int TextWidth(const QString& Text) const;
    int TextHeight(const QString& Text) const;

private:
    void Changed();
    // Whether (X, Y) lies on the target.
    bool OnTarget(int X, int Y) const;

    QImage* FTarget = nullptr;
    TPoint FOrigin;
    TPen FPen;
    TBrush FBrush;
    TFont FFont;
    TPoint FPenPos;
    TCopyMode FCopyMode = cmSrcCopy;
};

// A picture in memory: a 32-bit image whose colours are read and written as 24-bit,
// with the canvas that draws on it. An empty bitmap is 0 x 0.
class TBitmap
{
public:
    TBitmap();
    TBitmap(int Width, int Height);
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;
    // Moving takes the pixels and the canvas with its settings along.
    TBitmap(TBitmap&& Other) noexcept;
    TBitmap& operator=(TBitmap&& Other) noexcept;
    ~TBitmap();

    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    // Resizing keeps the top-left content and fills new area with the canvas's brush colour.
    void SetWidth(int Value);
    void SetHeight(int Value);
    void SetSize(int NewWidth, int NewHeight);
    bool Empty() const { return FImage.isNull() || Width() == 0 || Height() == 0; }

    // Copies the other bitmap's pixels, size and file format (not its canvas settings).
    void Assign(const TBitmap& Source);
    // Like Assign, but copies the pixels at once into memory of this bitmap's own, reusing its
    // buffer when the size matches: neither bitmap pays for a copy on its next write. Without
    // memory for the copy it throws std::bad_alloc and keeps what it held.
    void CopyFrom(const TBitmap& Source);
    // Copies the pixels of a Qt image (made opaque), resetting the file format.
    void AssignImage(const QImage& Source);

    TCanvas& Canvas() { return *FCanvas; }
    const TCanvas& Canvas() const { return *FCanvas; }

    // The image behind the bitmap, format QImage::Format_RGB32, for pixel loops.
    QImage& Image() { return FImage; }
    const QImage& Image() const { return FImage; }

    // The format of the file the bitmap was read from (pfDevice for a new picture).
    const TFileFormat& FileFormat() const { return FFileFormat; }
    void SetFileFormat(const TFileFormat& Value) { FFileFormat = Value; }
    TPixelFormat PixelFormat() const { return FFileFormat.PixelFormat; }

    // Windows bitmap files. Loading fails (False) on a damaged or unreadable file and
    // leaves the bitmap as it was. Saving writes atomically, keeping the pixel format the
    // file was read in when every colour fits it, else 24-bit.
    bool LoadFromFile(const QString& FileName, QString* Error = nullptr);
    bool LoadFromData(const QByteArray& Data, QString* Error = nullptr);
    bool SaveToFile(const QString& FileName, QString* Error = nullptr) const;
    QByteArray SaveToData() const;

private:
    void Resize(int NewWidth, int NewHeight);

    QImage FImage;
    std::unique_ptr<TCanvas> FCanvas;
    TFileFormat FFileFormat;
};
