/*
 * Finds a label's range in two constant tables: first by an exact match among the components that
 * have their own range, then by the first unit text, in table order, that the label contains. "CP
 * (%DM)" therefore gets 0 to 625 rather than the 0 to 100 of "(%DM)", and a label holding "(%
 * As-Fed)" gets 1 to 100.
 */
#include "core/feed_component_ranges.h"

#include <array>

namespace zorv {
namespace {

struct UnitRange {
    const char* unit;
    FeedValueRange range;
};

// The units of the labels; no label holds two of them.
constexpr std::array<UnitRange, 15> kUnitRanges = {{
    {"(%DM)", {0, 100}},
    {"(%CP)", {0, 100}},
    {"(% As-Fed)", {1, 100}},
    {"(%NDF)", {0, 100}},
    {"(%Sol-P)", {0, 100}},
    {"(%NFC)", {0, 100}},
    {"(%ISIP)", {0, 100}},
    {"(%/hr)", {0, 0}}, // by rate, below
    {"(%)", {0, 100}},
    {"(1000 IU/kg)", {0, 500000}},
    {"(IU/kg)", {0, 500000}},
    {"(1000 IU/lb)", {0, 500000}},
    {"(IU/lb)", {0, 500000}},
    {"(g/g)", {0, 1}},
    {"(mg/kg)", {0, 1000000}},
}};

struct LabelRange {
    const char* label;
    FeedValueRange range;
};

// Components whose range is their own rather than their unit's.
constexpr std::array<LabelRange, 10> kOwnRanges = {{
    {"Cost ($/Metric Ton)", {0, 30000}},
    {"Cost ($/English Ton)", {0, 30000}},
    {"CP (%DM)", {0, 625}},
    {"CHO-A (%/hr)", {0, 500}},
    {"CHO-B1 (%/hr)", {0, 100}},
    {"CHO-B2 (%/hr)", {0, 60}},
    {"Protein-A (%/hr)", {0, 1000000}},
    {"Protein-B1 (%/hr)", {0, 500}},
    {"Protein-B2 (%/hr)", {0, 50}},
    {"Protein-B3 (%/hr)", {0, 30}},
}};

} // namespace

std::optional<FeedValueRange> FeedComponentRange(std::string_view label)
{
    for (const LabelRange& own : kOwnRanges) {
        // The comparison is exact, letter case included.
        if (label == own.label)
            return own.range;
    }
    for (const UnitRange& unit : kUnitRanges) {
        // A rate label that is not among the own ranges matches "(%/hr)" here and gets 0 to 0.
        if (label.find(unit.unit) != std::string_view::npos)
            return unit.range;
    }
    // A label with no known unit has no range.
    return std::nullopt;
}

} // namespace zorv
