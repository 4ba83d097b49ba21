// Timings of the ephemeris against the floor of its cost (the bare sum of the
// Earth's 2425 series terms A cos(B + C tau) over a plain array with the C
// library's cosl) and, side by side, against libnova's lunar disc and solar
// coordinates. Every call takes a new date, 0.37 day after the last one, so
// that no cache of a date's results can help.
#include <cmath>
#include <iterator>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "ephemeris/moon.h"
#include "ephemeris/qe_math.h"
#include "ephemeris/vsop.h"
#include "ephemeris/vsop87d_earth.h"

#ifdef VORNICLE_BENCH_LIBNOVA
#include <libnova/lunar.h>
#include <libnova/solar.h>
#endif

namespace {

// The date picker's initial value, the first date of every run.
constexpr platform::TDateTime kDate = 37622.5233853588;
// The Julian Day of TDateTime 0.
constexpr double kJulianDayOffset = 2415018.5;

// The dates of one run: kDate, then 0.37 day later at each call, back to kDate
// after 100000 calls (about a century).
class SteppedDate {
public:
    double Next()
    {
        constexpr double kStep = 0.37;
        constexpr int kSteps = 100000;
        const double date = kDate + kStep * FCount;
        FCount = FCount + 1 == kSteps ? 0 : FCount + 1;
        return date;
    }

private:
    int FCount = 0;
};

void MoonIlluminatedFraction(benchmark::State &state)
{
    SteppedDate dates;
    for (auto _ : state)
        benchmark::DoNotOptimize(moon::MoonIlluminatedFraction(dates.Next()));
}
BENCHMARK(MoonIlluminatedFraction);

void EarthHelioCoords(benchmark::State &state)
{
    SteppedDate dates;
    long double L, B, R;
    for (auto _ : state) {
        vsop::EarthHelioCoords(dates.Next(), L, B, R);
        benchmark::DoNotOptimize(L);
        benchmark::DoNotOptimize(B);
        benchmark::DoNotOptimize(R);
    }
}
BENCHMARK(EarthHelioCoords);

void MoonPosition(benchmark::State &state)
{
    SteppedDate dates;
    moon::TBodyPosition position;
    for (auto _ : state) {
        moon::MoonPosition(position, dates.Next());
        benchmark::DoNotOptimize(position);
    }
}
BENCHMARK(MoonPosition);

void NutationAndObliquity(benchmark::State &state)
{
    SteppedDate dates;
    long double deltaPsi, epsilon;
    for (auto _ : state) {
        moon::NutationAndObliquity(dates.Next(), deltaPsi, epsilon);
        benchmark::DoNotOptimize(deltaPsi);
        benchmark::DoNotOptimize(epsilon);
    }
}
BENCHMARK(NutationAndObliquity);

#ifdef VORNICLE_BENCH_LIBNOVA
void LibnovaLunarDisk(benchmark::State &state)
{
    SteppedDate dates;
    for (auto _ : state)
        benchmark::DoNotOptimize(ln_get_lunar_disk(dates.Next() + kJulianDayOffset));
}
BENCHMARK(LibnovaLunarDisk);

void LibnovaSolarGeomCoords(benchmark::State &state)
{
    SteppedDate dates;
    ln_helio_posn position;
    for (auto _ : state) {
        ln_get_solar_geom_coords(dates.Next() + kJulianDayOffset, &position);
        benchmark::DoNotOptimize(position);
    }
}
BENCHMARK(LibnovaSolarGeomCoords);
#endif

// Joins the seventeen longitude, latitude and radius tables into one list; their order does not
// matter to a plain sum.
std::vector<vsop::TVSOPTerm> AllEarthTerms()
{
    std::vector<vsop::TVSOPTerm> terms;
    // A generic lambda, because each table is an array type of its own length.
    auto add = [&terms](const auto &table) { terms.insert(terms.end(), std::begin(table), std::end(table)); };
    add(vsop::EarthLonTerms0), add(vsop::EarthLonTerms1), add(vsop::EarthLonTerms2), add(vsop::EarthLonTerms3);
    add(vsop::EarthLonTerms4), add(vsop::EarthLonTerms5), add(vsop::EarthLatTerms0), add(vsop::EarthLatTerms1);
    add(vsop::EarthLatTerms2), add(vsop::EarthLatTerms3), add(vsop::EarthLatTerms4), add(vsop::EarthRadTerms0);
    add(vsop::EarthRadTerms1), add(vsop::EarthRadTerms2), add(vsop::EarthRadTerms3), add(vsop::EarthRadTerms4);
    add(vsop::EarthRadTerms5);
    return terms;
}

// The bare series sum with the cosine Cos, at the stepped dates.
template <long double (*Cos)(long double)>
void SeriesSum(benchmark::State &state)
{
    constexpr size_t kTerms = 2425;
    const std::vector<vsop::TVSOPTerm> terms = AllEarthTerms();
    if (terms.size() != kTerms) {
        state.SkipWithError("the Earth tables do not hold 2425 terms");
        return;
    }
    SteppedDate dates;
    for (auto _ : state) {
        const long double tau = (dates.Next() - 36526.5L) / 365250.0L;
        long double sum = 0;
        for (const vsop::TVSOPTerm &term : terms)
            sum += term.Amplitude * Cos(term.Phase + term.Frequency * tau);
        benchmark::DoNotOptimize(sum);
    }
}

long double LibraryCosine(long double X)
{
    return cosl(X);
}

void Floor(benchmark::State &state)
{
    SeriesSum<LibraryCosine>(state);
}
BENCHMARK(Floor);

// The same sum with the ephemeris' own cosine.
void SeriesSumOwnCosine(benchmark::State &state)
{
    SeriesSum<qe_math::Cosine>(state);
}
BENCHMARK(SeriesSumOwnCosine);

// The console report, followed by each timing as a multiple of the floor's
// and the side-by-side ratios to libnova.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Coloured only on a terminal.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_None) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // Aggregates and failed runs are left out; a name that comes again keeps its last time.
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                FTimes[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::ostream &out = GetOutputStream();
        const auto floor = FTimes.find("Floor");
        if (floor != FTimes.end() && floor->second > 0)
            for (const auto &[name, time] : FTimes)
                if (name != "Floor" && name.rfind("Libnova", 0) != 0)
                    out << name << " / Floor = " << time / floor->second << "\n";
#ifdef VORNICLE_BENCH_LIBNOVA
        Ratio(out, "MoonIlluminatedFraction", "LibnovaLunarDisk", "ln_get_lunar_disk");
        Ratio(out, "EarthHelioCoords", "LibnovaSolarGeomCoords", "ln_get_solar_geom_coords");
#else
        out << "libnova was not found at build time: no comparison with ln_get_lunar_disk\n";
#endif
    }

private:
    void Ratio(std::ostream &out, const std::string &ours, const std::string &theirs, const char *label) const
    {
        const auto a = FTimes.find(ours), b = FTimes.find(theirs);
        if (a == FTimes.end() || b == FTimes.end() || b->second <= 0)
            return;
        out << ours << " / libnova " << label << " = " << a->second / b->second << " (per call, "
            << a->second << " against " << b->second << " " << benchmark::GetTimeUnitString(benchmark::kNanosecond)
            << ")\n";
    }

    // Adjusted real time by benchmark name; the map's order makes the ratios print alphabetically.
    std::map<std::string, double> FTimes;
};

} // namespace

int main(int argc, char **argv)
{
    // Removes the library's own flags from argv, so whatever remains is reported as unrecognized.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
