// Where a group's nitrogen, phosphorus and potassium go, per head and day:
// the intake from all feeds and from purchased feeds, and the amounts
// excreted, in urine, in feces and retained in product, read from the
// group's stored model results. The herd figures and the per-group figures
// both start from here.
#pragma once

#include "core/animal_group.h"
#include "reports/whole_herd_results.h"

namespace zorv {

enum class HerdNutrient { N, P, K };
inline constexpr HerdNutrient kHerdNutrients[] = {HerdNutrient::N, HerdNutrient::P, HerdNutrient::K};

// Which product the figures count for a "Lactating Beef Cow" group: the herd
// figures leave its lactation out (the calf's milk stays in the herd), the
// group's own figures keep it.
enum class BeefCowProduct { LeaveOutLactation, Whole };

struct NutrientSources {
    // Intake: g for N, kg for P and K.
    double intake = 0;
    double purchasedIntake = 0;
    // Amounts leaving the animal or kept in product: g.
    double excreted = 0;
    double inUrine = 0;
    double inFeces = 0;
    double inProduct = 0;
};

NutrientSources GroupNutrientSources(const AnimalGroupClass& group, HerdNutrient nutrient,
                                     BeefCowProduct product);

// True when the nutrient's intake is held in grams (N); P and K intake is in
// kilograms.
inline bool IntakeInGrams(HerdNutrient nutrient)
{
    return nutrient == HerdNutrient::N;
}

// The kg of farm-produced (not purchased) nutrient fed to a group over its
// feeding period: (intake − purchased intake) × D × N, for N also ÷ 1000.
double FarmProducedKg(const NutrientSources& sources, double headDays, HerdNutrient nutrient);

// The animal classes of the herd figures, by the exact AnimalType text.
bool IsLactatingGroup(const AnimalGroupClass& group); // "Lactating Dairy Cow", "Lactating Beef Cow"
bool IsGrowingGroup(const AnimalGroupClass& group);   // "Replacement Heifer", "Growing/Finishing"

// The herd figures of one nutrient, by member.
struct HerdNutrientFields {
    float WholeHerdResults::*excreted;
    float WholeHerdResults::*inUrine;
    float WholeHerdResults::*inFeces;
    float WholeHerdResults::*inProduct;
    float WholeHerdResults::*intakeSum;
    float WholeHerdResults::*purchasedFraction;
    float WholeHerdResults::*efficiency;
    float WholeHerdResults::*farmProduced;
    float WholeHerdResults::*excretedLessFarmProduced;
};
const HerdNutrientFields& HerdFieldsOf(HerdNutrient nutrient);

// The per-group figures of one nutrient, by member.
struct GroupNutrientFields {
    float GroupExcretionFigures::*purchasedFraction;
    float GroupExcretionFigures::*farmProduced;
    float GroupExcretionFigures::*inManureFraction;
    float GroupExcretionFigures::*excretedPerMilk;
    float GroupExcretionFigures::*excretedPerGain;
    float GroupExcretionFigures::*producedPerExcreted;
    float GroupExcretionFigures::*excreted;
    float GroupExcretionFigures::*inUrine;
    float GroupExcretionFigures::*inFeces;
    float GroupExcretionFigures::*inProduct;
};
const GroupNutrientFields& GroupFieldsOf(HerdNutrient nutrient);

} // namespace zorv
