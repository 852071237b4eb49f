#pragma once
// The model of the two CD4011 NAND-gate oscillators and the two calculations
// the window offers. Units: F in kHz, R in kΩ, C in pF, Vdd in whole volts.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace resonaut {

enum class CircuitType {
    Type1,  // three gates
    Type2,  // two gates
};

// A circuit: what sets its frequency (f*R*C at 5 V, in the units above),
// and where R1 runs: to the output, so that the timing node rises while the
// output is high, or to the first gate's output, the opposite level.
struct CircuitModel {
    CircuitType type;
    double constant;
    bool nodeFollowsOutput;
};

// Every circuit, in the order the window offers them.
inline constexpr std::array<CircuitModel, 2> kCircuits{{
    {CircuitType::Type1, 5.4e8, true},   // three gates
    {CircuitType::Type2, 4.8e8, false},  // two gates
}};

// f*R*C at 5 V for a circuit: 5.4e8 (three gates) or 4.8e8 (two gates).
double CircuitConstant(CircuitType type);

// 1 + 0.01*(Vdd - 5): the same RC pair runs 1 % faster per volt above 5 V.
double SupplyFactor(int vdd);

// C in pF for frequency f and resistance r; raises the arithmetic errors.
double CalcCapacitance(double f, double r, int vdd, CircuitType type);

// R in kΩ for frequency f and capacitance c; raises the arithmetic errors.
double CalcResistance(double f, double c, int vdd, CircuitType type);

// The frequency in kHz that resistance r and capacitance c give at Vdd. The
// model fixes f*R*C, so this is the same formula with F and C exchanged.
double OscillatorFrequency(double r, double c, int vdd, CircuitType type);

// One "Calculate C" from field texts: nothing when a text is empty, else the
// C field's text ("##"). Raises the conversion and arithmetic errors.
std::optional<std::string> CalcCapacitanceText(std::string_view fText, std::string_view rText, int vdd,
                                               CircuitType type);

// One "Calculate R" from field texts: nothing when a text is empty, else the
// R field's text ("##.##").
std::optional<std::string> CalcResistanceText(std::string_view fText, std::string_view cText, int vdd,
                                              CircuitType type);

}  // namespace resonaut
