// The group grid stored back: the edited cells with their conversions, the
// grade, milk, breed and quantity rules, and nothing else.
#include "screens/inputs/group_grid_view.h"

#include "core/simulation_file.h"
#include "inputs_fixture.h"
#include "screens/inputs/group_columns_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zorv::inputs {
namespace {

using testing::AddFeed;
using testing::AddGroup;
using testing::MakeFeed;
using testing::GroupInputs;

class GroupWriteBack : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::AddHayAndCorn(sim);
        cows = AddGroup(sim, "Cows", "Lactating Dairy Cow");
        grid.fill(sim, false);
    }
    void use(bool metric, bool dryMatter = true, bool comma = false)
    {
        sim.Metric = metric;
        sim.DryMatterBasis = dryMatter;
        sim.EuropeSettings = comma ? 1 : 0;
        grid.fill(sim, false);
    }
    void edit(int col, const std::string& text, int row = 1) { grid.afterEdit(row, col, text); }
    void store() { grid.writeBack(sim); }

    Simulation sim;
    AnimalGroupPtr cows;
    GroupGrid grid;
};

struct NumberCase {
    bool metric;
    bool comma;
    int col;
    const char* text;
    float AnimalGroupClass::*field;
    double stored;
};

// The grid shows no full weight; a new shrunk weight brings the full weight
// with it (SBW = 0.96 x FBW), an untouched one leaves the full weight alone.
TEST_F(GroupWriteBack, TheFullWeightFollowsANewShrunkWeight)
{
    cows->FBW = 700.0f; // out of step on purpose: only an SBW edit resets it
    use(true);
    edit(4, "30");
    store();
    EXPECT_FLOAT_EQ(cows->FBW, 700.0f);

    edit(6, "480");
    store();
    EXPECT_FLOAT_EQ(cows->SBW, 480.0f);
    EXPECT_FLOAT_EQ(cows->FBW, 500.0f); // 480 / 0.96
}

TEST_F(GroupWriteBack, EditedNumbersComeBackInTheStoredUnits)
{
    using G = AnimalGroupClass;
    const NumberCase cases[] = {
        {false, false, 6, "1100", &G::SBW, 498.9522},          // 1100 / 2.20462
        {false, false, 14, "90", &G::CBW, 40.8234},            // 90 / 2.20462
        {false, false, 17, "1,323", &G::MW, 600.1034},         // grouped: 1323 / 2.20462
        {false, false, 18, "22000", &G::RollingHerdAverage, 9979.044},
        {false, false, 19, "66.1", &G::MilkProduction, 29.9825}, // 66.1 / 2.20462
        {false, false, 22, "15.00", &G::MilkPrice, 0.330694},  // 15 / 45.3592
        {false, false, 37, "0.40", &G::HairDepth, 1.016002},   // 0.40 / 0.3937
        {false, false, 46, "1,640", &G::FlatDistanceWalked, 499.8722}, // 1640 / 3.280839
        {false, false, 31, "50.0", &G::PrevTemp, 10.0},        // (50 - 32) x 5 / 9
        {false, false, 42, "-4", &G::MinNightTemp, -20.0},
        {false, true, 33, "41,0", &G::Temp, 5.0},
        {true, true, 46, "1.500", &G::FlatDistanceWalked, 1500.0},
        {true, true, 23, "2,5", &G::CS5, 2.5},
        {true, false, 4, "20.5", &G::Age, 20.5},
        {true, false, 35, "12", &G::HoursOfSunlight, 12.0},
        {true, false, 12, "3", &G::LactationNumber, 3.0},
        {true, false, 44, "15", &G::TimeStanding, 15.0},
    };
    // A text the same as shown stores nothing: each differs from its cell.
    for (const NumberCase& c : cases) {
        use(c.metric, true, c.comma);
        ASSERT_NE(grid.text(1, c.col), c.text) << c.col;
        edit(c.col, c.text);
        store();
        EXPECT_NEAR(cows.get()->*c.field, c.stored, 1e-3) << "column " << c.col << " text " << c.text;
    }
}

TEST_F(GroupWriteBack, WholeNumbersRoundHalvesToEven)
{
    struct Case {
        bool comma;
        int col;
        const char* text;
        std::int16_t AnimalGroupClass::*field;
        std::int16_t stored;
    } const cases[] = {
        {false, 10, "150.5", &AnimalGroupClass::DaysPregnant, 150},
        {false, 10, "151.5", &AnimalGroupClass::DaysPregnant, 152},
        {false, 11, "99.4", &AnimalGroupClass::DaysSinceCalving, 99},
        {false, 45, "7", &AnimalGroupClass::BodyPositionChanges, 7},
        {false, 1, "1,200", &AnimalGroupClass::NumberInGroup, 1200},
        {true, 1, "1.200", &AnimalGroupClass::NumberInGroup, 1200},
        {false, 2, "90", &AnimalGroupClass::DaysToFeed, 90},
    };
    for (const auto& c : cases) {
        use(true, true, c.comma);
        edit(c.col, c.text);
        store();
        EXPECT_EQ(cows.get()->*c.field, c.stored) << c.text;
    }
}

TEST_F(GroupWriteBack, QuantitiesComeBackAsDryMatterInTheOrderOfTheFeeds)
{
    // As fed in metric units: 10 kg of a 40 % dry matter hay is 4 kg of dry
    // matter. Dry matter in English units: 10 lb is 10 / 2.20462 = 4.5359 kg.
    use(true, false);
    edit(49, "10.00");
    store();
    EXPECT_NEAR(cows->QtyFed.at("Hay"), 4.0, 1e-5);
    use(false, true);
    edit(50, "10.00");
    store();
    EXPECT_NEAR(cows->QtyFed.at("Corn"), 4.5359, 1e-4);
    EXPECT_NEAR(cows->QtyFed.at("Hay"), 4.0, 1e-5) << "not edited: as it was";

    // A ration kept in another order comes back in the order of the feeds.
    cows->QtyFed.clear();
    cows->QtyFed.add("Corn", 2);
    cows->QtyFed.add("Hay", 1);
    use(true, true);
    store();
    ASSERT_EQ(cows->QtyFed.size(), 2);
    EXPECT_EQ(cows->QtyFed.keyAt(1), "Hay");
    EXPECT_EQ(cows->QtyFed.at(1), 1.0f);
    EXPECT_EQ(cows->QtyFed.at(2), 2.0f);
}

TEST_F(GroupWriteBack, AFeedWithoutDryMatterKeepsItsQuantityOnTheAsFedBasis)
{
    sim.FeedsCollection.at("Corn")->DM = 0;
    cows->QtyFed.at("Corn") = 3;
    use(true, false);
    EXPECT_EQ(grid.text(1, 50), "N/A");
    EXPECT_TRUE(grid.beforeEdit(1, 50).refuse);
    store();
    EXPECT_EQ(cows->QtyFed.at("Corn"), 3.0f);
}

TEST_F(GroupWriteBack, MilkGoesToTheRelativeProductionOfABeefCow)
{
    for (const bool metric : {true, false}) {
        cows->AnimalType = "Lactating Beef Cow";
        cows->MilkProduction = 30.5f;
        use(metric);
        edit(19, "7");
        store();
        EXPECT_EQ(cows->RelativeMilkProduction, 7.0f) << metric;
        EXPECT_EQ(cows->MilkProduction, 30.5f) << metric;
    }
}

TEST_F(GroupWriteBack, GradeTextsBecomeGrades)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Slight Marbling, 27% Body Fat", "27% Body Fat"},
        {"Devoid of Marbling, 22% Body Fat", "22% Body Fat"},
        {"Traces of Marbling, 25% Body Fat", "25% Body Fat"},
        {"Small Marbling, 28% Body Fat", "28% Body Fat"},
        {"Replacement Heifer", "Replacement Heifer"},
    };
    cows->AnimalType = "Growing/Finishing";
    for (const auto& [text, grade] : cases) {
        cows->Grade = "30% Body Fat";
        use(true);
        edit(16, text);
        store();
        EXPECT_EQ(cows->Grade, grade) << text;
    }
    // A dairy cow made a growing animal in the grid gets the grade shown.
    cows->AnimalType = "Lactating Dairy Cow";
    cows->Grade = "25% Body Fat";
    use(true);
    edit(3, "Growing/Finishing");
    store();
    EXPECT_EQ(cows->AnimalType, "Growing/Finishing");
    EXPECT_EQ(cows->Grade, "25% Body Fat");
    // And back to a dairy cow: no grading.
    use(true);
    edit(3, "Lactating Dairy Cow");
    store();
    EXPECT_EQ(cows->Grade, "N/A");
}

TEST_F(GroupWriteBack, AncestorBreedsAreStoredForTheBreedingSystemThatHasThem)
{
    cows->SireBreed = "Holstein";
    cows->DamBreed = "Jersey";
    cows->GrandsireBreed = "Jersey";
    cows->GranddamBreed = "Jersey";
    // A 3-way cross: its sire, grandsire and granddam; a dam cell is not read.
    cows->BreedingSystem = "3-Way Cross";
    use(true);
    edit(25, "Angus");
    edit(26, "Brahman");
    edit(27, "Gir");
    store();
    EXPECT_EQ(cows->SireBreed, "Angus");
    EXPECT_EQ(cows->DamBreed, "Jersey");
    EXPECT_EQ(cows->GrandsireBreed, "Gir");
    // Straightbred: none of the four.
    cows->BreedingSystem = "Straightbred";
    use(true);
    edit(25, "Salers");
    edit(27, "Salers");
    store();
    EXPECT_EQ(cows->SireBreed, "Angus");
    EXPECT_EQ(cows->GrandsireBreed, "Gir");
    // A breeding system changed in the grid to a 2-way cross: the breed
    // copied into the sire and dam cells is stored.
    use(true);
    edit(9, "2-Way Cross");
    store();
    EXPECT_EQ(cows->BreedingSystem, "2-Way Cross");
    EXPECT_EQ(cows->SireBreed, "Holstein");
    EXPECT_EQ(cows->DamBreed, "Holstein");
}

TEST_F(GroupWriteBack, TextsAndFlagsAndNothingFromTheEmptyColumn)
{
    use(true);
    edit(30, "True");
    edit(36, "False");
    edit(39, "Thin");
    edit(48, "a note");
    store();
    EXPECT_TRUE(cows->AddedFat);
    EXPECT_FALSE(cows->StormExposure);
    EXPECT_EQ(cows->Hide, "Thin");
}

TEST_F(GroupWriteBack, ARowFindsItsGroupByName)
{
    AnimalGroupPtr heifers = AddGroup(sim, "Heifers", "Replacement Heifer");
    use(true);
    // The groups change places between the fill and the write-back.
    sim.AnimalGroupsCollection.remove("Cows");
    sim.AnimalGroupsCollection.add("Cows", cows);
    edit(6, "450", 1);
    edit(6, "350", 2);
    store();
    EXPECT_EQ(cows->SBW, 450.0f);
    EXPECT_EQ(heifers->SBW, 350.0f);
}

// Without an edit nothing changes, whatever the units, basis and number
// style: values with more decimals than the cells show, English units that
// would not come back exactly, temperatures in Fahrenheit.
TEST(GroupWriteBackWithoutEdits, LeavesEveryGroupAsItWas)
{
    Simulation sim;
    ASSERT_TRUE(LoadSimulationFile(sim, ZORV_TEST_DATA_DIR "/five_types_level2.zsim").loaded);
    for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection) {
        group->Age += 0.37f;
        group->SBW += 0.6f;
        group->PrevTemp = 21.37f;
        group->MilkPrice = 0.3333f;
        group->HairDepth = 0.777f;
        group->FlatDistanceWalked = 1234.5f;
        group->CS5 = 3.25f;
        for (auto& entry : group->QtyFed.entries())
            group->QtyFed.at(entry.key) += 0.1234f;
    }
    GroupGrid grid;
    grid.fill(sim, false); // a relative milk production outside 1 to 9 is made 5 here
    for (const testing::Convention& c : testing::AllConventions()) {
        c.applyTo(sim);
        std::vector<std::vector<std::string>> before;
        for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection)
            before.push_back(GroupInputs(*group));
        grid.fill(sim, false);
        grid.writeBack(sim);
        int i = 0;
        for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection)
            EXPECT_EQ(GroupInputs(*group), before[static_cast<std::size_t>(i++)])
                << group->Name << " metric " << c.metric << " dry matter " << c.dryMatter << " comma " << c.comma;
    }
}

} // namespace
} // namespace zorv::inputs
