// The windows' one way into the program: a window built on a fake context with no main
// window, its place and docking described once, the notifications, and the rule that no
// window, control or picture file reaches for the main window's header.
#include "app/Options.h"
#include "windows/FarveBox.h"
#include "windows/SorterUnit.h"
#include "windows/TekstUnit.h"

#include "FakeWindowContext.h"
#include "TestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

TEST(WindowContextTest, ColourBoxIsBuiltWithoutAMainWindow)
{
    TFakeWindowContext Context;
    Context.Options.FBoxX = 123;
    Context.Options.FBoxY = 45;
    Context.Options.ColDock = false;
    TFarveform Box(Context);
    EXPECT_EQ(Box.parentWidget(), Context.DialogParent());
    EXPECT_EQ(Box.windowTitle(), QStringLiteral("Farveboks"));
    EXPECT_EQ(Box.Left(), 123);
    EXPECT_EQ(Box.Top(), 45);

    // Floats while the options say so; docks into the dock panel when they say dock.
    Box.setDrop();
    EXPECT_TRUE(Context.Docked.empty());
    Context.Options.ColDock = true;
    Box.setDrop();
    ASSERT_EQ(Context.Docked.size(), 1u);
    EXPECT_EQ(Context.Docked[0].Window, &Box);
    EXPECT_EQ(Context.Docked[0].Panel, TDockPanel::dropbog);
    EXPECT_TRUE(Box.Docked());
    Context.Options.ColDock = false;
    Box.setDrop();
    EXPECT_FALSE(Box.Docked());
}

TEST(WindowContextTest, PlaceIsStoredOnlyWhileFloating)
{
    TFakeWindowContext Context;
    Context.Options.FBoxVis = false;
    TFarveform Box(Context);
    EXPECT_FALSE(Box.ShownAtStart());
    Box.SetLeftTop(200, 150);
    Box.ShowWindow();
    Box.StorePlace();
    EXPECT_TRUE(Context.Options.FBoxVis);
    EXPECT_TRUE(Box.ShownAtStart());
    EXPECT_EQ(Context.Options.FBoxX, Box.Left());
    EXPECT_EQ(Context.Options.FBoxY, Box.Top());

    // Docked, the window's place is the page's: the floating place in the options stays.
    const int X = Context.Options.FBoxX;
    Box.SetDocked(true);
    Box.move(1, 1);
    Box.HideWindow();
    Box.StorePlace();
    EXPECT_EQ(Context.Options.FBoxX, X);
    EXPECT_FALSE(Context.Options.FBoxVis);
}

TEST(WindowContextTest, StartShowRules)
{
    TFakeWindowContext Context;
    Context.Options.SorVis = true; // kept at close, but the sort dialog never opens at start
    Context.Options.Tbvis = true;
    TSortform Sort(Context);
    TTekstform Text(Context);
    EXPECT_FALSE(Sort.ShownAtStart());
    EXPECT_TRUE(Text.ShownAtStart());
    Context.Options.Tbvis = false;
    EXPECT_FALSE(Text.ShownAtStart());
}

TEST(WindowContextTest, NotificationsReachLivingSubscribersInOrder)
{
    TFakeWindowContext Context;
    QStringList Heard;
    auto First = std::make_unique<QObject>();
    QObject Second;
    Context.Subscribe(
        TContextEvent::ActivePictureChanged, First.get(), [&] { Heard << QStringLiteral("first"); });
    Context.Subscribe(
        TContextEvent::ActivePictureChanged, &Second, [&] { Heard << QStringLiteral("second"); });
    Context.Subscribe(TContextEvent::LanguageChanged, &Second, [&] { Heard << QStringLiteral("language"); });
    Context.SetActive(nullptr);
    EXPECT_EQ(Heard, (QStringList { QStringLiteral("first"), QStringLiteral("second") }));

    // A subscriber gone is not called; one that subscribes while being told is told next time.
    Heard.clear();
    First.reset();
    Context.Subscribe(TContextEvent::LookChanged, &Second, [&] {
        Heard << QStringLiteral("look");
        Context.Subscribe(TContextEvent::LookChanged, &Second, [&] { Heard << QStringLiteral("late"); });
    });
    Context.Notify(TContextEvent::ActivePictureChanged);
    Context.Notify(TContextEvent::LookChanged);
    EXPECT_EQ(Heard, (QStringList { QStringLiteral("second"), QStringLiteral("look") }));
    Context.Notify(TContextEvent::LanguageChanged);
    EXPECT_EQ(Heard.last(), QStringLiteral("language"));
}

TEST(WindowContextTest, OnlyTheApplicationIncludesTheMainWindow)
{
    const QString Src = FixturePath(QStringLiteral("../../src"));
    const QRegularExpression Include(QStringLiteral(R"(#\s*include\s*["<]app/Main\.h[">])"));
    QStringList Offenders;
    int Read = 0;
    for (const char* Folder : { "windows", "lists", "picture", "controls", "util", "platform" }) {
        QDirIterator It(Src + u'/' + QString::fromLatin1(Folder),
            { QStringLiteral("*.h"), QStringLiteral("*.cpp") }, QDir::Files, QDirIterator::Subdirectories);
        while (It.hasNext()) {
            QFile File(It.next());
            ASSERT_TRUE(File.open(QIODevice::ReadOnly)) << File.fileName().toStdString();
            ++Read;
            if (Include.match(QString::fromUtf8(File.readAll())).hasMatch())
                Offenders << File.fileName();
        }
    }
    EXPECT_GT(Read, 50) << "the source tree was not found at " << Src.toStdString();
    EXPECT_TRUE(Offenders.isEmpty()) << Offenders.join(u'\n').toStdString();
}

} // namespace
