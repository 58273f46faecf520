/*
 * Checks the model driver by replacing the stages with lambdas that record each call. The tests
 * compare the order and compute-only flags of those calls on Level 1 and Level 2, and the Im that
 * each Level One energy pass sees. They also check how publishing behaves: a key published twice
 * throws, a value is captured when it is published, and each run starts with an empty results
 * collection. With the real stages, the tests check that every keyed field for a level is
 * published, that model state carries over between runs and groups, and that one run's results
 * copied into the group change the next run. The global gCalls is shared by all tests and is
 * cleared in SetUp.
 */
#include "model/group_output_computations.h"
#include "model/nutrition_model.h"
#include "model/result_sources.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zorv {
namespace {

using testing::AddFeed;
using testing::MakeLactatingHolstein;
using testing::SetRation;

// What the recording procedures saw, in call order.
struct Call {
    std::string procedure;
    bool computeOnly = false;
    float im = 0; // Im as the procedure found it
    // The defaulted comparison compares the procedure name, the flag and Im member by member.
    bool operator==(const Call&) const = default;
};
// The recording lambdas capture nothing, so they append here. The fixture's SetUp empties this
// before each test.
std::vector<Call> gCalls;

// Im is copied as the procedure finds it, before Maintenance adds 1 or Balances sets it to 10.
// This is the value the Im trace in the Level One test reads.
void Record(const char* procedure, const ModelState& m, bool computeOnly = false)
{
    gCalls.push_back({procedure, computeOnly, m.Im});
}

// Procedures that record their calls. Maintenance raises Im as a real one
// would change it; the balances recompute it.
ModelProcedures RecordingProcedures()
{
    // Each stage set below only records the call. Maintenance and Balances also change Im, so the
    // driver's handling of Im between passes can be observed.
    ModelProcedures p;
    p.DietComposition = [](ModelState& m, AnimalGroupClass&, const FeedCollection&) { Record("Diet", m); };
    p.PregnancyRequirements = [](ModelState& m, AnimalGroupClass&, const FeedCollection&) { Record("Preg", m); };
    p.LactationRequirements = [](ModelState& m, AnimalGroupClass&, const FeedCollection&) { Record("Lact", m); };
    p.TargetWeights = [](ModelState& m, AnimalGroupClass&, const FeedCollection&) { Record("Targets", m); };
    p.BodyReserves = [](ModelState& m, AnimalGroupClass&, const FeedCollection&) { Record("Reserves", m); };
    // The two names show which variant the driver asked for. Both levels expect only the B3CB2
    // one.
    p.RuminalDegradation = [](ModelState& m, AnimalGroupClass&, const FeedCollection&, bool includeB3CB2) {
        Record(includeB3CB2 ? "Rumen B3CB2" : "Rumen", m);
    };
    p.MineralsAndVitamins = [](ModelState& m, AnimalGroupClass&, const FeedCollection&, bool c) {
        Record("Minerals", m, c);
    };
    p.PhosphorusPotassium = [](ModelState& m, AnimalGroupClass&, const FeedCollection&) { Record("PK", m); };
    p.IntestinalDigestion = [](ModelState& m, AnimalGroupClass&, const FeedCollection&) { Record("Intestine", m); };
    p.EnergyValues = [](ModelState& m, AnimalGroupClass&, const FeedCollection&) { Record("Energy", m); };
    p.LevelOneEnergy = [](ModelState& m, AnimalGroupClass&, const FeedCollection&, bool computeOnly) {
        Record("L1Energy", m, computeOnly);
    };
    p.MaintenanceRequirements = [](ModelState& m, AnimalGroupClass&, const FeedCollection&, const ModelEnvironment&,
                                   bool computeOnly) {
        Record("Maint", m, computeOnly);
        // Each maintenance call adds 1 to Im, so successive Level One energy passes see different
        // values: 1.2 at first, then 2.2, 3.2 and 4.2.
        m.Im += 1;
    };
    p.AminoAcidSupply = [](ModelState& m, AnimalGroupClass&, const FeedCollection&) { Record("AASupply", m); };
    p.FecalNitrogen = [](ModelState& m, AnimalGroupClass&, const FeedCollection&) { Record("FecalN", m); };
    p.GrowthRequirements = [](ModelState& m, AnimalGroupClass&, bool c) { Record("Growth", m, c); };
    p.ProteinBalance = [](ModelState& m, AnimalGroupClass&, const FeedCollection&, const ModelEnvironment&, bool c) {
        Record("Protein", m, c);
    };
    p.DryMatterIntake = [](ModelState& m, AnimalGroupClass&, const ModelEnvironment&, bool c) { Record("DMI", m, c); };
    p.NitrogenExcretion = [](ModelState& m, AnimalGroupClass&, const FeedCollection&, bool c) {
        Record("NExcretion", m, c);
    };
    p.AminoAcidRequirements = [](ModelState& m, AnimalGroupClass&, bool c) { Record("AAReq", m, c); };
    p.TotalNitrogenExcretion = [](ModelState& m, bool c) { Record("TotalN", m, c); };
    p.BalancesAndAllowables = [](ModelState& m, AnimalGroupClass&, const FeedCollection&, bool c) {
        Record("Balances", m, c);
        // Im's published value is kept before it is overwritten. The publishing test below relies
        // on this, since it reads 11.5 from the results while m.Im holds 10.
        m.KeepPublished(ResultId::Im); // as the balances stage does before it recomputes Im
        m.Im = 10;
    };
    return p;
}

// Drops Im and appends the compute-only mark, so a call sequence compares as readable strings.
std::vector<std::string> Names(const std::vector<Call>& calls)
{
    std::vector<std::string> names;
    for (const Call& c : calls)
        names.push_back(c.procedure + (c.computeOnly ? " (compute only)" : ""));
    return names;
}

// m, group and feeds live for the whole test, so a second Run within one test sees what the first
// one left in them.
class ModelDriver : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }

    // Only LevelOne differs from the default options. The environment and settings are
    // default-constructed, and the returned reference is to the run's results collection.
    const ResultsCollection& Run(bool levelOne, const ModelProcedures& procedures)
    {
        ModelOptions options;
        options.LevelOne = levelOne;
        return RunNutritionModel(m, group, feeds, ModelEnvironment{}, options, ModelSettings{}, procedures);
    }

    ModelState m;
    AnimalGroupClass group;
    FeedCollection feeds;
};

// The minerals run again after the last growth stage, on this run's gain.
const std::vector<std::string> kPasses = {
    "Growth (compute only)", "Protein (compute only)", "DMI (compute only)", "NExcretion (compute only)",
    "AAReq (compute only)",  "TotalN (compute only)",  "Balances (compute only)",
    "Growth",                "Minerals",               "Protein",
    "DMI",                   "NExcretion",             "AAReq",
    "TotalN",                "Balances"};

// The thirteen setup stages run once. Then the closing stages run once with compute-only set, and
// again publishing. Minerals runs between Growth and Protein only in the publishing pass, so it
// sees this run's gain.
TEST_F(ModelDriver, LevelTwoRunsEveryStageInOrderAndTheLastThreeTwice)
{
    Run(false, RecordingProcedures());
    // Minerals also runs once early with compute-only set, so its results are published only in
    // the closing pass.
    std::vector<std::string> expected = {"Diet",      "Preg",   "Lact",   "Targets",  "Reserves",
                                         "Rumen B3CB2", "Minerals (compute only)", "PK", "Intestine",
                                         "Energy",    "Maint",  "AASupply", "FecalN"};
    expected.insert(expected.end(), kPasses.begin(), kPasses.end());
    EXPECT_EQ(Names(gCalls), expected);
}

TEST_F(ModelDriver, LevelOneLoopsThreeTimesFromAFixedMaintenanceIntake)
{
    m.Im = 7; // left by an earlier run
    Run(true, RecordingProcedures());
    // Level 1 runs energy and maintenance three times, and only the third Maint publishes. After
    // FecalN, a compute-only L1Energy precedes the compute-only closing pass.
    std::vector<std::string> expected = {"Diet", "Preg", "Lact", "Targets", "Reserves", "Rumen B3CB2",
                                         "Minerals (compute only)", "PK", "Intestine", "Energy",
                                         "L1Energy (compute only)", "Maint (compute only)",
                                         "L1Energy (compute only)", "Maint (compute only)",
                                         "L1Energy (compute only)", "Maint",
                                         "AASupply", "FecalN",
                                         "L1Energy (compute only)"};
    // kPasses is split after its seven compute-only entries so that a publishing L1Energy falls
    // between the two closing passes.
    expected.insert(expected.end(), kPasses.begin(), kPasses.begin() + 7);
    expected.push_back("L1Energy");
    expected.insert(expected.end(), kPasses.begin() + 7, kPasses.end());
    EXPECT_EQ(Names(gCalls), expected);

    // The loop starts from 1.2 kg, not from the earlier run's Im; each pass
    // sees the Im its maintenance step left; the second pass sees the Im that
    // the first pass's balances recomputed.
    std::vector<float> levelOneIm;
    for (const Call& c : gCalls) {
        if (c.procedure == "L1Energy")
            levelOneIm.push_back(c.im);
    }
    // The first three values come from the 1.2 start plus one per Maint. The fourth pass, after
    // FecalN, sees 4.2, which the third Maint left. The fifth sees 10, set by the compute-only
    // Balances.
    EXPECT_EQ(levelOneIm, (std::vector<float>{1.2f, 2.2f, 3.2f, 4.2f, 10}));

    // A second run starts again from 1.2.
    gCalls.clear();
    Run(true, RecordingProcedures());
    // Index 10 is the first L1Energy call, right after the ten setup stages Diet through Energy.
    EXPECT_FLOAT_EQ(gCalls.at(10).im, 1.2f);
}

TEST_F(ModelDriver, AKeyPublishedTwiceIsAnError)
{
    ModelProcedures p = RecordingProcedures();
    // EnergyValues publishes MEI on every call, and it runs once per run.
    p.EnergyValues = [](ModelState& m, AnimalGroupClass&, const FeedCollection&) { m.Publish(ResultId::MEI); };
    // Level 2 never calls LevelOneEnergy, so MEI is published once. Level 1 reaches this
    // publishing branch after EnergyValues has already published MEI, so the run throws.
    p.LevelOneEnergy = [](ModelState& m, AnimalGroupClass&, const FeedCollection&, bool computeOnly) {
        if (!computeOnly)
            m.Publish(ResultId::MEI);
    };
    EXPECT_NO_THROW(Run(false, p));
    try {
        Run(true, p);
        FAIL() << "no error";
    } catch (const ProgramError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::KeyAlreadyExists);
    }
}

TEST_F(ModelDriver, PublishedValuesKeepTheValueOfTheirMoment)
{
    ModelProcedures p = RecordingProcedures();
    p.MaintenanceRequirements = [](ModelState& m, AnimalGroupClass&, const FeedCollection&, const ModelEnvironment&,
                                   bool computeOnly) {
        // Im is set to 11.5 before publishing, and Balances later sets m.Im to 10. The published
        // value therefore shows whether Publish stored the value at that moment.
        m.Im = 11.5f;
        if (!computeOnly)
            m.Publish(ResultId::Im);
    };
    const ResultsCollection& results = Run(false, p);
    EXPECT_FLOAT_EQ(results.valuesOf(ResultId::Im).Im, 11.5f); // the maintenance value...
    EXPECT_FLOAT_EQ(m.Im, 10);                   // ...not the balances' recomputed one
    // The next run starts with an empty collection.
    const ResultsCollection& again = Run(false, RecordingProcedures());
    EXPECT_FALSE(again.contains(ResultId::Im));
    EXPECT_EQ(again.size(), 0);
}

TEST_F(ModelDriver, ARunPublishesEveryKeyTheCopyExpectsOnBothLevels)
{
    AddFeed(feeds, "Hay")->NDF = 50;
    MakeLactatingHolstein(group);
    SetRation(group, feeds, {20});
    for (bool levelOne : {false, true}) {
        SCOPED_TRACE(levelOne ? "Level 1" : "Level 2");
        // The real stages run here, and the loop reuses one ModelState for both levels.
        const ResultsCollection& results = Run(levelOne, ModelProcedures{});
        // The count starts from the mineral keys. Together with the size check, this means the run
        // publishes each keyed field for the level and no other key.
        int expected = kMineralKeyCount;
        for (const ResultField& f : ResultFields()) {
            if (f.fill == ResultFill::Keyed && IsCopiedOnLevel(f.id, levelOne)) {
                ++expected;
                EXPECT_TRUE(results.contains(f.id)) << f.name;
            }
        }
        EXPECT_EQ(results.size(), expected);
    }
}

TEST_F(ModelDriver, ModuleVariablesKeepTheirValuesBetweenRunsAndGroups)
{
    AddFeed(feeds, "Hay");
    SetRation(group, feeds, {10});
    MakeLactatingHolstein(group);
    group.BreedingSystem = "2-Way Cross";
    group.DamBreed = "Holstein";
    group.SireBreed = "Angus";
    Run(false, ModelProcedures{});
    // 0.6 is the two-way-cross value, which the later run for a straightbred group must leave in
    // place.
    EXPECT_FLOAT_EQ(m.TPWBreedFact2, 0.6f);

    AnimalGroupClass other = group;
    other.BreedingSystem = "Straightbred";
    // This call uses the overload without a procedures argument, with default options: Level 2.
    RunNutritionModel(m, other, feeds, ModelEnvironment{}, ModelOptions{}, ModelSettings{});
    EXPECT_FLOAT_EQ(m.TPWBreedFact2, 0.6f); // not recomputed for a straightbred group
    // The published copy also holds 0.6, so the kept value reaches the results and not just the
    // state.
    EXPECT_FLOAT_EQ(m.ModelResults.values().TPWBreedFact2, 0.6f);
}

TEST_F(ModelDriver, TwoRunsCanDifferThroughTheGroupsPreviousResults)
{
    // The intake of a pregnant heifer counts her weight less the conceptus
    // weight that the group's previous run stored: none on the first run.
    AddFeed(feeds, "Hay");
    MakeLactatingHolstein(group);
    group.AnimalType = "Replacement Heifer";
    group.SBW = 500;
    group.DaysPregnant = 250;
    group.CBW = 45;
    SetRation(group, feeds, {10});

    // The first run sees no conceptus weight in the group. CopyResultsIntoGroup then writes the
    // computed CW of 57.9 back into it.
    CopyResultsIntoGroup(Run(false, ModelProcedures{}), group, false);
    const float first = m.PredDMI;
    // Dairy conceptus on day 250: (250 - 190) x 0.665 + 18 = 57.9 kg.
    ASSERT_FLOAT_EQ(group.CW, 57.9f);
    CopyResultsIntoGroup(Run(false, ModelProcedures{}), group, false);
    EXPECT_NE(m.PredDMI, first);
    // The second run subtracts that CW from the 500 kg SBW, and intake scales with the 0.75 power
    // of the weight ratio. For example, (442.1 / 500)^0.75 is about 0.912.
    EXPECT_NEAR(m.PredDMI / first, std::pow((500 - 57.9) / 500, 0.75), 1e-6);
}

TEST(ResultSources, WhatTheCopyTakesOnEachLevel)
{
    // Apparent and true TDN on Level 2 only; discounted TDN and DE on Level 1
    // only; energy and MP on both; never-written fields on neither.
    const struct {
        ResultId id;
        bool levelTwo, levelOne;
    } cases[] = {
        {ResultId::TDN_App_x, true, false},   {ResultId::TotalFracTrueTDN, true, false},
        {ResultId::TDN_x, false, true},       {ResultId::TotalDE, false, true},
        {ResultId::MEng_x, true, true},       {ResultId::TotalNElConc, true, true},
        {ResultId::MP_x, true, true},         {ResultId::TotalDietMP, true, true},
        {ResultId::RuminalNBal, true, true},  {ResultId::A, false, false},
        {ResultId::MicroPC, false, false},    {ResultId::NDF_x, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsCopiedOnLevel(c.id, false), c.levelTwo) << ResultFieldOf(c.id).name;
        EXPECT_EQ(IsCopiedOnLevel(c.id, true), c.levelOne) << ResultFieldOf(c.id).name;
    }
    // One id can come from different stages on each level. For example, MP_x comes from
    // IntestinalDigestion on Level 2 and from LevelOneEnergy on Level 1.
    EXPECT_EQ(PublishingProcedure(ResultId::MP_x, false), ModelProcedure::IntestinalDigestion);
    EXPECT_EQ(PublishingProcedure(ResultId::MP_x, true), ModelProcedure::LevelOneEnergy);
    EXPECT_EQ(PublishingProcedure(ResultId::MEng_x, false), ModelProcedure::EnergyValues);
    EXPECT_EQ(PublishingProcedure(ResultId::TotalDIP, false), ModelProcedure::BalancesAndAllowables);
    EXPECT_EQ(PublishingProcedure(ResultId::TotalDIP, true), ModelProcedure::LevelOneEnergy);
    EXPECT_EQ(PublishingProcedure(ResultId::RE, true), ModelProcedure::BalancesAndAllowables);
    EXPECT_EQ(PublishingProcedure(ResultId::Im, true), ModelProcedure::MaintenanceRequirements);
    EXPECT_EQ(PublishingProcedure(ResultId::UptakeCoef, true), ModelProcedure::RumenNitrogenResults);
    EXPECT_EQ(PublishingProcedure(ResultId::P_Manure, true), ModelProcedure::MineralsAndVitamins);
}

} // namespace
} // namespace zorv
