// The program's entry point: sets up the application, puts the installation data in place
// and shows the main window.
#include "platform/Application.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

#include <QMainWindow>

int main(int argc, char** argv)
{
    TApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vimlo"));
    QString Error;
    if (!InstallData(&Error))
        ShowMessage(Error);
    QMainWindow Window;
    Window.setWindowTitle(QStringLiteral("Vimlo"));
    Window.resize(1000, 700);
    Window.show();
    return QApplication::exec();
}
