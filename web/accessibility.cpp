#include "web/accessibility.h"

#include "web/dom.h"

namespace resonaut::web {
namespace {

// The descriptions stand together, hidden from sight and from the reading
// order, beside the window's controls.
val Descriptions()
{
    val holder = ElementById("Descriptions");
    if (holder.isNull()) {
        holder = Create("div");
        holder.set("id", "Descriptions");
        SetHidden(holder, true);
        val calculator = ElementById("calculator");
        Append(calculator, holder);
    }
    return holder;
}

}  // namespace

void SetAccessibleName(val &element, const std::string &name) { SetAttribute(element, "aria-label", name); }

void SetAccessibleDescription(val &element, const std::string &description)
{
    const std::string id = element["id"].as<std::string>() + "Description";
    val holder = ElementById(id);
    if (description.empty()) {
        RemoveAttribute(element, "aria-describedby");
        if (!holder.isNull())
            holder.call<void>("remove");
        return;
    }
    if (holder.isNull()) {
        holder = Create("span");
        holder.set("id", id);
        val all = Descriptions();
        Append(all, holder);
    }
    SetText(holder, description);
    SetAttribute(element, "aria-describedby", id);
}

}  // namespace resonaut::web
