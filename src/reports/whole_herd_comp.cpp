/*
 * Computes one whole-herd record from the groups' stored results. WholeHerdComp runs
 * WholeHerdAnalysis, FeedRequirements and GroupExcretionAnalysis in that order, each wrapped by
 * Trapped under kWholeHerdModule. Inside WholeHerdAnalysis the step order matters: AddTotals sets
 * the head count and daily milk that later steps divide by, and AddNutrients sets the excreted
 * totals that AddFarmProducedAndManure subtracts from. Sums are kept as floats and grown one group
 * at a time, and per-period figures weight each group by its head count times its own DaysToFeed.
 * Most averages and shares become 0 when their denominator is not positive.
 */
#include "reports/whole_herd_comp.h"

#include "core/program_error.h"
#include "reports/as_fed_total.h"
#include "reports/herd_nutrients.h"

#include <cstdint>

namespace zorv {

namespace {

// The sums are kept in single precision and grow group by group.
void Accumulate(float& sum, double term)
{
    // Each addition is done in double and rounded back to float, so the totals pick up float
    // rounding once per group.
    sum = static_cast<float>(sum + term);
}

// `numerator` ÷ `denominator` when the denominator is above 0, otherwise 0.
float ShareOrZero(double numerator, double denominator)
{
    // A negative denominator also gives 0; for example, a negative total gain of the growing
    // groups gives a cost per gain of 0.
    return denominator > 0 ? static_cast<float>(numerator / denominator) : 0.0f;
}

double HeadCount(const AnimalGroupClass& g)
{
    return g.NumberInGroup;
}

// N × D of a group, as a whole number.
std::int64_t HeadDays(const AnimalGroupClass& g)
{
    // The head count is widened to 64 bits before multiplying, so large groups and long periods
    // cannot overflow int32; 1000 head × 365 days gives 365000.
    return std::int64_t{g.NumberInGroup} * g.DaysToFeed;
}

// The three fields are reset first, so rerunning on the same record does not add to old totals.
// Annual milk of 100 head × 30 kg × 305 days is 915000 kg.
void AddTotals(const ReportGroups& groups, WholeHerdResults& herd)
{
    herd.HerdNumberOfAnimals = 0;
    herd.HerdDailyMilkProduction = 0;
    herd.HerdAnnualMilkProduction = 0;
    for (const AnimalGroupClass* g : groups) {
        Accumulate(herd.HerdNumberOfAnimals, HeadCount(*g));
        Accumulate(herd.HerdDailyMilkProduction, HeadCount(*g) * g->MilkProduction);
        Accumulate(herd.HerdAnnualMilkProduction, HeadCount(*g) * g->MilkProduction * g->DaysToFeed);
    }
}

// Sums of the ME balance and requirement weighted by head-days.
struct EnergySums {
    float balance = 0;
    float required = 0;
    std::int64_t headDays = 0;

    // Uses entry 0 of MEDiff_x and MEReq_x, weighted by head-days. With group A at 10 head × 100
    // days and a balance of 2, and group B at 20 × 50 and −1, the average is (2000 − 1000) ÷ 2000
    // = 0.5.
    void add(const AnimalGroupClass& g)
    {
        const double weight = static_cast<double>(HeadDays(g));
        Accumulate(balance, g.MEDiff_x(0) * weight);
        Accumulate(required, g.MEReq_x(0) * weight);
        headDays += HeadDays(g);
    }
    float averageBalance() const { return ShareOrZero(balance, static_cast<double>(headDays)); }
    float averageRequired() const { return ShareOrZero(required, static_cast<double>(headDays)); }
};

// Class counts and gain, plus herd-wide weight and energy sums, collected in a single pass.
struct ClassSums {
    std::int32_t lactatingHead = 0;
    std::int32_t growingHead = 0;
    float growingGain = 0; // Σ N × gain over the growing groups
    float weight = 0;      // Σ N × SBW
    EnergySums all;
    EnergySums lactating;
};

ClassSums AddClassesAndEnergy(const ReportGroups& groups)
{
    ClassSums sums;
    for (const AnimalGroupClass* g : groups) {
        // Lactating is tested first, so a group that is both lactating and growing is counted only
        // as lactating. Every group still adds to weight and to the all-groups energy sums.
        if (IsLactatingGroup(*g)) {
            sums.lactatingHead += g->NumberInGroup;
            sums.lactating.add(*g);
        } else if (IsGrowingGroup(*g)) {
            sums.growingHead += g->NumberInGroup;
            Accumulate(sums.growingGain, HeadCount(*g) * g->LWG);
        }
        Accumulate(sums.weight, HeadCount(*g) * g->SBW);
        sums.all.add(*g);
    }
    return sums;
}

void SetAverages(const ClassSums& sums, WholeHerdResults& herd)
{
    herd.HerdAvgLactatingMilkProduction = 0;
    herd.HerdMEBalanceLactatingGroups = 0;
    herd.HerdMERequiredLactatingGroups = 0;
    if (sums.lactatingHead > 0) {
        // Lactating averages are set only when there are lactating head and otherwise stay at the
        // 0 set just above.
        herd.HerdAvgLactatingMilkProduction =
            static_cast<float>(static_cast<double>(herd.HerdDailyMilkProduction) / sums.lactatingHead);
        herd.HerdMEBalanceLactatingGroups = sums.lactating.averageBalance();
        herd.HerdMERequiredLactatingGroups = sums.lactating.averageRequired();
    }
    herd.HerdAvgGrowingGain = sums.growingHead > 0 ? ShareOrZero(sums.growingGain, sums.growingHead) : 0.0f;
    // Divides by the head count that AddTotals must already have stored.
    herd.HerdAvgShrunkBodyWeight = ShareOrZero(sums.weight, herd.HerdNumberOfAnimals);
    // Head-days of 0 (no head or no feeding days) give averages of 0.
    herd.HerdMEBalanceAllGroups = sums.all.averageBalance();
    herd.HerdMERequiredAllGroups = sums.all.averageRequired();
}

// growingGain is Σ N × LWG from ClassSums, so the cost per gain is the herd's daily cost over the
// growing groups' daily gain.
void AddFeedAndCost(const ReportGroups& groups, float growingGain, WholeHerdResults& herd)
{
    herd.HerdPurchasedFeedDM = 0;
    herd.HerdHomeGrownFeedDM = 0;
    herd.HerdDMFed = 0;
    herd.HerdDailyRationCost = 0;
    herd.HerdAnnualRationCost = 0;
    for (const AnimalGroupClass* g : groups) {
        Accumulate(herd.HerdPurchasedFeedDM, g->TotalGroupPurchasedFeed);
        Accumulate(herd.HerdHomeGrownFeedDM, g->TotalGroupHomeGrownFeed);
        Accumulate(herd.HerdDMFed, g->TotalGroupDMFed);
        Accumulate(herd.HerdDailyRationCost, g->TotalRationCost);
        // Cast to double before multiplying by the days, as the other per-period terms are.
        Accumulate(herd.HerdAnnualRationCost, static_cast<double>(g->TotalRationCost) * g->DaysToFeed);
    }
    herd.HerdHomeGrownFeedFraction = ShareOrZero(herd.HerdHomeGrownFeedDM, herd.HerdDMFed);
    herd.HerdPurchasedFeedFraction = ShareOrZero(herd.HerdPurchasedFeedDM, herd.HerdDMFed);
    herd.HerdRationCostPerMilk = ShareOrZero(herd.HerdDailyRationCost, herd.HerdDailyMilkProduction);
    herd.HerdRationCostPerGain = ShareOrZero(herd.HerdDailyRationCost, growingGain);
}

// Every field of one nutrient is reached through the member pointers from HerdFieldsOf. Intake is
// summed per head and day without weighting; excretion, urine, feces and product are weighted by
// head-days and divided by 1000 to give kilograms. The purchased share uses a local sum, and these
// sources leave out beef-cow lactation.
void AddNutrients(const ReportGroups& groups, WholeHerdResults& herd)
{
    for (const HerdNutrient nutrient : kHerdNutrients) {
        const HerdNutrientFields& f = HerdFieldsOf(nutrient);
        float purchasedSum = 0;
        herd.*f.intakeSum = 0;
        herd.*f.excreted = 0;
        herd.*f.inUrine = 0;
        herd.*f.inFeces = 0;
        herd.*f.inProduct = 0;
        for (const AnimalGroupClass* g : groups) {
            const NutrientSources s = GroupNutrientSources(*g, nutrient, BeefCowProduct::LeaveOutLactation);
            const double headDays = static_cast<double>(HeadDays(*g));
            Accumulate(herd.*f.intakeSum, s.intake);
            Accumulate(purchasedSum, s.purchasedIntake);
            Accumulate(herd.*f.excreted, s.excreted * headDays / 1000);
            Accumulate(herd.*f.inUrine, s.inUrine * headDays / 1000);
            Accumulate(herd.*f.inFeces, s.inFeces * headDays / 1000);
            Accumulate(herd.*f.inProduct, s.inProduct * headDays / 1000);
        }
        herd.*f.purchasedFraction = ShareOrZero(purchasedSum, herd.*f.intakeSum);
        // For 30 kg in product and 70 kg excreted, the efficiency is 30 ÷ 100 = 0.3.
        herd.*f.efficiency = ShareOrZero(herd.*f.inProduct, static_cast<double>(herd.*f.inProduct) + herd.*f.excreted);
    }
}

// Every nutrient's farm-produced field is zeroed before the group loop because it accumulates
// across groups.
void AddFarmProducedAndManure(const ReportGroups& groups, WholeHerdResults& herd)
{
    herd.HerdTotalManure = 0;
    herd.HerdFecalOutput = 0;
    herd.HerdUrineOutput = 0;
    for (const HerdNutrient nutrient : kHerdNutrients)
        herd.*HerdFieldsOf(nutrient).farmProduced = 0;
    for (const AnimalGroupClass* g : groups) {
        const double headDays = static_cast<double>(HeadDays(*g));
        for (const HerdNutrient nutrient : kHerdNutrients) {
            const NutrientSources s = GroupNutrientSources(*g, nutrient, BeefCowProduct::LeaveOutLactation);
            Accumulate(herd.*HerdFieldsOf(nutrient).farmProduced, FarmProducedKg(s, headDays, nutrient));
        }
        // Wet manure per head and day is multiplied by head-days and is not divided by 1000.
        Accumulate(herd.HerdTotalManure, g->TotalManure * headDays);
        Accumulate(herd.HerdFecalOutput, g->TotalFecalOutput * headDays);
        Accumulate(herd.HerdUrineOutput, g->TotalUrineOutput * headDays);
    }
    for (const HerdNutrient nutrient : kHerdNutrients) {
        const HerdNutrientFields& f = HerdFieldsOf(nutrient);
        // Subtracted in double; the result can be negative when the farm-produced amount exceeds
        // the excreted amount.
        herd.*f.excretedLessFarmProduced =
            static_cast<float>(static_cast<double>(herd.*f.excreted) - herd.*f.farmProduced);
    }
}

} // namespace

void WholeHerdAnalysis(const ReportGroups& groups, WholeHerdResults& herd)
{
    // Each step overwrites only its own fields, but later steps read totals that earlier ones
    // store.
    Trapped(kWholeHerdModule, "WholeHerdAnalysis", [&] {
        AddTotals(groups, herd);
        const ClassSums sums = AddClassesAndEnergy(groups);
        SetAverages(sums, herd);
        AddFeedAndCost(groups, sums.growingGain, herd);
        AddNutrients(groups, herd);
        AddFarmProducedAndManure(groups, herd);
    });
}

void FeedRequirements(const ReportGroups& groups, const FeedCollection& feeds, WholeHerdResults& herd)
{
    Trapped(kWholeHerdModule, "FeedRequirements", [&] {
        // Arrays are indexed from 1, so group g is groups[g − 1].
        const int groupCount = static_cast<int>(groups.size());
        const int feedCount = feeds.size();
        herd.FeedRequirementByGroup.reset(1, groupCount);
        herd.GroupFeedRequirementTotal.reset(1, groupCount);
        herd.FeedRequirementTotal.reset(1, feedCount);
        for (int g = 1; g <= groupCount; ++g) {
            const AnimalGroupClass& group = *groups[static_cast<std::size_t>(g - 1)];
            SingleArray& row = herd.FeedRequirementByGroup(g);
            row.reset(1, feedCount);
            for (int f = 1; f <= feedCount; ++f) {
                const FeedClass& feed = *feeds.at(f);
                // Nothing is written for a feed whose DM is not above 0, so its entry keeps
                // whatever reset gave it. At 50 % DM, 100 head eating 10 kg DM over 200 days gives
                // 2 × 1000 ÷ 1000 × 200 = 400 t.
                if (feed.DM > 0) {
                    // kg DM per head and day → kg as fed → the group's period → metric tons.
                    row(f) = static_cast<float>(1 / (feed.DM / 100.0) *
                                                (HeadCount(group) * QuantityFed(group, feed.FeedName)) / 1000 *
                                                group.DaysToFeed);
                }
                // The group's row total grows as each feed is filled in.
                Accumulate(herd.GroupFeedRequirementTotal(g), row(f));
            }
        }
        herd.HerdFeedRequirementTotal = 0;
        // Column totals are summed only after every row is complete; the herd total is the sum of
        // the columns.
        for (int f = 1; f <= feedCount; ++f) {
            for (int g = 1; g <= groupCount; ++g)
                Accumulate(herd.FeedRequirementTotal(f), herd.FeedRequirementByGroup(g)(f));
            Accumulate(herd.HerdFeedRequirementTotal, herd.FeedRequirementTotal(f));
        }
    });
}

// Unlike the herd sums, these sources use BeefCowProduct::Whole. Any figure whose guard fails
// keeps its default of 0.
GroupExcretionFigures GroupFiguresOf(const AnimalGroupClass& g)
{
    GroupExcretionFigures figures;
    const double head = HeadCount(g);
    const double headDays = static_cast<double>(HeadDays(g));
    const double milk = g.MilkProduction;
    const double gain = g.LWG;
    if (milk > 0 && head > 0)
        figures.GroupRationCostPerMilk = static_cast<float>(g.GroupRationCost / (head * milk));
    // A growing group that loses weight has a negative cost per kg of gain.
    if (IsGrowingGroup(g) && gain != 0 && head > 0)
        figures.GroupRationCostPerGain = static_cast<float>(g.GroupRationCost / (head * gain));
    figures.GroupPurchasedFeedFraction = ShareOrZero(g.TotalGroupPurchasedFeed, g.TotalGroupDMFed);
    figures.GroupHomeGrownFeedFraction = ShareOrZero(g.TotalGroupHomeGrownFeed, g.TotalGroupDMFed);

    for (const HerdNutrient nutrient : kHerdNutrients) {
        const GroupNutrientFields& f = GroupFieldsOf(nutrient);
        const NutrientSources s = GroupNutrientSources(g, nutrient, BeefCowProduct::Whole);
        figures.*f.purchasedFraction = ShareOrZero(s.purchasedIntake, s.intake);
        figures.*f.farmProduced = static_cast<float>(FarmProducedKg(s, headDays, nutrient));
        // Excretion is in grams; P and K intake in kilograms.
        if (s.intake > 0)
            figures.*f.inManureFraction =
                static_cast<float>(IntakeInGrams(nutrient) ? s.excreted / s.intake : s.excreted / (s.intake * 1000));
        // Per-milk and per-gain figures use excretion per head and day in grams.
        if (milk > 0)
            figures.*f.excretedPerMilk = static_cast<float>(s.excreted / milk);
        if (gain > 0)
            figures.*f.excretedPerGain = static_cast<float>(s.excreted / gain);
        // Product per unit excreted, both per head and day; 0 when nothing is excreted.
        figures.*f.producedPerExcreted = ShareOrZero(s.inProduct, s.excreted);
        // Grams per head and day × head × days ÷ 1000 gives kilograms per period.
        figures.*f.excreted = static_cast<float>(s.excreted * head * g.DaysToFeed / 1000);
        figures.*f.inUrine = static_cast<float>(s.inUrine * head * g.DaysToFeed / 1000);
        figures.*f.inFeces = static_cast<float>(s.inFeces * head * g.DaysToFeed / 1000);
        figures.*f.inProduct = static_cast<float>(s.inProduct * head * g.DaysToFeed / 1000);
    }
    // Wet kilograms per period, with no gram conversion.
    figures.GroupTotalManure = static_cast<float>(head * g.TotalManure * g.DaysToFeed);
    figures.GroupFecalOutput = static_cast<float>(head * g.TotalFecalOutput * g.DaysToFeed);
    figures.GroupUrineOutput = static_cast<float>(head * g.TotalUrineOutput * g.DaysToFeed);
    return figures;
}

void GroupExcretionAnalysis(const ReportGroups& groups, WholeHerdResults& herd)
{
    Trapped(kWholeHerdModule, "GroupExcretionAnalysis", [&] {
        // Sized to the group count and filled in the groups' order, from index 1.
        herd.GroupFigures.reset(1, static_cast<int>(groups.size()));
        for (std::size_t g = 0; g < groups.size(); ++g)
            herd.GroupFigures(static_cast<int>(g) + 1) = GroupFiguresOf(*groups[g]);
    });
}

WholeHerdResults WholeHerdComp(const ReportGroups& groups, const FeedCollection& feeds)
{
    // The record is built inside the Trapped callable, and the three steps fill it in order.
    return Trapped(kWholeHerdModule, "WholeHerdComp", [&] {
        WholeHerdResults herd;
        WholeHerdAnalysis(groups, herd);
        FeedRequirements(groups, feeds, herd);
        GroupExcretionAnalysis(groups, herd);
        return herd;
    });
}

} // namespace zorv
