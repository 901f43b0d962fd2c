// Runs every test of one executable inside a QApplication on Qt's offscreen platform,
// so that fonts, widgets and message boxes work without a display. The desktop's data
// (the recently used list, the wastebasket) goes to a folder of the run's own.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir DesktopData;
    if (DesktopData.isValid())
        qputenv("XDG_DATA_HOME", DesktopData.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
