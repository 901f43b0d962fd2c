/*
 * Checks where the program keeps its files and how it finds them. RootFolder comes from the
 * environment, MapPath maps drive-letter paths onto that root, and UserName gives the user's name.
 * InstallData copies the shipped data into the root without overwriting. Environment variables are
 * set through TEnvScope objects held for a loop body or a whole test.
 */
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

void WriteFile(const QString& FileName, const QByteArray& Data)
{
    // Parent folders are made first, so a test can write deep paths into an empty temporary
    // folder.
    QDir().mkpath(QFileInfo(FileName).absolutePath());
    QFile File(FileName);
    // An ASSERT in a void helper ends only this helper, not the calling test.
    ASSERT_TRUE(File.open(QIODevice::WriteOnly)) << FileName.toStdString();
    File.write(Data);
}

QByteArray ReadFile(const QString& FileName)
{
    QFile File(FileName);
    // "<missing>" differs from any content the tests write, so a missing file cannot pass for an
    // empty or expected one.
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(Folders, RootFolderFollowsTheEnvironment)
{
    QTemporaryDir Home;
    ASSERT_TRUE(Home.isValid());
    const TEnvScope HomeScope("HOME", Home.path().toLocal8Bit().constData());
    // This is the fallback when neither variable gives an absolute folder.
    const QString Default = Home.path() + QStringLiteral("/.local/share/vimlo");
    // VIMLO_ROOT wins when set and not empty, losing any trailing slash. Otherwise an absolute
    // XDG_DATA_HOME gets "/vimlo" added. An empty or relative one falls back to the default under
    // HOME. A null pointer stands for an unset variable.
    const struct
    {
        const char* VimloRoot;
        const char* DataHome;
        QString Expected;
    } Cases[] = {
        { "/srv/vimlo-root", "/xdg", QStringLiteral("/srv/vimlo-root") },
        { "/srv/vimlo-root/", nullptr, QStringLiteral("/srv/vimlo-root") },
        { nullptr, "/xdg/data", QStringLiteral("/xdg/data/vimlo") },
        { "", "/xdg/data", QStringLiteral("/xdg/data/vimlo") },
        { nullptr, "", Default },
        { nullptr, nullptr, Default },
        { nullptr, "relative/data", Default },
    };
    for (const auto& Case : Cases) {
        // Both variables are set afresh for each case, inside the loop body.
        const TEnvScope Root("VIMLO_ROOT", Case.VimloRoot);
        const TEnvScope Data("XDG_DATA_HOME", Case.DataHome);
        EXPECT_EQ(RootFolder(), Case.Expected) << (Case.VimloRoot ? Case.VimloRoot : "(unset)") << " "
                                               << (Case.DataHome ? Case.DataHome : "(unset)");
    }
}

TEST(Folders, MapPathPutsTheDriveRootAtTheRootFolder)
{
    const TEnvScope Root("VIMLO_ROOT", "/r/oot");
    // A C: drive in either case maps onto /r/oot. Backslashes become slashes, a doubled separator
    // collapses, and a trailing one is kept except for the drive root itself, which gives /r/oot.
    // "C:" with no separator, other drives, relative paths and POSIX paths only have their
    // backslashes turned.
    const struct
    {
        const char* WindowsPath;
        const char* Expected;
    } Cases[] = {
        { "C:\\Vimlo\\anna\\Billeder", "/r/oot/Vimlo/anna/Billeder" },
        { "c:\\Vimlomappe\\Programfiler\\Palet\\Mixed.pal",
            "/r/oot/Vimlomappe/Programfiler/Palet/Mixed.pal" },
        { "C:/Vimlo/Programfiler", "/r/oot/Vimlo/Programfiler" },
        { "C:\\Vimlo\\Programfiler\\Information\\Tekstfiler\\",
            "/r/oot/Vimlo/Programfiler/Information/Tekstfiler/" },
        { "C:\\", "/r/oot" },
        { "C:\\\\Vimlo", "/r/oot/Vimlo" },
        { "C:", "C:" },
        { "D:\\Billeder\\HUS.bmp", "D:/Billeder/HUS.bmp" },
        { "Billeder\\hus.BMP", "Billeder/hus.BMP" },
        { "/home/anna/Billeder/hus.bmp", "/home/anna/Billeder/hus.bmp" },
        { "", "" },
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(MapPath(QString::fromUtf8(Case.WindowsPath)), QString::fromUtf8(Case.Expected))
            << Case.WindowsPath;
}

TEST(Folders, UserNameComesFromThePasswordDatabase)
{
    const QString Name = UserName();
    // An empty name is not checked further, but a non-empty one must pass UsableUserName.
    if (!Name.isEmpty()) {
        EXPECT_TRUE(UsableUserName(Name));
    }
    // USER, LOGNAME and USERNAME are all set to a path-like value, and UserName must not change.
    const TEnvScope User("USER", "intruder/..");
    const TEnvScope LogName("LOGNAME", "intruder/..");
    const TEnvScope UserNameVar("USERNAME", "intruder/..");
    EXPECT_EQ(UserName(), Name);

    // Usable names may hold dots. Empty names, "." and "..", and anything with a slash or
    // backslash are refused.
    const struct
    {
        const char* Name;
        bool Usable;
    } Cases[] = {
        { "anna", true },
        { "anna.b", true },
        { "", false },
        { ".", false },
        { "..", false },
        { "a/b", false },
        { "a\\b", false },
        { "/", false },
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(UsableUserName(QString::fromUtf8(Case.Name)), Case.Usable) << Case.Name;
}

TEST(Folders, TheBuiltInDataSourceIsTheDataFolder)
{
    // The shipped data is found through InstallDataSource, recognised by a README.md at its top.
    EXPECT_TRUE(QFileInfo::exists(InstallDataSource() + QStringLiteral("/README.md")))
        << InstallDataSource().toStdString();
}

class InstallDataTest : public ::testing::Test
{
protected:
    // An ASSERT in SetUp stops the test before its body runs. FRootScope points VIMLO_ROOT at
    // FRoot for the whole test, and as a pointer it can be made after the folders are checked.
    void SetUp() override
    {
        ASSERT_TRUE(FRoot.isValid());
        ASSERT_TRUE(FSource.isValid());
        FRootScope = std::make_unique<TEnvScope>("VIMLO_ROOT", FRoot.path().toLocal8Bit().constData());
        WriteFile(Source("README.md"), "not for the user");
        WriteFile(Source("Vimlo/Programfiler/Palet/Mixed.pal"), PaletteBytes);
        WriteFile(Source("Vimlo/Programfiler/Information/Tekstfiler/Pen.html"), "<p>shipped</p>");
        WriteFile(Source("Vimlo/Programfiler/Cliches/Stjerne.bmp"), "BM-cliche");
    }

    QString Source(const char* Relative) const { return FSource.path() + u'/' + QString::fromUtf8(Relative); }
    QString Target(const char* Relative) const { return FRoot.path() + u'/' + QString::fromUtf8(Relative); }

    const QByteArray PaletteBytes = QByteArray("\x00\x00\xFF\x00\xFF\xFF\xFF\x00", 8);
    QTemporaryDir FRoot;
    QTemporaryDir FSource;
    // It is declared after the two folders, and members are destroyed in reverse order, so it goes
    // before the folders do.
    std::unique_ptr<TEnvScope> FRootScope;
};

TEST_F(InstallDataTest, CopiesMissingFilesAndKeepsTheUsersOwn)
{
    // A file the user already has at a target path must survive installation.
    WriteFile(Target("Vimlo/Programfiler/Information/Tekstfiler/Pen.html"), "the user's own");
    QString Error;
    ASSERT_TRUE(InstallData(FSource.path(), &Error)) << Error.toStdString();
    EXPECT_EQ(ReadFile(Target("Vimlo/Programfiler/Palet/Mixed.pal")), PaletteBytes);
    EXPECT_EQ(ReadFile(Target("Vimlo/Programfiler/Cliches/Stjerne.bmp")), QByteArray("BM-cliche"));
    EXPECT_EQ(
        ReadFile(Target("Vimlo/Programfiler/Information/Tekstfiler/Pen.html")), QByteArray("the user's own"));
    // README.md sits at the top of the source, outside Vimlo, and is not copied.
    EXPECT_FALSE(QFileInfo::exists(Target("README.md")));
    // Only Mixed.pal is listed, hidden files included, so no temporary copy is left beside it.
    EXPECT_EQ(QDir(Target("Vimlo/Programfiler/Palet")).entryList(QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("Mixed.pal") });

    // A second run leaves an installed file alone, even when the user changed it.
    WriteFile(Target("Vimlo/Programfiler/Palet/Mixed.pal"), "changed");
    ASSERT_TRUE(InstallData(FSource.path(), &Error)) << Error.toStdString();
    EXPECT_EQ(ReadFile(Target("Vimlo/Programfiler/Palet/Mixed.pal")), QByteArray("changed"));
}

TEST_F(InstallDataTest, AMissingSourceIsReported)
{
    QString Error;
    // Nothing is created under the root when the source folder does not exist.
    EXPECT_FALSE(InstallData(FSource.path() + QStringLiteral("/nowhere"), &Error));
    EXPECT_FALSE(Error.isEmpty());
    EXPECT_TRUE(QDir(FRoot.path()).isEmpty());
}

TEST_F(InstallDataTest, AFileThatCannotBeCopiedIsReportedAndTheOthersAreCopied)
{
    // A file stands where the cliché folder has to be.
    WriteFile(Target("Vimlo/Programfiler/Cliches"), "in the way");
    QString Error;
    // The failure names the blocked path, yet the palette and text files are still copied and the
    // blocking file is left as it was.
    EXPECT_FALSE(InstallData(FSource.path(), &Error));
    EXPECT_TRUE(Error.contains(QStringLiteral("Cliches"))) << Error.toStdString();
    EXPECT_EQ(ReadFile(Target("Vimlo/Programfiler/Cliches")), QByteArray("in the way"));
    EXPECT_EQ(ReadFile(Target("Vimlo/Programfiler/Palet/Mixed.pal")), PaletteBytes);
    EXPECT_EQ(
        ReadFile(Target("Vimlo/Programfiler/Information/Tekstfiler/Pen.html")), QByteArray("<p>shipped</p>"));
}
