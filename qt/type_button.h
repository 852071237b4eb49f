#pragma once
// The radio button of a circuit type. Its caption keeps the window's own
// colour under every style: styles draw radio captions with the window's
// text colour, the button's or the field text's, and the last also colours
// the indicator's mark, which must keep the style's own.

#include <QColor>
#include <QRadioButton>

class TypeButton : public QRadioButton {
    Q_OBJECT

public:
    TypeButton(const QString &caption, QColor captionColor, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor captionColor_;
};
