/*
 * Computes apparent positions of the Sun and the Moon for a TDateTime and derives the Moon's phase
 * from them. Dates become Julian Days through JulianDayOffset, which a static object at the end
 * sets before main. MoonPosition sums periodic series from tables, while SunPosition reverses the
 * Earth's heliocentric coordinates; both finish in ApparentEclipticToEquatorial, which adds
 * nutation and fills the equatorial fields. MoonPhaseAngle combines the two positions, and
 * MoonIlluminatedFraction turns its angle into a fraction. The calendar functions are a separate
 * path from year, month and day to a Julian Day, throwing EConvertError for dates they refuse.
 */
#include "ephemeris/moon.h"

#include "ephemeris/qe_math.h"
#include "ephemeris/vsop.h"
#include "platform/exceptions.h"
#include "platform/extended.h"

namespace moon {

using qe_math::CosDeg;
using qe_math::NormalizeDegrees;
using qe_math::SinCosDeg;
using qe_math::SinDeg;

// ---- Julian Days ----------------------------------------------------------

long double JulianDayOffset = 0.0L;

// Sets the offset to the Julian Day of one instant less the TDateTime of the same instant. With
// 2000-01-01 as day 36526 it is 2451544.5 - 36526 = 2415018.5. Until this has run the offset is 0
// and every conversion is wrong by that amount.
void InitializeMoonUnit()
{
    // A float holds this exactly: doubled, it is the integer 4903089, well below 2^24.
    constexpr float kJulianDay2000 = 2451544.5f; // 2000-01-01 0h
    JulianDayOffset = static_cast<long double>(kJulianDay2000) - platform::EncodeDate(2000, 1, 1);
}

// Day 36526.5 gives 2415018.5 + 36526.5 = 2451545.0, which is 2000-01-01 at noon.
long double JulianDayFromDateTime(TDateTime Date)
{
    return JulianDayOffset + Date;
}

// The inverse of JulianDayFromDateTime; the subtraction is done in extended precision and narrowed
// once at the end.
TDateTime DateTimeFromJulianDay(long double JD)
{
    return platform::ExtendedToDouble(JD - JulianDayOffset);
}

// ---- Calendar dates ---------------------------------------------------------

namespace {

// The choice affects two things: the leap-year rule and the century correction b.
enum class Calendar { Julian, Gregorian };

// The calendars differ in century years: 1900 has a 29 February in the Julian calendar and none in
// the Gregorian.
bool IsLeapYearIn(Calendar calendar, int year)
{
    if (calendar == Calendar::Julian)
        return year % 4 == 0;
    return platform::IsLeapYear(year);
}

// Days of a month counted from March (3) to February (14).
int ShiftedMonthLength(int shiftedMonth, bool leapYear)
{
    // Starting the year in March puts February last, so a leap day lengthens the final month and
    // shifts no other.
    constexpr int kLengths[] = {31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31, 28};
    const int length = kLengths[shiftedMonth - 3];
    return shiftedMonth == 14 && leapYear ? length + 1 : length;
}

// Counts days by truncated products and shifts the total to the Julian Day epoch. Gregorian
// 2000-01-01 becomes month 13 of 1999: b = 2 - 19 + 4 = -13, the year part is 2452653, the month
// part 428, and 2452653 + 428 + 1 - 13 - 1524.5 = 2451544.5. The result always ends in .5, because
// a Julian Day begins at noon and the date at midnight.
long double CalendarToJulianDay(Calendar calendar, uint16_t Year, uint16_t Month, uint16_t Day)
{
    constexpr uint16_t kLastYear = 9999;
    constexpr float kDaysPerYear = 365.25f, kEpochShift = 1524.5f;
    // Slightly more than 30.6, so that products such as 5 * 30.6 = 153 cannot land just below the
    // integer and truncate to 152.
    constexpr long double kDaysPerMonth = 30.6001L;
    constexpr int kYearShift = 4716;

    if (Year < 1 || Year > kLastYear)
        throw platform::EConvertError("Invalid year");
    int year = Year, month = Month;
    // January and February count as months 13 and 14 of the year before.
    if (month < 3) {
        month += 12;
        year -= 1;
    }
    // Stays 0 for the Julian calendar, which has no century correction.
    int64_t b = 0;
    if (calendar == Calendar::Gregorian) {
        const int a = year / 100;
        b = 2 - a + a / 4;
    }
    // Months 0, 13 and 14 would pass a test of the shifted month; they are refused.
    if (Month < 1 || Month > 12)
        throw platform::EConvertError("Invalid month");
    // The leap test takes the unshifted Year: for February 2000 the shifted year is already 1999.
    // The month test above must come first, since a Month of 15 would index past the twelve
    // lengths.
    if (Day < 1 || Day > ShiftedMonthLength(month, IsLeapYearIn(calendar, Year)))
        throw platform::EConvertError("Invalid day");
    // Both products are positive for the accepted years, so the casts round down. The 4716 added
    // keeps this true for January of year 1, whose shifted year is 0.
    const int64_t s = static_cast<int64_t>(kDaysPerYear * static_cast<long double>(year + kYearShift))
                      + static_cast<int64_t>(kDaysPerMonth * static_cast<long double>(month + 1))
                      + Day + b;
    return static_cast<long double>(s) - kEpochShift;
}

} // namespace

long double JulianCalendarToJulianDay(uint16_t Year, uint16_t Month, uint16_t Day)
{
    return CalendarToJulianDay(Calendar::Julian, Year, Month, Day);
}

long double GregorianCalendarToJulianDay(uint16_t Year, uint16_t Month, uint16_t Day)
{
    return CalendarToJulianDay(Calendar::Gregorian, Year, Month, Day);
}

// Reads the date as Julian first and keeps that if it falls before GregorianStart; otherwise reads
// it as Gregorian. With a start of 2299160.5, 1582-10-04 gives 2299159.5 and stays Julian, while
// 1582-10-15 gives exactly 2299160.5 as Gregorian.
long double MixedCalendarToJulianDay(uint16_t Year, uint16_t Month, uint16_t Day,
                                     long double GregorianStart)
{
    // This call also validates the date by the Julian rules; 29 February 1900 passes here and is
    // refused by the Gregorian call below if that is reached.
    const long double julian = JulianCalendarToJulianDay(Year, Month, Day);
    if (GregorianStart > julian)
        return julian;
    const long double gregorian = GregorianCalendarToJulianDay(Year, Month, Day);
    // Catches the days dropped at the change: 1582-10-10 is 2299165.5 as Julian, too late, and
    // 2299155.5 as Gregorian, too early, so it belongs to neither calendar.
    if (GregorianStart > gregorian)
        throw platform::EConvertError("Date invalid due to calendar change");
    return gregorian;
}

long double MixedCalendarToJulianDay1582(uint16_t Year, uint16_t Month, uint16_t Day)
{
    return MixedCalendarToJulianDay(Year, Month, Day, GregorianStartJD);
}

// Dates before the change are read as Julian, so the result can differ from a purely Gregorian
// encoding of the same numbers.
TDateTime EncodeMixedCalendarDate(uint16_t Year, uint16_t Month, uint16_t Day)
{
    return DateTimeFromJulianDay(MixedCalendarToJulianDay1582(Year, Month, Day));
}

// ---- Time -------------------------------------------------------------------

namespace {

// The epoch is noon, half a day after the midnight that InitializeMoonUnit uses.
constexpr long double kJulianDayJ2000 = 2451545.0L;
constexpr long double kDaysPerCentury = 36525.0L;

// Julian centuries from J2000.0.
long double CenturiesSinceJ2000(TDateTime Date)
{
    // Day 37622.5234 lies 1096.0234 days after the epoch and gives about 0.0300; earlier dates
    // give negative values.
    return (JulianDayFromDateTime(Date) - kJulianDayJ2000) / kDaysPerCentury;
}

} // namespace

// ---- Nutation and equatorial coordinates ------------------------------------

namespace {

// Shared by the three tables below, which are read in parallel: a row must be added, removed or
// moved in all of them together.
constexpr int kNutationRows = 31;

// Per row: the multipliers of D, M, M', F and Omega; then the longitude and the
// obliquity amplitude (0.0001") with its rate (0.00001" per century).
const int8_t NutationArguments[kNutationRows][5] = {
    {0, 0, 0, 0, 1},
    {-2, 0, 0, 2, 2},
    {0, 0, 0, 2, 2},
    {0, 0, 0, 0, 2},
    {0, 1, 0, 0, 0},
    {0, 0, 1, 0, 0},
    {-2, 1, 0, 2, 2},
    {0, 0, 0, 2, 1},
    {0, 0, 1, 2, 2},
    {-2, -1, 0, 2, 2},
    {-2, 0, 1, 0, 0},
    {-2, 0, 0, 2, 1},
    {0, 0, -1, 2, 2},
    {2, 0, 0, 0, 0},
    {0, 0, 1, 0, 1},
    {2, 0, -1, 2, 2},
    {0, 0, -1, 0, 1},
    {0, 0, 1, 2, 1},
    {-2, 0, 2, 0, 0},
    {0, 0, -2, 2, 1},
    {2, 0, 0, 2, 2},
    {0, 0, 2, 2, 2},
    {0, 0, 2, 0, 0},
    {-2, 0, 1, 2, 2},
    {0, 0, 0, 2, 0},
    {-2, 0, 0, 2, 0},
    {0, 0, -1, 2, 1},
    {0, 2, 0, 0, 0},
    {2, 0, -1, 0, 1},
    {-2, 2, 0, 2, 2},
    {0, 1, 0, 0, 1},
};

const int32_t NutationPsiCoefficients[kNutationRows][2] = {
    {-171996, -1742},
    {-13187, -16},
    {-2274, -2},
    {2062, 2},
    {1426, -34},
    {712, 1},
    {-517, 12},
    {-386, -4},
    {-301, 0},
    {217, -5},
    {-158, 0},
    {129, 1},
    {123, 0},
    {63, 0},
    {63, 1},
    {-59, 0},
    {-58, -1},
    {-51, 0},
    {48, 0},
    {46, 0},
    {-38, 0},
    {-31, 0},
    {29, 0},
    {29, 0},
    {26, 0},
    {-22, 0},
    {21, 0},
    {17, -1},
    {16, 0},
    {-16, 1},
    {-15, 0},
};

// The {0, 0} rows have no obliquity term; they hold the place so that the row index still matches
// the other tables.
const int32_t NutationEpsCoefficients[kNutationRows][2] = {
    {92025, 89},
    {5736, -31},
    {977, -5},
    {-895, 5},
    {54, -1},
    {-7, 0},
    {224, -6},
    {200, 0},
    {129, -1},
    {-95, 3},
    {0, 0},
    {-70, 0},
    {-53, 0},
    {0, 0},
    {-33, 0},
    {26, 0},
    {32, 0},
    {27, 0},
    {0, 0},
    {-24, 0},
    {16, 0},
    {13, 0},
    {0, 0},
    {-12, 0},
    {0, 0},
    {0, 0},
    {-10, 0},
    {0, 0},
    {-8, 0},
    {7, 0},
    {9, 0},
};

} // namespace

// Evaluates five angles as polynomials in T, then sums sines for the longitude and cosines for the
// obliquity over the same arguments. DeltaPsi and Epsilon are returned in degrees; Epsilon is the
// true obliquity, the mean value with its nutation already added.
void NutationAndObliquity(TDateTime Date, long double &DeltaPsi, long double &Epsilon)
{
    // Brings the rate to the amplitude's unit: -1742 * 0.1 = -174.2, so the first coefficient is
    // -172170.2 at T = 1.
    constexpr long double kRateUnit = 0.1L;       // 0.00001" per century in 0.0001"
    constexpr long double kAmplitudeUnit = 0.0001L; // arcseconds
    constexpr long double kArcsecondsPerDegree = 3600.0L;
    constexpr long double kOmegaCubic = 1.0L / 450000;

    const long double T = CenturiesSinceJ2000(Date);
    // These polynomials are nested, highest power innermost. T reaches hundreds of thousands of
    // degrees per century in them, so each angle is reduced to one turn before it is multiplied in
    // the loop.
    const long double D = NormalizeDegrees(((T / 189474 - 0.0019142L) * T + 445267.11148L) * T + 297.85036L);
    const long double M = NormalizeDegrees(((-0.0001603L - T / 300000) * T + 35999.05034L) * T + 357.52772L);
    const long double Mm = NormalizeDegrees(((T / 56250 + 0.0086972L) * T + 477198.867398L) * T + 134.96298L);
    const long double F = NormalizeDegrees(((T / 327270 - 0.0036825L) * T + 483202.017538L) * T + 93.27191L);
    const long double Omega = NormalizeDegrees(((kOmegaCubic * T + 0.0020708L) * T - 1934.136261L) * T + 125.04452L);

    long double sumPsi = 0.0L, sumEps = 0.0L;
    for (int row = 0; row < kNutationRows; ++row) {
        const int8_t *k = NutationArguments[row];
        const long double argument = k[0] * D + k[1] * M + k[2] * Mm + k[3] * F + k[4] * Omega;
        const int32_t *psi = NutationPsiCoefficients[row], *eps = NutationEpsCoefficients[row];
        long double sine, cosine;
        SinCosDeg(argument, sine, cosine);
        sumPsi = sumPsi + sine * (psi[0] + psi[1] * T * kRateUnit);
        sumEps = sumEps + cosine * (eps[0] + eps[1] * T * kRateUnit);
    }
    // Table units to arcseconds, then to degrees: the first row alone contributes at most about
    // 17.2 / 3600 = 0.0048 degree.
    DeltaPsi = sumPsi * kAmplitudeUnit / kArcsecondsPerDegree;
    const long double deltaEps = sumEps * kAmplitudeUnit / kArcsecondsPerDegree;
    // In arcseconds; at T = 0 it is 84381.448 / 3600 = 23.43929 degrees.
    const long double meanObliquity = ((0.001813L * T - 0.00059L) * T - 46.815L) * T + 84381.448L;
    Epsilon = meanObliquity / kArcsecondsPerDegree + deltaEps;
}

// Reads the ecliptic longitude and latitude from Position, so both must be set before the call.
// The longitude is overwritten with its value after nutation: a second call on the same Position
// would add the nutation again. Distance is left untouched.
void ApparentEclipticToEquatorial(TBodyPosition &Position, TDateTime Date)
{
    long double deltaPsi, epsilon;
    NutationAndObliquity(Date, deltaPsi, epsilon);
    const long double lambda = NormalizeDegrees(Position.EclipticLongitude + deltaPsi);
    Position.EclipticLongitude = lambda;
    const long double beta = Position.EclipticLatitude;
    long double sinLambda, cosLambda, sinEpsilon, cosEpsilon, sinBeta, cosBeta;
    SinCosDeg(lambda, sinLambda, cosLambda);
    SinCosDeg(epsilon, sinEpsilon, cosEpsilon);
    SinCosDeg(beta, sinBeta, cosBeta);
    // Numerator and denominator of the right ascension are both divided by cos(beta), which is
    // positive between the poles and so leaves the quadrant unchanged.
    const long double y = sinLambda * cosEpsilon - qe_math::TanDeg(beta) * sinEpsilon;
    const long double x = cosLambda;
    Position.RightAscension = qe_math::ArcTan2Deg(y, x);
    Position.Declination = qe_math::ArcSinDeg(sinBeta * cosEpsilon + cosBeta * sinEpsilon * sinLambda);
}

// ---- Apparent Sun -----------------------------------------------------------

void SunPosition(TBodyPosition &Position, TDateTime Date)
{
    // The Sun as seen from the Earth lies opposite to the Earth as seen from the Sun, hence half a
    // turn on the longitude and a reversed sign on the latitude. Small frame corrections and
    // aberration follow, and nutation comes last through ApparentEclipticToEquatorial.
    constexpr long double kHalfTurn = 180.0L;
    constexpr long double kDaysPerMillennium = 365250.0L;
    constexpr long double kCenturiesPerMillennium = 10.0L;
    // FK5 rates (degrees per century and century squared), then arcseconds held in degrees.
    constexpr long double kRate = -1.397L, kRateSquared = 0.00031L;
    constexpr long double kLongitudeShift = 0.09033L / 3600, kLatitudeFactor = 0.03916L / 3600;
    constexpr long double kAberration = 20.4898L / 3600;
    constexpr long double kKilometresPerAU = 149597869.0L;

    long double L, B, R;
    vsop::EarthHelioCoords(Date, L, B, R);
    long double lambda = L + kHalfTurn;
    long double beta = -B;
    // Centuries again, but reached by way of millennia; the last bits may differ from
    // CenturiesSinceJ2000.
    const long double T = (JulianDayFromDateTime(Date) - kJulianDayJ2000) / kDaysPerMillennium
                          * kCenturiesPerMillennium;
    // Uses lambda before the shift on the next line, so these two statements must keep their
    // order.
    const long double auxiliary = (kRate - kRateSquared * T) * T + lambda;
    lambda = lambda - kLongitudeShift;
    long double sinAuxiliary, cosAuxiliary;
    SinCosDeg(auxiliary, sinAuxiliary, cosAuxiliary);
    beta = (cosAuxiliary - sinAuxiliary) * kLatitudeFactor + beta;
    // The correction grows as the Earth nears the Sun: at R = 1 it is 20.4898 arcseconds, about
    // 0.0057 degree. Divide raises an exception if R is 0.
    lambda = lambda - qe_math::Divide(kAberration, R);
    Position.EclipticLongitude = NormalizeDegrees(lambda);
    Position.EclipticLatitude = beta;
    // Kilometres, the unit MoonPosition uses too; MoonPhaseAngle subtracts one distance from the
    // other.
    Position.Distance = R * kKilometresPerAU;
    ApparentEclipticToEquatorial(Position, Date);
}

// ---- Apparent Moon ----------------------------------------------------------

namespace {

// One count serves both series. The longitude and distance tables share MoonLRArguments row by
// row, and the latitude table pairs with MoonBArguments.
constexpr int kMoonRows = 60;

// Per row of the longitude and distance series: the multipliers of D, M, M', F;
// longitude coefficients of sines in 0.000001 degree, distance coefficients of
// cosines in 0.001 km. Then the latitude series, coefficients in 0.000001 degree.
const int8_t MoonLRArguments[kMoonRows][4] = {
    {0, 0, 1, 0},
    {2, 0, -1, 0},
    {2, 0, 0, 0},
    {0, 0, 2, 0},
    {0, 1, 0, 0},
    {0, 0, 0, 2},
    {2, 0, -2, 0},
    {2, -1, -1, 0},
    {2, 0, 1, 0},
    {2, -1, 0, 0},
    {0, 1, -1, 0},
    {1, 0, 0, 0},
    {0, 1, 1, 0},
    {2, 0, 0, -2},
    {0, 0, 1, 2},
    {0, 0, 1, -2},
    {4, 0, -1, 0},
    {0, 0, 3, 0},
    {4, 0, -2, 0},
    {2, 1, -1, 0},
    {2, 1, 0, 0},
    {1, 0, -1, 0},
    {1, 1, 0, 0},
    {2, -1, 1, 0},
    {2, 0, 2, 0},
    {4, 0, 0, 0},
    {2, 0, -3, 0},
    {0, 1, -2, 0},
    {2, 0, -1, 2},
    {2, -1, -2, 0},
    {1, 0, 1, 0},
    {2, -2, 0, 0},
    {0, 1, 2, 0},
    {0, 2, 0, 0},
    {2, -2, -1, 0},
    {2, 0, 1, -2},
    {2, 0, 0, 2},
    {4, -1, -1, 0},
    {0, 0, 2, 2},
    {3, 0, -1, 0},
    {2, 1, 1, 0},
    {4, -1, -2, 0},
    {0, 2, -1, 0},
    {2, 2, -1, 0},
    {2, 1, -2, 0},
    {2, -1, 0, -2},
    {4, 0, 1, 0},
    {0, 0, 4, 0},
    {4, -1, 0, 0},
    {1, 0, -2, 0},
    {2, 1, 0, -2},
    {0, 0, 2, -2},
    {1, 1, 1, 0},
    {3, 0, -2, 0},
    {4, 0, -3, 0},
    {2, -1, 2, 0},
    {0, 2, 1, 0},
    {1, 1, -1, 0},
    {2, 0, 3, 0},
    {2, 0, -1, -2},
};

// The first entry is 6.288774 degrees. The closing 0 keeps its place for a row that has a distance
// term but no longitude term.
const int32_t MoonLongitudeCoefficients[kMoonRows] = {
    6288774, 1274027, 658314, 213618, -185116, -114332, 58793, 57066,
    53322, 45758, -40923, -34720, -30383, 15327, -12528, 10980,
    10675, 10034, 8548, -7888, -6766, -5163, 4987, 4036,
    3994, 3861, 3665, -2689, -2602, 2390, -2348, 2236,
    -2120, -2069, 2048, -1773, -1595, 1215, -1110, -892,
    -810, 759, -713, -700, 691, 596, 549, 537,
    520, -487, -399, -381, 351, -340, 330, 327,
    -323, 299, 294, 0,
};

// The first entry is -20905.355 km; zeros mark arguments that contribute to the longitude alone.
const int32_t MoonDistanceCoefficients[kMoonRows] = {
    -20905355, -3699111, -2955968, -569925, 48888, -3149, 246158, -152138,
    -170733, -204586, -129620, 108743, 104755, 10321, 0, 79661,
    -34782, -23210, -21636, 24208, 30824, -8379, -16675, -12831,
    -10445, -11650, 14403, -7003, 0, 10056, 6322, -9884,
    5751, 0, -4950, 4130, 0, -3958, 0, 3258,
    2616, -1897, -2117, 2354, 0, 0, -1423, -1117,
    -1571, -1739, 0, -4421, 0, 0, 0, 0,
    1165, 0, 0, 8752,
};

// The latitude has its own arguments, with an odd multiplier of F in each row, so it needs a loop
// of its own.
const int8_t MoonBArguments[kMoonRows][4] = {
    {0, 0, 0, 1},
    {0, 0, 1, 1},
    {0, 0, 1, -1},
    {2, 0, 0, -1},
    {2, 0, -1, 1},
    {2, 0, -1, -1},
    {2, 0, 0, 1},
    {0, 0, 2, 1},
    {2, 0, 1, -1},
    {0, 0, 2, -1},
    {2, -1, 0, -1},
    {2, 0, -2, -1},
    {2, 0, 1, 1},
    {2, 1, 0, -1},
    {2, -1, -1, 1},
    {2, -1, 0, 1},
    {2, -1, -1, -1},
    {0, 1, -1, -1},
    {4, 0, -1, -1},
    {0, 1, 0, 1},
    {0, 0, 0, 3},
    {0, 1, -1, 1},
    {1, 0, 0, 1},
    {0, 1, 1, 1},
    {0, 1, 1, -1},
    {0, 1, 0, -1},
    {1, 0, 0, -1},
    {0, 0, 3, 1},
    {4, 0, 0, -1},
    {4, 0, -1, 1},
    {0, 0, 1, -3},
    {4, 0, -2, 1},
    {2, 0, 0, -3},
    {2, 0, 2, -1},
    {2, -1, 1, -1},
    {2, 0, -2, 1},
    {0, 0, 3, -1},
    {2, 0, 2, 1},
    {2, 0, -3, -1},
    {2, 1, -1, 1},
    {2, 1, 0, 1},
    {4, 0, 0, 1},
    {2, -1, 1, 1},
    {2, -2, 0, -1},
    {0, 0, 1, 3},
    {2, 1, 1, -1},
    {1, 1, 0, -1},
    {1, 1, 0, 1},
    {0, 1, -2, -1},
    {2, 1, -1, -1},
    {1, 0, 1, 1},
    {2, -1, -2, -1},
    {0, 1, 2, 1},
    {4, 0, -2, -1},
    {4, -1, -1, -1},
    {1, 0, 1, -1},
    {4, 0, 1, -1},
    {1, 0, -1, -1},
    {4, -1, 0, -1},
    {2, -2, 0, 1},
};

// The first entry is 5.128122 degrees, by far the largest term of the latitude.
const int32_t MoonLatitudeCoefficients[kMoonRows] = {
    5128122, 280602, 277693, 173237, 55413, 46271, 32573, 17198,
    9266, 8822, 8216, 4324, 4200, -3359, 2463, 2211,
    2065, -1870, 1828, -1794, -1749, -1565, -1491, -1475,
    -1410, -1344, -1335, 1107, 1021, 833, 777, 671,
    607, 596, 491, -451, 439, 422, 421, -366,
    -351, 331, 315, 302, -283, -229, 223, 223,
    -220, -220, -185, 181, -177, 176, 166, -164,
    132, -119, 115, 107,
};

// c0 + c1 T + c2 T^2 + c3 T^3 + c4 T^4, nested.
struct Polynomial {
    // Lowest power first; a cubic passes 0 for c4, as kSunAnomaly does.
    long double c0, c1, c2, c3, c4;

    long double operator()(long double T) const { return (((c4 * T + c3) * T + c2) * T + c1) * T + c0; }
};

// A periodic term times E once for |multiplier of M| = 1 and twice for 2.
long double WithEccentricity(long double term, int8_t multiplierOfM, long double E)
{
    // The sign of the multiplier affects the angle, not the power of E, so -1 is treated like 1.
    if (multiplierOfM == 1 || multiplierOfM == -1)
        return term * E;
    if (multiplierOfM == 2 || multiplierOfM == -2)
        return term * E * E;
    // In these tables what remains is a multiplier of 0: the term does not depend on M.
    return term;
}

// Taking the row as a reference to exactly four values makes a five-column nutation row fail to
// compile. The sum is in degrees and is not reduced to one turn.
long double Argument(const int8_t (&k)[4], long double D, long double M, long double Mm, long double F)
{
    return k[0] * D + k[1] * M + k[2] * Mm + k[3] * F;
}

} // namespace

// Adds periodic terms to a mean longitude and a mean distance; the latitude consists of periodic
// terms alone. The sums stay in table units until the end, and nutation with the equatorial fields
// comes from ApparentEclipticToEquatorial.
void MoonPosition(TBodyPosition &Position, TDateTime Date)
{
    constexpr Polynomial kMeanLongitude{218.3164591L, 481267.88134236L, -0.0013268L, 1.0L / 538841, -1.0L / 65194000};
    constexpr Polynomial kElongation{297.8502042L, 445267.1115168L, -0.00163L, 1.0L / 545868, -1.0L / 113065000};
    constexpr Polynomial kSunAnomaly{357.5291092L, 35999.0502909L, -0.0001536L, 1.0L / 24490000, 0.0L};
    constexpr Polynomial kMoonAnomaly{134.9634114L, 477198.8676313L, 0.008997L, 1.0L / 69699, -1.0L / 14712000};
    constexpr Polynomial kLatitudeArgument{93.2720993L, 483202.0175273L, -0.0034029L, -1.0L / 3526000, 1.0L / 863310000};
    constexpr long double kSeriesUnit = 1000000.0L;  // 0.000001 degree
    constexpr long double kDistanceUnit = 1000.0L;   // 0.001 km
    constexpr long double kMeanDistance = 385000.56L; // km

    const long double T = CenturiesSinceJ2000(Date);
    const long double Lm = kMeanLongitude(T), D = kElongation(T), M = kSunAnomaly(T);
    const long double Mm = kMoonAnomaly(T), F = kLatitudeArgument(T);
    // Exactly 1 at T = 0 and slowly falling afterwards: 0.9974766 at T = 1.
    const long double E = 1.0L - 0.002516L * T - 0.0000074L * T * T;
    const long double A1 = 119.75L + 131.849L * T;
    const long double A2 = 53.09L + 479264.29L * T;
    const long double A3 = 313.45L + 481266.484L * T;

    // The distance and the longitude series share their arguments: one pass sums both.
    long double distanceSum = 0.0L, longitudeSum = 0.0L;
    // Each argument's sine and cosine come from one call: the cosine feeds the distance, the sine
    // the longitude.
    for (int row = 0; row < kMoonRows; ++row) {
        const int8_t(&k)[4] = MoonLRArguments[row];
        long double sine, cosine;
        SinCosDeg(Argument(k, D, M, Mm, F), sine, cosine);
        distanceSum = distanceSum + WithEccentricity(MoonDistanceCoefficients[row] * cosine, k[1], E);
        longitudeSum = longitudeSum + WithEccentricity(MoonLongitudeCoefficients[row] * sine, k[1], E);
    }
    // These extra terms are in the series' unit, so they must be added before the division by
    // kSeriesUnit: 3958 means 0.003958 degree. They take no factor E.
    longitudeSum = longitudeSum + 3958 * SinDeg(A1);
    longitudeSum = longitudeSum + 1962 * SinDeg(Lm - F);
    longitudeSum = longitudeSum + 318 * SinDeg(A2);
    long double latitudeSum = 0.0L;
    for (int row = 0; row < kMoonRows; ++row) {
        const int8_t(&k)[4] = MoonBArguments[row];
        latitudeSum = latitudeSum
                      + WithEccentricity(MoonLatitudeCoefficients[row] * SinDeg(Argument(k, D, M, Mm, F)), k[1], E);
    }
    latitudeSum = latitudeSum - 2235 * SinDeg(Lm);
    latitudeSum = latitudeSum + 382 * SinDeg(A3);
    latitudeSum = latitudeSum + 175 * SinDeg(A1 - F);
    latitudeSum = latitudeSum + 175 * SinDeg(A1 + F);
    latitudeSum = latitudeSum + 127 * SinDeg(Lm - Mm);
    latitudeSum = latitudeSum - 115 * SinDeg(Lm + Mm);

    // May exceed one turn by far, as Lm is never reduced; the call below normalizes it after
    // adding the nutation.
    Position.EclipticLongitude = Lm + longitudeSum / kSeriesUnit;
    Position.EclipticLatitude = latitudeSum / kSeriesUnit;
    Position.Distance = kMeanDistance + distanceSum / kDistanceUnit;
    // Must come last, because it reads the longitude and latitude just stored.
    ApparentEclipticToEquatorial(Position, Date);
}

// ---- Phase ------------------------------------------------------------------

long double MoonPhaseAngle(TDateTime Date)
{
    // Solves the triangle of Sun, Earth and Moon for the angle at the Moon, in degrees. A
    // magnitude near 0 means a full disc and near 180 a dark one; the sign tells the two halves of
    // the month apart.
    constexpr long double kHalfTurn = 180.0L;
    TBodyPosition sun, moon;
    SunPosition(sun, Date);
    MoonPosition(moon, Date);
    // Cosine of the angle between Moon and Sun as seen from the Earth; the Sun's own latitude is
    // small and is taken as 0.
    const long double c = CosDeg(moon.EclipticLatitude) * CosDeg(moon.EclipticLongitude - sun.EclipticLongitude);
    const long double psi = qe_math::ArcCosRad(c);
    long double sinPsi, cosPsi;
    qe_math::SineCosine(psi, sinPsi, cosPsi);
    // psi comes from an arc cosine and lies in 0 to 180 degrees, so n is not negative and the sign
    // of the quotient is that of d.
    const long double n = sun.Distance * sinPsi;
    const long double d = moon.Distance - sun.Distance * cosPsi;
    const long double i = atanl(qe_math::Divide(n, d));
    long double p = i / qe_math::Pi * kHalfTurn;
    // atanl yields -90 to 90 degrees, so a negative d needs half a turn added. With psi = 60
    // degrees and the Moon at 384400 km, n / d is about -1.741, i is -60.13 degrees and p becomes
    // 119.87.
    if (i < 0.0L)
        p = p + kHalfTurn;
    // The Moon is more than half a turn ahead of the Sun, so it is waning and the angle is made
    // negative.
    if (NormalizeDegrees(moon.EclipticLongitude - sun.EclipticLongitude) > kHalfTurn)
        p = -p;
    return p;
}

long double MoonIlluminatedFraction(TDateTime Date)
{
    // Maps the angle to 0 to 1: 90 degrees gives 0.5, and 119.87 degrees about 0.25. The cosine
    // ignores the sign, so waxing and waning angles of equal size give the same fraction.
    return (CosDeg(MoonPhaseAngle(Date)) + 1.0L) / 2.0L;
}

} // namespace moon

// ---- Unit start-up ------------------------------------------------------------
// Before main, the units' constants are set in a fixed order: vsop, then moon.
// The ephemeris target asks the linker for the symbol below, so this object is
// part of every program that links the ephemeris.

namespace {

struct EphemerisStartup {
    // Both units are set from one constructor because the order of static objects in different
    // source files is not fixed by the language.
    EphemerisStartup()
    {
        vsop::InitializeVSOPUnit();
        moon::InitializeMoonUnit();
    }
};

// Constructed during static initialization. Another file's static object that converts a date in
// its own constructor could still run before this one and see an offset of 0.
const EphemerisStartup kEphemerisStartup;

} // namespace

// Empty on purpose: being referenced is enough to link this object, and C linkage gives the symbol
// a plain name.
extern "C" void vornicle_ephemeris_startup() {}
