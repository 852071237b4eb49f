/*
 * Puts a plain-text label into a hover popup that opens below a field, pinned when the keyboard
 * asked for it. An empty note hides the popup but leaves the label's last text, which text() still
 * returns.
 */
#include "qt/note_popup.h"

#include <QLabel>
#include <QToolTip>
#include <QVBoxLayout>

namespace resonaut::qt {

NotePopup::NotePopup(QWidget *window) : HoverPopup(window, QStringLiteral("NotePopup")), label_(new QLabel(this))
{
    // The desktop's tooltip look, as the note had when it was a tooltip.
    setPalette(QToolTip::palette());
    setAutoFillBackground(true);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    label_->setFont(QToolTip::font());
    label_->setTextFormat(Qt::PlainText);  // the note quotes nothing as markup
    QPalette ink = QToolTip::palette();
    // The label draws its text in the WindowText role, so the tooltip's text colour is copied
    // there.
    ink.setColor(QPalette::WindowText, ink.color(QPalette::ToolTipText));
    label_->setPalette(ink);
    label_->setFrameStyle(QFrame::Box | QFrame::Plain);
    label_->setMargin(4);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_);
}

void NotePopup::showNote(const QWidget *field, const QString &note, bool byKeyboard)
{
    if (note.isEmpty()) {
        hide();
        return;
    }
    label_->setText(note);
    // The popup must have its new size before showBeside, which places it by its present size.
    adjustSize();
    showBeside(field, PopupSides::BelowFirst, byKeyboard);
}

QString NotePopup::text() const { return label_->text(); }

}  // namespace resonaut::qt
