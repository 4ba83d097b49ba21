// TDateTime: days since 1899-12-30 0h as a double; the fraction is the time of day.
#pragma once

namespace platform {

using TDateTime = double;

// The TDateTime of a Gregorian calendar date at 0h (proleptic before 1582).
// Year 1..9999, Month 1..12, Day 1..length of the month; any other date
// raises EConvertError "Invalid argument to date encode".
TDateTime EncodeDate(int Year, int Month, int Day);

// True for a Gregorian leap year.
bool IsLeapYear(int Year);

} // namespace platform
