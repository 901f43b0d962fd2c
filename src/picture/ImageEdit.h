// Level 7 of the picture editor control: undo and redo, copy, cut and the pastes, the
// clipboard as a picture, the memory picture and the lasso copy.
#pragma once

#include "picture/MetaImage.h"

class TImageEdit : public TMetaImage
{
public:
    explicit TImageEdit(QWidget* Parent = nullptr);

    // The lasso holds at most this many points; reaching it ends the lasso.
    static constexpr int MaxLassoPoints = 990;

    VIMLO_PROPERTY(bool, PasteToFocus, true)

    // The picture goes back to the undo state; redo goes back to the state undo left.
    void Undo();
    void Redo();
    // Puts the focus area (or the whole picture) on the clipboard; False when nothing was
    // put there.
    bool Copy();
    // Copies, then fills the area with the paper colour, only when the copy succeeded.
    void Cut();
    // Pastes the clipboard's picture as the new object, tiled when Reproducer is set.
    // Does nothing when the clipboard holds no picture.
    void Paste(bool Reproducer);
    // The clipboard's picture becomes the picture. Does nothing when it holds none.
    void LoadFromCB();
    // Shows the whole picture as the focus, blinking.
    void SelectAll();
    // The memory picture: a copy of the picture kept aside, also read from or written to a file.
    void SaveToMem();
    void LoadFromMem();
    bool LoadMemPic(const QString& FNavn);
    bool SaveMemPic(const QString& FNavn);

    std::function<void(TImageCurs* Sender, int B, int H)> OnLoad;
    std::function<void(TImageCurs* Sender, int NewWidth, int NewHeight, double Procent)> OnScale;
    std::function<void(TImageCurs* Sender, bool& NoNew)> OnFriFocus;
    std::function<void(TImageCurs* Sender, const TBitmap& CopyBitmap)> OnCopy;

    // The lasso is blocked until the OnFriFocus handler clears it.
    bool NoFriFocus = false;

protected:
    void DoLoad(int B, int H);
    void DoCopy();
    // After undo and redo: the whole control as the working rectangle, no object.
    void ResetAfterUndo();

    // The lasso copy (tool 101).
    void LassoDown(int X, int Y);
    void LassoMove(int X, int Y);
    void LassoUp();

private:
    void DrawLasso();
    void EndLasso();
    void CopyLassoArea();

    bool FLassoShown = false;
};
