// Level 5 of the picture editor control: the one undo state and the redo, edit and memory
// bitmaps, the capability flags the commands are enabled by, and the clipboard.
#pragma once

#include "picture/ImageMetoder.h"

class TImagePreEdit : public TImageMetoder
{
public:
    explicit TImagePreEdit(QWidget* Parent = nullptr);

    QString InfoString() const { return FInfoString; }
    bool CanScale() const { return FCanScale; }
    bool CanUndo() const { return FCanUndo; }
    bool CanEdit() const { return FCanEdit; }
    bool CanLoadFromMem() const { return FCanLoadFromMem; }
    bool CanRedo() const { return FCanRedo; }

    // Whether the clipboard holds a picture.
    bool CBHasBitmap() const;
    // The clipboard's picture, read into the edit bitmap; null when it holds none.
    const TBitmap* getCbBitmap();

    // Scaling starts again from the file named Filnavn instead of from the picture.
    bool ScaleFraFil() const { return FScaleFraFil; }
    void SetScaleFraFil(bool Value);

protected:
    // Keeps the picture as the undo state before a change, naming the change by Text.
    // Every new undo state takes redo away.
    void SaveUndo(const QString& Text);
    // As SaveUndo, for a change that gives the picture new pixels: the picture's pixels become
    // the undo state without a copy and Replacement's pixels and file format take their place
    // (the picture keeps its canvas). Replacement is left empty.
    void SaveUndoAndReplace(const QString& Text, TBitmap& Replacement);
    // Removes the focus and shows the picture on the screen; the picture counts as modified.
    void ShowPicture();
    // Puts the edit bitmap on the clipboard; False when there is nothing to put there.
    bool WriteClipboard();
    // Reads the clipboard's picture into the edit bitmap; False (the edit bitmap unchanged)
    // when the clipboard holds no picture or one too large.
    bool ReadClipboard();

    QString FInfoString;
    bool FCanScale = false;
    bool FCanUndo = false;
    bool FCanEdit = false;
    bool FCanLoadFromMem = false;
    bool FCanRedo = false;
    bool FScaleFraFil = false;

    // Each holds pixels only once something has been put into it.
    TBitmap UndoBitmap;
    TBitmap RedoBitmap;
    TBitmap EditBitmap;
    TBitmap GHBitmap;
    bool WithUndo = true;

private:
    // The bookkeeping of a new undo state; False when there is no picture to keep.
    bool StartUndo(const QString& Text);
    void UndoKept();
};
