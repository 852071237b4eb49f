// Standard parts: the series around a value across decades, the gate delay by
// supply, and the note shown with a result, checked against figures worked
// out by hand from f*R*C = 0.54 (three gates) or 0.48 (two gates) at 5 V.
#include "core/number_text.h"
#include "core/standard_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>

namespace resonaut {
namespace {

struct NearCase {
    const char *name;
    double value;
    ESeries series;
    std::optional<double> below;
    std::optional<double> above;
};

class NearestStandardValuesTest : public testing::TestWithParam<NearCase> {};

void ExpectSame(const std::optional<double> &actual, const std::optional<double> &expected)
{
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (expected) {
        EXPECT_NEAR(*actual, *expected, std::fabs(*expected) * 1e-12);
    }
}

TEST_P(NearestStandardValuesTest, BelowAndAbove)
{
    const NearCase &c = GetParam();
    const Neighbours near = NearestStandardValues(c.value, c.series);
    ExpectSame(near.below, c.below);
    ExpectSame(near.above, c.above);
}

const double kMax = std::numeric_limits<double>::max();

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Series, NearestStandardValuesTest,
    testing::Values(NearCase{"e6_5400pF", 5400, ESeries::E6, 4700, 6800},
                    NearCase{"e12_5400pF", 5400, ESeries::E12, 4700, 5600},
                    NearCase{"e24_57_78k", 57.78, ESeries::E24, 56, 62},
                    NearCase{"e96_57_78k", 57.78, ESeries::E96, 57.6, 59.0},
                    NearCase{"e24_exact_100k", 100, ESeries::E24, 100, 100},
                    NearCase{"e96_exact_from_text", 0.1 + 0.2 + 0.7, ESeries::E96, 1, 1},
                    NearCase{"e12_exact_4n7", 4700, ESeries::E12, 4700, 4700},
                    NearCase{"e6_decade_top", 9.5, ESeries::E6, 6.8, 10},
                    NearCase{"e6_decade_bottom", 1.01, ESeries::E6, 1.0, 1.5},
                    NearCase{"e96_decade_top", 976.5, ESeries::E96, 976, 1000},
                    NearCase{"e24_just_below_decade", 0.0999, ESeries::E24, 0.091, 0.1},
                    NearCase{"e12_tiny", 0.00123, ESeries::E12, 0.0012, 0.0015},
                    NearCase{"e6_very_small", 3e-300, ESeries::E6, 2.2e-300, 3.3e-300},
                    NearCase{"e6_very_large", 5e300, ESeries::E6, 4.7e300, 6.8e300},
                    NearCase{"e6_no_finite_above", kMax, ESeries::E6, 1.5e308, std::nullopt},
                    NearCase{"zero", 0, ESeries::E6, std::nullopt, std::nullopt},
                    NearCase{"negative", -5, ESeries::E6, std::nullopt, std::nullopt},
                    NearCase{"infinite", std::numeric_limits<double>::infinity(), ESeries::E6,
                             std::nullopt, std::nullopt}),
    [](const testing::TestParamInfo<NearCase> &p) { return std::string(p.param.name); });
// clang-format on

TEST(SeriesSteps, SizesAndOrderAsPublished)
{
    const std::pair<ESeries, std::size_t> sizes[] = {
        {ESeries::E6, 6}, {ESeries::E12, 12}, {ESeries::E24, 24}, {ESeries::E96, 96}};
    for (const auto &[series, size] : sizes) {
        const auto steps = SeriesSteps(series);
        EXPECT_EQ(steps.size(), size);
        EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
        // Each step is about 10^(1/n) above the one before.
        for (std::size_t i = 1; i < steps.size(); ++i)
            EXPECT_NEAR(std::log10(double(steps[i]) / steps[i - 1]), 1.0 / double(size), 0.6 / double(size));
    }
    // Every E6 value is in E12, every E12 value in E24.
    for (const ESeries pair : {ESeries::E6, ESeries::E12}) {
        const auto wider = SeriesSteps(pair == ESeries::E6 ? ESeries::E12 : ESeries::E24);
        for (const int step : SeriesSteps(pair))
            EXPECT_NE(std::find(wider.begin(), wider.end(), step), wider.end()) << step;
    }
}

TEST(GatePropagationDelay, LinearBetweenTheDatasheetPoints)
{
    const std::pair<int, double> cases[] = {{5, 120}, {7, 92}, {10, 50}, {12, 44}, {15, 35}};
    for (const auto &[vdd, ns] : cases)
        EXPECT_DOUBLE_EQ(GatePropagationDelayNs(vdd), ns) << vdd;
}

struct NoteCase {
    const char *name;
    ComputedPart computed;
    double f;
    double given;
    int vdd;
    CircuitType type;
    char separator;
    const char *note;
    NoteStyle style = {};
};

class StandardPartsNoteTest : public testing::TestWithParam<NoteCase> {};

constexpr const char *kSpread = "\nThe real frequency of such an oscillator spreads by about 10-20 % between chips.";

// The note opens with the neighbours and the limits, ends that group with the
// spread between chips, and goes on with the pairs after a blank line.
TEST_P(StandardPartsNoteTest, Text)
{
    const NoteCase &c = GetParam();
    const std::string note = StandardPartsNote(c.computed, c.f, c.given, c.vdd, c.type, c.separator, c.style);
    const std::string head = std::string(c.note) + kSpread;
    EXPECT_EQ(note.substr(0, head.size()), head);
    EXPECT_EQ(note.substr(head.size(), 29), "\n\nClosest standard pairs for ");
}

// C = 5400 pF for 1 kHz and 100 kΩ (three gates, 5 V); 4.7 nF gives
// 0.54 / (100e3 * 4.7e-9) = 1148.9 Hz, 6.8 nF 794.1 Hz, 5.6 nF 964.3 Hz.
// R = 57.78 kΩ for 10 kHz and 1000 pF at 12 V (factor 1.07): 56 kΩ gives
// 0.5778 / (56e3 * 1e-9) = 10317.9 Hz, 62 kΩ 9319.4 Hz, 57.6 kΩ 10031.3 Hz,
// 59 kΩ 9793.2 Hz.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Notes, StandardPartsNoteTest,
    testing::Values(
        NoteCase{"capacitor_point", ComputedPart::Capacitor, 1, 100, 5, CircuitType::Type1, '.',
                 "Standard capacitors near 5.4 nF (wanted 1 kHz):"
                 "\nE6: 4.7 nF gives 1.149 kHz (+14.9 %); 6.8 nF gives 794.1 Hz (−20.6 %)"
                 "\nE12: 4.7 nF gives 1.149 kHz (+14.9 %); 5.6 nF gives 964.3 Hz (−3.6 %)"},
        NoteCase{"capacitor_comma", ComputedPart::Capacitor, 1, 100, 5, CircuitType::Type1, ',',
                 "Standard capacitors near 5,4 nF (wanted 1 kHz):"
                 "\nE6: 4,7 nF gives 1,149 kHz (+14,9 %); 6,8 nF gives 794,1 Hz (−20,6 %)"
                 "\nE12: 4,7 nF gives 1,149 kHz (+14,9 %); 5,6 nF gives 964,3 Hz (−3,6 %)"},
        NoteCase{"resistor_12V", ComputedPart::Resistor, 10, 1000, 12, CircuitType::Type1, '.',
                 "Standard resistors near 57.78 kΩ (wanted 10 kHz):"
                 "\nE24: 56 kΩ gives 10.32 kHz (+3.2 %); 62 kΩ gives 9.319 kHz (−6.8 %)"
                 "\nE96: 57.6 kΩ gives 10.03 kHz (+0.3 %); 59 kΩ gives 9.793 kHz (−2.1 %)"},
        // 48 kΩ for two gates at 10 kHz and 1 nF; 47 and 51 kΩ in E24.
        NoteCase{"resistor_two_gates", ComputedPart::Resistor, 10, 1000, 5, CircuitType::Type2, '.',
                 "Standard resistors near 48 kΩ (wanted 10 kHz):"
                 "\nE24: 47 kΩ gives 10.21 kHz (+2.1 %); 51 kΩ gives 9.412 kHz (−5.9 %)"
                 "\nE96: 47.5 kΩ gives 10.11 kHz (+1.1 %); 48.7 kΩ gives 9.856 kHz (−1.4 %)"},
        // 100 kΩ is standard: listed once, with no deviation.
        NoteCase{"standard_result", ComputedPart::Resistor, 1, 5400, 5, CircuitType::Type1, '.',
                 "Standard resistors near 100 kΩ (wanted 1 kHz):"
                 "\nE24: 100 kΩ gives 1 kHz (0 %)"
                 "\nE96: 100 kΩ gives 1 kHz (0 %)"},
        // 1 kHz with 1 kΩ needs 0.54 uF; R is too small for the gates.
        NoteCase{"small_resistor", ComputedPart::Capacitor, 1, 1, 5, CircuitType::Type1, '.',
                 "Standard capacitors near 540 nF (wanted 1 kHz):"
                 "\nE6: 470 nF gives 1.149 kHz (+14.9 %); 680 nF gives 794.1 Hz (−20.6 %)"
                 "\nE12: 470 nF gives 1.149 kHz (+14.9 %); 560 nF gives 964.3 Hz (−3.6 %)"
                 "\nR is below 10 kΩ: the gates' output resistance adds to it."},
        // 100 Hz with 2.2 MΩ: 2454.5 pF; R above 1 MΩ.
        NoteCase{"large_resistor", ComputedPart::Capacitor, 0.1, 2200, 5, CircuitType::Type1, '.',
                 "Standard capacitors near 2.455 nF (wanted 100 Hz):"
                 "\nE6: 2.2 nF gives 111.6 Hz (+11.6 %); 3.3 nF gives 74.38 Hz (−25.6 %)"
                 "\nE12: 2.2 nF gives 111.6 Hz (+11.6 %); 2.7 nF gives 90.91 Hz (−9.1 %)"
                 "\nR is above 1 MΩ: the gates' input leakage of up to 1 µA upsets it."},
        // 200 kHz with 10 kΩ: 270 pF, period 5 us, shorter than 50 x 120 ns at
        // 5 V; at 15 V (50 x 35 ns) the period is long enough.
        NoteCase{"fast_at_5V", ComputedPart::Capacitor, 200, 10, 5, CircuitType::Type1, '.',
                 "Standard capacitors near 270 pF (wanted 200 kHz):"
                 "\nE6: 220 pF gives 245.5 kHz (+22.7 %); 330 pF gives 163.6 kHz (−18.2 %)"
                 "\nE12: 270 pF gives 200 kHz (0 %)"
                 "\nThe period of 5 µs is shorter than 50 gate delays (6 µs at 5 V): the gates' switching "
                 "time slows the oscillator."},
        // 1 MHz with 100 kΩ: 5.4 pF, too small, and 1 us against 50 x 35 ns.
        NoteCase{"tiny_capacitor_15V", ComputedPart::Capacitor, 1000, 100, 15, CircuitType::Type1, '.',
                 "Standard capacitors near 5.94 pF (wanted 1 MHz):"
                 "\nE6: 4.7 pF gives 1.264 MHz (+26.4 %); 6.8 pF gives 873.5 kHz (−12.6 %)"
                 "\nE12: 5.6 pF gives 1.061 MHz (+6.1 %); 6.8 pF gives 873.5 kHz (−12.6 %)"
                 "\nC is below 100 pF: about 5 pF of gate input capacitance and the board's strays add to it."
                 "\nThe period of 1 µs is shorter than 50 gate delays (1.75 µs at 15 V): the gates' switching "
                 "time slows the oscillator."},
        // 2 MHz with 10 kΩ: 27 pF; the period of 500 ns in the prefix the timing writes it in.
        NoteCase{"period_as_the_timing_writes_it", ComputedPart::Capacitor, 2000, 10, 5, CircuitType::Type1, '.',
                 "Standard capacitors near 27 pF (wanted 2 MHz):"
                 "\nE6: 22 pF gives 2.455 MHz (+22.7 %); 33 pF gives 1.636 MHz (−18.2 %)"
                 "\nE12: 27 pF gives 2 MHz (0 %)"
                 "\nC is below 100 pF: about 5 pF of gate input capacitance and the board's strays add to it."
                 "\nThe period of 0.5 µs is shorter than 50 gate delays (6 µs at 5 V): the gates' switching "
                 "time slows the oscillator."},
        // A clock's 32.768 kHz with every digit typed: 74.91 pF with 220 kΩ.
        NoteCase{"wanted_as_typed", ComputedPart::Capacitor, 32.768, 220, 5, CircuitType::Type1, '.',
                 "Standard capacitors near 74.91 pF (wanted 32.768 kHz):"
                 "\nE6: 68 pF gives 36.1 kHz (+10.2 %); 100 pF gives 24.55 kHz (−25.1 %)"
                 "\nE12: 68 pF gives 36.1 kHz (+10.2 %); 82 pF gives 29.93 kHz (−8.7 %)"
                 "\nC is below 100 pF: about 5 pF of gate input capacitance and the board's strays add to it.",
                 NoteStyle{5}},
        // Beside the parts' timing the warnings are the timing's.
        NoteCase{"beside_the_parts_timing", ComputedPart::Capacitor, 32.768, 220, 5, CircuitType::Type1, '.',
                 "Standard capacitors near 74.91 pF (wanted 32.768 kHz):"
                 "\nE6: 68 pF gives 36.1 kHz (+10.2 %); 100 pF gives 24.55 kHz (−25.1 %)"
                 "\nE12: 68 pF gives 36.1 kHz (+10.2 %); 82 pF gives 29.93 kHz (−8.7 %)",
                 NoteStyle{5, true}},
        // A 1 Hz blinker's 680 nF: hertz below 1 Hz, never millihertz.
        NoteCase{"below_one_hertz", ComputedPart::Capacitor, 0.001, 1000, 9, CircuitType::Type1, '.',
                 "Standard capacitors near 561.6 nF (wanted 1 Hz):"
                 "\nE6: 470 nF gives 1.195 Hz (+19.5 %); 680 nF gives 0.8259 Hz (−17.4 %)"
                 "\nE12: 560 nF gives 1.003 Hz (+0.3 %); 680 nF gives 0.8259 Hz (−17.4 %)"},
        // 21.6 MΩ for 1 kHz and 25 pF: E96's 22.1 MΩ is above the largest resistor sold.
        NoteCase{"top_of_the_stock", ComputedPart::Resistor, 1, 25, 5, CircuitType::Type1, '.',
                 "Standard resistors near 21.6 MΩ (wanted 1 kHz):"
                 "\nE24: 20 MΩ gives 1.08 kHz (+8 %); 22 MΩ gives 981.8 Hz (−1.8 %)"
                 "\nE96: 21.5 MΩ gives 1.005 kHz (+0.5 %)"
                 "\nR is above 1 MΩ: the gates' input leakage of up to 1 µA upsets it."
                 "\nC is below 100 pF: about 5 pF of gate input capacitance and the board's strays add to it."},
        // 5.4e+11 F for 1e-17 Hz and 100 kΩ: far beyond any capacitor made.
        NoteCase{"beyond_the_stock", ComputedPart::Capacitor, 1e-20, 100, 5, CircuitType::Type1, '.',
                 "No standard capacitor fits 5.4e+11 F (wanted 1e−17 Hz): standard capacitors run from 1 pF to "
                 "10000 µF."
                 "\nC is above 1 µF: the timing node swings to both sides of the capacitor, so it must be a film or "
                 "ceramic part, never an electrolytic."},
        // 0.54 pF for 100 kHz and 10 MΩ: whole picofarads can hold it, but no capacitor is that small.
        NoteCase{"below_the_stock", ComputedPart::Capacitor, 100, 10000, 5, CircuitType::Type1, '.',
                 "No standard capacitor fits 0.54 pF (wanted 100 kHz): standard capacitors run from 1 pF to "
                 "10000 µF."
                 "\nR is above 1 MΩ: the gates' input leakage of up to 1 µA upsets it."
                 "\nC is below 100 pF: about 5 pF of gate input capacitance and the board's strays add to it."}),
    [](const testing::TestParamInfo<NoteCase> &p) { return std::string(p.param.name); });
// clang-format on

// The closest pairs, worked out by hand from f = K / ((C / factor) * R * 1000)
// with f in kHz, R in kΩ and C in pF: three gates at 5 V give f = 540000 / (R * C).
struct PairCase {
    const char *name;
    double f;
    double nearR;
    int vdd;
    CircuitType type;
    ESeries rSeries;
    ESeries cSeries;
    std::optional<StandardPair> pair;
};

class ClosestStandardPairTest : public testing::TestWithParam<PairCase> {};

TEST_P(ClosestStandardPairTest, Pair)
{
    const PairCase &c = GetParam();
    const std::optional<StandardPair> pair = ClosestStandardPair(c.f, c.nearR, c.vdd, c.type, c.rSeries, c.cSeries);
    ASSERT_EQ(pair.has_value(), c.pair.has_value());
    if (!pair)
        return;
    EXPECT_EQ(pair->r, c.pair->r);
    EXPECT_EQ(pair->c, c.pair->c);
    for (const auto &[actual, expected] : {std::pair{pair->f, c.pair->f}, std::pair{pair->lowest, c.pair->lowest},
                                           std::pair{pair->highest, c.pair->highest}})
        EXPECT_NEAR(actual, expected, expected * 1e-4);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, ClosestStandardPairTest,
    testing::Values(
        // 1 kHz needs R * C = 540000. Exact in E24 x E12: 20k/27n, 30k/18n,
        // 36k/15n, 200k/2.7n, 300k/1.8n, 360k/1.5n; 200k is nearest to 100k.
        // Drift: 1 / (1.05 * 1.1) = 0.8658, 1 / (0.95 * 0.9) = 1.1696.
        PairCase{"e24_e12_exact_nearest_r", 1, 100, 5, CircuitType::Type1, ESeries::E24, ESeries::E12,
                 StandardPair{200, 2700, 1, 0.86580, 1.16959}},
        // E12 x E6: 82k * 6.8n = 557600 gives 0.96844 kHz (-3.2 %); 820k/680p ties.
        // Drift: 0.96844 / (1.1 * 1.2) = 0.73367, 0.96844 / (0.9 * 0.8) = 1.34505.
        PairCase{"e12_e6_tie_lost_on_nearness", 1, 100, 5, CircuitType::Type1, ESeries::E12, ESeries::E6,
                 StandardPair{82, 6800, 0.968436, 0.733664, 1.345050}},
        // With 10k typed, C is 54 nF, but the best E6 part is 6.8 nF, a decade lower.
        PairCase{"e6_in_another_decade", 1, 10, 5, CircuitType::Type1, ESeries::E12, ESeries::E6,
                 StandardPair{82, 6800, 0.968436, 0.733664, 1.345050}},
        // 36k and 200k are equally near to sqrt(36 * 200) = 84.85k on the log
        // scale, and nearer than the other exact pairs: the larger R wins.
        PairCase{"equal_nearness_larger_r", 1, std::sqrt(36.0 * 200.0), 5, CircuitType::Type1, ESeries::E24,
                 ESeries::E12, StandardPair{200, 2700, 1, 0.86580, 1.16959}},
        // Two gates at 12 V (factor 1.07), 10 kHz: 43k with 1.2 nF gives
        // 480000 * 1.07 / (43 * 1200) = 9.9535 kHz; 15k with 3.3 nF 10.376 kHz.
        PairCase{"two_gates_12V_e24_e12", 10, 10.93, 12, CircuitType::Type2, ESeries::E24, ESeries::E12,
                 StandardPair{43, 1200, 9.95349, 8.61774, 11.64151}},
        PairCase{"two_gates_12V_e12_e6", 10, 10.93, 12, CircuitType::Type2, ESeries::E12, ESeries::E6,
                 StandardPair{15, 3300, 10.37576, 7.86042, 14.41078}},
        // At 15 V the period must last 50 * 35 ns, so f <= 571.4 kHz; 10k/100p
        // would give 594 kHz (+4.2 %) and is left out for 11k/100p, 540 kHz (-5.3 %).
        PairCase{"fast_pair_left_out", 570, 100, 15, CircuitType::Type1, ESeries::E24, ESeries::E12,
                 StandardPair{11, 100, 540, 467.532, 631.579}},
        // 1 MHz at 5 V: a period of 1 µs against 50 * 120 ns.
        PairCase{"period_rule_on_f", 1000, 100, 5, CircuitType::Type1, ESeries::E24, ESeries::E12, std::nullopt},
        // 1 mHz: the slowest pair, 1M with 10 µF, gives 54 mHz.
        PairCase{"out_of_reach_slow", 1e-6, 100, 5, CircuitType::Type1, ESeries::E24, ESeries::E12, std::nullopt},
        PairCase{"no_frequency", 0, 100, 5, CircuitType::Type1, ESeries::E24, ESeries::E12, std::nullopt}),
    [](const testing::TestParamInfo<PairCase> &p) { return std::string(p.param.name); });
// clang-format on

TEST(TrimmingFor, FixedResistorAndTrimmerCoverTwentyPercent)
{
    // {R, fixed, trimmer} in kΩ: fixed = largest E24 <= 0.8 R, trimmer =
    // smallest 1, 2, 5 x 10^n >= 1.2 R - fixed.
    const double cases[][3] = {
        {100, 75, 50},        // 80 -> 75; 120 - 75 = 45 -> 50
        {10.928, 8.2, 5},     // 8.74 -> 8.2; 13.11 - 8.2 = 4.91 -> 5
        {12.5, 10, 5},        // 0.8 R is standard: 10; 15 - 10 = 5 exactly
        {10, 7.5, 5},         // 8 -> 7.5; 12 - 7.5 = 4.5 -> 5
        {1000, 750, 500},     // 800 -> 750; 1200 - 750 = 450 -> 500, not 680 with 1 MΩ (reach 1.68 MΩ)
        {0.05, 0.039, 0.05},  // 40 Ω -> 39 Ω; 60 - 39 = 21 Ω -> 50 Ω
    };
    for (const auto &[r, fixed, trimmer] : cases) {
        const std::optional<Trimming> trim = TrimmingFor(r);
        ASSERT_TRUE(trim) << r;
        EXPECT_NEAR(trim->fixed, fixed, fixed * 1e-9) << r;
        EXPECT_NEAR(trim->trimmer, trimmer, trimmer * 1e-9) << r;
        EXPECT_LE(trim->fixed, 0.8 * r * (1 + 1e-9)) << r;
        EXPECT_GE(trim->fixed + trim->trimmer, 1.2 * r * (1 - 1e-9)) << r;
    }
    for (const double r : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_FALSE(TrimmingFor(r)) << r;
}

// The whole note for the two worked calculations, as the window shows it.
TEST(StandardPartsNote, PairsAndTrimmingForACapacitor)
{
    EXPECT_EQ(StandardPartsNote(ComputedPart::Capacitor, 1, 100, 5, CircuitType::Type1, '.'),
              "Standard capacitors near 5.4 nF (wanted 1 kHz):"
              "\nE6: 4.7 nF gives 1.149 kHz (+14.9 %); 6.8 nF gives 794.1 Hz (−20.6 %)"
              "\nE12: 4.7 nF gives 1.149 kHz (+14.9 %); 5.6 nF gives 964.3 Hz (−3.6 %)"
              "\nThe real frequency of such an oscillator spreads by about 10-20 % between chips."
              "\n"
              "\nClosest standard pairs for 1 kHz:"
              "\nE24 × E12: 200 kΩ with 2.7 nF gives 1 kHz (0 %)"
              "\n    with ±5 % and ±10 % parts: 865.8 Hz .. 1.17 kHz"
              "\nE12 × E6: 82 kΩ with 6.8 nF gives 968.4 Hz (−3.2 %)"
              "\n    with ±10 % and ±20 % parts: 733.7 Hz .. 1.345 kHz"
              "\n"
              "\nTrimming R for the spread:"
              "\n75 kΩ fixed in series with a 50 kΩ trimmer covers 80 kΩ .. 120 kΩ"
              "\n"
              "\nThe timing at the wanted 1 kHz: period 1 ms, output high 0.5 ms and low 0.5 ms.");
}

TEST(StandardPartsNote, PairsAndTrimmingForAResistorWithComma)
{
    // R = 480000 * 1.07 / (10 * 4700) = 10.928 kΩ.
    const std::string note = StandardPartsNote(ComputedPart::Resistor, 10, 4700, 12, CircuitType::Type2, ',');
    const std::string tail =
        "\n"
        "\nClosest standard pairs for 10 kHz:"
        "\nE24 × E12: 43 kΩ with 1,2 nF gives 9,953 kHz (−0,5 %)"
        "\n    with ±5 % and ±10 % parts: 8,618 kHz .. 11,64 kHz"
        "\nE12 × E6: 15 kΩ with 3,3 nF gives 10,38 kHz (+3,8 %)"
        "\n    with ±10 % and ±20 % parts: 7,86 kHz .. 14,41 kHz"
        "\n"
        "\nTrimming R for the spread:"
        "\n8,2 kΩ fixed in series with a 5 kΩ trimmer covers 8,74 kΩ .. 13,1 kΩ"
        "\n"
        "\nThe timing at the wanted 10 kHz: period 0,1 ms, output high 0,05 ms and low 0,05 ms.";
    ASSERT_GE(note.size(), std::string_view(tail).size()) << note;
    EXPECT_EQ(note.substr(note.size() - tail.size()), tail) << note;
    EXPECT_EQ(note.substr(0, note.find('\n')), "Standard resistors near 10,93 kΩ (wanted 10 kHz):");
}

TEST(StandardPartsNote, NoPairWhenTheWantedPeriodIsTooShort)
{
    const std::string note = StandardPartsNote(ComputedPart::Capacitor, 1000, 100, 5, CircuitType::Type1, '.');
    EXPECT_NE(note.find("\n\nClosest standard pairs for 1 MHz:"
                        "\nnone, the wanted period is shorter than 50 gate delays."
                        "\n\nTrimming R for the spread:"),
              std::string::npos)
        << note;
}

TEST(StandardPartsNote, PairOutOfReachIsSaid)
{
    // 1 mHz with 100 kΩ: 5.4 mF; the slowest pair gives 54 mHz.
    const std::string note = StandardPartsNote(ComputedPart::Capacitor, 1e-6, 100, 5, CircuitType::Type1, '.');
    EXPECT_NE(note.find("\nE24 × E12: none within a factor of 2 of 0.001 Hz"
                        "\nE12 × E6: none within a factor of 2 of 0.001 Hz"),
              std::string::npos)
        << note;
}

// A Windows tooltip shows at most 1023 UTF-16 characters; every note,
// warnings and powers of ten included, must fit whole.
TEST(StandardPartsNote, FitsATooltip)
{
    std::mt19937 random(20261215);
    std::uniform_real_distribution<double> exponent(-12, 12);
    std::size_t longest = 0;
    for (int i = 0; i < 1000; ++i) {
        const double f = std::pow(10.0, exponent(random));
        const double given = std::pow(10.0, exponent(random));
        const int vdd = 5 + i % 11;
        const CircuitType type = i % 2 ? CircuitType::Type1 : CircuitType::Type2;
        for (const ComputedPart computed : {ComputedPart::Capacitor, ComputedPart::Resistor}) {
            const std::string note = StandardPartsNote(computed, f, given, vdd, type, ',');
            // UTF-8 continuation bytes do not start a character.
            const auto units = static_cast<std::size_t>(
                std::count_if(note.begin(), note.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
            longest = std::max(longest, units);
        }
    }
    EXPECT_LT(longest, 1024u);
    EXPECT_GT(longest, 600u);  // the sweep reached the long notes
}

// A result no part can be keeps its text, and its note says why.
TEST(StandardPartsNote, ResultsThatAreNoPartsSayWhy)
{
    const double inf = std::numeric_limits<double>::infinity();
    const std::string negative =
        "No capacitor fits this result: F and R must both be above zero, and a text pasted "
        "with a sign makes one of them negative.";
    const std::string nothing = "No capacitor fits this result: 0 pF rounds to nothing in whole picofarads.";
    const struct {
        double f, given;
        std::string note;
    } cases[] = {{1, -100, negative}, {-1, 100, negative}, {-1, -100, negative}, {1, inf, nothing},
                 {inf, 100, nothing}, {0, 100, ""},        {1e200, 1e200, ""},   {std::nan(""), 100, ""}};
    for (const auto &[f, given, note] : cases)
        EXPECT_EQ(StandardPartsNote(ComputedPart::Capacitor, f, given, 5, CircuitType::Type1, '.'), note)
            << f << " " << given;
    EXPECT_EQ(StandardPartsNote(ComputedPart::Capacitor, 2, 1e6, 5, CircuitType::Type1, '.'),
              "No capacitor fits this result: 0.27 pF rounds to nothing in whole picofarads.");
    EXPECT_EQ(StandardPartsNote(ComputedPart::Resistor, 1e6, 1e5, 5, CircuitType::Type1, ','),
              "No resistor fits this result: 5,4 mΩ rounds to nothing in hundredths of a kΩ.");
}

TEST(StandardPartsNote, ExtremeResultsListNoPartBeyondTheStock)
{
    // C = 5.4e-295 pF rounds to nothing; R = 5.4e305 kΩ is a part no one
    // sells: the note lists no series value and no trimming for it.
    const std::string tiny = StandardPartsNote(ComputedPart::Capacitor, 1e200, 1e100, 5, CircuitType::Type1, '.');
    EXPECT_EQ(tiny, "No capacitor fits this result: 5.4e\u2212295 pF rounds to nothing in whole picofarads.");
    const std::string huge = StandardPartsNote(ComputedPart::Resistor, 1e-150, 1e-150, 5, CircuitType::Type1, '.');
    EXPECT_TRUE(
        huge.starts_with("No standard resistor fits 5.4e+299 GΩ (wanted 1e\u2212147 Hz): standard resistors "
                         "run from 1 Ω to 22 MΩ.\n"))
        << huge;
    EXPECT_EQ(huge.find("\nE24: "), std::string::npos) << huge;
    EXPECT_EQ(huge.find("Trimming"), std::string::npos) << huge;
    for (const std::string &note : {tiny, huge})
        for (const char ch : note)
            EXPECT_TRUE(ch == '\n' || static_cast<unsigned char>(ch) >= 0x20) << note;
}

// F = 2 Hz with R = 100 kΩ asks for 2.7 µF: a part that must not be an electrolytic.
TEST(StandardPartsNote, WarnsOfAnElectrolyticAboveOneMicrofarad)
{
    const std::string note = StandardPartsNote(ComputedPart::Capacitor, 0.002, 100, 5, CircuitType::Type1, '.');
    EXPECT_NE(note.find("\nC is above 1 µF: the timing node swings to both sides of the capacitor, so it must be a "
                        "film or ceramic part, never an electrolytic."),
              std::string::npos)
        << note;
    EXPECT_NE(note.find("period 0.5 s, output high 0.25 s and low 0.25 s."), std::string::npos) << note;
    EXPECT_EQ(StandardPartsNote(ComputedPart::Capacitor, 1, 100, 5, CircuitType::Type1, '.').find("electrolytic"),
              std::string::npos);
}

TEST(StandardPartsNote, FromFieldTextsWithTheCurrentSeparator)
{
    SetNumberSettings(',', ' ');
    const std::string note = StandardPartsNote(ComputedPart::Resistor, "10", "1000", 12, CircuitType::Type1);
    EXPECT_EQ(note.substr(0, note.find('\n')), "Standard resistors near 57,78 kΩ (wanted 10 kHz):");
    EXPECT_EQ(StandardPartsNote(ComputedPart::Resistor, "1.5", "1000", 12, CircuitType::Type1), "");
    EXPECT_EQ(StandardPartsNote(ComputedPart::Resistor, ",", "1000", 12, CircuitType::Type1), "");
    SetNumberSettings('.', ',');
}

}  // namespace
}  // namespace resonaut
