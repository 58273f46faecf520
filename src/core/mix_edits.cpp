/*
 * Edits of mixes keep each mix feed's shared record in step across its mix, the feeds collection
 * and every QtyFed. Removals pass through TakeOutOfCollection, and DeleteMix folds its FeedsLeft
 * answers with Worse. StoreMixQuantities writes the shares first and rescales the rations only
 * when they make a whole mix.
 */
#include "core/mix_edits.h"

#include "core/feeds_collection_edits.h"
#include "core/program_error.h"

#include <utility>

namespace zorv {
namespace {

// Takes a mix feed out of the feeds collection and every ration. The current
// feed stays current unless it was this one.
FeedsLeft TakeOutOfCollection(Simulation& sim, const std::string& feedName)
{
    // A name the collection lacks may still have ration entries; they are cleared, and no default
    // feed can have arrived.
    if (!sim.FeedsCollection.contains(feedName)) {
        RemoveFromRations(sim, feedName);
        return FeedsLeft::Some;
    }
    // Both values are read before RemoveFeed, which changes the collection and may change
    // CurrentFeedName.
    const bool lastFeed = sim.FeedsCollection.size() == 1;
    const std::string current = sim.CurrentFeedName;
    RemoveFeed(sim, feedName);
    if (lastFeed)
        return FeedsLeft::DefaultFeedAdded;
    // The earlier current feed is put back only if it is still present; when it was the one
    // removed, CurrentFeedName stays as RemoveFeed left it.
    if (sim.FeedsCollection.contains(current))
        sim.CurrentFeedName = current;
    return FeedsLeft::Some;
}

FeedsLeft Worse(FeedsLeft a, FeedsLeft b)
{
    // Once DefaultFeedAdded is passed as a it is kept, so folding Some, DefaultFeedAdded, Some
    // over a mix's feeds still ends in DefaultFeedAdded.
    return a == FeedsLeft::DefaultFeedAdded ? a : b;
}

} // namespace

bool HeldByAMix(const MixCollection& mixes, const std::string& feedName)
{
    for (const MixPtr& mix : mixes)
        if (mix->MixFeeds.contains(feedName))
            return true;
    return false;
}

MixPtr AddNewMix(Simulation& sim, const std::string& name)
{
    auto mix = std::make_shared<MixClass>();
    mix->MixName = name;
    sim.MixesCollection.add(name, mix);
    return mix;
}

void ChangeMixName(Simulation& sim, const std::string& oldName, const std::string& newName)
{
    MixCollection& mixes = sim.MixesCollection;
    const MixPtr mix = mixes.at(oldName);
    // indexOf answers 0 for an absent key; a match at oldName's own position is the same mix, as
    // when only letter case changes, e.g. Hay to HAY.
    const int taken = mixes.indexOf(newName);
    if (taken != 0 && taken != mixes.indexOf(oldName))
        throw ProgramError(ErrorNumber::KeyAlreadyExists);
    const std::string previous = mix->MixName;
    mix->MixName = newName;
    for (const FeedPtr& feed : mix->MixFeeds)
        feed->MixName = newName;
    for (const FeedPtr& feed : sim.FeedsCollection)
        if (feed->MixFeed && feed->MixName == previous)
            feed->MixName = newName;
    // Removing and re-adding rekeys the mix and puts it last in the collection.
    mixes.remove(oldName);
    mixes.add(newName, mix);
    sim.CurrentMixName = newName;
}

FeedsLeft DeleteMix(Simulation& sim, const std::string& mixName)
{
    const MixPtr mix = sim.MixesCollection.at(mixName);
    FeedsLeft left = FeedsLeft::Some;
    for (const auto& entry : mix->MixFeeds.entries())
        left = Worse(left, TakeOutOfCollection(sim, entry.key));
    sim.MixesCollection.remove(mixName);
    return left;
}

FeedsLeft RemoveMixFeed(Simulation& sim, const std::string& mixName, const std::string& feedName)
{
    MixClass& mix = *sim.MixesCollection.at(mixName);
    mix.MixFeeds.remove(feedName);
    mix.NumMixFds = static_cast<std::int16_t>(mix.MixFeeds.size());
    return TakeOutOfCollection(sim, feedName);
}

bool MoveMixFeed(MixClass& mix, const std::string& feedName, bool up)
{
    if (NeighbourPosition(mix.MixFeeds, feedName, up) == 0)
        return false;
    SwapWithNeighbour(mix.MixFeeds, feedName, up);
    return true;
}

bool ShareTotalMakesWholeMix(float percentTotal)
{
    // A tolerance for float rounding: shares of 33.33, 33.33 and 33.34 sum to about 100 without
    // being exact.
    return percentTotal > 99.99f && percentTotal < 100.01f;
}

void CompleteMixRations(Simulation& sim, const MixClass& mix)
{
    for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection) {
        QuantityCollection& ration = group->QtyFed;
        bool complete = true;
        for (const auto& entry : mix.MixFeeds.entries())
            complete = complete && ration.contains(entry.key);
        if (!complete)
            AlignRation(ration, sim.FeedsCollection);
    }
}

void StoreMixQuantities(Simulation& sim, MixClass& mix, const MixQuantities& quantities)
{
    mix.MixTotal = quantities.totalKg;
    float dryMatterTotal = 0;
    for (const MixFeedShares& shares : quantities.feeds) {
        dryMatterTotal += shares.dryMatterPercent;
        FeedPtr* feed = mix.MixFeeds.find(shares.feedName);
        if (feed == nullptr)
            continue;
        const float dryMatter = static_cast<float>(static_cast<double>(shares.dryMatterPercent) / 100.0);
        const float asFed = static_cast<float>(static_cast<double>(shares.asFedPercent) / 100.0);
        // The collection's record under that name is updated too, in case it is not the object the
        // mix holds.
        for (FeedPtr* record : {feed, sim.FeedsCollection.find(shares.feedName)}) {
            if (record == nullptr)
                continue;
            (*record)->MixPercent = dryMatter;
            (*record)->MixAFPercent = asFed;
        }
    }
    if (!ShareTotalMakesWholeMix(dryMatterTotal))
        return; // shares of no whole mix would shrink, grow or empty the rations

    CompleteMixRations(sim, mix);
    for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection) {
        QuantityCollection& ration = group->QtyFed;
        float mixAmount = 0;
        for (const auto& entry : mix.MixFeeds.entries())
            if (const float* quantity = ration.find(entry.key))
                mixAmount += *quantity;
        for (const auto& entry : mix.MixFeeds.entries())
            if (float* quantity = ration.find(entry.key))
                *quantity = entry.value->MixPercent * mixAmount;
    }
}

} // namespace zorv
