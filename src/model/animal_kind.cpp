/*
 * Builds the AnimalKind record from a group's texts and hands it to the model's stages.
 * AnimalKind::Of maps the animal type, breed type and breeding system texts to enums, checks the
 * breed against three names and for Bos indicus blood, and reads the breed tables.
 * RememberedAnimalKind::of keeps the eight texts it last saw and rebuilds the record only when one
 * of them differs. AnimalKindOfRun::Of stores that record in ModelState with AnimalKindHeld set,
 * and its destructor clears the flag, so AnimalKindOf returns the held record during a run and
 * builds a fresh one otherwise.
 */
#include "model/animal_kind.h"

#include "core/animal_group_texts.h"
#include "core/mineral_balance_supply.h"
#include "model/model_checks.h"
#include "model/model_state.h"

#include <string_view>

namespace zorv {
namespace {

// Comparisons are exact and case-sensitive; any text matching none of the five constants maps to
// Other.
AnimalTypeKind AnimalTypeKindOf(const std::string& text)
{
    if (text == kLactatingDairyCow)
        return AnimalTypeKind::LactatingDairyCow;
    if (text == kLactatingBeefCow)
        return AnimalTypeKind::LactatingBeefCow;
    if (text == kDryCow)
        return AnimalTypeKind::DryCow;
    if (text == kReplacementHeifer)
        return AnimalTypeKind::ReplacementHeifer;
    if (text == kGrowingFinishing)
        return AnimalTypeKind::GrowingFinishing;
    return AnimalTypeKind::Other;
}

BreedTypeKind BreedTypeKindOf(const std::string& text)
{
    if (text == kBreedTypeDairy)
        return BreedTypeKind::Dairy;
    if (text == kBreedTypeBeef)
        return BreedTypeKind::Beef;
    if (text == kBreedTypeBeefXDairy)
        return BreedTypeKind::BeefXDairy;
    return BreedTypeKind::Other;
}

// An animal type naming a cow ("Dry Cow", "Lactating Beef Cow").
constexpr std::string_view kCowInAnimalType = "Cow";

// With no recognised breeding system the answer is false. For a three-way cross only the sire,
// granddam and grandsire breeds are checked; the dam's breed is not.
bool HasBosIndicusBlood(const AnimalGroupClass& group, std::optional<BreedingSystem> system)
{
    if (!system)
        return false;
    switch (*system) {
    case BreedingSystem::Straightbred:
        return IsBosIndicusBreed(group.Breed);
    case BreedingSystem::TwoWayCross:
        return IsBosIndicusBreed(group.DamBreed) || IsBosIndicusBreed(group.SireBreed);
    case BreedingSystem::ThreeWayCross:
        return IsBosIndicusBreed(group.SireBreed) || IsBosIndicusBreed(group.GranddamBreed) ||
               IsBosIndicusBreed(group.GrandsireBreed);
    }
    return false;
}

// Copies `from` into `to`; false when it held the same text already.
bool Changed(std::string& to, const std::string& from)
{
    if (to == from)
        return false;
    to = from;
    return true;
}

} // namespace

AnimalKind AnimalKind::Of(const AnimalGroupClass& group)
{
    AnimalKind k;
    k.type = AnimalTypeKindOf(group.AnimalType);
    k.breedType = BreedTypeKindOf(group.BreedType);
    k.breedingSystem = BreedingSystemOf(group);
    // This is a substring test, so any animal type containing "Cow" anywhere sets the flag, and
    // the test is case-sensitive.
    k.cowInType = group.AnimalType.find(kCowInAnimalType) != std::string::npos;
    k.holsteinBreed = group.Breed == "Holstein";
    k.milkingShorthornBreed = group.Breed == "Milking Shorthorn";
    k.jerseyBreed = group.Breed == "Jersey";
    k.bosIndicusBlood = HasBosIndicusBlood(group, k.breedingSystem);
    k.mineralBalanceOnAbsorbedSupply = MineralBalanceOnAbsorbedSupply(group.BreedType, group.AnimalType);
    k.breedValues.PeakMilk = BreedValue(group, BreedPeakMilk);
    k.breedValues.MilkFat = BreedValue(group, BreedMilkFat);
    k.breedValues.MilkProtein = BreedValue(group, BreedMilkProtein);
    k.breedValues.PubertyWeightFactor = BreedValue(group, BreedPubertyWeightFactor);
    k.breedValues.NEmCoefficient = BreedValue(group, BreedNEmCoefficient);
    k.breedValues.LactatingNEmCoefficient = BreedValue(group, BreedLactatingNEmCoefficient);
    // These four factors are read whatever the breeding system; a breed missing from the table
    // gives 0.
    k.damPubertyFactor = BreedPubertyWeightFactor(group.DamBreed);
    k.sirePubertyFactor = BreedPubertyWeightFactor(group.SireBreed);
    k.granddamPubertyFactor = BreedPubertyWeightFactor(group.GranddamBreed);
    k.grandsirePubertyFactor = BreedPubertyWeightFactor(group.GrandsireBreed);
    return k;
}

// known_ starts false, so the first call always builds the record.
const AnimalKind& RememberedAnimalKind::of(const AnimalGroupClass& group)
{
    // Every text is compared (and copied when it changed), none skipped.
    bool changed = !known_;
    // The operator is |= rather than ||, so every Changed runs and each stored text is updated
    // even after an earlier mismatch. With || the later texts would stay stale, and a later call
    // could miss a change.
    changed |= Changed(animalType_, group.AnimalType);
    changed |= Changed(breedType_, group.BreedType);
    changed |= Changed(breedingSystem_, group.BreedingSystem);
    changed |= Changed(breed_, group.Breed);
    changed |= Changed(sireBreed_, group.SireBreed);
    changed |= Changed(damBreed_, group.DamBreed);
    changed |= Changed(grandsireBreed_, group.GrandsireBreed);
    changed |= Changed(granddamBreed_, group.GranddamBreed);
    if (changed) {
        // The texts are already updated at this point. Clearing known_ means that if Of throws,
        // the next call still rebuilds instead of returning the old kind_ as if it matched the new
        // texts.
        known_ = false;
        kind_ = AnimalKind::Of(group);
        known_ = true;
    }
    return kind_;
}

// Outside a run this rebuilds the record on each call and overwrites m.Kind. During a run it
// returns the held record, and a checked build rebuilds it and compares the two through
// CheckKeptValue.
const AnimalKind& AnimalKindOf(ModelState& m, const AnimalGroupClass& group)
{
    if (!m.AnimalKindHeld)
        m.Kind = AnimalKind::Of(group);
    else if constexpr (kModelChecks)
        CheckKeptValue(m.Kind == AnimalKind::Of(group), "the animal kind");
    return m.Kind;
}

AnimalKindOfRun AnimalKindOfRun::Of(ModelState& m, const AnimalGroupClass& group)
{
    // The flag is cleared first, so a throw from of leaves stages building their own record rather
    // than reading a half-set one.
    m.AnimalKindHeld = false;
    m.Kind = m.RememberedKind.of(group);
    m.AnimalKindHeld = true;
    // The copy is deleted, so this return relies on guaranteed prvalue elision. The object keeps a
    // reference to m, so m must outlive it.
    return AnimalKindOfRun(m);
}

AnimalKindOfRun::~AnimalKindOfRun()
{
    // Dropping the holder ends the run's record; later AnimalKindOf calls build the record
    // themselves.
    m_.AnimalKindHeld = false;
}

} // namespace zorv
