#pragma once
// A push button of the window: Return and Enter press it while it has the
// focus, as Space does and as they do a native Windows button. A toolkit
// push button outside a dialog takes Space only.

#include <QPushButton>

namespace resonaut::qt {

class CommandButton : public QPushButton {
    Q_OBJECT

public:
    CommandButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

}  // namespace resonaut::qt
