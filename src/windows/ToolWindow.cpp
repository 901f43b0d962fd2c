#include "windows/ToolWindow.h"

#include "app/Options.h"
#include "controls/LateControls.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QShowEvent>

#include <algorithm>

TToolWindow::TToolWindow(TWindowContext& Context, const QString& DanishCaption, const QString& EnglishCaption)
    : QDialog(Context.DialogParent(), Qt::Tool)
    , FContext(Context)
    , FDanishCaption(DanishCaption)
    , FEnglishCaption(EnglishCaption)
{
    setWindowTitle(DanishCaption);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void TToolWindow::SetSprog(bool Engelsk)
{
    FEngelsk = Engelsk;
    setWindowTitle(Engelsk ? FEnglishCaption : FDanishCaption);
}

void TToolWindow::EnsureBuilt() const
{
    if (FBuilt)
        return;
    // Building is a one-time change of what the window shows, not of what it is.
    auto& Self = const_cast<TToolWindow&>(*this);
    Self.FBuilt = true; // the members BuildControls calls find the window built
    Self.BuildControls();
    Self.SetSprog(FEngelsk);
    // Controls made while the window is on the screen (a docked window whose page has just
    // come to the front) are shown with it now.
    ShowControlsMadeLate(Self);
}

void TToolWindow::setVisible(bool Visible)
{
    // A floating window takes its size from its controls as it is shown, so they come first.
    // A docked window may only be marked to show with its page here (a book does so with the
    // window of its current page); it is built in its show event, once it is on the screen.
    if (Visible && isWindow())
        EnsureBuilt();
    QDialog::setVisible(Visible);
}

void TToolWindow::setDrop()
{
    if (FPlace.Panel && (!FPlace.Dock || *FPlace.Dock))
        FContext.DockWindow(this, *FPlace.Panel);
    else if (FDocked)
        FContext.FloatWindow(this);
}

void TToolWindow::ApplyPlace()
{
    if (!FPlace.X || !FPlace.Y)
        return;
    if (FPlace.Width && FPlace.Height)
        SetBounds(*FPlace.X, *FPlace.Y, *FPlace.Width, *FPlace.Height);
    else
        SetLeftTop(*FPlace.X, *FPlace.Y);
}

void TToolWindow::StorePlace() const
{
    if (FPlace.Shown)
        *FPlace.Shown = FVisible;
    if (!FPlace.X || !FPlace.Y || FDocked)
        return;
    if (FPlace.Width && FPlace.Height) {
        // A window's size is its own only while it floats and is not maximised.
        if (isMaximized())
            return;
        const QRect R = frameGeometry();
        *FPlace.X = R.left();
        *FPlace.Y = R.top();
        *FPlace.Width = R.width();
        *FPlace.Height = R.height();
    } else {
        *FPlace.X = Left();
        *FPlace.Y = Top();
    }
}

bool TToolWindow::ShownAtStart() const
{
    switch (FPlace.StartShow) {
    case TStartShow::Always:
        return true;
    case TStartShow::WhenShown:
        return FPlace.Shown && *FPlace.Shown;
    case TStartShow::Never:
        break;
    }
    return false;
}

QEvent::Type TToolWindow::VisibleChangeEvent()
{
    static const auto Type = QEvent::Type(QEvent::registerEventType());
    return Type;
}

void TToolWindow::ShowWindow()
{
    FVisible = true;
    show();
    if (!FDocked)
        raise();
    SendVisibleChange();
}

void TToolWindow::ShowWindowBehind()
{
    if (!FDocked) {
        ShowWindow();
        return;
    }
    FVisible = true;
    SendVisibleChange();
}

void TToolWindow::HideWindow()
{
    FVisible = false;
    hide();
    SendVisibleChange();
}

void TToolWindow::SendVisibleChange()
{
    if (!FDocked)
        return;
    QEvent Change(VisibleChangeEvent());
    QCoreApplication::sendEvent(this, &Change);
}

int TToolWindow::Left() const
{
    return FDocked ? x() : frameGeometry().left();
}

int TToolWindow::Top() const
{
    return FDocked ? y() : frameGeometry().top();
}

void TToolWindow::SetLeftTop(int X, int Y)
{
    if (!FDocked)
        move(X, Y); // QWidget::move places the frame of a top-level window
}

void TToolWindow::CentreOnMain()
{
    const QWidget* Parent = FContext.DialogParent();
    if (!Parent)
        return;
    const QRect Frame = Parent->frameGeometry();
    move(Frame.center() - QPoint(width() / 2, height() / 2));
}

void TToolWindow::SetBounds(int X, int Y, int Width, int Height)
{
    const auto Usable = [](int Value) { return Value >= 50 && Value <= 4000; };
    if (Usable(Width) && Usable(Height)) {
        // The frame around the client area is known once the window has been shown.
        const QSize Frame = frameGeometry().size() - geometry().size();
        resize(std::max(Width - Frame.width(), 1), std::max(Height - Frame.height(), 1));
    }
    SetLeftTop(X, Y);
}

void TToolWindow::closeEvent(QCloseEvent* Event)
{
    FVisible = false;
    QDialog::closeEvent(Event);
}

void TToolWindow::showEvent(QShowEvent* Event)
{
    // A docked window is shown with its page, without a call of its own.
    EnsureBuilt();
    FVisible = true;
    QDialog::showEvent(Event);
}
