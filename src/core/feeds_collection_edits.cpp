/*
 * Keeps the feeds collection, every group's ration and the mixes in step while feeds are added,
 * renamed, removed or moved. Each change edits FeedsCollection first and then brings the rations
 * into line, mostly through AlignRations, which rebuilds each ration in the collection's order and
 * so carries an insertion or a move into every ration. Positions count from 1, with 0 meaning
 * none. Renames and moves take an entry out and put it back, because the keyed collection offers
 * no rekey or swap.
 */
#include "core/feeds_collection_edits.h"

#include "core/default_simulation.h"
#include "core/feed_categories.h"
#include "core/program_error.h"
#include "core/unique_names.h"

#include <string_view>
#include <utility>

namespace zorv {
namespace {

// Gives the entry at position its new key where it stands.
template <class T> void RekeyAt(KeyedCollection<T>& items, int position, const std::string& newKey)
{
    // The value is copied out because remove() destroys the entry. Removing before adding lets
    // through a new key that differs from the old one only in letter case, which the case-blind
    // add would otherwise reject with KeyAlreadyExists.
    T value = items.at(position);
    items.remove(position);
    // After the removal, position is past the end only when the entry was the last. With three
    // entries, rekeying 3 leaves two, so it is appended at 3. Rekeying 2 goes before the former
    // third, which now stands at 2, and lands back at 2.
    if (position > items.size())
        items.add(newKey, std::move(value));
    else
        items.addBefore(newKey, std::move(value), position);
}

// Calcium and phosphorus are less available from forages and by-products.
bool HasForageMinerals(const std::string& category)
{
    for (const char* forage : {kGrassForage, kLegumeForage, kGrainTypeForage, kByProductFeed})
        if (category == forage)
            return true;
    return false;
}

} // namespace

void AlignRation(QuantityCollection& ration, const FeedCollection& feeds)
{
    QuantityCollection aligned;
    for (const auto& entry : feeds.entries()) {
        const float* quantity = ration.find(entry.key);
        aligned.add(entry.key, quantity ? *quantity : 0.0f);
    }
    ration = std::move(aligned);
}

void AlignRations(Simulation& sim)
{
    for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection)
        AlignRation(group->QtyFed, sim.FeedsCollection);
}

void RemoveFromRations(Simulation& sim, const std::string& feedName)
{
    for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection)
        if (group->QtyFed.contains(feedName))
            group->QtyFed.remove(feedName);
}

int LastPlainFeedPosition(const FeedCollection& feeds)
{
    for (int position = feeds.size(); position >= 1; --position)
        if (!feeds.at(position)->MixFeed)
            return position;
    return 0;
}

void AddAfterPlainFeeds(FeedCollection& feeds, const FeedPtr& feed)
{
    const int lastPlain = LastPlainFeedPosition(feeds);
    if (lastPlain > 0)
        feeds.addAfter(feed->FeedName, feed, lastPlain);
    else
        feeds.add(feed->FeedName, feed);
}

int FirstMixFeedPosition(const FeedCollection& feeds)
{
    for (int position = 1; position <= feeds.size(); ++position)
        if (feeds.at(position)->MixFeed)
            return position;
    return 0;
}

void AddPlainFeed(Simulation& sim, FeedPtr feed)
{
    // The name is copied before feed is moved into the call, because the order in which the key
    // and value arguments are built is unspecified.
    const std::string name = feed->FeedName;
    const int firstMix = FirstMixFeedPosition(sim.FeedsCollection);
    if (firstMix > 0)
        sim.FeedsCollection.addBefore(name, std::move(feed), firstMix);
    else
        sim.FeedsCollection.add(name, std::move(feed));
    AlignRations(sim);
}

void CopyPlainFeeds(const Simulation& from, Simulation& to, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        const FeedPtr* feed = from.FeedsCollection.find(name);
        if (feed != nullptr && !to.FeedsCollection.contains(name))
            AddPlainFeed(to, std::make_shared<FeedClass>(**feed));
    }
}

void AddMixFeed(Simulation& sim, MixClass& mix, FeedPtr feed)
{
    const std::string name = feed->FeedName;
    // Both keys are checked before either collection changes.
    if (sim.FeedsCollection.contains(name) || mix.MixFeeds.contains(name))
        throw ProgramError(ErrorNumber::KeyAlreadyExists);
    // This is worked out before the new feed joins the mix, so keyAt(size) still names the mix's
    // previous last feed. If that feed is not in the collection, indexOf gives 0 and the feed goes
    // at the end.
    const int lastOfMix =
        mix.MixFeeds.empty() ? 0 : sim.FeedsCollection.indexOf(mix.MixFeeds.keyAt(mix.MixFeeds.size()));
    mix.MixFeeds.add(name, feed);
    mix.NumMixFds = static_cast<std::int16_t>(mix.MixFeeds.size());
    if (lastOfMix > 0)
        sim.FeedsCollection.addAfter(name, std::move(feed), lastOfMix);
    else
        sim.FeedsCollection.add(name, std::move(feed));
    AlignRations(sim);
}

std::string AddCreatedFeed(Simulation& sim, const std::string& category)
{
    auto feed = std::make_shared<FeedClass>(CreatedFeed(category));
    feed->FeedName = CreateUniqueFeedName(sim.FeedsCollection, feed->FeedName, feed->FeedName);
    AddAfterPlainFeeds(sim.FeedsCollection, feed);
    AlignRations(sim);
    sim.CurrentFeedName = feed->FeedName;
    return feed->FeedName;
}

void RenameFeed(Simulation& sim, const std::string& oldName, const std::string& newName)
{
    FeedCollection& feeds = sim.FeedsCollection;
    const int position = feeds.indexOf(oldName);
    if (position == 0)
        throw ProgramError(ErrorNumber::InvalidProcedureCall, "No feed is named " + oldName);
    // indexOf is case-blind, so a new name that differs only in letter case finds the feed itself
    // (taken == position) and is allowed.
    const int taken = feeds.indexOf(newName);
    if (taken != 0 && taken != position)
        throw ProgramError(ErrorNumber::KeyAlreadyExists);
    // The pointer is kept so the record the collection shares can be renamed after the rekey.
    const FeedPtr feed = feeds.at(position);
    RekeyAt(feeds, position, newName);
    feed->FeedName = newName;

    for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection) {
        // A ration without the old name gets the new one at 0 from AlignRation.
        if (const int entry = group->QtyFed.indexOf(oldName))
            RekeyAt(group->QtyFed, entry, newName);
        else
            AlignRation(group->QtyFed, feeds);
    }
    if (feed->MixFeed) {
        if (MixPtr* mix = sim.MixesCollection.find(feed->MixName)) {
            if (const int entry = (*mix)->MixFeeds.indexOf(oldName))
                RekeyAt((*mix)->MixFeeds, entry, newName);
        }
    }
    if (EqualsNoCase(sim.CurrentFeedName, oldName))
        sim.CurrentFeedName = newName;
}

void RemoveFeed(Simulation& sim, const std::string& name)
{
    FeedCollection& feeds = sim.FeedsCollection;
    const int position = feeds.indexOf(name);
    if (position == 0)
        throw ProgramError(ErrorNumber::InvalidProcedureCall, "No feed is named " + name);
    // Both values are worked out before the removal. With four feeds, removing 2 gives nextCurrent
    // 2 (the former third), and removing 4 gives 3.
    const bool onlyFeed = feeds.size() == 1;
    const int nextCurrent = position == feeds.size() ? position - 1 : position;
    feeds.remove(position);
    RemoveFromRations(sim, name);
    if (onlyFeed)
        AddDefaultFeed(sim);
    else
        sim.CurrentFeedName = feeds.at(nextCurrent)->FeedName;
}

int NeighbourPosition(const FeedCollection& feeds, const std::string& name, bool up)
{
    const int position = feeds.indexOf(name);
    const int neighbour = up ? position - 1 : position + 1;
    // An unknown name gives 0 either way, as does the first feed moved up or the last moved down.
    return position == 0 || neighbour < 1 || neighbour > feeds.size() ? 0 : neighbour;
}

void SwapWithNeighbour(FeedCollection& feeds, const std::string& name, bool up)
{
    const int position = feeds.indexOf(name);
    const FeedPtr feed = feeds.at(position);
    const std::string key = feeds.keyAt(position);
    // After the removal, the neighbour above still stands at position - 1 and the one below has
    // moved up to position. Moving B down in A B C leaves A C, then adds B after 2, giving A C B.
    feeds.remove(position);
    if (up)
        feeds.addBefore(key, feed, position - 1);
    else
        feeds.addAfter(key, feed, position); // the neighbour now stands there
}

bool MoveFeed(Simulation& sim, const std::string& name, bool up)
{
    FeedCollection& feeds = sim.FeedsCollection;
    const int neighbour = NeighbourPosition(feeds, name, up);
    if (neighbour == 0)
        return false;
    // No move takes a mix feed before a plain feed: a plain feed that stands
    // after mix feeds (created while the collection held only those) may go
    // up past them.
    const bool moved = feeds.at(name)->MixFeed;
    const bool passed = feeds.at(neighbour)->MixFeed;
    // Going up, the move is refused when a mix feed would pass a plain feed; going down, when a
    // plain feed would pass a mix feed.
    if (up ? moved && !passed : !moved && passed)
        return false;
    SwapWithNeighbour(feeds, name, up);
    AlignRations(sim);
    return true;
}

std::array<float, 17> DefaultBioavailabilities(const std::string& category)
{
    const bool forage = HasForageMinerals(category);
    return {
        forage ? 0.3f : 0.6f,  // Ca
        forage ? 0.64f : 0.7f, // P
        0.16f,                 // Mg
        0.9f,                  // Cl
        0.9f,                  // K
        0.9f,                  // Na
        1.0f,                  // S
        1.0f,                  // Co
        0.4f,                  // Cu
        0.85f,                 // I
        0.1f,                  // Fe
        0.0075f,               // Mn
        1.0f,                  // Se
        0.15f,                 // Zn
        1.0f,                  // vitamin A
        1.0f,                  // vitamin D
        1.0f,                  // vitamin E
    };
}

void SetDefaultBioavailabilities(Simulation& sim)
{
    for (const FeedPtr& feed : sim.FeedsCollection) {
        // values[k] is written through the k-th member pointer of kBioavailabilityFields, so the
        // two must keep the same order.
        const auto values = DefaultBioavailabilities(feed->Category);
        for (std::size_t k = 0; k < values.size(); ++k)
            (*feed).*kBioavailabilityFields[k] = values[k];
    }
}

} // namespace zorv
