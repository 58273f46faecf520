// The solver under a wall clock that jumps: a suspend and resume, or a clock
// correction, steps the time of day forward in the middle of a solve. The
// solve's outcome must not depend on it.
//
// This program's own gettimeofday stands in for the C library's, which GLPK
// reads for its clock. While a step is set, every reading lies that many
// seconds past the one before; otherwise it passes the true time through.

#include "platform/lp/lp_solver.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/time.h>

#include <atomic>

namespace {

std::atomic<long> clockStepSeconds{0};
std::atomic<long> clockStepsTaken{0};

} // namespace

extern "C" int gettimeofday(struct timeval* __restrict time, void* __restrict zone) noexcept
{
    using Reading = int (*)(struct timeval*, void*);
    static const auto trueReading = reinterpret_cast<Reading>(dlsym(RTLD_NEXT, "gettimeofday"));
    const int result = trueReading(time, zone);
    if (result == 0 && clockStepSeconds > 0)
        time->tv_sec += clockStepSeconds * ++clockStepsTaken;
    return result;
}

namespace zorv::lp {
namespace {

class SteppingClock {
public:
    explicit SteppingClock(long seconds)
    {
        clockStepsTaken = 0;
        clockStepSeconds = seconds;
    }
    ~SteppingClock() { clockStepSeconds = 0; }
    SteppingClock(const SteppingClock&) = delete;
    SteppingClock& operator=(const SteppingClock&) = delete;
    long steps() const { return clockStepsTaken; }
};

// A ration of the optimizer's shape that takes the simplex method several
// iterations: six feeds under their maxima, four requirements that all-slack
// leaves unmet. Each clock reading during the solve lies 11 s past the one
// before, so the wall time seen between any two readings is more than the
// ten seconds a time limit would have allowed the whole solve.
TEST(LPSolveClock, AClockThatJumpsDuringASolveDoesNotEndIt)
{
    const std::vector<std::vector<double>> matrix = {
        {1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, // "<=": the feeds' maxima
        {0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 1},
        {2.0, 3.0, 2.6, 1.8, 2.9, 2.2}, // ">=": ME
        {0.08, 0.12, 0.40, 0.10, 0.09, 0.30}, // MP
        {0.50, 0.10, 0.15, 0.60, 0.20, 0.45}, // NDF
        {1, 1, 1, 1, 1, 1}, // intake
    };
    const std::vector<double> rightSides = {8, 8, 3, 8, 8, 4, 40, 2.2, 5, 14};
    const std::vector<double> costs = {0.10, 0.25, 0.45, 0.08, 0.22, 0.35};

    std::string message;
    std::string status;
    std::vector<double> amounts;
    double cost = 0;
    bool success = false;
    {
        SteppingClock clock(11);
        Solve(matrix, costs, rightSides, {6, 0, 4}, 0, message, status, amounts, cost, success);
        EXPECT_GT(clock.steps(), 0) << "the solver no longer reads the clock through gettimeofday";
    }
    ASSERT_TRUE(success) << message;

    // The same program under the true clock gives the same ration.
    std::string plainMessage;
    std::vector<double> plainAmounts;
    double plainCost = 0;
    bool plainSuccess = false;
    Solve(matrix, costs, rightSides, {6, 0, 4}, 0, plainMessage, status, plainAmounts, plainCost, plainSuccess);
    ASSERT_TRUE(plainSuccess) << plainMessage;
    EXPECT_DOUBLE_EQ(cost, plainCost);
    EXPECT_EQ(amounts, plainAmounts);
}

} // namespace
} // namespace zorv::lp
