#pragma once
// What a program needs of UI Automation's notification (Windows 10 1709 and
// later), which the mingw-w64 headers do not declare: the two enumerations
// and the two functions of uiautomationcore.dll, as pointers looked up at run
// time. The element provider is passed as the IUnknown it derives from.

#include <windows.h>

#include <oleauto.h>

namespace resonaut::win32 {

enum NotificationKind {
    NotificationKind_ItemAdded = 0,
    NotificationKind_ItemRemoved = 1,
    NotificationKind_ActionCompleted = 2,
    NotificationKind_ActionAborted = 3,
    NotificationKind_Other = 4,
};

enum NotificationProcessing {
    NotificationProcessing_ImportantAll = 0,
    NotificationProcessing_ImportantMostRecent = 1,
    NotificationProcessing_All = 2,
    NotificationProcessing_MostRecent = 3,
    NotificationProcessing_CurrentThenMostRecent = 4,
};

// UiaHostProviderFromHwnd and UiaRaiseNotificationEvent; either is null
// where the system lacks it.
struct NotificationApi {
    HRESULT(WINAPI *hostProviderFromHwnd)(HWND window, IUnknown **provider) = nullptr;
    HRESULT(WINAPI *raiseNotification)
    (IUnknown *provider, NotificationKind kind, NotificationProcessing processing, BSTR displayString,
     BSTR activityId) = nullptr;
};

}  // namespace resonaut::win32
