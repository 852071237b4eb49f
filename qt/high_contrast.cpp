/*
 * Recognises high contrast by the name of the application's style and reads each colour role from
 * the application's palette at the time of the call. ShowInContrast copies a part's two colours
 * into one widget's own palette, so a later change of the application's palette does not alter
 * them until it is called again.
 */
#include "qt/high_contrast.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QWidget>

namespace resonaut::qt {

bool HighContrastOn()
{
    const QStyle *style = QApplication::style();
    return style && style->name().contains(QLatin1String("highcontrast"), Qt::CaseInsensitive);
}

QPalette::ColorRole PaletteRoleOf(SystemColorRole role)
{
    switch (role) {
    case SystemColorRole::FieldGround: return QPalette::Base;
    case SystemColorRole::FieldText: return QPalette::Text;
    case SystemColorRole::DialogGround: return QPalette::Window;
    case SystemColorRole::DialogText: return QPalette::WindowText;
    case SystemColorRole::Highlight: return QPalette::Highlight;
    case SystemColorRole::HighlightText: return QPalette::HighlightedText;
    case SystemColorRole::LinkText: return QPalette::Link;
    }
    // Reached only by a role that no case names.
    return QPalette::WindowText;
}

QColor SystemColorOf(SystemColorRole role) { return QApplication::palette().color(PaletteRoleOf(role)); }

void ShowInContrast(QWidget &widget, ContrastPart part, bool editsText)
{
    const ContrastColors &colors = HighContrastColorsOf(part);
    // Starting from the widget's own palette keeps the roles not set below.
    QPalette palette = widget.palette();
    palette.setColor(editsText ? QPalette::Text : QPalette::WindowText, SystemColorOf(colors.ink));
    palette.setColor(editsText ? QPalette::Base : QPalette::Window, SystemColorOf(colors.ground));
    widget.setPalette(palette);
}

void PaintEdge(QWidget &widget, const QColor &edge)
{
    if (!edge.isValid())
        return;
    QPainter painter(&widget);
    painter.setPen(QPen(edge, 1));
    painter.setBrush(Qt::NoBrush);
    // A 1-pixel outline covers one pixel more than its rectangle each way: a 100 by 20 widget
    // needs 99 by 19, or the right and bottom edges would be clipped.
    painter.drawRect(widget.rect().adjusted(0, 0, -1, -1));
}

}  // namespace resonaut::qt
