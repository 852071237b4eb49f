#pragma once
// The link line: the hand cursor over it, and followed as a button is
// pressed, on the release of a press that began on it with the pointer still
// over it, on Return or Space while it has the focus, or when a screen reader
// asks for its default action.

#include <windows.h>

#include <functional>

namespace resonaut::win32 {

class Link {
public:
    void SetFollowHandler(std::function<void()> follow) { follow_ = std::move(follow); }

    // The link's messages, from its window procedure.
    LRESULT OnMessage(HWND link, UINT message, WPARAM wParam, LPARAM lParam);

private:
    std::function<void()> follow_;
    bool pressed_ = false;  // the left button went down on the link
};

}  // namespace resonaut::win32
