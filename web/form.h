#pragma once
// The page's one window: its elements made from the window's description
// inside <main id="calculator">, held by the control each one is. It
// implements the core's controls over them and forwards their events to the
// core's logic, which decides.

#include "core/window/form_logic.h"
#include "core/window/window_description.h"
#include "web/control_ids.h"
#include "web/dom.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace resonaut::web {

class CircuitPicture;
class KeyHint;
class NotePopup;
class ResultAnnouncer;
class ResultsMenu;
class SpinEdit;
class TimingPopup;
class ValueField;

class TForm1 final : private FormControls {
public:
    explicit TForm1(val calculator);
    ~TForm1() override;
    TForm1(const TForm1 &) = delete;
    TForm1 &operator=(const TForm1 &) = delete;

    // The window's first state, as the logic makes it once the window is built
    // and the separators are read.
    void Open();

    // An event from the page's dispatcher (events.js): its type, the id of
    // the element it came to, the event itself.
    void PageEvent(const std::string &type, const std::string &id, val event);

private:
    // FormControls
    std::string FieldText(FormField field) const override;
    void SetFieldText(FormField field, const std::string &text) override;
    void SetFieldColor(FormField field, TColor color) override;
    void SetFieldNote(FormField field, const std::string &note) override;
    int Voltage() const override;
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

    val &Element(WindowControl control) { return elements_[static_cast<std::size_t>(control)]; }
    const val &Element(WindowControl control) const { return elements_[static_cast<std::size_t>(control)]; }
    // The element a control stands in: the spin edit's box, holding its text.
    val &Frame(WindowControl control);
    ValueField &Field(FormField field) const;
    void CreateElements();
    void ConnectHandlers();
    bool KeyDown(WindowControl control, const KeyPress &key);
    void CheckType(CircuitType type, bool focus);
    void PointerDown(val event);
    // An event that came to one of the window's controls.
    void ControlEvent(WindowControl control, ControlPart part, const std::string &type, val event);

    val calculator_;
    std::vector<val> elements_;  // by control
    std::unique_ptr<ResultAnnouncer> announcer_;
    std::unique_ptr<KeyHint> keyHint_;
    std::unique_ptr<NotePopup> notePopup_;
    std::unique_ptr<TimingPopup> timingPopup_;
    std::unique_ptr<ResultsMenu> menu_;
    std::vector<std::unique_ptr<ValueField>> fields_;  // by field
    std::unique_ptr<SpinEdit> spin_;
    std::vector<std::unique_ptr<CircuitPicture>> pictures_;  // by control, for the pictures
    std::vector<bool> picturesShown_ = std::vector<bool>(static_cast<std::size_t>(kWindowControlCount), true);
    bool tabbing_ = false;      // the focus is moving by Tab or Shift+Tab
    bool tabbingBack_ = false;  // by Shift+Tab
    FormLogic logic_{*this};
};

}  // namespace resonaut::web
