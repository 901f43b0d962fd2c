// A picture window: one open picture in the main window's multiple-document area. It holds
// the picture editor control in a scroll box, names the picture, keeps the tab bar and the
// status bar in step with it, reacts to the control's events, sizes itself around the
// picture, saves copied areas as clip files and asks before a modified picture is closed.
#pragma once

#include "controls/TekstX.h"
#include "picture/ImagePic.h"
#include "picture/PixelPic.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class QScrollArea;
class TMainform;
class TBitmap;

class TVimloform : public QWidget
{
public:
    // Makes the window, makes it the main window's GForm and counts it; with the main
    // window's NewImage set it also gets a new white picture, its name and its tab.
    // When the new white picture cannot be made the user is told, the window is neither
    // counted nor named nor tabbed, GForm is cleared and Valid() is false: the caller
    // deletes the window (delete Form->Frame(), or the window itself without a frame).
    explicit TVimloform(TMainform& Main);
    ~TVimloform() override;

    bool Valid() const { return FValid; }
    // Takes the window's creation back when it gets no picture: it is no longer counted nor
    // active, Valid() is false, and the caller deletes it as above.
    void Discard();

    TMainform& Main() const { return FMain; }

    TImagePic* Image = nullptr; // owned through Qt's parent ownership
    // The magnifier beside the picture, hidden until MiniPix (owned through Qt's parent ownership).
    TPixelPic* MiniPic = nullptr;
    TTekstX TekstX1;
    QScrollArea* Box = nullptr;

    QString PNavn;
    bool ReturnToTool = false;
    bool OnlyColor = false;
    int OldToolNr = 0;
    int SideNr = 0;

    bool MiniPix() const { return FMiniPix; }
    void SetMiniPix(bool Value);
    bool FocusZoom() const { return FFocusZoom; }
    void SetFocusZoom(bool Value);

    // PNavn := "UdenNavn"/"Noname" + newPictureCount + the extension of the "Nyt" sheet's type.
    void MakeNewName();
    // The save question; false when the close must not go on: Cancel, or Yes and the
    // picture was not saved (the save dialog cancelled or the writing failed).
    bool LukImage();
    void MiniBitmap(bool NyeDim, bool AutoFeltDim);
    // The magnifier's place beside the picture (in the scroll box's content) and its cell
    // size, as the last MiniBitmap laid them out; an empty rectangle while it is hidden.
    QRect MiniRect() const;
    int MiniFeltDim() const { return MiniPic->Felter().FeltDim(); }
    int GetMiniDim() const;
    // The magnifier's cell size for a picture of Width x Height.
    static int MiniDim(int Width, int Height);
    void ResizeFormToPic();
    // Sets PNavn and the window's caption; the tab is the caller's (RenameTab).
    void SetPNavn(const QString& Navn);

    // The name of the next clip file: "Klip_" + at least four digits + ".bmp" in Folder,
    // starting after Count and skipping names that exist; Count is advanced to the number used.
    // Empty (and Count unchanged) when no number is left.
    static QString NextClipName(const QString& Folder, int& Count);

    // The sub-window of the multiple-document area that holds this window.
    QWidget* Frame() const;

    // Runs the activation steps (the main window calls it when the sub-window becomes active).
    void Activated();

    // Sets the size of the window's client area (the scroll box) unless it is maximised.
    void SetClientSize(int Width, int Height);
    bool Maximized() const;

protected:
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildBox();
    void BuildMiniPic();
    void ConnectEvents();
    // The magnifiers showing this picture read what changed in Area (picture coordinates).
    void TransferMagnifiers(const TRect& Area);
    void HideMiniPix();
    // The tool properties window's zoom page follows this window's zooms while it is active.
    void ShowZoomState();
    void CloseFocusZoom();
    void UpdateContentSize();
    // Shows the colour box when hidden and makes Farve its current colour.
    void ShowColourBox(TColor Farve);
    void PictureScaled();
    void AutoPerformed(bool NewPicture);
    void ObjektChanged();
    void PictureWindowClosed();
    void SaveClip(const TBitmap& Copied);
    void ColourPicked(TColor Farve);
    void PictureLoaded(int B, int H);

    TMainform& FMain;
    bool FMiniPix = false;
    bool FFocusZoom = false;
    bool FValid = true;
    bool FClosed = false;
    QWidget* FContent = nullptr; // the scroll box's content: the picture and the magnifier
};
