#pragma once
// A value field: a borderless edit that offers every typed character to its
// key-press handler before acting on it (also each character an input
// method composes), and selects its whole text when entered by Tab or a left
// click and when Enter is released. It holds its note, which is its
// description for screen readers and shows in the window's note popup under
// the resting pointer, or when Tab brings the focus, until a key or the focus
// leaving closes it. While it holds the result, its menu ends with "Copy
// results".

#include <QColor>
#include <QLineEdit>

#include <functional>
#include <string>

namespace resonaut::qt {

class NotePopup;

class ValueField : public QLineEdit {
    Q_OBJECT

public:
    using KeyPressHandler = std::function<void(char &)>;

    explicit ValueField(QWidget *parent = nullptr);
    // The popup the note shows in, which the window's fields share.
    void attachNotes(NotePopup &notes) { notes_ = &notes; }

    // The handler leaves the character, replaces it, or sets it to NUL to refuse it.
    void setKeyPressHandler(KeyPressHandler handler) { keyPress_ = std::move(handler); }
    // What "Copy results" copies, asked as the menu opens; empty when the
    // field holds no result, and the menu has no such entry.
    using ResultsSource = std::function<std::string()>;
    void setResultsSource(ResultsSource source) { results_ = std::move(source); }
    // The standard parts next to a result; an empty note shows nothing.
    void setNote(const QString &note);
    // A one-pixel edge inside the field in the colour; none when invalid.
    void setEdge(const QColor &edge);

protected:
    bool event(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Type(char typed);
    void ShowNote(bool byKeyboard);
    void DismissNote(bool focusLeft);

    NotePopup *notes_ = nullptr;
    KeyPressHandler keyPress_;
    ResultsSource results_;
    bool selectOnRelease_ = false;
    QColor edge_;
};

}  // namespace resonaut::qt
