#pragma once
// Opening the website in a new tab, with no hold on this page.

#include <string>

namespace resonaut::web {

void OpenWebAddress(const std::string &address);

}  // namespace resonaut::web
