#pragma once
// Hands a web address to the system, which opens it with the program
// registered for its scheme (normally the default browser).

#include <string_view>

namespace resonaut::qt {

// True when the system accepted the address; false for an empty one.
bool OpenWebAddress(std::string_view address);

}  // namespace resonaut::qt
