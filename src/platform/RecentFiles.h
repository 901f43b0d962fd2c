// The desktop's list of recently used files (the freedesktop recently-used.xbel that file
// managers and file dialogs show). Entries of other programs are kept as they are; the file
// is written atomically, and a file that cannot be read as such a list is left untouched.
#pragma once

#include <QDateTime>
#include <QString>

// $XDG_DATA_HOME/recently-used.xbel (~/.local/share/recently-used.xbel).
QString RecentlyUsedFile();

// One use of a file by a program.
struct TRecentUse
{
    QString FileName; // an absolute file name
    QString MimeType; // "image/png" ...
    QString AppName; // the program's name in the list ("Vimlo")
    QString AppExec; // how the program opens a file ("'vimlo %u'")
    QDateTime When; // the time of the use (UTC)
};

// Adds the use to the list in ListFile: a new entry for a file not listed, else the entry's
// times and the program's count are brought up to date.
bool AddRecentUse(const QString& ListFile, const TRecentUse& Use, QString* Error = nullptr);

// Removes AppName from every entry of ListFile and the entries no other program used.
// A missing list is no error.
bool RemoveRecentUses(const QString& ListFile, const QString& AppName, QString* Error = nullptr);
