#include "core/part_limits.h"

#include "core/translation.h"
#include "core/unit_text.h"

#include <algorithm>

namespace resonaut {

double GatePropagationDelayNs(int vdd)
{
    // A supply outside 5 to 15 V takes the delay of the nearer end; 12 V gives 50 - 2 * 15 / 5 =
    // 44 ns.
    const double v = std::clamp(vdd, 5, 15);
    if (v <= 10)
        return 120.0 + (v - 5.0) * (50.0 - 120.0) / 5.0;
    return 50.0 + (v - 10.0) * (35.0 - 50.0) / 5.0;
}

bool PeriodLongEnough(double f, int vdd)
{
    // With f in kHz this is in ns. At 5 V the threshold is 50 * 120 = 6000 ns, about 166.7 kHz.
    const double periodNs = 1e6 / f;
    return periodNs >= kMinPeriodInDelays * GatePropagationDelayNs(vdd);
}

std::vector<std::string> LimitWarnings(std::optional<double> r, std::optional<double> c, double f, int vdd, char sep)
{
    std::vector<std::string> lines;
    if (r && *r < kMinResistanceK)
        lines.emplace_back(Translate("R is below 10 kΩ: the gates' output resistance adds to it."));
    if (r && *r > kMaxResistanceK)
        lines.emplace_back(Translate("R is above 1 MΩ: the gates' input leakage of up to 1 µA upsets it."));
    if (c && *c < kMinCapacitanceP)
        lines.emplace_back(
            Translate("C is below 100 pF: about 5 pF of gate input capacitance and the board's strays add to it."));
    // The node swings beyond both rails (see the timing): a polarised part
    // would be driven backwards every period.
    if (c && *c > kMaxCapacitanceP)
        lines.emplace_back(
            Translate("C is above 1 µF: the timing node swings to both sides of the capacitor, so it "
                      "must be a film or ceramic part, never an electrolytic."));
    // Both times in the prefix and digits the timing writes the period in, so
    // that a text holding both reads one figure for the period.
    if (f > 0 && !PeriodLongEnough(f, vdd)) {
        const double periodNs = 1e6 / f;
        lines.push_back(
            FillIn(Translate("The period of {0} is shorter than 50 gate delays ({1} at {2} V): the gates' "
                             "switching time slows the oscillator."),
                   {TimeText(periodNs, periodNs, sep),
                    TimeText(kMinPeriodInDelays * GatePropagationDelayNs(vdd), periodNs, sep), std::to_string(vdd)}));
    }
    return lines;
}

}  // namespace resonaut
