// The Production tab through the main window: the milk inputs of each
// animal type, the condition-score and protein conversions, the breeding
// systems' lists, and the milk estimate.
#include "input_tabs_fixture.h"

#include "core/milk_estimate.h"

namespace zorv::testing {
namespace {

using ProductionTabTest = InputTabsTest;

struct ProductionTabCase {
    const char* group;
    bool herdAverage;
    bool milk;
    bool relative;
    bool estimateShown;
    bool milkEnabled; // herd average, milk, fat, protein, price and Estimate
    bool fatProteinPrice;
    bool grade;
    const char* milkCaption;
};

TEST_F(ProductionTabTest, EachAnimalTypeShowsItsMilkInputs)
{
    const ProductionTabCase cases[] = {
        {"Holstein Cows", true, true, false, true, true, true, false, "Milk Production"},
        {"Holstein Heifers", true, true, false, true, false, true, false, "Milk Production"},
        {"Angus Cows", false, false, true, false, false, false, false,
         "Relative Milk Production\n(1 = Low, 9 = High)"},
        {"Dry Cows", false, false, false, false, false, false, false, nullptr},
        {"Angus Steers", false, false, false, false, false, false, true, nullptr},
    };
    openFiveTypes(1);
    for (const ProductionTabCase& c : cases) {
        SCOPED_TRACE(c.group);
        screen().showItem(c.group);
        EXPECT_EQ(shown("txtRollingHerdAverage"), c.herdAverage);
        EXPECT_EQ(shown("lblRollingHerdAverage"), c.herdAverage);
        EXPECT_EQ(shown("txtMilkProduction"), c.milk);
        EXPECT_EQ(shown("txtRelativeMilkProduction"), c.relative);
        EXPECT_EQ(enabled("txtRelativeMilkProduction"), c.relative);
        EXPECT_EQ(shown("cmdEstMilkProd"), c.estimateShown);
        EXPECT_EQ(shown("lblMilkProduction"), c.milkCaption != nullptr);
        if (c.milkCaption != nullptr) {
            EXPECT_EQ(control<QLabel>("lblMilkProduction").text(), QString::fromLatin1(c.milkCaption));
        }
        for (const char* name : {"txtRollingHerdAverage", "txtMilkProduction", "txtMilkFat", "txtMilkProtein",
                                 "txtMilkPrice", "cmdEstMilkProd"})
            EXPECT_EQ(enabled(name), c.milkEnabled) << name;
        for (const char* name : {"txtMilkFat", "lblMilkFat", "fraMilkProtein", "txtMilkPrice"})
            EXPECT_EQ(shown(name), c.fatProteinPrice) << name;
        EXPECT_EQ(shown("cboGrade"), c.grade);
        EXPECT_EQ(shown("lblGrade"), c.grade);
    }
    // The heifers' milk fields are 0, in the group as well.
    EXPECT_EQ(group("Holstein Heifers").MilkProduction, 0);
    EXPECT_EQ(group("Holstein Heifers").RollingHerdAverage, 0);
    // The steers' grade shows its entry; the breeds list their 29.
    screen().showItem("Angus Steers");
    EXPECT_EQ(list("cboGrade").currentText(), QStringLiteral("Traces of Marbling, 25% Body Fat"));
    EXPECT_EQ(list("cboBreedList1").count(), 29);
}

TEST_F(ProductionTabTest, TheScoreScaleConvertsWhatIsShown)
{
    // Holstein Cows: dairy breed, the dairy scale; CS5 3 in the file.
    openFiveTypes(1);
    AnimalGroupClass& g = group("Holstein Cows");
    EXPECT_TRUE(option("optCS5").isChecked());
    EXPECT_EQ(text("txtCS"), QStringLiteral("3.00"));
    EXPECT_EQ(box("txtCS").maxValue(), 5);
    // Left alone, the score shows the group's on the other scale and
    // nothing is stored: (3 - 1) × 2 + 1 = 5.
    const float cs9 = g.CS9;
    click("optCS9");
    EXPECT_EQ(text("txtCS"), QStringLiteral("5.0"));
    EXPECT_EQ(box("txtCS").maxValue(), 9);
    storeTab();
    EXPECT_EQ(g.CS5, 3);
    EXPECT_EQ(g.CS9, cs9);
    // The fill chose the dairy scale again; typed 3.25 and switched: 5.5 on
    // the beef scale, stored as CS9 5.5 and CS5 3.25.
    EXPECT_TRUE(option("optCS5").isChecked());
    typeInto(box("txtCS"), QStringLiteral("3.25"));
    click("optCS9");
    EXPECT_EQ(text("txtCS"), QStringLiteral("5.5"));
    storeTab();
    EXPECT_EQ(g.CS9, 5.5f);
    EXPECT_EQ(g.CS5, 3.25f);
    // Beef 6.00 typed and switched to the dairy scale: 3.5.
    click("optCS9");
    typeInto(box("txtCS"), QStringLiteral("6"));
    click("optCS5");
    EXPECT_EQ(text("txtCS"), QStringLiteral("3.5"));
    EXPECT_EQ(box("txtCS").maxValue(), 5);
    storeTab();
    EXPECT_EQ(g.CS5, 3.5f);
    EXPECT_EQ(g.CS9, 6);
}

TEST_F(ProductionTabTest, TheProteinBasisConvertsAndStaysAcrossGroups)
{
    openFiveTypes(1);
    AnimalGroupClass& g = group("Holstein Cows"); // 3.1 % true protein
    EXPECT_TRUE(option("optMilkTrueProtein").isChecked());
    EXPECT_EQ(text("txtMilkProtein"), QStringLiteral("3.10 (%)"));
    click("optMilkCrudeProtein");
    EXPECT_EQ(text("txtMilkProtein"), QStringLiteral("3.33 (%)")); // 3.1 / 0.93
    storeTab();
    EXPECT_EQ(g.MilkProtein, 3.1f); // not changed by the user
    // The basis stays with the screen, across fills and groups.
    screen().showItem("Dry Cows");
    EXPECT_TRUE(option("optMilkCrudeProtein").isChecked());
    screen().showItem("Holstein Cows");
    // True 3.00 typed, switched to crude: 3.23; stored 3.23 × 0.93.
    click("optMilkTrueProtein");
    typeInto(box("txtMilkProtein"), QStringLiteral("3"));
    click("optMilkCrudeProtein");
    EXPECT_EQ(text("txtMilkProtein"), QStringLiteral("3.23 (%)"));
    storeTab();
    EXPECT_FLOAT_EQ(g.MilkProtein, 3.0039f);
}

// Milk fat and true milk protein are held to 15 % when typed; on the crude
// basis the box takes as much crude protein as holds 15 % true protein, 15 /
// 0.93 = 16.13 %. A refused value brings the box's own message and the text
// before. A value beyond the limits that the group already holds (from a
// file) shows and stays.
TEST_F(ProductionTabTest, MilkFatAndProteinAreHeldToFifteenPercentWhenTyped)
{
    openFiveTypes(1);
    AnimalGroupClass& g = group("Holstein Cows");
    const QString fat = text("txtMilkFat");
    typeInto(box("txtMilkFat"), QStringLiteral("200"));
    EXPECT_FALSE(box("txtMilkFat").check());
    EXPECT_TRUE(wasShown("Milk Fat must be between 0 and 15 (%)."));
    EXPECT_EQ(text("txtMilkFat"), fat);
    typeInto(box("txtMilkProtein"), QStringLiteral("150"));
    EXPECT_FALSE(box("txtMilkProtein").check());
    EXPECT_TRUE(wasShown("Milk Protein must be between 0 and 15 (%)."));
    EXPECT_EQ(text("txtMilkProtein"), QStringLiteral("3.10 (%)"));

    click("optMilkCrudeProtein");
    EXPECT_FLOAT_EQ(box("txtMilkProtein").maxValue(), 15 / 0.93f);
    typeInto(box("txtMilkProtein"), QStringLiteral("16.2"));
    EXPECT_FALSE(box("txtMilkProtein").check());
    EXPECT_TRUE(wasShown("Milk Protein must be between 0 and 16.12903 (%)."));
    EXPECT_EQ(text("txtMilkProtein"), QStringLiteral("3.33 (%)"));
    typeInto(box("txtMilkProtein"), QStringLiteral("16.1"));
    EXPECT_TRUE(box("txtMilkProtein").check());
    storeTab();
    EXPECT_FLOAT_EQ(g.MilkProtein, 14.973f); // 16.1 × 0.93
    click("optMilkTrueProtein");
    EXPECT_EQ(box("txtMilkProtein").maxValue(), 15);

    g.MilkFat = 20;
    g.MilkProtein = 16;
    screen().showItem("Dry Cows");
    screen().showItem("Holstein Cows");
    EXPECT_EQ(text("txtMilkFat"), QStringLiteral("20.00 (%)"));
    EXPECT_EQ(text("txtMilkProtein"), QStringLiteral("16.00 (%)"));
    storeTab();
    EXPECT_EQ(g.MilkFat, 20);
    EXPECT_EQ(g.MilkProtein, 16);
}

TEST_F(ProductionTabTest, BreedingSystemsAndTheirLists)
{
    startWith("five_types_level2.zsim");
    AnimalGroupClass& g = group("Holstein Cows");
    g.Breed = "Jersey";
    g.DamBreed.clear();
    g.SireBreed.clear();
    sim.CurrentGroupName = "Holstein Cows";
    openGroups(1);
    EXPECT_EQ(items("cboBreedingSystem"), (QStringList{"Straightbred", "2-Way Cross", "3-Way Cross"}));
    EXPECT_EQ(control<QLabel>("lblBreedList1").text(), QStringLiteral("Breed"));
    EXPECT_EQ(list("cboBreedList1").currentText(), QStringLiteral("Jersey"));
    EXPECT_FALSE(shown("cboBreedList2"));
    EXPECT_FALSE(shown("cboBreedList3"));
    // The empty cross breeds take the breed at once.
    choose("cboBreedingSystem", QStringLiteral("2-Way Cross"));
    EXPECT_EQ(g.DamBreed, "Jersey");
    EXPECT_EQ(g.SireBreed, "Jersey");
    EXPECT_EQ(control<QLabel>("lblBreedList1").text(), QStringLiteral("Dam Breed"));
    EXPECT_EQ(control<QLabel>("lblBreedList2").text(), QStringLiteral("Sire Breed"));
    EXPECT_TRUE(shown("cboBreedList2"));
    EXPECT_TRUE(enabled("cboBreedList2"));
    EXPECT_FALSE(shown("cboBreedList3"));
    choose("cboBreedList2", QStringLiteral("Angus"));
    storeTab();
    EXPECT_EQ(g.BreedingSystem, "2-Way Cross");
    EXPECT_EQ(g.SireBreed, "Angus");
    EXPECT_EQ(g.Breed, "Jersey");
    choose("cboBreedingSystem", QStringLiteral("3-Way Cross"));
    EXPECT_EQ(control<QLabel>("lblBreedList1").text(), QStringLiteral("Sire Breed"));
    EXPECT_EQ(list("cboBreedList1").currentText(), QStringLiteral("Angus"));
    EXPECT_EQ(control<QLabel>("lblBreedList2").text(), QStringLiteral("Grandsire Breed"));
    EXPECT_EQ(control<QLabel>("lblBreedList3").text(), QStringLiteral("Granddam Breed"));
    EXPECT_TRUE(shown("cboBreedList3"));
    choose("cboBreedList3", QStringLiteral("Brown Swiss"));
    storeTab();
    EXPECT_EQ(g.BreedingSystem, "3-Way Cross");
    EXPECT_EQ(g.GranddamBreed, "Brown Swiss");
    EXPECT_EQ(g.Grade, "N/A"); // no grading for dairy cows
}

TEST_F(ProductionTabTest, TheGradeOfGrowingCattle)
{
    startWith("five_types_level2.zsim");
    group("Angus Steers").Grade = "Replacement Heifer";
    sim.CurrentGroupName = "Angus Steers";
    openGroups(1);
    EXPECT_EQ(list("cboGrade").currentText(), QStringLiteral("Small Marbling, 28% Body Fat"));
    EXPECT_EQ(group("Angus Steers").Grade, "28% Body Fat");
    choose("cboGrade", QStringLiteral("Slight Marbling, 27% Body Fat"));
    storeTab();
    EXPECT_EQ(group("Angus Steers").Grade, "27% Body Fat");
}

// Holstein Cows: lactation 4, 100 days in milk, 30 days pregnant, 9979
// kg/yr (Hlb 22,000): a = 234 / 2.96 = 79.054; 100^0.16 = 2.0893; e^-0.5 =
// 0.60653; e^-0.06 = 0.94176 → 94.34 lb/d × 0.453593 = 42.8 kg/d.
TEST_F(ProductionTabTest, TheMilkEstimateWritesTheBoxAndTheStoreKeepsIt)
{
    openFiveTypes(1);
    AnimalGroupClass& g = group("Holstein Cows");
    ASSERT_EQ(g.LactationNumber, 4);
    ASSERT_EQ(g.DaysSinceCalving, 100);
    ASSERT_EQ(g.DaysPregnant, 30);
    QPushButton& estimate = control<QPushButton>("cmdEstMilkProd");
    estimate.click();
    EXPECT_EQ(text("txtMilkProduction"), QStringLiteral("42.8 kg/d"));
    EXPECT_EQ(g.MilkProduction, 40); // not before the store
    storeTab();
    EXPECT_FLOAT_EQ(g.MilkProduction, 42.8f);
    // English units: the herd average shown in lb/yr, the estimate in lb/d.
    window->MoveTo("Units");
    estimate.click();
    EXPECT_EQ(text("txtMilkProduction").toStdString(),
              FormatValue(ExpMilkProduction(4, 22000, 100, 30, false), "0.0", {}) + " lb/d");
    // A herd average the curve takes negative shows 0.
    window->MoveTo("Units");
    g.LactationNumber = 1;
    screen().showItem("Dry Cows");
    screen().showItem("Holstein Cows");
    typeInto(box("txtRollingHerdAverage"), QStringLiteral("400"));
    estimate.click();
    EXPECT_EQ(text("txtMilkProduction"), QStringLiteral("0.0 kg/d"));
}

TEST_F(ProductionTabTest, AnEstimateWithoutAHerdAverageOrAboveTheLimitIsRefused)
{
    openFiveTypes(1);
    QPushButton& estimate = control<QPushButton>("cmdEstMilkProd");
    // An emptied herd-average box: the box itself refuses the empty text
    // when it is left; the estimate with no number tells the user.
    box("txtRollingHerdAverage").setText(QString());
    estimate.click();
    EXPECT_TRUE(wasShown("Enter the Rolling Herd Average first: the estimate starts from it."));
    EXPECT_EQ(text("txtMilkProduction"), QStringLiteral("40.0 kg/d"));
    // 250,000 kg/yr gives more than 150 kg/d: the box's own range message,
    // and the earlier text stays.
    typeInto(box("txtRollingHerdAverage"), QStringLiteral("250000"));
    estimate.click();
    EXPECT_TRUE(wasShown("Milk Production must be between 0 and 150 kg/d."));
    EXPECT_EQ(text("txtMilkProduction"), QStringLiteral("40.0 kg/d"));
    storeTab();
    EXPECT_EQ(group("Holstein Cows").MilkProduction, 40);
}

TEST_F(ProductionTabTest, ScreenshotOfTheProductionTab)
{
    openFiveTypes(1);
    window->resize(1150, 720);
    saveScreenshot("groups_production_tab.png");
    EXPECT_TRUE(shown("cmdEstMilkProd"));
}

} // namespace
} // namespace zorv::testing
