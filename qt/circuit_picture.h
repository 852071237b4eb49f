#pragma once
// One of the two oscillator circuits, drawn as vector art at its fixed size in
// the top-left corner of the widget; the rest of the widget stays transparent.
// It tells when the pointer rests on it and when it leaves, for the timing
// popup.

#include "core/oscillator.h"

#include <QWidget>

namespace resonaut::qt {

class CircuitPicture : public QWidget {
    Q_OBJECT

public:
    explicit CircuitPicture(QWidget *parent = nullptr);

    // Type 1: the three-gate circuit (229 x 136); Type 2: the two-gate one (205 x 130).
    CircuitType circuit() const { return circuit_; }
    void setCircuit(CircuitType circuit);

    // The picture's own size, which the widget's box may exceed.
    QSize pictureSize() const;

signals:
    void pointerRested();
    void pointerLeft();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    CircuitType circuit_ = kCircuits.front().type;
};

}  // namespace resonaut::qt
