// An edit held in the Edit Inputs window and a value stored elsewhere since:
// at the next fill (the window back at the front, or the fill every
// write-back runs first) the later stored value wins, the cell shows it and
// the write-back leaves it. Each edit gives way to its own cell's value
// only: an amount of another feed stored since (another feed typed on the
// Ration tab, a mix's amounts) leaves a quantity edit standing; a command
// that replaces the group's ration whole (an optimizer's run, a Reset) says
// so, and then every quantity edit of the group gives way. What only looks
// different does not count: the same value in other units or on the other
// basis, a value stored again that differs in its last bits, the dry matter
// of the feed, a feed added or removed.
//
// The herd: cows of 507.7 kg mature weight fed hay (40 % dry matter) 10 kg
// and corn (88 %) 3 kg of dry matter, and heifers fed nothing; metric units
// on the dry-matter basis.
// The group grid's hay column is 49, corn 50; the feed grid's hay row is 1.
#include "screens/inputs/feed_grid_view.h"
#include "screens/inputs/group_grid_view.h"

#include "core/input_units.h"
#include "inputs_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace zorv::inputs {
namespace {

using testing::AddFeed;
using testing::AddGroup;
using testing::MakeFeed;

constexpr int kHayColumn = 49;
constexpr int kCornColumn = 50;
constexpr int kHayRow = 1;
constexpr int kCP = 11;
constexpr int kCows = 1;
constexpr int kHeifers = 2;

enum class Grid { Groups, Feeds };

struct StoreCase {
    const char* name;
    Grid grid;
    int col;
    const char* typed;
    std::function<void(Simulation&)> store; // made elsewhere after the edit
    bool editStays;
    const char* shown; // the cell after the fill
    std::function<double(const Simulation&)> stored;
    double expected; // after the write-back
};

void PrintTo(const StoreCase& c, std::ostream* out)
{
    *out << c.name;
}

AnimalGroupClass& Cows(const Simulation& sim)
{
    return *sim.AnimalGroupsCollection.at("Cows");
}
FeedClass& Hay(const Simulation& sim)
{
    return *sim.FeedsCollection.at("Hay");
}
double HayFed(const Simulation& sim)
{
    return Cows(sim).QtyFed.at("Hay");
}
// The Single one step above or below.
float Next(float value, int steps)
{
    for (int i = 0; i < std::abs(steps); ++i)
        value = std::nextafter(value, steps > 0 ? 1e30f : -1e30f);
    return value;
}

class StoredAnew : public ::testing::TestWithParam<StoreCase> {
  protected:
    void SetUp() override
    {
        sim.Metric = true;
        sim.DryMatterBasis = true;
        AddGroup(sim, "Cows", "Lactating Dairy Cow");
        AddGroup(sim, "Heifers", "Replacement Heifer");
        AddFeed(sim, MakeFeed("Hay", 40));
        AddFeed(sim, MakeFeed("Corn", 88));
        Cows(sim).QtyFed.at("Hay") = 10;
        Cows(sim).QtyFed.at("Corn") = 3;
        Cows(sim).MW = 507.7f;
        groups.fill(sim, false);
        feeds.fill(sim, false);
    }

    Simulation sim;
    GroupGrid groups;
    FeedGrid feeds;
};

TEST_P(StoredAnew, TheLaterValueWinsOverTheEdit)
{
    const StoreCase& c = GetParam();
    const int row = c.grid == Grid::Groups ? kCows : kHayRow;
    if (c.grid == Grid::Groups)
        groups.afterEdit(row, c.col, c.typed);
    else
        feeds.afterEdit(row, c.col, c.typed);

    c.store(sim);
    groups.fill(sim, true);
    feeds.fill(sim, true);

    const EditedCells& cells = c.grid == Grid::Groups ? groups.cells() : feeds.cells();
    EXPECT_EQ(cells.text(row, c.col), c.shown);
    EXPECT_EQ(cells.edited(row, c.col), c.editStays);
    groups.writeBack(sim);
    feeds.writeBack(sim);
    EXPECT_NEAR(c.stored(sim), c.expected, 1e-4);
}

// kg -> lb -> kg in Singles, as a screen in English units stores a value it
// shows.
float ThroughPounds(float kg)
{
    const float back = StoredValue(InputQuantity::Mass, false, ShownValue(InputQuantity::Mass, false, kg));
    EXPECT_NE(back, kg) << "a value that comes back as it was shows nothing";
    return back;
}

const StoreCase kCases[] = {
    // Stored anew: the edit gives way.
    {"TheAmountStoredAnew", Grid::Groups, kHayColumn, "12.00",
     [](Simulation& sim) { Cows(sim).QtyFed.at("Hay") = 16.3548f; }, false, "16.35", HayFed, 16.3548},
    {"ADifferenceBeyondTheShownDecimals", Grid::Groups, kHayColumn, "12.00",
     [](Simulation& sim) { Cows(sim).QtyFed.at("Hay") = 10.004f; }, false, "10.00", HayFed, 10.004},
    {"AGroupInput", Grid::Groups, kSBW, "550", [](Simulation& sim) { Cows(sim).SBW = 520; }, false, "520",
     [](const Simulation& sim) { return Cows(sim).SBW; }, 520},
    {"AGroupCount", Grid::Groups, kNumberInGroup, "125",
     [](Simulation& sim) { Cows(sim).NumberInGroup = 130; }, false, "130",
     [](const Simulation& sim) { return Cows(sim).NumberInGroup; }, 130},
    {"AGroupText", Grid::Groups, kBreed, "Jersey", [](Simulation& sim) { Cows(sim).Breed = "Brown Swiss"; },
     false, "Brown Swiss", [](const Simulation& sim) { return Cows(sim).Breed == "Brown Swiss" ? 1.0 : 0.0; },
     1},
    {"AFeedNumber", Grid::Feeds, kCP, "20", [](Simulation& sim) { Hay(sim).CP = 19; }, false, "19.00",
     [](const Simulation& sim) { return Hay(sim).CP; }, 19},
    {"AFeedCost", Grid::Feeds, kCost, "150", [](Simulation& sim) { Hay(sim).Cost = 100.001f; }, false,
     "100.00", [](const Simulation& sim) { return Hay(sim).Cost; }, 100.001},
    {"AFeedText", Grid::Feeds, kCategory, "Legume Forage",
     [](Simulation& sim) { Hay(sim).Category = "Byproduct Feed"; }, false, "Byproduct Feed",
     [](const Simulation& sim) { return Hay(sim).Category == "Byproduct Feed" ? 1.0 : 0.0; }, 1},

    // Nothing stored anew: the edit stays and is stored.
    // Another feed's amount stored anew, the hay left as it was.
    {"AnotherAmountOfTheRation", Grid::Groups, kHayColumn, "12.00",
     [](Simulation& sim) { Cows(sim).QtyFed.at("Corn") = 5.35f; }, true, "12.00", HayFed, 12},
    // 12 x 2.20462 = 26.46 lb, read back as 26.46 / 2.20462.
    {"UnitsSwitched", Grid::Groups, kHayColumn, "12.00", [](Simulation& sim) { sim.Metric = false; }, true,
     "26.46", HayFed, 12.0021},
    {"BasisSwitched", Grid::Groups, kHayColumn, "12.00", [](Simulation& sim) { sim.DryMatterBasis = false; },
     true, "30.00", HayFed, 12}, // 12 / 0.40
    {"TheRationStoredAgainInItsLastBits", Grid::Groups, kHayColumn, "12.00",
     [](Simulation& sim) {
         Cows(sim).QtyFed.at("Hay") = Next(10, 3);
         Cows(sim).QtyFed.at("Corn") = Next(3, -2);
     },
     true, "12.00", HayFed, 12},
    // 507.7 kg comes back 1 unit in the last place away.
    {"AnInputStoredAgainThroughPounds", Grid::Groups, kMW, "650",
     [](Simulation& sim) { Cows(sim).MW = ThroughPounds(Cows(sim).MW); }, true, "650",
     [](const Simulation& sim) { return Cows(sim).MW; }, 650},
    {"AFeedNumberStoredAgainInItsLastBits", Grid::Feeds, kCP, "20",
     [](Simulation& sim) { Hay(sim).CP = Next(18, 4); }, true, "20.00",
     [](const Simulation& sim) { return Hay(sim).CP; }, 20},
    // The dry matter of the feed is no amount of the ration: the edit keeps
    // the dry matter typed (12 kg, 12 / 0.5 = 24 kg as fed now).
    {"TheFeedsDryMatterOnTheAsFedBasis", Grid::Groups, kHayColumn, "12.00",
     [](Simulation& sim) {
         sim.DryMatterBasis = false;
         Hay(sim).DM = 50;
     },
     true, "24.00", HayFed, 12},
    {"AFeedAdded", Grid::Groups, kHayColumn, "12.00",
     [](Simulation& sim) { AddFeed(sim, MakeFeed("Straw", 90)); }, true, "12.00", HayFed, 12},
    {"AFeedRemoved", Grid::Groups, kHayColumn, "12.00",
     [](Simulation& sim) {
         sim.FeedsCollection.remove("Corn");
         for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection)
             group->QtyFed.remove("Corn");
     },
     true, "12.00", HayFed, 12},
    {"AnotherGroupsRation", Grid::Groups, kHayColumn, "12.00",
     [](Simulation& sim) { sim.AnimalGroupsCollection.at("Heifers")->QtyFed.at("Hay") = 4; }, true, "12.00",
     HayFed, 12},
};

INSTANTIATE_TEST_SUITE_P(Cases, StoredAnew, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StoreCase>& info) { return info.param.name; });

// Edits kept over fills stay tied to the value they were made on: values
// stored again one after another, each in its last bits, never add up to a
// change, and a change after the edits were kept still wins.
TEST_F(StoredAnew, EditsKeptOverFillsStayTiedToTheValueTheyWereMadeOn)
{
    groups.afterEdit(kCows, kHayColumn, "12.00");
    for (int i = 0; i < 50; ++i) {
        Cows(sim).QtyFed.at("Corn") = Next(Cows(sim).QtyFed.at("Corn"), 1);
        groups.fill(sim, true);
    }
    EXPECT_EQ(groups.text(kCows, kHayColumn), "12.00");
    // A second edit of the ration, then an optimizer's ration: its corn,
    // its hay as it was.
    groups.afterEdit(kCows, kCornColumn, "2.00");
    groups.fill(sim, true);
    EXPECT_TRUE(groups.cells().edited(kCows, kCornColumn));
    Cows(sim).QtyFed.at("Corn") = 5.35f;
    groups.rationReplaced(Cows(sim));
    groups.fill(sim, true);
    EXPECT_EQ(groups.text(kCows, kHayColumn), "10.00");
    EXPECT_EQ(groups.text(kCows, kCornColumn), "5.35");
    EXPECT_FALSE(groups.cells().anyEdited());
}

// A ration replaced whole makes that group's quantity edits give way at the
// next fill, and only then: the heifers' edit stays, and an edit made after
// that fill is kept at the fill after it.
TEST_F(StoredAnew, ARationReplacedWholeTakesTheGroupsQuantityEdits)
{
    groups.afterEdit(kCows, kHayColumn, "12.00");
    groups.afterEdit(kHeifers, kHayColumn, "4.00");
    groups.afterEdit(kCows, kNumberInGroup, "125");
    groups.rationReplaced(Cows(sim));
    groups.fill(sim, true);
    EXPECT_EQ(groups.text(kCows, kHayColumn), "10.00");
    EXPECT_FALSE(groups.cells().edited(kCows, kHayColumn));
    EXPECT_TRUE(groups.cells().edited(kHeifers, kHayColumn));
    EXPECT_TRUE(groups.cells().edited(kCows, kNumberInGroup)) << "an input is no amount of the ration";
    groups.afterEdit(kCows, kHayColumn, "11.00");
    groups.fill(sim, true);
    EXPECT_EQ(groups.text(kCows, kHayColumn), "11.00");
    groups.writeBack(sim);
    EXPECT_FLOAT_EQ(Cows(sim).QtyFed.at("Hay"), 11);
    // The total the cows are fed follows their ration: 11 + 3.
    EXPECT_FLOAT_EQ(Cows(sim).TotalDMFed, 14);
}

// The write-back before the next fill (the end's, while a command's
// messages are open) keeps the ration the command put in as it is: the
// cows' quantity edits give way to it, their count and the heifers' edit
// are stored. The total the cows are fed stays the command's.
TEST_F(StoredAnew, AWriteBackKeepsARationReplacedWhole)
{
    groups.afterEdit(kCows, kHayColumn, "12.00");
    groups.afterEdit(kHeifers, kHayColumn, "4.00");
    groups.afterEdit(kCows, kNumberInGroup, "125");
    Cows(sim).QtyFed.at("Hay") = 7;
    Cows(sim).TotalDMFed = 10;
    groups.rationReplaced(Cows(sim));
    groups.writeBack(sim);
    EXPECT_FLOAT_EQ(Cows(sim).QtyFed.at("Hay"), 7);
    EXPECT_FLOAT_EQ(Cows(sim).TotalDMFed, 10);
    EXPECT_EQ(Cows(sim).NumberInGroup, 125);
    EXPECT_FLOAT_EQ(sim.AnimalGroupsCollection.at("Heifers")->QtyFed.at("Hay"), 4);
}

// The window's units and basis decide what is shown, not what has changed:
// the edit made in pounds as fed, compared after a switch to kilograms of
// dry matter, stays.
TEST_F(StoredAnew, AnEditMadeInOtherUnitsStaysWhileNothingIsStored)
{
    sim.Metric = false;
    sim.DryMatterBasis = false;
    groups.fill(sim, false);
    EXPECT_EQ(groups.text(kCows, kHayColumn), "55.12"); // 10 / 0.40 x 2.20462
    groups.afterEdit(kCows, kHayColumn, "66.14");         // 12 kg of dry matter
    sim.Metric = true;
    sim.DryMatterBasis = true;
    groups.fill(sim, true);
    EXPECT_EQ(groups.text(kCows, kHayColumn), "12.00");
    EXPECT_TRUE(groups.cells().edited(kCows, kHayColumn));
}

} // namespace
} // namespace zorv::inputs
