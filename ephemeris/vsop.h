// The heliocentric position of the Earth from the complete VSOP87 series,
// version D (ecliptic and equinox of date), adjusted to the FK5 frame.
// All values are 80-bit extended. The series and the FK5 adjustment work in
// radians; EarthHelioCoords and PlanetHelioCoords deliver degrees.
#pragma once

#include <cstdint>
#include <limits>

#include "ephemeris/float80.h"
#include "platform/datetime.h"

namespace vsop {

using platform::TDateTime;

// The TDateTime of 2000-01-01 0h (36526); 0 until the unit start-up sets it.
extern long double DateSerial2000;

// Sets DateSerial2000 from the platform's date encoding. Called once by the
// ephemeris start-up before main; not to be called by the program.
void InitializeVSOPUnit();

// One term A cos(B + C tau): A in 1e-8 rad (or 1e-8 au for the radius),
// B in rad, C in rad per Julian millennium. The cleared row is all 0.
struct TVSOPTerm {
    long double Amplitude;
    long double Phase;
    long double Frequency;
};

class TVSOP;

// A term getter bound to one evaluator: (Index, Power) -> the row Index of the
// table of tau^Power, or the cleared row beyond the table.
struct TVSOPTermGetter {
    TVSOP *Object;
    TVSOPTerm (TVSOP::*Method)(int32_t Index, int32_t Power);

    TVSOPTerm operator()(int32_t Index, int32_t Power) const { return (Object->*Method)(Index, Power); }
};

// The generic evaluator of one body's series: holds the date, sums the series
// that its virtual getters supply, applies the FK5 adjustment. It knows no
// table: a series ends at the first row whose amplitude is 0 (the cleared row
// that a getter returns beyond its table), so it takes in exactly the rows of
// the getter's table.
class TVSOP {
public:
    virtual ~TVSOP() = default;

    // The rows of the longitude, latitude and radius series; a plain TVSOP
    // raises EAbstractError.
    virtual TVSOPTerm LongitudeTerm(int32_t Index, int32_t Power);
    virtual TVSOPTerm LatitudeTerm(int32_t Index, int32_t Power);
    virtual TVSOPTerm RadiusTerm(int32_t Index, int32_t Power);

    // Stores the date for which the series are evaluated (0.0 until set).
    void SetEvalDate(TDateTime Date);

    // tau = (date - DateSerial2000 - 0.5) / 365250: Julian millennia from J2000.0.
    // EInvalidOp for a date that is NaN or infinite.
    long double MillenniaSinceJ2000();

    // The sum over tau^0..tau^5 of the getter's series, times 1e-8: radians for
    // longitude and latitude, au for the radius.
    long double EvaluateSeries(TVSOPTermGetter Getter);

    // EvaluateSeries with any getter Terms(Index, Power) -> TVSOPTerm, such as
    // one that calls the getters of a known class directly.
    template <class Getter>
    long double SumSeries(const Getter &Terms);

    // The longitude (rad, unreduced), latitude (rad) and radius vector (au).
    long double HelioLongitude();
    long double HelioLatitude();
    long double HelioRadius();

    // Adjusts L and B (rad, of date) in place to the FK5 frame.
    void ApplyFK5Correction(long double &L, long double &B);

private:
    TDateTime FEvalDate = 0.0;
};

// The Earth's evaluator: getters over the 17 Earth tables.
class TVSOPEarth : public TVSOP {
public:
    TVSOPTerm LongitudeTerm(int32_t Index, int32_t Power) override;
    TVSOPTerm LatitudeTerm(int32_t Index, int32_t Power) override;
    TVSOPTerm RadiusTerm(int32_t Index, int32_t Power) override;
};

template <class Getter>
long double TVSOP::SumSeries(const Getter &Terms)
{
    constexpr int32_t kHighestPower = 5;
    constexpr int32_t kMaxRows = std::numeric_limits<int32_t>::max();
    constexpr long double kAmplitudeUnit = 1e-8L;
    const long double tau = MillenniaSinceJ2000();
    long double sums[kHighestPower + 1];
    for (int32_t power = 0; power <= kHighestPower; ++power) {
        long double sum = 0.0L;
        for (int32_t index = 0; index < kMaxRows; ++index) {
            const TVSOPTerm row = Terms(index, power);
            if (row.Amplitude == 0.0L)
                break;
            sum = sum + row.Amplitude * qe_math::Cosine(row.Phase + row.Frequency * tau);
        }
        sums[power] = sum;
    }
    long double value = sums[kHighestPower];
    for (int32_t power = kHighestPower - 1; power >= 0; --power)
        value = value * tau + sums[power];
    return value * kAmplitudeUnit;
}

// Stands for TVSOP or a class derived from it. HelioCoords() makes a default
// instance of that class and evaluates it as PlanetHelioCoords does (L and B in
// radians, adjusted to FK5), calling the getters of that very class directly,
// with no virtual call per row.
class TVSOPClassRef {
public:
    template <class T>
    static TVSOPClassRef Of()
    {
        return TVSOPClassRef(&HelioCoordsOf<T>);
    }

    void HelioCoords(TDateTime Date, long double &L, long double &B, long double &R) const
    {
        FHelioCoords(Date, L, B, R);
    }

private:
    using Evaluation = void (*)(TDateTime Date, long double &L, long double &B, long double &R);

    explicit TVSOPClassRef(Evaluation HelioCoords) : FHelioCoords(HelioCoords) {}

    // The object is a T and nothing else, so T's own getters are the ones its
    // virtual getters would reach.
    template <class T>
    static void HelioCoordsOf(TDateTime Date, long double &L, long double &B, long double &R)
    {
        T object;
        object.SetEvalDate(Date);
        R = object.SumSeries([&object](int32_t Index, int32_t Power) { return object.T::RadiusTerm(Index, Power); });
        L = object.SumSeries(
            [&object](int32_t Index, int32_t Power) { return object.T::LongitudeTerm(Index, Power); });
        B = object.SumSeries([&object](int32_t Index, int32_t Power) { return object.T::LatitudeTerm(Index, Power); });
        object.ApplyFK5Correction(L, B);
    }

    Evaluation FHelioCoords;
};

// Heliocentric L (degrees, 0 to 360), B (degrees) and R (au) at Date from a
// fresh evaluator of class Planet, freed before return, also when a step raises.
// On a fault the outputs keep what was stored before it (R, then L and B in rad).
void PlanetHelioCoords(TVSOPClassRef Planet, TDateTime Date, long double &L, long double &B,
                       long double &R);

// PlanetHelioCoords with TVSOPEarth: the Earth's L, B (degrees) and R (au).
void EarthHelioCoords(TDateTime Date, long double &L, long double &B, long double &R);

} // namespace vsop
