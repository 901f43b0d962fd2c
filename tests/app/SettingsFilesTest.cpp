/*
 * Tests writing and reading the settings file and the list of open files. The settings file is
 * eighteen values in a fixed order, one per line, each ending in CRLF and stored as UTF-8. Reading
 * fills a TProgSettings from those lines, and any line that is missing or cannot be used keeps its
 * default. TRootScope points VIMLO_ROOT at a new temporary folder for each test. The test files
 * live there, and the default folder paths are built under it.
 */
#include "app/SettingsFiles.h"

#include "RootScope.h"

#include <gtest/gtest.h>

namespace {

// Sets the fields to values that stand out, such as font sizes 14 and 9 and LayoutPreset 3, so
// that a field read from the wrong line makes the round trip fail.
TProgSettings Sample()
{
    TProgSettings S;
    S.English = true;
    S.DesignName = QStringLiteral("Aqua");
    S.GalBib = QStringLiteral("/home/anna/Billeder");
    S.PalFilnavn = QStringLiteral("/home/anna/Palet/Grå.pal");
    S.GemKlip = true;
    S.FontName1 = QStringLiteral("Arial");
    S.FontName2 = QStringLiteral("Tahoma");
    S.FontSize1 = 14;
    S.FontSize2 = 9;
    S.TransInsert = true;
    S.ToolBookBottom = true;
    S.ToolBookPage = 4;
    S.ToolBookVisible = false;
    S.DockPanelVisible = true;
    S.ToolLineVisible = true;
    S.ShowClipboard = true;
    S.ToolLineBottom = true;
    S.LayoutPreset = 3;
    return S;
}

const QByteArray SampleBytes(
    "engelsk\r\nAqua\r\n/home/anna/Billeder\r\n/home/anna/Palet/Gr\xC3\xA5.pal\r\n"
    "1\r\nArial\r\nTahoma\r\n14\r\n9\r\n1\r\n1\r\n4\r\n0\r\n1\r\n1\r\n1\r\n1\r\n3\r\n");

class SettingsFilesTest : public ::testing::Test
{
protected:
    // The fixture's TRootScope has already set VIMLO_ROOT by the time this runs, so a temporary
    // folder that failed to appear stops the test before any file is written.
    void SetUp() override { ASSERT_TRUE(FRoot.IsValid()); }
    // Every file a test touches lies inside the temporary root, so tests never share or leave
    // files.
    QString File(const char* Name) const { return FRoot.Path(QString::fromUtf8(Name)); }

    TRootScope FRoot;
};

} // namespace

// Writes Sample, compares the exact bytes, then reads the file back and compares the whole struct.
TEST_F(SettingsFilesTest, TheSettingsFileHasItsEighteenLines)
{
    QString Error;
    ASSERT_TRUE(WriteProgSettings(File("Progstring.txt"), Sample(), &Error)) << Error.toStdString();
    EXPECT_EQ(ReadBytes(File("Progstring.txt")), SampleBytes);

    bool Exists = false;
    EXPECT_EQ(ReadProgSettings(File("Progstring.txt"), &Exists), [] {
        TProgSettings S = Sample();
        S.English = false; // line 1 is not read
        return S;
    }());
    EXPECT_TRUE(Exists);
}

// With no file, Exists is set to false and every field takes its default.
TEST_F(SettingsFilesTest, AMissingFileGivesTheDefaults)
{
    bool Exists = true;
    const TProgSettings S = ReadProgSettings(File("Progstring.txt"), &Exists);
    EXPECT_FALSE(Exists);
    EXPECT_EQ(S.DesignName, QStringLiteral("Sky"));
    // The default picture folder and palette are built under the root that VIMLO_ROOT names, so
    // they move with it.
    EXPECT_EQ(S.GalBib, File("Vimlomappe/Billeder"));
    EXPECT_EQ(S.PalFilnavn, File("Vimlomappe/Programfiler/Palet/Mixed.pal"));
    EXPECT_FALSE(S.ToolLineVisible);
    EXPECT_FALSE(S.GemKlip);
    EXPECT_EQ(S.FontName1, QStringLiteral("Courier New"));
    EXPECT_EQ(S.FontName2, QStringLiteral("Courier New"));
    EXPECT_EQ(S.FontSize1, 12);
    EXPECT_EQ(S.FontSize2, 8);
    EXPECT_FALSE(S.TransInsert);
    EXPECT_EQ(S.ToolBookPage, 0);
    EXPECT_EQ(S.LayoutPreset, 1);
}

// Traced line by line: "ja" is no flag, so GemKlip stays false; "tolv" and "0" leave both font
// sizes at their defaults; "2" still counts as bottom; page "7" is out of range; "99999999999"
// overflows, so LayoutPreset keeps its default.
TEST_F(SettingsFilesTest, OddLinesKeepTheirDefaultsAndTheRestIsRead)
{
    const TProgSettings Defaults = TProgSettings::Defaults();
    // Numbers that are no numbers or out of range, flags that are neither "0" nor "1".
    const TProgSettings S = ProgSettingsFromLines({ QStringLiteral("dansk"), QStringLiteral("Sky"),
        QStringLiteral("/b"), QStringLiteral("/p.pal"), QStringLiteral("ja"), QStringLiteral("Arial"),
        QStringLiteral("Arial"), QStringLiteral("tolv"), QStringLiteral("0"), QStringLiteral("1"),
        QStringLiteral("2"), QStringLiteral("7"), QStringLiteral("x"), QStringLiteral("0"),
        QStringLiteral("1"), QStringLiteral("1"), QStringLiteral(""), QStringLiteral("99999999999") });
    EXPECT_FALSE(S.GemKlip);
    EXPECT_EQ(S.FontSize1, Defaults.FontSize1);
    EXPECT_EQ(S.FontSize2, Defaults.FontSize2);
    EXPECT_TRUE(S.TransInsert);
    EXPECT_TRUE(S.ToolBookBottom); // anything but "0" is the bottom
    EXPECT_EQ(S.ToolBookPage, Defaults.ToolBookPage);
    EXPECT_FALSE(S.ToolBookVisible);
    EXPECT_FALSE(S.DockPanelVisible);
    EXPECT_TRUE(S.ToolLineVisible);
    EXPECT_TRUE(S.ShowClipboard);
    EXPECT_TRUE(S.ToolLineBottom);
    EXPECT_EQ(S.LayoutPreset, Defaults.LayoutPreset);

    // A short file: the lines there are read, the others keep their defaults.
    const TProgSettings Short = ProgSettingsFromLines({ QStringLiteral("engelsk"), QStringLiteral("Aqua"),
        QStringLiteral("/b"), QStringLiteral("/p.pal") });
    TProgSettings Expected = Defaults;
    Expected.DesignName = QStringLiteral("Aqua");
    Expected.GalBib = QStringLiteral("/b");
    Expected.PalFilnavn = QStringLiteral("/p.pal");
    EXPECT_EQ(Short, Expected);
}

// A value containing CR or LF is written as an empty line, so the list still has eighteen entries
// and the last one still holds LayoutPreset 3.
TEST_F(SettingsFilesTest, ALineBreakInAValueNeverShiftsTheLinesAfterIt)
{
    TProgSettings S = Sample();
    S.GalBib = QStringLiteral("/home/anna\n/Billeder");
    S.FontName1 = QStringLiteral("Arial\r");
    const QStringList Lines = ProgSettingsToLines(S);
    ASSERT_EQ(Lines.size(), ProgSettingsLineCount);
    EXPECT_EQ(Lines[2], QString());
    EXPECT_EQ(Lines[5], QString());
    EXPECT_EQ(Lines[17], QStringLiteral("3"));
}

// Empty paths and paths with a line break are left out. The rest are written as UTF-8 lines ending
// in CRLF, and æ becomes two bytes.
TEST_F(SettingsFilesTest, OpenFilesHoldOnePathPerLine)
{
    const QString Name = File("OpenFiles.txt");
    QString Error;
    ASSERT_TRUE(WriteOpenFiles(Name,
        { QStringLiteral("/b/x.bmp"), QString(), QStringLiteral("/b/ny\nlinje.bmp"),
            QStringLiteral("/b/æ.jpg") },
        &Error))
        << Error.toStdString();
    EXPECT_EQ(ReadBytes(Name), QByteArray("/b/x.bmp\r\n/b/\xC3\xA6.jpg\r\n"));
    EXPECT_EQ(ReadOpenFiles(Name), (QStringList { QStringLiteral("/b/x.bmp"), QStringLiteral("/b/æ.jpg") }));

    // An empty list writes an empty file, and reading it gives an empty list.
    ASSERT_TRUE(WriteOpenFiles(Name, {}, &Error));
    EXPECT_EQ(ReadBytes(Name), QByteArray());
    EXPECT_TRUE(ReadOpenFiles(Name).isEmpty());

    // Reading also accepts bare LF line ends and skips empty lines. A file that does not exist
    // gives an empty list.
    ASSERT_TRUE(WriteBytes(Name, "/a.bmp\n\n/b.bmp"));
    EXPECT_EQ(ReadOpenFiles(Name), (QStringList { QStringLiteral("/a.bmp"), QStringLiteral("/b.bmp") }));
    EXPECT_TRUE(ReadOpenFiles(File("none.txt")).isEmpty());
}

// The folder "no" does not exist under the root, so both writes fail and each one must fill Error.
TEST_F(SettingsFilesTest, FailedWritesAreReported)
{
    QString Error;
    EXPECT_FALSE(WriteProgSettings(File("no/Progstring.txt"), Sample(), &Error));
    EXPECT_FALSE(Error.isEmpty());
    Error.clear();
    EXPECT_FALSE(WriteOpenFiles(File("no/OpenFiles.txt"), { QStringLiteral("/a.bmp") }, &Error));
    EXPECT_FALSE(Error.isEmpty());
}
