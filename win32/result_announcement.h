#pragma once
// A new result spoken by screen readers while the focus stays where the user
// put it: a UI Automation notification raised from the result's field.
// Windows screen readers speak no change of a control without the focus.
// The system's functions are looked up when the first result comes, so that
// systems without them start and run as before, and say nothing.

#include "win32/uia_notification.h"

#include <string>

namespace resonaut::win32 {

// Announces `text` from `field` through the system's notification, where it has one.
void AnnounceResult(HWND field, const std::wstring &text);

// The functions announcements go through: the system's, looked up when the
// first result comes; a test may put its own.
NotificationApi &CurrentNotificationApi();

// The system's functions, from uiautomationcore.dll.
NotificationApi LookUpNotificationApi();
// Raises the notification through `api`; false, and nothing raised, where
// either function is missing or fails.
bool RaiseResultNotification(const NotificationApi &api, HWND field, const std::wstring &text);

}  // namespace resonaut::win32
