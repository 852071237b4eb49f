#include "core/standard_parts.h"

#include "core/errors.h"
#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace resonaut {
namespace {

// IEC 60063 preferred numbers, one decade each.
constexpr int kE6[] = {10, 15, 22, 33, 47, 68};
constexpr int kE12[] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr int kE24[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                        33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr int kE96[] = {100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
                        147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
                        215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
                        316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
                        464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
                        681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

// A value counts as standard when it is within this ratio of one: the field
// texts carry at most 17 digits and the series three.
constexpr double kSameValue = 1e-9;

// Practical limits of the RC oscillator with CD4011 gates.
constexpr double kMinResistanceK = 10.0;     // gate output resistance
constexpr double kMaxResistanceK = 1000.0;   // input leakage up to 1 uA
constexpr double kMinCapacitanceP = 100.0;   // about 5 pF input capacitance and strays
constexpr double kMinPeriodInDelays = 50.0;  // period against the gate delay

// Where the pair search draws its parts from: the resistors and capacitors
// that make a sound oscillator (kOhm, pF). A pair that misses the wanted
// frequency by more than a factor of 2 answers nothing.
constexpr double kPairMinR = kMinResistanceK;
constexpr double kPairMaxR = kMaxResistanceK;
constexpr double kPairMinC = kMinCapacitanceP;
constexpr double kPairMaxC = 1e7;  // 10 µF
constexpr double kPairReach = 2.0;

// The chips spread by 10-20 %; a trimmed R covers this much either way.
constexpr double kTrimRange = 0.2;

// A unit ladder: names from the smallest prefix up, and the rung of the
// field's own unit.
struct Units {
    std::span<const char *const> names;
    int fieldRung;
};
constexpr const char *kFarads[] = {"pF", "nF", "µF", "mF", "F"};
constexpr const char *kOhms[] = {"mOhm", "Ohm", "kOhm", "MOhm", "GOhm"};
constexpr const char *kHertz[] = {"mHz", "Hz", "kHz", "MHz", "GHz"};
constexpr const char *kSeconds[] = {"ps", "ns", "µs", "ms", "s"};
constexpr Units kCapacitance{kFarads, 0};  // pF
constexpr Units kResistance{kOhms, 2};     // kOhm
constexpr Units kFrequency{kHertz, 2};     // kHz
constexpr Units kTime{kSeconds, 1};        // ns

// `value` with `decimals` places, trailing zeros dropped, in `separator`.
std::string Fixed(double value, int decimals, char separator)
{
    // Room for every finite double in full: 309 integer digits, or 324
    // decimals below the smallest prefix.
    char buffer[720];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
    std::string text(buffer, end);
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
        else
            text[point] = separator;
    }
    return text;
}

// `value` as "5.4e-292" with at most `digits` significant digits: for values
// far beyond the unit prefixes, which would otherwise fill a line with zeros.
std::string Scientific(double value, int digits, char separator)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1).ptr;
    std::string text(buffer, end);
    const auto exponent = text.find('e');
    std::string mantissa = Fixed(std::stod(text.substr(0, exponent)), digits - 1, separator);
    return mantissa + text.substr(exponent);
}

// A positive value in the field's unit, with the prefix that puts it in
// 1 ... 999 and `digits` significant digits: "5.6 nF", "56.2 kOhm".
std::string WithUnit(double value, const Units &units, int digits, char separator)
{
    const int rungs = static_cast<int>(units.names.size());
    int rung = units.fieldRung + static_cast<int>(std::floor(std::log10(value) / 3.0));
    rung = std::clamp(rung, 0, rungs - 1);
    for (;;) {
        const double scaled = value / std::pow(1000.0, rung - units.fieldRung);
        const int magnitude = scaled > 0 ? static_cast<int>(std::floor(std::log10(scaled))) : 0;
        if (magnitude < -3 || magnitude > 5)
            return Scientific(scaled, digits, separator) + " " + units.names[static_cast<std::size_t>(rung)];
        const int decimals = std::max(0, digits - 1 - magnitude);
        const double rounded = std::round(scaled * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
        if (rounded >= 1000.0 && rung + 1 < rungs) {
            ++rung;  // 999.96 rounds up into the next prefix
            continue;
        }
        return Fixed(rounded, decimals, separator) + " " + units.names[static_cast<std::size_t>(rung)];
    }
}

// "+14.9 %", "-3.6 %", "0 %".
std::string Deviation(double frequency, double wanted, char separator)
{
    const double percent = (frequency - wanted) / wanted * 100.0;
    const double rounded = std::round(percent * 10.0) / 10.0;
    if (rounded == 0.0)
        return "0 %";
    std::string text(1, rounded > 0 ? '+' : '-');
    return text + Fixed(std::fabs(rounded), 1, separator) + " %";
}

const char *SeriesName(ESeries series)
{
    switch (series) {
    case ESeries::E6: return "E6";
    case ESeries::E12: return "E12";
    case ESeries::E24: return "E24";
    case ESeries::E96: return "E96";
    }
    return "";
}

// The frequency with one candidate part, or nothing where the arithmetic
// leaves the doubles.
std::optional<double> FrequencyWith(ComputedPart computed, double part, double given, int vdd, CircuitType type)
{
    try {
        const double f = computed == ComputedPart::Capacitor ? OscillatorFrequency(given, part, vdd, type)
                                                             : OscillatorFrequency(part, given, vdd, type);
        if (std::isfinite(f) && f > 0)
            return f;
    } catch (const EMathError &) {
    }
    return std::nullopt;
}

// The series' values from `low` to `high`, both ends included, ascending.
std::vector<double> SeriesValuesWithin(ESeries series, double low, double high)
{
    const std::span<const int> steps = SeriesSteps(series);
    const int digits = steps.front() >= 100 ? 3 : 2;
    std::vector<double> values;
    const int first = static_cast<int>(std::floor(std::log10(low)));
    const int last = static_cast<int>(std::floor(std::log10(high)));
    for (int decade = first; decade <= last; ++decade) {
        const double scale = std::pow(10.0, decade - digits + 1);
        for (const int step : steps) {
            const double value = step * scale;
            if (value >= low * (1 - kSameValue) && value <= high * (1 + kSameValue))
                values.push_back(value);
        }
    }
    return values;
}

std::string SeriesPercent(ESeries series, char separator)
{
    return "±" + Fixed(SeriesTolerance(series) * 100.0, 1, separator) + " %";
}

// "E24 × E12: 200 kOhm with 2.7 nF gives 1 kHz (0 %)" and, indented below,
// the range the parts' tolerances allow.
std::string PairLines(ESeries rSeries, ESeries cSeries, const std::optional<StandardPair> &pair, double f,
                      char sep)
{
    std::string text = std::string(SeriesName(rSeries)) + " × " + SeriesName(cSeries) + ": ";
    if (!pair)
        return text + "none within a factor of 2 of " + WithUnit(f, kFrequency, 4, sep);
    return text + WithUnit(pair->r, kResistance, 3, sep) + " with " + WithUnit(pair->c, kCapacitance, 3, sep) +
           " gives " + WithUnit(pair->f, kFrequency, 4, sep) + " (" + Deviation(pair->f, f, sep) + ")" +
           "\n    with " + SeriesPercent(rSeries, sep) + " and " + SeriesPercent(cSeries, sep) +
           " parts: " + WithUnit(pair->lowest, kFrequency, 4, sep) + " .. " +
           WithUnit(pair->highest, kFrequency, 4, sep);
}

}  // namespace

std::span<const int> SeriesSteps(ESeries series)
{
    switch (series) {
    case ESeries::E6: return kE6;
    case ESeries::E12: return kE12;
    case ESeries::E24: return kE24;
    case ESeries::E96: return kE96;
    }
    return {};
}

Neighbours NearestStandardValues(double value, ESeries series)
{
    Neighbours near;
    if (!(value > 0) || !std::isfinite(value))
        return near;
    const std::span<const int> steps = SeriesSteps(series);
    // Each step n stands for n * 10^(decade - digits + 1).
    const int digits = steps.front() >= 100 ? 3 : 2;
    const int decade = static_cast<int>(std::floor(std::log10(value)));
    for (int d = decade - 1; d <= decade + 1; ++d) {
        const double scale = std::pow(10.0, d - digits + 1);
        for (const int step : steps) {
            const double candidate = step * scale;
            if (!std::isfinite(candidate) || candidate <= 0)
                continue;
            const bool same = std::fabs(candidate - value) <= kSameValue * value;
            if ((same || candidate < value) && (!near.below || candidate > *near.below))
                near.below = same ? value : candidate;
            if ((same || candidate > value) && (!near.above || candidate < *near.above))
                near.above = same ? value : candidate;
        }
    }
    return near;
}

double GatePropagationDelayNs(int vdd)
{
    const double v = std::clamp(vdd, 5, 15);
    if (v <= 10)
        return 120.0 + (v - 5.0) * (50.0 - 120.0) / 5.0;
    return 50.0 + (v - 10.0) * (35.0 - 50.0) / 5.0;
}

bool PeriodLongEnough(double f, int vdd)
{
    const double periodNs = 1e6 / f;
    return periodNs >= kMinPeriodInDelays * GatePropagationDelayNs(vdd);
}

double SeriesTolerance(ESeries series)
{
    switch (series) {
    case ESeries::E6: return 0.20;
    case ESeries::E12: return 0.10;
    case ESeries::E24: return 0.05;
    case ESeries::E96: return 0.01;
    }
    return 0;
}

std::optional<StandardPair> ClosestStandardPair(double f, double nearR, int vdd, CircuitType type,
                                                ESeries rSeries, ESeries cSeries)
{
    if (!(f > 0) || !std::isfinite(f) || !PeriodLongEnough(f, vdd))
        return std::nullopt;
    const bool nearKnown = nearR > 0 && std::isfinite(nearR);
    std::optional<StandardPair> best;
    double bestDeviation = 0;
    double bestDistance = 0;
    const std::vector<double> capacitors = SeriesValuesWithin(cSeries, kPairMinC, kPairMaxC);
    for (const double r : SeriesValuesWithin(rSeries, kPairMinR, kPairMaxR)) {
        // Distance from the calculation's R on a logarithmic scale.
        const double distance = nearKnown ? std::fabs(std::log(r / nearR)) : 0.0;
        for (const double c : capacitors) {
            const double fPair = OscillatorFrequency(r, c, vdd, type);
            if (!PeriodLongEnough(fPair, vdd))
                continue;
            const double deviation = std::fabs(fPair - f) / f;
            const bool sameDeviation = std::fabs(deviation - bestDeviation) <= kSameValue;
            const bool sameDistance = std::fabs(distance - bestDistance) <= kSameValue;
            const bool better = !best || (!sameDeviation && deviation < bestDeviation) ||
                                (sameDeviation && !sameDistance && distance < bestDistance) ||
                                (sameDeviation && sameDistance && r > best->r);
            if (better) {
                best = StandardPair{r, c, fPair, 0, 0};
                bestDeviation = deviation;
                bestDistance = distance;
            }
        }
    }
    if (!best || std::max(best->f / f, f / best->f) > kPairReach)
        return std::nullopt;
    const double tr = SeriesTolerance(rSeries);
    const double tc = SeriesTolerance(cSeries);
    best->lowest = best->f / ((1 + tr) * (1 + tc));
    best->highest = best->f / ((1 - tr) * (1 - tc));
    return best;
}

std::optional<Trimming> TrimmingFor(double r)
{
    if (!(r > 0) || !std::isfinite(r))
        return std::nullopt;
    const std::optional<double> fixed = NearestStandardValues((1 - kTrimRange) * r, ESeries::E12).below;
    if (!fixed)
        return std::nullopt;
    const double needed = (1 + kTrimRange) * r - *fixed;
    if (!(needed > 0) || !std::isfinite(needed))
        return std::nullopt;
    const double decade = std::pow(10.0, std::floor(std::log10(needed)));
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * decade >= needed * (1 - kSameValue))
            return Trimming{*fixed, step * decade};
    }
    return std::nullopt;
}

std::string StandardPartsNote(ComputedPart computed, double f, double given, int vdd, CircuitType type,
                              char decimalSeparator)
{
    const bool capacitor = computed == ComputedPart::Capacitor;
    double result = 0;
    try {
        result = capacitor ? CalcCapacitance(f, given, vdd, type) : CalcResistance(f, given, vdd, type);
    } catch (const EMathError &) {
        return {};
    }
    for (const double v : {f, given, result})
        if (!(v > 0) || !std::isfinite(v))
            return {};

    const Units &units = capacitor ? kCapacitance : kResistance;
    const char sep = decimalSeparator;
    std::string note = std::string("Standard ") + (capacitor ? "capacitors" : "resistors") + " near " +
                       WithUnit(result, units, 4, sep) + " (wanted " + WithUnit(f, kFrequency, 4, sep) + "):";
    const ESeries fitting[2] = {capacitor ? ESeries::E6 : ESeries::E24, capacitor ? ESeries::E12 : ESeries::E96};
    for (const ESeries series : fitting) {
        const Neighbours near = NearestStandardValues(result, series);
        note += std::string("\n") + SeriesName(series) + ":";
        bool first = true;
        for (const auto &part : {near.below, near.above}) {
            if (!part || (!first && near.below && *near.below == *part))
                continue;  // a standard result is listed once
            note += first ? " " : "; ";
            first = false;
            note += WithUnit(*part, units, 3, sep);
            if (const auto fs = FrequencyWith(computed, *part, given, vdd, type))
                note += " gives " + WithUnit(*fs, kFrequency, 4, sep) + " (" + Deviation(*fs, f, sep) + ")";
        }
    }

    const double r = capacitor ? given : result;
    const double c = capacitor ? result : given;
    if (r < kMinResistanceK)
        note += "\nR is below 10 kOhm: the gates' output resistance adds to it.";
    if (r > kMaxResistanceK)
        note += "\nR is above 1 MOhm: the gates' input leakage of up to 1 µA upsets it.";
    if (c < kMinCapacitanceP)
        note += "\nC is below 100 pF: about 5 pF of gate input capacitance and the board's strays add to it.";
    const bool periodLongEnough = PeriodLongEnough(f, vdd);
    if (!periodLongEnough)
        note += "\nThe period of " + WithUnit(1e6 / f, kTime, 3, sep) + " is shorter than 50 gate delays (" +
                WithUnit(kMinPeriodInDelays * GatePropagationDelayNs(vdd), kTime, 3, sep) + " at " +
                std::to_string(vdd) + " V): the gates' switching time slows the oscillator.";
    note += "\nThe real frequency of such an oscillator spreads by about 10-20 % between chips.";

    note += "\n\nClosest standard pairs for " + WithUnit(f, kFrequency, 4, sep) + ":";
    if (!periodLongEnough) {
        note += "\nnone, the wanted period is shorter than 50 gate delays.";
    } else {
        const std::pair<ESeries, ESeries> stocks[] = {{ESeries::E24, ESeries::E12}, {ESeries::E12, ESeries::E6}};
        for (const auto &[rSeries, cSeries] : stocks) {
            note += '\n';
            note += PairLines(rSeries, cSeries, ClosestStandardPair(f, r, vdd, type, rSeries, cSeries), f, sep);
        }
    }

    if (const std::optional<Trimming> trim = TrimmingFor(r))
        note += "\n\nTrimming R for the spread:\n" + WithUnit(trim->fixed, kResistance, 3, sep) +
                " fixed in series with a " + WithUnit(trim->trimmer, kResistance, 3, sep) + " trimmer covers " +
                WithUnit((1 - kTrimRange) * r, kResistance, 3, sep) + " .. " +
                WithUnit((1 + kTrimRange) * r, kResistance, 3, sep);
    return note;
}

std::string StandardPartsNote(ComputedPart computed, std::string_view fText, std::string_view givenText,
                              int vdd, CircuitType type)
{
    try {
        const double given = ParseNumber(givenText);
        const double f = ParseNumber(fText);
        return StandardPartsNote(computed, f, given, vdd, type, DecimalSeparator());
    } catch (const std::exception &) {
        return {};
    }
}

}  // namespace resonaut
