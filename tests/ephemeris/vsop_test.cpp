/*
 * Tests the Earth's series from the stored rows up to the finished coordinates: the tables, the
 * program that generates them, the getters, the sums per power and the corrected angles. Small
 * evaluator subclasses override the virtual getters to isolate a power, count calls, spoil terms
 * or fail midway, so the summing code runs unchanged on altered input. A test that asks an
 * evaluator for a Helio... value first gives it a date with SetEvalDate. Published files are read
 * from kDataDir, and generated ones go to TEST_OUTPUT_DIR.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ephemeris/qe_math.h"
#include "ephemeris/vsop.h"
#include "earth_tables.h"
#include "ephemeris/vsop87d_earth.h"
#include "printed.h"

using namespace vsop;

namespace {

const std::string kDataDir = VSOP87_DATA_DIR;

// Reads in binary so that a comparison is byte for byte. A file that cannot be opened gives an
// empty string, not an error, so a caller must rule out empty text itself.
std::string FileText(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The amplitude alone tells the two kinds of row apart: the first row of L0 also has phase 0 and
// frequency 0, but its amplitude is above 0.
bool IsCleared(const TVSOPTerm &row)
{
    return row.Amplitude == 0 && row.Phase == 0 && row.Frequency == 0;
}

// Runs the table generator on Input; its exit status.
int RunGenerator(const std::string &input, const std::string &output)
{
    // The quotes keep paths with spaces in one piece. Error output is dropped because some tests
    // make the generator fail on purpose.
    const std::string command = std::string("\"") + VSOP_TABLES_TOOL + "\" \"" + input + "\" \"" + output
                                + "\" 2>/dev/null";
    return std::system(command.c_str());
}

// The Earth's series with every power but one left out: that power's table
// answers as power 0, so a Helio... value is its plain sum times 1e-8.
class OnePowerEarth : public TVSOPEarth {
public:
    explicit OnePowerEarth(int32_t power) : FPower(power) {}
    TVSOPTerm LongitudeTerm(int32_t Index, int32_t Power) override
    {
        // Power -1 has no table, so the other powers get the cleared row at once and add nothing.
        // With FPower = 2, a request for (7, 0) answers row 7 of L2 and a request for (7, 1)
        // answers the cleared row.
        return TVSOPEarth::LongitudeTerm(Index, Power == 0 ? FPower : -1);
    }
    TVSOPTerm LatitudeTerm(int32_t Index, int32_t Power) override
    {
        return TVSOPEarth::LatitudeTerm(Index, Power == 0 ? FPower : -1);
    }
    TVSOPTerm RadiusTerm(int32_t Index, int32_t Power) override
    {
        return TVSOPEarth::RadiusTerm(Index, Power == 0 ? FPower : -1);
    }

private:
    int32_t FPower;
};

// Counts the getter calls per power.
class CountingEarth : public TVSOPEarth {
public:
    // Indexed directly by the power asked for, so the series may only ask for powers 0 to 5.
    // Longitude and latitude share these counters; a test that wants them apart needs one instance
    // for each.
    int Calls[6] = {};
    TVSOPTerm LongitudeTerm(int32_t Index, int32_t Power) override
    {
        ++Calls[Power];
        return TVSOPEarth::LongitudeTerm(Index, Power);
    }
    TVSOPTerm LatitudeTerm(int32_t Index, int32_t Power) override
    {
        ++Calls[Power];
        return TVSOPEarth::LatitudeTerm(Index, Power);
    }
};

// An Earth whose longitude terms are exactly 0 or NaN: each even row's phase
// is 2^64, whose cosine is 0, each odd row's NaN.
class DegenerateTermsEarth : public CountingEarth {
public:
    TVSOPTerm LongitudeTerm(int32_t Index, int32_t Power) override
    {
        // Goes through the counting getter so that the calls are still counted.
        TVSOPTerm row = CountingEarth::LongitudeTerm(Index, Power);
        // The cleared row stays as it is; otherwise the series would no longer see the row that
        // ends a table.
        if (row.Amplitude != 0)
            row.Phase = Index % 2 == 0 ? 0x1p64L : std::numeric_limits<long double>::quiet_NaN();
        return row;
    }
};

// Keeps count of the living instances of an evaluator class.
template <class Base>
class Counted : public Base {
public:
    // Each Base has its own counter, because a static member belongs to one instantiation of the
    // template.
    static inline int Alive = 0;
    Counted() { ++Alive; }
    // The override makes the compiler insist on a virtual destructor in Base, so deleting through
    // a base pointer also lowers the count.
    ~Counted() override { --Alive; }
};

// An Earth whose latitude series fails.
class FailingLatitudeEarth : public Counted<TVSOPEarth> {
public:
    TVSOPTerm LatitudeTerm(int32_t Index, int32_t Power) override
    {
        // Fails in the middle of a sum, after rows 0 to 9 of a table have been read.
        if (Index == 10)
            throw platform::EInvalidOp();
        return TVSOPEarth::LatitudeTerm(Index, Power);
    }
};

} // namespace

TEST(EarthTables, HoldThePublishedSeries)
{
    size_t rows = 0;
    for (const auto &table : kEarthTables) {
        EXPECT_EQ(table.size, table.published) << table.name;
        rows += table.size;
        for (size_t i = 0; i < table.size; ++i) {
            const TVSOPTerm &row = table.rows[i];
            // Strictly above 0, so no stored row can be taken for the cleared row. A negative term
            // is written through its phase: the first row of L5 is 0.878 with phase pi, which
            // gives -0.878.
            EXPECT_GT(row.Amplitude, 0) << table.name << " row " << i;
            EXPECT_TRUE(row.Phase >= 0 && row.Phase < 2 * qe_math::Pi) << table.name << " row " << i;
            EXPECT_GE(row.Frequency, 0) << table.name << " row " << i;
        }
    }
    EXPECT_EQ(rows, 2425u);
}

TEST(EarthTables, KeepThePublishedOrderAndScale)
{
    // Amplitudes are in units of 1e-8, so 175347045.673 stands for 1.75347045673 radians. The
    // fourth and fifth rows of L0 are not in falling order of amplitude (3417.571 before
    // 3497.056), so sorting the table would be noticed. "B4 second" takes phase and frequency from
    // the row itself and thus checks only the amplitude.
    const struct {
        const char *table;
        const TVSOPTerm &row;
        long double amplitude, phase, frequency;
    } cases[] = {
        {"L0 first", EarthLonTerms0[0], 175347045.673L, 0, 0},
        {"L0 second", EarthLonTerms0[1], 3341656.456L, 4.66925680417L, 6283.0758499914L},
        {"L0 fourth", EarthLonTerms0[3], 3417.571L, 2.82886579606L, 3.523118349L},
        {"L0 fifth", EarthLonTerms0[4], 3497.056L, 2.74411800971L, 5753.3848848968L},
        {"L0 last", EarthLonTerms0[558], 0.049L, 2.44790934886L, 13613.804277336L},
        {"L1 first", EarthLonTerms1[0], 628331966747.491L, 0, 0},
        {"L5 first", EarthLonTerms5[0], 0.878L, 3.14159265359L, 0},
        {"B0 first", EarthLatTerms0[0], 279.62L, 3.19870156017L, 84334.66158130829L},
        {"B4 first", EarthLatTerms4[0], 0.004L, 0.79662198849L, 6438.4962494256L},
        {"B4 second", EarthLatTerms4[1], 0.005L, EarthLatTerms4[1].Phase, EarthLatTerms4[1].Frequency},
        {"R0 first", EarthRadTerms0[0], 100013988.799L, 0, 0},
        {"R0 second", EarthRadTerms0[1], 1670699.626L, 3.09846350771L, 6283.0758499914L},
        {"R5 last", EarthRadTerms5[2], 0.001L, 0.38068797142L, 18849.2275499742L},
    };
    for (const auto &c : cases) {
        // Exact equality works because both sides come from the same decimals as long double; a
        // detour through double would change the last bits.
        EXPECT_EQ(c.row.Amplitude, c.amplitude) << c.table;
        EXPECT_EQ(c.row.Phase, c.phase) << c.table;
        EXPECT_EQ(c.row.Frequency, c.frequency) << c.table;
    }
}

TEST(EarthTables, AreWhatTheGeneratorWritesFromThePublishedFile)
{
    const std::string output = std::string(TEST_OUTPUT_DIR) + "/vsop87d_earth.regenerated.cpp";
    // Asserted, so that a file left by an earlier run is not compared when the generator fails.
    ASSERT_EQ(RunGenerator(kDataDir + "/VSOP87D.ear", output), 0);
    const std::string regenerated = FileText(output);
    ASSERT_FALSE(regenerated.empty());
    // A plain comparison in EXPECT_TRUE keeps a failure from printing both whole files.
    EXPECT_TRUE(regenerated == FileText(EARTH_TABLES_SOURCE))
        << "ephemeris/vsop87d_earth.cpp differs from the generator's output " << output;
}

TEST(EarthTables, GeneratorRefusesAMalformedFile)
{
    std::ifstream in(kDataDir + "/VSOP87D.ear");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // 2425 terms and 17 block headers. The edits below rely on this layout: lines[0] is the header
    // of L0 and lines[1] its first term.
    ASSERT_EQ(lines.size(), 2442u);

    // The header of L0 and 99 of its 559 terms.
    std::vector<std::string> shortBlock(lines.begin(), lines.begin() + 100);
    std::vector<std::string> letterInAmplitude = lines;
    letterInAmplitude[5][85] = 'x';
    std::vector<std::string> extraTerm = lines;
    // Repeats the first term, so the L0 block holds 560 terms where 559 are announced.
    extraTerm.insert(extraTerm.begin() + 2, lines[1]);
    const struct {
        const char *name;
        const std::vector<std::string> &lines;
    } cases[] = {{"short block", shortBlock}, {"letter in an amplitude", letterInAmplitude},
                 {"term beyond the count", extraTerm}};
    for (const auto &c : cases) {
        const std::string input = std::string(TEST_OUTPUT_DIR) + "/malformed.ear";
        std::ofstream out(input);
        for (const std::string &line : c.lines)
            out << line << "\n";
        // Closed before the generator starts, so that buffered lines are in the file when it reads
        // it.
        out.close();
        EXPECT_NE(RunGenerator(input, std::string(TEST_OUTPUT_DIR) + "/malformed.cpp"), 0) << c.name;
    }
}

TEST(EarthGetters, AnswerTheClearedRowOutsideTheTables)
{
    TVSOPEarth earth;
    using Getter = TVSOPTerm (TVSOPEarth::*)(int32_t, int32_t);
    // Pointers to virtual members, which let one table of cases cover all three getters.
    const Getter lon = &TVSOPEarth::LongitudeTerm, lat = &TVSOPEarth::LatitudeTerm, rad = &TVSOPEarth::RadiusTerm;
    const struct {
        const char *call;
        Getter getter;
        int32_t index, power;
    } cleared[] = {
        {"Longitude(-1, 0)", lon, -1, 0},  {"Longitude(559, 0)", lon, 559, 0}, {"Longitude(0, 6)", lon, 0, 6},
        {"Longitude(0, -1)", lon, 0, -1},  {"Latitude(0, 5)", lat, 0, 5},      {"Latitude(3, 5)", lat, 3, 5},
        {"Latitude(184, 0)", lat, 184, 0}, {"Radius(3, 5)", rad, 3, 5},        {"Radius(-1, -1)", rad, -1, -1},
    };
    for (const auto &c : cleared)
        EXPECT_TRUE(IsCleared((earth.*c.getter)(c.index, c.power))) << c.call;

    // The last valid rows, 558 of L0 and 2 of R5, must still answer; together with the cleared 559
    // and 3 above they fix the bounds exactly.
    EXPECT_EQ(earth.LongitudeTerm(0, 0).Amplitude, 175347045.673L);
    EXPECT_EQ(earth.LongitudeTerm(558, 0).Phase, EarthLonTerms0[558].Phase);
    EXPECT_EQ(earth.RadiusTerm(2, 5).Frequency, EarthRadTerms5[2].Frequency);
}

TEST(EarthSeries, SumEveryRowAndEndOnTheClearedRow)
{
    CountingEarth earth;
    earth.SetEvalDate(37622.5);
    earth.HelioLongitude();
    // One call more than the rows of each table, the last one receiving the cleared row: 559 + 1 =
    // 560 for L0.
    EXPECT_EQ(std::vector<int>(earth.Calls, earth.Calls + 6), (std::vector<int>{560, 342, 143, 23, 12, 6}));
    CountingEarth latitude;
    latitude.SetEvalDate(37622.5);
    latitude.HelioLatitude();
    // The final 1 is power 5, which has no latitude rows: its first call already gets the cleared
    // row.
    EXPECT_EQ(std::vector<int>(latitude.Calls, latitude.Calls + 6), (std::vector<int>{185, 100, 50, 12, 6, 1}));
    // The end of a table does not hang on the value of its terms.
    DegenerateTermsEarth undefined;
    undefined.SetEvalDate(37622.5);
    // The NaN of the odd rows must reach the result, which shows that the sum neither skipped them
    // nor stopped at them.
    EXPECT_TRUE(std::isnan(undefined.HelioLongitude()));
    EXPECT_EQ(std::vector<int>(undefined.Calls, undefined.Calls + 6), (std::vector<int>{560, 342, 143, 23, 12, 6}));
}

TEST(EarthSeries, GiveTheKnownSumsOfEachTable)
{
    // The sums s_p at TDateTime 401769 (3000-01-01), before the scale 1e-8.
    const struct {
        int32_t power;
        const char *longitude, *latitude, *radius;
    } cases[] = {
        {0, "174401892.02729", "-319.70114699", "98400355.022651"},
        {1, "628331807058.88", "-0.9020441808", "67290.778593"},
        {2, "59031.851554", "0.3953707009", "3267.7765753"},
        {3, "261.09483775", "0.020767637451", "-96.505859379"},
        {4, "-120.30723830", "0.012264794567", "-2.7672387295"},
        {5, "-0.97373915201", "0", "0.060847154741"},
    };
    for (const auto &c : cases) {
        OnePowerEarth earth(c.power);
        earth.SetEvalDate(401769);
        // Power 0 carries no factor of tau, so dividing by 1e-8 gives back the bare sum. The
        // decimals of the printed text set the tolerance: twelve digits of L0 with five decimals
        // must agree within 0.000005.
        EXPECT_TRUE(MatchesPrinted(earth.HelioLongitude() / 1e-8L, c.longitude)) << "L" << c.power;
        EXPECT_TRUE(MatchesPrinted(earth.HelioLatitude() / 1e-8L, c.latitude)) << "B" << c.power;
        EXPECT_TRUE(MatchesPrinted(earth.HelioRadius() / 1e-8L, c.radius)) << "R" << c.power;
    }
}

TEST(EarthHelioCoords, MatchesTheWorkedExamples)
{
    // Longitude and latitude are radians straight from the series, deltaL and deltaB arcseconds, L
    // and B degrees after the correction. For the first case 1.7519238681 rad is 100.37784367
    // degrees, and -0.0903301 / 3600 brings it to 100.37781858.
    const struct {
        TDateTime date;
        const char *tau, *longitude, *latitude, *radius, *deltaL, *deltaB, *L, *B;
    } cases[] = {
        {36526.5, "0", "1.7519238681", "-0.0000039655716", "0.9833276819", "-0.0903301", "-0.0455736",
         "100.37781858", "-0.00023986985"},
        {33706, "-0.0077221081451", "-46.733968153", "0.0000030935185", "1.0024976947", "-0.0903302", "-0.0212390",
         "202.34083986", "0.00017134583"},
        {401769, "0.99997946612", "6284.9336603", "-0.0000032017479", "0.9847081286", "-0.0903301", "-0.0364586",
         "100.1732296", "-0.00019357404"},
    };
    for (const auto &c : cases) {
        TVSOPEarth earth;
        earth.SetEvalDate(c.date);
        const long double lon = earth.HelioLongitude(), lat = earth.HelioLatitude();
        // ApplyFK5Correction changes its arguments in place, so copies keep the uncorrected values
        // for the differences below.
        long double adjustedLon = lon, adjustedLat = lat;
        earth.ApplyFK5Correction(adjustedLon, adjustedLat);
        EXPECT_TRUE(MatchesPrinted(earth.MillenniaSinceJ2000(), c.tau)) << c.date;
        EXPECT_TRUE(MatchesPrinted(lon, c.longitude)) << c.date;
        EXPECT_TRUE(MatchesPrinted(lat, c.latitude)) << c.date;
        EXPECT_TRUE(MatchesPrinted(qe_math::RadiansToDegrees(adjustedLon - lon) * 3600, c.deltaL)) << c.date;
        EXPECT_TRUE(MatchesPrinted(qe_math::RadiansToDegrees(adjustedLat - lat) * 3600, c.deltaB)) << c.date;

        long double L, B, R;
        EarthHelioCoords(c.date, L, B, R);
        EXPECT_TRUE(MatchesPrinted(R, c.radius)) << c.date;
        // Unlike HelioLongitude, this longitude is reduced to one turn: -46.733968153 rad in the
        // second case comes out as 202.34083986 degrees.
        EXPECT_TRUE(MatchesPrinted(L, c.L)) << c.date;
        EXPECT_TRUE(MatchesPrinted(B, c.B)) << c.date;
    }
    TVSOPEarth noon2000;
    noon2000.SetEvalDate(36526.5);
    // Exact, because the printed "0" in the cases above has no decimals and would accept anything
    // within 0.5.
    EXPECT_EQ(noon2000.MillenniaSinceJ2000(), 0);
}

TEST(EarthHelioCoords, AgreesWithThePublishedCheckTable)
{
    std::ifstream in(kDataDir + "/vsop87.chk");
    ASSERT_TRUE(in) << kDataDir << "/vsop87.chk";
    int dates = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.find("VSOP87D  EARTH") == std::string::npos)
            continue;
        double jd = 0;
        // A space in the format matches any run of blanks, including the two between the names in
        // the file.
        ASSERT_EQ(sscanf(line.c_str(), " VSOP87D EARTH JD%lf", &jd), 1) << line;
        std::string values;
        // The coordinates stand on the line after the heading, so this read also moves the outer
        // loop past them.
        std::getline(in, values);
        long double l = 0, b = 0, r = 0;
        ASSERT_EQ(sscanf(values.c_str(), " l %Lf rad b %Lf rad r %Lf au", &l, &b, &r), 3) << values;

        TVSOPEarth earth;
        // Julian date to TDateTime: 2451545.0 - 2415018.5 = 36526.5, where tau is 0.
        earth.SetEvalDate(jd - 2415018.5);
        const long double turn = 2 * qe_math::Pi;
        // The series longitude can span many turns while the check value lies within one. fmodl
        // keeps the sign, so -46.734 becomes -2.752 and needs one more turn to reach 3.532.
        long double lon = fmodl(earth.HelioLongitude(), turn);
        if (lon < 0)
            lon += turn;
        EXPECT_NEAR(static_cast<double>(lon), static_cast<double>(l), 1e-10) << "l at JD " << jd;
        EXPECT_NEAR(static_cast<double>(earth.HelioLatitude()), static_cast<double>(b), 1e-10) << "b at JD " << jd;
        EXPECT_NEAR(static_cast<double>(earth.HelioRadius()), static_cast<double>(r), 1e-10) << "r at JD " << jd;
        ++dates;
    }
    // Guards against a pass without any comparison, should no heading in the file match.
    EXPECT_EQ(dates, 10);
}

TEST(PlanetHelioCoords, FreesItsEvaluatorWhenAStepFails)
{
    using PlainCounted = Counted<TVSOP>;
    // A value no coordinate here can take, so an output that still holds it was never stored.
    const long double kUntouched = -999;
    {
        long double L = kUntouched, B = kUntouched, R = kUntouched;
        try {
            PlanetHelioCoords(TVSOPClassRef::Of<PlainCounted>(), 36526.5, L, B, R);
            ADD_FAILURE() << "a plain evaluator has no series";
        } catch (const platform::EAbstractError &e) {
            EXPECT_EQ(e.Message(), "Abstract Error");
        }
        // The evaluator was created inside the call, so a count of 0 means it was destroyed while
        // the exception passed through.
        EXPECT_EQ(PlainCounted::Alive, 0);
        EXPECT_EQ(R, kUntouched);
    }
    {
        long double L = kUntouched, B = kUntouched, R = kUntouched;
        EXPECT_TRUE(RaisesFault(
            [&] { PlanetHelioCoords(TVSOPClassRef::Of<FailingLatitudeEarth>(), 36526.5, L, B, R); },
            Raises::InvalidOp));
        EXPECT_EQ(FailingLatitudeEarth::Alive, 0);
        // R and L (in radians, unadjusted) were stored before the latitude failed.
        EXPECT_TRUE(MatchesPrinted(R, "0.9833276819"));
        // Still 1.75 radians rather than 100.38 degrees: the correction and conversion come only
        // after all three sums.
        EXPECT_TRUE(MatchesPrinted(L, "1.7519238681"));
        EXPECT_EQ(B, kUntouched);
    }
}

TEST(PlainEvaluator, HasAbstractGetters)
{
    // The class can be instantiated although its getters have no rows to give; the error comes
    // when one is called.
    TVSOP plain;
    EXPECT_THROW(plain.LongitudeTerm(0, 0), platform::EAbstractError);
    EXPECT_THROW(plain.LatitudeTerm(0, 0), platform::EAbstractError);
    EXPECT_THROW(plain.RadiusTerm(0, 0), platform::EAbstractError);
}
