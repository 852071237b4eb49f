#pragma once
// The ring around the control that has the focus (or a part of it, such as
// the voltage's arrows), drawn by the window on its own ground in the ring's
// colour while the window is active: it moves by repainting where it was and
// where it goes.

#include "core/window/color.h"

#include <windows.h>

#include <vector>

namespace resonaut::win32 {

class FocusRing {
public:
    FocusRing() = default;
    ~FocusRing();
    FocusRing(const FocusRing &) = delete;
    FocusRing &operator=(const FocusRing &) = delete;

    // The window the controls lie in, and its density.
    void SetOwner(HWND window, int dpi);
    // The focus or the window's activation changed.
    void Follow();
    // Draws the ring as last placed, from the window's WM_PAINT.
    void Paint(HDC dc);

private:
    std::vector<RECT> BandsNow() const;

    HWND window_ = nullptr;
    int dpi_ = 96;
    RECT bounds_{};            // the ring's bounds as last placed
    std::vector<RECT> bands_;  // its bands, which painting draws
    HBRUSH brush_ = nullptr;
    TColor brushColor_ = 0;  // the brush's
};

}  // namespace resonaut::win32
