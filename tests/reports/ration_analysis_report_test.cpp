#include "reports/sections/ration_analysis_report.h"

#include "ration_section_fixture.h"

#include <gtest/gtest.h>

namespace zorv::testing {
namespace {

using Rows = std::vector<std::string>;
using R = AnimalGroupResults;

const std::array<SingleArray R::*, 12> kPercent{&R::pCHO_x, &R::pCA_x,  &R::pCB1_x, &R::pCB2_x,
                                                &R::pCC_x,  &R::pNFC_x, &R::pPA_x,  &R::pPB1_x,
                                                &R::pPB2_x, &R::pPB3_x, &R::pPC_x,  &R::pProtein_x};
const std::array<SingleArray R::*, 12> kAmount{&R::CHO_x, &R::CA_x,  &R::CB1_x, &R::CB2_x, &R::CC_x,  &R::NFC_x,
                                               &R::PA_x,  &R::PB1_x, &R::PB2_x, &R::PB3_x, &R::PC_x, &R::Protein_x};

struct RationAnalysisFixture : RationSectionFixture {
    RationAnalysisFixture() : RationSectionFixture(RationAnalysisReport)
    {
        Values(group.NDF_x, 3.6f, 0.3f);
        Values(group.eNDF_x, 2.7f, 0.05f);
        Values(group.Forage_x, 8, 0);
        group.TotalNDF = 3.9f;
        group.TotaleNDF = 2.75f;
        group.TotalForage = 8;
        group.ForageConc = 0.8421f;
        group.NDFConc = 0.4105f;
        group.eNDFConc = 0.05f;
        group.eNDF_to_NDF_Conc = 0.7051f;
        // Fraction k (0 to 11): feed 2 holds 10 + k and 100 (k + 1), feed 4
        // 20 + k and -(k + 1); the decimals show the rounding.
        for (int k = 0; k < 12; ++k) {
            Values(group.*kPercent[k], 10.04f + k, 20.06f + k);
            Values(group.*kAmount[k], 100.0f * (k + 1) + 0.4f, -(k + 1) - 0.6f);
        }
        group.TotalProtein = 1234.5f;
        group.pTotalProtein = 12.96f;
        feed("Corn Silage").Cost = 45.5f;
        feed("Soybean Meal").Cost = 400;
        Values(group.IndFeedCost_x, 1.234f, 0.6667f);
        Values(group.GrpFeedCost_x, 123.4f, 66.67f);
        group.TotalIndFeedCost = 1.9007f;
        group.TotalGrpFeedCost = 190.07f;
    }
};

TEST(RationAnalysisReport, MetricReportReadsFedFeedsAtTheirPlaces)
{
    RationAnalysisFixture f;
    const std::string dump = f.render();
    const auto lines = TextLines(dump);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "\"Ration Carbohydrate and Protein Fractions\"");
    EXPECT_EQ(lines[1], "\"NDF, Physically Effective NDF and Forage Analyses\"");

    // Block 1: quantities and amounts with two decimals, the stored totals.
    EXPECT_EQ(TableRows(dump, 1),
              (Rows{R"t("Feed Name" | "Qty. Fed (kg/d)" | "NDF (kg/d)" | "peNDF (kg/d)" | "Forage (kg/d)")t",
                    R"t("Corn Silage" | "8.00" | "3.60" | "2.70" | "8.00")t",
                    R"t("Soybean Meal" | "1.50" | "0.30" | "0.05" | "0.00")t",
                    R"t("Totals" | "9.50" | "3.90" | "2.75" | "8.00")t"}));
    // Name sample: the fed name printed widest, "Soybean Meal" (12
    // characters, 1200 twips, wider than "Corn Silage"), + 5 blanks: 1700
    // twips; counting characters kept "Corn Silage" + 5 blanks (16) instead.
    // The other samples are the headings: 15, 10, 12 and 13 characters, 100
    // twips each at 10 points.
    EXPECT_EQ(TableWidths(dump, 1), WithRuleRoomText({1700, 1500, 1000, 1200, 1300}));

    // Fractions of 1 shown as percentages with two integer digits.
    EXPECT_TRUE(HasLine(dump, "Forage Concentration in Ration :  84.2%"));
    EXPECT_TRUE(HasLine(dump, "NDF Concentration in Ration :  41.1%"));
    EXPECT_TRUE(HasLine(dump, "peNDF Concentration in Ration :  05.0%"));
    EXPECT_TRUE(HasLine(dump, "peNDF to NDF Concentration in Ration :  70.5%"));

    const Rows percent = TableRows(dump, 2);
    ASSERT_EQ(percent.size(), 4u);
    EXPECT_EQ(percent[0], R"t("Feed Name" | "Carbohydrate Fractions (%DM)" {span 6} | - | - | - | - | - | )t"
                          R"t("Protein Fractions (%DM)" {span 6} | - | - | - | - | -)t");
    EXPECT_EQ(percent[1], R"t("" | "Total" | "A" | "B1" | "B2" | "C" | "NFC" | "A" | "B1" | "B2" | "B3" | "C" | "Total")t");
    EXPECT_EQ(percent[2], R"t("Corn Silage" | "10.0" | "11.0" | "12.0" | "13.0" | "14.0" | "15.0" | "16.0" | "17.0" | )t"
                          R"t("18.0" | "19.0" | "20.0" | "21.0")t");
    EXPECT_EQ(percent[3], R"t("Soybean Meal" | "20.1" | "21.1" | "22.1" | "23.1" | "24.1" | "25.1" | "26.1" | "27.1" | )t"
                          R"t("28.1" | "29.1" | "30.1" | "31.1")t");
    // Samples: 17 + 5 = 22, eleven of "100.00 " (7) and "Protein    " (11):
    // 110 characters do not fit the 108 between the margins at 10 points, so
    // the font goes down to 9 points (90 twips a character): 1980, 11 × 630
    // and 990. With 80 twips beside the texts of each of the 13 columns
    // they are 10940, wider than the 10800 between the margins: the table
    // takes the room as one whose text would wrap. The texts need 120 twips
    // beside their widest line, or heading word: "Soybean Meal" 1200,
    // "Total" 570 twice, the figures 480 ten times; the 3660 twips left are
    // shared in proportion to 2060, 710 and 1070.
    EXPECT_EQ(TableWidths(dump, 2), "1889,807,717,717,717,717,717,717,717,717,717,717,927");

    const Rows grams = TableRows(dump, 3);
    ASSERT_EQ(grams.size(), 4u);
    EXPECT_EQ(grams[0], R"t("Feed Name" | "Carbohydrate Fractions (g/d)" {span 6} | - | - | - | - | - | )t"
                        R"t("Protein Fractions (g/d)" {span 6} | - | - | - | - | -)t");
    EXPECT_EQ(grams[2], R"t("Corn Silage" | "100" | "200" | "300" | "400" | "500" | "600" | "700" | "800" | "900" | )t"
                        R"t("1000" | "1100" | "1200")t");
    EXPECT_EQ(grams[3], R"t("Soybean Meal" | "-2" | "-3" | "-4" | "-5" | "-6" | "-7" | "-8" | "-9" | "-10" | "-11" | )t"
                        R"t("-12" | "-13")t");
    // 27 + 11 + 10 × 9 + 11 = 139 characters: 7 points is the first size
    // at which they fit (139 × 70 = 9730 twips).
    EXPECT_EQ(TableWidths(dump, 3),
              WithRuleRoomText({1890, 770, 630, 630, 630, 630, 630, 630, 630, 630, 630, 630, 770}));
    EXPECT_TRUE(HasLine(dump, "Total Protein Content in Ration :  1235 (g/d)"));
    EXPECT_TRUE(HasLine(dump, "Percent Protein in Ration :  13.0%"));

    EXPECT_EQ(TableRows(dump, 4),
              (Rows{R"t("Feed Name" | "Cost\n($/Metric Ton)" | "Qty. Fed - DM (kg/d)" | "Per Head ($/d)" | )t"
                    R"t("Per Group ($/d)")t",
                    R"t("Corn Silage" | "$45.50" | "8.0" | "$1.23" | "$123.40")t",
                    R"t("Soybean Meal" | "$400.00" | "1.5" | "$0.67" | "$66.67")t",
                    R"t("" | "" | "" | "" | "")t",
                    R"t("Totals" | "" | "" | "$1.90" | "$190.07")t"}));
    // Name sample 22 + 5 + 10 = 37; then 20, 15, 15 and 16 characters.
    EXPECT_EQ(TableWidths(dump, 4), WithRuleRoomText({3700, 2000, 1500, 1500, 1600}));
}

TEST(RationAnalysisReport, EnglishUnitsConvertAmountsAndCosts)
{
    RationAnalysisFixture f;
    f.sim.Metric = false;
    const std::string dump = f.render();
    // 8 × 2.20462 = 17.637; 3.6 × 2.20462 = 7.937; 2.7 × 2.20462 = 5.952;
    // 1.5 × 2.20462 = 3.307; 0.3 → 0.661; 0.05 → 0.110.
    // Totals: 9.5 → 20.944, 3.9 → 8.598, 2.75 → 6.063, 8 → 17.637.
    EXPECT_EQ(TableRows(dump, 1),
              (Rows{R"t("Feed Name" | "Qty. Fed (lb/d)" | "NDF (lb/d)" | "peNDF (lb/d)" | "Forage (lb/d)")t",
                    R"t("Corn Silage" | "17.64" | "7.94" | "5.95" | "17.64")t",
                    R"t("Soybean Meal" | "3.31" | "0.66" | "0.11" | "0.00")t",
                    R"t("Totals" | "20.94" | "8.60" | "6.06" | "17.64")t"}));
    // Costs per English ton: 45.5 × 0.90718 = 41.277; 400 × 0.90718 = 362.872.
    const Rows costs = TableRows(dump, 4);
    ASSERT_EQ(costs.size(), 5u);
    EXPECT_EQ(costs[0], R"t("Feed Name" | "Cost\n($/English Ton)" | "Qty. Fed - DM (lb/d)" | "Per Head ($/d)" | )t"
                        R"t("Per Group ($/d)")t");
    EXPECT_EQ(costs[1], R"t("Corn Silage" | "$41.28" | "17.6" | "$1.23" | "$123.40")t");
    EXPECT_EQ(costs[2], R"t("Soybean Meal" | "$362.87" | "3.3" | "$0.67" | "$66.67")t");
    // The fraction tables and the lines are those of metric units.
    RationAnalysisFixture metric;
    const std::string metricDump = metric.render();
    for (int table : {2, 3})
        EXPECT_EQ(TableRows(dump, table), TableRows(metricDump, table)) << table;
    EXPECT_TRUE(HasLine(dump, "NDF Concentration in Ration :  41.1%"));
}

TEST(RationAnalysisReport, NoFedFeedLeavesHeadersAndTotals)
{
    RationAnalysisFixture f;
    f.feedNothing();
    const std::string dump = f.render();
    EXPECT_EQ(TableRows(dump, 1),
              (Rows{R"t("Feed Name" | "Qty. Fed (kg/d)" | "NDF (kg/d)" | "peNDF (kg/d)" | "Forage (kg/d)")t",
                    R"t("Totals" | "9.50" | "3.90" | "2.75" | "8.00")t"}));
    // Without a fed name the name sample stays "Feed Name".
    EXPECT_EQ(TableWidths(dump, 1), WithRuleRoomText({900, 1500, 1000, 1200, 1300}));
    EXPECT_EQ(TableRows(dump, 2).size(), 2u);
    EXPECT_EQ(TableRows(dump, 3).size(), 2u);
    const Rows costs = TableRows(dump, 4);
    ASSERT_EQ(costs.size(), 3u);
    EXPECT_EQ(costs[2], R"t("Totals" | "" | "" | "$1.90" | "$190.07")t");
}

TEST(RationAnalysisReport, DecimalCommaAndAForeignCurrencyKeepDollarTotals)
{
    RationAnalysisFixture f;
    f.sim.EuropeSettings = 1;
    f.sim.Regional.currency.symbol = "\xE2\x82\xAC"; // the euro sign
    f.sim.Regional.currency.symbolBefore = false;
    f.start();
    const std::string dump = f.render();
    EXPECT_EQ(TableRows(dump, 1)[1], R"t("Corn Silage" | "8,00" | "3,60" | "2,70" | "8,00")t");
    EXPECT_TRUE(HasLine(dump, "Forage Concentration in Ration :  84,2%"));
    EXPECT_TRUE(HasLine(dump, "Percent Protein in Ration :  13,0%"));
    const Rows costs = TableRows(dump, 4);
    ASSERT_EQ(costs.size(), 5u);
    EXPECT_EQ(costs[1], R"t("Corn Silage" | "$45,50" | "8,0" | "$1,23" | "$123,40")t");
    // The totals take the rows' form, not the regional currency.
    EXPECT_EQ(costs[4], R"t("Totals" | "" | "" | "$1,90" | "$190,07")t");
}

TEST(RationAnalysisReport, ResultsOlderThanTheFeedsShowNotAvailable)
{
    RationAnalysisFixture f;
    // The last run knew three feeds; "Soybean Meal" (4) came later.
    Fill(f.group.NDF_x, {1, 3.6f, 1});
    Fill(f.group.pCHO_x, {1, 10.04f, 1});
    Fill(f.group.IndFeedCost_x, {1, 1.234f, 1});
    const std::string dump = f.render();
    EXPECT_EQ(TableRows(dump, 1)[2], R"t("Soybean Meal" | "1.50" | "N/A" | "0.05" | "0.00")t");
    EXPECT_EQ(TableRows(dump, 2)[3].substr(0, 31), R"t("Soybean Meal" | "N/A" | "21.1")t");
    EXPECT_EQ(TableRows(dump, 4)[2], R"t("Soybean Meal" | "$400.00" | "1.5" | "N/A" | "$66.67")t");
}

} // namespace
} // namespace zorv::testing
