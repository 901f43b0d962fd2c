// Replays the checked-in, minimised corpus of every fuzz target through the target itself, so
// that a fault a fuzzer once found stays mended. A target aborts when one of its own checks
// fails; the sanitizers of the test build catch the rest. Corpora: tests/fixtures/fuzz/<target>/.
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cstdint>

// Each target's entry point under a name of its own, so that all of them live in this test.
#define LLVMFuzzerTestOneInput FuzzReadBmp
#include "../../fuzz/ReadBmp.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput FuzzReadIco
#include "../../fuzz/ReadIco.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput FuzzReadJpeg
#include "../../fuzz/ReadJpeg.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput FuzzReadPng
#include "../../fuzz/ReadPng.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput FuzzReadSettings
#include "../../fuzz/ReadSettings.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput FuzzReadOpenFiles
#include "../../fuzz/ReadOpenFiles.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput FuzzReadMenuItems
#include "../../fuzz/ReadMenuItems.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput FuzzReadFavourites
#include "../../fuzz/ReadFavourites.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput FuzzReadProgItem
#include "../../fuzz/ReadProgItem.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput FuzzReadInformation
#include "../../fuzz/ReadInformation.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput FuzzReadLagerpal
#include "../../fuzz/ReadLagerpal.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput FuzzReadPal
#include "../../fuzz/ReadPal.cpp"
#undef LLVMFuzzerTestOneInput

namespace {

struct TTarget
{
    const char* Name;
    int (*Run)(const std::uint8_t* Data, std::size_t Size);
};

// Every fuzz/<Name>.cpp, by its name.
const TTarget Targets[] = {
    { "ReadBmp", FuzzReadBmp },
    { "ReadIco", FuzzReadIco },
    { "ReadJpeg", FuzzReadJpeg },
    { "ReadPng", FuzzReadPng },
    { "ReadSettings", FuzzReadSettings },
    { "ReadOpenFiles", FuzzReadOpenFiles },
    { "ReadMenuItems", FuzzReadMenuItems },
    { "ReadFavourites", FuzzReadFavourites },
    { "ReadProgItem", FuzzReadProgItem },
    { "ReadInformation", FuzzReadInformation },
    { "ReadLagerpal", FuzzReadLagerpal },
    { "ReadPal", FuzzReadPal },
};

QString FuzzFolder()
{
    return QStringLiteral(VIMLO_FUZZ_SOURCES);
}

} // namespace

TEST(FuzzCorpus, EveryTargetIsReplayed)
{
    // A target added to fuzz/ without its corpus and its line above would never be replayed.
    QStringList Names;
    for (const TTarget& Target : Targets)
        Names << QLatin1String(Target.Name) + QStringLiteral(".cpp");
    Names.sort();
    EXPECT_EQ(QDir(FuzzFolder()).entryList({ QStringLiteral("*.cpp") }, QDir::Files, QDir::Name), Names);
}

TEST(FuzzCorpus, EveryTargetRunsItsCorpusClean)
{
    for (const TTarget& Target : Targets) {
        const QDir Corpus(FixturePath(QStringLiteral("fuzz/") + QLatin1String(Target.Name)));
        const QStringList Inputs = Corpus.entryList(QDir::Files, QDir::Name);
        EXPECT_FALSE(Inputs.isEmpty()) << Target.Name << ": no corpus in " << Corpus.path().toStdString();
        for (const QString& Input : Inputs) {
            SCOPED_TRACE(Target.Name + (": " + Input.toStdString()));
            QFile File(Corpus.filePath(Input));
            ASSERT_TRUE(File.open(QIODevice::ReadOnly));
            const QByteArray Data = File.readAll();
            EXPECT_EQ(
                Target.Run(reinterpret_cast<const std::uint8_t*>(Data.constData()), std::size_t(Data.size())),
                0);
        }
    }
}
