#pragma once
// Hands a web address to the shell, which opens it with the program
// registered for its scheme (normally the default browser).

#include <string_view>

namespace resonaut::win32 {

// True when the shell accepted the address; false for an empty one.
bool OpenWebAddress(std::string_view address);

}  // namespace resonaut::win32
