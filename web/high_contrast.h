#pragma once
// The page under the browser's forced colours (Windows' high contrast): each
// part's system colour roles as the CSS system colours, set as the style's
// custom properties that the forced-colours rules of style.css read.

#include "core/window/high_contrast.h"
#include "web/dom.h"

#include <string>

namespace resonaut::web {

// The CSS system colour of a role: "Field", "Highlight"...
std::string CssSystemColor(SystemColorRole role);

// The part's ink, ground and edge among `properties`.
void AddContrastColors(StyleProperties &properties, ContrastPart part);

// The same straight onto an element, as a field's part changes with the result.
void SetContrastColors(val &element, ContrastPart part);

}  // namespace resonaut::web
