#include "core/simulation_copy.h"

namespace zorv {
namespace {

template <class Record>
KeyedCollection<std::shared_ptr<Record>> CopiedRecords(const KeyedCollection<std::shared_ptr<Record>>& records)
{
    KeyedCollection<std::shared_ptr<Record>> copies;
    for (const auto& entry : records.entries())
        copies.add(entry.key, std::make_shared<Record>(*entry.value));
    return copies;
}

} // namespace

void UseCopiedFeeds(MixClass& mix, const CopiedFeeds& copies)
{
    FeedCollection feeds;
    for (const auto& entry : mix.MixFeeds.entries()) {
        const auto copy = copies.find(entry.value.get());
        feeds.add(entry.key, copy != copies.end() ? copy->second : std::make_shared<FeedClass>(*entry.value));
    }
    mix.MixFeeds = std::move(feeds);
}

std::unique_ptr<Simulation> CopyOfSimulation(const Simulation& sim)
{
    std::unique_ptr<Simulation> copy(new Simulation(sim));
    copy->AnimalGroupsCollection = CopiedRecords(sim.AnimalGroupsCollection);
    copy->FeedsCollection = CopiedRecords(sim.FeedsCollection);
    CopiedFeeds copies;
    for (int i = 1; i <= sim.FeedsCollection.size(); ++i)
        copies.emplace(sim.FeedsCollection.at(i).get(), copy->FeedsCollection.at(i));
    copy->MixesCollection = CopiedRecords(sim.MixesCollection);
    for (const MixPtr& mix : copy->MixesCollection)
        UseCopiedFeeds(*mix, copies);
    return copy;
}

} // namespace zorv
