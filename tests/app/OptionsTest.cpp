/*
 * Checks the fixed-size options record. OptionsToBytes must match a known default record byte for
 * byte, an arbitrary pattern must survive OptionsFromBytes and back, single fields must sit at
 * their offsets, and accessors must replace unusable raw values with defaults. A fixture built on
 * TRootScope then tests where the options files live and the order in which ReadOptions tries the
 * user file, the fallback file and the built-in defaults. It also checks that WriteOptions touches
 * only the user file. Byte helpers build whole records, so most expectations compare complete
 * QByteArrays.
 */
#include "app/Options.h"

#include "RootScope.h"

#include <gtest/gtest.h>

namespace {

// The record a first start without any options file uses.
const QByteArray DefaultRecord("\x01\x01\x01\x01\x01\x01\x01\x01\x00\x00\x00\x00\xC8\x00\x00\x00"
                               "\xC8\x00\x00\x00\x0C\x00\x00\x00\x0C\x00\x00\x00\x00\x00\x00\x00"
                               "\x01\x01\x01\x01\x00\x01\x00\x01\x01\x00\x01\x00\x00\x00\x00\x00"
                               "\x08\x00\x00\x00\x10\x00\x00\x00\x01\x00\x00\x00\x64\x01\x01\x00"
                               "\xFA\x00\x00\x00\xFA\x00\x00\x00\x4C\x04\x00\x00\xE8\x03\x00\x00"
                               "\x64\x00\x00\x00\x64\x00\x00\x00\xD1\x01\x00\x00\xD4\x00\x00\x00"
                               "\x03\x00\x00\x00\x01\x00\x00\x00\x78\x00\x00\x00\x78\x00\x00\x00"
                               "\xC8\x00\x00\x00\xC8\x00\x00\x00\xD1\x01\x00\x00\xD4\x00\x00\x00"
                               "\x03\x00\x00\x00\x01\x00\x00\x00\x2C\x01\x00\x00\x2C\x01\x00\x00"
                               "\x01\x00\x00\x00\x32\x00\x00\x00\x2C\x01\x00\x00\xC8\x00\x00\x00"
                               "\x2C\x01\x00\x00\x24\x00\x00\x00\x24\x00\x00\x00\xC8\x00\x00\x00"
                               "\xC8\x00\x00\x00\xC8\x00\x00\x00\xC8\x00\x00\x00\x2C\x01\x00\x00"
                               "\xC8\x00\x00\x00\xC8\x00\x00\x00\xC8\x00\x00\x00\xAF\x01\x00\x00"
                               "\x12\x01\x00\x00\xB4\x00\x00\x00\x31\x00\x00\x00\xC8\x00\x00\x00"
                               "\xC8\x00\x00\x00\xC8\x00\x00\x00\xC8\x00\x00\x00\xC8\x00\x00\x00"
                               "\xC8\x00\x00\x00\xC8\x00\x00\x00\xC8\x00\x00\x00\xC8\x00\x00\x00"
                               "\xC8\x00\x00\x00\xC8\x00\x00\x00\xC8\x00\x00\x00\x80\x80\x80\x00"
                               "\xFF\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x01\x00\x01"
                               "\x01\x01\x01\x00",
    OptionsRecordSize);

// A record as another close would leave it: every byte different from its neighbours,
// padding that is not zero, Booleans of 2, and the dock flags at 0.
QByteArray PatternRecord()
{
    // Starts from OptionsRecordSize zero bytes, so the result always has exactly the record's
    // length.
    QByteArray Data(OptionsRecordSize, '\0');
    for (int I = 0; I < OptionsRecordSize; ++I)
        Data[I] = char((I * 37 + 11) & 0xFF);
    // These are the dock flag bytes listed in DockOffsets, cleared so the tests can show that
    // reading turns them on.
    Data[39] = Data[40] = Data[42] = 0;
    return Data;
}

// Puts a little-endian 32-bit value into a record.
void Put32(QByteArray& Data, int Offset, quint32 Value)
{
    for (int I = 0; I < 4; ++I)
        Data[Offset + I] = char((Value >> (8 * I)) & 0xFF);
}

// Where the dock flags ColDock, ObjDock and KlicheDock stand; reading always sets them.
constexpr int DockOffsets[] = { 39, 40, 42 };

// Gives what OptionsToBytes returns after ReadOptions, because reading forces bytes 39, 40 and 42
// to 1. Data is taken by value, so the caller's record stays as it was.
QByteArray WithDockFlagsSet(QByteArray Data)
{
    for (const int Offset : DockOffsets)
        Data[Offset] = 1;
    return Data;
}

} // namespace

TEST(Options, TheDefaultRecordHasEveryFieldAtItsOffset)
{
    // A default-constructed TOptions must serialise to exactly DefaultRecord, so every default and
    // offset is checked at once; the byte index in the message locates a mismatch.
    const QByteArray Bytes = OptionsToBytes(TOptions());
    ASSERT_EQ(Bytes.size(), OptionsRecordSize);
    for (int I = 0; I < OptionsRecordSize; ++I)
        EXPECT_EQ(quint8(Bytes[I]), quint8(DefaultRecord[I])) << "byte " << I;
}

TEST(Options, AReadAndWriteGivesBackTheSameBytes)
{
    // The pattern has non-zero padding and odd Boolean bytes, so equality after the round trip
    // shows these bytes are kept as read, not rebuilt from the field values.
    const QByteArray Original = PatternRecord();
    TOptions Opt;
    ASSERT_TRUE(OptionsFromBytes(Original, Opt));
    EXPECT_EQ(OptionsToBytes(Opt), Original);

    // A Boolean byte of 2 still means True, and assigning stores 1.
    EXPECT_EQ(Opt.HentPics.Raw(), 11);
    EXPECT_TRUE(Opt.HentPics);
    // Assigning replaces the raw byte, so the 11 is gone after the first assignment.
    Opt.HentPics = false;
    EXPECT_EQ(OptionsToBytes(Opt)[0], '\0');
    Opt.HentPics = true;
    EXPECT_EQ(OptionsToBytes(Opt)[0], '\1');
}

TEST(Options, FieldsAreReadFromTheirOffsets)
{
    // Each value below is placed at its field's offset in an otherwise default record, then
    // checked through the typed field.
    QByteArray Data = DefaultRecord;
    Put32(Data, 12, 640); // GBredde
    // 0xFFFFFFF6 is the 32-bit two's complement of -10, so this field must be read as signed.
    Put32(Data, 24, 0xFFFFFFF6); // GMargenV -10
    Data[44] = 1; // Sprog
    Data[60] = 75; // JPGkvali
    Put32(Data, 64, 0xFFFFFF38); // MainX -200 (a second screen at the left)
    // The high byte is set here, and the value must come back as clBtnFace, so colour fields keep
    // all 32 bits.
    Put32(Data, 268, 0xFF00000F); // GridCol: the system's button face
    Put32(Data, 280, 0x00123456); // PalSelFarve
    Data[284] = 4; // ColRArt
    Data[288] = 0; // PladsRed
    TOptions Opt;
    ASSERT_TRUE(OptionsFromBytes(Data, Opt));
    EXPECT_EQ(Opt.GBredde, 640);
    EXPECT_EQ(Opt.GMargenV, -10);
    EXPECT_EQ(Opt.Sprog, 1);
    EXPECT_EQ(Opt.JPGkvali, 75);
    EXPECT_EQ(Opt.MainX, -200);
    EXPECT_EQ(Opt.GridCol, clBtnFace);
    EXPECT_EQ(Opt.PalSelFarve, 0x00123456);
    EXPECT_EQ(Opt.ColRArt, 4);
    EXPECT_EQ(Opt.PladsRed, 0);
    // Writing must reproduce the modified record, so each changed field is also written at the
    // offset it was read from.
    EXPECT_EQ(OptionsToBytes(Opt), Data);
}

TEST(Options, AShortRecordIsNotRead)
{
    TOptions Opt;
    Opt.GBredde = 77;
    // A record one byte short is already rejected, and so is an empty array.
    EXPECT_FALSE(OptionsFromBytes(PatternRecord().left(OptionsRecordSize - 1), Opt));
    EXPECT_FALSE(OptionsFromBytes(QByteArray(), Opt));
    // A rejected read leaves the target untouched: the 77 survives both failed calls.
    EXPECT_EQ(Opt.GBredde, 77);
}

TEST(Options, ValuesThatCannotBeUsedGiveTheirDefaults)
{
    TOptions Opt;
    // Each table pairs a raw stored value with what the accessor must return for it.
    const struct
    {
        std::int32_t Size;
        int Used;
    } Sizes[] = { { 640, 640 }, { 1, 1 }, { 0, 200 }, { -5, 200 } };
    // Sizes above zero are used as stored, even 1; zero and negative sizes give the default of
    // 200.
    for (const auto& Case : Sizes) {
        Opt.GBredde = Opt.GHojde = Case.Size;
        EXPECT_EQ(Opt.NewPictureWidth(), Case.Used) << Case.Size;
        EXPECT_EQ(Opt.NewPictureHeight(), Case.Used) << Case.Size;
        // The static UsableSize, given a default of 200, must agree with both picture-size
        // accessors.
        EXPECT_EQ(TOptions::UsableSize(Case.Size, 200), Case.Used) << Case.Size;
    }
    const struct
    {
        std::uint8_t Quality;
        int Used;
    } Qualities[] = { { 1, 1 }, { 100, 100 }, { 0, 100 }, { 101, 100 }, { 255, 100 } };
    // JpegQuality keeps 1 to 100 and answers 100 for 0 and for anything above 100, such as 101 and
    // 255.
    for (const auto& Case : Qualities) {
        Opt.JPGkvali = Case.Quality;
        EXPECT_EQ(Opt.JpegQuality(), Case.Used) << int(Case.Quality);
    }
    const struct
    {
        std::uint8_t Sprog;
        bool English;
    } Languages[] = { { 0, false }, { 1, true }, { 2, false }, { 255, false } };
    // Only a raw Sprog of 1 counts as English; 0, 2 and 255 do not.
    for (const auto& Case : Languages) {
        Opt.Sprog = Case.Sprog;
        EXPECT_EQ(Opt.English(), Case.English) << int(Case.Sprog);
    }
    const struct
    {
        std::uint8_t Raw;
        TRammeXType PanelStyle, PanelReaction, ButtonStyle;
    } Frames[] = {
        { 0, rtIngen, rtIngen, rtIngen },
        { 1, rtUd, rtUd, rtUd },
        { 2, rtInd, rtUd, rtInd },
        { 3, rtInd, rtUd, rtRifletUd },
        { 4, rtInd, rtUd, rtRifletInd },
        { 5, rtInd, rtUd, rtIngen },
    };
    // Raw 0 maps every style to rtIngen and 1 maps every style to rtUd. From 2 to 5 the colour
    // panel is rtInd with reaction rtUd, and only the button style follows the raw value, ending
    // at rtIngen for 5.
    for (const auto& Case : Frames) {
        Opt.ColRArt = Opt.ColRRo = Opt.KnapArt = Opt.KnapRo = Case.Raw;
        EXPECT_EQ(Opt.ColourPanelStyle(), Case.PanelStyle) << int(Case.Raw);
        EXPECT_EQ(Opt.ColourPanelReaction(), Case.PanelReaction) << int(Case.Raw);
        EXPECT_EQ(Opt.ButtonStyle(), Case.ButtonStyle) << int(Case.Raw);
        // ButtonReaction equals ButtonStyle except for 5, where the style is rtIngen but the
        // reaction is rtUd.
        EXPECT_EQ(Opt.ButtonReaction(), Case.Raw == 5 ? rtUd : Case.ButtonStyle) << int(Case.Raw);
        // The odd value stays in the record.
        EXPECT_EQ(quint8(OptionsToBytes(Opt)[284]), Case.Raw);
    }
    // LimitJpegQuality clamps into 1 to 100 instead of substituting a default, so 0 becomes 1
    // here, where JpegQuality gives 100.
    EXPECT_EQ(TOptions::LimitJpegQuality(300), 100);
    EXPECT_EQ(TOptions::LimitJpegQuality(0), 1);
    EXPECT_EQ(TOptions::LimitJpegQuality(55), 55);
}

class OptionsFileTest : public ::testing::Test
{
protected:
    // Without a valid root none of the paths below would point anywhere usable, so the fixture
    // stops early.
    void SetUp() override { ASSERT_TRUE(FRoot.IsValid()); }

    // The user's data folder under the root; OptionsFileName builds the file path from it.
    QString Dir() const { return FRoot.Path(QStringLiteral("Vimlo/anna")); }
    QString UserFile() const { return OptionsFileName(Dir()); }

    TRootScope FRoot;
};

TEST_F(OptionsFileTest, TheFilesLiveInTheDataFolderAndUnderTheFallbackFolder)
{
    // The user file is OptionsMDI.opt directly in the data folder; the fallback has the same name
    // in a fixed folder under the root.
    EXPECT_EQ(UserFile(), FRoot.Path(QStringLiteral("Vimlo/anna/OptionsMDI.opt")));
    EXPECT_EQ(
        FallbackOptionsFileName(), FRoot.Path(QStringLiteral("Vimlomappe/Programfiler/OptionsMDI.opt")));
}

TEST_F(OptionsFileTest, TheUserFileThenTheFallbackThenTheDefaults)
{
    QByteArray User = PatternRecord();
    QByteArray Fallback = DefaultRecord;
    Put32(Fallback, 12, 321);
    // Short is only 100 bytes, too few to be read, so it acts like a missing file.
    const QByteArray Short = User.left(100);
    // Long is the whole pattern plus 13 more bytes; the expected result shows that only the
    // leading record is read.
    const QByteArray Long = User + QByteArray("second record", 13);
    const struct
    {
        const char* Name;
        const QByteArray* UserData; // null: no file
        const QByteArray* FallbackData; // null: no file
        TOptionsSource Source;
        QByteArray Expected;
    } Cases[] = {
        { "both files", &User, &Fallback, TOptionsSource::User, WithDockFlagsSet(User) },
        { "a longer user file", &Long, nullptr, TOptionsSource::User, WithDockFlagsSet(User) },
        { "only the fallback", nullptr, &Fallback, TOptionsSource::Fallback, Fallback },
        { "a short user file", &Short, &Fallback, TOptionsSource::Fallback, Fallback },
        { "no file", nullptr, nullptr, TOptionsSource::Defaults, DefaultRecord },
        { "short files", &Short, &Short, TOptionsSource::Defaults, DefaultRecord },
    };
    // Both files are removed before each case, so no file from an earlier case can be read.
    for (const auto& Case : Cases) {
        QFile::remove(UserFile());
        QFile::remove(FallbackOptionsFileName());
        if (Case.UserData) {
            ASSERT_TRUE(WriteBytes(UserFile(), *Case.UserData));
        }
        if (Case.FallbackData) {
            ASSERT_TRUE(WriteBytes(FallbackOptionsFileName(), *Case.FallbackData));
        }
        TOptions Opt;
        Opt.GBredde = 999; // every field is replaced, also by the defaults
        // A user file at least a record long wins. A short one is skipped for the fallback, and
        // with neither readable the defaults are used.
        EXPECT_EQ(ReadOptions(Dir(), Opt), Case.Source) << Case.Name;
        // The fallback and default records already hold 1 in the dock bytes, so only the user
        // cases need WithDockFlagsSet.
        EXPECT_EQ(OptionsToBytes(Opt), Case.Expected) << Case.Name;
        EXPECT_TRUE(Opt.ColDock && Opt.ObjDock && Opt.KlicheDock) << Case.Name;
    }
}

TEST_F(OptionsFileTest, AFolderInPlaceOfTheUserFileCountsAsMissing)
{
    // mkpath makes a directory at the user file's path, so the name exists but is no readable
    // file.
    ASSERT_TRUE(QDir().mkpath(UserFile()));
    QByteArray Fallback = DefaultRecord;
    // Byte 44 is Sprog, so English() being true shows that the options came from the fallback.
    Fallback[44] = 1;
    ASSERT_TRUE(WriteBytes(FallbackOptionsFileName(), Fallback));
    TOptions Opt;
    EXPECT_EQ(ReadOptions(Dir(), Opt), TOptionsSource::Fallback);
    EXPECT_TRUE(Opt.English());
}

TEST_F(OptionsFileTest, WritingGivesTheWholeRecordAndNeverTouchesTheFallback)
{
    const QByteArray Fallback = PatternRecord();
    ASSERT_TRUE(WriteBytes(FallbackOptionsFileName(), Fallback));
    TOptions Opt;
    // No user file exists yet, so this read takes the fallback pattern with the dock flags forced
    // on.
    ReadOptions(Dir(), Opt);
    Opt.MainW = 1234;
    // Writing into a missing folder fails, as the last test shows, so the data folder is made
    // first.
    ASSERT_TRUE(QDir().mkpath(Dir()));
    QString Error;
    ASSERT_TRUE(WriteOptions(UserFile(), Opt, &Error)) << Error.toStdString();

    QByteArray Expected = WithDockFlagsSet(Fallback);
    // MainW is stored at offset 72, so only those four bytes differ from the record that was read.
    Put32(Expected, 72, 1234);
    EXPECT_EQ(ReadBytes(UserFile()), Expected);
    // The fallback keeps its original bytes, including its zero dock flags.
    EXPECT_EQ(ReadBytes(FallbackOptionsFileName()), Fallback);

    // The next start reads back exactly what was written.
    TOptions Again;
    // The written file is full length, so it is now taken as the user source.
    EXPECT_EQ(ReadOptions(Dir(), Again), TOptionsSource::User);
    EXPECT_EQ(OptionsToBytes(Again), Expected);
}

TEST_F(OptionsFileTest, AFailedWriteIsReported)
{
    QString Error;
    EXPECT_FALSE(
        WriteOptions(FRoot.Path(QStringLiteral("no/such/folder/OptionsMDI.opt")), TOptions(), &Error));
    EXPECT_FALSE(Error.isEmpty());
}
