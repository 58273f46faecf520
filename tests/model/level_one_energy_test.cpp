#include "model/energy_equations.h"
#include "model/feed_net_energy.h"
#include "model/model_procedures.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorv {
namespace {

using testing::AddFeed;
using testing::SetRation;

// Grass hay: forage, 10 % CP with 10 % of it ADF-insoluble and 20 % NDF-insoluble,
// 60 % NDF with 10 % lignin, 2 % fat, 8 % ash, 30 % of CP undegraded at maintenance.
void MakeHay(FeedClass& f)
{
    f.Category = "Forage";
    f.Forage = 100;
    f.CP = 10;
    f.ADFIP = 10;
    f.NDFIP = 20;
    f.NDF = 60;
    f.Lignin = 10;
    f.Fat = 2;
    f.Ash = 8;
    f.UIP1X = 30;
}

class LevelOneEnergy : public ::testing::Test {
  protected:
    void SetUp() override
    {
        group.AnimalType = "Lactating Dairy Cow";
        group.BreedType = "Dairy";
        group.SBW = 650;
        m.LevelOneRun = true;
        m.Im = 10;
        m.TotaleNDF = 6; // 30 % of 20 kg: no low-fibre yield cut
        m.pTotalProtein = 10;
        m.RecycledN = 20;
    }
    FeedClass& Feed(const std::string& name)
    {
        FeedClass& f = *AddFeed(feeds, name);
        m.NumFeeds = static_cast<std::int16_t>(feeds.size());
        return f;
    }
    void Run(std::initializer_list<float> ration, bool computeOnly = true)
    {
        SetRation(group, feeds, ration);
        m.ModelResults.clear();
        ComputeLevelOneEnergy(m, group, feeds, computeOnly);
    }

    ModelState m;
    AnimalGroupClass group;
    FeedCollection feeds;
};

// A lactating dairy cow eating 20 kg of hay, maintenance intake 10 kg:
// L = 20 / 10 - 1 = 1.
// ADICP = 1, NDICP = 2; forage: ADICPReturn = 0.7, CPDigestFactor = e^-0.12 = 0.886920;
// NDFn = 60 - 2 + 0.7 = 58.7, LigninDM = 6.
// UIPAtIntake = 30 + 0.167 + 4.3 - 0.032 x 30 = 33.507.
// TDN = 0.75 x 52.7 x (1 - (6 / 58.7)^0.667) + 0.98 x (100 - 58.7 - 10 - 8 - 2 + 0.7)
//       + 8.86920 + 2.7 - 7 = 30.8910 + 21.56 + 4.56920 = 57.0201.
// Discount = 0.209 - 20.37 + 0.249 x 57.0201 + 0.398 x 60 - 0.0036 x 57.0201 x 60 = 5.60066 %;
// DiscTDN = 57.0201 x 0.9439934 = 53.8266; DE = 0.538266 x 4.409 = 2.373215.
// Dairy ME: 20 x (2.373215 x 1.01 - 0.45) = 38.93894; ME conc 1.946947; NEl = NEm = 1.253834.
// MP: microbial 0.64 x 0.13 x 20000 x 0.538266 = 895.675, undegraded 0.8 x 20000 x 0.33507 x 0.1
//     = 536.112; MP 1431.787.
// DIP = 1 - 0.33507 = 0.66493. NEg = 0.0122 x 1.946947^3 + 1.42 x 1.946947 - 0.174 x 1.946947^2 - 1.65
//     = 0.545137.
// Microbial N = 0.538266 x 20000 x 0.13 x 0.16 = 223.9187; RuminalNBal = 0.66493 x 20000 x 0.1 / 6.25
//     + 20 - 223.9187 = 8.858948.
TEST_F(LevelOneEnergy, WorkedExampleOfAHayRation)
{
    MakeHay(Feed("Hay"));
    m.RumenNBal = 5;
    Run({20});
    EXPECT_FLOAT_EQ(m.TDN_x(1), 57.020103f);
    EXPECT_FLOAT_EQ(m.DiscTDN_x(1), 53.826599f);
    EXPECT_FLOAT_EQ(m.DE_x(1), 2.3732147f);
    EXPECT_FLOAT_EQ(m.MEng_x(1), 38.938938f);
    EXPECT_FLOAT_EQ(m.MEng_Conc_x(1), 1.9469469f);
    EXPECT_FLOAT_EQ(m.NEl_Conc_x(1), 1.2538338f);
    EXPECT_FLOAT_EQ(m.NEm_Conc_x(1), m.NEl_Conc_x(1));
    EXPECT_EQ(m.NEg_Conc_x(1), 0); // a lactating dairy cow has no NEg per feed
    EXPECT_FLOAT_EQ(m.NEl_x(1), 20 * 1.2538338f);
    EXPECT_FLOAT_EQ(m.MP_x(1), 1431.7866f);
    EXPECT_FLOAT_EQ(m.TotalDietMP, 1431.7866f);
    EXPECT_FLOAT_EQ(m.MPFromBact, 895.67461f);
    EXPECT_FLOAT_EQ(m.MPFromUndigFeed, 536.112f);
    EXPECT_FLOAT_EQ(m.TotalTDN, 57.020103f);
    EXPECT_FLOAT_EQ(m.TotalDiscTDN, 53.826599f);
    EXPECT_FLOAT_EQ(m.TotalDE, 2.3732147f);
    EXPECT_FLOAT_EQ(m.MEI, 38.938938f);
    EXPECT_FLOAT_EQ(m.TotalMEConc, 1.9469469f);
    EXPECT_FLOAT_EQ(m.TotalNElConc, 1.2538338f);
    EXPECT_FLOAT_EQ(m.TotalNEmConc, 1.2538338f);
    EXPECT_FLOAT_EQ(m.TotalNEgConc, 0.54513699f);
    EXPECT_FLOAT_EQ(m.TotalDIP, 0.66492999f);
    EXPECT_FLOAT_EQ(m.RuminalNBal, 8.8589478f);
    // perRuminalNBal divides the balance the protein stage stored last.
    EXPECT_FLOAT_EQ(m.perRuminalNBal, 5 / 223.91865f + 1);
}

// The forage line is drawn twice: above 50 % for the insoluble protein, at
// 50 % or more for the undegraded protein and the discount.
// Feed: forage 50, CP 16, ADFIP 8, NDFIP 15, NDF 30, lignin 5, fat 3, ash 6, UIP1X 35.
// ADICP = 1.28: concentrate ADICPReturn 0.4 x 1.28 = 0.512, CPDigestFactor 1 - 0.032 = 0.968;
// NDFn = 30 - 2.4 + 0.512 = 28.112; forage UIP: 35 + 0.167 + 4.3 - 1.12 = 38.347;
// TDN 77.47295; dairy forage discount 2.702685 %; DiscTDN 75.37910.
// 5 kg of it in a 20 kg ration: undegraded MP 0.8 x 5000 x 0.38347 x 0.16 = 245.4208.
TEST_F(LevelOneEnergy, AFeedOfExactlyHalfForage)
{
    FeedClass& f = Feed("Silage");
    f.Forage = 50;
    f.CP = 16;
    f.ADFIP = 8;
    f.NDFIP = 15;
    f.NDF = 30;
    f.Lignin = 5;
    f.Fat = 3;
    f.Ash = 6;
    f.UIP1X = 35;
    SetRation(group, feeds, {5});
    group.TotalDMFed = 20; // the rest of the ration is left out
    ComputeLevelOneEnergy(m, group, feeds, true);
    EXPECT_FLOAT_EQ(m.TDN_x(1), 77.472946f);
    EXPECT_FLOAT_EQ(m.DiscTDN_x(1), 75.379097f);
    EXPECT_FLOAT_EQ(m.MPFromUndigFeed, 245.4208f);
}

// A by-product feed whose corrected NDF is not positive has no fibre term;
// another feed is computed with NDFn 0.00001. Feed: no forage, CP 20, ADFIP 10,
// NDFIP 50, NDF 2 with 10 % lignin, fat 5, ash 5: NDFn = 2 - 10 + 0.8 = -7.2.
// By-product: 2.7 x 4 + 0.96 x 20 + 0.98 x 70 - 7 = 91.6.
// Other: 0.75 x (0.00001 - 0.2) x (1 - (0.2 / 0.00001)^0.667) + 0.98 x (70 - 0.00001 + 0.8)
//        + 19.2 + 10.8 - 7 = 203.1149.
// Detmann, not lactating, by-product: tdNDF 0; tdNFC 0.9507 x 77.2 - 5.11 = 68.284,
//        tdCP 15.69 - 1.61 = 14.08, tdEE 4.298 - 0.18 = 4.118: 68.284 + 14.08 + 9.2655 = 91.6295.
TEST_F(LevelOneEnergy, FeedsWithoutCorrectedFibre)
{
    group.AnimalType = "Growing/Finishing";
    group.BreedType = "Beef";
    for (const char* name : {"By-product", "Other"}) {
        FeedClass& f = Feed(name);
        f.Category = name == std::string("By-product") ? "By-Product Feed" : "Concentrate";
        f.CP = 20;
        f.ADFIP = 10;
        f.NDFIP = 50;
        f.NDF = 2;
        f.Lignin = 10;
        f.Fat = 5;
        f.Ash = 5;
    }
    Run({5, 5});
    EXPECT_FLOAT_EQ(m.TDN_x(1), 91.6f);
    EXPECT_FLOAT_EQ(m.TDN_x(2), 203.11485f);

    m.Settings.UseDetmann = true;
    Run({5, 5});
    EXPECT_FLOAT_EQ(m.TDN_x(1), 91.629539f);
    EXPECT_EQ(m.DiscTDN_x(1), m.TDN_x(1)); // Detmann: no discount, whatever the intake
    EXPECT_EQ(m.DiscTDN_x(2), m.TDN_x(2));
}

// Detmann, lactating, on the hay: tdEE 1.7192 - 0.21, tdCP 7.845 - 0.97,
// tdNFC 0.9507 x 21.3 - 5.72, tdNDF 52.7 x 0.67 x (1 - (6 / 58.7)^0.85) = 30.2716: TDN 55.02835.
TEST_F(LevelOneEnergy, DetmannEquationsForALactatingCow)
{
    MakeHay(Feed("Hay"));
    m.Settings.UseDetmann = true;
    Run({20});
    EXPECT_FLOAT_EQ(m.TDN_x(1), 55.028347f);
    EXPECT_FLOAT_EQ(m.DiscTDN_x(1), 55.028347f);
}

TEST_F(LevelOneEnergy, WithoutAMaintenanceIntakeTheDiscountIsItsConstant)
{
    // L = 0: discount c0 = 0.209 %; 57.0201 x (1 - 0.00209) = 56.90093.
    MakeHay(Feed("Hay"));
    m.Im = 0;
    Run({20});
    EXPECT_FLOAT_EQ(m.DiscTDN_x(1), 56.900932f);
    m.Im = -3;
    Run({20});
    EXPECT_FLOAT_EQ(m.DiscTDN_x(1), 56.900932f);
}

TEST_F(LevelOneEnergy, FeedsNotFedAndFeedsWithoutEnergy)
{
    MakeHay(Feed("Hay"));
    FeedClass& ash = Feed("Ash");
    ash.Ash = 100; // TDN below 0 becomes 0
    group.AnimalType = "Dry Cow";
    Run({0, 2});
    // The hay is not fed: its TDN is worked out, its energy and MP are 0.
    EXPECT_GT(m.TDN_x(1), 50);
    EXPECT_GT(m.DE_x(1), 2);
    EXPECT_EQ(m.MEng_x(1), 0);
    EXPECT_EQ(m.MEng_Conc_x(1), 0);
    EXPECT_EQ(m.MP_x(1), 0);
    // A dairy dry cow's ME from a feed of no TDN: 2 x (0 x 1.01 - 0.45) = -0.9, counted in MEI.
    EXPECT_EQ(m.TDN_x(2), 0);
    EXPECT_EQ(m.DiscTDN_x(2), 0);
    EXPECT_FLOAT_EQ(m.MEng_x(2), -0.9f);
    EXPECT_EQ(m.MEng_Conc_x(2), 0);
    EXPECT_EQ(m.NEl_Conc_x(2), 0);
    EXPECT_EQ(m.NEm_Conc_x(2), 0);
    EXPECT_FLOAT_EQ(m.MEI, -0.9f);
    // No discounted TDN: no microbial N, so no ratio.
    EXPECT_EQ(m.perRuminalNBal, 0);
}

// ME equations: the dairy one only for dry and lactating cows of dairy breed
// type; the NEm and NEg cubics for every other group.
TEST_F(LevelOneEnergy, MetabolizableAndNetEnergyByAnimal)
{
    MakeHay(Feed("Hay"));
    const struct {
        const char* animalType;
        const char* breedType;
        bool dairyME;
        bool cubics;
    } cases[] = {
        {"Lactating Dairy Cow", "Dairy", true, false}, {"Dry Cow", "Dairy", true, true},
        {"Replacement Heifer", "Dairy", false, true},  {"Lactating Dairy Cow", "Beef x Dairy", false, true},
        {"Lactating Beef Cow", "Beef", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.animalType) + ", " + c.breedType);
        group.AnimalType = c.animalType;
        group.BreedType = c.breedType;
        Run({20});
        const double de = m.DE_x(1);
        const float me = c.dairyME ? float(20 * (de * 1.01 - 0.45)) : float(de * 0.82 * 20);
        EXPECT_FLOAT_EQ(m.MEng_x(1), me);
        const double conc = m.MEng_Conc_x(1);
        if (c.cubics) {
            EXPECT_FLOAT_EQ(m.NEm_Conc_x(1),
                            float(0.0105 * conc * conc * conc + 1.37 * conc - 0.138 * conc * conc - 1.12));
            EXPECT_FLOAT_EQ(m.NEg_Conc_x(1),
                            float(0.0122 * conc * conc * conc + 1.42 * conc - 0.174 * conc * conc - 1.65));
            EXPECT_FLOAT_EQ(m.TotalNEmConc, m.NEm_Conc_x(1));
        } else {
            EXPECT_EQ(m.NEm_Conc_x(1), m.NEl_Conc_x(1));
            EXPECT_EQ(m.NEg_Conc_x(1), 0);
            EXPECT_EQ(m.TotalNEmConc, m.TotalNElConc);
        }
        EXPECT_FLOAT_EQ(m.TotalNEgConc,
                        float(0.0122 * conc * conc * conc + 1.42 * conc - 0.174 * conc * conc - 1.65));
    }
}

TEST_F(LevelOneEnergy, AnIonophoreWithoutAddedFatRaisesTheDietNEmValue)
{
    MakeHay(Feed("Hay"));
    Run({20});
    const float plain = m.TotalNEmConc;
    const float perFeed = m.NEm_Conc_x(1);
    for (const char* additive : {"Ionophore", "Implant + Ionophore"}) {
        group.Additive = additive;
        group.AddedFat = false;
        Run({20});
        EXPECT_FLOAT_EQ(m.TotalNEmConc, plain * 1.12f) << additive;
        EXPECT_EQ(m.NEm_Conc_x(1), perFeed);
        group.AddedFat = true;
        Run({20});
        EXPECT_EQ(m.TotalNEmConc, plain) << additive;
    }
    group.Additive = "ionophore"; // the test is exact
    group.AddedFat = false;
    Run({20});
    EXPECT_EQ(m.TotalNEmConc, plain);
}

TEST_F(LevelOneEnergy, ALowFibreRationYieldsFewerMicrobes)
{
    // eNDF 10 % of DM: yield factor 1 - 10 x 0.025 = 0.75.
    MakeHay(Feed("Hay"));
    m.TotaleNDF = 2;
    Run({20});
    EXPECT_FLOAT_EQ(m.MPFromBact, 0.75f * 895.67461f);
    m.TotaleNDF = 4; // exactly 20 %
    Run({20});
    EXPECT_FLOAT_EQ(m.MPFromBact, 895.67461f);
}

TEST_F(LevelOneEnergy, PublishesOnlyOnTheLastPassOfALevelOneRun)
{
    MakeHay(Feed("Hay"));
    Run({20}, /*computeOnly=*/true);
    EXPECT_EQ(m.ModelResults.size(), 0);
    m.LevelOneRun = false;
    Run({20}, false);
    EXPECT_EQ(m.ModelResults.size(), 0);
    m.LevelOneRun = true;
    Run({20}, false);
    EXPECT_EQ(m.ModelResults.size(), 24);
    for (ResultId id :
         {ResultId::TDN_x, ResultId::MEng_x, ResultId::TotalNElConc, ResultId::MP_x, ResultId::TotalDietMP,
          ResultId::RuminalNBal, ResultId::perRuminalNBal, ResultId::TotalDIP})
        EXPECT_TRUE(m.ModelResults.contains(id)) << ResultFieldOf(id).name;
    EXPECT_FALSE(m.ModelResults.contains(ResultId::MPFromBact));
}

TEST_F(LevelOneEnergy, EveryCallStartsAfresh)
{
    MakeHay(Feed("Hay"));
    Run({20});
    const float mp = m.TotalDietMP;
    const float mei = m.MEI;
    Run({20});
    EXPECT_EQ(m.TotalDietMP, mp);
    EXPECT_EQ(m.MEI, mei);
}

// The Level 1 NEm and NEg cubics add the cubed term first. At M = 2.8515625 Mcal/kg
// (M^2 = 8.1314087, M^3 = 23.1872201) NEg = 0.0122 M^3 + 1.42 M - 0.174 M^2 - 1.65 =
// 0.2828841 + 4.0492188 - 1.4148651 - 1.65 = 1.26723772, all but halfway between the Singles
// 1.26723766 and 1.26723778; added in this order it is stored 1.26723778 (1.42 M first, the
// Level 2 order, stores 1.26723766). Likewise NEm at 8.734375: 7.31473303 (Level 2 order 7.31473351).
TEST(LevelOneNetEnergy, TheCubicsAddTheCubedTermFirst)
{
    EXPECT_EQ(ToSingle(LevelOneNetEnergyForGain(2.8515625)), 1.26723778f);
    EXPECT_EQ(ToSingle(LevelOneNetEnergyForMaintenance(8.734375)), 7.31473303f);

    ModelState m;
    m.NumFeeds = 1;
    for (SingleArray* a : {&m.MEng_Conc_x, &m.NEl_Conc_x, &m.NEm_Conc_x, &m.NEg_Conc_x, &m.NEl_x, &m.NEg_x,
                           &m.NEm_x})
        m.NewPerFeedArray(*a);
    m.MEng_Conc_x(1) = 2.8515625f;
    StoreFeedNetEnergy(m, 1, 1, /*lactatingDairyCow=*/false, NetEnergyRule::LevelOne);
    EXPECT_EQ(m.NEg_Conc_x(1), 1.26723778f);
    StoreFeedNetEnergy(m, 1, 1, /*lactatingDairyCow=*/false, NetEnergyRule::LevelTwo);
    EXPECT_EQ(m.NEg_Conc_x(1), 1.26723766f);
}

} // namespace
} // namespace zorv
