/*
 * Turns a calendar date into a day number by counting whole days in the Gregorian calendar,
 * extended backwards to year 1, and moving the origin.
 */
#include "datetime.h"

#include "exceptions.h"

namespace platform {

bool IsLeapYear(int Year)
{
    return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
}

TDateTime EncodeDate(int Year, int Month, int Day)
{
    static const int kDaysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Month must be checked before it indexes the month table below.
    if (Year < 1 || Year > 9999 || Month < 1 || Month > 12)
        throw EConvertError("Invalid argument to date encode");
    const int monthLength = kDaysInMonth[Month - 1] + (Month == 2 && IsLeapYear(Year) ? 1 : 0);
    if (Day < 1 || Day > monthLength)
        throw EConvertError("Invalid argument to date encode");

    // Whole days from 0001-01-01 to the date, then shifted to the 1899-12-30 origin.
    long days = Day;
    for (int m = 1; m < Month; ++m)
        days += kDaysInMonth[m - 1] + (m == 2 && IsLeapYear(Year) ? 1 : 0);
    const long y = Year - 1;
    // For 1899-12-30, 364 days plus 693230 for the 1898 full years give 693594, hence 0.
    days += y * 365 + y / 4 - y / 100 + y / 400;
    constexpr long kDaysTo18991230 = 693594;
    return static_cast<TDateTime>(days - kDaysTo18991230);
}

} // namespace platform
