// A bare Win32 window, to tell wine's ways from the program's: an edit that
// raises a message box when "6" is typed, and a button that raises the same
// box when clicked. Class and caption as the program's, for the probe.
#include <windows.h>
#include <commctrl.h>
static LRESULT CALLBACK EditProc(HWND w, UINT m, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR)
{
    if (m == WM_CHAR && wp == '6') {
        MessageBoxW(GetParent(w), L"raised by a key", L"resonaut", MB_OKCANCEL | MB_ICONERROR);
        return 0;
    }
    return DefSubclassProc(w, m, wp, lp);
}
static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    if (m == WM_COMMAND && LOWORD(wp) == 2 && HIWORD(wp) == BN_CLICKED) {
        MessageBoxW(w, L"raised by a click", L"resonaut", MB_OKCANCEL | MB_ICONERROR);
        return 0;
    }
    if (m == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(w, m, wp, lp);
}
int WINAPI wWinMain(HINSTANCE inst, HINSTANCE, PWSTR, int)
{
    WNDCLASSW wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = inst;
    wc.lpszClassName = L"TForm1";
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    RegisterClassW(&wc);
    HWND w = CreateWindowW(L"TForm1", L"CD4011 Resonaut", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 461, 232, 0, 0,
                           inst, 0);
    HWND e = CreateWindowW(L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 270, 9, 50, 25, w, (HMENU)1, inst, 0);
    CreateWindowW(L"BUTTON", L"Raise", WS_CHILD | WS_VISIBLE, 40, 128, 122, 25, w, (HMENU)2, inst, 0);
    SetWindowSubclass(e, EditProc, 1, 0);
    MSG msg;
    while (GetMessageW(&msg, 0, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
