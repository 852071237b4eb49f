#pragma once
// High contrast on Linux: the desktop's high-contrast style (adwaita-qt's
// Adwaita-HighContrast and Adwaita-HighContrastInverse, which the desktop's
// high-contrast theme brings), and each colour role's colour in the
// application's palette, which that style gives.

#include "core/window/high_contrast.h"

#include <QColor>
#include <QPalette>

class QWidget;

namespace resonaut::qt {

bool HighContrastOn();

QPalette::ColorRole PaletteRoleOf(SystemColorRole role);
QColor SystemColorOf(SystemColorRole role);

// The part's ink and ground on the widget's palette: as its text and base
// for what edits text, else as its window text and window.
void ShowInContrast(QWidget &widget, ContrastPart part, bool editsText);

// A 1-pixel edge just inside the widget, in `edge`; nothing where `edge` is
// not a colour (high contrast off). Called from the widget's paint event.
void PaintEdge(QWidget &widget, const QColor &edge);

}  // namespace resonaut::qt
