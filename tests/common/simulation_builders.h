// Small simulations for tests: plain feeds and mix feeds put into the
// collection (a mix feed into its mix as well, one record in both), and
// groups whose rations feed the same quantity of every feed.
#pragma once

#include "core/simulation.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace zorv::testing {

inline MixClass& AddTestMix(Simulation& sim, const std::string& mixName)
{
    auto mix = std::make_shared<MixClass>();
    mix->MixName = mixName;
    sim.MixesCollection.add(mixName, mix);
    return *mix;
}

// A feed at the end of the collection; with a mix name, at the end of that
// mix (which must exist) too.
inline FeedPtr AddTestFeed(Simulation& sim, const std::string& name, const std::string& mixName = {})
{
    auto feed = std::make_shared<FeedClass>();
    feed->FeedName = name;
    feed->MixFeed = !mixName.empty();
    feed->MixName = mixName;
    sim.FeedsCollection.add(name, feed);
    if (feed->MixFeed) {
        MixClass& mix = *sim.MixesCollection.at(mixName);
        mix.MixFeeds.add(name, feed);
        mix.NumMixFds = static_cast<std::int16_t>(mix.MixFeeds.size());
    }
    return feed;
}

// Groups (new ones, or the simulation's own when no names are given) whose
// rations hold every feed of the collection, in its order, at quantity.
inline void FeedEverything(Simulation& sim, float quantity, std::initializer_list<const char*> newGroups = {})
{
    for (const char* name : newGroups) {
        auto group = std::make_shared<AnimalGroupClass>();
        group->Name = name;
        sim.AnimalGroupsCollection.add(name, group);
    }
    for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection) {
        group->QtyFed.clear();
        for (const auto& entry : sim.FeedsCollection.entries())
            group->QtyFed.add(entry.key, quantity);
    }
}

} // namespace zorv::testing
