// The program's entry point: chooses the windowing platform, sets up the application, puts
// the installation data in place, creates the main window and the tool windows and runs
// until the main window closes.
#include "app/Main.h"
#include "app/StartPlatform.h"
#include "app/StartupTrace.h"
#include "platform/Application.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

#include <QDir>
#include <QTimer>

int main(int argc, char** argv)
{
    StartupTraceBegin();
    ChooseStartPlatform(argc, argv);
    TApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vimlo"));
    StartupTrace("application");
    QString Error;
    if (!InstallData(&Error))
        ShowMessage(Error);
    // The program's own folder, in which the users' data folders are made.
    QDir().mkpath(MapPath(QStringLiteral("C:\\Vimlo\\Programfiler")));
    StartupTrace("data installed");
    TMainform Mainform(QApplication::arguments().mid(1));
    StartupTrace("main window created");
    Mainform.CreateToolWindows();
    Mainform.show();
    StartupTrace(QStringLiteral("main window shown (%1 widgets made)")
                     .arg(QApplication::allWidgets().size())
                     .toUtf8()
                     .constData());
    QTimer::singleShot(0, [] { StartupTrace("event loop running"); });
    return QApplication::exec();
}
