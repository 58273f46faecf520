// The Diet Evaluation's intake and performance predictions.
#include "reports/sections/intake_performance_block.h"

#include "long_section_fixture.h"

#include <gtest/gtest.h>

namespace zorv {

using namespace sections;
namespace {

using testing::LongSectionFixture;

// Group results shared by the intake tests. Each value is chosen so that its printed rounding is
// visible, for example 22.04 prints as "22.0". AnimalType and DaysPregnant are left to each test
// case.
struct IntakeFixture : LongSectionFixture {
    IntakeFixture()
    {
        group.PredictedDMI = 22.04f;
        group.ActualDMI = 21.5f;
        group.PredMaxForageIntake = 12.3f;
        group.ActualForageIntake = 11.7f;
        group.TargetADGwConceptus = 0.8f;
        group.MilkProduction = 30;
        group.MEAllowableGain = 0.9f;
        group.MPAllowableGain = 1.0f;
        group.AAGainAllowed_x(0) = 1.1f;
        group.AAGainAllowed_x(1) = 1.2f;
        group.MEAllowableMilk = 32.3f;
        group.MPAllowableMilk = 28.7f;
        group.AALactAllowed_x(0) = 29.1f;
        group.AALactAllowed_x(1) = 31.4f;
        group.SWG = 0.8f;
        group.ADGPreg = 150;
        group.Reserves_WG = -0.4f;
        group.TotalDMFed = 20;
        group.CondScoreMsg = "Condition score steady";
    }
};

// Column 1, rows 4 to 8, with and without the conceptus.
std::array<std::string, 5> GainLabels(bool targetWith, bool gainsWith)
{
    // `t` labels only the Target ADG row and `g` labels the four allowable gain rows. The two can
    // differ, as they do for negative days pregnant.
    const std::string t = targetWith ? " (with Conceptus) :  " : " :  ";
    const std::string g = gainsWith ? " (with Conceptus) :  " : " :  ";
    return {"Target ADG" + t + "0.80 (kg/d)", "ME Allowable Gain" + g + "0.90 (kg/d)",
            "MP Allowable Gain" + g + "1.00 (kg/d)", "MET Allowable Gain" + g + "1.10 (kg/d)",
            "LYS Allowable Gain" + g + "1.20 (kg/d)"};
}

// Every animal type is checked with and without pregnancy. Rows 1 to 3 must stay the same in every
// case, while rows 4 to 10 change with type and days.
TEST(IntakePerformance, CellsByAnimalTypeAndPregnancy)
{
    // Ratios: feed/gain 20 / 0.8 = 25.00, gain/feed 0.8 / 20 = 0.04, milk/feed
    // 30 / 20 = 1.5. MP gain without the conceptus 1.00 - 150 / 1000 = 0.85.
    const std::string milk = "30.0 (kg/d)";
    const std::array<std::string, 4> lactating = {
        "ME Allowable Milk :  32.3 (kg/d)", "MP Allowable Milk :  28.7 (kg/d)",
        "MET Allowable Milk :  29.1 (kg/d)", "LYS Allowable Milk :  31.4 (kg/d)"};
    const std::string condition = "Condition score steady";
    const std::string reserves = "Daily Weight Change due to Reserves:  -0.4 (kg/d)";
    // One animal type and day count, with the texts expected in the cells that vary.
    struct Case {
        const char* type;
        std::int16_t daysPregnant;
        // Column 2 of rows 4 to 10, and (9,1), (10,1).
        std::array<std::string, 7> column2;
        std::string row9;
        std::string row10;
    };
    const std::vector<Case> cases = {
        {"Lactating Dairy Cow",
         0,
         {"Entered Milk Production :  " + milk, lactating[0], lactating[1], lactating[2], lactating[3],
          reserves, ""},
         condition,
         "Milk/Feed:  1.5"},
        {"Lactating Beef Cow",
         200,
         {"Predicted Milk Production :  " + milk, lactating[0], lactating[1], lactating[2], lactating[3],
          reserves, ""},
         condition,
         "Milk/Feed:  1.5"},
        {"Dry Cow", 200, {"", "", "", "", "", reserves, ""}, condition, ""},
        {"Dry Cow", 0, {"", "", "", "", "", reserves, ""}, condition, ""},
        {"Replacement Heifer", 0, {"Feed/Gain:  25.00", "Gain/Feed:  0.04", "", "", "", "", ""}, "", ""},
        {"Replacement Heifer",
         200,
         {"Feed/Gain:  25.00", "ME Allowable Gain (w/o Conceptus) :  0.80 (kg/d)",
          "MP Allowable Gain (w/o Conceptus) :  0.85 (kg/d)", "", "", "", ""},
         "",
         ""},
        // Negative days: the gains count as with the conceptus, the target
        // and the heifer's own cells as without.
        {"Replacement Heifer", -5, {"Feed/Gain:  25.00", "Gain/Feed:  0.04", "", "", "", "", ""}, "", ""},
        {"Growing/Finishing", 0, {"Feed/Gain:  25.00", "Gain/Feed:  0.04", "", "", "", "", ""}, "", ""},
    };
    // A fresh fixture for each case stops one case's type or days from leaking into the next.
    for (const Case& c : cases) {
        IntakeFixture f;
        f.group.AnimalType = c.type;
        f.group.DaysPregnant = c.daysPregnant;
        // The cells are indexed as [row - 1][column - 1], with ten rows of two columns.
        const IntakePerformanceCells cells = IntakePerformanceTexts(f.report, f.group);
        // Tags each failure with the case's type and days.
        const std::string which = std::string(c.type) + " " + std::to_string(c.daysPregnant);
        EXPECT_EQ(cells[0][0], "Predicted Dry Matter Intake :  22.0 (kg/d)") << which;
        EXPECT_EQ(cells[0][1], "Predicted Maximum Forage Intake :  12.3 (kg/d)") << which;
        EXPECT_EQ(cells[1][0], "Actual Dry Matter Intake :  21.5 (kg/d)") << which;
        EXPECT_EQ(cells[1][1], "Entered Forage Intake :  11.7 (kg/d)") << which;
        // Row 3 is blank in both columns for every case.
        EXPECT_EQ(cells[2], (std::array<std::string, 2>{"", ""})) << which;
        // The target counts as "with Conceptus" only for positive days, while the gains do so for
        // any nonzero days. At -5 days, the target has the plain label and the gains carry the
        // conceptus label.
        const auto labels = GainLabels(c.daysPregnant > 0, c.daysPregnant != 0);
        for (int r = 4; r <= 8; ++r)
            EXPECT_EQ(cells[r - 1][0], labels[r - 4]) << which << " row " << r;
        for (int r = 4; r <= 10; ++r)
            EXPECT_EQ(cells[r - 1][1], c.column2[r - 4]) << which << " row " << r;
        // Column 1 of rows 9 and 10 holds the condition message and the milk/feed ratio. Only cows
        // fill them.
        EXPECT_EQ(cells[8][0], c.row9) << which;
        EXPECT_EQ(cells[9][0], c.row10) << which;
    }
}

// Switches to English units while keeping Mcal. The report is started again so that the change
// takes effect.
TEST(IntakePerformance, EnglishUnits)
{
    IntakeFixture f;
    f.units(false, true);
    const IntakePerformanceCells cells = IntakePerformanceTexts(f.report, f.group);
    // 22.04 × 2.20462 = 48.59 → 48.6; 0.8 × 2.20462 = 1.76; 30 × 2.20462 = 66.1.
    EXPECT_EQ(cells[0][0], "Predicted Dry Matter Intake :  48.6 (lb/d)");
    // Target ADG keeps two decimals in pounds, as it does in kilograms.
    EXPECT_EQ(cells[3][0], "Target ADG :  1.76 (lb/d)");
    EXPECT_EQ(cells[3][1], "Entered Milk Production :  66.1 (lb/d)");
    // The ratios are the same in both unit systems.
    EXPECT_EQ(cells[9][0], "Milk/Feed:  1.5");
}

// The block's heading takes the body font size and is bold. A non-bold 10-point line follows it,
// and then the ten-row table.
TEST(IntakePerformance, BlockHeadingHasATenPointBreak)
{
    IntakeFixture f;
    // Set to 12 so the heading's size can be told apart from the 10-point break line.
    f.sim.BodyFontSize = 12;
    // Started again after the font change, in the same way `units` restarts after its changes.
    f.startReport();
    IntakePerformanceBlock(f.report, f.group);
    const auto& items = f.doc.laidOut().pages[0].items;
    const auto& heading = std::get<PlacedLine>(items[0]);
    EXPECT_EQ(heading.text, "Intake and Performance Predictions");
    EXPECT_TRUE(heading.font.bold);
    EXPECT_EQ(heading.font.size, 12);
    // The line break at 10 points, then the table fitted to 5 points (two
    // widths of 100 blanks).
    EXPECT_EQ(std::get<PlacedLine>(items[1]).font.size, 10);
    EXPECT_FALSE(std::get<PlacedLine>(items[1]).font.bold);
    EXPECT_TRUE(std::holds_alternative<PlacedTableSlice>(items[3]));
    EXPECT_EQ(f.doc.laidOut().tables[0].columnWidths, (std::vector<int>{5000, 5000}));
    // Ten rows, matching the ten rows of cells that IntakePerformanceTexts returns.
    EXPECT_EQ(f.doc.laidOut().tables[0].rows, 10);
    // The dump must end with three empty lines after the block.
    EXPECT_TRUE(f.plain().ends_with("  \"\"\n  \"\"\n  \"\"\n"));
}

} // namespace
} // namespace zorv
