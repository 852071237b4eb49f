/*
 * Turns a part's ink, ground and edge into three custom properties with CSS values. One list of
 * name and value pairs feeds both a style still being assembled and an element already on the
 * page, so the two ways of colouring a part cannot drift apart.
 */
#include "web/high_contrast.h"

#include <array>

namespace resonaut::web {

std::string CssSystemColor(SystemColorRole role)
{
    switch (role) {
    case SystemColorRole::FieldGround: return "Field";
    case SystemColorRole::FieldText: return "FieldText";
    case SystemColorRole::DialogGround: return "Canvas";
    case SystemColorRole::DialogText: return "CanvasText";
    case SystemColorRole::Highlight: return "Highlight";
    case SystemColorRole::HighlightText: return "HighlightText";
    case SystemColorRole::LinkText: return "LinkText";
    }
    // Reached only by a value outside the roles above; with no default label, a compiler can warn
    // about a role left out.
    return "CanvasText";
}

namespace {

struct ContrastProperty {
    std::string name;
    std::string value;
};

std::array<ContrastProperty, 3> ContrastPropertiesOf(ContrastPart part)
{
    const ContrastColors &colors = HighContrastColorsOf(part);
    const std::string ink = CssSystemColor(colors.ink);
    // An edged part with FieldText ink gets "1px solid FieldText". An unedged one still gets
    // "none", which replaces the edge an earlier part left on the same element.
    return {{{"--contrast-ink", ink},
             {"--contrast-ground", CssSystemColor(colors.ground)},
             {"--contrast-edge", colors.edged ? "1px solid " + ink : std::string("none")}}};
}

}  // namespace

void AddContrastColors(StyleProperties &properties, ContrastPart part)
{
    for (const ContrastProperty &property : ContrastPropertiesOf(part))
        properties.Add(property.name, property.value);
}

void SetContrastColors(val &element, ContrastPart part)
{
    for (const ContrastProperty &property : ContrastPropertiesOf(part))
        SetProperty(element, property.name, property.value);
}

}  // namespace resonaut::web
