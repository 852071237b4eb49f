#include "core/oscillator.h"

#include "core/checked_arithmetic.h"
#include "core/number_text.h"

#include <cstdint>

namespace resonaut {
namespace {

// Both calculations are one formula with the roles of R and C exchanged:
// result = K / ((F / factor) * given * 1000), each step rounded in this order.
double SolveRC(double f, double given, int vdd, CircuitType type)
{
    const double factor = SupplyFactor(vdd);
    double fn = CheckedDivide(f, factor);
    double p = CheckedMultiply(fn, given);
    p = CheckedMultiply(p, 1000.0);
    return CheckedDivide(CircuitConstant(type), p);
}

std::optional<std::string> SolveText(std::string_view fText, std::string_view givenText, int vdd, CircuitType type,
                                     std::string_view pattern)
{
    if (fText.empty())
        return std::nullopt;
    if (givenText.empty())
        return std::nullopt;
    // The given part is converted before the frequency, so with both texts bad
    // the error names the part's text.
    const double given = ParseNumber(givenText);
    const double f = ParseNumber(fText);
    return FormatNumber(pattern, SolveRC(f, given, vdd, type));
}

// The table is indexed by the type.
constexpr bool InTypeOrder()
{
    for (std::size_t i = 0; i < kCircuits.size(); ++i)
        if (static_cast<std::size_t>(kCircuits[i].type) != i)
            return false;
    return true;
}
static_assert(InTypeOrder());

}  // namespace

double CircuitConstant(CircuitType type) { return kCircuits[static_cast<std::size_t>(type)].constant; }

double SupplyFactor(int vdd)
{
    const auto d = static_cast<double>(static_cast<std::int64_t>(vdd) - 5);
    const double step = CheckedMultiply(d, 0.01);
    return CheckedAdd(step, 1.0);
}

double CalcCapacitance(double f, double r, int vdd, CircuitType type) { return SolveRC(f, r, vdd, type); }

double OscillatorFrequency(double r, double c, int vdd, CircuitType type) { return SolveRC(c, r, vdd, type); }

double CalcResistance(double f, double c, int vdd, CircuitType type) { return SolveRC(f, c, vdd, type); }

std::optional<std::string> CalcCapacitanceText(std::string_view fText, std::string_view rText, int vdd,
                                               CircuitType type)
{
    return SolveText(fText, rText, vdd, type, "##");
}

std::optional<std::string> CalcResistanceText(std::string_view fText, std::string_view cText, int vdd, CircuitType type)
{
    return SolveText(fText, cText, vdd, type, "##.##");
}

}  // namespace resonaut
