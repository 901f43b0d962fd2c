// Services of the desktop: opening web addresses and folders, starting programs, the
// wastebasket and the wallpaper. All code goes through one service object, which tests replace.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TShellServices
{
public:
    virtual ~TShellServices() = default;

    // Opens a web address (or a file) in the user's default program.
    virtual bool OpenUrl(const QString& Url) = 0;
    // Shows an existing folder in the file manager.
    virtual bool OpenFolder(const QString& Folder) = 0;
    // Starts Program with Arguments, each passed to it literally (never through a shell),
    // and does not wait for it.
    virtual bool StartProgram(const QString& Program, const QStringList& Arguments, QString* Error) = 0;
    // StartProgram with Folder as the program's working folder. Stand-ins that do not care
    // about the folder need not override it.
    virtual bool StartProgramIn(
        const QString& Program, const QStringList& Arguments, const QString& Folder, QString* Error)
    {
        (void)Folder;
        return StartProgram(Program, Arguments, Error);
    }
    // Moves a file to the wastebasket. On failure the file stays where it is: it is never
    // deleted instead.
    virtual bool MoveToTrash(const QString& FileName, QString* Error) = 0;
    // Makes a picture file the desktop's wallpaper, as far as the desktop allows.
    virtual bool SetWallpaper(const QString& FileName, QString* Error) = 0;
    // Tells the desktop that a document was used; may do nothing.
    virtual void AddToRecentDocuments(const QString& FileName) = 0;
};

// The services of the user's desktop.
class TDesktopShellServices : public TShellServices
{
public:
    bool OpenUrl(const QString& Url) override;
    bool OpenFolder(const QString& Folder) override;
    bool StartProgram(const QString& Program, const QStringList& Arguments, QString* Error) override;
    bool StartProgramIn(
        const QString& Program, const QStringList& Arguments, const QString& Folder, QString* Error) override;
    bool MoveToTrash(const QString& FileName, QString* Error) override;
    bool SetWallpaper(const QString& FileName, QString* Error) override;
    void AddToRecentDocuments(const QString& FileName) override;

    // MoveToTrash that also tells where the file went in the wastebasket.
    static bool MoveFileToTrash(const QString& FileName, QString* PathInTrash, QString* Error);
};

// Installs Services for all later calls and returns the ones they replace; null installs
// the desktop's services.
std::unique_ptr<TShellServices> SetShellServices(std::unique_ptr<TShellServices> Services);
TShellServices& ShellServices();

// The desktops whose wallpaper setting the program knows.
enum TDesktopKind { dkUnknown, dkGnome, dkCinnamon, dkKde, dkXfce, dkMate };

// The desktop named by XDG_CURRENT_DESKTOP (a ":"-separated list; the first known name wins).
TDesktopKind DesktopKind(const QString& CurrentDesktop);

// One program run with its arguments; a failing optional command does not make the whole
// setting fail.
struct TShellCommand
{
    QString Program;
    QStringList Arguments;
    bool Optional = false;
};

// The commands that set FileName (an absolute path) as the wallpaper of a GNOME-like,
// Cinnamon, KDE or MATE desktop; empty for the others.
std::vector<TShellCommand> WallpaperCommands(TDesktopKind Desktop, const QString& FileName);

// The commands that set FileName on every XFCE backdrop named in ListOutput (the output of
// "xfconf-query -c xfce4-desktop -l"); the first monitor's backdrop when it names none.
std::vector<TShellCommand> XfceWallpaperCommands(const QString& ListOutput, const QString& FileName);
