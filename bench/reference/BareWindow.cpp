// The floor of a Qt 6 Widgets program's start on this machine: a main window with a menu bar,
// one label and a status bar, nothing else. bench/startup times it beside vimlo and mtPaint, so
// the share of vimlo's start-up that any Qt program pays (loading Qt, the application, the
// first window) is measured, not guessed.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    QMainWindow Window;
    Window.setWindowTitle(QStringLiteral("Bare Qt window"));
    Window.menuBar()
        ->addMenu(QStringLiteral("&Fil"))
        ->addAction(QStringLiteral("Afslut"), &App, &QApplication::quit);
    Window.setCentralWidget(new QLabel(QStringLiteral("Qt"), &Window));
    Window.statusBar()->showMessage(QStringLiteral("Klar"));
    Window.resize(1091, 668);
    Window.show();
    return QApplication::exec();
}
