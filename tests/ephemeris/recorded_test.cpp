// Today's results against those recorded before the sine, cosine and series
// loop were rewritten (recorded_results.h).
#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

#include "ephemeris/moon.h"
#include "ephemeris/vsop.h"
#include "recorded_results.h"

TEST(RecordedResults, HoldToOnePartIn1e15)
{
    // Relative, not absolute: a distance and a small angle are held to the same number of digits.
    constexpr long double kTolerance = 1e-15L;
    long double largest = 0;
    const char *largestName = "";
    double largestDate = 0;
    for (const recorded::TRecordedResult &recorded : recorded::kResults) {
        const moon::TDateTime date = recorded.Date;
        // The slots must follow the order of kValueNames and Values: 0 to 2 Earth, 3 to 7 Sun, 8
        // to 12 Moon, 13 and 14 nutation and obliquity, 15 phase angle, 16 illuminated fraction.
        long double v[17];
        vsop::EarthHelioCoords(date, v[0], v[1], v[2]);
        // The variable moon hides the namespace only as a plain name; before "::" the lookup still
        // finds the namespace.
        moon::TBodyPosition sun, moon;
        moon::SunPosition(sun, date);
        moon::MoonPosition(moon, date);
        const long double *fields[] = {&sun.EclipticLongitude, &sun.EclipticLatitude, &sun.Distance,
                                       &sun.RightAscension,    &sun.Declination};
        const long double *moonFields[] = {&moon.EclipticLongitude, &moon.EclipticLatitude, &moon.Distance,
                                           &moon.RightAscension,    &moon.Declination};
        for (int i = 0; i < 5; ++i) {
            v[3 + i] = *fields[i];
            v[8 + i] = *moonFields[i];
        }
        moon::NutationAndObliquity(date, v[13], v[14]);
        v[15] = moon::MoonPhaseAngle(date);
        v[16] = moon::MoonIlluminatedFraction(date);
        for (int i = 0; i < 17; ++i) {
            const long double before = recorded.Values[i];
            // A recorded 0 cannot be divided by, so there the absolute value counts as the change.
            const long double change = before == 0 ? fabsl(v[i]) : fabsl((v[i] - before) / before);
            EXPECT_LE(change, kTolerance) << recorded::kValueNames[i] << " at " << date << ": "
                                          << static_cast<double>(v[i]) << " was " << static_cast<double>(before);
            // A NaN change fails the check above but never compares greater, so it does not appear
            // in the summary line.
            if (change > largest) {
                largest = change;
                largestName = recorded::kValueNames[i];
                largestDate = date;
            }
        }
    }
    std::printf("largest relative change: %.3Lg (%s at %.10g)\n", largest, largestName, largestDate);
}
