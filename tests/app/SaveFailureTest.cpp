// Saving to a full file system or into a read-only folder: the program says so, the picture
// stays open and modified, and the old file stays whole.
#include "app/Main.h"
#include "app/VimloUnit.h"
#include "picture/ImagePic.h"

#include "MainWindowScope.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr qint64 DiskBytes = 128 * 1024;

// A folder on a file system that holds only DiskBytes: a small tmpfs where the test may mount one
// (as root), else a limit on the size of every file this process writes (RLIMIT_FSIZE), which
// the system enforces the same way: a write past it fails. ReadOnly makes the folder refuse
// every new file: the tmpfs remounted read-only, else the folder's permissions.
class TSmallDisk
{
public:
    explicit TSmallDisk(const QString& Folder)
        : FFolder(Folder)
    {
        QDir().mkpath(Folder);
        FMounted = geteuid() == 0
            && QProcess::execute(QStringLiteral("mount"),
                   { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                       QStringLiteral("size=%1").arg(DiskBytes), QStringLiteral("tmpfs"), Folder })
                == 0;
    }
    TSmallDisk(const TSmallDisk&) = delete;
    TSmallDisk& operator=(const TSmallDisk&) = delete;
    ~TSmallDisk()
    {
        Unlimit();
        if (FMounted)
            QProcess::execute(QStringLiteral("umount"), { QStringLiteral("-l"), FFolder });
        else
            QFile::setPermissions(FFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // From now on the folder is full: files larger than DiskBytes do not fit.
    void Fill()
    {
        if (FMounted)
            return;
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &FOld);
        rlimit Small = FOld;
        Small.rlim_cur = rlim_t(DiskBytes);
        FLimited = setrlimit(RLIMIT_FSIZE, &Small) == 0;
    }

    void Unlimit()
    {
        if (FLimited)
            setrlimit(RLIMIT_FSIZE, &FOld);
        FLimited = false;
    }

    // False when the folder cannot be made read-only for this process (root without mounts).
    bool ReadOnly()
    {
        if (FMounted)
            return QProcess::execute(QStringLiteral("mount"),
                       { QStringLiteral("-o"), QStringLiteral("remount,ro"), FFolder })
                == 0;
        QFile::setPermissions(FFolder, QFile::ReadOwner | QFile::ExeOwner);
        return geteuid() != 0;
    }

private:
    QString FFolder;
    bool FMounted = false;
    bool FLimited = false;
    rlimit FOld {};
};

bool SaveSmallPicture(const QString& FileName)
{
    TImagePic Pic;
    Pic.SetAutoDim(true);
    TBitmap Bitmap;
    Bitmap.AssignImage(QImage(8, 8, QImage::Format_RGB32));
    Bitmap.Canvas().Brush().SetColor(clRed);
    Bitmap.Canvas().FillRect(Rect(0, 0, 8, 8));
    Pic.SetPicture(Bitmap);
    return Pic.SaveBitmap(FileName);
}

class SaveFailureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Main = std::make_unique<TMainform>();
        Main->CreateToolWindows();
    }

    void TearDown() override
    {
        Main.reset();
        ProcessDeletes();
    }

    // Opens FileName, puts a large picture in its place and saves it with "Gem billede";
    // expects the failure to be told and nothing lost.
    void ExpectSaveFails(const QString& FileName, TSmallDisk* Full)
    {
        const QByteArray Old = ReadBytes(FileName);
        ASSERT_TRUE(Main->HentPicture(FileName)) << FileName.toStdString();
        TVimloform* Form = Main->GForm;
        ASSERT_NE(Form, nullptr);
        const bool Icon = FileName.endsWith(QLatin1String(".ico"));
        Form->Image->SetPicture(NoiseBitmap(Icon ? 256 : 800, Icon ? 256 : 600, 5));
        Form->Image->SetModified(true);
        Scope.Messages->Requests.clear();
        if (Full)
            Full->Fill();
        Main->SavePicture(Form);
        if (Full)
            Full->Unlimit();
        ASSERT_EQ(Scope.Messages->Requests.size(), 1u) << FileName.toStdString();
        const QString Said = Scope.Messages->Requests.front().Text;
        EXPECT_TRUE(Said.startsWith(QStringLiteral("Fejl: Filen kunne ikke gemmes!\n")))
            << Said.toStdString();
        EXPECT_GT(Said.size(), 32) << "the system's reason follows: " << Said.toStdString();
        ASSERT_EQ(Main->GForm, Form);
        EXPECT_TRUE(Form->Image->Modified());
        EXPECT_EQ(Form->Image->Picture().Width(), Icon ? 256 : 800);
        EXPECT_EQ(ReadBytes(FileName), Old) << FileName.toStdString();
        EXPECT_EQ(QDir(QFileInfo(FileName).path()).entryList(QDir::Files | QDir::Hidden),
            QStringList { QFileInfo(FileName).fileName() });
        Form->Discard();
        delete Form->Frame();
        ProcessDeletes();
    }

    TMainWindowScope Scope;
    std::unique_ptr<TMainform> Main;
};

} // namespace

TEST_F(SaveFailureTest, AFullFileSystemIsToldAndLosesNothing)
{
    for (const char* Name : { "full.bmp", "full.jpg", "full.png", "full.ico" }) {
        const QString Folder = Scope.Root.Path(QStringLiteral("disk-") + QLatin1String(Name));
        TSmallDisk Disk(Folder);
        const QString File = Folder + u'/' + QLatin1String(Name);
        ASSERT_TRUE(SaveSmallPicture(File));
        ExpectSaveFails(File, &Disk);
    }
}

TEST_F(SaveFailureTest, AReadOnlyFolderIsToldAndLosesNothing)
{
    for (const char* Name : { "locked.bmp", "locked.png" }) {
        const QString Folder = Scope.Root.Path(QStringLiteral("ro-") + QLatin1String(Name));
        TSmallDisk Disk(Folder);
        const QString File = Folder + u'/' + QLatin1String(Name);
        ASSERT_TRUE(SaveSmallPicture(File));
        if (!Disk.ReadOnly())
            GTEST_SKIP() << "this process can make no folder read-only to itself";
        ExpectSaveFails(File, nullptr);
    }
}
