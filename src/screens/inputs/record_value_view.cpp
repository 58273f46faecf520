#include "screens/inputs/record_value_view.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace zorv::inputs {
namespace {

// Digits compared beyond the ones a cell shows.
constexpr int kDigitsBeyondShown = 2;
// Units in the last place of a Single that a value stored again may move by.
constexpr double kSingleRounding = 8.0 * std::numeric_limits<float>::epsilon();

} // namespace

bool ShownNumbersDiffer(double a, double b, int decimals)
{
    if (a == b)
        return false;
    const double beyondShown = std::pow(10.0, -(decimals + kDigitsBeyondShown));
    const double single = kSingleRounding * std::max(std::abs(a), std::abs(b));
    return !(std::abs(a - b) <= std::max(beyondShown, single));
}

int PatternDecimals(const char* pattern)
{
    const char* point = std::strchr(pattern, '.');
    return point == nullptr ? 0 : static_cast<int>(std::strlen(point + 1));
}

} // namespace zorv::inputs
