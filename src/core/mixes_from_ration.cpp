/*
 * Turns chosen rows of one group's ration into a new mix, and turns a mix back into single feeds.
 * DefineMixFromRation runs every refusal before changing anything, then makes one copy per row
 * with dry-matter and as-fed shares and moves the group's quantity from the single feed to the
 * copy. DecomposeMix folds each mix feed's quantities back into its single feed or, when none is
 * left, makes the mix feed's record the single feed. Both end with AlignRations.
 */
#include "core/mixes_from_ration.h"

#include "core/feed_record.h"
#include "core/feeds_collection_edits.h"
#include "core/program_error.h"
#include "core/unique_names.h"

#include <string_view>

namespace zorv {
namespace {

constexpr std::string_view kMixFeedSeparator = " - ";

const FeedClass& SourceFeed(const Simulation& sim, const std::string& name)
{
    const FeedPtr* feed = sim.FeedsCollection.find(name);
    // Rows must name feeds of the collection; any other name is a program error, not a refusal.
    if (feed == nullptr)
        throw ProgramError(ErrorNumber::InvalidProcedureCall, "No feed is named " + name);
    return **feed;
}

// A ration's quantity of a feed; a ration without the feed feeds 0 of it.
float QuantityOf(const QuantityCollection& ration, std::string_view feedName)
{
    const float* quantity = ration.find(feedName);
    return quantity != nullptr ? *quantity : 0.0f;
}

void SetQuantity(QuantityCollection& ration, const std::string& feedName, float quantity)
{
    if (float* entry = ration.find(feedName))
        *entry = quantity;
    else
        ration.add(feedName, quantity);
}

void RemoveQuantity(QuantityCollection& ration, std::string_view feedName)
{
    if (ration.contains(feedName))
        ration.remove(feedName);
}

// A mix that already holds a copy of the feed named (a mix feed named after
// it with the four characters " (M)"): the last such pair over the rows.
std::optional<MixRefusal> FeedAlreadyInAMix(const Simulation& sim, const std::vector<MixSourceRow>& rows)
{
    std::optional<MixRefusal> refusal;
    const std::size_t suffix = std::string_view(kMixFeedSuffix).size();
    for (const MixSourceRow& row : rows) {
        for (const MixPtr& mix : sim.MixesCollection) {
            if (mix->NumMixFds < 1)
                continue;
            for (const FeedPtr& feed : mix->MixFeeds) {
                const std::string& name = feed->FeedName;
                // The mix feed's name minus its last four characters must equal the row's name
                // whole, e.g. 'Hay (M)' for row 'Hay'. The loops go on, so the last match found is
                // the one reported.
                if (name.size() >= suffix && std::string_view(name).substr(0, name.size() - suffix) == row.feedName)
                    refusal = MixRefusal{"'" + row.feedName + "' is already in '" + mix->MixName + "'",
                                         kCreateMixCanceledTitle};
            }
        }
    }
    return refusal;
}

// A feed whose dry matter is unknown cannot be split into its dry-matter and
// as-fed quantities.
std::optional<MixRefusal> FeedWithoutDryMatter(const Simulation& sim, const std::vector<MixSourceRow>& rows,
                                               bool dryMatterBasis)
{
    for (const MixSourceRow& row : rows) {
        const bool noDryMatter = dryMatterBasis && !(SourceFeed(sim, row.feedName).DM > 0);
        // A row with no quantity is refused on either basis; on a dry-matter basis, a source feed
        // whose DM is not above 0 is refused as well.
        if (noDryMatter || !row.quantity)
            return MixRefusal{"'" + row.feedName +
                                  "' has no dry matter: its as-fed quantity is unknown, so it cannot join a mix.",
                              kCreateMixCanceledTitle};
    }
    return std::nullopt;
}

std::optional<MixRefusal> MixFeedNameTaken(const Simulation& sim, const std::string& mixName,
                                           const std::vector<MixSourceRow>& rows)
{
    for (const MixSourceRow& row : rows) {
        const std::string name = MixFeedNameFor(mixName, row.feedName);
        if (sim.FeedsCollection.contains(name))
            return MixRefusal{"'" + name + "' is already the name of a feed.", kCreateMixCanceledTitle};
    }
    return std::nullopt;
}

float Share(float part, float total)
{
    // The division runs in double: 3 of 12 gives 0.25, and a zero total gives 0.
    return total != 0 ? static_cast<float>(static_cast<double>(part) / total) : 0.0f;
}

} // namespace

std::string MixFeedNameFor(const std::string& mixName, const std::string& feedName)
{
    // E.g. mix 'Dry' and feed 'Hay' give 'Dry - Hay (M)'.
    return mixName + std::string(kMixFeedSeparator) + feedName + kMixFeedSuffix;
}

MixSourceAmounts MixAmounts(const Simulation& sim, const std::vector<MixSourceRow>& rows, bool dryMatterBasis)
{
    MixSourceAmounts amounts;
    for (const MixSourceRow& row : rows) {
        const double dryMatterFraction = static_cast<double>(SourceFeed(sim, row.feedName).DM) / 100.0;
        const float shown = row.quantity.value_or(0.0f);
        float dryMatter = shown;
        float asFed = shown;
        // A missing quantity counts 0. With DM 40, 4 kg on a dry-matter basis is 4 / 0.4 = 10 kg
        // as fed, and 10 kg as fed is 0.4 x 10 = 4 kg of dry matter. On a dry-matter basis, DM not
        // above 0 gives 0 kg as fed.
        if (dryMatterBasis)
            asFed = dryMatterFraction > 0 ? static_cast<float>(shown / dryMatterFraction) : 0.0f;
        else
            dryMatter = static_cast<float>(dryMatterFraction * shown);
        amounts.dryMatter.push_back(dryMatter);
        amounts.asFed.push_back(asFed);
        amounts.dryMatterTotal += dryMatter;
        amounts.asFedTotal += asFed;
    }
    return amounts;
}

std::optional<MixRefusal> DefineMixFromRation(Simulation& sim, AnimalGroupClass& group, const std::string& mixName,
                                              const std::vector<MixSourceRow>& rows, bool dryMatterBasis)
{
    if (auto refusal = FeedAlreadyInAMix(sim, rows))
        return refusal;
    if (auto refusal = FeedWithoutDryMatter(sim, rows, dryMatterBasis))
        return refusal;
    if (auto refusal = MixFeedNameTaken(sim, mixName, rows))
        return refusal;
    const MixSourceAmounts amounts = MixAmounts(sim, rows, dryMatterBasis);
    // Exactly zero only; the refusals above leave the simulation unchanged.
    if (amounts.dryMatterTotal == 0)
        return MixRefusal{kMixTotalZeroText, kMixTotalZeroTitle};
    // A mix name already taken is thrown rather than refused, still before any change is made.
    if (sim.MixesCollection.contains(mixName))
        throw ProgramError(ErrorNumber::KeyAlreadyExists);

    auto mix = std::make_shared<MixClass>();
    mix->MixName = mixName;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const FeedClass& source = SourceFeed(sim, rows[k].feedName);
        // The single feed keeps its entry at 0; its amount reappears on the mix feed.
        SetQuantity(group.QtyFed, source.FeedName, 0);

        auto feed = std::make_shared<FeedClass>();
        feed->FeedName = MixFeedNameFor(mixName, source.FeedName);
        CopyMixFeedRecordFields(source, *feed);
        feed->MixFeed = true;
        feed->MixName = mixName;
        feed->MixPercent = Share(amounts.dryMatter[k], amounts.dryMatterTotal);
        feed->MixAFPercent = Share(amounts.asFed[k], amounts.asFedTotal);

        for (const AnimalGroupPtr& other : sim.AnimalGroupsCollection)
            SetQuantity(other->QtyFed, feed->FeedName, 0);
        SetQuantity(group.QtyFed, feed->FeedName, amounts.dryMatter[k]);
        sim.FeedsCollection.add(feed->FeedName, feed);
        mix->MixFeeds.add(feed->FeedName, feed);
        ++mix->NumMixFds;
    }
    // MixTotal is the batch's dry matter in kg, the sum of the rows' dry-matter amounts.
    mix->MixTotal = amounts.dryMatterTotal;
    sim.MixesCollection.add(mixName, mix);
    AlignRations(sim);
    return std::nullopt;
}

std::string MixFeedSourceName(const std::string& mixFeedName, const std::string& mixName)
{
    const std::size_t suffix = std::string_view(kMixFeedSuffix).size();
    // Strips the last four characters without checking that they are the suffix (a shorter name
    // gives an empty string), then the leading '<mix> - '. E.g. 'Dry - Hay (M)' in mix 'Dry' gives
    // 'Hay'.
    std::string source = mixFeedName.substr(0, mixFeedName.size() >= suffix ? mixFeedName.size() - suffix : 0);
    const std::string prefix = mixName + std::string(kMixFeedSeparator);
    if (source.starts_with(prefix))
        source.erase(0, prefix.size());
    return source;
}

void DecomposeMix(Simulation& sim, const std::string& mixName)
{
    const MixPtr mix = sim.MixesCollection.at(mixName);
    FeedCollection& feeds = sim.FeedsCollection;
    // Where a restored single feed goes: after the last single feed, and
    // each further one after the one restored before it.
    const int lastSingle = LastPlainFeedPosition(feeds);
    // Positions count from 1; with no positive position there is no insertion point.
    std::string insertionPoint = lastSingle > 0 ? feeds.keyAt(lastSingle) : std::string();

    for (const FeedPtr& mixFeed : mix->MixFeeds) {
        const std::string mixFeedName = mixFeed->FeedName;
        std::string source = MixFeedSourceName(mixFeedName, mix->MixName);
        const FeedPtr* single = feeds.find(source);
        if (single != nullptr && !(*single)->MixFeed) {
            // Takes the collection's spelling of the name, which may differ in letter case.
            source = (*single)->FeedName;
            for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection) {
                // E.g. 2 kg of Hay plus 3 kg of the mix feed give 5 kg of Hay, and the mix feed's
                // entry goes.
                const float sum = QuantityOf(group->QtyFed, source) + QuantityOf(group->QtyFed, mixFeedName);
                SetQuantity(group->QtyFed, source, sum);
                RemoveQuantity(group->QtyFed, mixFeedName);
            }
            if (feeds.contains(mixFeedName))
                feeds.remove(mixFeedName);
            // The current feed becomes the first of the collection, or none when the collection is
            // empty.
            sim.CurrentFeedName = feeds.empty() ? std::string() : feeds.at(1)->FeedName;
            continue;
        }
        // The single feed has left the collection: the mix feed takes its
        // place. (A mix feed of that bare name elsewhere keeps it.)
        if (single != nullptr)
            source = CreateUniqueFeedName(feeds, source, source);
        for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection) {
            const float quantity = QuantityOf(group->QtyFed, mixFeedName);
            RemoveQuantity(group->QtyFed, mixFeedName);
            SetQuantity(group->QtyFed, source, quantity);
        }
        if (feeds.contains(mixFeedName))
            feeds.remove(mixFeedName);
        // The mix's own record becomes the single feed under the restored name, keeping its
        // composition.
        mixFeed->FeedName = source;
        mixFeed->MixFeed = false;
        // An empty collection takes it as its only feed; with no single feed it goes first;
        // otherwise it goes after the insertion point, which then moves to it so restored feeds
        // keep the mix's order.
        if (insertionPoint.empty() && feeds.empty())
            feeds.add(source, mixFeed);
        else if (insertionPoint.empty())
            feeds.addBefore(source, mixFeed, 1);
        else
            feeds.addAfter(source, mixFeed, insertionPoint);
        insertionPoint = source;
        sim.CurrentFeedName = source;
    }
    sim.MixesCollection.remove(mixName);
    AlignRations(sim);
}

} // namespace zorv
