// The pixel magnifier: a rectangular part of a picture shown as enlarged square cells, one
// cell per pixel, inside a one-cell ring, with optional grid lines. It reads its colours from
// the picture control it is bound to and is an input surface as well: presses, moves and
// releases over a cell reach the picture control at that cell's pixel, so every tool draws
// through it.
//
// The cells are not kept in a table: a cell's rectangle follows from its column and row, and
// only the colours of the cells that can be seen are remembered (to repaint just the cells
// that change), so a magnifier over a large picture costs no memory per pixel.
#pragma once

#include "controls/RammeX.h"
#include "platform/Graphics.h"
#include "platform/PixelFormat.h"
#include "util/Property.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

class TImagePic;

// The cell settings of a magnifier. Every setter stores the value and fires OnChange, on
// which the magnifier lays its cells out again and repaints. The counts and the cell size
// are held to at least 1 (and to sizes a control can take).
class TPixFelt
{
public:
    static constexpr int MaxFeltDim = 1024;
    static constexpr int MaxAntal = MaxPictureSide;

    std::function<void(TPixFelt* Sender)> OnChange;

    int FeltDim() const { return FFeltDim; }
    void SetFeltDim(int Value);
    VIMLO_PROPERTY_NOTIFY(TColor, Farve, clWhite)
    VIMLO_PROPERTY_NOTIFY(TColor, GridFarve, clGray)
    VIMLO_PROPERTY_NOTIFY(TColor, RammeFarve, clRed)
    int AntalV() const { return FAntalV; }
    void SetAntalV(int Value);
    int AntalL() const { return FAntalL; }
    void SetAntalL(int Value);
    VIMLO_PROPERTY_NOTIFY(bool, Grids, true)

private:
    friend class TPrePixelPic; // changes a colour or the cell size without the change event
    void Changed();

    int FFeltDim = 8;
    int FAntalV = 20;
    int FAntalL = 20;
};

// The magnifier's cells and painting.
//
// Cell (V, L) has column V in 0..AntalV + 1 and row L in 0..AntalL + 1; column 0, column
// AntalV + 1, row 0 and row AntalL + 1 form the ring. Cell (V, L) stands for picture pixel
// (NulX + V - 1, NulY + L - 1), so the ring stands for the pixels just outside the shown area.
class TPrePixelPic : public QWidget
{
public:
    explicit TPrePixelPic(QWidget* Parent = nullptr);

    int NulX() const { return FNulX; }
    // A new value shows the new part of the picture (Transfer).
    void SetNulX(int Value);
    int NulY() const { return FNulY; }
    void SetNulY(int Value);
    // The frame painted around the whole control; not owned, may be none.
    TRammeIndreX* Ramme() const { return FRamme; }
    void SetRamme(TRammeIndreX* Value);
    TPixFelt& Felter() { return FFelter; }
    const TPixFelt& Felter() const { return FFelter; }
    // The bound picture control (none: every cell shows Farve); not owned.
    TImagePic* Grafik() const { return FGrafik; }
    void SetGrafik(TImagePic* Value);

    // Lays the cells out and gives the control its size.
    void BeregnCompo();
    // The size the control takes with its frame.
    int GetWidth() const;
    int GetHeight() const;
    // Shows Farve in cell (V, L) (its inner rectangle; the grid lines stay).
    void PixelFelt(int V, int L, TColor Farve);
    // Reads the shown pixels again from what the picture control shows and repaints every
    // cell whose colour changed. Only the cells that can be seen are read: the others are
    // read when they are painted.
    void Transfer();
    // The same for the cells that show pixels of Area (picture coordinates).
    void Transfer(const TRect& Area);
    // A new ring colour without the change event; only the ring is repainted.
    void FornyRamme(TColor Farve);
    // With grid lines on: a new grid colour without the change event.
    void FornyGrid(TColor Farve);
    // A new cell size without the change event; the cells are laid out again.
    void SetFeltDim(int Dim);
    // Forgets the cells' colours; the next paint reads them all again.
    void FreeDim();

    // The rectangle covering every cell, the ring included.
    TRect FeltRekt() const;
    // The outer rectangle of cell (V, L); the inner one is the outer one shrunk by one on
    // every side while grid lines are drawn (and the cell is large enough to keep a colour
    // inside them), else the same.
    TRect CellRect(int V, int L) const;
    TRect InnerRect(int V, int L) const;
    // The cell under (X, Y) of the control: Left < X <= Right and Top < Y <= Bottom, the ring
    // included. False over no cell.
    bool CellAt(int X, int Y, int& V, int& L) const;
    // The picture pixel cell (V, L) stands for.
    TPoint PixelOf(int V, int L) const { return Point(FNulX + V - 1, FNulY + L - 1); }
    // True after a complete paint, until FreeDim or the next paint starts.
    bool Created() const { return IsCreated; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

    bool IsCreated = false;
    bool MusNede = false;
    bool CompoBeregnet = false;

private:
    // The layout was forgotten (a setting changed): lay out again, read every colour anew.
    void ForgetLayout();
    // Where the cells start: the frame's width and distances.
    int OriginX() const;
    int OriginY() const;
    // Whether the grid lines are drawn: on, and the cells large enough to keep a colour.
    bool GridShown() const;

    // The colour a cell shows for picture pixel (X, Y): from the picture after a layout, from
    // what the picture control shows when transferred (where its screen reaches; the picture
    // elsewhere); Farve outside the picture.
    QRgb PictureColour(int X, int Y) const;
    QRgb ShownColour(int X, int Y) const;

    // The inner cells (columns and rows, 1-based) under Area of the control.
    QRect CellsUnder(const QRect& Area) const;
    // The part of the control that can be seen; Fallback when nothing of it is (painted
    // while hidden, as a grab does).
    QRect SeenArea(const QRect& Fallback) const;
    // Keeps the colours of the cells in Cells, forgetting the others.
    void KeepSeen(const QRect& Cells);
    // Forgets the colours of every cell: they are read when painted.
    void ForgetColours();
    QRgb* SeenColour(int V, int L);

    void PaintFrame(QImage& Buffer, const QPoint& Offset);
    void PaintRing(QImage& Buffer, const QPoint& Offset) const;
    void PaintCells(QImage& Buffer, const QPoint& Offset, const QRect& Cells);

    int FNulX = 0;
    int FNulY = 0;
    TRammeIndreX* FRamme = nullptr;
    TPixFelt FFelter;
    QPointer<TImagePic> FGrafik;

    // The colours of the cells in FSeenCells, row by row; 0 marks a cell not read yet.
    std::vector<QRgb> FSeen;
    QRect FSeenCells;
};

// The magnifier with the mouse: what happens over a cell happens in the picture at that
// cell's pixel, and OnMus tells the picture coordinate under the mouse.
class TPixelPic : public TPrePixelPic
{
public:
    explicit TPixelPic(QWidget* Parent = nullptr);

    std::function<void(TPixelPic* Sender, int X, int Y)> OnMus;

    // The mouse steps with the control's coordinates; the Qt mouse events call them, tests
    // drive them directly.
    void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void MouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    // The cell nearest to (X, Y) of the control (the ring's edge for a point outside).
    void NearestCell(int X, int Y, int& V, int& L) const;
    void DoMus(int X, int Y);
};
