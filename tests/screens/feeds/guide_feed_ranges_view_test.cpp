// The user guide's table of what each row of the Feed Components grid takes
// (docs/user-guide.md, "Row of the grid | Range") is the program's range
// table: every number row of the grid, in metric and in English units, finds
// its range in the guide, by its own label or else by the unit in its
// parentheses, and that range is the one the grid checks against; every
// label and unit the guide names is a row's.
#include "core/feed_component_ranges.h"
#include "screens/feeds/feed_components_view.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace zorv {
namespace {

struct GuideRanges {
    std::map<std::string, FeedValueRange> byName; // a whole label or a unit "(%DM)"
    int rows = 0;
};

// The table that follows the heading line "| Row of the grid | Range |":
// each row names labels and units in backticks and gives "a to b".
GuideRanges ReadGuideTable()
{
    std::ifstream in(std::string(ZORV_SOURCE_DIR) + "/docs/user-guide.md");
    std::string line;
    while (std::getline(in, line) && line != "| Row of the grid | Range |") {
    }
    std::getline(in, line); // |---|---|
    GuideRanges table;
    while (std::getline(in, line) && line.starts_with("|")) {
        // "| `Label` or `(%DM)` ... | -5 to 100 |"
        const std::size_t split = line.rfind("| ", line.size() - 2);
        std::istringstream bounds(split == std::string::npos || !line.ends_with(" |")
                                      ? std::string()
                                      : line.substr(split + 2, line.size() - split - 4));
        int low = 0;
        int high = 0;
        std::string to;
        if (!(bounds >> low >> to >> high) || to != "to" || !(bounds >> std::ws).eof()) {
            ADD_FAILURE() << "not a row of the table: " << line;
            continue;
        }
        ++table.rows;
        const FeedValueRange range{static_cast<float>(low), static_cast<float>(high)};
        const std::string names = line.substr(1, split - 1);
        for (std::size_t open = names.find('`'); open != std::string::npos;) {
            const std::size_t close = names.find('`', open + 1);
            if (close == std::string::npos)
                break;
            table.byName[names.substr(open + 1, close - open - 1)] = range;
            open = names.find('`', close + 1);
        }
    }
    return table;
}

// The unit of a label: its last part in parentheses, "(%DM)".
std::string UnitOf(const std::string& label)
{
    const std::size_t open = label.rfind('(');
    return open == std::string::npos ? std::string() : label.substr(open);
}

TEST(GuideFeedRanges, TheGuidesTableIsTheRangeEachRowOfTheGridChecks)
{
    const GuideRanges guide = ReadGuideTable();
    ASSERT_GT(guide.rows, 0) << "no table \"| Row of the grid | Range |\" in the guide";
    std::set<std::string> used;
    int checked = 0;
    for (bool metric : {true, false}) {
        for (int row = 0; row < kFeedComponentRows; ++row) {
            const std::string label = FeedComponentLabel(row, metric);
            const std::optional<FeedValueRange> range = FeedComponentRange(label);
            if (!IsNumberRow(row)) {
                EXPECT_FALSE(range.has_value()) << label;
                continue;
            }
            ASSERT_TRUE(range.has_value()) << label;
            auto found = guide.byName.find(label);
            if (found == guide.byName.end())
                found = guide.byName.find(UnitOf(label));
            ASSERT_NE(found, guide.byName.end()) << "the guide gives no range for " << label;
            used.insert(found->first);
            EXPECT_EQ(found->second.minimum, range->minimum) << label;
            EXPECT_EQ(found->second.maximum, range->maximum) << label;
            ++checked;
        }
    }
    EXPECT_GT(checked, 2 * 80);
    for (const auto& [name, range] : guide.byName)
        EXPECT_TRUE(used.contains(name)) << "the guide names " << name << ", which no row of the grid is";
}

} // namespace
} // namespace zorv
