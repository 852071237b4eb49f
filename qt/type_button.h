#pragma once
// The radio button of a circuit type. Its caption and its indicator keep the
// window's own colours under every style: styles draw radio captions with the
// window's text colour, the button's or the field text's, and fill the
// indicator with their own light ground.

#include <QColor>
#include <QPainter>
#include <QRadioButton>

namespace resonaut::qt {

class TypeButton : public QRadioButton {
    Q_OBJECT

public:
    TypeButton(const QString &caption, QColor captionColor, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void DrawIndicator(QPainter &painter, const QRect &box, bool checked) const;

    QColor captionColor_;
};

}  // namespace resonaut::qt
