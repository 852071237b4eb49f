/*
 * Hands the focus ring's measures and its ordinary and high-contrast colours to the page's styles,
 * as custom properties that the calculator element's descendants inherit.
 */
#include "web/focus_ring.h"

#include "core/window/window_description.h"
#include "web/dom.h"
#include "web/high_contrast.h"

namespace resonaut::web {

void SetFocusRing(val &calculator)
{
    SetProperty(calculator, "--ring-color", HexColor(kFocusRing.color));
    SetProperty(calculator, "--ring-width", Pixels(kFocusRing.thickness));
    SetProperty(calculator, "--ring-gap", Pixels(kFocusRing.gap));
    SetProperty(calculator, "--contrast-ring", CssSystemColor(HighContrastColorsOf(ContrastPart::FocusRing).ink));
}

}  // namespace resonaut::web
