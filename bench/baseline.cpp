// The floor for start-up: a Qt Widgets program that shows one empty 461 x 232
// window and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Baseline");
    window.setFixedSize(461, 232);
    window.show();
    return QApplication::exec();
}
