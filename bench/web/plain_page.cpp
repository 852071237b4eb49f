// The floor for the web page: the same window written as a plain HTML page
// from the window's description (places, captions, faces, colours, names),
// with no WebAssembly, no key rules of the core's and no logic behind the
// fields; a few lines of script refuse what cannot be part of a number, as a
// plain page's own check would. The pictures are empty boxes in their
// drawings' ground and size. Prints the page on standard output.
#include "core/build_info.h"
#include "core/window/circuit_drawing.h"
#include "core/window/color.h"
#include "core/window/markup_text.h"
#include "core/window/window_description.h"

#include <cstdio>
#include <string>

namespace {

using resonaut::ControlKind;
using resonaut::EscapeHtml;
using resonaut::HexColor;

// Builds the CSS rule that places one control. The selector is the control's objectName, and
// Control writes the same name as the element's id, so the two functions must keep using the same
// string.
std::string Rule(const resonaut::ControlDescription &d)
{
    std::string rule = "#";
    rule += d.objectName;
    rule += "{left:" + std::to_string(d.box.x) + "px;top:" + std::to_string(d.box.y) + "px;";
    // A picture takes only its position from the description. Its size and ground come from the
    // drawing, and the early return keeps the font and text colour steps below from applying.
    if (d.kind == ControlKind::Picture) {
        const resonaut::Drawing &drawing = resonaut::CircuitDrawing(resonaut::CircuitShownBy(d.control));
        rule += "width:" + std::to_string(drawing.width) + "px;height:" + std::to_string(drawing.height) +
                "px;background:" + HexColor(drawing.ground) + ";}";
        return rule;
    }
    // Elements that carry a caption beside or instead of a box get a minimum width, so a text
    // wider than box.width stretches the element, since the style sheet forbids wrapping. Fields,
    // buttons and the spin edit keep their exact width.
    const bool widens =
        d.kind == ControlKind::Label || d.kind == ControlKind::Link || d.kind == ControlKind::RadioButton;
    rule += (widens ? "min-width:" : "width:") + std::to_string(d.box.width) +
            "px;height:" + std::to_string(d.box.height) + "px;";
    // Zero means no size of its own: without a declaration the control inherits the window's font
    // size.
    if (d.fontPixels != 0)
        rule += "font-size:" + std::to_string(d.fontPixels) + "px;";
    if (d.underline)
        rule += "text-decoration:underline;";
    if (d.textColor != resonaut::kSystemColor)
        rule += "color:" + HexColor(d.textColor) + ";";
    // Labels, links and radio buttons never get a background, even when the description names one,
    // so the window's ground shows behind their captions.
    if (d.backgroundColor != resonaut::kSystemColor && d.kind != ControlKind::Label && d.kind != ControlKind::Link &&
        d.kind != ControlKind::RadioButton)
        rule += "background:" + HexColor(d.backgroundColor) + ";";
    return rule + "}";
}

// Returns the HTML element for one control. Names and captions are escaped once here because they
// go into attributes and element text; the id is written as it stands, so an objectName must need
// no escaping in HTML or CSS.
std::string Control(const resonaut::ControlDescription &d)
{
    const std::string id = std::string(d.objectName);
    const std::string name = EscapeHtml(resonaut::AccessibleNameOf(d.control));
    const std::string caption = EscapeHtml(resonaut::CaptionOf(d.control));
    const auto &window = resonaut::kMainWindow;
    switch (d.kind) {
    // Each picture is written, and those not belonging to the initial type are only marked hidden.
    case ControlKind::Picture:
        return "<div id=\"" + id + "\" role=\"img\" aria-label=\"" + name + "\"" +
               (resonaut::PictureShown(d.control, window.initialType) ? "" : " hidden") + "></div>";
    // The class "value" is what the page's script selects by, so the spin edit's input, which
    // lacks it, gets no key check.
    case ControlKind::ValueField:
        return "<input id=\"" + id + "\" class=\"value\" type=\"text\" autocomplete=\"off\" aria-label=\"" + name +
               "\">";
    case ControlKind::Label: return "<span id=\"" + id + "\">" + caption + "</span>";
    case ControlKind::PushButton: return "<button id=\"" + id + "\" type=\"button\">" + caption + "</button>";
    // The id sits on the label around the input, so the rule from Rule places button and caption
    // as one. The shared name "type" makes the browser keep at most one checked.
    case ControlKind::RadioButton: {
        const bool checked = resonaut::TypeButtonOf(window.initialType) == d.control;
        return "<label id=\"" + id + "\"><input type=\"radio\" name=\"type\"" + (checked ? " checked" : "") +
               " aria-label=\"" + name + "\">" + caption + "</label>";
    }
    case ControlKind::SpinEdit:
        return "<div id=\"" + id + "\" class=\"spin\"><input type=\"text\" role=\"spinbutton\" aria-label=\"" + name +
               "\" aria-valuemin=\"" + std::to_string(window.minVoltage) + "\" aria-valuemax=\"" +
               std::to_string(window.maxVoltage) + "\" aria-valuenow=\"" + std::to_string(window.initialVoltage) +
               "\" value=\"" + std::to_string(window.initialVoltage) +
               "\"><button type=\"button\" tabindex=\"-1\" aria-hidden=\"true\">\xE2\x96\xB4</button>"
               "<button type=\"button\" tabindex=\"-1\" aria-hidden=\"true\">\xE2\x96\xBE</button></div>";
    case ControlKind::Link:
        return "<a id=\"" + id + "\" href=\"" + EscapeHtml(resonaut::kWebsite) +
               "\" target=\"_blank\" rel=\"noopener\">" + caption + "</a>";
    }
    // Each case above returns, so only a kind without a case gets here; it adds a blank line to
    // the body, while its CSS rule is still written.
    return {};
}

}  // namespace

// Collects the whole page in one string and writes it at the end. In the script, input without
// data, such as a deletion, passes, while an insertion such as "12k" is refused whole because one
// character fails the pattern.
int main()
{
    const auto &window = resonaut::kMainWindow;
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>" +
        EscapeHtml(window.title) +
        "</title><style>\nbody{margin:0}\n#calculator{position:relative;width:" + std::to_string(window.clientWidth) +
        "px;height:" + std::to_string(window.clientHeight) + "px;background:" + HexColor(window.backgroundColor) +
        ";color:" + HexColor(window.textColor) + ";font:" + (window.fontBold ? "bold " : "") +
        std::to_string(window.fontPixels) + "px '" + std::string(window.fontFace) +
        "','Liberation Sans',sans-serif}\n"
        "#calculator>*{position:absolute;box-sizing:border-box;margin:0;font:inherit;"
        "font-size:inherit;white-space:nowrap}\n"
        "#calculator input,#calculator button{font:inherit;border:0;padding:0 2px}\n"
        ".spin{display:flex}.spin input{width:100%}.spin button{width:16px;padding:0}\n";
    // These rules must follow the general ones: "#name" weighs the same as "#calculator>*", so the
    // later one wins, as when a label's own font size replaces the inherited one.
    for (const resonaut::ControlDescription &d : resonaut::WindowControls())
        page += Rule(d) + "\n";
    page += "</style></head><body><main id=\"calculator\">\n";
    // The order of WindowControls becomes the document order, and so also the order in which Tab
    // visits the controls.
    for (const resonaut::ControlDescription &d : resonaut::WindowControls())
        page += Control(d) + "\n";
    // What a plain page's own script does for a key: refuse what cannot be
    // part of a number, then say the page is working.
    page +=
        "</main><script>\n"
        "for (const field of document.querySelectorAll('input.value'))\n"
        "  field.addEventListener('beforeinput', (e) => {\n"
        "    if (e.data && !/^[0-9.,eE+-]+$/.test(e.data)) e.preventDefault();\n"
        "  });\n"
        "document.documentElement.dataset.ready = '1';\n"
        "</script></body></html>\n";
    std::fwrite(page.data(), 1, page.size(), stdout);
    return 0;
}
