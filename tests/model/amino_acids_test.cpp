#include "model/model_procedures.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

enum { Met, Lys, Arg, Thr, Leu, Ile, Val, His, Phe, Trp };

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

TEST_F(AminoAcidRequirements, PublishesElevenArraysOnTheSecondPass)
{
    Run(true);
    EXPECT_EQ(m.ModelResults.size(), 0);
    Run(false);
    EXPECT_EQ(m.ModelResults.size(), 11);
    EXPECT_EQ(m.ModelResults.values().AAReq_x.lowerBound(), 0);
    EXPECT_EQ(m.ModelResults.values().AAReq_x.size(), 10);
}

} // namespace
} // namespace zorv
