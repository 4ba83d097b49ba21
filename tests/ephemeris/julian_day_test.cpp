/*
 * Checks that a date-time and its Julian day differ by a fixed offset in both directions, and that
 * a Julian day too large for a date-time raises an overflow fault.
 */
#include <gtest/gtest.h>

#include "ephemeris/moon.h"
#include "ephemeris/vsop.h"
#include "printed.h"

using namespace moon;

TEST(StartUp, SetsTheEpochConstantsBeforeMain)
{
    EXPECT_EQ(JulianDayOffset, 2415018.5L);
    EXPECT_EQ(vsop::DateSerial2000, 36526.0L);
}

TEST(JulianDay, IsTheDateTimePlusTheOffset)
{
    // Each row is read both ways. Noon of day 36526 gives the whole number 2451545.0.
    const struct {
        TDateTime date;
        long double jd;
    } cases[] = {
        {0, 2415018.5L},        {36526, 2451544.5L},   {36526.5, 2451545.0L},
        {36526.75, 2451545.25L}, {-1.25, 2415017.25L}, {37622.5233853588, 2415018.5L + 37622.5233853588},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(JulianDayFromDateTime(c.date), c.jd) << c.date;
        EXPECT_EQ(DateTimeFromJulianDay(c.jd), c.date) << static_cast<double>(c.jd);
    }
}

TEST(JulianDay, RoundTripsEveryWholeDay)
{
    // From before year 1 to beyond 9999, every 7th day.
    for (int day = -700000; day <= 3000000; day += 7)
        ASSERT_EQ(DateTimeFromJulianDay(JulianDayFromDateTime(day)), day);
}

TEST(JulianDay, BeyondTheRangeOfADateTimeOverflows)
{
    // 1e400 fits an extended long double but not a double, whose limit is near 1.8e308.
    EXPECT_TRUE(RaisesFault([] { return DateTimeFromJulianDay(1e400L); }, Raises::Overflow));
    EXPECT_TRUE(RaisesFault([] { return DateTimeFromJulianDay(-1e400L); }, Raises::Overflow));
    EXPECT_EQ(DateTimeFromJulianDay(1e300L), 1e300) << "the double range still converts";
}
