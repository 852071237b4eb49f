#pragma once
// The page's one window: its elements made from the window's description
// inside <main id="calculator">, held by the control each one is. It
// implements the core's controls over them and forwards their events to the
// core's logic, which decides.

#include "core/window/form_logic.h"
#include "core/window/window_description.h"
#include "web/dom.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace resonaut::web {

class KeyHint;
class NotePopup;
class ResultAnnouncer;
class ResultsMenu;
class SpinEdit;
class TimingPopup;
class ValueField;

class Form final : private FormControls {
public:
    explicit Form(val calculator);
    ~Form() override;
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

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
    void ShowTiming(const TimingReading &timing) override;
    void ShowKeyHint(WindowControl control, const std::string &hint) override;

    val &Element(WindowControl control) { return elements_[static_cast<std::size_t>(control)]; }
    const val &Element(WindowControl control) const { return elements_[static_cast<std::size_t>(control)]; }
    ValueField &Field(FormField field) const;
    ValueField *FieldById(const std::string &id) const;
    val CreateElement(const ControlDescription &control);
    static StyleProperties Place(const ControlDescription &control);
    void ConnectHandlers();
    bool KeyDown(WindowControl control, const KeyPress &key);
    void CheckType(CircuitType type, bool focus);
    bool ClosePopups();
    void PointerDown(val event);

    val calculator_;
    std::vector<val> elements_;  // by control
    std::unique_ptr<ResultAnnouncer> announcer_;
    std::unique_ptr<KeyHint> keyHint_;
    std::unique_ptr<NotePopup> notePopup_;
    std::unique_ptr<TimingPopup> timingPopup_;
    std::unique_ptr<ResultsMenu> menu_;
    std::array<std::unique_ptr<ValueField>, 3> fields_;
    std::unique_ptr<SpinEdit> spin_;
    std::vector<bool> picturesShown_ = std::vector<bool>(static_cast<std::size_t>(kWindowControlCount), true);
    Timer pictureRest_;
    bool tabbing_ = false;  // the focus is moving by Tab or Shift+Tab
    FormLogic logic_{*this};
};

}  // namespace resonaut::web
