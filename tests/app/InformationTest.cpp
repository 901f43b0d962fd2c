// The information window on a context of its own: the history and its buttons, the pages in
// both languages, links inside and outside the help folder, and Information.txt.
#include "app/Information.h"
#include "platform/Messages.h"
#include "platform/Shell.h"

#include "TestSupport.h"
#include "windows/FakeWindowContext.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Records the addresses the desktop is asked to open.
class TUrlShell : public TShellServices
{
public:
    // OpenUrl records every address in the order it is asked for and reports success, so a test
    // can compare Urls with the exact list of addresses FollowLink handed to the desktop.
    bool OpenUrl(const QString& Url) override
    {
        Urls << Url;
        return true;
    }
    // The remaining services record nothing: opening a folder and starting a program report
    // success, while the wastebasket and the wallpaper report failure.
    bool OpenFolder(const QString&) override { return true; }
    bool StartProgram(const QString&, const QStringList&, QString*) override { return true; }
    bool MoveToTrash(const QString&, QString*) override { return false; }
    bool SetWallpaper(const QString&, QString*) override { return false; }
    void AddToRecentDocuments(const QString&) override { }
    // Every address passed to OpenUrl, in call order; the link test clears it before each case so
    // each check sees only that case's request.
    QStringList Urls;
};

// Each test gets a fake window context whose help folder holds three Danish pages at its top and
// an English Nyt.html under en/, plus a fresh information form made after those pages exist.
class InformationTest : public ::testing::Test
{
protected:
    InformationTest()
    {
        // The recording shell is installed before the form is made; the raw pointer lets the tests
        // read Urls while the shell service owns the object, and the service that was there before
        // is kept so it can be restored.
        auto NewShell = std::make_unique<TUrlShell>();
        Shell = NewShell.get();
        FOldShell = SetShellServices(std::move(NewShell));
        // Nyt.html carries a relative link to Egenskaber.html, so following a link inside the help
        // folder can be checked from a real page.
        Page(QStringLiteral("Nyt.html"),
            QStringLiteral("<p>Nyt billede</p><a href=\"Egenskaber.html\">E</a>"));
        Page(QStringLiteral("Egenskaber.html"), QStringLiteral("<p>Egenskaber</p>"));
        Page(QStringLiteral("Fokus.html"), QStringLiteral("<p>Fokus</p>"));
        // Only Nyt.html has an English twin, which lets the language test see both an English page
        // and the fall back to the Danish one for Fokus.html.
        Page(QStringLiteral("en/Nyt.html"), QStringLiteral("<p>New picture</p>"));
        // The form is made last, so the pages and the recording shell are already in place when it
        // is built.
        Form = std::make_unique<TinformationsForm>(Context);
    }
    ~InformationTest() override
    {
        // The form is destroyed while the recording shell is still installed, and only after that
        // is the earlier shell service put back.
        Form.reset();
        SetShellServices(std::move(FOldShell));
    }

    // Writes Name below the context's help folder, making any subfolder such as en/ first, and
    // wraps Body in a minimal html and body document stored as UTF-8.
    void Page(const QString& Name, const QString& Body)
    {
        const QString Path = Context.Folder(TProgramFolder::Help) + u'/' + Name;
        QDir().mkpath(QFileInfo(Path).path());
        WriteBytes(Path, (QStringLiteral("<html><body>") + Body + QStringLiteral("</body></html>")).toUtf8());
    }
    // The browser's plain text, trimmed, so the checks compare page content without the whitespace
    // around it.
    QString Shown() const { return Form->Web()->toPlainText().trimmed(); }
    // The enabled state of the five history actions together; the defaulted equality lets one
    // check cover every button at once.
    struct TEnabled
    {
        bool First, Back, Forward, Last, Clear;
        bool operator==(const TEnabled&) const = default;
    };
    TEnabled Enabled() const
    {
        return { Form->aFirst()->isEnabled(), Form->aBack()->isEnabled(), Form->aForward()->isEnabled(),
            Form->aLast()->isEnabled(), Form->aHisClear()->isEnabled() };
    }

    TFakeWindowContext Context;
    // Scripted message boxes for the whole test; the failed-write test reads the recorded requests
    // back through MessageService().
    TMessageServiceScope MessageScope { std::make_unique<TScriptedMessageService>() };
    // Not owned: the shell service holds the object, and the pointer stays valid until the
    // destructor restores the old service.
    TUrlShell* Shell = nullptr;
    std::unique_ptr<TinformationsForm> Form;

private:
    // The shell service that was installed before the test, restored by the destructor.
    std::unique_ptr<TShellServices> FOldShell;
};

// Loading Nyt, Egenskaber, Nyt: the second Nyt removes its earlier entry and is appended again, so
// two entries remain, urlIndex is 1, the last one, and the clear button's text counts 2.
TEST_F(InformationTest, APageVisitedAgainMovesToTheEndOfTheHistory)
{
    for (const char* Name : { "Nyt", "Egenskaber", "Nyt" })
        Form->HelpInfoNew(QString::fromLatin1(Name));
    EXPECT_EQ(Form->urlSL, (QStringList { QStringLiteral("Egenskaber.html"), QStringLiteral("Nyt.html") }));
    EXPECT_EQ(Form->urlIndex, 1);
    EXPECT_EQ(Form->aHisClear()->text(), QStringLiteral("Nulstil: 2"));
    EXPECT_TRUE(Form->Visible());
    EXPECT_TRUE(Shown().startsWith(QStringLiteral("Nyt billede")));
    // The same page in other letter case is the same entry.
    Form->LoadHjemmeside(QStringLiteral("egenskaber.html"));
    // Still two entries after the lower-case load, so egenskaber.html matched the existing
    // Egenskaber.html entry instead of adding a third.
    EXPECT_EQ(Form->urlSL.size(), 2);
}

// Three pages loaded directly fill the history; every move afterwards shows its page and only
// changes urlIndex, never the contents of urlSL.
TEST_F(InformationTest, HistoryMovesShowTheirPageWithoutAddingIt)
{
    Form->LoadHjemmeside(QStringLiteral("Nyt.html"));
    // With a single entry every button is off, the clear button included.
    EXPECT_EQ(Enabled(), (TEnabled { false, false, false, false, false })) << "one entry";
    Form->LoadHjemmeside(QStringLiteral("Egenskaber.html"));
    Form->LoadHjemmeside(QStringLiteral("Fokus.html"));
    // At the last of three entries First and Back are on, Forward and Last are off, and the clear
    // button is on.
    EXPECT_EQ(Enabled(), (TEnabled { true, true, false, false, true }));

    Form->aBack()->trigger();
    EXPECT_EQ(Form->urlIndex, 1);
    EXPECT_EQ(Shown(), QStringLiteral("Egenskaber"));
    EXPECT_EQ(Form->urlSL.size(), 3);
    // At index 1 of 3 there are entries on both sides, so every button is on.
    EXPECT_EQ(Enabled(), (TEnabled { true, true, true, true, true }));

    Form->aFirst()->trigger();
    EXPECT_EQ(Form->urlIndex, 0);
    EXPECT_TRUE(Shown().startsWith(QStringLiteral("Nyt billede")));
    // At index 0 First and Back turn off while Forward and Last stay on.
    EXPECT_EQ(Enabled(), (TEnabled { false, false, true, true, true }));

    Form->aForward()->trigger();
    EXPECT_EQ(Shown(), QStringLiteral("Egenskaber"));
    Form->aLast()->trigger();
    EXPECT_EQ(Form->urlIndex, 2);
    EXPECT_EQ(Shown(), QStringLiteral("Fokus"));
    EXPECT_EQ(Form->urlSL,
        (QStringList {
            QStringLiteral("Nyt.html"), QStringLiteral("Egenskaber.html"), QStringLiteral("Fokus.html") }));

    // A new page after a move back is added at the end.
    Form->aFirst()->trigger();
    // Fokus.html is already the last entry, so loading it from index 0 leaves three entries and
    // puts the index at 2, the end.
    Form->LoadHjemmeside(QStringLiteral("Fokus.html"));
    EXPECT_EQ(Form->urlIndex, 2);

    // Clearing empties the list, sets urlIndex to -1, resets the counter text to 0 and disables
    // all five buttons.
    Form->aHisClear()->trigger();
    EXPECT_TRUE(Form->urlSL.isEmpty());
    EXPECT_EQ(Form->urlIndex, -1);
    EXPECT_EQ(Form->aHisClear()->text(), QStringLiteral("Nulstil: 0"));
    EXPECT_EQ(Enabled(), (TEnabled { false, false, false, false, false }));
}

// A page that is not in the help folder is reported inside the window, naming the file, while the
// history keeps only the page loaded before it.
TEST_F(InformationTest, AMissingPageIsToldInTheWindowAndNotKept)
{
    Form->LoadHjemmeside(QStringLiteral("Nyt.html"));
    Form->LoadHjemmeside(QStringLiteral("Findes ikke.html"));
    EXPECT_TRUE(Shown().contains(QStringLiteral("Siden blev ikke fundet")));
    EXPECT_TRUE(Shown().contains(QStringLiteral("Findes ikke.html")));
    EXPECT_EQ(Form->urlSL, QStringList { QStringLiteral("Nyt.html") });
}

TEST_F(InformationTest, EnglishPagesStandBesideTheDanishOnes)
{
    // Setting English after the form was made is enough for the next load to pick the page under
    // en/.
    Context.English = true;
    Form->LoadHjemmeside(QStringLiteral("Nyt.html"));
    EXPECT_EQ(Shown(), QStringLiteral("New picture"));
    // No English page: the Danish one.
    Form->LoadHjemmeside(QStringLiteral("Fokus.html"));
    EXPECT_EQ(Shown(), QStringLiteral("Fokus"));
    // The language switch shows the page again in the new language, keeping the history.
    Form->LoadHjemmeside(QStringLiteral("Nyt.html"));
    // The LanguageChanged event shows the current page, Nyt.html, again in Danish; the history is
    // unchanged: Fokus.html, then Nyt.html, which moved to the end on its second load.
    Context.English = false;
    Context.Notify(TContextEvent::LanguageChanged);
    EXPECT_TRUE(Shown().startsWith(QStringLiteral("Nyt billede")));
    EXPECT_EQ(Form->urlSL, (QStringList { QStringLiteral("Fokus.html"), QStringLiteral("Nyt.html") }));
}

// A relative link inside the help folder loads as a new history entry; every other link leaves the
// history at two entries, and only the web and mail addresses are handed to the desktop.
TEST_F(InformationTest, LinksInsideTheHelpFolderOpenHereOthersInTheDesktop)
{
    Form->LoadHjemmeside(QStringLiteral("Nyt.html"));
    Form->FollowLink(QUrl(QStringLiteral("Egenskaber.html")));
    EXPECT_EQ(Shown(), QStringLiteral("Egenskaber"));
    EXPECT_EQ(Form->urlSL.last(), QStringLiteral("Egenskaber.html"));

    const struct
    {
        const char* Link;
        const char* Desktop; // what the desktop is asked to open; empty: nothing
    } Cases[] = {
        { "https://example.org/a?b=1&c=2", "https://example.org/a?b=1&c=2" },
        { "mailto:someone@example.org", "mailto:someone@example.org" },
        { "../../hemmelig.html", "" }, // outside the help folder: not a history entry
        { "#top", "" },
    };
    // Urls is cleared per case so each check sees only that link's request; whatever the link, the
    // history must still hold two entries.
    for (const auto& Case : Cases) {
        Shell->Urls.clear();
        Form->FollowLink(QUrl(QString::fromLatin1(Case.Link)));
        // An empty Desktop text means the shell must receive no request at all for that link.
        const QStringList Expected
            = *Case.Desktop ? QStringList { QString::fromLatin1(Case.Desktop) } : QStringList();
        EXPECT_EQ(Shell->Urls, Expected) << Case.Link;
        EXPECT_EQ(Form->urlSL.size(), 2) << Case.Link;
    }
    // PageOfLink gives an empty name for a path that climbs out of the help folder and the page
    // name for a file inside it.
    EXPECT_EQ(Form->PageOfLink(QUrl(QStringLiteral("../../hemmelig.html"))), QString());
    EXPECT_EQ(Form->PageOfLink(QUrl(QStringLiteral("Fokus.html"))), QStringLiteral("Fokus.html"));
}

// ReadPlace expects three CRLF-separated numbers; a short file, a word, a negative third value,
// numbers beyond int, a place off the screen or a 3000-digit line all give the defaults 20, 40,
// 580.
TEST_F(InformationTest, ThePlaceIsReadWithChecks)
{
    const QString File = Context.Folder(TProgramFolder::Data) + QStringLiteral("/Information.txt");
    const TInformationPlace Defaults { 20, 40, 580 };
    // Checked before any case writes the file, so this is the missing-file case.
    EXPECT_EQ(TinformationsForm::ReadPlace(File), Defaults) << "missing";
    // The screen's geometry makes the off-screen cases hold on any test platform: a left 500
    // pixels past the right edge, and a top 900 pixels above the screen's top.
    const QRect Screen = QGuiApplication::primaryScreen()->geometry();
    const struct
    {
        QByteArray Text;
        TInformationPlace Expected;
    } Cases[] = {
        { "30\r\n50\r\n600\r\n", { 30, 50, 600 } },
        { "30\r\n50\r\n", Defaults },
        { "30\r\nfifty\r\n600\r\n", Defaults },
        { "", Defaults },
        { "30\r\n50\r\n-5\r\n", Defaults },
        { "99999999999\r\n50\r\n600\r\n", Defaults },
        // The largest numbers must not overflow while the title bar is looked for.
        { "2147483647\r\n2147483647\r\n600\r\n", Defaults },
        { "-2147483648\r\n2147483647\r\n600\r\n", Defaults },
        { QByteArray::number(Screen.right() + 500) + "\r\n50\r\n600\r\n", Defaults },
        { "30\r\n" + QByteArray::number(Screen.top() - 900) + "\r\n600\r\n", Defaults },
        { QByteArray(3000, '7'), Defaults },
    };
    // Each case overwrites the same file; the failure message shows at most 40 bytes of it, since
    // one case is 3000 digits long.
    for (const auto& Case : Cases) {
        WriteBytes(File, Case.Text);
        EXPECT_EQ(TinformationsForm::ReadPlace(File), Case.Expected) << Case.Text.left(40).toStdString();
    }
}

// Closing empties the history and writes the place back as three CRLF lines: the form's current
// left and top, and a third value of at least 570.
TEST_F(InformationTest, ClosingWritesThePlaceAndEmptiesTheHistory)
{
    const QString File = Context.Folder(TProgramFolder::Data) + QStringLiteral("/Information.txt");
    WriteBytes(File, "30\r\n50\r\n600\r\n");
    Form->HelpInfoNew(QStringLiteral("Nyt"));
    Form->close();
    EXPECT_TRUE(Form->urlSL.isEmpty());
    EXPECT_EQ(Form->urlIndex, -1);
    const QStringList Lines
        = QString::fromUtf8(ReadBytes(File)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(Lines.size(), 3);
    EXPECT_EQ(Lines[0].toInt(), Form->Left());
    EXPECT_EQ(Lines[1].toInt(), Form->Top());
    EXPECT_GE(Lines[2].toInt(), 570);
}

TEST_F(InformationTest, AFailedWriteIsReported)
{
    // The fixture installed a TScriptedMessageService, so this cast reaches its recorded requests.
    auto& Messages = static_cast<TScriptedMessageService&>(MessageService());
    const QString File = Context.Folder(TProgramFolder::Data) + QStringLiteral("/Information.txt");
    // With a folder at the file's path the write at close fails; exactly one message must follow,
    // and its text names Information.txt.
    QDir().mkpath(File); // a folder where the file should be
    Form->HelpInfoNew(QStringLiteral("Nyt"));
    Form->close();
    ASSERT_EQ(Messages.Requests.size(), 1u);
    EXPECT_TRUE(Messages.Requests[0].Text.contains(QStringLiteral("Information.txt")));
}

} // namespace
