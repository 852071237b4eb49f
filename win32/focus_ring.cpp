/*
 * Places the focus ring and draws it in two steps. Follow works out the bands for the current
 * focus, stores them and invalidates the old and new areas; Paint later draws what was stored,
 * without asking for the focus again. SetOwner has to come first, as its window and density feed
 * the placement.
 */
#include "win32/focus_ring.h"

#include "core/window/window_description.h"
#include "win32/control_ids.h"
#include "win32/high_contrast.h"

namespace resonaut::win32 {

FocusRing::~FocusRing()
{
    if (brush_)
        DeleteObject(brush_);
}

void FocusRing::SetOwner(HWND window, int dpi)
{
    window_ = window;
    dpi_ = dpi;
}

// The bands around the control that has the focus while the window is
// active; none else.
std::vector<RECT> FocusRing::BandsNow() const
{
    const HWND focus = GetFocus();
    if (GetActiveWindow() != window_ || !focus || !IsChild(window_, focus))
        return {};
    const ControlDescription *control = DescriptionOfFocusedId(GetDlgCtrlID(focus));
    if (!control || !TakesFocus(control->control))
        return {};
    RECT box;
    // Measured on the described control, not the focused window, so focus on the arrows gives the
    // voltage control's box.
    GetWindowRect(GetDlgItem(window_, ControlId(control->control)), &box);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT *>(&box), 2);
    std::vector<RECT> bands;
    for (const Box &band :
         FocusRingBands(*control, {box.left, box.top, box.right - box.left, box.bottom - box.top}, dpi_ / 96.0))
        bands.push_back({band.x, band.y, band.x + band.width, band.y + band.height});
    return bands;
}

void FocusRing::Follow()
{
    std::vector<RECT> bands = BandsNow();
    RECT bounds{};
    for (const RECT &band : bands)
        UnionRect(&bounds, &bounds, &band);
    // Unchanged bounds need no repaint; without bands they are empty.
    if (EqualRect(&bounds, &bounds_))
        return;
    // The old area is erased too, or the previous ring would stay on screen.
    InvalidateRect(window_, &bounds_, TRUE);
    InvalidateRect(window_, &bounds, TRUE);
    bounds_ = bounds;
    bands_ = std::move(bands);
}

void FocusRing::Paint(HDC dc)
{
    if (bands_.empty())
        return;
    // Under high contrast the scheme's colour, as it is now.
    const TColor color =
        HighContrastOn() ? SystemColorOf(HighContrastColorsOf(ContrastPart::FocusRing).ink) : kFocusRing.color;
    // The scheme can change between paintings, so a brush of another colour is remade.
    if (brush_ && color != brushColor_) {
        DeleteObject(brush_);
        brush_ = nullptr;
    }
    if (!brush_) {
        brush_ = CreateSolidBrush(color);  // TColor and COLORREF share their byte order
        brushColor_ = color;
    }
    for (const RECT &band : bands_)
        FillRect(dc, &band, brush_);
}

}  // namespace resonaut::win32
