#pragma once
// An integer spin edit whose value follows its text as it is typed, and which
// reports every change of its text. QSpinBox holds back partial input ("1" in
// a 5..15 box) and re-emits unchanged values on Return, so this one is built
// on QAbstractSpinBox.

#include <QAbstractSpinBox>
#include <QColor>

namespace resonaut::qt {

class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)

public:
    explicit SpinEdit(QWidget *parent = nullptr);

    int value() const { return value_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    void setValue(int value);
    void setMinimum(int minimum);
    void setMaximum(int maximum);

    void stepBy(int steps) override;
    QValidator::State validate(QString &input, int &pos) const override;

    // A one-pixel edge around the box in the colour; none when invalid.
    void setEdge(const QColor &edge);

signals:
    // After every change of the text; the value already follows the new text.
    void changed();
    // A printable character was refused: a word on what the edit takes is due.
    void refused();

protected:
    StepEnabled stepEnabled() const override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void onTextChanged(const QString &text);
    void ComeToRest();
    void TypeComposed(const QInputMethodEvent &event);

    int value_ = 0;
    int minimum_ = 0;
    int maximum_ = 99;
    // Set by the cancel-mode event until the next press: a held arrow whose
    // repeat is armed after the event (the press that failed is still
    // unwinding) must not start stepping.
    bool atRest_ = false;
    QColor edge_;
};

}  // namespace resonaut::qt
