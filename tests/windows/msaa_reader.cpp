// A screen reader's view of the running window, from another process: every
// control read through AccessibleObjectFromWindow at five moments (start-up;
// the link, reached by Tab from the keyboard, as the focus moves to it;
// after F = 1, R = 100 and "Calculate C" pressed through its default action;
// after a digit typed into F; after Type 2 chosen through its default
// action; the error dialog's message after a failed calculation), checked
// against the names, roles, states, values and descriptions a blind user
// must hear, and the change announcements caught with a WinEvent hook.
// Prints what it reads; exit code 0 when all is as expected.
// Usage: msaa_reader [LANGUAGE]: the words of the user's language, Russian
// for ru; those of its catalogue, where the reader carries one for the
// user's UI language, as the program does; English for any other, and for
// the tests' language without a catalogue with its region's decimal comma.
#include "core/build_info.h"
#include "core/translation.h"
#include "core/window/window_description.h"
#include "program_window.h"
#include "win32/language.h"

#include <windows.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Spelled out: mingw's static IID_IAccessible resolves to the wrong bytes.
constexpr GUID kIAccessible = {0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

// What one control answered at one moment. A property the control fails to give stays empty or 0,
// so a control without an accessible object reads as blank and fails the comparisons of name and
// role.
struct Read {
    std::wstring name, value, description, action;
    LONG role = 0;
    LONG state = 0;
};

// Counted up by Fail and turned into the exit code at the end of main; a failed check does not
// stop the run.
int failures = 0;

// Converts in two calls: the first, given no buffer, returns the size in bytes, and the second
// fills a string of that size. The length is passed explicitly, so no terminator is counted: "kΩ",
// two wide characters, gives three bytes.
std::string Utf8(const std::wstring &text)
{
    // WideCharToMultiByte treats a length of 0 as an error, so empty text is answered here.
    if (text.empty())
        return {};
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

void Fail(const std::string &what)
{
    std::printf("FAIL: %s\n", what.c_str());
    ++failures;
}

// Takes over the BSTR: copies it by its stored length and frees it, so the caller must not use the
// pointer again. Null, which stands for an empty BSTR, gives an empty string, and SysFreeString
// accepts it.
std::wstring Take(BSTR text)
{
    std::wstring out = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return out;
}

// Asks for the object of the control's client area, which carries the control's own role and
// value, not the window's frame. The caller owns the reference returned and must release it; null
// means that the control gave none.
IAccessible *ObjectOf(HWND control)
{
    IAccessible *object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), kIAccessible,
                                          reinterpret_cast<void **>(&object))))
        return nullptr;
    return object;
}

// Asks for each property on its own, so one that fails leaves only its own field blank. The
// reference from ObjectOf is released before returning.
Read ReadControl(HWND control)
{
    Read r;
    IAccessible *object = ObjectOf(control);
    if (!object)
        return r;
    // CHILDID_SELF in a VT_I4 variant asks about the object itself and not one of its child
    // elements.
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    if (SUCCEEDED(object->get_accName(self, &text)))
        r.name = Take(text);
    // Cleared before each further getter, because one may succeed with S_FALSE and no text: the
    // old pointer, already freed by Take, would otherwise be freed twice.
    text = nullptr;
    if (SUCCEEDED(object->get_accValue(self, &text)))
        r.value = Take(text);
    text = nullptr;
    if (SUCCEEDED(object->get_accDescription(self, &text)))
        r.description = Take(text);
    text = nullptr;
    if (SUCCEEDED(object->get_accDefaultAction(self, &text)))
        r.action = Take(text);
    VARIANT v{};
    // A role may also come as a string by the interface's rules; only a number can be compared
    // with kRoles, so anything else leaves 0.
    if (SUCCEEDED(object->get_accRole(self, &v)) && v.vt == VT_I4)
        r.role = v.lVal;
    // Back to VT_EMPTY, so that a state getter which succeeds without filling the variant does not
    // pass the role off as the state.
    VariantInit(&v);
    if (SUCCEEDED(object->get_accState(self, &v)) && v.vt == VT_I4)
        r.state = v.lVal;
    object->Release();
    return r;
}

std::string RoleText(LONG role)
{
    wchar_t text[64] = {};
    GetRoleTextW(static_cast<DWORD>(role), text, 64);
    return Utf8(text);
}

// Joins the words of the flags that are set, in the order of the list: focused and focusable give
// "focused,focusable". Flags outside the list are not shown, and "-" stands for none of them. It
// serves the printed text only; the checks test the bits themselves.
std::string StateText(LONG state)
{
    std::string out;
    for (const auto &[flag, word] :
         std::initializer_list<std::pair<LONG, const char *>>{{STATE_SYSTEM_CHECKED, "checked"},
                                                              {STATE_SYSTEM_INVISIBLE, "invisible"},
                                                              {STATE_SYSTEM_FOCUSED, "focused"},
                                                              {STATE_SYSTEM_FOCUSABLE, "focusable"},
                                                              {STATE_SYSTEM_LINKED, "linked"},
                                                              {STATE_SYSTEM_READONLY, "read-only"}})
        if (state & flag)
            out += out.empty() ? word : std::string(",") + word;
    return out.empty() ? "-" : out;
}

// Found once by main; FocusedControl and ErrorDialog take the program's thread from it.
HWND window = nullptr;
// Filled once, before the first reading, and used to the end, so the checks rely on the controls
// keeping their handles for the whole run.
std::map<int, HWND> controls;  // by control id

// Called for every descendant of the window, not only its direct children. Two with the same id
// would share one entry, the later one winning. TRUE keeps the enumeration going.
BOOL CALLBACK Collect(HWND child, LPARAM)
{
    controls[GetDlgCtrlID(child)] = child;
    return TRUE;
}

// Prints every control as read now; returns the reads by control id.
std::map<int, Read> ReadAll(const char *moment)
{
    std::printf("== %s\n", moment);
    std::map<int, Read> reads;
    for (const auto &[id, control] : controls) {
        const Read r = ReadControl(control);
        // Only the printed description is cut at its first line break; the full text goes into the
        // reads that the checks look at.
        std::string description = Utf8(r.description);
        if (const auto cut = description.find('\n'); cut != std::string::npos)
            description = description.substr(0, cut) + " ...";
        std::printf("%d | %s | %s | %s | value \"%s\" | action \"%s\" | description \"%s\"\n", id, Utf8(r.name).c_str(),
                    RoleText(r.role).c_str(), StateText(r.state).c_str(), Utf8(r.value).c_str(), Utf8(r.action).c_str(),
                    description.c_str());
        reads[id] = r;
    }
    return reads;
}

// The control ids of the window, in creation order from 100, the voltage's arrows last.
// clang-format off
enum : int {
    // The ids run without a gap from 100 to 119. An id less kType2Picture is the index into both
    // Words::names and kRoles, 105 for kCapacitance giving 5, so a control added or moved here
    // must be added or moved in those tables too.
    kType2Picture = 100, kFrequency, kFrequencyLabel, kResistance, kResistanceLabel, kCapacitance,
    kCapacitanceLabel, kCalculateC, kCapacitanceUnit, kResistanceUnit, kFrequencyUnit, kType1Picture,
    kType1, kType2, kVoltageLabel, kVoltageUnit, kVoltage, kLink, kCalculateR, kVoltageArrows
};

struct Expected {
    int id;
    const wchar_t *name;
    LONG role;
};

// What a user hears in one language.
struct Words {
    // Unlike the sentences about the circuit, these must equal the control's name exactly. All the
    // pointers in this struct are borrowed: what they point to must outlive it.
    const wchar_t *names[20];  // by control id from 100
    // Looked for anywhere in the pictures' descriptions, which may say more.
    const wchar_t *threeGates, *twoGates;
    // Default actions of a button, a type and the link, each compared whole.
    const wchar_t *press, *check, *jump;
    // Both must occur in the description C has after a calculation.
    const wchar_t *note, *pairs;
    const wchar_t *timing, *timingType2;
    // The first two must occur together in one static text of the error dialog; the last is the
    // button's whole caption.
    const wchar_t *error, *pressAbort, *abort;
    const wchar_t *linkDescription;
};

// The figures belong to the values main enters: F = 1 kHz and R = 100 kΩ give 5400 pF, spoken as
// 5.4 nF, with a period of 1 ms split into two halves of 0.5 ms. Other input in main needs other
// sentences here.
const Words kEnglish = {
    {L"Type 2 circuit, two gates", L"F = frequency, kHz", L"F =", L"R = resistance, k\x03A9", L"R =",
     L"C = capacitance, pF", L"C =", L"Calculate C", L"pF", L"k\x03A9", L"kHz", L"Type 1 circuit, three gates",
     L"Type 1, three gates", L"Type 2, two gates", L"Vdd =", L"V", L"Vdd = supply voltage, V",
     L"Visit site: https://resonaut.io", L"Calculate R", L"Vdd = supply voltage, V"},
    L"Three NAND gates", L"Two NAND gates", L"Press", L"Check", L"Jump",
    L"Standard capacitors near 5.4 nF", L"Closest standard pairs for 1 kHz",
    L"With R 100 k\u03A9 and C 5.4 nF this circuit runs at 1 kHz: period 1 ms, output high 0.5 ms and low 0.5 ms",
    L"C 400 pF this circuit runs at 12 kHz",  // C repeated for 12 kHz
    L"Floating point division by zero.", L"Press Abort", L"Abort", L"Opens the maker's website in the web browser"};

// Works on a copy, so kEnglish keeps its points. Only the note and the timing hold a fraction; 400
// pF and 12 kHz read the same with either decimal sign.
Words WithDecimalComma(Words words)
{
    // Static, because the words returned keep bare pointers into these two strings.
    static std::wstring note = L"Standard capacitors near 5,4 nF";
    static std::wstring timing =
        L"With R 100 k\u03A9 and C 5,4 nF this circuit runs at 1 kHz: period 1 ms, output high 0,5 ms and low 0,5 ms";
    words.note = note.c_str();
    words.timing = timing.c_str();
    return words;
}

// Written out in full, figures included, and not taken from Translate, so that a wrong translation
// in the program shows up as a difference.
const Words kRussian = {
    {L"Схема типа 2, два элемента", L"F = частота, кГц", L"F =", L"R = сопротивление, кОм", L"R =",
     L"C = ёмкость, пФ", L"C =", L"Рассчитать C", L"пФ", L"кОм", L"кГц", L"Схема типа 1, три элемента",
     L"Тип 1, три элемента", L"Тип 2, два элемента", L"Vdd =", L"В", L"Vdd = напряжение питания, В",
     L"Посетите сайт: https://resonaut.io", L"Рассчитать R", L"Vdd = напряжение питания, В"},
    L"Три элемента И-НЕ", L"Два элемента И-НЕ", L"Нажать", L"Выбрать", L"Перейти",
    L"Стандартные конденсаторы около 5,4 нФ", L"Ближайшие стандартные пары для 1 кГц",
    L"С R 100 кОм и C 5,4 нФ эта схема работает на частоте 1 кГц: период 1 мс, на выходе высокий уровень 0,5 мс и "
    L"низкий 0,5 мс",
    L"C 400 пФ эта схема работает на частоте 12 кГц",
    L"Деление на ноль в операции с плавающей точкой.", L"Нажмите «Прервать»", L"Прервать",
    L"Открывает сайт производителя в веб-браузере"};

// Replaced once in main, before the first check reads it.
Words words = kEnglish;

// The reverse of Utf8, by the same two calls: one for the length in wide characters, one to
// convert.
std::wstring Wide(std::string_view text)
{
    if (text.empty())
        return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

// The longest run of a text between its placeholders: what a text filled in
// from it says whatever the numbers.
std::wstring LongestFixedPart(std::string_view pattern)
{
    // For "Standard capacitors near {0} (wanted {1}):" the runs are "Standard capacitors near "
    // with 25 characters, " (wanted " with 9 and "):" with 2; the first is returned, its closing
    // space included.
    std::wstring text = Wide(pattern), longest;
    std::size_t start = 0;
    // A start equal to the size is allowed: a pattern that ends in a placeholder then has an empty
    // last run, and the loop ends at the search for the closing brace.
    while (start <= text.size()) {
        // With no further brace, find gives npos; the minimum makes that the end of the text, so
        // the last run is measured like the others.
        const std::size_t open = std::min(text.find(L'{', start), text.size());
        // Strictly greater, so the first of several equally long runs is kept.
        if (open - start > longest.size())
            longest = text.substr(start, open - start);
        const std::size_t close = text.find(L'}', open);
        if (close == std::wstring::npos)
            break;
        start = close + 1;
    }
    return longest;
}

// The words of the catalogue in use: each name as it translates, and of the
// texts filled in with numbers the part that is the same whatever they are.
Words CatalogueWords()
{
    using resonaut::Translate;
    // Owns the strings that the returned Words points into, hence static.
    static std::vector<std::wstring> kept;
    const auto keep = [](std::wstring text) { return kept.emplace_back(std::move(text)).c_str(); };
    // Room for everything up front: if the vector grew, its strings would move, and the pointer to
    // a short one, stored inside the string object itself, would be left dangling. The names take
    // 22 places, 16 translated and 6 composed, and the other words 12 when each picture is listed
    // once. More than 64 would break this.
    kept.reserve(64);
    // Starts from the English words, whose names also serve as the keys to translate.
    Words translated = kEnglish;
    // A field's name is its caption, then its quantity in the language; the
    // link's, its caption and the website.
    const struct {
        int id;
        const wchar_t *caption;
        const char *quantity;
    } composed[] = {
        {kFrequency, L"F = ", "frequency, kHz"},         {kResistance, L"R = ", "resistance, k\u03A9"},
        {kCapacitance, L"C = ", "capacitance, pF"},      {kVoltage, L"Vdd = ", "supply voltage, V"},
        {kVoltageArrows, L"Vdd = ", "supply voltage, V"}, {kLink, L"", "Visit site: "},
    };
    for (int id = kType2Picture; id <= kVoltageArrows; ++id) {
        const wchar_t *&name = translated.names[id - kType2Picture];
        // A copy, since name is a reference to the table's entry and is overwritten below.
        const std::wstring english = name;
        // The bare captions are the same in every language and keep their English pointers.
        if (english == L"F =" || english == L"R =" || english == L"C =" || english == L"Vdd =")
            continue;
        name = keep(Wide(Translate(Utf8(name))));
        // A composed name replaces the whole-name translation just made: F becomes "F = " followed
        // by the translation of "frequency, kHz".
        for (const auto &c : composed)
            if (c.id == id)
                name = keep(c.caption + Wide(Translate(c.quantity)) + (id == kLink ? L"https://resonaut.io" : L""));
    }
    translated.linkDescription = keep(Wide(Translate("Opens the maker's website in the web browser")));
    // The pictures are described in the words of the window's description.
    for (const resonaut::ControlDescription &control : resonaut::WindowControls()) {
        if (control.control == resonaut::WindowControl::Type1Picture)
            translated.threeGates = keep(Wide(Translate(control.accessibleDescription)));
        if (control.control == resonaut::WindowControl::Type2Picture)
            translated.twoGates = keep(Wide(Translate(control.accessibleDescription)));
    }
    translated.press = keep(Wide(Translate("Press")));
    translated.check = keep(Wide(Translate("Check")));
    translated.jump = keep(Wide(Translate("Jump")));
    translated.note = keep(LongestFixedPart(Translate("Standard capacitors near {0} (wanted {1}):")));
    translated.pairs = keep(LongestFixedPart(Translate("Closest standard pairs for {0}:")));
    translated.timing = keep(LongestFixedPart(Translate("With R {0} and C {1} this circuit runs at {2}: {3}; {4}.")));
    // Without its numbers the sentence is the same for both circuits, so with a catalogue the
    // checks confirm the wording but not the figures. The fixed part of the English pattern would
    // be " this circuit runs at ".
    translated.timingType2 = translated.timing;
    translated.error = keep(Wide(Translate("Floating point division by zero")));
    translated.pressAbort = keep(Wide(Translate("Press Abort to kill the program.")));
    translated.abort = keep(Wide(Translate("Abort")));
    return translated;
}

// By control id from 100, in step with Words::names. Its length is also the number of controls the
// window is expected to have.
const LONG kRoles[] = {ROLE_SYSTEM_GRAPHIC,    ROLE_SYSTEM_TEXT,        ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_TEXT,
                       ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_TEXT,        ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_PUSHBUTTON,
                       ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_STATICTEXT,  ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_GRAPHIC,
                       ROLE_SYSTEM_RADIOBUTTON, ROLE_SYSTEM_RADIOBUTTON, ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_STATICTEXT,
                       ROLE_SYSTEM_TEXT,       ROLE_SYSTEM_LINK,        ROLE_SYSTEM_PUSHBUTTON, ROLE_SYSTEM_SPINBUTTON};
// clang-format on

void Expect(bool ok, const std::string &what)
{
    if (!ok)
        Fail(what);
}

// An empty part is found in any text, so a check through this means something only while the
// expected words are not empty.
bool Has(const std::wstring &text, const wchar_t *part) { return text.find(part) != std::wstring::npos; }

// The subscript on reads adds a blank Read for an id the window lacks, so a missing control is
// reported by its number, by name and by role. The count at the end also catches a control too
// many, which the loop over the known ids would pass over.
void CheckNamesAndRoles(std::map<int, Read> &reads, const char *moment)
{
    for (int id = kType2Picture; id <= kVoltageArrows; ++id) {
        const Read &r = reads[id];
        const wchar_t *name = words.names[id - kType2Picture];
        const LONG role = kRoles[id - kType2Picture];
        Expect(r.name == name, std::string(moment) + ": control " + std::to_string(id) + " is named \"" + Utf8(r.name) +
                                   "\", not \"" + Utf8(name) + "\"");
        Expect(r.role == role, std::string(moment) + ": control " + std::to_string(id) + " has the role " +
                                   RoleText(r.role) + ", not " + RoleText(role));
    }
    Expect(controls.size() == std::size(kRoles), "the window has " + std::to_string(controls.size()) + " controls");
}

// Events caught from the program's process.
std::vector<std::pair<DWORD, HWND>> events;

// The hook is out of context, so this runs on the reader's own thread while it pumps messages, and
// the list needs no lock. Events of other objects, such as the caret, and of child elements are
// dropped.
void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD)
{
    if (object == OBJID_CLIENT && child == CHILDID_SELF)
        events.emplace_back(event, hwnd);
}

// Looks at everything gathered since events was last cleared, whatever its order or number, so
// each step clears the list before acting.
bool Caught(DWORD event, int id)
{
    for (const auto &[e, hwnd] : events)
        if (e == event && hwnd == controls[id])
            return true;
    return false;
}

// Waits while handling messages. A plain Sleep would not do: out-of-context events reach OnEvent
// only when the thread that set the hook takes messages from its queue. At least one round is
// made, even for 0 ms.
void PumpFor(DWORD ms)
{
    const DWORD until = GetTickCount() + ms;
    do {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        Sleep(10);
    } while (GetTickCount() < until);
}

// Sends WM_GETTEXT itself, since GetWindowText does not fetch the text of a control in another
// process. A window that hangs or takes over two seconds gives an empty string, which the waiting
// loops count as not ready yet.
std::wstring TextOf(int id)
{
    wchar_t text[256] = {};
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(controls[id], WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                        &ignored);
    return text;
}

// The control of the program's window that has the focus.
HWND FocusedControl()
{
    // GetFocus knows only the calling thread's focus, so the program's thread is asked about. The
    // call needs cbSize set; if it fails, the zeroed struct gives null.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

// Tab pressed and released on the keyboard, for the window that has it.
void PressTab()
{
    // Key down and key up go in one call, so no other input falls between them. They go to
    // whichever window has the keyboard, so the program's must be in front.
    INPUT keys[2]{};
    for (INPUT &key : keys) {
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = VK_TAB;
    }
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
    // Gives the program time to move the focus before the next press.
    PumpFor(100);
}

// True means that the control accepted the action, not that its result can be seen; callers wait
// for the result themselves.
bool DoDefaultAction(int id)
{
    IAccessible *object = ObjectOf(controls[id]);
    if (!object)
        return false;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    const HRESULT result = object->accDoDefaultAction(self);
    object->Release();
    return SUCCEEDED(result);
}

}  // namespace

// The program's error dialog, when one is up.
HWND ErrorDialog()
{
    // Carries the thread in and the window out, as the callback can capture nothing.
    struct Search {
        DWORD thread;
        HWND found = nullptr;
    } search{GetWindowThreadProcessId(window, nullptr)};
    EnumThreadWindows(
        search.thread,
        [](HWND candidate, LPARAM data) {
            wchar_t name[16] = {};
            GetClassNameW(candidate, name, 16);
            // #32770 is the system's class for dialog boxes. A hidden one does not count, and
            // FALSE ends the search at the first match.
            if (std::wstring(name) == L"#32770" && IsWindowVisible(candidate)) {
                reinterpret_cast<Search *>(data)->found = candidate;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The steps build on each other: F goes from 1 to 12, Type 2 is chosen with that 12 still in
// place, and R = 0 then causes the error. Moving a step changes the values expected by the later
// ones.
int main(int argc, char **argv)
{
    const std::string language = argc > 1 ? argv[1] : "en";
    resonaut::win32::UseUsersLanguage(GetModuleHandleW(nullptr));
    // A catalogue is taken to be in use when this caption comes back changed, so the language must
    // be set up first.
    const bool translated = resonaut::Translate("Calculate C") != "Calculate C";
    // Russian comes first and wins over a catalogue; the decimal comma is for the one language
    // named at build time, and only when nothing was translated.
    words = language == "ru"                                  ? kRussian
            : translated                                      ? CatalogueWords()
            : language == RESONAUT_LANGUAGE_WITHOUT_CATALOGUE ? WithDecimalComma(kEnglish)
                                                              : kEnglish;
    std::printf("== the words of %s\n", language == "ru" ? "Russian" : translated ? "the user's catalogue" : "English");
    // Up to 200 tries 100 ms apart, about 20 seconds, for a program still starting.
    for (int i = 0; i < 200 && !window; ++i) {
        window = program_window::Find();
        if (!window)
            Sleep(100);
    }
    if (!window) {
        std::printf("FAIL: no window\n");
        return 1;
    }
    CoInitialize(nullptr);
    EnumChildWindows(window, Collect, 0);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // The range of event numbers from focus to value change also takes in the state and
    // description changes checked below. Thread 0 means every thread of the process.
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, OnEvent, process,
                                               0, WINEVENT_OUTOFCONTEXT);
    Expect(hook != nullptr, "a WinEvent hook on the program's process");

    // At start-up.
    auto reads = ReadAll("start-up");
    CheckNamesAndRoles(reads, "start-up");
    Expect(reads[kType1].state & STATE_SYSTEM_CHECKED, "start-up: Type 1 is checked");
    Expect(!(reads[kType2].state & STATE_SYSTEM_CHECKED), "start-up: Type 2 is not checked");
    Expect(!(reads[kType1Picture].state & STATE_SYSTEM_INVISIBLE), "start-up: the three-gate picture is visible");
    Expect(reads[kVoltage].value == L"5" && reads[kVoltageArrows].value == L"5", "start-up: the voltage reads 5");
    Expect(reads[kCapacitance].description.empty(), "start-up: C has no description");
    Expect(Has(reads[kType1Picture].description, words.threeGates) &&
               Has(reads[kType2Picture].description, words.twoGates),
           "start-up: the pictures are described in words");
    // Compared in UTF-8, as the website is kept in narrow characters.
    Expect(Utf8(reads[kLink].value) == resonaut::kWebsite, "start-up: the link's value is the website");
    Expect(reads[kLink].description == words.linkDescription,
           "start-up: the link is described as \"" + Utf8(reads[kLink].description) + "\"");
    Expect(reads[kFrequency].state & STATE_SYSTEM_FOCUSED, "start-up: F has the focus");
    Expect(
        !(reads[kFrequencyLabel].state & STATE_SYSTEM_FOCUSABLE) && (reads[kCalculateC].state & STATE_SYSTEM_FOCUSABLE),
        "start-up: a label is not focusable, a button is");
    Expect(reads[kCalculateC].action == words.press && reads[kType2].action == words.check &&
               reads[kLink].action == words.jump,
           "start-up: default actions Press, Check, Jump (" + Utf8(reads[kCalculateC].action) + ")");

    // Seven presses of Tab on the keyboard from F: the focus moves to the
    // link, after the window's seven stops, and the reader hears of it and
    // reads a focused link.
    events.clear();
    for (int press = 0; press < 7; ++press)
        PressTab();
    // Waits up to about 5 seconds and goes on either way; the checks below then report what is
    // missing. The later waits work alike.
    for (int i = 0; i < 50 && FocusedControl() != controls[kLink]; ++i)
        PumpFor(100);
    // The focus can be seen to have moved before its event is delivered, so a little more time is
    // given for that.
    PumpFor(300);
    const Read link = ReadControl(controls[kLink]);
    std::printf("== the link reached by Tab\n%d | %s | %s | %s\n", kLink, Utf8(link.name).c_str(),
                RoleText(link.role).c_str(), StateText(link.state).c_str());
    Expect(GetDlgCtrlID(FocusedControl()) == kLink, "Tab: seven presses from F reach the link (the focus on " +
                                                        std::to_string(GetDlgCtrlID(FocusedControl())) + ")");
    Expect(Caught(EVENT_OBJECT_FOCUS, kLink), "Tab: the link's taking the focus announced");
    Expect(link.name == words.names[kLink - kType2Picture] && link.role == ROLE_SYSTEM_LINK,
           "Tab: the focused control read as the link");
    Expect((link.state & STATE_SYSTEM_FOCUSED) && (link.state & STATE_SYSTEM_FOCUSABLE) &&
               (link.state & STATE_SYSTEM_LINKED),
           "Tab: the link read as focused, focusable and linked (" + StateText(link.state) + ")");

    // F = 1, R = 100, then "Calculate C" pressed as a screen reader presses it.
    SendMessageW(controls[kFrequency], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"1"));
    SendMessageW(controls[kResistance], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"100"));
    // Caught then sees only what is delivered from here on.
    events.clear();
    Expect(DoDefaultAction(kCalculateC), "the default action of Calculate C");
    for (int i = 0; i < 50 && TextOf(kCapacitance) != L"5400"; ++i)
        PumpFor(100);
    PumpFor(300);
    reads = ReadAll("after F = 1, R = 100, Calculate C");
    CheckNamesAndRoles(reads, "calculated");
    Expect(reads[kCapacitance].value == L"5400",
           "calculated: C's value is 5400 (" + Utf8(reads[kCapacitance].value) + ")");
    Expect(Has(reads[kCapacitance].description, words.note) && Has(reads[kCapacitance].description, words.pairs),
           "calculated: C is described by its standard parts");
    Expect(reads[kFrequency].description.empty() && reads[kResistance].description.empty(),
           "calculated: F and R have no description");
    Expect(Caught(EVENT_OBJECT_VALUECHANGE, kCapacitance), "calculated: C's value change announced");
    Expect(Caught(EVENT_OBJECT_DESCRIPTIONCHANGE, kCapacitance), "calculated: C's description change announced");
    Expect(Has(reads[kType1Picture].description, words.timing),
           "calculated: the picture tells the circuit's timing (" + Utf8(reads[kType1Picture].description) + ")");
    Expect(Caught(EVENT_OBJECT_DESCRIPTIONCHANGE, kType1Picture),
           "calculated: the picture's description change announced");

    // A digit typed into F withdraws the highlight and the note with it.
    events.clear();
    // Puts the caret behind the "1", so the digit makes "12" and not "21". Sent and so done before
    // the posted character is handled.
    SendMessageW(controls[kFrequency], EM_SETSEL, 1, 1);
    PostMessageW(controls[kFrequency], WM_CHAR, L'2', 1);
    for (int i = 0; i < 50 && TextOf(kFrequency) != L"12"; ++i)
        PumpFor(100);
    PumpFor(300);
    reads = ReadAll("after a digit typed into F");
    Expect(reads[kFrequency].value == L"12", "typed: F's value is 12 (" + Utf8(reads[kFrequency].value) + ")");
    Expect(reads[kCapacitance].description.empty(), "typed: C's description is empty again");
    Expect(Caught(EVENT_OBJECT_DESCRIPTIONCHANGE, kCapacitance), "typed: C's description change announced");

    // Type 2 chosen through its default action.
    events.clear();
    Expect(DoDefaultAction(kType2), "the default action of Type 2");
    // The type's check mark is seen only in its accessible state, so that is read anew each round.
    for (int i = 0; i < 50 && !(ReadControl(controls[kType2]).state & STATE_SYSTEM_CHECKED); ++i)
        PumpFor(100);
    PumpFor(300);
    reads = ReadAll("after choosing Type 2");
    CheckNamesAndRoles(reads, "type 2");
    Expect(reads[kType2].state & STATE_SYSTEM_CHECKED, "type 2: Type 2 is checked");
    Expect(!(reads[kType1].state & STATE_SYSTEM_CHECKED), "type 2: Type 1 is not checked");
    // Both pictures exist all the time; choosing a type only swaps which of them is visible, so
    // names and roles are checked for the hidden one too.
    Expect(reads[kType1Picture].state & STATE_SYSTEM_INVISIBLE, "type 2: the three-gate picture is invisible");
    Expect(!(reads[kType2Picture].state & STATE_SYSTEM_INVISIBLE), "type 2: the two-gate picture is visible");
    Expect(Caught(EVENT_OBJECT_STATECHANGE, kType1) && Caught(EVENT_OBJECT_STATECHANGE, kType2),
           "type 2: the state change of both types announced");
    // No button has been pressed since F became 12, so this timing has to appear without a new
    // press of Calculate C.
    Expect(Has(reads[kType2Picture].description, words.timingType2),
           "type 2: the two-gate picture tells its timing (" + Utf8(reads[kType2Picture].description) + ")");

    // An error: the dialog's message is its text as readers take it, a static
    // text named with the message, beside the message view that shows it.
    SendMessageW(controls[kResistance], WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"0"));
    Expect(DoDefaultAction(kCalculateC), "the default action of Calculate C, for an error");
    HWND dialog = nullptr;
    for (int i = 0; i < 50 && !(dialog = ErrorDialog()); ++i)
        PumpFor(100);
    Expect(dialog != nullptr, "error: the dialog is up");
    // With a null parent EnumChildWindows would go through the top-level windows of the desktop,
    // so all of this is left out when no dialog came.
    if (dialog) {
        PumpFor(300);
        std::vector<Read> texts;
        EnumChildWindows(
            dialog,
            [](HWND child, LPARAM found) {
                const Read r = ReadControl(child);
                if (r.role == ROLE_SYSTEM_STATICTEXT)
                    reinterpret_cast<std::vector<Read> *>(found)->push_back(r);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&texts));
        bool spoken = false;
        for (const Read &r : texts) {
            std::printf("error dialog static text: %s\n", Utf8(r.name).c_str());
            // Both parts must stand in the same static text; spread over two they do not count.
            spoken = spoken || (Has(r.name, words.error) && Has(r.name, words.pressAbort));
        }
        Expect(spoken, "error: a static text of the dialog holds the message");
        wchar_t shown[512] = {};
        // This 100 is an id within the dialog, unrelated to kType2Picture.
        GetDlgItemTextW(dialog, 100, shown, 512);
        Expect(Has(shown, words.error), "error: the message view shows the message");
        wchar_t abort[64] = {};
        GetDlgItemTextW(dialog, IDABORT, abort, 64);
        Expect(std::wstring(abort) == words.abort, "error: the Abort button reads " + Utf8(abort));
        events.clear();
        // OK and not Abort, which would end the program before the focus could be checked.
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
        // Waits for both: the dialog gone and the focus back on the button.
        for (int i = 0; i < 50 && (ErrorDialog() || FocusedControl() != controls[kCalculateC]); ++i)
            PumpFor(100);
        PumpFor(300);
        Expect(!ErrorDialog(), "error: OK closes the dialog");
        // Back on the button whose step failed (pressed, it took the focus),
        // and that announced as a focus is, for the reader to say.
        const int back = GetDlgCtrlID(FocusedControl());
        std::printf("== after OK the focus on %d\n", back);
        Expect(back == kCalculateC, "error: after OK the focus back on Calculate C (on " + std::to_string(back) + ")");
        Expect(Caught(EVENT_OBJECT_FOCUS, kCalculateC), "error: the focus coming back to Calculate C announced");
    }

    if (hook)
        UnhookWinEvent(hook);
    CoUninitialize();
    // The success text has no placeholder, and printf ignores the argument left over.
    std::printf(failures ? "%d checks failed\n" : "all checks passed\n", failures);
    return failures ? 1 : 0;
}
