/*
 * Checks how a picture is handed to an outside program. SplitExec breaks an Exec line into
 * arguments, ExpandFieldCodes puts the document into them, and ProgramStartFor turns a program
 * file or desktop entry into a program, an argument list and a working folder. The tests compare
 * whole argument lists, so each argument's exact text, with its quotes and spaces, is checked.
 */
#include "platform/DesktopEntry.h"

#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds an expected argument list from UTF-8 literals.
QStringList Words(std::initializer_list<const char*> Items)
{
    QStringList Result;
    for (const char* Item : Items)
        Result << QString::fromUtf8(Item);
    return Result;
}

} // namespace

TEST(DesktopEntry, ExecLinesSplitByTheQuotingRules)
{
    struct TCase
    {
        const char* Exec;
        QStringList Expected;
    };
    const TCase Cases[] = {
        { "gimp-2.10 %U", Words({ "gimp-2.10", "%U" }) },
        { "  viewer   --flag  %f ", Words({ "viewer", "--flag", "%f" }) },
        { "\"/opt/My Apps/view\" %f", Words({ "/opt/My Apps/view", "%f" }) },
        { "sh -c \"echo \\\"hi\\\" \\$HOME \\\\ \\`x\\`\"",
            Words({ "sh", "-c", "echo \"hi\" $HOME \\ `x`" }) },
        { "run \"\"", Words({ "run", "" }) },
        { "a\"b c\"d", Words({ "ab cd" }) },
    };
    for (const TCase& Case : Cases) {
        QStringList Arguments;
        EXPECT_TRUE(SplitExec(QString::fromUtf8(Case.Exec), Arguments)) << Case.Exec;
        EXPECT_EQ(Arguments, Case.Expected) << Case.Exec;
    }
    // An unclosed quote, a line with no words, or an empty program name fails. The output list is
    // then emptied rather than left holding "old".
    for (const char* Damaged : { "viewer \"unclosed %f", "", "   ", "\"\" %f" }) {
        QStringList Arguments { QStringLiteral("old") };
        EXPECT_FALSE(SplitExec(QString::fromUtf8(Damaged), Arguments)) << Damaged;
        EXPECT_TRUE(Arguments.isEmpty()) << Damaged;
    }
}

TEST(DesktopEntry, FileCodesTakeTheDocumentAndOtherCodesGo)
{
    // The document path holds spaces, a quote, a semicolon and $( ). It must come through as one
    // argument, byte for byte.
    const QString Picture = QStringLiteral("/home/a b/it's; $(rm -rf ~).bmp");
    struct TCase
    {
        QStringList Arguments;
        QString Document;
        QStringList Expected;
    };
    // %f, %F, %u and %U become the document, also inside a longer argument, while %i, %c and %k go
    // away. With no document the whole argument holding %f goes. %% gives one %, and a lone % at
    // the end stays.
    const TCase Cases[] = {
        { Words({ "%f" }), Picture, { Picture } },
        { Words({ "%F" }), Picture, { Picture } },
        { Words({ "%u" }), Picture, { Picture } },
        { Words({ "%U" }), Picture, { Picture } },
        { Words({ "--open=%f", "%i", "%c", "%k", "-x" }), Picture,
            { QStringLiteral("--open=") + Picture, "-x" } },
        { Words({ "%f", "--name", "%c" }), QString(), Words({ "--name" }) },
        { Words({ "100%%", "%%f" }), Picture, Words({ "100%", "%f" }) },
        { Words({ "trailing%" }), Picture, Words({ "trailing%" }) },
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(ExpandFieldCodes(Case.Arguments, Case.Document), Case.Expected)
            << Case.Arguments.join(u' ').toStdString();
}

TEST(DesktopEntry, HowAProgramFileIsStarted)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Picture = QStringLiteral("/pics/my \"best\"; picture.bmp");

    // An executable file: the picture is its one argument, its folder the working folder.
    const QString Tool = Dir.filePath(QStringLiteral("bin dir/tool"));
    ASSERT_TRUE(WriteBytes(Tool, "#!/bin/sh\n"));
    TProgramStart Start;
    ASSERT_TRUE(ProgramStartFor(Tool, Picture, Start));
    // The working folder is the program's own folder, space included, taken verbatim.
    EXPECT_EQ(Start, (TProgramStart { Tool, { Picture }, Dir.filePath(QStringLiteral("bin dir")) }));
    ASSERT_TRUE(ProgramStartFor(Tool, QString(), Start));
    EXPECT_EQ(Start, (TProgramStart { Tool, {}, Dir.filePath(QStringLiteral("bin dir")) }));

    // A desktop entry: its Exec line with the codes expanded; its Path when it names one,
    // else the folder of the program it runs. Other groups and comments are ignored, and the
    // string escapes of the value are undone before the Exec quoting.
    const QString Entry = Dir.filePath(QStringLiteral("viewer.desktop"));
    ASSERT_TRUE(WriteBytes(Entry,
        "[Desktop Entry]\n# comment\nName=Viewer\nType=Application\n"
        "Exec=\""
            + Tool.toUtf8()
            + "\" --title \"A\\\\\"B\" %F %i\nIcon=viewer\n"
              "[Desktop Action New]\nExec=other %f\n"));
    ASSERT_TRUE(ProgramStartFor(Entry, Picture, Start));
    EXPECT_EQ(Start,
        (TProgramStart { Tool, { QStringLiteral("--title"), QStringLiteral("A\"B"), Picture },
            Dir.filePath(QStringLiteral("bin dir")) }));
    TDesktopEntry Read;
    ASSERT_TRUE(ReadDesktopEntry(Entry, Read));
    EXPECT_EQ(Read.Name, QStringLiteral("Viewer"));
    EXPECT_EQ(Read.Icon, QStringLiteral("viewer"));

    const QString WithPath = Dir.filePath(QStringLiteral("sh.desktop"));
    ASSERT_TRUE(WriteBytes(WithPath, "[Desktop Entry]\nExec=sh -c \"exit 0\" %u\nPath=/tmp\n"));
    ASSERT_TRUE(ProgramStartFor(WithPath, QString(), Start));
    // The program stays the bare name sh, and Path=/tmp becomes the working folder.
    EXPECT_EQ(
        Start, (TProgramStart { QStringLiteral("sh"), Words({ "-c", "exit 0" }), QStringLiteral("/tmp") }));

    // A desktop entry without an Exec line or with a damaged one cannot be started.
    const QString NoExec = Dir.filePath(QStringLiteral("link.desktop"));
    ASSERT_TRUE(WriteBytes(NoExec, "[Desktop Entry]\nType=Link\nURL=https://example.org\n"));
    const QString Damaged = Dir.filePath(QStringLiteral("damaged.DESKTOP"));
    ASSERT_TRUE(WriteBytes(Damaged, "[Desktop Entry]\nExec=\"viewer %f\n"));
    // A Link entry with no Exec, an unclosed quote, and a file that does not exist each fail with
    // a reason in Error.
    for (const QString& Bad : { NoExec, Damaged, Dir.filePath(QStringLiteral("missing.desktop")) }) {
        QString Error;
        EXPECT_FALSE(ProgramStartFor(Bad, Picture, Start, &Error)) << Bad.toStdString();
        EXPECT_FALSE(Error.isEmpty());
    }
}
