// The activity forecast: each table of the score, the quality levels, the peaks.
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "app/forecast.h"
#include "platform/exceptions.h"

using namespace forecast;

namespace {

// An input to which no table adds anything: the luminosity on a band edge, a
// height and a tendency that match no row, March, and 52 °F (11.1 °C).
TForecastInput Neutral()
{
    // Tests that vary one input start from this one, so the score they get is that input's own
    // contribution. A field changed here to a value that scores would shift the expected numbers
    // in all of them.
    TForecastInput input;
    input.WaterTemperatureF = 52;
    input.WaterHeight = "Medium";
    input.WeatherTendency = "Unknown";
    // The luminosity bands are open, so exactly 20 belongs to neither neighbour and adds 0;
    // 19.9999 would already add 0.75.
    input.MoonLuminosity = 20;
    input.Month = 3;
    return input;
}

// The other four inputs stay neutral, so the result is what the temperature table adds: 64 °F is
// 17.8 °C, between 13 and 18 °C, and gives 2.
double ScoreAt(double WaterTemperatureF)
{
    TForecastInput input = Neutral();
    input.WaterTemperatureF = WaterTemperatureF;
    return ComputeForecast(input).ActivityScore;
}

// A whole forecast: its five inputs, its score and its level.
struct ForecastRow {
    int month;
    double fahrenheit;
    double luminosity;
    const char *height;
    const char *tendency;
    // The sum of what the five inputs add. Month 5 with 64 °F, luminosity 35, "High" and
    // "Improving" is 2 + 2 + 0.5 + 0.5 + 0.5 = 5.5.
    double score;
    TQualityLevel level;
};

// Checks one row from input to level. The score is compared for exact equality, which works
// because the addends are multiples of a quarter: a double holds them and their small sums without
// rounding. An addend such as 0.1 would need a tolerance here.
void ExpectForecast(const ForecastRow &row)
{
    // The assertions below have the same source line for each row, so the trace is what tells
    // which row failed.
    SCOPED_TRACE(testing::Message() << "month " << row.month << ", " << row.fahrenheit << " °F, L "
                                    << row.luminosity << ", \"" << row.height << "\", \"" << row.tendency
                                    << "\"");
    TForecastInput input;
    input.Month = row.month;
    input.WaterTemperatureF = row.fahrenheit;
    input.MoonLuminosity = row.luminosity;
    input.WaterHeight = row.height;
    input.WeatherTendency = row.tendency;
    const TForecastResult result = ComputeForecast(input);
    EXPECT_EQ(result.ActivityScore, row.score);
    EXPECT_EQ(result.Quality, row.level);
}

// A day without peaks is reported as zeros with the flag off, in both peaks at once. The zeros are
// assigned values and not results of a calculation, so exact comparison fits the hours too.
void ExpectNoPeaks(const TForecastResult &result)
{
    for (const TPeakTime &peak : {result.MorningPeak, result.EveningPeak}) {
        EXPECT_EQ(peak.Hours, 0);
        EXPECT_EQ(peak.Hour, 0);
        EXPECT_EQ(peak.Minute, 0);
        EXPECT_FALSE(peak.Favourable);
    }
}

constexpr bool yes = true, no = false;
// A peak's hours lie from 0 up to but not including 24, so -1 cannot be mistaken for a real
// expected value. Zero could not serve, since it is the expected value on days without peaks.
constexpr double unprinted = -1; // no fractional hour given for the peak

} // namespace

// The two peaks lie at equal distances from the hour at which the curve is lowest, 13.6395. At 68
// °F (20 °C) they are 4.618 h away, 9.0216 and 18.2575; at 86 °F the hours 5.4032 and 21.8759 have
// the same sum, 27.2791. Warmer water moves them apart, until the morning peak falls before 5 h
// and the evening peak after 22 h and each loses its flag.
TEST(Forecast, WorkedTemperatures)
{
    // Score of the temperature alone; peaks as Hour:Minute and flag, with the
    // fractional hours where known. 68.1 °F carries 8:60 into 9:0.
    const struct {
        // Everything but the temperature is neutral, so this one table's value is the whole score.
        double fahrenheit, tableFive;
        int morningHour, morningMinute;
        bool morningFavourable;
        double morningHours;
        int eveningHour, eveningMinute;
        bool eveningFavourable;
        double eveningHours;
    } rows[] = {
        {40, -6, 0, 0, no, 0, 0, 0, no, 0},
        {50, 0, 0, 0, no, 0, 0, 0, no, 0},
        {59, 2, 0, 0, no, 0, 0, 0, no, 0},
        {59.74, 2, 0, 0, no, 0, 0, 0, no, 0},
        {60, 2, 12, 50, yes, unprinted, 14, 27, yes, unprinted},
        {64, 2, 10, 19, yes, unprinted, 16, 57, yes, unprinted},
        {68, 1.5, 9, 1, yes, 9.0216, 18, 15, yes, 18.2575},
        {68.1, 1.5, 9, 0, yes, 8.9937, 18, 17, yes, unprinted},
        {77, 1.5, 6, 58, yes, unprinted, 20, 19, yes, unprinted},
        {80, -0.5, 6, 24, yes, unprinted, 20, 52, yes, unprinted},
        {86, -0.5, 5, 24, yes, 5.4032, 21, 53, yes, 21.8759},
        {87, -0.5, 5, 15, yes, unprinted, 22, 2, no, 22.0313},
        {89, -0.5, 4, 57, no, 4.9454, 22, 20, no, unprinted},
        {90, -3.5, 4, 48, no, unprinted, 22, 29, no, unprinted},
        {91.4, -3.5, 4, 36, no, unprinted, 22, 41, no, unprinted},
        {92, -3.5, 0, 0, no, 0, 0, 0, no, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.fahrenheit << " °F");
        TForecastInput input = Neutral();
        input.WaterTemperatureF = row.fahrenheit;
        const TForecastResult result = ComputeForecast(input);
        EXPECT_EQ(result.ActivityScore, row.tableFive);
        EXPECT_EQ(result.MorningPeak.Hour, row.morningHour);
        EXPECT_EQ(result.MorningPeak.Minute, row.morningMinute);
        EXPECT_EQ(result.MorningPeak.Favourable, row.morningFavourable);
        EXPECT_EQ(result.EveningPeak.Hour, row.eveningHour);
        EXPECT_EQ(result.EveningPeak.Minute, row.eveningMinute);
        EXPECT_EQ(result.EveningPeak.Favourable, row.eveningFavourable);
        // Rows without a printed fraction are still held to the minute by the checks above. Rows
        // without peaks give 0 here and so are compared.
        if (row.morningHours != unprinted) {
            // The expected hours have four decimals, so half a unit of the fourth is the widest
            // difference that rounding can explain.
            EXPECT_NEAR(result.MorningPeak.Hours, row.morningHours, 0.00005);
        }
        if (row.eveningHours != unprinted) {
            EXPECT_NEAR(result.EveningPeak.Hours, row.eveningHours, 0.00005);
        }
    }
}

// Rows in which several tables add at once. The second is -3 for January, -6 for 40 °F, 0.25 for
// luminosity 50, 0 for "Unknown" and -0.5 for "Stable", in all -9.25. Luminosities 80 and 60 lie
// on band edges and add nothing.
TEST(Forecast, WorkedForecasts)
{
    const ForecastRow rows[] = {
        {5, 64, 35, "High", "Improving", 5.5, qlExcellent},
        {1, 40, 50, "Unknown", "Stable", -9.25, qlNoActivity},
        {10, 77, 80, "Medium", "Worsening", 2, qlFair},
        {8, 88, 10, "Very High", "Improving", 2.75, qlGood},
        {7, 68.1, 95, "Very Low", "", 2.25, qlFair},
        {12, 59.74, 60, "Low", "Stable", -1.5, qlLow},
    };
    for (const ForecastRow &row : rows)
        ExpectForecast(row);
}

TEST(Forecast, LuminosityBandsAreOpenAtBothEnds)
{
    // Each edge stands between its two neighbours: 39.9999 adds 0.5, 40 adds 0, 40.0001 adds 0.25.
    // Turning a < into a <= in the table would break an edge row. The last band has no upper
    // limit, so 250 scores as 100 does.
    const struct {
        double luminosity, adds;
    } rows[] = {
        {0, 0.75},      {19.9999, 0.75}, {20, 0},     {20.0001, 0.5}, {39.9999, 0.5},
        {40, 0},        {40.0001, 0.25}, {59.9999, 0.25}, {60, 0},    {60.0001, 0.5},
        {79.9999, 0.5}, {80, 0},         {80.0001, 0.75}, {100, 0.75}, {250, 0.75},
    };
    for (const auto &row : rows) {
        TForecastInput input = Neutral();
        input.MoonLuminosity = row.luminosity;
        EXPECT_EQ(ComputeForecast(input).ActivityScore, row.adds) << "L " << row.luminosity;
    }
}

// Matching respects case, blanks and length: "Lower" must not count as "Low", nor "Hig" as "High".
// Trying each text in both fields also shows that a height word adds nothing as a tendency, and
// the reverse.
TEST(Forecast, TextsMatchWholeAndExactly)
{
    // Each text in both fields: what it adds as the water height, then as the tendency.
    const struct {
        const char *text;
        double asHeight, asTendency;
    } rows[] = {
        {"Very Low", -1, 0},
        {"Low", -0.5, 0},
        {"High", 0.5, 0},
        {"Very High", 1, 0},
        {"Improving", 0, 0.5},
        {"Worsening", 0, 0.5},
        {"Stable", 0, -0.5},
        {"very high", 0, 0},
        {"VERY HIGH", 0, 0},
        {" Very High", 0, 0},
        {"Very High ", 0, 0},
        {"Very  High", 0, 0},
        {"Hig", 0, 0},
        {"Lower", 0, 0},
        {"stable", 0, 0},
        {" Improving", 0, 0},
        {"Worsening ", 0, 0},
        {"Medium", 0, 0},
        {"Unknown", 0, 0},
        {"", 0, 0},
    };
    for (const auto &row : rows) {
        TForecastInput input = Neutral();
        input.WaterHeight = row.text;
        EXPECT_EQ(ComputeForecast(input).ActivityScore, row.asHeight) << "height \"" << row.text << "\"";
        // Without this reset the height set above would stay in the input, and "High" would show
        // 0.5 as a tendency instead of 0.
        input = Neutral();
        input.WeatherTendency = row.text;
        EXPECT_EQ(ComputeForecast(input).ActivityScore, row.asTendency) << "tendency \"" << row.text << "\"";
    }

    TForecastInput input = Neutral();
    // The length is given because a std::string made from the bare literal ends at the first NUL
    // and would be plain "High", which adds 0.5. With five characters the text differs from "High"
    // and adds 0; a comparison that stops at the NUL would fail here.
    input.WaterHeight = std::string("High\0", 5);
    EXPECT_EQ(ComputeForecast(input).ActivityScore, 0) << "a text with a trailing NUL byte";
}

TEST(Forecast, Months)
{
    // January comes first, so the index is the month less one: May is adds[4], 2. March adds 0,
    // which is why Neutral() can use it.
    const double adds[] = {-3, -3, 0, 1, 2, 1, 1, 1, 2, 0, -2.5, -2.5};
    for (int month = 1; month <= 12; ++month) {
        TForecastInput input = Neutral();
        input.Month = month;
        EXPECT_EQ(ComputeForecast(input).ActivityScore, adds[month - 1]) << "month " << month;
    }
}

// 50 and 77 °F are whole degrees in both scales, so those edges can be tested themselves; 77 still
// gets the 1.5 of the cooler band. The other edges have no exact binary value, and a hundredth of
// a degree on either side stands in for them.
TEST(Forecast, TemperatureBandEdges)
{
    // °F = 32 + 1.8 °C: the band edges 7, 10, 13, 18, 25 and 32 °C lie at 44.6,
    // 50, 55.4, 64.4, 77 and 89.6 °F.
    const struct {
        double fahrenheit, adds;
    } rows[] = {
        {32.01, -6}, {44.59, -6},  {44.61, -2.5}, {49.99, -2.5}, {50, 0},     {50.01, 0},
        {55.39, 0},  {55.41, 2},   {64.39, 2},    {64.41, 1.5},  {77, 1.5},   {77.01, -0.5},
        {89.59, -0.5}, {89.61, -3.5}, {250, -3.5},
    };
    for (const auto &row : rows)
        EXPECT_EQ(ScoreAt(row.fahrenheit), row.adds) << row.fahrenheit << " °F";
}

TEST(Forecast, QualityLevelBoundaries)
{
    // Each lower bound belongs to the level it begins; a quarter below it to the
    // level before. The extreme scores close the table.
    const ForecastRow rows[] = {
        {1, 40, 40, "Very Low", "Stable", -10.5, qlNoActivity},
        {1, 52, 50, "Low", "Unknown", -3.25, qlNoActivity},
        {1, 52, 20, "Medium", "Unknown", -3, qlVeryLow},
        {11, 52, 50, "Medium", "Unknown", -2.25, qlVeryLow},
        {11, 52, 30, "Medium", "Unknown", -2, qlLow},
        {3, 52, 50, "Very Low", "Unknown", -0.75, qlLow},
        {3, 52, 20, "Medium", "Stable", -0.5, qlSufficient},
        {3, 52, 10, "Medium", "Unknown", 0.75, qlSufficient},
        {4, 52, 20, "Medium", "Unknown", 1, qlFair},
        {5, 52, 50, "Medium", "Unknown", 2.25, qlFair},
        {5, 52, 30, "Medium", "Unknown", 2.5, qlGood},
        {5, 52, 90, "High", "Improving", 3.75, qlGood},
        {9, 64, 20, "Medium", "Unknown", 4, qlVeryGood},
        {9, 64, 90, "High", "Unknown", 5.25, qlVeryGood},
        {9, 64, 30, "Very High", "Unknown", 5.5, qlExcellent},
        {5, 64, 90, "Very High", "Worsening", 6.25, qlExcellent},
    };
    for (const ForecastRow &row : rows)
        ExpectForecast(row);
}

// Eight levels share four colours. The lowest byte is red, so 0x000000FF is red, 0x0000FFFF
// yellow, 0x00FFFF00 aqua and 0x0000FF00 lime.
TEST(Forecast, QualityTextAndColour)
{
    const struct {
        TQualityLevel level;
        const char *text;
        platform::TColor colour;
    } rows[] = {
        {qlNoActivity, "No Activity!", 0x000000FF}, {qlVeryLow, "Very Low", 0x000000FF},
        {qlLow, "Low", 0x000000FF},                 {qlSufficient, "Sufficient", 0x0000FFFF},
        {qlFair, "Fair", 0x0000FFFF},               {qlGood, "Good", 0x00FFFF00},
        {qlVeryGood, "Very Good", 0x0000FF00},      {qlExcellent, "Excellent", 0x0000FF00},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(QualityText(row.level), row.text);
        EXPECT_EQ(QualityColor(row.level), row.colour) << row.text;
    }
}

// Both limits are tight: 59.7471 °F is 15.415056 °C, just under the lowest value, and 59.7472 °F
// is 15.415111 °C, just over it. At the warm end 91.41 °F is 33.006 °C and 91.42 °F is 33.011 °C.
TEST(Forecast, DaysWithoutPeaks)
{
    // Peaks need TC above the curve's lowest value 15.41506 °C and below 33.01 °C.
    const struct {
        double fahrenheit;
        bool peaks;
    } rows[] = {
        {32.01, no}, {59, no},     {59.74, no},  {59.7471, no}, {59.7472, yes},
        {59.75, yes}, {91.41, yes}, {91.42, no}, {92, no},       {250, no},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.fahrenheit << " °F");
        TForecastInput input = Neutral();
        input.WaterTemperatureF = row.fahrenheit;
        const TForecastResult result = ComputeForecast(input);
        if (!row.peaks) {
            ExpectNoPeaks(result);
            // Absent peaks have 0 hours, which would fail the ranges below.
            continue;
        }
        // The hour at which the curve is lowest, about 13.6395; the morning peak lies before it
        // and the evening peak after it. The operands must be doubles: integer division would give
        // 13, and a morning peak at 13:33 would seem too late.
        constexpr double lowestHour = 5865.0 / 430.0;
        EXPECT_GT(result.MorningPeak.Hours, 4.5);
        EXPECT_LT(result.MorningPeak.Hours, lowestHour);
        EXPECT_GT(result.EveningPeak.Hours, lowestHour);
        // The outer limits of 4.5 and 22.75 leave little room: at 91.4 °F, close to the last
        // temperature with peaks, they are at 4:36 and 22:41.
        EXPECT_LT(result.EveningPeak.Hours, 22.75);
    }
}

// 59.75 °F is 15.41667 °C, only 0.0016 °C above the curve's lowest value, yet the peaks are
// already 11 minutes apart. Both fall in hour 13, and the morning peak keeps its flag although it
// comes after noon: it has to be late enough, not before midday.
TEST(Forecast, PeaksNearTheLowestValue)
{
    TForecastInput input = Neutral();
    input.WaterTemperatureF = 59.75;
    const TForecastResult result = ComputeForecast(input);
    EXPECT_EQ(result.MorningPeak.Hour, 13);
    EXPECT_EQ(result.MorningPeak.Minute, 33);
    EXPECT_TRUE(result.MorningPeak.Favourable);
    EXPECT_EQ(result.EveningPeak.Hour, 13);
    EXPECT_EQ(result.EveningPeak.Minute, 44);
    EXPECT_TRUE(result.EveningPeak.Favourable);
}

TEST(Forecast, EveningPeakOfExactly22IsFavourable)
{
    // 86.7974 °F puts the evening peak on 22.0 h exactly; all three show 22:0.
    const struct {
        double fahrenheit;
        bool exactly22, favourable;
    } rows[] = {
        {86.7973, no, yes},
        {86.7974, yes, yes},
        {86.7975, no, no},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.fahrenheit << " °F");
        TForecastInput input = Neutral();
        input.WaterTemperatureF = row.fahrenheit;
        const TPeakTime evening = ComputeForecast(input).EveningPeak;
        // Exact equality is intended, since the flag turns on it. The result depends on the last
        // bit, so even a reordering of the arithmetic behind the evening peak can make this fail.
        EXPECT_EQ(evening.Hours == 22.0, row.exactly22) << evening.Hours;
        EXPECT_EQ(evening.Hour, 22);
        EXPECT_EQ(evening.Minute, 0);
        EXPECT_EQ(evening.Favourable, row.favourable);
    }
}

// For 4.999 the fraction gives 59.94 minutes, which rounds to 60 and shows as 5:0, yet the flag is
// off because 4.999 is below 5. In the same way 21.999 and 22.001 both show 22:0 with different
// flags. Zero hours mean no peak, so the evening flag is off there although 0 is below 22.
TEST(Forecast, PeakTimeSplitAndFlags)
{
    // Minutes round half to even (7.5 -> 8, 22.5 -> 22, 37.5 -> 38, 52.5 -> 52);
    // a minute of 60 is carried into the hour, but for the day's last, while the flag
    // still follows Hours.
    enum Side { morning, evening };
    const struct {
        Side side;
        double hours;
        int hour, minute;
        bool favourable;
    } rows[] = {
        {morning, 0, 0, 0, no},
        {evening, 0, 0, 0, no},
        {morning, 5.0, 5, 0, yes},
        {morning, 4.999, 5, 0, no},
        {morning, 4.99, 4, 59, no},
        {morning, 8.9937, 9, 0, yes},
        {morning, 9.125, 9, 8, yes},
        {morning, 9.375, 9, 22, yes},
        {morning, 12.5, 12, 30, yes},
        {evening, 18.625, 18, 38, yes},
        {evening, 18.875, 18, 52, yes},
        {evening, 21.999, 22, 0, yes},
        {evening, 22.0, 22, 0, yes},
        {evening, 22.001, 22, 0, no},
        {evening, 22.6, 22, 36, no},
        {morning, -0.0, 0, 0, no},
        {morning, 23.99, 23, 59, yes},
        {morning, 23.9999, 23, 60, yes}, // not carried out of the day
        {evening, 23.9999, 23, 60, no},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << (row.side == morning ? "morning " : "evening ") << row.hours);
        const TPeakTime peak = row.side == morning ? MorningPeakAt(row.hours) : EveningPeakAt(row.hours);
        // The hours come back unrounded; rounding touches the hour and minute alone.
        EXPECT_EQ(peak.Hours, row.hours);
        EXPECT_EQ(peak.Hour, row.hour);
        EXPECT_EQ(peak.Minute, row.minute);
        EXPECT_EQ(peak.Favourable, row.favourable);
    }
}

// Accepted hours run from 0 up to but not including 24, and -0.0 counts as 0. NaN compares false
// with everything, so a check that merely looks for hours below 0 or from 24 up would let it pass.
// Values like 1e300 must be stopped before the conversion to int, which is undefined for them.
TEST(Forecast, PeakHoursOutsideTheDayRaiseInvalidOp)
{
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    const double outside[] = {std::numeric_limits<double>::quiet_NaN(), Infinity, -Infinity, -0.001,
                              24, 24.5, 1e300, -1e300};
    for (double hours : outside) {
        SCOPED_TRACE(testing::Message() << hours);
        EXPECT_THROW(MorningPeakAt(hours), platform::EInvalidOp);
        EXPECT_THROW(EveningPeakAt(hours), platform::EInvalidOp);
    }
}

TEST(Forecast, InputsOutsideTheContract)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    constexpr double Largest = std::numeric_limits<double>::max();
    // Far outside the scores the tables can reach, -10.5 to 6.25, so no real expectation equals
    // it.
    constexpr int Raises = 1000; // in place of a score
    // Neutral() but for the three inputs of each row; no row's day has peaks.
    const struct {
        const char *what;
        double fahrenheit, luminosity;
        // Months outside 1 to 12 score like the nearer end of the year: 0 and below give January's
        // -3, 13 and above December's -2.5.
        int month;
        double score;
    } rows[] = {
        {"NaN temperature", NaN, 20, 3, Raises},
        {"NaN luminosity", 52, NaN, 3, Raises},
        {"negative NaN temperature", -NaN, 20, 3, Raises},
        {"32 °F", 32, 20, 3, -6},
        {"-40 °F", -40, 20, 3, -6},
        {"infinitely cold", -Infinity, 20, 3, -6},
        {"infinitely hot", Infinity, 20, 3, -3.5},
        {"largest double", Largest, 20, 3, -3.5},
        {"infinite luminosity", 52, Infinity, 3, 0.75},
        {"negative infinite luminosity", 52, -Infinity, 3, 0.75},
        {"month 0", 52, 20, 0, -3},
        {"lowest month", 52, 20, std::numeric_limits<int>::min(), -3},
        {"month 13", 52, 20, 13, -2.5},
        {"highest month", 52, 20, std::numeric_limits<int>::max(), -2.5},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        TForecastInput input = Neutral();
        input.WaterTemperatureF = row.fahrenheit;
        input.MoonLuminosity = row.luminosity;
        input.Month = row.month;
        // NaN raises whether it arrives as temperature or luminosity. Infinities do not: they
        // compare normally and land in the outermost bands.
        if (row.score == Raises) {
            EXPECT_THROW(ComputeForecast(input), platform::EInvalidOp);
            continue;
        }
        const TForecastResult result = ComputeForecast(input);
        EXPECT_EQ(result.ActivityScore, row.score);
        // Most rows use 52 °F, 11.1 °C, which is below the curve's lowest value; the others are
        // colder still or far above 33.01 °C.
        ExpectNoPeaks(result);
    }
}
