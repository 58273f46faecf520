#include "optimizer/grid_search_amounts.h"

#include <algorithm>
#include <cmath>

namespace zorv {
namespace {

// How far, in steps, an amount may pass Max and still count as Max. Min, Max
// and Step are Singles typed in kg or converted from lb, so their ratio is off
// by a few units of the seventh digit: a ten-thousandth of a step, and a
// millionth of the number of steps for long ranges, covers that; never more
// than half a step.
double ToleranceInSteps(double steps)
{
    return std::min(0.5, 1e-4 + 1e-6 * steps);
}

} // namespace

std::int64_t AmountCount(const FeedRangeEntry& range)
{
    if (!IsStepped(range))
        return 0;
    const double exact = (double(range.Max) - double(range.Min)) / double(range.Step);
    const double steps = std::floor(exact + ToleranceInSteps(std::fabs(exact)));
    if (!(steps >= 0))
        return 0;
    // A range of more than 2^62 steps could never be searched; it is counted
    // at that so the estimate still tells the user.
    constexpr double kMostSteps = 4611686018427387904.0; // 2^62
    return steps >= kMostSteps ? std::int64_t{1} << 62 : static_cast<std::int64_t>(steps) + 1;
}

float AmountAt(const FeedRangeEntry& range, std::int64_t k)
{
    const double amount = double(range.Min) + double(k) * double(range.Step);
    return amount > double(range.Max) ? range.Max : static_cast<float>(amount);
}

double EvaluationCount(std::span<const FeedRangeEntry> ranges)
{
    double product = 1;
    double total = 0;
    for (const FeedRangeEntry& range : ranges) {
        if (!IsStepped(range))
            continue;
        product *= static_cast<double>(AmountCount(range));
        total += product;
    }
    return total;
}

} // namespace zorv
