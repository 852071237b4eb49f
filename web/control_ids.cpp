/*
 * Makes element ids from object names and part suffixes, and finds the control and part again by
 * trying the controls' names as the id's beginning.
 */
#include "web/control_ids.h"

#include <array>

namespace resonaut::web {
namespace {

// A part's id follows its control's: "seVText", "seVUp".
constexpr std::array<std::string_view, 4> kPartSuffixes{"", "Text", "Up", "Down"};

}  // namespace

std::string ControlId(WindowControl control, ControlPart part)
{
    // The part's value indexes the suffixes, so their order must stay that of ControlPart.
    return std::string(Describe(control).objectName) + std::string(kPartSuffixes[static_cast<std::size_t>(part)]);
}

std::string FocusId(WindowControl control)
{
    return ControlId(control, Describe(control).kind == ControlKind::SpinEdit ? ControlPart::Text : ControlPart::Whole);
}

std::optional<ControlTarget> TargetOfId(const std::string &id)
{
    for (const ControlDescription &control : WindowControls()) {
        const std::string_view name = control.objectName;
        if (id.compare(0, name.size(), name) != 0)
            continue;
        // For "seVUp", "seV" leaves "Up", index 2, so UpArrow; a rest that is no suffix sends the
        // search on to the next control.
        const std::string_view rest = std::string_view(id).substr(name.size());
        const std::size_t parts = control.kind == ControlKind::SpinEdit ? kPartSuffixes.size() : 1;
        for (std::size_t part = 0; part < parts; ++part)
            if (rest == kPartSuffixes[part])
                return ControlTarget{control.control, static_cast<ControlPart>(part)};
    }
    return std::nullopt;
}

}  // namespace resonaut::web
