#pragma once
// The element each kind of the description's controls is made of (a text
// input for a value field, a button, a link, a caption; the pictures, the
// types and the spin edit by their own files), and the window's and each
// control's place, face and colours from the description as the style's
// custom properties: the desktop's place for the wide layout, the row and
// columns of the core's narrow layout for the narrow one.

#include "core/window/window_description.h"
#include "web/dom.h"

namespace resonaut::web {

// The window's own face, colours and size on `calculator`.
void SetWindowStyle(val &calculator);

// A new element for a control of any kind but the spin edit, which is made
// with its arrows by its own class; with the control's id, caption and name.
val CreateControlElement(const ControlDescription &control);

// A control's places and face on its element (the spin edit's box).
void SetControlStyle(val &element, const ControlDescription &control);

}  // namespace resonaut::web
