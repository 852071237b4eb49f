#include "web/type_button.h"

#include "core/window/window_description.h"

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

void SetTypeButtonChecked(val &button, bool checked)
{
    SetAttribute(button, "aria-checked", checked ? "true" : "false");
}

void SetTypeButtonTabStop(val &button, bool stop) { button.set("tabIndex", stop ? 0 : -1); }

val TypeGroup(val &calculator)
{
    val group = ElementById("Types");
    if (group.isNull()) {
        group = Create("div", "types");
        group.set("id", std::string("Types"));
        SetAttribute(group, "role", "radiogroup");
        Append(calculator, group);
    }
    return group;
}

// The arrows move the check and the focus to the next type, or the one
// before, round the group as in a desktop's radio group; Space checks the
// focused one.
std::optional<TypeKey> TypeButtonKey(CircuitType mine, const KeyPress &key)
{
    if (key.ctrl || key.alt || key.meta)
        return std::nullopt;
    if (key.key == "ArrowRight" || key.key == "ArrowDown")
        return TypeKey{NextType(mine, 1), true};
    if (key.key == "ArrowLeft" || key.key == "ArrowUp")
        return TypeKey{NextType(mine, -1), true};
    if (key.key == " ")
        return TypeKey{mine, false};
    return std::nullopt;
}

}  // namespace resonaut::web
