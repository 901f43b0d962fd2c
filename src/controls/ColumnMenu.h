// Menu items in columns. A menu of Qt lays its items out in one column; a list that asks for
// a new column every few items puts its items into a TMenuColumns panel, which a menu holds
// through a widget action (MakeColumnMenuAction). The panel draws the items as the menu's own
// items, highlights the one under the pointer or chosen with the arrow keys, shows its status
// tip, and on a click or Enter closes the open menus and triggers the item.
#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

class QAction;
class QWidgetAction;

// The column break a menu item starts with, kept on the item as its property "Break".
enum TMenuBreak { mbNone, mbBreak, mbBarBreak };

// The property of a menu item that holds its TMenuBreak.
inline constexpr const char* MenuBreakProperty = "Break";

class TMenuColumns : public QWidget
{
public:
    explicit TMenuColumns(QWidget* Parent = nullptr);

    // The items in order (not owned). An item whose "Break" is mbBreak or mbBarBreak starts a
    // new column; mbBarBreak draws a bar between the two columns.
    void SetItems(const QList<QAction*>& Items);
    QList<QAction*> Items() const;
    int Count() const { return int(FItems.size()); }

    // The column of item Index (0 the first) and its place in the panel.
    int ColumnOf(int Index) const;
    QRect ItemRect(int Index) const;
    // Whether a bar is drawn on the left of column Column.
    bool BarBefore(int Column) const;
    // The item highlighted (-1 none).
    int Current() const { return FCurrent; }
    void SetCurrent(int Index);
    // Closes the open menus and triggers item Index (when it is there and enabled).
    void Choose(int Index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;

private:
    struct TPlace
    {
        QRect Rect;
        int Column = 0;
    };
    void Layout();
    int ItemAt(const QPoint& Point) const;
    // The item in the next (Step 1) or previous (Step -1) column nearest to the current row.
    int Beside(int Step) const;
    QSize ItemSize(const QAction* Item) const;

    QList<QPointer<QAction>> FItems;
    std::vector<TPlace> FPlaces;
    std::vector<bool> FBars; // per column: a bar on its left
    QSize FSize;
    int FCurrent = -1;
};

// A widget action that shows a TMenuColumns panel of Items in the menu Parent.
QWidgetAction* MakeColumnMenuAction(QWidget* Parent, const QList<QAction*>& Items);
// The panel of such an action (null for any other action).
TMenuColumns* ColumnMenuPanel(QAction* Action);
