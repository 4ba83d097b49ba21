// Angle helpers of the ephemeris: degrees and radians, the trigonometry of
// angles in degrees and radians, and the reduction of an angle to one turn.
// All values are 80-bit extended; angles are in degrees unless a name ends in Rad.
// Faults of the arithmetic raise EInvalidOp, EZeroDivide or EOverflow.
#pragma once

#include "ephemeris/float80.h"

namespace qe_math {

// Pi and pi/2 as the nearest 80-bit values.
constexpr long double Pi = 3.14159265358979323846264338327950288L;
constexpr long double HalfPi = Pi / 2;

// X degrees in radians, formed as X / 180 * Pi.
long double DegreesToRadians(long double X);

// X radians in degrees, formed as X * 180 / Pi; EOverflow beyond the 80-bit range.
long double RadiansToDegrees(long double X);

// Tangent of X radians, sin X / cos X; EInvalidOp for |X| >= 2^63 (both are 0 there).
long double TanRad(long double X);

// arctan(Y / X), plus Pi when X < 0: radians from -Pi/2 to 3Pi/2.
// X = 0 raises EZeroDivide (EInvalidOp when Y = 0 too); a quotient beyond range EOverflow.
long double ArcTan2Rad(long double Y, long double X);

// arcsin X as arctan(X / sqrt(1 - X*X)), radians from -Pi/2 to Pi/2.
// X = 1 or -1 raises EZeroDivide; |X| > 1 raises EInvalidOp, or EOverflow
// where X * X leaves the 80-bit range.
long double ArcSinRad(long double X);

// arccos X as Pi/2 - ArcSinRad(X), radians from 0 to Pi; faults as ArcSinRad.
long double ArcCosRad(long double X);

// Sine, cosine and tangent of X degrees, X first reduced with NormalizeDegrees.
long double SinDeg(long double X);
long double CosDeg(long double X);
long double TanDeg(long double X);

// SinDeg(X) and CosDeg(X) at once, with the same values.
void SinCosDeg(long double X, long double &Sin, long double &Cos);

// ArcTan2Rad(Y, X) in degrees, from -90 to 270; faults as ArcTan2Rad.
long double ArcTan2Deg(long double Y, long double X);

// ArcSinRad(X) in degrees, from -90 to 90; faults as ArcSinRad.
long double ArcSinDeg(long double X);

// X degrees less the nearest multiple of 360 (ties to even), plus 360 when below 0:
// from 0 to 360 (360 only for -2^-56 <= X < 0). EInvalidOp for a NaN or infinite X
// and beyond about 9.2e18 degrees, where the multiple of 360 leaves 64 bits.
long double NormalizeDegrees(long double X);

} // namespace qe_math
