#include "qt/value_field.h"

#include "core/window/input_rules.h"
#include "core/window/window_description.h"
#include "qt/focus_announcement.h"
#include "qt/note_popup.h"
#include "qt/high_contrast.h"
#include "qt/typed_character.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

namespace resonaut::qt {

ValueField::ValueField(QWidget *parent) : QLineEdit(parent) {}

// The note is also the field's tooltip text, which tools and tests read; an
// open note follows a new one.
void ValueField::setNote(const QString &note)
{
    setToolTip(note);
    setAccessibleDescription(note);
    if (notes_ && notes_->isVisible() && notes_->anchor() == this && notes_->text() != note)
        notes_->showNote(this, note, notes_->pinned());
}

void ValueField::ShowNote(bool byKeyboard)
{
    if (notes_ && !toolTip().isEmpty())
        notes_->showNote(this, toolTip(), byKeyboard);
}

// A key closes the note; the focus leaving closes only one the keyboard opened.
void ValueField::DismissNote(bool focusLeft)
{
    if (notes_ && notes_->anchor() == this && (!focusLeft || notes_->pinned()))
        notes_->hide();
}

// The note shows in a popup of the window's, which the pointer can move onto,
// not in the toolkit's tooltip.
bool ValueField::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        ShowNote(false);
        return true;
    }
    return QLineEdit::event(event);
}

void ValueField::focusOutEvent(QFocusEvent *event)
{
    DismissNote(true);
    QLineEdit::focusOutEvent(event);
}

void ValueField::leaveEvent(QEvent *event)
{
    if (notes_)
        notes_->hideUnlessPointed();
    QLineEdit::leaveEvent(event);
}

void ValueField::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key < Qt::Key_Shift || key > Qt::Key_ScrollLock)  // not a modifier alone
        DismissNote(false);
    const std::optional<char> typed = TypedCharacter(*event);
    if (!typed) {
        if (InsertsWithoutTyping(*event))
            event->accept();
        else
            QLineEdit::keyPressEvent(event);  // the field's own keys: arrows, Delete, ...
        return;
    }
    event->accept();
    if (*typed == kSelectAllKey && SelectsWholeText(FieldMoment::SelectAllPressed))
        selectAll();  // on key down; the control character is then offered like any other
    Type(*typed);
}

// What an input method composes is typed character by character; its
// unfinished composition is never shown, as none of it could be kept.
void ValueField::inputMethodEvent(QInputMethodEvent *event)
{
    event->accept();
    for (const char32_t codePoint : event->commitString().toUcs4())
        Type(TypedCharacterOf(codePoint));
}

// Offers one typed character to the handler and acts on its verdict.
void ValueField::Type(char typed)
{
    char key = typed;
    if (keyPress_)
        keyPress_(key);
    if (key == kBackspaceKey)
        backspace();
    else if (static_cast<unsigned char>(key) >= 0x20 && key != 0x7f)
        insert(QString(QChar::fromLatin1(key)));
    // NUL and other control characters insert nothing: Ctrl+C, Ctrl+V, Ctrl+X
    // and Ctrl+Z do nothing here.
}

void ValueField::keyReleaseEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        SelectsWholeText(FieldMoment::ReturnReleased))
        selectAll();
    QLineEdit::keyReleaseEvent(event);
}

// Screen readers hear of the focus before the caret and the selection move:
// told after them, a reader takes the field as already presented.
void ValueField::focusInEvent(QFocusEvent *event)
{
    AnnounceFocusAhead(this);
    QLineEdit::focusInEvent(event);
    const bool byTab = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (byTab && SelectsWholeText(FieldMoment::EnteredByTab))
        selectAll();
    if (byTab)
        ShowNote(true);
    selectOnRelease_ = event->reason() == Qt::MouseFocusReason;
}

void ValueField::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && SelectsWholeText(FieldMoment::LeftRelease, selectOnRelease_))
        selectAll();
    selectOnRelease_ = false;
}

// The field's menu keeps its actions but shows no shortcut: Ctrl+C, Ctrl+V and
// Ctrl+X reach the key rules as characters, which insert nothing.
void ValueField::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    for (QAction *action : menu->actions())
        action->setText(action->text().section(QLatin1Char('\t'), 0, 0));
    if (const std::string results = results_ ? results_() : std::string(); !results.empty()) {
        menu->addSeparator();
        QAction *copy = menu->addAction(QString::fromUtf8(Translate(kCopyResultsCaption)));
        copy->setObjectName(QStringLiteral("CopyResults"));
        const QString text = QString::fromStdString(results);
        connect(copy, &QAction::triggered, menu, [text] { QGuiApplication::clipboard()->setText(text); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void ValueField::setEdge(const QColor &edge)
{
    if (edge_ == edge)
        return;
    edge_ = edge;
    update();
}

void ValueField::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    PaintEdge(*this, edge_);
}

}  // namespace resonaut::qt
