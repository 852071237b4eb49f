// The floor for a key on Linux: the same window written plainly with Qt's own
// widgets, made from the window's description (places, captions, faces,
// colours), with no key rules, no accessibility of its own and no logic
// behind the fields. A key typed into F costs the toolkit this much.
#include "core/window/window_description.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>

namespace {

// Sized in pixels, not points, so the text keeps its proportion to the control boxes, which are in
// pixels too, whatever the screen's DPI.
QFont Face(int pixels, bool underline)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setBold(true);
    font.setPixelSize(pixels);
    font.setUnderline(underline);
    return font;
}

// TColor keeps red in the lowest byte and blue in the third, the reverse of the usual RRGGBB
// reading: 0xFF8000 gives red 0, green 128, blue 255. Bits above the third byte are dropped.
QColor Color(resonaut::TColor c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

}  // namespace

int main(int argc, char *argv[])
{
    using K = resonaut::ControlKind;
    QApplication app(argc, argv);
    // Set before the widgets are made; a control whose fontPixels is zero keeps this face.
    QApplication::setFont(Face(resonaut::kMainWindow.fontPixels, false));
    QWidget window;
    window.setWindowTitle("Key baseline");
    window.setFixedSize(resonaut::kMainWindow.clientWidth, resonaut::kMainWindow.clientHeight);
    QPalette palette;
    palette.setColor(QPalette::Window, Color(resonaut::kMainWindow.backgroundColor));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    // Each widget is a child of the window, which deletes it. Qt's default tab order follows
    // creation, so the order of the descriptions is also the order of Tab.
    for (const resonaut::ControlDescription &control : resonaut::WindowControls()) {
        const QString caption = QString::fromStdString(resonaut::CaptionOf(control.control));
        // Every kind needs a case that sets this pointer, because setGeometry below uses it
        // unconditionally.
        QWidget *widget = nullptr;
        switch (control.kind) {
        case K::Picture: widget = new QWidget(&window); break;
        case K::ValueField: {
            auto *field = new QLineEdit(&window);
            field->setFrame(false);
            widget = field;
            break;
        }
        case K::Label:
        case K::Link: widget = new QLabel(caption, &window); break;
        case K::PushButton: widget = new QPushButton(caption, &window); break;
        case K::RadioButton: widget = new QRadioButton(caption, &window); break;
        case K::SpinEdit: {
            auto *spin = new QSpinBox(&window);
            spin->setRange(resonaut::kMainWindow.minVoltage, resonaut::kMainWindow.maxVoltage);
            widget = spin;
            break;
        }
        }
        widget->setGeometry(control.box.x, control.box.y, control.box.width, control.box.height);
        if (control.fontPixels)
            widget->setFont(Face(control.fontPixels, control.underline));
        // The text colour decides for both: with kSystemColor there, the described background is
        // not applied either. Labels draw with WindowText, fields with Text on Base, so one
        // palette serves both.
        if (control.textColor != resonaut::kSystemColor && control.kind != K::Picture) {
            QPalette own = widget->palette();
            own.setColor(QPalette::WindowText, Color(control.textColor));
            own.setColor(QPalette::Base, Color(control.backgroundColor));
            own.setColor(QPalette::Text, Color(control.textColor));
            widget->setPalette(own);
        }
    }
    window.show();
    return QApplication::exec();
}
