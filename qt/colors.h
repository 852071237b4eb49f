#pragma once
// The description's colours as Qt's.

#include "core/window/color.h"

#include <QColor>

namespace resonaut::qt {

inline QColor ToQColor(TColor c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

}  // namespace resonaut::qt
