#pragma once
// The error kinds of the number text and the arithmetic. Every failure is an
// object of a named kind carrying its message, in the user's language; only
// the application frame catches them.

#include "core/translation.h"

#include <exception>
#include <string>
#include <utility>

namespace resonaut {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char *what() const noexcept override { return message_.c_str(); }
    const std::string &message() const noexcept { return message_; }

private:
    std::string message_;
};

// The silent kind: the frame drops it without a dialog.
class EAbort : public Exception {
public:
    using Exception::Exception;
};

// A number text that ParseNumber refuses.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Faults reported by the floating-point arithmetic.
class EExternal : public Exception {
public:
    using Exception::Exception;
};

class EMathError : public EExternal {
public:
    using EExternal::EExternal;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError(std::string(Translate("Floating point division by zero"))) {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError(std::string(Translate("Floating point overflow"))) {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError(std::string(Translate("Invalid floating point operation"))) {}
};

// Exists in the family for completeness; underflow is silent in this program.
class EUnderflow : public EMathError {
public:
    EUnderflow() : EMathError(std::string(Translate("Floating point underflow"))) {}
};

}  // namespace resonaut
