/*
 * Keeps an integer in step with the text of a spin box's line edit. The text leads: typing,
 * setValue and stepBy all change it, and onTextChanged then derives value_ from it and emits
 * changed. While the user edits, the text may differ from the value. Losing focus writes the value
 * back as a plain number within the limits.
 */
#include "ui/spin_edit.h"

#include "core/input_rules.h"
#include "ui/typed_character.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

SpinEdit::SpinEdit(QWidget *parent) : QAbstractSpinBox(parent)
{
    setKeyboardTracking(true);
    // Set before the connection below, so building the control emits no changed.
    lineEdit()->setText(QString::number(value_));
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::onTextChanged);
}

// std::clamp needs ordered limits, so a maximum below the minimum counts as the minimum: with 5
// and 0, every value becomes 5.
int SpinEdit::Clamped(int value) const { return std::clamp(value, minimum_, std::max(minimum_, maximum_)); }

void SpinEdit::setValue(int value)
{
    const QString text = QString::number(Clamped(value));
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
    value_ = resonaut::SpinValueFromText(text.toStdString(), value_, minimum_, maximum_);
    emit changed();
}

void SpinEdit::stepBy(int steps)
{
    const int next = Clamped(value_ + steps);
    if (next == value_)
        return;  // a step at a limit changes nothing and fires nothing
    lineEdit()->setText(QString::number(next));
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

void SpinEdit::keyPressEvent(QKeyEvent *event)
{
    const std::optional<char> typed = TypedCharacter(*event);
    if (typed && !resonaut::SpinKeyAdmitted(*typed)) {
        // Accepting the refused key keeps it from travelling on to the parent widget.
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    setValue(value_);  // 99 becomes 15, an empty text the last value, 007 becomes 7
    QAbstractSpinBox::focusOutEvent(event);
}

// The mouse wheel does not change the value.
void SpinEdit::wheelEvent(QWheelEvent *event) { event->ignore(); }
