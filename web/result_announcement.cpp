#include "web/result_announcement.h"

#include "web/error_report.h"

namespace resonaut::web {

ResultAnnouncer::ResultAnnouncer(val &calculator) : region_(Create("div", "announcement"))
{
    region_.set("id", "ResultAnnouncement");
    SetAttribute(region_, "role", "status");
    SetAttribute(region_, "aria-live", "polite");
    SetAttribute(region_, "aria-atomic", "true");
    Append(calculator, region_);
    OnCancelMode([this] { Silence(); });
}

void ResultAnnouncer::Silence()
{
    again_.Stop();
    SetAttribute(region_, "aria-label", "");
    SetText(region_, "");
}

// Readers speak a change of the region's text: the same text again is
// emptied first and said a moment later.
void ResultAnnouncer::Announce(const std::string &announcement)
{
    again_.Stop();
    // The region is named by what it says, as the desktop's notification is.
    SetAttribute(region_, "aria-label", announcement);
    if (region_["textContent"].as<std::string>() != announcement) {
        SetText(region_, announcement);
        return;
    }
    SetText(region_, "");
    again_.Start(50, [this, announcement] { SetText(region_, announcement); });
}

}  // namespace resonaut::web
