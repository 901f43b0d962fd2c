/*
 * Turns mouse presses, drags and releases into the strokes of the chosen drawing tool. MouseDown
 * records the stroke's button and tool and may swap the colours or thin the pen. The stroke kind
 * from ToolInfo then sends each of the three phases to its own handler. MouseUp and a stroke that
 * ends itself both pass through EndStroke, which puts the pen width and the colours back. Outside
 * a stroke, MakeTool and PerformTool apply a tool directly to the focus area X1..Y2.
 */
#include "picture/ImagePic.h"

#include "picture/ToolTable.h"
#include "util/ScopedValue.h"

#include <QMenu>

namespace {

// These two borders are drawn with a 1-pixel pen for the length of the stroke; EndStroke restores
// the width saved in PWidth.
bool IsSpecialBorder(int Nr)
{
    return Nr == 31 || Nr == 32;
}

} // namespace

TImagePic::TImagePic(QWidget* Parent)
    : TImagePicture(Parent)
{
}

QString TImagePic::MakeToolUndoText(int Nr, bool Engelsk)
{
    return ToolUndoText(Nr, Engelsk);
}

void TImagePic::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    // A second button pressed while a stroke is held is ignored: the stroke goes on with its
    // colours and rubber band and ends with the release of its own button.
    if (MusNede)
        return;
    MusNede = true;
    // Kept so that MouseUp ends the stroke only on the release of this same button.
    FStrokeButton = Button;
    StopBlink();
    // Reset at every press, so EndStroke undoes only what this stroke itself changed.
    FSwapped = false;
    FThinPen = false;
    const bool Right = Button == Qt::RightButton;
    if (Right && PopupMenu()) {
        // Only the menu shows; the release that follows does nothing.
        MusNede = false;
        ResumeBlink();
        PopupMenu()->popup(mapToGlobal(QPoint(X, Y)));
        return;
    }
    if (ToolNr() == 100) {
        // The pick is the whole press: its release draws nothing, whatever tool the pick
        // leaves chosen.
        FStrokeTool = -1;
        PixelInfo(X, Y, Button);
        return;
    }
    // With tool 0 a right press ends at once. With any other tool the pen and brush colours are
    // swapped for the stroke, and FSwapped tells EndStroke to swap them back.
    if (Right) {
        if (ToolNr() == 0) {
            MusNede = false;
            ResumeBlink();
            return;
        }
        SwapColours();
        FSwapped = true;
    }
    FStrokeTool = ToolNr();
    SpecialTool = Shift.testFlag(Qt::ShiftModifier) || ToolNr() == 80;
    TempEllipse = Shift.testFlag(Qt::ControlModifier) || SomEllipse();
    if (IsSpecialBorder(ToolNr())) {
        // PWidth keeps the picture canvas's width; both the picture canvas and the control's
        // canvas go to 1 so that the band and the drawing match.
        PWidth = Picture().Canvas().Pen().Width();
        Picture().Canvas().Pen().SetWidth(1);
        Canvas().Pen().SetWidth(1);
        FThinPen = true;
    }
    PressStep(X, Y);
    // For tools 20 and 21 the press does not report a position.
    if (ToolNr() == 20 || ToolNr() == 21)
        return;
    DoPosition(X, Y);
}

void TImagePic::MouseMove(Qt::KeyboardModifiers, int X, int Y)
{
    // If the tool changed during the stroke, the drags are ignored but the pointer position is
    // still reported.
    if (MusNede && ToolNr() == FStrokeTool) {
        DragStep(X, Y);
        // A stroke that ended itself (the lasso at its point limit) is over now; its release
        // will do nothing.
        if (!MusNede)
            EndStroke();
    }
    DoMusPos(X, Y);
}

void TImagePic::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers, int, int)
{
    // A release of any other button, or one with no stroke held, is ignored.
    if (!MusNede || Button != FStrokeButton)
        return;
    MusNede = false;
    if (ToolNr() == FStrokeTool)
        ReleaseStep();
    else
        Invalidate(); // the tool changed during the stroke: it ends undrawn, its band gone
    EndStroke();
    // After the stroke, the position reported is the top-left corner of FR.
    DoPosition(FR.Left, FR.Top);
}

void TImagePic::EndStroke()
{
    // Runs for every stroke end: the pen width goes back first, then the flags are cleared and the
    // colours are swapped back.
    if (FThinPen) {
        Picture().Canvas().Pen().SetWidth(PWidth);
        Canvas().Pen().SetWidth(PWidth);
    }
    FThinPen = false;
    SpecialTool = false;
    if (FSwapped)
        SwapColours();
    FSwapped = false;
}

void TImagePic::PressStep(int X, int Y)
{
    // Fill acts only here, on the press; its drag and its release do nothing.
    switch (ToolInfo(ToolNr()).Stroke) {
    case TStroke::Focus:
        FocusDown(X, Y);
        break;
    case TStroke::Pencil:
        PencilDown(X, Y);
        break;
    case TStroke::SpecialPencil:
        SpecialPencilDown(X, Y);
        break;
    case TStroke::Shape:
    case TStroke::Text:
    case TStroke::Generator:
        // The text and the generators share the shapes' rubber band, object and undo state.
        ShapeDown(X, Y);
        break;
    case TStroke::Poly:
        PolyDown(X, Y);
        break;
    case TStroke::Fill:
        FillDown(X, Y);
        break;
    case TStroke::Spray:
        SprayDown(X, Y);
        break;
    case TStroke::Lasso:
        LassoDown(X, Y);
        break;
    case TStroke::None:
        break;
    }
}

void TImagePic::DragStep(int X, int Y)
{
    switch (ToolInfo(ToolNr()).Stroke) {
    case TStroke::Focus:
        FocusMove(X, Y);
        break;
    case TStroke::Pencil:
        PencilMove(X, Y);
        break;
    case TStroke::SpecialPencil:
        SpecialPencilMove(X, Y);
        break;
    case TStroke::Shape:
    case TStroke::Text:
    case TStroke::Generator:
        ShapeMove(X, Y);
        break;
    case TStroke::Poly:
        PolyMove(X, Y);
        break;
    case TStroke::Spray:
        SprayMove(X, Y);
        break;
    case TStroke::Lasso:
        LassoMove(X, Y);
        break;
    case TStroke::Fill:
    case TStroke::None:
        break;
    }
}

void TImagePic::ReleaseStep()
{
    switch (ToolInfo(ToolNr()).Stroke) {
    case TStroke::Focus:
        FocusUp();
        break;
    case TStroke::Pencil:
    case TStroke::SpecialPencil:
    case TStroke::Spray:
        StrokeUp();
        break;
    case TStroke::Shape:
        ShapeUp();
        break;
    case TStroke::Text:
        // The rubber band ends before the text or the generator draws into its area.
        EndBand();
        WriteText();
        break;
    case TStroke::Generator:
        EndBand();
        ProduTool();
        break;
    case TStroke::Poly:
        PolyUp();
        break;
    case TStroke::Lasso:
        LassoUp();
        break;
    case TStroke::Fill:
    case TStroke::None:
        break;
    }
}

void TImagePic::Paint()
{
    // FPainting is held for the whole paint, so the outline commands, which check Painting(), do
    // nothing meanwhile. The Modified flag is restored afterwards so that drawing to the screen
    // never counts as a change to the picture.
    const TFlagScope Busy(FPainting);
    const bool WasModified = Modified();
    DrawPictureOnScreen();
    SetModified(WasModified);
    RedrawFocusMarking();
}

void TImagePic::MakeTool(int Nr, bool Autoperform)
{
    // With -1 the focus becomes the control's area less a margin: a 200 by 100 control gives 5,10
    // to 195,95.
    if (Nr == -1)
        NewFocusRect(5, 10, width() - 5, height() - 5);
    else
        SetToolNr(Nr);
    if (!Selected())
        return;
    // Without Autoperform a selection is only dropped. With it, undo is saved only when the tool
    // has an undo text, and then the tool is applied.
    if (!Autoperform) {
        FjernFocus();
        return;
    }
    TempEllipse = SomEllipse();
    const QString Text = MakeToolUndoText(ToolNr(), Sprog() == stEngelsk);
    if (!Text.isEmpty())
        SaveUndo(Text);
    StartMeta(true);
    PerformTool();
    DoAutoPerform(false);
}

void TImagePic::PerformTool()
{
    // The drawing tools, the text and the generators apply themselves to X1..Y2 here.
    switch (ToolNr()) {
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 30:
    case 31:
    case 32:
        CommitShape();
        break;
    case 22:
        SprayAtCentre();
        break;
    case 33:
    case 34:
        ArrowThroughMiddle();
        break;
    case 40:
        WriteText();
        break;
    case 60:
    case 61:
    case 62:
    case 63:
    case 64:
    case 65:
    case 70:
    case 71:
    case 80:
        ProduTool();
        break;
    // Any other tool number, the focus and the pencils among them, has no direct action.
    default:
        break;
    }
}

void TImagePic::NewFocus(int Fx1, int Fy1, int Fx2, int Fy2)
{
    // The old focus outline is removed before the new rectangle is defined and shown.
    FjernFocus();
    DefFocusRect(Fx1, Fy1, Fx2, Fy2);
    ShowFocus(true);
    DoAutoPerform(false);
}

// Takes the whole picture as the focus without drawing its outline, then raises the focus-end
// event.
void TImagePic::SelectAlt()
{
    FjernFocus();
    WholePictureFocus();
    ShowFocus(false);
    DoFocusEnd();
}
