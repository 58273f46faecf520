#include "reports/sections/cho_fermentability_report.h"

#include "ration_section_fixture.h"

#include <gtest/gtest.h>

namespace zorv::testing {
namespace {

using Rows = std::vector<std::string>;

// Corn Silage (feed 2): 8 kg DM/d, NDF 45 %DM, starch 70 %NSC.
// Soybean Meal (feed 4): 1.5 kg DM/d, NDF 0, starch 12, CHO B1 0 %DM.
struct FermentabilityFixture : RationSectionFixture {
    FermentabilityFixture() : RationSectionFixture(CHOFermentabilityReport)
    {
        feed("Corn Silage").NDF = 45;
        feed("Corn Silage").Starch = 70;
        feed("Soybean Meal").NDF = 0;
        feed("Soybean Meal").Starch = 12;
        // The feeds that are not fed have values that would show.
        feed("Hay").NDF = 60;
        feed("Barley Grain, Rolled").NDF = 20;
        Values(group.pCA_x, 5.04f, 2);
        Values(group.pCB1_x, 30, 0);
        Values(group.RDCA_x, 380, 100);
        Values(group.RDCB1_x, 1800, 400.4f);
        Values(group.RDCB2_x, 1200, 250.6f);
        Values(group.CA_x, 400, 30);
        Values(group.CB1_x, 2400, 100);
        Values(group.NFC_x, 3000, 500);
        group.NDFConc = 0.41f;
        group.TotalRDCA = 480;
        group.TotalRDCB1 = 2200.4f;
        group.TotalRDCB2 = 1450.6f;
    }
};

TEST(CHOFermentabilityReport, SharesOfEachFeedAndOfTheRation)
{
    FermentabilityFixture f;
    const std::string dump = f.render();
    EXPECT_EQ(TextLines(dump)[0], "\"Carbohydrate Fermentability\"");
    const Rows rows = TableRows(dump, 1);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], R"t("" | "" | "" | "B2 CHO Degraded" {span 2} | - | "" | "" | "B1 CHO Degraded" {span 2} | - | "")t");
    EXPECT_EQ(rows[1], R"t("Feed Name" | "A (%DM)" | "NDF (%DM)" | "% of NDF" | "g/d" | "B1 (%DM)" | "B1 (%NSC)" | )t"
                       R"t("% of B1" | "g/d" | "Total CHO\nDegraded (%DM)")t");
    EXPECT_EQ(rows[2], R"t("" | "" | "" | "" | "" | "" | "" | "" | "" | "")t");
    // Corn Silage: B2 1200 g of 8000 × 45 % = 3600 g NDF → 33.3 %; B1 1800 g
    // of 8000 × 30 % = 2400 g → 75.0 %; (380 + 1800 + 1200) / 8000 = 42.25 %.
    EXPECT_EQ(rows[3], R"t("Corn Silage" | "5.0%" | "45.0%" | "33.3%" | "1200" | "30.0%" | "70.0%" | "75.0%" | )t"
                       R"t("1800" | "42.3%")t");
    // Soybean Meal: NDF 0 and CHO B1 0 give the fixed "0.0%";
    // (100 + 400.4 + 250.6) / 1500 = 50.07 %.
    EXPECT_EQ(rows[4], R"t("Soybean Meal" | "2.0%" | "0.0%" | "0.0%" | "251" | "0.0%" | "12.0%" | "0.0%" | "400" | )t"
                       R"t("50.1%")t");
    EXPECT_EQ(rows[5], R"t("" | "" | "" | "" | "" | "" | "" | "" | "" | "")t");
    // Sums over the two feeds: A 430, B1 2500, NFC 3500 g/d; 9.5 kg DM/d.
    // A 430 / 9500 = 4.53 %; B2 1450.6 / (9500 × 0.41) = 37.24 %;
    // B1 2500 / 9500 = 26.32 %; B1 of NFC 2500 / 3500 = 71.43 %;
    // B1 degraded 2200.4 / 2500 = 88.02 %; (480 + 2200.4 + 1450.6) / 9500 = 43.48 %.
    EXPECT_EQ(rows[6], R"t("Totals" | "4.5%" | "41.0%" | "37.2%" | "1451" | "26.3%" | "71.4%" | "88.0%" | "2200" | )t"
                       R"t("43.5%")t");
    // Samples: (20 + 13 + 7 + 9 + 8 + 3 + 8 + 9 + 7 + 3 + 14) + 10 × 8 = 168
    // characters fit at 6 points (10080 twips), not at 7 (11760). Asked for
    // so (1680, 900, 1020, 960, 660, 960, 1020, 900, 660, 1320), the table
    // prints at 7 points, where its texts fit: each column as wide as its
    // widest line below the three heading rows or heading word, at 70 twips a
    // character with 120 beside it ("Soybean Meal" 960, "(%DM)" 470,
    // "(%DM)" 470, "33.3%" 470, "1451" 400, "30.0%" 470, "(%NSC)" 540,
    // "75.0%" 470, "2200" 400, "Degraded" 680: 5330 twips), the 5470 twips
    // beyond them to the margins shared in proportion to the widths asked for
    // with 80 twips beside each text (10880).
    EXPECT_EQ(TableWidths(dump, 1), "1844,962,1023,992,772,992,1093,962,772,1383");
}

TEST(CHOFermentabilityReport, NothingFedGuardsEveryShareOfTheRation)
{
    FermentabilityFixture f;
    f.feedNothing();
    f.group.TotalDMFed = 0;
    const Rows rows = TableRows(f.render(), 1);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[4], R"t("Totals" | "0.0%" | "41.0%" | "0.0%" | "1451" | "0.0%" | "0.0%" | "0.0%" | "2200" | )t"
                       R"t("0.0%")t");
}

TEST(CHOFermentabilityReport, NegativeValuesAndDecimalComma)
{
    FermentabilityFixture f;
    f.sim.EuropeSettings = 1;
    f.start();
    Values(f.group.pCA_x, -1.25f, 2);
    Values(f.group.RDCB1_x, -1800, 400.4f);
    const Rows rows = TableRows(f.render(), 1);
    // Unguarded cells keep the sign; a guarded share with a positive divisor
    // too: -1800 / 2400 = -75 %. The fixed "0.0%" keeps its point.
    EXPECT_EQ(rows[3], R"t("Corn Silage" | "-1,3%" | "45,0%" | "33,3%" | "1200" | "30,0%" | "70,0%" | "-75,0%" | )t"
                       R"t("-1800" | "-2,8%")t");
    EXPECT_EQ(Cells(rows[4])[3], "0.0%");
    EXPECT_EQ(Cells(rows[4])[2], "0,0%");
}

TEST(CHOFermentabilityReport, ResultsOlderThanTheFeedsShowNotAvailable)
{
    FermentabilityFixture f;
    Fill(f.group.RDCB2_x, {1, 1200, 1});
    Fill(f.group.CB1_x, {1, 2400, 1});
    const Rows rows = TableRows(f.render(), 1);
    EXPECT_EQ(rows[4], R"t("Soybean Meal" | "2.0%" | "0.0%" | "N/A" | "N/A" | "0.0%" | "12.0%" | "0.0%" | "400" | )t"
                       R"t("N/A")t");
    // The sums take what the results hold: B1 2400 g/d.
    EXPECT_EQ(Cells(rows[6])[5], "25.3%");
}

} // namespace
} // namespace zorv::testing
