/*
 * Drives one run of the nutrition model for a group. It sets the run's options, settings and feed
 * count on the shared ModelState, empties the published results, then calls the stages in a fixed
 * order through the ModelProcedures table. Each stage is a thin function over a Run, which bundles
 * references to the state, group, feeds, environment and procedure table. Growth, balance and
 * summary run twice: first compute only, then publishing.
 */
#include "model/nutrition_model.h"

#include "core/program_error.h"
#include "model/animal_kind.h"
#include "model/model_checks.h"
#include "model/ration.h"

#include <limits>

namespace zorv {
namespace {

// The maintenance intake, kg DM per day, that every Level 1 loop starts from.
constexpr float kLevelOneStartIm = 1.2f;
constexpr int kLevelOnePasses = 3;

// Holds only references, so a Run is valid only while RunNutritionModel's arguments are; one is
// built per call.
struct Run {
    ModelState& m;
    AnimalGroupClass& group;
    const FeedCollection& feeds;
    const ModelEnvironment& environment;
    const ModelProcedures& p;
};

void RunDietAndAnimalStage(const Run& r)
{
    r.p.DietComposition(r.m, r.group, r.feeds);
    r.p.PregnancyRequirements(r.m, r.group, r.feeds);
    r.p.LactationRequirements(r.m, r.group, r.feeds);
    r.p.TargetWeights(r.m, r.group, r.feeds);
    r.p.BodyReserves(r.m, r.group, r.feeds);
}

void RunRumenStage(const Run& r)
{
    r.p.RuminalDegradation(r.m, r.group, r.feeds, /*includeB3CB2=*/true);
    // The minerals are published later, by the growth stage's publishing pass.
    r.p.MineralsAndVitamins(r.m, r.group, r.feeds, /*computeOnly=*/true);
}

void RunPhosphorusPotassiumStage(const Run& r)
{
    r.p.PhosphorusPotassium(r.m, r.group, r.feeds);
}

void RunIntestinalStage(const Run& r)
{
    r.p.IntestinalDigestion(r.m, r.group, r.feeds);
}

void RunEnergyMaintenanceStage(const Run& r)
{
    r.p.EnergyValues(r.m, r.group, r.feeds);
    if (r.m.LevelOneRun) {
        // Energy values depend on intake above maintenance and maintenance
        // intake on the energy values: three passes from a fixed start.
        r.m.Im = kLevelOneStartIm;
        // With kLevelOnePasses at 3, passes 1 and 2 compute only and pass 3 publishes the
        // maintenance results; LevelOneEnergy is never published in this stage.
        for (int pass = 1; pass <= kLevelOnePasses; ++pass) {
            r.p.LevelOneEnergy(r.m, r.group, r.feeds, /*computeOnly=*/true);
            r.p.MaintenanceRequirements(r.m, r.group, r.feeds, r.environment,
                                        /*computeOnly=*/pass < kLevelOnePasses);
        }
    } else {
        // Level 2 needs a single maintenance pass, which publishes.
        r.p.MaintenanceRequirements(r.m, r.group, r.feeds, r.environment, /*computeOnly=*/false);
    }
    r.p.AminoAcidSupply(r.m, r.group, r.feeds);
    r.p.FecalNitrogen(r.m, r.group, r.feeds);
}

void RunGrowthStage(const Run& r, bool computeOnly)
{
    // In Level 1 runs the energy values are computed again from the Im the energy stage left, and
    // published on the second pass.
    if (r.m.LevelOneRun)
        r.p.LevelOneEnergy(r.m, r.group, r.feeds, computeOnly);
    r.p.GrowthRequirements(r.m, r.group, computeOnly);
    // The mineral requirements for gain follow this run's gain.
    if (!computeOnly)
        r.p.MineralsAndVitamins(r.m, r.group, r.feeds, /*computeOnly=*/false);
}

void RunBalanceStage(const Run& r, bool computeOnly)
{
    r.p.ProteinBalance(r.m, r.group, r.feeds, r.environment, computeOnly);
    r.p.DryMatterIntake(r.m, r.group, r.environment, computeOnly);
    r.p.NitrogenExcretion(r.m, r.group, r.feeds, computeOnly);
    r.p.AminoAcidRequirements(r.m, r.group, computeOnly);
}

void RunSummaryStage(const Run& r, bool computeOnly)
{
    r.p.TotalNitrogenExcretion(r.m, computeOnly);
    r.p.BalancesAndAllowables(r.m, r.group, r.feeds, computeOnly);
}

} // namespace

const ResultsCollection& RunNutritionModel(ModelState& m, AnimalGroupClass& group, const FeedCollection& feeds,
                                           const ModelEnvironment& environment, const ModelOptions& options,
                                           const ModelSettings& settings, const ModelProcedures& procedures)
{
    m.NegRumBalAdjRun = options.NegRumBalAdj;
    m.PrtB3AdjustRun = options.PrtB3Adjust;
    m.AdjPepDegEscpRun = options.AdjPepDegEscp;
    m.LevelOneRun = options.LevelOne;
    m.Settings = settings;
    // NumFeeds is a 16-bit Integer, so more than 32767 feeds ends the run with an overflow before
    // the narrowing cast.
    if (feeds.size() > std::numeric_limits<std::int16_t>::max())
        throw ProgramError(ErrorNumber::Overflow);
    m.NumFeeds = static_cast<std::int16_t>(feeds.size());
    // Emptied before any stage publishes, so nothing from the previous run or group stays in the
    // results.
    m.ModelResults.clear();
    // Both are held as locals until the call returns, so whatever they set up on m lasts through
    // every stage.
    const RationIndex ration = RationIndex::Of(m, group, feeds);
    const AnimalKindOfRun kind = AnimalKindOfRun::Of(m, group);

    const Run run{m, group, feeds, environment, procedures};
    RunDietAndAnimalStage(run);
    RunRumenStage(run);
    RunPhosphorusPotassiumStage(run);
    RunIntestinalStage(run);
    RunEnergyMaintenanceStage(run);
    // The first pass leaves Im, RE and the rumen N balance for the second,
    // which publishes.
    for (const bool computeOnly : {true, false}) {
        RunGrowthStage(run, computeOnly);
        RunBalanceStage(run, computeOnly);
        RunSummaryStage(run, computeOnly);
    }
    // Every published value is compared with what it was when published; other builds compile this
    // out.
    if constexpr (kModelChecks)
        m.ModelResults.checkValuesAsPublished();
    // A reference into m: it stays valid only until the next run empties the collection.
    return m.ModelResults;
}

} // namespace zorv
