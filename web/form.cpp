#include "web/form.h"

#include "core/window/input_rules.h"
#include "web/accessibility.h"
#include "web/circuit_picture.h"
#include "web/error_report.h"
#include "web/face.h"
#include "web/focus_ring.h"
#include "web/guard.h"
#include "web/hover_popup.h"
#include "web/key_hint.h"
#include "web/link.h"
#include "web/note_popup.h"
#include "web/result_announcement.h"
#include "web/results_menu.h"
#include "web/spin_edit.h"
#include "web/timing_popup.h"
#include "web/type_button.h"
#include "web/value_field.h"

#include <algorithm>
#include <vector>

namespace resonaut::web {
namespace {

using K = ControlKind;
using C = WindowControl;

constexpr std::array<FormField, 3> kFields{FormField::F, FormField::R, FormField::C};

// Where a control stands in the narrow layout's grid of three columns
// (caption, value, unit): the window's rows in the order of their lower
// edges, the left side's before the right's, the pictures in one cell.
struct GridPlace {
    int row, column, span;
};

std::array<GridPlace, kWindowControlCount> NarrowPlaces()
{
    const auto controls = WindowControls();
    int pictureLeft = kMainWindow.clientWidth;
    for (const ControlDescription &c : controls)
        if (c.kind == K::Picture)
            pictureLeft = std::min(pictureLeft, c.box.x);
    struct Group {
        bool pictures;
        int side;
        std::vector<const ControlDescription *> members;
        int Bottom() const
        {
            int bottom = kMainWindow.clientHeight;
            for (const ControlDescription *m : members)
                bottom = std::min(bottom, m->box.y + m->box.height);
            return bottom;
        }
    };
    std::vector<Group> groups;
    for (const ControlDescription &c : controls) {
        const bool picture = c.kind == K::Picture;
        const int side = c.box.x >= pictureLeft ? 1 : 0;
        auto same = std::find_if(groups.begin(), groups.end(), [&](const Group &g) {
            if (g.pictures || picture)
                return g.pictures && picture;
            return g.side == side && std::any_of(g.members.begin(), g.members.end(), [&](const ControlDescription *m) {
                       return m->box.y < c.box.y + c.box.height && c.box.y < m->box.y + m->box.height;
                   });
        });
        if (same == groups.end())
            groups.push_back({picture, side, {&c}});
        else
            same->members.push_back(&c);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) {
        return a.Bottom() != b.Bottom() ? a.Bottom() < b.Bottom() : a.side < b.side;
    });
    std::array<GridPlace, kWindowControlCount> places{};
    for (std::size_t row = 0; row < groups.size(); ++row) {
        Group &g = groups[row];
        std::stable_sort(g.members.begin(), g.members.end(),
                         [](const ControlDescription *a, const ControlDescription *b) { return a->box.x < b->box.x; });
        for (std::size_t i = 0; i < g.members.size(); ++i) {
            const bool whole = g.pictures || g.members.size() == 1;
            const int column = whole ? 1 : std::min(static_cast<int>(i) + 1, 3);
            const bool last = i + 1 == g.members.size();
            places[static_cast<std::size_t>(g.members[i]->control)] = {static_cast<int>(row) + 1, column,
                                                                     whole ? 3 : (last ? 4 - column : 1)};
        }
    }
    return places;
}

std::string Id(WindowControl control) { return std::string(Describe(control).objectName); }

// The spin edit is its box, by its own name; its text inside has one of its own.
std::string SpinTextId() { return Id(WindowControl::Voltage) + "Text"; }

}  // namespace

Form::Form(val calculator)
    : calculator_(std::move(calculator)), elements_(static_cast<std::size_t>(kWindowControlCount), val::null())
{
    Document().set("title", std::string(kMainWindow.title));
    calculator_.call<void>("replaceChildren");
    calculator_.set("className", std::string("window"));
    StyleProperties window;
    window.Add("--face", WindowFamily());
    window.Add("--weight", kMainWindow.fontBold ? "bold" : "normal");
    window.Add("--size", Pixels(kMainWindow.fontPixels));
    // Hard glyph edges where the browser lets a page ask for them.
    window.Add("--smoothing", kMainWindow.fontSmoothed ? "auto" : "none");
    window.Add("--ground", CssColor(kMainWindow.backgroundColor));
    window.Add("--ink", CssColor(kMainWindow.textColor));
    window.Add("--field", CssColor(kMainWindow.fieldColor));
    window.Add("--width", Pixels(kMainWindow.clientWidth));
    window.Add("--height", Pixels(kMainWindow.clientHeight));
    window.SetOn(calculator_);
    SetFocusRing(calculator_);

    const std::array<GridPlace, kWindowControlCount> narrow = NarrowPlaces();
    for (const ControlDescription &control : WindowControls()) {
        val element = CreateElement(control);
        StyleProperties place = Place(control);
        const GridPlace &g = narrow[static_cast<std::size_t>(control.control)];
        place.Add("--row", std::to_string(g.row));
        place.Add("--column", std::to_string(g.column));
        place.Add("--span", std::to_string(g.span));
        place.SetOn(element);
        if (control.kind == K::RadioButton) {
            // The two types as one radio group, which draws nothing of its own.
            val group = ElementById("Types");
            if (group.isNull()) {
                group = Create("div", "types");
                group.set("id", std::string("Types"));
                SetAttribute(group, "role", "radiogroup");
                Append(calculator_, group);
            }
            Append(group, element);
        } else {
            Append(calculator_, element);
        }
        if (control.kind != K::SpinEdit)
            Element(control.control) = element;
        // The pictures start with the circuit's words alone, as the logic expects.
        if (!control.accessibleDescription.empty())
            SetAccessibleDescription(Element(control.control), AccessibleDescriptionOf(control.control));
    }
    // Tab follows the page's order: a stop that the creation order puts
    // ahead of the one before it (the link) moves behind that one.
    const std::vector<WindowControl> stops = TabStops(kMainWindow.initialType);
    for (std::size_t i = 1; i < stops.size(); ++i) {
        val &before = stops[i - 1] == C::Voltage ? spin_->Frame() : Element(stops[i - 1]);
        val &stop = stops[i] == C::Voltage ? spin_->Frame() : Element(stops[i]);
        const int position = before.call<int>("compareDocumentPosition", stop);
        if (position & 2)  // DOCUMENT_POSITION_PRECEDING
            before.call<void>("after", stop);
    }
    SetTypeButtonChecked(Element(TypeButtonOf(kMainWindow.initialType)), true);
    announcer_ = std::make_unique<ResultAnnouncer>(calculator_);
    keyHint_ = std::make_unique<KeyHint>(calculator_, *announcer_);
    notePopup_ = std::make_unique<NotePopup>(calculator_);
    timingPopup_ = std::make_unique<TimingPopup>(calculator_);
    menu_ = std::make_unique<ResultsMenu>(calculator_, [this](val field, const std::string &words) {
        keyHint_->Show(field, words);
    });
    for (const FormField field : kFields)
        fields_[static_cast<std::size_t>(field)] =
            std::make_unique<ValueField>(Element(FieldOf(field)), *notePopup_, *menu_);
    ShowCheckedType(CheckedType());
    for (const C picture : {C::Type1Picture, C::Type2Picture})
        ShowPicture(picture, PictureShown(picture, CheckedType()));
    ConnectHandlers();  // only now: building the window fires no handler
}

void Form::Open() { Guarded([this] { logic_.FormCreate(); }); }

Form::~Form() = default;

val Form::CreateElement(const ControlDescription &control)
{
    const std::string caption = CaptionOf(control.control);
    val element = val::null();
    switch (control.kind) {
    case K::Picture: element = CreateCircuitPicture(CircuitShownBy(control.control)); break;
    case K::ValueField:
        element = Create("input", "control field");
        element.set("type", std::string("text"));
        element.set("inputMode", std::string("decimal"));
        element.set("autocomplete", std::string("off"));
        element.set("spellcheck", false);
        break;
    case K::Label:
        element = Create("span", "control label");
        SetText(element, caption);
        break;
    case K::PushButton:
        element = Create("button", "control button");
        element.set("type", std::string("button"));
        SetText(element, caption);
        break;
    case K::RadioButton: element = CreateTypeButton(caption); break;
    case K::SpinEdit: {
        spin_ = std::make_unique<SpinEdit>(kMainWindow.minVoltage, kMainWindow.maxVoltage, kMainWindow.initialVoltage);
        Element(control.control) = spin_->Element();
        spin_->Element().set("id", SpinTextId());
        element = spin_->Frame();
        element.set("id", Id(control.control));
        break;
    }
    case K::Link: element = CreateLink(caption); break;
    }
    if (control.kind != K::SpinEdit)
        element.set("id", Id(control.control));
    val named = control.kind == K::SpinEdit ? spin_->Element() : element;
    if (!control.accessibleName.empty())
        SetAccessibleName(named, AccessibleNameOf(control.control));
    return element;
}

// The description's place and face as the style's properties: the wide
// layout stands each control where the desktop does, the narrow one in its
// grid.
StyleProperties Form::Place(const ControlDescription &control)
{
    StyleProperties place;
    place.Add("--x", Pixels(control.box.x));
    place.Add("--y", Pixels(control.box.y));
    place.Add("--w", Pixels(control.box.width));
    place.Add("--h", Pixels(control.box.height));
    if (control.kind == K::RadioButton)
        place.Add("--room", Pixels(RoomToTheRight(control) - kFocusRing.gap - kFocusRing.thickness));
    if (control.fontPixels)
        place.Add("--size", Pixels(control.fontPixels));
    if (control.underline)
        place.Add("--line", "underline");
    if (control.textColor != kSystemColor && control.kind != K::Picture) {
        place.Add("--text", CssColor(control.textColor));
        place.Add("--back", CssColor(control.backgroundColor));
    }
    return place;
}

ValueField &Form::Field(FormField field) const { return *fields_[static_cast<std::size_t>(field)]; }

ValueField *Form::FieldById(const std::string &id) const
{
    for (const FormField field : kFields)
        if (Id(FieldOf(field)) == id)
            return fields_[static_cast<std::size_t>(field)].get();
    return nullptr;
}

void Form::ConnectHandlers()
{
    OnClick(Id(C::CalculateC), [this] {
        Guarded([this] { logic_.CalculateC(); });
        return false;
    });
    OnClick(Id(C::CalculateR), [this] {
        Guarded([this] { logic_.CalculateR(); });
        return false;
    });
    for (const FormField field : kFields) {
        ValueField &f = Field(field);
        f.SetKeyFilter([this, field](char key) {
            char passed = '\0';
            Guarded([&] { passed = logic_.FilterKey(key, field); });
            return passed;
        });
        // Only the user's edits: a result the logic writes brings its timing itself.
        f.SetEdited([this] { Guarded([this] { logic_.FieldEdited(); }); });
        f.SetResultsSource([this, field] { return logic_.ResultsTextFor(field); });
        const std::string id = Id(FieldOf(field));
        OnKeyUp(id, [&f](const KeyPress &key) { return f.KeyUp(key); });
        OnMouseButton(id, [&f](bool down, int button) { return f.MouseButton(down, button); });
    }
    spin_->SetChanged([this] { Guarded([this] { logic_.VoltageChanged(); }); });
    spin_->SetRefused([this] { Guarded([this] { logic_.VoltageKeyRefused(); }); });
    OnCancelMode([this] { spin_->ComeToRest(); });
    for (const CircuitType type : {CircuitType::Type1, CircuitType::Type2})
        OnClick(Id(TypeButtonOf(type)), [this, type] {
            CheckType(type, false);
            return true;
        });
    // Keys, the focus and the word beside a control, for every control that takes the focus.
    for (const ControlDescription &control : WindowControls()) {
        if (!TakesFocus(control.control))
            continue;
        const WindowControl c = control.control;
        const std::string id = c == C::Voltage ? SpinTextId() : Id(c);  // the spin edit's focus is its text's
        OnKeyDown(id, [this, c](const KeyPress &key) { return KeyDown(c, key); });
        OnFocus(id, [this, c](bool in) {
            const bool byTab = in && tabbing_;
            if (in)
                tabbing_ = false;
            if (in)
                keyHint_->FollowFocus(Element(c));
            else if (!ErrorDialogShown())
                keyHint_->FollowFocus(val::null());
            if (Describe(c).kind == K::ValueField)
                FieldById(Id(c))->Focused(in, byTab);
            if (c == C::Voltage)
                Guarded([this, in] { spin_->Focused(in); });
        });
    }
    OnKeyDown("#document", [this](const KeyPress &key) {
        tabbing_ = key.key == "Tab";
        return false;
    });
}

bool Form::ClosePopups()
{
    const bool open = notePopup_->Shown() || timingPopup_->Shown() || keyHint_->Shown();
    notePopup_->Hide();
    timingPopup_->Hide();
    keyHint_->Hide();
    return open;
}

bool Form::KeyDown(WindowControl control, const KeyPress &key)
{
    if (CalculatorEnded())
        return false;
    // Escape closes a note, the timing or a word that is open, and does
    // nothing else: the focus, the text and the highlight stay.
    if (key.key == "Escape" && !key.ctrl && !key.alt && !key.shift && ClosePopups())
        return true;
    switch (Describe(control).kind) {
    case K::ValueField: return FieldById(Id(control))->KeyDown(key);
    case K::SpinEdit: {
        bool handled = false;
        Guarded([&] { handled = spin_->KeyDown(key); });
        return handled;
    }
    case K::Link: return LinkKeyDown(key);
    case K::RadioButton: {
        if (key.ctrl || key.alt || key.meta)
            return false;
        const CircuitType mine = control == C::Type1 ? CircuitType::Type1 : CircuitType::Type2;
        const CircuitType other = mine == CircuitType::Type1 ? CircuitType::Type2 : CircuitType::Type1;
        if (key.key == "ArrowRight" || key.key == "ArrowDown" || key.key == "ArrowLeft" || key.key == "ArrowUp") {
            CheckType(other, true);
            return true;
        }
        if (key.key == " ") {
            CheckType(mine, false);
            return true;
        }
        return false;
    }
    case K::PushButton:
    case K::Picture:
    case K::Label: break;
    }
    return false;
}

// The button that becomes checked is checked before the logic hears of it,
// so that both change events see the new states.
void Form::CheckType(CircuitType type, bool focus)
{
    if (CalculatorEnded())
        return;
    if (focus)
        Focus(Element(TypeButtonOf(type)));
    SetTypeButtonChecked(Element(C::Type1), type == CircuitType::Type1);
    SetTypeButtonChecked(Element(C::Type2), type == CircuitType::Type2);
    Guarded([this] { logic_.TypeClicked([](const std::function<void()> &event) { GuardedAfterReport(event); }); });
}

void Form::PointerDown(val event)
{
    tabbing_ = false;
    const val target = event["target"];
    if (notePopup_->Shown() && !notePopup_->Holds(target))
        notePopup_->Hide();
    if (timingPopup_->Shown() && !timingPopup_->Holds(target))
        timingPopup_->Hide();
}

void Form::PageEvent(const std::string &type, const std::string &id, val event)
{
    if (ErrorDialogEvent(type, id, event) || CalculatorEnded())
        return;
    if (type == "pointermove") {
        PointerMoved(event["clientX"].as<int>(), event["clientY"].as<int>());
        return;
    }
    if (type == "languagechange") {
        Guarded([this] { logic_.NumberSettingsChanged(); });
        return;
    }
    // The page moved under its popups (scrolled, resized, a screen keyboard
    // came): each follows its control; the timing's chart scrolling in its
    // own box moves nothing.
    if (type == "scroll" || type == "resize") {
        const val target = event["target"];
        if (type == "scroll" && target.instanceof(val::global("Element")) && timingPopup_->Box().call<bool>("contains", target))
            return;
        Guarded([this, &type] {
            if (type == "scroll")
                menu_->Close(false);
            notePopup_->FollowAnchor();
            timingPopup_->FollowAnchor();
            keyHint_->FollowControl();
        });
        return;
    }
    if (type == "copied") {
        Guarded([this, &event] { menu_->Copied(event.as<bool>()); });
        return;
    }
    // Where the pointer is, before what it entered or left is looked at.
    if (type.rfind("pointer", 0) == 0)
        PointerMoved(event["clientX"].as<int>(), event["clientY"].as<int>());
    if (type == "pointerdown")
        PointerDown(event);
    if (ValueField *field = FieldById(id)) {
        Guarded([&] {
            if (type == "beforeinput")
                field->BeforeInput(event);
            else if (type == "input")
                field->Input(event);
            else if (type == "compositionstart")
                field->CompositionStart();
            else if (type == "compositionend")
                field->CompositionEnd(event);
            else if (type == "contextmenu")
                field->ContextMenu(event);
            else if (type == "pointerenter")
                field->PointerEntered(event);
            else if (type == "pointerleave")
                field->PointerLeft();
            else if (type == "pointerup" && event["pointerType"].as<std::string>() != "mouse")
                field->Tapped();
        });
        return;
    }
    if (id == SpinTextId()) {
        Guarded([&] {
            if (type == "beforeinput")
                spin_->BeforeInput(event);
            else if (type == "input")
                spin_->Input(event);
        });
        return;
    }
    if (id == "seVUp" || id == "seVDown") {
        Guarded([&] {
            if (type == "pointerdown")
                spin_->ArrowPressed(id, event);
            else if (type == "pointerup" || type == "pointercancel" || type == "pointerleave")
                spin_->ArrowReleased();
            else if (type == "contextmenu")
                event.call<void>("preventDefault");  // a long press holds the arrow, it opens no menu
        });
        return;
    }
    for (const C picture : {C::Type1Picture, C::Type2Picture}) {
        if (id != Id(picture))
            continue;
        val &shown = Element(picture);
        Guarded([&] {
            const bool mouse = event["pointerType"].as<std::string>() == "mouse";
            if (type == "pointerenter" && mouse) {
                pictureRest_.Start(kRestMilliseconds, [this, shown] {
                    Guarded([this, shown] { timingPopup_->ShowBeside(shown, false); });
                });
            } else if (type == "pointerleave") {
                pictureRest_.Stop();
                timingPopup_->HideUnlessPointed();
            } else if (type == "pointerup" && !mouse) {
                if (timingPopup_->Shown())
                    timingPopup_->Hide();
                else
                    timingPopup_->ShowBeside(shown, true);
            }
        });
        return;
    }
    if (type == "pointerleave" && id == "NotePopup")
        notePopup_->HideUnlessPointed();
    if (type == "pointerleave" && id == "TimingPopup")
        timingPopup_->HideUnlessPointed();
}

std::string Form::FieldText(FormField field) const { return Field(field).Text(); }

void Form::SetFieldText(FormField field, const std::string &text) { Field(field).SetText(text); }

void Form::SetFieldColor(FormField field, TColor color)
{
    SetProperty(Field(field).Element(), "--back", CssColor(color));
}

void Form::SetFieldNote(FormField field, const std::string &note) { Field(field).SetNote(note); }

int Form::Voltage() const { return spin_->Value(); }

std::string Form::VoltageText() const { return spin_->Text(); }

CircuitType Form::CheckedType() const
{
    return TypeButtonChecked(Element(TypeButtonOf(CircuitType::Type1))) ? CircuitType::Type1 : CircuitType::Type2;
}

// Only the checked type is reached by Tab, and the stop moves with it.
void Form::ShowCheckedType(CircuitType checked)
{
    for (const C type : {C::Type1, C::Type2}) {
        SetTypeButtonTabStop(Element(type), TakesTab(type, checked));
        SetTypeButtonChecked(Element(type), type == TypeButtonOf(checked));
    }
}

// A picture that a later one covers whole is left out, for the eye as for
// screen readers, which would otherwise read the circuit that is not shown.
void Form::ShowPicture(WindowControl picture, bool shown)
{
    picturesShown_[static_cast<std::size_t>(picture)] = shown;
    const auto controls = WindowControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].kind != K::Picture)
            continue;
        bool visible = picturesShown_[i];
        for (std::size_t j = i + 1; j < controls.size() && visible; ++j) {
            const Box &a = controls[i].box, &b = controls[j].box;
            const bool covers = b.x <= a.x && b.y <= a.y && b.x + b.width >= a.x + a.width && b.y + b.height >= a.y + a.height;
            if (controls[j].kind == K::Picture && picturesShown_[j] && covers)
                visible = false;
        }
        val &element = Element(controls[i].control);
        SetHidden(element, !visible);
        if (!visible && timingPopup_->Shown() && timingPopup_->Anchor().strictlyEquals(element))
            timingPopup_->Hide();
    }
}

void Form::SetPictureDescription(WindowControl picture, const std::string &description)
{
    SetAccessibleDescription(Element(picture), description);
}

void Form::AnnounceResult(FormField, const std::string &announcement) { announcer_->Announce(announcement); }

void Form::ShowTiming(const TimingReading &timing) { timingPopup_->SetTiming(timing); }

void Form::ShowKeyHint(WindowControl control, const std::string &hint)
{
    keyHint_->Show(control == C::Voltage ? spin_->Frame() : Element(control), hint);
}

}  // namespace resonaut::web
