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

// A new description goes into a new holder, to which the element is then
// pointed: Chromium tells the desktop's screen readers (AT-SPI) of a
// description changed only when the element's own attribute changes, not
// when the text it points to does, and they would keep the old words. Two
// ids take turns.
void SetAccessibleDescription(val &element, const std::string &description)
{
    const std::string base = element["id"].as<std::string>() + "Description";
    const val pointed = element.call<val>("getAttribute", std::string("aria-describedby"));
    const bool firstHeld = !pointed.isNull() && pointed.as<std::string>() == base;
    for (const std::string &id : {base, base + "2"})
        if (val holder = ElementById(id); !holder.isNull())
            holder.call<void>("remove");
    if (description.empty()) {
        RemoveAttribute(element, "aria-describedby");
        return;
    }
    const std::string next = firstHeld ? base + "2" : base;
    val holder = Create("span");
    holder.set("id", next);
    SetText(holder, description);
    val all = Descriptions();
    Append(all, holder);
    SetAttribute(element, "aria-describedby", next);
}

}  // namespace resonaut::web
