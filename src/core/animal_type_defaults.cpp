/*
 * Holds one row of standard inputs for each of the five animal types and copies the matching row
 * onto a group. SetDefaultsByAnimalType finds the row whose type text equals the given text
 * exactly, writes its fields, then writes the settings every type shares (breeding system,
 * additive, weather, hide, coat, activity figures). ApplyAnimalTypeDefaults calls it and then
 * derives the full body weight and the condition score the row leaves out. A text that matches no
 * row changes nothing in either function.
 */
#include "core/animal_type_defaults.h"

#include <array>
#include <optional>

namespace zorv {
namespace {

// One column of the defaults table; an empty optional leaves the field as it
// was.
struct TypeDefaults {
    const char* animalType;
    float age;
    const char* sex;
    float sbw;
    const char* breedType;
    std::int16_t daysPregnant;
    std::int16_t daysSinceCalving;
    float lactationNumber;
    float calvingInterval;
    float cbw;
    float ageAtFirstCalving;
    float mw;
    float rollingHerdAverage;
    float milkProduction;
    // Given only for the lactating beef cow (5); in every other row it stays empty and the group's
    // value is kept.
    std::optional<float> relativeMilkProduction;
    float milkFat;
    float milkProtein;
    float milkPrice;
    // Each row gives exactly one of cs5 and cs9: the three dairy types give cs5, the two beef
    // types cs9.
    std::optional<float> cs5;
    std::optional<float> cs9;
    const char* breed;
};

// Values follow TypeDefaults' field order; e.g. the dairy cow row holds daysPregnant 0,
// daysSinceCalving 94, lactationNumber 4, and its cs5 is 2.58 with no cs9.
constexpr std::array<TypeDefaults, 5> kTypes = {{
    {kLactatingDairyCow, 47, "Cow", 589, "Dairy", 0, 94, 4, 12.5f, 43, 22, 589, 9979, 37.65f, std::nullopt, 3.9f, 3,
     0.31f, 2.58f, std::nullopt, "Holstein"},
    {kDryCow, 45, "Cow", 657.7f, "Dairy", 276, 333, 4, 12.5f, 43, 22, 589, 9979, 37.65f, std::nullopt, 3.9f, 3, 0.31f,
     2.58f, std::nullopt, "Holstein"},
    {kReplacementHeifer, 17, "Heifer", 500, "Dairy", 160, 0, 0, 12.5f, 43, 22, 589, 9979, 0, std::nullopt, 0, 0,
     0.31f, 3, std::nullopt, "Holstein"},
    {kLactatingBeefCow, 62, "Cow", 612.3f, "Beef", 0, 50, 5, 12, 38.5f, 24, 612.3f, 0, 0, 5, 3.9f, 3, 0.31f,
     std::nullopt, 5, "Angus"},
    {kGrowingFinishing, 9, "Steer", 400, "Beef", 0, 0, 0, 12.5f, 38, 22, 567, 0, 0, std::nullopt, 0, 0, 0,
     std::nullopt, 5, "Angus"},
}};

} // namespace

void SetDefaultsByAnimalType(AnimalGroupClass& g, const std::string& animalType)
{
    for (const TypeDefaults& t : kTypes) {
        if (animalType != t.animalType)
            continue;
        g.AnimalType = t.animalType;
        g.Age = t.age;
        g.Sex = t.sex;
        g.SBW = t.sbw;
        g.BreedType = t.breedType;
        g.DaysPregnant = t.daysPregnant;
        g.DaysSinceCalving = t.daysSinceCalving;
        g.LactationNumber = t.lactationNumber;
        g.CalvingInterval = t.calvingInterval;
        g.CBW = t.cbw;
        g.AgeAtFirstCalving = t.ageAtFirstCalving;
        g.Grade = "Small Marbling, 28% Body Fat";
        g.MW = t.mw;
        g.RollingHerdAverage = t.rollingHerdAverage;
        g.MilkProduction = t.milkProduction;
        // An empty optional skips the assignment, so the group's earlier value survives.
        if (t.relativeMilkProduction)
            g.RelativeMilkProduction = *t.relativeMilkProduction;
        g.MilkFat = t.milkFat;
        g.MilkProtein = t.milkProtein;
        g.MilkPrice = t.milkPrice;
        // Only one of these two holds, so the other scale keeps the old animal's score until
        // ApplyAnimalTypeDefaults derives it.
        if (t.cs5)
            g.CS5 = *t.cs5;
        if (t.cs9)
            g.CS9 = *t.cs9;
        g.BreedingSystem = "Straightbred";
        g.Breed = t.breed;
        // All five breed fields take the row's breed, matching the "Straightbred" system set just
        // above.
        g.DamBreed = t.breed;
        g.SireBreed = t.breed;
        g.GranddamBreed = t.breed;
        g.GrandsireBreed = t.breed;
        g.Additive = "None";
        g.AddedFat = false;
        g.WindSpeed = 1.61f;
        g.PrevTemp = 15.56f;
        g.PrevRH = 40;
        g.Temp = 15.56f;
        g.RH = 40;
        g.HoursOfSunlight = 0;
        g.StormExposure = false;
        g.HairDepth = 0.64f;
        g.MudDepth = 0;
        g.Hide = "Thin";
        g.HairCoat = "No Mud";
        g.HeatStress = "None";
        g.MinNightTemp = 10;
        // The activity and the four figures below are the third entry of kActivities (15 hours, 9
        // changes, 1000 and 1), written for every type, beef ones included.
        g.Activity = "Large Free-Stalls, Close Parlor";
        g.TimeStanding = 15;
        g.BodyPositionChanges = 9;
        g.FlatDistanceWalked = 1000;
        g.SlopedDistanceWalked = 1;
        return;
    }
}

void ApplyAnimalTypeDefaults(AnimalGroupClass& g, const std::string& animalType)
{
    // The row is looked up again only to learn which condition scale it gave; an unmatched text
    // returns with the group untouched.
    for (const TypeDefaults& t : kTypes) {
        if (animalType != t.animalType)
            continue;
        SetDefaultsByAnimalType(g, animalType);
        // SetDefaultsByAnimalType never sets FBW, so without this the old animal's weight would
        // remain; e.g. the dairy cow's SBW 589 gives 589 / 0.96 ≈ 613.54.
        g.FBW = FullBodyWeight(g.SBW);
        // A row giving CS5 derives CS9 = (CS5 - 1) × 2 + 1, e.g. 2.58 gives 4.16; a row giving CS9
        // derives CS5, e.g. the beef cow's 5 gives 3.
        if (t.cs5)
            g.CS9 = static_cast<float>((static_cast<double>(g.CS5) - 1) * 2 + 1);
        else
            g.CS5 = static_cast<float>((static_cast<double>(g.CS9) - 1) / 2 + 1);
        return;
    }
}

} // namespace zorv
