// The focus page: the active picture's focus rectangle as four numbers. The rectangle can be
// typed, moved by a step in eight directions, grown or shrunk from a chosen anchor, set to the
// picture's size, squared, taken from a special border's inner area or from a moved object,
// and kept in a one-rectangle memory. With "Realiser straks" every change moves the picture's
// focus at once; without it the window only notes that it holds a change.
#pragma once

#include "windows/toolprops/PropPage.h"

#include <QSize>

#include <array>
#include <functional>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TNumberEdit;

class TFocusPage : public TPropPage
{
public:
    explicit TFocusPage(const TPagePainters& Painters, QWidget* Parent = nullptr);

    // The rectangle being edited and the stored one.
    int vX1 = 0, vY1 = 0, vX2 = 0, vY2 = 0;
    int gX1 = 0, gY1 = 0, gX2 = 0, gY2 = 0;
    // The step of the move and resize buttons.
    int Interval = 1;
    // Mirrors "Realiser straks": every change goes to the picture at once.
    bool AutoFocus = true;

    // Reads the picture's focus rectangle into the working rectangle and shows it.
    void HentFokus();
    // Gives the picture the working rectangle as its focus.
    void RealiserFokus();
    // Writes the working rectangle into the four fields (without applying it again).
    void FocusEditTekst();

    // The resize grid: Anchor 0..8 row by row (0 top-left, 4 the centre, 8 bottom-right),
    // growing or shrinking by the "Rektangel" choice.
    void Resize(int Anchor);
    // The move row: 0 left, 1 right, 2 up, 3 down, 4 up-left, 5 up-right, 6 down-right,
    // 7 down-left.
    void Move(int Direction);
    // The toolbar: the picture's size, height = width, width = height, the special border's
    // inner area, and the moved object's place ("Sæt objektfokus").
    void PictureDimensions();
    void HeightAsWidth();
    void WidthAsHeight();
    void SpecialBorderArea();
    void FokuserObjekt();
    // The memory: store the working rectangle, and take the stored one back.
    void Gem();
    void HentGemt();
    // "Hent" and "Sæt" of the page: read the picture's focus, or give it the four fields.
    void HentKnapClick();
    void SaetKnapClick();

    void Hent(TImagePic& Image) override;
    void Realiser(TImagePic& Image) override;
    // The page becomes the active page: it reads the picture's focus.
    void ToolShown(int Nr) override;

    // The size of a new picture, for the picture-size button without a picture.
    std::function<QSize()> OnNewPictureSize;

    std::array<TNumberEdit*, 4> Edits {}; // "X1", "Y1", "X2", "Y2"
    QLineEdit* BreddeFelt = nullptr;
    QLineEdit* HojdeFelt = nullptr;
    TNumberEdit* IntervalEdit = nullptr;
    QRadioButton* ForoegItem = nullptr;
    QRadioButton* FormindskItem = nullptr;
    std::array<QToolButton*, 9> GridKnapper {};
    std::array<QToolButton*, 8> FlytKnapper {};
    QToolButton* ObjektKnap = nullptr;
    QLineEdit* Hukommelse = nullptr;
    QCheckBox* AutoCheck = nullptr;
    // The buttons that run the picture-zoom and focus-zoom commands (bound by the window).
    QToolButton* PicZoomKnap = nullptr;
    QToolButton* FocusZoomKnap = nullptr;

private:
    QWidget* BuildCoordinates();
    QWidget* BuildToolbar();
    QWidget* BuildResize();
    QWidget* BuildMoves();
    QWidget* BuildMemory();
    QWidget* BuildBottom();
    QToolButton* SmallButton(
        QWidget* Parent, const QString& Text, const char* Danish = nullptr, const char* English = nullptr);
    // A coordinate field was typed into.
    void Typed(int Field, int Value);
    // A toolbar button's result: written into the fields and applied as typed.
    void ApplyAsTyped();
    // A grid or row button's result: shown, applied at once with "Realiser straks", else noted.
    void Stepped();
    void ShowSize();
    std::array<int*, 4> Coordinates() { return { &vX1, &vY1, &vX2, &vY2 }; }
};
