#include "model/model_procedures.h"
#include "model/nutrition_model.h"
#include "model/ration.h"

#include "model_test_support.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::AddFeed;
using testing::SetRation;

class DietComposition : public ::testing::Test {
protected:
    // Runs the diet stage alone, as the first stage of a run does.
    void Run()
    {
        m.NumFeeds = static_cast<std::int16_t>(feeds.size());
        m.ModelResults.clear();
        ComputeDietComposition(m, group, feeds);
    }

    // 10 kg DM of corn silage (home grown) and 2.5 kg DM of soybean meal for
    // 50 cows of 600 kg.
    void UseSilageAndSoybeanRation()
    {
        FeedPtr silage = AddFeed(feeds, "Corn Silage");
        silage->DM = 35;
        silage->NDF = 45;
        silage->Lignin = 6;
        silage->eNDF = 80;
        silage->Forage = 100;
        silage->CP = 8;
        silage->Fat = 3;
        silage->Ash = 4;
        silage->Starch = 60;
        silage->Starch_DM = 30;
        silage->Sugar = 2;
        silage->Lactic = 5;
        silage->Acetic = 2;
        silage->SolP = 50;
        silage->NPN = 80;
        silage->NDFIP = 15;
        silage->ADFIP = 8;
        silage->Cost = 40;
        silage->HomeGrown = true;

        FeedPtr soy = AddFeed(feeds, "Soybean Meal");
        soy->DM = 90;
        soy->NDF = 15;
        soy->Lignin = 4;
        soy->eNDF = 20;
        soy->CP = 50;
        soy->Fat = 2;
        soy->Ash = 7;
        soy->Starch = 10;
        soy->Starch_DM = 3;
        soy->Sugar = 8;
        soy->SolP = 20;
        soy->NPN = 10;
        soy->NDFIP = 4;
        soy->ADFIP = 2;
        soy->Cost = 400;

        SetRation(group, feeds, {10, 2.5f});
        group.SBW = 600;
        group.NumberInGroup = 50;
    }

    ModelState m;
    AnimalGroupClass group;
    FeedCollection feeds;
};

TEST_F(DietComposition, IntakesTotalsAndConcentrations)
{
    UseSilageAndSoybeanRation();
    Run();

    // NDF: 0.45 x 10 = 4.5 and 0.15 x 2.5 = 0.375 kg; eNDF 0.8 x 4.5 = 3.6 and 0.2 x 0.375 = 0.075.
    EXPECT_FLOAT_EQ(m.NDF_x(1), 4.5f);
    EXPECT_FLOAT_EQ(m.NDF_x(2), 0.375f);
    EXPECT_FLOAT_EQ(m.eNDF_x(2), 0.075f);
    EXPECT_FLOAT_EQ(m.TotalNDF, 4.875f);
    EXPECT_FLOAT_EQ(m.TotaleNDF, 3.675f);
    EXPECT_FLOAT_EQ(m.Forage_x(2), 0);
    EXPECT_FLOAT_EQ(m.TotalForage, 10);
    EXPECT_FLOAT_EQ(m.TotalCP, 2.05f);             // 0.8 + 1.25
    EXPECT_FLOAT_EQ(m.TotalStarchDM, 3.075f);      // 3 + 0.075
    EXPECT_FLOAT_EQ(m.TotalSugar, 0.4f);           // 0.2 + 0.2
    EXPECT_FLOAT_EQ(m.Lactic_x(1), 0.5f);
    EXPECT_FLOAT_EQ(m.TotalAcetic, 0.2f);
    // Lignin: 0.06 x 10 x 0.45 + 0.04 x 2.5 x 0.15 = 0.27 + 0.015 = 0.285 kg,
    // 0.285 / 12.5 = 2.28 % of DM and 0.285 / 4.875 = 5.846154 % of NDF.
    EXPECT_FLOAT_EQ(m.TotalLigninDM, 2.28f);
    EXPECT_FLOAT_EQ(m.TotalLigninNDF, 5.8461538f);
    // Forage NDF: the silage's 4.5 kg only; 4.5 / 600 = 0.75 % of body weight.
    EXPECT_FLOAT_EQ(m.TotalForageNDF_BW, 0.75f);
    EXPECT_FLOAT_EQ(m.ForageConc, 0.8f);            // 10 / 12.5
    EXPECT_FLOAT_EQ(m.NDFConc, 0.39f);              // 4.875 / 12.5
    EXPECT_FLOAT_EQ(m.eNDFConc, 0.294f);            // 3.675 / 12.5
    EXPECT_FLOAT_EQ(m.eNDF_to_NDF_Conc, 0.7538462f); // 3.675 / 4.875
}

TEST_F(DietComposition, CarbohydrateAndProteinFractions)
{
    UseSilageAndSoybeanRation();
    Run();

    // Silage: CHO 100 - 8 - 3 - 4 = 85; C 45 x 0.01 x 6 x 2.4 = 6.48;
    // B2 45 - 15 x 0.01 x 8 - 6.48 = 37.32; NFC 85 - 37.32 - 6.48 = 41.2;
    // B1 41.2 x 0.6 = 24.72; A 41.2 - 24.72 = 16.48 (% of DM).
    EXPECT_FLOAT_EQ(m.pCHO_x(1), 85);
    EXPECT_FLOAT_EQ(m.pCC_x(1), 6.48f);
    EXPECT_FLOAT_EQ(m.pCB2_x(1), 37.32f);
    EXPECT_FLOAT_EQ(m.pNFC_x(1), 41.2f);
    EXPECT_FLOAT_EQ(m.pCB1_x(1), 24.72f);
    EXPECT_FLOAT_EQ(m.pCA_x(1), 16.48f);
    // Grams eaten from 10 kg: % / 100 x 10 x 1000.
    EXPECT_FLOAT_EQ(m.CHO_x(1), 8500);
    EXPECT_FLOAT_EQ(m.CB2_x(1), 3732);
    EXPECT_FLOAT_EQ(m.CC_x(1), 648);
    // Silage protein: A 0.8 x 0.5 x 8 = 3.2; B1 0.5 x 8 - 3.2 = 0.8; C 8 x 8 x 0.01 = 0.64;
    // B3 (15 - 8) x 8 x 0.01 = 0.56; B2 8 - 3.2 - 0.8 - 0.56 - 0.64 = 2.8.
    EXPECT_FLOAT_EQ(m.pPA_x(1), 3.2f);
    EXPECT_FLOAT_EQ(m.pPB1_x(1), 0.8f);
    EXPECT_FLOAT_EQ(m.pPC_x(1), 0.64f);
    EXPECT_FLOAT_EQ(m.pPB3_x(1), 0.56f);
    EXPECT_FLOAT_EQ(m.pPB2_x(1), 2.8f);
    EXPECT_FLOAT_EQ(m.pProtein_x(1), 8);
    EXPECT_FLOAT_EQ(m.PA_x(1), 320);
    EXPECT_FLOAT_EQ(m.PB2_x(1), 280);
    EXPECT_FLOAT_EQ(m.Fat_x(1), 300);
    EXPECT_FLOAT_EQ(m.Ash_x(1), 400);

    // Soybean meal: CHO 41; C 1.44; B2 15 - 2 - 1.44 = 11.56; NFC 41 - 11.56 - 1.44 = 28;
    // B1 2.8; A 25.2. Protein A 0.1 x 0.2 x 50 = 1; B1 10 - 1 = 9; C 1; B3 1; B2 50 - 12 = 38.
    EXPECT_FLOAT_EQ(m.pCB2_x(2), 11.56f);
    EXPECT_FLOAT_EQ(m.pNFC_x(2), 28);
    EXPECT_FLOAT_EQ(m.pCA_x(2), 25.2f);
    EXPECT_FLOAT_EQ(m.NFC_x(2), 700);  // 28 % of 2.5 kg
    EXPECT_FLOAT_EQ(m.pPB2_x(2), 38);
    EXPECT_FLOAT_EQ(m.PB2_x(2), 950);  // 38 % of 2.5 kg
    EXPECT_FLOAT_EQ(m.Protein_x(2), 1250);

    // The fractions of each feed add up to its crude protein and carbohydrate.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_FLOAT_EQ(m.pPA_x(i) + m.pPB1_x(i) + m.pPB2_x(i) + m.pPB3_x(i) + m.pPC_x(i), FeedAt(feeds, i).CP);
        EXPECT_FLOAT_EQ(m.pCA_x(i) + m.pCB1_x(i) + m.pCB2_x(i) + m.pCC_x(i), m.pCHO_x(i));
    }
    EXPECT_FLOAT_EQ(m.TotalProtein, 2050);   // 800 + 1250
    EXPECT_FLOAT_EQ(m.pTotalProtein, 16.4f); // 2050 / 1000 / 12.5 x 100
    EXPECT_FLOAT_EQ(m.TotalCHO, 9525);       // 8500 + 1025
    EXPECT_FLOAT_EQ(m.TotalFat, 350);        // 300 + 50
}

TEST_F(DietComposition, FeedCosts)
{
    UseSilageAndSoybeanRation();
    Run();

    // Per head: 10 / 0.35 x 40 / 1000 = 1.142857 and 2.5 / 0.9 x 400 / 1000 = 1.111111.
    EXPECT_FLOAT_EQ(m.IndFeedCost_x(1), 1.1428571f);
    EXPECT_FLOAT_EQ(m.IndFeedCost_x(2), 1.1111111f);
    EXPECT_FLOAT_EQ(m.TotalIndFeedCost, 2.2539683f);
    EXPECT_FLOAT_EQ(m.GrpFeedCost_x(1), 57.142857f); // 50 head
    EXPECT_FLOAT_EQ(m.TotalGrpFeedCost, 112.69841f);
    EXPECT_FLOAT_EQ(m.TotalRationCost, 112.69841f);
    EXPECT_EQ(m.GroupRationCost, m.TotalRationCost);
    // Per 1000 kg ration DM: 40 / 350 x 0.8 x 1000 = 91.42857 and 400 / 900 x 0.2 x 1000 = 88.88889.
    EXPECT_FLOAT_EQ(m.FeedCostPerTon_x(1), 91.428571f);
    EXPECT_FLOAT_EQ(m.TotalFeedCostPerTon, 180.31746f);
    EXPECT_FLOAT_EQ(m.TotalGroupHomeGrownFeed, 500); // 50 x 10
    EXPECT_FLOAT_EQ(m.TotalGroupPurchasedFeed, 125); // 50 x 2.5
    EXPECT_FLOAT_EQ(m.TotalGroupDMFed, 625);
}

TEST_F(DietComposition, PublishesItsSixtySevenKeysInOrder)
{
    UseSilageAndSoybeanRation();
    Run();
    EXPECT_EQ(m.ModelResults.size(), 67);
    for (const char* key : {"NDF(x)", "eNDF_to_NDF_Conc", "pCHO(x)", "pTotalProtein", "IndFeedCost(x)",
                            "GroupRationCost"})
        EXPECT_TRUE(m.ModelResults.contains(key)) << key;
    // A published value kept before a later change of the variable does not
    // follow the change; one not kept is read where the run holds it.
    m.KeepPublished(ResultId::TotalNDF);
    m.TotalNDF = 99;
    m.TotalCP = 98;
    EXPECT_FLOAT_EQ(m.ModelResults.valuesOf(ResultId::TotalNDF).TotalNDF, 4.875f);
    EXPECT_FLOAT_EQ(m.ModelResults.valuesOf(ResultId::TotalCP).TotalCP, 98);
    EXPECT_EQ(m.ModelResults.values().NDF_x.upperBound(), 2);
}

TEST_F(DietComposition, OneFeedOfTenKilograms)
{
    FeedPtr hay = AddFeed(feeds, "Hay");
    hay->DM = 50;
    hay->Cost = 200;
    SetRation(group, feeds, {10});
    group.NumberInGroup = 1;
    Run();
    // 10 / 0.5 x 200 / 1000 = 4 per head; 200 / 500 x 1 x 1000 = 400 per 1000 kg DM.
    EXPECT_FLOAT_EQ(m.IndFeedCost_x(1), 4);
    EXPECT_FLOAT_EQ(m.FeedCostPerTon_x(1), 400);
    EXPECT_FLOAT_EQ(m.TotalFeedCostPerTon, 400);
    // One head: group values equal head values.
    EXPECT_EQ(m.GrpFeedCost_x(1), m.IndFeedCost_x(1));
    EXPECT_EQ(m.TotalGrpFeedCost, m.TotalIndFeedCost);
    EXPECT_EQ(m.TotalGroupDMFed, group.TotalDMFed);
    // No NDF at all: no NDF-based ratios.
    EXPECT_EQ(m.TotalLigninNDF, 0);
    EXPECT_EQ(m.eNDF_to_NDF_Conc, 0);
}

TEST_F(DietComposition, FeedNotFedStillHasItsComposition)
{
    UseSilageAndSoybeanRation();
    SetRation(group, feeds, {10, 0});
    Run();
    EXPECT_FLOAT_EQ(m.pCB2_x(2), 11.56f);
    EXPECT_FLOAT_EQ(m.pProtein_x(2), 50);
    for (const SingleArray* a : {&m.NDF_x, &m.CP_x, &m.CHO_x, &m.Protein_x, &m.IndFeedCost_x, &m.FeedCostPerTon_x})
        EXPECT_EQ((*a)(2), 0);
    EXPECT_FLOAT_EQ(m.TotalCP, 0.8f);
}

TEST_F(DietComposition, FractionFloors)
{
    // Urea: crude protein above 100 % of DM, some NDF not bound to protein.
    FeedPtr urea = AddFeed(feeds, "Urea");
    urea->CP = 281;
    urea->NDF = 5;
    urea->Starch = 50;
    urea->SolP = 100;
    urea->NPN = 100;
    // Protein bound to ADF beyond that bound to NDF, and fractions above CP.
    FeedPtr odd = AddFeed(feeds, "Odd");
    odd->CP = 10;
    odd->SolP = 100;
    odd->NPN = 100;
    odd->NDFIP = 40;
    odd->ADFIP = 60;
    odd->NDF = 3; // 40 % of 10 % CP bound to NDF = 4 > 3
    SetRation(group, feeds, {0.2f, 1});
    group.SBW = 0;
    Run();

    EXPECT_EQ(m.pCHO_x(1), 0);           // 100 - 281 is below 0
    EXPECT_FLOAT_EQ(m.pCB2_x(1), 5);     // NDF 5, nothing bound
    EXPECT_EQ(m.pNFC_x(1), 0);           // 0 - 5 is below 0
    EXPECT_EQ(m.pCB1_x(1), 0);
    EXPECT_EQ(m.pCA_x(1), 0);
    EXPECT_EQ(m.pCB2_x(2), 0);           // 3 - 4 is below 0
    EXPECT_EQ(m.pPB3_x(2), 0);           // (40 - 60) x 10 x 0.01 is below 0
    // A 10, B1 0, C 6, B3 0: 16 exceeds CP 10, so B2 = 0 and the protein is 16.
    EXPECT_FLOAT_EQ(m.pPA_x(2), 10);
    EXPECT_FLOAT_EQ(m.pPC_x(2), 6);
    EXPECT_EQ(m.pPB2_x(2), 0);
    EXPECT_FLOAT_EQ(m.pProtein_x(2), 16);
    EXPECT_EQ(m.TotalForageNDF_BW, 0);   // no shrunk weight
}

TEST_F(DietComposition, ForageNDFCountsAllTheNDFOfAFeedWithAnyForage)
{
    FeedPtr mix = AddFeed(feeds, "Pellets");
    mix->Forage = 10;
    mix->NDF = 40;
    SetRation(group, feeds, {5});
    group.SBW = 500;
    Run();
    // The whole 2 kg of NDF, not a tenth of it: 2 / 500 x 100 = 0.4.
    EXPECT_FLOAT_EQ(m.TotalForageNDF_BW, 0.4f);
}

TEST_F(DietComposition, DryMatterOfZeroInTheRationIsADivisionByZero)
{
    FeedPtr water = AddFeed(feeds, "Wet");
    water->DM = 0;
    FeedPtr hay = AddFeed(feeds, "Hay");
    hay->Cost = 100;
    SetRation(group, feeds, {0, 8});
    Run(); // not fed: costs nothing
    EXPECT_EQ(m.IndFeedCost_x(1), 0);
    EXPECT_FLOAT_EQ(m.TotalIndFeedCost, 0.8f); // 8 / 1 x 100 / 1000

    SetRation(group, feeds, {1, 8});
    try {
        Run();
        FAIL() << "no error";
    } catch (const ProgramError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::DivisionByZero);
    }
}

TEST(Ration, QuantityByNameFindsTheFeedWhereverItStands)
{
    QuantityCollection ration;
    ration.add("Hay", 3);
    ration.add("Corn", 4);
    EXPECT_EQ(QuantityFedByName(ration, 1, "hay"), 3);
    EXPECT_EQ(QuantityFedByName(ration, 1, "Corn"), 4); // not at its position
    EXPECT_EQ(QuantityFedByName(ration, 7, "Corn"), 4);
    EXPECT_THROW(QuantityFedByName(ration, 1, "Straw"), ProgramError);
    EXPECT_THROW(QuantityFedAt(ration, 3), ProgramError);
}

} // namespace
} // namespace zorv
