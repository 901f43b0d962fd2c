// What the fuzz targets of the settings and list files share: a scratch folder for the
// readers that take a file name, the test whether text survives being written, and the
// application the readers that show or place things need.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

// The path of Name in a folder of the process's own, on the memory file system where there
// is one, so that millions of runs neither wear nor fill the disk.
inline QString ScratchFile(const QString& Name)
{
    static const QTemporaryDir Folder(
        (QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath())
        + QStringLiteral("/vimlo-fuzz-XXXXXX"));
    if (!Folder.isValid())
        std::abort();
    return Folder.filePath(Name);
}

// Writes the input to the scratch file Name and gives its path.
inline QString ScratchFileHolding(const QString& Name, const std::uint8_t* Data, std::size_t Size)
{
    const QString Path = ScratchFile(Name);
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || File.write(reinterpret_cast<const char*>(Data), qint64(Size)) != qint64(Size))
        std::abort();
    return Path;
}

// Whether every line is written as UTF-8 and read back unchanged: a line decoded from
// UTF-16 may hold a lone surrogate, which UTF-8 cannot carry.
inline bool SurvivesUtf8(const QStringList& Lines)
{
    for (const QString& Line : Lines)
        if (QString::fromUtf8(Line.toUtf8()) != Line)
            return false;
    return true;
}

// The texts of list entries (their caption, path and, where they have one, parameter), for
// SurvivesUtf8.
template <typename TEntries> QStringList EntryTexts(const TEntries& Entries)
{
    QStringList Texts;
    for (const auto& Entry : Entries) {
        Texts << Entry.Caption << Entry.Filnavn;
        if constexpr (requires { Entry.Parameter; })
            Texts << Entry.Parameter;
    }
    return Texts;
}

// Makes the application (on Qt's offscreen platform) when there is none yet, for readers that
// ask for screens or build widgets. It lives as long as the process.
inline void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int Argc = 1;
    static char Name[] = "fuzz";
    static char* Argv[] = { Name, nullptr };
    static QApplication* Application = new QApplication(Argc, Argv);
    (void)Application;
}
