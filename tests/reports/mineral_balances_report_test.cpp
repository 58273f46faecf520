// The Mineral Balances section on the fixed-pitch page: at 10 points a
// character is 100 twips wide.
#include "reports/sections/mineral_balances_report.h"

#include "requirement_sections_fixture.h"

#include <gtest/gtest.h>

namespace zorv::testing {
namespace {

using Row = std::vector<std::string>;

// Nutrient n (Ca … VitE): balance n − 8 (a shortfall for Ca to Co, none for
// Cu), concentration 0.25 + n.
void FillBalanceResults(AnimalGroupClass& g)
{
    g.MinExcess_x.reset(0, 17);
    g.MinDietConc_x.reset(0, 17);
    for (int n = 0; n < 17; ++n) {
        g.MinExcess_x(n) = static_cast<float>(n - 8);
        g.MinDietConc_x(n) = 0.25f + static_cast<float>(n);
    }
}

struct BalancesRun : SectionFixture {
    explicit BalancesRun(Units units = {}, float bodySize = 10) : SectionFixture(units)
    {
        sim.BodyFontSize = bodySize;
        start(units);
        FillBalanceResults(group);
        MineralBalancesReport(report, group);
    }
};

const Row kBalanceNames{"Ca", "P",  "Mg", "K",  "Na", "Cl",   "S",    "Co",  "Cu",
                 "I",  "Fe", "Mn", "Se", "Zn", "VitA", "VitD", "VitE"};

TEST(MineralBalancesReport, WritesBalancesAndConcentrationsWithoutALabelColumn)
{
    BalancesRun f;
    // The balances table is narrowed to 6 points to stay between the margins
    // (TablesAreNarrowedToStayBetweenTheMargins); the line breaks after it
    // keep that size, the next heading returns to the body size.
    EXPECT_EQ(f.paragraphs(), "\"Mineral Balances Report\\n\\n\" [bold 14]\n"
                              "\"Balances\" [bold 10]\n"
                              "\"\\n\" [10]\n"
                              "\"\\n\\n\\n\" [6]\n"
                              "\"Dietary Concentrations\" [bold 10]\n"
                              "\"\\n\" [10]\n");
    ASSERT_EQ(f.tableCount(), 2);
    EXPECT_EQ(f.row(1, 1, 1, 17), kBalanceNames);
    EXPECT_EQ(f.row(1, 2, 1, 17), (Row{"(g/d)", "-", "-", "-", "-", "-", "-", "(mg/d)", "-", "-", "-", "-",
                                       "-", "-", "(1000 IU/d)", "-", "(IU/d)"}));
    EXPECT_EQ(f.row(1, 3, 1, 17), (Row{"-8", "-7", "-6", "-5", "-4", "-3", "-2", "-1", "0", "1", "2", "3",
                                       "4", "5", "6", "7", "8"}));
    EXPECT_EQ(f.row(2, 1, 1, 17), kBalanceNames);
    EXPECT_EQ(f.row(2, 2, 1, 17), (Row{"(%)", "-", "-", "-", "-", "-", "-", "(ppm)", "-", "-", "-", "-", "-",
                                       "-", "(1000 IU/kg)", "-", "(IU/kg)"}));
    EXPECT_EQ(f.row(2, 3, 1, 3), (Row{"0.25", "1.25", "2.25"}));
    EXPECT_EQ(f.row(2, 3, 15, 17), (Row{"14.25", "15.25", "16.25"}));
    for (int t = 1; t <= 2; ++t) {
        EXPECT_EQ(f.table(t).border, TableBorder::Grid);
        EXPECT_EQ(f.table(t).rows, 3);
        for (const LaidOutCell& cell : f.table(t).cells)
            EXPECT_EQ(cell.alignment, CellAlignment::Center);
    }
}

TEST(MineralBalancesReport, OnlyShortfallsAreRed)
{
    BalancesRun f;
    for (int n = 0; n < 17; ++n) {
        // Balance n − 8: below 0 for n < 8; exactly 0 (Cu) and above in black.
        EXPECT_EQ(f.findCell(1, 3, n + 1)->color, n < 8 ? kRed : kBlack)
            << kBalanceNames[static_cast<std::size_t>(n)];
        EXPECT_EQ(f.findCell(2, 3, n + 1)->color, kBlack);
    }
    EXPECT_EQ(f.findCell(1, 1, 1)->color, kBlack);
    // A balance that rounds to 0 is still a shortfall.
    SectionFixture g;
    FillBalanceResults(g.group);
    g.group.MinExcess_x(0) = -0.2f;
    MineralBalancesReport(g.report, g.group);
    EXPECT_EQ(g.cell(1, 3, 1), "0");
    EXPECT_EQ(g.findCell(1, 3, 1)->color, kRed);
}

TEST(MineralBalancesReport, EnglishUnitsChangeOnlyTheVitaminConcentrations)
{
    struct Case {
        Units units;
        Row headings;
        Row vitamins;
        Row minerals;
    };
    // 14.25 / 2.20462 = 6.4637 → "6.46"; 15.25 → 6.92; 16.25 → 7.37.
    for (const Case& c : {Case{{true, true, false},
                               {"(1000 IU/kg)", "-", "(IU/kg)"},
                               {"14.25", "15.25", "16.25"},
                               {"0.25", "13.25"}},
                          Case{{false, true, false},
                               {"(1000 IU/lb)", "-", "(IU/lb)"},
                               {"6.46", "6.92", "7.37"},
                               {"0.25", "13.25"}},
                          Case{{false, true, true},
                               {"(1000 IU/lb)", "-", "(IU/lb)"},
                               {"6,46", "6,92", "7,37"},
                               {"0,25", "13,25"}}}) {
        BalancesRun f(c.units);
        EXPECT_EQ(f.row(2, 2, 15, 17), c.headings);
        EXPECT_EQ(f.row(2, 3, 15, 17), c.vitamins);
        EXPECT_EQ((Row{f.cell(2, 3, 1), f.cell(2, 3, 14)}), c.minerals);
        // Balances keep their daily units and whole numbers.
        EXPECT_EQ(f.row(1, 2, 15, 17), (Row{"(1000 IU/d)", "-", "(IU/d)"}));
        EXPECT_EQ(f.cell(1, 3, 1), "-8");
    }
}

TEST(MineralBalancesReport, TablesAreNarrowedToStayBetweenTheMargins)
{
    // Balances: 13 blanks for Ca to Zn, 17 for VitA and VitD, "IU/d" + 9 for
    // VitE, 229 characters. Concentrations: 12 blanks for Ca to S, 15 for Co
    // to VitD, "IU/d" + 7 for VitE, 230 characters. The landscape page has
    // 14400 twips between its margins: 229 characters fit at 6 points (60
    // twips a character, 13740 twips), not at 7 (16030); 230 at 6 (13800).
    // A table wider than the margins would print beyond them, so both are
    // narrowed whatever the body size.
    //
    // Asked for at 6 points, each table prints at 7, where its texts fit
    // between the margins (70 twips a character, 120 beside each text), and
    // takes the whole 14400 twips, the room beyond the texts shared in
    // proportion to the widths asked for with the 80 twips beside each text
    // (17 columns, 1360 twips):
    // - balances: the widest of name, value ("-8" … "8") and single-column
    //   unit: 2 characters for Ca to Zn but I (1), 4 for VitA and VitD, 6 for
    //   VitE ("(IU/d)"): 13 × 260 + 190 + 2 × 400 + 540 = 4910 twips; 9490
    //   beyond them shared over 15100: 800 (13 of them), 730, 1091, 1091, 1080;
    // - concentrations: "0.25" … "9.25" (4) for Ca to Cu, "10.25" … "15.25"
    //   (5) for I to VitD, "(IU/kg)" (7) for VitE: 10 × 400 + 6 × 470 + 610 =
    //   7430 twips; 6970 beyond them shared over 15160: 767 (7), 850 (3), 920
    //   (6), 950.
    for (const float body : {10.0f, 14.0f}) {
        BalancesRun f({}, body);
        std::vector<int> balances(9, 800);
        balances.insert(balances.end(), {730, 800, 800, 800, 800, 1091, 1091, 1080});
        std::vector<int> concentrations(7, 767);
        concentrations.insert(concentrations.end(), 3, 850);
        concentrations.insert(concentrations.end(), 6, 920);
        concentrations.push_back(950);
        EXPECT_EQ(f.table(1).columnWidths, balances) << body;
        EXPECT_EQ(f.table(2).columnWidths, concentrations) << body;
        EXPECT_EQ(f.table(1).cells.front().font.size, 7) << body;
        EXPECT_EQ(f.table(2).cells.front().font.size, 7) << body;
        EXPECT_LE(f.table(1).width(), 14400);
        EXPECT_LE(f.table(2).width(), 14400);
        // The lines after the balances keep the size the width fit left.
        EXPECT_NE(f.paragraphs().find("\"\\n\\n\\n\" [6]"), std::string::npos) << body;
    }
}

TEST(MineralBalancesReport, ANarrowedFontLeftByTheSectionBeforeIsReset)
{
    // Left at the smallest size, 4 points; the section starts again from the
    // body size, so its width fit comes down to the 6 points the sample row
    // needs (and not to 4), which the lines after the balances keep.
    SectionFixture f;
    f.doc.setFontSize(4);
    FillBalanceResults(f.group);
    MineralBalancesReport(f.report, f.group);
    EXPECT_NE(f.paragraphs().find("\"\\n\\n\\n\" [6]"), std::string::npos) << f.paragraphs();
}

TEST(MineralBalancesReport, TurnsThePageToLandscapeWithoutAnEmptyPage)
{
    struct Case {
        const char* name;
        Orientation saved;
        bool written;
        std::string pages;
        bool restore;
    };
    for (const Case& c : {
             Case{"empty portrait", Orientation::Portrait, false, "L", true},
             Case{"written portrait", Orientation::Portrait, true, "PL", true},
             // No page fit: in a landscape report the section follows on.
             Case{"written landscape", Orientation::Landscape, true, "L", false},
         }) {
        SectionFixture f;
        f.restartIn(c.saved, c.written);
        FillBalanceResults(f.group);
        MineralBalancesReport(f.report, f.group);
        EXPECT_EQ(f.pageOrientations(), c.pages) << c.name;
        EXPECT_EQ(f.report.state.RestoreOrientation, c.restore) << c.name;
    }
}

TEST(MineralBalancesReport, ErrorsAreLeftToTheCaller)
{
    SectionFixture f;
    try {
        MineralBalancesReport(f.report, f.group); // no model run: no balances
        FAIL() << "no error";
    } catch (const ProgramError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::SubscriptOutOfRange);
        EXPECT_FALSE(e.hasLocation());
    }
}

} // namespace
} // namespace zorv::testing
