// Whole model runs on the fixture of the five animal types, each fed several
// feeds, on both solution levels: every run succeeds, and the identities the
// model guarantees hold (the ration's dry matter, the nitrogen accounts, the
// energy and protein balances by function, totals against their arrays).
#include "core/result_fields.h"
#include "core/simulation.h"
#include "core/simulation_file.h"
#include "model/group_output_computations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zorv {
namespace {

namespace fs = std::filesystem;

const fs::path kData = ZORV_TEST_DATA_DIR;

double SumInDouble(const SingleArray& values)
{
    double total = 0;
    for (float v : values.values())
        total += v;
    return total;
}

// A relative tolerance for sums of Singles taken in another order.
double Near(double expected)
{
    return 1e-5 * std::max(1.0, std::abs(expected));
}

class WholeRun : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override
    {
        SetStandardSettings(sim);
        const bool levelOne = GetParam();
        const auto loaded =
            LoadSimulationFile(sim, kData / (levelOne ? "five_types_level1.zsim" : "five_types_level2.zsim"));
        ASSERT_TRUE(loaded.loaded) << loaded.message;
        ASSERT_EQ(sim.LevelOne, levelOne);
        ASSERT_EQ(sim.AnimalGroupsCollection.size(), 5);
    }
    // Runs every group; each must succeed.
    void RunAll()
    {
        for (const auto& entry : sim.AnimalGroupsCollection.entries()) {
            std::string failure;
            const std::string status = GroupOutputComputations(
                sim, state, entry.key, "",
                [&failure](const ProgramError& e, const std::string&) { failure = e.description(); });
            ASSERT_EQ(status, kModelRunOK) << entry.key << ": " << failure;
        }
    }

    Simulation sim;
    ModelState state;
};

TEST_P(WholeRun, EveryAnimalTypeRuns)
{
    RunAll();
    for (const AnimalGroupPtr& g : sim.AnimalGroupsCollection) {
        SCOPED_TRACE(g->Name);
        EXPECT_GT(g->MEI, 0);
        EXPECT_GT(g->TotalDietMP, 0);
        EXPECT_GT(g->PredDMI, 0);
        EXPECT_GT(g->Im, 0);
        EXPECT_EQ(g->MinUnits_x(0), "(g/d)");
        EXPECT_FALSE(g->CondScoreMsg.empty());
    }
}

TEST_P(WholeRun, TheRationsDryMatter)
{
    RunAll();
    for (const AnimalGroupPtr& g : sim.AnimalGroupsCollection) {
        SCOPED_TRACE(g->Name);
        float total = 0;
        for (const auto& entry : sim.FeedsCollection.entries())
            total += g->QtyFed.at(entry.key);
        EXPECT_EQ(g->TotalDMFed, total);
        EXPECT_EQ(g->ActualDMI, g->TotalDMFed);
        EXPECT_NEAR(g->TotalGroupDMFed / g->NumberInGroup, g->TotalDMFed, Near(g->TotalDMFed));
        // Forage eaten, feed by feed.
        double forage = 0;
        for (const auto& entry : sim.FeedsCollection.entries())
            forage += entry.value->Forage / 100.0 * g->QtyFed.at(entry.key);
        EXPECT_NEAR(g->ForageSum, forage, Near(forage));
        // Calcium eaten: % of DM x kg x 10 g, feed by feed.
        double calcium = 0;
        for (const auto& entry : sim.FeedsCollection.entries())
            calcium += entry.value->Ca * 10.0 * g->QtyFed.at(entry.key);
        EXPECT_NEAR(g->MinIntake_x(0), calcium, Near(calcium));
    }
}

TEST_P(WholeRun, NitrogenAccounts)
{
    RunAll();
    for (const AnimalGroupPtr& g : sim.AnimalGroupsCollection) {
        SCOPED_TRACE(g->Name);
        EXPECT_NEAR(g->Total_N_Excretion, g->Total_Urinary_N + g->Total_Fecal_N, Near(g->Total_N_Excretion));
        EXPECT_NEAR(g->Total_Fecal_N, g->Total_Fecal_Bact_N + g->N_Feed_Fecal_Total + g->Endogenous_Fecal_N,
                    Near(g->Total_Fecal_N));
        EXPECT_NEAR(g->N_Feed_Total, SumInDouble(g->N_Feed_x), Near(g->N_Feed_Total));
        EXPECT_NEAR(g->N_Feed_Total, g->N_Feed_Fecal_Total + g->N_Feed_Absorbed_Total, Near(g->N_Feed_Total));
        EXPECT_NEAR(g->Purchased_N_Feed_Total, SumInDouble(g->Purchased_N_Feed_x), Near(g->N_Feed_Total));
        EXPECT_LT(g->Purchased_N_Feed_Total, g->N_Feed_Total); // silage and hay are home-grown
        // Feed N: protein eaten over 6.25.
        EXPECT_NEAR(g->N_Feed_Total, g->TotalProtein * 0.16, Near(g->N_Feed_Total));
        // Retained and metabolic urinary N by function.
        EXPECT_NEAR(g->Total_N_Retained,
                    g->Maintenance_N_Retained + g->Pregnancy_N_Retained + g->MilkProtein_N_Retained +
                        g->Growth_N_Retained,
                    Near(g->Total_N_Retained));
        EXPECT_NEAR(g->Metabolic_Total_Urinary_N,
                    (g->Pregnancy_N - g->Pregnancy_N_Retained) +
                        (g->MilkProtein_N - g->MilkProtein_N_Retained) + (g->Growth_N - g->Growth_N_Retained),
                    Near(g->Metabolic_Total_Urinary_N));
        EXPECT_GE(g->Growth_N_Retained, 0);
        EXPECT_LE(g->Growth_N_Retained, g->Growth_N);
        EXPECT_NEAR(g->Total_Urinary_N,
                    g->Bact_Urinary_N_Excess + g->Total_BNA_N + g->Metabolic_Total_Urinary_N + g->Tissue_N +
                        g->ExcessMP_N,
                    Near(g->Total_Urinary_N));
    }
}

TEST_P(WholeRun, AdvancedUrinaryNitrogenIsTheBalanceOfTheNitrogenEaten)
{
    sim.AdvancedUrinaryN = true;
    RunAll();
    for (const AnimalGroupPtr& g : sim.AnimalGroupsCollection) {
        SCOPED_TRACE(g->Name);
        // The milk's N: true protein over 0.93 to crude protein, over 6.25 to N.
        const double milkN = g->MilkProtein / 100.0 / 0.93 * (g->MilkProduction * 1000.0) / 6.25;
        const double outputs = milkN + g->Scurf_N + g->Pregnancy_N + g->Growth_N + g->N_Feed_Fecal_Total +
                               g->MFN_N + g->Total_Fecal_Bact_N;
        EXPECT_NEAR(g->Total_Urinary_N, g->N_Feed_Total - outputs, Near(g->N_Feed_Total));
        EXPECT_NEAR(g->Total_N_Excretion, g->Total_Urinary_N + g->Total_Fecal_N, Near(g->Total_N_Excretion));
    }
}

TEST_P(WholeRun, EnergyAndProteinByFunction)
{
    RunAll();
    for (const AnimalGroupPtr& g : sim.AnimalGroupsCollection) {
        SCOPED_TRACE(g->Name);
        for (const SingleArray* req : {&g->MEReq_x, &g->MPReq_x})
            EXPECT_NEAR((*req)(0), (*req)(1) + (*req)(2) + (*req)(3) + (*req)(4), Near((*req)(0)));
        EXPECT_NEAR(g->MEDiff_x(0), g->MEAvail_x(0) - g->MEReq_x(0), Near(g->MEAvail_x(0)));
        EXPECT_NEAR(g->MPDiff_x(0), g->MPAvail_x(0) - g->MPReq_x(0), Near(g->MPAvail_x(0)));
        EXPECT_EQ(g->MEAvail_x(0), g->MEI);
        EXPECT_EQ(g->MPAvail_x(0), g->TotalDietMP);
        EXPECT_EQ(g->MPReq_x(1), g->MPMaint);
        EXPECT_EQ(g->MEReq_x(1), g->MEm);
        EXPECT_NEAR(g->MEm, g->MEm_WO_Urea + g->UREA, Near(g->MEm));
        EXPECT_NEAR(g->MPTotal, g->MPReq_x(0), Near(g->MPTotal));
        // What is left after growth is what the reserves take or give.
        EXPECT_EQ(g->MEDiff_x(5), g->MEDiff_x(4));
        // A growing animal puts all the ME left into growth.
        if (g->AnimalType == "Replacement Heifer" || g->AnimalType == "Growing/Finishing") {
            EXPECT_EQ(g->MEDiff_x(4), 0);
            EXPECT_NEAR(g->perMEDiffTotal, 100, 1e-3);
        }
        EXPECT_EQ(g->PredictedDMI, g->PredDMI);
        EXPECT_EQ(g->UreaCost, g->UREA);
        EXPECT_EQ(g->DietNEm, g->TotalNEmConc);
    }
}

TEST_P(WholeRun, EnergyTotalsAreTheSumsOfTheFeeds)
{
    RunAll();
    for (const AnimalGroupPtr& g : sim.AnimalGroupsCollection) {
        SCOPED_TRACE(g->Name);
        EXPECT_NEAR(g->MEI, SumInDouble(g->MEng_x), Near(g->MEI));
        EXPECT_NEAR(g->TotalDietMP, SumInDouble(g->MP_x), Near(g->TotalDietMP));
        EXPECT_NEAR(g->TotalMEConc, g->MEI / g->TotalDMFed, Near(g->TotalMEConc));
        if (GetParam()) { // Level 1: the DM-weighted means and the two sources of MP
            double tdn = 0;
            for (int i = 1; i <= g->TDN_x.upperBound(); ++i)
                tdn += g->TDN_x(i) * g->QtyFed.at(i);
            EXPECT_NEAR(g->TotalTDN, tdn / g->TotalDMFed, Near(g->TotalTDN));
            EXPECT_NEAR(g->TotalDietMP, g->MPFromBact + g->MPFromUndigFeed, Near(g->TotalDietMP));
            EXPECT_NEAR(g->TotalNElConc, g->TotalMEConc * 0.644, Near(g->TotalNElConc));
        }
    }
}

// A group just loaded and run once gives what a second run of the same
// inputs gives: no result rests on what an earlier run left on the group.
// Before, the minerals' growth parts took the gain of the previous run, so
// a growing steer's first run after loading needed no Ca or P for gain.
TEST_P(WholeRun, ASecondRunOfTheSameInputsChangesNoResult)
{
    RunAll();
    std::vector<AnimalGroupClass> first;
    for (const AnimalGroupPtr& g : sim.AnimalGroupsCollection)
        first.push_back(*g);
    RunAll();
    std::size_t i = 0;
    for (const AnimalGroupPtr& g : sim.AnimalGroupsCollection) {
        SCOPED_TRACE(g->Name);
        for (const ResultField& field : ResultFields())
            EXPECT_TRUE(SameResultField(field, first[i], *g)) << field.name;
        ++i;
    }
    // The steers' calcium for gain, from their own first run.
    const AnimalGroupClass& steers = *sim.AnimalGroupsCollection.at("Angus Steers");
    EXPECT_GT(steers.SWG, 0);
    EXPECT_GT(steers.MinGrowth_x(0), 0);
}

INSTANTIATE_TEST_SUITE_P(BothLevels, WholeRun, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "LevelOne" : "LevelTwo";
                         });

} // namespace
} // namespace zorv
