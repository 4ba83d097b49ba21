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
#include <cstring>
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

// Sine, Cosine and SineCosine (both at once, with the same values) of an
// angle X in radians: the ephemeris' own, used by all of its units.
// - |X| < 2^32 (about 4.3e9 rad; the series reach 2.7e6 rad from year 1 to
//   9999): X less its nearest multiple of pi/2, with pi/2 held in several
//   parts (187 or 197 bits) so that the remainder is exact to 80 bits even
//   next to a multiple, then a polynomial: within 1 unit in the last place.
//   Not the processor's fsin and fcos, which are not exact enough.
// - 2^32 <= |X| < 2^63: the C library's sinl and cosl.
// - |X| >= 2^63: 0, as the processor's own instructions give (TanRad raises
//   EInvalidOp there, 0 / 0).
// - NaN or infinite X: NaN.

namespace detail {

// Below kNearBound the reduction takes pi/2 in four parts, in fewer steps;
// beyond it, and next to a multiple of pi/2, in five.
constexpr long double kNearBound = 3e6L;
constexpr long double kOwnReductionBound = 0x1p32L;

// pi/2 in four parts, the first three of 43 significant bits, so that their
// products with a whole number of quarter turns up to 1.91e6 (below
// kNearBound) are exact; the fourth is the rest rounded to 53 bits: 187 bits.
constexpr double kNearHalfPi1 = 0x1.921FB54442Cp0, kNearHalfPi2 = 0x1.18469898CC4p-44,
                 kNearHalfPi3 = 0x1.1701B839A24p-88, kNearHalfPi4 = 0x1.2049C1114CF99p-132;
// pi/2 in five parts. The first four have 32 significant bits, so that their
// products with a whole number of quarter turns below 2^32 are exact; the
// fifth is the rest rounded to 53 bits. Together 197 bits of pi/2. Constants
// that need no more than 53 bits are doubles: the processor loads them faster.
constexpr double kHalfPi1 = 0x1.921FB544p0, kHalfPi2 = 0x1.0B4611A6p-34, kHalfPi3 = 0x1.3198A2Ep-69,
                 kHalfPi4 = 0x1.B839A252p-104, kHalfPi5 = 0x1.27044533E63Ap-142;
constexpr double kTwoOverPi = 0x1.45F306DC9C883p-1;
// 1.5 * 2^52: a value below 2^51 in magnitude plus this, rounded to a double,
// leaves the nearest whole number in the low bits of the significand.
constexpr double kRoundingShift = 0x1.8p52;

// Taylor coefficients 1/n! with the signs of the series: the two largest of
// each series as 80-bit values, the others as doubles, whose rounding stays
// far below the last place of the result.
constexpr long double kSin3 = -0xAAAAAAAAAAAAAAABP-66L, kSin5 = 0x8888888888888889P-70L;
constexpr double kSin7 = -0x1.A01A01A01A01Ap-13, kSin9 = 0x1.71DE3A556C734p-19, kSin11 = -0x1.AE64567F544E4p-26,
                 kSin13 = 0x1.6124613A86D09p-33, kSin15 = -0x1.AE7F3E733B81Fp-41, kSin17 = 0x1.952C77030AD4Ap-49,
                 kSin19 = -0x1.2F49B46814157p-57, kSin21 = 0x1.71B8EF6DCF572p-66;
constexpr long double kCos4 = 0xAAAAAAAAAAAAAAABP-68L, kCos6 = -0xB60B60B60B60B60BP-73L;
constexpr double kCos8 = 0x1.A01A01A01A01Ap-16, kCos10 = -0x1.27E4FB7789F5Cp-22, kCos12 = 0x1.1EED8EFF8D898p-29,
                 kCos14 = -0x1.93974A8C07C9Dp-37, kCos16 = 0x1.AE7F3E733B81Fp-45, kCos18 = -0x1.6827863B97D97p-53,
                 kCos20 = 0x1.E542BA4020225p-62;

// X less a whole number of quarter turns: Hi + Lo, |Hi| about pi/4 at most,
// Lo a correction far below Hi; Quadrant the number of turns mod 4.
struct TReduced {
    long double Hi, Lo;
    unsigned Quadrant;
};

// S + E = A + B exactly.
inline void TwoSum(long double A, long double B, long double &S, long double &E)
{
    S = A + B;
    const long double b = S - A;
    E = (A - (S - b)) + (B - b);
}

// The nearest whole number of quarter turns in X, as a value and mod 4. X is
// below 2^32 in magnitude, so the narrowing to a double cannot overflow.
inline long double QuarterTurns(long double X, unsigned &Quadrant)
{
    const double shifted = static_cast<double>(X * kTwoOverPi + kRoundingShift);
    uint64_t bits;
    std::memcpy(&bits, &shifted, sizeof bits);
    Quadrant = static_cast<unsigned>(bits & 3u);
    return shifted - kRoundingShift;
}

// For |X| < kOwnReductionBound.
inline TReduced ReduceFar(long double X)
{
    TReduced r;
    const long double k = QuarterTurns(X, r.Quadrant);
    // X - k * kHalfPi1 is exact: both are close and the product has 64 bits.
    long double s, e, s2, e2;
    TwoSum(X - k * kHalfPi1, -(k * kHalfPi2), s, e);
    TwoSum(s, -(k * kHalfPi3), s2, e2);
    e = e + e2;
    TwoSum(s2, -(k * kHalfPi4), s, e2);
    e = (e + e2) - k * kHalfPi5;
    r.Hi = s + e;
    r.Lo = e - (r.Hi - s);
    return r;
}

// For |X| < kNearBound. X - k * kNearHalfPi1 and the two products are exact;
// Lo takes the rounding of Hi exactly (when the difference is smaller than
// the product it is itself exact). Next to a multiple of pi/2, where the
// difference loses more than 40 bits, ReduceFar takes over.
inline TReduced Reduce(long double X)
{
    TReduced r;
    const long double k = QuarterTurns(X, r.Quadrant);
    const long double a = X - k * kNearHalfPi1;
    const long double b = k * kNearHalfPi2;
    r.Hi = a - b;
    if (fabsl(r.Hi) < 0x1p-40L)
        return ReduceFar(X);
    r.Lo = ((a - r.Hi) - b) - (k * kNearHalfPi3 + k * kNearHalfPi4);
    return r;
}

// sin(Hi + Lo) and cos(Hi + Lo) for |Hi| up to about pi/4. The polynomials
// go in powers of z, z^2 and z^4 (Estrin's scheme), which shortens the chain
// of dependent steps.
inline long double SineKernel(long double Hi, long double Lo)
{
    const long double z = Hi * Hi, z2 = z * z, z4 = z2 * z2;
    const long double q = (kSin3 + kSin5 * z) + z2 * (kSin7 + kSin9 * z)
                          + z4 * ((kSin11 + kSin13 * z) + z2 * (kSin15 + kSin17 * z) + z4 * (kSin19 + kSin21 * z));
    return Hi + (z * Hi * q + (Lo - 0.5L * z * Lo));
}

inline long double CosineKernel(long double Hi, long double Lo)
{
    const long double z = Hi * Hi, z2 = z * z, z4 = z2 * z2;
    const long double halfZ = 0.5L * z;
    const long double w = 1.0L - halfZ;
    const long double p = (kCos4 + kCos6 * z) + z2 * (kCos8 + kCos10 * z)
                          + z4 * ((kCos12 + kCos14 * z) + z2 * (kCos16 + kCos18 * z) + z4 * kCos20);
    // (1 - w) - halfZ recovers the rounding of w.
    return w + (((1.0L - w) - halfZ) + (z2 * p - Hi * Lo));
}

// Beyond the own reduction: NaN for NaN and infinities, 0 from 2^63 on.
inline bool OutsideOwnRange(long double X)
{
    return !(fabsl(X) < kOwnReductionBound);
}

inline TReduced ReduceAny(long double X)
{
    return fabsl(X) < kNearBound ? Reduce(X) : ReduceFar(X);
}

inline long double Outside(long double X, long double (*Library)(long double))
{
    if (!std::isfinite(X))
        return X - X;
    return fabsl(X) < kTwoTo63 ? Library(X) : 0.0L;
}

// The sine of R's angle plus Quadrant quarter turns.
inline long double SineInQuadrant(const TReduced &R, unsigned Quadrant)
{
    switch (Quadrant & 3u) {
    case 0: return SineKernel(R.Hi, R.Lo);
    case 1: return CosineKernel(R.Hi, R.Lo);
    case 2: return -SineKernel(R.Hi, R.Lo);
    default: return -CosineKernel(R.Hi, R.Lo);
    }
}

} // namespace detail

inline long double Sine(long double X)
{
    if (detail::OutsideOwnRange(X))
        return detail::Outside(X, sinl);
    const detail::TReduced r = detail::ReduceAny(X);
    return detail::SineInQuadrant(r, r.Quadrant);
}

// cos X = sin(X + pi/2): the sine one quadrant on. Always inlined, so that
// the series sum interleaves the work of its terms.
[[gnu::always_inline]] inline long double Cosine(long double X)
{
    if (detail::OutsideOwnRange(X))
        return detail::Outside(X, cosl);
    const detail::TReduced r = detail::ReduceAny(X);
    return detail::SineInQuadrant(r, r.Quadrant + 1);
}

inline void SineCosine(long double X, long double &Sin, long double &Cos)
{
    if (detail::OutsideOwnRange(X)) {
        Sin = detail::Outside(X, sinl);
        Cos = detail::Outside(X, cosl);
        return;
    }
    const detail::TReduced r = detail::ReduceAny(X);
    const long double s = detail::SineKernel(r.Hi, r.Lo), c = detail::CosineKernel(r.Hi, r.Lo);
    switch (r.Quadrant) {
    case 0: Sin = s, Cos = c; break;
    case 1: Sin = c, Cos = -s; break;
    case 2: Sin = -s, Cos = -c; break;
    default: Sin = -c, Cos = s; break;
    }
}

} // namespace qe_math
