// The time limit of a benchmark program's smoke run: a flag such as
// --zorv_limit_ms=1500 makes the program fail ("ERROR OCCURRED" and exit
// status 1) when the mean time of a run of a limited benchmark passes it.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace zorv::bench {

// Which time of a run the limit is set against.
enum class LimitedTime { Real, Cpu };

struct TimeLimit {
    const char* flag;          // "--zorv_limit_ms=" or "--zorv_limit_us="
    benchmark::TimeUnit unit;  // of the flag's value
    LimitedTime time;
    std::string benchmarkName; // the one benchmark limited; every one when empty
    double limit = 0;          // 0: no limit

    // Takes the flag's value out of the arguments, which keep the others.
    void takeFrom(int& argc, char** argv)
    {
        int kept = 0;
        for (int i = 0; i < argc; ++i) {
            if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0)
                limit = std::atof(argv[i] + std::strlen(flag));
            else
                argv[kept++] = argv[i];
        }
        argc = kept;
    }
};

// Prints as the console reporter does and remembers the slowest mean time of
// the limited runs, in the limit's unit.
class TimeLimitReporter : public benchmark::ConsoleReporter {
public:
    explicit TimeLimitReporter(const TimeLimit& limit) : limit_(limit) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred)
                continue;
            if (!limit_.benchmarkName.empty() && r.benchmark_name() != limit_.benchmarkName)
                continue;
            const double time = limit_.time == LimitedTime::Real ? r.GetAdjustedRealTime() : r.GetAdjustedCPUTime();
            slowest_ = std::max(slowest_, time * SecondsPer(r.time_unit) / SecondsPer(limit_.unit));
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Says so and returns false when a limited run was slower than the limit.
    bool withinLimit() const
    {
        if (limit_.limit <= 0 || slowest_ <= limit_.limit)
            return true;
        std::cout << "ERROR OCCURRED: " << slowest_ << ' ' << UnitText(limit_.unit) << " is above the limit of "
                  << limit_.limit << ' ' << UnitText(limit_.unit) << '\n';
        return false;
    }

private:
    static double SecondsPer(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond: return 1e-9;
        case benchmark::kMicrosecond: return 1e-6;
        case benchmark::kMillisecond: return 1e-3;
        case benchmark::kSecond: return 1;
        }
        return 1;
    }
    static const char* UnitText(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond: return "ns";
        case benchmark::kMicrosecond: return "us";
        case benchmark::kMillisecond: return "ms";
        case benchmark::kSecond: return "s";
        }
        return "";
    }

    TimeLimit limit_;
    double slowest_ = 0;
};

// Runs the benchmarks the arguments name and reports them, once the limit's
// flag has been taken from the arguments: 1 for an unknown argument or a
// limited run slower than the limit, 0 otherwise.
inline int RunWithinLimit(int argc, char** argv, const TimeLimit& limit)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TimeLimitReporter reporter(limit);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.withinLimit() ? 0 : 1;
}

} // namespace zorv::bench
