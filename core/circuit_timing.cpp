#include "core/circuit_timing.h"

#include "core/error_kinds.h"
#include "core/number_text.h"
#include "core/part_limits.h"
#include "core/translation.h"
#include "core/unit_text.h"

#include <cmath>

namespace resonaut {
namespace {

// One field's text as the timing reads it.
struct FieldValue {
    bool empty = true;
    bool parsed = false;  // ParseNumber took it
    double value = 0;
};

FieldValue Read(std::string_view text)
{
    FieldValue field;
    field.empty = text.empty();
    if (field.empty)
        return field;
    try {
        field.value = ParseNumber(text);
        field.parsed = true;
    } catch (const EConvertError &) {
    }
    return field;
}

// Why a field's text gives no part or frequency, or nothing when it does.
std::optional<std::string> Problem(const FieldValue &field, std::string_view name)
{
    if (field.empty)
        return FillIn(Translate("{0} is empty"), {name});
    if (!field.parsed || std::isnan(field.value))
        return FillIn(Translate("{0} is not a number"), {name});
    if (!(field.value > 0))
        return FillIn(Translate("{0} must be above zero"), {name});
    if (!std::isfinite(field.value))
        return FillIn(Translate("{0} must be a finite number"), {name});
    return std::nullopt;
}

// The node within one half period: rising from the lower clamp towards Vdd,
// or falling from the upper clamp towards 0 V, `s` ns into the half.
double HalfVoltage(const CircuitTiming &timing, bool rising, double s)
{
    const double decay = std::exp(-s / timing.tauNs);
    return rising ? timing.vdd - (timing.vdd - timing.nodeBottom()) * decay : timing.nodeTop() * decay;
}

// Whether the node rises in the half period that begins with the output
// going high (phase 0) or low (phase 1). In the three-gate circuit R1 runs to
// the output, so the node follows the output's level; in the two-gate one it
// runs to the first gate's output, the opposite level.
bool NodeRises(const CircuitTiming &timing, int phase)
{
    const bool outputHigh = phase == 0;
    return kCircuits[static_cast<std::size_t>(timing.type)].nodeFollowsOutput ? outputHigh : !outputHigh;
}

std::string SwingText(const CircuitTiming &timing, char sep)
{
    return FillIn(Translate("the timing node swings from {0} to {1} and switches at {2}"),
                  {Volts(timing.nodeBottom(), sep), Volts(timing.nodeTop(), sep), Volts(timing.threshold(), sep)});
}

}  // namespace

std::optional<CircuitTiming> TimingOf(double f, int vdd, CircuitType type)
{
    if (!(f > 0) || !std::isfinite(f))
        return std::nullopt;
    const double periodNs = 1e6 / f;
    if (!(periodNs > 0) || !std::isfinite(periodNs))
        return std::nullopt;
    CircuitTiming timing;
    timing.type = type;
    timing.vdd = vdd;
    timing.f = f;
    timing.periodNs = periodNs;
    timing.highNs = periodNs / 2;
    timing.lowNs = periodNs / 2;
    // Each half runs from a clamp to the threshold: from Vdd + 0.6 V down to
    // Vdd/2 towards 0 V, or from -0.6 V up to Vdd/2 towards Vdd; both take
    // tau * ln((Vdd + 0.6) / (Vdd / 2)).
    timing.tauNs = timing.highNs / std::log(timing.nodeTop() / timing.threshold());
    return timing;
}

TimingReading ReadTiming(std::string_view fText, std::string_view rText, std::string_view cText, int vdd,
                         CircuitType type)
{
    TimingReading reading;
    try {
        reading.anyText = !fText.empty() || !rText.empty() || !cText.empty();
        const FieldValue r = Read(rText), c = Read(cText), f = Read(fText);
        std::optional<double> rPart, cPart;
        if (r.parsed && c.parsed) {
            for (const auto &[field, name] : {std::pair{&r, "R"}, std::pair{&c, "C"}})
                if (const std::optional<std::string> problem = Problem(*field, name))
                    reading.missing.push_back(*problem);
            if (reading.missing.empty()) {
                rPart = r.value;
                cPart = c.value;
                double frequency = 0;
                try {
                    frequency = OscillatorFrequency(r.value, c.value, vdd, type);
                } catch (const EMathError &) {
                }
                reading.timing = TimingOf(frequency, vdd, type);
                if (reading.timing) {
                    reading.timing->fromParts = true;
                    reading.timing->r = r.value;
                    reading.timing->c = c.value;
                } else {
                    reading.missing.emplace_back(Translate("R and C give a frequency beyond what can be counted"));
                }
            }
        } else if (f.parsed) {
            if (const std::optional<std::string> problem = Problem(f, "F"))
                reading.missing.push_back(*problem);
            else if (!(reading.timing = TimingOf(f.value, vdd, type)))
                reading.missing.emplace_back(Translate("F gives a period beyond what can be counted"));
            else
                reading.timing->fDigits = TypedDigits(fText);
        } else {
            for (const auto &[field, name] : {std::pair{&r, "R"}, std::pair{&c, "C"}, std::pair{&f, "F"}})
                if (!field->empty)
                    if (const std::optional<std::string> problem = Problem(*field, name))
                        reading.missing.push_back(*problem);
            reading.missing.emplace_back(Translate("Type R and C, or F, to see the timing"));
        }
        if (reading.timing)
            reading.warnings = LimitWarnings(rPart, cPart, reading.timing->f, vdd, DecimalSeparator());
    } catch (const std::exception &) {
        // Reading the fields only informs: it never stops anything.
        reading.timing.reset();
        reading.missing = {std::string(Translate("The timing cannot be worked out"))};
    }
    return reading;
}

double NodeVoltageInHalf(const CircuitTiming &timing, int half, double sNs)
{
    return HalfVoltage(timing, NodeRises(timing, half % 2), sNs);
}

double NodeVoltage(const CircuitTiming &timing, double tNs)
{
    const double half = timing.periodNs / 2;
    const double halves = std::floor(tNs / half);
    const int phase = static_cast<int>(std::fmod(halves, 2.0));
    return HalfVoltage(timing, NodeRises(timing, phase), tNs - halves * half);
}

bool OutputHigh(const CircuitTiming &timing, double tNs)
{
    const double halves = std::floor(tNs / (timing.periodNs / 2));
    return std::fmod(halves, 2.0) == 0;
}

namespace {

constexpr int kPeriodDigits = 4;

// The fewest digits, from the period's own, that write the halves so that
// they add up to the period as it is written.
int HalfDigits(const CircuitTiming &timing)
{
    const double p = timing.periodNs;
    const double period = TimeAsWritten(p, p, kPeriodDigits);
    for (int digits = kPeriodDigits; digits < 15; ++digits) {
        const double sum = TimeAsWritten(
            TimeAsWritten(timing.highNs, p, digits) + TimeAsWritten(timing.lowNs, p, digits), p, kPeriodDigits);
        if (std::fabs(sum - period) <= 1e-9 * period)
            return digits;
    }
    return 15;
}

}  // namespace

std::string HighText(const CircuitTiming &timing, char sep)
{
    return TimeText(timing.highNs, timing.periodNs, sep, HalfDigits(timing));
}

std::string LowText(const CircuitTiming &timing, char sep)
{
    return TimeText(timing.lowNs, timing.periodNs, sep, HalfDigits(timing));
}

std::string PeriodText(const CircuitTiming &timing, char sep)
{
    return FillIn(
        Translate("period {0}, output high {1} and low {2}"),
        {TimeText(timing.periodNs, timing.periodNs, sep, kPeriodDigits), HighText(timing, sep), LowText(timing, sep)});
}

std::string FrequencyText(const CircuitTiming &timing, char sep)
{
    return WithUnit(timing.f, kFrequencyUnits, timing.fromParts ? 4 : timing.fDigits, sep);
}

std::string TimingInWords(const TimingReading &reading, char sep)
{
    if (!reading.anyText)
        return {};
    std::string words;
    if (const std::optional<CircuitTiming> &t = reading.timing) {
        const std::string f = FrequencyText(*t, sep);
        words = t->fromParts
                    ? FillIn(Translate("With R {0} and C {1} this circuit runs at {2}: {3}; {4}."),
                             {WithUnit(t->r, kResistanceUnits, 4, sep), WithUnit(t->c, kCapacitanceUnits, 4, sep), f,
                              PeriodText(*t, sep), SwingText(*t, sep)})
                    : FillIn(Translate("At the wanted {0} this circuit runs with {1}; {2}."),
                             {f, PeriodText(*t, sep), SwingText(*t, sep)});
    } else {
        for (const std::string &line : reading.missing)
            AppendSentence(words, EndSentence(line));
    }
    for (const std::string &warning : reading.warnings)
        AppendSentence(words, warning);
    return words;
}

}  // namespace resonaut
