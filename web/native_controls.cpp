/*
 * Turns the core's window description into page elements and CSS custom properties.
 * CreateControlElement chooses the element by the control's kind, then gives it the id by which
 * the control is known. SetWindowStyle and SetControlStyle gather their values in a
 * StyleProperties and write them to the element in one SetOn at the end. The box of the wide
 * layout and the grid place of the narrow one are both written each time, so nothing here depends
 * on which layout is in use.
 */
#include "web/native_controls.h"

#include "core/window/narrow_layout.h"
#include "web/accessibility.h"
#include "web/circuit_picture.h"
#include "web/control_ids.h"
#include "web/face.h"
#include "web/high_contrast.h"
#include "web/link.h"
#include "web/type_button.h"

#include <optional>
#include <string>

namespace resonaut::web {

using K = ControlKind;

void SetWindowStyle(val &calculator)
{
    StyleProperties window;
    window.Add("--face", WindowFamily());
    window.Add("--weight", kMainWindow.fontBold ? "bold" : "normal");
    window.Add("--size", Pixels(kMainWindow.fontPixels));
    // Hard glyph edges where the browser lets a page ask for them.
    window.Add("--smoothing", kMainWindow.fontSmoothed ? "auto" : "none");
    window.Add("--ground", HexColor(kMainWindow.backgroundColor));
    window.Add("--ink", HexColor(kMainWindow.textColor));
    window.Add("--field", HexColor(kMainWindow.fieldColor));
    window.Add("--width", Pixels(kMainWindow.clientWidth));
    window.Add("--height", Pixels(kMainWindow.clientHeight));
    AddContrastColors(window, ContrastPart::Ground);
    window.SetOn(calculator);
}

val CreateControlElement(const ControlDescription &control)
{
    const std::string caption = CaptionOf(control.control);
    val element = val::null();
    switch (control.kind) {
    case K::Picture: element = CreateCircuitPicture(CircuitShownBy(control.control)); break;
    case K::ValueField:
        element = Create("input", "control field");
        element.set("type", std::string("text"));
        element.set("inputMode", std::string("decimal"));
        element.set("autocomplete", std::string("off"));
        element.set("spellcheck", false);
        break;
    case K::Label:
        element = Create("span", "control label");
        SetText(element, caption);
        break;
    case K::PushButton:
        element = Create("button", "control button");
        element.set("type", std::string("button"));
        SetText(element, caption);
        break;
    case K::RadioButton: element = CreateTypeButton(caption); break;
    case K::Link: element = CreateLink(caption); break;
    // Returns null before the id and the name are set, as a null value can take neither; a caller
    // must not use the result for a spin edit as an element.
    case K::SpinEdit: return element;
    }
    element.set("id", ControlId(control.control));
    if (NamedApart(control.control))
        SetAccessibleName(element, AccessibleNameOf(control.control));
    return element;
}

// The wide layout stands each control where the desktop does, the narrow
// one in its grid.
void SetControlStyle(val &element, const ControlDescription &control)
{
    StyleProperties place;
    place.Add("--x", Pixels(control.box.x));
    place.Add("--y", Pixels(control.box.y));
    place.Add("--w", Pixels(control.box.width));
    place.Add("--h", Pixels(control.box.height));
    // The focus ring is drawn within the free room, so its gap and thickness come off: a room of
    // 100 with a gap of 2 and a thickness of 1 leaves 97.
    if (control.kind == K::RadioButton)
        place.Add("--room", Pixels(RoomToTheRight(control) - kFocusRing.gap - kFocusRing.thickness));
    // Zero means no size of its own: the property is left out, and custom properties inherit, so
    // the control can take the window's.
    if (control.fontPixels)
        place.Add("--size", Pixels(control.fontPixels));
    if (control.underline)
        place.Add("--line", "underline");
    // The text colour decides for both: where it is kSystemColor, the background colour is left
    // out too, whatever it holds.
    if (control.textColor != kSystemColor && control.kind != K::Picture) {
        place.Add("--text", HexColor(control.textColor));
        place.Add("--back", HexColor(control.backgroundColor));
    }
    if (const std::optional<ContrastPart> part = ContrastPartOf(control.kind))
        AddContrastColors(place, *part);
    // A picture shown covers those made before it, as in the window.
    if (control.kind == K::Picture) {
        // Counts the pictures that stand before this one in WindowControls(), so the order of that
        // list decides which covers which: for a picture, a label and a picture the layers are 0
        // and 1.
        int below = 0;
        for (const ControlDescription &other : WindowControls()) {
            if (other.control == control.control)
                break;
            below += other.kind == K::Picture;
        }
        place.Add("--layer", std::to_string(below));
    }
    const NarrowPlace narrow = NarrowPlaceOf(control.control);
    place.Add("--row", std::to_string(narrow.row));
    place.Add("--column", std::to_string(narrow.column));
    place.Add("--span", std::to_string(narrow.span));
    place.SetOn(element);
}

}  // namespace resonaut::web
