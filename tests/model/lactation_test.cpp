/*
 * Tests the lactation step and the breed tables. Each case builds an animal group, clears the
 * model's results and runs ComputeLactationRequirements with no feeds. It then checks the peak
 * yield, the adjusted peak, the milk yield, the energy and protein for milk, PCM, and what is
 * written back to the group or published. The later tests cover the edge cases: the day of
 * calving, dry cows, animals that are not cows, unknown breeding systems, a zero utilisation
 * setting, and exact matching of breed names.
 */
#include "core/simulation.h"
#include "model/breed_tables.h"
#include "model/model_procedures.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

AnimalGroupClass BeefCow(const char* breed, float relativeMilk, float ageMonths, std::int16_t daysSinceCalving)
{
    AnimalGroupClass g;
    g.AnimalType = "Lactating Beef Cow";
    g.Sex = "Cow";
    g.BreedingSystem = "Straightbred";
    g.Breed = breed;
    g.RelativeMilkProduction = relativeMilk;
    g.Age = ageMonths;
    g.DaysSinceCalving = daysSinceCalving;
    g.MilkProduction = 99; // replaced by the prediction
    return g;
}

// ModelResults is cleared first so that the size checks count only what this call publishes.
void RunLactation(ModelState& m, AnimalGroupClass& g)
{
    m.ModelResults.clear();
    ComputeLactationRequirements(m, g, FeedCollection{});
}

// Holds one group together with the six values the lactation step is expected to store for it.
struct LactationCase {
    const char* name;
    AnimalGroupClass group;
    float pkyd, pkydAdj, milkYield, meLact, mpLact, pcm;
};

TEST(Lactation, WorkedTable)
{
    // Breed is left empty because a 3-way cross takes its values from the sire, granddam and
    // grandsire breeds.
    AnimalGroupClass cross = BeefCow("", 5, 60, 120);
    cross.BreedingSystem = "3-Way Cross";
    cross.SireBreed = "Simmental";
    cross.GranddamBreed = "Hereford";
    cross.GrandsireBreed = "Angus";
    // No age or days since calving are set: for a dairy cow the entered MilkProduction of 35 is
    // used as the yield.
    AnimalGroupClass holstein;
    holstein.AnimalType = "Lactating Dairy Cow";
    holstein.Sex = "Cow";
    holstein.BreedingSystem = "Straightbred";
    holstein.Breed = "Holstein";
    holstein.RelativeMilkProduction = 5;
    holstein.MilkProduction = 35;
    holstein.MilkFat = 3.5f;
    holstein.MilkProtein = 3.0f;

    // Angus, peak 8: a = 1 / (8 / 8.5 x e) = 0.390869; week 60 / 7 = 8.571429;
    // yield = 8.571429 / (0.390869 x exp(8.571429 / 8.5)) x 1.0 = 7.9997 kg (0.74 at 24 months: 5.9198).
    // MELact = (4 x 0.0962 + 0.3512) / 0.644 x 7.9997 = 9.1425; MPLact = 7.9997 x 10 x 3.8 / 0.65 = 467.6759;
    // PCM = 3.8 / 100 / 0.93 x 7.9997 / 0.033 = 9.9052.
    // Relative milk 9: peak (9 x 0.125 + 0.375) x 8 = 12; 40 months (0.88), 30 days.
    // 3-way cross: peak (8 + 7) / 4 + 12 / 2 = 9.75.
    // Holstein: yield as entered; MELact = (3.5 x 0.0962 + 0.3512) / 0.644 x 35 = 37.3859;
    // MPLact = 35 x 10 x 3 / 0.65 = 1615.3846; PCM = 3 / 100 / 0.93 x 35 / 0.033 = 34.2131.
    const LactationCase cases[] = {
        {"Angus, 60 months", BeefCow("Angus", 5, 60, 60), 8, 8, 7.9997191f, 9.1425362f, 467.6759f, 9.905159f},
        {"Angus, 24 months", BeefCow("Angus", 5, 24, 60), 8, 8, 5.9197922f, 6.7654767f, 346.08017f, 7.3298173f},
        {"Angus, relative 9", BeefCow("Angus", 9, 40, 30), 8, 12, 8.7415943f, 9.9903936f, 511.04706f, 10.82374f},
        {"3-way cross", cross, 9.75f, 9.75f, 7.1133695f, 8.1295652f, 415.85852f, 8.8076906f},
        {"Holstein", holstein, 43, 43, 35, 37.385868f, 1615.3846f, 34.2131f},
    };
    // Each case gets a fresh ModelState and a copy of the group, because the call overwrites the
    // group's MilkProduction.
    for (const LactationCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModelState m;
        AnimalGroupClass g = c.group;
        RunLactation(m, g);
        EXPECT_FLOAT_EQ(m.PKYD, c.pkyd);
        EXPECT_FLOAT_EQ(m.PKYDAdj, c.pkydAdj);
        EXPECT_FLOAT_EQ(m.MilkYield, c.milkYield);
        EXPECT_FLOAT_EQ(m.MELact, c.meLact);
        EXPECT_FLOAT_EQ(m.MPLact, c.mpLact);
        EXPECT_FLOAT_EQ(m.PCM, c.pcm);
        EXPECT_EQ(g.MilkProduction, m.MilkYield);
        EXPECT_TRUE(m.ModelResults.contains("PKYDadj"));
        // Six results are published, and the key checked here is spelled PKYDadj.
        EXPECT_EQ(m.ModelResults.size(), 6);
    }
}

// At zero days since calving the yield is 0, and the entered fat and protein are replaced by the
// Angus values of 4 and 3.8.
TEST(Lactation, BeefCowOnTheDayOfCalvingTakesTheBreedMilk)
{
    ModelState m;
    AnimalGroupClass g = BeefCow("Angus", 5, 60, 0);
    g.MilkFat = 2;
    g.MilkProtein = 2;
    RunLactation(m, g);
    EXPECT_EQ(m.MilkYield, 0);
    EXPECT_EQ(g.MilkProduction, 0);
    EXPECT_FLOAT_EQ(g.MilkFat, 4);
    EXPECT_FLOAT_EQ(g.MilkProtein, 3.8f);
}

TEST(Lactation, DryCowGivesNoMilkButTakesTheBreedValues)
{
    ModelState m;
    // A Holstein-bred cow set to Dry Cow: no milk, but fat 3.5, protein 3.3 and the peak of 43
    // still come from the Holstein table.
    AnimalGroupClass g = BeefCow("Holstein", 5, 60, 200);
    g.AnimalType = "Dry Cow";
    RunLactation(m, g);
    EXPECT_EQ(g.MilkProduction, 0);
    EXPECT_EQ(m.MilkYield, 0);
    EXPECT_FLOAT_EQ(g.MilkFat, 3.5f);
    EXPECT_FLOAT_EQ(g.MilkProtein, 3.3f);
    EXPECT_EQ(m.MELact, 0);
    EXPECT_EQ(m.MPLact, 0);
    EXPECT_EQ(m.PCM, 0);
    EXPECT_FLOAT_EQ(m.PKYD, 43); // computed for every group
}

TEST(Lactation, AnimalsThatAreNotCowsGiveNoMilk)
{
    for (const char* type : {"Replacement Heifer", "Growing/Finishing"}) {
        ModelState m;
        AnimalGroupClass g = BeefCow("Angus", 5, 12, 30);
        g.AnimalType = type;
        // The sex is chosen to match each type, so only AnimalType decides the outcome.
        g.Sex = type == std::string("Growing/Finishing") ? "Steer" : "Heifer";
        g.MilkProduction = 20;
        g.MilkFat = 3.1f;
        g.MilkProtein = 2.9f;
        RunLactation(m, g);
        EXPECT_EQ(g.MilkProduction, 0) << type;
        EXPECT_FLOAT_EQ(g.MilkFat, 3.1f) << type; // left as it was
        EXPECT_FLOAT_EQ(g.MilkProtein, 2.9f) << type;
        // The Angus peak of 8 is still stored even though the yield is forced to 0.
        EXPECT_FLOAT_EQ(m.PKYD, 8) << type;
    }
}

// The same ModelState is reused. The second group's unrecognised breeding system must give a peak
// of 0, not the Holstein's 43 left from the first run, and fat and protein are set to 0.
TEST(Lactation, UnknownBreedingSystemGivesNoPeakInsteadOfAnEarlierGroups)
{
    ModelState m;
    AnimalGroupClass holstein = BeefCow("Holstein", 5, 60, 60);
    RunLactation(m, holstein);
    ASSERT_FLOAT_EQ(m.PKYD, 43);

    AnimalGroupClass odd = BeefCow("Angus", 5, 60, 60);
    odd.BreedingSystem = "Crossbred";
    RunLactation(m, odd);
    EXPECT_EQ(m.PKYD, 0);
    EXPECT_EQ(m.PKYDAdj, 0);
    EXPECT_EQ(m.MilkYield, 0);
    EXPECT_EQ(odd.MilkFat, 0);
    EXPECT_EQ(odd.MilkProtein, 0);
}

TEST(Lactation, MilkUtilisationSettingOfZeroIsAnErrorOfTheRun)
{
    ModelState m;
    // MPUtilMilkFactor is the divisor in MPLact (0.65 in the worked table), so 0 must raise
    // DivisionByZero.
    m.Settings.MPUtilMilkFactor = 0;
    AnimalGroupClass g = BeefCow("Angus", 5, 60, 60);
    try {
        RunLactation(m, g);
        // Reached only if no ProgramError is thrown.
        FAIL() << "no error";
    } catch (const ProgramError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::DivisionByZero);
    }
}

TEST(BreedTables, ExactNamesAndCrosses)
{
    // Breed names match exactly: a different case, a trailing space or an empty name gives 0.
    EXPECT_EQ(BreedPeakMilk("Holstein"), 43);
    EXPECT_EQ(BreedPeakMilk("holstein"), 0);
    EXPECT_EQ(BreedPeakMilk("Holstein "), 0);
    EXPECT_EQ(BreedPeakMilk(""), 0);
    EXPECT_EQ(BreedMilkFat("Jersey"), 5.2f);
    EXPECT_EQ(BreedMilkProtein("Guernsey"), 3.7f);
    EXPECT_EQ(BreedPeakMilk("Gelbvieh"), 11.5f);
    // Guernsey has milk values but no puberty weight factor, so 0 is returned.
    EXPECT_EQ(BreedPubertyWeightFactor("Guernsey"), 0);
    EXPECT_EQ(BreedPubertyWeightFactor("Nellore"), 0.65f);
    EXPECT_EQ(BreedPubertyWeightFactor("Simmental"), 0.57f);

    // A 2-way cross Angus x Simmental: peak (8 + 12) / 2 = 10, fat 4, protein 3.8.
    AnimalGroupClass g;
    g.BreedingSystem = "2-Way Cross";
    g.SireBreed = "Angus";
    g.DamBreed = "Simmental";
    // For a 2-way cross BreedValue averages the sire and dam values, (8 + 12) / 2 = 10, and
    // returns them as an optional.
    EXPECT_DOUBLE_EQ(*BreedValue(g, BreedPeakMilk), 10);
    EXPECT_DOUBLE_EQ(*BreedValue(g, BreedMilkFat), 4);
    EXPECT_FLOAT_EQ(static_cast<float>(*BreedValue(g, BreedMilkProtein)), 3.8f);
    // The breeding system name is case-sensitive too, so this spelling yields no value.
    g.BreedingSystem = "2-way cross";
    EXPECT_FALSE(BreedValue(g, BreedPeakMilk));
}

} // namespace
} // namespace zorv
