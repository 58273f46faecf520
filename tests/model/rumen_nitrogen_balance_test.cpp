#include "model/rumen_nitrogen_balance.h"

#include "model_test_support.h"
#include "per_feed_test_support.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::AddFeed;
using testing::Fill;
using testing::SetRation;
using testing::Sum;

// Three feeds: hay (1000 g bacteria, 400 of them on fibre), corn (500 g, 100
// on fibre) and a feed without carbohydrate (no bacteria) that still has
// degraded protein B3. 15 kg DM, SBW 500 kg, 400 g protein eaten at 4 % of
// DM, 120 g peptides and 10 g protein A degraded.
class RumenNitrogenBalance : public ::testing::Test {
  protected:
    void SetUp() override
    {
        AddFeed(feeds, "Hay");
        AddFeed(feeds, "Corn");
        AddFeed(feeds, "Urea mix");
        ResetInputs();
    }

    void ResetInputs()
    {
        m.NegRumBalAdjRun = m.PrtB3AdjustRun = m.AdjPepDegEscpRun = false;
        SetRation(group, feeds, {10, 5, 0});
        group.SBW = 500;
        group.Additive = "None";
        m.NumFeeds = 3;
        m.KpForage = 0.05f;
        m.TotalRDPEP = 120;
        m.TotalRDPA = 10;
        m.pTotalProtein = 4;
        m.TotalProtein = 400;
        Fill(m.BACT_x, {1000, 500, 0});
        Fill(m.FCBACT_x, {400, 100, 0});
        Fill(m.NFCBACT_x, {600, 400, 0});
        Fill(m.NAllowableBact_x, {1000, 500, 0});
        Fill(m.Y_CB2_x, {0.4f, 0.25f, 0});
        Fill(m.RDCB2_x, {1000, 400, 0});
        Fill(m.PB3_x, {100, 40, 60});
        Fill(m.RDPB1_x, {30, 10, 0});
        Fill(m.RDPB2_x, {50, 0, 0});
        Fill(m.RDPB3_x, {20, 5, 5});
        m.Total_BACT = 1500;
        m.Total_FCBACT = 500;
        m.Total_NFCBACT = 1000;
        m.TotalRDCB2 = 1400;
        m.TotalRDPB1 = 40;
        m.TotalRDPB2 = 50;
        m.TotalRDPB3 = 30;
    }

    void Run()
    {
        m.ModelResults.clear();
        StoreRumenNitrogenResults(m, group, feeds);
    }

    ModelState m;
    AnimalGroupClass group;
    FeedCollection feeds;
};

TEST_F(RumenNitrogenBalance, WorkedBalance)
{
    Run();
    // Liquid passage (15 x 1000 x 0.191 / 500 + 4.413) / 100 = 0.10143; survival 0.89857,
    // growth 1 / 0.89857 = 1.112879. Pool 1000 / (0.05 x 24) = 833.333 g; uptake 7 % an hour,
    // 58.3333 g/h; peptides 120 / 24 = 5 g/h. With g = 0.112879 / 3600 the pool takes up
    // the peptides in ln(g x 5 / (58.3333 / 3600) + 1) / ln(g + 1) / 3600 = 0.0853036 h:
    // 0.0853036 x 58.3333 = 4.97604 g/h, 119.4251 g/d taken up, 0.57494 g/d passing.
    EXPECT_FLOAT_EQ(m.LiqPsg, 0.101430f);
    EXPECT_FLOAT_EQ(m.NSC_Rumen_Bact, 833.33331f);
    EXPECT_FLOAT_EQ(m.LiqGrowth, 1.1128794f);
    EXPECT_FLOAT_EQ(m.NSC_Bact_Peptide_Uptake, 58.333332f);
    EXPECT_FLOAT_EQ(m.HourlyRDPEP, 5);
    EXPECT_FLOAT_EQ(m.DisappTime, 0.085303619f);
    EXPECT_FLOAT_EQ(m.PepUptake, 119.42506f);
    EXPECT_FLOAT_EQ(m.PepPassage, 0.57493973f);
    // Peptide N 119.4251 / 6.25 = 19.1080 against 2/3 x 1000 x 0.1 = 66.6667 needed.
    EXPECT_FLOAT_EQ(m.NSC_Bact_Pep_N_Avail, 19.108009f);
    EXPECT_FLOAT_EQ(m.NSC_Bact_Pep_N_Req, 66.666664f);
    EXPECT_FLOAT_EQ(m.NSC_Bact_Pep_N_Diff, -47.558655f);
    EXPECT_EQ(m.NSC_Bact_NH3, 0);
    // Recycled: (16 x 0.3235 + 121.7 - 48.04) / 100 x 400 / 6.25 = 50.4550 g N.
    EXPECT_FLOAT_EQ(m.RecycledN, 50.45504f);
    // Ammonia: 10 / 6.25 = 1.6 + 50.455 = 52.055 against 1000 x 0.034 = 34; 18.055 left for
    // the fibre bacteria, who need 500 x 0.1 = 50.
    EXPECT_FLOAT_EQ(m.NSC_Diet_NH3, 1.6f);
    EXPECT_FLOAT_EQ(m.NSC_Rum_Avail_NH3, 52.055038f);
    EXPECT_FLOAT_EQ(m.NSC_Rum_Req_NH3, 34);
    EXPECT_FLOAT_EQ(m.SC_Rum_Avail_NH3, 18.055038f);
    EXPECT_FLOAT_EQ(m.SC_Rum_Diff_NH3, -31.944962f);
    // 1.6 + 19.108 + 50.455 = 71.163 available against 34 + 66.667 + 50 = 150.667.
    EXPECT_FLOAT_EQ(m.Total_Bact_N_Avail, 71.163048f);
    EXPECT_FLOAT_EQ(m.Total_Bact_N_Req, 150.66666f);
    EXPECT_FLOAT_EQ(m.Total_Bact_N_Diff, -79.503609f);
    EXPECT_EQ(m.Bact_Urinary_N_Excess, 0);
    EXPECT_EQ(m.ModelResults.size(), 35);
    EXPECT_TRUE(m.ModelResults.contains("UptakeCoeff"));
    EXPECT_TRUE(m.ModelResults.contains("NSC_Bact_Pep_n_Diff"));
}

TEST_F(RumenNitrogenBalance, CutBackToTheYieldTheNitrogenAllows)
{
    m.NegRumBalAdjRun = true;
    m.PrtB3AdjustRun = true;
    Run();
    // 71.163 g N allow 711.630 g bacteria: hay 2/3 of it, 474.420 g (a cut of 525.580, 40 %
    // of it fibre bacteria: 210.232, leaving 525.580 g CHO B2 at 0.4 g per g); corn 1/3,
    // 237.210 g (a cut of 262.790, 20 % fibre: 52.558, leaving 210.232 g CHO B2).
    EXPECT_FLOAT_EQ(m.TotalNAllowableBact, 711.63049f);
    EXPECT_FLOAT_EQ(m.NAllowableBact_x(1), 474.42035f);
    EXPECT_FLOAT_EQ(m.NAllowableBact_x(2), 237.21017f);
    EXPECT_EQ(m.NAllowableBact_x(3), 0);
    EXPECT_FLOAT_EQ(m.BactRed_x(1), 525.57965f);
    EXPECT_FLOAT_EQ(m.FCBactRed_x(1), 210.23186f);
    EXPECT_FLOAT_EQ(m.FCBACT_x(1), 189.76814f);
    EXPECT_FLOAT_EQ(m.NFCBACT_x(1), 284.65222f);
    EXPECT_FLOAT_EQ(m.FCRed_x(1), 525.57965f);
    EXPECT_FLOAT_EQ(m.FCRed_x(2), 210.23186f);
    EXPECT_FLOAT_EQ(m.RDCB2_x(1), 474.42035f);
    EXPECT_FLOAT_EQ(m.EFCBACT_Ratio_x(2), 0.2f);
    EXPECT_FLOAT_EQ(m.EBACT_Ratio_x(2), 1 / 3.0f);
    // B3 left undegraded: 100 g eaten of 10 kg, 5.2558 g; 40 g of 5 kg, 1.6819 g.
    EXPECT_FLOAT_EQ(m.PRT_B3_Undegraded_x(1), 5.2557964f);
    EXPECT_FLOAT_EQ(m.PRT_B3_Undegraded_x(2), 1.6818548f);
    EXPECT_EQ(m.PRT_B3_Undegraded_x(3), 0); // not fed, and no bacteria
    // (525.580 + 210.232) / 1400 = 52.558 % of the CHO B2 degraded before.
    EXPECT_FLOAT_EQ(m.FC_RED_Ratio, 52.557964f);

    // The lowered bacteria of each feed are its allowed bacteria, and these add up
    // to the total allowed.
    for (int i = 1; i <= 2; ++i)
        EXPECT_NEAR(double(m.FCBACT_x(i)) + m.NFCBACT_x(i), m.NAllowableBact_x(i), 1e-3) << i;
    EXPECT_NEAR(Sum(m.NAllowableBact_x), m.TotalNAllowableBact, 1e-3);
    // The rebuilt totals are the sums of the arrays, the feed without bacteria
    // (whose 5 g of degraded B3 stay) included.
    EXPECT_EQ(m.Total_NFCBACT, Sum(m.NFCBACT_x));
    EXPECT_EQ(m.TotalRDCB2, Sum(m.RDCB2_x));
    EXPECT_FLOAT_EQ(m.TotalRDPB3, 14.744204f + 3.3181453f + 5);
    EXPECT_EQ(m.TotalRDPB3, Sum(m.RDPB3_x));
    // Published copies are those of this moment.
    EXPECT_EQ(m.ModelResults.values().NAllowableBact_x, m.NAllowableBact_x);
}

TEST_F(RumenNitrogenBalance, WithoutTheCutBackTheBacteriaAreAllowedAsTheyGrew)
{
    for (bool surplus : {false, true}) {
        SCOPED_TRACE(surplus ? "nitrogen surplus" : "cut-back off");
        ResetInputs();
        m.NegRumBalAdjRun = surplus;
        if (surplus)
            m.TotalRDPA = 1000;       // 160 g of ammonia N
        m.TotalNAllowableBact = 9999; // left by an earlier run with a cut-back
        Run();
        EXPECT_EQ(m.Total_Bact_N_Diff >= 0, surplus);
        // The allowed bacteria are those grown, and the total is their sum.
        EXPECT_FLOAT_EQ(m.TotalNAllowableBact, 1500);
        EXPECT_EQ(m.NAllowableBact_x(1), 1000);
        EXPECT_EQ(m.NAllowableBact_x(2), 500);
        EXPECT_EQ(m.FC_RED_Ratio, 0);
        for (const SingleArray* a : {&m.EFCBACT_Ratio_x, &m.EBACT_Ratio_x, &m.BactRed_x, &m.FCBactRed_x,
                                     &m.FCRed_x, &m.PRT_B3_Undegraded_x}) {
            EXPECT_EQ(a->size(), 3);
            EXPECT_EQ(Sum(*a), 0);
        }
        EXPECT_EQ(m.FCBACT_x(1), 400);
        EXPECT_EQ(m.NFCBACT_x(2), 400);
        EXPECT_EQ(m.RDCB2_x(1), 1000);
        EXPECT_EQ(m.RDPB3_x(1), 20);
        EXPECT_EQ(m.Total_NFCBACT, 1000);
    }
}

TEST_F(RumenNitrogenBalance, DegradedProteinLoweredByThePeptidesThatPassOut)
{
    m.AdjPepDegEscpRun = true;
    Run();
    // Each loses its share of the 0.57494 g of peptides passing: 30 - 30 / 120 x 0.57494.
    EXPECT_FLOAT_EQ(m.RDPB1_x(1), 29.856266f);
    EXPECT_FLOAT_EQ(m.RDPB1_x(2), 9.9520884f);
    EXPECT_FLOAT_EQ(m.RDPB2_x(1), 49.760441f);
    EXPECT_FLOAT_EQ(m.RDPB3_x(3), 4.9760442f);
    EXPECT_EQ(m.TotalRDPB1, Sum(m.RDPB1_x));
    EXPECT_EQ(m.TotalRDPB2, Sum(m.RDPB2_x));
    EXPECT_EQ(m.TotalRDPB3, Sum(m.RDPB3_x));

    // A fraction of which nothing degraded gets 0 for every feed.
    ResetInputs();
    m.AdjPepDegEscpRun = true;
    m.TotalRDPB2 = 0;
    Run();
    EXPECT_EQ(m.RDPB2_x(1), 0);
    EXPECT_EQ(m.TotalRDPB2, 0);

    // No peptides passing: the degraded protein stays.
    ResetInputs();
    m.AdjPepDegEscpRun = true;
    m.KpForage = 0.0001f; // a large pool takes up every peptide
    Run();
    EXPECT_EQ(m.PepPassage, 0);
    EXPECT_FLOAT_EQ(m.PepUptake, 120);
    EXPECT_EQ(m.RDPB1_x(1), 30);
    EXPECT_EQ(m.RDPB3_x(2), 5);
}

TEST_F(RumenNitrogenBalance, NoForagePassageMeansNoPoolAndNoUptake)
{
    m.KpForage = 0;
    Run();
    EXPECT_EQ(m.NSC_Rumen_Bact, 0);
    EXPECT_EQ(m.DisappTime, 0);
    EXPECT_EQ(m.PepUptake, 0);
    EXPECT_FLOAT_EQ(m.PepPassage, 120);
}

TEST_F(RumenNitrogenBalance, IonophoresSlowPeptideUptake)
{
    const struct {
        const char* additive;
        float coefficient;
    } cases[] = {{"Ionophore", 14 / 3.0f},
                 {"Implant + Ionophore", 14 / 3.0f},
                 {"ionophore", 7},
                 {"Implant", 7},
                 {"", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.additive);
        group.Additive = c.additive;
        Run();
        EXPECT_FLOAT_EQ(m.UptakeCoef, c.coefficient);
    }
}

TEST_F(RumenNitrogenBalance, ShrunkWeightNotAboveZeroBecomesOne)
{
    for (float sbw : {0.0f, -5.0f}) {
        group.SBW = sbw;
        group.TotalDMFed = 0.001f; // keeps the liquid passage below 1
        Run();
        EXPECT_EQ(group.SBW, 1);
        EXPECT_FLOAT_EQ(m.LiqPsg, (0.001f * 1000 * 0.191f / 1 + 4.413f) / 100);
    }
}

TEST_F(RumenNitrogenBalance, LiquidPassageTakesTheDryMatterFedInDoublePrecision)
{
    // 8.8 kg DM is the Single 8.80000019: 8800.00019 g x 0.191 / 500 = 3.36160007, + 4.413
    // = 7.77460007, / 100 = 0.0777460007, stored as the Single 0.077746004. Rounding the
    // grams to a Single first (8800 exactly) would store 0.0777459964, one step lower.
    group.TotalDMFed = 8.8f;
    group.SBW = 500;
    Run();
    EXPECT_EQ(m.LiqPsg, 0.077746004f);
    EXPECT_EQ(m.LiqSurvival, 0.92225397f); // 1 - 0.077746004 = 0.922253996
}

TEST_F(RumenNitrogenBalance, ALiquidPassageOfOneLeavesNoGrowthFactor)
{
    // (95.587 x 1000 x 0.191 / 191 + 4.413) / 100 = 1: nothing survives an hour.
    group.TotalDMFed = 95.587f;
    group.SBW = 191;
    Run();
    ASSERT_EQ(m.LiqPsg, 1);
    EXPECT_EQ(m.LiqSurvival, 0);
    EXPECT_EQ(m.LiqGrowth, 0);
    EXPECT_EQ(m.DisappTime, 0);
    EXPECT_FLOAT_EQ(m.PepPassage, 120);
}

TEST_F(RumenNitrogenBalance, RecycledNitrogenIsPositiveAndTheExcessBeyondItGoesToUrine)
{
    for (float p : {5.0f, 18.6f, 30.0f}) {
        m.pTotalProtein = p;
        Run();
        EXPECT_GT(m.RecycledN, 0) << p;
    }
    // A large surplus: 1000 g of protein A degraded is 160 g of ammonia N.
    m.pTotalProtein = 4;
    m.TotalRDPA = 1000;
    Run();
    EXPECT_FLOAT_EQ(m.Bact_Urinary_N_Excess, m.Total_Bact_N_Diff - m.RecycledN);
    EXPECT_GT(m.Bact_Urinary_N_Excess, 0);
}

} // namespace
} // namespace zorv
