/*
 * Derives every data path from one mapped base, either the user's folder or the shared
 * Programfiler folder, and its Cliches and Klipbord subfolders, which CreateDataFolders makes with
 * a plain mkdir.
 */
#include "app/DataFolders.h"

#include "platform/Folders.h"

#include <QDir>

QString DataFolder(const QString& UserName)
{
    const QString Base = MapPath(QStringLiteral("C:\\Vimlo"));
    if (!UsableUserName(UserName))
        return Base + QStringLiteral("/Programfiler");
    return Base + u'/' + UserName;
}

QString DataFolder()
{
    return DataFolder(UserName());
}

QString DataFile(const QString& Dir, const char* Name)
{
    return Dir + u'/' + QString::fromUtf8(Name);
}

QString ClicheFolder(const QString& Dir)
{
    return Dir + QStringLiteral("/Cliches");
}

QString ClipboardFolder(const QString& Dir)
{
    return Dir + QStringLiteral("/Klipbord");
}

void CreateDataFolders(const QString& Dir, bool WithUserName)
{
    QDir Maker;
    // The shared folder itself is not made here; only its subfolders are.
    if (WithUserName)
        Maker.mkdir(Dir);
    Maker.mkdir(ClicheFolder(Dir));
    Maker.mkdir(ClipboardFolder(Dir));
}
