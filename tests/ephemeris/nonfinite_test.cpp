// A date that is NaN or infinite raises EInvalidOp at once at every entry
// point that sums the Earth's series (before, the series never ended).
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "ephemeris/moon.h"
#include "ephemeris/vsop.h"
#include "printed.h"

TEST(NonFiniteDates, RaiseInvalidOperation)
{
    const moon::TDateTime dates[] = {std::numeric_limits<double>::quiet_NaN(), HUGE_VAL, -HUGE_VAL};
    const struct {
        const char *name;
        std::function<void(moon::TDateTime)> call;
    } entries[] = {
        {"EarthHelioCoords",
         [](moon::TDateTime date) {
             long double L, B, R;
             vsop::EarthHelioCoords(date, L, B, R);
         }},
        {"SunPosition",
         [](moon::TDateTime date) {
             moon::TBodyPosition position;
             moon::SunPosition(position, date);
         }},
        {"MoonPosition",
         [](moon::TDateTime date) {
             moon::TBodyPosition position;
             moon::MoonPosition(position, date);
         }},
        {"MoonPhaseAngle", [](moon::TDateTime date) { moon::MoonPhaseAngle(date); }},
        {"MoonIlluminatedFraction", [](moon::TDateTime date) { moon::MoonIlluminatedFraction(date); }},
    };
    for (const auto &entry : entries)
        for (const moon::TDateTime date : dates)
            EXPECT_TRUE(RaisesFault([&] { entry.call(date); }, Raises::InvalidOp)) << entry.name << "(" << date << ")";
}

TEST(NonFiniteDates, LeaveTheEarthsOutputsAlone)
{
    // The fault comes before the first series sum: R, L and B keep their values.
    long double L = 1, B = 2, R = 3;
    EXPECT_TRUE(RaisesFault([&] { vsop::EarthHelioCoords(HUGE_VAL, L, B, R); }, Raises::InvalidOp));
    EXPECT_EQ(L, 1);
    EXPECT_EQ(B, 2);
    EXPECT_EQ(R, 3);
}
