// The moves of the summary-result slots, through the tab's own logic: the
// list offered, every drop of a list item or a slot, what is stored, and
// where a drag may be let go.
#include "screens/options/summary_results_view.h"

#include "reports/summary_result_items.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorv {
namespace {

// The standard nine: slots 4 and 7 empty.
const SummaryItems kStandard{"ME Balance",
                             "MP Balance",
                             "ME Allowable Milk",
                             "MP Allowable Milk",
                             "",
                             "Predicted Dry Matter Intake",
                             "DMI/Maintenance DMI",
                             "",
                             "Predicted Ruminal pH"};

class SummarySlotsTest : public ::testing::Test {
  protected:
    SummarySlotsTest() { slots.setUp(kStandard); }

    int indexOf(const std::string& name) const
    {
        const auto& list = slots.list();
        const auto at = std::find(list.begin(), list.end(), name);
        return at == list.end() ? -1 : static_cast<int>(at - list.begin());
    }
    // Drags the list item name onto slot target.
    bool listToSlot(const std::string& name, std::size_t target)
    {
        const auto drag = slots.startListDrag(indexOf(name));
        return drag && slots.dropOnSlot(target, *drag);
    }
    bool slotToSlot(std::size_t from, std::size_t target)
    {
        const auto drag = slots.startSlotDrag(from);
        return drag && slots.dropOnSlot(target, *drag);
    }

    SummarySlots slots;
};

TEST_F(SummarySlotsTest, EmptySlotsShowBlankAndTheListHoldsTheOther36InTableOrder)
{
    EXPECT_EQ(slots.captions()[4], "Blank");
    EXPECT_EQ(slots.captions()[7], "Blank");
    EXPECT_EQ(slots.captions()[0], "ME Balance");
    ASSERT_EQ(slots.list().size(), 36u); // 43 less the 7 in slots
    std::vector<std::string> expected;
    for (std::string_view name : kSummaryResultItems) {
        if (std::find(kStandard.begin(), kStandard.end(), name) == kStandard.end())
            expected.emplace_back(name);
    }
    EXPECT_EQ(slots.list(), expected);
    EXPECT_EQ(slots.items(), kStandard); // "Blank" stores an empty text
}

TEST_F(SummarySlotsTest, SettingUpAgainGivesTheSameListAndSlots)
{
    const auto list = slots.list();
    listToSlot("Diet ME", 4);
    slots.setUp(kStandard);
    EXPECT_EQ(slots.list(), list);
    EXPECT_EQ(slots.captions()[4], "Blank");
}

TEST_F(SummarySlotsTest, AListItemFillsABlankSlotAndLeavesTheList)
{
    ASSERT_TRUE(listToSlot("Target ADG", 4));
    EXPECT_EQ(slots.captions()[4], "Target ADG");
    EXPECT_EQ(indexOf("Target ADG"), -1);
    EXPECT_EQ(slots.list().size(), 35u); // nothing appended
}

TEST_F(SummarySlotsTest, AListItemOnAFilledSlotSendsTheOldNameToTheEndOfTheList)
{
    ASSERT_TRUE(listToSlot("Diet NEg", 0));
    EXPECT_EQ(slots.captions()[0], "Diet NEg");
    EXPECT_EQ(slots.list().back(), "ME Balance"); // at the end, not at its table place
    EXPECT_EQ(indexOf("Diet NEg"), -1);
    EXPECT_EQ(slots.list().size(), 36u);
}

TEST_F(SummarySlotsTest, ASlotOntoAFilledSlotBlanksItselfAndSendsTheOccupantToTheList)
{
    ASSERT_TRUE(slotToSlot(2, 5));
    EXPECT_EQ(slots.captions()[2], "Blank");
    EXPECT_EQ(slots.captions()[5], "ME Allowable Milk");
    EXPECT_EQ(slots.list().back(), "Predicted Dry Matter Intake"); // no swap
    ASSERT_TRUE(slotToSlot(5, 7));                                  // onto a blank slot
    EXPECT_EQ(slots.captions()[7], "ME Allowable Milk");
    EXPECT_EQ(slots.captions()[5], "Blank");
    EXPECT_EQ(slots.list().back(), "Predicted Dry Matter Intake");
}

TEST_F(SummarySlotsTest, DropsThatChangeNothing)
{
    const auto list = slots.list();
    const auto captions = slots.captions();
    EXPECT_FALSE(slotToSlot(3, 3));                           // a slot on itself
    const auto fromList = slots.startListDrag(0);
    ASSERT_TRUE(fromList);
    EXPECT_FALSE(slots.dropOnList(*fromList));                // a list item back on the list
    EXPECT_FALSE(slots.startSlotDrag(4));                     // a "Blank" slot starts no drag
    EXPECT_FALSE(slots.startListDrag(-1));                    // nothing selected, no drag
    EXPECT_FALSE(slots.dropOnSlot(1, {"Elsewhere", "Diet ME"})); // not a drag of this tab
    EXPECT_FALSE(slots.dropOnSlot(1, {kListDragTag, "Not the item dragged"}));
    EXPECT_EQ(slots.list(), list);
    EXPECT_EQ(slots.captions(), captions);
}

TEST_F(SummarySlotsTest, ASlotDroppedOnTheListBlanksAndJoinsTheList)
{
    const auto drag = slots.startSlotDrag(8);
    ASSERT_TRUE(drag);
    ASSERT_TRUE(slots.dropOnList(*drag));
    EXPECT_EQ(slots.captions()[8], "Blank");
    EXPECT_EQ(slots.list().back(), "Predicted Ruminal pH");
    EXPECT_EQ(slots.items()[8], "");
}

TEST_F(SummarySlotsTest, AnUnknownStoredNameShowsInItsSlotAndJoinsTheListLikeAnyOther)
{
    SummaryItems items = kStandard;
    items[1] = "Cost per kg of milk";
    items[3] = "me balance"; // another letter case keeps nothing out of the list
    slots.setUp(items);
    EXPECT_EQ(slots.captions()[1], "Cost per kg of milk");
    EXPECT_NE(indexOf("MP Allowable Milk"), -1);
    EXPECT_EQ(indexOf("ME Balance"), -1); // exactly in slot 0
    const auto drag = slots.startSlotDrag(1);
    ASSERT_TRUE(drag && slots.dropOnList(*drag));
    EXPECT_EQ(slots.list().back(), "Cost per kg of milk");
}

TEST_F(SummarySlotsTest, AllSlotsBlankStoreNineEmptyTexts)
{
    for (std::size_t i = 0; i < kSummarySlotCount; ++i) {
        if (const auto drag = slots.startSlotDrag(i))
            slots.dropOnList(*drag);
    }
    EXPECT_EQ(slots.items(), SummaryItems{});
    EXPECT_EQ(slots.list().size(), 43u);
}

// Where a drag may be let go: the slots and the list take this tab's drags
// only; elsewhere on the tab only a slot's drag may be let go (and changes
// nothing there).
TEST(SummaryDrags, ThisTabsDragsAndWhereTheyMayBeLetGo)
{
    struct Case {
        SummaryDrag drag;
        bool ours;
        bool offTargets;
    };
    const Case cases[] = {
        {{kListDragTag, "Diet ME"}, true, false},
        {{kSlotDragTag, "Diet ME"}, true, true},
        {{"Elsewhere", "Diet ME"}, false, false},
        {{"list", "Diet ME"}, false, false}, // tags compare exactly
        {{"", ""}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsSummaryDrag(c.drag), c.ours) << c.drag.tag;
        EXPECT_EQ(IsSummaryDrag(c.drag) && MayDropOffTheTargets(c.drag), c.offTargets) << c.drag.tag;
    }
}

} // namespace
} // namespace zorv
