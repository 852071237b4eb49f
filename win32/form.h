#pragma once
// The program's one window on Windows: native controls made from the
// window's description in its places, scaled to the screen's density. Each
// control that keeps state of its own (a value field, the voltage, the link,
// the pictures with their timing) is an object that takes its control's
// messages through the control's hook. The window's own messages come to one
// window procedure, a function each; they hand the controls' notifications
// to those objects and to the logic the window shares with the Qt window,
// for which the window is the controls it reads and writes.

#include "core/window/form_logic.h"
#include "core/window/window_description.h"
#include "win32/control_colors.h"
#include "win32/control_ids.h"
#include "win32/face.h"
#include "win32/focus_ring.h"
#include "win32/key_hint.h"
#include "win32/link.h"
#include "win32/note_popup.h"
#include "win32/spin_edit.h"
#include "win32/timing_popup.h"
#include "win32/value_field.h"

#include <windows.h>

#include <array>
#include <optional>
#include <string>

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
    std::string VoltageText() const override;
    CircuitType CheckedType() const override;
    void ShowCheckedType(CircuitType checked) override;
    void ShowPicture(WindowControl picture, bool shown) override;
    void SetPictureDescription(WindowControl picture, const std::string &description) override;
    void AnnounceResult(FormField field, const std::string &announcement) override;
    void ShowTiming(const std::optional<TimingReading> &timing) override;
    void ShowKeyHint(WindowControl control, const std::string &hint) override;
    void OpenTiming(WindowControl picture) override;
    void CloseTiming() override;
    bool PopupShown() const override;
    void ClosePopups() override;

    ValueField &Field(FormField field) { return fields_[static_cast<std::size_t>(field)]; }
    const ValueField &Field(FormField field) const { return fields_[static_cast<std::size_t>(field)]; }

    // Making the window.
    void CreateControls(HINSTANCE instance);
    HWND CreateControl(HINSTANCE instance, const ControlDescription &control, DWORD style, HDC measure);
    void TakeMessages(HWND made, const ControlDescription &control);
    void StackAsDescribed();
    void ConnectHandlers();
    void ReleaseResources();

    // The window's messages, a function each.
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(int id, int code, HWND control);
    void OnEscape();
    LRESULT OnNotify(const NMHDR &header, LPARAM lParam);
    LRESULT OnControlColor(HDC dc, const ControlDescription &control);
    void OnSettingChange();
    void OnColorsChanged();
    void PaintGround(HDC dc);
    void PaintEdges(HDC dc);
    RECT EdgeBox(HWND control) const;
    void OnActivate(bool active, bool minimised);
    void OnFocusMoved();
    void OnPaint();
    bool OnSysCommand(WPARAM command);
    void OnClose();
    void OnDestroy();

    HWND window_ = nullptr;
    HWND owner_ = nullptr;
    int dpi_ = 96;
    bool made_ = false;                     // FormCreate has run: the controls' events reach the logic
    bool writingField_ = false;             // a value field's text is the logic's, not the user's edit
    HWND focus_ = nullptr;                  // the control that had the focus when the window was deactivated
    std::optional<WindowControl> focused_;  // the control of the window the focus was last on
    std::array<ValueField, 3> fields_;      // by FormField
    NotePopup notes_;
    TimingPopup timing_;
    KeyHint keyHint_;
    SpinEdit voltage_{kMainWindow.minVoltage, kMainWindow.maxVoltage, kMainWindow.initialVoltage};
    Link link_;
    FocusRing focusRing_;
    WindowFonts fonts_{dpi_};
    ControlColors colors_;
    FormLogic logic_{*this};
};

// The window class names.
inline constexpr wchar_t kFormClass[] = L"TForm1";

}  // namespace resonaut::win32
