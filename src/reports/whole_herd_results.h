// The whole-herd results: herd totals and averages, the as-fed feed
// requirements by group and feed, and the per-group cost and excretion
// figures, computed from the stored model results of the groups of a herd
// report. The herd sections only format and print them.
//
// Units: per period means over each group's own feeding period DaysToFeed
// (the sections label it "yr"); arrays are indexed by position from 1, in
// the order of the groups and feeds passed to WholeHerdComp.
#pragma once

#include "core/result_array.h"

namespace zorv {

// The module name under which the whole-herd computations report errors.
inline constexpr const char* kWholeHerdModule = "WholeHerdComputations";

// The figures of one group alone (entry g of the per-group arrays).
struct GroupExcretionFigures {
    float GroupRationCostPerMilk = 0;     // $/kg milk
    float GroupRationCostPerGain = 0;     // $/kg gain, growing groups only
    float GroupPurchasedFeedFraction = 0; // of the DM fed
    float GroupHomeGrownFeedFraction = 0;
    float GroupPurchasedNFraction = 0; // of the nutrient's intake
    float GroupPurchasedPFraction = 0;
    float GroupPurchasedKFraction = 0;
    float GroupFarmProducedN = 0; // kg per period
    float GroupFarmProducedP = 0;
    float GroupFarmProducedK = 0;
    float GroupNInManureFraction = 0; // excreted share of the intake
    float GroupPInManureFraction = 0;
    float GroupKInManureFraction = 0;
    float GroupNExcretedPerMilk = 0; // g/kg milk
    float GroupPExcretedPerMilk = 0;
    float GroupKExcretedPerMilk = 0;
    float GroupNExcretedPerGain = 0; // g/kg gain
    float GroupPExcretedPerGain = 0;
    float GroupKExcretedPerGain = 0;
    float GroupNProducedPerExcreted = 0; // ratio
    float GroupPProducedPerExcreted = 0;
    float GroupKProducedPerExcreted = 0;
    float GroupNExcreted = 0; // kg per period
    float GroupNInUrine = 0;
    float GroupNInFeces = 0;
    float GroupNInProduct = 0;
    float GroupPExcreted = 0;
    float GroupPInUrine = 0;
    float GroupPInFeces = 0;
    float GroupPInProduct = 0;
    float GroupKExcreted = 0;
    float GroupKInUrine = 0;
    float GroupKInFeces = 0;
    float GroupKInProduct = 0;
    float GroupTotalManure = 0; // kg per period, wet
    float GroupFecalOutput = 0;
    float GroupUrineOutput = 0;
};

struct WholeHerdResults {
    // --- Herd figures without nutrients ---
    float HerdNumberOfAnimals = 0;            // head
    float HerdDailyMilkProduction = 0;        // kg/d
    float HerdAnnualMilkProduction = 0;       // kg per period
    float HerdAvgLactatingMilkProduction = 0; // kg/head/d, milk of every group over the lactating head
    float HerdAvgGrowingGain = 0;             // kg/head/d
    float HerdAvgShrunkBodyWeight = 0;        // kg
    float HerdMEBalanceAllGroups = 0;         // Mcal/head/d, weighted by head-days
    float HerdMERequiredAllGroups = 0;
    float HerdMEBalanceLactatingGroups = 0;
    float HerdMERequiredLactatingGroups = 0;
    float HerdPurchasedFeedDM = 0; // kg DM/d
    float HerdHomeGrownFeedDM = 0;
    float HerdDMFed = 0;
    float HerdHomeGrownFeedFraction = 0;
    float HerdPurchasedFeedFraction = 0;
    float HerdDailyRationCost = 0;   // $/d
    float HerdAnnualRationCost = 0;  // $ per period
    float HerdRationCostPerMilk = 0; // $/kg milk
    float HerdRationCostPerGain = 0; // $/kg gain of the growing groups
    float HerdTotalManure = 0;       // kg per period, wet
    float HerdFecalOutput = 0;
    float HerdUrineOutput = 0;

    // --- Herd nutrient figures: kg per period unless noted ---
    float HerdNExcreted = 0;
    float HerdPExcreted = 0;
    float HerdKExcreted = 0;
    float HerdNInUrine = 0;
    float HerdPInUrine = 0;
    float HerdKInUrine = 0;
    float HerdNInFeces = 0;
    float HerdPInFeces = 0;
    float HerdKInFeces = 0;
    float HerdNInProduct = 0;
    float HerdPInProduct = 0;
    float HerdKInProduct = 0;
    // Intake per head and day summed over the groups, unweighted: g for N,
    // kg for P and K.
    float HerdNIntakeSum = 0;
    float HerdPIntakeSum = 0;
    float HerdKIntakeSum = 0;
    float HerdPurchasedNFraction = 0;
    float HerdPurchasedPFraction = 0;
    float HerdPurchasedKFraction = 0;
    float HerdNEfficiency = 0; // in product ÷ (in product + excreted)
    float HerdPEfficiency = 0;
    float HerdKEfficiency = 0;
    float HerdFarmProducedN = 0;
    float HerdFarmProducedP = 0;
    float HerdFarmProducedK = 0;
    float HerdNExcretedLessFarmProduced = 0;
    float HerdPExcretedLessFarmProduced = 0;
    float HerdKExcretedLessFarmProduced = 0;

    // --- Feed requirements: metric tons as fed per feeding period ---
    // FeedRequirementByGroup(g)(f): group g, feed f.
    ResultArray<SingleArray> FeedRequirementByGroup;
    SingleArray GroupFeedRequirementTotal; // (g): the group's row
    SingleArray FeedRequirementTotal;      // (f): the feed's column
    float HerdFeedRequirementTotal = 0;

    // --- Per-group figures: GroupFigures(g) ---
    ResultArray<GroupExcretionFigures> GroupFigures;
};

} // namespace zorv
