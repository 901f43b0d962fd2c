/*
 * Checks how a user name maps to a data folder under the test root, and what CreateDataFolders
 * makes. It makes the user's folder with its cliché and clipboard folders, adds the picture
 * folders to an existing shared folder, and makes nothing when the level above is absent.
 */
#include "app/DataFolders.h"

#include "RootScope.h"

#include <gtest/gtest.h>

TEST(DataFolders, TheDataFolderBelongsToTheUserOrIsTheSharedOne)
{
    TRootScope Root;
    ASSERT_TRUE(Root.IsValid());
    // An empty name, a parent reference, and a name with a forward or back slash are all expected
    // to give the shared Programfiler folder instead of a path built from the name.
    const struct
    {
        const char* UserName;
        const char* Expected;
    } Cases[] = {
        { "anna", "Vimlo/anna" },
        { "Anna.B", "Vimlo/Anna.B" },
        { "", "Vimlo/Programfiler" },
        { "..", "Vimlo/Programfiler" },
        { "a/b", "Vimlo/Programfiler" },
        { "a\\b", "Vimlo/Programfiler" },
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(DataFolder(QString::fromUtf8(Case.UserName)), Root.Path(QString::fromUtf8(Case.Expected)))
            << Case.UserName;
    // With no argument only the prefix is checked, so the test holds for whatever name the default
    // takes.
    EXPECT_TRUE(DataFolder().startsWith(Root.Path(QStringLiteral("Vimlo/"))));
    EXPECT_EQ(DataFile(DataFolder(QStringLiteral("anna")), MenuItemsFile),
        Root.Path(QStringLiteral("Vimlo/anna/MenuItems.txt")));
}

TEST(DataFolders, StartCreatesTheUsersFolderAndItsPictureFolders)
{
    TRootScope Root;
    ASSERT_TRUE(Root.IsValid());
    // The test makes the shared folder itself so that the shared case below can add picture
    // folders to it.
    ASSERT_TRUE(QDir().mkpath(Root.Path(QStringLiteral("Vimlo/Programfiler"))));

    const QString User = DataFolder(QStringLiteral("anna"));
    CreateDataFolders(User, true);
    EXPECT_TRUE(QFileInfo(User).isDir());
    EXPECT_TRUE(QFileInfo(ClicheFolder(User)).isDir());
    EXPECT_TRUE(QFileInfo(ClipboardFolder(User)).isDir());
    EXPECT_EQ(ClipboardFolder(User), User + QStringLiteral("/Klipbord"));

    // The shared folder is never created; its picture folders are.
    const QString Shared = DataFolder(QString());
    CreateDataFolders(Shared, false);
    EXPECT_TRUE(QFileInfo(ClicheFolder(Shared)).isDir());

    // One level only: without C:\Vimlo nothing is made, and nothing fails loudly.
    const QString Deep = Root.Path(QStringLiteral("Andet/anna"));
    CreateDataFolders(Deep, true);
    // Neither the deep folder nor its parent may exist afterwards, and the call must return
    // without failing the test.
    EXPECT_FALSE(QFileInfo::exists(Deep));
    EXPECT_FALSE(QFileInfo::exists(Root.Path(QStringLiteral("Andet"))));
}
