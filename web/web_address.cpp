#include "web/web_address.h"

#include <emscripten/val.h>

namespace resonaut::web {

void OpenWebAddress(const std::string &address)
{
    emscripten::val::global("window").call<emscripten::val>("open", address, std::string("_blank"),
                                                            std::string("noopener"));
}

}  // namespace resonaut::web
