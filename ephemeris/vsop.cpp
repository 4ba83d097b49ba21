/*
 * Sums a body's series of periodic terms into a heliocentric position, then converts the angles to
 * degrees. The free functions at the end pass the date to a class reference, which sums radius,
 * longitude and latitude on a fresh evaluator and applies the FK5 adjustment while the angles are
 * still in radians. The sums have no row count: a getter's row of zeros ends them. DateSerial2000
 * is shared by every evaluation and must be set first.
 */
#include "ephemeris/vsop.h"

#include "ephemeris/qe_math.h"
#include "ephemeris/vsop87d_earth.h"
#include "platform/exceptions.h"

namespace vsop {

using qe_math::DegreesToRadians;

long double DateSerial2000 = 0.0L;

void InitializeVSOPUnit()
{
    DateSerial2000 = platform::EncodeDate(2000, 1, 1);
}

TVSOPTerm TVSOP::LongitudeTerm(int32_t, int32_t)
{
    throw platform::EAbstractError();
}

TVSOPTerm TVSOP::LatitudeTerm(int32_t, int32_t)
{
    throw platform::EAbstractError();
}

TVSOPTerm TVSOP::RadiusTerm(int32_t, int32_t)
{
    throw platform::EAbstractError();
}

void TVSOP::SetEvalDate(TDateTime Date)
{
    FEvalDate = Date;
}

long double TVSOP::MillenniaSinceJ2000()
{
    constexpr long double kDaysPerMillennium = 365250.0L;
    constexpr long double kNoon = 0.5L;
    // Cosine turns an infinite angle into NaN without raising, so such a date has to be stopped
    // here.
    if (!std::isfinite(FEvalDate))
        throw platform::EInvalidOp();
    // With DateSerial2000 at 36526, the date 36526.5 gives 0 and 36525 days later gives 0.1.
    return (FEvalDate - DateSerial2000 - kNoon) / kDaysPerMillennium;
}

long double TVSOP::EvaluateSeries(TVSOPTermGetter Getter)
{
    return SumSeries(Getter);
}

long double TVSOP::HelioLongitude()
{
    // The pointer names a virtual method, so the call through it still reaches the override of a
    // derived class.
    return EvaluateSeries({this, &TVSOP::LongitudeTerm});
}

long double TVSOP::HelioLatitude()
{
    return EvaluateSeries({this, &TVSOP::LatitudeTerm});
}

long double TVSOP::HelioRadius()
{
    return EvaluateSeries({this, &TVSOP::RadiusTerm});
}

void TVSOP::ApplyFK5Correction(long double &L, long double &B)
{
    // Degrees per century and per century squared; then arcseconds held in degrees.
    constexpr long double kRate = -1.397L, kRateSquared = 0.00031L;
    constexpr long double kLongitudeShift = 0.09033L / 3600, kLatitudeFactor = 0.03916L / 3600;
    constexpr long double kCenturiesPerMillennium = 10.0L;
    const long double T = kCenturiesPerMillennium * MillenniaSinceJ2000();
    // The shifted longitude serves only the two corrections; L itself keeps its value until both
    // are known, as deltaL also needs the unadjusted B.
    const long double auxiliary = L + DegreesToRadians(kRate - kRateSquared * T) * T;
    long double s, c;
    qe_math::SineCosine(auxiliary, s, c);
    const long double deltaL = -DegreesToRadians(kLongitudeShift)
                               + DegreesToRadians(kLatitudeFactor) * (c + s) * qe_math::TanRad(B);
    const long double deltaB = DegreesToRadians(kLatitudeFactor) * (c - s);
    L = L + deltaL;
    B = B + deltaB;
}

namespace {

struct TermTable {
    const TVSOPTerm *Rows;
    int32_t Count;
};

// The count comes from the array bound, but a row of amplitude 0 inside a table would still end
// the sum there.
template <size_t N>
constexpr TermTable Table(const TVSOPTerm (&rows)[N])
{
    return {rows, static_cast<int32_t>(N)};
}

const TermTable kLongitudeTables[] = {Table(EarthLonTerms0), Table(EarthLonTerms1),
                                      Table(EarthLonTerms2), Table(EarthLonTerms3),
                                      Table(EarthLonTerms4), Table(EarthLonTerms5)};
// Five tables, not six: for power 5 the first row is already the cleared one, so that sum is 0.
const TermTable kLatitudeTables[] = {Table(EarthLatTerms0), Table(EarthLatTerms1),
                                     Table(EarthLatTerms2), Table(EarthLatTerms3),
                                     Table(EarthLatTerms4)};
const TermTable kRadiusTables[] = {Table(EarthRadTerms0), Table(EarthRadTerms1),
                                   Table(EarthRadTerms2), Table(EarthRadTerms3),
                                   Table(EarthRadTerms4), Table(EarthRadTerms5)};

// Row Index of the table of tau^Power, or the cleared row outside the tables.
template <size_t N>
TVSOPTerm TermOf(const TermTable (&tables)[N], int32_t Index, int32_t Power)
{
    TVSOPTerm row{0.0L, 0.0L, 0.0L};
    // Power is tested before it selects a table; the order matters.
    if (Power >= 0 && Power < static_cast<int32_t>(N) && Index >= 0 && Index < tables[Power].Count)
        row = tables[Power].Rows[Index];
    return row;
}

} // namespace

TVSOPTerm TVSOPEarth::LongitudeTerm(int32_t Index, int32_t Power)
{
    return TermOf(kLongitudeTables, Index, Power);
}

TVSOPTerm TVSOPEarth::LatitudeTerm(int32_t Index, int32_t Power)
{
    return TermOf(kLatitudeTables, Index, Power);
}

TVSOPTerm TVSOPEarth::RadiusTerm(int32_t Index, int32_t Power)
{
    return TermOf(kRadiusTables, Index, Power);
}

void PlanetHelioCoords(TVSOPClassRef Planet, TDateTime Date, long double &L, long double &B,
                       long double &R)
{
    Planet.HelioCoords(Date, L, B, R);
    // L comes unreduced: -10 degrees becomes 350. B keeps its sign.
    L = qe_math::NormalizeDegrees(qe_math::RadiansToDegrees(L));
    B = qe_math::RadiansToDegrees(B);
}

void EarthHelioCoords(TDateTime Date, long double &L, long double &B, long double &R)
{
    PlanetHelioCoords(TVSOPClassRef::Of<TVSOPEarth>(), Date, L, B, R);
}

} // namespace vsop
