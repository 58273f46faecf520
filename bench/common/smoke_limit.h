// The limits of a benchmark program's smoke run. A limit flag, such as
// --zorv_limit_ms=1500, makes the program fail ("ERROR OCCURRED" and exit
// status 1) when a limited benchmark is slower than the limit even at its
// best. With a limit the program runs each benchmark several short times
// over (kSmokeRepetitions, unless --benchmark_repetitions says otherwise) and
// holds the fastest repetition to the limit: on a busy machine the other
// work, and in a virtual machine the time stolen from it, count against the
// repetitions they meet, and it takes a real slowdown to make every
// repetition slow. A floor on a counter (evaluations a second, say) holds
// the best repetition to it the same way.
//
// The limit reads the repetitions' own runs: a limited run takes no
// --benchmark_*_aggregates_only flag.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace zorv::bench {

inline constexpr int kSmokeRepetitions = 5;

// What a limit holds: the real or the processor time of an iteration (at
// most the limit), or a counter of the run (at least the limit).
enum class Limited { RealTime, CpuTime, CounterFloor };

struct SmokeLimit {
    const char* flag; // "--zorv_limit_ms=", "--zorv_limit_us=", ...
    Limited what;
    benchmark::TimeUnit unit;  // of a time limit
    std::string counter;       // of a floor
    std::string benchmarkName; // the one limited; every one when empty
    double limit;              // 0: none

    // A limit on the time of an iteration, in unit, until the flag gives it.
    static SmokeLimit Time(const char* flag, Limited time, benchmark::TimeUnit unit,
                           std::string benchmarkName = {})
    {
        return {flag, time, unit, {}, std::move(benchmarkName), 0};
    }
    // A floor on a counter of the run.
    static SmokeLimit Floor(const char* flag, std::string counter, std::string benchmarkName = {})
    {
        return {flag, Limited::CounterFloor, benchmark::kSecond, std::move(counter), std::move(benchmarkName),
                0};
    }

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

// Keeps, for each limited benchmark, its best repetition, and tells which
// benchmarks are past the limit even at their best.
class SmokeLimitCheck {
  public:
    using Run = benchmark::BenchmarkReporter::Run;

    explicit SmokeLimitCheck(SmokeLimit limit) : limit_(std::move(limit)) {}

    void take(const Run& run)
    {
        if (limit_.limit <= 0 || run.run_type != Run::RT_Iteration || run.error_occurred)
            return;
        if (!limit_.benchmarkName.empty() && run.benchmark_name() != limit_.benchmarkName)
            return;
        double value = 0;
        if (limit_.what == Limited::CounterFloor) {
            const auto counter = run.counters.find(limit_.counter);
            if (counter == run.counters.end())
                return;
            value = counter->second.value;
        } else {
            const double time =
                limit_.what == Limited::RealTime ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
            value = time * benchmark::GetTimeUnitMultiplier(limit_.unit) /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        auto [best, first] = best_.try_emplace(run.benchmark_name(), Best{value, 0});
        Best& b = best->second;
        if (!first)
            b.value =
                limit_.what == Limited::CounterFloor ? std::max(b.value, value) : std::min(b.value, value);
        ++b.repetitions;
    }

    // One line for each limited benchmark, "ERROR OCCURRED: " before those
    // past the limit.
    std::vector<std::string> lines() const
    {
        std::vector<std::string> lines;
        for (const auto& [name, best] : best_) {
            std::ostringstream line;
            if (!within(best.value))
                line << "ERROR OCCURRED: ";
            line << name << ": " << best.value << ' ' << units() << " at best of " << best.repetitions
                 << (best.repetitions == 1 ? " repetition, " : " repetitions, ")
                 << (limit_.what == Limited::CounterFloor ? "at least " : "at most ") << limit_.limit << ' '
                 << units();
            lines.push_back(line.str());
        }
        return lines;
    }

    bool withinLimit() const
    {
        return std::all_of(best_.begin(), best_.end(),
                           [this](const auto& b) { return within(b.second.value); });
    }

  private:
    struct Best {
        double value;
        int repetitions;
    };

    bool within(double value) const
    {
        return limit_.what == Limited::CounterFloor ? value >= limit_.limit : value <= limit_.limit;
    }
    std::string units() const
    {
        return limit_.what == Limited::CounterFloor ? limit_.counter
                                                    : benchmark::GetTimeUnitString(limit_.unit);
    }

    SmokeLimit limit_;
    std::map<std::string, Best> best_;
};

// Prints as the console reporter does and hands every run to the check.
class SmokeLimitReporter : public benchmark::ConsoleReporter {
  public:
    explicit SmokeLimitReporter(SmokeLimitCheck& check) : check_(check) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            check_.take(run);
        ConsoleReporter::ReportRuns(runs);
    }

  private:
    SmokeLimitCheck& check_;
};

// Runs the benchmarks the arguments name, once the limit's flag has been
// taken from them, repeated when a limit is set, and reports them: 1 for an
// unknown argument or a limited benchmark past its limit at its best, 0
// otherwise.
inline int RunWithinLimit(int argc, char** argv, const SmokeLimit& limit)
{
    std::vector<char*> arguments(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=" + std::to_string(kSmokeRepetitions);
    const bool repeated = std::any_of(arguments.begin(), arguments.end(), [](const char* a) {
        return std::strncmp(a, "--benchmark_repetitions", std::strlen("--benchmark_repetitions")) == 0;
    });
    if (limit.limit > 0 && !repeated)
        arguments.push_back(repetitions.data());
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    SmokeLimitCheck check(limit);
    SmokeLimitReporter reporter(check);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const std::string& line : check.lines())
        std::cout << line << '\n';
    return check.withinLimit() ? 0 : 1;
}

} // namespace zorv::bench
