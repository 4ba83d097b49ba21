// Timings of the ephemeris against the floor of its cost: the bare sum of the
// Earth's 2425 series terms A cos(B + C tau) over a plain array.
#include <cmath>
#include <iterator>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ephemeris/moon.h"
#include "ephemeris/vsop.h"
#include "ephemeris/vsop87d_earth.h"

namespace {

// The date picker's initial value.
constexpr platform::TDateTime kDate = 37622.5233853588;

// Times the longest chain: the fraction needs the phase angle, which works out both the Sun's and
// the Moon's position and so runs the nutation series twice.
void MoonIlluminatedFraction(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(moon::MoonIlluminatedFraction(kDate));
}
BENCHMARK(MoonIlluminatedFraction);

void EarthHelioCoords(benchmark::State &state)
{
    // Each output goes through DoNotOptimize below, so the compiler must treat all three as used
    // and cannot drop the work behind them.
    long double L, B, R;
    for (auto _ : state) {
        vsop::EarthHelioCoords(kDate, L, B, R);
        benchmark::DoNotOptimize(L);
        benchmark::DoNotOptimize(B);
        benchmark::DoNotOptimize(R);
    }
}
BENCHMARK(EarthHelioCoords);

void MoonPosition(benchmark::State &state)
{
    moon::TBodyPosition position;
    for (auto _ : state) {
        moon::MoonPosition(position, kDate);
        benchmark::DoNotOptimize(position);
    }
}
BENCHMARK(MoonPosition);

void NutationAndObliquity(benchmark::State &state)
{
    long double deltaPsi, epsilon;
    for (auto _ : state) {
        moon::NutationAndObliquity(kDate, deltaPsi, epsilon);
        benchmark::DoNotOptimize(deltaPsi);
        benchmark::DoNotOptimize(epsilon);
    }
}
BENCHMARK(NutationAndObliquity);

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

// Sums every term once per pass without the helpers' checks, giving the time by which the reporter
// divides the others.
void Floor(benchmark::State &state)
{
    constexpr size_t kTerms = 2425;
    static vsop::TVSOPTerm terms[kTerms];
    const std::vector<vsop::TVSOPTerm> all = AllEarthTerms();
    // A changed table size would make the floor incomparable, so the run is marked as failed and
    // the reporter then records no time for it.
    if (all.size() != kTerms) {
        state.SkipWithError("the Earth tables do not hold 2425 terms");
        return;
    }
    // The copy happens before the timed loop and is not part of the measurement.
    std::copy(all.begin(), all.end(), terms);
    // Millennia from 2000-01-01 12h, day 36526.5: about 1096.02 / 365250 = 0.0030.
    long double tau = (kDate - 36526.5) / 365250.0L;
    for (auto _ : state) {
        // Makes tau opaque on each pass, so the sum cannot be computed once and reused.
        benchmark::DoNotOptimize(tau);
        long double sum = 0;
        for (size_t i = 0; i < kTerms; ++i)
            sum += terms[i].Amplitude * cosl(terms[i].Phase + terms[i].Frequency * tau);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(Floor);

// The console report, followed by each timing as a multiple of the floor's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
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
        const auto floor = FTimes.find("Floor");
        // Without a usable floor, for example when a filter excludes it, no ratios are printed.
        if (floor == FTimes.end() || floor->second <= 0)
            return;
        for (const auto &[name, time] : FTimes)
            if (name != "Floor")
                GetOutputStream() << name << " / Floor = " << time / floor->second << "\n";
    }

private:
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
