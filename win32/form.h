#pragma once
// The program's one window on Windows: native controls in the places of the
// layout, scaled to the screen's density. The window reads and writes its
// controls for the logic it shares with the Qt window; each control's event
// goes to the handler named after it.

#include "core/form_logic.h"
#include "core/window_description.h"
#include "win32/control_ids.h"
#include "win32/link.h"
#include "win32/spin_edit.h"
#include "win32/value_field.h"

#include <windows.h>

#include <array>
#include <map>
#include <string>

namespace resonaut::win32 {

class TForm1 final : private FormControls {
public:
    // Builds the window and its controls at the screen's density, hidden,
    // and runs FormCreate. `owner` carries the taskbar button.
    TForm1(HINSTANCE instance, HWND owner, int dpi);
    ~TForm1() override;
    TForm1(const TForm1 &) = delete;
    TForm1 &operator=(const TForm1 &) = delete;

    HWND Handle() const { return window_; }
    HWND Control(int id) const { return GetDlgItem(window_, id); }
    HWND Control(WindowControl control) const { return Control(ControlId(control)); }
    int Dpi() const { return dpi_; }
    Calculation lastCalculation() const { return logic_.LastCalculation(); }
    int Voltage() const override { return voltage_.Value(); }

    // Shown centred on the screen by its outer size.
    void ShowCentred();

private:
    // FormControls
    std::string FieldText(FormField field) const override;
    void SetFieldText(FormField field, const std::string &text) override;
    void SetFieldColor(FormField field, TColor color) override;
    void SetFieldNote(FormField field, const std::string &note) override;
    CircuitType CheckedType() const override;
    void ShowPicture(WindowControl picture, bool shown) override;
    void AnnounceResult(FormField field, const std::string &announcement) override;

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                               DWORD_PTR self);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnActivate(bool active, bool minimised);
    void CreateControls(HINSTANCE instance);
    HWND CreateControl(HINSTANCE instance, const ControlDescription &control, DWORD style, HDC measure);
    void AddVoltageArrows(HINSTANCE instance, HWND edit);
    void OnCommand(int id, int code);
    LRESULT OnNotify(const NMHDR &header, LPARAM lParam);
    LRESULT OnControlColor(HDC dc, const ControlDescription &control);
    void OnTypeClicked();
    void KeepTabStopOnCheckedType();
    void EnsureTooltip();
    static LRESULT NoteTooltipProc(HWND tooltip, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                   DWORD_PTR selfData);
    int NoteTooltipWidth() const;
    void ReleaseResources();
    HBRUSH Brush(TColor color);
    HFONT Font(int pixelSize, bool underline);

    HWND window_ = nullptr;
    HWND owner_ = nullptr;
    HWND tooltip_ = nullptr;
    int dpi_ = 96;
    bool created_ = false;        // FormCreate has run: handlers may run
    HWND focus_ = nullptr;        // the control that had the focus when the window was deactivated
    CircuitType type_ = kMainWindow.initialType;  // the checked type, to tell a change from a repeated click
    std::array<ValueField, 3> fields_;  // F, R, C
    SpinEdit voltage_;
    Link link_;
    std::map<int, TColor> fieldColors_;  // the value fields' backgrounds, by control id
    std::map<int, std::wstring> notes_;  // the value fields' standard parts, by control id
    std::map<TColor, HBRUSH> brushes_;
    std::map<int, HFONT> fonts_;  // by signed pixel height; underlined ones negative
    FormLogic logic_{*this};
};

// The window class names.
inline constexpr wchar_t kFormClass[] = L"TForm1";

}  // namespace resonaut::win32
