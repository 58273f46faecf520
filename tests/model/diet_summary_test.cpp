#include "model/diet_summary.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::AddFeed;
using testing::SetRation;

class DietSummary : public ::testing::Test {
  protected:
    void SetUp() override
    {
        FeedPtr hay = AddFeed(feeds, "Hay");
        hay->Forage = 100;
        hay->NDF = 60;
        FeedPtr corn = AddFeed(feeds, "Corn");
        corn->NDF = 10;
        m.NumFeeds = 2;
        group.AnimalType = "Lactating Dairy Cow";
        group.SBW = 650;
        group.MilkProduction = 35;
        SetRation(group, feeds, {12, 8});
        for (SingleArray* a : {&m.PA_x, &m.PB1_x, &m.CA_x, &m.CB1_x, &m.Fat_x, &m.DIGBTP_x, &m.DIGFP_x})
            a->reset(1, 2);
        m.MinIntake_x.reset(0, 17);
        m.MinFecal_x.reset(0, 17);
        m.MPDiff_x.reset(0, 6);
    }
    ModelState m;
    AnimalGroupClass group;
    FeedCollection feeds;
};

TEST_F(DietSummary, ForageAndTheForageThatTheFibreLimitAllows)
{
    // 12 kg of hay is all the forage; at 1 % of 650 kg as forage NDF the hay could
    // give 0.01 x 650 / 0.6 = 10.83333 kg.
    ComputeForageSummary(m, group, feeds, false);
    EXPECT_FLOAT_EQ(m.ForageSum, 12);
    EXPECT_FLOAT_EQ(m.ActualForageIntake, 12);
    EXPECT_FLOAT_EQ(m.MaxForageSum, 10.833333f);
    EXPECT_FLOAT_EQ(m.PredMaxForageIntake, 10.833333f);
    EXPECT_EQ(m.ModelResults.size(), 4);

    // Half forage, half concentrate: two feeds share the forage 6 : 4.
    feeds.at("Corn")->Forage = 50;
    SetRation(group, feeds, {12, 8});
    m.ModelResults.clear();
    ComputeForageSummary(m, group, feeds, true);
    EXPECT_FLOAT_EQ(m.ForageSum, 16);
    EXPECT_FLOAT_EQ(m.MaxForageSum, 0.01f * 0.75f * 650 / 0.6f + 0.01f * 0.25f * 650 / 0.1f);
    EXPECT_EQ(m.ModelResults.size(), 0);

    // No forage, or forage without NDF, allows nothing.
    feeds.at("Corn")->Forage = 0;
    feeds.at("Hay")->NDF = 0;
    ComputeForageSummary(m, group, feeds, true);
    EXPECT_EQ(m.MaxForageSum, 0);
    feeds.at("Hay")->Forage = 0;
    ComputeForageSummary(m, group, feeds, true);
    EXPECT_EQ(m.ForageSum, 0);
    EXPECT_EQ(m.MaxForageSum, 0);
}

TEST_F(DietSummary, FibreRequirementByAnimalType)
{
    m.TotalNDF = 8;
    m.TotaleNDF = 6;
    const struct {
        const char* animalType;
        float endfReq, ndfReq;
    } cases[] = {
        {"Lactating Dairy Cow", 4.6f, 5.6f},
        {"Lactating Beef Cow", 4.6f, 5.6f},
        {"Dry Cow", 4.6f, 7},
        {"Replacement Heifer", 4.6f, 5},
        // The eNDF share of the NDF over the eNDF requirement: 0.75 / 2.
        {"Growing/Finishing", 2, 0.375f},
    };
    for (const auto& c : cases) {
        group.AnimalType = c.animalType;
        ComputeFibreAndEnergySummary(m, group, true);
        EXPECT_FLOAT_EQ(m.eNDFReq, c.endfReq) << c.animalType;
        EXPECT_FLOAT_EQ(m.NDFReq, c.ndfReq) << c.animalType;
        EXPECT_FLOAT_EQ(m.eNDFDiff, 6 - c.endfReq);
    }
    EXPECT_FLOAT_EQ(m.NDFinRation, 0.4f);
}

TEST_F(DietSummary, RuminalPHFromTheEffectiveFibre)
{
    m.TotaleNDF = 4; // 0.2 of 20 kg: 5.425 + 0.8458
    ComputeRumenAndProteinSummary(m, group, true);
    EXPECT_FLOAT_EQ(m.PredRuminalpH, 6.2708001f);
    m.TotaleNDF = 4.9f; // 0.245: the ceiling
    ComputeRumenAndProteinSummary(m, group, true);
    EXPECT_FLOAT_EQ(m.PredRuminalpH, 6.46f);
}

TEST_F(DietSummary, ProteinAndNitrogenSummaryOnLevelTwo)
{
    m.DIGBTP_x(1) = 400;
    m.DIGBTP_x(2) = 300;
    m.DIGFP_x(1) = 200;
    m.DIGFP_x(2) = 250;
    m.TotalProtein = 3000;
    m.pTotalProtein = 15;
    m.TotalRDPEP = 1200;
    m.TotalRDPA = 600;
    m.PA_x(1) = 300;
    m.PB1_x(2) = 150;
    m.CA_x(2) = 1000;
    m.CB1_x(2) = 5000;
    m.Fat_x(1) = 240;
    m.Fat_x(2) = 360;
    m.Total_Bact_N_Diff = 20;
    m.Total_Bact_N_Req = 400;
    m.NSC_Bact_Pep_N_Diff = -5;
    m.NSC_Bact_Pep_N_Req = 50;
    m.UREA = 0.3f;
    m.Im = 8;
    m.ForageSum = 12;
    m.Predicted_PUN = 11;
    m.RumenNBal = 20;
    m.MPDiff_x(0) = 125;
    ComputeRumenAndProteinSummary(m, group, false);
    EXPECT_FLOAT_EQ(m.MPFromBact, 700);
    EXPECT_FLOAT_EQ(m.MPFromUndigFeed, 450);
    EXPECT_FLOAT_EQ(m.DietCP, 15);
    EXPECT_FLOAT_EQ(m.TotalDIP, 0.6f);
    EXPECT_FLOAT_EQ(m.SolProtein, 0.15f);
    EXPECT_FLOAT_EQ(m.TotalNFCinRation, 0.3f);
    EXPECT_FLOAT_EQ(m.TotalFatinRation, 0.03f);
    EXPECT_FLOAT_EQ(m.RuminalNBal, 20);
    EXPECT_FLOAT_EQ(m.perRuminalNBal, 1.05f);
    EXPECT_FLOAT_EQ(m.PeptideBal, -5);
    EXPECT_FLOAT_EQ(m.perPeptideBal, 0.9f);
    EXPECT_FLOAT_EQ(m.UreaCost, 0.3f);
    EXPECT_FLOAT_EQ(m.DMIvsDMIMaint, 2.5f);
    EXPECT_FLOAT_EQ(m.perForageinRation, 0.6f);
    EXPECT_FLOAT_EQ(m.PredictedPUN, 11);
    EXPECT_FLOAT_EQ(m.TotalNBalance, 20 + 125 / 6.25f);
    EXPECT_EQ(m.ModelResults.size(), 17);

    // An MP deficit leaves the rumen balance; no peptide requirement, no ratio.
    m.MPDiff_x(0) = -10;
    m.NSC_Bact_Pep_N_Req = 0;
    m.Im = 0;
    ComputeRumenAndProteinSummary(m, group, true);
    EXPECT_FLOAT_EQ(m.TotalNBalance, 20);
    EXPECT_EQ(m.perPeptideBal, 0);
    EXPECT_EQ(m.DMIvsDMIMaint, 0);
}

TEST_F(DietSummary, SolubleProteinDividesTheSumOfItsFractions)
{
    // Fractions A 300.1 and B1 100.4 g/d (300.100006 and 100.400002 as Singles) make
    // 400.5000076 g; over 3000 g of protein 0.1335000025, stored 0.13350001. Storing the sum as a
    // Single first (400.5) would give 0.133499995.
    m.TotalProtein = 3000;
    m.PA_x(1) = 300.1f;
    m.PB1_x(2) = 100.4f;
    m.MPDiff_x.reset(0, 6);
    ComputeRumenAndProteinSummary(m, group, true);
    EXPECT_EQ(m.SolProtein, 0.13350001f);
}

TEST_F(DietSummary, LevelOneLeavesTheValuesOfTheLevelOneEnergy)
{
    m.LevelOneRun = true;
    m.MPFromBact = 11;
    m.MPFromUndigFeed = 12;
    m.TotalDIP = 0.7f;
    m.RuminalNBal = 13;
    m.perRuminalNBal = 1.1f;
    m.TotalProtein = 3000;
    m.Total_Bact_N_Diff = 20;
    m.Total_Bact_N_Req = 400;
    ComputeRumenAndProteinSummary(m, group, false);
    EXPECT_EQ(m.MPFromBact, 11);
    EXPECT_EQ(m.MPFromUndigFeed, 12);
    EXPECT_FLOAT_EQ(m.TotalDIP, 0.7f);
    EXPECT_EQ(m.RuminalNBal, 13);
    EXPECT_FLOAT_EQ(m.perRuminalNBal, 1.1f);
    EXPECT_EQ(m.ModelResults.size(), 14); // no TotalDIP, RuminalNBal, perRuminalNBal
    EXPECT_FALSE(m.ModelResults.contains(ResultId::TotalDIP));
    EXPECT_TRUE(m.ModelResults.contains(ResultId::MPFromBact));
}

// Fecal N 250 g, fecal Ca to Cl 106.2 g, undigested matter 6000 g: 6.3562 kg of fecal DM;
// at 35 kg of milk (21.487 - 3.57) % of the feces is DM: 35.47581 kg.
// Urine per 454 kg: DM 13.96923, CP 2.235077, milk 24.44615:
// (2.235077 + 3.55 + 15.04207 - 8.556154) x (650 x 2.20462 / 454) x 0.4535929 = 17.5686 kg.
TEST_F(DietSummary, Manure)
{
    m.Total_Fecal_N = 250;
    const float fecal[] = {18.6f, 20, 1.8f, 52, 0.3f, 13.5f};
    for (int n = 0; n < 6; ++n)
        m.MinFecal_x(n) = fecal[n];
    m.MinFecal_x(6) = 1000; // sulphur is not counted
    m.FFA_FecalOutput = 6000;
    m.TotalCP = 3.2f;
    ComputeManure(m, group, false);
    EXPECT_FLOAT_EQ(m.FecalDryMatter, 6.3562002f);
    EXPECT_FLOAT_EQ(m.TotalFecalOutput, 35.475807f);
    EXPECT_FLOAT_EQ(m.TotalUrineOutput, 17.5686f);
    EXPECT_FLOAT_EQ(m.TotalManure, 53.044407f);
    EXPECT_EQ(m.ModelResults.size(), 4);

    group.MilkProduction = 0; // 21.487 % DM
    ComputeManure(m, group, true);
    EXPECT_FLOAT_EQ(m.TotalFecalOutput, 6.3562002f / 0.21487f);
    group.MilkProduction = 45.4f; // 16.85 % from here on
    ComputeManure(m, group, true);
    EXPECT_FLOAT_EQ(m.TotalFecalOutput, 6.3562002f / 0.1685f);

    group.SBW = 0;
    ComputeManure(m, group, true);
    EXPECT_EQ(group.SBW, 1);
}

// 20 kg DM eating Ca 100, P 80, Mg 40, K 300, Na 50, Cl 70, S 40 g: 0.5, 0.4, 0.2, 1.5,
// 0.25, 0.35, 0.2 % of DM; mEq/kg Ca 250, P 387.2, Mg 164.6, K 384, Na 108.75, Cl 98.7, S 124.8.
// DCAB1 = 492.75 - 223.5 = 269.25; DCAB2 = 24.69 + 37.5 + 492.75 - (31.2 + 98.7 + 193.6) = 231.44.
TEST_F(DietSummary, CationAnionBalance)
{
    const float intake[] = {100, 80, 40, 300, 50, 70, 40};
    for (int n = 0; n < 7; ++n)
        m.MinIntake_x(n) = intake[n];
    ComputeCationAnionBalance(m, group, false);
    EXPECT_FLOAT_EQ(m.DCAB1, 269.25f);
    EXPECT_FLOAT_EQ(m.DCAB2, 231.44f);
    EXPECT_EQ(m.ModelResults.size(), 2);
}

} // namespace
} // namespace zorv
