/*
 * Checks the Biological Values section: a table with one row per fed feed, rendered through the
 * ration fixture. BiologicalFixture stores two results in each array, the first printed for Corn
 * Silage and the second for Soybean Meal. Each test may change the simulation's settings and call
 * start() again, then renders and reads the first table's rows. The settings covered are Level
 * One, metric and calorie units, and the decimal comma; stored values not above 0 print fixed zero
 * texts.
 */
#include "reports/sections/biological_values_report.h"

#include "ration_section_fixture.h"

#include <gtest/gtest.h>

namespace zorv::testing {
namespace {

using Rows = std::vector<std::string>;

// Soybean Meal's apparent TDN, ME, NEg and DIP are zero or negative, so its row shows the guarded
// texts. Its NEl and NEm are positive, so those print normally.
struct BiologicalFixture : RationSectionFixture {
    BiologicalFixture() : RationSectionFixture(BiologicalValuesReport)
    {
        // 0.654 prints as 65.4 % → "65%"; the DIP 0.6249 gives 62.49 → "62%".
        Values(group.Frac_TDN_App_x, 0.654f, -0.1f);
        Values(group.TDN_x, 72.4f, 0);
        Values(group.DiscTDN_x, 70.6f, -3.2f);
        Values(group.MEng_Conc_x, 2.5f, -1);
        Values(group.NEl_Conc_x, 1.55f, 1.9f);
        Values(group.NEm_Conc_x, 1.6f, 2.0f);
        Values(group.NEg_Conc_x, 1.0f, -0.3f);
        Values(group.DIP_x, 0.6249f, 0);
    }
};

// The section's title comes first in the dump, and the table follows as table 1.
TEST(BiologicalValuesReport, LevelTwoGuardsTheStoredValues)
{
    BiologicalFixture f;
    const std::string dump = f.render();
    EXPECT_EQ(TextLines(dump)[0], "\"Biological Values\"");
    // Not above 0: "0%" for the apparent TDN and the DIP, "0.00" for energy.
    EXPECT_EQ(TableRows(dump, 1),
              (Rows{R"t("Feed Name" | "Apparent\nTDN (%DM)" | "ME (Mcal/kg)" | "NEl (Mcal/kg)" | )t"
                    R"t("NEm (Mcal/kg)" | "NEg (Mcal/kg)" | "DIP (%CP)")t",
                    R"t("Corn Silage" | "65%" | "2.50" | "1.55" | "1.60" | "1.00" | "62%")t",
                    R"t("Soybean Meal" | "0%" | "0.00" | "1.90" | "2.00" | "0.00" | "0%")t"}));
    // Samples 26 + 14 + 17 + 3 × 18 + 14 = 125 characters: 11250 twips at 9
    // points is still too wide, 10000 at 8 points fits.
    EXPECT_EQ(TableWidths(dump, 1), WithRuleRoomText({2080, 1120, 1360, 1440, 1440, 1440, 1120}));
}

// Level One prints the discounted TDN, and "0%" when that value is not
// above 0; the TDN itself plays no part (a feed whose TDN is 0 and whose
// discounted TDN is 55 prints 55%).
TEST(BiologicalValuesReport, LevelOneTestsAndPrintsTheDiscountedTdn)
{
    struct Case {
        float tdn;
        float disc;
        const char* cell;
    };
    // 50.5 rounds away from zero to "51%". A negative or zero TDN changes nothing while the
    // discounted value is above 0.
    const Case cases[] = {{0, 55, "55%"},    {0, 50, "50%"},  {-1, 50, "50%"},    {5, 50.5f, "51%"},
                          {5, -3.2f, "0%"}, {0, -3.2f, "0%"}, {72.4f, 0, "0%"}};
    for (const Case& c : cases) {
        BiologicalFixture f;
        f.sim.LevelOne = true;
        // The cases' values are written after start(), so they are the ones rendered.
        f.start();
        Values(f.group.TDN_x, 72.4f, c.tdn);
        Values(f.group.DiscTDN_x, 70.6f, c.disc);
        const Rows rows = TableRows(f.render(), 1);
        ASSERT_EQ(rows.size(), 3u);
        // Corn Silage keeps its discounted 70.6, which rounds to "71%".
        EXPECT_EQ(Cells(rows[1])[1], "71%");
        EXPECT_EQ(Cells(rows[2])[1], c.cell) << c.tdn << " " << c.disc;
    }
}

TEST(BiologicalValuesReport, UnitsOfTheEnergyColumns)
{
    struct Case {
        bool metric;
        bool mcal;
        const char* unit;
        const char* me; // 2.5 Mcal/kg
    };
    // 2.5 × 4.1868 = 10.467; 2.5 ÷ 2.20462 = 1.134; 2.5 × 4.1868 ÷ 2.20462 = 4.748.
    const Case cases[] = {{true, true, "Mcal/kg", "2.50"},
                          {true, false, "MJ/kg", "10.5"},
                          {false, true, "Mcal/lb", "1.13"},
                          {false, false, "MJ/lb", "4.7"}};
    for (const Case& c : cases) {
        BiologicalFixture f;
        f.sim.Metric = c.metric;
        f.sim.CalorieUnits = c.mcal;
        f.start();
        const Rows rows = TableRows(f.render(), 1);
        const std::string u = std::string(" (") + c.unit + ")";
        EXPECT_EQ(Cells(rows[0]), (std::vector<std::string>{"Feed Name", "Apparent\\nTDN (%DM)", "ME" + u, "NEl" + u,
                                                             "NEm" + u, "NEg" + u, "DIP (%CP)"}));
        EXPECT_EQ(Cells(rows[1])[2], c.me) << c.unit;
        // The fixed text keeps two decimals in every unit.
        EXPECT_EQ(Cells(rows[2])[5], "0.00") << c.unit;
    }
}

TEST(BiologicalValuesReport, NoFedFeedAndDecimalComma)
{
    BiologicalFixture empty;
    empty.feedNothing();
    // With no fed feed only the heading row remains.
    EXPECT_EQ(TableRows(empty.render(), 1).size(), 1u);

    BiologicalFixture f;
    // EuropeSettings = 1 turns the decimal point into a comma in the formatted values; the fixed
    // "0.00" texts keep their point.
    f.sim.EuropeSettings = 1;
    f.start();
    const Rows rows = TableRows(f.render(), 1);
    EXPECT_EQ(rows[1], R"t("Corn Silage" | "65%" | "2,50" | "1,55" | "1,60" | "1,00" | "62%")t");
    EXPECT_EQ(rows[2], R"t("Soybean Meal" | "0%" | "0.00" | "1,90" | "2,00" | "0.00" | "0%")t");
}

TEST(BiologicalValuesReport, ResultsOlderThanTheFeedsShowNotAvailable)
{
    BiologicalFixture f;
    // Only the two refilled arrays give "N/A" on Soybean Meal's row; its other columns print as
    // before.
    Fill(f.group.DIP_x, {1, 0.6249f, 1});
    Fill(f.group.NEg_Conc_x, {1, 1.0f});
    const Rows rows = TableRows(f.render(), 1);
    EXPECT_EQ(rows[2], R"t("Soybean Meal" | "0%" | "0.00" | "1.90" | "2.00" | "N/A" | "N/A")t");
}

} // namespace
} // namespace zorv::testing
