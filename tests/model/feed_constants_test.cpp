// The feeds' constants (their percentages as fractions and the fractions of
// their dry matter) are kept from run to run: a run after a feed's analysis
// changed must give what a model state that never saw the old analysis gives,
// and a feed whose fractions cannot be worked out fails where it always did.
#include "core/result_fields.h"
#include "core/simulation.h"
#include "core/simulation_file.h"
#include "model/group_output_computations.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zorv {
namespace {

const std::filesystem::path kFeedConstantsData = ZORV_TEST_DATA_DIR;

struct AnalysisChange {
    const char* name;
    std::function<void(FeedClass&)> apply;
};

// One change of every analysis value the constants rest on.
const std::vector<AnalysisChange>& AnalysisChanges()
{
    static const std::vector<AnalysisChange> changes = {
        {"NDF", [](FeedClass& f) { f.NDF += 3; }},
        {"eNDF", [](FeedClass& f) { f.eNDF *= 0.8f; }},
        {"Lignin", [](FeedClass& f) { f.Lignin += 1.5f; }},
        {"Forage", [](FeedClass& f) { f.Forage = f.Forage > 0 ? f.Forage / 2 : 40; }},
        {"CP", [](FeedClass& f) { f.CP += 2; }},
        {"Fat", [](FeedClass& f) { f.Fat += 1; }},
        {"Ash", [](FeedClass& f) { f.Ash += 1; }},
        {"Starch", [](FeedClass& f) { f.Starch += 5; }},
        {"Starch_DM", [](FeedClass& f) { f.Starch_DM += 4; }},
        {"Sugar", [](FeedClass& f) { f.Sugar += 2; }},
        {"Lactic", [](FeedClass& f) { f.Lactic += 1; }},
        {"Acetic", [](FeedClass& f) { f.Acetic += 1; }},
        {"Propionic", [](FeedClass& f) { f.Propionic += 0.5f; }},
        {"Butyric", [](FeedClass& f) { f.Butyric += 0.5f; }},
        {"IsoButyric", [](FeedClass& f) { f.IsoButyric += 0.25f; }},
        {"SolP", [](FeedClass& f) { f.SolP += 5; }},
        {"NPN", [](FeedClass& f) { f.NPN += 10; }},
        {"NDFIP", [](FeedClass& f) { f.NDFIP += 4; }},
        {"ADFIP", [](FeedClass& f) { f.ADFIP += 2; }},
        {"CHO_A", [](FeedClass& f) { f.CHO_A += 20; }},
        {"CHO_B1", [](FeedClass& f) { f.CHO_B1 += 5; }},
        {"CHO_B2", [](FeedClass& f) { f.CHO_B2 += 2; }},
        {"Protein_B1", [](FeedClass& f) { f.Protein_B1 += 30; }},
        {"Protein_B2", [](FeedClass& f) { f.Protein_B2 += 3; }},
        {"Protein_B3", [](FeedClass& f) { f.Protein_B3 += 0.5f; }},
        {"Met", [](FeedClass& f) { f.Met += 0.5f; }},
        {"Lys", [](FeedClass& f) { f.Lys += 0.5f; }},
        {"Arg", [](FeedClass& f) { f.Arg += 0.5f; }},
        {"Thr", [](FeedClass& f) { f.Thr += 0.5f; }},
        {"Leu", [](FeedClass& f) { f.Leu += 0.5f; }},
        {"Ile", [](FeedClass& f) { f.Ile += 0.5f; }},
        {"Valine", [](FeedClass& f) { f.Valine += 0.5f; }},
        {"His", [](FeedClass& f) { f.His += 0.5f; }},
        {"Phe", [](FeedClass& f) { f.Phe += 0.5f; }},
        {"Trp", [](FeedClass& f) { f.Trp += 0.25f; }},
        {"ID_CHO_A", [](FeedClass& f) { f.ID_CHO_A -= 10; }},
        {"ID_CHO_B1", [](FeedClass& f) { f.ID_CHO_B1 -= 10; }},
        {"ID_CHO_B2", [](FeedClass& f) { f.ID_CHO_B2 -= 10; }},
        {"ID_Protein_B1", [](FeedClass& f) { f.ID_Protein_B1 -= 10; }},
        {"ID_Protein_B2", [](FeedClass& f) { f.ID_Protein_B2 -= 10; }},
        {"ID_Protein_B3", [](FeedClass& f) { f.ID_Protein_B3 -= 10; }},
        {"ID_Fat", [](FeedClass& f) { f.ID_Fat -= 10; }},
        {"ID_Ash", [](FeedClass& f) { f.ID_Ash += 10; }},
        {"DM", [](FeedClass& f) { f.DM -= 5; }},
        {"Cost", [](FeedClass& f) { f.Cost += 25; }},
        {"Ca", [](FeedClass& f) { f.Ca += 0.2f; }},
        {"P", [](FeedClass& f) { f.P += 0.1f; }},
        {"Mg", [](FeedClass& f) { f.Mg += 0.1f; }},
        {"K", [](FeedClass& f) { f.K += 0.3f; }},
        {"Na", [](FeedClass& f) { f.Na += 0.1f; }},
        {"Cl", [](FeedClass& f) { f.Cl += 0.1f; }},
        {"S", [](FeedClass& f) { f.s += 0.05f; }},
    };
    return changes;
}

class FeedConstantsBetweenRuns : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        for (Simulation* sim : {&kept, &fresh}) {
            SetStandardSettings(*sim);
            const auto loaded = LoadSimulationFile(
                *sim, kFeedConstantsData / (GetParam() ? "five_types_level1.zsim" : "five_types_level2.zsim"));
            ASSERT_TRUE(loaded.loaded) << loaded.message;
        }
    }

    static void RunAll(Simulation& sim, ModelState& state)
    {
        for (const auto& entry : sim.AnimalGroupsCollection.entries())
            ASSERT_EQ(GroupOutputComputations(sim, state, entry.key, "", nullptr), kModelRunOK) << entry.key;
    }

    Simulation kept;  // run by one model state throughout
    Simulation fresh; // run by a new model state after each change
    ModelState keptState;
};

TEST_P(FeedConstantsBetweenRuns, EveryChangeOfAnAnalysisReachesTheNextRun)
{
    RunAll(kept, keptState);
    for (const AnalysisChange& change : AnalysisChanges()) {
        SCOPED_TRACE(change.name);
        // The change reaches every feed, each fed to some group.
        for (Simulation* sim : {&kept, &fresh})
            for (const FeedPtr& feed : sim->FeedsCollection)
                change.apply(*feed);
        RunAll(kept, keptState);
        ModelState freshState;
        RunAll(fresh, freshState);
        for (const AnimalGroupPtr& group : kept.AnimalGroupsCollection) {
            const AnimalGroupResults& other = *fresh.AnimalGroupsCollection.at(group->Name);
            for (const ResultField& field : ResultFields())
                ASSERT_TRUE(SameResultField(field, *group, other)) << group->Name << ": " << field.name;
        }
    }
}

TEST_P(FeedConstantsBetweenRuns, FractionsASingleCannotHoldAreErrorSixInEveryRun)
{
    // Protein A, NPN / 100 x SolP / 100 x CP, with NPN at 1e22 and SolP at
    // 1e21 is some 1e39 % of the dry matter, beyond a Single; nothing read
    // before it holds NPN or SolP.
    RunAll(kept, keptState);
    FeedClass& feed = *kept.FeedsCollection.at(1);
    feed.NPN = 1e22f;
    feed.SolP = 1e21f;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        std::vector<int> errors;
        const std::string status = GroupOutputComputations(
            kept, keptState, kept.AnimalGroupsCollection.entries().front().key, "",
            [&errors](const ProgramError& e, const std::string&) { errors.push_back(e.number()); });
        EXPECT_EQ(status, kModelRunError);
        EXPECT_EQ(errors, std::vector<int>{ErrorNumber::Overflow});
        // It stopped the diet stage between the intakes and the fractions.
        EXPECT_TRUE(keptState.ModelResults.contains(ResultId::NDF_x));
        EXPECT_FALSE(keptState.ModelResults.contains(ResultId::pCHO_x));
    }
}

INSTANTIATE_TEST_SUITE_P(BothLevels, FeedConstantsBetweenRuns, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "LevelOne" : "LevelTwo"; });

} // namespace
} // namespace zorv
