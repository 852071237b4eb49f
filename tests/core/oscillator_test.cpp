/*
 * Checks the oscillator calculations at three levels: the circuit constants and supply factor, the
 * numeric results, and the functions that take and return field texts. The text functions parse
 * both inputs under the current separators, calculate, and format the result; an empty input gives
 * no value, and bad text or faulty arithmetic raises an exception. Since the separators are shared
 * state, the fixtures set them before each test. The fault table runs through both the capacitance
 * and the resistance calculation.
 */
#include "core/error_kinds.h"
#include "core/number_text.h"
#include "core/oscillator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeinfo>

using resonaut::CalcCapacitanceText;
using resonaut::CalcResistanceText;
using resonaut::CircuitType;

namespace {

class OscillatorTest : public testing::Test {
protected:
    // Runs before every test, so the comma test below can change the separators without restoring
    // them.
    void SetUp() override { resonaut::SetNumberSettings('.', ','); }
};

TEST_F(OscillatorTest, ModelConstants)
{
    EXPECT_EQ(resonaut::CircuitConstant(CircuitType::Type1), 5.4e8);
    EXPECT_EQ(resonaut::CircuitConstant(CircuitType::Type2), 4.8e8);
    EXPECT_EQ(resonaut::SupplyFactor(5), 1.0);
    // The expected value is written with the same operations, (Vdd - 5) * 0.01 + 1, because exact
    // equality would notice a different rounding.
    EXPECT_EQ(resonaut::SupplyFactor(15), 10 * 0.01 + 1.0);
    EXPECT_EQ(resonaut::SupplyFactor(12), 7 * 0.01 + 1.0);
}

TEST_F(OscillatorTest, ValuesInTheWrittenOrderOfOperations)
{
    // The constant is divided by f / factor * R * 1000. At 5 V the factor is 1, so 5.4e8 / (1 *
    // 100 * 1000) = 5400; at 15 V it is 1.1 and the result grows to 5940.
    EXPECT_EQ(resonaut::CalcCapacitance(1, 100, 5, CircuitType::Type1), 5400.0);
    EXPECT_EQ(resonaut::CalcCapacitance(1, 100, 15, CircuitType::Type1), 5940.0);
    // Mathematically this is 57.78. The expected last digits come from the order of the
    // floating-point operations, so regrouping the formula can break the equality even though the
    // formatted text stays "57.78".
    EXPECT_EQ(resonaut::CalcResistance(10, 1000, 12, CircuitType::Type1), 57.779999999999994);
}

struct TextCase {
    // Becomes the test's name, so it needs to be unique in its table and made of letters, digits
    // and underscores.
    const char *name;
    bool capacitance;  // "Calculate C", else "Calculate R"
    // The second text is the known part: the resistance when C is calculated, the capacitance when
    // R is.
    std::string f, given;
    int vdd;
    CircuitType type;
    // No value means that an input was empty. That differs from an empty string, which is a
    // formatted result of zero, as when both inputs are infinite.
    std::optional<std::string> expected;
};

class CalcTextTest : public testing::TestWithParam<TextCase> {
protected:
    void SetUp() override { resonaut::SetNumberSettings('.', ','); }
};

// Emptiness is tested ahead of conversion: an empty field beside "abc" gives no value instead of
// an error. A traced row: 3.3, 47 and 9 V have the factor 1.04, so 5.4e8 / (3.3 / 1.04 * 47 *
// 1000) is about 3620.9, shown as "3621".
TEST_P(CalcTextTest, GivesTheFieldText)
{
    const TextCase &c = GetParam();
    const auto text = c.capacitance ? CalcCapacitanceText(c.f, c.given, c.vdd, c.type)
                                    : CalcResistanceText(c.f, c.given, c.vdd, c.type);
    EXPECT_EQ(text, c.expected);
}

constexpr auto T1 = CircuitType::Type1;
constexpr auto T2 = CircuitType::Type2;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Examples, CalcTextTest, testing::Values(
    TextCase{"C_type1_5V", true, "1", "100", 5, T1, "5400"},
    TextCase{"C_type2_5V", true, "1", "100", 5, T2, "4800"},
    TextCase{"C_type1_15V", true, "1", "100", 15, T1, "5940"},
    TextCase{"C_type2_15V", true, "1", "100", 15, T2, "5280"},
    TextCase{"R_type1_5V", false, "10", "1000", 5, T1, "54"},
    TextCase{"R_type2_5V", false, "10", "1000", 5, T2, "48"},
    TextCase{"R_type1_12V", false, "10", "1000", 12, T1, "57.78"},
    TextCase{"R_type2_12V", false, "10", "1000", 12, T2, "51.36"},
    TextCase{"C_3k3_47_9V", true, "3.3", "47", 9, T1, "3621"},
    TextCase{"C_half_220_type2", true, "0.5", "220", 5, T2, "4364"},
    TextCase{"R_back_from_5400", false, "1", "5400", 5, T1, "100"},
    TextCase{"empty_f", true, "", "100", 5, T1, std::nullopt},
    TextCase{"empty_f_bad_r", true, "", "abc", 5, T1, std::nullopt},
    TextCase{"empty_r_bad_f", true, "abc", "", 5, T1, std::nullopt},
    TextCase{"empty_c_bad_f", false, "abc", "", 5, T1, std::nullopt},
    TextCase{"both_infinite", true, "inf", "inf", 5, T1, ""},
    TextCase{"negative_pasted", true, "-1", "100", 5, T1, "-5400"}),
    [](const auto &p) { return std::string(p.param.name); });
// clang-format on

TEST_F(OscillatorTest, CommaSeparatorInResults)
{
    resonaut::SetNumberSettings(',', ' ');
    EXPECT_EQ(CalcResistanceText("10", "1000", 12, T1), "57,78");
    EXPECT_EQ(CalcCapacitanceText("3,3", "47", 9, T1), "3621");
    // A lone separator parses as zero, so the failure is a division by zero and not a conversion
    // error.
    EXPECT_THROW(CalcCapacitanceText(",", "47", 5, T1), resonaut::EZeroDivide);
}

// The part's text is converted before the frequency's.
TEST_F(OscillatorTest, BothTextsBadNamesThePartsText)
{
    try {
        CalcCapacitanceText("x1", "y2", 5, T1);
        FAIL();
    } catch (const resonaut::EConvertError &e) {
        EXPECT_STREQ(e.what(), "\"y2\" is an invalid float");
    }
    try {
        CalcResistanceText("x1", "   ", 5, T1);
        FAIL();
    } catch (const resonaut::EConvertError &e) {
        // The message quotes the text as entered, with its blanks, not a trimmed copy.
        EXPECT_STREQ(e.what(), "\"   \" is an invalid float");
    }
}

// Every row of the table of arithmetic outcomes, for both calculations.
enum class Fault { ZeroDivide, Overflow, InvalidOp, FormatInvalidOp };

struct FaultCase {
    const char *name;
    std::string f, given;
    Fault fault;
};

class ArithmeticFaultTest : public testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override { resonaut::SetNumberSettings('.', ','); }
};

// Runs the same two texts through both calculations, which works because the second text enters
// both formulas in the same place. ADD_FAILURE does not leave the function, so a failure for the
// capacitance still lets the resistance run. The handler for Kind has to precede the one for
// std::exception, which would otherwise catch it too.
template <typename Kind>
void ExpectRaises(const FaultCase &c, const char *message)
{
    for (bool capacitance : {true, false}) {
        try {
            if (capacitance)
                CalcCapacitanceText(c.f, c.given, 5, T1);
            else
                CalcResistanceText(c.f, c.given, 5, T1);
            ADD_FAILURE() << "no error";
        } catch (const Kind &e) {
            EXPECT_STREQ(e.what(), message);
            // Callers may catch the common base class, so the object must also be an EMathError.
            EXPECT_NE(dynamic_cast<const resonaut::EMathError *>(&e), nullptr);
        } catch (const std::exception &e) {
            ADD_FAILURE() << "wrong kind " << typeid(e).name() << ": " << e.what();
        }
    }
}

// The order of steps decides the kind. 1e200 and 1e106 multiply to a finite 1e306, and the factor
// 1000 then overflows. 1e-200 squared underflows to zero and gives a zero divide, while 1e-160
// squared stays above zero and the quotient overflows.
TEST_P(ArithmeticFaultTest, RaisesTheNamedKind)
{
    const FaultCase &c = GetParam();
    switch (c.fault) {
    case Fault::ZeroDivide: ExpectRaises<resonaut::EZeroDivide>(c, "Floating point division by zero"); break;
    case Fault::Overflow: ExpectRaises<resonaut::EOverflow>(c, "Floating point overflow"); break;
    // Both cases raise the same class and message. They stay apart in the table because infinity
    // times zero is invalid in the calculation, whereas a NaN input gets through it and is refused
    // by FormatNumber.
    case Fault::InvalidOp:
    case Fault::FormatInvalidOp: ExpectRaises<resonaut::EInvalidOp>(c, "Invalid floating point operation"); break;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ArithmeticFaultTest, testing::Values(
    FaultCase{"zero_f", "0", "100", Fault::ZeroDivide},
    FaultCase{"zero_given", "1", "0", Fault::ZeroDivide},
    FaultCase{"negative_zero", "-0", "100", Fault::ZeroDivide},
    FaultCase{"e5", "e5", "100", Fault::ZeroDivide},
    FaultCase{"lone_separator", ".", "100", Fault::ZeroDivide},
    FaultCase{"product_overflows", "1e200", "1e200", Fault::Overflow},
    FaultCase{"times_1000_overflows", "1e200", "1e106", Fault::Overflow},
    FaultCase{"subnormal_product", "1e-160", "1e-160", Fault::Overflow},
    FaultCase{"product_underflows", "1e-200", "1e-200", Fault::ZeroDivide},
    FaultCase{"inf_times_zero", "inf", "0", Fault::InvalidOp},
    FaultCase{"zero_times_minus_inf", "0", "-inf", Fault::InvalidOp},
    FaultCase{"nan_f", "nan", "100", Fault::FormatInvalidOp},
    FaultCase{"nan_given", "1", "nan", Fault::FormatInvalidOp},
    FaultCase{"nan_and_zero", "nan", "0", Fault::FormatInvalidOp}),
    [](const auto &p) { return std::string(p.param.name); });
// clang-format on

TEST_F(OscillatorTest, SupplyOutsideTheSpinRangeStillFollowsTheRules)
{
    // A factor of zero (Vdd -95) divides the frequency by zero.
    EXPECT_THROW(resonaut::CalcCapacitance(1, 100, -95, T1), resonaut::EZeroDivide);
    // At Vdd 105 the factor is 100 * 0.01 + 1 = 2, which is the 2.0 dividing the frequency here.
    EXPECT_EQ(resonaut::CalcCapacitance(1, 100, 105, T1), 5.4e8 / ((1 / 2.0) * 100 * 1000));
}

}  // namespace
