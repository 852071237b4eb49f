#pragma once
// The program's one window on Windows: native controls made from the
// window's description in its places, scaled to the screen's density. Each
// control that has state of its own (the value fields, the voltage, the link)
// is an object that takes its control's messages; the window creates them,
// reads and writes them for the logic it shares with the Qt window, and
// routes its own messages to them and to that logic.

#include "core/window/form_logic.h"
#include "core/window/window_description.h"
#include "win32/control_ids.h"
#include "win32/key_hint.h"
#include "win32/link.h"
#include "win32/note_popup.h"
#include "win32/spin_edit.h"
#include "win32/timing_popup.h"
#include "win32/value_field.h"

#include <windows.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace resonaut::win32 {

class TForm1 final : private FormControls {
public:
    // Builds the window and its controls at the screen's density, hidden,
    // runs FormCreate, and only then lets the controls' events through.
    // `owner` carries the taskbar button.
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
    void ShowTiming(const TimingReading &timing) override;
    void ShowKeyHint(FormField field, const std::string &hint) override;

    ValueField &Field(FormField field) { return fields_[static_cast<std::size_t>(field)]; }
    const ValueField &Field(FormField field) const { return fields_[static_cast<std::size_t>(field)]; }

    // Making the window.
    void CreateControls(HINSTANCE instance);
    HWND CreateControl(HINSTANCE instance, const ControlDescription &control, DWORD style, HDC measure);
    void TakeMessages(HWND made, const ControlDescription &control);
    void StackAsDescribed();
    void ConnectHandlers();
    void ReleaseResources();
    HBRUSH Brush(TColor color);
    HFONT Font(int pixelSize, bool underline);

    // The window's messages, a function each.
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(int id, int code);
    void OnEscape();
    LRESULT OnNotify(const NMHDR &header, LPARAM lParam);
    LRESULT OnControlColor(HDC dc, const ControlDescription &control);
    void OnActivate(bool active, bool minimised);
    void OnPaint();
    void MoveFocusRing();
    std::vector<RECT> FocusRingBandsNow() const;
    void OnTypeClicked();
    void KeepTabStopOnCheckedType();

    HWND window_ = nullptr;
    HWND owner_ = nullptr;
    int dpi_ = 96;
    HWND focus_ = nullptr;  // the control that had the focus when the window was deactivated
    RECT focusRing_{};      // the bounds of the focus ring as last placed
    std::vector<RECT> focusRingBands_;  // its bands, which painting draws
    CircuitType type_ = kMainWindow.initialType;  // the checked type, to tell a change from a repeated click
    std::array<ValueField, 3> fields_;            // F, R, C
    NotePopup notes_;
    TimingPopup timing_;
    KeyHint keyHint_;
    SpinEdit voltage_{kMainWindow.minVoltage, kMainWindow.maxVoltage, kMainWindow.initialVoltage};
    Link link_;
    // What a click on a push button or a type does, and what a change of a
    // field's text does; set once FormCreate has run.
    std::array<std::function<void()>, kWindowControlCount> clicked_;
    std::function<void()> textChanged_;
    std::map<TColor, HBRUSH> brushes_;
    std::map<int, HFONT> fonts_;  // by signed pixel height; underlined ones negative
    FormLogic logic_{*this};
};

// The window class names.
inline constexpr wchar_t kFormClass[] = L"TForm1";

}  // namespace resonaut::win32
