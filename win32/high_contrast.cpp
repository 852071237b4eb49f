/*
 * Picks the colours for controls, their edges and the window's ground: the described ones
 * normally, the system scheme's under high contrast. A control's kind leads to a part, the part to
 * colour roles, and SystemColorOf turns a role into the colour now. Nothing is cached here, so
 * painting again is enough to follow a change of scheme.
 */
#include "win32/high_contrast.h"

#include <optional>

namespace resonaut::win32 {

namespace {

HighContrastReading gReading = ReadSystemHighContrast;

// A field's part is chosen from the ground it has now; every other part passes through unchanged.
ContrastPart PartOf(ContrastPart part, TColor ground)
{
    return part == ContrastPart::Field ? FieldContrastPart(ground) : part;
}

}  // namespace

// Null puts the system's reader back, so gReading always holds a function to call.
void SetHighContrastReading(HighContrastReading reading) { gReading = reading ? reading : ReadSystemHighContrast; }

bool ReadSystemHighContrast()
{
    HIGHCONTRASTW contrast{};
    // The call needs the structure's size filled in; if it fails, high contrast counts as off.
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

bool HighContrastOn() { return gReading(); }

TColor SystemColorOf(SystemColorRole role)
{
    int index = COLOR_WINDOWTEXT;
    switch (role) {
    case SystemColorRole::FieldGround: index = COLOR_WINDOW; break;
    case SystemColorRole::FieldText: index = COLOR_WINDOWTEXT; break;
    case SystemColorRole::DialogGround: index = COLOR_BTNFACE; break;
    case SystemColorRole::DialogText: index = COLOR_BTNTEXT; break;
    case SystemColorRole::Highlight: index = COLOR_HIGHLIGHT; break;
    case SystemColorRole::HighlightText: index = COLOR_HIGHLIGHTTEXT; break;
    case SystemColorRole::LinkText: index = COLOR_HOTLIGHT; break;
    }
    return GetSysColor(index);  // TColor and COLORREF share their byte order
}

PartColors ColorsOf(const ControlDescription &control, TColor ground)
{
    const std::optional<ContrastPart> part = ContrastPartOf(control.kind);
    if (!part || !HighContrastOn())
        return {control.textColor, ground};
    const ContrastColors &colors = HighContrastColorsOf(PartOf(*part, ground));
    return {SystemColorOf(colors.ink), SystemColorOf(colors.ground)};
}

TColor WindowGround()
{
    return HighContrastOn() ? SystemColorOf(HighContrastColorsOf(ContrastPart::Ground).ground)
                            : kMainWindow.backgroundColor;
}

// The result alone says whether to draw: `edge` is also written for a part that is not edged, and
// left untouched on the early return.
bool EdgeOf(const ControlDescription &control, TColor ground, TColor &edge)
{
    const std::optional<ContrastPart> part = ContrastPartOf(control.kind);
    if (!part || !HighContrastOn())
        return false;
    const ContrastColors &colors = HighContrastColorsOf(PartOf(*part, ground));
    edge = SystemColorOf(colors.ink);
    return colors.edged;
}

}  // namespace resonaut::win32
