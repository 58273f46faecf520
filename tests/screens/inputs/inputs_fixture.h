// Simulations for the Edit Inputs tests: groups of each animal type with
// round values, and feeds with a known dry matter.
#pragma once

#include "core/animal_type_defaults.h"
#include "core/default_simulation.h"
#include "core/simulation.h"
#include "screens/inputs/feed_columns_view.h"
#include "screens/inputs/group_columns_view.h"

#include <bit>
#include <cstdint>
#include <vector>

#include <memory>
#include <string>

namespace zorv::inputs::testing {

// A group of the animal type with the type's standard inputs, then values a
// test can convert by hand.
inline AnimalGroupPtr MakeGroup(const std::string& name, const std::string& animalType, const FeedCollection& feeds)
{
    AnimalGroupPtr group = DefaultAnimalGroup(feeds);
    SetDefaultsByAnimalType(*group, animalType);
    group->Name = name;
    group->AnimalType = animalType;
    group->NumberInGroup = 40;
    group->DaysToFeed = 120;
    group->Age = 30;
    group->SBW = 500;
    group->BreedingSystem = "Straightbred";
    group->Breed = "Holstein";
    group->DaysPregnant = 150;
    group->DaysSinceCalving = 100;
    group->LactationNumber = 2;
    group->CalvingInterval = 13;
    group->CBW = 40;
    group->AgeAtFirstCalving = 24;
    group->Grade = "27% Body Fat";
    group->MW = 600;
    group->RollingHerdAverage = 10000;
    group->MilkProduction = 30.5f;
    group->RelativeMilkProduction = 6;
    group->MilkFat = 3.6f;
    group->MilkProtein = 3.1f;
    group->MilkPrice = 0.33f;
    group->CS5 = 3;
    group->CS9 = 5;
    group->PrevTemp = 20;
    group->Temp = -5;
    group->MinNightTemp = 10;
    group->PrevRH = 60;
    group->RH = 55;
    group->HoursOfSunlight = 10;
    group->HairDepth = 1;
    group->MudDepth = 2.5f;
    group->TimeStanding = 12;
    group->BodyPositionChanges = 9;
    group->FlatDistanceWalked = 100;
    group->SlopedDistanceWalked = 1;
    return group;
}

inline FeedPtr MakeFeed(const std::string& name, float dm)
{
    auto feed = std::make_shared<FeedClass>();
    feed->FeedName = name;
    feed->Category = "Grass Forage";
    feed->IntRefNum = "1-02-123";
    feed->DM = dm;
    feed->Cost = 100;
    feed->Conc = 0;
    feed->Forage = 100;
    feed->CP = 18;
    return feed;
}

inline void AddFeed(Simulation& sim, const FeedPtr& feed, float quantity = 0)
{
    sim.FeedsCollection.add(feed->FeedName, feed);
    for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection)
        group->QtyFed.add(feed->FeedName, quantity);
}

// Metric units on the dry-matter basis, with a hay of 40 % and a corn of 88 %
// dry matter.
inline void AddHayAndCorn(Simulation& sim)
{
    sim.Metric = true;
    sim.DryMatterBasis = true;
    AddFeed(sim, MakeFeed("Hay", 40));
    AddFeed(sim, MakeFeed("Corn", 88));
}

inline AnimalGroupPtr AddGroup(Simulation& sim, const std::string& name, const std::string& animalType)
{
    AnimalGroupPtr group = MakeGroup(name, animalType, sim.FeedsCollection);
    group->QtyFed.clear();
    for (const FeedPtr& feed : sim.FeedsCollection)
        group->QtyFed.add(feed->FeedName, 0.0f);
    sim.AnimalGroupsCollection.add(name, group);
    return group;
}

// One way of showing numbers: units, basis of the quantities fed and the
// decimal-comma option.
struct Convention {
    bool metric;
    bool dryMatter;
    bool comma;
    void applyTo(Simulation& sim) const
    {
        sim.Metric = metric;
        sim.DryMatterBasis = dryMatter;
        sim.EuropeSettings = comma ? 1 : 0;
    }
};

// The eight of them.
inline std::vector<Convention> AllConventions()
{
    std::vector<Convention> all;
    for (const bool metric : {true, false})
        for (const bool dryMatter : {true, false})
            for (const bool comma : {false, true})
                all.push_back({metric, dryMatter, comma});
    return all;
}

// Every input of a group the grid shows, exactly (floats by their bits),
// and its ration.
inline std::vector<std::string> GroupInputs(const AnimalGroupClass& group)
{
    std::vector<std::string> fields;
    for (const GroupColumn& column : GroupColumns()) {
        std::string value;
        if (column.text != nullptr)
            value = group.*column.text;
        else if (column.number != nullptr)
            value = std::to_string(std::bit_cast<std::uint32_t>(group.*column.number));
        else if (column.whole != nullptr)
            value = std::to_string(group.*column.whole);
        else if (column.flag != nullptr)
            value = group.*column.flag ? "T" : "F";
        fields.push_back(std::string(column.header) + "=" + value);
    }
    for (const float* f : {&group.MilkProduction, &group.RelativeMilkProduction})
        fields.push_back(std::to_string(std::bit_cast<std::uint32_t>(*f)));
    for (const auto& entry : group.QtyFed.entries())
        fields.push_back(entry.key + "=" + std::to_string(std::bit_cast<std::uint32_t>(entry.value)));
    return fields;
}

// Every field of a feed the grid shows, exactly.
inline std::vector<std::string> FeedFields(const FeedClass& feed)
{
    std::vector<std::string> fields;
    for (const FeedColumn& column : FeedColumns()) {
        if (column.text != nullptr)
            fields.push_back(feed.*column.text);
        else if (column.flag != nullptr)
            fields.push_back(feed.*column.flag ? "T" : "F");
        else if (column.number != nullptr)
            fields.push_back(std::to_string(std::bit_cast<std::uint32_t>(feed.*column.number)));
    }
    return fields;
}

} // namespace zorv::inputs::testing
