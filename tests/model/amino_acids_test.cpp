#include "model/model_procedures.h"

#include "per_feed_test_support.h"

#include "amino_acid_positions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zorv {
namespace {

using testing::Fill;

using namespace testing::amino_acids;

class AminoAcidRequirements : public ::testing::Test {
  protected:
    void SetUp() override
    {
        group.BreedType = "Beef";
        m.UPA = 100;
        m.SPA = 20;
        m.FPN = 150;
        m.MPPreg = 200;
        m.MPLact = 100;
        m.ProteinInGain = 15;
        m.SWG = 0.8f;
        m.ProteinInGainToMPg = 0.4f;
    }
    void Run(bool computeOnly = true)
    {
        m.ModelResults.clear();
        ComputeAminoAcidRequirements(m, group, computeOnly);
    }
    ModelState m;
    AnimalGroupClass group;
};

// Methionine (tissue 1.97, milk 2.71 g per 100 g; efficiencies 0.85, 0.35, 1.0):
// maintenance ((100 + 20) x 0.67 / 0.85 + 150) x 0.0197 = 4.818388;
// pregnancy, beef: 200 x 0.5 x 0.0197 / 0.35 = 5.628572;
// milk: 2.71 x 0.01 x (0.65 x 100) / 1.0 = 1.7615;
// growth: 15 x 0.8 x 10 x 0.0197 / 0.4 = 5.91; total 18.11846.
TEST_F(AminoAcidRequirements, WorkedMethionine)
{
    Run();
    EXPECT_FLOAT_EQ(m.MPAA_x(Met), 4.8183885f);
    EXPECT_FLOAT_EQ(m.PPAA_x(Met), 5.6285715f);
    EXPECT_FLOAT_EQ(m.LPAA_x(Met), 1.7615f);
    EXPECT_FLOAT_EQ(m.GPAA_x(Met), 5.91f);
    EXPECT_FLOAT_EQ(m.AAReq_x(Met), 18.11846f);
    EXPECT_FLOAT_EQ(m.AATISS_x(Trp), 0.49f);
    EXPECT_FLOAT_EQ(m.AALACT_x(Leu), 9.18f);
    EXPECT_FLOAT_EQ(m.EAAM_x(Ile), 0.66f);
    EXPECT_FLOAT_EQ(m.EAAP_x(Thr), 0.57f);
    EXPECT_FLOAT_EQ(m.EAAL_x(Arg), 0.35f);
    for (int a = Met; a <= Trp; ++a)
        EXPECT_FLOAT_EQ(m.EAAG_x(a), 0.4f);
}

TEST_F(AminoAcidRequirements, ByFunction)
{
    // Any breed type but "Beef" uses 0.33 of the pregnancy MP.
    group.BreedType = "Beef x Dairy";
    Run();
    EXPECT_FLOAT_EQ(m.PPAA_x(Met), 200 * 0.33f * 0.0197f / 0.35f);
    // The single maintenance formula leaves no urinary, scurf or fecal parts.
    m.UPA = m.SPA = m.FPN = 0;
    Run();
    for (int a = Met; a <= Trp; ++a)
        EXPECT_EQ(m.MPAA_x(a), 0);
    EXPECT_FLOAT_EQ(m.AAReq_x(Lys), m.PPAA_x(Lys) + m.LPAA_x(Lys) + m.GPAA_x(Lys));
    // Mammary growth: (15 x 0.8 x 10 + 276.74 x 0.28908) x 0.0637 / 0.4 = 31.85.
    m.MPMammogenesis = 80 / 0.28908f;
    Run();
    EXPECT_FLOAT_EQ(m.GPAA_x(Lys), 31.85f);
    // No efficiency of use for gain, no growth requirement.
    m.ProteinInGainToMPg = 0;
    Run();
    for (int a = Met; a <= Trp; ++a)
        EXPECT_EQ(m.GPAA_x(a), 0);
    // Not pregnant.
    m.MPPreg = 0;
    Run();
    EXPECT_EQ(m.PPAA_x(His), 0);
}

// Each requirement multiplies by the tissue content and then by 0.01, in that order.
TEST_F(AminoAcidRequirements, MultipliesInTheOrderOfTheEquations)
{
    // Maintenance from fecal protein alone: (0 x 0.67 / 0.85 + 75) x 1.97 x 0.01 = 1.4775, stored
    // 1.47749996 (75 x 0.0197 would give 1.47750008).
    m.UPA = m.SPA = 0;
    m.FPN = 75;
    // Growth: 10 % protein in 1.5 kg/d used at 0.5: 10 x 1.5 x 10 x 1.97 x 0.01 / 0.5 = 5.91,
    // stored 5.90999985 (150 x 0.0197 / 0.5 would give 5.91000032).
    m.ProteinInGain = 10;
    m.SWG = 1.5f;
    m.ProteinInGainToMPg = 0.5f;
    Run();
    EXPECT_EQ(m.MPAA_x(Met), 1.47749996f);
    EXPECT_EQ(m.GPAA_x(Met), 5.90999985f);
}

TEST_F(AminoAcidRequirements, PublishesElevenArraysOnTheSecondPass)
{
    Run(true);
    EXPECT_EQ(m.ModelResults.size(), 0);
    Run(false);
    EXPECT_EQ(m.ModelResults.size(), 11);
    EXPECT_EQ(m.ModelResults.values().AAReq_x.lowerBound(), 0);
    EXPECT_EQ(m.ModelResults.values().AAReq_x.size(), 10);
}

// Two feeds' escaped and digested protein, g/d: bacteria escaping 100 and 200 (true protein)
// with cell walls 10 and 20, digested 80 and 160; feed B1 10 / 0, B2 50 / 100, B3 20 / 40, C 5 / 10.
// Methionine, 2 % and 1.5 % of the feeds' protein; digestibilities B1 100 %, B2 90 / 100 %, B3 80 %:
// escaped bacterial 0.0268 x 300 + 0.024 x 30 = 8.76, digested 0.0268 x 240 = 6.432;
// escaped feed 75 x 0.02 + 150 x 0.015 = 3.75, digested (10 + 45 + 16) x 0.02 + (100 + 32) x 0.015 = 3.4;
// escaped 12.51, absorbed 9.832.
TEST(AminoAcidSupply, WorkedMethionine)
{
    FeedCollection feeds;
    ModelState m;
    AnimalGroupClass group;
    for (const char* name : {"First", "Second"}) {
        auto feed = std::make_shared<FeedClass>();
        feed->FeedName = name;
        feed->ID_Protein_B1 = 100;
        feed->ID_Protein_B2 = name == std::string("First") ? 90 : 100;
        feed->ID_Protein_B3 = 80;
        feed->Met = name == std::string("First") ? 2 : 1.5f;
        feeds.add(name, feed);
    }
    m.NumFeeds = 2;
    Fill(m.REBTP_x, {100, 200});
    Fill(m.REBCW_x, {10, 20});
    Fill(m.DIGBTP_x, {80, 160});
    Fill(m.REPB1_x, {10, 0});
    Fill(m.REPB2_x, {50, 100});
    Fill(m.REPB3_x, {20, 40});
    Fill(m.REPC_x, {5, 10});
    ComputeAminoAcidSupply(m, group, feeds);
    EXPECT_FLOAT_EQ(m.AABNCW_x(Met), 2.68f);
    EXPECT_FLOAT_EQ(m.AABCW_x(Trp), 1.63f);
    EXPECT_FLOAT_EQ(m.REBAA_x(Met), 8.76f);
    EXPECT_FLOAT_EQ(m.DIGBAA_x(Met), 6.432f);
    EXPECT_FLOAT_EQ(m.REFAA_x(Met), 3.75f);
    EXPECT_FLOAT_EQ(m.REAA_x(Met), 12.51f);
    EXPECT_FLOAT_EQ(m.DIGFAA_x(Met), 3.4f);
    EXPECT_FLOAT_EQ(m.AAA_x(Met), 9.832f);
    // Feeds without lysine: bacteria only.
    EXPECT_EQ(m.REFAA_x(Lys), 0);
    EXPECT_FLOAT_EQ(m.AAA_x(Lys), m.DIGBAA_x(Lys));
    EXPECT_EQ(m.ModelResults.size(), 8);
    // Only B1 escaping: no escaped feed amino acids, but digested ones.
    Fill(m.REPB2_x, {0, 0});
    Fill(m.REPB3_x, {0, 0});
    Fill(m.REPC_x, {0, 0});
    m.ModelResults.clear();
    ComputeAminoAcidSupply(m, group, feeds);
    EXPECT_EQ(m.REFAA_x(Met), 0);
    EXPECT_FLOAT_EQ(m.DIGFAA_x(Met), 0.2f);
}

// A feed's amino acid escaped and digested: its protein times its content times 0.01, in
// that order. 35 g/d of B2 escapes and is all digested; methionine 1.9 %:
// 35 x 1.9 x 0.01 = 0.665, stored 0.664999962 (35 x 0.019 would give 0.665000021).
TEST(AminoAcidSupply, MultipliesInTheOrderOfTheEquations)
{
    FeedCollection feeds;
    ModelState m;
    AnimalGroupClass group;
    auto feed = std::make_shared<FeedClass>();
    feed->FeedName = "Meal";
    feed->ID_Protein_B2 = 100;
    feed->Met = 1.9f;
    feeds.add("Meal", feed);
    m.NumFeeds = 1;
    for (SingleArray* a : {&m.REBTP_x, &m.REBCW_x, &m.DIGBTP_x, &m.REPB1_x, &m.REPB2_x, &m.REPB3_x, &m.REPC_x})
        a->reset(1, 1);
    m.REPB2_x(1) = 35;
    ComputeAminoAcidSupply(m, group, feeds);
    EXPECT_EQ(m.REFAA_x(Met), 0.664999962f);
    EXPECT_EQ(m.DIGFAA_x(Met), 0.664999962f);
}

} // namespace
} // namespace zorv
