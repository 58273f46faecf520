// Small builders for model tests: feeds, a ration that follows the feeds
// collection, and a simulation holding one group.
#pragma once

#include "core/animal_group.h"
#include "core/feed.h"
#include "core/simulation.h"
#include "model/model_state.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace zorv::testing {

// A feed of 100 % dry matter with an empty analysis.
inline FeedPtr AddFeed(FeedCollection& feeds, const std::string& name)
{
    auto feed = std::make_shared<FeedClass>();
    feed->FeedName = name;
    feed->DM = 100;
    feeds.add(name, feed);
    return feed;
}

// Gives the group one ration item per feed, in the feeds' order.
inline void SetRation(AnimalGroupClass& group, const FeedCollection& feeds, std::initializer_list<float> quantities)
{
    group.QtyFed.clear();
    auto q = quantities.begin();
    for (const auto& entry : feeds.entries())
        group.QtyFed.add(entry.key, q != quantities.end() ? *q++ : 0.0f);
    group.TotalDMFed = 0;
    for (float value : group.QtyFed)
        group.TotalDMFed += value;
}

// A simulation with one group named `name`, standard model settings.
inline std::shared_ptr<AnimalGroupClass> AddGroup(Simulation& sim, const std::string& name)
{
    auto group = std::make_shared<AnimalGroupClass>();
    group->Name = name;
    sim.AnimalGroupsCollection.add(name, group);
    return group;
}

// A mature lactating Holstein cow of 650 kg (677 kg full) at condition score 5.
inline void MakeLactatingHolstein(AnimalGroupClass& g)
{
    g.AnimalType = "Lactating Dairy Cow";
    g.BreedType = "Dairy";
    g.Sex = "Cow";
    g.BreedingSystem = "Straightbred";
    g.Breed = "Holstein";
    g.FBW = 677;
    g.SBW = 650;
    g.MW = 650;
    g.Age = 48;
    g.CS9 = 5;
    g.NumberInGroup = 100;
    g.CalvingInterval = 13;
    g.AgeAtFirstCalving = 24;
    g.DaysPregnant = 60;
    g.DaysSinceCalving = 120;
    g.CBW = 43;
    g.RelativeMilkProduction = 5;
    g.MilkProduction = 35;
    g.MilkFat = 3.5f;
    g.MilkProtein = 3.0f;
    g.Temp = 20;
    g.PrevTemp = 20;
    g.RH = 50;
    g.PrevRH = 50;
    g.WindSpeed = 5;
}

} // namespace zorv::testing
