#include "app/CommandIcons.h"

#include "platform/Folders.h"

#include <QFileInfo>
#include <QPixmap>

QString CommandIconFolder()
{
    return InstallDataSource() + QStringLiteral("/Vimlo/Programfiler/Ikoner");
}

QIcon CommandIcon(const QString& Name)
{
    const QString File = CommandIconFolder() + u'/' + Name + QStringLiteral(".png");
    if (!QFileInfo(File).isFile())
        return {};
    // The images are drawn pixel by pixel: on a high-resolution screen each pixel is doubled
    // rather than smoothed, so the icons stay sharp.
    const QPixmap Image(File);
    QIcon Icon(Image);
    if (!Image.isNull())
        Icon.addPixmap(Image.scaled(Image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return Icon;
}
