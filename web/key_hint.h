#pragma once
// The word beside a field or the voltage on a refused key or on the
// voltage's limits, as the logic gives it: below the control, for the
// description's time, also said in the polite live region. The page's own
// word on the copy of the results stands in the same place.

#include "web/dom.h"
#include "web/result_announcement.h"

#include <functional>
#include <string>

namespace resonaut::web {

class KeyHint {
public:
    KeyHint(val &calculator, ResultAnnouncer &announcer);
    // The logic's word; an empty hint closes it.
    void Show(val control, const std::string &hint);
    // Told when the page closes the logic's word itself: its time is up, or
    // the page's own word took its place.
    void SetClosed(std::function<void()> closed) { closed_ = std::move(closed); }
    // The page's own word, which the logic does not hear of: closed with the
    // popups, and when the focus leaves.
    void ShowOwn(val control, const std::string &words);
    bool OwnShown() const { return own_ && Shown(); }
    void CloseOwn();
    // Placed again below its control, which the page moved.
    void FollowControl();

private:
    bool Shown() const { return !IsHidden(box_); }
    void Open(val control, const std::string &words);
    void Place();
    void Hide();
    void Expire();

    val box_;
    val control_ = val::null();
    bool own_ = false;
    ResultAnnouncer &announcer_;
    Timer expiry_;
    std::function<void()> closed_;
};

}  // namespace resonaut::web
