// The Windows window under a high-contrast scheme, in-process under wine:
// the scheme written to the prefix's registry (HKCU\Control Panel\Colors)
// by this program's --write-scheme before the test's own start, as a user's
// scheme is read at log-on; the high-contrast reading turned on, since wine
// always answers off; the window's pixels read back from its and its
// controls' device contexts. A second scheme set while the window is up and
// WM_SYSCOLORCHANGE sent: the window follows it.
#include "core/number_text.h"
#include "core/window/error_reporting.h"
#include "core/window/window_description.h"
#include "win32/form.h"
#include "win32/high_contrast.h"
#include "win32/text.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>

using namespace resonaut::win32;

namespace {

using resonaut::WindowControl;

struct Scheme {
    COLORREF window, windowText, buttonFace, buttonText, highlight, highlightText, hotLight;
};
// Windows' "High Contrast Black" as the registry writes it, and a white
// scheme of colours no other: each colour of each scheme its own.
constexpr Scheme kBlack{RGB(0, 0, 0),      RGB(255, 255, 255), RGB(0, 0, 0),    RGB(255, 255, 255),
                        RGB(26, 235, 255), RGB(0, 0, 0),       RGB(255, 255, 0)};
constexpr Scheme kWhite{RGB(255, 255, 254), RGB(1, 2, 3),       RGB(250, 250, 250), RGB(4, 5, 6),
                        RGB(55, 0, 110),    RGB(253, 253, 253), RGB(0, 0, 160)};

struct Entry {
    int index;
    const wchar_t *name;  // its value in HKCU\Control Panel\Colors
    COLORREF Scheme::*color;
};
constexpr std::array kEntries{
    Entry{COLOR_WINDOW, L"Window", &Scheme::window},
    Entry{COLOR_WINDOWTEXT, L"WindowText", &Scheme::windowText},
    Entry{COLOR_BTNFACE, L"ButtonFace", &Scheme::buttonFace},
    Entry{COLOR_BTNTEXT, L"ButtonText", &Scheme::buttonText},
    Entry{COLOR_HIGHLIGHT, L"Hilight", &Scheme::highlight},
    Entry{COLOR_HIGHLIGHTTEXT, L"HilightText", &Scheme::highlightText},
    Entry{COLOR_HOTLIGHT, L"HotTrackingColor", &Scheme::hotLight},
};

int WriteScheme(const Scheme &scheme)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Colors", 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return 1;
    for (const Entry &entry : kEntries) {
        const COLORREF c = scheme.*entry.color;
        wchar_t text[16];
        std::swprintf(text, 16, L"%u %u %u", GetRValue(c), GetGValue(c), GetBValue(c));
        RegSetValueExW(key, entry.name, 0, REG_SZ, reinterpret_cast<const BYTE *>(text),
                       static_cast<DWORD>((std::wcslen(text) + 1) * sizeof(wchar_t)));
    }
    RegCloseKey(key);
    return 0;
}

void SetScheme(const Scheme &scheme)
{
    std::array<int, kEntries.size()> indexes{};
    std::array<COLORREF, kEntries.size()> colors{};
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        indexes[i] = kEntries[i].index;
        colors[i] = scheme.*kEntries[i].color;
    }
    SetSysColors(static_cast<int>(indexes.size()), indexes.data(), colors.data());
}

void Pump()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool gHighContrast = true;
bool ReadTestsHighContrast() { return gHighContrast; }

class HighContrastTest : public testing::Test {
protected:
    void SetUp() override
    {
        resonaut::SetNumberSettings('.', ',');
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
        InitCommonControlsEx(&controls);
        SetHighContrastReading(ReadTestsHighContrast);
        gHighContrast = true;
        resonaut::SetErrorDialogAvailable(true);
        form = std::make_unique<TForm1>(GetModuleHandleW(nullptr), nullptr, 96);
        form->ShowCentred();
        Repainted();
    }
    void TearDown() override
    {
        form.reset();
        Pump();
        SetScheme(kBlack);
        SetHighContrastReading(nullptr);
    }
    // Everything painted that is waiting to be.
    void Repainted()
    {
        Pump();
        RedrawWindow(form->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        Pump();
    }

    HWND C(WindowControl control) const { return form->Control(control); }
    // A pixel of the window's client area, or of a control's.
    COLORREF Pixel(HWND window, int x, int y) const
    {
        const HDC dc = GetDC(window);
        const COLORREF color = GetPixel(dc, x, y);
        ReleaseDC(window, dc);
        return color;
    }
    RECT BoxInWindow(WindowControl control) const
    {
        RECT box;
        GetWindowRect(C(control), &box);
        MapWindowPoints(nullptr, form->Handle(), reinterpret_cast<POINT *>(&box), 2);
        return box;
    }
    // A field's ground, by its right end clear of its text.
    COLORREF FieldGround(WindowControl field) const
    {
        RECT client;
        GetClientRect(C(field), &client);
        return Pixel(C(field), client.right - 3, client.bottom / 2);
    }
    // The pixel left of a field's middle, outside it: its edge.
    COLORREF LeftEdge(WindowControl field) const
    {
        const RECT box = BoxInWindow(field);
        return Pixel(form->Handle(), box.left - 1, (box.top + box.bottom) / 2);
    }
    // How many of a control's pixels are `color`.
    int Count(WindowControl control, COLORREF color) const
    {
        RECT client;
        GetClientRect(C(control), &client);
        const HDC dc = GetDC(C(control));
        int count = 0;
        for (int y = 0; y < client.bottom; ++y)
            for (int x = 0; x < client.right; ++x)
                count += GetPixel(dc, x, y) == color;
        ReleaseDC(C(control), dc);
        return count;
    }
    // The window's client area as the screen shows it, kept as a BMP file
    // beside the test to look at.
    void Shot(const char *name) const
    {
        RECT client;
        GetClientRect(form->Handle(), &client);
        MapWindowPoints(form->Handle(), nullptr, reinterpret_cast<POINT *>(&client), 2);
        const int w = client.right - client.left, h = client.bottom - client.top;
        const HDC screen = GetDC(nullptr);
        const HDC memory = CreateCompatibleDC(screen);
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        void *bits = nullptr;
        const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        const HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, w, h, screen, client.left, client.top, SRCCOPY);
        GdiFlush();
        const DWORD size = static_cast<DWORD>(((w * 3 + 3) & ~3) * h);
        BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + size), 0,
                              0, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER))};
        if (FILE *out = std::fopen((std::string("high_contrast_") + name + ".bmp").c_str(), "wb")) {
            std::fwrite(&file, sizeof file, 1, out);
            std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out);
            std::fwrite(bits, size, 1, out);
            std::fclose(out);
        }
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
    }
    // The window's ground below the link, where no control stands.
    COLORREF Ground() const { return Pixel(form->Handle(), 230, resonaut::kMainWindow.clientHeight - 4); }

    void Calculate()
    {
        SetWindowTextW(C(WindowControl::FrequencyField), L"1");
        SetWindowTextW(C(WindowControl::ResistanceField), L"100");
        SendMessageW(C(WindowControl::CalculateC), BM_CLICK, 0, 0);
        Repainted();
        ASSERT_EQ(WindowText(C(WindowControl::CapacitanceField)), L"5400");
    }

    // Every part of the window in the scheme's colours.
    void ExpectScheme(const Scheme &s, const char *which)
    {
        SCOPED_TRACE(which);
        // The focus away from the fields, whose edges its ring would cover.
        SetFocus(C(WindowControl::CalculateC));
        Repainted();
        Shot(which);
        EXPECT_EQ(Ground(), s.buttonFace);
        for (const WindowControl field :
             {WindowControl::FrequencyField, WindowControl::ResistanceField, WindowControl::CapacitanceField}) {
            const bool result = field == WindowControl::CapacitanceField;
            EXPECT_EQ(FieldGround(field), result ? s.highlight : s.window) << static_cast<int>(field);
            EXPECT_EQ(LeftEdge(field), result ? s.highlightText : s.windowText) << static_cast<int>(field);
        }
        // The result's digits in the highlight's ink, a plain field's in the field's.
        EXPECT_GT(Count(WindowControl::CapacitanceField, s.highlightText), 10);
        EXPECT_GT(Count(WindowControl::FrequencyField, s.windowText), 5);
        // The focus ring around the focused field in the scheme's ink, not the described yellow.
        SetFocus(C(WindowControl::ResistanceField));
        Repainted();
        const RECT r = BoxInWindow(WindowControl::ResistanceField);
        EXPECT_EQ(Pixel(form->Handle(), r.left - 2, (r.top + r.bottom) / 2), s.buttonText);
        // Captions, a type's caption and the link in their ink on the window's ground.
        for (const auto &[control, ink] :
             {std::pair{WindowControl::FrequencyLabel, s.buttonText}, std::pair{WindowControl::Type2, s.buttonText},
              std::pair{WindowControl::Link, s.hotLight}}) {
            EXPECT_GT(Count(control, ink), 10) << static_cast<int>(control);
            EXPECT_GT(Count(control, s.buttonFace), 10) << static_cast<int>(control);
        }
    }

    std::unique_ptr<TForm1> form;
};

TEST_F(HighContrastTest, SchemeFromTheRegistry)
{
    // The prefix's scheme is the one written before the start.
    for (const Entry &entry : kEntries)
        ASSERT_EQ(GetSysColor(entry.index), kBlack.*entry.color) << entry.index;
}

TEST_F(HighContrastTest, WindowTakesTheSchemesColoursAndFollowsItsChange)
{
    Calculate();
    ExpectScheme(kBlack, "black");
    // Wine repaints every window itself as SetSysColors changes the colours:
    // what this shows is that the window paints in the colours now, none kept.
    SetScheme(kWhite);
    SendMessageW(form->Handle(), WM_SYSCOLORCHANGE, 0, 0);
    Repainted();
    ExpectScheme(kWhite, "white");
}

TEST_F(HighContrastTest, WithoutHighContrastTheDescribedColours)
{
    gHighContrast = false;
    SendMessageW(form->Handle(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    Calculate();
    EXPECT_EQ(Ground(), resonaut::kMainWindow.backgroundColor);  // TColor and COLORREF share their byte order
    EXPECT_EQ(FieldGround(WindowControl::FrequencyField), resonaut::kMainWindow.fieldColor);
    EXPECT_EQ(FieldGround(WindowControl::CapacitanceField), resonaut::kMainWindow.resultColor);
    EXPECT_EQ(LeftEdge(WindowControl::FrequencyField), resonaut::kMainWindow.backgroundColor);
    // Turned on while the window is up: it follows the setting's change.
    gHighContrast = true;
    SendMessageW(form->Handle(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    Repainted();
    ExpectScheme(kBlack, "turned_on");
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::string(argv[1]) == "--write-scheme")
        return WriteScheme(kBlack);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
