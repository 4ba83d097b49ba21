// The apparent Sun and Moon and the Moon's phase, from a TDateTime taken as
// dynamical time with no correction; Julian Days and calendar dates.
// All values are 80-bit extended; angles in degrees, distances in km.
// Faults of the arithmetic raise EInvalidOp, EZeroDivide or EOverflow.
#pragma once

#include <cstdint>

#include "platform/datetime.h"

namespace moon {

using platform::TDateTime;

// The Julian Day of TDateTime 0 (1899-12-30 0h), 2415018.5; 0 until the unit
// start-up sets it.
extern long double JulianDayOffset;

// Sets JulianDayOffset from the platform's date encoding of 2000-01-01. Called
// once by the ephemeris start-up before main, after vsop's; not by the program.
void InitializeMoonUnit();

// JulianDayOffset + Date: the Julian Day (days from noon) of a TDateTime.
long double JulianDayFromDateTime(TDateTime Date);

// JD - JulianDayOffset, rounded to a TDateTime; EOverflow beyond the double range.
TDateTime DateTimeFromJulianDay(long double JD);

// The Julian Day of 1582-10-15 0h, the first day of the Gregorian calendar.
constexpr long double GregorianStartJD = 2299160.5L;

// The Julian Day at 0h of a date read in the Julian or the Gregorian calendar.
// Year 1..9999, Month 1..12, Day 1..length of the month in that calendar;
// otherwise EConvertError "Invalid year", "Invalid month" or "Invalid day",
// checked in that order.
long double JulianCalendarToJulianDay(uint16_t Year, uint16_t Month, uint16_t Day);
long double GregorianCalendarToJulianDay(uint16_t Year, uint16_t Month, uint16_t Day);

// The date read in the Julian calendar before GregorianStart (a Julian Day)
// and in the Gregorian calendar from it. Errors as above, and EConvertError
// "Date invalid due to calendar change" for a date that the change skipped.
long double MixedCalendarToJulianDay(uint16_t Year, uint16_t Month, uint16_t Day,
                                     long double GregorianStart);

// MixedCalendarToJulianDay with the start GregorianStartJD.
long double MixedCalendarToJulianDay1582(uint16_t Year, uint16_t Month, uint16_t Day);

// The TDateTime of a date of the mixed calendar with the 1582 start; errors as above.
TDateTime EncodeMixedCalendarDate(uint16_t Year, uint16_t Month, uint16_t Day);

// The apparent geocentric position of one body.
struct TBodyPosition {
    long double EclipticLongitude; // degrees, 0 to 360 once a position routine is done
    long double EclipticLatitude;  // degrees
    long double Distance;          // km
    long double RightAscension;    // degrees, above -90 and below 270
    long double Declination;       // degrees, -90 to 90
};

// Nutation in longitude DeltaPsi and true obliquity of the ecliptic Epsilon,
// both in degrees, at Date (IAU 1980 theory, its 31 largest terms).
void NutationAndObliquity(TDateTime Date, long double &DeltaPsi, long double &Epsilon);

// Adds the nutation in longitude to Position's ecliptic longitude of date
// (reduced to 0..360) and fills its right ascension and declination from the
// apparent ecliptic coordinates. Distance is left alone.
void ApparentEclipticToEquatorial(TBodyPosition &Position, TDateTime Date);

// The apparent geocentric Sun at Date: every field of Position.
void SunPosition(TBodyPosition &Position, TDateTime Date);

// The apparent geocentric Moon at Date: every field of Position.
void MoonPosition(TBodyPosition &Position, TDateTime Date);

// The Moon's phase angle in degrees, -180 to 180: 0 at full Moon, near 180 at
// new Moon, positive while waxing. EZeroDivide at the isolated instants where
// it is undefined.
long double MoonPhaseAngle(TDateTime Date);

// The illuminated fraction of the Moon's disc seen from the Earth's centre,
// 0 (new) to 1 (full). Faults as MoonPhaseAngle.
long double MoonIlluminatedFraction(TDateTime Date);

} // namespace moon
