#include "app/CommandIcons.h"

#include "platform/Folders.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <optional>

namespace {

// The icon of one image file, as the buttons show it: the image, and the image with each
// pixel doubled for a high-resolution screen (doubled rather than smoothed, so the icons stay
// sharp).
QIcon LoadIcon(const QString& File)
{
    const QPixmap Image(File);
    QIcon Icon(Image);
    if (!Image.isNull())
        Icon.addPixmap(Image.scaled(Image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return Icon;
}

// Reads its image file when the icon is first drawn or measured, not when it is made: the
// program makes the icons of all its commands at start-up, and most are seen later or never.
class TFileIconEngine : public QIconEngine
{
public:
    explicit TFileIconEngine(const QString& File)
        : FFile(File)
    {
    }

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override
    {
        Icon().paint(Painter, Rect, Qt::AlignCenter, Mode, State);
    }
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override
    {
        return Icon().pixmap(Size, 1.0, Mode, State);
    }
    QSize actualSize(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override
    {
        return Icon().actualSize(Size, Mode, State);
    }
    QList<QSize> availableSizes(QIcon::Mode Mode, QIcon::State State) override
    {
        return Icon().availableSizes(Mode, State);
    }
    // The file was there when the icon was made; asking does not read it (a tool button asks
    // while it is measured).
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("TFileIconEngine"); }
    QIconEngine* clone() const override { return new TFileIconEngine(*this); }

private:
    const QIcon& Icon()
    {
        if (!FIcon)
            FIcon = LoadIcon(FFile);
        return *FIcon;
    }

    QString FFile;
    std::optional<QIcon> FIcon;
};

} // namespace

QString CommandIconFolder()
{
    return InstallDataSource() + QStringLiteral("/Vimlo/Programfiler/Ikoner");
}

QIcon CommandIcon(const QString& Name)
{
    const QString File = CommandIconFolder() + u'/' + Name + QStringLiteral(".png");
    if (!QFileInfo(File).isFile())
        return {};
    return QIcon(new TFileIconEngine(File));
}
