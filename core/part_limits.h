#pragma once
// The practical limits of a CD4011 RC oscillator: where a resistor, a
// capacitor or a frequency starts to upset the circuit, and the lines that
// warn of it, shared by the note next to a result and the timing picture.

#include <optional>
#include <string>
#include <vector>

namespace resonaut {

inline constexpr double kMinResistanceK = 10.0;     // the gates' output resistance adds to a smaller R
inline constexpr double kMaxResistanceK = 1000.0;   // input leakage up to 1 µA upsets a larger one
inline constexpr double kMinCapacitanceP = 100.0;   // about 5 pF of input capacitance and strays
inline constexpr double kMaxCapacitanceP = 1e6;     // 1 µF: above it, electrolytics are what is sold
inline constexpr double kMinPeriodInDelays = 50.0;  // the period against the gate delay

// Typical propagation delay of one gate in ns at a supply of Vdd volts: 120,
// 50 and 35 ns at 5, 10 and 15 V, linear in between.
double GatePropagationDelayNs(int vdd);

// Whether the period of frequency f (kHz) lasts at least 50 gate delays at
// Vdd; a faster oscillator is slowed by the gates' switching time.
bool PeriodLongEnough(double f, int vdd);

// A line for each limit that R (kΩ), C (pF) or the frequency f (kHz) crosses
// at Vdd; a part not known is not judged.
std::vector<std::string> LimitWarnings(std::optional<double> r, std::optional<double> c, double f, int vdd,
                                       char separator);

}  // namespace resonaut
