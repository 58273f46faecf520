#include "model/model_procedures.h"

#include "per_feed_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zorv {
namespace {

using testing::Fill;

class NitrogenExcretion : public ::testing::Test {
  protected:
    void SetUp() override
    {
        group.DaysPregnant = 200;
        group.MilkProduction = 35;
        group.MilkProtein = 3;
        m.NumFeeds = 2;
        m.SPA = 20;
        m.UPA = 100;
        m.TotalIDM = 5000;
        m.MPPreg = 200;
        m.MPLact = 1615.3846f;
        m.SC_Rum_Diff_NH3 = -10;
        m.DIGFP_x.reset(1, 2);
        m.DIGFP_x(1) = 1000;
        m.DIGFP_x(2) = 500;
        m.ProteinInGain = 15;
        m.SWG = 0.8f;
        m.MPGrowth = 300;
        m.EQSBW = 300;
        m.ProteinInGainToMPg = 0.492f; // (83.4 - 0.114 x 300) / 100
        m.ExcessMP_N = 10;
        m.TotalREBNA = 100;
        m.Bact_Urinary_N_Excess = 5;
        m.N_Feed_Total = 600;
        m.N_Feed_Fecal_Total = 150;
        m.Total_Fecal_Bact_N = 30;
        m.Total_Fecal_N = 250;
    }
    void Run(bool computeOnly = true)
    {
        m.ModelResults.clear();
        ComputeNitrogenExcretion(m, group, FeedCollection{}, computeOnly);
    }
    ModelState m;
    AnimalGroupClass group;
};

// Maintenance: scurf 20 x 0.16 = 3.2, tissue 16, metabolic fecal 5000 x 0.09 x 0.16 = 72: 91.2.
// Pregnancy 32; milk protein 1615.385 / 6.38 = 253.1951; growth 300 x 0.16 = 48; total 424.3951.
// Ammonia-short fibre bacteria: 10 x 6.25 x 0.375 = 23.4375 off the 1500 g of digested feed protein.
// Net protein: maintenance 120 x 0.67 = 80.4, growth 0.15 x 0.8 = 0.12, pregnancy (day 200)
// 0.5 x 200 = 100, milk 0.03 x 1615.385 = 48.46154: 228.9815.
// PUN = (1476.563 - 228.9815) x 0.004442756 + 6.106961 - 10 x 0.06667135 = 10.98295;
// milk NPN = (0.0136189 + 0.0111 + 0.063) x 160 = 14.03502.
// Retained: pregnancy 16, milk 253.1951 x 0.65 = 164.5768, growth 48 x 0.492 = 23.616: 295.3928.
// Metabolic urinary: 16 + 88.61829 + 24.384 = 129.0023.
// Urinary: 5 + 16 + 129.0023 + 16 + 10 = 176.0023.
TEST_F(NitrogenExcretion, WorkedExample)
{
    Run();
    EXPECT_EQ(m.BNA_N_x.size(), 2);
    EXPECT_EQ(m.BNA_N_x(2), 0);
    EXPECT_FLOAT_EQ(m.Total_BNA_N, 16);
    EXPECT_FLOAT_EQ(m.Scurf_N, 3.2f);
    EXPECT_FLOAT_EQ(m.Tissue_N, 16);
    EXPECT_FLOAT_EQ(m.MFN_N, 72);
    EXPECT_FLOAT_EQ(m.Maintenance_N, 91.2f);
    EXPECT_FLOAT_EQ(m.Pregnancy_N, 32);
    EXPECT_FLOAT_EQ(m.MilkProtein_N, 253.19508f);
    EXPECT_FLOAT_EQ(m.Bact_N_Balance_Correction, 23.4375f);
    EXPECT_FLOAT_EQ(m.MPSupply_Corrected, 1476.5625f);
    EXPECT_FLOAT_EQ(m.Maint_NP, 80.4f);
    EXPECT_FLOAT_EQ(m.Growth_NP, 0.12f);
    EXPECT_FLOAT_EQ(m.PregEff, 0.5f);
    EXPECT_FLOAT_EQ(m.Pregnancy_NP, 100);
    EXPECT_FLOAT_EQ(m.Lactation_NP, 48.46154f);
    EXPECT_FLOAT_EQ(m.Total_NP, 228.98154f);
    EXPECT_FLOAT_EQ(m.Predicted_PUN, 10.982945f);
    EXPECT_FLOAT_EQ(m.Milk_NonProtein_N, 14.035016f);
    EXPECT_FLOAT_EQ(m.Lactation_N, m.MilkProtein_N);
    EXPECT_FLOAT_EQ(m.Growth_N, 48);
    EXPECT_FLOAT_EQ(m.Total_N, 424.39508f);
    EXPECT_FLOAT_EQ(m.Maintenance_N_Retained, 91.2f);
    EXPECT_FLOAT_EQ(m.Pregnancy_N_Retained, 16);
    EXPECT_FLOAT_EQ(m.MilkProtein_N_Retained, 164.5768f);
    EXPECT_FLOAT_EQ(m.Lactation_N_Retained, 164.5768f);
    EXPECT_FLOAT_EQ(m.Growth_N_Retained, 23.616f);
    EXPECT_FLOAT_EQ(m.Total_N_Retained, 295.39279f);
    EXPECT_FLOAT_EQ(m.Milk_NonProtein_N_Retained, m.Milk_NonProtein_N);
    EXPECT_EQ(m.Metabolic_Maintenance_Urinary_N, 0);
    EXPECT_FLOAT_EQ(m.Metabolic_Total_Urinary_N, 129.00229f);
    EXPECT_FLOAT_EQ(m.Total_Urinary_N, 176.00229f);
    // Total excretion: urinary and fecal.
    ComputeTotalNitrogenExcretion(m, true);
    EXPECT_FLOAT_EQ(m.Total_N_Excretion, 176.00229f + 250);
}

TEST_F(NitrogenExcretion, TheAdvancedMethodBalancesTheNitrogenEaten)
{
    // Milk N 0.03 / 0.93 x 35000 / 6.25 = 180.6452; urinary N = 600 - (180.6452 + 3.2 + 32 + 48
    // + 150 + 72 + 30) = 84.15484. Nothing else changes.
    Run();
    const float retained = m.Total_N_Retained;
    const float pun = m.Predicted_PUN;
    m.Settings.AdvancedUrinaryN = true;
    Run();
    EXPECT_FLOAT_EQ(m.Total_Urinary_N, 84.154839f);
    EXPECT_EQ(m.Total_N_Retained, retained);
    EXPECT_EQ(m.Predicted_PUN, pun);
    // The intake less every output is what leaves in the urine.
    const double milkN = 3 / 100.0 / 0.93 * 35000 / 6.25;
    EXPECT_NEAR(m.N_Feed_Total,
                m.Total_Urinary_N + milkN + m.Scurf_N + m.Pregnancy_N + m.Growth_N + m.N_Feed_Fecal_Total +
                    m.MFN_N + m.Total_Fecal_Bact_N,
                1e-3);
}

TEST_F(NitrogenExcretion, BelowTheReferenceWeightGrowthRetainsByTheWeightFormula)
{
    // 101 g MP for growth: Growth_N 101 x 0.16 = 16.16 (16.1599998 as a Single); at EQSBW 201
    // the efficiency is 83.4 - 0.114 x 201 = 60.486 %: 16.1599998 x 60.486 / 100 = 9.7745375,
    // stored 9.77453709. Multiplying by the growth stage's stored efficiency 0.604860008 would
    // give 9.77453804.
    m.MPGrowth = 101;
    m.EQSBW = 201;
    m.ProteinInGainToMPg = 0.60486f;
    Run();
    EXPECT_EQ(m.Growth_N_Retained, 9.77453709f);
}

TEST_F(NitrogenExcretion, GrowthRetainsAtTheEfficiencyOfGainWhateverTheWeight)
{
    // A heavy animal keeps the fixed efficiency of 0.28908 above 478 kg, where the
    // formula would give (83.4 - 0.114 x 800) / 100 = -0.078.
    m.EQSBW = 800;
    m.ProteinInGainToMPg = 0.28908f;
    Run();
    EXPECT_FLOAT_EQ(m.Growth_N_Retained, 48 * 0.28908f);
    EXPECT_GT(m.Metabolic_Growth_Urinary_N, 0);
    EXPECT_LT(m.Metabolic_Growth_Urinary_N, m.Growth_N);
}

TEST_F(NitrogenExcretion, EdgeCases)
{
    // No ammonia shortage: no correction.
    m.SC_Rum_Diff_NH3 = 0;
    Run();
    EXPECT_EQ(m.Bact_N_Balance_Correction, 0);
    EXPECT_FLOAT_EQ(m.MPSupply_Corrected, 1500);
    // Day 190: efficiency 0.33, but half the pregnancy N is retained all the same.
    group.DaysPregnant = 190;
    Run();
    EXPECT_FLOAT_EQ(m.PregEff, 0.33f);
    EXPECT_FLOAT_EQ(m.Pregnancy_NP, 66);
    EXPECT_FLOAT_EQ(m.Pregnancy_N_Retained, 16);
    group.DaysPregnant = 191;
    Run();
    EXPECT_FLOAT_EQ(m.PregEff, 0.5f);
    // A dry cow: no milk, but the milk protein N follows MPLact.
    group.MilkProduction = 0;
    Run();
    EXPECT_EQ(m.Lactation_NP, 0);
    EXPECT_EQ(m.Milk_NonProtein_N, 0);
    EXPECT_FLOAT_EQ(m.MilkProtein_N, 253.19508f);
}

TEST_F(NitrogenExcretion, Publishing)
{
    Run(true);
    ComputeTotalNitrogenExcretion(m, true);
    EXPECT_EQ(m.ModelResults.size(), 0);
    Run(false);
    EXPECT_EQ(m.ModelResults.size(), 34);
    ComputeTotalNitrogenExcretion(m, false);
    EXPECT_EQ(m.ModelResults.size(), 35);
    EXPECT_TRUE(m.ModelResults.contains("Total_N_Excretion"));
    EXPECT_TRUE(m.ModelResults.contains("BNA_N(x)"));
}

// Two feeds, the second home-grown, eating 1000 and 500 g of protein, of which B3 and C
// 140 and 70 g reach the feces: N 160 and 80, fecal 22.4 and 11.2, absorbed 137.6 and 68.8.
// Bacteria escaping 1000 + 200 + 100 g: 208 g N, 40 of it fecal (250 g of bacterial CP);
// endogenous 5000 x 0.09 x 0.16 = 72; fecal N 40 + 33.6 + 72 = 145.6, 0.606667 of the N eaten.
TEST(FecalNitrogen, WorkedExample)
{
    FeedCollection feeds;
    ModelState m;
    AnimalGroupClass group;
    for (const char* name : {"Bought", "Home"}) {
        auto feed = std::make_shared<FeedClass>();
        feed->FeedName = name;
        feed->HomeGrown = name == std::string("Home");
        feeds.add(name, feed);
    }
    m.NumFeeds = 2;
    Fill(m.PA_x, {200, 100});
    Fill(m.PB1_x, {100, 50});
    Fill(m.PB2_x, {400, 200});
    Fill(m.PB3_x, {200, 100});
    Fill(m.PC_x, {100, 50});
    Fill(m.FEPB3_x, {40, 20});
    Fill(m.FEPC_x, {100, 50});
    m.TotalREBTP = 1000;
    m.TotalREBNA = 200;
    m.TotalREBCW = 100;
    m.TotalFEBCP = 250;
    m.TotalIDM = 5000;
    ComputeFecalNitrogen(m, group, feeds);
    EXPECT_FLOAT_EQ(m.N_Feed_x(1), 160);
    EXPECT_FLOAT_EQ(m.N_Feed_Fecal_x(2), 11.2f);
    EXPECT_FLOAT_EQ(m.N_Feed_Absorbed_x(1), 137.6f);
    EXPECT_FLOAT_EQ(m.N_Feed_Total, 240);
    EXPECT_FLOAT_EQ(m.N_Feed_Fecal_Total, 33.6f);
    EXPECT_FLOAT_EQ(m.N_Feed_Absorbed_Total, 206.4f);
    EXPECT_FLOAT_EQ(m.Purchased_N_Feed_x(1), 160);
    EXPECT_EQ(m.Purchased_N_Feed_x(2), 0);
    EXPECT_FLOAT_EQ(m.Purchased_N_Feed_Total, 160);
    EXPECT_FLOAT_EQ(m.Purchased_N_Feed_Fecal_Total, 22.4f);
    EXPECT_FLOAT_EQ(m.Purchased_N_Feed_Absorbed_Total, 137.6f);
    EXPECT_FLOAT_EQ(m.Bact_N_Total, 208);
    EXPECT_FLOAT_EQ(m.Total_Fecal_Bact_N, 40);
    EXPECT_FLOAT_EQ(m.Total_Absorbed_Bact_N, 168);
    EXPECT_FLOAT_EQ(m.Endogenous_Fecal_N, 72);
    EXPECT_FLOAT_EQ(m.Total_Fecal_N, 145.6f);
    EXPECT_FLOAT_EQ(m.Feces_N_Over_Total_N, 145.6f / 240);
    EXPECT_EQ(m.ModelResults.size(), 18);

    // All home-grown: no purchased N, the rest unchanged.
    feeds.at("Bought")->HomeGrown = true;
    m.ModelResults.clear();
    ComputeFecalNitrogen(m, group, feeds);
    EXPECT_EQ(m.Purchased_N_Feed_Total, 0);
    EXPECT_EQ(m.Purchased_N_Feed_Fecal_Total, 0);
    EXPECT_FLOAT_EQ(m.N_Feed_Total, 240);
    // No protein: no ratio.
    for (SingleArray* a : {&m.PA_x, &m.PB1_x, &m.PB2_x, &m.PB3_x, &m.PC_x})
        Fill(*a, {0, 0});
    m.ModelResults.clear();
    ComputeFecalNitrogen(m, group, feeds);
    EXPECT_EQ(m.Feces_N_Over_Total_N, 0);
}

} // namespace
} // namespace zorv
