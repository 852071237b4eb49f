#include "win32/control_colors.h"

namespace resonaut::win32 {

// TColor and COLORREF share their byte order.
LRESULT ControlColors::Answer(HDC dc, const ControlDescription &control, TColor ground)
{
    SetTextColor(dc, control.textColor);
    SetBkColor(dc, ground);
    HBRUSH &brush = brushes_[ground];
    if (!brush)
        brush = CreateSolidBrush(ground);
    return reinterpret_cast<LRESULT>(brush);
}

void ControlColors::Release()
{
    for (const auto &[color, brush] : brushes_)
        DeleteObject(brush);
    brushes_.clear();
}

}  // namespace resonaut::win32
