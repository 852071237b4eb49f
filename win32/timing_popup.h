#pragma once
// The circuit's timing drawn in a popup beside the circuit picture the
// pointer rests on, as a tooltip opens beside what it explains: the output
// and the timing node over two periods, with the figures, from the core's
// timing picture, at the window's density. It takes no focus and follows the
// fields while it is open, and stays while the pointer is on the picture or
// on the popup itself, the pointer given the grace time to cross the gap
// between them, so that it can be read at one's own pace.

#include "core/circuit_timing.h"
#include "core/window/circuit_drawing.h"
#include "core/window/timing_picture.h"

#include <windows.h>

#include <optional>

namespace resonaut::win32 {

class TimingPopup {
public:
    TimingPopup() = default;
    ~TimingPopup();
    TimingPopup(const TimingPopup &) = delete;
    TimingPopup &operator=(const TimingPopup &) = delete;

    // The window the pictures lie in, and its density; nothing is made yet.
    void SetOwner(HWND window, int dpi);
    // What the circuit does now: the popup is redrawn while shown; nothing
    // (every field empty) closes it, and it does not open until a reading comes.
    void SetTiming(const std::optional<TimingReading> &timing);

    // A circuit picture's messages, from its window procedure: the pointer's
    // rest and leave, and the picture hidden.
    LRESULT OnPictureMessage(HWND picture, UINT message, WPARAM wParam, LPARAM lParam);

    // Opens beside `picture`, not while there is no timing. Pinned, for the
    // picture that has the focus, the pointer does not close it.
    void ShowBeside(HWND picture, bool pinned);
    bool Shown() const { return popup_ && IsWindowVisible(popup_); }
    void Hide();

private:
    void HideUnlessPointed();
    void Redraw();
    static LRESULT CALLBACK Proc(HWND popup, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    int dpi_ = 96;
    HWND popup_ = nullptr;
    HWND anchor_ = nullptr;  // the picture it was opened beside
    bool pinned_ = false;
    std::optional<TimingReading> timing_;
    Drawing drawing_{0, 0, 0, {}};
};

}  // namespace resonaut::win32
