// The smoke runs' limits: the best repetition of a benchmark is held to its
// limit, and a benchmark spinning past its limit fails the run.
#include "smoke_limit.h"
#include "work_rate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace zorv::bench {
namespace {

using BenchRun = benchmark::BenchmarkReporter::Run;

// A repetition of `name` whose iterations took `microseconds` each of real
// and processor time, with a counter of that many evaluations a second.
BenchRun Repetition(const std::string& name, double microseconds, int index)
{
    BenchRun run;
    run.run_name.function_name = name;
    run.run_type = BenchRun::RT_Iteration;
    run.iterations = 100;
    run.time_unit = benchmark::kMicrosecond;
    run.real_accumulated_time = microseconds * 1e-6 * 100;
    run.cpu_accumulated_time = microseconds * 1e-6 * 100;
    run.repetitions = 5;
    run.repetition_index = index;
    run.counters["evaluations/s"] = benchmark::Counter(1e6 / microseconds);
    return run;
}

// Five repetitions of a benchmark: a busy machine slowed four of them to
// 60 us, one ran at 12 us; another benchmark ran 60 us every time. An
// aggregate and a failed run never count.
TEST(SmokeLimit, EachBenchmarksBestRepetitionIsHeldToTheLimit)
{
    std::vector<BenchRun> runs;
    for (int i = 0; i < 5; ++i) {
        runs.push_back(Repetition("Busy", i == 3 ? 12 : 60, i));
        runs.push_back(Repetition("Slow", 60, i));
    }
    BenchRun mean = Repetition("Busy", 1, 0);
    mean.run_type = BenchRun::RT_Aggregate;
    mean.aggregate_name = "mean";
    runs.push_back(mean);
    BenchRun failed = Repetition("Slow", 1, 0);
    failed.error_occurred = true;
    runs.push_back(failed);

    const auto check = [&runs](SmokeLimit limit) {
        SmokeLimitCheck check(std::move(limit));
        for (const BenchRun& run : runs)
            check.take(run);
        return check;
    };
    const auto limited = [](Limited what, benchmark::TimeUnit unit, const char* name, double value) {
        SmokeLimit limit = SmokeLimit::Time("", what, unit, name);
        limit.limit = value;
        return limit;
    };
    const SmokeLimitCheck busy = check(limited(Limited::CpuTime, benchmark::kMicrosecond, "Busy", 50));
    EXPECT_TRUE(busy.withinLimit());
    EXPECT_EQ(busy.lines(), std::vector<std::string>{"Busy: 12 us at best of 5 repetitions, at most 50 us"});

    const SmokeLimitCheck every = check(limited(Limited::RealTime, benchmark::kMillisecond, "", 0.05));
    EXPECT_FALSE(every.withinLimit());
    EXPECT_EQ(every.lines(), (std::vector<std::string>{
                                 "Busy: 0.012 ms at best of 5 repetitions, at most 0.05 ms",
                                 "ERROR OCCURRED: Slow: 0.06 ms at best of 5 repetitions, at most 0.05 ms"}));

    // A floor: 1e6 / 12 = 83333 evaluations a second at best, 1e6 / 60 =
    // 16667 for the other.
    SmokeLimit floorLimit = SmokeLimit::Floor("", "evaluations/s");
    floorLimit.limit = 20000;
    const SmokeLimitCheck floor = check(floorLimit);
    EXPECT_FALSE(floor.withinLimit());
    EXPECT_EQ(floor.lines().back().rfind("ERROR OCCURRED: Slow: 16666.7 evaluations/s", 0), 0u)
        << floor.lines().back();

    EXPECT_TRUE(check(limited(Limited::CpuTime, benchmark::kMicrosecond, "", 0)).withinLimit()); // no limit
}

// Processor time spent in a loop that does nothing else.
void Spin(double seconds)
{
    const std::clock_t start = std::clock();
    while (ProcessorSecondsSince(start) < seconds) {
    }
}

// 2 ms of processor time an iteration against a limit of 0.5 ms: slow at
// every repetition however idle the machine.
TEST(SmokeLimit, ABenchmarkSpinningPastItsLimitFails)
{
    benchmark::RegisterBenchmark("SpinPastTheLimit", [](benchmark::State& state) {
        for (auto _ : state)
            Spin(0.002);
    })->Unit(benchmark::kMicrosecond);
    std::string program = "smoke_limit_test";
    std::string filter = "--benchmark_filter=^SpinPastTheLimit$";
    std::string time = "--benchmark_min_time=0.001";
    std::string limitFlag = "--zorv_limit_us=500";
    std::vector<char*> argv = {program.data(), filter.data(), time.data(), limitFlag.data()};
    int argc = static_cast<int>(argv.size());
    SmokeLimit limit = SmokeLimit::Time("--zorv_limit_us=", Limited::CpuTime, benchmark::kMicrosecond);
    limit.takeFrom(argc, argv.data());
    EXPECT_EQ(limit.limit, 500);
    ASSERT_EQ(argc, 3);

    ::testing::internal::CaptureStdout();
    const int status = RunWithinLimit(argc, argv.data(), limit);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 1);
    EXPECT_NE(printed.find("ERROR OCCURRED: SpinPastTheLimit: "), std::string::npos) << printed;
    EXPECT_NE(printed.find("at best of 5 repetitions, at most 500 us"), std::string::npos) << printed;
}

// A benchmark that counts its work a second, as the grid search counts its
// evaluations: each iteration works 10 ms of processor time, sleeps 200 ms
// and counts one piece of work. Per second of processor time that is about
// 1 / 0.01 = 100 a second; per second of real time at most 1 / 0.21 = 4.8.
// A floor of 40 a second passes, one of 400 fails, however busy the machine.
TEST(SmokeLimit, AFloorOnARateHoldsTheWorkToTheProcessorTimeItTook)
{
    benchmark::RegisterBenchmark("WorkThenSleep", [](benchmark::State& state) {
        WorkRate rate;
        for (auto _ : state) {
            Spin(0.01);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            rate.add(1);
        }
        state.counters["pieces/s"] = rate.perSecond();
    })->Iterations(1);
    struct Case {
        const char* floor;
        int status;
    };
    for (const Case c : {Case{"40", 0}, Case{"400", 1}}) {
        SCOPED_TRACE(c.floor);
        std::string program = "smoke_limit_test";
        std::string filter = "--benchmark_filter=^WorkThenSleep";
        std::string repetitions = "--benchmark_repetitions=2";
        std::string floorFlag = std::string("--zorv_min_pieces_per_second=") + c.floor;
        std::vector<char*> argv = {program.data(), filter.data(), repetitions.data(), floorFlag.data()};
        int argc = static_cast<int>(argv.size());
        SmokeLimit floor = SmokeLimit::Floor("--zorv_min_pieces_per_second=", "pieces/s");
        floor.takeFrom(argc, argv.data());

        ::testing::internal::CaptureStdout();
        const int status = RunWithinLimit(argc, argv.data(), floor);
        const std::string printed = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(status, c.status) << printed;
        EXPECT_NE(printed.find(std::string("at best of 2 repetitions, at least ") + c.floor + " pieces/s"),
                  std::string::npos)
            << printed;
    }
}

// Benchmarks at 1000 and at 16000 pieces, each counting its work: a linear
// one places 16 times the pieces at 16000, with 18 times the bytes
// allocated (its own buffers grow by doubling); another places them again
// and again, 256 times the pieces (as the square of the size); a third runs
// at one size only and is not judged, nor is a count no benchmark is held
// to, nor a failed run. The time the runs took is not read.
TEST(SmokeLimit, EachBenchmarksWorkIsHeldToTheGrowthLimit)
{
    const auto run = [](const std::string& name, const std::string& size, double placed, double bytes) {
        BenchRun r = Repetition(name, 10, 0);
        r.run_name.args = size;
        r.counters = {{"pieces placed", benchmark::Counter(placed)},
                      {"bytes allocated", benchmark::Counter(bytes)},
                      {"pages", benchmark::Counter(placed * placed)}};
        return r;
    };
    GrowthLimitCheck check(20, "1000", "16000", {"pieces placed", "bytes allocated"});
    check.take(run("Linear", "1000", 1000, 5000));
    check.take(run("Linear", "16000", 16000, 90000));
    check.take(run("Square", "1000", 1000, 5000));
    check.take(run("Square", "16000", 256000, 80000));
    check.take(run("OneSize", "1000", 1000, 5000));
    BenchRun failed = run("Linear", "16000", 1e9, 1e9);
    failed.error_occurred = true;
    check.take(failed);
    EXPECT_FALSE(check.withinLimit());
    EXPECT_EQ(check.lines(),
              (std::vector<std::string>{
                  "Linear: bytes allocated at 16000 are 18 times those at 1000 (90000 and 5000), at most 20",
                  "Linear: pieces placed at 16000 are 16 times those at 1000 (16000 and 1000), at most 20",
                  "Square: bytes allocated at 16000 are 16 times those at 1000 (80000 and 5000), at most 20",
                  "ERROR OCCURRED: Square: pieces placed at 16000 are 256 times those at 1000 (256000 and 1000), "
                  "at most 20"}));
    GrowthLimitCheck none(0, "1000", "16000", {"pieces placed"});
    none.take(run("Square", "1000", 1000, 5000));
    none.take(run("Square", "16000", 256000, 80000));
    EXPECT_TRUE(none.withinLimit()); // no limit
    EXPECT_TRUE(none.lines().empty());
}

} // namespace
} // namespace zorv::bench
