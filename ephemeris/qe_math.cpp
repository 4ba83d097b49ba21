/*
 * Converts between degrees and radians and builds the forward and inverse trigonometric functions
 * on that. The degree versions of sine, cosine and tangent reduce the angle to one turn, convert
 * it and work in radians; the inverse ones work in radians and convert the result. Quotients whose
 * divisor can be zero go through Divide, not the plain operator.
 */
#include "ephemeris/qe_math.h"

namespace qe_math {

namespace {
constexpr long double kHalfTurn = 180.0L;
constexpr int64_t kFullTurn = 360;
// The largest whole number of turns whose product with 360 fits in 64 bits.
constexpr int64_t kMaxTurns = std::numeric_limits<int64_t>::max() / kFullTurn;
} // namespace

long double DegreesToRadians(long double X)
{
    return X / kHalfTurn * Pi;
}

long double RadiansToDegrees(long double X)
{
    return Multiply(X, kHalfTurn) / Pi;
}

long double TanRad(long double X)
{
    return Divide(Sine(X), Cosine(X));
}

long double ArcTan2Rad(long double Y, long double X)
{
    long double a = atanl(Divide(Y, X));
    // The arctangent covers only the right half-plane, so a negative X needs half a turn more: Y =
    // 1, X = -1 gives -45 + 180 = 135 degrees.
    if (X < 0.0L)
        a = a + Pi;
    return a;
}

long double ArcSinRad(long double X)
{
    const long double s = SquareRoot(1.0L - Multiply(X, X));
    return atanl(Divide(X, s));
}

long double ArcCosRad(long double X)
{
    return HalfPi - ArcSinRad(X);
}

long double SinDeg(long double X)
{
    return Sine(DegreesToRadians(NormalizeDegrees(X)));
}

long double CosDeg(long double X)
{
    return Cosine(DegreesToRadians(NormalizeDegrees(X)));
}

long double TanDeg(long double X)
{
    return TanRad(DegreesToRadians(NormalizeDegrees(X)));
}

void SinCosDeg(long double X, long double &Sin, long double &Cos)
{
    SineCosine(DegreesToRadians(NormalizeDegrees(X)), Sin, Cos);
}

long double ArcTan2Deg(long double Y, long double X)
{
    return RadiansToDegrees(ArcTan2Rad(Y, X));
}

long double ArcSinDeg(long double X)
{
    return RadiansToDegrees(ArcSinRad(X));
}

long double NormalizeDegrees(long double X)
{
    const int64_t turns = RoundToInt64(X / kFullTurn);
    // Keeps turns * 360 inside int64_t, where signed overflow would be undefined.
    if (turns > kMaxTurns || turns < -kMaxTurns)
        throw platform::EInvalidOp();
    long double r = X - static_cast<long double>(turns * kFullTurn);
    // Rounding to the nearest turn leaves -180 to 180: 270 counts as one turn, leaves -90 and
    // becomes 270 again here.
    while (r < 0.0L)
        r = r + kFullTurn;
    return r;
}

} // namespace qe_math
