/*
 * Reads a group's stored model results into per-head daily N, P and K flows, and maps each
 * nutrient to its herd and group result fields. GroupNutrientSources chooses the reading by
 * nutrient: N comes from its own totals, and P and K come from the shared mineral arrays at their
 * element index, with intake, purchased intake and excretion filled per nutrient. FarmProducedKg
 * scales one group's flows over its head-days. HerdFieldsOf and GroupFieldsOf return member
 * pointers indexed by the HerdNutrient value, so both tables must keep the N, P, K order of the
 * enum.
 */
#include "reports/herd_nutrients.h"

#include "core/animal_group_texts.h"
#include "reports/stored_results.h"

namespace zorv {

namespace {

// Elements of the mineral arrays.
constexpr int kPhosphorus = 1;
constexpr int kPotassium = 3;

NutrientSources NitrogenSources(const AnimalGroupClass& g, bool leaveOutLactation)
{
    NutrientSources s;
    s.intake = g.N_Feed_Total;
    s.purchasedIntake = g.Purchased_N_Feed_Total;
    s.excreted = g.Total_N_Excretion;
    s.inUrine = g.Total_Urinary_N;
    s.inFeces = g.Total_Fecal_N;
    // Product is the total retained less the maintenance retention, worked in double. For a
    // lactating beef cow with lactation left out, the lactation N is taken off as well.
    s.inProduct = static_cast<double>(g.Total_N_Retained) - g.Maintenance_N_Retained;
    if (leaveOutLactation)
        s.inProduct -= g.Lactation_N_Retained;
    return s;
}

// P and K share the mineral arrays; only their excreted total comes from
// different results.
NutrientSources MineralSources(const AnimalGroupClass& g, int element, bool leaveOutLactation)
{
    NutrientSources s;
    // Urine holds both the excess and the regular urinary amounts of the element, summed in
    // double.
    s.inUrine = static_cast<double>(g.MinExcessUrinary_x(element)) + g.MinUrinary_x(element);
    // The beef scheme keeps the Ca and P maintenance (the endogenous loss,
    // which leaves in the feces) as its own part instead of the fecal and
    // urinary losses of the dairy scheme; each scheme leaves the other at 0.
    s.inFeces = static_cast<double>(g.MinFeedFecal_x(element)) + g.MinFecal_x(element) +
                StoredResultOrZero(g.MinMaint_x, element);
    // Growth and pregnancy always count toward product, and lactation joins them unless it is left
    // out, matching the N rule.
    s.inProduct = static_cast<double>(g.MinGrowth_x(element)) + g.MinPregnancy_x(element);
    if (!leaveOutLactation)
        s.inProduct += g.MinLactation_x(element);
    return s;
}

} // namespace

bool IsLactatingGroup(const AnimalGroupClass& group)
{
    return group.AnimalType == kLactatingDairyCow || group.AnimalType == kLactatingBeefCow;
}

bool IsGrowingGroup(const AnimalGroupClass& group)
{
    return group.AnimalType == kReplacementHeifer || group.AnimalType == kGrowingFinishing;
}

NutrientSources GroupNutrientSources(const AnimalGroupClass& group, HerdNutrient nutrient,
                                     BeefCowProduct product)
{
    // Only a "Lactating Beef Cow" group can leave lactation out; a dairy cow's lactation counts
    // whatever product asks.
    const bool leaveOutLactation =
        product == BeefCowProduct::LeaveOutLactation && group.AnimalType == kLactatingBeefCow;
    switch (nutrient) {
    case HerdNutrient::N:
        return NitrogenSources(group, leaveOutLactation);
    case HerdNutrient::P: {
        NutrientSources s = MineralSources(group, kPhosphorus, leaveOutLactation);
        s.intake = group.P_Feed_Total;
        s.purchasedIntake = group.Purchased_P_Feed_Total;
        s.excreted = group.P_Manure;
        // For P, excretion is taken from the P_Manure result, while K below reads its mineral
        // excretion array.
        return s;
    }
    case HerdNutrient::K: {
        NutrientSources s = MineralSources(group, kPotassium, leaveOutLactation);
        s.intake = group.K_Feed_Total;
        s.purchasedIntake = group.Purchased_K_Feed_Total;
        s.excreted = group.MinExcretion_x(kPotassium);
        return s;
    }
    }
    // Reached only for a value outside the enum, which gives all zeros.
    return {};
}

double FarmProducedKg(const NutrientSources& sources, double headDays, HerdNutrient nutrient)
{
    // Example: N intake 500 g and purchased 200 g over 1,000 head-days gives 300,000 g, which ÷
    // 1000 = 300 kg. P and K intake is already in kg and is not divided.
    const double amount = (sources.intake - sources.purchasedIntake) * headDays;
    return IntakeInGrams(nutrient) ? amount / 1000 : amount;
}

const HerdNutrientFields& HerdFieldsOf(HerdNutrient nutrient)
{
    using W = WholeHerdResults;
    // The rows follow the enum order N, P, K, and the enum's integer value picks the row, so a new
    // nutrient needs a row at the same position. The table is built at compile time and lives for
    // the program's lifetime, so the returned reference stays valid.
    static constexpr HerdNutrientFields kFields[] = {
        {&W::HerdNExcreted, &W::HerdNInUrine, &W::HerdNInFeces, &W::HerdNInProduct, &W::HerdNIntakeSum,
         &W::HerdPurchasedNFraction, &W::HerdNEfficiency, &W::HerdFarmProducedN,
         &W::HerdNExcretedLessFarmProduced},
        {&W::HerdPExcreted, &W::HerdPInUrine, &W::HerdPInFeces, &W::HerdPInProduct, &W::HerdPIntakeSum,
         &W::HerdPurchasedPFraction, &W::HerdPEfficiency, &W::HerdFarmProducedP,
         &W::HerdPExcretedLessFarmProduced},
        {&W::HerdKExcreted, &W::HerdKInUrine, &W::HerdKInFeces, &W::HerdKInProduct, &W::HerdKIntakeSum,
         &W::HerdPurchasedKFraction, &W::HerdKEfficiency, &W::HerdFarmProducedK,
         &W::HerdKExcretedLessFarmProduced},
    };
    // A value outside the three enumerators would index past the table.
    return kFields[static_cast<int>(nutrient)];
}

const GroupNutrientFields& GroupFieldsOf(HerdNutrient nutrient)
{
    using G = GroupExcretionFigures;
    // Same layout rule as the herd table: one row per nutrient in N, P, K order, each listing the
    // group figure members in the struct's field order.
    static constexpr GroupNutrientFields kFields[] = {
        {&G::GroupPurchasedNFraction, &G::GroupFarmProducedN, &G::GroupNInManureFraction,
         &G::GroupNExcretedPerMilk, &G::GroupNExcretedPerGain, &G::GroupNProducedPerExcreted, &G::GroupNExcreted,
         &G::GroupNInUrine, &G::GroupNInFeces, &G::GroupNInProduct},
        {&G::GroupPurchasedPFraction, &G::GroupFarmProducedP, &G::GroupPInManureFraction,
         &G::GroupPExcretedPerMilk, &G::GroupPExcretedPerGain, &G::GroupPProducedPerExcreted, &G::GroupPExcreted,
         &G::GroupPInUrine, &G::GroupPInFeces, &G::GroupPInProduct},
        {&G::GroupPurchasedKFraction, &G::GroupFarmProducedK, &G::GroupKInManureFraction,
         &G::GroupKExcretedPerMilk, &G::GroupKExcretedPerGain, &G::GroupKProducedPerExcreted, &G::GroupKExcreted,
         &G::GroupKInUrine, &G::GroupKInFeces, &G::GroupKInProduct},
    };
    // The returned reference points into the static table and stays valid for the program's
    // lifetime.
    return kFields[static_cast<int>(nutrient)];
}

} // namespace zorv
