/*
 * Checks the Ration Degradation and Passage section, which prints one row per fed feed in sixteen
 * tables, then fixed lines and stored totals. kAmountTables lists the whole-number tables with
 * their result fields. The fixture walks that list to give every column a distinct value, and
 * AmountTablesReadEachFieldAtTheFeedsPlace walks it again in the same order to predict each
 * printed cell. Other tests cover headings and spans, the order of the sub-headings, a ration with
 * no fed feed, the unit and decimal-comma settings, and results stored for fewer feeds than the
 * collection holds.
 */
#include "reports/sections/ration_degradation_report.h"

#include "ration_section_fixture.h"

#include <gtest/gtest.h>

#include <tuple>

namespace zorv::testing {
namespace {

using Rows = std::vector<std::string>;
using R = AnimalGroupResults;
using Field = SingleArray R::*;
using Total = float R::*;

// The whole-number tables of the section in the order they print (table
// numbers of the dump), each with its fields in column order and the stored
// totals of its Totals row.
struct AmountTable {
    // The table's number as counted in the dump from 1, the index that TableRows takes.
    int number;
    // Result fields in the order of the columns after Feed Name.
    std::vector<Field> fields;
    // Stored totals of the Totals row in column order. When this is empty the table has no Totals
    // row, only header rows and feed rows.
    std::vector<Total> totals;
};

// Tables 1, 2 and 5 (decimal rates and yields), 7 (the fixed composition) and 13 (the Fecal-CHO
// and indigestible DM pair) are left out and checked by their own expectations. Only tables 3, 4,
// 6 and 8 carry totals.
const std::vector<AmountTable> kAmountTables{
    {3,
     {&R::RDCA_x, &R::RDCB1_x, &R::RDCB2_x, &R::RDPA_x, &R::RDPB1_x, &R::RDPB2_x, &R::RDPB3_x, &R::RDPEP_x},
     {&R::TotalRDCA, &R::TotalRDCB1, &R::TotalRDCB2, &R::TotalRDPA, &R::TotalRDPB1, &R::TotalRDPB2, &R::TotalRDPB3,
      &R::TotalRDPEP}},
    {4,
     {&R::RECA_x, &R::RECB1_x, &R::RECB2_x, &R::RECC_x, &R::REPB1_x, &R::REPB2_x, &R::REPB3_x, &R::REPC_x},
     {&R::TotalRECA, &R::TotalRECB1, &R::TotalRECB2, &R::TotalRECC, &R::TotalREPB1, &R::TotalREPB2, &R::TotalREPB3,
      &R::TotalREPC}},
    {6,
     {&R::NFCBACT_x, &R::NFCBACT_N_x, &R::FCBACT_x, &R::FCBACT_N_x, &R::BACT_x, &R::BACT_N_x, &R::PEPUP_x,
      &R::PEPUP_N_x},
     {&R::Total_NFCBACT, &R::Total_NFCBACT_N, &R::Total_FCBACT, &R::Total_FCBACT_N, &R::Total_BACT, &R::Total_BACT_N,
      &R::Total_PEPUP, &R::Total_PEPUP_N}},
    {8,
     {&R::REBTP_x, &R::REBCW_x, &R::REBNA_x, &R::REBCHO_x, &R::REBFAT_x, &R::REBASH_x},
     {&R::TotalREBTP, &R::TotalREBCW, &R::TotalREBNA, &R::TotalREBCHO, &R::TotalREBFAT, &R::TotalREBASH}},
    {9, {&R::DIGPB1_x, &R::DIGPB2_x, &R::DIGPB3_x, &R::DIGFP_x, &R::DIGBTP_x, &R::DIGBNA_x, &R::DIGP_x}, {}},
    {10, {&R::DIGFC_x, &R::DIGBC_x, &R::DIGC_x, &R::DIGFF_x, &R::DIGBF_x, &R::DIGF_x}, {}},
    {11,
     {&R::FEPB3_x, &R::FEPC_x, &R::FEFP_x, &R::FECB1_x, &R::FECB2_x, &R::FECC_x, &R::FEFC_x, &R::FEFA_x, &R::FEFF_x},
     {}},
    {12, {&R::FEBCW_x, &R::FEBCP_x, &R::FEBC_x, &R::FEBF_x, &R::FEBASH_x, &R::FEBACT_x}, {}},
    {14, {&R::FEENGP_x, &R::FEENGF_x, &R::FEENGA_x}, {}},
    {15, {&R::FEPROT_x, &R::FECHO_x, &R::FEFAT_x, &R::FEASH_x, &R::FETOTAL_x}, {}},
    {16, {&R::MP_x}, {}},
};

struct DegradationFixture : RationSectionFixture {
    DegradationFixture() : RationSectionFixture(RationDegradationReport)
    {
        // CHO_B2 is a feed property: the unadjusted rate in table 1's second column. The adjusted
        // rate comes from the group's Kd_Adj_x.
        feed("Corn Silage").CHO_B2 = 6.5f;
        feed("Soybean Meal").CHO_B2 = 11.25f;
        group.pH = 6.2f;
        group.relY = 0.955f;
        // The first value of Values lands in the Corn Silage row and the second in the Soybean
        // Meal row, as table 1's expected rows show.
        Values(group.Yld_x, 0.9f, 1.1f);
        Values(group.Yld_Adj_x, 0.85f, 1.05f);
        Values(group.Kd_Adj_x, 5.525f, 11.8f);
        // Passage rates are stored as fractions: 0.05 prints 5.00 %/hr and 0.0625 prints 6.25.
        group.KpForage = 0.05f;
        group.KpConc = 0.0625f;
        Values(group.Adj_Fact_x, 1.0f, 0.8f);
        Values(group.Kp_x, 0.05f, 0.0725f);
        // These show rounding to two decimals (0.425 to 0.43) and, for RATIO, to one (0.26 to
        // 0.3). perIMP 11.004 prints 11.00.
        group.YG_FC = 0.4f;
        group.YG_NFC = 0.425f;
        group.RATIO = 0.26f;
        group.perIMP = 11.004f;
        Values(group.Y_CA_x, 0.2f, 0.3f);
        Values(group.Y_CB1_x, 0.25f, 0.35f);
        Values(group.Y_CB2_x, 0.125f, 0.5f);
        // Column k of the whole-number tables, counted over all of them:
        // feed 2 holds 100 k + 12.6 (prints 100 k + 13), feed 4 holds
        // -100 k - 3.2 (prints -(100 k + 3)); total j holds 1000 j + 0.4.
        int k = 0;
        // k numbers the columns across all listed tables and j numbers the totals across all
        // Totals rows. Both run on from table to table, so no two columns share a value. Table 4's
        // first column, for example, has k = 8 and holds 812.6 for Corn Silage, which prints 813.
        int j = 0;
        for (const AmountTable& table : kAmountTables) {
            for (Field field : table.fields) {
                if (field == &R::FECHO_x)
                    continue; // shared by tables 13 and 15, filled with table 15's value
                Values(group.*field, 100.0f * k + 12.6f, -100.0f * k - 3.2f);
                ++k;
            }
            // Table 3's totals take j = 0 to 7, so table 4's first total (j = 8) holds 8000.4 and
            // prints 8000.
            for (Total total : table.totals)
                group.*total = 1000.0f * j++ + 0.4f;
        }
        // FECHO_x takes the k = 0 values, so it prints 13 and -3 both in table 13 and in table 15.
        Values(group.FECHO_x, 12.6f, -3.2f);
        // IDM_x is table 13's second column: 2500.4 prints 2500 and 0.4 prints 0.
        Values(group.IDM_x, 2500.4f, 0.4f);
        // Stored totals for the closing lines; each has a fraction that shows its rounding to a
        // whole number.
        group.RationBactYd = 1500.5f;
        group.TotalFEBCP = 80.4f;
        group.TotalIDM = 2600.6f;
        group.FFA_FecalOutput = 3200.2f;
        group.TotalDietMP = 1800.5f;
    }
};

TEST(RationDegradationReport, RatesAndPassageOfTheFedFeeds)
{
    DegradationFixture f;
    const std::string dump = f.render();
    const auto lines = TextLines(dump);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "\"Ration Degradation and Passage\"");
    EXPECT_EQ(lines[1], "\"Carbohydrate B2 Fraction Degradation Rate Adjustment\"");
    EXPECT_TRUE(HasLine(dump, "Rumen pH :  6.2"));
    // 0.955 rounds to two decimals as 0.96.
    EXPECT_TRUE(HasLine(dump, "Relative Yield Adjustment :  0.96"));
    EXPECT_EQ(TableRows(dump, 1),
              (Rows{R"t("Feed Name" | "CHO-B2 Rate (%/hr)" | "Yield" | "Adjusted Yield" | "Adjusted CHO-B2 Rate (%/hr)")t",
                    R"t("Corn Silage" | "6.50" | "0.90" | "0.85" | "5.53")t",
                    R"t("Soybean Meal" | "11.25" | "1.10" | "1.05" | "11.80")t"}));
    // No width fit: the longest name of the collection, "Barley Grain,
    // Rolled" (20, not fed) + 8, then 14, 8, 12 and 18 characters.
    EXPECT_EQ(TableWidths(dump, 1), WithRuleRoomText({2800, 1400, 800, 1200, 1800}));

    // Passage rates are fractions per hour shown as %/hr.
    EXPECT_TRUE(HasLine(dump, "Forage Passage Rate :  5.00 %/hr"));
    EXPECT_TRUE(HasLine(dump, "Concentrate Passage Rate :  6.25 %/hr"));
    EXPECT_EQ(TableRows(dump, 2), (Rows{R"t("Feed Name" | "Adjustment Factor" | "Passage Rate (%/hr)")t",
                                        R"t("Corn Silage" | "1.00" | "5.00")t",
                                        R"t("Soybean Meal" | "0.80" | "7.25")t"}));
    // The name column keeps table 1's 2800 twips.
    EXPECT_EQ(TableWidths(dump, 2), WithRuleRoomText({2800, 2000, 2200}));
}

TEST(RationDegradationReport, AmountTablesReadEachFieldAtTheFeedsPlace)
{
    DegradationFixture f;
    const std::string dump = f.render();
    int k = 0;
    int j = 0;
    for (const AmountTable& table : kAmountTables) {
        const Rows rows = TableRows(dump, table.number);
        // Only the MP table has a single header row. Every other listed table has a spanned
        // heading row over a sub-heading row.
        const int headerRows = table.number == 16 ? 1 : 2;
        // Header rows, the two fed feeds, and a Totals row only where the table lists stored
        // totals.
        ASSERT_EQ(rows.size(), headerRows + 2 + (table.totals.empty() ? 0u : 1u)) << "table " << table.number;
        // The rows straight after the headers are Corn Silage, then Soybean Meal.
        const auto second = Cells(rows[headerRows]);
        const auto fourth = Cells(rows[headerRows + 1]);
        // One cell per field plus the name cell. A missing or extra column stops the check of this
        // table here.
        ASSERT_EQ(second.size(), table.fields.size() + 1) << "table " << table.number;
        EXPECT_EQ(second[0], "Corn Silage");
        EXPECT_EQ(fourth[0], "Soybean Meal");
        for (std::size_t c = 0; c < table.fields.size(); ++c) {
            // The fixture gave FECHO_x no k of its own, so it is skipped here too to keep k in
            // step.
            if (table.fields[c] == &R::FECHO_x) {
                EXPECT_EQ(second[c + 1], "13");
                EXPECT_EQ(fourth[c + 1], "-3");
                continue;
            }
            // k must advance exactly as in the fixture, table by table and field by field. If it
            // drifts, every later expectation belongs to another column.
            EXPECT_EQ(second[c + 1], std::to_string(100 * k + 13)) << "table " << table.number << " column " << c + 2;
            EXPECT_EQ(fourth[c + 1], std::to_string(-100 * k - 3)) << "table " << table.number << " column " << c + 2;
            ++k;
        }
        if (table.totals.empty())
            continue;
        const auto totals = Cells(rows.back());
        EXPECT_EQ(totals[0], "Totals");
        // j carries on from table to table as in the fixture. The 0.4 of each stored total rounds
        // away, so total j prints 1000 j.
        for (std::size_t c = 0; c < table.totals.size(); ++c, ++j)
            EXPECT_EQ(totals[c + 1], std::to_string(1000 * j)) << "table " << table.number << " total " << c + 2;
    }
}

TEST(RationDegradationReport, HeadingsSpansAndFixedTexts)
{
    DegradationFixture f;
    const std::string dump = f.render();
    EXPECT_EQ(TableRows(dump, 3)[0], R"t("Feed Name" | "Carbohydrate Fractions (g/d)" {span 3} | - | - | )t"
                                     R"t("Protein Fractions (g/d)" {span 5} | - | - | - | -)t");
    // Degradation samples: 26 + 12 + 12 + 10 + 4 × 12 + 12 = 120 characters,
    // which fit at 9 points (10800 twips); the third heading sample is 10.
    // With 80 twips beside the texts of each column the table is 720 twips
    // wider than the room: it takes the room as one whose text would wrap,
    // each column its widest text and 120 twips, the rest shared in
    // proportion to 2420, 1160 and 980.
    EXPECT_EQ(TableWidths(dump, 3), "2372,861,1041,954,1041,1041,1041,1041,1401");
    EXPECT_EQ(TableRows(dump, 3)[1], R"t("" | "A" | "B1" | "B2" | "A" | "B1" | "B2" | "B3" | "Peptides")t");
    EXPECT_EQ(TableRows(dump, 4)[0], R"t("Feed Name" | "Carbohydrate Fractions (g/d)" {span 4} | - | - | - | )t"
                                     R"t("Protein Fractions (g/d)" {span 4} | - | - | -)t");
    EXPECT_EQ(TableRows(dump, 5)[0], R"t("Feed Name" | "CHO-A Yield" | "CHO-B1 Yield" | "CHO-B2 Yield")t");
    EXPECT_EQ(TableRows(dump, 5)[1], R"t("Corn Silage" | "0.20" | "0.25" | "0.13")t");
    // The yield table's widths are its own width texts (28, 10, 10, 10), not
    // the samples of its width fit.
    EXPECT_EQ(TableWidths(dump, 5), WithRuleRoomText({2800, 1000, 1000, 1000}));
    // The bacterial yield fit starts at 10 points: 26 + 8 × 14 = 138
    // characters fit at 7 points.
    EXPECT_EQ(TableWidths(dump, 6), WithRuleRoomText({1820, 980, 980, 980, 980, 980, 980, 980, 980}));
    EXPECT_EQ(TableRows(dump, 6)[0], R"t("Feed Name" | "Bacterial Yield Fractions (g Microbial DM)" {span 8} | - | - | )t"
                                     R"t(- | - | - | - | -)t");
    // The fixture sets none of table 7's values. The table keeps its two rows when no feed is fed,
    // and it keeps its points under the decimal comma.
    EXPECT_EQ(TableRows(dump, 7), (Rows{R"t("CHO-A" | "CHO-B1" | "CHO-B2" | "CHO-C" | "PRT-A" | "PRT-B1" | )t"
                                        R"t("PRT-B2" | "PRT-B3" | "PRT-C")t",
                                        R"t("0.1688" | "0.0422" | "0" | "0" | "0.0938" | "0.3750" | "0" | "0" | )t"
                                        R"t("0.1563")t"}));
    // A \n in a heading text breaks it over two lines within one cell.
    EXPECT_EQ(TableRows(dump, 8)[1], R"t("" | "True\nProtein" | "Cell\nWall" | "Nucleic\nAcids" | "CHO" | "Fat" | )t"
                                     R"t("Ash")t");
    // In table 9, Feed spans four columns and Microbial two. Total has no span, and its
    // sub-heading cell is empty.
    EXPECT_EQ(TableRows(dump, 9)[0], R"t("Feed Name" | "Feed (g/d)" {span 4} | - | - | - | "Microbial (g/d)" {span 2} | )t"
                                     R"t(- | "Total")t");
    EXPECT_EQ(TableRows(dump, 9)[1], R"t("" | "B1" | "B2" | "B3" | "Feed" | "TP" | "NA" | "")t");
    EXPECT_EQ(TableRows(dump, 11)[0], R"t("Feed Name" | "Protein Fractions (g/d)" {span 3} | - | - | )t"
                                      R"t("Carbohydrate Fractions (g/d)" {span 4} | - | - | - | )t"
                                      R"t("Other Fractions (g/d)" {span 2} | -)t");
    // Table 13 pairs FECHO_x and IDM_x: 13 and 2500 for Corn Silage, -3 and 0 for Soybean Meal.
    EXPECT_EQ(TableRows(dump, 13), (Rows{R"t("Feed Name" | "Fecal-CHO (g/d)" | "Indig. DM (g/d)")t",
                                         R"t("Corn Silage" | "13" | "2500")t", R"t("Soybean Meal" | "-3" | "0")t"}));
    EXPECT_EQ(TableRows(dump, 16)[0], R"t("Feed Name" | "Metabolizable Protein (g/d)")t");

    // The KM figures are not fixture values; the decimal-comma test shows that they keep their
    // point.
    EXPECT_TRUE(HasLine(dump, "Maintenance Rate of FC Bacteria (KM-FC) :  0.05 g FC/g Bacteria / h"));
    EXPECT_TRUE(HasLine(dump, "Maintenance Rate of NFC Bacteria (KM-NFC) :  0.15 g NFC/g Bacteria / h"));
    EXPECT_TRUE(HasLine(dump, "Theoretical Maximum Yield of FC Bacteria (YG-FC) :  0.40"));
    EXPECT_TRUE(HasLine(dump, "Theoretical Maximum Yield of NFC Bacteria (YG-NFC) :  0.43"));
    EXPECT_TRUE(HasLine(dump, "Peptides / (Peptides+NFC) :  0.3"));
    EXPECT_TRUE(HasLine(dump, "% Improvement in NFC Digestion :  11.00 (due to peptides)"));
    EXPECT_TRUE(HasLine(dump, "Fraction of Microbial Composition Composed of Fraction X :"));
    // Total lines print the stored totals, rounded to whole numbers.
    EXPECT_TRUE(HasLine(dump, "Ration Bacterial Yield :  1501 (g/d)"));
    EXPECT_TRUE(HasLine(dump, "Total Fecal Bacterial Cell Wall Protein :  80 (g/d)"));
    EXPECT_TRUE(HasLine(dump, "Total Indigestible Dry Matter in Ration :  2601 (g/d)"));
    EXPECT_TRUE(HasLine(dump, "Total Fecal Output :  3200 (g/d)"));
    const auto all = TextLines(dump);
    // TotalDietMP 1800.5 rounds up to 1801, and its line is the last text of the section.
    EXPECT_EQ(all.back(), "\"Total Dietary Metabolizable Protein :  1801 (g/d)\"");
}

TEST(RationDegradationReport, SubHeadingsInOrder)
{
    DegradationFixture f;
    const std::string dump = f.render();
    const std::vector<std::string> headings{
        "Carbohydrate B2 Fraction Degradation Rate Adjustment",
        "Passage Rates",
        "Carbohydrate and Protein Ruminal Degradation",
        "Carbohydrate and Protein Ruminal Escape",
        "Microbial Yields",
        "Ruminal Escape of Bacterial Fractions",
        "Intestinally Digested Protein",
        "Intestinally Digested Carbohydrate and Fat",
        "Feed Contributions to Fecal Output",
        "Microbial Contributions to Fecal Output",
        "Indigestible Dry Matter Determination",
        "Endogenous Fecal Components",
        "Fecal Output",
        "Metabolizable Protein",
    };
    // next advances only when a line matches the next heading, so the headings must come in this
    // order, with any lines between them. A missing or misplaced heading leaves next short of the
    // count.
    std::size_t next = 0;
    for (const std::string& line : TextLines(dump))
        if (next < headings.size() && line == "\"" + headings[next] + "\"")
            ++next;
    EXPECT_EQ(next, headings.size());
}

TEST(RationDegradationReport, NoFedFeedLeavesHeaderAndTotalsRows)
{
    DegradationFixture f;
    f.feedNothing();
    const std::string dump = f.render();
    // Tables 1, 2, 5, 13, 16 have one header row; 7 is the fixed composition.
    const std::vector<std::pair<int, std::size_t>> rows{{1, 1},  {2, 1},  {3, 3},  {4, 3},  {5, 1},  {6, 3},
                                                        {7, 2},  {8, 3},  {9, 2},  {10, 2}, {11, 2}, {12, 2},
                                                        {13, 1}, {14, 2}, {15, 2}, {16, 1}};
    // Tables with stored totals keep their two header rows and the Totals row (3). Table 7 keeps
    // its fixed two rows.
    for (const auto& [table, count] : rows)
        EXPECT_EQ(TableRows(dump, table).size(), count) << "table " << table;
    // The stored total still prints with no fed feed.
    EXPECT_TRUE(HasLine(dump, "Total Fecal Output :  3200 (g/d)"));
}

TEST(RationDegradationReport, UnitSwitchesChangeNothing)
{
    DegradationFixture metric;
    const std::string expected = metric.render();
    // Each tuple changes the metric, calorie or level-one setting from the fixture's own. Every
    // dump must equal the unchanged one, so nothing in the section depends on these settings.
    for (const auto& [isMetric, calories, levelOne] :
         {std::tuple{false, true, false}, std::tuple{true, false, false}, std::tuple{false, false, true}}) {
        DegradationFixture f;
        f.sim.Metric = isMetric;
        f.sim.CalorieUnits = calories;
        f.sim.LevelOne = levelOne;
        f.start();
        EXPECT_EQ(f.render(), expected);
    }
}

TEST(RationDegradationReport, DecimalCommaLeavesFixedTextsAlone)
{
    DegradationFixture f;
    f.sim.EuropeSettings = 1;
    f.start();
    const std::string dump = f.render();
    EXPECT_TRUE(HasLine(dump, "Rumen pH :  6,2"));
    EXPECT_TRUE(HasLine(dump, "Forage Passage Rate :  5,00 %/hr"));
    EXPECT_TRUE(HasLine(dump, "% Improvement in NFC Digestion :  11,00 (due to peptides)"));
    // The KM line and table 7 keep their points while figures from the group take the comma.
    EXPECT_TRUE(HasLine(dump, "Maintenance Rate of FC Bacteria (KM-FC) :  0.05 g FC/g Bacteria / h"));
    EXPECT_EQ(Cells(TableRows(dump, 7)[1])[0], "0.1688");
    EXPECT_EQ(TableRows(dump, 1)[1], R"t("Corn Silage" | "6,50" | "0,90" | "0,85" | "5,53")t");
    // Whole numbers, as text and as number cells, have no separator.
    EXPECT_EQ(Cells(TableRows(dump, 3)[2])[1], "13");
    // Table 9's first column has k = 30, after the 8 + 8 + 8 + 6 columns of tables 3, 4, 6 and 8.
    // Its 3012.6 for Corn Silage prints 3013, with no separator.
    EXPECT_EQ(Cells(TableRows(dump, 9)[2])[1], std::to_string(100 * 30 + 13));
}

TEST(RationDegradationReport, ResultsOlderThanTheFeedsShowNotAvailable)
{
    DegradationFixture f;
    // Each Fill stores three values, so Soybean Meal has no value in that array, while Corn Silage
    // keeps 12.6.
    Fill(f.group.RDCA_x, {1, 12.6f, 1});
    Fill(f.group.DIGPB1_x, {1, 12.6f, 1});
    Fill(f.group.Kp_x, {1, 0.05f, 1});
    const std::string dump = f.render();
    EXPECT_EQ(Cells(TableRows(dump, 3)[3])[1], "N/A");
    EXPECT_EQ(Cells(TableRows(dump, 9)[3])[1], "N/A");
    // Only the cut-short field shows N/A: Soybean Meal's adjustment factor still prints 0.80.
    EXPECT_EQ(TableRows(dump, 2)[2], R"t("Soybean Meal" | "0.80" | "N/A")t");
}

} // namespace
} // namespace zorv::testing
