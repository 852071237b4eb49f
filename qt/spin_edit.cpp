#include "qt/spin_edit.h"

#include "qt/cancel_mode.h"
#include "core/window/input_rules.h"
#include "qt/high_contrast.h"
#include "qt/typed_character.h"

#include <QHideEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace resonaut::qt {

SpinEdit::SpinEdit(QWidget *parent) : QAbstractSpinBox(parent)
{
    setKeyboardTracking(true);
    lineEdit()->setText(QString::number(value_));
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::onTextChanged);
}

void SpinEdit::setValue(int value)
{
    const QString text = QString::fromStdString(SpinText(value, minimum_, maximum_));
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

void SpinEdit::setMinimum(int minimum)
{
    minimum_ = minimum;
    setValue(value_);
}

void SpinEdit::setMaximum(int maximum)
{
    maximum_ = maximum;
    setValue(value_);
}

void SpinEdit::onTextChanged(const QString &text)
{
    value_ = SpinValueFromText(text.toStdString(), value_, minimum_, maximum_);
    emit changed();
}

void SpinEdit::stepBy(int steps)
{
    const std::optional<int> next = SpinStep(value_, steps, minimum_, maximum_);
    if (!next)
        return;
    lineEdit()->setText(QString::number(*next));
    lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    StepEnabled enabled = StepNone;
    if (value_ < maximum_)
        enabled |= StepUpEnabled;
    if (value_ > minimum_)
        enabled |= StepDownEnabled;
    return enabled;
}

// Any text may stand while editing: the value rules read it.
QValidator::State SpinEdit::validate(QString &, int &) const { return QValidator::Acceptable; }

// On the cancel-mode event a held arrow or Up/Down key stops stepping: the
// spin box drops its pressed state and its repeat timers as when it is hidden.
bool SpinEdit::event(QEvent *event)
{
    if (event->type() == CancelModeEvent()) {
        ComeToRest();
        atRest_ = true;
        return true;
    }
    // The spin box hands composed text straight to its editor; it is typed
    // here instead, under the rule for keys.
    if (event->type() == QEvent::InputMethod) {
        event->accept();
        TypeComposed(*static_cast<QInputMethodEvent *>(event));
        return true;
    }
    return QAbstractSpinBox::event(event);
}

// Drops the pressed state of the arrows and their repeat timers, as the spin
// box does when it is hidden.
void SpinEdit::ComeToRest()
{
    QHideEvent rest;
    QAbstractSpinBox::hideEvent(&rest);
}

void SpinEdit::timerEvent(QTimerEvent *event)
{
    if (atRest_) {
        ComeToRest();
        return;
    }
    QAbstractSpinBox::timerEvent(event);
}

void SpinEdit::mousePressEvent(QMouseEvent *event)
{
    atRest_ = false;
    QAbstractSpinBox::mousePressEvent(event);
}

void SpinEdit::keyPressEvent(QKeyEvent *event)
{
    atRest_ = false;
    // Up and Down step once per key press; a held key steps by the keyboard's
    // own repeat, so no timer of the spin box outlives the key.
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        stepBy(event->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    const std::optional<char> typed = TypedCharacter(*event);
    if ((typed && !SpinKeyAdmitted(*typed)) || InsertsWithoutTyping(*event)) {
        event->accept();
        if (typed && ExplainsRefusal(*typed))
            emit refused();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

// What an input method composes is typed character by character, under the
// same rule as keys; its unfinished composition is never shown.
void SpinEdit::TypeComposed(const QInputMethodEvent &event)
{
    for (const char32_t codePoint : event.commitString().toUcs4()) {
        const char typed = TypedCharacterOf(codePoint);
        if (SpinKeyAdmitted(typed) && static_cast<unsigned char>(typed) >= 0x20)
            lineEdit()->insert(QString(QChar::fromLatin1(typed)));
    }
}

// The text is rewritten to the value when the focus goes to another control
// of the window, not when another window (an error dialog) is activated or a
// menu pops up: the rewrite fires the change event, which must not run behind
// a dialog.
void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        setValue(value_);  // 99 becomes 15, an empty text the last value, 007 becomes 7
    QAbstractSpinBox::focusOutEvent(event);
}

// The mouse wheel does not change the value.
void SpinEdit::wheelEvent(QWheelEvent *event) { event->ignore(); }

void SpinEdit::setEdge(const QColor &edge)
{
    if (edge_ == edge)
        return;
    edge_ = edge;
    update();
}

void SpinEdit::paintEvent(QPaintEvent *event)
{
    QAbstractSpinBox::paintEvent(event);
    PaintEdge(*this, edge_);
}

}  // namespace resonaut::qt
