// The activity forecast. Temperatures and peak times are worked in 80-bit
// extended precision and kept as doubles; the score's amounts are multiples of
// 0.25, so every addition is exact.
#include "app/forecast.h"

#include "platform/exceptions.h"

#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the forecast needs long double as the 80-bit x87 extended format");

namespace forecast {
namespace {

using platform::TColor;

// Degrees Celsius of a Fahrenheit temperature: worked in extended, kept as a double.
double CelsiusOf(double Fahrenheit)
{
    constexpr long double Freezing = 32;
    constexpr long double FahrenheitPerCelsius = 1.8L;
    return static_cast<double>((Fahrenheit - Freezing) / FahrenheitPerCelsius);
}

// Moon luminosity L in percent. The bands are open at both ends: 20, 40, 60
// and 80 themselves lie in none.
double LuminosityAmount(double L)
{
    double amount = 0;
    if (L > 80)
        amount += 0.75;
    if (L > 60 && L < 80)
        amount += 0.5;
    if (L > 40 && L < 60)
        amount += 0.25;
    if (L > 20 && L < 40)
        amount += 0.5;
    if (L < 20)
        amount += 0.75;
    return amount;
}

struct TTextAmount {
    const char *Text;
    double Amount;
};

// The amount of the row whose text equals Text exactly (byte for byte, case and
// blanks included); 0 when none does.
template <std::size_t N>
double TextAmount(const std::string &Text, const TTextAmount (&Rows)[N])
{
    double amount = 0;
    for (const TTextAmount &row : Rows)
        if (Text == row.Text)
            amount += row.Amount;
    return amount;
}

double WaterHeightAmount(const std::string &WaterHeight)
{
    static const TTextAmount Heights[] = {
        {"Very Low", -1}, {"Low", -0.5}, {"High", 0.5}, {"Very High", 1}};
    return TextAmount(WaterHeight, Heights);
}

// A worsening tendency adds as much as an improving one.
double WeatherTendencyAmount(const std::string &WeatherTendency)
{
    static const TTextAmount Tendencies[] = {{"Improving", 0.5}, {"Worsening", 0.5}, {"Stable", -0.5}};
    return TextAmount(WeatherTendency, Tendencies);
}

// Month 1..12; months before March and after October count as winter.
double MonthAmount(int Month)
{
    if (Month < 3)
        return -3;
    if (Month > 10)
        return -2.5;
    switch (Month) {
    case 5:
    case 9:
        return 2;
    case 4:
    case 6:
    case 7:
    case 8:
        return 1;
    default: // March, October
        return 0;
    }
}

// Water temperature TC in degrees Celsius; below 7 and above 32 two rows apply.
double TemperatureAmount(double TC)
{
    double amount = 0;
    if (TC < 7)
        amount += -3.5;
    if (TC < 10)
        amount += -2.5;
    if (TC > 13 && TC <= 18)
        amount += 2;
    if (TC > 18 && TC <= 25)
        amount += 1.5;
    if (TC > 25)
        amount += -0.5;
    if (TC > 32)
        amount += -3;
    return amount;
}

struct TQualityBand {
    double Lower; // included
    double Upper; // excluded
    const char *Text;
    TColor Color;
};

constexpr double Unbounded = std::numeric_limits<double>::infinity();

// Indexed by TQualityLevel.
const TQualityBand QualityBands[] = {
    {-Unbounded, -3, "No Activity!", platform::clRed},
    {-3, -2, "Very Low", platform::clRed},
    {-2, -0.5, "Low", platform::clRed},
    {-0.5, 1, "Sufficient", platform::clYellow},
    {1, 2.5, "Fair", platform::clYellow},
    {2.5, 4, "Good", platform::clAqua},
    {4, 5.5, "Very Good", platform::clLime},
    {5.5, Unbounded, "Excellent", platform::clLime},
};

TQualityLevel QualityOf(double Score)
{
    for (int level = qlNoActivity; level <= qlExcellent; ++level)
        if (QualityBands[level].Lower <= Score && Score < QualityBands[level].Upper)
            return static_cast<TQualityLevel>(level);
    return qlNoActivity; // not reached: the bands cover every score
}

// The hours h of the day at which 0.215 (h - 5865/430)^2 + 2651391/172000 = TC,
// the morning one before 13:38 and the evening one after; both 0 when the
// curve never reaches TC or TC lies outside the range that has peaks.
void PeakHours(double TC, double &Morning, double &Evening)
{
    constexpr long double NoPeaksUpTo = 15.41L;
    constexpr long double NoPeaksFrom = 33.01L;
    constexpr long double Scale = 172000;
    constexpr long double ScaledLowest = 2651391; // Scale times the curve's lowest value
    constexpr long double Five = 5;
    constexpr long double Divisor = 430;
    constexpr long double LowestHour = 5865.0L / 430.0L; // the extended value nearest to it

    const long double radicand = Scale * TC - ScaledLowest;
    if (TC <= NoPeaksUpTo || TC >= NoPeaksFrom || radicand < 0) {
        Morning = 0;
        Evening = 0;
        return;
    }
    const long double D = sqrtl(radicand) * sqrtl(Five) / Divisor;
    Morning = static_cast<double>(LowestHour - D);
    Evening = static_cast<double>(LowestHour + D);
}

TPeakTime PeakAt(double Hours, bool Favourable)
{
    constexpr int MinutesPerHour = 60;
    constexpr int LastHour = 23;
    // Also false for NaN: only an hour of the day converts to an int.
    if (!(Hours >= 0 && Hours < LastHour + 1))
        throw platform::EInvalidOp();
    TPeakTime peak;
    peak.Hours = Hours;
    peak.Hour = static_cast<int>(Hours);
    const long double minutes = (static_cast<long double>(Hours) - peak.Hour) * MinutesPerHour;
    peak.Minute = static_cast<int>(nearbyintl(minutes));
    if (peak.Minute == MinutesPerHour && peak.Hour < LastHour) {
        // 8.9937 h is 9:00, not 8:60; the last hour keeps its 60 rather than leave the day.
        peak.Minute = 0;
        ++peak.Hour;
    }
    peak.Favourable = Favourable;
    return peak;
}

} // namespace

TPeakTime MorningPeakAt(double Hours)
{
    constexpr double EarliestFavourable = 5;
    return PeakAt(Hours, Hours >= EarliestFavourable);
}

TPeakTime EveningPeakAt(double Hours)
{
    constexpr double LatestFavourable = 22;
    return PeakAt(Hours, Hours != 0 && !(Hours > LatestFavourable));
}

TForecastResult ComputeForecast(const TForecastInput &Input)
{
    // Every comparison with a NaN is false: it would pass the tables unseen.
    if (std::isnan(Input.WaterTemperatureF) || std::isnan(Input.MoonLuminosity))
        throw platform::EInvalidOp();
    const double TC = CelsiusOf(Input.WaterTemperatureF);

    TForecastResult result;
    result.ActivityScore += LuminosityAmount(Input.MoonLuminosity);
    result.ActivityScore += WaterHeightAmount(Input.WaterHeight);
    result.ActivityScore += WeatherTendencyAmount(Input.WeatherTendency);
    result.ActivityScore += MonthAmount(Input.Month);
    result.ActivityScore += TemperatureAmount(TC);
    result.Quality = QualityOf(result.ActivityScore);

    double morning = 0, evening = 0;
    PeakHours(TC, morning, evening);
    result.MorningPeak = MorningPeakAt(morning);
    result.EveningPeak = EveningPeakAt(evening);
    return result;
}

std::string QualityText(TQualityLevel Level)
{
    return QualityBands[Level].Text;
}

TColor QualityColor(TQualityLevel Level)
{
    return QualityBands[Level].Color;
}

} // namespace forecast
