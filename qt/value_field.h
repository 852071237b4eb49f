#pragma once
// A value field: a borderless edit that offers every typed character to its
// key-press handler before acting on it (also each character an input
// method composes), and selects its whole text when
// entered by Tab or a left click and when Enter is released. While it holds
// the result, its menu ends with "Copy results".

#include <QLineEdit>

#include <functional>
#include <optional>
#include <string>

class ValueField : public QLineEdit {
    Q_OBJECT

public:
    using KeyPressHandler = std::function<void(char &)>;

    explicit ValueField(QWidget *parent = nullptr);

    // The handler leaves the character, replaces it, or sets it to NUL to refuse it.
    void setKeyPressHandler(KeyPressHandler handler) { keyPress_ = std::move(handler); }
    // What "Copy results" copies, asked as the menu opens; nothing when the
    // field holds no result, and the menu has no such entry.
    using ResultsSource = std::function<std::optional<std::string>()>;
    void setResultsSource(ResultsSource source) { results_ = std::move(source); }

signals:
    // The pointer rested on the field, or the keyboard brought the focus to
    // it: its note (its tooltip text) is due, if it has one.
    void noteRequested(bool byKeyboard);
    // A key was pressed in the field, or the focus left it.
    void noteDismissed(bool focusLeft);
    void pointerLeft();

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

private:
    void Type(char typed);

    KeyPressHandler keyPress_;
    ResultsSource results_;
    bool selectOnRelease_ = false;
};
