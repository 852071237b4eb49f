// The window's decisions without a window: a recording stand-in for the
// controls, driven through the scenarios of the calculations, the repeat rule
// and the key filter.
#include "core/error_kinds.h"
#include "core/window/form_logic.h"
#include "core/number_text.h"
#include "core/unit_text.h"
#include "core/window/window_description.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <regex>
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
    std::optional<std::string> voltageText;  // as typed; else the voltage's own
    std::string VoltageText() const override { return voltageText ? *voltageText : std::to_string(voltage); }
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
    void ShowTiming(const std::optional<TimingReading> &reading) override
    {
        timingShown = reading.has_value();
        if (reading)
            timings.push_back(*reading);
    }
    std::vector<TimingReading> timings;
    bool timingShown = false;
    void ShowKeyHint(WindowControl control, const std::string &hint) override { hints.emplace_back(control, hint); }
    std::vector<std::pair<WindowControl, std::string>> hints;
    // The timing the keyboard opened: beside which picture, or none.
    void OpenTiming(WindowControl picture) override
    {
        timingBeside = picture;
        popupShown = true;
    }
    void CloseTiming() override
    {
        timingBeside.reset();
        popupShown = false;
    }
    std::optional<WindowControl> timingBeside;
    bool PopupShown() const override { return popupShown; }
    void ClosePopups() override
    {
        timingBeside.reset();
        popupShown = false;
        ++popupsClosed;
    }
    bool popupShown = false;
    int popupsClosed = 0;
};

// A guard that runs the event at once, as a window's does when nothing raises.
void RunNow(const std::function<void()> &event) { event(); }

constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kGreen = 0xBBFFA4;

// The logic over a recording window, made as the window makes it.
template <class Base>
class LogicFixture : public Base {
protected:
    void SetUp() override
    {
        SetNumberSettings('.', ',');
        logic.FormCreate();
    }
    FakeControls controls;
    FormLogic logic{controls};
};
using FormLogicTest = LogicFixture<testing::Test>;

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
    EXPECT_EQ(controls.colors[FormField::C], kWhite);     // but the highlight is gone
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
    // The note but its closing timing, for which the parts' timing stands.
    const std::string &note = controls.notes[FormField::C];
    const std::string closing = "\n\nThe timing at the wanted 1 kHz: period 1 ms, output high 0.5 ms and low 0.5 ms.";
    ASSERT_TRUE(note.ends_with(closing)) << note;
    EXPECT_NE(text.find(note.substr(0, note.size() - closing.size()) + "\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("The timing at the wanted"), std::string::npos) << text;

    logic.FilterKey('5', FormField::F);  // typing withdraws the result and its note
    EXPECT_EQ(logic.ResultsTextFor(FormField::C), "");
}

// A refused printable character is explained in the field's unit, a refused
// clipboard shortcut by what works there; Return and Ctrl+A stay silent; the
// word stays while typing goes on, and Escape closes it.
TEST_F(FormLogicTest, RefusedKeysAreExplained)
{
    controls.texts[FormField::R] = "4";
    EXPECT_EQ(logic.FilterKey('k', FormField::R), '\0');
    ASSERT_EQ(controls.hints.size(), 1u);
    EXPECT_EQ(controls.hints.back(), std::pair(WindowControl::ResistanceField,
                                               std::string("k\u03A9: digits and one decimal point only (4k7 is 4.7)")));
    for (const char silent : {'\r', '\x01'})
        EXPECT_EQ(logic.FilterKey(silent, FormField::R), '\0');
    EXPECT_EQ(controls.hints.size(), 1u);
    EXPECT_EQ(logic.FilterKey('7', FormField::R), '7');
    EXPECT_EQ(controls.hints.size(), 1u) << "typing on leaves the word open";
    const std::pair<char, const char *> shortcuts[] = {{'\x03', "Ctrl+C: copy with Ctrl+Insert here"},
                                                       {'\x16', "Ctrl+V: paste with Shift+Insert here"},
                                                       {'\x18', "Ctrl+X: cut with Shift+Delete here"},
                                                       {'\x1a', "Ctrl+Z: use Undo in the field's menu here"}};
    for (const auto &[key, word] : shortcuts) {
        EXPECT_EQ(logic.FilterKey(key, FormField::R), '\0') << word;
        EXPECT_EQ(controls.hints.back(), std::pair(WindowControl::ResistanceField, std::string(word)));
    }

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

// A change of the regional settings brings the pictures' words in the new
// separator at once, without an edit: from a comma to the point of the test
// process's own settings (the C locale's).
TEST_F(FormLogicTest, PictureWordsFollowTheRegionalSettings)
{
    SetNumberSettings(',', ' ');
    controls.texts = {{FormField::R, "100"}, {FormField::C, "5400"}};
    logic.FieldEdited();
    ASSERT_NE(controls.descriptions.back().second.find("0,5 ms"), std::string::npos);
    const std::size_t before = controls.descriptions.size();
    logic.NumberSettingsChanged();
    ASSERT_EQ(DecimalSeparator(), '.');
    ASSERT_EQ(controls.descriptions.size(), before + 2);
    EXPECT_NE(controls.descriptions.back().second.find("0.5 ms"), std::string::npos);
    EXPECT_NE(controls.timings.back().timing, std::nullopt);
}

TEST_F(FormLogicTest, TheVoltagesRefusedKeyWord)
{
    logic.VoltageKeyRefused();
    EXPECT_EQ(controls.hints.back(), std::pair(WindowControl::Voltage, std::string("V: a whole number from 5 to 15")));
}

// A key word lasts while typing goes on; a result closes it beside the
// control it was shown at, but for the voltage's own word while the voltage
// is being typed; a calculation that gives nothing changes nothing.
TEST_F(FormLogicTest, AResultClosesTheKeyWordWhereItWasShown)
{
    const auto closed = [](WindowControl control) { return std::pair(control, std::string()); };
    controls.texts = {{FormField::F, "1"}, {FormField::R, "4"}};
    logic.FilterKey('k', FormField::R);
    logic.FilterKey('7', FormField::R);
    controls.texts[FormField::R] = "47";
    logic.FieldEdited();
    logic.CalculateC();
    EXPECT_EQ(controls.hints.size(), 2u);
    EXPECT_EQ(controls.hints.back(), closed(WindowControl::ResistanceField));
    logic.CalculateC();
    EXPECT_EQ(controls.hints.size(), 2u) << "nothing open, nothing closed";

    logic.FilterKey('x', FormField::F);
    controls.voltage = 6;
    logic.VoltageChanged();  // the repeat rule's result
    EXPECT_EQ(controls.hints.back(), closed(WindowControl::FrequencyField));

    logic.VoltageKeyRefused();
    const std::size_t shown = controls.hints.size();
    controls.voltage = 7;
    logic.VoltageChanged();  // typing goes on in the voltage
    EXPECT_EQ(controls.hints.size(), shown);
    logic.TypeChanged();
    EXPECT_EQ(controls.hints.back(), closed(WindowControl::Voltage));

    logic.FilterKey('x', FormField::C);
    const std::size_t open = controls.hints.size();
    controls.texts[FormField::R] = "";
    logic.CalculateC();  // no result
    EXPECT_EQ(controls.hints.size(), open);
}

// The voltage's text beyond 5 to 15 is said beside it, with the limit the
// results use, once no digit typed on can bring it back; said again only when
// the word changes, closed when the text comes back, and left open by a result.
TEST_F(FormLogicTest, AVoltageBeyondItsLimitsIsSaidWithTheLimitUsed)
{
    controls.texts = {{FormField::F, "1"}, {FormField::R, "100"}};
    logic.CalculateC();
    struct Step {
        const char *text;
        int used;
        std::optional<std::string> word;  // a new word sent, "" to close it
    };
    const Step steps[] = {
        {"1", 5, std::nullopt},
        {"12", 12, std::nullopt},
        {"", 12, std::nullopt},
        {"2", 5, "V: 5 to 15; 5 is used"},
        {"20", 15, "V: 5 to 15; 15 is used"},
        {"200", 15, std::nullopt},
        {"20", 15, std::nullopt},
        {"2", 5, "V: 5 to 15; 5 is used"},
        {"", 5, ""},
        {"16", 15, "V: 5 to 15; 15 is used"},
    };
    for (const Step &step : steps) {
        const std::size_t before = controls.hints.size();
        controls.voltageText = step.text;
        controls.voltage = step.used;
        logic.VoltageChanged();
        if (!step.word) {
            EXPECT_EQ(controls.hints.size(), before) << step.text;
            continue;
        }
        ASSERT_EQ(controls.hints.size(), before + 1) << step.text;
        EXPECT_EQ(controls.hints.back(), std::pair(WindowControl::Voltage, *step.word)) << step.text;
    }
    EXPECT_EQ(controls.texts[FormField::C], "5940") << "the results use 15 V";
    const std::size_t open = controls.hints.size();
    logic.CalculateC();
    logic.TypeChanged();
    EXPECT_EQ(controls.hints.size(), open) << "the word stands while the text does";
    controls.voltageText = "15";  // the focus left: the text rewritten
    logic.VoltageChanged();
    EXPECT_EQ(controls.hints.back(), std::pair(WindowControl::Voltage, std::string()));
}

// Real designs, each calculated and copied: every figure reads once.
struct Design {
    const char *name;
    const char *f, *r, *c;  // the given part's text; the other is calculated
    int vdd;
    CircuitType type;
    const char *wanted;  // the wanted F as the words write it
};

using DesignResultsTest = LogicFixture<testing::TestWithParam<Design>>;

std::size_t Count(const std::string &text, const std::string &part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

TEST_P(DesignResultsTest, OneFigurePerQuantity)
{
    const Design &d = GetParam();
    controls.voltage = d.vdd;
    controls.type = d.type;
    controls.texts = {{FormField::F, d.f}, {FormField::R, d.r}, {FormField::C, d.c}};
    const FormField result = *d.r ? FormField::C : FormField::R;
    result == FormField::C ? logic.CalculateC() : logic.CalculateR();
    const std::string text = logic.ResultsTextFor(result);
    ASSERT_FALSE(text.empty());
    const std::string words = text.substr(text.find("\n\n"));  // past the field lines

    EXPECT_EQ(text.find("mHz"), std::string::npos) << text;
    EXPECT_EQ(Count(text, "output high"), 1u) << "one timing: " << text;
    for (const char *warning : {"R is below 10 k", "R is above 1 M", "C is below 100 pF", "C is above 1 \u00B5F",
                                "shorter than 50 gate delays ("})
        EXPECT_LE(Count(text, warning), 1u) << warning << " in " << text;
    // One minus sign in the words: "−3.7 %" as "−0.6 V", a range's hyphen apart ("10-20 %").
    EXPECT_NE(words.find("\u2212"), std::string::npos);
    for (std::size_t at = words.find('-'); at != std::string::npos; at = words.find('-', at + 1)) {
        const bool afterFigure = at > 0 && std::isalnum(static_cast<unsigned char>(words[at - 1]));
        EXPECT_FALSE(!afterFigure && at + 1 < words.size() && std::isdigit(static_cast<unsigned char>(words[at + 1])))
            << words.substr(at, 12);
    }
    // The halves add up to the period as it is written.
    std::smatch timing;
    ASSERT_TRUE(std::regex_search(
        text, timing, std::regex("period ([0-9.]+) (\\S+), output high ([0-9.]+) (\\S+) and low ([0-9.]+) (\\S+);")))
        << text;
    EXPECT_EQ(timing[2], timing[4]);
    EXPECT_EQ(timing[2], timing[6]);
    const std::string period = timing[1];
    const std::size_t point = period.find('.');
    const double scale = std::pow(10.0, point == std::string::npos ? 0 : double(period.size() - point - 1));
    EXPECT_EQ(std::round((std::stod(timing[3]) + std::stod(timing[5])) * scale) / scale, std::stod(period)) << text;
    // Every time in the words in one unit.
    const std::regex time("([0-9][0-9.]*) (ps|ns|\u00B5s|ms|s)(?![A-Za-z])");
    std::set<std::string> units;
    for (auto it = std::sregex_iterator(words.begin(), words.end(), time); it != std::sregex_iterator(); ++it)
        units.insert((*it)[2]);
    EXPECT_EQ(units.size(), 1u) << text;
    // The wanted F as typed, wherever it is named.
    EXPECT_NE(text.find(std::string("(wanted ") + d.wanted + ")"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("Closest standard pairs for ") + d.wanted + ":"), std::string::npos) << text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Designs, DesignResultsTest,
    testing::Values(Design{"blinker_1Hz_9V", "0.001", "1000", "", 9, CircuitType::Type1, "1 Hz"},
                    Design{"tone_440Hz_type2", "0.44", "", "10000", 5, CircuitType::Type2, "440 Hz"},
                    Design{"driver_40kHz_12V", "40", "", "1000", 12, CircuitType::Type1, "40 kHz"},
                    Design{"clock_32768Hz", "32.768", "220", "", 5, CircuitType::Type1, "32.768 kHz"},
                    Design{"flasher_0_1Hz", "0.0001", "1000", "", 5, CircuitType::Type1, "0.1 Hz"},
                    // Too fast for the gates: the period and its warning in one unit.
                    Design{"fast_2MHz", "2000", "10", "", 5, CircuitType::Type1, "2 MHz"}),
    [](const testing::TestParamInfo<Design> &p) { return std::string(p.param.name); });
// clang-format on

// One design's copy whole: the parts' timing with its halves to the period's
// figure, and the note without a timing or warnings of its own.
TEST_F(FormLogicTest, ResultsTextOfA40kHzDriver)
{
    controls.voltage = 12;
    controls.texts = {{FormField::F, "40"}, {FormField::C, "1000"}};
    logic.CalculateR();
    EXPECT_EQ(logic.ResultsTextFor(FormField::R),
              "CD4011 Resonaut\n"
              "Type 1, three gates; Vdd = 12 V\n"
              "F = 40 kHz\n"
              "R = 14.44 k\u03A9\n"
              "C = 1000 pF\n"
              "\n"
              "With R 14.44 k\u03A9 and C 1 nF this circuit runs at 40.01 kHz: period 24.99 \u00B5s, output high "
              "12.496 \u00B5s and low 12.496 \u00B5s; the timing node swings from \u22120.6 V to 12.6 V and switches "
              "at 6 V.\n"
              "\n"
              "Standard resistors near 14.44 k\u03A9 (wanted 40 kHz):\n"
              "E24: 13 k\u03A9 gives 44.45 kHz (+11.1 %); 15 k\u03A9 gives 38.52 kHz (\u22123.7 %)\n"
              "E96: 14.3 k\u03A9 gives 40.41 kHz (+1 %); 14.7 k\u03A9 gives 39.31 kHz (\u22121.7 %)\n"
              "The real frequency of such an oscillator spreads by about 10-20 % between chips.\n"
              "\n"
              "Closest standard pairs for 40 kHz:\n"
              "E24 \u00D7 E12: 12 k\u03A9 with 1.2 nF gives 40.13 kHz (+0.3 %)\n"
              "    with \u00B15 % and \u00B110 % parts: 34.74 kHz .. 46.93 kHz\n"
              "E12 \u00D7 E6: 22 k\u03A9 with 680 pF gives 38.62 kHz (\u22123.4 %)\n"
              "    with \u00B110 % and \u00B120 % parts: 29.26 kHz .. 53.64 kHz\n"
              "\n"
              "Trimming R for the spread:\n"
              "11 k\u03A9 fixed in series with a 10 k\u03A9 trimmer covers 11.6 k\u03A9 .. 17.3 k\u03A9\n");
}

// Every field empty: only the circuit shows, whatever else changes; a text in
// any one field brings the timing back.
TEST_F(FormLogicTest, TheTimingShowsOnlyWhileAFieldHoldsSomething)
{
    for (const FieldDescription &field : WindowFields()) {
        controls.texts = {{field.field, "1"}};
        logic.FieldEdited();
        EXPECT_TRUE(controls.timingShown) << Describe(field.control).objectName;
        controls.texts.clear();
        logic.FieldEdited();
        EXPECT_FALSE(controls.timingShown) << Describe(field.control).objectName;
        controls.voltage = 9;
        logic.VoltageChanged();
        controls.type = CircuitType::Type2;
        logic.TypeChanged();
        EXPECT_FALSE(controls.timingShown) << Describe(field.control).objectName;
        controls.type = CircuitType::Type1;
    }
}

// Escape closes what is open (the note or the timing, the key hint, or
// both) and nothing else: the texts, the highlight and the last calculation
// stay. With nothing open the key is not taken.
TEST_F(FormLogicTest, EscapeClosesWhatIsOpenAndNothingElse)
{
    struct Case {
        const char *what;
        bool popup;
        bool keyHint;
        bool taken;
    };
    const Case cases[] = {
        {"nothing open", false, false, false},
        {"a note or the timing", true, false, true},
        {"the key hint", false, true, true},
        {"both", true, true, true},
    };
    for (const Case &c : cases) {
        controls.texts = {{FormField::F, "1"}, {FormField::R, "100"}};
        logic.CalculateC();
        controls.popupShown = c.popup;
        if (c.keyHint)
            logic.FilterKey('x', FormField::F);
        const std::size_t hints = controls.hints.size();
        const int closed = controls.popupsClosed;
        const auto texts = controls.texts;
        const auto colors = controls.colors;

        int events = 0;
        const auto counted = [&events](const std::function<void()> &event) {
            ++events;
            event();
        };
        EXPECT_EQ(logic.EscapePressed(counted), c.taken) << c.what;
        EXPECT_EQ(events, c.taken ? 1 : 0) << c.what << ": the closing is one guarded event";
        EXPECT_EQ(controls.popupsClosed, closed + (c.popup ? 1 : 0)) << c.what;
        ASSERT_EQ(controls.hints.size(), hints + (c.keyHint ? 1 : 0)) << c.what;
        if (c.keyHint) {
            EXPECT_EQ(controls.hints.back(), std::pair(WindowControl::FrequencyField, std::string())) << c.what;
        }
        EXPECT_EQ(controls.texts, texts) << c.what;
        EXPECT_EQ(controls.colors, colors) << c.what;
        EXPECT_EQ(logic.LastCalculation(), Calculation::Capacitance) << c.what;
        EXPECT_FALSE(logic.EscapePressed(RunNow)) << c.what << ": closed already";
    }
}

// The key hint goes with the focus from the control it stands beside, and
// from no other; a hint whose time is up is not closed again.
TEST_F(FormLogicTest, TheKeyHintClosesWhenTheFocusLeavesItsControl)
{
    const auto closed = [](WindowControl control) { return std::pair(control, std::string()); };
    logic.FilterKey('x', FormField::R);
    const std::size_t shown = controls.hints.size();
    logic.FocusLeft(WindowControl::FrequencyField);
    logic.FocusLeft(WindowControl::Voltage);
    EXPECT_EQ(controls.hints.size(), shown) << "the focus left another control";
    logic.FocusLeft(WindowControl::ResistanceField);
    ASSERT_EQ(controls.hints.size(), shown + 1);
    EXPECT_EQ(controls.hints.back(), closed(WindowControl::ResistanceField));
    logic.FocusLeft(WindowControl::ResistanceField);
    EXPECT_EQ(controls.hints.size(), shown + 1) << "nothing open, nothing closed";

    logic.FilterKey('x', FormField::C);
    logic.KeyHintExpired();
    const std::size_t expired = controls.hints.size();
    logic.FocusLeft(WindowControl::CapacitanceField);
    EXPECT_FALSE(logic.EscapePressed(RunNow));
    EXPECT_EQ(controls.hints.size(), expired);
}

// A circuit picture that takes the focus opens its timing beside it, and the
// timing goes when Escape is pressed or the focus leaves the picture; the
// other controls open nothing this way and close no timing.
TEST_F(FormLogicTest, TheFocusedPictureShowsItsTimingUntilEscapeOrTheFocusLeaves)
{
    using C = WindowControl;
    struct Step {
        const char *what;
        std::function<void(FormLogic &)> event;
        std::optional<C> beside;  // the timing after the step
    };
    const Step steps[] = {
        {"the focus on a field", [](FormLogic &l) { l.FocusEntered(C::FrequencyField); }, std::nullopt},
        {"the focus on the link", [](FormLogic &l) { l.FocusEntered(C::Link); }, std::nullopt},
        {"the focus on type 1's picture", [](FormLogic &l) { l.FocusEntered(C::Type1Picture); }, C::Type1Picture},
        {"the focus leaving a field", [](FormLogic &l) { l.FocusLeft(C::FrequencyField); }, C::Type1Picture},
        {"Escape", [](FormLogic &l) { EXPECT_TRUE(l.EscapePressed(RunNow)); }, std::nullopt},
        {"Escape again", [](FormLogic &l) { EXPECT_FALSE(l.EscapePressed(RunNow)); }, std::nullopt},
        {"the focus on type 2's picture", [](FormLogic &l) { l.FocusEntered(C::Type2Picture); }, C::Type2Picture},
        {"the focus leaving the picture", [](FormLogic &l) { l.FocusLeft(C::Type2Picture); }, std::nullopt},
        {"the focus back on it", [](FormLogic &l) { l.FocusEntered(C::Type2Picture); }, C::Type2Picture},
        {"a new result", [](FormLogic &l) { l.CalculateC(); }, C::Type2Picture},
    };
    controls.texts = {{FormField::F, "1"}, {FormField::R, "100"}};
    for (const Step &step : steps) {
        step.event(logic);
        EXPECT_EQ(controls.timingBeside, step.beside) << step.what;
    }
    EXPECT_EQ(controls.texts[FormField::C], "5400") << "Escape and the focus leave the texts alone";
}

// The voltage's word on its limits, once closed by Escape, the focus leaving
// or its time running out, is said again when the voltage next stands beyond
// its limits: the logic hears of every closing.
TEST_F(FormLogicTest, TheVoltagesLimitWordComesBackAfterItWasClosed)
{
    const std::string word = "V: 5 to 15; 15 is used";
    const std::function<void()> closings[] = {
        [this] { EXPECT_TRUE(logic.EscapePressed(RunNow)); },
        [this] { logic.FocusLeft(WindowControl::Voltage); },
        [this] { logic.KeyHintExpired(); },
    };
    for (const auto &close : closings) {
        controls.voltageText = "20";
        controls.voltage = 15;
        logic.VoltageChanged();
        ASSERT_EQ(controls.hints.back(), std::pair(WindowControl::Voltage, word));
        close();
        const std::size_t before = controls.hints.size();
        controls.voltageText = "200";
        logic.VoltageChanged();
        ASSERT_EQ(controls.hints.size(), before + 1);
        EXPECT_EQ(controls.hints.back(), std::pair(WindowControl::Voltage, word));
        controls.voltageText = "15";
        logic.VoltageChanged();
    }
}

TEST(ResultAnnouncement, EachFieldsQuantityValueAndUnit)
{
    struct Row {
        FormField field;
        const char *value;
        const char *said;
    };
    for (const Row row :
         {Row{FormField::C, "5400", "Capacitance 5400 pF"}, Row{FormField::R, "57.78", "Resistance 57.78 k\u03A9"},
          Row{FormField::F, "1", "Frequency 1 kHz"}})
        EXPECT_EQ(ResultAnnouncement(row.field, row.value), row.said);
}

}  // namespace resonaut
