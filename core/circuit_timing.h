#pragma once
// What the circuit does with the parts in the fields: the frequency R and C
// give (or the wanted F when they are not both there), its period, how long
// the output stays high and low, and the path of the timing node, where R1
// and C1 meet at the first gate's input. The shape is the ideal gate's: the
// node jumps by Vdd at each output edge, the chip's input diodes hold it
// within 0.6 V of the rails, and it runs exponentially through R1 towards the
// far rail until it crosses Vdd/2. Its time constant is chosen so that each
// half ends at exactly T/2, as the circuit's constant says: the drawing never
// contradicts the numbers.

#include "core/oscillator.h"
#include "core/unit_text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace resonaut {

// How far beyond a rail the chip's input protection diodes let the node go.
inline constexpr double kDiodeDrop = 0.6;

struct CircuitTiming {
    CircuitType type = CircuitType::Type1;
    int vdd = 5;
    bool fromParts = false;  // from R and C; else the wanted F's own
    double r = 0;            // kΩ, when from the parts
    double c = 0;            // pF, when from the parts
    double f = 0;            // kHz
    int fDigits = 4;         // the significant digits of the wanted F as typed
    double periodNs = 0;
    double highNs = 0;  // the output at Vdd
    double lowNs = 0;   // the output at 0 V
    double tauNs = 0;   // the node's time constant in the drawing
    double nodeTop() const { return vdd + kDiodeDrop; }
    double nodeBottom() const { return -kDiodeDrop; }
    double threshold() const { return vdd / 2.0; }
};

// The timing from the fields' texts, read with ParseNumber, or why there is
// none ("R is not a number", "R must be above zero"), and the datasheet's
// limits the parts or the frequency cross. Never raises.
struct TimingReading {
    std::optional<CircuitTiming> timing;
    std::vector<std::string> missing;
    std::vector<std::string> warnings;
    bool anyText = false;  // a field holds something
};
TimingReading ReadTiming(std::string_view fText, std::string_view rText, std::string_view cText, int vdd,
                         CircuitType type);

// The timing of frequency f (kHz) at Vdd: period, equal halves and the
// node's time constant. Nothing when the period is no finite positive time.
std::optional<CircuitTiming> TimingOf(double f, int vdd, CircuitType type);

// Time 0 is a rising edge of the output. The node's voltage at time t (ns,
// within the two periods drawn, or beyond), and whether the output is high.
double NodeVoltage(const CircuitTiming &timing, double tNs);
bool OutputHigh(const CircuitTiming &timing, double tNs);
// The node's voltage `sNs` into half period `half` (0 begins at a rising
// edge), up to and including the half's end, before the next edge's jump.
double NodeVoltageInHalf(const CircuitTiming &timing, int half, double sNs);

// The times high and low in the period's prefix, with a digit more where
// needed so that their sum, rounded as the period is written, is the period:
// "12.497 µs" beside "24.99 µs", never "12.5 µs".
std::string HighText(const CircuitTiming &timing, char separator);
std::string LowText(const CircuitTiming &timing, char separator);
// "period 1 ms, output high 0.5 ms and low 0.5 ms", in the user's separator.
std::string PeriodText(const CircuitTiming &timing, char separator);
// The frequency as the timing writes it: the parts' with four significant
// digits, the wanted F with as many as were typed.
std::string FrequencyText(const CircuitTiming &timing, char separator);
// The figures in words, for screen readers: "With R 100 kΩ and C 5.4 nF this
// circuit runs at 1 kHz: period 1 ms, output high 0.5 ms and low 0.5 ms; the
// timing node swings from −0.6 V to 5.6 V and switches at 2.5 V." Empty
// when no field holds anything; else what is missing, then the warnings.
std::string TimingInWords(const TimingReading &reading, char separator);

}  // namespace resonaut
