#include "qt/clickable_label.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace {

// A link label: screen readers get the link role and a press action that clicks it.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(ClickableLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description || t == QAccessible::Value)
            return static_cast<ClickableLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            emit static_cast<ClickableLabel *>(widget())->clicked();
    }
};

QAccessibleInterface *LinkFactory(const QString &className, QObject *object)
{
    auto *label = qobject_cast<ClickableLabel *>(object);
    if (className == QLatin1String("ClickableLabel") && label && label->isLink())
        return new LinkAccessible(label);
    return nullptr;
}

}  // namespace

ClickableLabel::ClickableLabel(QWidget *parent, Kind kind) : QLabel(parent), kind_(kind)
{
    if (kind == Kind::Link)
        setCursor(Qt::PointingHandCursor);
    static const bool installed = [] {
        QAccessible::installFactory(LinkFactory);
        return true;
    }();
    (void)installed;
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}
