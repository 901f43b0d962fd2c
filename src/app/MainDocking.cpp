// The dock panels of the main window and the re-parenting of tool windows into them.
//
// A docked tool window is a page of one of the three page books. Its own visibility flag
// stays what it was: showing the window selects its page and shows its tab, hiding it
// hides the tab; floating lets it be a tool window of its own again.
#include "app/Main.h"
#include "app/VisualStyles.h"
#include "lists/Gallery.h"
#include "lists/Kliche.h"
#include "windows/ColUnit.h"
#include "windows/FarveBox.h"
#include "windows/ToolWindow.h"
#include "windows/toolprops/ToolPropUnit.h"

#include <QBoxLayout>
#include <QEvent>
#include <QTabWidget>

#include <algorithm>
#include <array>

namespace {

constexpr int DockPanelWidth = 300;

// Moves Widget to the start or the end of the column Slot.
void PlaceIn(QWidget* Slot, QWidget* Widget, bool AtEnd)
{
    auto* Layout = static_cast<QBoxLayout*>(Slot->layout());
    const bool Hidden = Widget->isHidden();
    Layout->removeWidget(Widget);
    Widget->setParent(Slot);
    if (AtEnd)
        Layout->addWidget(Widget);
    else
        Layout->insertWidget(0, Widget);
    Widget->setHidden(Hidden);
}

} // namespace

QTabWidget* TMainform::PanelOf(TToolWindow* Window) const
{
    for (QTabWidget* Panel : { dropbog, dropbogRed, billedBog })
        if (Panel && Panel->indexOf(Window) >= 0)
            return Panel;
    return nullptr;
}

bool TMainform::DockWindow(TToolWindow* Window, TDockPanel Panel)
{
    if (!Window)
        return false;
    QTabWidget* Book = nullptr;
    if (Panel == TDockPanel::dropbog) {
        if (Window == static_cast<TToolWindow*>(Farveform))
            Opt.ColDock = true;
        else if (Window == static_cast<TToolWindow*>(GalForm))
            Opt.GalDock = true;
        else if (Window == static_cast<TToolWindow*>(Klicheform))
            Opt.KlicheDock = true;
        else if (Window == static_cast<TToolWindow*>(Colform))
            Opt.ObjDock = true;
        else
            return false;
        Book = dropbog;
        dropbog->setFixedWidth(DockPanelWidth);
    } else if (Panel == TDockPanel::dropbogRed) {
        if (Window != static_cast<TToolWindow*>(Tpform))
            return false;
        Book = dropbogRed;
        // The window's own width; one whose controls are not made yet has only its fixed width.
        const int Width = Window->testAttribute(Qt::WA_Resized)
            ? Window->width()
            : std::max(Window->sizeHint().width(), Window->minimumWidth());
        dropbogRed->setFixedWidth(std::clamp(Width, 50, 800));
        dropbogRed->show();
    } else {
        if (Window != static_cast<TToolWindow*>(GalForm) && Window != static_cast<TToolWindow*>(Klicheform))
            return false;
        Book = billedBog;
    }

    if (QTabWidget* Old = PanelOf(Window); Old && Old != Book)
        Old->removeTab(Old->indexOf(Window));
    const bool Visible = Window->Visible();
    Window->SetDocked(true);
    if (Book->indexOf(Window) < 0) {
        Window->setWindowFlags(Qt::Widget);
        Book->addTab(Window, Window->windowTitle());
        StyleFrameBars(Window, designName);
    }
    Book->setTabVisible(Book->indexOf(Window), Visible);
    Window->installEventFilter(this);
    if (Visible)
        Book->setCurrentWidget(Window);
    return true;
}

void TMainform::FloatWindow(TToolWindow* Window)
{
    if (!Window)
        return;
    if (QTabWidget* Book = PanelOf(Window))
        Book->removeTab(Book->indexOf(Window));
    const bool Visible = Window->Visible();
    Window->SetDocked(false);
    Window->setParent(this, Qt::Tool);
    UnstyleBars(Window);
    if (Window == static_cast<TToolWindow*>(Tpform))
        dropbogRed->hide();
    if (Visible)
        Window->ShowWindow();
    else
        Window->hide();
}

// Keeps a docked window's tab in step with its own visibility and its caption.
bool TMainform::DockedEvent(TToolWindow* Window, QEvent* Event)
{
    QTabWidget* Book = PanelOf(Window);
    if (!Book)
        return false;
    const int Index = Book->indexOf(Window);
    if (Event->type() == TToolWindow::VisibleChangeEvent()) {
        Book->setTabVisible(Index, Window->Visible());
        // A window shown behind the page in front stays behind it.
        if (Window->Visible() && !Window->isHidden())
            Book->setCurrentIndex(Index);
        return false;
    }
    switch (Event->type()) {
    case QEvent::Show:
        if (Window->Visible()) {
            Book->setTabVisible(Index, true);
            if (Book->currentWidget() != Window)
                Book->setCurrentIndex(Index);
        }
        break;
    case QEvent::Hide:
        if (!Window->Visible())
            Book->setTabVisible(Index, false);
        break;
    case QEvent::WindowTitleChange:
        Book->setTabText(Index, Window->windowTitle());
        break;
    default:
        break;
    }
    return false;
}

void TMainform::PlaceDockPanel()
{
    auto* Layout = static_cast<QBoxLayout*>(FMiddle->layout());
    for (QWidget* W : { static_cast<QWidget*>(dropbog), iconRamme, FCenter })
        Layout->removeWidget(W);
    // The icon strip stands on the side away from the dock panel.
    const std::array<QWidget*, 3> Order = FDockRight
        ? std::array<QWidget*, 3> { iconRamme, FCenter, dropbog }
        : std::array<QWidget*, 3> { dropbog, FCenter, iconRamme };
    for (QWidget* W : Order)
        Layout->addWidget(W, W == FCenter ? 1 : 0);
}

void TMainform::SetDockPanelSide(int PladsRed)
{
    Opt.PladsRed = PladsRed == 0 ? 0 : 1;
    FDockRight = PladsRed != 0;
    PlaceDockPanel();
}

void TMainform::SetToolBookBottom(bool Bottom)
{
    FToolBookBottom = Bottom;
    // The tool book stands at the outer edge, the tool line between it and the pictures.
    PlaceIn(Bottom ? FBottomSlot : FTopSlot, topBog, Bottom);
    topBog->setTabPosition(Bottom ? QTabWidget::South : QTabWidget::North);
}

void TMainform::SetToolLineBottom(bool Bottom)
{
    FToolLineBottom = Bottom;
    PlaceIn(Bottom ? FBottomSlot : FTopSlot, bogLinje, !Bottom);
    // Keep the tool book at the outer edge of its slot.
    if (topBog->parentWidget() == bogLinje->parentWidget())
        PlaceIn(FToolBookBottom ? FBottomSlot : FTopSlot, topBog, FToolBookBottom);
}

void TMainform::showToolBox(bool indlejret)
{
    topBog->setVisible(indlejret);
    Opt.ToolDock = indlejret;
    dropbogRed->setVisible(indlejret);
    if (Tpform)
        static_cast<TToolWindow*>(Tpform)->setDrop();
}
