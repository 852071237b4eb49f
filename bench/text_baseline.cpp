// A second floor for start-up: the empty window plus one label and one line
// edit, so that Qt loads its font machinery before the window maps, as any
// window with text must.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Text baseline");
    window.setFixedSize(461, 232);
    auto *label = new QLabel("F =", &window);
    label->move(8, 47);
    auto *edit = new QLineEdit(&window);
    edit->setGeometry(41, 47, 121, 21);
    window.show();
    return QApplication::exec();
}
