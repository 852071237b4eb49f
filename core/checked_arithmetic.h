#pragma once
// IEEE-754 double operations that raise the program's arithmetic errors at the
// faulting operation instead of carrying on with infinities or NaNs. An
// underflow, a subnormal operand or an inexact result stays silent, and a quiet
// NaN operand just gives NaN.

#include "core/error_kinds.h"

#include <cmath>

namespace resonaut {

// Classifies the IEEE result of one operation on a and b.
inline double Checked(double result, double a, double b, bool division)
{
    if (std::isnan(result) && !std::isnan(a) && !std::isnan(b))
        throw EInvalidOp();  // 0 x inf, inf / inf, 0 / 0
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) {
        if (division && b == 0.0)
            throw EZeroDivide();
        throw EOverflow();
    }
    return result;
}

inline double CheckedMultiply(double a, double b)
{
    const double product = a * b;
    return Checked(product, a, b, false);
}

inline double CheckedDivide(double a, double b)
{
    const double quotient = a / b;
    return Checked(quotient, a, b, true);
}

inline double CheckedAdd(double a, double b)
{
    const double sum = a + b;
    return Checked(sum, a, b, false);
}

}  // namespace resonaut
