/*
 * Raises a UI Automation notification through two functions resolved at run time, so that the
 * program does not depend on them to load. The first use of the shared table makes the lookup, and
 * later announcements go through the same table. A failure on the way leaves the result unspoken
 * and shows the user no error.
 */
#include "win32/result_announcement.h"

namespace resonaut::win32 {

NotificationApi LookUpNotificationApi()
{
    NotificationApi api;
    // The module stays loaded, since the returned pointers lead into it.
    HMODULE automation = LoadLibraryW(L"uiautomationcore.dll");
    if (!automation)
        return api;
    api.hostProviderFromHwnd = reinterpret_cast<decltype(api.hostProviderFromHwnd)>(
        reinterpret_cast<void *>(GetProcAddress(automation, "UiaHostProviderFromHwnd")));
    api.raiseNotification = reinterpret_cast<decltype(api.raiseNotification)>(
        reinterpret_cast<void *>(GetProcAddress(automation, "UiaRaiseNotificationEvent")));
    return api;
}

bool RaiseResultNotification(const NotificationApi &api, HWND field, const std::wstring &text)
{
    if (!api.hostProviderFromHwnd || !api.raiseNotification)
        return false;
    IUnknown *provider = nullptr;
    // A success that delivers no provider counts as a failure too.
    if (FAILED(api.hostProviderFromHwnd(field, &provider)) || !provider)
        return false;
    BSTR display = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    BSTR activity = SysAllocString(L"Resonaut.Result");
    // The latest result matters: a repeat replaces one not yet spoken.
    const bool raised = display && activity &&
                        SUCCEEDED(api.raiseNotification(provider, NotificationKind_ActionCompleted,
                                                        NotificationProcessing_ImportantMostRecent, display, activity));
    // Reached when an allocation failed as well: SysFreeString accepts null.
    SysFreeString(display);
    SysFreeString(activity);
    provider->Release();
    return raised;
}

NotificationApi &CurrentNotificationApi()
{
    static NotificationApi api = LookUpNotificationApi();
    return api;
}

void AnnounceResult(HWND field, const std::wstring &text)
{
    RaiseResultNotification(CurrentNotificationApi(), field, text);
}

}  // namespace resonaut::win32
