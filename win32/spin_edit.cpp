#include "win32/spin_edit.h"

#include "core/window/input_rules.h"
#include "win32/control_hooks.h"
#include "win32/control_ids.h"
#include "win32/keyboard.h"
#include "win32/subclass.h"
#include "win32/text.h"

#include <commctrl.h>

namespace resonaut::win32 {
namespace {

// The step a key asks for: Up one, Down minus one, any other none.
int StepOfKey(WPARAM key) { return key == VK_UP ? 1 : key == VK_DOWN ? -1 : 0; }

}  // namespace

HWND SpinEdit::AddArrows(HINSTANCE instance, HWND window, HWND edit, int arrowsId)
{
    window_ = window;
    edit_ = edit;
    // Up and Down are the edit's own: the arrows' handling of them takes a
    // second step when the pointer rests on the arrows.
    HWND arrows =
        CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_NOTHOUSANDS, 0, 0, 0, 0,
                        window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(arrowsId)), instance, nullptr);
    if (!arrows)
        return nullptr;
    // The arrows hook their buddy's messages; the edit's own hook goes on
    // after theirs so that it sees the wheel first.
    SendMessageW(arrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit), 0);
    SendMessageW(arrows, UDM_SETRANGE32, min_, max_);
    SendMessageW(arrows, UDM_SETPOS32, 0, value_);
    // They answer screen readers as the voltage.
    HookToObject<SpinEdit, &SpinEdit::OnArrowsMessage>(arrows, *this);
    return arrows;
}

void SpinEdit::TextChanged()
{
    // The old value is passed in as the one to keep when the text gives none.
    value_ = SpinValueFromText(Utf8(WindowText(edit_)), value_, min_, max_);
    if (changed_)
        changed_();
}

// The text follows the value, selected.
void SpinEdit::Step(int delta)
{
    if (const std::optional<int> next = SpinStep(value_, delta, min_, max_)) {
        SetText(*next);
        SendMessageW(edit_, EM_SETSEL, 0, -1);
    }
}

void SpinEdit::SetText(int value)
{
    const std::wstring text = Wide(SpinText(value, min_, max_));
    // An equal text is left alone, which spares an EN_CHANGE and keeps the caret where it is.
    if (WindowText(edit_) != text)
        SetWindowTextW(edit_, text.c_str());  // fires EN_CHANGE
}

LRESULT SpinEdit::OnEditMessage(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kStepVoltageMessage: Step(static_cast<int>(wParam)); return 0;
    case WM_CHAR:
    case WM_IME_CHAR: {
        const char key = TypedCharacterOf(static_cast<char32_t>(wParam));
        if (!SpinKeyAdmitted(key)) {
            if (refused_ && ExplainsRefusal(key))
                refused_();
            return 0;
        }
        return CallPreviousProc(edit, WM_CHAR, static_cast<unsigned char>(key), lParam);
    }
    case WM_KEYDOWN:
        if (const int step = StepOfKey(wParam)) {
            Step(step);
            return 0;
        }
        if (wParam == 'A' && ControlHeld())
            SendMessageW(edit, EM_SETSEL, 0, -1);
        break;
    case WM_KILLFOCUS: {
        const HWND next = reinterpret_cast<HWND>(wParam);
        const LRESULT result = CallPreviousProc(edit, message, wParam, lParam);
        if (changed_ && next && IsChild(window_, next))
            SetText(value_);  // 99 becomes 15, an empty text the last value, 007 becomes 7
        return result;
    }
    case WM_MOUSEWHEEL: return 0;
    }
    return CallPreviousProc(edit, message, wParam, lParam);
}

// The step is carried out once the arrows have finished taking the press
// (their capture and repeat timer), so that an error it raises stops the
// repeat: one press, one step.
LRESULT SpinEdit::OnArrowsNotify(const NMUPDOWN &step)
{
    PostMessageW(edit_, kStepVoltageMessage, step.iDelta > 0 ? 1 : static_cast<WPARAM>(-1), 0);
    return 1;  // the arrows keep no position of their own
}

LRESULT SpinEdit::OnArrowsMessage(HWND arrows, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSEWHEEL)
        return 0;  // the wheel does not change the voltage
    if (message == WM_KEYDOWN && StepOfKey(wParam))
        return OnEditMessage(edit_, message, wParam, lParam);  // as in the edit
    return CallPreviousProc(arrows, message, wParam, lParam);
}

}  // namespace resonaut::win32
