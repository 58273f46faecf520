/*
 * Builds everything the Mix Feeds section prints of one mix, apart from the document. MixTableOf
 * makes one row per feed in MixFeeds order through FeedRow and sums the totals with RunningSum, so
 * one unknown term leaves its total unknown; it gives up when the dry-matter total is not above 0.
 * Only after the totals exist can PerThousand use the as-fed total for each row's share of the
 * mix. The rows are then ordered by dry matter, and SummaryOf weights each feed by its share of
 * the dry-matter total.
 */
#include "reports/sections/mix_report_rows.h"

#include "reports/as_fed_total.h"
#include "reports/stored_results.h"

#include <utility>

namespace zorv::sections {

namespace {

// A single-precision running sum; once a term is unknown, so is the sum.
class RunningSum {
  public:
    void add(std::optional<float> term)
    {
        // Each step adds in double and rounds back to float; once the sum is unknown, it never
        // becomes known again.
        if (!term)
            known_ = false;
        else
            value_ = static_cast<float>(static_cast<double>(value_) + *term);
    }
    // Adds weight × value.
    void addWeighted(float weight, std::optional<float> value)
    {
        if (!value)
            known_ = false;
        else
            value_ = static_cast<float>(static_cast<double>(value_) + static_cast<double>(weight) * *value);
    }
    std::optional<float> value() const { return known_ ? std::optional<float>(value_) : std::nullopt; }

  private:
    // A sum with no terms is a known 0.
    float value_ = 0;
    bool known_ = true;
};

// Position of the feed named exactly `name` (letter case counts) in the
// feeds collection, from 1; 0 when there is none.
int FeedResultIndex(const FeedCollection& feeds, const std::string& name)
{
    int index = 0;
    for (const FeedPtr& feed : feeds) {
        // Counting starts at 1, and among duplicate names the first one wins.
        ++index;
        if (feed->FeedName == name)
            return index;
    }
    return 0;
}

std::optional<float> KnownQuotient(std::optional<float> numerator, std::optional<float> denominator)
{
    // The negated test turns away a NaN denominator as well as 0 and negatives.
    if (!numerator || !denominator || !(*denominator > 0))
        return std::nullopt;
    return static_cast<float>(static_cast<double>(*numerator) / *denominator);
}

std::optional<float> KnownTimes(std::optional<float> value, double factor)
{
    if (!value)
        return std::nullopt;
    return static_cast<float>(*value * factor);
}

// Name, amounts, diet share, cost and per-feed results of one feed of the mix.
MixFeedRow FeedRow(const Simulation& sim, const AnimalGroupClass& group, const FeedClass& feed)
{
    MixFeedRow row;
    row.name = feed.FeedName;
    const FeedPtr* listed = sim.FeedsCollection.find(feed.FeedName);
    // The composition comes from the feeds-collection entry of the same name when there is one,
    // and from the mix's own feed object otherwise, so the pointer is never null.
    row.composition = listed ? listed->get() : &feed;
    row.dmAmount = QuantityFed(group, feed.FeedName);
    row.asFedAmount = AsFedAmount(row.dmAmount, feed.DM);
    row.dietShare = KnownQuotient(row.dmAmount, group.TotalDMFed);
    // This position in the feeds collection indexes the group's stored per-feed results; every
    // per-feed value below is read at it.
    const int index = FeedResultIndex(sim.FeedsCollection, feed.FeedName);
    row.costPerAnimal = StoredResult(group.IndFeedCost_x, index);
    for (std::size_t k = 0; k < kMixEnergyValues.size(); ++k)
        row.energy[k] = StoredResult(group.*kMixEnergyValues[k].perFeed, index);
    // Level 1 keeps TDN as % of DM; otherwise the true-TDN result is stored in grams, which
    // SummaryOf sums and converts.
    row.tdn = StoredResult(sim.LevelOne ? group.DiscTDN_x : group.TDN_True_x, index);
    row.nfc = StoredResult(group.NFC_x, index);
    return row;
}

// Share of the mix as fed, amount and cost within 1000 kg of mix.
void PerThousand(MixFeedRow& row, std::optional<float> asFedTotal)
{
    // Example: 2 kg as fed out of an 8 kg mix total gives a share of 0.25 and 250 kg per 1000 kg.
    row.mixShare = KnownQuotient(row.asFedAmount, asFedTotal);
    row.per1000 = KnownTimes(row.mixShare, 1000.0);
    if (!row.per1000 || !row.asFedAmount) {
        row.costPer1000 = std::nullopt;
        return;
    }
    const auto product = static_cast<float>(static_cast<double>(*row.per1000) * *row.asFedAmount);
    // A zero or negative product gives a cost of 0, even when the cost per head is unknown.
    if (!(product > 0)) {
        row.costPer1000 = 0.0f;
        return;
    }
    if (!row.costPerAnimal) {
        row.costPer1000 = std::nullopt;
        return;
    }
    // Cost per kg as fed times the kg of the feed in 1000 kg of mix: $0.50 for 2 kg is $0.25 per
    // kg, and times 250 that gives $62.50.
    row.costPer1000 =
        static_cast<float>(static_cast<double>(*row.costPerAnimal) / *row.asFedAmount * *row.per1000);
}

MixSummary SummaryOf(const std::vector<MixFeedRow>& rows, const MixTotals& totals, bool levelOne)
{
    const float dmTotal = totals.dmAmount;
    std::array<RunningSum, kMixCompositionCells.size()> composition;
    std::array<RunningSum, kMixEnergyValues.size()> energy;
    RunningSum tdn;
    RunningSum nfc;
    for (const MixFeedRow& row : rows) {
        // dmTotal is above 0, as MixTableOf checks. Feeds of 6 and 2 kg DM weigh 0.75 and 0.25, so
        // crude protein of 20 and 10 %DM gives 17.5.
        const auto w = static_cast<float>(static_cast<double>(row.dmAmount) / dmTotal);
        for (std::size_t k = 0; k < kMixCompositionCells.size(); ++k)
            composition[k].addWeighted(w, row.composition->*kMixCompositionCells[k].field);
        for (std::size_t k = 0; k < energy.size(); ++k)
            energy[k].addWeighted(w, row.energy[k]);
        if (levelOne)
            tdn.addWeighted(w, row.tdn);
        else
            tdn.add(row.tdn);
        nfc.add(row.nfc);
    }
    // Grams per head per day as % of the mix's dry matter.
    const auto percentOfDM = [dmTotal](std::optional<float> grams) -> std::optional<float> {
        if (!grams)
            return std::nullopt;
        // Grams over (kg DM × 1000), as a percentage: 5600 g of NFC in 8 kg DM is 70%.
        return static_cast<float>(*grams / (static_cast<double>(dmTotal) * 1000.0) * 100.0);
    };

    MixSummary summary;
    // Dry matter stays without a value unless the as-fed total is known and above 0.
    if (totals.asFedAmount && *totals.asFedAmount > 0)
        summary.dryMatter = static_cast<float>(static_cast<double>(dmTotal) / *totals.asFedAmount * 100.0);
    for (std::size_t k = 0; k < energy.size(); ++k)
        summary.energy[k] = energy[k].value();
    summary.tdn = levelOne ? tdn.value() : percentOfDM(tdn.value());
    summary.nfc = percentOfDM(nfc.value());
    for (std::size_t k = 0; k < composition.size(); ++k)
        summary.composition[k] = composition[k].value();
    return summary;
}

} // namespace

void OrderByDryMatter(std::vector<MixFeedRow>& rows)
{
    // Works in place; with fewer than two rows nothing changes.
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows.size(); ++j)
            if (rows[i].dmAmount > rows[j].dmAmount)
                std::swap(rows[i], rows[j]);
}

std::optional<MixTable> MixTableOf(const Simulation& sim, const AnimalGroupClass& group, const MixClass& mix)
{
    MixTable table;
    RunningSum dm;
    RunningSum dietShare;
    RunningSum cost;
    for (const FeedPtr& feed : mix.MixFeeds) {
        MixFeedRow row = FeedRow(sim, group, *feed);
        dm.add(row.dmAmount);
        dietShare.add(row.dietShare);
        cost.add(row.costPerAnimal);
        table.rows.push_back(std::move(row));
    }
    // The dry-matter amounts are plain floats, so this sum is always known and can be read
    // directly.
    table.totals.dmAmount = *dm.value();
    // This also stops an empty mix, whose total is 0, and a NaN total.
    if (!(table.totals.dmAmount > 0))
        return std::nullopt;
    table.totals.asFedAmount = AsFedTotal(group, mix.MixFeeds);
    table.totals.dietShare = dietShare.value();
    table.totals.costPerAnimal = cost.value();

    RunningSum per1000;
    RunningSum costPer1000;
    for (MixFeedRow& row : table.rows) {
        // This needs the as-fed total set just above, hence the second pass over the rows.
        PerThousand(row, table.totals.asFedAmount);
        per1000.add(row.per1000);
        costPer1000.add(row.costPer1000);
    }
    table.totals.per1000 = per1000.value();
    table.totals.costPer1000 = costPer1000.value();

    // The totals were summed in MixFeeds order; only now are the rows reordered for printing.
    OrderByDryMatter(table.rows);
    table.summary = SummaryOf(table.rows, table.totals, sim.LevelOne);
    return table;
}

} // namespace zorv::sections
