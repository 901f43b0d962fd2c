// vimlo-cli: the picture control's operations on files from the command line, without a
// window (Qt's offscreen platform, no display needed).
#include "cli/CliCommand.h"
#include "cli/CliRun.h"
#include "cli/CliTexts.h"

#include <QApplication>
#include <QTextStream>
#include <cstdio>

namespace {

// Only real failures of Qt reach the terminal; its notes would spoil the one-line messages.
void QuietMessages(QtMsgType Type, const QMessageLogContext&, const QString& Message)
{
    if (Type == QtCriticalMsg || Type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", Message.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv)
{
    // The arguments as given: QApplication would take some of them for itself.
    QStringList Args;
    for (int I = 1; I < argc; ++I)
        Args << QString::fromLocal8Bit(argv[I]);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietMessages);
    int QtArgc = 1;
    QApplication App(QtArgc, argv);

    QTextStream Out(stdout);
    QTextStream Err(stderr);
    const TCliParse Parsed = ParseCliArguments(Args);
    if (!Parsed.Ok) {
        Err << "vimlo-cli: " << Parsed.Error << Qt::endl << CliHelpPointer(Parsed.Command.Danish) << Qt::endl;
        return csUsage;
    }
    return RunCliCommand(Parsed.Command, Out, Err);
}
