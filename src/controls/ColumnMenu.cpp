/*
 * Lays a list of menu actions out in side-by-side columns inside one widget, which a QWidgetAction
 * places in a menu. A new column starts at any item after the first whose MenuBreakProperty holds
 * mbBreak or mbBarBreak; mbBarBreak also draws a bar before the column. SetItems stores the
 * actions and runs Layout, which gives each item a column and a rectangle from the style's
 * menu-item size. Painting, hit testing and the arrow keys all read those rectangles. Hover or the
 * keys pick the current item, and a left or right release, Return, Enter or Space triggers it
 * after the open pop-ups are closed.
 */
#include "controls/ColumnMenu.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QWidgetAction>

#include <algorithm>

namespace {

// The room a bar between two columns takes.
constexpr int BarWidth = 7;
// Icons of the items are drawn at this size.
constexpr int IconSide = 16;

// A missing item, or any other property value, counts as mbNone.
TMenuBreak BreakOf(const QAction* Item)
{
    const int Value = Item ? Item->property(MenuBreakProperty).toInt() : 0;
    return Value == mbBreak ? mbBreak : Value == mbBarBreak ? mbBarBreak : mbNone;
}

// Closes every open pop-up menu (a few at most: the menus leading to the panel).
void ClosePopups()
{
    // The bound ends the loop should a closed pop-up stay the active one.
    for (int Guard = 0; Guard < 16; ++Guard) {
        QWidget* Popup = QApplication::activePopupWidget();
        if (!Popup)
            return;
        Popup->close();
    }
}

// Lays the panel out again when it takes another font or style (the menu's, once the menu
// holds it).
class TRelayout : public QObject
{
public:
    explicit TRelayout(TMenuColumns* Panel)
        : QObject(Panel)
        , FPanel(Panel)
    {
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        const QEvent::Type Type = Event->type();
        // Re-running SetItems measures the items again with the new font and style. Returning
        // false lets the panel still handle the event itself.
        if (Watched == FPanel
            && (Type == QEvent::FontChange || Type == QEvent::StyleChange || Type == QEvent::Polish))
            FPanel->SetItems(FPanel->Items());
        return false;
    }

private:
    TMenuColumns* FPanel;
};

} // namespace

TMenuColumns::TMenuColumns(QWidget* Parent)
    : QWidget(Parent)
{
    // Tracking delivers moves without a pressed button to mouseMoveEvent, so hovering highlights
    // items.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    // The filter is a child of the panel, so it is destroyed with it.
    installEventFilter(new TRelayout(this));
}

void TMenuColumns::SetItems(const QList<QAction*>& Items)
{
    FItems.clear();
    for (QAction* Item : Items)
        FItems.append(Item);
    // Old indices may not match the new list, so nothing stays current.
    FCurrent = -1;
    Layout();
    updateGeometry();
    update();
}

QList<QAction*> TMenuColumns::Items() const
{
    QList<QAction*> Result;
    for (const QPointer<QAction>& Item : FItems)
        Result.append(Item.data());
    return Result;
}

QSize TMenuColumns::ItemSize(const QAction* Item) const
{
    QStyleOptionMenuItem Option;
    Option.initFrom(this);
    Option.menuItemType = QStyleOptionMenuItem::Normal;
    Option.text = Item ? Item->text() : QString();
    Option.maxIconWidth = IconSide;
    Option.font = font();
    const QFontMetrics Metrics(font());
    // Mnemonic '&' marks are not drawn, so they are left out of the width. The icon slot and 8
    // pixels are added before the style adds its own margins.
    const QSize Contents(Metrics.horizontalAdvance(Option.text.remove(u'&')) + IconSide + 8,
        std::max(Metrics.height(), IconSide));
    return style()->sizeFromContents(QStyle::CT_MenuItem, &Option, Contents, this);
}

void TMenuColumns::Layout()
{
    FPlaces.assign(size_t(FItems.size()), TPlace {});
    FBars.clear();
    // First the columns: their items and widths.
    std::vector<int> Widths;
    int Column = -1;
    for (qsizetype I = 0; I < FItems.size(); ++I) {
        const TMenuBreak Break = BreakOf(FItems[I]);
        // Column < 0 opens the first column at item 0 whatever its break, and I > 0 keeps a break
        // on item 0 from adding an empty column. For example, A, then B with mbBarBreak, then C
        // gives column 0 = A and column 1 = B, C with a bar.
        if (Column < 0 || (I > 0 && Break != mbNone)) {
            ++Column;
            Widths.push_back(0);
            FBars.push_back(Column > 0 && Break == mbBarBreak);
        }
        FPlaces[size_t(I)].Column = Column;
        Widths.back() = std::max(Widths.back(), ItemSize(FItems[I]).width());
    }
    // Then the places, top to bottom in each column.
    int Left = 0;
    int Height = 0;
    for (int C = 0; C <= Column; ++C) {
        // FBars[0] is always false, since a bar is only recorded for Column > 0.
        if (FBars[size_t(C)])
            Left += BarWidth;
        int Top = 0;
        for (qsizetype I = 0; I < FItems.size(); ++I) {
            if (FPlaces[size_t(I)].Column != C)
                continue;
            const int H = ItemSize(FItems[I]).height();
            FPlaces[size_t(I)].Rect = QRect(Left, Top, Widths[size_t(C)], H);
            Top += H;
        }
        // With widths 80 and 60 and a bar before column 1, column 1 starts at 87 and the panel is
        // 147 wide.
        Left += Widths[size_t(C)];
        Height = std::max(Height, Top);
    }
    FSize = QSize(Left, Height);
}

int TMenuColumns::ColumnOf(int Index) const
{
    return Index >= 0 && Index < int(FPlaces.size()) ? FPlaces[size_t(Index)].Column : -1;
}

QRect TMenuColumns::ItemRect(int Index) const
{
    return Index >= 0 && Index < int(FPlaces.size()) ? FPlaces[size_t(Index)].Rect : QRect();
}

bool TMenuColumns::BarBefore(int Column) const
{
    return Column >= 0 && Column < int(FBars.size()) && FBars[size_t(Column)];
}

QSize TMenuColumns::sizeHint() const
{
    return FSize;
}

void TMenuColumns::SetCurrent(int Index)
{
    // Any index out of range means no current item.
    if (Index < -1 || Index >= Count())
        Index = -1;
    if (Index == FCurrent)
        return;
    FCurrent = Index;
    // The QPointer reads null once the action has been destroyed.
    if (Index >= 0 && FItems[Index])
        FItems[Index]->showStatusText(this);
    update();
}

void TMenuColumns::Choose(int Index)
{
    if (Index < 0 || Index >= Count())
        return;
    // The item is held as a QPointer because closing the pop-ups may destroy the action; the
    // second check then skips the trigger.
    QPointer<QAction> Item = FItems[Index];
    if (!Item || !Item->isEnabled())
        return;
    ClosePopups();
    if (Item)
        Item->trigger();
}

int TMenuColumns::ItemAt(const QPoint& Point) const
{
    for (size_t I = 0; I < FPlaces.size(); ++I)
        if (FPlaces[I].Rect.contains(Point))
            return int(I);
    return -1;
}

int TMenuColumns::Beside(int Step) const
{
    if (FCurrent < 0)
        return -1;
    const int Column = ColumnOf(FCurrent) + Step;
    const int Y = ItemRect(FCurrent).center().y();
    int Best = -1;
    for (int I = 0; I < Count(); ++I) {
        if (ColumnOf(I) != Column)
            continue;
        // Tops grow with the index inside a column. So this ends on the last item whose top is at
        // or above the current item's centre, or on the column's first item when none is. For
        // example, centre 30 with tops 0, 22 and 44 picks the item at 22. A column that does not
        // exist gives -1.
        if (Best < 0 || ItemRect(I).top() <= Y)
            Best = I;
    }
    return Best;
}

void TMenuColumns::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    for (int I = 0; I < Count(); ++I) {
        QAction* Item = FItems[I];
        if (!Item)
            continue;
        QStyleOptionMenuItem Option;
        Option.initFrom(this);
        Option.rect = ItemRect(I);
        Option.menuRect = rect();
        Option.menuItemType = QStyleOptionMenuItem::Normal;
        Option.checkType = QStyleOptionMenuItem::NotCheckable;
        Option.text = Item->text();
        Option.icon = Item->icon();
        Option.maxIconWidth = IconSide;
        Option.font = font();
        Option.state = QStyle::State_None;
        if (Item->isEnabled())
            Option.state |= QStyle::State_Enabled;
        // Disabled items are never drawn as selected, even when current.
        if (I == FCurrent && Item->isEnabled())
            Option.state |= QStyle::State_Selected;
        style()->drawControl(QStyle::CE_MenuItem, &Option, &Painter, this);
    }
    // The bars between columns.
    Painter.setPen(palette().color(QPalette::Mid));
    for (int C = 1; C < int(FBars.size()); ++C) {
        if (!FBars[size_t(C)])
            continue;
        int Left = width();
        for (int I = 0; I < Count(); ++I)
            if (ColumnOf(I) == C)
                Left = std::min(Left, ItemRect(I).left());
        // The bar sits in the BarWidth gap before the column: with BarWidth 7 it lies 4 pixels
        // left of the column's items.
        const int X = Left - BarWidth / 2 - 1;
        Painter.drawLine(X, 2, X, height() - 3);
    }
}

void TMenuColumns::mouseMoveEvent(QMouseEvent* Event)
{
    SetCurrent(ItemAt(Event->position().toPoint()));
}

void TMenuColumns::mouseReleaseEvent(QMouseEvent* Event)
{
    // A release outside every item gives -1, which Choose ignores.
    if (Event->button() == Qt::LeftButton || Event->button() == Qt::RightButton)
        Choose(ItemAt(Event->position().toPoint()));
}

void TMenuColumns::leaveEvent(QEvent*)
{
    SetCurrent(-1);
}

void TMenuColumns::focusInEvent(QFocusEvent* Event)
{
    QWidget::focusInEvent(Event);
    // Gaining focus with nothing current selects the first item.
    if (FCurrent < 0 && Count() > 0)
        SetCurrent(0);
}

void TMenuColumns::keyPressEvent(QKeyEvent* Event)
{
    int Next = -2;
    switch (Event->key()) {
    case Qt::Key_Down:
        // std::max(Count(), 1) avoids a modulo by zero, and Down from the last item wraps to 0.
        Next = FCurrent < 0 ? 0 : (FCurrent + 1) % std::max(Count(), 1);
        break;
    case Qt::Key_Up:
        // From no item or the first item, Up wraps to the last.
        Next = FCurrent <= 0 ? Count() - 1 : FCurrent - 1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Left:
        Next = Beside(Event->key() == Qt::Key_Right ? 1 : -1);
        if (Next < 0) {
            // Out of the panel: the menu goes back or on as it does for its own items.
            Event->ignore();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Choose(FCurrent);
        return;
    default:
        Event->ignore();
        return;
    }
    // An empty panel keeps FCurrent at -1.
    if (Count() > 0)
        SetCurrent(Next);
}

QWidgetAction* MakeColumnMenuAction(QWidget* Parent, const QList<QAction*>& Items)
{
    auto* Action = new QWidgetAction(Parent);
    auto* Panel = new TMenuColumns;
    Panel->SetItems(Items);
    Action->setDefaultWidget(Panel); // the action owns the panel
    return Action;
}

TMenuColumns* ColumnMenuPanel(QAction* Action)
{
    auto* WidgetAction = qobject_cast<QWidgetAction*>(Action);
    // Returns null when Action is not a QWidgetAction or its widget is not a TMenuColumns.
    return WidgetAction ? dynamic_cast<TMenuColumns*>(WidgetAction->defaultWidget()) : nullptr;
}
