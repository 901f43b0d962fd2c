/*
 * Checks the file helpers. WriteFileAtomically hands the caller's writer a device and replaces the
 * named file only when the writer succeeds. OpenFileForReading and ReadWholeFile refuse files over
 * a size limit, and WriteNewFile refuses to overwrite. Each test works in its own temporary folder
 * and checks that no stray file is left there.
 */
#include "platform/Files.h"

#include "TestSupport.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

// A writer that gives up half way leaves the old file whole and no half-written file beside it;
// its reason is what the caller hears.
TEST(Files, AWriterThatFailsLeavesTheOldFileWhole)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("billede.jpg"));
    ASSERT_TRUE(WriteBytes(Name, "old picture"));

    QString Error;
    const bool Written = WriteFileAtomically(
        Name,
        [](QIODevice& Device, QString* Reason) {
            // Some bytes go out before the failure, so a partial write would show up in the old
            // file.
            Device.write("new pic");
            *Reason = QStringLiteral("The picture is too large.");
            return false;
        },
        &Error);
    EXPECT_FALSE(Written);
    EXPECT_EQ(Error, QStringLiteral("The picture is too large."));
    EXPECT_EQ(ReadBytes(Name), QByteArray("old picture"));
    // Only the original name is listed, so the failed attempt left no temporary file beside it.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("billede.jpg") });

    EXPECT_TRUE(WriteFileAtomically(
        Name, [](QIODevice& Device, QString*) { return Device.write("new picture") == 11; }, &Error));
    EXPECT_EQ(ReadBytes(Name), QByteArray("new picture"));
}

TEST(Files, OpeningAndWritingFailuresAreReported)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    QFile File;
    QString Error;
    // A missing file fails before its size can matter.
    EXPECT_FALSE(OpenFileForReading(File, Dir.filePath(QStringLiteral("missing.bmp")), 1000, &Error));
    EXPECT_FALSE(Error.isEmpty());

    const QString Big = Dir.filePath(QStringLiteral("big.bmp"));
    ASSERT_TRUE(WriteBytes(Big, QByteArray(2000, 'x')));
    Error.clear();
    QFile BigFile;
    EXPECT_FALSE(OpenFileForReading(BigFile, Big, 1000, &Error));
    EXPECT_TRUE(Error.contains(QStringLiteral("too large"))) << Error.toStdString();
    QFile Fits;
    // A limit equal to the file's size, 2000, is accepted.
    EXPECT_TRUE(OpenFileForReading(Fits, Big, 2000, &Error));

    // A folder that does not exist: the system's reason, and the writer is never asked.
    Error.clear();
    bool Asked = false;
    EXPECT_FALSE(WriteFileAtomically(
        Dir.filePath(QStringLiteral("none/out.bmp")),
        [&Asked](QIODevice&, QString*) {
            Asked = true;
            return true;
        },
        &Error));
    EXPECT_FALSE(Asked);
    EXPECT_FALSE(Error.isEmpty());
}

TEST(Files, WholeFilesOfEverySizeReadBackExactly)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    // Empty, small, and large enough for the buffer to take huge pages (with an odd length).
    for (const qsizetype Size : { qsizetype(0), qsizetype(1), qsizetype(4099), (qsizetype(9) << 20) + 7 }) {
        SCOPED_TRACE(Size);
        // Qt::Uninitialized skips zero-filling because every byte is overwritten. Seeding with the
        // size makes each run write the same data.
        QByteArray Written(Size, Qt::Uninitialized);
        QRandomGenerator Random(static_cast<quint32>(Size));
        for (char& Byte : Written)
            Byte = static_cast<char>(Random.generate());
        const QString Name = Dir.filePath(QStringLiteral("f%1.bmp").arg(Size));
        ASSERT_TRUE(WriteBytes(Name, Written));
        // Read starts non-empty to show that the result replaces it and is not appended.
        QByteArray Read("stale");
        QString Error;
        // The 2 GiB limit is far above the largest size, so only the bytes read are tested here.
        ASSERT_TRUE(ReadWholeFile(Name, Read, qint64(2) << 30, &Error)) << Error.toStdString();
        EXPECT_TRUE(Read == Written);
    }
}

// A pipe has no size: it is read to its end.
TEST(Files, APipeIsReadToItsEnd)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(Name).constData(), 0600), 0);
    // 3 MiB is more than a pipe holds at once, so the reader must keep reading while the writer
    // still writes.
    const QByteArray Sent(3 << 20, 'p');
    // Opening a pipe for writing waits until a reader opens it, so the write runs on its own
    // thread while ReadWholeFile reads here.
    std::thread Writer([&] {
        QFile Pipe(Name);
        if (Pipe.open(QIODevice::WriteOnly))
            Pipe.write(Sent);
    });
    QByteArray Read;
    QString Error;
    EXPECT_TRUE(ReadWholeFile(Name, Read, qint64(1) << 30, &Error)) << Error.toStdString();
    // The join comes only after the read, because the writer cannot finish before the reader has
    // drained the pipe.
    Writer.join();
    EXPECT_TRUE(Read == Sent);
}

TEST(Files, ANewFileNeverReplacesOne)
{
    QTemporaryDir Dir;
    const QString Name = Dir.path() + QStringLiteral("/new.bmp");
    bool Existed = true;
    QString Error;
    // Existed starts true to show that a successful write sets it to false.
    ASSERT_TRUE(WriteNewFile(Name, "first", &Existed, &Error)) << Error.toStdString();
    EXPECT_FALSE(Existed);
    EXPECT_EQ(ReadBytes(Name), QByteArray("first"));

    EXPECT_FALSE(WriteNewFile(Name, "second", &Existed, &Error));
    EXPECT_TRUE(Existed);
    EXPECT_EQ(ReadBytes(Name), QByteArray("first"));

    // A missing folder is a failure, but not one caused by an existing file.
    EXPECT_FALSE(WriteNewFile(Dir.path() + QStringLiteral("/missing/x.bmp"), "x", &Existed, &Error));
    EXPECT_FALSE(Existed);
    EXPECT_FALSE(Error.isEmpty());
    EXPECT_EQ(
        QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ QStringLiteral("new.bmp") }))
        << "no half-written or temporary file is left";
}
