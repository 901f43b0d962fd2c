// The zoom window: a small stay-on-top window whose magnifier shows the selected area of the
// active picture, cell by cell, and lets every tool draw in it.
#pragma once

#include "controls/RammeX.h"
#include "windows/ToolWindow.h"

class QScrollArea;
class TPixelPic;

class TZoomform : public TToolWindow
{
public:
    explicit TZoomform(TWindowContext& Context);

    // The magnifier (owned through Qt's parent ownership).
    TPixelPic* Zoomfelt = nullptr;
    // Its frame: inward, 8 pixels from the cells both ways.
    TRammeIndreX ZoomRamme;

    // Shows Vant x Lant pixels of the active picture from (X, Y) on; nothing without one.
    void NyGrafik(int X, int Y, int Vant, int Lant);
    // Lets the picture go: the magnifier forgets its cells and is unbound, and the picture
    // window's focus zoom goes off.
    void FreeGrafik();
    // With NyeDim and an active picture: the window takes the magnifier's size (unless it is
    // maximised; no larger than the screen, scrolling what does not fit).
    void MiniBitmap(bool NyeDim);
    // The cell size for an area of B x H pixels.
    static int GetMiniDim(int B, int H);

    void SetSprog(bool Engelsk) override;
    // Escape: the window goes as when it is closed.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    void FormCreate();
    void FormClose();
    void ZoomfeltMus(int X, int Y);
    void SetCaption();

    QScrollArea* FBox = nullptr;
    QWidget* FContent = nullptr;
    QString FPictureName; // the name of the picture window shown; empty while none is
};
