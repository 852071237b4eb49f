#pragma once
// The word beside a field or the voltage on a refused key or on the
// voltage's limits: below the control, for the description's time, also
// said in the polite live region; gone when the focus leaves the control.

#include "web/dom.h"
#include "web/result_announcement.h"

#include <string>

namespace resonaut::web {

class KeyHint {
public:
    KeyHint(val &calculator, ResultAnnouncer &announcer);
    // An empty hint closes the word.
    void Show(val control, const std::string &hint);
    void Hide();
    bool Shown() const { return !IsHidden(box_); }
    void FollowFocus(const val &focused);
    // Placed again below its control, which the page moved.
    void FollowControl();

private:
    void Place();

    val box_;
    val control_ = val::null();
    ResultAnnouncer &announcer_;
    Timer expiry_;
};

}  // namespace resonaut::web
