// What the group's animal type, breed type, breeding system and breeds decide
// in the model, worked out from their texts. The texts do not change during a
// run, and seldom between runs of one group: the run works the record out at
// its start, only when one of the texts differs from the last ones it was
// worked out from, and the stages read it (AnimalKindOf); a stage called on
// its own, outside a run, works it out itself each time.
#pragma once

#include "core/animal_group.h"
#include "model/breed_tables.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zorv {

struct ModelState;

// The animal types the model tells apart; any other text is Other.
enum class AnimalTypeKind : std::uint8_t {
    LactatingDairyCow,
    LactatingBeefCow,
    DryCow,
    ReplacementHeifer,
    GrowingFinishing,
    Other
};

// The breed types the model tells apart; any other text is Other.
enum class BreedTypeKind : std::uint8_t { Dairy, Beef, BeefXDairy, Other };

// The breed values of the group by its breeding system (BreedValue), none
// for a breeding system other than the three.
struct GroupBreedValues {
    std::optional<double> PeakMilk;
    std::optional<double> MilkFat;
    std::optional<double> MilkProtein;
    std::optional<double> PubertyWeightFactor;
    std::optional<double> NEmCoefficient;
    std::optional<double> LactatingNEmCoefficient;

    bool operator==(const GroupBreedValues&) const = default;
};

struct AnimalKind {
    AnimalTypeKind type = AnimalTypeKind::Other;
    BreedTypeKind breedType = BreedTypeKind::Other;
    std::optional<BreedingSystem> breedingSystem;
    bool cowInType = false;             // the animal type names a cow: "Cow" in its text
    bool holsteinBreed = false;         // Breed is "Holstein"
    bool milkingShorthornBreed = false; // Breed is "Milking Shorthorn"
    bool jerseyBreed = false;           // Breed is "Jersey"
    bool bosIndicusBlood = false;       // a breed of the system's is Bos indicus
    // The mineral balance is taken against the absorbed supply (MineralBalanceOnAbsorbedSupply).
    bool mineralBalanceOnAbsorbedSupply = false;
    GroupBreedValues breedValues;
    // The puberty weight factors of the parents and grandparents' breeds.
    float damPubertyFactor = 0, sirePubertyFactor = 0, granddamPubertyFactor = 0, grandsirePubertyFactor = 0;

    bool is(AnimalTypeKind t) const { return type == t; }
    bool dairyBreed() const { return breedType == BreedTypeKind::Dairy; }
    bool lactatingCow() const
    {
        return type == AnimalTypeKind::LactatingDairyCow || type == AnimalTypeKind::LactatingBeefCow;
    }
    bool growing() const
    {
        return type == AnimalTypeKind::ReplacementHeifer || type == AnimalTypeKind::GrowingFinishing;
    }

    static AnimalKind Of(const AnimalGroupClass& group);

    // Every value the same (the checked build compares a kept record with
    // the one worked out again; the tables' values hold no NaN and no -0).
    bool operator==(const AnimalKind&) const = default;
};

// The record of the group's texts, kept with the texts it was worked out
// from.
class RememberedAnimalKind {
  public:
    // The record for the group's texts: worked out again only when one of
    // them differs from the last ones.
    const AnimalKind& of(const AnimalGroupClass& group);

  private:
    bool known_ = false;
    std::string animalType_, breedType_, breedingSystem_, breed_, sireBreed_, damBreed_, grandsireBreed_,
        granddamBreed_;
    AnimalKind kind_;
};

// The record of the group for a stage: the run's while a run is on, worked
// out now otherwise.
const AnimalKind& AnimalKindOf(ModelState& m, const AnimalGroupClass& group);

// Holds the record of the group for the stages of one run, from its start
// (Of) until it is dropped.
class AnimalKindOfRun {
  public:
    static AnimalKindOfRun Of(ModelState& m, const AnimalGroupClass& group);
    ~AnimalKindOfRun();
    AnimalKindOfRun(const AnimalKindOfRun&) = delete;
    AnimalKindOfRun& operator=(const AnimalKindOfRun&) = delete;

  private:
    explicit AnimalKindOfRun(ModelState& m) : m_(m) {}
    ModelState& m_;
};

} // namespace zorv
