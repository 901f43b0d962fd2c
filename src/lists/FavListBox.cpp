/*
 * A list widget that draws itself: rows are rendered into the offscreen image FScreen, and
 * paintEvent only copies that image to the screen. Every state change goes through Redraw, which
 * fits the scroll bar to the rows, clears FDrawn and queues a paint. Draw then runs lazily, the
 * next time Screen is read. FTopIndex is the first row shown; SetTopIndex keeps it within
 * 0..Count()-VisibleRows(), and the scroll bar mirrors it. Mouse and key handlers turn input into
 * a row index and pass it to Select, which sets the selection and fires OnClick.
 */
#include "lists/FavListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

TFavListBox::TFavListBox(QWidget* Parent)
    : QWidget(Parent)
    , FScrollBar(new QScrollBar(Qt::Vertical, this))
{
    FFont.SetColor(clBlack);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    FScrollBar->hide();
    // setRange and setValue inside UpdateScrollBar can emit valueChanged, so the flag keeps those
    // calls from re-entering SetTopIndex and Redraw. Only scrolling by the user moves FTopIndex.
    connect(FScrollBar, &QScrollBar::valueChanged, this, [this](int Value) {
        if (!FUpdatingScrollBar)
            SetTopIndex(Value);
    });
    resize(120, 95);
    // The first paint draws the 120 x 95 box, because FDrawn is still false after this call.
    Redraw();
}

TFavListBox::~TFavListBox() = default;

void TFavListBox::Clear()
{
    FItems.clear();
    FItemIndex = -1;
    FTopIndex = 0;
    Redraw();
}

void TFavListBox::AddItem(const QString& Text)
{
    FItems.append(Text);
    Redraw();
}

void TFavListBox::SetItemIndex(int Value)
{
    // Any index outside the rows, including every index of an empty list, becomes -1. Example: 5
    // visible rows, FTopIndex 0 and Value 7 gives 7 >= 0 + 5, so FTopIndex becomes 7 - 5 + 1 = 3
    // and rows 3..7 are shown.
    FItemIndex = Value >= 0 && Value < Count() ? Value : -1;
    // The selected row is scrolled into view.
    if (FItemIndex >= 0 && FItemIndex < FTopIndex)
        FTopIndex = FItemIndex;
    else if (FItemIndex >= 0 && FItemIndex >= FTopIndex + VisibleRows())
        FTopIndex = FItemIndex - VisibleRows() + 1;
    Redraw();
}

void TFavListBox::SetTopIndex(int Value)
{
    // Last is the top index that puts the final row at the bottom. With 10 rows and 4 visible,
    // Last = 6; when all rows fit, it is 0. The max keeps the clamp's lower bound at or below its
    // upper bound.
    const int Last = std::max(0, Count() - VisibleRows());
    FTopIndex = std::clamp(Value, 0, Last);
    Redraw();
}

void TFavListBox::SetItemHeight(int Value)
{
    // Kept at 1 or more, because VisibleRows and ItemAtPos divide by it.
    FItemHeight = std::max(1, Value);
    Redraw();
}

void TFavListBox::SetColor(TColor Value)
{
    FColor = Value;
    Redraw();
}

void TFavListBox::SetMarkColor(TColor Value)
{
    FMarkColor = Value;
    Redraw();
}

int TFavListBox::VisibleRows() const
{
    // At least 1, even in a box shorter than one row, so paging and clamping always have a step.
    // Example: height 95 with rows of 19 gives 5.
    return std::max(1, height() / FItemHeight);
}

int TFavListBox::RowsWidth() const
{
    // Once the scroll bar is shown, its strip is excluded, so the drawn image and hit testing stop
    // at its left edge.
    return FScrollBar->isHidden() ? width() : width() - FScrollBar->width();
}

int TFavListBox::ItemAtPos(int X, int Y) const
{
    if (X < 0 || X >= RowsWidth() || Y < 0)
        return -1;
    // Example: FTopIndex 3, Y 40 and rows of 19 give 3 + 40 / 19 = 5. A point below the last row
    // gives an index past Count and so -1.
    const int Index = FTopIndex + Y / FItemHeight;
    return Index < Count() ? Index : -1;
}

TRect TFavListBox::ItemRect(int Index) const
{
    // Rows above FTopIndex get a negative Top. Example: Index 5 with FTopIndex 3 gives Top 38 and
    // Bottom 57.
    const int Top = (Index - FTopIndex) * FItemHeight;
    return Rect(0, Top, RowsWidth(), Top + FItemHeight);
}

void TFavListBox::UpdateScrollBar()
{
    // The bar appears only when the rows are taller than the box. Five rows of 19 in a box 95 high
    // keep it hidden.
    const bool Needed = Count() * FItemHeight > height();
    FUpdatingScrollBar = true;
    FScrollBar->setVisible(Needed);
    if (Needed) {
        const int BarWidth = FScrollBar->sizeHint().width();
        FScrollBar->setGeometry(width() - BarWidth, 0, BarWidth, height());
        // The range top matches Last in SetTopIndex, so the scroll bar and SetTopIndex allow the
        // same top rows.
        FScrollBar->setRange(0, std::max(0, Count() - VisibleRows()));
        FScrollBar->setPageStep(VisibleRows());
        FScrollBar->setValue(FTopIndex);
    } else {
        // When every row fits, no scrolling is possible, so the list shows from its first row.
        FTopIndex = 0;
    }
    FUpdatingScrollBar = false;
}

void TFavListBox::Redraw()
{
    UpdateScrollBar();
    // Clearing FDrawn makes the next Screen call rebuild the image; update only queues a paint.
    // Several changes in a row are therefore drawn once.
    FDrawn = false;
    update();
}

const QImage& TFavListBox::Screen() const
{
    // Screen is const so that readers can fetch the image; the const_cast lets it fill the cache
    // on demand.
    if (!FDrawn)
        const_cast<TFavListBox*>(this)->Draw();
    return FScreen;
}

void TFavListBox::Draw()
{
    FDrawn = true;
    // The image is at least 1 x 1 so it is never null, and it is reallocated only when the size
    // changes.
    const QSize Size(std::max(1, RowsWidth()), std::max(1, height()));
    if (FScreen.size() != Size)
        FScreen = QImage(Size, QImage::Format_RGB32);
    TCanvas Can(&FScreen);
    Can.Brush().SetColor(FColor);
    Can.FillRect(Rect(0, 0, Size.width(), Size.height()));
    for (int Index = FTopIndex; Index < Count(); ++Index) {
        const TRect R = ItemRect(Index);
        // Drawing stops at the first row whose top is below the image. A partly visible last row
        // is still drawn and cut off at the image's edge.
        if (R.Top >= Size.height())
            break;
        DrawRow(Can, Index, R);
    }
}

void TFavListBox::DrawRow(TCanvas& Can, int Index, const TRect& R)
{
    const bool Selected = Index == FItemIndex;
    Can.Brush().SetStyle(bsSolid);
    // Each row is filled again so the selected row can take the highlight colour over the
    // background that Draw filled.
    Can.Brush().SetColor(Selected ? clHighlight : FColor);
    Can.FillRect(R);
    // The font is assigned again for every row, so the highlight colour of a selected row or
    // changes made by OnDrawItem do not carry into the next row.
    Can.Font().Assign(FFont);
    if (Selected)
        Can.Font().SetColor(clHighlightText);
    if (OnDrawItem) {
        OnDrawItem(this, Can, Index, R);
    } else {
        Can.Brush().SetColor(FMarkColor);
        Can.FillRect(Rect(R.Left + 2, R.Top + 5, R.Left + 12, R.Top + 15));
        Can.Brush().SetStyle(bsClear);
        Can.TextOut(R.Left + 14, R.Top + 1, FItems[Index]);
    }
    Can.Brush().SetStyle(bsSolid);
    Can.Pen().SetColor(clSilver);
    Can.Pen().SetWidth(1);
    Can.Pen().SetMode(pmCopy);
    // The line sits on the row's last pixel line, Bottom - 1, inside its own rectangle.
    Can.MoveTo(R.Left, R.Bottom - 1);
    Can.LineTo(R.Right, R.Bottom - 1);
    // The focus rectangle depends on focus, which is why focusInEvent and focusOutEvent both call
    // Redraw.
    if (Selected && hasFocus())
        Can.DrawFocusRect(R);
}

void TFavListBox::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    Painter.drawImage(0, 0, Screen());
}

void TFavListBox::resizeEvent(QResizeEvent*)
{
    // A resize changes VisibleRows, so the top index is clamped again. SetTopIndex also redraws,
    // which resizes the image and refits the scroll bar.
    SetTopIndex(FTopIndex);
}

void TFavListBox::Select(int Index)
{
    // A click below the last row, where ItemAtPos gives -1, keeps the current selection and fires
    // no OnClick.
    if (Index < 0 || Index >= Count())
        return;
    SetItemIndex(Index);
    Click();
}

void TFavListBox::Click()
{
    if (OnClick)
        OnClick(this);
}

void TFavListBox::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    // The box takes focus on a press, so the arrow keys work on it and the focus rectangle
    // appears.
    setFocus(Qt::MouseFocusReason);
    const QPoint P = Event->position().toPoint();
    Select(ItemAtPos(P.x(), P.y()));
}

void TFavListBox::mouseDoubleClickEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    const QPoint P = Event->position().toPoint();
    const int Index = ItemAtPos(P.x(), P.y());
    if (Index < 0)
        return;
    // The selection is set without OnClick: the press that came before the double-click already
    // went through Select.
    SetItemIndex(Index);
    if (OnDblClick)
        OnDblClick(this);
}

void TFavListBox::wheelEvent(QWheelEvent* Event)
{
    // One wheel notch is 120 units and moves 3 rows; a positive delta scrolls toward the top.
    // Deltas below 120 give 0 steps and are dropped.
    const int Steps = Event->angleDelta().y() / 120;
    if (Steps != 0)
        SetTopIndex(FTopIndex - 3 * Steps);
    Event->accept();
}

void TFavListBox::keyPressEvent(QKeyEvent* Event)
{
    // With no rows there is nothing to select, so every key goes to QWidget.
    if (Count() == 0) {
        QWidget::keyPressEvent(Event);
        return;
    }
    const int Page = VisibleRows();
    int Target = -1;
    switch (Event->key()) {
    case Qt::Key_Up:
        // With no selection (-1), Up gives max(0, -2) = 0 and Down gives min(Count() - 1, 0) = 0,
        // so the first arrow press selects row 0.
        Target = std::max(0, FItemIndex - 1);
        break;
    case Qt::Key_Down:
        Target = std::min(Count() - 1, FItemIndex + 1);
        break;
    case Qt::Key_PageUp:
        Target = std::max(0, FItemIndex - Page);
        break;
    case Qt::Key_PageDown:
        // With no selection, paging starts from row 0. With 5 visible rows, PageDown then selects
        // row 5, or the last row if there are fewer.
        Target = std::min(Count() - 1, std::max(FItemIndex, 0) + Page);
        break;
    case Qt::Key_Home:
        Target = 0;
        break;
    case Qt::Key_End:
        Target = Count() - 1;
        break;
    default:
        QWidget::keyPressEvent(Event);
        return;
    }
    // OnClick fires only when the selection moves. Up on row 0 does nothing.
    if (Target != FItemIndex)
        Select(Target);
}

void TFavListBox::focusInEvent(QFocusEvent* Event)
{
    QWidget::focusInEvent(Event);
    Redraw();
}

void TFavListBox::focusOutEvent(QFocusEvent* Event)
{
    QWidget::focusOutEvent(Event);
    Redraw();
}
