#pragma once
// Standard parts: the preferred-number series of IEC 60063, the nearest
// values around a calculated part, the frequency each would give, the best
// pairs and the trimmer, and the note that says it all with the warnings of
// the oscillator's limits (part_limits.h). The text is what the window shows
// with a result; nothing here changes a result or raises an error.

#include "core/oscillator.h"
#include "core/part_limits.h"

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

// The tolerance a part of the series is sold with: E6 20 %, E12 10 %, E24
// 5 %, E96 1 %, as a fraction.
double SeriesTolerance(ESeries series);

// A resistor and a capacitor chosen together from two series, and the
// frequencies they give at the type and supply they were chosen for.
struct StandardPair {
    double r = 0;        // kΩ
    double c = 0;        // pF
    double f = 0;        // kHz, with both parts at their value
    double lowest = 0;   // kHz, both parts at the top of their tolerance
    double highest = 0;  // kHz, both parts at the bottom
};

// The pair with R from `rSeries` in 10 kΩ .. 1 MΩ and C from `cSeries`
// in 100 pF .. 10 µF whose frequency comes closest to f, leaving out pairs
// whose period is shorter than 50 gate delays. Deviations within 1e-9 of
// each other count as equal; then the R nearest to `nearR` on a logarithmic
// scale wins, then the larger R. Nothing when f itself breaks the period
// rule, or no pair comes within a factor of 2 of it.
std::optional<StandardPair> ClosestStandardPair(double f, double nearR, int vdd, CircuitType type, ESeries rSeries,
                                                ESeries cSeries);

// A fixed resistor and a trimmer in series that cover r ± 20 % (the spread
// between chips): the largest E24 value not above 0.8 r, and the smallest
// trimmer of 1, 2 or 5 times a power of ten not below 1.2 r less the fixed
// one (for about 1 MΩ, 750 kΩ with 500 kΩ). Both in kΩ; nothing when r is
// no part.
struct Trimming {
    double fixed = 0;
    double trimmer = 0;
};
std::optional<Trimming> TrimmingFor(double r);

enum class ComputedPart { Capacitor, Resistor };

// How a note writes what it shares with a text around it.
struct NoteStyle {
    // The wanted F's significant digits, as typed (TypedDigits).
    int wantedDigits = 4;
    // The text gives the timing of the parts as they stand, with their
    // warnings: the note leaves out its own warnings and its closing timing.
    bool besidePartsTiming = false;
};

// The note shown with a result: for the computed part, the standard values
// around it in the series that fit it (capacitors E6 and E12, resistors E24
// and E96), each with the frequency the circuit gives with it and the other
// part as given, and its deviation from the wanted frequency; a line for each
// practical limit crossed; the spread between chips; the closest standard
// pairs for f, with the range their tolerances allow; and the fixed resistor
// and trimmer for the R of the calculation; last, the period and the times
// high and low at the wanted F. Values carry unit prefixes and
// `decimalSeparator`. Only parts one can buy are listed (capacitors of 1 pF
// to 10000 µF, resistors of 1 Ω to 22 MΩ): for a result beyond them, a
// sentence says that no standard part fits. For a result no part can be
// (from a negative F or part, or one that rounds to nothing in the field), a
// line that says why; empty when the result is not a number.
std::string StandardPartsNote(ComputedPart computed, double f, double given, int vdd, CircuitType type,
                              char decimalSeparator, NoteStyle style = {});

// The same from the field texts of a calculation that succeeded, with the
// current decimal separator and the wanted F's digits as typed; empty when a
// text does not give a part.
std::string StandardPartsNote(ComputedPart computed, std::string_view fText, std::string_view givenText, int vdd,
                              CircuitType type, bool besidePartsTiming = false);

}  // namespace resonaut
