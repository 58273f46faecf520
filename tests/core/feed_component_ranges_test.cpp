// The range a typed feed component is held to, by the label that names it.
#include "core/feed_component_ranges.h"

#include <gtest/gtest.h>

#include <optional>

namespace zorv {
namespace {

// Each label is expected to give either a range or none. "CHO-B2" and "Protein-A" share the unit
// "(%/hr)" but get different ranges, so the lookup cannot go by unit alone.
TEST(FeedComponentRange, ByUnitOrByTheComponentsOwnRange)
{
    const struct {
        const char* label;
        // Left empty for labels with no numeric range, such as a feed's name, a yes/no flag or a
        // reference number.
        std::optional<FeedValueRange> range;
    } cases[] = {
        {"NDF (%DM)", FeedValueRange{0, 100}},
        {"Dry Matter (% As-Fed)", FeedValueRange{1, 100}},
        {"CP (%DM)", FeedValueRange{0, 625}}, // its own, not its unit's
        {"Starch (%NFC)", FeedValueRange{0, 100}},
        {"Lysine (%ISIP)", FeedValueRange{0, 100}},
        {"CHO-B2 (%/hr)", FeedValueRange{0, 60}},
        {"Protein-A (%/hr)", FeedValueRange{0, 1000000}},
        {"Prt-B3 Int. Digest. (%)", FeedValueRange{0, 100}},
        {"Iodine (mg/kg)", FeedValueRange{0, 1000000}},
        {"Vitamin A (1000 IU/kg)", FeedValueRange{0, 500000}},
        {"Vitamin E (IU/lb)", FeedValueRange{0, 500000}},
        {"Zn - Bioavailability (g/g)", FeedValueRange{0, 1}},
        {"Cost ($/Metric Ton)", FeedValueRange{0, 30000}},
        {"Cost ($/English Ton)", FeedValueRange{0, 30000}},
        {"Feed Name", std::nullopt},
        {"Pasture Feed?", std::nullopt},
        {"Int-Ref-Num", std::nullopt},
    };
    // The label is streamed into any failure message so the failing row names itself. Comparing
    // optionals passes only when both are empty or both hold equal ranges.
    for (const auto& c : cases)
        EXPECT_EQ(FeedComponentRange(c.label), c.range) << c.label;
}

} // namespace
} // namespace zorv
