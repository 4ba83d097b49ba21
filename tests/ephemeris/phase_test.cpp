/*
 * Checks the Moon's phase angle and illuminated fraction in three ways: against printed decimals,
 * around the sign changes at full and new Moon, and hour by hour through one month. The first test
 * also derives the elongation from the positions that SunPosition and MoonPosition fill in, so
 * that a mismatch can be traced to either the positions or the phase functions. Printed values go
 * through MatchesPrinted, where the number of decimals in the string sets the tolerance.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "ephemeris/moon.h"
#include "ephemeris/qe_math.h"
#include "printed.h"

using namespace moon;

TEST(MoonPhase, MatchesTheWorkedExamples)
{
    // psi, the Moon's geocentric elongation from the Sun, in degrees.
    const struct {
        TDateTime date;
        const char *sunLongitude, *sunDistance, *moonLongitude, *moonLatitude, *moonDistance, *psi, *phaseAngle,
            *fraction;
    } cases[] = {
        {33706.0, "22.3397476", "149971518.8", "133.1672702", "-3.2291268", "368409.6845", "110.7929199",
         "69.0756131", "0.6785677966"},
        {36526.5, "280.3681380", "147103725.7", "223.3148538", "5.1712800", "402444.8155", "57.2042962",
         "-122.6637440", "0.2301461420"},
        {36546.25, "300.4916319", "147207211.0", "121.2482675", "-0.2251775", "360885.3794", "179.2105703",
         "-0.7874992", "0.9999527732"},
        {37622.0, "280.1360125", "147105481.0", "256.0240623", "-0.6858555", "369773.3730", "24.1211201",
         "-155.8198875", "0.0438688269"},
        {37622.5233853588, "280.6696982", "147104631.6", "263.4425340", "-1.3487529", "370949.6925",
         "17.2782860", "-162.6786976", "0.0226749148"},
        {36634.74, nullptr, nullptr, nullptr, "5.0013618", nullptr, "174.9985735", "-4.9884718", "0.9981061071"},
    };
    for (const auto &c : cases) {
        TBodyPosition sun, moon;
        SunPosition(sun, c.date);
        MoonPosition(moon, c.date);
        // A null sunLongitude skips four columns at once, so a row gives all four or none. The
        // remaining columns are compared for every row and must not be null, because
        // MatchesPrinted builds a std::string from them.
        if (c.sunLongitude) {
            EXPECT_TRUE(MatchesPrinted(sun.EclipticLongitude, c.sunLongitude)) << c.date;
            EXPECT_TRUE(MatchesPrinted(sun.Distance, c.sunDistance)) << c.date;
            EXPECT_TRUE(MatchesPrinted(moon.EclipticLongitude, c.moonLongitude)) << c.date;
            EXPECT_TRUE(MatchesPrinted(moon.Distance, c.moonDistance)) << c.date;
        }
        // The Sun's latitude is taken as zero, so cos psi = cos(latitude) * cos(longitude
        // difference). For 36526.5 the difference is -57.0533 and the latitude 5.1713, which gives
        // 0.99593 * 0.54386 = 0.54165 and psi = 57.204.
        const long double psi = qe_math::RadiansToDegrees(qe_math::ArcCosRad(
            qe_math::CosDeg(moon.EclipticLatitude) * qe_math::CosDeg(moon.EclipticLongitude - sun.EclipticLongitude)));
        EXPECT_TRUE(MatchesPrinted(moon.EclipticLatitude, c.moonLatitude)) << c.date;
        EXPECT_TRUE(MatchesPrinted(psi, c.psi)) << c.date;
        // The arc cosine above loses the direction, so only this value tells waxing from waning:
        // it is positive while the Moon is less than half a turn ahead of the Sun in longitude.
        EXPECT_TRUE(MatchesPrinted(MoonPhaseAngle(c.date), c.phaseAngle)) << c.date;
        EXPECT_TRUE(MatchesPrinted(MoonIlluminatedFraction(c.date), c.fraction)) << c.date;
    }
    // At 36634.74 the Moon stands 0.0255 degree past opposition in longitude.
    TBodyPosition sun, moon;
    SunPosition(sun, 36634.74);
    MoonPosition(moon, 36634.74);
    // Normalizing before subtracting 180 keeps the result independent of which longitude has
    // wrapped past 360.
    EXPECT_TRUE(MatchesPrinted(qe_math::NormalizeDegrees(moon.EclipticLongitude - sun.EclipticLongitude) - 180,
                               "0.0255"));
}

TEST(MoonPhase, ChangesSignAtFullAndNewMoon)
{
    // Full Moon 2000-01-21 near 04:40 and new Moon 2000-01-06 near 18:14.
    const struct {
        TDateTime date;
        long double lowest, highest;
    } cases[] = {
        {36546.10, 0, 5},      {36546.25, -5, 0},      // full: small magnitude, + to -
        {36531.60, -180, -170}, {36531.90, 170, 180}, // new: -180 jumps to +180
    };
    for (const auto &c : cases) {
        const long double p = MoonPhaseAngle(c.date);
        EXPECT_GT(p, c.lowest) << c.date;
        EXPECT_LT(p, c.highest) << c.date;
    }
    // The jump from -180 to +180 leaves the fraction continuous, since the cosine is even. Even at
    // 170 degrees it is only (1 - 0.9848) / 2 = 0.0076.
    EXPECT_LT(MoonIlluminatedFraction(36531.60), 0.01L);
    EXPECT_LT(MoonIlluminatedFraction(36531.90), 0.01L);
}

TEST(MoonPhase, StaysWithinRangeOverAMonth)
{
    // Every hour of January 2000: |phase angle| < 180, fraction in 0..1, and the
    // fraction agrees with the phase angle it comes from.
    for (int hour = 0; hour < 31 * 24; ++hour) {
        const TDateTime date = 36526.0 + hour / 24.0;
        const long double p = MoonPhaseAngle(date);
        const long double f = MoonIlluminatedFraction(date);
        ASSERT_LT(fabsl(p), 180) << date;
        ASSERT_TRUE(f >= 0 && f <= 1) << date;
        // The comparison is made in double, hence the tolerance of 1e-12 instead of equality.
        ASSERT_NEAR(static_cast<double>(f), (cos(static_cast<double>(p) * M_PI / 180) + 1) / 2, 1e-12) << date;
    }
}
