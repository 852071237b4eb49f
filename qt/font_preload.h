#pragma once
// The system's font configuration is read the first time any text is
// measured, and reading it costs several milliseconds. It needs nothing from
// the toolkit, so it is read on a thread of its own while the application
// object connects to the display; the window, built after, finds it ready.

#include <thread>

namespace resonaut::qt {

class FontConfigurationPreload {
public:
    FontConfigurationPreload();
    // Returns once the configuration has been read.
    void Wait();

private:
    std::jthread thread_;
};

}  // namespace resonaut::qt
