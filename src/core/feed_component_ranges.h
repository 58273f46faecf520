// The range a feed component's value may be typed in, read from the label
// that names the component (the unit in its parentheses), wherever feeds are
// edited: shares of dry matter, protein and the like 0 to 100 (dry matter
// itself 1 to 100), the digestion rates each to its own maximum, crude
// protein to 625 % of dry matter, vitamins to 500000, minerals in mg/kg to
// 1000000, bio-availabilities to 1 and a cost to 30000 in the unit shown.
#pragma once

#include <optional>
#include <string_view>

namespace zorv {

struct FeedValueRange {
    float minimum = 0;
    float maximum = 0;
    bool operator==(const FeedValueRange&) const = default;
};

// The range of the component the label names, in metric or English units
// ("Cost ($/English Ton)", "Vitamin A (1000 IU/lb)"); none for a label
// without a unit (the name, category, reference and the two flags).
std::optional<FeedValueRange> FeedComponentRange(std::string_view label);

} // namespace zorv
