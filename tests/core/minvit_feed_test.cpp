// The Min/Vit supplement: its contents from the group's shortfalls, the
// trial feed's and the supplement's compositions, its place in the feeds
// collection and the rations, and the undo of a cancelled command.
#include "core/minvit_feed.h"

#include "core/created_feed.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorv {
namespace {

using Names = std::vector<std::string>;

enum Nutrient { Ca, P, Mg, K, Na, Cl, S, Co, Cu, I, Fe, Mn, Se, Zn, VitA, VitD, VitE };

std::vector<float> Excess(std::initializer_list<std::pair<int, float>> shortfalls)
{
    std::vector<float> excess(kMinVitNutrientCount, 3.0f); // a little over every requirement
    for (const auto& [nutrient, value] : shortfalls)
        excess[static_cast<std::size_t>(nutrient)] = value;
    return excess;
}

// 0.2 kg a day; Ca short by 30 g/d, Zn by 120 mg/d, vitamin A by 50 000 IU/d:
//   Ca   30 x 100 / (0.2 x 1000) = 15 % of the supplement's dry matter
//   Zn   120 / 0.2 = 600 mg/kg
//   VitA 50 / 0.2 = 250 (1000 IU/kg)
// every other nutrient 0.
TEST(MinVitContents, MakeUpTheShortfallsAtTheAmount)
{
    const MinVitContents c = ComputeMinVitContents(Excess({{Ca, -30}, {Zn, -120}, {VitA, -50}, {P, 0}}), 0.2f);
    EXPECT_EQ(c.impossible, -1);
    for (int n = 0; n < kMinVitNutrientCount; ++n) {
        const float expected = n == Ca ? 15.0f : n == Zn ? 600.0f : n == VitA ? 250.0f : 0.0f;
        EXPECT_FLOAT_EQ(c.contents[static_cast<std::size_t>(n)], expected) << kMinVitNutrients[static_cast<std::size_t>(n)].name;
    }
}

// 0.02 kg: Ca 30 x 100 / 20 = 150 % cannot be; the message names calcium.
// Exactly 100 % (20 g of 20 g) can. Of several that cannot, the first in
// the nutrient order is named; trace elements stop above 1 000 000 per kg.
TEST(MinVitContents, TooSmallAnAmountNamesTheFirstNutrientThatCannotBeBalanced)
{
    struct Case {
        std::vector<float> excess;
        float amount;
        int impossible;
    };
    for (const Case& c : {
             Case{Excess({{Ca, -30}, {Zn, -120}}), 0.02f, Ca},
             Case{Excess({{Ca, -20}}), 0.02f, -1},
             Case{Excess({{Ca, -20.01f}}), 0.02f, Ca},
             Case{Excess({{Zn, -500}, {P, -1000}}), 0.0001f, P},
             Case{Excess({{Zn, -100}}), 0.0001f, -1},   // 100 / 0.0001 = 1 000 000 mg/kg
             Case{Excess({{Zn, -101}}), 0.0001f, Zn},
             Case{Excess({{VitE, -1000}}), 0.0001f, VitE},
         })
        EXPECT_EQ(ComputeMinVitContents(c.excess, c.amount).impossible, c.impossible);
    EXPECT_EQ(MinVitImpossibleText(Ca),
              "It is impossible to balance for Calcium with this amount.\r\n\r\nPlease increase this amount and try "
              "again.");
    EXPECT_EQ(MinVitImpossibleText(Co).find("Cobolt"), 32u);
}

// A group never computed has no excesses: nothing is short.
TEST(MinVitContents, NoResultsMeanNothingShort)
{
    const MinVitContents c = ComputeMinVitContents({}, 1);
    EXPECT_EQ(c.impossible, -1);
    for (float content : c.contents)
        EXPECT_EQ(content, 0);
}

TEST(MinVitFeeds, Compositions)
{
    std::array<float, kMinVitNutrientCount> contents{};
    for (int n = 0; n < kMinVitNutrientCount; ++n)
        contents[static_cast<std::size_t>(n)] = static_cast<float>(n + 1);
    const FeedClass supplement = MinVitSupplementFeed("Cows Min/Vit", contents);
    EXPECT_EQ(supplement.FeedName, "Cows Min/Vit");
    EXPECT_EQ(supplement.Category, "Mineral");
    EXPECT_EQ(supplement.IntRefNum, "None");
    EXPECT_FALSE(supplement.MixFeed);
    EXPECT_FALSE(supplement.ReadOnly);
    EXPECT_EQ(supplement.Cost, 0);
    EXPECT_EQ(supplement.Forage, 0);
    EXPECT_EQ(supplement.Conc, 100);
    EXPECT_EQ(supplement.DM, 100);
    EXPECT_EQ(supplement.Ash, 100);
    EXPECT_EQ(supplement.CP, 0);
    EXPECT_EQ(supplement.NDF, 0);
    EXPECT_EQ(supplement.ID_CHO_A, 100);
    EXPECT_EQ(supplement.ID_CHO_B1, 75);
    EXPECT_EQ(supplement.ID_CHO_B2, 20);
    EXPECT_EQ(supplement.ID_Protein_A, 100);
    EXPECT_EQ(supplement.ID_Protein_B1, 100);
    EXPECT_EQ(supplement.ID_Protein_B2, 100);
    EXPECT_EQ(supplement.ID_Protein_B3, 80);
    EXPECT_EQ(supplement.ID_Fat, 95);
    EXPECT_EQ(supplement.ID_Ash, 50);
    // The contents in the nutrient order: Ca 1, P 2, Mg 3, K 4, Na 5, Cl 6,
    // S 7, Co 8 ... VitE 17.
    EXPECT_EQ(supplement.Ca, 1);
    EXPECT_EQ(supplement.K, 4);
    EXPECT_EQ(supplement.Cl, 6);
    EXPECT_EQ(supplement.s, 7);
    EXPECT_EQ(supplement.i, 10);
    EXPECT_EQ(supplement.VitE, 17);
    for (float FeedClass::*bio : kBioavailabilityFields)
        EXPECT_EQ(supplement.*bio, 1);

    // The trial feed: no minerals or vitamins; dairy bioavailabilities for a
    // breed type that contains "Dairy".
    for (const char* breedType : {"Dairy", "Beef x Dairy", "Beef", ""}) {
        SCOPED_TRACE(breedType);
        const FeedClass trial = MinVitTrialFeed("Cows Min/Vit", breedType);
        const bool dairy = std::string(breedType).find("Dairy") != std::string::npos;
        EXPECT_EQ(trial.Ca, 0);
        EXPECT_EQ(trial.VitE, 0);
        EXPECT_EQ(trial.DM, 100);
        EXPECT_EQ(trial.CaBio, dairy ? 0.6f : 1.0f);
        EXPECT_EQ(trial.PBio, dairy ? 0.7f : 1.0f);
        EXPECT_EQ(trial.MgBio, dairy ? 0.16f : 1.0f);
        EXPECT_EQ(trial.KBio, dairy ? 0.9f : 1.0f);
        EXPECT_EQ(trial.NaBio, dairy ? 0.9f : 1.0f);
        EXPECT_EQ(trial.ClBio, dairy ? 0.9f : 1.0f);
        EXPECT_EQ(trial.CuBio, dairy ? 0.4f : 1.0f);
        EXPECT_EQ(trial.IBio, dairy ? 0.85f : 1.0f);
        EXPECT_EQ(trial.MnBio, dairy ? 0.0075f : 1.0f);
        EXPECT_EQ(trial.ZnBio, dairy ? 0.15f : 1.0f);
        for (float FeedClass::*bio : {&FeedClass::SBio, &FeedClass::CoBio, &FeedClass::FeBio, &FeedClass::SeBio,
                                      &FeedClass::VitABio, &FeedClass::VitDBio, &FeedClass::VitEBio})
            EXPECT_EQ(trial.*bio, 1);
    }
}

// Two single feeds and a mix feed; the groups Cows and Heifers.
class SupplementPlacement : public ::testing::Test {
  protected:
    void SetUp() override
    {
        for (const char* name : {"Hay", "Corn", "TMR - Soy (M)"}) {
            auto feed = std::make_shared<FeedClass>();
            feed->FeedName = name;
            feed->MixFeed = std::string(name).ends_with("(M)");
            sim.FeedsCollection.add(name, feed);
        }
        for (const char* name : {"Cows", "Heifers"}) {
            auto group = std::make_shared<AnimalGroupClass>();
            group->Name = name;
            for (const char* feed : {"Hay", "Corn", "TMR - Soy (M)"})
                group->QtyFed.add(feed, 2);
            sim.AnimalGroupsCollection.add(name, group);
        }
        sim.CurrentFeedName = "Hay";
    }
    Names feedNames() const
    {
        Names names;
        for (const auto& entry : sim.FeedsCollection.entries())
            names.push_back(entry.key);
        return names;
    }
    AnimalGroupClass& group(const char* name) { return *sim.AnimalGroupsCollection.at(name); }

    Simulation sim;
};

TEST_F(SupplementPlacement, TheSupplementStandsAfterTheSingleFeeds)
{
    InsertSupplementFeed(sim, MinVitTrialFeed("Cows Min/Vit", "Dairy"), "Cows", 0.25f);
    EXPECT_EQ(feedNames(), (Names{"Hay", "Corn", "Cows Min/Vit", "TMR - Soy (M)"}));
    EXPECT_EQ(group("Cows").QtyFed.at("Cows Min/Vit"), 0.25f);
    EXPECT_EQ(group("Heifers").QtyFed.at("Cows Min/Vit"), 0);
    EXPECT_EQ(group("Heifers").QtyFed.at("Hay"), 2);
    EXPECT_EQ(sim.CurrentFeedName, "Cows Min/Vit");

    EXPECT_TRUE(RemoveSupplementFeed(sim, "Cows Min/Vit"));
    EXPECT_FALSE(RemoveSupplementFeed(sim, "Cows Min/Vit"));
    EXPECT_EQ(feedNames(), (Names{"Hay", "Corn", "TMR - Soy (M)"}));
    EXPECT_FALSE(group("Cows").QtyFed.contains("Cows Min/Vit"));
    EXPECT_FALSE(group("Heifers").QtyFed.contains("Cows Min/Vit"));

    // Mix feeds only: at the end.
    sim.FeedsCollection.remove("Hay");
    sim.FeedsCollection.remove("Corn");
    InsertSupplementFeed(sim, MinVitTrialFeed("Cows Min/Vit", "Beef"), "Cows", 1);
    EXPECT_EQ(feedNames(), (Names{"TMR - Soy (M)", "Cows Min/Vit"}));
}

// Everything the command changed comes back: the old supplement in its
// place with every group's quantity, no trial feed, the group whole.
TEST_F(SupplementPlacement, TheUndoRestoresTheSimulation)
{
    InsertSupplementFeed(sim, MinVitSupplementFeed("Cows Min/Vit", {}), "Cows", 0.5f);
    group("Heifers").QtyFed.at("Cows Min/Vit") = 0.125f;
    group("Cows").TotalDMFed = 6.5f;
    group("Cows").MinExcess_x.reset(0, kMinVitNutrientCount);
    group("Cows").MinExcess_x(0) = -12;
    const FeedPtr old = sim.FeedsCollection.at("Cows Min/Vit");
    sim.CurrentFeedName = "Corn";

    const SupplementUndo undo(sim, "Cows");
    RemoveSupplementFeed(sim, "Cows Min/Vit");
    InsertSupplementFeed(sim, MinVitTrialFeed("Cows Min/Vit", "Dairy"), "Cows", 3);
    group("Cows").TotalDMFed = 9;
    group("Cows").MinExcess_x(0) = -40;
    undo.restore(sim);

    EXPECT_EQ(feedNames(), (Names{"Hay", "Corn", "Cows Min/Vit", "TMR - Soy (M)"}));
    EXPECT_EQ(sim.FeedsCollection.at("Cows Min/Vit"), old);
    EXPECT_EQ(group("Cows").QtyFed.at("Cows Min/Vit"), 0.5f);
    EXPECT_EQ(group("Heifers").QtyFed.at("Cows Min/Vit"), 0.125f);
    EXPECT_EQ(group("Cows").TotalDMFed, 6.5f);
    EXPECT_EQ(group("Cows").MinExcess_x(0), -12);
    EXPECT_EQ(sim.CurrentFeedName, "Corn");
}

} // namespace
} // namespace zorv
