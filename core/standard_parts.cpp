/*
 * Turns a calculated resistor or capacitor into a text about parts one can buy. The text overload
 * parses the fields and hands over to the numeric one, which repeats the calculation and stops
 * early where no part can fit. Otherwise it joins the neighbours in the preferred series, the
 * limit warnings, the closest R and C pairs, a trimming proposal and the timing into one note. The
 * helpers keep no state between calls and work in kΩ, pF and kHz; units and digits enter only when
 * a line is written.
 */
#include "core/standard_parts.h"

#include "core/error_kinds.h"
#include "core/circuit_timing.h"
#include "core/number_text.h"
#include "core/translation.h"
#include "core/unit_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace resonaut {
namespace {

// IEC 60063 preferred numbers, one decade each.
constexpr int kE6[] = {10, 15, 22, 33, 47, 68};
constexpr int kE12[] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr int kE24[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
// The steps have three digits here and two in the other series. The code tells them apart by
// whether the first step is at least 100, so a series must start at 10 or 100 and stay ascending.
constexpr int kE96[] = {100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
                        147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
                        215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
                        316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
                        464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
                        681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

// A value counts as standard when it is within this ratio of one: the field
// texts carry at most 17 digits and the series three.
constexpr double kSameValue = 1e-9;

// Where the pair search draws its parts from: the resistors and capacitors
// that make a sound oscillator (kΩ, pF). A pair that misses the wanted
// frequency by more than a factor of 2 answers nothing.
constexpr double kPairMinR = kMinResistanceK;
constexpr double kPairMaxR = kMaxResistanceK;
constexpr double kPairMinC = kMinCapacitanceP;
constexpr double kPairMaxC = 1e7;  // 10 µF
constexpr double kPairReach = 2.0;

// The chips spread by 10-20 %; a trimmed R covers this much either way.
constexpr double kTrimRange = 0.2;

// The standard parts one can buy (pF, kΩ): a value of a series beyond them
// is no part.
constexpr double kStockMinC = 1.0;   // 1 pF
constexpr double kStockMaxC = 1e10;  // 10000 µF
constexpr double kStockMinR = 1e-3;  // 1 Ω
constexpr double kStockMaxR = 22e3;  // 22 MΩ

// Both ends belong to the stock. The relative slack admits an end value that comes out a rounding
// error off when built as step times power of ten, while 22.1 MΩ, about 0.5 % above the top, stays
// out.
bool InStock(double value, bool capacitor)
{
    const double low = capacitor ? kStockMinC : kStockMinR;
    const double high = capacitor ? kStockMaxC : kStockMaxR;
    return value >= low * (1 - kSameValue) && value <= high * (1 + kSameValue);
}

// "+14.9 %", "−3.6 %", "0 %", with the words' minus sign.
std::string Deviation(double frequency, double wanted, char separator)
{
    const double percent = (frequency - wanted) / wanted * 100.0;
    // Rounding to tenths comes before the sign is chosen, so that a deviation of -0.04 % becomes
    // zero and prints as "0 %" instead of a signed zero.
    const double rounded = std::round(percent * 10.0) / 10.0;
    if (rounded == 0.0)
        return "0 %";
    const std::string sign = rounded > 0 ? std::string("+") : std::string(kMinusSign);
    return sign + Fixed(std::fabs(rounded), 1, separator) + " %";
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
    // The candidate takes the place of the computed part, and the given part keeps its own,
    // because OscillatorFrequency expects R before C. An arithmetic error counts as no frequency,
    // so one failing candidate does not end the whole note.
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
    // Both bounds must be above zero for the logarithm. For 100 to 1e7 pF the decades run from 2
    // to 7; in E12 the scale in decade 2 is 10^(2-2+1) = 10, so step 10 gives 100 pF, and decade 7
    // adds only 1e7.
    const int first = static_cast<int>(std::floor(std::log10(low)));
    const int last = static_cast<int>(std::floor(std::log10(high)));
    for (int decade = first; decade <= last; ++decade) {
        const double scale = std::pow(10.0, decade - digits + 1);
        for (const int step : steps) {
            const double value = step * scale;
            // The first and last decades usually reach past the bounds, so each value is tested.
            // The slack keeps a bound that is itself a standard value from being lost to rounding.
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

// "E24 × E12: 200 kΩ with 2.7 nF gives 1 kHz (0 %)" and, indented below,
// the range the parts' tolerances allow.
std::string PairLines(ESeries rSeries, ESeries cSeries, const std::optional<StandardPair> &pair, double f,
                      const std::string &wanted, char sep)
{
    const std::string stock = std::string(SeriesName(rSeries)) + " × " + SeriesName(cSeries) + ": ";
    // StandardPartsNote calls this only when the wanted period is long enough, so a missing pair
    // means here that the search found none near enough.
    if (!pair)
        return stock + FillIn(Translate("none within a factor of 2 of {0}"), {wanted});
    return stock +
           FillIn(Translate("{0} with {1} gives {2} ({3})"),
                  {WithUnit(pair->r, kResistanceUnits, 3, sep), WithUnit(pair->c, kCapacitanceUnits, 3, sep),
                   WithUnit(pair->f, kFrequencyUnits, 4, sep), Deviation(pair->f, f, sep)}) +
           "\n    " +
           FillIn(Translate("with {0} and {1} parts: {2} .. {3}"),
                  {SeriesPercent(rSeries, sep), SeriesPercent(cSeries, sep),
                   WithUnit(pair->lowest, kFrequencyUnits, 4, sep), WithUnit(pair->highest, kFrequencyUnits, 4, sep)});
}

}  // namespace

// The spans point into constant tables with static lifetime, so they may be kept. Callers read
// front() without testing for an empty span, so a new series needs a non-empty table here, and its
// entries in SeriesName and SeriesTolerance as well.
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

// Keeps the largest candidate below the value and the smallest above it. The scan goes beyond the
// value's own decade because the upper neighbour can lie in the next one: for 95 in E24 the
// neighbours are 91 and 100.
Neighbours NearestStandardValues(double value, ESeries series)
{
    Neighbours near;
    // Written as a negated comparison so that NaN is refused along with zero and negative values;
    // both neighbours then stay empty.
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
            // Near the ends of the double range the scale of a neighbouring decade can become
            // infinite or zero. Such candidates are skipped, which can leave one side empty.
            if (!std::isfinite(candidate) || candidate <= 0)
                continue;
            // A value within the ratio of a step is its own neighbour on both sides, stored as the
            // value and not as the candidate. The two sides are then exactly equal, which the note
            // relies on to list the part once.
            const bool same = std::fabs(candidate - value) <= kSameValue * value;
            if ((same || candidate < value) && (!near.below || candidate > *near.below))
                near.below = same ? value : candidate;
            if ((same || candidate > value) && (!near.above || candidate < *near.above))
                near.above = same ? value : candidate;
        }
    }
    return near;
}

// Fractions, not percentages: ClosestStandardPair builds its factors 1 + t and 1 - t from them,
// and SeriesPercent multiplies by 100 for display.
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

// Tries each resistor with each capacitor in the pair ranges. The smallest frequency deviation
// wins, then the R nearest to nearR, then the larger R.
std::optional<StandardPair> ClosestStandardPair(double f, double nearR, int vdd, CircuitType type, ESeries rSeries,
                                                ESeries cSeries)
{
    if (!(f > 0) || !std::isfinite(f) || !PeriodLongEnough(f, vdd))
        return std::nullopt;
    // Without a usable nearR each distance is zero, so equal deviations are settled by the larger
    // R alone.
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
            // The pair's own frequency is tested as well, since a wanted frequency just inside the
            // gate limit can have a nearest pair just outside it.
            if (!PeriodLongEnough(fPair, vdd))
                continue;
            const double deviation = std::fabs(fPair - f) / f;
            // Pairs with the same product, such as 100 kΩ with 1000 pF and 10 kΩ with 10000 pF,
            // give the same frequency up to rounding. The slack makes them a tie, so that the
            // distance decides and not the last bit.
            const bool sameDeviation = std::fabs(deviation - bestDeviation) <= kSameValue;
            const bool sameDistance = std::fabs(distance - bestDistance) <= kSameValue;
            // The test for an empty best must stay first: it accepts the first pair and guards the
            // reading of best->r. With nearR at 80 kΩ, the logarithmic distance is 0.22 for 100 kΩ
            // and 2.08 for 10 kΩ, so 100 kΩ wins a tie.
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
    // The ratio is taken both ways because the relative deviation of a slow pair stays below 1.
    // For a wanted 1 kHz, a pair giving 0.4 kHz deviates by only 60 % but is off by a factor of
    // 2.5, and is dropped.
    if (!best || std::max(best->f / f, f / best->f) > kPairReach)
        return std::nullopt;
    const double tr = SeriesTolerance(rSeries);
    const double tc = SeriesTolerance(cSeries);
    // Frequency falls as R and C rise, so both parts at their upper tolerance give the lowest
    // value. With E24 and E12 parts the range runs from f / (1.05 * 1.10), about 0.87 f, to f /
    // (0.95 * 0.90), about 1.17 f.
    best->lowest = best->f / ((1 + tr) * (1 + tc));
    best->highest = best->f / ((1 - tr) * (1 - tc));
    return best;
}

// Splits R into a fixed resistor at or below the low end of the range and a trimmer reaching at
// least the high end. For 100 kΩ the low end is 80, the E24 value below it 75, the need 120 - 75 =
// 45, and the trimmer 50 kΩ.
std::optional<Trimming> TrimmingFor(double r)
{
    if (!(r > 0) || !std::isfinite(r))
        return std::nullopt;
    // The finer series puts the fixed part nearer the low end, so the trimmer
    // is smaller and its reach strays least beyond the range, and beyond the
    // limits the note warns of.
    const std::optional<double> fixed = NearestStandardValues((1 - kTrimRange) * r, ESeries::E24).below;
    if (!fixed)
        return std::nullopt;
    // Measured from the fixed part actually chosen and not from the low end, so that the gap left
    // by rounding down to a standard value is covered too. The product can overflow for a huge R,
    // which the next test catches.
    const double needed = (1 + kTrimRange) * r - *fixed;
    if (!(needed > 0) || !std::isfinite(needed))
        return std::nullopt;
    const double decade = std::pow(10.0, std::floor(std::log10(needed)));
    // Trimmers come in steps of 1, 2 and 5; the 10 is the first step of the next decade, for needs
    // above five times the decade: 60 kΩ takes a 100 kΩ trimmer.
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * decade >= needed * (1 - kSameValue))
            return Trimming{*fixed, step * decade};
    }
    return std::nullopt;
}

namespace {

// Why no part fits a result the calculation wrote, or nothing when one can.
std::optional<std::string> NoPartFits(bool capacitor, double f, double given, double result, char sep)
{
    // The negated comparisons also catch a NaN in F or in the given part. The caller has already
    // sorted out a NaN result.
    if (!(f > 0) || !(given > 0) || result < 0)
        return std::string(capacitor
                               ? Translate("No capacitor fits this result: F and R must both be above zero, and a "
                                           "text pasted with a sign makes one of them negative.")
                               : Translate("No resistor fits this result: F and C must both be above zero, and a "
                                           "text pasted with a sign makes one of them negative."));
    // What the result field can show: whole picofarads, hundredths of a kΩ.
    const double smallest = capacitor ? 0.5 : 0.005;
    // The threshold is half of the last place the field shows, so 0.3 pF or 0.004 kΩ ends here
    // instead of going on to the series search.
    if (result < smallest) {
        const Units &units = capacitor ? kCapacitanceUnits : kResistanceUnits;
        const std::string value =
            result > 0 ? WithUnit(result, units, 3, sep)
                       : "0 " + std::string(Translate(units.names[static_cast<std::size_t>(units.fieldRung)]));
        return FillIn(capacitor
                          ? Translate("No capacitor fits this result: {0} rounds to nothing in whole picofarads.")
                          : Translate("No resistor fits this result: {0} rounds to nothing in hundredths of a kΩ."),
                      {value});
    }
    return std::nullopt;
}

}  // namespace

// The note is empty when the calculation raises an arithmetic error or yields NaN. A result for
// which no part fits gets the reason as its whole text, while one merely outside the stock loses
// only its list of neighbours and keeps the later sections.
std::string StandardPartsNote(ComputedPart computed, double f, double given, int vdd, CircuitType type,
                              char decimalSeparator, NoteStyle style)
{
    const bool capacitor = computed == ComputedPart::Capacitor;
    double result = 0;
    try {
        result = capacitor ? CalcCapacitance(f, given, vdd, type) : CalcResistance(f, given, vdd, type);
    } catch (const EMathError &) {
        return {};
    }
    if (std::isnan(result))
        return {};
    const char sep = decimalSeparator;
    if (const std::optional<std::string> why = NoPartFits(capacitor, f, given, result, sep))
        return *why;

    const Units &units = capacitor ? kCapacitanceUnits : kResistanceUnits;
    const std::string wanted = WithUnit(f, kFrequencyUnits, style.wantedDigits, sep);
    // The coarser series comes first and sets the order of the lines. For 5400 pF, E6 offers 4700
    // and 6800 pF, and E12 narrows that to 4700 and 5600 pF.
    const ESeries fitting[2] = {capacitor ? ESeries::E6 : ESeries::E24, capacitor ? ESeries::E12 : ESeries::E96};
    std::string note;
    if (!InStock(result, capacitor)) {
        // Far beyond the stock the series go on, but no one makes those parts.
        note = FillIn(
            capacitor ? Translate("No standard capacitor fits {0} (wanted {1}): standard capacitors run from "
                                  "{2} to {3}.")
                      : Translate("No standard resistor fits {0} (wanted {1}): standard resistors run from "
                                  "{2} to {3}."),
            {WithUnit(result, units, 4, sep), wanted, WithUnit(capacitor ? kStockMinC : kStockMinR, units, 3, sep),
             // "10000 µF", as the largest capacitors are labelled
             capacitor ? WithUnitOf(kStockMaxC, 1e6, units, 3, sep) : WithUnit(kStockMaxR, units, 3, sep)});
    } else {
        note = FillIn(capacitor ? Translate("Standard capacitors near {0} (wanted {1}):")
                                : Translate("Standard resistors near {0} (wanted {1}):"),
                      {WithUnit(result, units, 4, sep), wanted});
        for (const ESeries series : fitting) {
            const Neighbours near = NearestStandardValues(result, series);
            note += std::string("\n") + SeriesName(series) + ":";
            bool first = true;
            for (const auto &part : {near.below, near.above}) {
                // The test of first is needed because the lower neighbour always equals itself;
                // without it that part would be skipped on its own turn.
                if (!part || (!first && near.below && *near.below == *part))
                    continue;  // a standard result is listed once
                if (!InStock(*part, capacitor))
                    continue;  // E96's 22.1 MΩ, above the largest resistor
                // The flag changes only once a part is written, so a neighbour left out for being
                // beyond the stock leaves no stray semicolon.
                note += first ? " " : "; ";
                first = false;
                const std::string value = WithUnit(*part, units, 3, sep);
                // A candidate whose frequency cannot be calculated is still listed, by its value
                // alone.
                if (const auto fs = FrequencyWith(computed, *part, given, vdd, type))
                    note += FillIn(Translate("{0} gives {1} ({2})"),
                                   {value, WithUnit(*fs, kFrequencyUnits, 4, sep), Deviation(*fs, f, sep)});
                else
                    note += value;
            }
        }
    }

    // From here on the two parts are known by kind, whichever was calculated. The calculated one
    // is the full result and not the rounded text of its field; r also serves the pair search as
    // nearR and is the centre of the trimming range.
    const double r = capacitor ? given : result;
    const double c = capacitor ? result : given;
    // Beside the parts' timing, its warnings stand for these.
    if (!style.besidePartsTiming)
        for (const std::string &warning : LimitWarnings(r, c, f, vdd, sep))
            note += "\n" + warning;
    note += "\n";
    note += Translate("The real frequency of such an oscillator spreads by about 10-20 % between chips.");

    note += "\n\n" + FillIn(Translate("Closest standard pairs for {0}:"), {wanted});
    // ClosestStandardPair would refuse such a frequency too, but PairLines would then blame the
    // factor of 2, so the true reason is written here.
    if (!PeriodLongEnough(f, vdd)) {
        note += "\n";
        note += Translate("none, the wanted period is shorter than 50 gate delays.");
    } else {
        // The finer stock comes first, and in both stocks the resistors are from a finer series
        // than the capacitors.
        const std::pair<ESeries, ESeries> stocks[] = {{ESeries::E24, ESeries::E12}, {ESeries::E12, ESeries::E6}};
        for (const auto &[rSeries, cSeries] : stocks) {
            note += '\n';
            note += PairLines(rSeries, cSeries, ClosestStandardPair(f, r, vdd, type, rSeries, cSeries), f, wanted, sep);
        }
    }

    // A fixed part or a trimmer beyond the stock is no part either.
    const std::optional<Trimming> trim = TrimmingFor(r);
    // Both parts are judged as resistors. For an R of 30 MΩ the fixed part would be 24 MΩ, above
    // the largest one in stock, so the whole section is left out.
    if (trim && InStock(trim->fixed, false) && InStock(trim->trimmer, false))
        note +=
            "\n\n" + std::string(Translate("Trimming R for the spread:")) + "\n" +
            FillIn(Translate("{0} fixed in series with a {1} trimmer covers {2} .. {3}"),
                   {WithUnit(trim->fixed, kResistanceUnits, 3, sep), WithUnit(trim->trimmer, kResistanceUnits, 3, sep),
                    WithUnit((1 - kTrimRange) * r, kResistanceUnits, 3, sep),
                    WithUnit((1 + kTrimRange) * r, kResistanceUnits, 3, sep)});

    // Beside the parts' timing, a second timing for the wanted F would give
    // the period twice, in two figures.
    if (!style.besidePartsTiming)
        if (const std::optional<CircuitTiming> timing = TimingOf(f, vdd, type))
            note +=
                "\n\n" + FillIn(Translate("The timing at the wanted {0}: {1}."), {wanted, PeriodText(*timing, sep)});
    return note;
}

// Any standard exception between parsing and formatting gives an empty note and does not reach the
// caller. The numeric overload by itself catches only arithmetic errors, and only around the main
// calculation and the single candidates.
std::string StandardPartsNote(ComputedPart computed, std::string_view fText, std::string_view givenText, int vdd,
                              CircuitType type, bool besidePartsTiming)
{
    try {
        const double given = ParseNumber(givenText);
        const double f = ParseNumber(fText);
        // The digits typed for F set how the wanted frequency is written, so the note repeats it
        // with the precision the user gave.
        return StandardPartsNote(computed, f, given, vdd, type, DecimalSeparator(),
                                 NoteStyle{TypedDigits(fText), besidePartsTiming});
    } catch (const std::exception &) {
        return {};
    }
}

}  // namespace resonaut
