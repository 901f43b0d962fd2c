/*
 * Checks the line-list text codec and its file helpers. Encoding writes UTF-8 with CR LF after
 * each line and no byte order mark. Decoding accepts CR, LF and CR LF ends and several byte order
 * marks, and falls back to Windows-1252 for unmarked data. Writing and reading a file round-trip
 * the lines, and failures are reported through an error text.
 */
#include "util/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The explicit size keeps embedded zero bytes in the UTF-16 and UTF-32 data. Built from a plain
// char pointer, the array would stop at the first zero.
QByteArray Bytes(const char* Data, int Size)
{
    return QByteArray(Data, Size);
}

// An empty list and a list holding one empty line both join to an empty string, which the decoding
// loop tells apart.
QString Join(const QStringList& Lines)
{
    return Lines.join(QStringLiteral("|"));
}

} // namespace

TEST(TextFiles, WritesUtf8WithCrLfAfterEveryLineAndNoByteOrderMark)
{
    const QStringList Lines { QStringLiteral("Billede æøå"), QString(), QStringLiteral("€") };
    EXPECT_EQ(EncodeTextLines(Lines), QByteArray("Billede \xC3\xA6\xC3\xB8\xC3\xA5\r\n\r\n\xE2\x82\xAC\r\n"));
    // No lines give no bytes at all, not a lone line end.
    EXPECT_EQ(EncodeTextLines({}), QByteArray());
}

TEST(TextFiles, ReadsEveryLineEndAndByteOrderMark)
{
    // A final line end adds no empty line, and a missing one loses no text. LF followed by CR
    // counts as two ends. An odd trailing byte after UTF-16 text decodes to U+FFFD. Unmarked data
    // that is not UTF-8 is read as Windows-1252.
    const struct
    {
        const char* Name;
        QByteArray Data;
        QString Expected; // lines joined by "|"
    } Cases[] = {
        { "CR LF", "a\r\nb\r\n", QStringLiteral("a|b") },
        { "LF", "a\nb\n", QStringLiteral("a|b") },
        { "CR", "a\rb\r", QStringLiteral("a|b") },
        { "mixed", "a\rb\nc\r\nd", QStringLiteral("a|b|c|d") },
        { "LF CR is two ends", "a\n\rb", QStringLiteral("a||b") },
        { "no end on the last line", "a\r\nb", QStringLiteral("a|b") },
        { "empty lines", "\r\n\r\nx\r\n", QStringLiteral("||x") },
        { "empty file", "", QString() },
        { "UTF-8 mark", "\xEF\xBB\xBF\xC3\xA6\r\n", QStringLiteral("æ") },
        { "UTF-16 LE mark", Bytes("\xFF\xFE\xE6\x00\r\x00\n\x00z\x00", 10), QStringLiteral("æ|z") },
        { "UTF-16 BE mark", Bytes("\xFE\xFF\x00\xE6\x00\n\x00z", 8), QStringLiteral("æ|z") },
        { "UTF-32 LE mark", Bytes("\xFF\xFE\x00\x00\xAC\x20\x00\x00", 8), QStringLiteral("€") },
        { "odd UTF-16 tail",
            Bytes("\xFF\xFE"
                  "a\x00"
                  "b",
                5),
            QStringLiteral("a\uFFFD") },
        { "Windows-1252 without a mark", "hus\xE6\x80\r\n\xF8", QStringLiteral("husæ€|ø") },
    };
    for (const auto& Case : Cases) {
        const QStringList Lines = DecodeTextLines(Case.Data);
        EXPECT_EQ(Join(Lines), Case.Expected) << Case.Name;
        // An empty join could come from one empty line, so an empty expected result also requires
        // an empty list.
        if (Case.Expected.isEmpty()) {
            EXPECT_TRUE(Lines.isEmpty()) << Case.Name;
        }
    }
}

TEST(TextFiles, WrittenLinesReadBackUnchanged)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("liste.txt"));
    const QStringList Lines { QStringLiteral("C:\\Billeder\\æble.bmp"), QString(), QStringLiteral(" x ") };
    QString Error;
    ASSERT_TRUE(WriteTextFile(Name, Lines, &Error)) << Error.toStdString();
    // The stale entry shows that reading replaces the list instead of appending to it.
    QStringList Read { QStringLiteral("stale") };
    ASSERT_TRUE(ReadTextFile(Name, Read, &Error)) << Error.toStdString();
    EXPECT_EQ(Read, Lines);
}

TEST(TextFiles, FailuresAreReported)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    QString Error;
    QStringList Lines { QStringLiteral("stale") };

    EXPECT_FALSE(ReadTextFile(Dir.filePath(QStringLiteral("missing.txt")), Lines, &Error));
    // A failed read still clears the list.
    EXPECT_TRUE(Lines.isEmpty());
    EXPECT_FALSE(Error.isEmpty());

    // A file over the limit is refused rather than read.
    const QString Big = Dir.filePath(QStringLiteral("big.txt"));
    {
        QFile File(Big);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(QByteArray(2000, 'x'));
    }
    Error.clear();
    // The fourth argument is a byte limit; 2000 bytes against a limit of 1000 is refused.
    EXPECT_FALSE(ReadTextFile(Big, Lines, &Error, 1000));
    EXPECT_FALSE(Error.isEmpty());

    // A folder that does not exist cannot take the file; an old file stays whole.
    Error.clear();
    EXPECT_FALSE(
        WriteTextFile(Dir.filePath(QStringLiteral("none/liste.txt")), { QStringLiteral("a") }, &Error));
    EXPECT_FALSE(Error.isEmpty());
    // The write does not create the missing folder.
    EXPECT_FALSE(QDir(Dir.filePath(QStringLiteral("none"))).exists());
}

TEST(TextFiles, LineBreaksAreFound)
{
    // A CR alone counts as a line break; a tab, a space and backslashes do not.
    EXPECT_TRUE(HasLineBreak(QStringLiteral("a\rb")));
    EXPECT_TRUE(HasLineBreak(QStringLiteral("a\n")));
    EXPECT_FALSE(HasLineBreak(QStringLiteral("C:\\a b\t.bmp")));
}
