#pragma once
// The colours the window's edits and static texts are painted in, as the
// window answers their WM_CTLCOLOREDIT and WM_CTLCOLORSTATIC, described or
// the high-contrast scheme's: one brush for each ground, kept until the
// window goes.

#include "core/window/color.h"
#include "core/window/window_description.h"

#include <windows.h>

#include <map>

namespace resonaut::win32 {

class ControlColors {
public:
    ControlColors() = default;
    ~ControlColors() { Release(); }
    ControlColors(const ControlColors &) = delete;
    ControlColors &operator=(const ControlColors &) = delete;

    // The answer for `control` painted on `ground`, in its described ink,
    // or in its part's colours under high contrast.
    LRESULT Answer(HDC dc, const ControlDescription &control, TColor ground);
    // A solid brush of the colour.
    HBRUSH Brush(TColor color);
    void Release();

private:
    std::map<TColor, HBRUSH> brushes_;
};

}  // namespace resonaut::win32
