#pragma once
// One of the two oscillator circuits, drawn as vector art at its fixed size in
// the top-left corner of the widget; the rest of the widget stays transparent.

#include <QWidget>

class CircuitPicture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int circuit READ circuit WRITE setCircuit)

public:
    explicit CircuitPicture(QWidget *parent = nullptr);

    // 1: the three-gate circuit (229 x 136); 2: the two-gate circuit (205 x 130).
    int circuit() const { return circuit_; }
    void setCircuit(int circuit);

    // The picture's own size, which the widget's box may exceed.
    QSize pictureSize() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int circuit_ = 1;
};
