#pragma once
// The link line: a label with the hand cursor that opens the website on a
// left click, or on Return or Space when it has the focus, and a link to
// screen readers, with a press action that clicks it.

#include <QLabel>

namespace resonaut::qt {

class Link : public QLabel {
    Q_OBJECT

public:
    explicit Link(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

}  // namespace resonaut::qt
