/*
 * Sets a control's text and ground colours on its device context and hands back a cached brush
 * that stays owned by the cache.
 */
#include "win32/control_colors.h"

#include "win32/high_contrast.h"

namespace resonaut::win32 {

// TColor and COLORREF share their byte order.
LRESULT ControlColors::Answer(HDC dc, const ControlDescription &control, TColor ground)
{
    const PartColors colors = ColorsOf(control, ground);
    SetTextColor(dc, colors.ink);
    SetBkColor(dc, colors.ground);
    return reinterpret_cast<LRESULT>(Brush(colors.ground));
}

HBRUSH ControlColors::Brush(TColor color)
{
    // A new colour enters as null, so a failed creation is retried next time.
    HBRUSH &brush = brushes_[color];
    if (!brush)
        brush = CreateSolidBrush(color);
    return brush;
}

void ControlColors::Release()
{
    for (const auto &[color, brush] : brushes_)
        DeleteObject(brush);
    brushes_.clear();
}

}  // namespace resonaut::win32
