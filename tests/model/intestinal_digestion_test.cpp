/*
 * Runs ComputeIntestinalDigestion. Per feed, the stage derives the share of each protein and
 * carbohydrate fraction that escapes the rumen at passage rate Kp over rate plus passage. It then
 * applies the feed's intestinal digestibility percentages and derives fecal outputs, indigestible
 * dry matter and metabolizable protein, and it sums each of these over the feeds. The MicrobialAsh
 * option makes the stage recompute the diet's indigestible dry matter, apparent TDN and ME. Three
 * other options, passing peptides, undegraded protein B3 and use of the carbohydrate B2 rate for
 * protein B3, add to or change the escaped protein. The fixture holds one feed fed at 20 kg.
 */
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

// One feed fed at 20 kg, passage 0.06 an hour, CHO B2
// degraded at 5 % an hour, every option off.
class IntestinalDigestion : public ::testing::Test {
  protected:
    void SetUp() override
    {
        feed = AddFeed(feeds, "Feed");
        // The feed's rates are percentages per hour: protein B1 at 135 % escapes at 0.06 / (1.35 +
        // 0.06).
        feed->Protein_B1 = 135;
        feed->Protein_B2 = 11;
        feed->Protein_B3 = 0.2f;
        feed->CHO_A = 300;
        feed->CHO_B1 = 30;
        feed->ID_Protein_B1 = 100;
        feed->ID_Protein_B2 = 100;
        feed->ID_Protein_B3 = 80;
        feed->ID_CHO_A = 100;
        feed->ID_CHO_B1 = 75;
        feed->ID_CHO_B2 = 20;
        feed->ID_Fat = 95;
        feed->ID_Ash = 50;
        SetRation(group, feeds, {20});
        group.AnimalType = "Lactating Dairy Cow";
        m.NumFeeds = 1;
        Fill(m.Kp_x, {0.06f});
        // The adjusted rate of 5 % replaces the feed's own CHO B2 rate, which is 0 in this
        // fixture.
        Fill(m.Kd_Adj_x, {5});
        Fill(m.PB1_x, {500});
        Fill(m.PB2_x, {1500});
        Fill(m.PB3_x, {300});
        Fill(m.PC_x, {100});
        Fill(m.CA_x, {1000});
        Fill(m.CB1_x, {4000});
        Fill(m.CB2_x, {5000});
        Fill(m.CC_x, {1500});
        Fill(m.Fat_x, {700});
        Fill(m.Ash_x, {1400});
        Fill(m.REBTP_x, {900});
        Fill(m.REBCW_x, {375});
        Fill(m.REBNA_x, {225});
        Fill(m.REBCHO_x, {500});
        Fill(m.REBFAT_x, {290});
        Fill(m.REBASH_x, {106});
        Fill(m.FCRed_x, {0});
        Fill(m.PRT_B3_Undegraded_x, {0});
        Fill(m.RDPB1_x, {100});
        Fill(m.RDPB2_x, {200});
        Fill(m.RDPB3_x, {50});
        m.TotalREBASH = 106;
        m.TotalProtein = 3000;
        m.TotalCHO = 11500;
        m.TotalFat = 700;
    }

    void Run()
    {
        m.ModelResults.clear();
        ComputeIntestinalDigestion(m, group, feeds);
    }

    ModelState m;
    AnimalGroupClass group;
    FeedCollection feeds;
    FeedPtr feed;
};

TEST_F(IntestinalDigestion, WorkedExample)
{
    Run();
    // Escape 0.06 / (r / 100 + 0.06): B1 0.06 / 1.41 x 500, B2 0.06 / 0.17 x 1500,
    // B3 0.06 / 0.062 x 300, CHO A 0.06 / 3.06 x 1000, B1 0.06 / 0.36 x 4000, B2 0.06 / 0.11 x 5000.
    const struct {
        const SingleArray& result;
        float value;
    } table[] = {
        {m.REPB1_x, 21.276596f}, {m.REPB2_x, 529.41174f}, {m.REPB3_x, 290.32257f},  {m.RECA_x, 19.607843f},
        {m.RECB1_x, 666.66663f}, {m.RECB2_x, 2727.2727f}, {m.DIGPB3_x, 232.25806f}, {m.DIGFP_x, 782.94641f},
        {m.DIGP_x, 1907.9464f},  {m.DIGFC_x, 1065.0624f}, {m.DIGC_x, 1540.0624f},   {m.DIGF_x, 940.5f},
        {m.FEPB3_x, 58.064514f}, {m.FEFP_x, 158.06451f},  {m.FEFC_x, 3848.4849f},   {m.FEFA_x, 700},
        {m.FEFF_x, 35},          {m.FEBACT_x, 467.5f},    {m.FEENGF_x, 238},        {m.FEENGA_x, 340},
        {m.FECHO_x, 3873.4849f}, {m.IDM_x, 6359.395f},    {m.FEENGP_x, 572.34558f}, {m.FEPROT_x, 1105.4102f},
        {m.FEFAT_x, 287.5f},     {m.FEASH_x, 1093},       {m.FETOTAL_x, 6359.395f}, {m.MP_x, 1682.9464f},
    };
    for (const auto& row : table)
        EXPECT_FLOAT_EQ(row.result(1), row.value) << &row - table;

    // Every pass publishes; 59 keys on Level 2.
    EXPECT_EQ(m.ModelResults.size(), 59);
    EXPECT_TRUE(m.ModelResults.contains(ResultId::MP_x));
    EXPECT_FLOAT_EQ(m.TotalDietMP, 1682.9464f);
    EXPECT_FLOAT_EQ(m.TotalIDM, 6359.395f);
    EXPECT_FLOAT_EQ(m.FFA_FecalOutput, 6359.395f);
    // Without any clamp the fecal output is the indigestible dry matter, and MP
    // is the digested feed protein plus the bacterial true protein.
    EXPECT_NEAR(m.FETOTAL_x(1), m.IDM_x(1), 1e-3);
    // The two sides are summed in different orders, so they are compared within 1e-3 g.
    EXPECT_NEAR(m.MP_x(1), m.DIGFP_x(1) + m.DIGBTP_x(1), 1e-3);
}

TEST_F(IntestinalDigestion, MicrobialAsh)
{
    m.Settings.MicrobialAsh = true;
    m.TotalAppTDN = -1; // values the energy stage would otherwise have summed
    m.MEI = -1;
    Run();
    // a = 1400 - 106 = 1294, h = d = 647, e = 106 - 647 = -541;
    // (158.0645 + 375 + 3873.4849 + 35 + 14.5 + 238 + 340 + 647 - 541) / 0.91 = 5648.4058.
    EXPECT_FLOAT_EQ(m.TotalIDM, 5648.4058f);
    // 3000 - (158.0645 + 375 + 508.3565) + 11500 - 3873.4849 + 665 x 2.25 = 11081.3438;
    // t = 0.554067; (0.554067 x 4.409 x 1.01 - 0.45) x 20 = 40.3462.
    EXPECT_FLOAT_EQ(m.TotalAppTDN, 11081.344f);
    EXPECT_FLOAT_EQ(m.MEI, 40.346222f);
    // The recomputed TotalIDM is also the published one.
    EXPECT_EQ(m.ModelResults.values().TotalIDM, m.TotalIDM);
    // The per-feed values stay: the total is not their sum, the fecal output is.
    EXPECT_FLOAT_EQ(m.IDM_x(1), 6359.395f);
    EXPECT_FLOAT_EQ(m.FEENGP_x(1), 572.34558f);
    EXPECT_FLOAT_EQ(m.FFA_FecalOutput, Sum(m.FETOTAL_x));

    // Any other animal type, even one that differs in letter case only: 0.82 x 4.409 x t x 20.
    for (const char* type : {"lactating dairy cow", "Dry Cow"}) {
        group.AnimalType = type;
        Run();
        // Any type other than exactly "Lactating Dairy Cow" uses 0.82 x 4.409 x t x 20 with no
        // 0.45 term, giving 40.0633.
        EXPECT_FLOAT_EQ(m.MEI, 40.063271f) << type;
    }
}

TEST_F(IntestinalDigestion, WithoutMicrobialAshTheDietTDNAndMEAreLeftAlone)
{
    m.TotalAppTDN = 123;
    m.MEI = 45;
    Run();
    // Without the option the stage does not touch the values left by the energy stage.
    EXPECT_EQ(m.TotalAppTDN, 123);
    EXPECT_EQ(m.MEI, 45);
}

TEST_F(IntestinalDigestion, PassingPeptidesAddTheirShareToTheEscapedProtein)
{
    // 350 g degraded, 35 g passing: B1 gains 100 / 350 x 35 = 10, B2 20, B3 5.
    m.AdjPepDegEscpRun = true;
    m.TotalRDPEP = 350;
    m.PepPassage = 35;
    Run();
    EXPECT_FLOAT_EQ(m.REPB1_x(1), 31.276596f);
    EXPECT_FLOAT_EQ(m.REPB2_x(1), 549.41174f);
    EXPECT_FLOAT_EQ(m.REPB3_x(1), 295.32257f);

    // No peptides degraded: the plain escapes.
    m.TotalRDPEP = 0;
    Run();
    EXPECT_FLOAT_EQ(m.REPB1_x(1), 21.276596f);
    EXPECT_FLOAT_EQ(m.REPB3_x(1), 290.32257f);
}

TEST_F(IntestinalDigestion, UndegradedProteinB3AndCarbohydrateOfTheCutBackEscape)
{
    m.PrtB3AdjustRun = true;
    // With the option, the 12 g of undegraded B3 adds to the escape: 290.32 + 12 = 302.32. The 300
    // g of the FCRed cutback joins carbohydrate B2 whether the option is on or off.
    Fill(m.PRT_B3_Undegraded_x, {12});
    Fill(m.FCRed_x, {300});
    Run();
    EXPECT_FLOAT_EQ(m.REPB3_x(1), 302.32257f);
    EXPECT_FLOAT_EQ(m.RECB2_x(1), 3027.2727f); // always added
    m.PrtB3AdjustRun = false;
    Run();
    EXPECT_FLOAT_EQ(m.REPB3_x(1), 290.32257f);
}

TEST_F(IntestinalDigestion, ProteinB3CanEscapeAtTheCarbohydrateB2Rate)
{
    // The feed's own CHO B2 rate of 6 % for protein B3: 0.06 / 0.12 x 300 = 150; carbohydrate
    // B2 still escapes at the adjusted 5 %.
    feed->CHO_B2 = 6;
    // Only protein B3 uses the feed's CHO_B2 rate. The carbohydrate B2 escape keeps Kd_Adj_x.
    m.Settings.UseCB2ForPB3 = true;
    Run();
    EXPECT_FLOAT_EQ(m.REPB3_x(1), 150);
    EXPECT_FLOAT_EQ(m.RECB2_x(1), 2727.2727f);
}

TEST_F(IntestinalDigestion, EndogenousOutputOfAFeedNotFedIsNothing)
{
    for (float q : {0.0f, -2.0f}) {
        // A quantity of 0 or below gives no endogenous fat or ash output, even when the group's
        // TotalDMFed is 20 kg.
        SetRation(group, feeds, {q});
        group.TotalDMFed = 20;
        Run();
        EXPECT_EQ(m.FEENGF_x(1), 0) << q;
        EXPECT_EQ(m.FEENGA_x(1), 0) << q;
    }
}

TEST_F(IntestinalDigestion, DigestibilitiesAbove100LeaveNegativeResiduesAndClampOnlyTheClampedValues)
{
    feed->ID_Protein_B3 = 150;
    feed->ID_CHO_B1 = 400;
    feed->ID_CHO_B2 = 400;
    feed->ID_Fat = 300;
    feed->ID_Ash = 300;
    Fill(m.PC_x, {0});
    Fill(m.CC_x, {0});
    Fill(m.REBCW_x, {0});
    Fill(m.REBCHO_x, {0});
    Fill(m.REBFAT_x, {0});
    Fill(m.REBASH_x, {0});
    // With a ration of 0 and no undigestible residue fractions, digestibilities above 100 leave
    // negative per-fraction residues. The clamped totals IDM, FEPROT, FEFAT, FEASH and FETOTAL
    // stay at 0.
    SetRation(group, feeds, {0});
    group.TotalDMFed = 20;
    Run();
    EXPECT_LT(m.FEPB3_x(1), 0);
    EXPECT_LT(m.FEFP_x(1), 0);
    EXPECT_LT(m.FECB1_x(1), 0);
    EXPECT_LT(m.FEFC_x(1), 0);
    EXPECT_LT(m.FEFA_x(1), 0);
    EXPECT_LT(m.FEFF_x(1), 0);
    EXPECT_EQ(m.IDM_x(1), 0);
    EXPECT_EQ(m.FEPROT_x(1), 0);
    EXPECT_EQ(m.FEFAT_x(1), 0);
    EXPECT_EQ(m.FEASH_x(1), 0);
    EXPECT_EQ(m.FETOTAL_x(1), 0);
}

TEST_F(IntestinalDigestion, OnLevelOneMetabolizableProteinIsComputedButNotPublished)
{
    m.LevelOneRun = true;
    Run();
    EXPECT_FLOAT_EQ(m.TotalDietMP, 1682.9464f);
    EXPECT_FALSE(m.ModelResults.contains(ResultId::MP_x));
    EXPECT_FALSE(m.ModelResults.contains(ResultId::TotalDietMP));
    // Two keys fewer than the 59 of Level 2: MP_x and TotalDietMP.
    EXPECT_EQ(m.ModelResults.size(), 57);
}

TEST_F(IntestinalDigestion, TotalsAreTheSumsOfTheirArrays)
{
    // The second feed copies the first apart from its name, CHO A and CHO B1 digestibility. Each
    // per-feed input gets the first feed's value and half of it, so the two feeds differ
    // throughout.
    auto second = AddFeed(feeds, "Second");
    *second = *feed;
    second->FeedName = "Second";
    second->CHO_A = 200;
    second->ID_CHO_B1 = 90;
    SetRation(group, feeds, {12, 8});
    m.NumFeeds = 2;
    for (SingleArray* a : {&m.Kp_x,     &m.Kd_Adj_x, &m.PB1_x,    &m.PB2_x,   &m.PB3_x,
                           &m.PC_x,     &m.CA_x,     &m.CB1_x,    &m.CB2_x,   &m.CC_x,
                           &m.Fat_x,    &m.Ash_x,    &m.REBTP_x,  &m.REBCW_x, &m.REBNA_x,
                           &m.REBCHO_x, &m.REBFAT_x, &m.REBASH_x, &m.FCRed_x, &m.PRT_B3_Undegraded_x,
                           &m.RDPB1_x,  &m.RDPB2_x,  &m.RDPB3_x})
        Fill(*a, {(*a)(1), (*a)(1) * 0.5f});
    // Peptide passage is on, so the totals are checked with the peptide share split between the
    // two feeds.
    m.AdjPepDegEscpRun = true;
    m.TotalRDPEP = 525;
    m.PepPassage = 20;
    Run();
    const struct {
        const SingleArray& array;
        float total;
    } sums[] = {{m.REPB1_x, m.TotalREPB1}, {m.REPB2_x, m.TotalREPB2},        {m.REPB3_x, m.TotalREPB3},
                {m.REPC_x, m.TotalREPC},   {m.RECA_x, m.TotalRECA},          {m.RECB1_x, m.TotalRECB1},
                {m.RECB2_x, m.TotalRECB2}, {m.RECC_x, m.TotalRECC},          {m.FEBCP_x, m.TotalFEBCP},
                {m.IDM_x, m.TotalIDM},     {m.FETOTAL_x, m.FFA_FecalOutput}, {m.MP_x, m.TotalDietMP}};
    for (const auto& s : sums)
        EXPECT_EQ(Sum(s.array), s.total) << &s - sums;
}

} // namespace
} // namespace zorv
