#include "model/model_procedures.h"

#include "core/program_error.h"
#include "model/model_arithmetic.h"
#include "model_test_support.h"
#include "per_feed_test_support.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::AddFeed;
using testing::Fill;
using testing::SetRation;
using testing::Sum;

// One forage fed at 10 kg DM to a 500 kg (480 kg shrunk) animal: 50 % NDF, 80 %
// of it effective; rates CHO A 300, B1 30, B2 6, protein A 200, B1 150, B2 10,
// B3 0.5 % an hour. Eaten (g/d): CHO A 500, B1 1500, B2 3000; protein A 100,
// B1 200, B2 600, B3 200, 1200 in all (12 % of DM); 4 kg of eNDF.
class RuminalDegradation : public ::testing::Test {
  protected:
    void SetUp() override
    {
        hay = AddFeed(feeds, "Hay");
        hay->Forage = 100;
        hay->NDF = 50;
        hay->eNDF = 80;
        hay->CHO_A = 300;
        hay->CHO_B1 = 30;
        hay->CHO_B2 = 6;
        hay->Protein_A = 200;
        hay->Protein_B1 = 150;
        hay->Protein_B2 = 10;
        hay->Protein_B3 = 0.5f;
        SetRation(group, feeds, {10});
        group.FBW = 500;
        group.SBW = 480;
        m.NumFeeds = 1;
        m.Settings.YG_FC = 0.4f;
        m.Settings.YG_NFC = 0.4f;
        m.TotaleNDF = 4;
        m.ForageConc = 1;
        m.TotalProtein = 1200;
        m.pTotalProtein = 12;
        Fill(m.CA_x, {500});
        Fill(m.CB1_x, {1500});
        Fill(m.CB2_x, {3000});
        Fill(m.PA_x, {100});
        Fill(m.PB1_x, {200});
        Fill(m.PB2_x, {600});
        Fill(m.PB3_x, {200});
        Fill(m.Protein_x, {1200});
    }

    void Run()
    {
        m.ModelResults.clear();
        ComputeRuminalDegradation(m, group, feeds, true);
    }

    // A run with the given eNDF intake (kg), the dry matter fed staying 10 kg.
    void RunWitheNDF(float endf)
    {
        m.TotaleNDF = endf;
        Run();
    }

    ModelState m;
    AnimalGroupClass group;
    FeedCollection feeds;
    FeedPtr hay;
};

TEST_F(RuminalDegradation, WorkedExample)
{
    Run();
    // eNDF share 0.4: pH 6.46, relative yield (1 - exp(-5.624 x 0.76^0.909)) / 0.9968 = 0.990674.
    EXPECT_FLOAT_EQ(m.pH, 6.46f);
    EXPECT_FLOAT_EQ(m.relY, 0.99067396f);
    // Fibre yield 1 / (0.05 / (0.06 - 0.02) + 2.5) = 0.266667, x 0.990674 = 0.264180. At pH 6.46
    // Km = 0.05369 and YG 0.379992: (0.05369 x 0.26418 x 0.379992 / 0.115812 + 0.05369 x 0.379992)
    // x 100 = 6.69 % an hour, above the feed's own 6, which it keeps.
    EXPECT_FLOAT_EQ(m.Yld_x(1), 0.26666668f);
    EXPECT_FLOAT_EQ(m.Yld_Adj_x(1), 0.26417974f);
    EXPECT_FLOAT_EQ(m.Kd_Adj_x(1), 6);
    // Passage (0.38 + 22 x 10 / 500^0.75 + 2) / 100 = 0.0446063; concentrates
    // (1.45 x 4.46063 - 0.424) / 100 = 0.0604392; the hay 1 / (0.4 + 0.7) x 0.0446063.
    EXPECT_FLOAT_EQ(m.KpForage, 0.044606317f);
    EXPECT_FLOAT_EQ(m.KpConc, 0.060439158f);
    EXPECT_FLOAT_EQ(m.Adj_Fact_x(1), 0.90909094f);
    EXPECT_FLOAT_EQ(m.Kp_x(1), 0.040551197f);
    // P = 4.0551: protein A 200 / 204.0551 x 100 = 98.0127, B1 150 / 154.0551 x 200 = 194.7355,
    // B2 10 / 14.0551 x 600 = 426.8907, B3 0.5 / 4.5551 x 200 = 21.9533; peptides 643.5795;
    // DIP (98.0127 + 643.5795) / 1200 = 0.617994.
    EXPECT_FLOAT_EQ(m.RDPA_x(1), 98.012733f);
    EXPECT_FLOAT_EQ(m.RDPB1_x(1), 194.73549f);
    EXPECT_FLOAT_EQ(m.RDPB2_x(1), 426.89072f);
    EXPECT_FLOAT_EQ(m.RDPB3_x(1), 21.95332f);
    EXPECT_FLOAT_EQ(m.RDPEP_x(1), 643.57953f);
    EXPECT_FLOAT_EQ(m.DIP_x(1), 0.61799353f);
    // CHO A 300 / 304.0551 x 500 = 493.3316, B1 30 / 34.0551 x 1500 = 1321.3872,
    // B2 at 6 % an hour 6 / 10.0551 x 3000 = 1790.1328.
    EXPECT_FLOAT_EQ(m.RDCA_x(1), 493.3316f);
    EXPECT_FLOAT_EQ(m.RDCB1_x(1), 1321.3872f);
    EXPECT_FLOAT_EQ(m.RDCB2_x(1), 1790.1328f);
    // Peptides 643.58 / (1321.39 + 493.33 + 643.58) = 0.2618, capped at 0.18:
    // exp(0.404 x ln 18 + 1.942) = 22.4145 % more non-fibre bacteria.
    EXPECT_FLOAT_EQ(m.RATIO, 0.18f);
    EXPECT_FLOAT_EQ(m.perIMP, 22.414547f);
    EXPECT_FLOAT_EQ(m.YG_FC, 0.4f);
    EXPECT_FLOAT_EQ(m.YG_NFC, 0.4f);
    // Yields: CHO A 1 / (0.15 / 3 + 2.5) x 1.224145 = 0.480057; B1 1 / (0.15 / 0.3 + 2.5) x
    // 1.224145 = 0.408049; B2 1 / (0.05 / 0.06 + 2.5) = 0.3.
    EXPECT_FLOAT_EQ(m.Y_CA_x(1), 0.48005706f);
    EXPECT_FLOAT_EQ(m.Y_CB1_x(1), 0.40804851f);
    EXPECT_FLOAT_EQ(m.Y_CB2_x(1), 0.3f);
    // Bacteria: 0.408049 x 1321.387 + 0.480057 x 493.332 = 776.017 non-fibre,
    // 1790.133 x 0.3 = 537.040 fibre, 1313.057 in all, a tenth of each nitrogen.
    EXPECT_FLOAT_EQ(m.NFCBACT_x(1), 776.0174f);
    EXPECT_FLOAT_EQ(m.FCBACT_x(1), 537.03986f);
    EXPECT_FLOAT_EQ(m.BACT_x(1), 1313.0573f);
    EXPECT_FLOAT_EQ(m.NFCBACT_N_x(1), 77.601738f);
    EXPECT_FLOAT_EQ(m.BACT_N_x(1), 131.30573f);
    EXPECT_FLOAT_EQ(m.PEPUP_N_x(1), 102.97272f);
    EXPECT_FLOAT_EQ(m.RationBactYd, 1313.0573f);
    // Nitrogen: 162.636 g available, 131.823 g needed: no cut-back, all bacteria allowed.
    EXPECT_FLOAT_EQ(m.Total_Bact_N_Diff, 30.81282f);
    EXPECT_FLOAT_EQ(m.TotalNAllowableBact, 1313.0573f);
    // Escaped bacteria: true protein 0.375, cell wall 0.15625, nucleic acids 0.09375,
    // carbohydrate 0.0422 + 0.1688, fat 0.12, ash 0.044 of the bacteria.
    EXPECT_FLOAT_EQ(m.REBTP_x(1), 492.39648f); // 0.375 x 1313.0573
    EXPECT_FLOAT_EQ(m.REBCW_x(1), 205.16519f);
    EXPECT_FLOAT_EQ(m.REBNA_x(1), 123.0991f);
    EXPECT_FLOAT_EQ(m.REBCHO_x(1), 277.05508f);
    EXPECT_FLOAT_EQ(m.REBFAT_x(1), 157.56686f);
    EXPECT_FLOAT_EQ(m.REBASH_x(1), 57.774521f);
    EXPECT_EQ(m.MicroPC, 0.15625f);
    // 70 results of its own and 35 of the nitrogen balance.
    EXPECT_EQ(m.ModelResults.size(), 105);
    EXPECT_TRUE(m.ModelResults.contains("YG_FC"));
    EXPECT_FALSE(m.ModelResults.contains(ResultId::MicroPC));
}

TEST_F(RuminalDegradation, pHFollowsTheEffectiveFibreShare)
{
    const struct {
        float endf; // kg of 10 kg DM
        float pH;
    } cases[] = {
        {2.45f, 6.46f}, // share 0.245 and above
        {5, 6.46f},     //
        {2, 6.2708f},   // 5.425 + 4.229 x 0.2
        {1, 5.8479f},   // 5.425 + 0.4229
        {0, 5.425f},    //
    };
    for (const auto& c : cases) {
        RunWitheNDF(c.endf);
        EXPECT_FLOAT_EQ(m.pH, c.pH) << c.endf;
    }
}

TEST_F(RuminalDegradation, LittleEffectiveFibreLowersBothYieldCoefficients)
{
    // Share 0.10: 2.5 % less for each of the 10 points below 20, 0.4 x 0.75 = 0.3.
    RunWitheNDF(1);
    EXPECT_FLOAT_EQ(m.YG_FC, 0.3f);
    EXPECT_FLOAT_EQ(m.YG_NFC, 0.3f);
    // With the pH setting the fibre bacteria's coefficient is that of the pH:
    // 0.0752 x 5.8479 - 0.1058 = 0.333962.
    m.Settings.pHYldAdjFC = true;
    RunWitheNDF(1);
    EXPECT_FLOAT_EQ(m.YG_FC, ToSingle(0.0752 * 5.8479f - 0.1058));
    EXPECT_FLOAT_EQ(m.YG_NFC, 0.3f);
}

TEST_F(RuminalDegradation, YieldCoefficientsFallByTheFibreShareAsWritten)
{
    // 0.625 kg eNDF of 3.2 kg DM: 100 x 0.625 / 3.2 = 19.53125 points, 0.46875 below 20,
    // 1 - 0.46875 x 0.025 = 0.98828125, 0.4 x 0.98828125 = 0.3953125. With the Singles
    // 3.20000005 and 0.400000006 the product sits on the midpoint between the Singles
    // 0.395312488 and 0.395312518, so the order of the double operations decides:
    // 100 x eNDF first, then / DM, as the formula stands, gives 0.395312488.
    group.TotalDMFed = 3.2f;
    RunWitheNDF(0.625f);
    EXPECT_EQ(m.YG_FC, 0.395312488f);
    EXPECT_EQ(m.YG_NFC, 0.395312488f);
}

TEST_F(RuminalDegradation, BelowpH57NoFibreIsFermented)
{
    // Share 0.05: pH 5.425 + 0.21145 = 5.63645.
    m.Settings.pHYldAdjFC = true;
    RunWitheNDF(0.5f);
    ASSERT_LT(m.pH, 5.7f);
    EXPECT_EQ(m.relY, 1);
    EXPECT_EQ(m.Kd_Adj_x(1), 0);
    EXPECT_EQ(m.RDCB2_x(1), 0);
    EXPECT_EQ(m.Y_CB2_x(1), 0);
    EXPECT_EQ(m.FCBACT_x(1), 0);
    EXPECT_EQ(m.YG_FC, 0);
    EXPECT_FLOAT_EQ(m.YG_NFC, 0.25f); // 0.4 x (1 - 15 x 0.025)
    EXPECT_GT(m.NFCBACT_x(1), 0);
}

TEST_F(RuminalDegradation, AtpH57TheRelativeYieldIsZero)
{
    // 0.275 / 4.229 x 4.229 + 5.425 = 5.7.
    group.TotalDMFed = 4.229f;
    RunWitheNDF(0.275f);
    ASSERT_EQ(m.pH, 5.7f);
    EXPECT_EQ(m.relY, 0);
    EXPECT_EQ(m.Yld_Adj_x(1), 0);
    EXPECT_GT(m.Yld_x(1), 0);
}

TEST_F(RuminalDegradation, WorkingYieldCoefficientsStayFrom03To06)
{
    const struct {
        float setting, used;
    } cases[] = {{0.7f, 0.4f}, {0.2f, 0.4f}, {0.6f, 0.6f}, {0.3f, 0.3f}, {0.5f, 0.5f}, {0, 0.4f}};
    for (const auto& c : cases) {
        m.Settings.YG_FC = c.setting;
        m.Settings.YG_NFC = c.setting;
        Run();
        EXPECT_FLOAT_EQ(m.YG_FC, c.used) << c.setting;
        EXPECT_FLOAT_EQ(m.ModelResults.values().YG_NFC, c.used) << c.setting;
        EXPECT_EQ(m.Settings.YG_FC, c.setting);
    }
}

TEST_F(RuminalDegradation, FibreYieldAtTheFeedsOwnRate)
{
    // 1 / (0.05 / (0.03 - 0.02) + 2.5) = 0.1333; below 2 % an hour the yield is negative: 0.
    const struct {
        float choB2, yield, kdAdj;
    } cases[] = {{3, 0.13333334f, 3}, {1.5f, 0, 1.5f}, {0, 0, 0}};
    for (const auto& c : cases) {
        hay->CHO_B2 = c.choB2;
        Run();
        EXPECT_FLOAT_EQ(m.Yld_x(1), c.yield) << c.choB2;
        EXPECT_GE(m.Yld_Adj_x(1), 0);
        EXPECT_FLOAT_EQ(m.Kd_Adj_x(1), c.kdAdj) << c.choB2; // capped at the feed's rate
    }
    EXPECT_EQ(m.RDCB2_x(1), 0);
    EXPECT_EQ(m.Y_CB2_x(1), 0);
}

TEST_F(RuminalDegradation, PassageRates)
{
    // 20 kg DM, 600 kg, half forage: (0.38 + 440 / 121.23 + 0.5) / 100 = 0.0451 and
    // (1.45 x 4.5095 - 0.424) / 100 = 0.0611.
    SetRation(group, feeds, {20});
    group.FBW = 600;
    m.ForageConc = 0.5f;
    Run();
    EXPECT_NEAR(m.KpForage, 0.0451, 5e-5);
    EXPECT_NEAR(m.KpConc, 0.0611, 5e-5);
    // Any forage makes a forage: 0.5 % takes the forage rate and 0.7.
    hay->Forage = 0.5f;
    Run();
    EXPECT_FLOAT_EQ(m.Kp_x(1), ToSingle(m.KpForage / (0.4 + 0.7)));
    hay->Forage = 0;
    Run();
    EXPECT_FLOAT_EQ(m.Kp_x(1), ToSingle(m.KpConc / (0.4 + 0.9)));
}

TEST_F(RuminalDegradation, AFeedWithoutProteinHasNoDegradedIntakeProtein)
{
    Fill(m.Protein_x, {0});
    Run();
    EXPECT_EQ(m.DIP_x(1), 0);
}

TEST_F(RuminalDegradation, ShrunkWeightZeroBecomesOne)
{
    group.SBW = 0;
    Run();
    EXPECT_EQ(group.SBW, 1);
}

TEST_F(RuminalDegradation, FullWeightZeroOrNegativeIsAnErrorOfTheRun)
{
    const struct {
        float fbw;
        int error;
    } cases[] = {{0, ErrorNumber::DivisionByZero}, {-100, ErrorNumber::InvalidProcedureCall}};
    for (const auto& c : cases) {
        group.FBW = c.fbw;
        try {
            Run();
            ADD_FAILURE() << "no error for " << c.fbw;
        } catch (const ProgramError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
    }
}

TEST_F(RuminalDegradation, TheCutBackReachesTheBacteriaAndWhatLeavesTheRumen)
{
    // Little protein: 100 g eaten at 1 % of DM, no protein A.
    m.TotalProtein = 100;
    m.pTotalProtein = 1;
    Fill(m.PA_x, {0});
    Fill(m.PB1_x, {20});
    Fill(m.PB2_x, {60});
    Fill(m.PB3_x, {20});
    m.NegRumBalAdjRun = true;
    Run();
    ASSERT_LT(m.Total_Bact_N_Diff, 0);
    const float allowed = m.TotalNAllowableBact;
    // The bacteria and all that follows from them are the allowed amounts, and
    // the non-fibre bacteria's nitrogen follows the lowered bacteria.
    EXPECT_NEAR(m.BACT_x(1), allowed, 1e-2);
    EXPECT_NEAR(m.Total_BACT, allowed, 1e-2);
    EXPECT_NEAR(m.Total_BACT_N, allowed * 0.1, 1e-3);
    EXPECT_FLOAT_EQ(m.NFCBACT_N_x(1), ToSingle(0.1 * m.NFCBACT_x(1)));
    EXPECT_EQ(m.Total_NFCBACT_N, m.NFCBACT_N_x(1));
    EXPECT_EQ(m.Total_NFCBACT, m.NFCBACT_x(1));
    EXPECT_FLOAT_EQ(m.REBTP_x(1), ToSingle(0.375 * m.BACT_x(1)));
    EXPECT_FLOAT_EQ(m.TotalREBCHO, ToSingle(0.0422 * m.BACT_x(1) + 0.1688 * m.BACT_x(1)));
    // The published values are those after the cut-back.
    EXPECT_EQ(m.ModelResults.values().FCBACT_x, m.FCBACT_x);
    EXPECT_EQ(m.ModelResults.values().RDCB2_x, m.RDCB2_x);
    EXPECT_LT(m.RDCB2_x(1), 1790.1328f);
}

TEST_F(RuminalDegradation, WithoutTheSlowFractionsTheLastValuesStay)
{
    Run();
    const SingleArray rdpb3 = m.RDPB3_x, rdcb2 = m.RDCB2_x;
    const float totalRdpb3 = m.TotalRDPB3, totalRdcb2 = m.TotalRDCB2;
    hay->Protein_B3 = 5;
    hay->CHO_B2 = 3;
    m.ModelResults.clear();
    ComputeRuminalDegradation(m, group, feeds, /*includeB3CB2=*/false);
    EXPECT_EQ(m.RDPB3_x, rdpb3);
    EXPECT_EQ(m.RDCB2_x, rdcb2);
    EXPECT_EQ(m.TotalRDPB3, totalRdpb3);
    EXPECT_EQ(m.TotalRDCB2, totalRdcb2);
    EXPECT_FLOAT_EQ(m.Kd_Adj_x(1), 3); // the rest follows the feed
}

// Every published total is the sum of its per-feed array, over several feeds
// and with each option that changes the arrays.
TEST_F(RuminalDegradation, TotalsAreTheSumsOfTheirArrays)
{
    auto corn = AddFeed(feeds, "Corn");
    corn->NDF = 10;
    corn->CHO_A = 250;
    corn->CHO_B1 = 20;
    corn->CHO_B2 = 5;
    corn->Protein_A = 200;
    corn->Protein_B1 = 135;
    corn->Protein_B2 = 6;
    corn->Protein_B3 = 0.15f;
    SetRation(group, feeds, {10, 6});
    m.NumFeeds = 2;
    m.TotaleNDF = 2.5f;
    m.ForageConc = 0.625f;
    m.TotalProtein = 1500;
    m.pTotalProtein = 9.4f;
    Fill(m.CA_x, {500, 700});
    Fill(m.CB1_x, {1500, 3000});
    Fill(m.CB2_x, {3000, 500});
    Fill(m.PA_x, {0, 0});
    Fill(m.PB1_x, {200, 50});
    Fill(m.PB2_x, {600, 300});
    Fill(m.PB3_x, {200, 30});
    Fill(m.Protein_x, {1000, 500});
    for (int options = 0; options < 8; ++options) {
        m.NegRumBalAdjRun = options & 1;
        m.PrtB3AdjustRun = options & 2;
        m.AdjPepDegEscpRun = options & 4;
        Run();
        SCOPED_TRACE(options);
        const struct {
            const SingleArray& array;
            float total;
        } sums[] = {
            {m.RDPA_x, m.TotalRDPA},
            {m.RDPB1_x, m.TotalRDPB1},
            {m.RDPB2_x, m.TotalRDPB2},
            {m.RDPB3_x, m.TotalRDPB3},
            {m.RDCA_x, m.TotalRDCA},
            {m.RDCB1_x, m.TotalRDCB1},
            {m.RDCB2_x, m.TotalRDCB2},
            {m.NFCBACT_x, m.Total_NFCBACT},
            {m.NFCBACT_N_x, m.Total_NFCBACT_N},
            {m.FCBACT_x, m.Total_FCBACT},
            {m.FCBACT_N_x, m.Total_FCBACT_N},
            {m.BACT_x, m.Total_BACT},
            {m.BACT_N_x, m.Total_BACT_N},
            {m.PEPUP_x, m.Total_PEPUP},
            {m.PEPUP_N_x, m.Total_PEPUP_N},
            {m.BACT_x, m.RationBactYd},
            {m.REBTP_x, m.TotalREBTP},
            {m.REBCW_x, m.TotalREBCW},
            {m.REBNA_x, m.TotalREBNA},
            {m.REBCHO_x, m.TotalREBCHO},
            {m.REBFAT_x, m.TotalREBFAT},
            {m.REBASH_x, m.TotalREBASH},
            {m.NAllowableBact_x, m.ModelResults.values().TotalNAllowableBact},
        };
        for (const auto& s : sums)
            EXPECT_NEAR(Sum(s.array), s.total, 1e-6 * s.total + 1e-6);
        EXPECT_NEAR(Sum(m.ModelResults.values().NAllowableBact_x),
                    m.ModelResults.values().TotalNAllowableBact, 1e-3);
        // Protein degraded before the peptide adjustment stays in the peptides.
        EXPECT_EQ(Sum(m.RDPEP_x), m.TotalRDPEP);
    }
}

} // namespace
} // namespace zorv
