/*
 * Exercises the desktop shell layer: reading the current-desktop list into a desktop kind,
 * building the wallpaper command lists for each kind, and the running service that starts
 * programs, sets wallpaper and moves files to the trash. The builders are checked by value alone.
 * For the service tests, small shell scripts named like the desktop tools are written to a
 * temporary folder that is made the only PATH entry; they append their arguments to the file named
 * by VIMLO_TEST_LOG. The last test swaps the global service for a fake and then puts the earlier
 * one back.
 */
#include "platform/Shell.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE in a void helper only leaves the helper, so a failed open does not stop the calling
// test. When Executable is asked, the owner read, write and execute bits are set after the close,
// which lets the written scripts be run.
void WriteFile(const QString& FileName, const QByteArray& Data, bool Executable = false)
{
    QFile File(FileName);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly)) << FileName.toStdString();
    File.write(Data);
    File.close();
    if (Executable)
        File.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A file that cannot be opened reads as the marker "<missing>" rather than as an empty array, so a
// comparison with an expected log tells a missing log apart from an empty one.
QByteArray ReadFile(const QString& FileName)
{
    QFile File(FileName);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<missing>");
}

// Waits (up to a generous limit) for a file that a started program makes.
bool AppearsSoon(const QString& FileName)
{
    // Polls every 10 ms for at most 30 seconds. The last exists check decides the answer, not the
    // timer, so a file that appears on the final tick still counts.
    const QDeadlineTimer Deadline(30000);
    while (!QFileInfo::exists(FileName) && !Deadline.hasExpired())
        QThread::msleep(10);
    return QFileInfo::exists(FileName);
}

} // namespace

// The cases show that case is ignored (kde), that an entry in a colon-separated list is found
// (ubuntu:GNOME, Budgie:GNOME), that Unity maps to the GNOME kind, and that an empty or
// unrecognised list gives dkUnknown.
TEST(Shell, DesktopKindReadsTheCurrentDesktopList)
{
    const struct
    {
        const char* Value;
        TDesktopKind Expected;
    } Cases[] = {
        { "GNOME", dkGnome },
        { "ubuntu:GNOME", dkGnome },
        { "Unity", dkGnome },
        { "Budgie:GNOME", dkGnome },
        { "GNOME-Flashback:GNOME", dkGnome },
        { "X-Cinnamon", dkCinnamon },
        { "KDE", dkKde },
        { "kde", dkKde },
        { "XFCE", dkXfce },
        { "MATE", dkMate },
        { "", dkUnknown },
        { "sway", dkUnknown },
        { "Hyprland:wlroots", dkUnknown },
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(DesktopKind(QString::fromUtf8(Case.Value)), Case.Expected) << Case.Value;
}

TEST(Shell, WallpaperCommandsPassTheFileAsOneArgument)
{
    // The path holds a space, '#' and ';', so each command has to carry it as exactly one
    // argument.
    const QString File = QStringLiteral("/tmp/mine billeder/hus #1;rm.bmp");
    // The gsettings kinds take a file URI with the space written as %20 and '#' as %23. The KDE
    // and MATE commands take the plain path.
    const QString Uri = QStringLiteral("file:///tmp/mine%20billeder/hus%20%231;rm.bmp");

    const auto Gnome = WallpaperCommands(dkGnome, File);
    ASSERT_EQ(Gnome.size(), 2u);
    EXPECT_EQ(Gnome[0].Program, QStringLiteral("gsettings"));
    EXPECT_EQ(
        Gnome[0].Arguments, (QStringList { "set", "org.gnome.desktop.background", "picture-uri", Uri }));
    EXPECT_FALSE(Gnome[0].Optional);
    EXPECT_EQ(
        Gnome[1].Arguments, (QStringList { "set", "org.gnome.desktop.background", "picture-uri-dark", Uri }));
    // The dark-style command is Optional, so its failure alone does not fail the wallpaper change.
    // The GNOME case in SetWallpaper's test shows this.
    EXPECT_TRUE(Gnome[1].Optional);

    const auto Cinnamon = WallpaperCommands(dkCinnamon, File);
    ASSERT_EQ(Cinnamon.size(), 1u);
    EXPECT_EQ(Cinnamon[0].Arguments,
        (QStringList { "set", "org.cinnamon.desktop.background", "picture-uri", Uri }));

    const auto Kde = WallpaperCommands(dkKde, File);
    ASSERT_EQ(Kde.size(), 1u);
    EXPECT_EQ(Kde[0].Program, QStringLiteral("plasma-apply-wallpaperimage"));
    EXPECT_EQ(Kde[0].Arguments, QStringList { File });

    const auto Mate = WallpaperCommands(dkMate, File);
    ASSERT_EQ(Mate.size(), 1u);
    EXPECT_EQ(Mate[0].Arguments, (QStringList { "set", "org.mate.background", "picture-filename", File }));

    // An unknown desktop gets no commands. SetWallpaper turns this into a failure with an error
    // text.
    EXPECT_TRUE(WallpaperCommands(dkUnknown, File).empty());
}

TEST(Shell, XfceSetsEveryBackdropImage)
{
    const QString File = QStringLiteral("/tmp/hus.bmp");
    const QString List = QStringLiteral("/backdrop/screen0/monitor0/workspace0/color-style\n"
                                        "/backdrop/screen0/monitor0/workspace0/last-image\n"
                                        "/backdrop/screen0/monitorHDMI-1/workspace0/last-image\n"
                                        "/desktop-icons/style\n");
    // The listing is the property list of the desktop channel as text. Only paths ending in
    // last-image produce a command, one per monitor, in listing order. The color-style and icon
    // lines are skipped.
    const auto Commands = XfceWallpaperCommands(List, File);
    ASSERT_EQ(Commands.size(), 2u);
    EXPECT_EQ(Commands[0].Program, QStringLiteral("xfconf-query"));
    EXPECT_EQ(Commands[0].Arguments,
        (QStringList {
            "-c", "xfce4-desktop", "-p", "/backdrop/screen0/monitor0/workspace0/last-image", "-s", File }));
    EXPECT_EQ(Commands[1].Arguments,
        (QStringList { "-c", "xfce4-desktop", "-p", "/backdrop/screen0/monitorHDMI-1/workspace0/last-image",
            "-s", File }));

    // With an empty listing, a single command for the first monitor's property is made, adding -n
    // and -t string so that xfconf-query creates the property if it is absent.
    const auto Fallback = XfceWallpaperCommands(QString(), File);
    ASSERT_EQ(Fallback.size(), 1u);
    EXPECT_EQ(Fallback[0].Arguments,
        (QStringList { "-c", "xfce4-desktop", "-p", "/backdrop/screen0/monitor0/workspace0/last-image", "-n",
            "-t", "string", "-s", File }));
}

TEST(Shell, SetWallpaperRunsTheDesktopsCommandAndReportsFailure)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Picture = Dir.filePath(QStringLiteral("mit hus.bmp"));
    WriteFile(Picture, "BM");
    const QString Log = Dir.filePath(QStringLiteral("log.txt"));
    const QString Bin = Dir.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(Bin));
    // While this scope lives, only scripts written to Bin can be found by name, so each case
    // controls which tool exists.
    const TEnvScope Path("PATH", Bin.toLocal8Bit());

    const struct
    {
        const char* Desktop;
        const char* Program; // written to Bin; nullptr: no program there
        QByteArray Script;
        bool Expected;
        QByteArray ExpectedLog;
    } Cases[] = {
        { "KDE", "plasma-apply-wallpaperimage", "#!/bin/sh\nprintf '%s|' \"$@\" >> \"$VIMLO_TEST_LOG\"\n",
            true, Picture.toUtf8() + "|" },
        { "KDE", "plasma-apply-wallpaperimage", "#!/bin/sh\necho refused >&2\nexit 3\n", false, "" },
        { "KDE", nullptr, "", false, "" },
        // The dark-style key is missing on older GNOME versions; that alone is no failure.
        { "ubuntu:GNOME", "gsettings",
            "#!/bin/sh\n[ \"$3\" = picture-uri-dark ] && exit 1\nprintf '%s|' \"$@\" >> "
            "\"$VIMLO_TEST_LOG\"\n",
            true,
            "set|org.gnome.desktop.background|picture-uri|file://"
                + QFileInfo(Picture).absoluteFilePath().toUtf8().replace(" ", "%20") + "|" },
        { "sway", nullptr, "", false, "" },
        { "", nullptr, "", false, "" },
    };
    // The logging scripts append each argument followed by '|' to this file. The expected log is
    // therefore the exact argument list of the commands that got past their exit checks.
    const TEnvScope LogVar("VIMLO_TEST_LOG", Log.toLocal8Bit());
    for (const auto& Case : Cases) {
        // Each case starts with no log and an empty Bin, so a script written by an earlier case
        // cannot answer.
        QFile::remove(Log);
        for (const QString& Old : QDir(Bin).entryList(QDir::Files))
            QFile::remove(QDir(Bin).filePath(Old));
        if (Case.Program)
            WriteFile(QDir(Bin).filePath(QString::fromUtf8(Case.Program)), Case.Script, true);
        const TEnvScope Desktop("XDG_CURRENT_DESKTOP", Case.Desktop);
        QString Error;
        // The service is built after XDG_CURRENT_DESKTOP is set. In the GNOME case the dark-key
        // command exits 1 before logging: the call still succeeds, and the log holds only the
        // picture-uri command.
        EXPECT_EQ(TDesktopShellServices().SetWallpaper(Picture, &Error), Case.Expected) << Case.Desktop;
        if (Case.Expected) {
            EXPECT_EQ(ReadFile(Log), Case.ExpectedLog) << Case.Desktop;
        } else {
            EXPECT_FALSE(Error.isEmpty()) << Case.Desktop;
        }
    }

    QString Error;
    const TEnvScope Desktop("XDG_CURRENT_DESKTOP", "KDE");
    // Bin is empty after the last case, and a picture that does not exist still gives a failure
    // with an error text.
    EXPECT_FALSE(TDesktopShellServices().SetWallpaper(Dir.filePath(QStringLiteral("missing.bmp")), &Error));
    EXPECT_FALSE(Error.isEmpty());
}

TEST(Shell, StartProgramPassesArgumentsLiterally)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Victim = Dir.filePath(QStringLiteral("x"));
    WriteFile(Victim, "keep me");
    // The name carries shell metacharacters, quotes and a glob. If touch receives it as one
    // argument, exactly one file with this name appears and x is left in place.
    const QString Odd = Dir.filePath(QStringLiteral("a b; rm -rf x $(echo hi) `id` \"q\" 'q' *.txt"));
    QString Error;
    ASSERT_TRUE(TDesktopShellServices().StartProgram(QStringLiteral("touch"), { Odd }, &Error))
        << Error.toStdString();
    // Success from StartProgram only says that the program started, so the test waits for the file
    // it makes.
    ASSERT_TRUE(AppearsSoon(Odd));
    EXPECT_TRUE(QFileInfo::exists(Victim));
    QStringList Entries = QDir(Dir.path()).entryList(QDir::Files);
    Entries.sort();
    // The sorted listing must hold exactly the odd-named file and x, with nothing else created or
    // removed.
    EXPECT_EQ(Entries, (QStringList { QFileInfo(Odd).fileName(), QStringLiteral("x") }));
}

TEST(Shell, StartProgramReportsAProgramThatCannotStart)
{
    // Both an absolute path that does not exist and an empty program name must fail and fill in
    // the error text.
    for (const QString& Program : { QStringLiteral("/nonexistent/vimlo-no-such-program"), QString() }) {
        QString Error;
        EXPECT_FALSE(TDesktopShellServices().StartProgram(Program, {}, &Error)) << Program.toStdString();
        EXPECT_FALSE(Error.isEmpty()) << Program.toStdString();
    }
}

TEST(Shell, MoveToTrashNeverLosesTheFile)
{
    QTemporaryDir Data;
    QTemporaryDir Dir;
    ASSERT_TRUE(Data.isValid() && Dir.isValid());
    // The wastebasket of the home volume lives under the data home; keep it out of the user's.
    const TEnvScope DataHome("XDG_DATA_HOME", Data.path().toLocal8Bit());
    const QString FileName = Dir.filePath(QStringLiteral("Klip_0001.bmp"));
    WriteFile(FileName, "picture bytes");

    QString PathInTrash;
    QString Error;
    // The test accepts either result. On success the file has left its folder and its bytes are at
    // PathInTrash. On failure there is an error text and the file is untouched, so the bytes
    // always stay in exactly one place.
    if (TDesktopShellServices::MoveFileToTrash(FileName, &PathInTrash, &Error)) {
        EXPECT_FALSE(QFileInfo::exists(FileName));
        EXPECT_EQ(ReadFile(PathInTrash), QByteArray("picture bytes")) << PathInTrash.toStdString();
        // The copy in the trash is removed so the data home under Data holds nothing from this
        // test.
        QFile::remove(PathInTrash);
    } else {
        EXPECT_FALSE(Error.isEmpty());
        EXPECT_EQ(ReadFile(FileName), QByteArray("picture bytes"));
    }

    // The service interface behaves the same way.
    const QString Second = Dir.filePath(QStringLiteral("Klip_0002.bmp"));
    WriteFile(Second, "second");
    Error.clear();
    TDesktopShellServices Services;
    // The instance method follows the same rule as the static one but reports only success and an
    // error text, not where the file went.
    if (!Services.MoveToTrash(Second, &Error)) {
        EXPECT_FALSE(Error.isEmpty());
        EXPECT_EQ(ReadFile(Second), QByteArray("second"));
    } else {
        EXPECT_FALSE(QFileInfo::exists(Second));
    }

    Error.clear();
    // A file that does not exist cannot be trashed and gives an error text.
    EXPECT_FALSE(Services.MoveToTrash(Dir.filePath(QStringLiteral("missing.bmp")), &Error));
    EXPECT_FALSE(Error.isEmpty());
}

TEST(Shell, TheServiceCanBeReplaced)
{
    // Records the program name it was asked to start; every other member returns a fixed answer.
    struct TFake : TShellServices
    {
        bool OpenUrl(const QString&) override { return true; }
        bool OpenFolder(const QString&) override { return true; }
        bool StartProgram(const QString& Program, const QStringList&, QString*) override
        {
            Started = Program;
            return true;
        }
        bool MoveToTrash(const QString&, QString*) override { return false; }
        bool SetWallpaper(const QString&, QString*) override { return false; }
        void AddToRecentDocuments(const QString&) override { }
        QString Started;
    };
    auto Fake = std::make_unique<TFake>();
    TFake* Raw = Fake.get();
    // SetShellServices returns the service it replaces. It is kept here so the last line can
    // restore it for later tests.
    auto Previous = SetShellServices(std::move(Fake));
    ShellServices().StartProgram(QStringLiteral("kuvo"), {}, nullptr);
    EXPECT_EQ(Raw->Started, QStringLiteral("kuvo"));
    // Passing nullptr makes ShellServices() fall back to a TDesktopShellServices, as the
    // dynamic_cast check shows.
    SetShellServices(nullptr);
    EXPECT_NE(dynamic_cast<TDesktopShellServices*>(&ShellServices()), nullptr);
    SetShellServices(std::move(Previous));
}
