/*
 * Checks the palette helpers: interval and multi-anchor gradients filled into a colour table, the
 * fixed standard, graded and named palettes, and the palette file format. That format is one
 * 4-byte record per colour, red, green, blue then zero, ending at the first empty field. Reading
 * caps the count and ignores a trailing partial record. PaletteGrid picks the columns and rows for
 * showing a given number of colours. The helpers below fill a fresh table of clNone fields and
 * build byte arrays.
 */
#include "controls/Palettes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TColFelt Interval(int N, TColor Start, TColor End, bool WithMiddle = false, TColor Middle = clBlack)
{
    // Starts every field at clNone so any field the fill skips is visible.
    TColFelt Felt(std::size_t(N), clNone);
    FillInterval(Felt, Start, End, WithMiddle, Middle);
    return Felt;
}

TColor Grey(int V)
{
    return RGB(V, V, V);
}

// Builds a byte array from the listed bytes, for comparing with file data.
QByteArray Records(std::initializer_list<unsigned char> Bytes)
{
    return QByteArray(reinterpret_cast<const char*>(std::data(Bytes)), qsizetype(Bytes.size()));
}

} // namespace

TEST(Palettes, IntervalWithoutMiddleStepsByTheFieldCount)
{
    const TColFelt Felt = Interval(10, clBlack, clWhite);
    // i * 255 / 10, halves to even: 25.5 -> 26, 127.5 -> 128; the last step is the larger one.
    const TColFelt Expected = { Grey(0), Grey(26), Grey(51), Grey(76), Grey(102), Grey(128), Grey(153),
        Grey(178), Grey(204), Grey(255) };
    EXPECT_EQ(Felt, Expected);
}

TEST(Palettes, IntervalThroughAMiddleColour)
{
    // Nine fields with a middle colour: the middle sits at index 9 div 2 = 4, and each half is
    // graded over 4 steps.
    const TColFelt Felt = Interval(9, clBlack, clWhite, true, clRed);
    ASSERT_EQ(Felt.size(), 9u);
    EXPECT_EQ(Felt[0], clBlack);
    EXPECT_EQ(Felt[2], RGB(128, 0, 0)) << "round(2 * 255 / 4) = round(127.5) = 128";
    EXPECT_EQ(Felt[4], clRed) << "h = 9 div 2";
    EXPECT_EQ(Felt[6], RGB(255, 128, 128));
    // Second half, red to white: index 7 is 3 steps in, so 255 * 3 / 4 = 191.25, stored as 191.
    EXPECT_EQ(Felt[7], RGB(255, 191, 191));
    EXPECT_EQ(Felt[8], clWhite);
}

TEST(Palettes, IntervalOfFewFieldsStaysInsideTheTable)
{
    for (const bool WithMiddle : { false, true }) {
        EXPECT_TRUE(Interval(0, clBlack, clWhite, WithMiddle, clRed).empty());
        // One field gets only the end colour, and two fields get start and end, even when a middle
        // colour is asked for.
        EXPECT_EQ(Interval(1, clBlack, clWhite, WithMiddle, clRed), TColFelt({ clWhite })) << WithMiddle;
        EXPECT_EQ(Interval(2, clBlack, clWhite, WithMiddle, clRed), TColFelt({ clBlack, clWhite }))
            << WithMiddle;
    }
    // Three fields are just enough for start, middle and end.
    EXPECT_EQ(Interval(3, clBlack, clWhite, true, clRed), TColFelt({ clBlack, clRed, clWhite }));
}

TEST(Palettes, RgbPlusPlacesTheAnchorsAndGradesBetweenThem)
{
    const struct
    {
        int N;
        // Field indices of the seven anchors. The gap length L = N - 1 is split into six gaps of q
        // = L div 6, and the first r = L mod 6 gaps get one extra field.
        std::vector<int> Anchors;
    } Cases[] = {
        { 13, { 0, 2, 4, 6, 8, 10, 12 } },
        { 9, { 0, 2, 4, 5, 6, 7, 8 } }, // L = 8: q = 1, r = 2, the first two gaps are longer
        { 7, { 0, 1, 2, 3, 4, 5, 6 } }, { 20, { 0, 4, 7, 10, 13, 16, 19 } }, // L = 19: q = 3, r = 1
    };
    const TColor Anchor[] = { clRed, clLime, clBlue, clRed, clYellow, clFuchsia, clAqua };
    for (const auto& Case : Cases) {
        TColFelt Felt(std::size_t(Case.N), clNone);
        FillRgbPlus(Felt);
        for (int K = 0; K < 7; ++K)
            EXPECT_EQ(Felt[std::size_t(Case.Anchors[std::size_t(K)])], Anchor[K])
                << Case.N << " anchor " << K;
        // Every field between anchors is graded, so no field is left at clNone.
        EXPECT_EQ(std::count(Felt.begin(), Felt.end(), clNone), 0) << Case.N;
    }
    TColFelt Felt(13, clNone);
    FillRgbPlus(Felt);
    // Between red and lime over two fields: 255 + trunc(-254 / 2), 0 + trunc(256 / 2), 0 + trunc(1 / 2).
    EXPECT_EQ(Felt[1], RGB(128, 128, 0));
}

TEST(Palettes, RgbPlusOfFewerFieldsThanAnchors)
{
    for (int N = 0; N <= 6; ++N) {
        TColFelt Felt(std::size_t(N), clNone);
        FillRgbPlus(Felt);
        ASSERT_EQ(Felt.size(), std::size_t(N));
        if (N > 0) {
            // With fewer fields than anchors the table keeps its size and ends with the last
            // anchor colour.
            EXPECT_EQ(Felt.back(), clAqua) << N;
        }
    }
}

TEST(Palettes, StandardColoursRunWhiteBlackToNavy)
{
    EXPECT_EQ(StandardColour(1), clWhite);
    EXPECT_EQ(StandardColour(2), clBlack);
    EXPECT_EQ(StandardColour(3), clSilver);
    EXPECT_EQ(StandardColour(7), RGB(255, 0, 0));
    EXPECT_EQ(StandardColour(15), RGB(0, 0, 255));
    EXPECT_EQ(StandardColour(16), RGB(0, 0, 128));
    // Only indices 1 to 16 are standard colours; anything outside gives clNone.
    EXPECT_EQ(StandardColour(0), clNone);
    EXPECT_EQ(StandardColour(17), clNone);
}

TEST(Palettes, GradedPalettesRunRedSlowestAndBlueFastest)
{
    const TColFelt Up = Graded64(false);
    ASSERT_EQ(Up.size(), 64u);
    EXPECT_EQ(Up[0], RGB(0, 0, 0));
    // Four levels per channel, with blue changing fastest, then green, then red.
    EXPECT_EQ(Up[1], RGB(0, 0, 64));
    EXPECT_EQ(Up[3], RGB(0, 0, 255)) << "the level 192 becomes 255";
    EXPECT_EQ(Up[4], RGB(0, 64, 0));
    EXPECT_EQ(Up[16], RGB(64, 0, 0));
    EXPECT_EQ(Up[63], clWhite);
    const TColFelt Down = Graded64(true);
    EXPECT_EQ(Down[0], clWhite);
    // The checked entries of the descending table match the ascending one reversed: Down[1] is
    // Up[62] = (255, 255, 128).
    EXPECT_EQ(Down[1], RGB(255, 255, 128));
    EXPECT_EQ(Down[63], clBlack);
    // The fine table has five levels per channel, 5 x 5 x 5 = 125 entries.
    const TColFelt Fine = Graded125(false);
    ASSERT_EQ(Fine.size(), 125u);
    EXPECT_EQ(Fine[3], RGB(0, 0, 192));
    EXPECT_EQ(Fine[124], clWhite);
}

TEST(Palettes, NamedPalettesInFieldOrder)
{
    const TColFelt P20 = NamedPalette20();
    ASSERT_EQ(P20.size(), 20u);
    EXPECT_EQ(P20[0], clBlack);
    EXPECT_EQ(P20[3], RGB(237, 28, 36));
    EXPECT_EQ(P20[19], RGB(200, 191, 231));
    const TColFelt P28 = NamedPalette28();
    ASSERT_EQ(P28.size(), 28u);
    EXPECT_EQ(P28[1], RGB(255, 251, 240));
    EXPECT_EQ(P28[27], RGB(0, 0, 128));
}

TEST(PaletteFile, RecordsAreLittleEndianAndStopAtTheFirstEmptyField)
{
    const TColFelt Colours = { RGB(0x11, 0x22, 0x33), clWhite, clBlack, clRed, clBlue, clNone, clLime };
    const QByteArray Data = PaletteFileBytes(Colours);
    // clNone at index 5 ends the data, so five 4-byte records, 20 bytes, and clLime after it is
    // not written.
    ASSERT_EQ(Data.size(), 20) << "five records before the empty field";
    EXPECT_EQ(Data.left(8), Records({ 0x11, 0x22, 0x33, 0x00, 0xFF, 0xFF, 0xFF, 0x00 }));
    EXPECT_EQ(PaletteFromBytes(Data), TColFelt(Colours.begin(), Colours.begin() + 5));
    // An empty first field writes nothing at all.
    EXPECT_TRUE(PaletteFileBytes({ clNone, clRed }).isEmpty());
}

TEST(PaletteFile, ReadingIgnoresAPartialRecordAndStopsAtTheLimit)
{
    EXPECT_EQ(
        PaletteFromBytes(Records({ 1, 2, 3, 0, 4, 5, 6, 0, 7 })), TColFelt({ RGB(1, 2, 3), RGB(4, 5, 6) }));
    EXPECT_TRUE(PaletteFromBytes(Records({ 1, 2, 3 })).empty());
    // 400 bytes would be 100 records, but the limit argument caps the result at 10, and a negative
    // limit gives none.
    EXPECT_EQ(PaletteFromBytes(QByteArray(400, '\0'), 10).size(), 10u);
    EXPECT_TRUE(PaletteFromBytes(QByteArray(400, '\0'), -5).empty());
}

TEST(PaletteFile, WritesAtomicallyAndReadsBack)
{
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("Mixed.pal"));
    const TColFelt Colours = { clRed, clLime, clBlue };
    QString Error;
    ASSERT_TRUE(WritePaletteFile(Name, Colours, &Error)) << Error.toStdString();
    QFile File(Name);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    // Each colour is written as red, green, blue and a zero byte, in table order.
    EXPECT_EQ(File.readAll(), Records({ 0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0 }));
    TColFelt Read;
    ASSERT_TRUE(ReadPaletteFile(Name, Read));
    EXPECT_EQ(Read, Colours);
}

TEST(PaletteFile, FailuresAreReported)
{
    QTemporaryDir Dir;
    TColFelt Read = { clRed };
    QString Error;
    EXPECT_FALSE(
        ReadPaletteFile(Dir.filePath(QStringLiteral("missing.pal")), Read, MaxPaletteFileColours, &Error));
    // A failed read leaves the table as it was and fills the error text.
    EXPECT_EQ(Read, TColFelt({ clRed })) << "a missing file changes nothing";
    EXPECT_FALSE(Error.isEmpty());
    Error.clear();
    // Writing into a folder that does not exist fails and reports an error.
    EXPECT_FALSE(WritePaletteFile(Dir.filePath(QStringLiteral("no/such/folder/x.pal")), { clRed }, &Error));
    EXPECT_FALSE(Error.isEmpty());
}

TEST(PaletteFile, AHugeFileGivesAtMostTheLimit)
{
    QTemporaryDir Dir;
    // An 8 MiB file of arbitrary bytes under a picture name still reads as a palette, so reading
    // does not check the file name or contents. The result stops at MaxPaletteFileColours.
    const QString Name = Dir.filePath(QStringLiteral("picture.bmp"));
    QFile File(Name);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(QByteArray(8 << 20, '\x7F'));
    File.close();
    TColFelt Read;
    ASSERT_TRUE(ReadPaletteFile(Name, Read));
    EXPECT_EQ(Read.size(), std::size_t(MaxPaletteFileColours));
}

TEST(PaletteFile, GridFollowsTheColourCount)
{
    const struct
    {
        int Count;
        int Columns;
        int Rows;
    } Cases[] = { { 0, 2, 2 }, { 3, 2, 2 }, { 4, 2, 2 }, { 5, 3, 2 }, { 16, 8, 2 }, { 17, 9, 2 },
        { 24, 12, 2 }, { 25, 10, 3 }, { 33, 11, 3 }, { 36, 12, 3 }, { 37, 10, 4 }, { 60, 15, 4 },
        { 61, 16, 4 }, { 64, 16, 4 }, { 1024, 16, 4 } };
    for (const auto& Case : Cases) {
        const TPaletteGrid Grid = PaletteGrid(Case.Count);
        EXPECT_EQ(Grid.Columns, Case.Columns) << Case.Count;
        EXPECT_EQ(Grid.Rows, Case.Rows) << Case.Count;
    }
}
