/*
 * Keeps one run's ration lookups in the model state. RationIndex::Of looks up every feed's
 * quantity by name and by position, refreshes the feed constants and sets RationIndexed; from then
 * on the accessors hand back the stored arrays, and the checked build compares them with a fresh
 * lookup. Without an index, every accessor call looks up again into the same arrays. The index's
 * destructor clears RationIndexed, so a stage called alone after the run looks up for itself.
 */
#include "model/ration.h"

#include "core/text_case.h"
#include "model/model_checks.h"

namespace zorv {
namespace {

void LookUpQuantitiesByName(ModelState& m, const AnimalGroupClass& group, const FeedCollection& feeds)
{
    const auto fed = m.NewPerFeedArray(m.RationByName_x);
    for (int i = 1; i <= m.NumFeeds; ++i)
        fed(i) = QuantityFedByName(group.QtyFed, i, FeedAt(feeds, i).FeedName);
}

// A position past the ration's end raises error 9 here, as QuantityFedAt does.
void LookUpQuantitiesAt(ModelState& m, const AnimalGroupClass& group)
{
    const auto fed = m.NewPerFeedArray(m.RationAt_x);
    for (int i = 1; i <= m.NumFeeds; ++i)
        fed(i) = QuantityFedAt(group.QtyFed, i);
}

// The checked build: the index holds what looking the quantities up now gives.
void CheckQuantitiesFedByName(const ModelState& m, const AnimalGroupClass& group, const FeedCollection& feeds)
{
    // Compared bit for bit, so even a difference between 0 and -0 counts as a change.
    const auto kept = m.PerFeed(m.RationByName_x);
    for (int i = 1; i <= m.NumFeeds; ++i)
        CheckKeptValue(SameBits(kept(i), QuantityFedByName(group.QtyFed, i, FeedAt(feeds, i).FeedName)),
                       "the ration index (quantities by feed name)");
}

void CheckQuantitiesFedAt(const ModelState& m, const AnimalGroupClass& group)
{
    const auto kept = m.PerFeed(m.RationAt_x);
    for (int i = 1; i <= m.NumFeeds; ++i)
        CheckKeptValue(SameBits(kept(i), QuantityFedAt(group.QtyFed, i)),
                       "the ration index (quantities by position)");
}

// The checked build: every feed's constants are those of its analysis now.
void CheckFeedConstants(const ModelState& m, const FeedCollection& feeds)
{
    // Each stored constant must equal the constants derived from the feed's analysis now.
    for (int i = 1; i <= m.NumFeeds; ++i)
        CheckKeptValue(SameBits(m.FeedValues.at(i), FeedConstantsOf(AnalysisOf(FeedAt(feeds, i)))),
                       "the feed constants");
}

// Nothing the run found out about its ration is taken for known any more.
void ForgetRun(ModelState& m)
{
    m.RationIndexed = false;
    m.MineralSupplyOfRun = false;
    m.ForageSummaryOfRun.known = false;
}

} // namespace

// Example: if key 2 is "Corn Silage" and feed 2 is named "corn silage", the exact compare fails,
// EqualsNoCase matches, and ration.at(2) is returned.
float QuantityFedByName(const QuantityCollection& ration, int position, std::string_view feedName)
{
    // An out-of-range position skips the fast path and goes straight to the lookup by name.
    if (position >= 1 && position <= ration.size()) {
        // The ration follows the feeds collection, so the key at the feed's
        // position is nearly always the very same text.
        const std::string& key = ration.keyAt(position);
        // The exact compare is cheap and nearly always matches, so it runs before the
        // case-insensitive one.
        if (key == feedName || EqualsNoCase(key, feedName))
            return ration.at(position);
    }
    // The key at the position names another feed, so the lookup is by name; a name that is absent
    // is error 5.
    return ration.at(feedName);
}

RationIndex RationIndex::Of(ModelState& m, const AnimalGroupClass& group, const FeedCollection& feeds)
{
    // Clearing first means a new index never inherits the flags of an earlier run.
    ForgetRun(m);
    LookUpQuantitiesByName(m, group, feeds);
    LookUpQuantitiesAt(m, group);
    // RationIndexed is set only after every lookup has succeeded. If one throws, no index exists,
    // the flag stays false, and the accessors go on looking up.
    m.FeedValues.update(feeds, m.NumFeeds);
    m.RationIndexed = true;
    // The index keeps a reference to `m`, so `m` must outlive it.
    return RationIndex(m);
}

RationIndex::~RationIndex()
{
    ForgetRun(m_);
}

ResultArrayRange<const float> QuantitiesFedByName(ModelState& m, const AnimalGroupClass& group,
                                                  const FeedCollection& feeds)
{
    // Without an index the array is filled afresh on each call. With one, only the checked build
    // looks up again, and only to compare.
    if (!m.RationIndexed)
        LookUpQuantitiesByName(m, group, feeds);
    else if constexpr (kModelChecks)
        CheckQuantitiesFedByName(m, group, feeds);
    return m.PerFeed(std::as_const(m.RationByName_x));
}

ResultArrayRange<const float> QuantitiesFedAt(ModelState& m, const AnimalGroupClass& group)
{
    if (!m.RationIndexed)
        LookUpQuantitiesAt(m, group);
    else if constexpr (kModelChecks)
        CheckQuantitiesFedAt(m, group);
    return m.PerFeed(std::as_const(m.RationAt_x));
}

// The reference is to m.FeedValues, so it stays valid only as long as `m` does.
const FeedConstantsTable& ConstantsOfFeeds(ModelState& m, const FeedCollection& feeds)
{
    if (!m.RationIndexed)
        m.FeedValues.update(feeds, m.NumFeeds);
    else if constexpr (kModelChecks)
        CheckFeedConstants(m, feeds);
    return m.FeedValues;
}

} // namespace zorv
