/*
 * Checks the Sun's and the Moon's positions against printed examples, including intermediate
 * values that the position functions do not return. Those are recovered from the results: the
 * nutation is subtracted again, and for the Moon the mean longitude is then removed to leave the
 * periodic sum. Each position is first filled with a stale value, so a field that is compared but
 * was never written shows up as a mismatch. A last test covers the two ends of the calendar by
 * range alone.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "ephemeris/moon.h"
#include "ephemeris/qe_math.h"
#include "ephemeris/vsop.h"
#include "printed.h"

using namespace moon;

namespace {

// The ecliptic longitude before the nutation was added, reduced to 0..360.
long double LongitudeBeforeNutation(const TBodyPosition &position, TDateTime date)
{
    // The same nutation applies to both bodies on one date: at 33706 the Sun's printed longitudes
    // differ by 0.0046103 degree, and so do the Moon's. The subtraction can cross 0, which is why
    // the result is normalized.
    long double deltaPsi, epsilon;
    NutationAndObliquity(date, deltaPsi, epsilon);
    return qe_math::NormalizeDegrees(position.EclipticLongitude - deltaPsi);
}

// The Moon's mean longitude L' (degrees, unreduced) T Julian centuries from J2000.0.
long double MoonMeanLongitude(long double T)
{
    // Nested evaluation of a fourth-degree polynomial; at T = 0 only 218.3164591 remains. The
    // whole turns are kept because the expected series longitude is unreduced, for example
    // -36946.8373401.
    return (((-1.0L / 65194000 * T + 1.0L / 538841) * T - 0.0013268L) * T + 481267.88134236L) * T + 218.3164591L;
}

// The value lies outside every range and printed result that the tests below expect.
TBodyPosition Filled()
{
    const long double kStale = -12345;
    return {kStale, kStale, kStale, kStale, kStale};
}

} // namespace

TEST(SunPosition, MatchesTheWorkedExamples)
{
    const struct {
        TDateTime date;
        const char *beforeNutation, *longitude, *latitude, *distance, *rightAscension, *declination;
    } cases[] = {
        {33890.0, "199.901541804", "199.905960690", "0.000193647202", "149240108.7235", "198.378092850",
         "-7.783813392"},
        {33706.0, "22.335137333", "22.339747613", "-0.000165446099", "149971518.8051", "20.657846424",
         "8.696463032"},
        {36526.5, nullptr, "280.368138037", "0.000252529191", "147103725.7425", "-78.722461371", "-23.032476177"},
    };
    for (const auto &c : cases) {
        TBodyPosition sun = Filled();
        SunPosition(sun, c.date);
        if (c.beforeNutation) {
            EXPECT_TRUE(MatchesPrinted(LongitudeBeforeNutation(sun, c.date), c.beforeNutation)) << c.date;
        }
        EXPECT_TRUE(MatchesPrinted(sun.EclipticLongitude, c.longitude)) << c.date;
        EXPECT_TRUE(MatchesPrinted(sun.EclipticLatitude, c.latitude)) << c.date;
        EXPECT_TRUE(MatchesPrinted(sun.Distance, c.distance)) << c.date;
        EXPECT_TRUE(MatchesPrinted(sun.RightAscension, c.rightAscension)) << c.date;
        EXPECT_TRUE(MatchesPrinted(sun.Declination, c.declination)) << c.date;
    }
}

TEST(SunPosition, StartsFromTheEarthsHeliocentricPosition)
{
    // The Sun's direction is the opposite one: 19.907272150 + 180 is within 0.006 degree of the
    // 199.901541804 expected above for this date, and the latitude changes sign.
    long double L, B, R;
    vsop::EarthHelioCoords(33890.0, L, B, R);
    EXPECT_TRUE(MatchesPrinted(L, "19.907272150"));
    EXPECT_TRUE(MatchesPrinted(B, "-0.000200146576"));
    EXPECT_TRUE(MatchesPrinted(R, "0.9976085202"));
}

TEST(MoonPosition, MatchesTheWorkedExamples)
{
    // The ecliptic longitude L' + longitude sum / 1e6 before the nutation, and
    // reduced; the three sums in 0.000001 degree and 0.001 km.
    const struct {
        TDateTime date;
        const char *seriesLongitude, *beforeNutation, *longitude, *latitude, *distance, *longitudeSum,
            *latitudeSum, *distanceSum;
    } cases[] = {
        {33706.0, "-36946.8373401", "133.1626599", "133.1672702", "-3.2291268", "368409.6845", "-1127526.376",
         "-3229126.836", "-16590875.474"},
        {36526.5, "223.3187211", "223.3187211", "223.3148538", "5.1712800", "402444.8155", "5002262.006",
         "5171279.989", "17444255.513"},
    };
    for (const auto &c : cases) {
        TBodyPosition moon = Filled();
        MoonPosition(moon, c.date);
        const long double reduced = LongitudeBeforeNutation(moon, c.date);
        const long double meanLongitude = MoonMeanLongitude((JulianDayFromDateTime(c.date) - 2451545) / 36525);
        // remainderl takes the nearest multiple of 360 away, so the unreduced mean longitude does
        // no harm as long as the sum stays within half a turn. At 36526.5, T is 0 and 223.3187211
        // - 218.3164591 = 5.002262, or 5002262 in millionths of a degree.
        const long double longitudeSum = remainderl(reduced - meanLongitude, 360) * 1000000;
        EXPECT_TRUE(MatchesPrinted(meanLongitude + longitudeSum / 1000000, c.seriesLongitude)) << c.date;
        EXPECT_TRUE(MatchesPrinted(longitudeSum, c.longitudeSum)) << c.date;
        EXPECT_TRUE(MatchesPrinted(reduced, c.beforeNutation)) << c.date;
        EXPECT_TRUE(MatchesPrinted(moon.EclipticLongitude, c.longitude)) << c.date;
        EXPECT_TRUE(MatchesPrinted(moon.EclipticLatitude, c.latitude)) << c.date;
        EXPECT_TRUE(MatchesPrinted(moon.Distance, c.distance)) << c.date;
        EXPECT_TRUE(MatchesPrinted(moon.EclipticLatitude * 1000000, c.latitudeSum)) << c.date;
        // Removing the constant part of the distance leaves the series: 368409.6845 - 385000.56 =
        // -16590.8755 km, in units of 0.001 km.
        EXPECT_TRUE(MatchesPrinted((moon.Distance - 385000.56L) * 1000, c.distanceSum)) << c.date;
        // No printed equatorial values exist in this table, so only the ranges are checked; right
        // ascension runs from -90 to 270, as the results of ArcTan2Deg do.
        EXPECT_GT(moon.RightAscension, -90);
        EXPECT_LT(moon.RightAscension, 270);
        EXPECT_LT(fabsl(moon.Declination), 30);
    }
}

TEST(MoonPosition, StaysFiniteAtTheEndsOfTheCalendar)
{
    // These dates lie about 20 centuries before and 80 after J2000.0, where the higher powers of T
    // weigh most. A NaN fails too, since every comparison with it is false.
    for (const TDateTime date : {-693593.0, 2958465.0}) { // 0001-01-01 and 9999-12-31
        TBodyPosition moon = Filled();
        MoonPosition(moon, date);
        EXPECT_TRUE(moon.EclipticLongitude >= 0 && moon.EclipticLongitude < 360) << date;
        EXPECT_LT(fabsl(moon.EclipticLatitude), 6) << date;
        EXPECT_TRUE(moon.Distance > 350000 && moon.Distance < 410000) << date;
        TBodyPosition sun = Filled();
        SunPosition(sun, date);
        EXPECT_TRUE(sun.EclipticLongitude >= 0 && sun.EclipticLongitude < 360) << date;
    }
}
