// The two calculations on fuzzed field texts: each ends in a text, nothing,
// or one of the four named error kinds; after every result, the standard
// parts note is made from the same texts and raises nothing.
#include "core/error_kinds.h"
#include "core/number_text.h"
#include "core/oscillator.h"
#include "core/standard_parts.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::uint8_t control = data[0];
    const bool comma = control & 1;
    resonaut::SetNumberSettings(comma ? ',' : '.', comma ? ' ' : ',');
    const auto type = (control & 2) ? resonaut::CircuitType::Type2 : resonaut::CircuitType::Type1;
    const int vdd = 5 + (control >> 2) % 11;
    const std::string_view rest(reinterpret_cast<const char *>(data + 1), size - 1);
    const std::size_t split = rest.find('|');
    const std::string_view f = rest.substr(0, split);
    const std::string_view other = split == std::string_view::npos ? std::string_view() : rest.substr(split + 1);
    for (bool capacitance : {true, false}) {
        try {
            const auto result = capacitance ? resonaut::CalcCapacitanceText(f, other, vdd, type)
                                            : resonaut::CalcResistanceText(f, other, vdd, type);
            if (result) {
                const auto computed =
                    capacitance ? resonaut::ComputedPart::Capacitor : resonaut::ComputedPart::Resistor;
                try {
                    (void)resonaut::StandardPartsNote(computed, f, other, vdd, type);
                } catch (...) {
                    std::abort();  // the note must never fail a calculation that succeeded
                }
            }
        } catch (const resonaut::EConvertError &) {
        } catch (const resonaut::EZeroDivide &) {
        } catch (const resonaut::EOverflow &) {
        } catch (const resonaut::EInvalidOp &) {
        } catch (...) {
            std::abort();
        }
    }
    return 0;
}
