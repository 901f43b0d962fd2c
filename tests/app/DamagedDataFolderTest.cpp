// The program survives its own data folder being damaged: every settings and list file missing,
// empty, garbled or unreadable at start gives the defaults, and the next close writes good
// files again (or says which it could not write).
#include "app/DataFolders.h"
#include "app/Main.h"
#include "app/Options.h"
#include "app/SettingsFiles.h"
#include "lists/MenuFiler.h"
#include "util/TextFiles.h"

#include "MainWindowScope.h"
#include "TestSupport.h"

#include <QDir>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <memory>

namespace {

enum class TDamage { Missing, Empty, Garbled, Unreadable };

const char* const DataFiles[] = { OptionsFile, ProgstringFile, OpenFilesFile, MenuItemsFile,
    FavoriteFilesFile, FavoriteFoldersFile, "Lagerpal.txt" };

// Bytes no writer of the program makes: control characters, broken UTF-8, very long lines,
// numbers out of every range.
QByteArray Garbage(quint32 Seed)
{
    QRandomGenerator Random(Seed);
    QByteArray Bytes;
    for (int I = 0; I < 5000; ++I)
        Bytes += char(Random.bounded(256));
    Bytes += "\r\n99999999999999999999999\r\n-1\r\n\xC3\r\n" + QByteArray(70000, 'x') + "\n|||\n";
    return Bytes;
}

void Damage(const QString& File, TDamage How, quint32 Seed)
{
    switch (How) {
    case TDamage::Missing:
        break;
    case TDamage::Empty:
        ASSERT_TRUE(WriteBytes(File, QByteArray()));
        break;
    case TDamage::Garbled:
        ASSERT_TRUE(WriteBytes(File, Garbage(Seed)));
        break;
    case TDamage::Unreadable:
        // A folder where the file should be: no one can read it as a file, not even root.
        ASSERT_TRUE(QDir().mkpath(File));
        break;
    }
}

class DamagedDataFolder : public ::testing::TestWithParam<TDamage>
{
};

} // namespace

TEST_P(DamagedDataFolder, StartGivesTheDefaultsAndTheNextCloseWritesGoodFiles)
{
    TMainWindowScope Scope;
    const QString Dir = Scope.Root.Path(QStringLiteral("Vimlo/anna"));
    ASSERT_TRUE(QDir().mkpath(Dir));
    quint32 Seed = 1;
    for (const char* Name : DataFiles)
        Damage(DataFile(Dir, Name), GetParam(), Seed++);

    auto Main = std::make_unique<TMainform>();
    Main->CreateToolWindows();
    Main->show();
    ProcessDeletes();
    EXPECT_EQ(Main->designName, QStringLiteral("Sky"));
    if (GetParam() != TDamage::Garbled) {
        EXPECT_EQ(Main->Opt.GBredde, 200);
        EXPECT_EQ(Main->Opt.Sprog, 0);
    }
    // The program works: a new picture can be made.
    Main->NewImage = true;
    ASSERT_NE(Main->CreatePictureWindow(), nullptr);
    Main->NewImage = false;
    Main->GForm->Image->SetModified(false);

    Scope.Messages->Requests.clear();
    ASSERT_TRUE(Main->close());
    if (GetParam() == TDamage::Unreadable) {
        // Nothing can be written where a folder stands; the close says so and goes on.
        EXPECT_FALSE(Scope.Messages->Requests.empty());
        return;
    }
    EXPECT_TRUE(Scope.Messages->Requests.empty());
    TOptions Opt;
    EXPECT_EQ(ReadOptions(DataFile(Dir, OptionsFile), QString(), Opt), TOptionsSource::User);
    bool Exists = false;
    const TProgSettings Settings = ReadProgSettings(DataFile(Dir, ProgstringFile), &Exists);
    EXPECT_TRUE(Exists);
    EXPECT_EQ(ReadBytes(DataFile(Dir, ProgstringFile)), EncodeTextLines(ProgSettingsToLines(Settings)));
    EXPECT_EQ(ReadBytes(DataFile(Dir, OpenFilesFile)), QByteArray());
    TReopenFiler Recent;
    Recent.SetItemfile(DataFile(Dir, MenuItemsFile));
    EXPECT_TRUE(Recent.HentReopenFiler());
    EXPECT_LE(Recent.Antal(), 10);
}

namespace {

std::string DamageName(const ::testing::TestParamInfo<TDamage>& Info)
{
    static const char* const Names[] = { "Missing", "Empty", "Garbled", "Unreadable" };
    return Names[int(Info.param)];
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Damages, DamagedDataFolder,
    ::testing::Values(TDamage::Missing, TDamage::Empty, TDamage::Garbled, TDamage::Unreadable), DamageName);
