/*
 * The zoom window magnifies a Vant x Lant area of the active picture in a TPixelPic set inside a
 * scroll area. NyGrafik first lets go of whatever was shown. It then binds the magnifier to the
 * active picture at the given origin, with a cell size from GetMiniDim, tells the context which
 * picture is zoomed, fits the window to the magnifier and shows it. FreeGrafik undoes the binding
 * and runs on close and on Escape. Mouse positions over the magnifier go to the status bar's
 * position panels.
 */
#include "windows/ZoomUnit.h"

#include "app/Options.h"
#include "controls/ControlTypes.h"
#include "picture/ImagePic.h"
#include "picture/PixelPic.h"

#include <QCloseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

TZoomform::TZoomform(TWindowContext& Context)
    : TToolWindow(Context, QStringLiteral("Zoom"), QStringLiteral("Zoom"))
{
    FormCreate();
}

void TZoomform::FormCreate()
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    ZoomRamme.SetArt(rtInd);
    ZoomRamme.SetFarveOmrids(clBlack);
    ZoomRamme.SetAfstandLodret(8);
    ZoomRamme.SetAfstandVandret(8);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    FBox = new QScrollArea(this);
    FBox->setFrameShape(QFrame::NoFrame);
    // With resizing off, the content keeps the size MiniBitmap gives it, and a larger area scrolls
    // in the viewport.
    FBox->setWidgetResizable(false);
    PaintBackground(FBox->viewport(), clMedGray);
    Layout->addWidget(FBox);
    FContent = new QWidget;
    PaintBackground(FContent, clMedGray);
    FBox->setWidget(FContent);

    Zoomfelt = new TPixelPic(FContent);
    // The 8-pixel offset matches the frame's distance; MiniBitmap doubles x and y as the margin on
    // both sides.
    Zoomfelt->move(8, 8);
    Zoomfelt->SetRamme(&ZoomRamme);
    const TOptions& Opt = Context().Opt();
    Zoomfelt->Felter().SetRammeFarve(Opt.RammeCol);
    Zoomfelt->Felter().SetGridFarve(Opt.GridCol);
    Zoomfelt->OnMus = [this](TPixelPic*, int X, int Y) { ZoomfeltMus(X, Y); };
    FContent->resize(Zoomfelt->width() + 16, Zoomfelt->height() + 16);

    // Only the position comes from the options here; the size follows the magnifier in MiniBitmap.
    SetLeftTop(Opt.ZoomX, Opt.ZoomY);
}

// Larger areas get smaller cells: 50 x 20 has side 50, which is above 32 but within 64, so each
// cell is 8 pixels; a side above 128 gets 2.
int TZoomform::GetMiniDim(int B, int H)
{
    const int Side = std::max(B, H);
    struct TStep
    {
        int UpTo;
        int Dim;
    };
    static constexpr TStep Steps[] = { { 32, 10 }, { 64, 8 }, { 80, 6 }, { 128, 4 } };
    for (const TStep& Step : Steps)
        if (Side <= Step.UpTo)
            return Step.Dim;
    return 2;
}

void TZoomform::NyGrafik(int X, int Y, int Vant, int Lant)
{
    // Releasing first means a call with no active picture leaves the window empty instead of
    // showing the old picture.
    FreeGrafik();
    TImagePic* Image = Context().ActiveImage();
    if (!Image)
        return;
    const TOptions& Opt = Context().Opt();
    Zoomfelt->SetNulX(X);
    Zoomfelt->SetNulY(Y);
    TPixFelt& Felter = Zoomfelt->Felter();
    Felter.SetRammeFarve(Opt.RammeCol);
    Felter.SetGridFarve(Opt.GridCol);
    Felter.SetAntalV(Vant);
    Felter.SetAntalL(Lant);
    Felter.SetFeltDim(GetMiniDim(Vant, Lant));
    Zoomfelt->SetGrafik(Image);
    Context().FocusZoomShows(Image);
    MiniBitmap(true);
    FPictureName = Context().PictureName(Image);
    SetCaption();
    Zoomfelt->setCursor(ScreenCursor(Image->Cursor()));
    ShowWindow();
}

void TZoomform::FreeGrafik()
{
    Context().FocusZoomShows(nullptr);
    Zoomfelt->FreeDim();
    Zoomfelt->SetGrafik(nullptr);
    FPictureName.clear();
    SetCaption();
}

void TZoomform::MiniBitmap(bool NyeDim)
{
    if (!NyeDim || !Context().ActiveImage())
        return;
    // Magnifier at (8, 8) with a 200 x 120 pixel grid: the content becomes 216 x 136.
    const QSize Wanted(Zoomfelt->GetWidth() + 2 * Zoomfelt->x(), Zoomfelt->GetHeight() + 2 * Zoomfelt->y());
    FContent->resize(Wanted);
    // A maximised window keeps its size; the content has already changed, so the scroll area shows
    // the new area.
    if (isMaximized())
        return;
    // An area too large for the screen scrolls inside a window the screen can hold.
    QSize Room = Wanted;
    if (const QScreen* Screen = screen())
        Room = Room.boundedTo(Screen->availableGeometry().size());
    resize(Room);
}

void TZoomform::SetCaption()
{
    // The caption is the same in both languages; only the picture name is added.
    setWindowTitle(FPictureName.isEmpty() ? QStringLiteral("Zoom") : QStringLiteral("Zoom: ") + FPictureName);
}

void TZoomform::SetSprog(bool Engelsk)
{
    TToolWindow::SetSprog(Engelsk);
    // The base sets the bare caption, so the picture name has to be put back.
    SetCaption();
}

void TZoomform::ZoomfeltMus(int X, int Y)
{
    Context().ShowPosition(X, Y);
}

void TZoomform::FormClose()
{
    FreeGrafik();
}

void TZoomform::closeEvent(QCloseEvent* Event)
{
    // Releasing before the base handles the close turns the focus zoom off when the user closes
    // the window too.
    FormClose();
    TToolWindow::closeEvent(Event);
}

void TZoomform::reject()
{
    // Hides through HideWindow instead of QDialog::reject, so Visible turns false and a docked
    // window sends its visibility change.
    FormClose();
    HideWindow();
}
