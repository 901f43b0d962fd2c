// Level 1 of the picture editor control: the widget itself, its tool number with the cursor
// that belongs to each tool, the language of its texts, auto-sizing, the base events and the
// "screen": the control's own backing image, drawn on with a canvas and copied to the window.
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
    // the control can be seen; otherwise the canvas has no target and draws nothing.
    TCanvas& Canvas() { return FScreenCanvas; }
    const QImage& Screen() const { return FScreen; }
    bool HasScreen() const { return FScreenCanvas.Target() != nullptr; }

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
    void MakeScreen();
    void DropScreen();

    TCursor FCursor = crDefault;
    QMenu* FPopupMenu = nullptr;
    QImage FScreen;
    TCanvas FScreenCanvas;
};
