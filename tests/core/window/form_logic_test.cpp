// The window's decisions without a window: a recording stand-in for the
// controls, driven through the scenarios of the calculations, the repeat rule
// and the key filter.
#include "core/error_kinds.h"
#include "core/window/form_logic.h"
#include "core/number_text.h"
#include "core/unit_text.h"
#include "core/window/window_description.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace resonaut {
namespace {

class FakeControls : public FormControls {
public:
    std::map<FormField, std::string> texts;
    std::map<FormField, TColor> colors;
    std::map<FormField, std::string> notes;
    std::vector<std::string> colorWrites;  // "F", "C", "R" in the order written
    int voltage = 5;
    CircuitType type = CircuitType::Type1;

    std::string FieldText(FormField field) const override
    {
        const auto it = texts.find(field);
        return it == texts.end() ? std::string() : it->second;
    }
    void SetFieldText(FormField field, const std::string &text) override { texts[field] = text; }
    void SetFieldColor(FormField field, TColor color) override
    {
        colors[field] = color;
        colorWrites.push_back(field == FormField::F ? "F" : field == FormField::C ? "C" : "R");
    }
    void SetFieldNote(FormField field, const std::string &note) override { notes[field] = note; }
    int Voltage() const override { return voltage; }
    CircuitType CheckedType() const override { return type; }
    void ShowCheckedType(CircuitType checked) override { checkedShown.push_back(checked); }
    std::vector<CircuitType> checkedShown;
    void ShowPicture(WindowControl shown, bool visible) override { pictures[shown] = visible; }
    void SetPictureDescription(WindowControl picture, const std::string &description) override
    {
        descriptions.emplace_back(picture, description);
    }
    std::vector<std::pair<WindowControl, std::string>> descriptions;
    std::map<WindowControl, bool> pictures;
    void AnnounceResult(FormField, const std::string &announcement) override { announcements.push_back(announcement); }
    std::vector<std::string> announcements;
    void ShowTiming(const TimingReading &reading) override { timings.push_back(reading); }
    std::vector<TimingReading> timings;
    void ShowKeyHint(WindowControl control, const std::string &hint) override { hints.emplace_back(control, hint); }
    std::vector<std::pair<WindowControl, std::string>> hints;
};

constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kGreen = 0xBBFFA4;

class FormLogicTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetNumberSettings('.', ',');
        logic.FormCreate();
    }
    FakeControls controls;
    FormLogic logic{controls};
};

TEST_F(FormLogicTest, FormCreatePaintsAllWhiteInOrder)
{
    EXPECT_EQ(logic.LastCalculation(), Calculation::None);
    EXPECT_EQ(controls.colorWrites, (std::vector<std::string>{"F", "C", "R"}));
    for (const FormField field : {FormField::F, FormField::R, FormField::C})
        EXPECT_EQ(controls.colors[field], kWhite);
}

TEST_F(FormLogicTest, CalculateThenRepeatOnVoltageAndType)
{
    controls.texts = {{FormField::F, "1"}, {FormField::R, "100"}};
    controls.colorWrites.clear();
    logic.CalculateC();
    EXPECT_EQ(controls.texts[FormField::C], "5400");
    EXPECT_EQ(logic.LastCalculation(), Calculation::Capacitance);
    EXPECT_EQ(controls.colorWrites, (std::vector<std::string>{"F", "C", "R"}));
    EXPECT_EQ(controls.colors[FormField::C], kGreen);
    EXPECT_EQ(controls.colors[FormField::R], kWhite);
    EXPECT_NE(controls.notes[FormField::C].find("E6: 4.7 nF gives 1.149 kHz"), std::string::npos);

    controls.voltage = 15;
    logic.RepeatLastCalculation();
    EXPECT_EQ(controls.texts[FormField::C], "5940");
    controls.type = CircuitType::Type2;
    logic.TypeChanged();
    EXPECT_FALSE(controls.pictures[WindowControl::Type1Picture]);  // the two-gate one shows
    EXPECT_TRUE(controls.pictures[WindowControl::Type2Picture]);
    EXPECT_EQ(controls.texts[FormField::C], "5280");

    logic.CalculateR();
    EXPECT_EQ(controls.texts[FormField::R], "100");
    // Each result, calculated or repeated, told to screen readers once.
    EXPECT_EQ(controls.announcements, (std::vector<std::string>{"Capacitance 5400 pF", "Capacitance 5940 pF",
                                                                 "Capacitance 5280 pF", "Resistance 100 k\u03A9"}));
    EXPECT_EQ(logic.LastCalculation(), Calculation::Resistance);
    EXPECT_EQ(controls.colors[FormField::R], kGreen);
    EXPECT_EQ(controls.colors[FormField::C], kWhite);
    EXPECT_EQ(controls.notes[FormField::C], "");
}

TEST_F(FormLogicTest, EmptyTextChangesNothingAndAnErrorLeavesTheWindowAsItWas)
{
    controls.texts = {{FormField::F, "1"}, {FormField::R, ""}};
    controls.colorWrites.clear();
    logic.CalculateC();
    EXPECT_TRUE(controls.colorWrites.empty());
    EXPECT_EQ(logic.LastCalculation(), Calculation::None);

    controls.texts = {{FormField::F, "1"}, {FormField::R, "100"}};
    logic.CalculateC();
    controls.texts[FormField::R] = "0";
    controls.colorWrites.clear();
    controls.announcements.clear();
    EXPECT_THROW(logic.RepeatLastCalculation(), EZeroDivide);
    EXPECT_TRUE(controls.announcements.empty());  // the error dialog speaks instead
    EXPECT_EQ(controls.texts[FormField::C], "5400");
    EXPECT_EQ(logic.LastCalculation(), Calculation::Capacitance);
    EXPECT_TRUE(controls.colorWrites.empty());
    controls.texts[FormField::R] = "abc";
    EXPECT_THROW(logic.CalculateC(), EConvertError);
}

TEST_F(FormLogicTest, KeyFilterWithdrawsTheHighlight)
{
    controls.texts = {{FormField::F, "1"}, {FormField::R, "100"}};
    logic.CalculateC();
    EXPECT_EQ(logic.FilterKey('e', FormField::F), '\0');
    EXPECT_EQ(controls.colors[FormField::C], kGreen);  // refused: highlight stays
    controls.texts[FormField::F] = "1.5";
    EXPECT_EQ(logic.FilterKey(',', FormField::F), '\0');  // a second separator, refused
    EXPECT_EQ(controls.colors[FormField::C], kWhite);    // but the highlight is gone
    EXPECT_EQ(controls.notes[FormField::C], "");
    EXPECT_EQ(logic.FilterKey(',', FormField::R), '.');  // R holds none yet
}

}  // namespace
// A change of type fires both buttons' change events; a click on the checked one none.
// The timing follows typing, the type and the voltage; it never changes a
// field, a colour or the last calculation.
TEST_F(FormLogicTest, TimingFollowsTheFieldsTypeAndVoltage)
{
    controls.texts = {{FormField::R, "100"}, {FormField::C, "5400"}};
    logic.FieldEdited();
    ASSERT_TRUE(controls.timings.back().timing);
    EXPECT_DOUBLE_EQ(controls.timings.back().timing->f, 1.0);
    EXPECT_EQ(PictureDescription(WindowControl::Type1Picture, controls.timings.back(), '.'),
              std::string(Describe(WindowControl::Type1Picture).accessibleDescription) +
                  " With R 100 k\u03A9 and C 5.4 nF this circuit runs at 1 kHz: period 1 ms, output high 0.5 ms "
                  "and low 0.5 ms; the timing node swings from \u22120.6 V to 5.6 V and switches at 2.5 V.");
    ASSERT_EQ(controls.descriptions.size(), 2u);
    EXPECT_EQ(controls.descriptions[0],
              std::pair(WindowControl::Type1Picture,
                        PictureDescription(WindowControl::Type1Picture, controls.timings.back(), '.')));

    controls.type = CircuitType::Type2;
    logic.TypeChanged();
    EXPECT_EQ(WithUnit(controls.timings.back().timing->f, kFrequencyUnits, 4, '.'), "888.9 Hz");
    controls.voltage = 15;
    logic.VoltageChanged();
    EXPECT_EQ(WithUnit(controls.timings.back().timing->f, kFrequencyUnits, 4, '.'), "977.8 Hz");

    controls.texts = {{FormField::R, "0"}, {FormField::C, "5400"}};
    logic.FieldEdited();
    EXPECT_FALSE(controls.timings.back().timing);
    EXPECT_EQ(controls.timings.back().missing, std::vector<std::string>{"R must be above zero"});
    EXPECT_EQ(controls.colors[FormField::C], kWhite);
    EXPECT_EQ(logic.LastCalculation(), Calculation::None);
    EXPECT_TRUE(controls.texts[FormField::F].empty());
}

TEST_F(FormLogicTest, ResultsTextHoldsTheFieldsTheTimingAndTheNote)
{
    controls.texts = {{FormField::F, "1"}, {FormField::R, "100"}};
    logic.CalculateC();
    EXPECT_EQ(logic.ResultsTextFor(FormField::R), "");  // only the result's menu copies
    EXPECT_EQ(logic.ResultsTextFor(FormField::F), "");
    const std::string text = logic.ResultsTextFor(FormField::C);
    EXPECT_EQ(text.substr(0, text.find("\n\n")),
              "CD4011 Resonaut\nType 1, three gates; Vdd = 5 V\nF = 1 kHz\nR = 100 k\u03A9\nC = 5400 pF");
    EXPECT_NE(text.find("this circuit runs at 1 kHz: period 1 ms"), std::string::npos);
    EXPECT_NE(text.find(controls.notes[FormField::C]), std::string::npos);
    EXPECT_FALSE(controls.notes[FormField::C].empty());

    logic.FilterKey('5', FormField::F);  // typing withdraws the result and its note
    EXPECT_EQ(logic.ResultsTextFor(FormField::C), "");
}

// A refused printable character is explained in the field's unit; the
// control keys stay silent; an accepted key or Escape closes the word.
TEST_F(FormLogicTest, RefusedKeysAreExplained)
{
    controls.texts[FormField::R] = "4";
    EXPECT_EQ(logic.FilterKey('k', FormField::R), '\0');
    ASSERT_EQ(controls.hints.size(), 1u);
    EXPECT_EQ(controls.hints.back(),
              std::pair(WindowControl::ResistanceField, std::string("k\u03A9: digits and one decimal point only (4k7 is 4.7)")));
    for (const char silent : {'\r', '\x03', '\x16'})
        EXPECT_EQ(logic.FilterKey(silent, FormField::R), '\0');
    EXPECT_EQ(controls.hints.size(), 1u);
    EXPECT_EQ(logic.FilterKey('7', FormField::R), '7');
    EXPECT_EQ(controls.hints.back(), std::pair(WindowControl::ResistanceField, std::string()));

    SetNumberSettings(',', ' ');
    controls.texts[FormField::C] = "4,7";
    EXPECT_EQ(logic.FilterKey('.', FormField::C), '\0');  // a second separator
    EXPECT_EQ(controls.hints.back().second, "pF: digits and one decimal comma only (4n7 is 4700)");
    EXPECT_EQ(logic.FilterKey('\x1b', FormField::C), '\0');
    EXPECT_EQ(controls.hints.back().second, "");
    for (const char shown : {'-', ' ', 'e', '?', '+'})
        EXPECT_EQ(logic.FilterKey(shown, FormField::F), '\0');
    EXPECT_EQ(controls.hints.back().second, "kHz: digits and one decimal comma only (2 Hz is 0,002)");
    SetNumberSettings('.', ',');
}

// A click on a type button: a change of type runs its two change events, each
// through the window's guard, so that an error in the first is reported
// before the second runs; a click on the checked button runs none.
TEST_F(FormLogicTest, TypeClickRunsTwoGuardedEventsForAChangeNoneForTheCheckedOne)
{
    controls.texts = {{FormField::F, "1"}, {FormField::R, "100"}};
    logic.CalculateC();
    controls.texts[FormField::R] = "abc";
    std::vector<std::string> reported;
    const EventGuard guard = [&reported](const std::function<void()> &event) {
        try {
            event();
            reported.emplace_back("");
        } catch (const EConvertError &error) {
            reported.push_back(error.message());
        }
    };
    struct Row {
        CircuitType checked;
        std::size_t events;  // reported, in all, after the click
    };
    for (const Row row : {Row{CircuitType::Type1, 0}, Row{CircuitType::Type2, 2}, Row{CircuitType::Type2, 2},
                          Row{CircuitType::Type1, 4}}) {
        controls.type = row.checked;
        logic.TypeClicked(guard);
        EXPECT_EQ(reported.size(), row.events);
    }
    EXPECT_EQ(reported[0], "\"abc\" is an invalid float");  // each event's own dialog
    EXPECT_EQ(reported[1], reported[0]);
    EXPECT_EQ(controls.checkedShown, (std::vector<CircuitType>{CircuitType::Type2, CircuitType::Type1}));
    EXPECT_TRUE(controls.pictures[WindowControl::Type1Picture]);

    controls.texts[FormField::R] = "200";
    controls.type = CircuitType::Type2;
    controls.announcements.clear();
    logic.TypeClicked(guard);
    EXPECT_EQ(controls.announcements, (std::vector<std::string>{"Capacitance 2400 pF", "Capacitance 2400 pF"}));
}

// A result the logic writes brings the timing with it: the window reports
// only the user's own edits, so the logic follows its own writes.
TEST_F(FormLogicTest, AWrittenResultUpdatesTheTimingAndTheDescriptionsOnce)
{
    controls.texts = {{FormField::F, "1"}, {FormField::R, "100"}};
    logic.CalculateC();
    ASSERT_TRUE(controls.timings.back().timing);
    EXPECT_TRUE(controls.timings.back().timing->fromParts);  // R and the written C
    EXPECT_DOUBLE_EQ(controls.timings.back().timing->c, 5400);
    EXPECT_EQ(controls.descriptions.size(), 2u);
    logic.RepeatLastCalculation();  // the same words: nothing new to announce
    EXPECT_EQ(controls.descriptions.size(), 2u);
    controls.voltage = 6;
    logic.VoltageChanged();  // the old C at 6 V, then the repeated C
    EXPECT_EQ(controls.descriptions.size(), 6u);
    EXPECT_EQ(controls.descriptions.back().first, WindowControl::Type2Picture);
}

TEST_F(FormLogicTest, TheVoltagesRefusedKeyWord)
{
    logic.VoltageKeyRefused();
    EXPECT_EQ(controls.hints.back(), std::pair(WindowControl::Voltage, std::string("V: a whole number from 5 to 15")));
}

TEST(ResultAnnouncement, EachFieldsQuantityValueAndUnit)
{
    struct Row {
        FormField field;
        const char *value;
        const char *said;
    };
    for (const Row row : {Row{FormField::C, "5400", "Capacitance 5400 pF"},
                          Row{FormField::R, "57.78", "Resistance 57.78 k\u03A9"},
                          Row{FormField::F, "1", "Frequency 1 kHz"}})
        EXPECT_EQ(ResultAnnouncement(row.field, row.value), row.said);
}

}  // namespace resonaut
