/*
 * Runs desktop services through one replaceable TShellServices object that ShellServices creates
 * lazily. The desktop implementation starts programs detached, uses the Qt wastebasket and desktop
 * services, and sets the wallpaper by running settings commands. SetWallpaper names the desktop
 * from XDG_CURRENT_DESKTOP, then either runs the fixed commands from WallpaperCommands or, for
 * XFCE, first lists the channel's properties with xfconf-query and sets each backdrop found. Each
 * command runs to completion with a timeout; failures of commands marked optional are ignored.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

// How long a desktop settings command may take before it counts as failed.
constexpr int CommandTimeoutMs = 15000;

const QString XfceChannel = QStringLiteral("xfce4-desktop");

// Lets every caller pass a null Error when it does not want the message.
void Report(QString* Error, const QString& Message)
{
    if (Error)
        *Error = Message;
}

// A function-local static, so the slot exists before any call that needs it, whatever the order of
// static initialisation.
std::unique_ptr<TShellServices>& CurrentServices()
{
    static std::unique_ptr<TShellServices> Services;
    return Services;
}

// Runs one command to its end. Output receives what it wrote to its standard output.
bool RunCommand(const TShellCommand& Command, QString* Output, QString& Error)
{
    QProcess Process;
    Process.setProgram(Command.Program);
    Process.setArguments(Command.Arguments);
    // Standard input is the null device, so a command that reads input gets end of file at once
    // instead of waiting.
    Process.setStandardInputFile(QProcess::nullDevice());
    Process.start();
    if (!Process.waitForStarted(CommandTimeoutMs)) {
        Error = QStringLiteral("Cannot start %1: %2").arg(Command.Program, Process.errorString());
        return false;
    }
    if (!Process.waitForFinished(CommandTimeoutMs)) {
        // After a timeout the process is killed and waited for again before the error is returned.
        Process.kill();
        Process.waitForFinished(CommandTimeoutMs);
        Error = QStringLiteral("%1 did not finish in time.").arg(Command.Program);
        return false;
    }
    if (Process.exitStatus() != QProcess::NormalExit) {
        Error = QStringLiteral("%1 stopped abnormally.").arg(Command.Program);
        return false;
    }
    if (Process.exitCode() != 0) {
        // Standard error, trimmed, is appended to the message, or a full stop when it is empty.
        const QString Said = QString::fromLocal8Bit(Process.readAllStandardError()).trimmed();
        Error = QStringLiteral("%1 failed (exit code %2)%3")
                    .arg(Command.Program)
                    .arg(Process.exitCode())
                    .arg(Said.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + Said);
        return false;
    }
    // Output is only filled on success.
    if (Output)
        *Output = QString::fromLocal8Bit(Process.readAllStandardOutput());
    return true;
}

bool RunCommands(const std::vector<TShellCommand>& Commands, QString* Error)
{
    for (const TShellCommand& Command : Commands) {
        QString Problem;
        // A failing optional command has its message dropped and the loop goes on; the first
        // required failure stops it, and later commands do not run. An empty list succeeds.
        if (!RunCommand(Command, nullptr, Problem) && !Command.Optional) {
            Report(Error, Problem);
            return false;
        }
    }
    return true;
}

// Builds "gsettings set Schema Key Value".
TShellCommand GSettings(
    const QString& Schema, const QString& Key, const QString& Value, bool Optional = false)
{
    return TShellCommand { QStringLiteral("gsettings"), { QStringLiteral("set"), Schema, Key, Value },
        Optional };
}

} // namespace

bool TDesktopShellServices::OpenUrl(const QString& Url)
{
    // fromUserInput turns a bare host name into a web address and an absolute path into a file
    // URL; an invalid result fails without opening anything.
    const QUrl Address = QUrl::fromUserInput(Url);
    return Address.isValid() && QDesktopServices::openUrl(Address);
}

bool TDesktopShellServices::OpenFolder(const QString& Folder)
{
    // A relative folder is made absolute from the process's working folder before it becomes a
    // file URL.
    if (!QFileInfo(Folder).isDir())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(Folder).absoluteFilePath()));
}

bool TDesktopShellServices::StartProgram(const QString& Program, const QStringList& Arguments, QString* Error)
{
    // An empty Folder leaves the working folder unset, so the program inherits the caller's.
    return StartProgramIn(Program, Arguments, QString(), Error);
}

bool TDesktopShellServices::StartProgramIn(
    const QString& Program, const QStringList& Arguments, const QString& Folder, QString* Error)
{
    if (Program.isEmpty()) {
        Report(Error, QStringLiteral("No program was given."));
        return false;
    }
    QProcess Process;
    Process.setProgram(Program);
    Process.setArguments(Arguments);
    Process.setStandardInputFile(QProcess::nullDevice());
    if (!Folder.isEmpty())
        Process.setWorkingDirectory(Folder);
    // The member startDetached uses the program, arguments, input file and working folder set
    // above.
    if (!Process.startDetached()) {
        const QString Reason = Process.errorString();
        Report(Error, QStringLiteral("Cannot start %1: %2").arg(Program, Reason));
        return false;
    }
    return true;
}

bool TDesktopShellServices::MoveToTrash(const QString& FileName, QString* Error)
{
    return MoveFileToTrash(FileName, nullptr, Error);
}

bool TDesktopShellServices::MoveFileToTrash(const QString& FileName, QString* PathInTrash, QString* Error)
{
    QFile File(FileName);
    // Checked first so a missing file gives a clear message instead of the wastebasket's error.
    if (!File.exists()) {
        Report(Error, QStringLiteral("%1 does not exist.").arg(FileName));
        return false;
    }
    if (!File.moveToTrash()) {
        Report(
            Error, QStringLiteral("Cannot move %1 to the wastebasket: %2").arg(FileName, File.errorString()));
        return false;
    }
    // After a successful moveToTrash, QFile's file name is the file's new path in the wastebasket.
    if (PathInTrash)
        *PathInTrash = File.fileName();
    return true;
}

bool TDesktopShellServices::SetWallpaper(const QString& FileName, QString* Error)
{
    const QFileInfo Info(FileName);
    if (!Info.isFile()) {
        Report(Error, QStringLiteral("%1 is not a picture file.").arg(FileName));
        return false;
    }
    const QString Path = Info.absoluteFilePath();
    const QString CurrentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    const TDesktopKind Desktop = DesktopKind(CurrentDesktop);
    if (Desktop == dkUnknown) {
        Report(Error,
            QStringLiteral("The wallpaper cannot be set on this desktop (%1).")
                .arg(CurrentDesktop.isEmpty() ? QStringLiteral("unknown") : CurrentDesktop));
        return false;
    }
    // Every known desktop but XFCE has a fixed command list; XFCE needs the existing property
    // names first.
    if (Desktop != dkXfce)
        return RunCommands(WallpaperCommands(Desktop, Path), Error);
    QString List;
    QString Problem;
    const TShellCommand ListCommand { QStringLiteral("xfconf-query"),
        { QStringLiteral("-c"), XfceChannel, QStringLiteral("-l") } };
    // If the properties cannot be listed, no backdrop is changed.
    if (!RunCommand(ListCommand, &List, Problem)) {
        Report(Error, Problem);
        return false;
    }
    return RunCommands(XfceWallpaperCommands(List, Path), Error);
}

// The desktop services record nothing here.
void TDesktopShellServices::AddToRecentDocuments(const QString&) { }

std::unique_ptr<TShellServices> SetShellServices(std::unique_ptr<TShellServices> Services)
{
    // Previous may be null when nothing had been installed yet. Installing null leaves the slot
    // empty, and the next ShellServices call fills it with desktop services.
    std::unique_ptr<TShellServices> Previous = std::move(CurrentServices());
    CurrentServices() = std::move(Services);
    return Previous;
}

TShellServices& ShellServices()
{
    std::unique_ptr<TShellServices>& Services = CurrentServices();
    // Created on first use, so code that never installs services gets the desktop's.
    if (!Services)
        Services = std::make_unique<TDesktopShellServices>();
    return *Services;
}

TDesktopKind DesktopKind(const QString& CurrentDesktop)
{
    // For example, "ubuntu:GNOME" yields "UBUNTU", which is unknown, then "GNOME", which gives
    // dkGnome. Empty parts are skipped, and names are trimmed and compared in upper case.
    const QStringList Names = CurrentDesktop.split(u':', Qt::SkipEmptyParts);
    for (const QString& Raw : Names) {
        const QString Name = Raw.trimmed().toUpper();
        if (Name == QStringLiteral("X-CINNAMON") || Name == QStringLiteral("CINNAMON"))
            return dkCinnamon;
        if (Name == QStringLiteral("GNOME") || Name.startsWith(QStringLiteral("GNOME-"))
            || Name == QStringLiteral("UNITY") || Name == QStringLiteral("BUDGIE"))
            return dkGnome;
        if (Name == QStringLiteral("KDE"))
            return dkKde;
        if (Name == QStringLiteral("XFCE"))
            return dkXfce;
        if (Name == QStringLiteral("MATE"))
            return dkMate;
    }
    return dkUnknown;
}

std::vector<TShellCommand> WallpaperCommands(TDesktopKind Desktop, const QString& FileName)
{
    // GNOME-like and Cinnamon settings take a fully encoded file URI; KDE and MATE below take the
    // plain path.
    const QString Uri = QUrl::fromLocalFile(FileName).toString(QUrl::FullyEncoded);
    const QString GnomeSchema = QStringLiteral("org.gnome.desktop.background");
    switch (Desktop) {
    case dkGnome:
        // Older GNOME versions have no dark-style key; its failure does not count.
        return { GSettings(GnomeSchema, QStringLiteral("picture-uri"), Uri),
            GSettings(GnomeSchema, QStringLiteral("picture-uri-dark"), Uri, true) };
    case dkCinnamon:
        return { GSettings(
            QStringLiteral("org.cinnamon.desktop.background"), QStringLiteral("picture-uri"), Uri) };
    case dkKde:
        return { TShellCommand { QStringLiteral("plasma-apply-wallpaperimage"), { FileName } } };
    case dkMate:
        return { GSettings(
            QStringLiteral("org.mate.background"), QStringLiteral("picture-filename"), FileName) };
    case dkXfce:
    case dkUnknown:
        break;
    }
    return {};
}

std::vector<TShellCommand> XfceWallpaperCommands(const QString& ListOutput, const QString& FileName)
{
    std::vector<TShellCommand> Commands;
    // Each listed property is trimmed, and every one of the form /backdrop/.../last-image gets a
    // set command, so all monitors and workspaces change.
    const QStringList Lines = ListOutput.split(u'\n', Qt::SkipEmptyParts);
    for (const QString& Line : Lines) {
        const QString Property = Line.trimmed();
        if (Property.startsWith(QStringLiteral("/backdrop/"))
            && Property.endsWith(QStringLiteral("/last-image")))
            Commands.push_back(TShellCommand { QStringLiteral("xfconf-query"),
                { QStringLiteral("-c"), XfceChannel, QStringLiteral("-p"), Property, QStringLiteral("-s"),
                    FileName } });
    }
    // When no backdrop property exists yet, the first monitor's property is created as a string
    // with -n and set.
    if (Commands.empty())
        Commands.push_back(TShellCommand { QStringLiteral("xfconf-query"),
            { QStringLiteral("-c"), XfceChannel, QStringLiteral("-p"),
                QStringLiteral("/backdrop/screen0/monitor0/workspace0/last-image"), QStringLiteral("-n"),
                QStringLiteral("-t"), QStringLiteral("string"), QStringLiteral("-s"), FileName } });
    return Commands;
}
