// The activity forecast: an additive score from the water temperature, water
// height, weather tendency, Moon luminosity and month; its quality level with
// text and colour; a morning and an evening activity peak. Pure; raises only
// EInvalidOp, for a NaN input or a peak hour outside the day.
#pragma once

#include <string>

#include "platform/colors.h"

namespace forecast {

// The eight quality levels, in ascending order of the score.
enum TQualityLevel {
    qlNoActivity, // score below -3
    qlVeryLow,    // -3 to below -2
    qlLow,        // -2 to below -0.5
    qlSufficient, // -0.5 to below 1
    qlFair,       // 1 to below 2.5
    qlGood,       // 2.5 to below 4
    qlVeryGood,   // 4 to below 5.5
    qlExcellent   // 5.5 and above
};

struct TForecastInput {
    double WaterTemperatureF = 0; // degrees Fahrenheit, above 32
    std::string WaterHeight;      // compared byte for byte with the known heights
    std::string WeatherTendency;  // compared byte for byte with the known tendencies
    double MoonLuminosity = 0;    // percent of the disc lit, normally 0..100
    int Month = 1;                // 1..12
};

struct TPeakTime {
    double Hours = 0;        // fractional hour of the day; 0 when the day has no peak
    int Hour = 0;            // 0..23: whole hours of Hours, truncated (advanced by a carried minute)
    int Minute = 0;          // 0..59 (60 only at 23 h): the fraction of Hours in minutes,
                             // rounded half to even
    bool Favourable = false; // shown as good (lime) rather than poor (red)
};

struct TForecastResult {
    double ActivityScore = 0; // a multiple of 0.25, -10.5 to +6.25
    TQualityLevel Quality = qlNoActivity;
    TPeakTime MorningPeak;
    TPeakTime EveningPeak;
};

// The forecast for Input. Precondition: Input.WaterTemperatureF > 32, for which it
// raises nothing. Outside it: a NaN temperature or luminosity raises EInvalidOp; a
// temperature of 32 °F or less, or an infinite one, gives a full result without peaks;
// an infinite luminosity adds as one above 80 or below 20; a month below 1 counts as
// January, one above 12 as December.
TForecastResult ComputeForecast(const TForecastInput &Input);

// The fixed text of a level ("No Activity!" ... "Excellent").
std::string QualityText(TQualityLevel Level);

// The fixed colour of a level: clRed, clYellow, clAqua or clLime.
platform::TColor QualityColor(TQualityLevel Level);

// The peak at Hours (0 to below 24; 0 for a day without peaks) split into Hour
// and Minute, a minute that rounds to 60 carried into the next hour but not past
// the day's last (23.9999 gives 23:60). Favourable comes from Hours: morning when
// Hours >= 5; evening when 0 < Hours <= 22. EInvalidOp for a Hours that is NaN,
// infinite, negative or 24 and above.
TPeakTime MorningPeakAt(double Hours);
TPeakTime EveningPeakAt(double Hours);

} // namespace forecast
