// Numbers as the program reads and writes them in its fields.
#pragma once

#include <QString>

#include "platform/extended.h" // ExtendedToDouble

namespace platform {

// The number that Text spells, or Default. Accepted: blanks (spaces) before and after, an
// optional + or -, digits, optionally the locale's decimal separator (QLocale()) and more
// digits, optionally E or e with an optional sign and digits; the whole text must be used and
// the mantissa needs one digit at least ("5", "5.", ".5"). Empty or unreadable text, a
// thousands separator, or a value beyond the 80-bit range gives Default; a value too small
// for it reads as the nearest extended value (0 at last). The C library's locale (LC_NUMERIC)
// plays no part. Throws nothing (std::bad_alloc only when memory is exhausted).
long double StrToFloatDef(const QString &Text, long double Default);

// Value in the general format: the shortest form with at most 15 significant digits, the
// locale's decimal separator (QLocale()), no thousands separator, no trailing zeros; a whole
// number has no separator ("9", "60", "0", "-3"). Fixed notation while the magnitude,
// rounded to 15 digits, is at least 0.00001 and has at most 15 integer digits; otherwise
// scientific: mantissa, "E", sign only when negative, the exponent without leading zeros
// ("1E20", "1.5E-6", "-2.25E100"). Infinities read "INF" / "-INF", NaN "NAN". The C
// library's locale plays no part. Throws nothing.
QString FloatToStr(long double Value);

} // namespace platform
