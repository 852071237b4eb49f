#include "web/face.h"

#include "core/window/window_description.h"

namespace resonaut::web {

// The browser picks the first installed family itself; Liberation Sans is
// the desktop program's own stand-in, metric-compatible with Arial.
std::string WindowFamily()
{
    return "'" + std::string(kMainWindow.fontFace) + "', 'Liberation Sans', Arial, sans-serif";
}

}  // namespace resonaut::web
