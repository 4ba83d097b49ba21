/*
 * Checks the conversion of a year, month and day in the Julian, Gregorian and mixed calendars to a
 * Julian day or a date-time. The conversions sit behind one signature in kOperations, where a test
 * looks one up by the name in its table row or runs them all. ConvertErrorOf turns a raised
 * EConvertError into its text, so that refused and accepted dates are both checked by a plain
 * comparison.
 */
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "ephemeris/moon.h"
#include "platform/datetime.h"
#include "platform/exceptions.h"

using namespace moon;

namespace {

using CalendarOperation = std::function<long double(uint16_t, uint16_t, uint16_t)>;

// The lambdas fit calls of another shape to the common signature. Start 0 puts the change of
// calendar before the tabled dates, so that entry counts them as Gregorian. EncodeMixed yields a
// date-time and not a Julian day, so it serves only where the message matters and the value is
// ignored.
const struct {
    const char *name;
    CalendarOperation operation;
} kOperations[] = {
    {"Julian", JulianCalendarToJulianDay},
    {"Gregorian", GregorianCalendarToJulianDay},
    {"Mixed1582", MixedCalendarToJulianDay1582},
    {"MixedStart0", [](uint16_t y, uint16_t m, uint16_t d) { return MixedCalendarToJulianDay(y, m, d, 0); }},
    {"EncodeMixed", [](uint16_t y, uint16_t m, uint16_t d) { return EncodeMixedCalendarDate(y, m, d); }},
};

const CalendarOperation &OperationNamed(const std::string &name)
{
    for (const auto &op : kOperations)
        if (name == op.name)
            return op.operation;
    // A misspelt name in a table fails the test instead of checking some other conversion.
    throw std::invalid_argument(name);
}

// The message of the EConvertError that Operation raises, or "" when it returns.
std::string ConvertErrorOf(const std::function<void()> &operation)
{
    // Only EConvertError is caught; another exception type passes through and fails the test.
    try {
        operation();
    } catch (const platform::EConvertError &e) {
        return e.Message();
    }
    return "";
}

} // namespace

TEST(CalendarDates, GiveTheJulianDayAt0h)
{
    // Julian days begin at noon, so 0h always ends in .5, which a long double holds exactly. The
    // mixed rows for 4 and 15 October 1582 give 2299159.5 and 2299160.5, two days in succession.
    const struct {
        const char *calendar;
        uint16_t year, month, day;
        long double jd;
    } cases[] = {
        {"Gregorian", 2000, 1, 1, 2451544.5L},   {"Julian", 2000, 1, 1, 2451557.5L},
        {"Gregorian", 1957, 10, 4, 2436115.5L},  {"Julian", 333, 1, 27, 1842712.5L},
        {"Julian", 1, 1, 1, 1721423.5L},         {"Gregorian", 1, 1, 1, 1721425.5L},
        {"Gregorian", 9999, 12, 31, 5373483.5L}, {"Gregorian", 2000, 2, 29, 2451603.5L},
        {"Gregorian", 2024, 2, 29, 2460369.5L},  {"Julian", 1900, 2, 29, 2415091.5L},
        {"Mixed1582", 1582, 10, 4, 2299159.5L},  {"Mixed1582", 1582, 10, 15, 2299160.5L},
        {"Mixed1582", 1500, 2, 29, 2268991.5L},  {"Mixed1582", 2000, 1, 1, 2451544.5L},
        {"MixedStart0", 1000, 1, 1, 2086302.5L}, {"Gregorian", 1000, 1, 1, 2086302.5L},
        {"Julian", 1000, 1, 1, 2086307.5L},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OperationNamed(c.calendar)(c.year, c.month, c.day), c.jd)
            << c.calendar << " " << c.year << "-" << c.month << "-" << c.day;
    // A start at 1e7 lies beyond the last day of 9999, so the mixed calendar stays Julian over the
    // whole range of years.
    EXPECT_EQ(MixedCalendarToJulianDay(1000, 1, 1, 1e7L), JulianCalendarToJulianDay(1000, 1, 1));
    EXPECT_EQ(MixedCalendarToJulianDay(9999, 12, 31, 1e7L), JulianCalendarToJulianDay(9999, 12, 31));
}

TEST(CalendarDates, SkipTheTenDaysOf1582)
{
    for (uint16_t day = 5; day <= 14; ++day)
        EXPECT_EQ(ConvertErrorOf([day] { MixedCalendarToJulianDay1582(1582, 10, day); }),
                  "Date invalid due to calendar change")
            << "1582-10-" << day;
    // 1582-10-05 reads 2299160.5 in the Julian and 2299150.5 in the Gregorian
    // calendar; both comparisons with the start are strict.
    EXPECT_EQ(MixedCalendarToJulianDay(1582, 10, 5, 2299160.6L), 2299160.5L);
    // The Gregorian reading equals the start and is not below it, so it is accepted.
    EXPECT_EQ(MixedCalendarToJulianDay(1582, 10, 5, 2299150.5L), 2299150.5L);
    // The Julian reading is not before this start and the Gregorian one is ten days short of it,
    // so neither calendar has the date.
    EXPECT_EQ(ConvertErrorOf([] { MixedCalendarToJulianDay(1582, 10, 5, 2299160.5L); }),
              "Date invalid due to calendar change");
}

TEST(CalendarDates, EncodeMixedDatesAsDateTimes)
{
    const struct {
        uint16_t year, month, day;
        TDateTime date;
    } cases[] = {
        {2000, 1, 1, 36526}, {9999, 12, 31, 2958465}, {1582, 10, 4, -115859}, {1582, 10, 15, -115858},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EncodeMixedCalendarDate(c.year, c.month, c.day), c.date) << c.year << "-" << c.month;
    // Ten less than the mixed result of -115859 above, because the Gregorian 4 October falls ten
    // days before the Julian one.
    EXPECT_EQ(platform::EncodeDate(1582, 10, 4), -115869) << "the platform counts Gregorian days";
}

TEST(CalendarDates, RefuseDatesThatDoNotExist)
{
    // Rows with several faults fix the order of the checks: year, then month, then day. {0, 15, 0}
    // reports the year and {2000, 15, 0} the month.
    const struct {
        uint16_t year, month, day;
        const char *message;
    } cases[] = {
        {0, 1, 1, "Invalid year"},     {10000, 1, 1, "Invalid year"},  {0, 15, 0, "Invalid year"},
        {0, 13, 1, "Invalid year"},    {2000, 15, 0, "Invalid month"}, {2000, 15, 1, "Invalid month"},
        {2000, 0, 1, "Invalid month"}, {2000, 13, 1, "Invalid month"}, {2000, 14, 1, "Invalid month"},
        {2000, 0, 0, "Invalid month"}, {2000, 4, 31, "Invalid day"},   {2000, 1, 32, "Invalid day"},
        {2000, 1, 0, "Invalid day"},   {2001, 2, 29, "Invalid day"},   {2000, 2, 30, "Invalid day"},
        {2000, 12, 32, "Invalid day"},
    };
    for (const auto &c : cases)
        for (const auto &op : kOperations)
            EXPECT_EQ(ConvertErrorOf([&] { op.operation(c.year, c.month, c.day); }), c.message)
                << op.name << " " << c.year << "-" << c.month << "-" << c.day;
}

TEST(CalendarDates, ApplyEachCalendarsLeapYears)
{
    // 1900 divides by 100 but not by 400, so it is a leap year only in the Julian calendar. The
    // mixed calendar has 29 February in 1500, still Julian, but not in 1700.
    const struct {
        const char *calendar;
        uint16_t year;
        bool hasFebruary29;
    } cases[] = {
        {"Gregorian", 1900, false}, {"Gregorian", 2023, false}, {"Gregorian", 2000, true},
        {"Julian", 1900, true},     {"Julian", 2023, false},    {"Mixed1582", 1500, true},
        {"Mixed1582", 1700, false}, {"Mixed1582", 1600, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ConvertErrorOf([&] { OperationNamed(c.calendar)(c.year, 2, 29); }),
                  c.hasFebruary29 ? "" : "Invalid day")
            << c.calendar << " " << c.year;
}
