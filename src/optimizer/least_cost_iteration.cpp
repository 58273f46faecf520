/*
 * Turns an iteration counter into its record heading, and decides feed by feed whether two
 * successive least-cost solutions agree within the sensitivity.
 */
#include "optimizer/least_cost_iteration.h"

#include <cmath>

namespace zorv {

std::string IterationHeading(int counter)
{
    switch (counter) {
    case 0:
        return "Running 1st Iteration";
    case 1:
        return "Running 2nd Iteration";
    case 2:
        return "Running 3rd Iteration";
    default:
        // The number keeps the blank a positive number is written with.
        return "Running  " + std::to_string(counter + 1) + "th Iteration";
    }
}

bool AmountSettled(double previous, double current, std::int16_t sensitivity)
{
    // A sensitivity of 5 gives a tolerance of 0.05. From 2.0 to 2.08 the change over the new
    // amount is 0.08/2.08 ≈ 0.038, which counts as settled.
    const double tolerance = sensitivity / 100.0;
    if (current > 0)
        return !(std::fabs(current - previous) / current > tolerance);
    if (previous > 0)
        return !(std::fabs(previous - current) / previous > tolerance);
    return true;
}

bool SolutionSettled(const std::vector<double>& previous, const std::vector<double>& current,
                     std::int16_t sensitivity)
{
    // Only the common length of the two vectors is compared; extra entries in either one are
    // ignored.
    for (std::size_t i = 0; i < current.size() && i < previous.size(); ++i)
        if (!AmountSettled(previous[i], current[i], sensitivity))
            return false;
    return true;
}

} // namespace zorv
