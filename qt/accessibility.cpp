/*
 * Gives screen readers their view of the program's widgets. Factory() picks an interface by the
 * object's class, and Qt calls it once InstallAccessibility() has registered it. Line edits and
 * the spin box share LineAccessible, which keeps no text of its own: queries and edits go straight
 * to the QLineEdit, so answers follow what the field shows at that moment. The text queries at,
 * before and after an offset all rest on SegmentAt(), which makes their boundaries agree.
 */
#include "qt/accessibility.h"

#include "core/window/window_description.h"

#include "qt/circuit_picture.h"
#include "qt/link.h"
#include "qt/result_announcement.h"
#include "qt/spin_edit.h"

#include <QAccessibleWidget>
#include <QLineEdit>

#include <algorithm>

namespace resonaut::qt {

namespace {

// A segment [start, end) of the text at `offset` for a boundary. A field holds
// one line, so lines, sentences and paragraphs are the whole text; a word is
// the run of spaces or of other characters around the offset. At the end of
// the text the last segment is the one that ends there.
std::pair<int, int> SegmentAt(const QString &text, int offset, QAccessible::TextBoundaryType boundary)
{
    // In "10 kHz" a word query at offset 4 gives [3, 6), the "kHz", and one at offset 2 gives [2,
    // 3), the space alone. Offsets outside the text are first pulled to its nearest end.
    const int length = static_cast<int>(text.size());
    offset = std::clamp(offset, 0, length);
    switch (boundary) {
    // At the end of the text this is an empty range, unlike the word case, which steps back to the
    // last character.
    case QAccessible::CharBoundary: return offset < length ? std::pair{offset, offset + 1} : std::pair{length, length};
    case QAccessible::WordBoundary: {
        // Without this return, an empty text would make the index below -1.
        if (length == 0)
            return {0, 0};
        // Offset 6 of "10 kHz" is looked up as 5, so the end of the text still yields "kHz".
        const int at = offset < length ? offset : length - 1;
        const bool space = text.at(at).isSpace();
        int start = at, end = at + 1;
        while (start > 0 && text.at(start - 1).isSpace() == space)
            --start;
        while (end < length && text.at(end).isSpace() == space)
            ++end;
        return {start, end};
    }
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary: break;
    }
    return {0, length};
}

// A line edit, or the spin box around one, as assistive tools read it.
class LineAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface,
                       public QAccessibleValueInterface {
public:
    // The cast leaves spin_ null for a plain line edit, and that null is what tells the two uses
    // of the class apart later on.
    LineAccessible(QWidget *widget, QLineEdit *edit, QAccessible::Role role)
        : QAccessibleWidget(widget, role), edit_(edit), spin_(qobject_cast<SpinEdit *>(widget))
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Each cast moves the pointer to the matching base part of the object. The result travels
        // as void*, so returning plain "this" would hand the caller the wrong base.
        switch (type) {
        case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface *>(this);
        case QAccessible::EditableTextInterface: return static_cast<QAccessibleEditableTextInterface *>(this);
        // A plain line edit offers no value interface, so readers treat it as text only.
        case QAccessible::ValueInterface: return spin_ ? static_cast<QAccessibleValueInterface *>(this) : nullptr;
        default: return QAccessibleWidget::interface_cast(type);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !edit_->isReadOnly();
        state.readOnly = edit_->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        // For the spin box too, this is the text in its editor as it stands, not the number from
        // spin_->value().
        if (t == QAccessible::Value)
            return edit_->text();
        // The spin box's editor speaks for the spin box.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty() && spin_ == nullptr &&
            qobject_cast<SpinEdit *>(widget()->parentWidget()))
            return widget()->parentWidget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            edit_->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    // QAccessibleTextInterface
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        // A line edit has at most one selection, so only index 0 can name it; otherwise both ends
        // stay 0.
        if (index == 0 && edit_->hasSelectedText()) {
            *start = edit_->selectionStart();
            *end = edit_->selectionEnd();
        }
    }
    int selectionCount() const override { return edit_->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { edit_->deselect(); }
    // QLineEdit takes a start and a length, so the range 2 to 5 is passed as 2 and 3.
    void setSelection(int, int start, int end) override { edit_->setSelection(start, end - start); }
    int cursorPosition() const override { return edit_->cursorPosition(); }
    void setCursorPosition(int position) override { edit_->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        // A negative end means the end of the text: for "5400", (1, -1) gives "400". The end is
        // settled first because it is the upper limit for the start, so a start beyond it gives an
        // empty text.
        const QString all = edit_->text();
        const int length = static_cast<int>(all.size());
        if (end < 0 || end > length)
            end = length;
        start = std::clamp(start, 0, end);
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(edit_->text().size()); }
    QRect characterRect(int offset) const override
    {
        // The caret's place less the width of the text before it is where the text begins, even
        // when the field is scrolled. With the caret at 30 and 20 pixels before it, the text
        // begins at 10, and a character with 8 pixels before it lies at 18.
        const QString all = edit_->text();
        const QFontMetrics metrics = edit_->fontMetrics();
        const QRect caret = edit_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = caret.left() - metrics.horizontalAdvance(all.left(edit_->cursorPosition())) +
                      metrics.horizontalAdvance(all.left(offset));
        // Past the last character a space stands in, so the rectangle there still has a width.
        const QChar c = offset < all.size() ? all.at(offset) : QChar(' ');
        const QRect local(x, caret.top(), metrics.horizontalAdvance(c), metrics.height());
        return QRect(edit_->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        // The point comes in screen coordinates, while the line edit expects its own.
        return edit_->cursorPositionAt(edit_->mapFromGlobal(point));
    }
    // A line edit scrolls to keep its caret in view, so moving the caret does the scrolling; the
    // end is not used.
    void scrollToSubstring(int start, int) override { edit_->setCursorPosition(start); }
    // One run over the whole text: the field has one font and one colour.
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override
    {
        const auto [from, to] = SegmentAt(edit_->text(), offset, boundary);
        *start = from;
        *end = to;
        return text(from, to);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override
    {
        // The segment before is the one holding the character just left of this one's start. In
        // "10 kHz" the word at offset 4 starts at 3, so offset 2 is asked for and gives the space.
        const auto [from, to] = SegmentAt(edit_->text(), offset, boundary);
        if (from == 0) {
            *start = *end = 0;
            return {};
        }
        return textAtOffset(from - 1, boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override
    {
        const int length = characterCount();
        // A segment's end is not part of it, so that same offset lies in the next segment.
        const auto [from, to] = SegmentAt(edit_->text(), offset, boundary);
        // This must come before the lookup below: at the end of the text a word query would return
        // the last word again, and a reader stepping forward would never finish.
        if (to >= length) {
            *start = *end = length;
            return {};
        }
        return textAtOffset(to, boundary, start, end);
    }

    // QAccessibleEditableTextInterface: as a paste would, without the key rules.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        QString all = edit_->text();
        // The end is clamped to no less than the start, so a reversed range becomes an insertion
        // at the start. Replacing 1 to 3 of "5400" with "2" gives "520"; deletion and insertion
        // are the same step with an empty text or an empty range.
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = std::clamp(end, start, static_cast<int>(all.size()));
        edit_->setText(all.replace(start, end - start, text));
    }

    // QAccessibleValueInterface, for the spin box.
    QVariant currentValue() const override { return spin_ ? spin_->value() : QVariant(); }
    void setCurrentValue(const QVariant &value) override
    {
        // The value methods check spin_ themselves, since they exist on the object for a plain
        // line edit as well.
        if (spin_)
            spin_->setValue(value.toInt());
    }
    QVariant maximumValue() const override { return spin_ ? spin_->maximum() : QVariant(); }
    QVariant minimumValue() const override { return spin_ ? spin_->minimum() : QVariant(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    // Not owned; for a spin box this is the editor inside it, otherwise the widget itself.
    QLineEdit *edit_;
    SpinEdit *spin_;
};

// The link: its value is the website's address, as on Windows, and its press
// action clicks it.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(Link *link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::fromStdString(AccessibleValueOf(WindowControl::Link));
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // The signal is emitted directly, with no mouse event behind it. The cast holds because
        // the constructor accepts nothing but a Link.
        if (name == pressAction())
            emit static_cast<Link *>(widget())->clicked();
    }
};

// The class name goes unused, as qobject_cast also matches derived classes. A null result tells Qt
// that this factory has no interface for the object.
QAccessibleInterface *Factory(const QString &, QObject *object)
{
    if (auto *link = qobject_cast<Link *>(object))
        return new LinkAccessible(link);
    // LineAccessible uses the editor without a null check, so the spin box must already have its
    // QLineEdit as a child.
    if (auto *spin = qobject_cast<SpinEdit *>(object))
        return new LineAccessible(spin, spin->findChild<QLineEdit *>(), QAccessible::SpinBox);
    if (auto *edit = qobject_cast<QLineEdit *>(object))
        return new LineAccessible(edit, edit, QAccessible::EditableText);
    if (auto *picture = qobject_cast<CircuitPicture *>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    if (auto *announcer = qobject_cast<ResultAnnouncer *>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

}  // namespace

void InstallAccessibility()
{
    // The static's initialiser runs on the first call only, so later calls register nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace resonaut::qt
