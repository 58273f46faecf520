#include "model/model_procedures.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

class ProteinBalance : public ::testing::Test {
  protected:
    void SetUp() override
    {
        m.MPLact = 1000;
        m.MPPreg = 100;
        m.MPMaint = 600;
        m.MPGrowth = 200;
        m.TotalDietMP = 2150;
        m.Total_Bact_N_Diff = 30;
        m.RuminalNBal = -7; // left by an earlier Level 1 run
        m.RecycledN = 10;
        m.PepUptake = 625;
        m.Total_NFCBACT_N = 90;
        m.TotalRDPA = 500;
        m.Total_BACT_N = 150;
        m.MEm_WO_Urea = 12;
    }
    void Run(bool computeOnly = true)
    {
        m.ModelResults.clear();
        ComputeProteinBalance(m, group, FeedCollection{}, ModelEnvironment{}, computeOnly);
    }
    ModelState m;
    AnimalGroupClass group;
};

// MP: 1000 + 100 + 600 + 200 = 1900 required, 2150 supplied: 250 over, 40 g N.
// Level 2 rumen balance 30, 20 above the recycled N: urea 20 x 0.0073 + 40 x 0.0073 = 0.438 Mcal.
// Peptides 625 / 6.25 - 2 / 3 x 90 = 40; bacteria (500 + 625) / 6.25 + 10 - 150 = 40.
TEST_F(ProteinBalance, WorkedExample)
{
    Run();
    EXPECT_FLOAT_EQ(m.MPTotal, 1900);
    EXPECT_FLOAT_EQ(m.MPTotalDiff, 250);
    EXPECT_FLOAT_EQ(m.ExcessMP_N, 40);
    EXPECT_FLOAT_EQ(m.RumenNBal, 30);
    EXPECT_FLOAT_EQ(m.PEPBAL, 40);
    EXPECT_FLOAT_EQ(m.BACTBAL_N, 40);
    EXPECT_FLOAT_EQ(m.UREA, 0.438f);
    EXPECT_FLOAT_EQ(m.MEm, 12.438f);
}

TEST_F(ProteinBalance, LevelOneTakesTheRuminalBalanceOfTheLevelOneEnergy)
{
    m.LevelOneRun = true;
    m.RuminalNBal = 50;
    Run();
    EXPECT_FLOAT_EQ(m.RumenNBal, 50);
    EXPECT_FLOAT_EQ(m.UREA, 40 * 0.0073f + 40 * 0.0073f);
}

TEST_F(ProteinBalance, UreaCostCases)
{
    const struct {
        float dietMP, rumenBalance, urea;
    } cases[] = {
        {1900, 30, 20 * 0.0073f},  // MP exactly met: no MP surplus
        {1800, 30, 20 * 0.0073f},  // MP deficit: only the rumen surplus
        {2150, 10, 40 * 0.0073f},  // rumen balance equal to the recycled N
        {2150, -20, 40 * 0.0073f}, // rumen deficit: only the MP surplus
        {1800, -20, 0},            // neither
    };
    for (const auto& c : cases) {
        m.TotalDietMP = c.dietMP;
        m.Total_Bact_N_Diff = c.rumenBalance;
        Run();
        EXPECT_FLOAT_EQ(m.UREA, c.urea) << c.dietMP << " " << c.rumenBalance;
        EXPECT_GE(m.MEm, m.MEm_WO_Urea);
        EXPECT_GE(m.ExcessMP_N, 0);
    }
}

TEST_F(ProteinBalance, PublishesOnTheSecondPass)
{
    Run(true);
    EXPECT_EQ(m.ModelResults.size(), 0);
    Run(false);
    EXPECT_EQ(m.ModelResults.size(), 8);
    EXPECT_FLOAT_EQ(m.ModelResults.values().MEm, 12.438f);
}

} // namespace
} // namespace zorv
