// The clips a copy keeps while "Gem klip" is on, with the cliché box: numbered after the clips
// that exist, shown in the cliché box at once, numbered from 1 again after the box deleted
// them all, and past four digits without a limit at 9999. The two boxes of the program
// share their transparency box.
#include "app/Main.h"
#include "lists/BibPan.h"
#include "lists/Gallery.h"
#include "lists/Kliche.h"
#include "picture/ImagePic.h"
#include "windows/SpmBox.h"

#include "MainWindowScope.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class ClipsTest : public ::testing::Test
{
protected:
    ClipsTest()
    {
        Main = std::make_unique<TMainform>();
        Main->CreateToolWindows();
        Main->Shared.gemKlip = true;
        QDir().mkpath(Main->KlipbordBib);
        TSpmform::AnswerHook = [](TSpmform&) { return mrYes; };
    }
    ~ClipsTest() override
    {
        TSpmform::AnswerHook = nullptr;
        Main.reset();
        ProcessDeletes();
    }

    QString Clip(const char* Name) const { return Main->KlipbordBib + u'/' + QString::fromLatin1(Name); }

    TMainWindowScope Scope;
    std::unique_ptr<TMainform> Main;
};

TEST_F(ClipsTest, ClipsFollowTheCounterAndTheClicheBoxShowsThem)
{
    for (const char* Name :
        { "Klip_0000.bmp", "Klip_0001.bmp", "Klip_0002.bmp", "Klip_0003.bmp", "Klip_0004.bmp" })
        ASSERT_TRUE(WriteBytes(Clip(Name), "x"));
    Main->KlipbordCount = Main->KlipbordsAntal(); // as at start-up
    TVimloform* Form = NewPictureWindow(*Main);
    ASSERT_TRUE(Form);
    TImagePic* Image = Main->ActiveImage();
    ASSERT_TRUE(Image->Copy());
    EXPECT_TRUE(QFileInfo::exists(Clip("Klip_0005.bmp")));
    TKlicheform& Box = *Main->Klicheform;
    EXPECT_EQ(Box.BibPanel->Bibliotek(), Main->KlipbordBib) << "the box shows the clips";
    EXPECT_EQ(Box.BibPanel->AntalIalt(), 6);

    // Deleting all moves them to the wastebasket (here: they are taken away by hand) and
    // the next clip is number 1.
    Box.DeleteAll();
    EXPECT_EQ(Scope.Shell->Trashed.size(), 6);
    for (const QString& Name : QDir(Main->KlipbordBib).entryList(QDir::Files))
        QFile::remove(Main->KlipbordBib + u'/' + Name);
    ASSERT_TRUE(Image->Copy());
    EXPECT_TRUE(QFileInfo::exists(Clip("Klip_0001.bmp")));
    EXPECT_FALSE(QFileInfo::exists(Clip("Klip_0000.bmp")));

    Main->KlipbordCount = 9999;
    ASSERT_TRUE(Image->Copy());
    EXPECT_TRUE(QFileInfo::exists(Clip("Klip_10000.bmp")));
}

TEST_F(ClipsTest, TheBoxesOfTheProgramShareTheirTransparency)
{
    Main->GalForm->EnsureBuilt();
    Main->Klicheform->EnsureBuilt();
    Main->GalForm->transCheck->setChecked(true);
    EXPECT_TRUE(Main->Klicheform->transCheck->isChecked());
    EXPECT_TRUE(Main->Shared.transInsert);
    Main->Klicheform->transCheck->setChecked(false);
    EXPECT_FALSE(Main->GalForm->transCheck->isChecked());
}

} // namespace
