#include "ui/value_field.h"

#include "ui/typed_character.h"

#include <QKeyEvent>

namespace {
constexpr char kBackspace = 8;
constexpr char kSelectAll = 1;  // Ctrl+A
}  // namespace

ValueField::ValueField(QWidget *parent) : QLineEdit(parent) {}

void ValueField::keyPressEvent(QKeyEvent *event)
{
    const std::optional<char> typed = TypedCharacter(*event);
    if (!typed) {
        QLineEdit::keyPressEvent(event);  // the field's own keys: arrows, Delete, ...
        return;
    }
    event->accept();
    if (*typed == kSelectAll)
        selectAll();  // on key down; the control character is then offered like any other

    char key = *typed;
    if (keyPress_)
        keyPress_(key);
    if (key == kBackspace)
        backspace();
    else if (static_cast<unsigned char>(key) >= 0x20 && key != 0x7f)
        insert(QString(QChar::fromLatin1(key)));
    // NUL and other control characters insert nothing: Ctrl+C, Ctrl+V, Ctrl+X
    // and Ctrl+Z do nothing here.
}

void ValueField::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        selectAll();
    QLineEdit::keyReleaseEvent(event);
}

void ValueField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        selectAll();
    selectOnRelease_ = event->reason() == Qt::MouseFocusReason;
}

void ValueField::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (selectOnRelease_ && event->button() == Qt::LeftButton)
        selectAll();
    selectOnRelease_ = false;
}
