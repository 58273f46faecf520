/*
 * Inserts feeds into the keyed feeds collection at places that keep plain feeds ahead of mix feeds
 * and each mix's feeds together. Each add function then calls AddZeroToRations, and it must come
 * last because it finds each ration's insertion point from the feed's position in the collection.
 */
#include "core/feed_placement.h"

#include "core/program_error.h"

#include <utility>

namespace zorv {

int FirstMixFeedPosition(const FeedCollection& feeds)
{
    for (int position = 1; position <= feeds.size(); ++position)
        if (feeds.at(position)->MixFeed)
            return position;
    return 0;
}

void AddPlainFeed(Simulation& sim, FeedPtr feed)
{
    // The name is copied before the record is moved into the collection.
    const std::string name = feed->FeedName;
    const int firstMix = FirstMixFeedPosition(sim.FeedsCollection);
    if (firstMix > 0)
        sim.FeedsCollection.addBefore(name, std::move(feed), firstMix);
    else
        sim.FeedsCollection.add(name, std::move(feed));
    AddZeroToRations(sim, name);
}

void AddMixFeed(Simulation& sim, MixClass& mix, FeedPtr feed)
{
    const std::string name = feed->FeedName;
    // Both keys are checked before either collection changes.
    if (sim.FeedsCollection.contains(name) || mix.MixFeeds.contains(name))
        throw ProgramError(ErrorNumber::KeyAlreadyExists);
    // The mix's last feed is found in the feeds collection by its key; when the mix is empty the
    // new feed is appended at the end.
    const int lastOfMix =
        mix.MixFeeds.empty() ? 0 : sim.FeedsCollection.indexOf(mix.MixFeeds.keyAt(mix.MixFeeds.size()));
    mix.MixFeeds.add(name, feed);
    // NumMixFds follows the number of MixFeeds after each add.
    mix.NumMixFds = static_cast<std::int16_t>(mix.MixFeeds.size());
    if (lastOfMix > 0)
        sim.FeedsCollection.addAfter(name, std::move(feed), lastOfMix);
    else
        sim.FeedsCollection.add(name, std::move(feed));
    AddZeroToRations(sim, name);
}

void AddZeroToRations(Simulation& sim, const std::string& feedName)
{
    const FeedCollection& feeds = sim.FeedsCollection;
    const int position = feeds.indexOf(feedName);
    for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection) {
        QuantityCollection& ration = group->QtyFed;
        if (ration.contains(feedName))
            continue;
        int before = 0;
        // Scans forward from the feed's position for the first later feed the ration holds. With
        // feeds A, B, C, D, a new B and a ration holding A and D, C is skipped and B goes before
        // D; when position is 0 the scan is skipped and the feed is appended.
        for (int next = position + 1; position > 0 && next <= feeds.size() && before == 0; ++next)
            before = ration.indexOf(feeds.keyAt(next));
        if (before > 0)
            ration.addBefore(feedName, 0.0f, before);
        else
            ration.add(feedName, 0.0f);
    }
}

} // namespace zorv
