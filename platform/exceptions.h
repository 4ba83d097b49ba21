// The platform's exception classes, shared by the ephemeris and the program.
// Every exception carries the message that the error box shows.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Base of every exception that the program raises or shows.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string &message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// Floating-point faults; underflow and inexact results are not faults.
class EInvalidOp : public Exception {
public:
    EInvalidOp() : Exception("Invalid floating point operation") {}
};

class EZeroDivide : public Exception {
public:
    EZeroDivide() : Exception("Floating point division by zero") {}
};

class EOverflow : public Exception {
public:
    EOverflow() : Exception("Floating point overflow") {}
};

// A text or a date that cannot be converted; the message says which.
class EConvertError : public Exception {
public:
    explicit EConvertError(const std::string &message) : Exception(message) {}
};

// A call of an operation that a base class declares but does not define.
class EAbstractError : public Exception {
public:
    EAbstractError() : Exception("Abstract Error") {}
};

// A file that cannot be created or written; the message names the file.
class EFCreateError : public Exception {
public:
    explicit EFCreateError(const std::string &message) : Exception(message) {}
};

} // namespace platform
