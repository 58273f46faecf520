/*
 * Gives a Simulation records of its own. The private copy constructor copies every field, then the
 * groups, feeds and mixes are each replaced by fresh copies under the same keys, and the copied
 * mixes' feeds are pointed at the copied feeds.
 */
#include "core/simulation_copy.h"

#include <map>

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

void ShareCopiedFeeds(MixCollection& mixes, const FeedCollection& feeds, const FeedCollection& copied)
{
    // Pairs each original feed record with the copy at the same 1-based position, which
    // CopiedRecords keeps.
    std::map<const FeedClass*, FeedPtr> copies;
    for (int i = 1; i <= feeds.size(); ++i)
        copies.emplace(feeds.at(i).get(), copied.at(i));
    for (const MixPtr& mix : mixes) {
        FeedCollection shared;
        for (const auto& entry : mix->MixFeeds.entries()) {
            const auto copy = copies.find(entry.value.get());
            shared.add(entry.key, copy != copies.end() ? copy->second : std::make_shared<FeedClass>(*entry.value));
        }
        mix->MixFeeds = std::move(shared);
    }
}

std::unique_ptr<Simulation> CopyOfSimulation(const Simulation& sim)
{
    // Plain new, because make_unique cannot reach the private copy constructor.
    std::unique_ptr<Simulation> copy(new Simulation(sim));
    copy->AnimalGroupsCollection = CopiedRecords(sim.AnimalGroupsCollection);
    copy->FeedsCollection = CopiedRecords(sim.FeedsCollection);
    copy->MixesCollection = CopiedRecords(sim.MixesCollection);
    ShareCopiedFeeds(copy->MixesCollection, sim.FeedsCollection, copy->FeedsCollection);
    return copy;
}

} // namespace zorv
