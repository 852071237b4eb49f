#pragma once
// The ids of the window's elements, made in this one place from the window
// description's object names: the page finds its controls by them, the
// dispatcher's events name the control they came to by them, and the tests
// find the controls by the names the desktop's tools do.

#include "core/window/window_description.h"

#include <optional>
#include <string>

namespace resonaut::web {

// The parts of a control that events come to: the control itself, and the
// spin edit's text (which takes the focus) and its two arrows.
enum class ControlPart { Whole, Text, UpArrow, DownArrow };

struct ControlTarget {
    WindowControl control;
    ControlPart part;
};

// The id of a control's element, or of one of the spin edit's parts.
std::string ControlId(WindowControl control, ControlPart part = ControlPart::Whole);
// The element of a control that takes the focus: the spin edit's text.
std::string FocusId(WindowControl control);
// The control and part an id names, or nothing for an element that is none.
std::optional<ControlTarget> TargetOfId(const std::string &id);

}  // namespace resonaut::web
