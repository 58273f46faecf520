// The Summary Report's summary of animal and environmental inputs.
#include "reports/sections/summary_inputs_block.h"

#include "long_section_fixture.h"

#include <gtest/gtest.h>

namespace zorv {

using namespace sections;
namespace {

using testing::Holds;
using testing::LongSectionFixture;
using Column = std::vector<std::string>;

// The fixture group holds both condition scores (CS5 printed on the 1-5 scale, CS9 on the 1-9
// scale) and a value for every row. One fixture therefore serves all animal types and breeds, and
// the expected texts below are built from these numbers.
struct InputsFixture : LongSectionFixture {
    InputsFixture()
    {
        group.BreedType = "Dairy";
        group.Age = 48;
        group.SBW = 600;
        group.MW = 650;
        group.CS5 = 3.5f;
        group.CS9 = 6;
        group.MilkYield = 35.2f;
        group.DaysPregnant = 60;
        group.LactationNumber = 2;
        group.DaysSinceCalving = 120;
        group.PrevTemp = 15;
        // A negative temperature shows that formatted values print their sign with no blank in
        // front.
        group.Temp = -5.5f;
        group.RH = 65;
        group.WindSpeed = 10;
        group.HairCoat = "Clean, Dry";
        group.Activity = "Confinement";
    }
};

TEST(SummaryInputs, LactatingDairyCowMetric)
{
    InputsFixture f;
    // Both columns come back the same length: the environment column is padded with empty strings
    // to the animal column's 11 rows.
    const InputsSummaryColumns c = SummaryInputsTexts(f.report, f.group);
    // Plain number texts: a blank before a number that is not negative, so
    // "Age :  " is followed by three blanks in all.
    EXPECT_EQ(c.animal,
              (Column{"Summary of Animal Inputs", "", "Animal Type :  Lactating Dairy Cow",
                      "Age :   48 months", "Shrunk Body Weight :  600 (kg)", "Mature Weight :  650 (kg)",
                      "Condition Score (1-5) :  3.5", "Milk Production :  35.2 (kg/d)",
                      "Days Pregnant :   60", "Lacatation Number :   2", "Days in Milk :   120"}));
    EXPECT_EQ(c.environment,
              (Column{"Summary of Environmental Inputs", "", "Previous Temperature :  15.0 deg C",
                      "Current Temperature :  -5.5 deg C", "Humidity :  65%", "Wind Speed :  10.00  (kph)",
                      "Coat Condition :  Clean, Dry", "Housing Type :  Confinement", "", "", ""}));
}

TEST(SummaryInputs, EnglishUnits)
{
    InputsFixture f;
    // units(metric, mcal): English mass and temperature units, with Mcal energy.
    f.units(false, true);
    // A weight of 1 kg checks the rounding: 2.20462 lb prints as 2, with no decimals.
    f.group.SBW = 1;
    // 0 deg C checks the offset: 0 × 1.8 + 32 = 32.0, and -5.5 × 1.8 + 32 = 22.1.
    f.group.PrevTemp = 0;
    const InputsSummaryColumns c = SummaryInputsTexts(f.report, f.group);
    // 1 kg = 2.2 lb → 2; 650 kg = 1433.0 lb; milk 35.2 × 2.20462 = 77.60 lb;
    // 0 deg C = 32.0 deg F, -5.5 deg C = 22.1 deg F; 10 kph × 0.62137 = 6.21 mph.
    EXPECT_EQ(c.animal[4], "Shrunk Body Weight :  2 (lb)");
    EXPECT_EQ(c.animal[5], "Mature Weight :  1433 (lb)");
    EXPECT_EQ(c.animal[7], "Milk Production :  77.6 (lb/d)");
    EXPECT_EQ(c.environment[2], "Previous Temperature :  32.0 deg F");
    EXPECT_EQ(c.environment[3], "Current Temperature :  22.1 deg F");
    EXPECT_EQ(c.environment[5], "Wind Speed :  6.21  (mph)");
}

TEST(SummaryInputs, RowsByAnimalTypeAndBreed)
{
    // rows is the expected length of both columns; row7 and row8 are animal[6] and animal[7].
    struct Case {
        const char* type;
        const char* breed;
        std::size_t rows;
        const char* row7;
        const char* row8;
    };
    // Only the lactating beef cow keeps milk production and all 11 rows. The others have 8 rows in
    // each column, matching the environment's 8 entries (housing at index 7), and
    // growing/finishing leaves its eighth animal row empty. Of these cases only the Dairy dry cow
    // prints the 1-5 score (3.5); the rest print CS9 = 6 as 6.0.
    const std::vector<Case> cases = {
        {"Lactating Beef Cow", "Beef", 11, "Condition Score (1-9) :  6.0", "Milk Production :  35.2 (kg/d)"},
        {"Dry Cow", "Dairy", 8, "Condition Score (1-5) :  3.5", "Days Pregnant :   60"},
        {"Replacement Heifer", "Beef x Dairy", 8, "Condition Score (1-9) :  6.0", "Days Pregnant :   60"},
        {"Growing/Finishing", "Beef", 8, "Condition Score (1-9) :  6.0", ""},
        {"Growing/Finishing", "dairy", 8, "Condition Score (1-9) :  6.0", ""},
    };
    for (const Case& k : cases) {
        InputsFixture f;
        f.group.AnimalType = k.type;
        f.group.BreedType = k.breed;
        const InputsSummaryColumns c = SummaryInputsTexts(f.report, f.group);
        ASSERT_EQ(c.animal.size(), k.rows) << k.type;
        ASSERT_EQ(c.environment.size(), k.rows) << k.type;
        EXPECT_EQ(c.animal[6], k.row7) << k.type;
        EXPECT_EQ(c.animal[7], k.row8) << k.type;
        // The housing row stays at index 7 for every animal type and breed.
        EXPECT_EQ(c.environment[7], "Housing Type :  Confinement") << k.type;
    }
}

TEST(SummaryInputs, PlainNumbersAndDecimalComma)
{
    InputsFixture f;
    // A fractional age shows that plain number texts keep the decimal point while formatted values
    // switch to the comma.
    f.group.Age = 14.5f;
    f.sim.EuropeSettings = 1;
    // The report is started again after EuropeSettings changes, before the texts are built.
    f.startReport();
    const InputsSummaryColumns c = SummaryInputsTexts(f.report, f.group);
    // The age is printed as plain text (decimal point); the formatted
    // values take the decimal comma.
    EXPECT_EQ(c.animal[3], "Age :   14.5 months");
    EXPECT_EQ(c.animal[6], "Condition Score (1-5) :  3,5");
    EXPECT_EQ(c.environment[3], "Current Temperature :  -5,5 deg C");
    EXPECT_EQ(c.environment[5], "Wind Speed :  10,00  (kph)");
}

TEST(SummaryInputs, ColumnsNarrowToThePrintableWidth)
{
    {
        // 85 blanks at 5 points are 4250 twips: two columns fit in 10800.
        InputsFixture f;
        // A blank at n points takes 10 n twips here: 85 × 50 = 4250 per column and 8500 for both,
        // so there is no narrowing.
        f.doc.setFontSize(5);
        SummaryInputsTable(f.report, f.group);
        EXPECT_TRUE(Holds(f.plain(), "table 1 border none widths 4250,4250")) << f.plain();
    }
    {
        // At 14 points 85 blanks are 11900 twips: both columns narrow to half
        // of the 10800 between the margins.
        InputsFixture f;
        // 85 × 140 = 11900 per column and 23800 for both, more than the 10800 between the margins.
        f.doc.setFontSize(14);
        SummaryInputsTable(f.report, f.group);
        const std::string dump = f.plain();
        EXPECT_TRUE(Holds(dump, "table 1 border none widths 5400,5400")) << dump;
        EXPECT_TRUE(Holds(dump, "row 1: \"Summary of Animal Inputs\" | \"Summary of Environmental Inputs\""))
            << dump;
        EXPECT_TRUE(dump.ends_with("  \"\"\n  \"\"\n  \"\"\n  \"\"\n")) << dump;
        const auto& table = f.doc.laidOut().tables[0];
        // Only row 1, the captions, is bold.
        for (const LaidOutCell& cell : table.cells)
            EXPECT_EQ(cell.font.bold, cell.row == 1);
        // The captions and the empty row under them head both blocks.
        EXPECT_EQ(table.headingRows, 2);
    }
}

} // namespace
} // namespace zorv
