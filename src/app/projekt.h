// The project window: a stack of layers of one picture. Each layer is a bitmap with a short
// name; one layer at a time is shown and edited in the picture window the project works
// on, and the layers from the bottom up to the shown one can be combined into one picture
// with white as the transparent colour. Its texts are Danish in both languages.
//
// The window knows its picture only through a guarded pointer: the first layer opens a new
// picture through OnNewPicture, and from then on every button acts on that picture and on
// no other; once that picture is closed the buttons do nothing.
#pragma once

#include "platform/Graphics.h"
#include "windows/ToolWindow.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
class TImagePic;

// One layer: its picture and its name.
struct TBitmaps
{
    TBitmap billede;
    QString navn;
};

class TprojektForm : public TToolWindow
{
public:
    explicit TprojektForm(TWindowContext& Context);

    // The most layers a project holds, and the longest name (in characters).
    static constexpr int MaxLag = 255;
    static constexpr int MaxNavn = 16;

    // Opens a new white picture of Bredde x Hojde in a picture window of its own and returns
    // its picture control (null when it could not be made). Set by the main window.
    std::function<TImagePic*(int Bredde, int Hojde)> OnNewPicture;

    // The picture the project works on; null before the first layer or once it was closed.
    TImagePic* Picture() const;
    void SetPicture(TImagePic* Image);

    int antalLag() const { return int(bitmaps.size()); }
    int lag = 0; // the layer shown
    std::vector<TBitmaps> bitmaps; // index 0 at the bottom
    int bredde = 200;
    int hojde = 200;
    bool modified = false; // the shown layer has changes not yet combined
    bool resAktiv = false; // the picture shows the combined picture, not a layer

    // "Indfør": adds a layer named by the first 16 characters of lagEdit and shows it.
    void lagKnapClick();
    // A click in lagBox: shows the layer of the selected row.
    void lagBoxClick();
    // "Rens lag": the shown layer becomes white.
    void clearKnapClick();
    // "Se billede": shows layers 0 up to the shown one combined.
    void resKnapClick();
    // Forgets every layer (the window closes).
    void Luk();

    QListWidget* lagBox = nullptr;
    QLineEdit* lagEdit = nullptr;
    QPushButton* lagKnap = nullptr;
    QPushButton* clearKnap = nullptr;
    QPushButton* resKnap = nullptr;

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    // A white bitmap of bredde x hojde.
    TBitmap FreshLayer() const;
    // The picture's pixels go into the shown layer (unless it shows the combination).
    void KeepShownLayer();
    void Show(const TBitmap& Bitmap);

    QPointer<TImagePic> FPicture;
};
