#include "web/focus_ring.h"

#include "core/window/window_description.h"
#include "web/dom.h"

namespace resonaut::web {

void SetFocusRing(val &calculator)
{
    SetProperty(calculator, "--ring-color", HexColor(kFocusRing.color));
    SetProperty(calculator, "--ring-width", Pixels(kFocusRing.thickness));
    SetProperty(calculator, "--ring-gap", Pixels(kFocusRing.gap));
}

}  // namespace resonaut::web
