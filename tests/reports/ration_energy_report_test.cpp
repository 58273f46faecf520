/*
 * Tests the ration energy section's text dump: its headings, per-feed cells, totals, column
 * widths, unit conversions and the fixed texts printed for values that are not above zero.
 * EnergyFixture fills per-feed arrays for five feeds, of which only the second and fourth are fed,
 * and sets the group totals directly. units() or a change to sim followed by start() rebuilds the
 * document for the new settings, and render() then writes the section and returns the dump. Each
 * test reads tables by number (from 1) and text lines from that dump.
 */
#include "reports/sections/ration_energy_report.h"

#include "ration_section_fixture.h"

#include <gtest/gtest.h>

namespace zorv::testing {
namespace {

using Rows = std::vector<std::string>;

// Level 2 fixture whose fourth-feed values are mostly zero or negative, so each column exercises
// the guard that replaces such values with a fixed text.
struct EnergyFixture : RationSectionFixture {
    EnergyFixture() : RationSectionFixture(RationEnergyReport)
    {
        // Values puts the second argument at Corn Silage and the third at Soybean Meal; the other
        // slots hold 900x markers that appear only if an unfed feed is printed.
        Values(group.TDN_App_x, 5200.4f, 0);
        Values(group.Frac_TDN_App_x, 0.654f, -0.1f);
        Values(group.TDN_True_x, 5600.6f, -5.2f);
        Values(group.Frac_TDN_True_x, 0.7f, -0.02f);
        // Totals are set on their own, not summed from the per-feed values; the section prints
        // them as given, so 0.5474 shows as "55%".
        group.TotalAppTDN = 5200.4f;
        group.TotalFracAppTDN = 0.5474f;
        group.TotalTrueTDN = 5595.4f;
        group.TotalFracTrueTDN = 0.589f;
        // These Level 1 TDN and DE values print as formatted even when zero or negative, as the
        // Level 1 test shows with "0" and "-3".
        Values(group.TDN_x, 72.4f, 0);
        Values(group.DiscTDN_x, 70.6f, -3.2f);
        Values(group.DE_x, 3.0f, -1.2f);
        group.TotalTDN = 70.5f;
        group.TotalDiscTDN = 68.4f;
        group.TotalDE = 2.5f;
        Values(group.MEng_x, 20.125f, 0);
        Values(group.MEng_Conc_x, 2.5f, -1);
        group.MEI = 20.125f;
        group.TotalMEConc = 2.118f;
        // Soybean Meal NEm 2.0 and NEl 1.9 print as "2.00" and "1.90", while its NEg -0.3 takes
        // the fixed "0.00".
        Values(group.NEm_Conc_x, 1.6f, 2.0f);
        Values(group.NEl_Conc_x, 1.55f, 1.9f);
        Values(group.NEg_Conc_x, 1.0f, -0.3f);
        group.TotalNEmConc = 1.6f;
        group.TotalNElConc = 1.57f;
        group.TotalNEgConc = -0.05f;
    }
    // The flags must be set before start(), because the document takes its energy format from
    // CalorieUnits when it starts.
    void units(bool metric, bool mcal, bool levelOne = false)
    {
        sim.Metric = metric;
        sim.CalorieUnits = mcal;
        sim.LevelOne = levelOne;
        start();
    }
};

TEST(RationEnergyReport, LevelTwoMetricMcal)
{
    EnergyFixture f;
    const std::string dump = f.render();
    const auto lines = TextLines(dump);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "\"Ration Energy\"");
    EXPECT_EQ(lines[1], "\"TDN Fractions\"");
    // Apparent TDN not above 0 prints the fixed "0" and "0%"; the true TDN
    // prints as formatted whatever its sign.
    EXPECT_EQ(TableRows(dump, 1),
              (Rows{R"t("Feed Name" | "TDN Fractions" {span 4} | - | - | -)t",
                    R"t("" | "App\n(g/d)" | "App\n(%DM)" | "True\n(g/d)" | "True\n(%DM)")t",
                    R"t("Corn Silage" | "5200" | "65%" | "5601" | "70%")t",
                    R"t("Soybean Meal" | "0" | "0%" | "-5" | "-2%")t",
                    R"t("Totals" | "5200" | "55%" | "5595" | "59%")t"}));
    // 26 + 4 × 18 = 98 characters fit at 10 points.
    EXPECT_EQ(TableWidths(dump, 1), WithRuleRoomText({2600, 1800, 1800, 1800, 1800}));

    // ME 0 and concentration -1 for Soybean Meal both fall to the fixed "0.00"; 20.125 rounds to
    // "20.13".
    EXPECT_EQ(TableRows(dump, 2), (Rows{R"t("Feed Name" | "ME (Mcal/d)" | "ME Concentration (Mcal/kg)")t",
                                        R"t("Corn Silage" | "20.13" | "2.50")t",
                                        R"t("Soybean Meal" | "0.00" | "0.00")t",
                                        R"t("Totals" | "20.13" | "2.12")t"}));
    EXPECT_EQ(TableWidths(dump, 2), WithRuleRoomText({2600, 1600, 3100}));

    // Four columns, but the width fit measures seven samples: 26 + 6 × 14 =
    // 110 characters need 9 points.
    EXPECT_EQ(TableRows(dump, 3), (Rows{R"t("Feed Name" | "Energy Concentrations (Mcal/kg)" {span 3} | - | -)t",
                                        R"t("" | "NEm" | "NEl" | "NEg")t",
                                        R"t("Corn Silage" | "1.60" | "1.55" | "1.00")t",
                                        R"t("Soybean Meal" | "2.00" | "1.90" | "0.00")t"}));
    EXPECT_EQ(TableWidths(dump, 3), WithRuleRoomText({2340, 1260, 1260, 1260}));

    // The ration totals print as formatted, also when negative.
    const std::size_t n = lines.size();
    // The three ration totals are the last text lines, so they are read from the end of the list.
    EXPECT_EQ(lines[n - 3], "\"Total NEm Concentration in Ration :  1.60 (Mcal/kg)\"");
    EXPECT_EQ(lines[n - 2], "\"Total NEl Concentration in Ration :  1.57 (Mcal/kg)\"");
    EXPECT_EQ(lines[n - 1], "\"Total NEg Concentration in Ration :  -0.05 (Mcal/kg)\"");
}

TEST(RationEnergyReport, EnglishMJConvertsConcentrationsAndDailyME)
{
    EnergyFixture f;
    // English units with MJ: concentrations are multiplied by 4.1868 and divided by 2.20462, while
    // daily ME is only multiplied by 4.1868.
    f.units(false, false);
    const std::string dump = f.render();
    // Concentration factor 4.1868 / 2.20462 = 1.89910: 2.5 → 4.748, 2.118 →
    // 4.022 (pattern "0.0"). Daily ME 20.125 × 4.1868 = 84.259: "84.3" in the
    // energy pattern, "84.26" in the total's two decimals.
    EXPECT_EQ(TableRows(dump, 2), (Rows{R"t("Feed Name" | "ME (MJ/d)" | "ME Concentration (MJ/lb)")t",
                                        R"t("Corn Silage" | "84.3" | "4.7")t",
                                        R"t("Soybean Meal" | "0.00" | "0.00")t",
                                        R"t("Totals" | "84.26" | "4.0")t"}));
    // 1.6 → 3.039, 1.55 → 2.944, 1.0 → 1.899, 2.0 → 3.798, 1.9 → 3.608; the
    // negative NEg keeps the fixed "0.00".
    EXPECT_EQ(TableRows(dump, 3), (Rows{R"t("Feed Name" | "Energy Concentrations (MJ/lb)" {span 3} | - | -)t",
                                        R"t("" | "NEm" | "NEl" | "NEg")t",
                                        R"t("Corn Silage" | "3.0" | "2.9" | "1.9")t",
                                        R"t("Soybean Meal" | "3.8" | "3.6" | "0.00")t"}));
    // -0.05 × 1.89910 = -0.095.
    EXPECT_TRUE(HasLine(dump, "Total NEg Concentration in Ration :  -0.1 (MJ/lb)"));
}

// Expected texts for one Metric and CalorieUnits combination of the Level 1 report; each commented
// value is the Mcal/kg input before conversion.
struct UnitCase {
    bool metric;
    bool mcal;
    const char* de;               // Level 1 DE heading
    const char* deCell;           // DE 3.0 Mcal/kg
    const char* deNegative;       // DE -1.2 Mcal/kg
    const char* deTotal;          // DE 2.5 Mcal/kg
    const char* meHeading;
    const char* concentration;    // ME concentration heading
    const char* meConcentration;  // ME concentration 2.5 Mcal/kg
};

TEST(RationEnergyReport, LevelOneUnitsTable)
{
    // 3.0, -1.2 and 2.5 Mcal/kg: × 4.1868 = 12.56, -5.02 and 10.47 MJ/kg;
    // ÷ 2.20462 = 1.36, -0.54 and 1.13 Mcal/lb; × 4.1868 ÷ 2.20462 = 5.70,
    // -2.28 and 4.75 MJ/lb.
    const UnitCase cases[] = {
        {true, true, "DE (Mcal/kg)", "3", "-1", "3", "ME (Mcal/d)", "ME Concentration (Mcal/kg)", "2.50"},
        {true, false, "DE (MJ/kg)", "13", "-5", "10", "ME (MJ/d)", "ME Concentration (MJ/kg)", "10.5"},
        {false, true, "DE (Mcal/lb)", "1", "-1", "1", "ME (Mcal/d)", "ME Concentration (Mcal/lb)", "1.13"},
        {false, false, "DE (MJ/lb)", "6", "-2", "5", "ME (MJ/d)", "ME Concentration (MJ/lb)", "4.7"},
    };
    // Each case builds a fresh fixture, so tables 1 and 2 come from this case's render alone.
    for (const UnitCase& c : cases) {
        EnergyFixture f;
        f.units(c.metric, c.mcal, true);
        const std::string dump = f.render();
        EXPECT_EQ(TextLines(dump)[1], "\"TDN and DE\"");
        const Rows tdn = TableRows(dump, 1);
        // Stops the case before the row indexing below if the table lost its heading or Totals
        // row.
        ASSERT_EQ(tdn.size(), 4u) << c.de;
        EXPECT_EQ(tdn[0], std::string(R"t("Feed Name" | "TDN (%DM)" | "Disc. TDN (%DM)" | ")t") + c.de + "\"");
        // No guard on Level 1: zero and negative values print as formatted.
        EXPECT_EQ(tdn[1], std::string(R"t("Corn Silage" | "72" | "71" | ")t") + c.deCell + "\"");
        // Soybean Meal row: TDN 0 prints as "0" and Disc. TDN -3.2 as "-3", with the converted
        // negative DE after them.
        EXPECT_EQ(Cells(tdn[2]), (std::vector<std::string>{"Soybean Meal", "0", "-3", c.deNegative}));
        EXPECT_EQ(tdn[3], std::string(R"t("Totals" | "71" | "68" | ")t") + c.deTotal + "\"");
        const Rows me = TableRows(dump, 2);
        EXPECT_EQ(Cells(me[0]), (std::vector<std::string>{"Feed Name", c.meHeading, c.concentration}));
        // Cell 2 of the Corn Silage row is the ME concentration 2.5 Mcal/kg after conversion.
        EXPECT_EQ(Cells(me[1])[2], c.meConcentration);
    }
    // 26 + 3 × 30 = 116 characters need 9 points.
    EnergyFixture f;
    f.units(true, true, true);
    EXPECT_EQ(TableWidths(f.render(), 1), WithRuleRoomText({2340, 2700, 2700, 2700}));
}

TEST(RationEnergyReport, NoFedFeed)
{
    EnergyFixture f;
    // Zeroes every quantity, so the tables keep only their heading rows and, where they have one,
    // a Totals row: 3 rows for table 1 and 2 for table 3, which has no totals.
    f.feedNothing();
    const std::string dump = f.render();
    EXPECT_EQ(TableRows(dump, 1).size(), 3u);
    // The totals still print the group's values, since they are set directly and not summed from
    // the fed feeds.
    EXPECT_EQ(TableRows(dump, 2), (Rows{R"t("Feed Name" | "ME (Mcal/d)" | "ME Concentration (Mcal/kg)")t",
                                        R"t("Totals" | "20.13" | "2.12")t"}));
    EXPECT_EQ(TableRows(dump, 3).size(), 2u);
    EXPECT_TRUE(HasLine(dump, "Total NEm Concentration in Ration :  1.60 (Mcal/kg)"));
}

TEST(RationEnergyReport, DecimalCommaKeepsTheFixedTexts)
{
    EnergyFixture f;
    // Decimal comma is set before start(); formatted cells then use commas, while the fixed "0.00"
    // keeps its point.
    f.sim.EuropeSettings = 1;
    f.start();
    const std::string dump = f.render();
    EXPECT_EQ(TableRows(dump, 2)[1], R"t("Corn Silage" | "20,13" | "2,50")t");
    EXPECT_EQ(TableRows(dump, 2)[2], R"t("Soybean Meal" | "0.00" | "0.00")t");
    EXPECT_EQ(TableRows(dump, 3)[3], R"t("Soybean Meal" | "2,00" | "1,90" | "0.00")t");
    EXPECT_TRUE(HasLine(dump, "Total NEg Concentration in Ration :  -0,05 (Mcal/kg)"));
}

TEST(RationEnergyReport, ResultsOlderThanTheFeedsShowNotAvailable)
{
    EnergyFixture f;
    // These arrays hold fewer values than the five feeds and do not reach the fourth, so Soybean
    // Meal's concentration prints "N/A".
    Fill(f.group.MEng_Conc_x, {1, 2.5f, 1});
    Fill(f.group.Frac_TDN_App_x, {1, 0.654f});
    const std::string dump = f.render();
    EXPECT_EQ(TableRows(dump, 2)[2], R"t("Soybean Meal" | "0.00" | "N/A")t");
    // Row 3 of table 1 is Soybean Meal, after two heading rows and Corn Silage; cell 2 is its
    // apparent TDN %DM.
    EXPECT_EQ(Cells(TableRows(dump, 1)[3])[2], "N/A");
}

} // namespace
} // namespace zorv::testing
