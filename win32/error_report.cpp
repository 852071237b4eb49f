#include "win32/error_report.h"

#include "core/error_text.h"
#include "win32/dpi.h"
#include "win32/text.h"

#include <algorithm>
#include <vector>

namespace resonaut::win32 {
namespace {

constexpr int kTextId = 100;
constexpr int kIconId = 101;

// A dialog template in memory: the caption and the controls are filled in
// when the dialog starts, where the text can be measured.
class DialogTemplate {
public:
    DialogTemplate()
    {
        Dword(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
        Dword(0);  // extended style
        items_ = words_.size();
        Word(0);   // number of items, counted below
        for (int i = 0; i < 4; ++i)
            Word(0);  // x, y, cx, cy: set at WM_INITDIALOG
        Word(0);      // no menu
        Word(0);      // the standard dialog class
        Word(0);      // caption: set at WM_INITDIALOG
        Word(8);      // font size in points
        String(L"MS Shell Dlg");
    }

    // A control: a predefined class by ordinal (0x80 button, 0x82 static).
    void Item(WORD classOrdinal, WORD id, DWORD style, const wchar_t *text)
    {
        Align();
        Dword(style | WS_CHILD | WS_VISIBLE);
        Dword(0);
        for (int i = 0; i < 4; ++i)
            Word(0);
        Word(id);
        Word(0xFFFF);
        Word(classOrdinal);
        String(text);
        Word(0);  // no creation data
        ++words_[items_];
    }

    const DLGTEMPLATE *Get()
    {
        return reinterpret_cast<const DLGTEMPLATE *>(words_.data());
    }

private:
    void Word(WORD w) { words_.push_back(w); }
    void Dword(DWORD d)
    {
        Word(LOWORD(d));
        Word(HIWORD(d));
    }
    void String(const wchar_t *s)
    {
        for (; *s; ++s)
            Word(static_cast<WORD>(*s));
        Word(0);
    }
    void Align()
    {
        if (words_.size() % 2)
            Word(0);
    }
    std::vector<WORD> words_;
    std::size_t items_ = 0;
};

struct DialogData {
    std::wstring caption;
    std::wstring text;
};

// The icon at the left, the text beside it, "&OK" and "Abort" below it at
// the right, measured in the dialog's own font.
void LayOut(HWND dialog, const DialogData &data)
{
    SetWindowTextW(dialog, data.caption.c_str());
    const int dpi = ScreenDpi();
    const int margin = Scale(12, dpi), icon = GetSystemMetrics(SM_CXICON);
    const int buttonW = Scale(75, dpi), buttonH = Scale(23, dpi), gap = Scale(8, dpi);

    HWND text = GetDlgItem(dialog, kTextId);
    SetWindowTextW(text, data.text.c_str());
    HDC dc = GetDC(text);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)));
    RECT box{0, 0, Scale(480, dpi), 0};
    DrawTextW(dc, data.text.c_str(), -1, &box, DT_CALCRECT | DT_NOPREFIX | DT_WORDBREAK | DT_EXPANDTABS);
    SelectObject(dc, old);
    ReleaseDC(text, dc);

    const int textX = margin + icon + margin;
    const int textH = std::max<int>(box.bottom, icon);
    const int clientW = std::max<int>(textX + box.right + margin, 2 * buttonW + gap + 2 * margin);
    const int buttonsY = margin + textH + margin;
    const int clientH = buttonsY + buttonH + margin;

    SetWindowPos(GetDlgItem(dialog, kIconId), nullptr, margin, margin, icon, icon, SWP_NOZORDER);
    SendDlgItemMessageW(dialog, kIconId, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_ERROR)), 0);
    SetWindowPos(text, nullptr, textX, margin, box.right, textH, SWP_NOZORDER);
    SetWindowPos(GetDlgItem(dialog, IDOK), nullptr, clientW - margin - 2 * buttonW - gap, buttonsY, buttonW, buttonH,
                 SWP_NOZORDER);
    SetWindowPos(GetDlgItem(dialog, IDABORT), nullptr, clientW - margin - buttonW, buttonsY, buttonW, buttonH,
                 SWP_NOZORDER);

    RECT frame{0, 0, clientW, clientH};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    const int w = frame.right - frame.left, h = frame.bottom - frame.top;
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    SetWindowPos(dialog, HWND_TOP, work.left + (work.right - work.left - w) / 2,
                 work.top + (work.bottom - work.top - h) / 2, w, h, 0);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        LayOut(dialog, *reinterpret_cast<const DialogData *>(lParam));
        SetFocus(GetDlgItem(dialog, IDOK));
        return FALSE;  // the focus is set
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:  // Escape and the close box answer as OK
            EndDialog(dialog, IDOK);
            return TRUE;
        case IDABORT:
            EndDialog(dialog, IDABORT);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

// Shows the OK/Abort dialog; true when the answer was Abort.
bool AskOkOrAbort(const std::string &message)
{
    DialogTemplate form;
    form.Item(0x82, kIconId, SS_ICON, L"");
    // The text stands as typed: no "&" is read as an access key.
    form.Item(0x82, kTextId, SS_LEFT | SS_NOPREFIX, L"");
    form.Item(0x80, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, L"&OK");
    form.Item(0x80, IDABORT, BS_PUSHBUTTON | WS_TABSTOP, L"Abort");
    DialogData data{ApplicationTitle(), Wide(ErrorDialogText(message))};
    MessageBeep(MB_ICONHAND);
    HWND owner = GetActiveWindow();
    const INT_PTR answer = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), form.Get(), owner, DialogProc,
                                                   reinterpret_cast<LPARAM>(&data));
    return answer == IDABORT;
}

// Whatever holds the mouse lets go: a pressed spin arrow stops repeating.
void CancelMode()
{
    if (HWND capture = GetCapture())
        SendMessageW(capture, WM_CANCELMODE, 0, 0);
}

}  // namespace

std::wstring ApplicationTitle()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name = path;
    if (const auto slash = name.find_last_of(L"\\/"); slash != std::wstring::npos)
        name.erase(0, slash + 1);
    if (const auto dot = name.rfind(L'.'); dot != std::wstring::npos && dot > 0)
        name.erase(dot);
    return name;
}

void ReportCurrentException() noexcept
{
    ReportError(std::current_exception(), {&CancelMode, &AskOkOrAbort});
}

}  // namespace resonaut::win32
