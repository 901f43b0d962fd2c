/*
 * Copies a rectangle of the editor into one reused bitmap and onto the clipboard. KopierCan goes
 * through BitmapCan, which paints the on-screen part of the rectangle, taken by GrabPlain, onto an
 * image filled with the background colour.
 */
#include "windows/MemoCan.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>

TReditCan::TReditCan(QWidget* Parent)
    : QTextEdit(Parent)
{
}

QPixmap TReditCan::GrabPlain(const QRect& Area)
{
    // Neither the caret nor the selection's highlight is copied; what shows stays where it is.
    const QSignalBlocker Quiet(this);
    // The blocker above keeps the swap of cursors below from sending cursor or selection signals.
    const QTextCursor Kept = textCursor();
    const int Across = horizontalScrollBar()->value();
    const int Down = verticalScrollBar()->value();
    const int Caret = cursorWidth();
    QTextCursor Plain = Kept;
    Plain.clearSelection();
    setTextCursor(Plain);
    setCursorWidth(0);
    // Setting a cursor can scroll it into view, so the scroll positions are put back before the
    // grab and again after the real cursor returns.
    horizontalScrollBar()->setValue(Across);
    verticalScrollBar()->setValue(Down);
    const QPixmap Shown = grab(Area);
    setCursorWidth(Caret);
    setTextCursor(Kept);
    horizontalScrollBar()->setValue(Across);
    verticalScrollBar()->setValue(Down);
    return Shown;
}

const TBitmap* TReditCan::BitmapCan(const TRect& R)
{
    // Corners count, and 1LL keeps the subtraction from overflowing int: R from (10,20) to (19,29)
    // gives 10 by 10.
    const long long Width = 1LL + R.Right - R.Left;
    const long long Height = 1LL + R.Bottom - R.Top;
    if (Width <= 0 || Height <= 0 || Width > 16384 || Height > 16384)
        return nullptr;
    QImage Copy(int(Width), int(Height), QImage::Format_RGB32);
    Copy.fill(palette().color(QPalette::Base));
    const QRect Wanted(R.Left, R.Top, int(Width), int(Height));
    const QRect Inside = Wanted.intersected(rect());
    if (!Inside.isEmpty()) {
        QPainter Painter(&Copy);
        // Only the part inside the control is grabbed, placed at its offset in the copy: with
        // R.Left = -5 the control's column 0 lands at x = 5.
        Painter.drawPixmap(Inside.topLeft() - Wanted.topLeft(), GrabPlain(Inside));
    }
    FBitmap.AssignImage(Copy);
    return &FBitmap;
}

bool TReditCan::KopierCan(const TRect& R)
{
    const TBitmap* Copy = BitmapCan(R);
    QClipboard* Clipboard = QGuiApplication::clipboard();
    if (!Copy || !Clipboard)
        return false;
    Clipboard->setImage(Copy->Image());
    return true;
}
