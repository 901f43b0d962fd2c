// Level 1 of the picture editor control: the widget itself, its tool number with the cursor
// that belongs to each tool, the language of its texts, auto-sizing, the base events and the
// "screen": the control's own backing image, drawn on with a canvas and copied to the window.
// The screen holds only the part of the control that can be seen in its scroll box (with a
// margin), not the whole picture; its canvas takes the control's own coordinates all the same.
#pragma once

#include "controls/ControlTypes.h"
#include "platform/Application.h" // THourglass
#include "platform/Graphics.h"
#include "util/Property.h"

#include <QCursor>
#include <QImage>
#include <QWidget>
#include <functional>

class QMenu;
class QPainter;

// A cursor of the application's cursor table: 0 the normal arrow, negative values the
// platform's own cursors, 4..39 the tool cursors.
using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crHourGlass = -11;

// The tool cursors sit at these indexes of the application's cursor table.
constexpr TCursor FirstToolCursor = 4;
constexpr TCursor LastToolCursor = 39;

// The name of the tool cursor at Index ("CUFOCUS" at 4 ... "CUREDBLYANT" at 39); empty
// for an index outside the tool cursors.
QString ToolCursorName(TCursor Index);
// The cursor at Index of the application's table; the tool cursors are drawn on first use.
QCursor ScreenCursor(TCursor Index);
// The cursor index that selecting ToolNr shows, or -1 when no tool has that number.
TCursor CursorOfTool(int ToolNr);

class TImageCurs : public QWidget
{
public:
    explicit TImageCurs(QWidget* Parent = nullptr);

    int ToolNr() const { return FToolNr; }
    // Also shows the tool's cursor (a number without a tool keeps the cursor) and fires OnCursor.
    void SetToolNr(int Value);

    VIMLO_PROPERTY(TSprogtype, Sprog, stDansk)
    VIMLO_PROPERTY(bool, AutoDim, false)
    bool Modified() const { return FModified; }
    // Fires OnModifiedChange when the value changes.
    void SetModified(bool Value)
    {
        if (Value == FModified)
            return;
        FModified = Value;
        if (OnModifiedChange)
            OnModifiedChange(this, Value);
    }

    int ObjektNr() const { return FObjektNr; }
    TCursor Cursor() const { return FCursor; }

    // Not owned; a right-button press on a control with a popup menu only opens the menu.
    QMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu* Value) { FPopupMenu = Value; }

    // The screen: the canvas on the control's backing image. The image exists only while
    // the control can be seen; otherwise the canvas has no target and draws nothing. It covers
    // ScreenRect of the control, the part that can be seen within the parents and a margin
    // round it; drawing elsewhere is left out, and what scrolls into sight is drawn anew.
    TCanvas& Canvas() { return FScreenCanvas; }
    const QImage& Screen() const { return FScreen; }
    bool HasScreen() const { return FScreenCanvas.Target() != nullptr; }
    // The area of the control the screen covers, in the control's coordinates.
    QRect ScreenRect() const;
    // The colour the screen shows at (X, Y) of the control; clInvalid where it has none.
    TColor ScreenPixel(int X, int Y) const { return FScreenCanvas.Pixels(X, Y); }
    // The part of the control that can be seen: its rectangle cut by every parent's up to the
    // window (a scroll box's viewport shows only part of a large picture).
    QRect SeenPart() const;
    // Moves the screen over what can be seen now, when that is not all covered already (a
    // scroll, a larger window) or it is much larger than needed (a smaller window); the paint
    // and mouse events call it, tests may too. Not while Sketching: what then comes into
    // sight outside the screen is shown straight from the picture.
    void FollowSeenPart();

    // Redraws the screen as the platform's repaint would (runs Paint into the backing image).
    void Invalidate();

    // The mouse steps; the Qt mouse events call them, tests drive them directly.
    virtual void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    virtual void MouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    virtual void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

    std::function<void(TImageCurs* Sender, int X, int Y)> OnMusPos;
    std::function<void(TImageCurs* Sender, int X, int Y)> OnPosition;
    std::function<void(TImageCurs* Sender, TCursor ToolCursor)> OnCursor;
    std::function<void(TImageCurs* Sender, bool Objekt, int FObjektNr)> OnObjekt;
    // The picture became modified, or was saved or reverted.
    std::function<void(TImageCurs* Sender, bool Modified)> OnModifiedChange;

protected:
    // Draws the whole screen; the levels above draw the picture and the focus marking.
    virtual void Paint();
    // Whether something is drawn on the screen alone that Paint cannot draw again (a rubber
    // band, a polygon being clicked): the screen must not be painted anew meanwhile.
    virtual bool Sketching() const { return MusNede; }
    // Paints Area of the window, which the screen does not cover (a scroll during a stroke):
    // the control's background here; the levels above show the picture.
    virtual void PaintOutsideScreen(QPainter& Painter, const QRect& Area);

    // The Danish or the English text by Sprog.
    QString Tekst(const char* Dansk, const char* Engelsk) const;

    void UpdateToolCursor();
    // Sets Objekt and ObjektNr and fires OnObjekt with them.
    void SetObjekt(bool Value, int Nr);
    void DoMusPos(int X, int Y);
    void DoPosition(int X, int Y);

    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

    int FToolNr = 0;
    bool FModified = false;
    int FObjektNr = -1;
    bool Objekt = false;
    bool MusNede = false;

private:
    // A new screen over Area of the control, painted anew.
    void MakeScreen(const QRect& Area);
    void DropScreen();
    // The area a new screen takes for what can be seen now.
    QRect WantedScreenRect() const;

    TCursor FCursor = crDefault;
    QMenu* FPopupMenu = nullptr;
    QImage FScreen;
    TCanvas FScreenCanvas;
};
