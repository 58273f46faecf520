// The Nitrogen Excretion section on a fixed-pitch Letter page: 10800 twips
// between the margins, a character 10 twips per point wide (108 characters
// at 10 points).
#include "reports/sections/nitrogen_excretion_report.h"

#include "model/per_feed_test_support.h"
#include "requirement_sections_fixture.h"
#include "section_render_checks.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::Fill;
using testing::ParagraphSize;
using testing::RowTexts;
using testing::TextParagraphs;
using V = std::vector<std::string>;

// Three feeds: corn silage (purchased, fed 8 kg), a grass hay with the
// longest name (not fed) and soybean meal (home grown, fed 1.5 kg).
struct NitrogenFixture : testing::SectionFixture {
    // A fresh report under `units` with the section written for the group.
    void render(testing::Units units = {})
    {
        start(units);
        NitrogenExcretionReport(report, group);
    }
    NitrogenFixture()
    {
        for (const char* name : {"Corn Silage", "Grass Hay Late Cut Extra", "Soybean Meal"}) {
            auto feed = std::make_shared<FeedClass>();
            feed->FeedName = name;
            sim.FeedsCollection.add(name, feed);
        }
        group.QtyFed.add("Corn Silage", 8.0f);
        group.QtyFed.add("Grass Hay Late Cut Extra", 0.0f);
        group.QtyFed.add("Soybean Meal", 1.5f);
        Fill(group.N_Feed_x, {105.6f, 0, 72.3f});
        Fill(group.N_Feed_Fecal_x, {30.4f, 0, 9.5f});
        Fill(group.N_Feed_Absorbed_x, {75.2f, 0, 62.8f});
        Fill(group.Purchased_N_Feed_x, {105.6f, 0, 0});
        Fill(group.Purchased_N_Feed_Fecal_x, {30.4f, 0, 0});
        Fill(group.Purchased_N_Feed_Absorbed_x, {75.2f, 0, 0});
        group.N_Feed_Total = 177.9f;
        group.N_Feed_Fecal_Total = 39.9f;
        group.N_Feed_Absorbed_Total = 138.0f;
        group.Purchased_N_Feed_Total = 105.6f;
        group.Purchased_N_Feed_Fecal_Total = 30.4f;
        group.Purchased_N_Feed_Absorbed_Total = 75.2f;
        group.Bact_N_Total = 150.0f;
        group.Total_Absorbed_Bact_N = 120.0f;
        group.Total_Fecal_Bact_N = 30.0f;
        group.Total_BNA_N = 25.4f;
        group.Bact_Urinary_N_Excess = 3.6f;
        group.Scurf_N = 1.2f;
        group.Tissue_N = 14.7f;
        group.MFN_N = 33.3f;
        group.Maintenance_N = 49.2f;
        group.Maintenance_N_Retained = 10.9f;
        group.Pregnancy_N = 4.0f;
        group.Pregnancy_N_Retained = 2.0f;
        group.Metabolic_Pregnancy_Urinary_N = 2.0f;
        group.Lactation_N = 30.6f;
        group.Lactation_N_Retained = 20.0f;
        group.Metabolic_Lactation_Urinary_N = 10.6f;
        group.Growth_N = 9.0f;
        group.Growth_N_Retained = 5.0f;
        group.Metabolic_Growth_Urinary_N = 4.0f;
        group.Total_N = 92.8f;
        group.Total_N_Retained = 76.1f;
        group.Metabolic_Total_Urinary_N = 16.6f;
        group.ExcessMP_N = 7.5f;
        group.Total_Fecal_N = 80.0f;
        group.Total_Urinary_N = 60.0f;
        group.Total_N_Excretion = 140.0f;
    }
};

TEST(NitrogenExcretionReport, FeedInfluxListsFedFeedsWithTheirCollectionElements)
{
    NitrogenFixture f;
    f.render();
    const LaidOutTable& influx = f.table(1);
    // Two fed feeds: heading, "(g/d)", two feed rows, an empty row, totals.
    ASSERT_EQ(influx.rows, 6);
    EXPECT_EQ(influx.border, TableBorder::Grid);
    EXPECT_EQ(RowTexts(influx, 1), (V{"Feed Name", "Feed-N", "Fecal-N", "N-Utilized", "Purchased\r\nFeed-N",
                                      "Purchased\r\nFecal-N", "Purchased\r\nN-Utilized"}));
    // Row 2: an empty first cell and "(g/d)" over columns 2 to 7.
    EXPECT_EQ(RowTexts(influx, 2), (V{"", "(g/d)"}));
    EXPECT_EQ(influx.cells[8].columnSpan, 6);
    // 105.6 → 106, 30.4 → 30, 75.2 → 75; soybean meal is element 3 (the hay
    // between them is not fed): 72.3 → 72, 9.5 → 10 (a half goes up),
    // 62.8 → 63, and 0 in the purchased columns.
    EXPECT_EQ(RowTexts(influx, 3), (V{"Corn Silage", "106", "30", "75", "106", "30", "75"}));
    EXPECT_EQ(RowTexts(influx, 4), (V{"Soybean Meal", "72", "10", "63", "0", "0", "0"}));
    EXPECT_EQ(RowTexts(influx, 5), (V{"", "", "", "", "", "", ""}));
    EXPECT_EQ(RowTexts(influx, 6), (V{"Totals", "178", "40", "138", "106", "30", "75"}));
    for (const LaidOutCell& cell : influx.cells) {
        EXPECT_EQ(cell.alignment, CellAlignment::Center);
        EXPECT_EQ(cell.font.bold, cell.row == 1);
    }
    // Samples: the unfed hay's 24-character name + 5 blanks (29), then 11,
    // 12, 15, 16, 17 and 20 characters: 120 in all, over 108 at 10 points;
    // at 9 points 120 × 90 = 10800 fits. With 80 twips beside the texts of
    // each of the 7 columns the table is 560 twips beyond the margins: it
    // takes the room as a table whose text would wrap does, its columns
    // their widest texts and 120 twips, the room beyond them shared in
    // proportion to the widths asked for and the 80 twips.
    EXPECT_EQ(influx.columnWidths, (std::vector<int>{2215, 1064, 1188, 1560, 1504, 1538, 1729}));
}

TEST(NitrogenExcretionReport, NoFedFeedLeavesFourRowsWithTotals)
{
    NitrogenFixture f;
    f.group.QtyFed.at("Corn Silage") = 0;
    f.group.QtyFed.at("Soybean Meal") = 0;
    f.render();
    const LaidOutTable& influx = f.table(1);
    ASSERT_EQ(influx.rows, 4);
    EXPECT_EQ(RowTexts(influx, 4), (V{"Totals", "178", "40", "138", "106", "30", "75"}));
}

TEST(NitrogenExcretionReport, RequirementBacterialAndExcretionTables)
{
    NitrogenFixture f;
    f.render();
    const LaidOutTable& req = f.table(2);
    ASSERT_EQ(req.rows, 14);
    EXPECT_EQ(RowTexts(req, 1), (V{"", "", "Metabolizable", "Net", "Urinary"}));
    // Scurf 1.2 → 1, tissue 14.7 → 15, metabolic fecal 33.3 → 33, each as
    // metabolizable and as net nitrogen.
    EXPECT_EQ(RowTexts(req, 3), (V{"Maintenance", "Scurf", "1", "1", ""}));
    EXPECT_EQ(RowTexts(req, 4), (V{"", "Tissue", "15", "15", ""}));
    EXPECT_EQ(RowTexts(req, 5), (V{"", "Metabolic Fecal", "33", "33", ""}));
    EXPECT_EQ(RowTexts(req, 6), (V{"", "Total", "49", "11", "0"}));
    EXPECT_EQ(RowTexts(req, 7), (V{"", "", "", "", ""}));
    EXPECT_EQ(RowTexts(req, 8), (V{"Pregnancy", "", "4", "2", "2"}));
    EXPECT_EQ(RowTexts(req, 10), (V{"Lactation", "True Protein (NPN not included)", "31", "20", "11"}));
    EXPECT_EQ(RowTexts(req, 12), (V{"Growth", "", "9", "5", "4"}));
    EXPECT_EQ(RowTexts(req, 14), (V{"Total", "", "93", "76", "17"}));
    // Column 1 and row 1 bold, column 2 in the label emphasis.
    for (const LaidOutCell& cell : req.cells) {
        EXPECT_EQ(cell.font.bold, cell.column == 1 || cell.row == 1) << cell.row << "," << cell.column;
        EXPECT_EQ(cell.font.italic, cell.column == 2) << cell.row << "," << cell.column;
    }
    // Samples 21, 41, 23, 13 and 17 characters: 115 > 108, so 9 points.
    EXPECT_EQ(req.columnWidths, testing::WithRuleRoom({1890, 3690, 2070, 1170, 1530}));

    // The bacterial flow: utilized after absorption 120 - 25.4 = 94.6 → 95.
    const LaidOutTable& bact = f.table(3);
    EXPECT_EQ(bact.border, TableBorder::None);
    EXPECT_EQ(RowTexts(bact, 1),
              (V{"Total Bacterial Nitrogen :  150 (g/d)", "Bacterial Nucleic Acids (Urinary) :  25 (g/d)"}));
    EXPECT_EQ(RowTexts(bact, 2), (V{"Total Absorbed Bacterial Nitrogen :  120 (g/d)",
                                    "Bacterial Excess Nitrogen (Urinary) :  4 (g/d)"}));
    EXPECT_EQ(RowTexts(bact, 3), (V{"Bacterial Nitrogen Utilized (Post-Absorption) :  95 (g/d)",
                                    "Fecal Bacterial Nitrogen :  30 (g/d)"}));
    // Its heading and samples keep the 9 points the requirements table left:
    // 210 blanks fit at 5 points (10500).
    EXPECT_EQ(ParagraphSize(f.doc.laidOut(), "Bacterial Nitrogen Flow"), 9.0f);
    EXPECT_EQ(bact.columnWidths, (std::vector<int>{5500, 5000}));

    const LaidOutTable& bySource = f.table(4);
    EXPECT_EQ(bySource.border, TableBorder::Box);
    EXPECT_EQ(RowTexts(bySource, 1), (V{"", "Fecal (g/d)", "", "", "Urinary (g/d)"}));
    EXPECT_EQ(RowTexts(bySource, 2), (V{"Feed", "40", "", "Bacterial Excess Nitrogen", "4"}));
    EXPECT_EQ(RowTexts(bySource, 3), (V{"Bacterial", "30", "", "Bacterial Nucleic Acids", "25"}));
    EXPECT_EQ(RowTexts(bySource, 4), (V{"Metabolic Fecal Nitrogen", "33", "", "Met. to Net Supply", "17"}));
    EXPECT_EQ(RowTexts(bySource, 5), (V{"", "", "", "Tissue Turnover (Maintenance)", "15"}));
    EXPECT_EQ(RowTexts(bySource, 6), (V{"", "", "", "Excess MP Nitrogen", "8"}));
    EXPECT_EQ(RowTexts(bySource, 8), (V{"Total", "80", "", "Total", "60"}));
    EXPECT_GE(bySource.rowHeights[0], 325);
    for (const LaidOutCell& cell : bySource.cells) {
        EXPECT_EQ(cell.font.bold, cell.row == 1);
        EXPECT_EQ(cell.font.italic, cell.row > 1 && (cell.column == 1 || cell.column == 4));
    }
    // Back at 10 points: samples 34, 21, 10, 39 and 28 characters (132) → 8
    // points: 10560 twips, 10960 with 80 beside the texts of each column,
    // beyond the margins: the table takes the room as one whose text would
    // wrap does (the empty middle column needs nothing).
    EXPECT_EQ(bySource.columnWidths, (std::vector<int>{3348, 1342, 411, 3934, 1763}));

    const LaidOutTable& total = f.table(5);
    EXPECT_EQ(total.border, TableBorder::None);
    EXPECT_EQ(RowTexts(total, 1), (V{"Fecal", "80 (g/d)"}));
    EXPECT_EQ(RowTexts(total, 2), (V{"Urinary", "60 (g/d)"}));
    EXPECT_EQ(RowTexts(total, 3), (V{"", ""}));
    EXPECT_EQ(RowTexts(total, 4), (V{"Total", "140 (g/d)"}));
}

TEST(NitrogenExcretionReport, HeadingsAndPercentages)
{
    NitrogenFixture f;
    f.render();
    // Distribution over N_Feed_Total 177.9: 80 → 44.97, 60 → 33.73,
    // 140 → 78.70, 20 → 11.24, 5 → 2.81, 2 → 1.12, 10.9 → 6.13.
    // Digestibility: 138 / 177.9 = 77.57 %; purchased 75.2 / 105.6 = 71.21 %;
    // home grown (138 - 75.2) / (177.9 - 105.6) = 62.8 / 72.3 = 86.86 %.
    EXPECT_EQ(
        TextParagraphs(f.doc.laidOut()),
        (V{"Nitrogen Excretion\r\n\r\n", "Feed Nitrogen Influx", "Animal Nitrogen Requirements",
           "Bacterial Nitrogen Flow", "Nitrogen Excretion", "Total Nitrogen Excretion",
           "Nitrogen Distribution (% of Total Nitrogen Intake)", "Fecal :  45.0%\r\n", "Urine :  33.7%\r\n",
           "Manure :  78.7%\r\n", "Milk :  11.2%\r\n", "Growth :  2.8%\r\n", "Pregnancy :  1.1%\r\n",
           "Maintenance :  6.1%\r\n", "Digestibility of Nitrogen", "Total Ration Nitrogen :  77.6%\r\n",
           "Purchased Nitrogen :  71.2%\r\n", "Home Grown Nitrogen :  86.9%\r\n"}));
    // The section ends with a paragraph of four line breaks, at the body size.
    EXPECT_EQ(f.doc.laidOut().paragraphs.back().text, "\r\n\r\n\r\n\r\n");
    EXPECT_EQ(f.doc.fontSize(), 10);
    EXPECT_FALSE(f.doc.bold());
}

struct DigestibilityCase {
    const char* name;
    float feedTotal, absorbedTotal, purchasedTotal, purchasedAbsorbed;
    const char* total;
    const char* purchased;
    const char* homeGrown;
    const char* fecal;
};

TEST(NitrogenExcretionReport, ZeroDenominatorsPrintZeroPercent)
{
    const DigestibilityCase cases[] = {
        // Purchased only: home grown 0 / 0 → "0.0%".
        {"purchased only", 177.9f, 138.0f, 177.9f, 138.0f, "77.6%", "77.6%", "0.0%", "45.0%"},
        // Home grown only: purchased 0 / 0 → "0.0%"; home grown 138 / 177.9.
        {"home grown only", 177.9f, 138.0f, 0, 0, "77.6%", "0.0%", "77.6%", "45.0%"},
        // No nitrogen fed: every percentage "0.0%" and nothing divided.
        {"no nitrogen", 0, 0, 0, 0, "0.0%", "0.0%", "0.0%", "0.0%"},
    };
    for (const DigestibilityCase& c : cases) {
        NitrogenFixture f;
        f.group.N_Feed_Total = c.feedTotal;
        f.group.N_Feed_Absorbed_Total = c.absorbedTotal;
        f.group.Purchased_N_Feed_Total = c.purchasedTotal;
        f.group.Purchased_N_Feed_Absorbed_Total = c.purchasedAbsorbed;
        f.render();
        const V p = TextParagraphs(f.doc.laidOut());
        EXPECT_EQ(p[7], std::string("Fecal :  ") + c.fecal + "\r\n") << c.name;
        EXPECT_EQ(p[15], std::string("Total Ration Nitrogen :  ") + c.total + "\r\n") << c.name;
        EXPECT_EQ(p[16], std::string("Purchased Nitrogen :  ") + c.purchased + "\r\n") << c.name;
        EXPECT_EQ(p[17], std::string("Home Grown Nitrogen :  ") + c.homeGrown + "\r\n") << c.name;
    }
}

TEST(NitrogenExcretionReport, DecimalCommaChangesOnlyThePercentages)
{
    NitrogenFixture plain;
    plain.render();
    NitrogenFixture comma;
    comma.render({true, true, true});
    EXPECT_EQ(TextParagraphs(comma.doc.laidOut())[7], "Fecal :  45,0%\r\n");
    EXPECT_EQ(TextParagraphs(comma.doc.laidOut())[15], "Total Ration Nitrogen :  77,6%\r\n");
    // Whole grams have no decimals to change.
    EXPECT_EQ(RowTexts(comma.table(1), 3), RowTexts(plain.table(1), 3));
}

TEST(NitrogenExcretionReport, UnitSettingsChangeNothing)
{
    NitrogenFixture reference;
    reference.render();
    for (const bool metric : {false, true})
        for (const bool mcal : {false, true})
            for (const bool dryMatter : {false, true}) {
                NitrogenFixture f;
                f.sim.DryMatterBasis = dryMatter;
                f.render({metric, mcal, false});
                EXPECT_EQ(f.dump(), reference.dump()) << metric << mcal << dryMatter;
            }
}

TEST(NitrogenExcretionReport, EmptyFeedsCollectionStillPrints)
{
    testing::SectionFixture f;
    NitrogenExcretionReport(f.report, f.group);
    const LaidOutTable& influx = f.table(1);
    EXPECT_EQ(influx.rows, 4);
    EXPECT_EQ(RowTexts(influx, 4), (V{"Totals", "0", "0", "0", "0", "0", "0"}));
    // The name column is asked for as wide as five blanks (500 twips), too
    // narrow for "Totals" (600): the table takes the 10800 twips between the
    // margins instead, each column as wide as its widest text with 120 beside
    // it ("Totals" 720; "Feed-N" 720, "Fecal-N" 820, "N-Utilized" 1120,
    // "Purchased" 1020 twice, "N-Utilized" 1120: 6540), the 4260 beyond them
    // shared in proportion to the widths asked for with the 80 twips beside
    // each text (580 of 10160): 720 + 243.
    EXPECT_EQ(influx.columnWidths[0], 963);
}

} // namespace
} // namespace zorv
