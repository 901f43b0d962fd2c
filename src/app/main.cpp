// The program's entry point: sets up the application and shows the main window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vimlo"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vimlo"));
    window.resize(1000, 700);
    window.show();
    return QApplication::exec();
}
