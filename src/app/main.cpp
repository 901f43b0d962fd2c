// The program's entry point: chooses the windowing platform, sets up the application, puts
// the installation data in place, creates the main window and the tool windows and runs
// until the main window closes.
#include "app/Main.h"
#include "app/StartPlatform.h"
#include "platform/Application.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

#include <QDir>

int main(int argc, char** argv)
{
    ChooseStartPlatform(argc, argv);
    TApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vimlo"));
    QString Error;
    if (!InstallData(&Error))
        ShowMessage(Error);
    // The program's own folder, in which the users' data folders are made.
    QDir().mkpath(MapPath(QStringLiteral("C:\\Vimlo\\Programfiler")));
    TMainform Mainform(QApplication::arguments().mid(1));
    Mainform.CreateToolWindows();
    Mainform.show();
    return QApplication::exec();
}
