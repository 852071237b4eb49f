#include "web/form.h"

#include "core/window/input_rules.h"
#include "web/accessibility.h"
#include "web/circuit_picture.h"
#include "web/error_report.h"
#include "web/focus_ring.h"
#include "web/guard.h"
#include "web/high_contrast.h"
#include "web/hover_popup.h"
#include "web/key_hint.h"
#include "web/link.h"
#include "web/native_controls.h"
#include "web/note_popup.h"
#include "web/result_announcement.h"
#include "web/results_menu.h"
#include "web/spin_edit.h"
#include "web/timing_popup.h"
#include "web/type_button.h"
#include "web/value_field.h"

namespace resonaut::web {
namespace {

using K = ControlKind;
using C = WindowControl;

}  // namespace

TForm1::TForm1(val calculator)
    : calculator_(std::move(calculator)), elements_(static_cast<std::size_t>(kWindowControlCount), val::null()),
      fields_(WindowFields().size()), pictures_(static_cast<std::size_t>(kWindowControlCount))
{
    Document().set("title", std::string(kMainWindow.title));
    calculator_.call<void>("replaceChildren");
    calculator_.set("className", std::string("window"));
    SetWindowStyle(calculator_);
    SetFocusRing(calculator_);
    CreateElements();
    SetTypeButtonChecked(Element(TypeButtonOf(kMainWindow.initialType)), true);
    announcer_ = std::make_unique<ResultAnnouncer>(calculator_);
    keyHint_ = std::make_unique<KeyHint>(calculator_, *announcer_);
    notePopup_ = std::make_unique<NotePopup>(calculator_);
    timingPopup_ = std::make_unique<TimingPopup>(calculator_);
    menu_ = std::make_unique<ResultsMenu>(
        calculator_, [this](val field, const std::string &words) { keyHint_->ShowOwn(field, words); });
    for (const FieldDescription &field : WindowFields())
        fields_[static_cast<std::size_t>(field.field)] =
            std::make_unique<ValueField>(Element(field.control), *notePopup_, *menu_);
    for (const TypeDescription &type : WindowTypes())
        pictures_[static_cast<std::size_t>(type.picture)] =
            std::make_unique<CircuitPicture>(Element(type.picture), *timingPopup_);
    ShowCheckedType(CheckedType());
    for (const TypeDescription &type : WindowTypes())
        ShowPicture(type.picture, PictureShown(type.picture, CheckedType()));
    ConnectHandlers();  // only now: building the window fires no handler
}

void TForm1::Open()
{
    RunGuarded([this] { logic_.FormCreate(); });
}

TForm1::~TForm1() = default;

// The window's title heads the page; then the controls in the order they
// are read, which is also the order Tab follows, the types inside their
// radio group. Their places and stacking are the style's.
void TForm1::CreateElements()
{
    val heading = Create("h1", "heading");
    SetText(heading, std::string(kMainWindow.title));
    Append(calculator_, heading);
    for (const WindowControl c : ReadingOrder()) {
        const ControlDescription &control = Describe(c);
        val element = val::null();
        if (control.kind == K::SpinEdit) {
            spin_ = std::make_unique<SpinEdit>(control.control, kMainWindow.minVoltage, kMainWindow.maxVoltage,
                                               kMainWindow.initialVoltage);
            Element(control.control) = spin_->Element();
            if (NamedApart(control.control))
                SetAccessibleName(spin_->Element(), AccessibleNameOf(control.control));
            element = spin_->Frame();
        } else {
            element = CreateControlElement(control);
            Element(control.control) = element;
        }
        SetControlStyle(element, control);
        if (control.kind == K::RadioButton) {
            val group = TypeGroup(calculator_);
            Append(group, element);
        } else {
            Append(calculator_, element);
        }
        // The pictures start with the circuit's words alone, as the logic expects.
        if (!control.accessibleDescription.empty())
            SetAccessibleDescription(Element(control.control), AccessibleDescriptionOf(control.control));
    }
}

val &TForm1::Frame(WindowControl control) { return control == C::Voltage ? spin_->Frame() : Element(control); }

ValueField &TForm1::Field(FormField field) const { return *fields_[static_cast<std::size_t>(field)]; }

void TForm1::ConnectHandlers()
{
    OnClick(ControlId(C::CalculateC), [this] {
        RunGuarded([this] { logic_.CalculateC(); });
        return false;
    });
    OnClick(ControlId(C::CalculateR), [this] {
        RunGuarded([this] { logic_.CalculateR(); });
        return false;
    });
    for (const FieldDescription &described : WindowFields()) {
        const FormField field = described.field;
        ValueField &f = Field(field);
        f.SetKeyFilter([this, field](char key) {
            char passed = '\0';
            RunGuarded([&] { passed = logic_.FilterKey(key, field); });
            return passed;
        });
        // Only the user's edits: a result the logic writes brings its timing itself.
        f.SetEdited([this] { RunGuarded([this] { logic_.FieldEdited(); }); });
        f.SetResultsSource([this, field] { return logic_.ResultsTextFor(field); });
        const std::string id = ControlId(described.control);
        OnKeyUp(id, [&f](const KeyPress &key) { return f.KeyUp(key); });
        OnMouseButton(id, [&f](bool down, int button) { return f.MouseButton(down, button); });
    }
    spin_->SetChanged([this] { RunGuarded([this] { logic_.VoltageChanged(); }); });
    spin_->SetRefused([this] { RunGuarded([this] { logic_.VoltageKeyRefused(); }); });
    OnCancelMode([this] { spin_->ComeToRest(); });
    for (const TypeDescription &type : WindowTypes())
        OnClick(ControlId(type.button), [this, circuit = type.type] {
            CheckType(circuit, false);
            return true;
        });
    keyHint_->SetClosed([this] { RunGuarded([this] { logic_.KeyHintExpired(); }); });
    // Keys, the focus and the word beside a control, for every control that takes the focus.
    for (const ControlDescription &control : WindowControls()) {
        if (!TakesFocus(control.control))
            continue;
        const WindowControl c = control.control;
        const std::string id = FocusId(c);
        OnKeyDown(id, [this, c](const KeyPress &key) { return KeyDown(c, key); });
        OnFocus(id, [this, c](bool in) {
            if (ErrorDialogMovingFocus())
                return;
            // Leaving by Tab forward, the focus may go on into a field's note.
            const bool byTab = tabbing_ && (in || !tabbingBack_);
            if (in)
                tabbing_ = false;
            // The focus leaving a control closes its words, for another
            // control, the error dialog or another window.
            if (!in) {
                keyHint_->CloseOwn();
                RunGuarded([this, c] { logic_.FocusLeft(c); });
            } else {
                RunGuarded([this, c] { logic_.FocusEntered(c); });
            }
            if (Describe(c).kind == K::ValueField)
                Field(ValueOf(c)).Focused(in, byTab);
            if (Describe(c).kind == K::SpinEdit)
                RunGuarded([this, in] { spin_->Focused(in); });
        });
    }
    OnKeyDown("#document", [this](const KeyPress &key) {
        tabbing_ = key.key == "Tab";
        tabbingBack_ = key.shift;
        return false;
    });
}

bool TForm1::KeyDown(WindowControl control, const KeyPress &key)
{
    if (CalculatorEnded())
        return false;
    // Escape closes what is open, as the logic says, and only then is taken.
    if (key.key == "Escape" && !key.ctrl && !key.alt && !key.shift && logic_.EscapePressed(RunGuarded))
        return true;
    switch (Describe(control).kind) {
    case K::ValueField: return Field(ValueOf(control)).KeyDown(key);
    case K::SpinEdit: {
        bool handled = false;
        RunGuarded([&] { handled = spin_->KeyDown(key); });
        return handled;
    }
    case K::Link: return LinkKeyDown(key);
    case K::RadioButton: {
        const std::optional<TypeKey> pressed = TypeButtonKey(CircuitChosenBy(control), key);
        if (!pressed)
            return false;
        CheckType(pressed->check, pressed->focus);
        return true;
    }
    case K::PushButton:
    case K::Picture:
    case K::Label: break;
    }
    return false;
}

// The button that becomes checked is checked before the logic hears of it,
// so that both change events see the new states.
void TForm1::CheckType(CircuitType type, bool focus)
{
    if (CalculatorEnded())
        return;
    if (focus)
        Focus(Element(TypeButtonOf(type)));
    for (const TypeDescription &each : WindowTypes())
        SetTypeButtonChecked(Element(each.button), each.type == type);
    RunGuarded([this] { logic_.TypeClicked([](const std::function<void()> &event) { GuardedAfterReport(event); }); });
}

// A press anywhere: a popup it misses closes, as a tap elsewhere closes it.
void TForm1::PointerDown(val event)
{
    tabbing_ = false;
    const val target = event["target"];
    notePopup_->PressedAt(target);
    timingPopup_->PressedAt(target);
}

void TForm1::ControlEvent(WindowControl control, ControlPart part, const std::string &type, val event)
{
    switch (Describe(control).kind) {
    case K::ValueField: {
        ValueField &field = Field(ValueOf(control));
        RunGuarded([&] { field.PageEvent(type, event); });
        return;
    }
    case K::SpinEdit: RunGuarded([&] { spin_->PageEvent(part, type, event); }); return;
    case K::Picture: {
        CircuitPicture &picture = *pictures_[static_cast<std::size_t>(control)];
        RunGuarded([&] { picture.PointerEvent(type, event); });
        return;
    }
    case K::Label:
    case K::PushButton:
    case K::RadioButton:
    case K::Link: return;
    }
}

void TForm1::PageEvent(const std::string &type, const std::string &id, val event)
{
    if (ErrorDialogEvent(type, id, event) || CalculatorEnded())
        return;
    if (type == "pointermove") {
        PointerMoved(event["clientX"].as<int>(), event["clientY"].as<int>());
        return;
    }
    if (type == "languagechange") {
        RunGuarded([this] { logic_.NumberSettingsChanged(); });
        return;
    }
    // The page moved under its popups (scrolled, resized, a screen keyboard
    // came): each follows its control; the timing's chart or a cut note
    // scrolling in its own box moves nothing.
    if (type == "scroll" || type == "resize") {
        const val target = event["target"];
        if (type == "scroll" && target.instanceof
            (val::global("Element")) && (timingPopup_->Box().call<bool>("contains", target) ||
                                         notePopup_->Box().call<bool>("contains", target)))
            return;
        RunGuarded([this, &type] {
            if (type == "scroll")
                menu_->Close(false);
            notePopup_->FollowAnchor();
            timingPopup_->FollowAnchor();
            keyHint_->FollowControl();
        });
        return;
    }
    if (type == "copied") {
        RunGuarded([this, &event] { menu_->Copied(event.as<bool>()); });
        return;
    }
    // Where the pointer is, before what it entered or left is looked at.
    if (type.rfind("pointer", 0) == 0)
        PointerMoved(event["clientX"].as<int>(), event["clientY"].as<int>());
    if (type == "pointerdown")
        PointerDown(event);
    if (const std::optional<ControlTarget> target = TargetOfId(id)) {
        ControlEvent(target->control, target->part, type, event);
        return;
    }
    // The pointer leaving a popup for neither it nor its control closes it.
    if (type == "pointerleave") {
        const val left = event["target"];
        if (notePopup_->Is(left))
            notePopup_->HideUnlessPointed();
        if (timingPopup_->Is(left))
            timingPopup_->HideUnlessPointed();
    }
}

std::string TForm1::FieldText(FormField field) const { return Field(field).Text(); }

void TForm1::SetFieldText(FormField field, const std::string &text) { Field(field).SetText(text); }

void TForm1::SetFieldColor(FormField field, TColor color)
{
    val element = Field(field).Element();
    SetProperty(element, "--back", HexColor(color));
    SetContrastColors(element, FieldContrastPart(color));
}

void TForm1::SetFieldNote(FormField field, const std::string &note) { Field(field).SetNote(note); }

int TForm1::Voltage() const { return spin_->Value(); }

std::string TForm1::VoltageText() const { return spin_->Text(); }

CircuitType TForm1::CheckedType() const
{
    return CheckedTypeOf([this](WindowControl button) { return TypeButtonChecked(Element(button)); });
}

// Only the checked type and its picture are reached by Tab, and the stops
// move with it.
void TForm1::ShowCheckedType(CircuitType checked)
{
    for (const TypeDescription &type : WindowTypes()) {
        SetTypeButtonTabStop(Element(type.button), TakesTab(type.button, checked));
        SetTypeButtonChecked(Element(type.button), type.type == checked);
        if (TakesTab(type.picture, checked))
            SetAttribute(Element(type.picture), "tabindex", "0");
        else
            RemoveAttribute(Element(type.picture), "tabindex");
    }
}

// The pictures stand as the logic shows them, in the description's
// stacking order, its creation order: a picture shown covers the earlier
// ones, which are left out, for the eye as for screen readers, which would
// otherwise read the circuit that is not shown.
void TForm1::ShowPicture(WindowControl picture, bool shown)
{
    picturesShown_[static_cast<std::size_t>(picture)] = shown;
    const auto controls = WindowControls();
    bool covered = false;
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        if (control->kind != K::Picture)
            continue;
        const bool visible = picturesShown_[static_cast<std::size_t>(control->control)] && !covered;
        covered = covered || visible;
        val &element = Element(control->control);
        SetHidden(element, !visible);
        if (!visible && timingPopup_->Shown() && timingPopup_->Anchor().strictlyEquals(element))
            timingPopup_->Hide();
    }
}

void TForm1::SetPictureDescription(WindowControl picture, const std::string &description)
{
    SetAccessibleDescription(Element(picture), description);
}

void TForm1::AnnounceResult(FormField, const std::string &announcement) { announcer_->Announce(announcement); }

void TForm1::ShowTiming(const std::optional<TimingReading> &timing) { timingPopup_->SetTiming(timing); }

void TForm1::OpenTiming(WindowControl picture) { timingPopup_->ShowBeside(Element(picture), true); }

void TForm1::CloseTiming() { timingPopup_->Hide(); }

// The page's own word on the copy counts with the popups: Escape closes it too.
bool TForm1::PopupShown() const { return notePopup_->Shown() || timingPopup_->Shown() || keyHint_->OwnShown(); }

void TForm1::ClosePopups()
{
    notePopup_->Hide();
    timingPopup_->Hide();
    keyHint_->CloseOwn();
}

void TForm1::ShowKeyHint(WindowControl control, const std::string &hint) { keyHint_->Show(Frame(control), hint); }

}  // namespace resonaut::web
