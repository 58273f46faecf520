#include "model/model_procedures.h"

#include "model_test_support.h"
#include "per_feed_test_support.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::AddFeed;
using testing::Fill;
using testing::SetRation;
using testing::Sum;

// Three feeds: hay fed at 10 kg (7000 g carbohydrate, 1500 g protein, 300 g fat
// eaten; in the feces 2500, 600 and 100 in all, 2200, 150 and 20 of undigested
// feed), silage not fed, and a urea mix fed at 0.2 kg whose protein fractions
// make 281 % of its dry matter.
class EnergyValues : public ::testing::Test {
  protected:
    void SetUp() override
    {
        for (const char* name : {"Hay", "Silage", "Urea mix"})
            AddFeed(feeds, name);
        SetRation(group, feeds, {10, 0, 0.2f});
        group.AnimalType = "Growing/Finishing";
        m.NumFeeds = 3;
        Fill(m.pPA_x, {2, 3, 281});
        Fill(m.pPB1_x, {3, 3, 0});
        Fill(m.pPB2_x, {5, 3, 0});
        Fill(m.pPB3_x, {3, 1, 0});
        Fill(m.pPC_x, {2, 1, 0});
        Fill(m.CHO_x, {7000, 0, 0});
        Fill(m.Protein_x, {1500, 0, 562});
        Fill(m.Fat_x, {300, 0, 0});
        Fill(m.FECHO_x, {2500, 0, 0});
        Fill(m.FEPROT_x, {600, 0, 50});
        Fill(m.FEFAT_x, {100, 0, 0});
        Fill(m.FEFP_x, {150, 0, 10});
        Fill(m.FEFC_x, {2200, 0, 0});
        Fill(m.FEFF_x, {20, 0, 0});
    }

    void Run()
    {
        m.ModelResults.clear();
        ComputeEnergyValues(m, group, feeds);
    }

    ModelState m;
    AnimalGroupClass group;
    FeedCollection feeds;
};

TEST_F(EnergyValues, GrowingAnimal)
{
    Run();
    // Apparent TDN (7000 - 2500) + (1500 - 600) + 200 x 2.25 = 5850 g, 0.585 of 10 kg;
    // true TDN (1500 - 150) + (7000 - 2200) + 280 x 2.25 = 6780 g, 0.678.
    EXPECT_FLOAT_EQ(m.TDN_App_x(1), 5850);
    EXPECT_FLOAT_EQ(m.Frac_TDN_App_x(1), 0.585f);
    EXPECT_FLOAT_EQ(m.TDN_True_x(1), 6780);
    EXPECT_FLOAT_EQ(m.Frac_TDN_True_x(1), 0.678f);
    // The urea mix has no TDN; the silage is not fed.
    for (const SingleArray* a : {&m.TDN_App_x, &m.Frac_TDN_App_x, &m.TDN_True_x, &m.Frac_TDN_True_x}) {
        EXPECT_EQ((*a)(2), 0);
        EXPECT_EQ((*a)(3), 0);
    }
    EXPECT_FLOAT_EQ(m.TotalAppTDN, 5850);
    EXPECT_FLOAT_EQ(m.TotalFracAppTDN, 0.57352942f); // 5850 / 10200
    EXPECT_FLOAT_EQ(m.TotalFracTrueTDN, 0.66470587f);
    // ME 5.85 x 4.409 x 0.82 = 21.15 Mcal, 2.115 a kg; the diet 21.15 / 10.2 = 2.07353.
    EXPECT_FLOAT_EQ(m.MEng_x(1), 21.149973f);
    EXPECT_FLOAT_EQ(m.MEng_Conc_x(1), 2.1149974f);
    EXPECT_FLOAT_EQ(m.MEI, 21.149973f);
    EXPECT_FLOAT_EQ(m.TotalMEConc, 2.0735269f);
    // M = 2.115: NEl 0.644 M = 1.36206; NEm 1.37 M - 0.138 M^2 + 0.0105 M^3 - 1.12 = 1.25958;
    // NEg 1.42 M - 0.174 M^2 + 0.0122 M^3 - 1.65 = 0.69038.
    EXPECT_FLOAT_EQ(m.NEl_Conc_x(1), 1.3620583f);
    EXPECT_FLOAT_EQ(m.NEm_Conc_x(1), 1.2595817f);
    EXPECT_FLOAT_EQ(m.NEg_Conc_x(1), 0.69037926f);
    EXPECT_FLOAT_EQ(m.NEm_x(1), 12.595817f);
    EXPECT_FLOAT_EQ(m.NEg_x(1), 6.9037924f);
    // The diet's from its ME concentration 2.07353.
    EXPECT_FLOAT_EQ(m.TotalNElConc, 1.3353513f);
    EXPECT_FLOAT_EQ(m.TotalNEmConc, 1.2210081f);
    EXPECT_FLOAT_EQ(m.TotalNEgConc, 0.65505767f);
    EXPECT_EQ(m.ModelResults.size(), 21);
}

TEST_F(EnergyValues, LactatingDairyCow)
{
    group.AnimalType = "Lactating Dairy Cow";
    Run();
    // (0.585 x 4.409 x 1.01 - 0.45) x 10 = 21.5506; the urea mix (0 - 0.45) x 0.2 = -0.09,
    // -0.45 a kg, NEl and NEm -0.2898, which enter the diet's ME.
    EXPECT_FLOAT_EQ(m.MEng_x(1), 21.550575f);
    EXPECT_FLOAT_EQ(m.MEng_x(3), -0.09f);
    EXPECT_FLOAT_EQ(m.MEng_Conc_x(3), -0.45f);
    EXPECT_FLOAT_EQ(m.NEl_Conc_x(3), -0.2898f);
    EXPECT_FLOAT_EQ(m.NEm_Conc_x(3), -0.2898f);
    EXPECT_FLOAT_EQ(m.MEI, 21.460575f);
    // NEm is NEl; no feed has NEg, the diet has it all the same.
    EXPECT_FLOAT_EQ(m.NEm_Conc_x(1), m.NEl_Conc_x(1));
    EXPECT_EQ(Sum(m.NEg_Conc_x), 0);
    EXPECT_EQ(Sum(m.NEg_x), 0);
    EXPECT_FLOAT_EQ(m.TotalNEmConc, m.TotalNElConc);
    EXPECT_FLOAT_EQ(m.TotalNElConc, 1.3549618f);
    EXPECT_FLOAT_EQ(m.TotalNEgConc, 0.68102628f);
    // A feed not fed has no energy by either equation.
    for (const SingleArray* a : {&m.MEng_x, &m.MEng_Conc_x, &m.NEl_Conc_x, &m.NEm_Conc_x, &m.NEl_x, &m.NEm_x})
        EXPECT_EQ((*a)(2), 0);
}

TEST_F(EnergyValues, SmallAndZeroMEConcentrationsGiveNegativeNetEnergy)
{
    // A feed of 0.5 Mcal ME a kg: NEm 0.685 - 0.0345 + 0.0013125 - 1.12 = -0.468.
    Fill(m.CHO_x, {1382.9805f, 0, 0}); // 10 kg x 0.5 / (4.409 x 0.82) x 1000 g of TDN
    Fill(m.FECHO_x, {0, 0, 0});
    Fill(m.Protein_x, {0, 0, 0});
    Fill(m.FEPROT_x, {0, 0, 0});
    Fill(m.Fat_x, {0, 0, 0});
    Fill(m.FEFAT_x, {0, 0, 0});
    Run();
    EXPECT_NEAR(m.MEng_Conc_x(1), 0.5, 1e-6);
    EXPECT_NEAR(m.NEm_Conc_x(1), -0.468, 5e-4);
    EXPECT_LT(m.NEg_Conc_x(1), 0);

    // Nothing digestible: the diet's NEm -1.12 and NEg -1.65.
    Fill(m.CHO_x, {0, 0, 0});
    Run();
    EXPECT_EQ(m.TotalMEConc, 0);
    EXPECT_FLOAT_EQ(m.TotalNEmConc, -1.12f);
    EXPECT_FLOAT_EQ(m.TotalNEgConc, -1.65f);
    EXPECT_EQ(m.NEm_Conc_x(1), 0);
}

TEST_F(EnergyValues, MicrobialAshKeepsTheDietTDNAndMEOfIntestinalDigestion)
{
    m.Settings.MicrobialAsh = true;
    m.TotalAppTDN = 6000;
    m.MEI = 22;
    Run();
    EXPECT_EQ(m.TotalAppTDN, 6000);
    EXPECT_EQ(m.MEI, 22);
    EXPECT_FLOAT_EQ(m.TotalFracAppTDN, 6000 / 10200.0f);
    EXPECT_FLOAT_EQ(m.TotalMEConc, 22 / 10.2f);
    EXPECT_FLOAT_EQ(m.TotalTrueTDN, 6780); // always the sum
    EXPECT_FLOAT_EQ(m.MEng_x(1), 21.149973f);
}

TEST_F(EnergyValues, LevelOneComputesAndPublishesNothing)
{
    m.LevelOneRun = true;
    Run();
    EXPECT_EQ(m.ModelResults.size(), 0);
    EXPECT_FLOAT_EQ(m.TotalMEConc, 2.0735269f);
}

TEST_F(EnergyValues, TotalsAreTheSumsOfTheirArrays)
{
    Run();
    EXPECT_EQ(m.TotalAppTDN, Sum(m.TDN_App_x));
    EXPECT_EQ(m.TotalTrueTDN, Sum(m.TDN_True_x));
    EXPECT_EQ(m.MEI, Sum(m.MEng_x));
}

} // namespace
} // namespace zorv
