#include "win32/error_report.h"

#include "core/window/error_dialog.h"
#include "win32/accessibility.h"
#include "win32/dpi.h"
#include "win32/subclass.h"
#include "win32/text.h"

#include <commctrl.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace resonaut::win32 {
namespace {

constexpr int kTextId = 100;
constexpr int kIconId = 101;
constexpr int kSpokenTextId = 102;

// A dialog template in memory: the caption and the controls are filled in
// when the dialog starts, where the text can be measured.
class DialogTemplate {
public:
    DialogTemplate()
    {
        Dword(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
        Dword(0);  // extended style
        items_ = words_.size();
        Word(0);  // number of items, counted below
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

    const DLGTEMPLATE *Get() { return reinterpret_cast<const DLGTEMPLATE *>(words_.data()); }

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
    std::wstring spoken;  // what screen readers say of it, shortened where long
};

// The spoken text answers screen readers as a static text.
LRESULT SpokenTextProc(HWND text, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_GETOBJECT)
        if (const std::optional<LRESULT> object = StaticTextObjectFor(text, wParam, lParam))
            return *object;
    return CallPreviousProc(text, message, wParam, lParam);
}

// The message broken into lines no wider than `width`: at spaces where a
// line has one, else inside a run too long for a line. Broken here rather
// than by the edit control, which takes minutes over a pasted run of 32,767
// digits.
struct WrappedText {
    std::wstring text;  // lines joined by CR LF
    int widest = 0;     // pixels
    int lines = 0;
};

WrappedText WrapToWidth(HDC dc, const std::wstring &text, int width)
{
    WrappedText out;
    auto addLine = [&](std::wstring_view line) {
        SIZE size{};
        GetTextExtentPoint32W(dc, line.data(), static_cast<int>(line.size()), &size);
        out.widest = std::max<int>(out.widest, size.cx);
        if (out.lines++)
            out.text += L"\r\n";
        out.text += line;
    };
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(L"\r\n", start);
        if (end == std::wstring::npos)
            end = text.size();
        std::wstring_view rest(text.data() + start, end - start);
        while (!rest.empty()) {
            // No line holds more characters than pixels; measure no more.
            const int probe = static_cast<int>(std::min<std::size_t>(rest.size(), static_cast<std::size_t>(width)));
            int fit = 0;
            SIZE size{};
            GetTextExtentExPointW(dc, rest.data(), probe, width, &fit, nullptr, &size);
            if (static_cast<std::size_t>(fit) >= rest.size()) {
                addLine(rest);
                break;
            }
            fit = std::max(fit, 1);
            const std::size_t space = rest.substr(0, static_cast<std::size_t>(fit) + 1).find_last_of(L' ');
            const std::size_t cut =
                space != std::wstring_view::npos && space > 0 ? space : static_cast<std::size_t>(fit);
            addLine(rest.substr(0, cut));
            rest.remove_prefix(cut);
            if (!rest.empty() && rest.front() == L' ')
                rest.remove_prefix(1);
        }
        if (end == start)
            addLine(L"");  // an empty paragraph is an empty line
        start = end + 2;
    }
    return out;
}

// The icon at the left, the message beside it, "&OK" and "Abort" below it at
// the right, measured in the dialog's own font. The whole dialog stays inside
// the work area of its monitor, less a margin: a message wider than that
// wraps, one taller scrolls (read-only, selectable), and the buttons stay in
// view.
void LayOut(HWND dialog, const DialogData &data)
{
    SetWindowTextW(dialog, data.caption.c_str());
    const int dpi = ScreenDpi();
    const int margin = Scale(12, dpi), icon = GetSystemMetrics(SM_CXICON);
    const int buttonW = Scale(75, dpi), buttonH = Scale(23, dpi), gap = Scale(8, dpi);
    const int screenMargin = Scale(16, dpi);

    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(GetParent(dialog) ? GetParent(dialog) : dialog, MONITOR_DEFAULTTOPRIMARY),
                    &monitor);
    const RECT work = monitor.rcWork;
    RECT chrome{0, 0, 0, 0};  // caption and borders around the client area
    AdjustWindowRectEx(&chrome, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    const int maxClientW = (work.right - work.left) - 2 * screenMargin - (chrome.right - chrome.left);
    const int maxClientH = (work.bottom - work.top) - 2 * screenMargin - (chrome.bottom - chrome.top);
    const int textX = margin + icon + margin;
    const int scrollBarW = GetSystemMetrics(SM_CXVSCROLL);
    const int maxTextW = std::max<int>(Scale(kErrorDialog.minLineWidth, dpi), maxClientW - textX - margin - scrollBarW);
    const int maxTextH = std::max<int>(icon, maxClientH - 3 * margin - buttonH);

    // Lines as wide as the dialog's description gives them, where the screen allows.
    const auto font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    HDC dc = GetDC(dialog);
    const HGDIOBJ old = SelectObject(dc, font);
    const WrappedText message = WrapToWidth(dc, data.text, std::min<int>(Scale(kErrorDialog.lineWidth, dpi), maxTextW));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(dialog, dc);

    const int fullH = message.lines * metrics.tmHeight;
    const bool scrolls = fullH > maxTextH;
    // A little room beyond the widest line, so that the edit wraps nothing again.
    const int textW = message.widest + Scale(4, dpi) + (scrolls ? scrollBarW : 0);
    const int textH = std::max<int>(std::min(fullH, maxTextH), icon);
    HWND view = CreateWindowExW(
        0, L"EDIT", nullptr,
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | (scrolls ? WS_VSCROLL : 0),
        textX, margin, textW, textH, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTextId)),
        GetModuleHandleW(nullptr), nullptr);
    SendMessageW(view, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageW(view, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    SetWindowTextW(view, message.text.c_str());
    // Screen readers speak a dialog's static texts as it comes, and no
    // multi-line edit: the message is also a static text, given no room, so
    // that nothing of it is drawn twice.
    HWND spoken = CreateWindowExW(0, L"STATIC", data.spoken.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0,
                                  0, 0, 0, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kSpokenTextId)),
                                  GetModuleHandleW(nullptr), nullptr);
    if (spoken)
        Subclass(spoken, SpokenTextProc, 0, 0);

    const int clientW = std::max<int>(textX + textW + margin, 2 * buttonW + gap + 2 * margin);
    const int buttonsY = margin + textH + margin;
    const int clientH = buttonsY + buttonH + margin;

    SetWindowPos(GetDlgItem(dialog, kIconId), nullptr, margin, margin, icon, icon, SWP_NOZORDER);
    SendDlgItemMessageW(dialog, kIconId, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_ERROR)), 0);
    SetWindowPos(GetDlgItem(dialog, IDOK), nullptr, clientW - margin - 2 * buttonW - gap, buttonsY, buttonW, buttonH,
                 SWP_NOZORDER);
    SetWindowPos(GetDlgItem(dialog, IDABORT), nullptr, clientW - margin - buttonW, buttonsY, buttonW, buttonH,
                 SWP_NOZORDER);

    const int w = clientW + (chrome.right - chrome.left), h = clientH + (chrome.bottom - chrome.top);
    SetWindowPos(dialog, HWND_TOP, work.left + std::max<int>(0, (work.right - work.left - w) / 2),
                 work.top + std::max<int>(0, (work.bottom - work.top - h) / 2), w, h, 0);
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
        case IDOK: EndDialog(dialog, IDOK); return TRUE;
        case IDCANCEL:  // Escape and the close box
            EndDialog(dialog, kErrorDialog.escapeAnswersOk ? IDOK : IDABORT);
            return TRUE;
        case IDABORT: EndDialog(dialog, IDABORT); return TRUE;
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
    // The message view is made when the dialog starts, after the buttons:
    // Tab goes OK, Abort, message.
    form.Item(0x80, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, Wide(Translate(kErrorDialog.okCaption)).c_str());
    form.Item(0x80, IDABORT, BS_PUSHBUTTON | WS_TABSTOP, Wide(Translate(kErrorDialog.abortCaption)).c_str());
    DialogData data{ApplicationTitle(), Wide(ErrorDialogText(message)), Wide(SpokenErrorDialogText(message))};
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
    return Wide(ApplicationTitleOf(Utf8(path)));
}

void ReportCurrentException() noexcept { ReportError(std::current_exception(), {&CancelMode, &AskOkOrAbort}); }

}  // namespace resonaut::win32
