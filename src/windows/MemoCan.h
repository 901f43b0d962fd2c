// The rich-text editor that can copy a rectangle of itself, as it shows on the screen, into a
// bitmap and onto the clipboard.
#pragma once

#include "platform/Graphics.h"
#include "platform/Types.h"

#include <QTextEdit>

class TReditCan : public QTextEdit
{
public:
    explicit TReditCan(QWidget* Parent = nullptr);

    // A copy of rectangle R of the control, corners included (R.Right - R.Left + 1 wide,
    // R.Bottom - R.Top + 1 high), in the text's own colours without the caret or the
    // selection's highlight. The bitmap is the control's and is reused by the next copy; null
    // when R holds no pixel. Parts of R outside the control are the editor's background colour.
    const TBitmap* BitmapCan(const TRect& R);
    // The same copy, put on the clipboard as a bitmap; false when nothing was copied.
    bool KopierCan(const TRect& R);

private:
    // The control's picture of Area as it shows, less the caret and the selection's highlight.
    QPixmap GrabPlain(const QRect& Area);

    TBitmap FBitmap;
};
