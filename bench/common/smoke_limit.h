// The limits of a benchmark program's smoke run. A limit flag, such as
// --zorv_limit_ms=1500, makes the program fail ("ERROR OCCURRED" and exit
// status 1) when a limited benchmark is slower than the limit even at its
// best. With a limit the program runs each benchmark several short times
// over (kSmokeRepetitions, unless --benchmark_repetitions says otherwise) and
// holds the fastest repetition to the limit: on a busy machine the other
// work, and in a virtual machine the time stolen from it, count against the
// repetitions they meet, and it takes a real slowdown to make every
// repetition slow. The smoke runs limit processor time, which a machine
// busy with other work does not add to as it adds to the real time. A floor
// on a counter (evaluations a second of processor time, say, counted with
// WorkRate) holds the best repetition to it the same way. A limit on growth
// holds counts of the work done at two sizes to each other instead
// (GrowthLimitCheck), and reads no clock.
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
#include <utility>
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

// How the work a benchmark does grows with its size: each benchmark run at
// a smaller and a larger size (its argument) counts its work in counters
// (pieces placed, rows written, bytes allocated, ...), and each count at
// the larger size may be at most `limit` times the same count at the
// smaller. A count is what the code did, not how long the machine took to
// do it: the busiest machine counts what an idle one does, and a cost that
// grows faster than the size shows in it at once.
class GrowthLimitCheck {
  public:
    using Run = benchmark::BenchmarkReporter::Run;

    GrowthLimitCheck(double limit, std::string smaller, std::string larger, std::vector<std::string> work)
        : limit_(limit), smaller_(std::move(smaller)), larger_(std::move(larger)), work_(std::move(work))
    {
    }

    void take(const Run& run)
    {
        if (limit_ <= 0 || run.run_type != Run::RT_Iteration || run.error_occurred)
            return;
        const std::string& size = run.run_name.args;
        if (size != smaller_ && size != larger_)
            return;
        for (const std::string& work : work_) {
            const auto counter = run.counters.find(work);
            if (counter == run.counters.end())
                continue;
            Sizes& sizes = counts_[{run.run_name.function_name, work}];
            (size == smaller_ ? sizes.smaller : sizes.larger) = counter->second.value;
        }
    }

    // One line for each count of a benchmark run at both sizes, "ERROR
    // OCCURRED: " before those past the limit.
    std::vector<std::string> lines() const
    {
        std::vector<std::string> lines;
        for (const auto& [name, sizes] : counts_) {
            if (!sizes.both())
                continue;
            std::ostringstream line;
            if (!within(sizes))
                line << "ERROR OCCURRED: ";
            line << name.first << ": " << name.second << " at " << larger_ << " are " << sizes.larger / sizes.smaller
                 << " times those at " << smaller_ << " (" << sizes.larger << " and " << sizes.smaller
                 << "), at most " << limit_;
            lines.push_back(line.str());
        }
        return lines;
    }

    bool withinLimit() const
    {
        return std::all_of(counts_.begin(), counts_.end(), [this](const auto& c) { return within(c.second); });
    }

  private:
    struct Sizes {
        double smaller = -1; // none yet
        double larger = -1;
        bool both() const { return smaller > 0 && larger >= 0; }
    };

    bool within(const Sizes& sizes) const { return !sizes.both() || sizes.larger <= limit_ * sizes.smaller; }

    double limit_;
    std::string smaller_;
    std::string larger_;
    std::vector<std::string> work_;
    std::map<std::pair<std::string, std::string>, Sizes> counts_; // by benchmark and count
};

// Prints as the console reporter does and hands every run to a check.
template <typename Check>
class CheckingReporter : public benchmark::ConsoleReporter {
  public:
    explicit CheckingReporter(Check& check) : check_(check) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            check_.take(run);
        ConsoleReporter::ReportRuns(runs);
    }

  private:
    Check& check_;
};

// Runs the benchmarks the arguments name, repeated where `repeat`, reports
// them to the check and prints its lines: 1 for an unknown argument or a
// check that fails, 0 otherwise.
template <typename Check>
int RunChecked(int argc, char** argv, bool repeat, Check& check)
{
    std::vector<char*> arguments(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=" + std::to_string(kSmokeRepetitions);
    const bool repeated = std::any_of(arguments.begin(), arguments.end(), [](const char* a) {
        return std::strncmp(a, "--benchmark_repetitions", std::strlen("--benchmark_repetitions")) == 0;
    });
    if (repeat && !repeated)
        arguments.push_back(repetitions.data());
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    CheckingReporter<Check> reporter(check);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const std::string& line : check.lines())
        std::cout << line << '\n';
    return check.withinLimit() ? 0 : 1;
}

// Runs the benchmarks the arguments name, once the limit's flag has been
// taken from them, repeated when a limit is set, and reports them: 1 for an
// unknown argument or a limited benchmark past its limit at its best, 0
// otherwise.
inline int RunWithinLimit(int argc, char** argv, const SmokeLimit& limit)
{
    SmokeLimitCheck check(limit);
    return RunChecked(argc, argv, limit.limit > 0, check);
}

// The same with a limit on the growth of the counts named in `work`:
// `flag` (such as "--zorv_growth_limit=") gives how many times a count at
// `smaller` the same count at `larger` may be. Counts need no repetitions.
inline int RunWithinGrowthLimit(int argc, char** argv, const char* flag, long smaller, long larger,
                                std::vector<std::string> work)
{
    SmokeLimit growth = SmokeLimit::Floor(flag, "");
    growth.takeFrom(argc, argv);
    GrowthLimitCheck check(growth.limit, std::to_string(smaller), std::to_string(larger), std::move(work));
    return RunChecked(argc, argv, false, check);
}

} // namespace zorv::bench
