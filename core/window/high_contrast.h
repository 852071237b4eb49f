#pragma once
// The window under the system's high-contrast colours: each part of the
// window takes one of the system's colour roles for its ink and its ground,
// in place of the described colours, so that the user's chosen scheme decides
// every colour and the result stays marked in the scheme's own highlight.
// The circuit pictures keep their own ground and ink under any scheme.

#include "core/window/color.h"
#include "core/window/window_description.h"

#include <optional>
#include <span>

namespace resonaut {

// The system's colour roles the window uses, as every desktop names them:
// Windows' COLOR_WINDOW..., the browsers' Field..., Qt's QPalette roles.
enum class SystemColorRole {
    FieldGround,    // a text field's ground (COLOR_WINDOW, Field, Base)
    FieldText,      // a text field's ink (COLOR_WINDOWTEXT, FieldText, Text)
    DialogGround,   // a dialog's ground (COLOR_BTNFACE, ButtonFace, Window)
    DialogText,     // a dialog's captions (COLOR_BTNTEXT, ButtonText, WindowText)
    Highlight,      // a selection's ground (COLOR_HIGHLIGHT, Highlight, Highlight)
    HighlightText,  // a selection's ink (COLOR_HIGHLIGHTTEXT, HighlightText, HighlightedText)
    LinkText,       // a hyperlink (COLOR_HOTLIGHT, LinkText, Link)
};

// What a high-contrast scheme paints as one: the window's parts.
enum class ContrastPart {
    Ground,   // the window's ground behind every control
    Caption,  // the captions, units and the types' buttons with their rings
    Field,    // a value field and the voltage's text and arrows
    Result,   // the field that holds the last result
    Link,
    FocusRing,  // its ink: the described ring's yellow reads on a dark ground only
};

struct ContrastColors {
    ContrastPart part;
    SystemColorRole ink;
    SystemColorRole ground;
    bool edged;  // drawn with an edge in its ink: an empty field still shows where it is
};

// Every part, once.
std::span<const ContrastColors> HighContrastParts();
const ContrastColors &HighContrastColorsOf(ContrastPart part);

// The part a control is under high contrast; none for what keeps its own
// colours (the pictures) or the system's own already (the push buttons).
std::optional<ContrastPart> ContrastPartOf(ControlKind kind);

// A value field's part from the ground the form gives it: the result's
// colour marks the result.
ContrastPart FieldContrastPart(TColor fieldGround);

}  // namespace resonaut
