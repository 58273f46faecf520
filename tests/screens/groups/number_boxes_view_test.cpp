// The table of the Groups screen's numeric boxes: every box listed once, in
// the screen's order, and the units and range each takes in each unit
// system.
#include "screens/groups/number_boxes_view.h"

#include "core/program_error.h"
#include "number_box_cases.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zorv::testing {
namespace {

TEST(NumberBoxesViewTest, EveryBoxIsListedOnce)
{
    ASSERT_EQ(InputBoxes().size(), std::size(kBoxes));
    std::set<std::string> names;
    for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
        EXPECT_EQ(std::string(InputBoxes()[i].name), kBoxes[i].name);
        names.insert(kBoxes[i].name);
    }
    EXPECT_EQ(names.size(), std::size(kBoxes));
    EXPECT_THROW(FindInputBox("txtNoSuchBox"), ProgramError);
}

TEST(NumberBoxesViewTest, UnitsFollowTheUnitSystemWhereTheBoxDoes)
{
    for (const BoxCase& c : kBoxes) {
        SCOPED_TRACE(c.name);
        const InputBox& box = FindInputBox(c.name);
        EXPECT_STREQ(UnitsIn(box, true).units, c.metricUnits);
        EXPECT_STREQ(UnitsIn(box, false).units, c.englishUnits);
        // A box that keeps its units keeps its range too.
        if (!box.followsUnitSystem) {
            EXPECT_EQ(UnitsIn(box, false).range.min, UnitsIn(box, true).range.min);
            EXPECT_EQ(UnitsIn(box, false).range.max, UnitsIn(box, true).range.max);
        }
    }
}

// The ranges the range messages name: 1 to 1500 kg is 2.20462 to 3306.93 lb
// (× 2.20462); every box has a maximum of its own.
TEST(NumberBoxesViewTest, RangesInEachUnitSystem)
{
    struct RangeCase {
        const char* name;
        bool metric;
        float min;
        float max;
    };
    const RangeCase cases[] = {
        {"txtBodyWeight", true, 1, 1500},       {"txtBodyWeight", false, 2.20462f, 3306.93f},
        {"txtPrevTemp", true, -30, 40},         {"txtPrevTemp", false, -22, 104},
        {"txtMilkPrice", false, 0, 226.8f},     {"txtRelativeMilkProduction", false, 1, 9},
        {"txtAge", false, 0, 150},              {"txtCalvingInterval", true, 0, 100},
        {"txtPredIntake", false, 0, 330.69f},   {"txtAgeAtFirstCalving", false, 0, 100},
        {"txtMilkFat", true, 0, 15},            {"txtMilkProtein", false, 0, 15},
        {"txtPrevRH", true, 0, 100},            {"txtRH", false, 0, 100},
        {"txtBodyPositionChanges", true, 0, 100},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.metric ? " metric" : " English"));
        const InputRange range = UnitsIn(FindInputBox(c.name), c.metric).range;
        EXPECT_EQ(range.min, c.min);
        EXPECT_EQ(range.max, c.max);
    }
    for (const InputBox& box : InputBoxes()) {
        for (bool metric : {true, false})
            EXPECT_LT(UnitsIn(box, metric).range.max, kNoMaximum) << box.name;
    }
}

} // namespace
} // namespace zorv::testing
