// The Windows window in-process, under wine: built as the program builds it,
// driven with real messages through its controls' own procedures (typed
// characters, key presses, button clicks, focus changes), its texts read back
// with GetWindowTextW and its colours from what it answers when a field asks
// how to paint. The error dialog is found among the thread's windows and
// answered.
#include "core/build_info.h"
#include "core/number_text.h"
#include "core/translation.h"
#include "core/window/error_dialog.h"
#include "core/window/window_description.h"
#include "win32/error_report.h"
#include "win32/form.h"
#include "win32/language.h"
#include "win32/regional_settings.h"
#include "win32/result_announcement.h"
#include "win32/text.h"
#include "tests/core/window/key_filter_cases.h"
#include "tests/core/window/same_in_translation.h"

#include <commctrl.h>
#include <imm.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using namespace resonaut::win32;

namespace {

using resonaut::WindowControl;
constexpr int kFrequency = ControlId(WindowControl::FrequencyField);
constexpr int kResistance = ControlId(WindowControl::ResistanceField);
constexpr int kCapacitance = ControlId(WindowControl::CapacitanceField);
constexpr int kVoltage = ControlId(WindowControl::Voltage);
constexpr int kCalculateC = ControlId(WindowControl::CalculateC);
constexpr int kCalculateR = ControlId(WindowControl::CalculateR);
constexpr int kType1 = ControlId(WindowControl::Type1);
constexpr int kType2 = ControlId(WindowControl::Type2);
constexpr int kType1Picture = ControlId(WindowControl::Type1Picture);
constexpr int kType2Picture = ControlId(WindowControl::Type2Picture);
constexpr int kLink = ControlId(WindowControl::Link);

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLightGreen = RGB(164, 255, 187);

// Runs the messages that are waiting, as the message loop would.
void Pump()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Answers the error dialogs that come up and keeps their texts.
struct DialogAnswerer {
    static inline std::vector<std::wstring> texts;
    static inline UINT answer = IDOK;
    static inline void (*inspect)(HWND dialog) = nullptr;  // called before the answer

    static BOOL CALLBACK Find(HWND window, LPARAM found)
    {
        wchar_t cls[16] = {};
        GetClassNameW(window, cls, 16);
        if (std::wstring(cls) == L"#32770" && IsWindowVisible(window)) {
            *reinterpret_cast<HWND *>(found) = window;
            return FALSE;
        }
        return TRUE;
    }

    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
    {
        HWND dialog = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), Find, reinterpret_cast<LPARAM>(&dialog));
        if (!dialog)
            return;
        texts.push_back(WindowText(GetDlgItem(dialog, 100)));
        if (inspect)
            inspect(dialog);
        PostMessageW(dialog, WM_COMMAND, answer, 0);
    }
};

class FormTest : public testing::Test {
protected:
    void SetUp() override
    {
        resonaut::SetNumberSettings('.', ',');
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
        InitCommonControlsEx(&controls);
        MakeForm(96);
        DialogAnswerer::texts.clear();
        timer = SetTimer(nullptr, 0, 20, DialogAnswerer::OnTimer);
    }
    // The window made anew at `dpi` and shown as the program shows it.
    void MakeForm(int dpi)
    {
        form.reset();
        Pump();
        resonaut::SetErrorDialogAvailable(true);  // a window destroyed takes the dialog with it
        form = std::make_unique<TForm1>(GetModuleHandleW(nullptr), nullptr, dpi);
        form->ShowCentred();
        Pump();
    }
    void TearDown() override
    {
        KillTimer(nullptr, timer);
        form.reset();
        Pump();
    }

    HWND C(int id) const { return form->Control(id); }
    std::wstring Text(int id) const { return WindowText(C(id)); }
    void SetText(int id, const wchar_t *text) { SetWindowTextW(C(id), text); }

    // Types characters as the keyboard's WM_CHAR messages would bring them.
    void Type(int id, const std::wstring &chars)
    {
        SetFocus(C(id));
        for (const wchar_t c : chars)
            SendMessageW(C(id), WM_CHAR, c, 1);
        Pump();
    }
    void Key(int id, WPARAM key, UINT message = WM_KEYDOWN)
    {
        SendMessageW(C(id), message, key, 1);
        Pump();
    }
    void Click(int id)
    {
        SendMessageW(C(id), BM_CLICK, 0, 0);
        Pump();
    }
    // Runs the message loop for `ms` milliseconds, timers included.
    static void PumpFor(DWORD ms)
    {
        const DWORD until = GetTickCount() + ms;
        while (GetTickCount() < until) {
            Pump();
            Sleep(10);
        }
    }
    // A point on seV's up arrow, in the arrows' own coordinates.
    LPARAM UpArrowPoint() const
    {
        RECT box;
        GetClientRect(C(kVoltageArrowsId), &box);
        return MAKELPARAM(box.right / 2, box.bottom / 4);
    }

    // The colour the window tells a field to paint its background with.
    COLORREF ColorOf(int id)
    {
        HDC dc = GetDC(C(id));
        const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
            form->Handle(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(C(id))));
        ReleaseDC(C(id), dc);
        LOGBRUSH info{};
        GetObjectW(brush, sizeof info, &info);
        return info.lbColor;
    }

    // Shows a dialog's message: its first line.
    static std::wstring FirstLine(const std::wstring &text) { return text.substr(0, text.find(L'\r')); }

    std::unique_ptr<TForm1> form;
    UINT_PTR timer = 0;
};

TEST_F(FormTest, FirstShownAsTheLayoutSays)
{
    RECT client;
    GetClientRect(form->Handle(), &client);
    EXPECT_EQ(client.right, 461);
    EXPECT_EQ(client.bottom, 232);
    EXPECT_EQ(WindowText(form->Handle()), L"CD4011 Resonaut");
    for (const int id : {kFrequency, kResistance, kCapacitance}) {
        EXPECT_EQ(Text(id), L"");
        EXPECT_EQ(ColorOf(id), kWhite);
    }
    EXPECT_EQ(IsDlgButtonChecked(form->Handle(), kType1), BST_CHECKED);
    EXPECT_TRUE(IsWindowVisible(C(kType1Picture)));
    EXPECT_EQ(Text(kVoltage), L"5");
    EXPECT_EQ(Text(kLink), L"Visit site: " + resonaut::win32::Wide(resonaut::kWebsite));
    const LONG_PTR style = GetWindowLongPtrW(form->Handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
}

// The window's seven stops in the layout's order, then the link, then the
// picture shown, then round, for each checked type; Shift+Tab walks back.
TEST_F(FormTest, TabOrderOfTheLayout)
{
    struct Row {
        int type;
        std::vector<int> order;
    };
    const Row rows[] = {
        {kType1,
         {kFrequency, kResistance, kCapacitance, kCalculateC, kType1, kVoltage, kCalculateR, kLink, kType1Picture,
          kFrequency}},
        {kType2,
         {kFrequency, kResistance, kCapacitance, kCalculateC, kType2, kVoltage, kCalculateR, kLink, kType2Picture,
          kFrequency}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.type);
        Click(row.type);
        HWND at = C(kFrequency);
        for (std::size_t i = 1; i < row.order.size(); ++i) {
            at = GetNextDlgTabItem(form->Handle(), at, FALSE);
            EXPECT_EQ(GetDlgCtrlID(at), row.order[i]) << i;
        }
        for (std::size_t i = row.order.size() - 1; i-- > 0;) {
            at = GetNextDlgTabItem(form->Handle(), at, TRUE);
            EXPECT_EQ(GetDlgCtrlID(at), row.order[i]) << "back " << i;
        }
    }
}

// Each case every window types (tests/data/key_filter_cases.txt), into each
// of the three fields: a key handler bound to the wrong field would filter
// against the wrong text.
class KeyFilterTest : public FormTest,
                      public testing::WithParamInterface<std::tuple<resonaut::test::KeyFilterCase, int>> {};

TEST_P(KeyFilterTest, FieldReceives)
{
    const auto &[row, field] = GetParam();
    SetText(kFrequency, L"1");
    SetText(kResistance, L"100");
    Click(kCalculateC);
    ASSERT_EQ(ColorOf(kCapacitance), kLightGreen);
    for (const int other : {kFrequency, kResistance, kCapacitance})
        if (other != field)
            SetText(other, L"7.5");  // a separator elsewhere must not refuse one here
    SetText(field, Wide(row.before).c_str());
    SetFocus(C(field));
    if (row.selected)
        SendMessageW(C(field), EM_SETSEL, 0, -1);
    else
        SendMessageW(C(field), EM_SETSEL, 100, 100);
    Type(field, Wide(row.typed));
    EXPECT_EQ(Text(field), Wide(row.after));
    EXPECT_EQ(ColorOf(kCapacitance), row.highlightKept ? kLightGreen : kWhite);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyFilterTest,
    testing::Combine(testing::ValuesIn(resonaut::test::ReadKeyFilterCases()),
                     testing::Values(kFrequency, kResistance, kCapacitance)),
    [](const testing::TestParamInfo<std::tuple<resonaut::test::KeyFilterCase, int>> &p) {
        const int field = std::get<1>(p.param);
        const char *name = field == kFrequency ? "F_" : field == kResistance ? "R_" : "C_";
        return name + std::get<0>(p.param).name;
    });
// clang-format on

// The tooltip shown: the balloon beside a field on a refused character, or
// else the result's note; null when none is shown.
static HWND ShownTooltipWindow(bool balloon)
{
    struct Search {
        bool balloon;
        HWND window;
    } search{balloon, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM out) {
            auto &found = *reinterpret_cast<Search *>(out);
            wchar_t cls[64] = {};
            GetClassNameW(w, cls, 64);
            if (std::wstring(cls) == TOOLTIPS_CLASSW && IsWindowVisible(w) &&
                ((GetWindowLongPtrW(w, GWL_STYLE) & TTS_BALLOON) != 0) == found.balloon)
                found.window = w;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.window;
}
// Its text; "" when none is shown.
static std::wstring ShownTooltip(bool balloon)
{
    const HWND shown = ShownTooltipWindow(balloon);
    return shown ? WindowText(shown) : std::wstring();
}
static std::wstring ShownBalloon() { return ShownTooltip(true); }
static std::wstring ShownNote() { return ShownTooltip(false); }

// The word beside a control on a refused key, step by step: "4k7" typed into
// R leaves "47" and says why, and the word stays while typing goes on;
// Escape closes it; Enter is refused in silence; a clipboard shortcut the
// field refuses names the key that does the work; the focus leaving closes
// the word. The voltage explains a refused letter, and a text typed beyond
// its limits for good names the limit used until the focus leaves.
TEST_F(FormTest, RefusedKeysAreExplained)
{
    const std::wstring ohms = L"k\u03A9: digits and one decimal point only (4k7 is 4.7)";
    const std::wstring limits = L"V: 5 to 15; 15 is used";
    struct Step {
        const char *what;
        int control;
        const wchar_t *typed;  // into the control, which has the focus
        const wchar_t *text;   // the control's text after it
        std::wstring word;     // the word shown after it
    };
    const Step steps[] = {
        {"a letter refused and explained", kResistance, L"4k", L"4", ohms},
        {"a digit accepted, the word still up", kResistance, L"7", L"47", ohms},
        {"Escape closes the word", kResistance, L"\x1b", L"47", L""},
        {"Enter refused in silence", kResistance, L"\r", L"47", L""},
        {"Ctrl+C refused, naming what copies", kResistance, L"\x03", L"47", L"Ctrl+C: copy with Ctrl+Insert here"},
        {"another field's word in its place", kCapacitance, L"-", L"",
         L"pF: digits and one decimal point only (4n7 is 4700)"},
        {"the focus leaving closes it", kFrequency, L"", L"", L""},
        {"a letter the voltage refuses", kVoltage, L"x", L"5", L"V: a whole number from 5 to 15"},
        {"the voltage typed beyond its limits", kVoltage, L"\b20", L"20", limits},
        {"the limit's word stays while typing goes on", kVoltage, L"0", L"200", limits},
        {"the focus leaving rewrites the voltage and closes it", kCalculateC, L"", L"", L""},
    };
    for (const Step &step : steps) {
        SetFocus(C(step.control));
        SendMessageW(C(step.control), EM_SETSEL, 100, 100);
        Type(step.control, step.typed);
        PumpFor(50);  // the focus's move reaches the window
        if (*step.text) {
            EXPECT_EQ(Text(step.control), step.text) << step.what;
        }
        EXPECT_EQ(ShownBalloon(), step.word) << step.what;
    }
    EXPECT_EQ(Text(kVoltage), L"15");
}

// A calculation closes the word beside the field the focus stays in.
TEST_F(FormTest, ACalculationClosesTheWord)
{
    SetText(kFrequency, L"1");
    SetText(kResistance, L"100");
    Type(kResistance, L"k");
    ASSERT_NE(ShownBalloon(), L"");
    SendMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(kCalculateC, BN_CLICKED),
                 reinterpret_cast<LPARAM>(C(kCalculateC)));  // as the button tells it, the focus left in R
    Pump();
    EXPECT_EQ(Text(kCapacitance), L"5400");
    EXPECT_EQ(GetFocus(), C(kResistance));
    EXPECT_EQ(ShownBalloon(), L"");
}

// A word stays while typing goes on, and goes by itself once its time has
// run out, with nothing else happening.
TEST_F(FormTest, TheWordGoesWhenItsTimeRunsOut)
{
    const DWORD time = resonaut::kPopups.keyHintMilliseconds;
    Type(kResistance, L"4k");
    ASSERT_NE(ShownBalloon(), L"");
    PumpFor(time / 2);
    Type(kResistance, L"7");
    EXPECT_NE(ShownBalloon(), L"") << "halfway through its time, typing on";
    PumpFor(time / 2 + 1500);
    EXPECT_EQ(ShownBalloon(), L"") << "after its time";
    EXPECT_EQ(GetFocus(), C(kResistance));
    EXPECT_EQ(Text(kResistance), L"47");
}

// A word whose time ran out is said again once the voltage's text calls for
// it anew: the logic heard that it closed.
TEST_F(FormTest, AWordThatRanOutIsSaidAgain)
{
    const std::wstring limits = L"V: 5 to 15; 15 is used";
    SetFocus(C(kVoltage));
    SendMessageW(C(kVoltage), EM_SETSEL, 0, -1);
    Type(kVoltage, L"20");
    ASSERT_EQ(ShownBalloon(), limits);
    PumpFor(resonaut::kPopups.keyHintMilliseconds + 1500);
    ASSERT_EQ(ShownBalloon(), L"") << "after its time";
    Type(kVoltage, L"0");
    EXPECT_EQ(Text(kVoltage), L"200");
    EXPECT_EQ(ShownBalloon(), limits);
}

// The word opens below its control at its left edge, the popups' gap from
// it at the window's density, as a result's note does; the voltage's below
// its edit, whose arrows stand to the right.
TEST_F(FormTest, TheWordStandsThePopupsGapBelowItsControl)
{
    struct Row {
        const char *what;
        int dpi;
        int control;
        const wchar_t *typed;
    };
    const Row rows[] = {
        {"a letter in R", 96, kResistance, L"k"},
        {"a letter in the voltage", 96, kVoltage, L"x"},
        {"a letter in R at twice the density", 192, kResistance, L"k"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        MakeForm(row.dpi);
        Type(row.control, row.typed);
        const HWND balloon = ShownTooltipWindow(true);
        ASSERT_TRUE(balloon);
        RECT box, word;
        GetWindowRect(C(row.control), &box);
        GetWindowRect(balloon, &word);
        EXPECT_EQ(word.top - box.bottom, MulDiv(resonaut::kPopups.gap, row.dpi, 96));
        EXPECT_EQ(word.left, box.left);
        SendMessageW(form->Handle(), WM_COMMAND, IDCANCEL, 0);  // Escape closes it
        Pump();
        EXPECT_EQ(ShownTooltipWindow(true), nullptr);
    }
}

// Tab into a highlighted result opens its note; Escape (the dialog
// manager's IDCANCEL) closes it and leaves the focus, text and highlight.
TEST_F(FormTest, TheNoteByKeyboard)
{
    SetText(kFrequency, L"1");
    SetText(kResistance, L"100");
    Click(kCalculateC);
    SetFocus(C(kCalculateC));
    Pump();
    EXPECT_EQ(ShownNote(), L"");
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_TAB] = 0x80;
    SetKeyboardState(keys);
    SetFocus(C(kCapacitance));
    keys[VK_TAB] = 0;
    SetKeyboardState(keys);
    Pump();
    EXPECT_EQ(ShownNote().substr(0, 31), L"Standard capacitors near 5.4 nF");
    SendMessageW(form->Handle(), WM_COMMAND, IDCANCEL, 0);
    Pump();
    EXPECT_EQ(ShownNote(), L"");
    EXPECT_EQ(GetFocus(), C(kCapacitance));
    EXPECT_EQ(Text(kCapacitance), L"5400");
    EXPECT_EQ(ColorOf(kCapacitance), kLightGreen);
    SetFocus(C(kCalculateC));  // a click into the field brings no note
    SetFocus(C(kCapacitance));
    Pump();
    EXPECT_EQ(ShownNote(), L"");
}

TEST_F(FormTest, CtrlASelectsOnKeyDownAndEnterOnRelease)
{
    SetText(kResistance, L"100");
    SetFocus(C(kResistance));
    SendMessageW(C(kResistance), EM_SETSEL, 3, 3);
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    Key(kResistance, 'A');
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    DWORD start = 1, end = 0;
    SendMessageW(C(kResistance), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 3u);
    SendMessageW(C(kResistance), EM_SETSEL, 3, 3);
    Key(kResistance, VK_RETURN, WM_KEYUP);
    SendMessageW(C(kResistance), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(end - start, 3u);
}

// The main road: 5400 on light green, 5940 at 15 V, 5280 with two
// gates, then R back to 100 and the repeat of R.
TEST_F(FormTest, CalculationsAndTheRepeatRule)
{
    for (const auto &[field, text] : {std::pair{kFrequency, L"1"}, std::pair{kResistance, L"100"}}) {
        SetFocus(C(field));
        Type(field, text);
    }
    Click(kCalculateC);
    EXPECT_EQ(Text(kCapacitance), L"5400");
    EXPECT_EQ(ColorOf(kCapacitance), kLightGreen);
    EXPECT_EQ(ColorOf(kFrequency), kWhite);
    EXPECT_EQ(form->lastCalculation(), resonaut::Calculation::Capacitance);

    SetFocus(C(kVoltage));
    SendMessageW(C(kVoltage), EM_SETSEL, 0, -1);
    Type(kVoltage, L"15");
    EXPECT_EQ(form->Voltage(), 15);
    EXPECT_EQ(Text(kCapacitance), L"5940");

    Click(kType2);
    EXPECT_EQ(Text(kCapacitance), L"5280");
    EXPECT_FALSE(IsWindowVisible(C(kType1Picture)));
    EXPECT_EQ(IsDlgButtonChecked(form->Handle(), kType2), BST_CHECKED);
    // Only the checked type and its picture are tab stops.
    EXPECT_TRUE(GetWindowLongPtrW(C(kType2), GWL_STYLE) & WS_TABSTOP);
    EXPECT_FALSE(GetWindowLongPtrW(C(kType1), GWL_STYLE) & WS_TABSTOP);
    EXPECT_TRUE(GetWindowLongPtrW(C(kType2Picture), GWL_STYLE) & WS_TABSTOP);
    EXPECT_FALSE(GetWindowLongPtrW(C(kType1Picture), GWL_STYLE) & WS_TABSTOP);

    Click(kCalculateR);
    EXPECT_EQ(Text(kResistance), L"100");
    EXPECT_EQ(ColorOf(kResistance), kLightGreen);
    EXPECT_EQ(ColorOf(kCapacitance), kWhite);
    EXPECT_EQ(form->lastCalculation(), resonaut::Calculation::Resistance);

    SetFocus(C(kFrequency));
    SendMessageW(C(kFrequency), EM_SETSEL, 1, 1);
    Type(kFrequency, L"0");  // F = 10: typing withdraws the highlight
    EXPECT_EQ(ColorOf(kResistance), kWhite);
    Click(kType1);  // 0.54 * 1.1 / (10 kHz * 5280 pF)
    EXPECT_EQ(Text(kResistance), L"11.25");
    EXPECT_TRUE(IsWindowVisible(C(kType1Picture)));
}

namespace announced {

// A stand-in for the system's notification: what the window hands over.
struct Provider final : IUnknown {
    HWND window = nullptr;
    LONG references = 1;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void **out) override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++references); }
    ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(--references); }
};
Provider provider;
std::vector<std::wstring> texts;
std::vector<std::wstring> activities;
int kind = -1, processing = -1;

HRESULT WINAPI HostProvider(HWND window, IUnknown **out)
{
    provider.window = window;
    provider.AddRef();
    *out = &provider;
    return S_OK;
}

HRESULT WINAPI Raise(IUnknown *from, resonaut::win32::NotificationKind k, resonaut::win32::NotificationProcessing p,
                     BSTR display, BSTR activity)
{
    if (from != &provider)
        return E_INVALIDARG;
    texts.emplace_back(display, SysStringLen(display));
    activities.emplace_back(activity, SysStringLen(activity));
    kind = k;
    processing = p;
    return S_OK;
}

}  // namespace announced

// Each new result is handed to the system's notification from the result's
// field, in words, the latest replacing one not yet spoken; a failed
// calculation hands over nothing. Where the system has no notification (wine
// 8 has none), the window calculates as ever and says nothing.
TEST_F(FormTest, ResultsAreAnnouncedThroughTheSystemsNotification)
{
    using namespace resonaut::win32;
    const NotificationApi system = CurrentNotificationApi();
    const NotificationApi looked = LookUpNotificationApi();
    std::printf("uiautomationcore here: UiaHostProviderFromHwnd %s, UiaRaiseNotificationEvent %s\n",
                looked.hostProviderFromHwnd ? "found" : "missing", looked.raiseNotification ? "found" : "missing");
    CurrentNotificationApi() = {&announced::HostProvider, &announced::Raise};
    SetText(kFrequency, L"1");
    SetText(kResistance, L"100");
    Click(kCalculateC);
    EXPECT_EQ(announced::provider.window, C(kCapacitance));
    Click(kType2);  // the repeat rule runs once for each button
    SetText(kResistance, L"0");
    Click(kCalculateC);
    EXPECT_EQ(DialogAnswerer::texts.size(), 1u);
    Click(kCalculateR);  // C = 4800, F = 1: R = 100
    CurrentNotificationApi() = system;
    EXPECT_EQ(announced::texts, (std::vector<std::wstring>{L"Capacitance 5400 pF", L"Capacitance 4800 pF",
                                                           L"Capacitance 4800 pF", L"Resistance 100 k\u03A9"}));
    EXPECT_EQ(announced::activities.back(), L"Resonaut.Result");
    EXPECT_EQ(announced::kind, NotificationKind_ActionCompleted);
    EXPECT_EQ(announced::processing, NotificationProcessing_ImportantMostRecent);
    EXPECT_EQ(announced::provider.references, 1);  // every provider released

    // Either function missing: nothing raised, nothing fails.
    EXPECT_FALSE(RaiseResultNotification({&announced::HostProvider, nullptr}, C(kCapacitance), L"x"));
    EXPECT_FALSE(RaiseResultNotification({nullptr, &announced::Raise}, C(kCapacitance), L"x"));
    EXPECT_EQ(announced::texts.size(), 4u);
    CurrentNotificationApi() = {};
    SetText(kResistance, L"100");
    Click(kCalculateC);
    EXPECT_EQ(Text(kCapacitance), L"4800");
    CurrentNotificationApi() = system;
}

// A change of the regional settings: the separators are read again as the
// system now has them, and the texts already in the fields stay as they are.
TEST_F(FormTest, SettingChangeRereadsTheSeparators)
{
    resonaut::SetSeparatorReading(resonaut::win32::ReadRegionalSeparators);  // as the program's entry does
    resonaut::LoadNumberSettings();
    const char decimal = resonaut::DecimalSeparator(), thousands = resonaut::ThousandsSeparator();
    ASSERT_EQ(decimal, '.') << "the test expects the system's point";
    resonaut::SetNumberSettings(',', ' ');  // what the program read before the change
    SetText(kFrequency, L"7");
    SetText(kCapacitance, L"1000");
    Click(kCalculateR);
    EXPECT_EQ(Text(kResistance), L"77,14");

    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"), SMTO_ABORTIFHUNG, 2000,
                        &ignored);
    Pump();
    EXPECT_EQ(resonaut::DecimalSeparator(), decimal);
    EXPECT_EQ(resonaut::ThousandsSeparator(), thousands);
    EXPECT_EQ(Text(kResistance), L"77,14");
    Click(kCalculateR);
    EXPECT_EQ(Text(kResistance), L"77.14");
    EXPECT_TRUE(DialogAnswerer::texts.empty());
}

TEST_F(FormTest, EmptyTextDoesNothing)
{
    SetText(kFrequency, L"1");
    Click(kCalculateC);
    EXPECT_EQ(Text(kCapacitance), L"");
    EXPECT_EQ(form->lastCalculation(), resonaut::Calculation::None);
    EXPECT_TRUE(DialogAnswerer::texts.empty());
}

// A refused text is reported once per voltage change and twice per type
// change; the window stays as the failed step left it.
TEST_F(FormTest, ErrorsAreReportedAndTheWindowCarriesOn)
{
    SetText(kFrequency, L"1");
    SetText(kResistance, L"100");
    Click(kCalculateC);
    SetText(kResistance, L"1,5");
    Click(kCalculateC);
    ASSERT_EQ(DialogAnswerer::texts.size(), 1u);
    EXPECT_EQ(DialogAnswerer::texts[0],
              L"\"1,5\" is an invalid float.\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to "
              L"kill the program.");
    EXPECT_EQ(Text(kCapacitance), L"5400");
    EXPECT_EQ(ColorOf(kCapacitance), kLightGreen);
    Click(kType2);
    EXPECT_EQ(DialogAnswerer::texts.size(), 3u);
    SetText(kResistance, L"0");
    Click(kCalculateC);
    ASSERT_EQ(DialogAnswerer::texts.size(), 4u);
    EXPECT_EQ(FirstLine(DialogAnswerer::texts[3]), L"Floating point division by zero.");
}

// The voltage: clamping as typed, steps by the Up and Down keys through the
// arrows, nothing at a limit, and the rewrite only when the focus goes to
// another control of the window.
TEST_F(FormTest, VoltageRules)
{
    SetText(kFrequency, L"1");
    SetText(kResistance, L"100");
    Click(kCalculateC);
    SetFocus(C(kVoltage));
    SendMessageW(C(kVoltage), EM_SETSEL, 0, -1);
    Type(kVoltage, L"99");
    EXPECT_EQ(form->Voltage(), 15);
    EXPECT_EQ(Text(kVoltage), L"99");
    Type(kVoltage, L".a");  // refused
    EXPECT_EQ(Text(kVoltage), L"99");
    SetFocus(C(kFrequency));
    Pump();
    EXPECT_EQ(Text(kVoltage), L"15");

    SetFocus(C(kVoltage));
    Key(kVoltage, VK_UP);  // at the limit: nothing
    EXPECT_EQ(Text(kVoltage), L"15");
    Key(kVoltage, VK_DOWN);
    EXPECT_EQ(Text(kVoltage), L"14");
    EXPECT_EQ(Text(kCapacitance), L"5886");  // 0.54 * 1.09 / (1 kHz * 100 kΩ)

    SendMessageW(C(kVoltage), EM_SETSEL, 0, -1);
    Type(kVoltage, L"\b");  // empty keeps the voltage
    EXPECT_EQ(form->Voltage(), 14);
    // Another window taking the focus is not leaving the field.
    SendMessageW(C(kVoltage), WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(Text(kVoltage), L"");
    SetFocus(C(kCalculateC));
    Pump();
    EXPECT_EQ(Text(kVoltage), L"14");
}

// Who held the mouse when the error dialog was being made. Disabling the
// window under a modal dialog would also end the arrows' capture, but only
// after the dialog exists; the report must have stopped them before.
struct CaptureAtDialog {
    static inline bool seen = false;
    static inline HWND capture = nullptr;

    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        wchar_t cls[16] = {};
        if (code == HCBT_CREATEWND && GetClassNameW(reinterpret_cast<HWND>(wParam), cls, 16) &&
            std::wstring(cls) == L"#32770" && !seen) {
            seen = true;
            capture = GetCapture();
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
};

// seV's up arrow held: the first step calculates, a repeated step fails. One
// dialog; the arrows, which hold the mouse while they repeat, are at rest
// before it shows, and do not go on stepping behind it or after it.
TEST_F(FormTest, HeldArrowStopsAtTheErrorDialog)
{
    HHOOK hook = SetWindowsHookExW(WH_CBT, CaptureAtDialog::Hook, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    SetText(kFrequency, L"1");
    SetText(kResistance, L"100");
    Click(kCalculateC);
    HWND arrows = C(kVoltageArrowsId);
    const LPARAM upper = UpArrowPoint();
    SendMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON, upper);
    Pump();  // the step follows the arrows' own handling of the press
    EXPECT_EQ(Text(kVoltage), L"6");
    EXPECT_EQ(Text(kCapacitance), L"5454");
    EXPECT_EQ(GetCapture(), arrows);
    SetText(kResistance, L"0");  // the next step's calculation divides by zero
    PumpFor(2000);               // the first repeat and several more periods
    SendMessageW(arrows, WM_LBUTTONUP, 0, upper);
    Pump();
    UnhookWindowsHookEx(hook);
    EXPECT_TRUE(CaptureAtDialog::seen);
    EXPECT_EQ(CaptureAtDialog::capture, nullptr);
    EXPECT_EQ(DialogAnswerer::texts.size(), 1u);
    EXPECT_EQ(Text(kVoltage), L"7");
    EXPECT_EQ(GetCapture(), nullptr);
}

// The first step of a press fails: one step, one dialog, and the arrows at
// rest before it shows; after OK nothing steps until a new press.
TEST_F(FormTest, FailingFirstStepIsOneStep)
{
    HHOOK hook = SetWindowsHookExW(WH_CBT, CaptureAtDialog::Hook, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    SetText(kFrequency, L"1");
    SetText(kResistance, L"100");
    Click(kCalculateC);
    SetText(kResistance, L"0");
    HWND arrows = C(kVoltageArrowsId);
    const LPARAM upper = UpArrowPoint();
    SendMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON, upper);
    PumpFor(1500);  // past the arrows' first repeat
    UnhookWindowsHookEx(hook);
    EXPECT_TRUE(CaptureAtDialog::seen);
    EXPECT_EQ(CaptureAtDialog::capture, nullptr);
    EXPECT_EQ(DialogAnswerer::texts.size(), 1u);
    EXPECT_EQ(Text(kVoltage), L"6");
    SendMessageW(arrows, WM_LBUTTONUP, 0, upper);
    Pump();
    EXPECT_EQ(Text(kVoltage), L"6");
    EXPECT_EQ(GetCapture(), nullptr);
}

// Up and Down with the pointer resting on the arrows: one step each, and a
// step that fails one dialog, with nothing stepping behind it or after it.
TEST_F(FormTest, KeysStepOnceWithThePointerOnTheArrows)
{
    SetText(kFrequency, L"1");
    SetText(kResistance, L"100");
    Click(kCalculateC);
    SendMessageW(C(kVoltageArrowsId), WM_MOUSEMOVE, 0, UpArrowPoint());
    SetFocus(C(kVoltage));
    Key(kVoltage, VK_UP);
    PumpFor(500);  // longer than the arrows keep an arrow drawn pressed
    EXPECT_EQ(Text(kVoltage), L"6");
    Key(kVoltage, VK_DOWN);
    PumpFor(500);
    EXPECT_EQ(Text(kVoltage), L"5");
    EXPECT_EQ(Text(kCapacitance), L"5400");
    SetText(kResistance, L"0");
    Key(kVoltage, VK_DOWN);  // at the limit: nothing to calculate
    Key(kVoltage, VK_UP);
    PumpFor(500);
    EXPECT_EQ(Text(kVoltage), L"6");
    EXPECT_EQ(DialogAnswerer::texts.size(), 1u);
}

// The wheel over seV or its arrows leaves the voltage as it is.
TEST_F(FormTest, WheelDoesNotChangeTheVoltage)
{
    SetFocus(C(kVoltage));
    for (const int id : {kVoltage, kVoltageArrowsId})
        for (const int delta : {WHEEL_DELTA, -WHEEL_DELTA, WHEEL_DELTA})
            SendMessageW(C(id), WM_MOUSEWHEEL, MAKEWPARAM(0, delta), 0);
    Pump();
    EXPECT_EQ(Text(kVoltage), L"5");
    EXPECT_EQ(form->Voltage(), 5);
}

// Another window activated and the form again: the focus returns to the
// control that had it, with its selection.
TEST_F(FormTest, FocusReturnsOnActivation)
{
    SetText(kResistance, L"100");
    SetFocus(C(kResistance));
    SendMessageW(C(kResistance), EM_SETSEL, 1, 2);
    HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    SetActiveWindow(other);
    Pump();
    EXPECT_NE(GetFocus(), C(kResistance));
    SetActiveWindow(form->Handle());
    Pump();
    EXPECT_EQ(GetFocus(), C(kResistance));
    DWORD start = 0, end = 0;
    SendMessageW(C(kResistance), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 2u);
    DestroyWindow(other);
}

// A control that cannot be made: the error leaves the constructor, and
// nothing of the window is left to receive messages.
struct FailingButton {
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HCBT_CREATEWND) {
            const CREATESTRUCTW &create = *reinterpret_cast<CBT_CREATEWNDW *>(lParam)->lpcs;
            if (create.lpszName && !IS_INTRESOURCE(create.lpszName) && std::wstring(create.lpszName) == L"Calculate C")
                return 1;  // refuse it
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
};

TEST_F(FormTest, ControlThatCannotBeMadeLeavesNoWindow)
{
    HHOOK hook = SetWindowsHookExW(WH_CBT, FailingButton::Hook, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    // This process's windows only: other programs in the prefix make their own.
    const auto windowsHere = [] {
        int count = 0;
        for (HWND w = nullptr; (w = FindWindowExW(nullptr, w, kFormClass, nullptr));) {
            DWORD process = 0;
            GetWindowThreadProcessId(w, &process);
            count += process == GetCurrentProcessId();
        }
        return count;
    };
    const int before = windowsHere();
    EXPECT_THROW(TForm1(GetModuleHandleW(nullptr), nullptr, 96), std::runtime_error);
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(windowsHere(), before);
    Pump();
}

// How a dialog for a long text lies on its monitor.
struct DialogPlace {
    static inline bool inside = false;   // dialog, OK and Abort inside the work area
    static inline bool scrolls = false;  // the message has a vertical scroll bar
    static inline bool wraps = false;    // the message takes more than one line

    static void Inspect(HWND dialog)
    {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor);
        const RECT &work = monitor.rcWork;
        inside = true;
        for (HWND part : {dialog, GetDlgItem(dialog, IDOK), GetDlgItem(dialog, IDABORT)}) {
            RECT box;
            GetWindowRect(part, &box);
            inside = inside && box.left >= work.left && box.top >= work.top && box.right <= work.right &&
                     box.bottom <= work.bottom;
        }
        HWND message = GetDlgItem(dialog, 100);
        scrolls = (GetWindowLongPtrW(message, GWL_STYLE) & WS_VSCROLL) != 0;
        wraps = SendMessageW(message, EM_GETLINECOUNT, 0, 0) > 4;
    }
};

// A text of 256 digits and one of 32,767 (as long as a field holds) in R:
// the dialog stays on the screen with its buttons; the first wraps, the
// second scrolls.
TEST_F(FormTest, LongTextDialogStaysOnTheScreen)
{
    DialogAnswerer::inspect = DialogPlace::Inspect;
    SetText(kFrequency, L"1");
    for (const int length : {256, 32767}) {
        SendMessageW(C(kResistance), EM_SETLIMITTEXT, 0, 0);
        SetText(kResistance, std::wstring(static_cast<std::size_t>(length), L'7').c_str());
        DialogPlace::inside = DialogPlace::scrolls = DialogPlace::wraps = false;
        Click(kCalculateC);
        EXPECT_TRUE(DialogPlace::inside) << length;
        EXPECT_TRUE(DialogPlace::wraps) << length;
        EXPECT_EQ(DialogPlace::scrolls, length > 256) << length;
    }
    DialogAnswerer::inspect = nullptr;
    EXPECT_EQ(DialogAnswerer::texts.size(), 2u);
}

// Text committed by an input method goes through the key filter, character
// by character, as typed text does.
TEST_F(FormTest, InputMethodTextPassesTheKeyFilter)
{
    SetFocus(C(kFrequency));
    HIMC context = ImmGetContext(C(kFrequency));
    ASSERT_NE(context, nullptr);
    ImmSetOpenStatus(context, TRUE);
    const std::wstring composed = L"1x.5,\u00e9";
    ASSERT_TRUE(ImmSetCompositionStringW(context, SCS_SETSTR, const_cast<wchar_t *>(composed.c_str()),
                                         static_cast<DWORD>(composed.size() * sizeof(wchar_t)), nullptr, 0));
    ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
    ImmReleaseContext(C(kFrequency), context);
    Pump();
    EXPECT_EQ(Text(kFrequency), L"1.5");
}

// The tooltip that holds the result's note.
HWND NoteTooltip()
{
    HWND tooltip = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM out) {
            wchar_t cls[32] = {};
            GetClassNameW(w, cls, 32);
            if (std::wstring(cls) == TOOLTIPS_CLASSW) {
                *reinterpret_cast<HWND *>(out) = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&tooltip));
    return tooltip;
}

TEST_F(FormTest, StandardPartsAsTheResultsTooltip)
{
    SetText(kFrequency, L"1");
    SetText(kResistance, L"100");
    Click(kCalculateC);
    const HWND tooltip = NoteTooltip();
    ASSERT_TRUE(tooltip);
    wchar_t text[1024] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = form->Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(C(kCapacitance));
    tool.lpszText = text;
    SendMessageW(tooltip, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    EXPECT_EQ(std::wstring(text).substr(0, 48), L"Standard capacitors near 5.4 nF (wanted 1 kHz):\n");
    Type(kFrequency, L"2");
    SendMessageW(tooltip, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    EXPECT_EQ(std::wstring(text), L"");
}

// The timing popup that is shown, or null.
static HWND ShownTimingPopup()
{
    HWND shown = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM out) {
            wchar_t cls[32] = {};
            GetClassNameW(w, cls, 32);
            if (std::wstring(cls) == L"ResonautTiming" && IsWindowVisible(w)) {
                *reinterpret_cast<HWND *>(out) = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&shown));
    return shown;
}

static POINT CentreOf(const RECT &box) { return {(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }

// Opens the timing beside the three-gate picture as the resting pointer does.
static HWND OpenTimingBeside(HWND picture)
{
    RECT box;
    GetWindowRect(picture, &box);
    const POINT centre = CentreOf(box);
    SetCursorPos(centre.x, centre.y);
    SendMessageW(picture, WM_MOUSEHOVER, 0, MAKELPARAM(centre.x - box.left, centre.y - box.top));
    Pump();
    return ShownTimingPopup();
}

// The picture shown, focused, opens its timing beside it, where the pointer
// does not close it; Escape closes it and leaves the focus on the picture,
// the focus back opens it again, and the focus leaving closes it.
TEST_F(FormTest, TheTimingByKeyboard)
{
    SetText(kFrequency, L"1");
    SetText(kResistance, L"100");
    Click(kCalculateC);
    const HWND picture = C(kType1Picture);
    SetCursorPos(0, 0);  // far from the picture and its popup
    SetFocus(picture);
    Pump();
    const HWND popup = ShownTimingPopup();
    ASSERT_TRUE(popup);
    SendMessageW(picture, WM_MOUSELEAVE, 0, 0);
    Pump();
    EXPECT_EQ(ShownTimingPopup(), popup) << "the pointer does not close the keyboard's timing";
    SendMessageW(form->Handle(), WM_COMMAND, IDCANCEL, 0);
    Pump();
    EXPECT_EQ(ShownTimingPopup(), nullptr);
    EXPECT_EQ(GetFocus(), picture);
    SetFocus(C(kLink));
    Pump();
    SetFocus(picture);
    Pump();
    EXPECT_TRUE(ShownTimingPopup());
    SetFocus(C(kFrequency));
    Pump();
    EXPECT_EQ(ShownTimingPopup(), nullptr);
    EXPECT_EQ(Text(kCapacitance), L"5400");
}

// The timing the resting pointer opened stays while the pointer crosses the
// gap between the picture and the popup, either way, and while it rests in
// the gap, never closing on the way; it closes once the pointer is anywhere
// else. Each leave is the one the system's tracking sends; the grace time
// passes at every spot.
TEST_F(FormTest, TheTimingStaysWhileThePointerCrossesItsGap)
{
    enum Spot { Picture, Gap, Popup, Away };
    struct Row {
        const char *path;
        std::vector<Spot> spots;
        bool shown;
    };
    const Row rows[] = {
        {"into the gap, then onto the popup", {Gap, Popup}, true},
        {"into the gap, then back onto the picture", {Gap, Picture}, true},
        {"resting in the gap", {Gap}, true},
        {"onto the popup, into the gap, then away", {Gap, Popup, Gap, Away}, false},
        {"straight away", {Away}, false},
    };
    SetText(kFrequency, L"1");  // the timing has something to draw
    const HWND picture = C(kType1Picture);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.path);
        const HWND popup = OpenTimingBeside(picture);
        ASSERT_TRUE(popup);
        RECT p, q, client;
        GetWindowRect(picture, &p);
        GetWindowRect(popup, &q);
        GetClientRect(form->Handle(), &client);
        // Beside the picture, the popups' gap from it, and a spot in that gap.
        POINT gap{};
        if (q.left >= p.right) {
            EXPECT_EQ(q.left - p.right, resonaut::kPopups.gap);
            gap = {p.right, std::max(p.top, q.top) + 5};
        } else {
            ASSERT_GE(q.top, p.bottom) << "the popup neither right of the picture nor below it";
            EXPECT_EQ(q.top - p.bottom, resonaut::kPopups.gap);
            gap = {std::max(p.left, q.left) + 5, p.bottom};
        }
        POINT away{5, 5};  // the window's own ground, far from both
        ClientToScreen(form->Handle(), &away);
        const POINT spots[] = {CentreOf(p), gap, CentreOf(q), away};
        // Whether the popup was up at every look, from the first leave on.
        bool stayed = true;
        Spot from = Picture;
        for (const Spot spot : row.spots) {
            SetCursorPos(spots[spot].x, spots[spot].y);
            if (from == Picture || from == Popup)
                SendMessageW(from == Picture ? picture : popup, WM_MOUSELEAVE, 0, 0);
            const DWORD until = GetTickCount() + 2 * resonaut::kPopups.graceMilliseconds;
            do {
                stayed = stayed && ShownTimingPopup() == popup;
                Pump();
                Sleep(10);
            } while (GetTickCount() < until);
            from = spot;
        }
        if (row.shown)
            EXPECT_TRUE(stayed);
        else
            EXPECT_EQ(ShownTimingPopup(), nullptr);
    }
}

// Each time the open timing popup is drawn anew: its resize to the new
// drawing, which keeps its place.
struct TimingRedraws {
    static inline HWND popup = nullptr;
    static inline int count = 0;

    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto &sent = *reinterpret_cast<const CWPSTRUCT *>(lParam);
        if (code == HC_ACTION && sent.hwnd == popup && sent.message == WM_WINDOWPOSCHANGING &&
            (reinterpret_cast<const WINDOWPOS *>(sent.lParam)->flags & SWP_NOMOVE))
            ++count;
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
};

// A result the window writes is no edit of the user's: the open timing
// follows a calculation once, as it follows a typed digit, and a step of the
// voltage that repeats the calculation twice (the new voltage, then the new
// result).
TEST_F(FormTest, AWrittenResultIsNoEdit)
{
    SetText(kFrequency, L"1");
    SetText(kResistance, L"100");
    TimingRedraws::popup = OpenTimingBeside(C(kType1Picture));
    ASSERT_TRUE(TimingRedraws::popup);
    RECT box;
    GetWindowRect(TimingRedraws::popup, &box);
    const POINT onPopup = CentreOf(box);
    SetCursorPos(onPopup.x, onPopup.y);  // where the popup stays
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, TimingRedraws::Hook, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    struct Row {
        const char *change;
        std::function<void()> make;
        int redraws;
    };
    const Row rows[] = {
        {"Calculate C", [this] { Click(kCalculateC); }, 1},
        {"a digit typed into R",
         [this] {
             SetFocus(C(kResistance));
             SendMessageW(C(kResistance), EM_SETSEL, 3, 3);
             Type(kResistance, L"0");
         },
         1},
        {"the voltage stepped up, repeating Calculate C",
         [this] {
             SetFocus(C(kVoltage));
             Key(kVoltage, VK_UP);
         },
         2},
    };
    for (const Row &row : rows) {
        TimingRedraws::count = 0;
        row.make();
        EXPECT_EQ(TimingRedraws::count, row.redraws) << row.change;
    }
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(ShownTimingPopup(), TimingRedraws::popup);
    EXPECT_TRUE(DialogAnswerer::texts.empty());
}

}  // namespace

namespace {

// The window in Russian, from the catalogue the program file carries.
class RussianFormTest : public FormTest {
protected:
    void SetUp() override
    {
        const std::string russian[] = {"ru-RU"};
        UseLanguages(GetModuleHandleW(nullptr), russian);
        FormTest::SetUp();
    }
    void TearDown() override
    {
        FormTest::TearDown();
        resonaut::UseCatalogue({});
    }
};

// Every caption whole in its control, as wide as today's rule lets a label
// and a radio button grow, and clear of the window's edge and the picture.
void ExpectCaptionsWhole(const TForm1 &form, int dpi)
{
    const auto control_of = [&form](WindowControl control) { return form.Control(ControlId(control)); };
    RECT client, picture;
    GetClientRect(form.Handle(), &client);
    GetWindowRect(control_of(WindowControl::Type1Picture), &picture);
    MapWindowPoints(nullptr, form.Handle(), reinterpret_cast<POINT *>(&picture), 2);
    HDC dc = GetDC(form.Handle());
    for (const resonaut::ControlDescription &control : resonaut::WindowControls()) {
        const HWND window = control_of(control.control);
        const std::wstring text = WindowText(window);
        if (text.empty() || control.kind == resonaut::ControlKind::SpinEdit ||
            control.kind == resonaut::ControlKind::ValueField)
            continue;
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
        SIZE ink{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &ink);
        RECT box;
        GetWindowRect(window, &box);
        MapWindowPoints(nullptr, form.Handle(), reinterpret_cast<POINT *>(&box), 2);
        // A button's caption keeps a few pixels of its frame; a radio button's
        // follows its indicator, drawn at the window's density.
        const int needed =
            control.kind == resonaut::ControlKind::PushButton ? ink.cx + 8 * dpi / 96
            : control.kind == resonaut::ControlKind::RadioButton
                ? ink.cx + MulDiv(GetSystemMetrics(SM_CXMENUCHECK), dpi, GetDeviceCaps(dc, LOGPIXELSX)) + 3 * dpi / 96
                : ink.cx;
        EXPECT_LE(needed, box.right - box.left) << resonaut::win32::Utf8(text) << " at " << dpi << " dpi";
        EXPECT_LE(box.right, client.right) << resonaut::win32::Utf8(text) << " at " << dpi << " dpi";
        if (control.control == WindowControl::FrequencyUnit || control.control == WindowControl::ResistanceUnit) {
            EXPECT_LT(box.right, picture.left) << resonaut::win32::Utf8(text) << " at " << dpi << " dpi";
        }
    }
    ReleaseDC(form.Handle(), dc);
}

TEST_F(RussianFormTest, CaptionsInRussianAreWhole)
{
    EXPECT_EQ(WindowText(form->Handle()), L"CD4011 Resonaut");
    EXPECT_EQ(Text(kCalculateC), L"Рассчитать C");
    EXPECT_EQ(Text(kLink), L"Посетите сайт: " + Wide(resonaut::kWebsite));
    ExpectCaptionsWhole(*form, 96);
}

TEST_F(RussianFormTest, ErrorDialogInRussian)
{
    static std::wstring ok, abort;
    DialogAnswerer::inspect = [](HWND dialog) {
        ok = WindowText(GetDlgItem(dialog, IDOK));
        abort = WindowText(GetDlgItem(dialog, IDABORT));
    };
    SetText(kFrequency, L"1");
    SetText(kResistance, L"1x5");
    Click(kCalculateC);
    DialogAnswerer::inspect = nullptr;
    ASSERT_EQ(DialogAnswerer::texts.size(), 1u);
    EXPECT_EQ(DialogAnswerer::texts[0],
              L"\"1x5\" не является допустимым числом с плавающей точкой.\r\n\r\n"
              L"Нажмите «ОК», чтобы продолжить с риском повредить данные.\r\n"
              L"Нажмите «Прервать», чтобы завершить программу.");
    EXPECT_EQ(ok, L"&ОК");
    EXPECT_EQ(abort, L"Прервать");
}

// The catalogues the program file carries, by their language ("de", "pt_BR"):
// its RCDATA resources, each named by its language in capitals.
std::vector<std::string> CarriedCatalogues()
{
    std::vector<std::string> names;
    EnumResourceNamesW(
        GetModuleHandleW(nullptr), RT_RCDATA,
        [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) -> BOOL {
            if (IS_INTRESOURCE(name))
                return TRUE;
            std::string language = Utf8(name);
            const std::size_t region = std::min(language.find('_'), language.size());
            std::transform(language.begin(), language.begin() + static_cast<std::ptrdiff_t>(region), language.begin(),
                           [](char c) { return static_cast<char>(c - 'A' + 'a'); });
            reinterpret_cast<std::vector<std::string> *>(found)->push_back(language);
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&names));
    return names;
}

// The longest run of a text between its placeholders: what a text filled in
// from it shows whatever the numbers.
std::wstring LongestFixedPart(std::string_view pattern)
{
    std::wstring text = Wide(std::string(pattern)), longest;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t open = std::min(text.find(L'{', start), text.size());
        if (open - start > longest.size())
            longest = text.substr(start, open - start);
        const std::size_t close = text.find(L'}', open);
        if (close == std::wstring::npos)
            break;
        start = close + 1;
    }
    return longest;
}

// The pixels one character draws in the font, on white.
std::vector<DWORD> Drawn(HFONT font, wchar_t character)
{
    constexpr int kSide = 64;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, kSide, -kSide, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void *bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    SelectObject(dc, bitmap);
    SelectObject(dc, font);
    RECT all{0, 0, kSide, kSide};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    TextOutW(dc, 8, 8, &character, 1);
    GdiFlush();
    std::vector<DWORD> pixels(static_cast<const DWORD *>(bits), static_cast<const DWORD *>(bits) + kSide * kSide);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return pixels;
}

// Each Chinese or Japanese character of a text drawn in the font as a glyph
// of its own: with ink, and not the box the face draws for a character it
// lacks.
void ExpectGlyphsNotBoxes(HFONT font, const std::wstring &text)
{
    const std::vector<DWORD> box = Drawn(font, L'\xE000'), blank = Drawn(font, L' ');
    for (const wchar_t c : text) {
        if (c < 0x2E80)
            continue;
        const std::vector<DWORD> glyph = Drawn(font, c);
        EXPECT_NE(glyph, box) << "U+" << std::hex << static_cast<int>(c) << " drawn as a box";
        EXPECT_NE(glyph, blank) << "U+" << std::hex << static_cast<int>(c) << " drawn blank";
    }
}
// The same for every caption in its control's font.
void ExpectGlyphsNotBoxes(const TForm1 &form)
{
    for (const resonaut::ControlDescription &control : resonaut::WindowControls()) {
        const HWND window = form.Control(ControlId(control.control));
        ExpectGlyphsNotBoxes(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), WindowText(window));
    }
}

// The result's note as the tooltip of C holds it.
std::wstring NoteOfC(const TForm1 &form)
{
    const HWND tooltip = NoteTooltip();
    wchar_t text[1024] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = form.Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(form.Control(kCapacitance));
    tool.lpszText = text;
    if (tooltip)
        SendMessageW(tooltip, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    return text;
}

// The window in each language the program carries, chosen as the user's UI
// language would choose it.
class CatalogueFormTest : public FormTest, public testing::WithParamInterface<std::string> {
protected:
    void TearDown() override
    {
        FormTest::TearDown();
        resonaut::UseCatalogue({});
    }
};

TEST_P(CatalogueFormTest, WholeAndInItsLanguage)
{
    std::map<int, std::wstring> english;
    for (const resonaut::ControlDescription &control : resonaut::WindowControls())
        if (control.kind != resonaut::ControlKind::SpinEdit && control.kind != resonaut::ControlKind::ValueField)
            english[ControlId(control.control)] = Text(ControlId(control.control));
    const std::string languages[] = {GetParam()};
    UseLanguages(GetModuleHandleW(nullptr), languages);
    const std::set<std::string> same = resonaut::test::SameInTranslation(GetParam());

    for (const int dpi : {96, 192}) {
        MakeForm(dpi);
        EXPECT_EQ(WindowText(form->Handle()), L"CD4011 Resonaut");
        for (const auto &[id, text] : english) {
            if (text.empty() || same.count(Utf8(text)))
                continue;
            EXPECT_NE(Text(id), text) << "control " << id << " in English";
        }
        ExpectCaptionsWhole(*form, dpi);
        ExpectGlyphsNotBoxes(*form);
    }

    constexpr std::string_view kNote = "Standard capacitors near {0} (wanted {1}):";
    EXPECT_NE(resonaut::Translate(kNote), kNote);
    SetText(kFrequency, L"1");
    SetText(kResistance, L"100");
    Click(kCalculateC);
    EXPECT_NE(NoteOfC(*form).find(LongestFixedPart(resonaut::Translate(kNote))), std::wstring::npos)
        << Utf8(NoteOfC(*form));
    ASSERT_TRUE(NoteTooltip());
    ExpectGlyphsNotBoxes(reinterpret_cast<HFONT>(SendMessageW(NoteTooltip(), WM_GETFONT, 0, 0)), NoteOfC(*form));

    static std::wstring ok, abort;
    DialogAnswerer::inspect = [](HWND dialog) {
        ok = WindowText(GetDlgItem(dialog, IDOK));
        abort = WindowText(GetDlgItem(dialog, IDABORT));
    };
    SetText(kResistance, L"1x5");
    Click(kCalculateC);
    DialogAnswerer::inspect = nullptr;
    constexpr std::string_view kInvalid = "\"{0}\" is an invalid float";
    EXPECT_NE(resonaut::Translate(kInvalid), kInvalid);
    ASSERT_EQ(DialogAnswerer::texts.size(), 1u);
    EXPECT_EQ(DialogAnswerer::texts[0],
              Wide(resonaut::ErrorDialogText(resonaut::FillIn(resonaut::Translate(kInvalid), {"1x5"}))));
    EXPECT_EQ(ok, Wide(std::string(resonaut::Translate(resonaut::kErrorDialog.okCaption))));
    EXPECT_EQ(abort, Wide(std::string(resonaut::Translate(resonaut::kErrorDialog.abortCaption))));
    EXPECT_NE(abort, L"Abort");
}

INSTANTIATE_TEST_SUITE_P(EveryCatalogue, CatalogueFormTest, testing::ValuesIn(CarriedCatalogues()),
                         [](const testing::TestParamInfo<std::string> &row) { return row.param; });

}  // namespace
