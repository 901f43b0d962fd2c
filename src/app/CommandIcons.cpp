#include "app/CommandIcons.h"

#include "platform/Folders.h"

#include <QFileInfo>

QString CommandIconFolder()
{
    return InstallDataSource() + QStringLiteral("/Vimlo/Programfiler/Ikoner");
}

QIcon CommandIcon(const QString& Name)
{
    const QString File = CommandIconFolder() + u'/' + Name + QStringLiteral(".png");
    if (!QFileInfo(File).isFile())
        return {};
    return QIcon(File);
}
