#pragma once
// The window's control ids and its private messages, shared by the window,
// its controls' screen-reader objects and the tests.

#include "core/window/window_description.h"

#include <windows.h>

namespace resonaut::win32 {

// Control ids follow the window's controls in creation order. They start
// above IDOK and IDCANCEL, which the dialog manager sends for Enter and Escape.
inline constexpr int kFirstControlId = 100;
constexpr int ControlId(WindowControl control) { return kFirstControlId + static_cast<int>(control); }
// The voltage's up-down arrows, made with its edit.
inline constexpr int kVoltageArrowsId = kFirstControlId + kWindowControlCount;

// The description of the control with a control id; none for the arrows.
inline const ControlDescription *DescriptionOfId(int id)
{
    const int index = id - kFirstControlId;
    return index >= 0 && index < kWindowControlCount ? &Describe(static_cast<WindowControl>(index)) : nullptr;
}
// The same for a control that has the focus: the arrows count as the voltage.
inline const ControlDescription *DescriptionOfFocusedId(int id)
{
    return DescriptionOfId(id == kVoltageArrowsId ? ControlId(WindowControl::Voltage) : id);
}

// Posted to the voltage's edit on a step of its arrows: one step (wParam +1
// or -1), carried out once the arrows have finished taking the press.
inline constexpr UINT kStepVoltageMessage = WM_APP + 1;
// Sent to a value field or a picture by its screen-reader object: its
// description as the window's use has made it (a result's note, what the
// circuit does) into the std::wstring at lParam.
inline constexpr UINT kDescriptionMessage = WM_APP + 2;
// Posted to the window by a control's hook when the control takes or loses
// the focus: the focus ring follows.
inline constexpr UINT kFocusMovedMessage = WM_APP + 4;
// Posted to the link by its screen-reader object: followed, as a click does.
inline constexpr UINT kFollowLinkMessage = WM_APP + 3;

}  // namespace resonaut::win32
