#pragma once
// A label that reports a left click (the link's opens the website; a
// caption's does nothing); made as a link, it shows the hand cursor and is a
// link to screen readers, with a press action that clicks it.

#include <QLabel>

class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    enum class Kind { Caption, Link };

    explicit ClickableLabel(QWidget *parent = nullptr, Kind kind = Kind::Caption);

    bool isLink() const { return kind_ == Kind::Link; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Kind kind_;
};
