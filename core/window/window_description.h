#pragma once
// The main window described once: its size, title and colours, and every
// control in creation order (which is also the stacking order, bottom first,
// and the order Tab follows) with its place at 96 dpi, caption, font,
// colours and the name and description assistive tools read. The Linux
// window, the Windows window and the page build themselves from this table;
// their tests check it against the layout's own figures.

#include "core/window/color.h"
#include "core/oscillator.h"
#include "core/translation.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace resonaut {

// What a control is, which decides the widget each window makes for it and
// the role it reports to assistive tools.
enum class ControlKind {
    Picture,     // a circuit drawing
    ValueField,  // a one-line field for a value, filtered by the key rules
    Label,       // a caption; a click on it does nothing
    PushButton,
    RadioButton,  // one of the two circuit types
    SpinEdit,     // the supply voltage: an integer field with up-down arrows
    Link,         // the maker's website, opened by a click
};

// The three values the fields hold.
enum class FormField { F, R, C };

// The controls, in creation order.
enum class WindowControl {
    Type2Picture,
    FrequencyField,
    FrequencyLabel,
    ResistanceField,
    ResistanceLabel,
    CapacitanceField,
    CapacitanceLabel,
    CalculateC,
    CapacitanceUnit,
    ResistanceUnit,
    FrequencyUnit,
    Type1Picture,
    Type1,
    Type2,
    VoltageLabel,
    VoltageUnit,
    Voltage,
    Link,
    CalculateR,
};
inline constexpr int kWindowControlCount = static_cast<int>(WindowControl::CalculateR) + 1;

struct Box {
    int x, y, width, height;
};

struct ControlDescription {
    WindowControl control;
    ControlKind kind;
    std::string_view objectName;  // the name tools and tests find the control by
    Box box;                      // client pixels at 96 dpi; labels widen to fit their caption
    std::string_view caption;     // UTF-8; the link's is followed by the website
    int fontPixels;               // character height at 96 dpi, bold
    bool underline;
    TColor textColor;
    TColor backgroundColor;
    // Empty: the caption. A value field's or the voltage's: its quantity and
    // unit ("frequency, kHz"), read after the caption of its label.
    std::string_view accessibleName;
    std::string_view accessibleDescription;
};

struct WindowDescription {
    int clientWidth;
    int clientHeight;
    std::string_view title;
    std::string_view fontFace;  // preferred; each window picks a near face where it is missing
    int fontPixels;             // the window's own face
    bool fontBold;              // every control's face and the pictures' captions
    bool fontSmoothed;          // false: the glyphs' edges are drawn hard, as laid out
    TColor backgroundColor;
    TColor textColor;
    TColor fieldColor;   // a value field's ground
    TColor resultColor;  // the ground of the field that holds the last result
    int minVoltage;
    int maxVoltage;
    int initialVoltage;
    CircuitType initialType;
};

inline constexpr WindowDescription kMainWindow{461,   232,      "CD4011 Resonaut", "Segoe UI", 13,       true,
                                               false, 0x4E4E4E, 0xFFFFFF,          0xFFFFFF,   0xBBFFA4, 5,
                                               15,    5,        CircuitType::Type1};

// The ring drawn around whichever control has the focus, outside it, in one
// colour under any style: bright against the window's grey (5.74:1), at least
// two pixels thick, and clear of every neighbour (the fields stand 6 pixels
// apart, the push buttons 2).
struct FocusRingDescription {
    TColor color;
    int thickness;  // at 96 dpi
    int gap;        // between the control and the ring, at 96 dpi
};
inline constexpr FocusRingDescription kFocusRing{0x1FD2FF, 2, 0};  // RGB 255, 210, 31

// The popups that explain a control under the resting pointer (a result's
// note, the circuit's timing) and the word on a refused key, alike in every
// window. A popup stands a small gap from what it explains; the pointer may
// cross that gap: within the slack around the popup it is given the grace
// time to arrive before the popup closes.
struct PopupDescription {
    int gap;                  // between the popup and its control, at 96 dpi
    int graceMilliseconds;    // the pointer's time to cross onto the popup
    int slack;                // around the popup, at 96 dpi: the pointer on its way onto it
    int keyHintMilliseconds;  // how long a refused key's word stays
};
inline constexpr PopupDescription kPopups{2, 300, 10, 4000};

// The four bands of the ring (top, bottom, left, right) around a control
// shown at `shown` in the window's pixels, `scale` window pixels to one at
// 96 dpi. A radio button's ring stops short of the next control on its row.
std::array<Box, 4> FocusRingBands(const ControlDescription &control, Box shown, double scale);

// The entry at the end of the result field's menu, after a separator.
inline constexpr std::string_view kCopyResultsCaption = ForTranslation("Copy results");

// Every control, in creation order.
std::span<const ControlDescription> WindowControls();
const ControlDescription &Describe(WindowControl control);
// The texts below are in the user's language.
// The caption as shown: for the link, "Visit site: " and the website.
std::string CaptionOf(WindowControl control);
// The name assistive tools read, which begins with what the control shows so
// that a user who speaks what is seen reaches it: the caption, the radio
// buttons' followed by their gates; a value field's and the voltage's, the
// caption of its label and then the quantity ("F = frequency, kHz"); the
// pictures', what they show.
std::string AccessibleNameOf(WindowControl control);
// Whether a window gives a control its name itself: every control but the
// captions, whose text is their name in every toolkit.
bool NamedApart(WindowControl control);
// The description assistive tools read; the pictures' is followed by the
// circuit's timing where the window knows it.
std::string AccessibleDescriptionOf(WindowControl control);
// The value assistive tools read of a control whose value is fixed: the
// link's is the website's address; the rest have none here.
std::string AccessibleValueOf(WindowControl control);

// The width a control takes, in the window's pixels, with its box `boxWidth`
// wide and its caption `captionWidth` wide (for a radio button, with its
// indicator): labels and the link widen to the right to fit theirs, radio
// buttons too but no further than the next control on their row, less the
// room of the focus ring; the rest keep their box.
int WidthForCaption(const ControlDescription &control, int boxWidth, int captionWidth);
// At 96 dpi, from a control's left edge to the nearest control on its row to
// the right, or to the window's edge.
int RoomToTheRight(const ControlDescription &control);
// Whether a control takes the focus at all: captions are read, not reached.
// A circuit picture takes it from Tab alone, so that a click on it still does
// nothing, and shows its timing while it has it.
bool TakesFocus(WindowControl control);
// Whether Tab stops at a control while `checked` is the checked type: of the
// two types, only the checked one takes the focus from the keyboard, and of
// the two pictures only the one shown.
bool TakesTab(WindowControl control, CircuitType checked);
// The Tab stops in the order Tab follows: the window's controls in creation
// order, then the link, so that a keyboard user can open the website too,
// then the circuit shown, whose timing the keyboard reaches last.
std::vector<WindowControl> TabStops(CircuitType checked);
// Every control in the order it is read (a screen reader's, the page's):
// the Tab stops in Tab order, each value with its caption before it and its
// unit after it ("F =", the field, "kHz"), both types where the checked one
// stops, and last what is read but not reached, the pictures in the order of
// their types.
std::vector<WindowControl> ReadingOrder();

// A circuit type as the window offers it: the button that chooses it and the
// picture that shows it; its caption is the button's.
struct TypeDescription {
    CircuitType type;
    WindowControl button;
    WindowControl picture;
};
// Every type, in the order of their buttons, which the arrow keys follow.
std::span<const TypeDescription> WindowTypes();
const TypeDescription &DescribeType(CircuitType type);

// A value field and what stands beside it, with the texts that speak of its
// quantity (for translation).
struct FieldDescription {
    FormField field;
    WindowControl control;
    WindowControl label;             // "F ="
    WindowControl unit;              // "kHz"
    std::string_view announcement;   // a new value in it: "Frequency {0} kHz"
    std::string_view typingExample;  // a value as on a schematic: "2 Hz is 0.002"
};
// The three value fields, in the order Tab reaches them.
std::span<const FieldDescription> WindowFields();
const FieldDescription &DescribeField(FormField field);

// The button that chooses a circuit type, the picture that shows it, and
// the field that holds a value.
WindowControl TypeButtonOf(CircuitType type);
WindowControl PictureOf(CircuitType type);
// The circuit a picture shows, or a type button chooses.
CircuitType CircuitShownBy(WindowControl picture);
CircuitType CircuitChosenBy(WindowControl button);
// Whether a picture is shown while `checked` is the checked type: the checked
// type's, and the bottom one always, which a later picture covers when shown.
bool PictureShown(WindowControl picture, CircuitType checked);
// The checked type, of the buttons `isChecked` says are checked: the first
// in the list; the initial type while none is.
CircuitType CheckedTypeOf(const std::function<bool(WindowControl button)> &isChecked);
// The type an arrow key moves the check to: `step` buttons on from `type`
// (1 for Down or Right, -1 for Up or Left), round the group as radio buttons go.
CircuitType NextType(CircuitType type, int step);
WindowControl FieldOf(FormField field);
// The value a value field holds (the field is one of the three).
FormField ValueOf(WindowControl field);
// The caption of the unit beside a value field or the voltage ("kΩ").
WindowControl UnitOf(WindowControl field);
// The caption before a value field or the voltage ("F =").
WindowControl LabelOf(WindowControl field);
// How a value written as on a schematic or in another unit is typed into a
// field: "4k7 is 4.7" for kΩ.
std::string_view TypingExample(FormField field);

}  // namespace resonaut
