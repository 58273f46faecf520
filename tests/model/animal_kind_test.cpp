// What the group's animal type, breed type, breeding system and breeds decide
// in the model: read from the texts exactly as they are written, worked out
// once at the start of a run, and by a stage called on its own each time.
#include "core/animal_group_texts.h"
#include "model/animal_kind.h"
#include "model/breed_tables.h"
#include "model/diet_summary.h"
#include "model/model_checks.h"
#include "model/nutrition_model.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::AddFeed;
using testing::MakeLactatingHolstein;

TEST(AnimalKind, TheTextsAreReadExactly)
{
    struct Case {
        const char* animalType;
        const char* breedType;
        AnimalTypeKind type;
        BreedTypeKind breed;
        bool lactatingCow, growing, cowInType;
    };
    using A = AnimalTypeKind;
    using B = BreedTypeKind;
    const Case cases[] = {
        {kLactatingDairyCow, kBreedTypeDairy, A::LactatingDairyCow, B::Dairy, true, false, true},
        {kLactatingBeefCow, kBreedTypeBeef, A::LactatingBeefCow, B::Beef, true, false, true},
        {kDryCow, kBreedTypeBeefXDairy, A::DryCow, B::BeefXDairy, false, false, true},
        {kReplacementHeifer, kBreedTypeDairy, A::ReplacementHeifer, B::Dairy, false, true, false},
        {kGrowingFinishing, kBreedTypeBeef, A::GrowingFinishing, B::Beef, false, true, false},
        // Another letter case or a blank makes another text; "Cow" is still found in it.
        {"lactating dairy cow", "dairy", A::Other, B::Other, false, false, false},
        {"Dry Cow ", "Beef x dairy", A::Other, B::Other, false, false, true},
        {"", "", A::Other, B::Other, false, false, false},
    };
    for (const Case& c : cases) {
        AnimalGroupClass g;
        g.AnimalType = c.animalType;
        g.BreedType = c.breedType;
        const AnimalKind kind = AnimalKind::Of(g);
        EXPECT_EQ(kind.type, c.type) << c.animalType;
        EXPECT_EQ(kind.breedType, c.breed) << c.breedType;
        EXPECT_EQ(kind.lactatingCow(), c.lactatingCow) << c.animalType;
        EXPECT_EQ(kind.growing(), c.growing) << c.animalType;
        EXPECT_EQ(kind.cowInType, c.cowInType) << c.animalType;
        EXPECT_EQ(kind.dairyBreed(), c.breed == B::Dairy) << c.breedType;
    }
}

TEST(AnimalKind, BreedValuesFollowTheBreedingSystem)
{
    AnimalGroupClass g;
    g.Breed = "Jersey";
    g.SireBreed = "Brahman";
    g.DamBreed = "Holstein";
    g.GrandsireBreed = "Angus";
    g.GranddamBreed = "Gir";
    // Jersey peaks at 34 kg; a 2-way cross at (8 + 43) / 2 = 25.5; a 3-way
    // cross at (8 + 10) / 4 + 8 / 2 = 8.5. Brahman blood counts in the
    // crosses, none in the straightbred Jersey; Gir counts in the 3-way cross.
    struct Case {
        const char* system;
        std::optional<double> peakMilk;
        bool bosIndicus;
    };
    const Case cases[] = {{kStraightbred, 34.0, false},
                          {kTwoWayCross, 25.5, true},
                          {kThreeWayCross, 8.5, true},
                          {"straightbred", std::nullopt, false}};
    for (const Case& c : cases) {
        g.BreedingSystem = c.system;
        const AnimalKind kind = AnimalKind::Of(g);
        EXPECT_EQ(kind.breedValues.PeakMilk, c.peakMilk) << c.system;
        EXPECT_EQ(kind.bosIndicusBlood, c.bosIndicus) << c.system;
        EXPECT_EQ(kind.breedValues.MilkFat, BreedValue(g, BreedMilkFat)) << c.system;
        EXPECT_EQ(kind.breedValues.MilkProtein, BreedValue(g, BreedMilkProtein)) << c.system;
        EXPECT_EQ(kind.breedValues.PubertyWeightFactor, BreedValue(g, BreedPubertyWeightFactor)) << c.system;
        EXPECT_EQ(kind.breedValues.NEmCoefficient, BreedValue(g, BreedNEmCoefficient)) << c.system;
        EXPECT_EQ(kind.breedValues.LactatingNEmCoefficient, BreedValue(g, BreedLactatingNEmCoefficient))
            << c.system;
    }
    EXPECT_EQ(AnimalKind::Of(g).sirePubertyFactor, 0.62f);     // Brahman
    EXPECT_EQ(AnimalKind::Of(g).granddamPubertyFactor, 0.65f); // Gir
}

TEST(AnimalKind, TheRecordOfTheLastTextsIsWorkedOutAgainWhenOneOfThemChanges)
{
    using Text = std::string AnimalGroupClass::*;
    struct Case {
        Text text;
        const char* value;
    };
    const Case cases[] = {
        {&AnimalGroupClass::AnimalType, kDryCow},
        {&AnimalGroupClass::BreedType, kBreedTypeBeef},
        {&AnimalGroupClass::BreedingSystem, kTwoWayCross},
        {&AnimalGroupClass::Breed, "Jersey"},
        {&AnimalGroupClass::SireBreed, "Gir"},
        {&AnimalGroupClass::DamBreed, "Nellore"},
        {&AnimalGroupClass::GrandsireBreed, "Brahman"},
        {&AnimalGroupClass::GranddamBreed, "Sahiwal"},
    };
    AnimalGroupClass g;
    MakeLactatingHolstein(g);
    RememberedAnimalKind remembered;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        remembered.of(g);
        g.*c.text = c.value;
        const AnimalKind& kind = remembered.of(g);
        const AnimalKind expected = AnimalKind::Of(g);
        EXPECT_EQ(kind.type, expected.type);
        EXPECT_EQ(kind.breedType, expected.breedType);
        EXPECT_EQ(kind.breedingSystem, expected.breedingSystem);
        EXPECT_EQ(kind.bosIndicusBlood, expected.bosIndicusBlood);
        EXPECT_EQ(kind.breedValues.PeakMilk, expected.breedValues.PeakMilk);
        EXPECT_EQ(kind.breedValues.NEmCoefficient, expected.breedValues.NEmCoefficient);
        EXPECT_EQ(kind.damPubertyFactor, expected.damPubertyFactor);
        EXPECT_EQ(kind.grandsirePubertyFactor, expected.grandsirePubertyFactor);
    }
    // The last case: a 2-way cross of a Gir sire and a Nellore dam.
    EXPECT_TRUE(remembered.of(g).bosIndicusBlood);
    EXPECT_EQ(remembered.of(g).type, AnimalTypeKind::DryCow);
}

class AnimalKindOfARun : public ::testing::Test {
  protected:
    void SetUp() override
    {
        AddFeed(feeds, "Hay")->NDF = 50;
        MakeLactatingHolstein(group);
        group.QtyFed.add("Hay", 20);
        group.TotalDMFed = 20;
    }

    FeedCollection feeds;
    AnimalGroupClass group;
    ModelState m;
};

TEST_F(AnimalKindOfARun, AStageOnItsOwnReadsTheGroupAsItIsNow)
{
    RunNutritionModel(m, group, feeds, ModelEnvironment{}, ModelOptions{}, ModelSettings{});
    EXPECT_FALSE(m.AnimalKindHeld);
    EXPECT_EQ(m.NDFReq, ToSingle(20 * 0.28)); // a lactating cow: 28 % of the dry matter

    // A dry Jersey cow: 35 % of the dry matter in NDF; the Jersey peak, 34 kg.
    group.AnimalType = kDryCow;
    group.Breed = "Jersey";
    m.ModelResults.clear();
    ComputeLactationRequirements(m, group, feeds);
    EXPECT_EQ(m.PKYD, 34);
    ComputeFibreAndEnergySummary(m, group, /*computeOnly=*/true);
    EXPECT_EQ(m.NDFReq, ToSingle(20 * 0.35));
}

TEST_F(AnimalKindOfARun, ARunReadsTheTextsOnceAtItsStart)
{
    if (kModelChecks)
        GTEST_SKIP() << "the checked build fails a run that changes its breed (model_checks_test)";
    // Pregnancy runs before lactation: a breed it changes is not the one the
    // run goes on with, so the Holstein peak of 43 kg stays.
    ModelProcedures p;
    p.PregnancyRequirements = [](ModelState& state, AnimalGroupClass& g, const FeedCollection& f) {
        EXPECT_TRUE(state.AnimalKindHeld);
        ComputePregnancyRequirements(state, g, f);
        g.Breed = "Jersey";
    };
    RunNutritionModel(m, group, feeds, ModelEnvironment{}, ModelOptions{}, ModelSettings{}, p);
    EXPECT_EQ(m.PKYD, 43);

    // The next run reads the Jersey.
    RunNutritionModel(m, group, feeds, ModelEnvironment{}, ModelOptions{}, ModelSettings{});
    EXPECT_EQ(m.PKYD, 34);
}

TEST_F(AnimalKindOfARun, ARunThatFailsLeavesNoRecordBehind)
{
    ModelProcedures p;
    p.TargetWeights = [](ModelState&, AnimalGroupClass&, const FeedCollection&) {
        throw ProgramError(ErrorNumber::Overflow);
    };
    EXPECT_THROW(RunNutritionModel(m, group, feeds, ModelEnvironment{}, ModelOptions{}, ModelSettings{}, p),
                 ProgramError);
    EXPECT_FALSE(m.AnimalKindHeld);
    group.Breed = "Jersey";
    m.ModelResults.clear();
    ComputeLactationRequirements(m, group, feeds);
    EXPECT_EQ(m.PKYD, 34);
}

} // namespace
} // namespace zorv
