#include "qt/font_preload.h"

#include <system_error>

#ifdef RESONAUT_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace resonaut::qt {

FontConfigurationPreload::FontConfigurationPreload()
{
#ifdef RESONAUT_HAVE_FONTCONFIG
    try {
        thread_ = std::jthread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to spare: the toolkit reads the configuration itself.
    }
#endif
}

void FontConfigurationPreload::Wait()
{
    if (thread_.joinable())
        thread_.join();
}

}  // namespace resonaut::qt
