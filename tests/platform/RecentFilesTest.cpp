// The desktop's recently used list: this program's uses are added and removed, other
// programs' entries are kept, and a list that cannot be read is never overwritten.
#include "platform/RecentFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>

namespace {

// A list as another program leaves it: one bookmark whose only application entry has count 3.
const char* OtherProgramsList = R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel version="1.0" xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks" xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info">
  <bookmark href="file:///home/u/notes.txt" added="2026-01-01T10:00:00Z" modified="2026-01-01T10:00:00Z" visited="2026-01-01T10:00:00Z">
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="text/plain"/>
        <bookmark:applications>
          <bookmark:application name="gedit" exec="'gedit %u'" modified="2026-01-01T10:00:00Z" count="3"/>
        </bookmark:applications>
      </metadata>
    </info>
  </bookmark>
</xbel>
)";

class RecentFilesTest : public ::testing::Test
{
protected:
    QTemporaryDir Dir;
    // Declared after Dir because its initializer uses Dir; both go when Dir removes the temporary
    // directory.
    QString List = Dir.filePath(QStringLiteral("recently-used.xbel"));

    TRecentUse Use(const QString& Name) const
    {
        // File path, MIME type, program name, command line and time of use, in TRecentUse's member
        // order.
        return { Dir.filePath(Name), QStringLiteral("image/bmp"), QStringLiteral("Vimlo"),
            QStringLiteral("'vimlo %u'"), QDateTime(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC) };
    }

    void WriteList(const QByteArray& Data)
    {
        QFile File(List);
        // A failing ASSERT returns from this helper only, and the test goes on.
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Data);
    }

    QByteArray ReadList() const
    {
        QFile File(List);
        // A missing or unreadable list reads as an empty byte array.
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }

    // href -> the names of the programs that used it, as "name:count".
    std::map<QString, QStringList> Entries() const
    {
        // Href carries over from the latest bookmark to the application elements that follow it.
        // Result[Href] adds an empty entry, so a bookmark with no applications is still counted.
        std::map<QString, QStringList> Result;
        QXmlStreamReader Reader(ReadList());
        QString Href;
        while (!Reader.atEnd()) {
            if (Reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes A = Reader.attributes();
            if (Reader.qualifiedName() == QStringLiteral("bookmark")) {
                Href = A.value(QStringLiteral("href")).toString();
                Result[Href];
            } else if (Reader.qualifiedName() == QStringLiteral("bookmark:application"))
                Result[Href] << A.value(QStringLiteral("name")).toString() + u':'
                        + A.value(QStringLiteral("count")).toString();
        }
        EXPECT_FALSE(Reader.hasError()) << Reader.errorString().toStdString();
        return Result;
    }
};

TEST_F(RecentFilesTest, AddsToANewListAndCountsRepeatedUses)
{
    // Two uses of the same file must give one application entry with count 2; b.bmp adds a second
    // bookmark.
    ASSERT_TRUE(AddRecentUse(List, Use(QStringLiteral("my picture.bmp"))));
    ASSERT_TRUE(AddRecentUse(List, Use(QStringLiteral("my picture.bmp"))));
    ASSERT_TRUE(AddRecentUse(List, Use(QStringLiteral("b.bmp"))));
    const auto Found = Entries();
    ASSERT_EQ(Found.size(), 2u);
    // The href is the percent-encoded file URL, so the space becomes %20.
    const QString Href
        = QString::fromUtf8(QUrl::fromLocalFile(Dir.filePath(QStringLiteral("my picture.bmp"))).toEncoded());
    EXPECT_TRUE(Href.contains(QStringLiteral("my%20picture.bmp")));
    EXPECT_EQ(Found.at(Href), QStringList { QStringLiteral("Vimlo:2") });
    EXPECT_TRUE(ReadList().contains("mime:mime-type type=\"image/bmp\""));
}

TEST_F(RecentFilesTest, KeepsOtherProgramsEntriesAndRemovesOnlyItsOwn)
{
    WriteList(OtherProgramsList);
    ASSERT_TRUE(AddRecentUse(List, Use(QStringLiteral("a.bmp"))));
    // A file another program used too keeps its entry when this program's use is removed.
    TRecentUse Shared = Use(QStringLiteral("x.bmp"));
    Shared.FileName = QStringLiteral("/home/u/notes.txt");
    // Pointing at the other program's file adds this program to that bookmark beside the existing
    // entry, which keeps its count of 3.
    ASSERT_TRUE(AddRecentUse(List, Shared));
    EXPECT_EQ(Entries().at(QStringLiteral("file:///home/u/notes.txt")),
        (QStringList { QStringLiteral("gedit:3"), QStringLiteral("Vimlo:1") }));

    // a.bmp's bookmark goes entirely because only this program used it; the shared bookmark keeps
    // the other program's entry.
    ASSERT_TRUE(RemoveRecentUses(List, QStringLiteral("Vimlo")));
    const auto Left = Entries();
    ASSERT_EQ(Left.size(), 1u);
    EXPECT_EQ(Left.at(QStringLiteral("file:///home/u/notes.txt")), QStringList { QStringLiteral("gedit:3") });
}

TEST_F(RecentFilesTest, ADamagedListIsReportedAndLeftAsItWas)
{
    // Cut off inside an attribute, so it is not well-formed XML.
    const QByteArray Damaged = "<xbel version=\"1.0\"><bookmark href=";
    WriteList(Damaged);
    QString Error;
    EXPECT_FALSE(AddRecentUse(List, Use(QStringLiteral("a.bmp")), &Error));
    EXPECT_FALSE(Error.isEmpty());
    // Both calls must fail without rewriting the file, so its bytes stay exactly as written.
    EXPECT_FALSE(RemoveRecentUses(List, QStringLiteral("Vimlo")));
    EXPECT_EQ(ReadList(), Damaged);
    // A missing list is nothing to clear.
    EXPECT_TRUE(RemoveRecentUses(Dir.filePath(QStringLiteral("none.xbel")), QStringLiteral("Vimlo")));
}

} // namespace
