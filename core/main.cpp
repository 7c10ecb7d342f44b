#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Stoneholm Lorebook");
    window.setFixedSize(320, 480);
    window.show();
    return app.exec();
}
