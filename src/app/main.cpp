#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vendrako"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vendrako"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
