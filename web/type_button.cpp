#include "web/type_button.h"

namespace resonaut::web {

val CreateTypeButton(const std::string &caption)
{
    val button = Create("div", "control radio");
    SetAttribute(button, "role", "radio");
    SetAttribute(button, "aria-checked", "false");
    val ring = Create("span", "indicator");
    SetAttribute(ring, "aria-hidden", "true");
    val text = Create("span", "caption");
    SetText(text, caption);
    Append(button, ring);
    Append(button, text);
    return button;
}

bool TypeButtonChecked(const val &button)
{
    return button.call<val>("getAttribute", std::string("aria-checked")).as<std::string>() == "true";
}

void SetTypeButtonChecked(val &button, bool checked) { SetAttribute(button, "aria-checked", checked ? "true" : "false"); }

void SetTypeButtonTabStop(val &button, bool stop) { button.set("tabIndex", stop ? 0 : -1); }

}  // namespace resonaut::web
