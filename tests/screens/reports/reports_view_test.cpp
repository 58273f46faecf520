// The Reports screen's lists without widgets: which groups are listed and
// ticked, the components of each solution level with their default ticks,
// the refusals of an empty selection, the selection handed on and the
// selection of everything.
#include "screens/reports/reports_view.h"

#include "core/animal_group.h"

#include <gtest/gtest.h>

#include <set>

namespace zorv {
namespace {

using Texts = std::vector<std::string>;

struct ListsCase {
    ListsCase()
    {
        SetStandardSettings(sim);
        for (const char* name : {"Fresh Cows", "Dry Cows", "Heifers"}) {
            auto g = std::make_shared<AnimalGroupClass>();
            g->Name = name;
            sim.AnimalGroupsCollection.add(name, g);
        }
        sim.CurrentGroupName = "Dry Cows";
    }
    ReportLists fill()
    {
        ran.clear();
        return FillReportLists(sim, [this](const std::string& name) {
            ran.push_back(name);
            return failing.count(name) == 0;
        });
    }
    Simulation sim;
    std::set<std::string> failing;
    Texts ran;
};

TEST(ReportLists, GroupsWhoseRunSucceedsWithTheCurrentGroupTicked)
{
    ListsCase c;
    ReportLists lists = c.fill();
    EXPECT_EQ(c.ran, (Texts{"Fresh Cows", "Dry Cows", "Heifers"}));
    EXPECT_EQ(lists.groups.items, (Texts{"Fresh Cows", "Dry Cows", "Heifers"}));
    EXPECT_EQ(lists.groups.ticked, (std::vector<bool>{false, true, false}));

    // A group without a successful run is not listed.
    c.failing = {"Heifers"};
    lists = c.fill();
    EXPECT_EQ(lists.groups.items, (Texts{"Fresh Cows", "Dry Cows"}));

    // The current group's run fails: no group is ticked.
    c.failing = {"Dry Cows"};
    lists = c.fill();
    EXPECT_EQ(lists.groups.items, (Texts{"Fresh Cows", "Heifers"}));
    EXPECT_FALSE(lists.groups.anyTicked());

    // The current group is compared exactly.
    c.failing.clear();
    c.sim.CurrentGroupName = "dry cows";
    EXPECT_FALSE(c.fill().groups.anyTicked());
}

TEST(ReportLists, ComponentsOfTheSolutionLevelWithTheirDefaultTicks)
{
    struct Case {
        bool levelOne;
        std::int32_t groupMask;
        std::int32_t herdMask;
        std::size_t count;
        Texts groupTicked;
        Texts herdTicked;
    };
    for (const Case& c : {
             // 17 = bits 0 and 4.
             Case{false, 17, 0, 24, {"One Page Summary", "Diet Evaluation"}, {}},
             Case{true, 17, 0, 15, {"One Page Summary", "Diet Summary"}, {}},
             // Bit 1 of the herd mask is this screen's "Whole Herd Analysis".
             Case{false, 0, 2, 24, {}, {"Whole Herd Analysis"}},
             // Bits beyond a list tick nothing.
             Case{true, 1 << 20, 32, 15, {}, {}},
             Case{false, 0, 31, 24, {},
                  {"Inputs Summary", "Whole Herd Analysis", "Feed Requirements", "Group Excretion Analysis",
                   "Simulation Comments"}},
         }) {
        ListsCase l;
        l.sim.LevelOne = c.levelOne;
        l.sim.GroupReportComponents = c.groupMask;
        l.sim.HerdReportComponents = c.herdMask;
        const ReportLists lists = l.fill();
        EXPECT_EQ(lists.groupComponents.items.size(), c.count);
        EXPECT_EQ(lists.groupComponents.items.back(), "Biological Values");
        EXPECT_EQ(lists.groupComponents.tickedItems(), c.groupTicked) << c.groupMask;
        EXPECT_EQ(lists.herdComponents.items.size(), 5u);
        EXPECT_EQ(lists.herdComponents.tickedItems(), c.herdTicked) << c.herdMask;
    }
}

TEST(ReportLists, EmptySelectionsAreRefusedWithTheirMessages)
{
    struct Case {
        bool group, component, herd;
        ReportRequest request;
        std::optional<std::string> refusal;
    };
    for (const Case& c : {
             Case{false, true, true, ReportRequest::View, kNoGroupsSelected},
             Case{false, false, false, ReportRequest::Print, kNoGroupsSelected},
             Case{true, false, false, ReportRequest::View, kNoComponentsToView},
             Case{true, false, false, ReportRequest::Print, kNoComponentsToPrint},
             // Herd components alone are enough, as are group components alone.
             Case{true, false, true, ReportRequest::View, std::nullopt},
             Case{true, true, false, ReportRequest::Print, std::nullopt},
         }) {
        ListsCase l;
        ReportLists lists = l.fill();
        lists.groups.tickAll(c.group);
        lists.groupComponents.tickAll(c.component);
        lists.herdComponents.tickAll(c.herd);
        EXPECT_EQ(SelectionRefusal(lists, c.request), c.refusal);
    }
}

TEST(ReportLists, TheSelectionHoldsTheTickedItemsInListOrder)
{
    ListsCase l;
    l.sim.GroupReportComponents = 1 | 8;
    l.sim.HerdReportComponents = 4 | 1;
    ReportLists lists = l.fill();
    lists.groups.ticked = {true, false, true};
    const ReportSelection s = SelectionOf(lists);
    EXPECT_EQ(s.groups, (Texts{"Fresh Cows", "Heifers"}));
    EXPECT_EQ(s.groupComponents, (Texts{"One Page Summary", "Summary Report"}));
    EXPECT_EQ(s.herdComponents, (Texts{"Inputs Summary", "Feed Requirements"}));
}

TEST(ReportLists, TheWholeReportSelectsEveryListedItemWhateverTheDefaults)
{
    const Texts herd{"Inputs Summary", "Whole Herd Analysis", "Feed Requirements", "Group Excretion Analysis",
                     "Simulation Comments"};
    struct Case {
        bool levelOne;
        std::set<std::string> failing;
        Texts groups;
        std::size_t groupComponents;
    };
    for (const Case& c : {
             Case{false, {}, {"Fresh Cows", "Dry Cows", "Heifers"}, 24},
             Case{true, {}, {"Fresh Cows", "Dry Cows", "Heifers"}, 15},
             // A group whose run fails is not listed, so not selected.
             Case{false, {"Dry Cows"}, {"Fresh Cows", "Heifers"}, 24},
             Case{true, {"Fresh Cows", "Dry Cows", "Heifers"}, {}, 15},
         }) {
        ListsCase l;
        l.sim.LevelOne = c.levelOne;
        l.failing = c.failing;
        // No default ticks at all: "Select All" does not read them.
        l.sim.GroupReportComponents = 0;
        l.sim.HerdReportComponents = 0;
        Texts ran;
        const ReportSelection s = WholeReportSelection(l.sim, [&](const std::string& name) {
            ran.push_back(name);
            return l.failing.count(name) == 0;
        });
        EXPECT_EQ(ran, (Texts{"Fresh Cows", "Dry Cows", "Heifers"})); // each group run once
        EXPECT_EQ(s.groups, c.groups);
        const ReportLists lists = l.fill();
        EXPECT_EQ(s.groupComponents, lists.groupComponents.items);
        EXPECT_EQ(s.groupComponents.size(), c.groupComponents);
        EXPECT_EQ(s.groupComponents.front(), "One Page Summary");
        EXPECT_EQ(s.herdComponents, herd);
    }
}

} // namespace
} // namespace zorv
