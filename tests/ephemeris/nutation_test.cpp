/*
 * Checks the nutation and obliquity for a date, and the conversion of an ecliptic position to
 * right ascension and declination, against worked examples. NutationAndObliquity returns degrees
 * through two reference arguments. ApparentEclipticToEquatorial changes the position in place: it
 * adds the nutation to the longitude and fills in the two equatorial angles. Computed values are
 * matched with printed decimals, while fields that must stay untouched are compared exactly.
 */
#include <gtest/gtest.h>

#include "ephemeris/moon.h"
#include "ephemeris/qe_math.h"
#include "printed.h"

using namespace moon;

TEST(NutationAndObliquity, MatchesTheWorkedExamples)
{
    // Rows with a null sumPsi check only the two angles.
    const struct {
        TDateTime date;
        const char *sumPsi, *deltaPsi, *epsilon;
    } cases[] = {
        {31877.0, "-37908.713937", "-0.001053019832", "23.443569198"},
        {36526.5, "-139224.192334", "-0.003867338676", "23.437687064"},
        {33706.0, nullptr, "0.004610279654", "23.440635369"},
        {33890.0, nullptr, "0.004418886818", "23.440144404"},
    };
    for (const auto &c : cases) {
        long double deltaPsi = 0, epsilon = 0;
        NutationAndObliquity(c.date, deltaPsi, epsilon);
        EXPECT_TRUE(MatchesPrinted(deltaPsi, c.deltaPsi)) << c.date;
        EXPECT_TRUE(MatchesPrinted(epsilon, c.epsilon)) << c.date;
        if (c.sumPsi) { // the sum of the series, in 0.0001 arcsecond
            // Turns degrees back into the unit of the series: -0.001053019832 times 3600, divided
            // by 0.0001, is about -37908.71.
            EXPECT_TRUE(MatchesPrinted(deltaPsi * 3600 / 0.0001L, c.sumPsi)) << c.date;
        }
    }
}

TEST(NutationAndObliquity, AddsTheNutationInObliquityInDegrees)
{
    // Epsilon is the mean obliquity 84381.448" - 46.815" T - 0.00059" T^2
    // + 0.001813" T^3 in degrees plus the nutation in obliquity; at 31877.0
    // the rates of the obliquity series count as well.
    const struct {
        // The intermediate results are tabled too, so a mismatch shows at which step the
        // calculation departs.
        TDateTime date;
        const char *centuries, *meanObliquity, *meanDegrees, *deltaEps, *sumEps;
    } cases[] = {
        {31877.0, "-0.127296372348", "84387.407366", "23.440946491", "0.002622707772", "94417.479791"},
        {36526.5, "0", "84381.448", "23.439291111", "-0.001604047028", "-57745.693009"},
    };
    for (const auto &c : cases) {
        long double deltaPsi, epsilon;
        NutationAndObliquity(c.date, deltaPsi, epsilon);
        // Julian centuries from 2451545.0: 31877.0 is Julian day 2446895.5, and -4649.5 / 36525
        // gives -0.127296.
        const long double T = (JulianDayFromDateTime(c.date) - 2451545.0L) / 36525.0L;
        const long double meanObliquity = ((0.001813L * T - 0.00059L) * T - 46.815L) * T + 84381.448L;
        // The function returns only the sum, so the mean value is taken off to leave the nutation:
        // 23.443569 - 23.440946 is about 0.002623.
        const long double deltaEps = epsilon - meanObliquity / 3600;
        EXPECT_TRUE(MatchesPrinted(T, c.centuries)) << c.date;
        EXPECT_TRUE(MatchesPrinted(meanObliquity, c.meanObliquity)) << c.date;
        EXPECT_TRUE(MatchesPrinted(meanObliquity / 3600, c.meanDegrees)) << c.date;
        EXPECT_TRUE(MatchesPrinted(deltaEps, c.deltaEps)) << c.date;
        EXPECT_TRUE(MatchesPrinted(deltaEps * 3600 / 0.0001L, c.sumEps)) << c.date;
    }
}

TEST(ApparentEclipticToEquatorial, MatchesTheWorkedExamples)
{
    // In the last row the nutation takes 0.001 below zero. The apparent longitude is brought back
    // to 359.997, while the right ascension stays slightly negative.
    const struct {
        TDateTime date;
        long double longitude, latitude;
        const char *apparentLongitude, *rightAscension, *declination;
    } cases[] = {
        {33706.0, 133.162655L, -3.229126L, "133.167265280", "134.688469737", "13.768367092"},
        {36526.5, 300, 0, "299.996132661", "-57.823080282", "-20.149830478"},
        {36526.5, 300, -2, "299.996132661", "-57.365929303", "-22.103849070"},
        {36526.5, 0.001L, 0, "359.997132661", "-0.002630764", "-0.001140488"},
    };
    for (const auto &c : cases) {
        // The distance plays no part in the angles and must come back unchanged, like the
        // latitude.
        const long double kDistance = 12345.678L;
        TBodyPosition position{c.longitude, c.latitude, kDistance, 0, 0};
        ApparentEclipticToEquatorial(position, c.date);
        EXPECT_TRUE(MatchesPrinted(position.EclipticLongitude, c.apparentLongitude)) << c.date;
        EXPECT_TRUE(MatchesPrinted(position.RightAscension, c.rightAscension)) << c.date;
        EXPECT_TRUE(MatchesPrinted(position.Declination, c.declination)) << c.date;
        EXPECT_EQ(position.EclipticLatitude, c.latitude);
        EXPECT_EQ(position.Distance, kDistance);
    }
}

TEST(ApparentEclipticToEquatorial, LeavesTheRightAscensionUnreduced)
{
    // Apparent longitudes in each quadrant at zero latitude: the right ascension
    // stays in the same half turn as the longitude, from -90 to 270.
    const struct {
        // 315 degrees must give a value between -90 and 0, not one between 270 and 360, so a
        // caller that needs 0 to 360 has to reduce it.
        long double longitude, lowest, highest;
    } cases[] = {{45, 0, 90}, {135, 90, 180}, {225, 180, 270}, {315, -90, 0}};
    for (const auto &c : cases) {
        TBodyPosition position{c.longitude, 0, 1, 0, 0};
        ApparentEclipticToEquatorial(position, 36526.5);
        // The longitudes lie mid-quadrant, so a nutation of about 0.004 degrees cannot carry the
        // result over a limit.
        EXPECT_GT(position.RightAscension, c.lowest) << static_cast<double>(c.longitude);
        EXPECT_LT(position.RightAscension, c.highest) << static_cast<double>(c.longitude);
    }
}
