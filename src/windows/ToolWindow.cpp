#include "windows/ToolWindow.h"

#include "app/Main.h"

#include <QCloseEvent>
#include <QShowEvent>

#include <algorithm>

TToolWindow::TToolWindow(TMainform& Main, const QString& DanishCaption, const QString& EnglishCaption)
    : QDialog(&Main, Qt::Tool)
    , FMain(Main)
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

void TToolWindow::setDrop()
{
    if (FDocked)
        FMain.FloatWindow(this);
}

void TToolWindow::ShowWindow()
{
    FVisible = true;
    show();
    if (!FDocked)
        raise();
}

void TToolWindow::HideWindow()
{
    FVisible = false;
    hide();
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
    const QRect Frame = FMain.frameGeometry();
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
    FVisible = true;
    QDialog::showEvent(Event);
}
