// The floating-point run time beneath the ephemeris: 80-bit extended values,
// round to nearest with ties to even, and the faults of the arithmetic raised
// as the platform's exceptions. Underflow and inexact results pass unnoticed.
//
// Faults are found by explicit checks: every product that can leave the 80-bit
// range, every division by a run-time value, every square root, every rounding
// to a 64-bit integer goes through one of the helpers below, and every narrowing
// to a double through platform::ExtendedToDouble, so no NaN or infinity leaves them.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/exceptions.h"

static_assert(std::numeric_limits<long double>::digits == 64,
              "the ephemeris needs long double as the 80-bit x87 extended format");

namespace qe_math {

// 2^63: the bound of a signed 64-bit integer and of the processor's sine and cosine.
constexpr long double kTwoTo63 = 9223372036854775808.0L;

// Y * X; EOverflow when finite operands give an infinite product.
inline long double Multiply(long double Y, long double X)
{
    const long double p = Y * X;
    if (std::isinf(p) && std::isfinite(Y) && std::isfinite(X))
        throw platform::EOverflow();
    return p;
}

// Y / X. EZeroDivide for X = 0 with Y finite and non-zero; EInvalidOp when the
// quotient is undefined (0/0, inf/inf, a NaN operand); EOverflow when finite
// operands give an infinite quotient.
inline long double Divide(long double Y, long double X)
{
    const long double q = Y / X;
    if (std::isfinite(q))
        return q;
    if (std::isnan(q))
        throw platform::EInvalidOp();
    if (X == 0.0L && std::isfinite(Y))
        throw platform::EZeroDivide();
    if (std::isfinite(Y) && std::isfinite(X))
        throw platform::EOverflow();
    return q;
}

// The square root of X >= 0; EInvalidOp for X < 0 or NaN.
inline long double SquareRoot(long double X)
{
    if (!(X >= 0.0L))
        throw platform::EInvalidOp();
    return sqrtl(X);
}

// X rounded to the nearest integer, ties to even, as a signed 64-bit integer;
// EInvalidOp when the result does not fit (or X is NaN or infinite).
// rintl rounds as nearbyintl does under the default round-to-nearest mode; it
// only may raise the inexact flag, which nothing reads, and costs far less.
inline int64_t RoundToInt64(long double X)
{
    const long double r = rintl(X);
    if (!(r >= -kTwoTo63 && r < kTwoTo63))
        throw platform::EInvalidOp();
    return static_cast<int64_t>(r);
}

// Sine and cosine of an angle X in radians, the ephemeris' own (qe_math.cpp):
// - |X| < 2^32 (about 4.3e9 rad, far beyond the 2.7e6 rad that the series reach
//   from year 1 to 9999): X less its nearest multiple of pi/2, with pi/2 held in
//   five parts (192 bits) so that the reduction is exact to 80 bits even next to
//   a multiple, then a polynomial; within 1 unit in the last place.
// - 2^32 <= |X| < 2^63: the C library's sinl and cosl.
// - |X| >= 2^63: 0, as the processor's own instructions give.
// - NaN or infinite X: NaN.
long double Sine(long double X);
long double Cosine(long double X);

// Sine and Cosine of the same X at once, with the same values.
void SineCosine(long double X, long double &Sin, long double &Cos);

} // namespace qe_math
