#pragma once
// The description's colours as Qt's.

#include "core/window/color.h"

#include <QColor>

inline QColor ToQColor(resonaut::TColor c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}
