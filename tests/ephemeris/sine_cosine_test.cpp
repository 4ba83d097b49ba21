// The ephemeris' own sine and cosine against libquadmath's 113-bit sinq and
// cosq: at most one unit in the last place of an 80-bit value.
#include <quadmath.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include <gtest/gtest.h>

#include "earth_tables.h"
#include "ephemeris/qe_math.h"

using qe_math::Cosine;
using qe_math::Sine;

namespace {

// |Actual - Exact| in units of the last place of an 80-bit value next to Exact.
double UnitsInLastPlace(long double Actual, __float128 Exact)
{
    if (Exact == 0)
        return Actual == 0 ? 0 : std::numeric_limits<double>::infinity();
    int exponent;
    frexpq(Exact, &exponent); // Exact = m 2^exponent, 1/2 <= |m| < 1
    const __float128 unit = ldexpq(1, exponent - std::numeric_limits<long double>::digits);
    return static_cast<double>(fabsq((static_cast<__float128>(Actual) - Exact) / unit));
}

// The worst error of Sine and Cosine over Arguments, and where it is.
struct TWorst {
    double Sine = 0, Cosine = 0;
    long double SineAt = 0, CosineAt = 0;

    void Take(long double x)
    {
        const double s = UnitsInLastPlace(qe_math::Sine(x), sinq(x));
        const double c = UnitsInLastPlace(qe_math::Cosine(x), cosq(x));
        if (!(s <= Sine))
            Sine = s, SineAt = x;
        if (!(c <= Cosine))
            Cosine = c, CosineAt = x;
    }
};

::testing::AssertionResult WithinOneUnit(const TWorst &worst, const char *what)
{
    std::printf("%s: sine %.3f ulp (at %.21Lg), cosine %.3f ulp (at %.21Lg)\n", what, worst.Sine, worst.SineAt,
                worst.Cosine, worst.CosineAt);
    if (worst.Sine <= 1 && worst.Cosine <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << ": more than one unit in the last place";
}

} // namespace

TEST(SineCosine, WithinOneUnitOnTheSeriesArguments)
{
    // Every term B + C tau of the Earth's series, tau from -2 to 8 millennia
    // (years 1 to 9999) in uneven steps, as the series sum forms it.
    TWorst worst;
    int arguments = 0;
    for (int step = 0; step <= 40; ++step) {
        const long double tau = -2.0L + step * 0.25L + (step % 7) * 0.0123456789L;
        for (const auto &table : kEarthTables)
            for (size_t i = 0; i < table.size; ++i, ++arguments)
                worst.Take(table.rows[i].Phase + table.rows[i].Frequency * tau);
    }
    EXPECT_EQ(arguments, 41 * 2425);
    EXPECT_TRUE(WithinOneUnit(worst, "series arguments"));
}

TEST(SineCosine, WithinOneUnitOnTheAnglesInDegrees)
{
    // The Moon, the nutation, the Sun and the phase take their sines and cosines
    // through SinDeg and CosDeg, of angles reduced to 0..360 degrees first, and
    // of the elongation (0 to pi) and the FK5 angle (the unreduced longitude).
    TWorst worst;
    for (int i = 0; i <= 200000; ++i) {
        const long double degrees = i * (360.0L / 200000) + (i % 13) * 1.1e-7L;
        worst.Take(qe_math::DegreesToRadians(qe_math::NormalizeDegrees(degrees)));
        worst.Take(i * (qe_math::Pi / 200000));
    }
    for (int i = 0; i <= 20000; ++i)
        worst.Take(-15000.0L + i * 3.75000001L);
    EXPECT_TRUE(WithinOneUnit(worst, "angles of the Moon, the nutation and the phase"));
}

TEST(SineCosine, WithinOneUnitNextToMultiplesOfAQuarterTurn)
{
    // The 80-bit values nearest k pi/2 and their neighbours, from k = 1 to
    // beyond the bound of the own reduction (2^32), where the C library's
    // sinl and cosl take over.
    TWorst own, library;
    const __float128 halfPi = acosq(-1) / 2;
    for (long long k = 1; k < (1LL << 40); k = k + k / 64 + 1) {
        const long double nearest = static_cast<long double>(k * halfPi);
        long double x = nearest;
        for (int i = 0; i < 3; ++i)
            x = std::nextafter(x, 0.0L);
        TWorst &worst = x < 0x1p32L ? own : library;
        for (int i = 0; i < 7; ++i, x = std::nextafter(x, HUGE_VALL)) {
            worst.Take(x);
            worst.Take(-x);
        }
    }
    // The 80-bit values below 2^32 that come closest to a multiple of pi/2
    // (found from the continued fraction of pi/2): within 2^-67 of it.
    for (const long double x : {0x8CFA9DCCAE6CF42CP-54L, 0x9A09018F04F2C2D4P-34L, 0x8CFA9DCCAE6CF42CP-53L,
                                0xB0171B0E337B83EAP-46L, 0xC84D32B0CE81B9F1P-42L, 0xFB53D14AA9C2F2C2P-61L,
                                0xB3121EB865C14CF7P-57L, 0x9A09018F04F2C2D4P-33L}) {
        own.Take(x);
        own.Take(-x);
    }
    EXPECT_TRUE(WithinOneUnit(own, "next to multiples of pi/2 below 2^32"));
    EXPECT_TRUE(WithinOneUnit(library, "next to multiples of pi/2 from 2^32 (C library)"));
}

TEST(SineCosine, AtTheEdgesOfItsRange)
{
    EXPECT_EQ(Sine(0), 0);
    EXPECT_EQ(Cosine(0), 1);
    EXPECT_EQ(Sine(-0x1p-70L), -0x1p-70L);
    TWorst worst;
    for (const long double x : {0x1p-16000L, 1e-10L, 0.785398163397448309616L, 2999999.999L, 3000000.0L,
                                0x1p32L - 0.5L, 0x1p32L, 0x1p32L + 1, 1e12L, 9.2e18L, 0x1p63L - 1024})
        worst.Take(x), worst.Take(-x);
    EXPECT_TRUE(WithinOneUnit(worst, "edges"));

    // From 2^63 on the processor's sine and cosine give 0; TanRad relies on it.
    for (const long double x : {0x1p63L, -0x1p63L, 1e30L, 1e4000L}) {
        EXPECT_EQ(Sine(x), 0) << static_cast<double>(x);
        EXPECT_EQ(Cosine(x), 0) << static_cast<double>(x);
    }
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    for (const long double x : {nan, HUGE_VALL, -HUGE_VALL}) {
        EXPECT_TRUE(std::isnan(Sine(x))) << static_cast<double>(x);
        EXPECT_TRUE(std::isnan(Cosine(x))) << static_cast<double>(x);
        long double s = 0, c = 0;
        qe_math::SineCosine(x, s, c);
        EXPECT_TRUE(std::isnan(s) && std::isnan(c)) << static_cast<double>(x);
    }
}

TEST(SineCosine, BothAtOnceGiveTheSameBits)
{
    for (const long double x : {0.0L, -0.5L, 1.0L, 2.5L, 100.25L, -7273.585595478870836L, 2999999.5L, 3.1e6L,
                                5e9L, 0x1p64L}) {
        long double s, c;
        qe_math::SineCosine(x, s, c);
        EXPECT_EQ(s, Sine(x)) << static_cast<double>(x);
        EXPECT_EQ(c, Cosine(x)) << static_cast<double>(x);
    }
}
