/*
 * Holds the single undo state and the clipboard bitmap. SaveUndo and SaveUndoAndReplace both start
 * with StartUndo, which records the change name and removes the focus, and then call UndoKept,
 * which turns undo on and redo off. Clipboard transfers go only through EditBitmap.
 */
#include "picture/ImagePreEdit.h"

#include "platform/PixelFormat.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <utility>

TImagePreEdit::TImagePreEdit(QWidget* Parent)
    : TImageMetoder(Parent)
    , FInfoString(QStringLiteral("Annuller sidste forandring"))
{
}

bool TImagePreEdit::StartUndo(const QString& Text)
{
    WithUndo = true;
    FInfoString = Text;
    // The text and WithUndo are set even without a picture, but then no undo state follows.
    if (Picture().Empty())
        return false;
    FjernFocus();
    return true;
}

void TImagePreEdit::UndoKept()
{
    FCanUndo = true;
    FCanRedo = false;
}

void TImagePreEdit::SaveUndo(const QString& Text)
{
    // The copy comes first: without memory for it the undo state stays as it was.
    if (!Picture().Empty())
        UndoBitmap.CopyFrom(Picture());
    if (!StartUndo(Text))
        return;
    UndoKept();
}

void TImagePreEdit::SaveUndoAndReplace(const QString& Text, TBitmap& Replacement)
{
    const bool Keep = StartUndo(Text);
    // The picture takes Replacement's pixels and Replacement is left with a null image. When Keep
    // is false, the old pixels are simply dropped.
    QImage Old = std::exchange(Picture().Image(), std::exchange(Replacement.Image(), QImage()));
    TFileFormat OldFormat = Picture().FileFormat();
    Picture().SetFileFormat(Replacement.FileFormat());
    if (!Keep)
        return;
    UndoBitmap.Image() = std::move(Old);
    UndoBitmap.SetFileFormat(std::move(OldFormat));
    UndoKept();
}

void TImagePreEdit::ShowPicture()
{
    FjernFocus();
    DrawPictureOnScreen();
    SetModified(true);
}

void TImagePreEdit::SetScaleFraFil(bool Value)
{
    // With no picture scaling is off; otherwise it is on unless scaling must start from a file
    // that does not exist.
    FScaleFraFil = Value;
    if (Picture().Empty())
        FCanScale = false;
    else
        FCanScale = !FScaleFraFil || QFileInfo(Filnavn()).isFile();
}

bool TImagePreEdit::CBHasBitmap() const
{
    const QClipboard* Clipboard = QGuiApplication::clipboard();
    const QMimeData* Data = Clipboard ? Clipboard->mimeData() : nullptr;
    return Data && Data->hasImage();
}

const TBitmap* TImagePreEdit::getCbBitmap()
{
    // The edit bitmap is emptied first, so a failed read leaves it empty and not holding its
    // former contents.
    EditBitmap.Assign(TBitmap());
    return ReadClipboard() ? &EditBitmap : nullptr;
}

bool TImagePreEdit::WriteClipboard()
{
    QClipboard* Clipboard = QGuiApplication::clipboard();
    if (!Clipboard || EditBitmap.Empty())
        return false;
    Clipboard->setImage(EditBitmap.Image());
    return true;
}

bool TImagePreEdit::ReadClipboard()
{
    if (!CBHasBitmap())
        return false;
    const QImage Image = QGuiApplication::clipboard()->image();
    // A null image or a size PictureSizeAllowed refuses leaves EditBitmap untouched.
    if (Image.isNull() || !PictureSizeAllowed(Image.width(), Image.height()))
        return false;
    EditBitmap.AssignImage(Image);
    return true;
}
