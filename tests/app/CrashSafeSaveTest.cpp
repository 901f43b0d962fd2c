// Saving survives the program being killed at any moment: a child process saves a picture or a
// settings file over and over, and is killed at random; the file on disk is then always the old
// one or one of the new ones, whole, and the next save leaves no temporary file behind.
#include "app/Options.h"
#include "app/SettingsFiles.h"
#include "controls/Palettes.h"
#include "picture/ImagePic.h"
#include "util/TextFiles.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {

constexpr char ChildKind[] = "VIMLO_CRASH_CHILD_KIND";
constexpr char ChildFile[] = "VIMLO_CRASH_CHILD_FILE";

// Version 0 is the old file; the child saves versions 1 and 2 in turn.
QImage PictureVersion(int Version, int Width, int Height)
{
    if (Version == 0)
        return QImage(40, 30, QImage::Format_RGB32);
    QImage Image(Width, Height, QImage::Format_RGB32);
    QRandomGenerator Random(Version);
    for (int Y = 0; Y < Height; ++Y) {
        auto* Row = reinterpret_cast<QRgb*>(Image.scanLine(Y));
        for (int X = 0; X < Width; ++X)
            Row[X] = qRgb((X * Version) & 255, (Y + X / 7) & 255, int(Random.bounded(256)));
    }
    return Image;
}

bool SavePicture(const QString& FileName, int Version, int Width, int Height)
{
    QImage Image = PictureVersion(Version, Width, Height);
    if (Version == 0)
        Image.fill(Qt::darkCyan);
    TBitmap Bitmap;
    Bitmap.AssignImage(Image);
    TImagePic Pic;
    Pic.SetAutoDim(true);
    Pic.SetPicture(Bitmap);
    Pic.SetJpgKvalitet(90);
    return Pic.SaveBitmap(FileName);
}

QStringList ManyLines(int Version)
{
    QStringList Lines;
    for (int I = 0; I < (Version == 0 ? 3 : 40000); ++I)
        Lines << QStringLiteral("/home/bruger/Billeder/ferie %1/billede %2.jpg").arg(Version).arg(I);
    return Lines;
}

struct TSaver
{
    const char* Kind;
    const char* FileName;
    std::function<bool(const QString& FileName, int Version)> Save;
};

const TSaver Savers[] = {
    { "bmp", "billede.bmp", [](const QString& F, int V) { return SavePicture(F, V, 1600, 1200); } },
    { "jpg", "billede.jpg", [](const QString& F, int V) { return SavePicture(F, V, 1600, 1200); } },
    { "png", "billede.png", [](const QString& F, int V) { return SavePicture(F, V, 1600, 1200); } },
    { "ico", "ikon.ico", [](const QString& F, int V) { return SavePicture(F, V, 256, 256); } },
    { "options", "OptionsMDI.opt",
        [](const QString& F, int V) {
            TOptions Opt;
            Opt.JPGkvali = std::uint8_t(50 + V);
            return WriteOptions(F, Opt);
        } },
    { "progstring", "Progstring.txt",
        [](const QString& F, int V) {
            TProgSettings Settings;
            Settings.GalBib = ManyLines(V).join(u'|');
            return WriteProgSettings(F, Settings);
        } },
    { "openfiles", "OpenFiles.txt", [](const QString& F, int V) { return WriteOpenFiles(F, ManyLines(V)); } },
    // The recent files, the favourites, the program menu and the browser history are lists of
    // lines written the same way.
    { "lines", "favoritfiler.txt", [](const QString& F, int V) { return WriteTextFile(F, ManyLines(V)); } },
    { "palette", "Mixed.pal",
        [](const QString& F, int V) {
            TColFelt Colours(V == 0 ? 4 : MaxPaletteFileColours);
            for (std::size_t I = 0; I < Colours.size(); ++I)
                Colours[I] = TColor((I * 2654435761u * std::size_t(V + 1)) & 0xFFFFFF);
            return WritePaletteFile(F, Colours);
        } },
};

const TSaver* SaverOf(const QByteArray& Kind)
{
    for (const TSaver& Saver : Savers)
        if (Kind == Saver.Kind)
            return &Saver;
    return nullptr;
}

// The bytes a saver writes for Version, saved in a folder of their own.
QByteArray ContentOf(const TSaver& Saver, int Version)
{
    QTemporaryDir Scratch;
    const QString File = Scratch.filePath(QString::fromLatin1(Saver.FileName));
    return Saver.Save(File, Version) ? ReadBytes(File) : QByteArray();
}

} // namespace

// The child: saves versions 1 and 2 in turn until it is killed. Skipped unless the crash test
// below starts it.
TEST(CrashSafeSave, ChildSavesUntilKilled)
{
    const TSaver* Saver = SaverOf(qgetenv(ChildKind));
    if (!Saver)
        GTEST_SKIP() << "runs only as the child of the crash test";
    const QString File = QString::fromLocal8Bit(qgetenv(ChildFile));
    for (int Version = 1;; Version = 3 - Version)
        ASSERT_TRUE(Saver->Save(File, Version));
}

TEST(CrashSafeSave, AKilledSaveLeavesTheOldFileOrANewOneWholeAndNoTemporaryFile)
{
    QRandomGenerator Random(36);
    for (const TSaver& Saver : Savers) {
        const QByteArray Old = ContentOf(Saver, 0);
        const QByteArray New[2] = { ContentOf(Saver, 1), ContentOf(Saver, 2) };
        ASSERT_FALSE(Old.isEmpty() || New[0].isEmpty() || New[1].isEmpty()) << Saver.Kind;
        ASSERT_NE(New[0], New[1]) << Saver.Kind;

        QTemporaryDir Dir;
        const QString Name = QString::fromLatin1(Saver.FileName);
        const QString File = Dir.filePath(Name);
        ASSERT_TRUE(Saver.Save(File, 0));
        for (int Round = 0; Round < 5; ++Round) {
            QProcess Child;
            QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
            Environment.insert(QString::fromLatin1(ChildKind), QString::fromLatin1(Saver.Kind));
            Environment.insert(QString::fromLatin1(ChildFile), File);
            Child.setProcessEnvironment(Environment);
            Child.start(QCoreApplication::applicationFilePath(),
                { QStringLiteral("--gtest_filter=CrashSafeSave.ChildSavesUntilKilled") });
            ASSERT_TRUE(Child.waitForStarted());
            // The moments spread over the child's start and its first saves.
            QThread::msleep(Random.bounded(150, 2000));
            ::kill(pid_t(Child.processId()), SIGKILL);
            ASSERT_TRUE(Child.waitForFinished());
            const QByteArray Now = ReadBytes(File);
            EXPECT_TRUE(Now == Old || Now == New[0] || Now == New[1])
                << Saver.Kind << ": round " << Round << " left " << Now.size() << " bytes";
        }
        ASSERT_TRUE(Saver.Save(File, 1)) << Saver.Kind;
        EXPECT_EQ(ReadBytes(File), New[0]) << Saver.Kind;
        EXPECT_EQ(
            QDir(Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList { Name })
            << Saver.Kind;
    }
}
