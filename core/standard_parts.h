#pragma once
// Standard parts: the preferred-number series of IEC 60063, the nearest
// values around a calculated part, the frequency each would give, and the
// practical limits of a CD4011 RC oscillator. The text is what the window
// shows with a result; nothing here changes a result or raises an error.

#include "core/oscillator.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace resonaut {

enum class ESeries { E6, E12, E24, E96 };

// The series' values in one decade as IEC 60063 prints them: two significant
// digits (10 ... 82) for E6 to E24, three (100 ... 976) for E96.
std::span<const int> SeriesSteps(ESeries series);

// The standard values next to `value`: the largest at or below it and the
// smallest at or above it, across decades (both the same when `value` is a
// standard value). Nothing on a side where no finite value exists.
struct Neighbours {
    std::optional<double> below;
    std::optional<double> above;
};
Neighbours NearestStandardValues(double value, ESeries series);

// Typical propagation delay of one gate in ns at a supply of Vdd volts: 120,
// 50 and 35 ns at 5, 10 and 15 V, linear in between.
double GatePropagationDelayNs(int vdd);

enum class ComputedPart { Capacitor, Resistor };

// The note shown with a result: for the computed part, the standard values
// around it in the series that fit it (capacitors E6 and E12, resistors E24
// and E96), each with the frequency the circuit gives with it and the other
// part as given, and its deviation from the wanted frequency; a line for each
// practical limit crossed; and the spread between chips. Values carry unit
// prefixes and `decimalSeparator`. Empty when the values are no parts
// (zero, negative, not finite).
std::string StandardPartsNote(ComputedPart computed, double f, double given, int vdd, CircuitType type,
                              char decimalSeparator);

// The same from the field texts of a calculation that succeeded, with the
// current decimal separator; empty when a text does not give a part.
std::string StandardPartsNote(ComputedPart computed, std::string_view fText, std::string_view givenText,
                              int vdd, CircuitType type);

}  // namespace resonaut
