#pragma once
// Values written for reading, as the note and the timing write them: a
// number with the unit prefix that puts it in 1 ... 999, a few significant
// digits, the user's decimal separator, and the units the window shows.

#include <span>
#include <string_view>
#include <string>

namespace resonaut {

// A unit ladder: names from the smallest prefix up, and the rung of the
// field's own unit.
struct Units {
    std::span<const std::string_view> names;  // English, translated where written
    int fieldRung;
};
extern const Units kCapacitanceUnits;  // in pF
extern const Units kResistanceUnits;   // in kΩ
extern const Units kFrequencyUnits;    // in kHz
extern const Units kTimeUnits;         // in ns

// The minus sign of the words (U+2212), as against the field texts' hyphen.
inline constexpr std::string_view kMinusSign = "\u2212";

// `value` with `decimals` places, trailing zeros dropped, in `separator`.
std::string Fixed(double value, int decimals, char separator);

// A positive value in the ladder's field unit, with the prefix that puts it
// in 1 ... 999 and `digits` significant digits: "5.6 nF", "56.2 kΩ"; below
// the smallest prefix in it, "0.8259 Hz"; far beyond the prefixes,
// "5.4e−292 pF".
std::string WithUnit(double value, const Units &units, int digits, char separator);

// `value` in the prefix `like` is written in: "0.5 ms" beside "1 ms".
std::string WithUnitOf(double value, double like, const Units &units, int digits, char separator);

// A time in the prefix of the period it belongs to, so that the figures read
// side by side, and the largest prefix that keeps the period at 0.1 or more:
// "0.5 ms" and "0.25 ms" rather than "500 µs" and "250 µs".
std::string TimeText(double ns, double periodNs, char separator, int digits = 4);
// The time TimeText writes, as a number of ns: for figures that must add up
// as written.
double TimeAsWritten(double ns, double periodNs, int digits = 4);

// Volts with one decimal at most and a true minus sign: "5.6 V", "−0.6 V".
std::string Volts(double value, char separator);

// How many significant digits a typed number is written with, at least the
// usual four and at most the 15 a double always keeps: "32.768" keeps its
// five, so a clock's frequency is written as typed.
int TypedDigits(std::string_view typed);

}  // namespace resonaut
