// The commands' icons read their image files only when first drawn; what they draw must be what
// the file holds: the image itself, and each pixel doubled for a high-resolution screen.
#include "app/CommandIcons.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

QImage Rgb(const QPixmap& Pixmap)
{
    return Pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(CommandIcons, AnIconDrawsItsImageAndThePixelDoubledImage)
{
    for (const char* Name : { "ABlyant", "ACopy", "PenWidth1" }) {
        SCOPED_TRACE(Name);
        const QPixmap Image(CommandIconFolder() + u'/' + QLatin1String(Name) + QStringLiteral(".png"));
        ASSERT_FALSE(Image.isNull());
        const QImage File = Rgb(Image);
        const QIcon Icon = CommandIcon(QLatin1String(Name));
        ASSERT_FALSE(Icon.isNull());
        EXPECT_EQ(Icon.actualSize(File.size()), File.size());
        EXPECT_EQ(Rgb(Icon.pixmap(File.size(), 1.0)), File);
        EXPECT_EQ(Rgb(Icon.pixmap(File.size(), 2.0)),
            Rgb(Image.scaled(Image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
        // A copy draws the same, before and after the original was drawn.
        const QIcon Copy = CommandIcon(QLatin1String(Name));
        const QIcon Shared = Copy;
        EXPECT_EQ(Rgb(Shared.pixmap(File.size(), 1.0)), File);
        EXPECT_FALSE(Icon.pixmap(File.size(), 1.0, QIcon::Disabled).isNull());
    }
}

TEST(CommandIcons, ACommandWithoutAnImageHasAnEmptyIcon)
{
    EXPECT_TRUE(CommandIcon(QStringLiteral("NoSuchCommand")).isNull());
}
