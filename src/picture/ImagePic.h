// Level 16, the picture editor control itself: the mouse steps that run the current tool's
// press, drag and release, painting the screen, and selecting a tool with auto-perform.
#pragma once

#include "picture/ImagePicture.h"

class TImagePic : public TImagePicture
{
public:
    explicit TImagePic(QWidget* Parent = nullptr);

    void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) override;
    void MouseMove(Qt::KeyboardModifiers Shift, int X, int Y) override;
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) override;

    // Selects tool Nr (-1: keep the tool and set a new focus inside the control's edges) and,
    // with Autoperform, applies it at once to the shown focus.
    void MakeTool(int Nr, bool Autoperform);
    // As NewFocusRect, but only OnAutoPerform is fired.
    void NewFocus(int Fx1, int Fy1, int Fx2, int Fy2);
    // Shows the whole picture as the focus, without the blink; fires OnFocusEnd.
    void SelectAlt();

    // The undo text MakeTool saves for a tool in the language Engelsk; empty when it saves none.
    static QString MakeToolUndoText(int Nr, bool Engelsk);

protected:
    void Paint() override;

private:
    void PressStep(int X, int Y);
    void DragStep(int X, int Y);
    void ReleaseStep();
    // Undoes what the press set up for the stroke (exchanged colours, the thin pen of the
    // special borders), however the stroke ended.
    void EndStroke();
    // Applies the current tool to the working rectangle (auto-perform).
    void PerformTool();

    // The button that started the stroke held now; only its release ends the stroke.
    Qt::MouseButton FStrokeButton = Qt::NoButton;
    bool FSwapped = false;
    // The tool whose press began the stroke. A stroke whose tool changes before it ends
    // draws nothing more: its moves and its release belong to the tool it began with.
    int FStrokeTool = -1;
    bool FThinPen = false;
};
