// Where the program keeps its files. The program's folder tree was laid out on a drive
// root ("C:\Vimlo\<user>", "C:\Vimlo\Programfiler\Palet", ...); on Linux that root is one
// folder of the user's data directory, and MapPath turns the fixed paths into real ones.
#pragma once

#include <QString>

// The folder that stands for the drive root: $VIMLO_ROOT when set, else
// $XDG_DATA_HOME/vimlo, else ~/.local/share/vimlo (an unset, empty or relative
// XDG_DATA_HOME counts as unset).
QString RootFolder();

// Maps one of the program's fixed paths onto this system: a leading "C:\" or "C:/" (drive
// letter in either case) becomes RootFolder(), backslashes become slashes and every name
// keeps its case. A path without the drive prefix is only slash-converted.
QString MapPath(const QString& WindowsPath);

// The login name of the user running the program, from the password database (never
// from the environment). Empty when it cannot be read or cannot serve as a folder name.
QString UserName();

// Whether Name can be used as the user's folder name: not empty, not "." or "..", and
// without "/" or "\".
bool UsableUserName(const QString& Name);

// The folder holding the program's shipped data, laid out like the drive tree
// (data/Vimlo/Programfiler/Palet/Mixed.pal lands at <root>/Vimlo/Programfiler/Palet/Mixed.pal):
// <executable folder>/../share/vimlo/data for an installed program, else the source tree's
// data/ folder when the program was built with one that still exists.
QString InstallDataSource();

// Copies every file of the data source into the same relative place under RootFolder()
// when it is missing there, creating folders. A file that is there is never overwritten,
// and every copy is written atomically, so a half-copied file never looks installed.
// The source's own README.md is not copied. Returns False, with the reasons in Error, when
// the source cannot be read or any file could not be copied; the others are still copied.
bool InstallData(QString* Error = nullptr);
bool InstallData(const QString& SourceFolder, QString* Error = nullptr);
