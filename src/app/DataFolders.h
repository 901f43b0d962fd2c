// The user's data folder and the names of the files the program keeps in it.
//
// The data folder is "C:\Vimlo\" plus the user's login name, or "C:\Vimlo\Programfiler"
// when there is no usable name; both are mapped onto this system by MapPath.
#pragma once

#include <QString>

// The files of the data folder.
inline constexpr const char* MenuItemsFile = "MenuItems.txt";
inline constexpr const char* ProgstringFile = "Progstring.txt";
inline constexpr const char* OpenFilesFile = "OpenFiles.txt";
inline constexpr const char* OptionsFile = "OptionsMDI.opt";
inline constexpr const char* FavoriteFoldersFile = "favoritmapper.txt";
inline constexpr const char* FavoriteFilesFile = "favoritfiler.txt";
inline constexpr const char* ProgItemFile = "ProgItem.txt";

// The data folder of the user named UserName (empty or unusable: the shared folder).
QString DataFolder(const QString& UserName);
// The data folder of the user running the program.
QString DataFolder();

// The full name of one file of the data folder Dir.
QString DataFile(const QString& Dir, const char* Name);

// The two picture folders of the data folder.
QString ClicheFolder(const QString& Dir);
QString ClipboardFolder(const QString& Dir);

// Creates the folders the program makes at start: Dir itself when it belongs to a user
// (WithUserName), then its Cliches and Klipbord folders. Each is made one level only, and a
// folder that cannot be made is left out without a message (work in it fails later).
void CreateDataFolders(const QString& Dir, bool WithUserName);
