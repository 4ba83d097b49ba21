// Comparing a computed value with a value printed to a number of decimals.
#pragma once

#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/exceptions.h"

// True when Actual rounds to Printed at Printed's own number of decimals
// (within half a unit of its last digit).
inline ::testing::AssertionResult MatchesPrinted(long double Actual, const std::string &Printed)
{
    const size_t point = Printed.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(Printed.size() - point - 1);
    const long double expected = strtold(Printed.c_str(), nullptr);
    const long double halfUnit = 0.5L * powl(10.0L, -decimals);
    if (fabsl(Actual - expected) <= halfUnit)
        return ::testing::AssertionSuccess();
    char text[64];
    snprintf(text, sizeof text, "%.*Lf", decimals + 4, Actual);
    return ::testing::AssertionFailure() << text << " is not " << Printed;
}

// The kind of platform exception that an operation raises.
enum class Raises { InvalidOp, ZeroDivide, Overflow };

// True when Operation raises the platform exception Kind with its message.
template <class Operation>
::testing::AssertionResult RaisesFault(Operation operation, Raises kind)
{
    try {
        operation();
    } catch (const platform::EInvalidOp &e) {
        if (kind == Raises::InvalidOp && e.Message() == "Invalid floating point operation")
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "EInvalidOp: " << e.Message();
    } catch (const platform::EZeroDivide &e) {
        if (kind == Raises::ZeroDivide && e.Message() == "Floating point division by zero")
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "EZeroDivide: " << e.Message();
    } catch (const platform::EOverflow &e) {
        if (kind == Raises::Overflow && e.Message() == "Floating point overflow")
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "EOverflow: " << e.Message();
    }
    return ::testing::AssertionFailure() << "nothing raised";
}
