/*
 * Places the program's drive-rooted paths under a per-user data root and installs the shipped data
 * there. The root comes from environment variables or the home folder, and fixed paths are
 * rewritten against it. The login name is read from the password database and screened before use
 * as a folder name. Installation walks the data source and copies each missing file with the
 * whole-file read and atomic write helpers, so a failed copy never leaves a partial file in place.
 */
#include "platform/Folders.h"

#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace {

// The largest data file the installer copies; the shipped files are far smaller.
constexpr qint64 MaxDataFileBytes = qint64(256) << 20;

bool HasDrivePrefix(const QString& Path)
{
    // Only drive C is recognised; "D:\x" or "C:x" only gets slash conversion.
    return Path.size() >= 3 && (Path[0] == u'C' || Path[0] == u'c') && Path[1] == u':'
        && (Path[2] == u'\\' || Path[2] == u'/');
}

QString PasswordDatabaseName()
{
    // sysconf may return -1 when no limit is known, and then 4096 bytes are tried first.
    long Suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> Buffer(Suggested > 0 ? static_cast<size_t>(Suggested) : 4096);
    passwd Entry {};
    passwd* Found = nullptr;
    // The buffer grows on ERANGE, up to a sane limit.
    while (true) {
        const int Result = getpwuid_r(geteuid(), &Entry, Buffer.data(), Buffer.size(), &Found);
        // Doubling stops once the buffer reaches 1 MiB; a further ERANGE then yields an empty
        // name.
        if (Result == ERANGE && Buffer.size() < (size_t(1) << 20)) {
            Buffer.resize(Buffer.size() * 2);
            continue;
        }
        if (Result != 0 || !Found || !Found->pw_name)
            return QString();
        return QString::fromLocal8Bit(Found->pw_name);
    }
}

bool CopyOneDataFile(const QString& Source, const QString& Target, QString& Error)
{
    // The target's folder is made first, because the atomic write creates its temporary file
    // beside the target.
    if (!QDir().mkpath(QFileInfo(Target).absolutePath())) {
        Error = QStringLiteral("Cannot create the folder %1.").arg(QFileInfo(Target).absolutePath());
        return false;
    }
    QByteArray Data;
    QString Reason;
    if (!ReadWholeFile(Source, Data, MaxDataFileBytes, &Reason)) {
        Error = QStringLiteral("Cannot read %1: %2").arg(Source, Reason);
        return false;
    }
    if (!WriteFileAtomically(Target, Data, &Reason)) {
        Error = QStringLiteral("Cannot write %1: %2").arg(Target, Reason);
        return false;
    }
    return true;
}

} // namespace

QString RootFolder()
{
    const QString Root = qEnvironmentVariable("VIMLO_ROOT");
    if (!Root.isEmpty())
        return QDir::cleanPath(Root);
    const QString DataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative data home is ignored, so the root never depends on the current folder.
    if (!DataHome.isEmpty() && QDir::isAbsolutePath(DataHome))
        return QDir::cleanPath(DataHome + QStringLiteral("/vimlo"));
    return QDir::cleanPath(QDir::homePath() + QStringLiteral("/.local/share/vimlo"));
}

QString MapPath(const QString& WindowsPath)
{
    if (!HasDrivePrefix(WindowsPath)) {
        QString Path = WindowsPath;
        return Path.replace(u'\\', u'/');
    }
    QString Rest = WindowsPath.mid(3);
    Rest.replace(u'\\', u'/');
    // Extra leading slashes are dropped, so "C:\\Vimlo" maps to <root>/Vimlo, and "C:\" alone maps
    // to the root itself.
    while (Rest.startsWith(u'/'))
        Rest.remove(0, 1);
    const QString Root = RootFolder();
    return Rest.isEmpty() ? Root : Root + u'/' + Rest;
}

bool UsableUserName(const QString& Name)
{
    return !Name.isEmpty() && Name != QStringLiteral(".") && Name != QStringLiteral("..")
        && !Name.contains(u'/') && !Name.contains(u'\\');
}

QString UserName()
{
    const QString Name = PasswordDatabaseName();
    return UsableUserName(Name) ? Name : QString();
}

QString InstallDataSource()
{
    // An installed program takes its data from its own prefix; a program run from its build
    // folder takes the source tree's.
    const QString Installed
        = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/vimlo/data"));
    if (QFileInfo(Installed).isDir())
        return Installed;
#ifdef VIMLO_DATA_DIR
    const QString BuiltIn = QString::fromUtf8(VIMLO_DATA_DIR);
    if (QFileInfo(BuiltIn).isDir())
        return QDir::cleanPath(BuiltIn);
#endif
    // When neither folder exists the installed path is still returned, so InstallData reports it
    // as missing.
    return Installed;
}

bool InstallData(QString* Error)
{
    return InstallData(InstallDataSource(), Error);
}

bool InstallData(const QString& SourceFolder, QString* Error)
{
    const QDir Source(SourceFolder);
    if (SourceFolder.isEmpty() || !Source.exists()) {
        if (Error)
            *Error = QStringLiteral("The data folder %1 does not exist.").arg(SourceFolder);
        return false;
    }
    const QString Root = RootFolder();
    QStringList Problems;
    QDirIterator Files(
        Source.absolutePath(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (Files.hasNext()) {
        const QString SourceFile = Files.next();
        const QString Relative = Source.relativeFilePath(SourceFile);
        // Only the README at the top of the source is skipped; a README.md in a subfolder has a
        // longer relative path and is copied.
        if (Relative == QStringLiteral("README.md"))
            continue;
        const QString Target = Root + u'/' + Relative;
        const QFileInfo TargetInfo(Target);
        // A dangling symlink at the target also counts as present, so nothing is written through
        // it.
        if (TargetInfo.exists() || TargetInfo.isSymLink())
            continue;
        QString Problem;
        // A failure is collected and the walk goes on.
        if (!CopyOneDataFile(SourceFile, Target, Problem))
            Problems.append(Problem);
    }
    if (Problems.isEmpty())
        return true;
    if (Error)
        *Error = Problems.join(u'\n');
    return false;
}
