/*
 * Checks how a fresh simulation and its parts are built. Creating the default simulation should
 * replace the herd, the feeds and the mixes but keep the folder, the regional choices and the feed
 * libraries. A default group should get fixed starting values and one ration entry for each feed,
 * in the feeds' order. Copying a group or applying an animal type's defaults should recompute the
 * fields that depend on others. Each test builds its own simulation or feed collection, so nothing
 * passes between tests; the recording window and the scripted dialogs record what the code would
 * show.
 */
#include "core/default_simulation.h"

#include "common/recording_main_window.h"
#include "common/scripted_dialogs.h"
#include "core/animal_type_defaults.h"
#include "core/data_file_names.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

// A feed with only its name set, enough for collections keyed by feed name; every other field
// keeps FeedClass's defaults.
FeedPtr NamedFeed(const std::string& name)
{
    auto f = std::make_shared<FeedClass>();
    f->FeedName = name;
    return f;
}

// The simulation first gets values that must survive (folder, Europe settings, urinary N flag, one
// feed library) and values that must go (a mix, the report-options flag), and both sides are
// checked after the call.
TEST(DefaultSimulation, ANewSimulationHoldsOneGroupAndTheCornSilage)
{
    Simulation sim;
    sim.SimulationFolder = "/farm/sims";
    sim.EuropeSettings = 1;
    sim.AdvancedUrinaryN = true;
    sim.ShowReportOptions = true;
    sim.FeedLibraries.push_back({"Mine", "mine.mdb", "/x", ""});
    sim.MixesCollection.add("Old", std::make_shared<MixClass>());
    testing::RecordingMainWindow window;
    CreateDefaultSimulation(sim, window);

    EXPECT_EQ(sim.SimulationName, kDefaultSimulationFileName);
    EXPECT_EQ(sim.SimulationFileName, "ZORV Default Simulation Data File.zsim");
    EXPECT_EQ(sim.NumberOfMixes(), 0);
    EXPECT_EQ(sim.SimulationFolder, "/farm/sims");
    EXPECT_EQ(sim.EuropeSettings, 1);
    EXPECT_TRUE(sim.AdvancedUrinaryN);
    EXPECT_EQ(sim.NumberOfFeedLibraries(), 1);
    EXPECT_FALSE(sim.ShowReportOptions);
    EXPECT_TRUE(sim.ShowAdvancedOptions);
    EXPECT_TRUE(sim.Metric && sim.DryMatterBasis && sim.CalorieUnits);
    EXPECT_FALSE(sim.LevelOne);

    // Collections are indexed from 1, so keyAt(1) is the first and here the only feed.
    ASSERT_EQ(sim.FeedsCollection.size(), 1);
    EXPECT_EQ(sim.FeedsCollection.keyAt(1), "Corn Sil. 40% GR - Medium grnd (308)");
    ASSERT_EQ(sim.AnimalGroupsCollection.size(), 1);
    const AnimalGroupClass& group = *sim.AnimalGroupsCollection.at(1);
    EXPECT_EQ(group.Name, "Default Animal Group");
    ASSERT_EQ(group.QtyFed.size(), 1);
    EXPECT_EQ(group.QtyFed.keyAt(1), kDefaultFeedName);
    // The group's ration entry for the default feed starts at a quantity of zero.
    EXPECT_EQ(group.QtyFed.at(1), 0.0f);
    EXPECT_EQ(sim.CurrentGroupName, "Default Animal Group");
    EXPECT_EQ(sim.CurrentFeedName, kDefaultFeedName);
    // The window was not shown yet: the start screen is put up.
    EXPECT_EQ(window.count("StartUp"), 1);
    // A second call on the same window must not put up the start screen again, so the count stays
    // at one.
    CreateDefaultSimulation(sim, window);
    EXPECT_EQ(window.count("StartUp"), 1);
}

// QtyFed gets one entry per feed in the collection's order: with three feeds, Hay sits at 1 and
// Soy at 3.
TEST(DefaultSimulation, TheDefaultGroupsValues)
{
    FeedCollection feeds;
    for (const char* name : {"Hay", "Corn", "Soy"})
        feeds.add(name, NamedFeed(name));
    const AnimalGroupPtr g = DefaultAnimalGroup(feeds);
    // FBW is derived from SBW: 635 / 0.96 is computed in double and then narrowed to float.
    // EXPECT_EQ checks that exact float and EXPECT_NEAR checks the readable value, about 661.4583.
    EXPECT_EQ(g->FBW, static_cast<float>(635.0 / 0.96));
    EXPECT_NEAR(g->FBW, 661.4583f, 1e-4f);
    EXPECT_EQ(g->SBW, 635.0f);
    EXPECT_EQ(g->NightCooling, "Night Cooling");
    EXPECT_EQ(g->MilkPrice, 1.15f);
    EXPECT_EQ(g->Low_RNR, 0.8f);
    EXPECT_EQ(g->Up_eNDF, 10.0f);
    EXPECT_EQ(g->Up_Ca, 1.0f);
    EXPECT_EQ(g->IntakeScalar, 1.0f);
    ASSERT_EQ(g->QtyFed.size(), 3);
    EXPECT_EQ(g->QtyFed.keyAt(1), "Hay");
    EXPECT_EQ(g->QtyFed.keyAt(3), "Soy");
    EXPECT_EQ(g->Bat_NumFeeds, 0);
}

// The default feed is matched without regard to case. A feed under the lowercase name counts as
// the corn silage, so no second feed is added and its DM of 50 stays.
TEST(DefaultSimulation, AddDefaultFeedKeepsAFeedOfThatName)
{
    Simulation sim;
    auto existing = NamedFeed("corn sil. 40% gr - medium grnd (308)");
    existing->DM = 50;
    sim.FeedsCollection.add(existing->FeedName, existing);
    auto withEntry = std::make_shared<AnimalGroupClass>();
    withEntry->QtyFed.add(existing->FeedName, 7.5f);
    auto without = std::make_shared<AnimalGroupClass>();
    sim.AnimalGroupsCollection.add("A", withEntry);
    sim.AnimalGroupsCollection.add("B", without);
    AddDefaultFeed(sim);
    EXPECT_EQ(sim.FeedsCollection.size(), 1);
    EXPECT_EQ(sim.FeedsCollection.at(1)->DM, 50.0f);
    // Group A already had an entry for that feed and keeps its 7.5; group B had none and gains
    // exactly one.
    EXPECT_EQ(withEntry->QtyFed.at(1), 7.5f);
    EXPECT_EQ(without->QtyFed.size(), 1);
    // The current feed takes kDefaultFeedName's spelling, not the lowercase key that was found.
    EXPECT_EQ(sim.CurrentFeedName, kDefaultFeedName);
}

TEST(DefaultSimulation, CopyAnimalGroup)
{
    FeedCollection feeds;
    for (const char* name : {"Hay", "Corn"})
        feeds.add(name, NamedFeed(name));
    AnimalGroupPtr source = DefaultAnimalGroup(feeds);
    source->Name = "Heifers";
    source->SBW = 480;
    // FBW is set away from SBW / 0.96 so that the copy is seen to recompute it: 480 / 0.96 = 500.
    source->FBW = 999; // edited apart from SBW
    source->QtyFed.remove("Hay");
    // Removing and re-adding Hay puts it after Corn in the source's ration.
    source->QtyFed.add("Hay", 4.5f); // ration order differs from the feeds'
    source->QtyFed.at("Corn") = 2.0f;
    source->TotalDMFed = 6.5f;
    source->Bat_NumFeeds = 1;
    testing::ScriptedDialogs dialogs;
    const AnimalGroupPtr copy = CopyAnimalGroup(*source, feeds, dialogs);
    EXPECT_EQ(copy->Name, "Copy of Heifers");
    EXPECT_EQ(copy->FBW, static_cast<float>(480.0 / 0.96));
    ASSERT_EQ(copy->QtyFed.size(), 2);
    // The copy lists its ration in the feed collection's order (Hay first) but carries the
    // source's quantities.
    EXPECT_EQ(copy->QtyFed.keyAt(1), "Hay");
    EXPECT_EQ(copy->QtyFed.at("Hay"), 4.5f);
    EXPECT_EQ(copy->QtyFed.at("Corn"), 2.0f);
    EXPECT_EQ(copy->Up_LYS, 1.1f);
    // Running totals and the batch count are not carried over: 6.5 and 1 in the source become 0
    // and 0.
    EXPECT_EQ(copy->TotalDMFed, 0.0f);
    EXPECT_EQ(copy->Bat_NumFeeds, 0);
    EXPECT_TRUE(dialogs.messages().empty());
}

// The source's ration lacks Corn. The copy shows one critical "Copy Error" message, still holds an
// entry for every feed (Corn at 0), and carries other fields such as Low_ME.
TEST(DefaultSimulation, CopyOfAGroupWhoseRationLacksAFeedKeepsItsRationWhole)
{
    FeedCollection feeds;
    for (const char* name : {"Hay", "Corn"})
        feeds.add(name, NamedFeed(name));
    AnimalGroupPtr source = DefaultAnimalGroup(feeds);
    source->QtyFed.remove("Corn");
    source->Low_ME = 0.9f;
    testing::ScriptedDialogs dialogs;
    const AnimalGroupPtr copy = CopyAnimalGroup(*source, feeds, dialogs);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, "Copy Error");
    EXPECT_EQ(dialogs.messages()[0].text, "An error has occurred during the copying of this group.\r\n"
                                          "Please check this new group carefully for discrepancies.");
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Critical);
    ASSERT_EQ(copy->QtyFed.size(), 2);
    EXPECT_EQ(copy->QtyFed.at("Corn"), 0.0f);
    EXPECT_EQ(copy->Low_ME, 0.9f);
}

// SetDefaultsByAnimalType sets SBW to 400 but leaves FBW at the default group's 635 / 0.96, and it
// leaves CS5 and NightCooling alone.
TEST(AnimalTypeDefaults, GrowingFinishing)
{
    const AnimalGroupPtr g = DefaultAnimalGroup({});
    SetDefaultsByAnimalType(*g, "Growing/Finishing");
    EXPECT_EQ(g->AnimalType, "Growing/Finishing");
    EXPECT_EQ(g->Age, 9.0f);
    EXPECT_EQ(g->Sex, "Steer");
    EXPECT_EQ(g->Breed, "Angus");
    EXPECT_EQ(g->GrandsireBreed, "Angus");
    EXPECT_EQ(g->SBW, 400.0f);
    EXPECT_EQ(g->CS9, 5.0f);
    EXPECT_EQ(g->CS5, 3.4f); // unchanged
    EXPECT_EQ(g->FBW, static_cast<float>(635.0 / 0.96));
    EXPECT_EQ(g->NightCooling, "Night Cooling");
    EXPECT_EQ(g->MW, 567.0f);
    EXPECT_EQ(g->MilkPrice, 0.0f);
    EXPECT_EQ(g->Activity, "Large Free-Stalls, Close Parlor");
}

// Each group starts from RelativeMilkProduction 7, CS5 4 and CS9 6, so a row that still shows 7, 4
// or 6 means that type left the field alone. Dairy and dry cows set CS5 to 2.58, heifers set CS5
// to 3, and beef and growing cattle set CS9 to 5.
TEST(AnimalTypeDefaults, WhatEachTypeLeavesAlone)
{
    struct Case {
        const char* type;
        float relativeMilk;
        float cs5;
        float cs9;
        float milk;
    };
    // The default group has RelativeMilkProduction 5, CS5 3.4 and CS9 5.8;
    // set them apart first to see which types change them.
    const Case cases[] = {
        {"Lactating Dairy Cow", 7, 2.58f, 6, 37.65f},
        {"Dry Cow", 7, 2.58f, 6, 37.65f},
        {"Replacement Heifer", 7, 3, 6, 0},
        {"Lactating Beef Cow", 5, 4, 5, 0},
        {"Growing/Finishing", 7, 4, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const AnimalGroupPtr g = DefaultAnimalGroup({});
        g->RelativeMilkProduction = 7;
        g->CS5 = 4;
        g->CS9 = 6;
        SetDefaultsByAnimalType(*g, c.type);
        EXPECT_EQ(g->RelativeMilkProduction, c.relativeMilk);
        EXPECT_EQ(g->CS5, c.cs5);
        EXPECT_EQ(g->CS9, c.cs9);
        EXPECT_EQ(g->MilkProduction, c.milk);
    }
}

// Type names must match exactly: a different case, a trailing space or an empty text leave the
// default dairy cow of age 65.
TEST(AnimalTypeDefaults, OtherTextsChangeNothing)
{
    for (const char* type : {"lactating dairy cow", "Dry Cow ", ""}) {
        const AnimalGroupPtr g = DefaultAnimalGroup({});
        SetDefaultsByAnimalType(*g, type);
        EXPECT_EQ(g->AnimalType, "Lactating Dairy Cow");
        EXPECT_EQ(g->Age, 65.0f);
    }
}

// A group taking a type's defaults also takes the full weight and the
// second condition score that follow from them: the default group's FBW
// (635 / 0.96) and CS5 3.4 / CS9 5.8 belong to another animal.
TEST(AnimalTypeDefaults, ApplyingThemMakesFullWeightAndScoresFollow)
{
    struct Case {
        const char* type;
        float fbw;
        float cs5;
        float cs9;
    };
    // Each FBW is that type's SBW / 0.96. Where the type sets CS5 (dairy, dry, heifer), CS9 is
    // derived from it; where it sets CS9 (beef, growing), CS5 is derived from it.
    const Case cases[] = {
        {"Lactating Dairy Cow", static_cast<float>(589 / 0.96), 2.58f, 4.16f}, // (2.58 - 1) x 2 + 1
        {"Dry Cow", static_cast<float>(657.7f / 0.96), 2.58f, 4.16f},
        {"Replacement Heifer", static_cast<float>(500 / 0.96), 3, 5},
        {"Lactating Beef Cow", static_cast<float>(612.3f / 0.96), 3, 5}, // (5 - 1) / 2 + 1
        {"Growing/Finishing", static_cast<float>(400 / 0.96), 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const AnimalGroupPtr g = DefaultAnimalGroup({});
        ApplyAnimalTypeDefaults(*g, c.type);
        EXPECT_EQ(g->AnimalType, c.type);
        // EXPECT_FLOAT_EQ allows a few units in the last place, because the expected values mix
        // float and double arithmetic differently from the code under test.
        EXPECT_FLOAT_EQ(g->FBW, c.fbw);
        EXPECT_FLOAT_EQ(g->CS5, c.cs5);
        EXPECT_FLOAT_EQ(g->CS9, c.cs9);
    }
    const AnimalGroupPtr g = DefaultAnimalGroup({});
    // A type name the code does not know, such as one with a trailing space, changes nothing, FBW
    // and CS5 included.
    ApplyAnimalTypeDefaults(*g, "Dry Cow ");
    EXPECT_EQ(g->AnimalType, "Lactating Dairy Cow");
    EXPECT_EQ(g->FBW, static_cast<float>(635.0 / 0.96));
    EXPECT_EQ(g->CS5, 3.4f);
}

} // namespace
} // namespace zorv
