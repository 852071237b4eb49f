// Linked into a test build of the program: the "Calculate C" button cannot
// be made, as when the system runs out of window handles during start-up.
#include <windows.h>

#include <string>

namespace {

LRESULT CALLBACK RefuseCalculateC(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTW &create = *reinterpret_cast<CBT_CREATEWNDW *>(lParam)->lpcs;
        if (create.lpszName && !IS_INTRESOURCE(create.lpszName) && std::wstring(create.lpszName) == L"Calculate C")
            return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Installed before the program's entry runs.
const HHOOK hook = SetWindowsHookExW(WH_CBT, RefuseCalculateC, nullptr, GetCurrentThreadId());

}  // namespace
