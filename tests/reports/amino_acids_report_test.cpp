// The Amino Acid Supply and Requirements section on the fixed-pitch page: at
// 8 points (the tables' size at a 10-point body) a character is 80 twips wide.
#include "reports/sections/amino_acids_report.h"

#include "requirement_sections_fixture.h"

#include <gtest/gtest.h>

namespace zorv::testing {

using namespace sections;
namespace {

struct AminoAcidRow {
    float supplied; // AAA_x
    float required; // AAReq_x
};

// Methionine to Tryptophan: supplied and required amounts, g/d.
constexpr AminoAcidRow kRows[10] = {
    {45.6f, 50.0f}, {50.0f, 50.0f}, {25.0f, 50.0f}, {60.3f, 40.2f}, {12.0f, 0.0f},
    {0.0f, 12.0f},  {0.0f, 0.0f},   {30.0f, 20.0f}, {40.0f, 40.0f}, {10.0f, 10.0f},
};

void FillResults(AnimalGroupClass& g)
{
    for (SingleArray* a : {&g.REBAA_x, &g.DIGBAA_x, &g.REFAA_x, &g.DIGFAA_x, &g.REAA_x, &g.AAA_x, &g.MPAA_x,
                           &g.PPAA_x, &g.LPAA_x, &g.GPAA_x, &g.AAReq_x})
        a->reset(0, 10);
    for (int i = 0; i < 10; ++i) {
        g.REBAA_x(i) = 10.0f + i;
        g.DIGBAA_x(i) = 8.0f + i;
        g.REFAA_x(i) = 20.0f + i;
        g.DIGFAA_x(i) = 15.0f + i;
        g.REAA_x(i) = 100.0f + i; // escape: differs from the absorbed supply
        g.AAA_x(i) = kRows[i].supplied;
        g.MPAA_x(i) = 5.0f;
        g.PPAA_x(i) = 0.0f;
        g.LPAA_x(i) = 12.4f;
        g.GPAA_x(i) = 3.5f;
        g.AAReq_x(i) = kRows[i].required;
    }
}

TEST(AminoAcidsReport, WritesThreeTablesUnderUnderlinedHeadings)
{
    SectionFixture f;
    FillResults(f.group);
    AminoAcidsReport(f.report, f.group);
    EXPECT_EQ(f.paragraphs(), "\"Amino Acid Supply and Requirements\\n\\n\" [bold 14]\n"
                              "\"Supply (g/d)\\n\" [underline 10]\n"
                              "\"\\n\" [10]\n"
                              "\"\\n\\n\\n\" [8]\n"
                              "\"Requirements (g/d)\\n\" [underline 10]\n"
                              "\"\\n\" [10]\n"
                              "\"\\n\\n\\n\" [8]\n"
                              "\"Net Requirements (Supplied - Required)\\n\" [underline 10]\n"
                              "\"\\n\" [10]\n"
                              "\"\\n\\n\\n\" [8]\n");
    ASSERT_EQ(f.tableCount(), 3);
    for (int t = 1; t <= 3; ++t) {
        EXPECT_EQ(f.table(t).border, TableBorder::Grid);
        EXPECT_EQ(f.table(t).cells.front().font.size, 8); // BodyFontSize − 2
        for (const LaidOutCell& cell : f.table(t).cells)
            EXPECT_EQ(cell.alignment, CellAlignment::Center) << t << ": " << cell.row << "," << cell.column;
    }
    // Supply: "Phenylalanine" + 7 blanks = 20 characters (1600 twips at 8
    // points), "Escape" + 7 and "Absorbed" + 5 = 13 (1040).
    EXPECT_EQ(f.table(1).columnWidths, WithRuleRoom({1600, 1040, 1040, 1040, 1040, 1040, 1040}));
    EXPECT_EQ(f.table(1).rows, 12);
    EXPECT_EQ(f.row(1, 1, 1, 7), (std::vector<std::string>{"Amino Acid", "Bacterial", "-", "Feed", "-",
                                                           "Total Supplied ", "-"}));
    EXPECT_EQ(f.findCell(1, 1, 6)->columnSpan, 2);
    EXPECT_EQ(f.row(1, 2, 1, 7), (std::vector<std::string>{"", "Escape", "Absorbed", "Escape", "Absorbed",
                                                           "Escape", "Absorbed"}));
    // Row of index i is row i + 3: element i of every array.
    EXPECT_EQ(f.row(1, 3, 1, 7),
              (std::vector<std::string>{"Methionine", "10", "8", "20", "15", "100", "46"}));
    EXPECT_EQ(f.row(1, 12, 1, 7),
              (std::vector<std::string>{"Tryptophan", "19", "17", "29", "24", "109", "10"}));
    // Requirements: 15, 13, 9, 10, 19 and 19 characters after the name.
    EXPECT_EQ(f.table(2).columnWidths, WithRuleRoom({1600, 1200, 1040, 720, 800, 1520, 1520}));
    EXPECT_EQ(f.row(2, 1, 1, 7), (std::vector<std::string>{"Amino Acid", "Maintenance", "Pregnancy", "Milk",
                                                           "Growth", "Total Required", "Total Supplied"}));
    // 12.4 → "12", 3.5 → "4"; the supplied column repeats the absorbed
    // supply (45.6 → "46"), not the escape (100).
    EXPECT_EQ(f.row(2, 2, 1, 7), (std::vector<std::string>{"Methionine", "5", "0", "12", "4", "50", "46"}));
    EXPECT_EQ(f.cell(2, 10, 1), "Phenylalanine");
    // Net requirements: the four headings and five blanks each.
    EXPECT_EQ(f.table(3).columnWidths, WithRuleRoom({1600, 2000, 2000, 1440, 1280}));
    EXPECT_EQ(f.row(3, 1, 1, 5),
              (std::vector<std::string>{"Amino Acid", "Total Supplied (g/d)", "Total Required (g/d)",
                                        "Balance (g/d)", "Balance (%)"}));
    EXPECT_EQ(f.doc.fontSize(), 8); // the section ends in the tables' size
}

TEST(AminoAcidsReport, NetRequirementsAreTheSupplyLessTheRequirement)
{
    SectionFixture f;
    FillResults(f.group);
    AminoAcidsReport(f.report, f.group);
    // Balance S − R and 100 × (1 + (S − R) / R) in single precision.
    const std::vector<std::vector<std::string>> expected = {
        {"Methionine", "46", "50", "-4", "91%"}, // 45.6 − 50 = −4.4; 100 × (1 − 0.088) = 91.2
        {"Lysine", "50", "50", "0", "100%"},     // equal: 100%
        {"Arginine", "25", "50", "-25", "50%"},  // half the requirement
        {"Threonine", "60", "40", "20", "150%"}, // 60.3 − 40.2 = 20.1; 100 × 1.5
        {"Leucine", "12", "0", "12", "N/A"},     // no requirement: no percentage
        {"Isoleucine", "0", "12", "-12", "0%"},  // nothing supplied
        {"Valine", "0", "0", "0", "N/A"},           {"Histidine", "30", "20", "10", "150%"},
        {"Phenylalanine", "40", "40", "0", "100%"}, {"Tryptophan", "10", "10", "0", "100%"},
    };
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(f.row(3, i + 2, 1, 5), expected[static_cast<std::size_t>(i)]) << i;
}

TEST(AminoAcidsReport, BalancePercentGuardsAZeroRequirement)
{
    SectionFixture f({true, true, true});
    EXPECT_EQ(AminoAcidBalancePercentText(f.report, 45.6f, 50.0f), "91%");
    EXPECT_EQ(AminoAcidBalancePercentText(f.report, 0.5f, 0.0f), "N/A");
    EXPECT_EQ(AminoAcidBalancePercentText(f.report, -1.0f, 0.0f), "N/A");
    // 1e30 / 1e-30 overflows a single: no number to show.
    EXPECT_EQ(AminoAcidBalancePercentText(f.report, 1e30f, 1e-30f), "N/A");
}

TEST(AminoAcidsReport, WideSamplesLowerEachTableOnItsOwn)
{
    // Body 16: each table starts at 14 points. Supply samples are 98
    // characters: 13720 at 14, 12740 at 13, 11760 at 12, 10780 at 11 (fits).
    // Requirements (105) and net requirements (104) from 14 down to 10
    // (10500 and 10400). Headings print at the body size.
    SectionFixture f;
    f.sim.BodyFontSize = 16;
    f.start({});
    FillResults(f.group);
    AminoAcidsReport(f.report, f.group);
    EXPECT_EQ(f.table(1).cells.front().font.size, 11);
    EXPECT_EQ(f.table(2).cells.front().font.size, 10);
    EXPECT_EQ(f.table(3).cells.front().font.size, 10);
    EXPECT_EQ(f.findParagraph("Requirements (g/d)")->font.size, 16);
    EXPECT_EQ(f.findParagraph("Net Requirements")->font.size, 16);
    EXPECT_EQ(f.doc.fontSize(), 10);
}

TEST(AminoAcidsReport, UnitSettingsChangeNothing)
{
    for (const Units units :
         {Units{true, true, false}, Units{false, false, false}, Units{false, true, true}}) {
        SectionFixture f(units);
        FillResults(f.group);
        AminoAcidsReport(f.report, f.group);
        EXPECT_EQ(f.row(3, 2, 1, 5), (std::vector<std::string>{"Methionine", "46", "50", "-4", "91%"}));
        EXPECT_EQ(f.cell(2, 2, 4), "12");
    }
}

TEST(AminoAcidsReport, AGroupWithoutAModelRunPrintsEmptyCells)
{
    SectionFixture f;
    AminoAcidsReport(f.report, f.group);
    ASSERT_EQ(f.tableCount(), 3);
    EXPECT_EQ(f.row(1, 3, 1, 7), (std::vector<std::string>{"Methionine", "", "", "", "", "", ""}));
    EXPECT_EQ(f.row(3, 11, 1, 5), (std::vector<std::string>{"Tryptophan", "", "", "", ""}));
}

TEST(AminoAcidsReport, StartsAtTheTopOfAPageWithOnePageFit)
{
    SectionFixture f;
    FillResults(f.group);
    f.doc.paragraph("the section before");
    AminoAcidsReport(f.report, f.group);
    ASSERT_GE(f.doc.pageCount(), 2);
    EXPECT_EQ(std::get<PlacedLine>(f.doc.laidOut().pages[1].items.front()).text,
              "Amino Acid Supply and Requirements");
    EXPECT_EQ(f.doc.eventPumps, 35);
}

} // namespace
} // namespace zorv::testing
