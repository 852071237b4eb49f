/*
 * Keeps constant tables of the window's controls, circuit types and value fields, and answers
 * questions about layout, texts, focus and reading order from them. The tables refer to each other
 * by enumerator, and the Describe functions use an enumerator directly as a row index, so
 * compile-time checks hold the rows in enumeration order. Tab order builds on the focus rules, and
 * reading order builds on Tab order, so a change to a row's kind or position reaches all three.
 * Texts are stored untranslated and go through Translate when asked for. Nothing here changes at
 * run time; the checked type comes in as an argument.
 */
#include "core/window/window_description.h"

#include "core/build_info.h"
#include "core/translation.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace resonaut {
namespace {

using C = WindowControl;
using K = ControlKind;

constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kBlack = 0x000000;
constexpr TColor kGround = kMainWindow.backgroundColor;
// Red sits in the lowest byte and blue in the highest, so a web-style value has to be turned round
// before it is put here.
constexpr TColor kLinkBlue = 0xFBCEBD;  // RGB 189, 206, 251

constexpr std::string_view kThreeGates = ForTranslation(
    "Three NAND gates wired as inverters in a chain. Capacitor C1 runs from the input of the first gate "
    "to the wire between the second and the third gate; resistor R1 runs from the input of the first "
    "gate to the output of the third. The output is taken at the third gate's output, on the right.");
constexpr std::string_view kTwoGates = ForTranslation(
    "Two NAND gates wired as inverters in a chain. Resistor R1 runs from the input of the first gate to "
    "the wire between the two gates; capacitor C1 runs from the input of the first gate to the output "
    "of the second. The output is taken at the second gate's output, on the right.");

constexpr TColor kSystem = kSystemColor;

// One row a control, as laid out.
// clang-format off
constexpr ControlDescription kControls[] = {
    {C::Type2Picture, K::Picture, "Image2", {221, 47, 234, 136}, "", 0, false, kBlack, kGround,
     ForTranslation("Type 2 circuit, two gates"), kTwoGates},
    {C::FrequencyField, K::ValueField, "edF", {41, 47, 121, 21}, "", 16, false, kBlack, kWhite,
     // Translators: heard after the field's caption: "F = frequency, kHz".
     ForTranslation("frequency, kHz"), ""},
    {C::FrequencyLabel, K::Label, "Label1", {8, 47, 23, 21}, "F =", 16, false, kWhite, kGround, "", ""},
    {C::ResistanceField, K::ValueField, "edR", {41, 74, 121, 21}, "", 16, false, kBlack, kWhite,
     // Translators: heard after the field's caption: "R = resistance, kΩ".
     ForTranslation("resistance, kΩ"), ""},
    {C::ResistanceLabel, K::Label, "Label2", {8, 74, 25, 21}, "R =", 16, false, kWhite, kGround, "", ""},
    {C::CapacitanceField, K::ValueField, "edC", {41, 101, 121, 21}, "", 16, false, kBlack, kWhite,
     // Translators: heard after the field's caption: "C = capacitance, pF".
     ForTranslation("capacitance, pF"), ""},
    {C::CapacitanceLabel, K::Label, "Label3", {8, 101, 25, 21}, "C =", 16, false, kWhite, kGround, "", ""},
    {C::CalculateC, K::PushButton, "Button1", {40, 128, 122, 25}, ForTranslation("Calculate C"), 13, false, kSystem, kSystem, "",
     ForTranslation("Computes the capacitance for the frequency and the resistance")},
    {C::CapacitanceUnit, K::Label, "Label4", {170, 101, 18, 21}, ForTranslation("pF"), 16, false, kWhite, kGround, "", ""},
    {C::ResistanceUnit, K::Label, "Label5", {170, 76, 21, 21}, ForTranslation("kΩ"), 16, false, kWhite, kGround, "", ""},
    {C::FrequencyUnit, K::Label, "Label6", {170, 47, 29, 21}, ForTranslation("kHz"), 16, false, kWhite, kGround, "", ""},
    {C::Type1Picture, K::Picture, "Image1", {221, 47, 234, 136}, "", 0, false, kBlack, kGround,
     ForTranslation("Type 1 circuit, three gates"), kThreeGates},
    {C::Type1, K::RadioButton, "RadioButton1", {40, 9, 61, 21}, ForTranslation("Type 1"), 13, false, kWhite, kGround,
     ForTranslation("Type 1, three gates"), ""},
    {C::Type2, K::RadioButton, "RadioButton2", {112, 9, 61, 21}, ForTranslation("Type 2"), 13, false, kWhite, kGround,
     ForTranslation("Type 2, two gates"), ""},
    {C::VoltageLabel, K::Label, "Label7", {221, 9, 45, 21}, "Vdd =", 16, false, kWhite, kGround, "", ""},
    {C::VoltageUnit, K::Label, "Label8", {337, 9, 11, 21}, ForTranslation("V"), 16, false, kWhite, kGround, "", ""},
    {C::Voltage, K::SpinEdit, "seV", {277, 9, 50, 25}, "", 13, false, kBlack, kWhite,
     // Translators: heard after the field's caption: "Vdd = supply voltage, V".
     ForTranslation("supply voltage, V"), ""},
    {C::Link, K::Link, "Label9", {8, 189, 319, 30}, ForTranslation("Visit site: "), 21, true, kLinkBlue, kGround,
     "", ForTranslation("Opens the maker's website in the web browser")},
    {C::CalculateR, K::PushButton, "bnnCalcR", {40, 155, 122, 25}, ForTranslation("Calculate R"), 13, false, kSystem, kSystem, "",
     ForTranslation("Computes the resistance for the frequency and the capacitance")},
};
// clang-format on

// The table is indexed by the enumeration.
constexpr bool InEnumerationOrder()
{
    // A row out of place would make Describe return another control's data, so the assertion below
    // stops the build instead.
    for (std::size_t i = 0; i < std::size(kControls); ++i)
        if (static_cast<std::size_t>(kControls[i].control) != i)
            return false;
    return true;
}
static_assert(InEnumerationOrder());

constexpr TypeDescription kTypes[] = {
    {CircuitType::Type1, C::Type1, C::Type1Picture},
    {CircuitType::Type2, C::Type2, C::Type2Picture},
};
// A circuit added to kCircuits stops the build until it has a row here, which DescribeType and
// NextType depend on.
static_assert(std::size(kTypes) == kCircuits.size());

constexpr FieldDescription kFields[] = {
    {FormField::F, C::FrequencyField, C::FrequencyLabel, C::FrequencyUnit, ForTranslation("Frequency {0} kHz"),
     ForTranslation("2 Hz is 0.002")},
    {FormField::R, C::ResistanceField, C::ResistanceLabel, C::ResistanceUnit, ForTranslation("Resistance {0} kΩ"),
     ForTranslation("4k7 is 4.7")},
    {FormField::C, C::CapacitanceField, C::CapacitanceLabel, C::CapacitanceUnit, ForTranslation("Capacitance {0} pF"),
     ForTranslation("4n7 is 4700")},
};

// Both tables are indexed by their enumerations.
constexpr bool TablesInOrder()
{
    // DescribeType and DescribeField index these tables without a search, just as Describe does
    // with kControls.
    for (std::size_t i = 0; i < std::size(kTypes); ++i)
        if (static_cast<std::size_t>(kTypes[i].type) != i)
            return false;
    for (std::size_t i = 0; i < std::size(kFields); ++i)
        if (static_cast<std::size_t>(kFields[i].field) != i)
            return false;
    return true;
}
static_assert(TablesInOrder());

}  // namespace

// The span points into a constant table that lives as long as the program, so callers may keep it
// and the references into it.
std::span<const ControlDescription> WindowControls() { return kControls; }

// There is no range check: the argument must be an enumerator that has a row in kControls.
const ControlDescription &Describe(WindowControl control) { return kControls[static_cast<std::size_t>(control)]; }

std::string CaptionOf(WindowControl control)
{
    std::string caption(Translate(Describe(control).caption));
    // The website is added after translation, so the translated text must keep its own trailing
    // space or separator.
    if (control == WindowControl::Link)
        caption += kWebsite;
    return caption;
}

std::string AccessibleNameOf(WindowControl control)
{
    // An empty name means the caption serves as the name. For a value field or the voltage, the
    // label's caption goes in front: the frequency field gives "F =" and "frequency, kHz", joined
    // by a space. The voltage gets "Vdd =" through the fallback in LabelOf.
    const ControlDescription &d = Describe(control);
    if (d.accessibleName.empty())
        return CaptionOf(control);
    std::string name(Translate(d.accessibleName));
    // Said as seen: "F =", then what F is.
    if (d.kind == ControlKind::ValueField || d.kind == ControlKind::SpinEdit)
        return CaptionOf(LabelOf(control)) + " " + name;
    return name;
}

bool NamedApart(WindowControl control) { return Describe(control).kind != ControlKind::Label; }

std::string AccessibleDescriptionOf(WindowControl control)
{
    return std::string(Translate(Describe(control).accessibleDescription));
}

std::string AccessibleValueOf(WindowControl control)
{
    return Describe(control).kind == ControlKind::Link ? std::string(kWebsite) : std::string();
}

// Looks at the unscaled boxes in kControls, not at widened captions. Two controls share a row when
// their vertical extents overlap, even partly. Only those that start at or beyond this control's
// right edge count, which also leaves out the control itself. For Type1 at x 40 the nearest is
// Type2 at x 112, so the room is 72, its own width included.
int RoomToTheRight(const ControlDescription &control)
{
    const Box &box = control.box;
    int room = kMainWindow.clientWidth - box.x;
    for (const ControlDescription &other : kControls) {
        const Box &b = other.box;
        const bool sameRow = b.y < box.y + box.height && box.y < b.y + b.height;
        if (sameRow && b.x >= box.x + box.width)
            room = std::min(room, b.x - box.x);
    }
    return room;
}

int WidthForCaption(const ControlDescription &control, int boxWidth, int captionWidth)
{
    // A box never shrinks to a shorter caption.
    if (captionWidth <= boxWidth)
        return boxWidth;
    switch (control.kind) {
    case ControlKind::Label:
    case ControlKind::Link: return captionWidth;
    case ControlKind::RadioButton: {
        // Up to the next control on the row, in the window's present scale,
        // less the room its focus ring takes beside it.
        const int room = RoomToTheRight(control) - kFocusRing.gap - kFocusRing.thickness;
        // boxWidth over the table's width is the present scale, and multiplying before dividing
        // keeps the integer result from losing it. Type1 has 72 less 2 for the ring, or 70; shown
        // 122 wide instead of 61, it may grow to 70 * 122 / 61 = 140.
        return std::min(captionWidth, room * boxWidth / control.box.width);
    }
    default: return boxWidth;
    }
}

std::array<Box, 4> FocusRingBands(const ControlDescription &control, Box shown, double scale)
{
    // Adding 0.5 rounds to the nearest pixel, and the minimum of 1 keeps the ring visible at small
    // scales.
    const int thick = std::max(1, static_cast<int>(kFocusRing.thickness * scale + 0.5));
    const int gap = static_cast<int>(kFocusRing.gap * scale + 0.5);
    if (control.kind == ControlKind::RadioButton) {
        // The limit matches the one in WidthForCaption, but is taken from `scale` rather than from
        // the shown width, so rounding cannot push the ring onto the next control.
        const int room = static_cast<int>(RoomToTheRight(control) * scale) - gap - thick;
        shown.width = std::min(shown.width, room);
    }
    // The top and bottom bands take the full outer width and the side bands fit between them, so
    // no corner is painted twice. Type1 at 40, 9, sized 61 by 21 at scale 1, gives an outer box of
    // 65 by 25 at 38, 7, with side bands 21 high from y 9.
    const int left = shown.x - gap - thick, top = shown.y - gap - thick;
    const int outerWidth = shown.width + 2 * (gap + thick), outerHeight = shown.height + 2 * (gap + thick);
    return {Box{left, top, outerWidth, thick}, Box{left, top + outerHeight - thick, outerWidth, thick},
            Box{left, top + thick, thick, outerHeight - 2 * thick},
            Box{left + outerWidth - thick, top + thick, thick, outerHeight - 2 * thick}};
}

bool TakesFocus(WindowControl control)
{
    // The switch has no default, so a compiler that warns of unhandled enumerators points here
    // when a kind is added; until then such a kind takes no focus.
    switch (Describe(control).kind) {
    case ControlKind::RadioButton:
    case ControlKind::ValueField:
    case ControlKind::SpinEdit:
    case ControlKind::PushButton:
    case ControlKind::Link:
    case ControlKind::Picture: return true;
    case ControlKind::Label: break;
    }
    return false;
}

bool TakesTab(WindowControl control, CircuitType checked)
{
    // Radio buttons and pictures depend on the checked type, so the Tab stops have to be asked for
    // again when it changes.
    switch (Describe(control).kind) {
    case ControlKind::RadioButton: return control == TypeButtonOf(checked);
    case ControlKind::Picture: return control == PictureOf(checked);
    default: return TakesFocus(control);
    }
}

// The loop passes over the link and the pictures because they are appended afterwards, out of
// creation order. With Type1 checked, the stops are the three value fields, CalculateC, Type1,
// Voltage, CalculateR, the link and the Type1 picture.
std::vector<WindowControl> TabStops(CircuitType checked)
{
    std::vector<WindowControl> stops;
    for (const ControlDescription &control : WindowControls())
        if (TakesTab(control.control, checked) && control.kind != ControlKind::Link &&
            control.kind != ControlKind::Picture)
            stops.push_back(control.control);
    stops.push_back(WindowControl::Link);
    stops.push_back(PictureOf(checked));
    return stops;
}

std::vector<WindowControl> ReadingOrder()
{
    std::vector<WindowControl> order;
    // Starts from the stops of the initial type, so the order stays the same whichever type is
    // checked later. It relies on TabStops giving a single radio button: that one stop is replaced
    // by both type buttons, and a second would list them twice. Picture stops are skipped here
    // because both pictures are added at the end. The result names each of the 19 controls once.
    for (const WindowControl stop : TabStops(kMainWindow.initialType)) {
        const auto field = std::find_if(std::begin(kFields), std::end(kFields),
                                        [stop](const FieldDescription &f) { return f.control == stop; });
        if (field != std::end(kFields))
            order.insert(order.end(), {field->label, stop, field->unit});
        else if (stop == C::Voltage)
            order.insert(order.end(), {C::VoltageLabel, stop, UnitOf(stop)});
        else if (Describe(stop).kind == ControlKind::RadioButton)
            for (const TypeDescription &type : kTypes)
                order.push_back(type.button);
        else if (Describe(stop).kind != ControlKind::Picture)
            order.push_back(stop);
    }
    // Both pictures last, in their stacking order: a change of type swaps
    // which of them Tab reaches.
    for (const TypeDescription &type : kTypes)
        order.push_back(type.picture);
    return order;
}

std::span<const TypeDescription> WindowTypes() { return kTypes; }

const TypeDescription &DescribeType(CircuitType type) { return kTypes[static_cast<std::size_t>(type)]; }

std::span<const FieldDescription> WindowFields() { return kFields; }

const FieldDescription &DescribeField(FormField field) { return kFields[static_cast<std::size_t>(field)]; }

WindowControl TypeButtonOf(CircuitType type) { return DescribeType(type).button; }

WindowControl PictureOf(CircuitType type) { return DescribeType(type).picture; }

// A control that is not a circuit's picture yields the initial type rather than an error;
// CircuitChosenBy does the same for buttons.
CircuitType CircuitShownBy(WindowControl picture)
{
    const auto type = std::find_if(std::begin(kTypes), std::end(kTypes),
                                   [picture](const TypeDescription &t) { return t.picture == picture; });
    return type == std::end(kTypes) ? kMainWindow.initialType : type->type;
}

CircuitType CircuitChosenBy(WindowControl button)
{
    const auto type = std::find_if(std::begin(kTypes), std::end(kTypes),
                                   [button](const TypeDescription &t) { return t.button == button; });
    return type == std::end(kTypes) ? kMainWindow.initialType : type->type;
}

bool PictureShown(WindowControl picture, CircuitType checked)
{
    // The bottom picture is the first one in kControls, here Type2Picture. With Type1 checked both
    // pictures are shown, and Type1Picture, which has the same box and comes later, covers it;
    // with Type2 checked only Type2Picture is shown. The search result is used unchecked, so the
    // table must hold at least one picture.
    const auto bottom = std::find_if(std::begin(kControls), std::end(kControls),
                                     [](const ControlDescription &c) { return c.kind == ControlKind::Picture; });
    return picture == PictureOf(checked) || picture == bottom->control;
}

CircuitType CheckedTypeOf(const std::function<bool(WindowControl button)> &isChecked)
{
    // Asks in table order and stops at the first button that is checked, so `isChecked` may not be
    // called for each of them.
    for (const TypeDescription &type : kTypes)
        if (isChecked(type.button))
            return type.type;
    return kMainWindow.initialType;
}

CircuitType NextType(CircuitType type, int step)
{
    const int count = static_cast<int>(std::size(kTypes));
    // The remainder of a negative number is negative or zero in C++, so `count` is added and the
    // remainder taken again. From Type1 with a step of -1: -1 % 2 is -1, plus 2 is 1, which is
    // Type2. Steps longer than the group wrap as well.
    const int next = ((static_cast<int>(type) + step) % count + count) % count;
    return kTypes[static_cast<std::size_t>(next)].type;
}

WindowControl FieldOf(FormField field) { return DescribeField(field).control; }

// The voltage has no row in kFields and is reached by falling through the loop. So does any other
// control, which means callers must pass a value field or the voltage to get a meaningful unit;
// LabelOf works the same way.
WindowControl UnitOf(WindowControl field)
{
    for (const FieldDescription &f : kFields)
        if (f.control == field)
            return f.unit;
    return WindowControl::VoltageUnit;
}

WindowControl LabelOf(WindowControl field)
{
    for (const FieldDescription &f : kFields)
        if (f.control == field)
            return f.label;
    return WindowControl::VoltageLabel;
}

std::string_view TypingExample(FormField field) { return Translate(DescribeField(field).typingExample); }

// A control outside kFields, the voltage included, comes back as FormField::C, so the caller has
// to know beforehand that it holds a value field.
FormField ValueOf(WindowControl field)
{
    for (const FieldDescription &f : kFields)
        if (f.control == field)
            return f.field;
    return FormField::C;
}

}  // namespace resonaut
