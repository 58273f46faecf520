// The whole-herd computations on groups with hand-set results; every
// expected value is worked out in the comments.
#include "reports/herd_nutrients.h"
#include "reports/whole_herd_comp.h"

#include "herd_groups_fixture.h"
#include "model_run_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zorv::testing {
namespace {

// Five groups, one of each class:
//   group  type                  N    D    milk  LWG  SBW  MEDiff  MEReq
//   A      Lactating Dairy Cow   100  365  30    0.1  600   1      40
//   B      Lactating Beef Cow     50  200   8    0    500  -2      20
//   C      Dry Cow                40   60   0    0.3  650   0.5    18
//   D      Replacement Heifer     60  365   0    0.8  350   0      15
//   E      Growing/Finishing     200  150   0    1.5  400   0.2    22
// head-days: A 36500, B 10000, C 2400, D 21900, E 30000; all 100800,
// lactating 46500.
struct ClassMix {
    ClassMix()
    {
        struct Row {
            const char* name;
            const char* type;
            std::int16_t head, days;
            float milk, gain, sbw, meDiff, meReq;
            float purchased, homeGrown, dmFed, cost;
            float manure, fecal, urine;
        };
        const Row rows[] = {
            {"A", "Lactating Dairy Cow", 100, 365, 30, 0.1f, 600, 1, 40, 1500, 500, 2000, 450, 60, 40, 20},
            {"B", "Lactating Beef Cow", 50, 200, 8, 0, 500, -2, 20, 300, 700, 1000, 80, 40, 25, 15},
            {"C", "Dry Cow", 40, 60, 0, 0.3f, 650, 0.5f, 18, 100, 300, 400, 40, 35, 22, 13},
            {"D", "Replacement Heifer", 60, 365, 0, 0.8f, 350, 0, 15, 200, 400, 600, 60, 25, 15, 10},
            {"E", "Growing/Finishing", 200, 150, 0, 1.5f, 400, 0.2f, 22, 1200, 800, 2000, 500, 20, 12, 8},
        };
        for (const Row& r : rows) {
            AnimalGroupPtr g = MakeHerdGroup(r.name, r.type, r.head, r.days);
            g->MilkProduction = r.milk;
            g->LWG = r.gain;
            g->SBW = r.sbw;
            g->MEDiff_x(0) = r.meDiff;
            g->MEReq_x(0) = r.meReq;
            g->TotalGroupPurchasedFeed = r.purchased;
            g->TotalGroupHomeGrownFeed = r.homeGrown;
            g->TotalGroupDMFed = r.dmFed;
            g->TotalRationCost = r.cost;
            g->TotalManure = r.manure;
            g->TotalFecalOutput = r.fecal;
            g->TotalUrineOutput = r.urine;
            groups.push_back(g);
        }
    }
    WholeHerdResults analyse() const
    {
        WholeHerdResults herd;
        WholeHerdAnalysis(GroupsOf(groups), herd);
        return herd;
    }
    std::vector<AnimalGroupPtr> groups;
};

TEST(WholeHerdAnalysis, ClassMixTotalsAndAverages)
{
    const WholeHerdResults h = ClassMix().analyse();
    EXPECT_FLOAT_EQ(h.HerdNumberOfAnimals, 450);
    // 100 × 30 + 50 × 8 = 3400 kg/d; × D: 1 095 000 + 80 000.
    EXPECT_FLOAT_EQ(h.HerdDailyMilkProduction, 3400);
    EXPECT_FLOAT_EQ(h.HerdAnnualMilkProduction, 1175000);
    // Every group's milk over the 150 lactating head: 22.667.
    EXPECT_FLOAT_EQ(h.HerdAvgLactatingMilkProduction, 3400.0f / 150);
    // Growing: 60 × 0.8 + 200 × 1.5 = 348 over 260 head; the dry cow's gain
    // stays out.
    EXPECT_FLOAT_EQ(h.HerdAvgGrowingGain, 348.0f / 260);
    // 60000 + 25000 + 26000 + 21000 + 80000 = 212000 over 450 head.
    EXPECT_FLOAT_EQ(h.HerdAvgShrunkBodyWeight, 212000.0f / 450);
    // Balance: 36500 − 20000 + 1200 + 0 + 6000 = 23700 over 100800 head-days.
    EXPECT_FLOAT_EQ(h.HerdMEBalanceAllGroups, 23700.0f / 100800);
    // Requirement: 1460000 + 200000 + 43200 + 328500 + 660000 = 2691700.
    EXPECT_FLOAT_EQ(h.HerdMERequiredAllGroups, 2691700.0f / 100800);
    // Lactating only: 16500 and 1660000 over 46500 head-days.
    EXPECT_FLOAT_EQ(h.HerdMEBalanceLactatingGroups, 16500.0f / 46500);
    EXPECT_FLOAT_EQ(h.HerdMERequiredLactatingGroups, 1660000.0f / 46500);
}

TEST(WholeHerdAnalysis, ClassMixFeedCostAndManure)
{
    const WholeHerdResults h = ClassMix().analyse();
    // DM: purchased 3300, home grown 2700, fed 6000.
    EXPECT_FLOAT_EQ(h.HerdPurchasedFeedDM, 3300);
    EXPECT_FLOAT_EQ(h.HerdHomeGrownFeedDM, 2700);
    EXPECT_FLOAT_EQ(h.HerdDMFed, 6000);
    EXPECT_FLOAT_EQ(h.HerdHomeGrownFeedFraction, 0.45f);
    EXPECT_FLOAT_EQ(h.HerdPurchasedFeedFraction, 0.55f);
    // Cost: 1130 $/d; 164250 + 16000 + 2400 + 21900 + 75000 = 279550 $.
    EXPECT_FLOAT_EQ(h.HerdDailyRationCost, 1130);
    EXPECT_FLOAT_EQ(h.HerdAnnualRationCost, 279550);
    // Every group's cost over the herd's milk and over the growing gain.
    EXPECT_FLOAT_EQ(h.HerdRationCostPerMilk, 1130.0f / 3400);
    EXPECT_FLOAT_EQ(h.HerdRationCostPerGain, 1130.0f / 348);
    // Manure × head-days: 2190000 + 400000 + 84000 + 547500 + 600000.
    EXPECT_FLOAT_EQ(h.HerdTotalManure, 3821500);
    EXPECT_FLOAT_EQ(h.HerdFecalOutput, 2451300);
    EXPECT_FLOAT_EQ(h.HerdUrineOutput, 1370200);
}

TEST(WholeHerdAnalysis, MEExampleOfTwoGroups)
{
    // 10 head × 10 days at +2 and 30 head × 20 days at −1:
    // (200 − 600) ÷ 700 = −0.5714.
    const auto a = MakeHerdGroup("a", "Dry Cow", 10, 10);
    const auto b = MakeHerdGroup("b", "Dry Cow", 30, 20);
    a->MEDiff_x(0) = 2;
    b->MEDiff_x(0) = -1;
    WholeHerdResults h;
    WholeHerdAnalysis(GroupsOf({a, b}), h);
    EXPECT_NEAR(h.HerdMEBalanceAllGroups, -400.0 / 700, 1e-6);
}

TEST(WholeHerdAnalysis, ZeroDivisorsGiveZero)
{
    // Dry cows only, no DM fed, no milk: every guarded figure is 0.
    const auto dry = MakeHerdGroup("dry", "Dry Cow", 20, 100);
    dry->MEDiff_x(0) = 1.5f;
    dry->MEReq_x(0) = 16;
    dry->LWG = 0.4f;
    dry->TotalRationCost = 50;
    WholeHerdResults h;
    WholeHerdAnalysis(GroupsOf({dry}), h);
    EXPECT_EQ(h.HerdAvgLactatingMilkProduction, 0);
    EXPECT_EQ(h.HerdMEBalanceLactatingGroups, 0);
    EXPECT_EQ(h.HerdMERequiredLactatingGroups, 0);
    EXPECT_EQ(h.HerdAvgGrowingGain, 0);
    EXPECT_EQ(h.HerdRationCostPerGain, 0);
    EXPECT_EQ(h.HerdRationCostPerMilk, 0);
    EXPECT_EQ(h.HerdHomeGrownFeedFraction, 0);
    EXPECT_EQ(h.HerdPurchasedFeedFraction, 0);
    EXPECT_EQ(h.HerdPurchasedNFraction, 0);
    EXPECT_EQ(h.HerdNEfficiency, 0);
    // The all-groups figures still hold values.
    EXPECT_FLOAT_EQ(h.HerdMEBalanceAllGroups, 1.5f);
    EXPECT_FLOAT_EQ(h.HerdMERequiredAllGroups, 16);
    EXPECT_FLOAT_EQ(h.HerdDailyRationCost, 50);

    // No head at all: the weight and both all-groups ME averages are 0, not
    // a division by zero.
    const auto empty = MakeHerdGroup("empty", "Lactating Dairy Cow", 0, 100);
    empty->MEDiff_x(0) = 3;
    empty->MilkProduction = 25;
    WholeHerdAnalysis(GroupsOf({empty}), h);
    EXPECT_EQ(h.HerdAvgShrunkBodyWeight, 0);
    EXPECT_EQ(h.HerdMEBalanceAllGroups, 0);
    EXPECT_EQ(h.HerdMERequiredAllGroups, 0);
    EXPECT_EQ(h.HerdAvgLactatingMilkProduction, 0);
}

TEST(WholeHerdAnalysis, ANewCallKeepsNothingOfTheLast)
{
    // After a herd with lactating cows, a herd without them has lactating
    // figures of 0 in the same record.
    const ClassMix mix;
    WholeHerdResults h;
    WholeHerdAnalysis(GroupsOf(mix.groups), h);
    ASSERT_GT(h.HerdAvgLactatingMilkProduction, 0);
    WholeHerdAnalysis(GroupsOf({mix.groups[2], mix.groups[3]}), h);
    EXPECT_EQ(h.HerdAvgLactatingMilkProduction, 0);
    EXPECT_EQ(h.HerdMEBalanceLactatingGroups, 0);
    EXPECT_EQ(h.HerdMERequiredLactatingGroups, 0);
    EXPECT_EQ(h.HerdDailyMilkProduction, 0);
    EXPECT_FLOAT_EQ(h.HerdNumberOfAnimals, 100);
}

// Two groups of 1000 head-days each for the nutrient figures:
//   X "Lactating Beef Cow" 10 head × 100 days, Y "Growing/Finishing" 20 × 50.
//             X (g/head/d)                     Y
//   N intake 300, purchased 120            200, purchased 200
//     excreted 220, urine 120, feces 100   150, 90, 60
//     retained 80, maintenance 20, lactation 30; Y 50, 10, 0
//   P intake 0.05 kg, purchased 0.02       0.03, purchased 0.03
//     P_Manure 35; urine 1 + 2; feces 25 + 7   20; 0.5 + 0.5; 15 + 4
//     growth 1, lactation 10, pregnancy 4  growth 8
//   K intake 0.2 kg, purchased 0.05        0.15, purchased 0.15
//     excretion 180; urine 100 + 20; feces 40 + 15   140; 80 + 10; 35 + 10
//     growth 1, lactation 5, pregnancy 0.5 growth 3
struct NutrientPair {
    NutrientPair()
    {
        x->N_Feed_Total = 300;
        x->Purchased_N_Feed_Total = 120;
        x->Total_N_Excretion = 220;
        x->Total_Urinary_N = 120;
        x->Total_Fecal_N = 100;
        x->Total_N_Retained = 80;
        x->Maintenance_N_Retained = 20;
        x->Lactation_N_Retained = 30;
        x->P_Feed_Total = 0.05f;
        x->Purchased_P_Feed_Total = 0.02f;
        x->P_Manure = 35;
        SetMineral(*x, 1, {1, 2, 25, 7, 1, 10, 4});
        x->K_Feed_Total = 0.2f;
        x->Purchased_K_Feed_Total = 0.05f;
        x->MinExcretion_x(3) = 180;
        SetMineral(*x, 3, {100, 20, 40, 15, 1, 5, 0.5f});

        y->N_Feed_Total = 200;
        y->Purchased_N_Feed_Total = 200;
        y->Total_N_Excretion = 150;
        y->Total_Urinary_N = 90;
        y->Total_Fecal_N = 60;
        y->Total_N_Retained = 50;
        y->Maintenance_N_Retained = 10;
        y->P_Feed_Total = 0.03f;
        y->Purchased_P_Feed_Total = 0.03f;
        y->P_Manure = 20;
        SetMineral(*y, 1, {0.5f, 0.5f, 15, 4, 8, 0, 0});
        y->K_Feed_Total = 0.15f;
        y->Purchased_K_Feed_Total = 0.15f;
        y->MinExcretion_x(3) = 140;
        SetMineral(*y, 3, {80, 10, 35, 10, 3, 0, 0});
        WholeHerdAnalysis(GroupsOf({x, y}), herd);
    }
    struct Mineral {
        float excessUrinary, urinary, feedFecal, fecal, growth, lactation, pregnancy;
    };
    static void SetMineral(AnimalGroupClass& g, int e, Mineral m)
    {
        g.MinExcessUrinary_x(e) = m.excessUrinary;
        g.MinUrinary_x(e) = m.urinary;
        g.MinFeedFecal_x(e) = m.feedFecal;
        g.MinFecal_x(e) = m.fecal;
        g.MinGrowth_x(e) = m.growth;
        g.MinLactation_x(e) = m.lactation;
        g.MinPregnancy_x(e) = m.pregnancy;
    }
    AnimalGroupPtr x = MakeHerdGroup("X", "Lactating Beef Cow", 10, 100);
    AnimalGroupPtr y = MakeHerdGroup("Y", "Growing/Finishing", 20, 50);
    WholeHerdResults herd;
};

TEST(WholeHerdAnalysis, NutrientFiguresWithTheBeefCowException)
{
    const NutrientPair p;
    const WholeHerdResults& h = p.herd;
    struct Case {
        const char* what;
        float actual;
        double expected;
    };
    for (const Case& c : {
             // N, kg: g × 1000 head-days ÷ 1000. The beef cow's product
             // leaves its lactation out: 80 − 20 − 30 = 30, Y 50 − 10 = 40.
             Case{"N excreted", h.HerdNExcreted, 220 + 150},
             Case{"N urine", h.HerdNInUrine, 120 + 90},
             Case{"N feces", h.HerdNInFeces, 100 + 60},
             Case{"N product", h.HerdNInProduct, 30 + 40},
             Case{"N intake sum", h.HerdNIntakeSum, 300 + 200},
             Case{"N purchased", h.HerdPurchasedNFraction, (120 + 200) / 500.0},
             Case{"N efficiency", h.HerdNEfficiency, 70 / (70 + 370.0)},
             // Farm N: (300 − 120) × 1000 ÷ 1000 + 0; 370 − 180.
             Case{"N farm", h.HerdFarmProducedN, 180},
             Case{"N less farm", h.HerdNExcretedLessFarmProduced, 190},
             // P: product without the beef cow's lactation: 1 + 4 = 5, Y 8.
             Case{"P excreted", h.HerdPExcreted, 35 + 20},
             Case{"P urine", h.HerdPInUrine, 3 + 1},
             Case{"P feces", h.HerdPInFeces, 32 + 19},
             Case{"P product", h.HerdPInProduct, 5 + 8},
             Case{"P intake sum", h.HerdPIntakeSum, 0.08},
             Case{"P purchased", h.HerdPurchasedPFraction, 0.05 / 0.08},
             Case{"P efficiency", h.HerdPEfficiency, 13 / 68.0},
             // Farm P: (0.05 − 0.02) kg × 1000 head-days = 30 kg; 55 − 30.
             Case{"P farm", h.HerdFarmProducedP, 30},
             Case{"P less farm", h.HerdPExcretedLessFarmProduced, 25},
             // K: product 1 + 0.5 = 1.5, Y 3.
             Case{"K excreted", h.HerdKExcreted, 320},
             Case{"K urine", h.HerdKInUrine, 210},
             Case{"K feces", h.HerdKInFeces, 100},
             Case{"K product", h.HerdKInProduct, 4.5},
             Case{"K purchased", h.HerdPurchasedKFraction, 0.2 / 0.35},
             Case{"K efficiency", h.HerdKEfficiency, 4.5 / 324.5},
             Case{"K farm", h.HerdFarmProducedK, 150},
             Case{"K less farm", h.HerdKExcretedLessFarmProduced, 170},
         })
        EXPECT_NEAR(c.actual, c.expected, 1e-4 * std::max(1.0, std::abs(c.expected))) << c.what;
}

TEST(WholeHerdAnalysis, PurchasedSharesAreUnweighted)
{
    // 1 head eating 400 g N all purchased, 100 head eating 400 g all home
    // grown: 400 ÷ 800 = 0.5, whatever the head counts.
    const auto one = MakeHerdGroup("one", "Dry Cow", 1, 365);
    const auto hundred = MakeHerdGroup("hundred", "Dry Cow", 100, 365);
    one->N_Feed_Total = 400;
    one->Purchased_N_Feed_Total = 400;
    hundred->N_Feed_Total = 400;
    WholeHerdResults h;
    WholeHerdAnalysis(GroupsOf({one, hundred}), h);
    EXPECT_FLOAT_EQ(h.HerdPurchasedNFraction, 0.5f);
}

// Farm-produced plus purchased is the intake over the head-days, for each
// nutrient: Σ (intake − purchased) × N × D + Σ purchased × N × D
// = Σ intake × N × D (÷ 1000 for N, whose intake is in grams).
void ExpectNutrientsConserved(const ReportGroups& groups, const WholeHerdResults& h)
{
    for (const HerdNutrient nutrient : kHerdNutrients) {
        double purchased = 0;
        double intake = 0;
        for (const AnimalGroupClass* g : groups) {
            const NutrientSources s = GroupNutrientSources(*g, nutrient, BeefCowProduct::Whole);
            const double scale = double(g->NumberInGroup) * g->DaysToFeed / (IntakeInGrams(nutrient) ? 1000 : 1);
            purchased += s.purchasedIntake * scale;
            intake += s.intake * scale;
        }
        const float farm = h.*HerdFieldsOf(nutrient).farmProduced;
        EXPECT_NEAR(farm + purchased, intake, 1e-5 * std::max(1.0, intake)) << static_cast<int>(nutrient);
    }
}

TEST(WholeHerdAnalysis, FarmProducedAndPurchasedMakeTheIntake)
{
    const NutrientPair p;
    ExpectNutrientsConserved(GroupsOf({p.x, p.y}), p.herd);
}

// The feed requirements: two groups, three feeds.
//   feed   DM    group 1 (100 head, 365 d)  group 2 (40 head, 200 d)
//   Hay    50    10 kg DM                   5 kg DM
//   Corn   88    4.4                        0
//   Water  0     3                          3
//   Salt   100   0                          0 (in no ration)
// Hay: 100 × 10 ÷ 0.5 × 365 ÷ 1000 = 730 t; 40 × 5 ÷ 0.5 × 200 ÷ 1000 = 80.
// Corn: 100 × 4.4 ÷ 0.88 × 365 ÷ 1000 = 182.5 t.
// Water: DM 0 gives 0. Totals: groups 912.5 and 80, feeds 810, 182.5, 0, 0.
struct FeedCase {
    FeedCase()
    {
        for (const auto& [name, dm] : {std::pair{"Hay", 50.0f}, {"Corn", 88.0f}, {"Water", 0.0f}, {"Salt", 100.0f}})
            feeds.add(name, MakeHerdFeed(name, dm));
        one->QtyFed.add("Hay", 10);
        one->QtyFed.add("Corn", 4.4f);
        one->QtyFed.add("Water", 3);
        one->QtyFed.add("Salt", 0);
        two->QtyFed.add("Hay", 5);
        two->QtyFed.add("Corn", 0);
        two->QtyFed.add("Water", 3);
        two->QtyFed.add("Salt", 0);
        FeedRequirements(GroupsOf({one, two}), feeds, herd);
    }
    FeedCollection feeds;
    AnimalGroupPtr one = MakeHerdGroup("one", "Lactating Dairy Cow", 100, 365);
    AnimalGroupPtr two = MakeHerdGroup("two", "Dry Cow", 40, 200);
    WholeHerdResults herd;
};

TEST(FeedRequirements, MetricTonsAsFedOverTheFeedingPeriod)
{
    const FeedCase c;
    const WholeHerdResults& h = c.herd;
    EXPECT_FLOAT_EQ(h.FeedRequirementByGroup(1)(1), 730);
    EXPECT_FLOAT_EQ(h.FeedRequirementByGroup(2)(1), 80);
    EXPECT_FLOAT_EQ(h.FeedRequirementByGroup(1)(2), 182.5f);
    EXPECT_EQ(h.FeedRequirementByGroup(2)(2), 0);
    EXPECT_EQ(h.FeedRequirementByGroup(1)(3), 0); // DM 0
    EXPECT_EQ(h.FeedRequirementTotal(3), 0);
    EXPECT_EQ(h.FeedRequirementTotal(4), 0); // in no ration
    EXPECT_FLOAT_EQ(h.GroupFeedRequirementTotal(1), 912.5f);
    EXPECT_FLOAT_EQ(h.GroupFeedRequirementTotal(2), 80);
    EXPECT_FLOAT_EQ(h.FeedRequirementTotal(1), 810);
    EXPECT_FLOAT_EQ(h.FeedRequirementTotal(2), 182.5f);
    EXPECT_FLOAT_EQ(h.HerdFeedRequirementTotal, 992.5f);
}

// Rows and columns of the table add up to the herd total.
void ExpectFeedTableAddsUp(const WholeHerdResults& h, int groups, int feeds)
{
    double byGroups = 0;
    for (int g = 1; g <= groups; ++g) {
        double row = 0;
        for (int f = 1; f <= feeds; ++f)
            row += h.FeedRequirementByGroup(g)(f);
        EXPECT_NEAR(h.GroupFeedRequirementTotal(g), row, 1e-5 * std::max(1.0, row));
        byGroups += h.GroupFeedRequirementTotal(g);
    }
    double byFeeds = 0;
    for (int f = 1; f <= feeds; ++f) {
        double column = 0;
        for (int g = 1; g <= groups; ++g)
            column += h.FeedRequirementByGroup(g)(f);
        EXPECT_NEAR(h.FeedRequirementTotal(f), column, 1e-5 * std::max(1.0, column));
        byFeeds += h.FeedRequirementTotal(f);
    }
    EXPECT_NEAR(h.HerdFeedRequirementTotal, byGroups, 1e-5 * std::max(1.0, byGroups));
    EXPECT_NEAR(h.HerdFeedRequirementTotal, byFeeds, 1e-5 * std::max(1.0, byFeeds));
}

TEST(FeedRequirements, RowsAndColumnsAddUpToTheHerdTotal)
{
    const FeedCase c;
    ExpectFeedTableAddsUp(c.herd, 2, 4);
}

TEST(FeedRequirements, ANewCallTakesTheNewShape)
{
    FeedCase c;
    FeedRequirements(GroupsOf({c.two}), c.feeds, c.herd);
    EXPECT_EQ(c.herd.FeedRequirementByGroup.size(), 1);
    EXPECT_EQ(c.herd.GroupFeedRequirementTotal.size(), 1);
    EXPECT_FLOAT_EQ(c.herd.GroupFeedRequirementTotal(1), 80);
    EXPECT_FLOAT_EQ(c.herd.HerdFeedRequirementTotal, 80);
}

TEST(GroupExcretionAnalysis, CostsPerMilkAndGainByClass)
{
    struct Case {
        const char* type;
        std::int16_t head;
        float milk, gain;
        float costPerMilk, costPerGain;
        float nPerMilk, nPerGain; // N excreted 150 g/head/d
    };
    // Ration cost 100 $/d for the group.
    for (const Case& c : {
             // 100 ÷ (20 × 25) = 0.2 $/kg; 150 ÷ 25 = 6 g/kg.
             Case{"Lactating Dairy Cow", 20, 25, 0, 0.2f, 0, 6, 0},
             // Growing: 100 ÷ (20 × 0.5) = 10 $/kg; 150 ÷ 0.5 = 300 g/kg.
             Case{"Growing/Finishing", 20, 0, 0.5f, 0, 10, 0, 300},
             // Losing weight: −10 $/kg, no excretion per gain.
             Case{"Growing/Finishing", 20, 0, -0.5f, 0, -10, 0, 0},
             // Dry cow gaining: excretion per gain 150 ÷ 0.3 = 500, no cost per gain.
             Case{"Dry Cow", 20, 0, 0.3f, 0, 0, 0, 500},
             // No head: no cost figures; the excretion per milk stays.
             Case{"Lactating Dairy Cow", 0, 25, 0, 0, 0, 6, 0},
             Case{"Replacement Heifer", 0, 0, 0.5f, 0, 0, 0, 300},
         }) {
        const auto g = MakeHerdGroup("g", c.type, c.head, 100);
        g->MilkProduction = c.milk;
        g->LWG = c.gain;
        g->GroupRationCost = 100;
        g->Total_N_Excretion = 150;
        const GroupExcretionFigures f = GroupFiguresOf(*g);
        EXPECT_FLOAT_EQ(f.GroupRationCostPerMilk, c.costPerMilk) << c.type << " " << c.gain;
        EXPECT_FLOAT_EQ(f.GroupRationCostPerGain, c.costPerGain) << c.type << " " << c.gain;
        EXPECT_FLOAT_EQ(f.GroupNExcretedPerMilk, c.nPerMilk) << c.type << " " << c.gain;
        EXPECT_FLOAT_EQ(f.GroupNExcretedPerGain, c.nPerGain) << c.type << " " << c.gain;
    }
}

TEST(GroupExcretionAnalysis, NutrientFiguresOfEachGroupKeepTheWholeProduct)
{
    NutrientPair p;
    p.x->TotalGroupPurchasedFeed = 30;
    p.x->TotalGroupHomeGrownFeed = 70;
    p.x->TotalGroupDMFed = 100;
    p.x->TotalManure = 40;
    WholeHerdResults h;
    GroupExcretionAnalysis(GroupsOf({p.x, p.y}), h);
    ASSERT_EQ(h.GroupFigures.size(), 2);
    const GroupExcretionFigures& x = h.GroupFigures(1);
    EXPECT_FLOAT_EQ(x.GroupPurchasedFeedFraction, 0.3f);
    EXPECT_FLOAT_EQ(x.GroupHomeGrownFeedFraction, 0.7f);
    // N: product 80 − 20 = 60 g with the lactation; × 1000 head-days ÷ 1000.
    EXPECT_FLOAT_EQ(x.GroupNInProduct, 60);
    EXPECT_FLOAT_EQ(x.GroupNExcreted, 220);
    EXPECT_FLOAT_EQ(x.GroupNInUrine, 120);
    EXPECT_FLOAT_EQ(x.GroupNInFeces, 100);
    EXPECT_FLOAT_EQ(x.GroupNProducedPerExcreted, 60.0f / 220);
    EXPECT_FLOAT_EQ(x.GroupPurchasedNFraction, 0.4f);
    EXPECT_FLOAT_EQ(x.GroupNInManureFraction, 220.0f / 300);
    EXPECT_FLOAT_EQ(x.GroupFarmProducedN, 180);
    // P: product 1 + 10 + 4 = 15 g; in manure 35 ÷ (0.05 × 1000) = 0.7.
    EXPECT_FLOAT_EQ(x.GroupPInProduct, 15);
    EXPECT_FLOAT_EQ(x.GroupPInManureFraction, 0.7f);
    EXPECT_FLOAT_EQ(x.GroupFarmProducedP, 30);
    EXPECT_FLOAT_EQ(x.GroupPurchasedPFraction, 0.4f);
    // K: product 1 + 5 + 0.5 = 6.5 g; in manure 180 ÷ 200 = 0.9.
    EXPECT_FLOAT_EQ(x.GroupKInProduct, 6.5f);
    EXPECT_FLOAT_EQ(x.GroupKInManureFraction, 0.9f);
    EXPECT_FLOAT_EQ(x.GroupKInUrine, 120);
    EXPECT_FLOAT_EQ(x.GroupKInFeces, 55);
    // Manure: 10 head × 40 kg × 100 days.
    EXPECT_FLOAT_EQ(x.GroupTotalManure, 40000);
    // Y has no DM fed recorded: both feed fractions 0.
    const GroupExcretionFigures& y = h.GroupFigures(2);
    EXPECT_EQ(y.GroupPurchasedFeedFraction, 0);
    EXPECT_EQ(y.GroupHomeGrownFeedFraction, 0);
    EXPECT_FLOAT_EQ(y.GroupNProducedPerExcreted, 40.0f / 150);
}

TEST(GroupExcretionAnalysis, NoIntakeAndNoExcretionGiveZeroShares)
{
    const auto g = MakeHerdGroup("g", "Dry Cow", 10, 10);
    g->Total_N_Retained = 5; // product without excretion
    const GroupExcretionFigures f = GroupFiguresOf(*g);
    EXPECT_EQ(f.GroupPurchasedNFraction, 0);
    EXPECT_EQ(f.GroupNInManureFraction, 0);
    EXPECT_EQ(f.GroupNProducedPerExcreted, 0);
    EXPECT_EQ(f.GroupPInManureFraction, 0);
}

TEST(WholeHerdComp, RunsTheThreeStepsOnRealModelResults)
{
    ModelRunFixture f("five_types_level2.zsim");
    std::vector<AnimalGroupPtr> groups;
    for (const std::string& name : f.groupNames) {
        ASSERT_TRUE(f.run(name)) << name;
        groups.push_back(f.sim.AnimalGroupsCollection.at(name));
    }
    const ReportGroups list = GroupsOf(groups);
    const WholeHerdResults h = WholeHerdComp(list, f.sim.FeedsCollection);
    EXPECT_EQ(h.GroupFigures.size(), static_cast<int>(list.size()));
    EXPECT_EQ(h.FeedRequirementTotal.size(), f.sim.FeedsCollection.size());
    EXPECT_GT(h.HerdNumberOfAnimals, 0);
    EXPECT_GT(h.HerdNExcreted, 0);
    EXPECT_GT(h.HerdFeedRequirementTotal, 0);
    ExpectNutrientsConserved(list, h);
    ExpectFeedTableAddsUp(h, static_cast<int>(list.size()), f.sim.FeedsCollection.size());
    // The herd excretion is the groups' excretion but for the beef cows'
    // lactation product.
    double excreted = 0;
    for (int g = 1; g <= h.GroupFigures.size(); ++g)
        excreted += h.GroupFigures(g).GroupNExcreted;
    EXPECT_NEAR(h.HerdNExcreted, excreted, 1e-4 * excreted);
    // What is excreted leaves in urine or feces, for each group (beef
    // groups included, whose maintenance loss of P is stored apart) and for
    // the herd.
    for (const HerdNutrient nutrient : kHerdNutrients) {
        const GroupNutrientFields& gf = GroupFieldsOf(nutrient);
        for (int g = 1; g <= h.GroupFigures.size(); ++g) {
            const GroupExcretionFigures& figures = h.GroupFigures(g);
            EXPECT_NEAR(figures.*gf.inUrine + figures.*gf.inFeces, figures.*gf.excreted,
                        1e-3 * std::max(1.0f, figures.*gf.excreted))
                << "nutrient " << static_cast<int>(nutrient) << ", " << list[static_cast<std::size_t>(g - 1)]->Name;
        }
        const HerdNutrientFields& hf = HerdFieldsOf(nutrient);
        EXPECT_NEAR(h.*hf.inUrine + h.*hf.inFeces, h.*hf.excreted, 1e-3 * std::max(1.0f, h.*hf.excreted))
            << "nutrient " << static_cast<int>(nutrient);
    }
}

// The beef scheme stores a group's Ca and P maintenance (the endogenous
// loss) as its own part, MinMaint_x, not as fecal and urinary losses; it
// leaves the animal in the feces. Y of the pair with a P maintenance of
// 6 g/d: feces 15 + 4 + 6 = 25 g/head/d, × 20 head × 50 d ÷ 1000 = 25 kg.
TEST(WholeHerdAnalysis, BeefMaintenanceLossIsFecal)
{
    NutrientPair p;
    p.y->MinMaint_x.reset(0, 17);
    p.y->MinMaint_x(1) = 6;
    const NutrientSources s = GroupNutrientSources(*p.y, HerdNutrient::P, BeefCowProduct::Whole);
    EXPECT_DOUBLE_EQ(s.inFeces, 25.0);
    EXPECT_NEAR(GroupFiguresOf(*p.y).GroupPInFeces, 25.0f, 1e-4f);
}

} // namespace
} // namespace zorv::testing
