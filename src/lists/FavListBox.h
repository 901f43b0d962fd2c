// The list box of a favourites list: one row of 19 pixels per entry, each row drawn by the
// list's own rules on a backing image (so tests read its pixels offscreen):
//   - the row filled with the background colour (the highlight colour when selected),
//   - a 10 x 10 square from (left + 2, top + 5) to (left + 12, top + 15) in MarkColor
//     (money green for folders, sky blue for files),
//   - the caption at (left + 14, top + 1), black (the highlight text colour when selected),
//   - a one-pixel silver line along the row's bottom (y = bottom - 1), left to right edge.
// The box has no border; a scroll bar appears at the right when the rows do not fit.
#pragma once

#include "platform/Graphics.h"
#include "util/Property.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>

class QScrollBar;

class TFavListBox : public QWidget
{
public:
    explicit TFavListBox(QWidget* Parent = nullptr);
    ~TFavListBox() override;

    // The rows' texts.
    const QStringList& Items() const { return FItems; }
    int Count() const { return int(FItems.size()); }
    QString Item(int Index) const { return Index >= 0 && Index < Count() ? FItems[Index] : QString(); }
    void Clear();
    void AddItem(const QString& Text);

    // The selected row, -1 for none; a value that is not a row selects none.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);

    // The first row shown.
    int TopIndex() const { return FTopIndex; }
    void SetTopIndex(int Value);

    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int Value);

    // The background colour, and the colour of each row's square.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TColor MarkColor() const { return FMarkColor; }
    void SetMarkColor(TColor Value);

    // The font of the captions (black by default); call Redraw after changing it.
    TFont& Font() { return FFont; }

    // A row was chosen with the mouse or the keyboard; a row was double-clicked.
    std::function<void(TFavListBox* Sender)> OnClick;
    std::function<void(TFavListBox* Sender)> OnDblClick;
    // Owner-drawn rows: when set, it draws a row's marker and text in place of the square and
    // the caption. The row is filled before and its bottom line drawn after; the canvas comes
    // with the box's font (in the highlight text colour on the selected row).
    std::function<void(TFavListBox* Sender, TCanvas& Can, int Index, const TRect& R)> OnDrawItem;

    // The row under the point (-1 for none), and a row's rectangle on the screen.
    int ItemAtPos(int X, int Y) const;
    TRect ItemRect(int Index) const;

    // The screen with every row as it stands (drawn first when a change is not drawn yet).
    const QImage& Screen() const;
    // Marks the screen for drawing again and asks for a paint: the rows are drawn when the
    // box is painted or its screen is read, so a hidden box, or a box filled row by row, is
    // drawn once, when it is needed.
    void Redraw();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    int VisibleRows() const;
    int RowsWidth() const;
    void UpdateScrollBar();
    void Draw();
    void DrawRow(TCanvas& Can, int Index, const TRect& R);
    void Select(int Index);
    void Click();

    QStringList FItems;
    int FItemIndex = -1;
    int FTopIndex = 0;
    int FItemHeight = 19;
    TColor FColor = clWindow;
    TColor FMarkColor = clSkyBlue;
    TFont FFont;
    QImage FScreen;
    bool FDrawn = false;
    QScrollBar* FScrollBar = nullptr; // child widget
    bool FUpdatingScrollBar = false;
};
