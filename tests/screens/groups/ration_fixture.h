// A small simulation for the ration grid: one group fed a single feed and a
// two-feed mix, in the units and on the basis a test chooses.
//   "Hay"  single feed, DM 25 %, fed 5 kg DM
//   "TMR"  mix of "Corn (M)" (DM 50 %, 0.6 of the mix's DM, 0.7297 of its
//          weight as fed) fed 6 kg DM and "Barley (M)" (DM 90 %, 0.4,
//          0.2703) fed 4 kg DM
#pragma once

#include "core/simulation.h"

#include <memory>
#include <string>

namespace zorv::testing {

inline FeedPtr MakeFeed(const std::string& name, float dm)
{
    auto feed = std::make_shared<FeedClass>();
    feed->FeedName = name;
    feed->DM = dm;
    return feed;
}

struct RationFixture {
    explicit RationFixture(bool metric = true, bool dryMatterBasis = true)
    {
        sim.Metric = metric;
        sim.DryMatterBasis = dryMatterBasis;
        addFeed("Hay", 25, 5);
        auto mix = std::make_shared<MixClass>();
        mix->MixName = "TMR";
        addMixFeed(*mix, "Corn (M)", 50, 0.6f, 0.7297f, 6);
        addMixFeed(*mix, "Barley (M)", 90, 0.4f, 0.2703f, 4);
        sim.MixesCollection.add(mix->MixName, mix);
        group->Name = "Cows";
        group->AnimalType = "Lactating Dairy Cow";
        group->IntakeScalar = 1;
        sim.AnimalGroupsCollection.add(group->Name, group);
        sim.CurrentGroupName = group->Name;
    }

    // A single feed, put before the mix feeds.
    FeedPtr addFeed(const std::string& name, float dm, float qty)
    {
        FeedPtr feed = MakeFeed(name, dm);
        int singles = 0;
        for (const FeedPtr& f : sim.FeedsCollection)
            singles += f->MixFeed ? 0 : 1;
        if (singles == sim.FeedsCollection.size())
            sim.FeedsCollection.add(name, feed);
        else
            sim.FeedsCollection.addBefore(name, feed, singles + 1);
        group->QtyFed.add(name, qty);
        return feed;
    }

    void addMixFeed(MixClass& mix, const std::string& name, float dm, float share, float asFedShare, float qty)
    {
        FeedPtr feed = MakeFeed(name, dm);
        feed->MixFeed = true;
        feed->MixName = mix.MixName;
        feed->MixPercent = share;
        feed->MixAFPercent = asFedShare;
        mix.MixFeeds.add(name, feed);
        mix.NumMixFds = static_cast<std::int16_t>(mix.MixFeeds.size());
        sim.FeedsCollection.add(name, feed);
        group->QtyFed.add(name, qty);
    }

    float qty(const std::string& name) const { return group->QtyFed.at(name); }

    Simulation sim;
    AnimalGroupPtr group = std::make_shared<AnimalGroupClass>();
};

} // namespace zorv::testing
