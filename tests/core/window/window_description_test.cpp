// The window's one description as every front end reads it: every control found
// by a name of its own, heard by a name, and the labels naming the controls
// they stand before.
#include "core/window/window_description.h"
#include "core/build_info.h"
#include "core/translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace resonaut {
namespace {

TEST(WindowDescription, EveryControlHasItsOwnObjectNameAndAnAccessibleName)
{
    std::set<std::string_view> names;
    for (const ControlDescription &control : WindowControls()) {
        EXPECT_TRUE(names.insert(control.objectName).second) << control.objectName;
        EXPECT_FALSE(AccessibleNameOf(control.control).empty()) << control.objectName;
    }
    EXPECT_EQ(names.size(), 19u);
}

TEST(WindowDescription, NamesAsAssistiveToolsReadThem)
{
    const struct {
        WindowControl control;
        const char *name;
    } cases[] = {
        {WindowControl::FrequencyField, "F = frequency, kHz"},
        {WindowControl::ResistanceField, "R = resistance, k\u03A9"},
        {WindowControl::CapacitanceField, "C = capacitance, pF"},
        {WindowControl::Voltage, "Vdd = supply voltage, V"},
        {WindowControl::Type1, "Type 1, three gates"},
        {WindowControl::Type2, "Type 2, two gates"},
        {WindowControl::CalculateC, "Calculate C"},
        {WindowControl::CalculateR, "Calculate R"},
        {WindowControl::Link, "Visit site: https://resonaut.io"},
        {WindowControl::FrequencyLabel, "F ="},
        {WindowControl::ResistanceUnit, "k\u03A9"},
        {WindowControl::Type1Picture, "Type 1 circuit, three gates"},
        {WindowControl::Type2Picture, "Type 2 circuit, two gates"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AccessibleNameOf(c.control), c.name);
}

// A user who speaks what is seen reaches a control by the words it shows: each
// name begins with them, in English and in every catalogue the build
// compiles. A value field shows its label's caption before it; a picture's
// words are drawn, not read.
class NamesBeginWithWhatIsShown : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        if (GetParam() == "en")
            return;
        const std::string path = std::string(RESONAUT_LOCALE_DIR) + "/" + GetParam() + "/LC_MESSAGES/resonaut.mo";
        std::ifstream file(path, std::ios::binary);
        ASSERT_TRUE(file) << path;
        const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        Catalogue catalogue = Catalogue::FromMessageFile(bytes);
        ASSERT_FALSE(catalogue.empty()) << path;
        UseCatalogue(std::move(catalogue));
    }
    void TearDown() override { UseCatalogue({}); }
};

TEST_P(NamesBeginWithWhatIsShown, EveryControlThatShowsText)
{
    const std::map<WindowControl, WindowControl> shownBeside = {
        {WindowControl::FrequencyField, WindowControl::FrequencyLabel},
        {WindowControl::ResistanceField, WindowControl::ResistanceLabel},
        {WindowControl::CapacitanceField, WindowControl::CapacitanceLabel},
        {WindowControl::Voltage, WindowControl::VoltageLabel},
    };
    int checked = 0;
    for (const ControlDescription &control : WindowControls()) {
        if (control.kind == ControlKind::Picture)
            continue;
        const auto beside = shownBeside.find(control.control);
        const std::string shown = CaptionOf(beside == shownBeside.end() ? control.control : beside->second);
        const std::string name = AccessibleNameOf(control.control);
        ASSERT_FALSE(shown.empty()) << control.objectName << " shows nothing";
        EXPECT_EQ(name.substr(0, shown.size()), shown) << control.objectName << ": " << name;
        // A field's name goes on to say what its value is.
        if (beside != shownBeside.end()) {
            EXPECT_GT(name.size(), shown.size() + 1) << control.objectName << ": " << name;
        }
        ++checked;
    }
    EXPECT_EQ(checked, 17);
}

std::vector<std::string> Languages()
{
    std::vector<std::string> languages{"en"};
    std::istringstream list(RESONAUT_LANGUAGES);
    for (std::string language; std::getline(list, language, ',');)
        languages.push_back(language);
    return languages;
}

INSTANTIATE_TEST_SUITE_P(EnglishAndEveryCatalogue, NamesBeginWithWhatIsShown, ::testing::ValuesIn(Languages()),
                         [](const auto &language) { return language.param; });

// The captions are named by their text in every toolkit; every other control
// is given its name by the window.
TEST(WindowDescription, NamedApartAllButTheCaptions)
{
    const struct {
        WindowControl control;
        bool apart;
    } cases[] = {
        {WindowControl::FrequencyLabel, false}, {WindowControl::CapacitanceUnit, false},
        {WindowControl::VoltageLabel, false},   {WindowControl::FrequencyField, true},
        {WindowControl::Voltage, true},         {WindowControl::Link, true},
        {WindowControl::CalculateC, true},      {WindowControl::Type1, true},
        {WindowControl::Type2Picture, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NamedApart(c.control), c.apart) << Describe(c.control).objectName;
}

TEST(WindowDescription, TheLinkCaptionEndsWithTheWebsite)
{
    EXPECT_EQ(CaptionOf(WindowControl::Link), std::string("Visit site: ") + kWebsite);
    EXPECT_EQ(CaptionOf(WindowControl::CalculateC), "Calculate C");
}

TEST(WindowDescription, FieldsAndPicturesOfValuesAndTypes)
{
    for (const FormField field : {FormField::F, FormField::R, FormField::C})
        EXPECT_EQ(ValueOf(FieldOf(field)), field);
    EXPECT_EQ(LabelOf(WindowControl::ResistanceField), WindowControl::ResistanceLabel);
    EXPECT_EQ(LabelOf(WindowControl::Voltage), WindowControl::VoltageLabel);
    EXPECT_EQ(FieldOf(FormField::R), WindowControl::ResistanceField);
    EXPECT_EQ(PictureOf(CircuitType::Type2), WindowControl::Type2Picture);
    EXPECT_EQ(CircuitShownBy(WindowControl::Type1Picture), CircuitType::Type1);
    // The three-gate picture lies over the two-gate one, which stays shown.
    EXPECT_TRUE(PictureShown(WindowControl::Type1Picture, CircuitType::Type1));
    EXPECT_TRUE(PictureShown(WindowControl::Type2Picture, CircuitType::Type1));
    EXPECT_FALSE(PictureShown(WindowControl::Type1Picture, CircuitType::Type2));
    EXPECT_TRUE(PictureShown(WindowControl::Type2Picture, CircuitType::Type2));
}

// Each type's row names controls of the right kinds, each used once, and
// every circuit of the model has its row; each field's row names the
// field, its caption and its unit, in the order Tab reaches them.
TEST(WindowDescription, TheTypesAndFieldsListedOnce)
{
    std::set<WindowControl> used;
    ASSERT_EQ(WindowTypes().size(), kCircuits.size());
    for (const TypeDescription &type : WindowTypes()) {
        EXPECT_EQ(Describe(type.button).kind, ControlKind::RadioButton);
        EXPECT_EQ(Describe(type.picture).kind, ControlKind::Picture);
        EXPECT_TRUE(used.insert(type.button).second && used.insert(type.picture).second);
        EXPECT_EQ(CircuitChosenBy(type.button), type.type);
        EXPECT_EQ(CircuitShownBy(type.picture), type.type);
        EXPECT_EQ(&DescribeType(type.type), &type);
    }
    const struct {
        FormField field;
        WindowControl control, label, unit;
        const char *example;
    } fields[] = {
        {FormField::F, WindowControl::FrequencyField, WindowControl::FrequencyLabel, WindowControl::FrequencyUnit,
         "2 Hz is 0.002"},
        {FormField::R, WindowControl::ResistanceField, WindowControl::ResistanceLabel, WindowControl::ResistanceUnit,
         "4k7 is 4.7"},
        {FormField::C, WindowControl::CapacitanceField, WindowControl::CapacitanceLabel, WindowControl::CapacitanceUnit,
         "4n7 is 4700"},
    };
    ASSERT_EQ(WindowFields().size(), std::size(fields));
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const FieldDescription &f = WindowFields()[i];
        EXPECT_EQ(f.field, fields[i].field);
        EXPECT_EQ(f.control, fields[i].control);
        EXPECT_EQ(f.label, fields[i].label);
        EXPECT_EQ(f.unit, fields[i].unit);
        EXPECT_EQ(UnitOf(f.control), f.unit);
        EXPECT_EQ(TypingExample(f.field), fields[i].example);
    }
    EXPECT_EQ(UnitOf(WindowControl::Voltage), WindowControl::VoltageUnit);
}

// The arrow keys move the check round the group, either way, as radio
// buttons do.
TEST(WindowDescription, TheArrowKeysNextType)
{
    const struct {
        CircuitType from;
        int step;
        CircuitType to;
    } cases[] = {
        {CircuitType::Type1, 1, CircuitType::Type2},  {CircuitType::Type2, 1, CircuitType::Type1},
        {CircuitType::Type1, -1, CircuitType::Type2}, {CircuitType::Type2, -1, CircuitType::Type1},
        {CircuitType::Type1, 0, CircuitType::Type1},  {CircuitType::Type2, 2, CircuitType::Type2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NextType(c.from, c.step), c.to) << static_cast<int>(c.from) << " by " << c.step;
}

// The checked type is the one whose button the window reports checked; with
// none checked (a window still being made), the initial one.
TEST(WindowDescription, TheCheckedTypeFromTheButtons)
{
    for (const TypeDescription &checked : WindowTypes())
        EXPECT_EQ(CheckedTypeOf([&checked](WindowControl button) { return button == checked.button; }), checked.type);
    EXPECT_EQ(CheckedTypeOf([](WindowControl) { return false; }), kMainWindow.initialType);
}

// A picture is described in words: its gates, its timing parts and its output.
TEST(WindowDescription, PicturesAreDescribedInWords)
{
    for (const WindowControl picture : {WindowControl::Type1Picture, WindowControl::Type2Picture}) {
        const std::string_view words = Describe(picture).accessibleDescription;
        for (const char *part : {"gates", "R1", "C1", "output"})
            EXPECT_NE(words.find(part), std::string_view::npos) << part;
    }
    EXPECT_NE(Describe(WindowControl::Type1Picture).accessibleDescription.find("Three"), std::string_view::npos);
    EXPECT_NE(Describe(WindowControl::Type2Picture).accessibleDescription.find("Two"), std::string_view::npos);
}

// Captions widen labels, the link and the radio buttons, never shrink them;
// a radio button no further than the next control on its row less the room
// of its focus ring (2 pixels), at any scale.
// Other controls keep their box.
TEST(WindowDescription, CaptionsWidenToFit)
{
    const struct {
        WindowControl control;
        int box, caption, width;
    } cases[] = {
        {WindowControl::FrequencyLabel, 23, 30, 30}, {WindowControl::FrequencyLabel, 46, 30, 46},
        {WindowControl::Link, 319, 340, 340},        {WindowControl::CalculateC, 122, 200, 122},
        {WindowControl::Type1, 61, 50, 61},          {WindowControl::Type1, 61, 66, 66},
        {WindowControl::Type1, 61, 80, 70},          {WindowControl::Type1, 122, 160, 140},
        {WindowControl::Type2, 61, 120, 107},        {WindowControl::Voltage, 50, 60, 50},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WidthForCaption(Describe(c.control), c.box, c.caption), c.width) << Describe(c.control).objectName;
}

// Screen readers on both platforms read the link's value as the website's address.
TEST(WindowDescription, TheLinksValueIsTheWebsite)
{
    EXPECT_EQ(AccessibleValueOf(WindowControl::Link), kWebsite);
    EXPECT_EQ(AccessibleNameOf(WindowControl::Link), std::string("Visit site: ") + kWebsite);
    EXPECT_EQ(AccessibleDescriptionOf(WindowControl::Link), "Opens the maker's website in the web browser");
    EXPECT_EQ(AccessibleValueOf(WindowControl::CalculateC), "");
}

// Type 1 reaches Type 2; Type 2 the supply voltage's label; the link the window's edge.
TEST(WindowDescription, RoomToTheNextControlOnTheRow)
{
    EXPECT_EQ(RoomToTheRight(Describe(WindowControl::Type1)), 112 - 40);
    EXPECT_EQ(RoomToTheRight(Describe(WindowControl::Type2)), 221 - 112);
    EXPECT_EQ(RoomToTheRight(Describe(WindowControl::Link)), 461 - 8);
}

// Of the two types and the two pictures, Tab stops at the checked type's.
TEST(WindowDescription, TabStopsAtTheCheckedTypeOnly)
{
    using C = WindowControl;
    struct Row {
        CircuitType checked;
        C button, otherButton, picture, otherPicture;
    };
    const Row rows[] = {
        {CircuitType::Type1, C::Type1, C::Type2, C::Type1Picture, C::Type2Picture},
        {CircuitType::Type2, C::Type2, C::Type1, C::Type2Picture, C::Type1Picture},
    };
    for (const Row &row : rows) {
        const int type = static_cast<int>(row.checked);
        EXPECT_TRUE(TakesTab(row.button, row.checked)) << type;
        EXPECT_FALSE(TakesTab(row.otherButton, row.checked)) << type;
        EXPECT_TRUE(TakesTab(row.picture, row.checked)) << type;
        EXPECT_FALSE(TakesTab(row.otherPicture, row.checked)) << type;
        int stops = 0;
        for (const ControlDescription &control : WindowControls())
            stops += TakesTab(control.control, row.checked);
        // F, R, C, Calculate C, the checked type, the voltage, Calculate R, the link, the picture
        EXPECT_EQ(stops, 9) << type;
    }
}

// The window's seven stops keep their order, the link comes after them and
// the picture shown after the link.
TEST(WindowDescription, TabReachesTheLinkThenThePictureShown)
{
    using C = WindowControl;
    struct Row {
        CircuitType checked;
        std::vector<C> stops;
    };
    const Row rows[] = {
        {CircuitType::Type1,
         {C::FrequencyField, C::ResistanceField, C::CapacitanceField, C::CalculateC, C::Type1, C::Voltage,
          C::CalculateR, C::Link, C::Type1Picture}},
        {CircuitType::Type2,
         {C::FrequencyField, C::ResistanceField, C::CapacitanceField, C::CalculateC, C::Type2, C::Voltage,
          C::CalculateR, C::Link, C::Type2Picture}},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(TabStops(row.checked), row.stops) << static_cast<int>(row.checked);
        EXPECT_TRUE(PictureShown(row.stops.back(), row.checked));
    }
    EXPECT_TRUE(TakesFocus(C::Link));
    EXPECT_FALSE(TakesFocus(C::FrequencyLabel));
    EXPECT_TRUE(TakesFocus(C::Type1Picture));
    EXPECT_TRUE(TakesFocus(C::Type2Picture));
}

// Each caption, value and unit read together, in Tab order, the pictures last.
TEST(WindowDescription, ReadingOrderFollowsTabWithEachCaptionBesideItsValue)
{
    const char *const expected[] = {
        "Label1", "edF",      "Label6",  "Label2",       "edR",          "Label5", "Label3",
        "edC",    "Label4",   "Button1", "RadioButton1", "RadioButton2", "Label7", "seV",
        "Label8", "bnnCalcR", "Label9",  "Image1",       "Image2",
    };
    const std::vector<WindowControl> order = ReadingOrder();
    ASSERT_EQ(order.size(), std::size(expected));
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(Describe(order[i]).objectName, expected[i]) << "at " << i;
}

// Every control is read once, and the Tab stops of either checked type come
// in the order Tab reaches them.
TEST(WindowDescription, ReadingOrderHoldsEveryControlOnceAndTheTabStopsInOrder)
{
    const std::vector<WindowControl> order = ReadingOrder();
    EXPECT_EQ(std::set<WindowControl>(order.begin(), order.end()).size(), order.size());
    EXPECT_EQ(order.size(), WindowControls().size());
    for (const CircuitType checked : {CircuitType::Type1, CircuitType::Type2}) {
        std::vector<WindowControl> stops;
        for (const WindowControl control : order)
            if (TakesTab(control, checked))
                stops.push_back(control);
        EXPECT_EQ(stops, TabStops(checked));
    }
    for (const FieldDescription &field : WindowFields()) {
        const auto at = std::find(order.begin(), order.end(), field.control);
        ASSERT_NE(at, order.begin());
        ASSERT_NE(at + 1, order.end());
        EXPECT_EQ(*(at - 1), field.label);
        EXPECT_EQ(*(at + 1), field.unit);
    }
    EXPECT_EQ(Describe(order.back()).kind, ControlKind::Picture);
    EXPECT_EQ(Describe(order[order.size() - 2]).kind, ControlKind::Picture);
}

}  // namespace
}  // namespace resonaut
