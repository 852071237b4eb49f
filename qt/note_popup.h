#pragma once
// The note next to a result (its standard parts and timing), shown below the
// result field in the desktop's tooltip look: under the resting pointer, or
// when the field takes the focus from the keyboard, where it stays until
// Escape, typing or the focus leaving.

#include "qt/hover_popup.h"

class QLabel;

namespace resonaut::qt {

class NotePopup : public HoverPopup {
    Q_OBJECT

public:
    explicit NotePopup(QWidget *window);

    void showNote(const QWidget *field, const QString &note, bool byKeyboard);
    QString text() const;

private:
    QLabel *label_;
};

}  // namespace resonaut::qt
