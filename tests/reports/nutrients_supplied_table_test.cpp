// The Diet Evaluation's nutrients supplied and required table.
#include "reports/sections/nutrients_supplied_table.h"

#include "long_section_fixture.h"

#include <gtest/gtest.h>

namespace zorv {

using namespace sections;
namespace {

using testing::Holds;
using testing::LongSectionFixture;
using Cells = std::vector<std::vector<std::string>>;

// Fills the group's ME and MP available, required and difference arrays for all six function
// indexes, so each table test reads the same known values.
struct SuppliedFixture : LongSectionFixture {
    SuppliedFixture()
    {
        // By function 0 total, 1 maintenance, 2 pregnancy, 3 lactation, 4 gain, 5 reserves.
        const float meAvail[] = {31, 12, 0, 15, 2, 2};
        const float meReq[] = {30, 12, 0, 15, 3, 0};
        const float mpAvail[] = {2000, 700, 0, 1200, 100, 0};
        const float mpReq[] = {2100, 700, 0, 1300, 100, 0};
        // Each difference is available less required. For example, total ME is 31 - 30 = 1, gain
        // ME is 2 - 3 = -1, and lactation MP is 1200 - 1300 = -100.
        for (int i = 0; i < 6; ++i) {
            group.MEAvail_x(i) = meAvail[i];
            group.MEReq_x(i) = meReq[i];
            group.MEDiff_x(i) = meAvail[i] - meReq[i];
            group.MPAvail_x(i) = mpAvail[i];
            group.MPReq_x(i) = mpReq[i];
            group.MPDiff_x(i) = mpAvail[i] - mpReq[i];
        }
        // The percent differences are set directly rather than derived. They match 31 / 30 =
        // 103.33 % and 2000 / 2100 = 95.24 %, and the table shows the MP one as the whole "95%".
        group.perMEDiffTotal = 103.33f;
        group.perMPDiffTotal = 95.24f;
    }
};

TEST(NutrientsSupplied, CellsInMcal)
{
    SuppliedFixture f;
    const Cells expected = {
        {"", "ME Available", "ME Required", "ME Balance", "MP Available", "MP Required", "MP Balance"},
        {"", "(Mcal/d)", "", "", "(g/d)", "", ""},
        {"Total", "31.00", "30.00", "1.00", "2000", "2100", "-100"},
        {"Percent Difference", "", "", "103.33%", "", "", "95%"},
        {"Maintenance", "12.00", "12.00", "0.00", "700", "700", "0"},
        {"Pregnancy", "0.00", "0.00", "0.00", "0", "0", "0"},
        {"Lactation", "15.00", "15.00", "0.00", "1200", "1300", "-100"},
        {"Gain", "2.00", "3.00", "-1.00", "100", "100", "0"},
        {"Reserves", "2.00", "0.00", "2.00", "0", "0", "0"},
    };
    // With an energy factor of 1, the ME columns show two decimals in Mcal. MP stays in whole
    // grams, and negative balances keep their minus sign.
    EXPECT_EQ(NutrientsSuppliedCells(f.report, f.group, 1.0f), expected);
}

// Only Replacement Heifer and Growing/Finishing label the eighth row "Allowable Gain". Dry Cow and
// Lactating Beef Cow keep "Gain".
TEST(NutrientsSupplied, MegajoulesAndGainLabel)
{
    const std::vector<std::pair<const char*, const char*>> labels = {
        {"Replacement Heifer", "Allowable Gain"},
        {"Growing/Finishing", "Allowable Gain"},
        {"Dry Cow", "Gain"},
        {"Lactating Beef Cow", "Gain"},
    };
    for (const auto& [type, label] : labels) {
        SuppliedFixture f;
        // Under these unit settings, with a factor of 4.1868, the ME values drop to one decimal
        // and the heading reads (MJ/d). MP values are left unconverted.
        f.units(true, false);
        f.group.AnimalType = type;
        const Cells cells = NutrientsSuppliedCells(f.report, f.group, 4.1868f);
        EXPECT_EQ(cells[7][0], label) << type;
        EXPECT_EQ(cells[1][1], "(MJ/d)");
        // 31 × 4.1868 = 129.79 → 129.8; 30 × 4.1868 = 125.6; 1 × 4.1868 = 4.2.
        EXPECT_EQ(cells[2],
                  (std::vector<std::string>{"Total", "129.8", "125.6", "4.2", "2000", "2100", "-100"}));
        // The percentage is never converted.
        EXPECT_EQ(cells[3][3], "103.33%");
    }
}

TEST(NutrientsSupplied, TableSetsTheEnergyFactorAndSpansTheUnits)
{
    SuppliedFixture f;
    f.units(true, false);
    SectionValues values;
    // EnergyFactor is zeroed first, so the check below shows that NutrientsSuppliedTable wrote the
    // value itself rather than leaving an earlier one.
    values.EnergyFactor = 0;
    NutrientsSuppliedTable(f.report, f.group, values);
    EXPECT_EQ(values.EnergyFactor, 4.1868f);
    const std::string dump = f.plain();
    // Heading, a line break (two empty lines), the table. The sample row has
    // 22 + 14 + 13 + 12 + 14 + 13 + 12 = 100 characters: it fits at 10 points,
    // with 80 twips beside the texts of each column.
    EXPECT_TRUE(dump.starts_with("Page 1 portrait 12240x15840\n"
                                 "  \"Ration Nutrients Supplied and Required\"\n"
                                 "  \"\"\n  \"\"\n"
                                 "  table 1 border grid widths " +
                                 testing::WithRuleRoomText({2200, 1400, 1300, 1200, 1400, 1300, 1200}) +
                                 "\n"))
        << dump;
    // The unit row spans each unit over its three columns, and the dump shows the covered cells as
    // "-".
    EXPECT_TRUE(Holds(dump, "row 2: \"\" | \"(MJ/d)\" {span 3} | - | - | \"(g/d)\" {span 3} | - | -"))
        << dump;
    EXPECT_EQ(f.doc.fontSize(), 10);
    // The table leaves the document at 10 points, with no cell bold and every cell centred.
    for (const LaidOutCell& cell : f.doc.laidOut().tables[0].cells) {
        EXPECT_FALSE(cell.font.bold);
        EXPECT_EQ(cell.alignment, CellAlignment::Center);
    }
}

} // namespace
} // namespace zorv
