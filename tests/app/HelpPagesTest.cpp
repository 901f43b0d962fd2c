// The shipped help pages: every page the program asks for exists in Danish and in English,
// no link or picture inside them is broken, and the shortcut page tells the program's keys.
//
// After changing the commands' keys, write the shortcut pages anew with
//   VIMLO_WRITE_HELP=1 ./build-test/tests/test_app_HelpPagesTest
#include "app/Main.h"
#include "app/ShortcutPage.h"
#include "platform/Folders.h"
#include "windows/toolprops/ToolPropUnit.h"

#include "MainWindowScope.h"
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Danish pages sit in this folder, and the English ones in its "en" subfolder.
QString HelpSource()
{
    return InstallDataSource() + QStringLiteral("/Vimlo/Programfiler/Information/Tekstfiler");
}

// Every page the program opens by name.
QStringList RequestedPages()
{
    // Collects the main window's help names, a fixed list of pages, and the tool-property topic
    // for each number from -1 to 300. Duplicates are dropped because several numbers may give the
    // same topic.
    QStringList Names = TMainform::HelpPageNames();
    Names << QStringLiteral("Velkommen") << QStringLiteral("Genvejstaster") << QStringLiteral("Palette")
          << QStringLiteral("Paletteboks") << QStringLiteral("Paletter") << QStringLiteral("Farveboks")
          << QStringLiteral("Redskabsfarverne") << QStringLiteral("Nyt") << QStringLiteral("Andre funktioner")
          << QStringLiteral("Egenskaber");
    for (int Nr = -1; Nr <= 300; ++Nr)
        Names << TTpform::InfoTopic(Nr);
    Names.removeDuplicates();
    return Names;
}

TEST(HelpPages, EveryPageTheProgramAsksForExistsInBothLanguages)
{
    for (const QString& Name : RequestedPages()) {
        EXPECT_TRUE(QFileInfo(HelpSource() + u'/' + Name + QStringLiteral(".html")).isFile())
            << Name.toStdString();
        EXPECT_TRUE(
            QFileInfo(HelpSource() + QStringLiteral("/en/") + Name + QStringLiteral(".html")).isFile())
            << Name.toStdString();
    }
    // Both languages have the same pages.
    const QStringList Danish = QDir(HelpSource()).entryList({ QStringLiteral("*.html") }, QDir::Files);
    const QStringList English
        = QDir(HelpSource() + QStringLiteral("/en")).entryList({ QStringLiteral("*.html") }, QDir::Files);
    // QDir lists names sorted, so equal lists mean the same file names exist in both languages.
    EXPECT_EQ(Danish, English);
}

TEST(HelpPages, NoLinkOrPictureIsBroken)
{
    const QString Root = QDir::cleanPath(HelpSource());
    // Group 1 is the attribute name and group 2 the quoted value.
    static const QRegularExpression Reference(QStringLiteral(R"re((href|src)="([^"]*)")re"));
    int Pages = 0;
    QDirIterator It(Root, { QStringLiteral("*.html") }, QDir::Files, QDirIterator::Subdirectories);
    while (It.hasNext()) {
        const QString Page = It.next();
        ++Pages;
        const QString Text = QString::fromUtf8(ReadBytes(Page));
        for (auto M = Reference.globalMatch(Text); M.hasNext();) {
            const auto Match = M.next();
            const QUrl Link(Match.captured(2));
            const std::string Where = (Page + QStringLiteral(": ") + Match.captured(2)).toStdString();
            // A link with a scheme must use https, and nothing more is checked for it. A link
            // without one is taken as a file relative to the page.
            if (!Link.scheme().isEmpty()) {
                EXPECT_TRUE(Link.scheme() == QStringLiteral("https")) << Where;
                continue;
            }
            // QUrl::path leaves out any "#..." fragment, so "Nyt.html#top" checks Nyt.html.
            // cleanPath folds "..", so a link that climbs out of the help folder fails the
            // startsWith check.
            const QString Target = QDir::cleanPath(QFileInfo(Page).path() + u'/' + Link.path());
            EXPECT_TRUE(Target.startsWith(Root + u'/')) << Where;
            EXPECT_TRUE(QFileInfo(Target).isFile()) << Where;
            if (Match.captured(1) == QStringLiteral("src")) {
                // Small, and narrow enough for the information window.
                EXPECT_LT(QFileInfo(Target).size(), 40 * 1024) << Where;
                EXPECT_LE(QImage(Target).width(), 540) << Where;
            }
        }
    }
    // Guards against a wrong or empty folder, where the loop would check nothing and every
    // expectation would pass.
    EXPECT_GT(Pages, 100);
}

TEST(HelpPages, TheShortcutPageTellsTheProgramsKeys)
{
    TMainWindowScope Scope;
    TMainform Main;
    // Danish first, then English from the "en" subfolder.
    for (const bool English : { false, true }) {
        const QString File = HelpSource() + (English ? QStringLiteral("/en") : QString())
            + QStringLiteral("/Genvejstaster.html");
        const QString Page = ShortcutPageHtml(Main.Actions(), English);
        // With the variable set, the page is written before it is read back, so the comparison
        // passes and the file on disk is refreshed.
        if (qEnvironmentVariableIsSet("VIMLO_WRITE_HELP")) {
            ASSERT_TRUE(WriteBytes(File, Page.toUtf8()));
        }
        EXPECT_EQ(QString::fromUtf8(ReadBytes(File)), Page)
            << "write the page anew (see the top of this file): " << File.toStdString();
        // Spot checks that at least two known keys appear in table cells.
        EXPECT_TRUE(Page.contains(QStringLiteral("<td>Ctrl+N</td>")));
        EXPECT_TRUE(Page.contains(QStringLiteral("<td>F1</td>")));
    }
}

} // namespace
