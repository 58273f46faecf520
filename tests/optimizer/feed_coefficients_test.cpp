#include "optimizer/feed_coefficients.h"

#include "core/program_error.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

// One feed fed at 2 kg DM, with the run's per-feed results below.
struct OneFeedRun : ::testing::Test {
    void SetUp() override
    {
        for (SingleArray* a : {&r.MEng_Conc_x, &r.MP_x, &r.eNDF_x, &r.NDF_x, &r.Y_CA_x, &r.Y_CB1_x, &r.Y_CB2_x,
                               &r.CA_x, &r.CB1_x, &r.CB2_x, &r.PA_x, &r.PB1_x, &r.PB2_x, &r.PB3_x, &r.Kp_x,
                               &r.REPB1_x, &r.REPB2_x, &r.REPB3_x, &r.DIGBTP_x})
            a->reset(1, 1);
        r.MEng_Conc_x(1) = 2.8f;
        r.MP_x(1) = 200;
        r.eNDF_x(1) = 0.6f;
        r.NDF_x(1) = 0.9f;
        r.Y_CA_x(1) = 0.4f;
        r.Y_CB1_x(1) = 0.45f;
        r.Y_CB2_x(1) = 0.5f;
        r.CA_x(1) = 300;
        r.CB1_x(1) = 400;
        r.CB2_x(1) = 500;
        r.PA_x(1) = 60;
        r.PB1_x(1) = 80;
        r.PB2_x(1) = 100;
        r.PB3_x(1) = 20;
        r.Kp_x(1) = 0.05f;
        r.REPB1_x(1) = 10;
        r.REPB2_x(1) = 20;
        r.REPB3_x(1) = 5;
        r.DIGBTP_x(1) = 500;
        feed.Ca = 0.8f;
        feed.P = 0.35f;
        feed.Cost = 180;
        feed.CHO_A = 200;
        feed.CHO_B1 = 25;
        feed.CHO_B2 = 5;
        feed.Protein_B1 = 135;
        feed.Protein_B2 = 11;
        feed.Protein_B3 = 0.45f;
        feed.Met = 2;
        feed.Lys = 6;
    }
    AnimalGroupResults r;
    FeedClass feed;
};

// Per kg DM at 2 kg fed:
//   ME 2.8 as the run gives it; MP 200 / 2 = 100; eNDF 0.3; NDF 0.45; Ca 0.8 x 10 = 8 g; P 3.5 g.
//   Degraded in the rumen, pool / 2 x kd / (kd + 0.05), kd = rate / 100:
//     CA 150 x 2 / 2.05 = 146.34146; CB1 200 x 0.25 / 0.3 = 166.66667; CB2 250 x 0.05 / 0.1 = 125;
//     PA 60 / 2 = 30; PB1 40 x 1.35 / 1.4 = 38.571429; PB2 50 x 0.11 / 0.16 = 34.375;
//     PB3 10 x 0.0045 / 0.0545 = 0.82568807.
//   Bacterial CP 0.625 x (166.66667 x 0.45 + 146.34146 x 0.4 + 125 x 0.5) = 122.52287;
//   RDP 38.571429 + 30 + 34.375 + 0.82568807 = 103.77212;
//   peptide need 0.4125 x (75 + 58.536585) = 55.083841; supply 34.375 + 38.571429 + 0.82568807 = 73.772117.
//   MET ((10 + 20 + 0.8 x 5) x 2 x 0.01 + 500 x 0.0268) / 2 = 7.04;
//   LYS (34 x 6 x 0.01 + 500 x 0.082) / 2 = 21.52.
TEST_F(OneFeedRun, CoefficientsPerKilogramOfDryMatter)
{
    const FeedCoefficients c = FeedCoefficientsAt(r, feed, 1, 2);
    EXPECT_FLOAT_EQ(c.ME, 2.8f);
    EXPECT_FLOAT_EQ(c.MP, 100);
    EXPECT_FLOAT_EQ(c.eNDF, 0.3f);
    EXPECT_FLOAT_EQ(c.NDF, 0.45f);
    EXPECT_FLOAT_EQ(c.Ca, 8);
    EXPECT_FLOAT_EQ(c.P, 3.5f);
    EXPECT_FLOAT_EQ(c.Cost, 180); // no dry matter given: the price as it stands
    EXPECT_FLOAT_EQ(c.RumCA, 146.34146f);
    EXPECT_FLOAT_EQ(c.RumCB1, 166.66667f);
    EXPECT_FLOAT_EQ(c.RumCB2, 125);
    EXPECT_FLOAT_EQ(c.RumPA, 30);
    EXPECT_FLOAT_EQ(c.RumPB1, 38.571429f);
    EXPECT_FLOAT_EQ(c.RumPB2, 34.375f);
    EXPECT_FLOAT_EQ(c.RumPB3, 0.82568807f);
    EXPECT_FLOAT_EQ(c.BactCP, 122.52287f);
    EXPECT_FLOAT_EQ(c.RDP, 103.77212f);
    EXPECT_FLOAT_EQ(c.PepReq, 55.083841f);
    EXPECT_FLOAT_EQ(c.PepSupply, 73.772117f);
    EXPECT_FLOAT_EQ(c.MET, 7.04f);
    EXPECT_FLOAT_EQ(c.LYS, 21.52f);
}

// The amino acids divide by the amount whether or not the feed is fed: the
// engine never asks at 0 kg, and a division by zero is the run's error.
TEST_F(OneFeedRun, NothingFedIsADivisionByZero)
{
    try {
        FeedCoefficientsAt(r, feed, 1, 0);
        FAIL() << "no error";
    } catch (const ProgramError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::DivisionByZero);
    }
}

} // namespace
} // namespace zorv

namespace zorv {
namespace {

// The objective's price is per ton of dry matter: $180 a ton as fed at 35 %
// DM is 180 / 0.35 = 514.2857 a ton of DM; at 100 % DM it stays 180. A wet
// feed at the same price per ton as fed therefore costs more per kg of the
// dry matter the amounts are counted in.
TEST_F(OneFeedRun, CostIsThePriceOfATonOfDryMatter)
{
    for (const auto& [dm, expected] : {std::pair{35.0f, 514.2857f}, {100.0f, 180.0f}, {89.0f, 202.24719f}}) {
        feed.DM = dm;
        EXPECT_FLOAT_EQ(FeedCoefficientsAt(r, feed, 1, 2).Cost, expected) << dm;
    }
}

} // namespace
} // namespace zorv
