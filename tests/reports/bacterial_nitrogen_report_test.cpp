// The Bacterial Nitrogen section on the fixed-pitch page: at 10 points a
// character is 100 twips wide, 10800 twips fit between the margins.
#include "reports/sections/bacterial_nitrogen_report.h"

#include "requirement_sections_fixture.h"

#include <gtest/gtest.h>

namespace zorv::testing {
namespace {

void FillBacterialNitrogenResults(AnimalGroupClass& g)
{
    g.LiqPsg = 0.0625f;
    g.LiqSurvival = 0.15f;
    g.LiqGrowth = 1.26f;
    g.UptakeCoef = 0.07f;
    g.NSC_Bact_Peptide_Uptake = 12.5f;
    g.HourlyRDPEP = 40.4f;
    g.DisappTime = 2.45f;
    g.PepUptake = 812.6f;
    g.PepPassage = 120.2f;
    g.NSC_Bact_Pep_N_Avail = 30.4f;
    g.NSC_Bact_Pep_N_Req = 55.6f;
    g.NSC_Bact_Pep_N_Diff = -25.2f;
    g.NSC_Bact_NH3 = 11.0f;
    g.NSC_Diet_NH3 = 140.5f;
    g.RecycledN = 60.49f;
    g.NSC_Rum_Avail_NH3 = 212.0f;
    g.NSC_Rum_Req_NH3 = 150.0f;
    g.NSC_Rum_Diff_NH3 = 62.0f;
    g.SC_Rum_Avail_NH3 = 180.0f;
    g.SC_Rum_Req_NH3 = 95.5f;
    g.SC_Rum_Diff_NH3 = 84.5f;
    g.Total_Bact_N_Avail = 422.0f;
    g.Total_Bact_N_Req = 301.1f;
    g.Total_Bact_N_Diff = 120.9f;
    g.Bact_N_Total = 310.0f;
    g.Total_Absorbed_Bact_N = 250.7f;
    g.Total_BNA_N = 38.2f;
    g.Bact_Urinary_N_Excess = 0.0f;
    g.Total_Fecal_Bact_N = 59.3f;
}

TEST(BacterialNitrogenReport, WritesTheRumenFlowTheBalancesAndTheExcretion)
{
    SectionFixture f;
    f.sim.BodyFontSize = 6; // 150 blanks of the flow samples: 9000 twips, no width fit
    f.start({});
    FillBacterialNitrogenResults(f.group);
    BacterialNitrogenReport(f.report, f.group);
    // Flow: 100 × 0.0625 = 6.25 → "6.3"; 0.15 → "0.2" and 2.45 → "2.5" (a
    // half goes away from zero); 12.5 → "13". Balances in whole grams, the
    // deficit with its sign. Utilized: 250.7 − 38.2 in single precision is
    // 212.5 to seven digits → "213".
    // The balance tables, asked for at 6 points with the widths of their
    // samples (840, 780, 1560, 780, 1020, 960 and 840, 960, 900, 840, 1800),
    // print at 7, where their texts fit (70 twips a character, 120 beside
    // each text), and take the 10800 twips between the margins, the room
    // beyond the texts shared in proportion to those widths and the 80 twips
    // beside each text:
    // - NSC: "Available" 750, "Peptides" 680, "Bacterial" 750, "Diet" 400,
    //   "Recycled" 680, "Ruminal" 610: 3870, 6930 beyond over 5940 + 480;
    // - SC: "Available" 750, "Ruminal" 610, an empty column 0, "Available"
    //   750, "Bacterial" 750: 2860, 7940 beyond over 5340 + 400.
    EXPECT_EQ(
        f.styledDump(),
        "Page 1 portrait 12240x15840\n"
        "  \"Bacterial Nitrogen\" [bold 10]\n"
        "  \"\" [bold 10]\n"
        "  \"\" [bold 10]\n"
        "  \"Rumen Flow\" [bold 6]\n"
        "  \"\" [6]\n"
        "  \"\" [6]\n"
        "  \"\" [6]\n"
        "  table 1 border none widths 4500,4500\n"
        "    row 1: \"Liquid Passage Rate :  6.3 (%/hr)\" | \"Liquid Survival Rate :  0.2 (1/hr)\"\n"
        "    row 2: \"Liquid Growth Rate :  1.3 (1/hr)\" | \"\"\n"
        "    row 3: \"\" | \"\"\n"
        "    row 4: \"Uptake Coefficient :  0.1 (1/hr)\" | \"NSC Bacterial Peptide Uptake :  13 (g/hr)\"\n"
        "    row 5: \"Peptide Degradation Rate :  40 (g/hr)\" | \"Liquid Disappearance Rate :  2.5 (hr)\"\n"
        "    row 6: \"Peptide Uptake Rate :  813 (g/d)\" | \"Peptide Passage Rate :  120 (g/d)\"\n"
        "  \"\" [6]\n"
        "  \"\" [6]\n"
        "  \"\" [6]\n"
        "  \"\" [6]\n"
        "  \"Bacterial Nitrogen Balances\" [bold 6]\n"
        "  \"\" [6]\n"
        "  \"\" [6]\n"
        "  \"\" [6]\n"
        "  \"NSC Bacterial Nitrogen Balance\" [underline 6]\n"
        "  \"\" [underline 6]\n"
        "  \"\" [underline 6]\n"
        // "Available" + 5 blanks: 14 characters × 60 twips = 840, and so on.
        "  table 2 border grid widths 1743,1608,2520,1328,1867,1732\n"
        "    row 1: \"\" {center} | \"Peptides\" {center} | \"Bacterial NH3 (g N/d)\" {center} | "
        "\"Diet NH3\" {center} | \"Recycled NH3\" {center} | \"Ruminal NH3\" {center}\n"
        "    row 2: \"Available\" {center} | \"30\" {center} | \"11\" {center} | \"141\" {center} | "
        "\"60\" {center} | \"212\" {center}\n"
        "    row 3: \"Required\" {center} | \"56\" {center} | \"\" {center} | \"\" {center} | \"\" {center} "
        "| "
        "\"150\" {center}\n"
        "    row 4: \"Balance\" {center} | \"-25\" {center} | \"\" {center} | \"\" {center} | \"\" {center} "
        "| "
        "\"62\" {center}\n"
        "  \"\" [6]\n"
        "  \"\" [6]\n"
        "  \"\" [6]\n"
        "  \"\" [6]\n"
        "  \"SC Bacterial Nitrogen Balance\" [underline 6]\n"
        "  \"\" [underline 6]\n"
        "  \"\" [underline 6]\n"
        // The spacer column is 15 blanks: 900.
        "  table 3 border grid widths 2022,2048,1355,2022,3350\n"
        "    row 1: \"\" {center} | \"Ruminal NH3\" {center} | \"\" {center} | \"\" {center} | "
        "\"Total Bacterial N Balance\" {center}\n"
        "    row 2: \"Available\" {center} | \"180\" {center} | \"\" {center} | \"Available\" {center} | "
        "\"422\" {center}\n"
        "    row 3: \"Required\" {center} | \"96\" {center} | \"\" {center} | \"Required\" {center} | "
        "\"301\" {center}\n"
        "    row 4: \"Balance\" {center} | \"85\" {center} | \"\" {center} | \"Balance\" {center} | "
        "\"121\" {center}\n"
        "  \"\" [6]\n"
        "  \"\" [6]\n"
        "  \"\" [6]\n"
        "  \"\" [6]\n"
        "  \"Bacterial Nitrogen Excretion\" [bold 6]\n"
        "  \"\" [6]\n"
        "  \"\" [6]\n"
        "  \"\" [6]\n"
        "  \"Total Bacterial Nitrogen :  310 (g/d)\" [6]\n"
        "  \"\" [6]\n"
        "  \"Total Absorbed Bacterial Nitrogen :  251 (g/d)\" [6]\n"
        "  \"\" [6]\n"
        "  \"Bacterial Nitrogen Utilized (Post-Absorption) :  213 (g/d)\" [6]\n"
        "  \"\" [6]\n"
        "  \"Bacterial Nucleic Acids (Urinary) :  38 (g/d)\" [6]\n"
        "  \"\" [6]\n"
        "  \"Bacterial Excess Nitrogen (Urinary) :  0 (g/d)\" [6]\n"
        "  \"\" [6]\n"
        "  \"Fecal Bacterial Nitrogen :  59 (g/d)\" [6]\n"
        "  \"\" [6]\n"
        // The four closing line breaks: five empty lines.
        "  \"\" [6]\n"
        "  \"\" [6]\n"
        "  \"\" [6]\n"
        "  \"\" [6]\n"
        "  \"\" [6]\n");
}

TEST(BacterialNitrogenReport, TheFlowSamplesLowerTheFontForTheRestOfTheSection)
{
    // The two flow samples are 150 blanks. Body size → the size they fit at:
    // 6 pt: 9000 twips fits; 10 pt: 15000, 13500, 12000, then 7 pt 10500
    // fits; 14 pt: 21000 … 7 pt 10500. Every later line keeps that size.
    struct Case {
        float body;
        float flow;
    };
    for (const Case c : {Case{6, 6}, Case{10, 7}, Case{14, 7}}) {
        SectionFixture f;
        f.sim.BodyFontSize = c.body;
        f.start({});
        FillBacterialNitrogenResults(f.group);
        BacterialNitrogenReport(f.report, f.group);
        EXPECT_EQ(f.findParagraph("Bacterial Nitrogen")->font.size, c.body + 4) << c.body;
        EXPECT_EQ(f.findParagraph("Rumen Flow")->font.size, c.body) << c.body;
        EXPECT_EQ(f.table(1).cells.front().font.size, c.flow) << c.body;
        EXPECT_EQ(f.findParagraph("Bacterial Nitrogen Balances")->font.size, c.flow) << c.body;
        EXPECT_EQ(f.findParagraph("Fecal Bacterial Nitrogen :  ")->font.size, c.flow) << c.body;
        EXPECT_EQ(f.doc.fontSize(), c.flow) << c.body;
    }
}

TEST(BacterialNitrogenReport, UnitSettingsChangeNothingButTheDecimalComma)
{
    const std::string passage = "Liquid Passage Rate :  6.3 (%/hr)";
    struct Case {
        Units units;
        std::string flow;
    };
    for (const Case& c : {Case{{true, true, false}, passage}, Case{{false, false, false}, passage},
                          Case{{true, true, true}, "Liquid Passage Rate :  6,3 (%/hr)"}}) {
        SectionFixture f(c.units);
        FillBacterialNitrogenResults(f.group);
        BacterialNitrogenReport(f.report, f.group);
        EXPECT_EQ(f.cell(1, 1, 1), c.flow);
        EXPECT_EQ(f.cell(1, 5, 2), c.units.decimalComma ? "Liquid Disappearance Rate :  2,5 (hr)"
                                                        : "Liquid Disappearance Rate :  2.5 (hr)");
        EXPECT_EQ(f.cell(2, 4, 2), "-25");
        EXPECT_EQ(f.paragraph("Total Bacterial Nitrogen :  "), "Total Bacterial Nitrogen :  310 (g/d)\r\n");
    }
}

TEST(BacterialNitrogenReport, AlwaysStartsAtTheTopOfAPage)
{
    SectionFixture f;
    f.doc.paragraph("the section before");
    BacterialNitrogenReport(f.report, f.group);
    ASSERT_EQ(f.doc.pageCount(), 2);
    const auto& first = std::get<PlacedLine>(f.doc.laidOut().pages[1].items.front());
    EXPECT_EQ(first.text, "Bacterial Nitrogen");
    EXPECT_EQ(first.y, 720);
    // The two page fits keep 11 and 20 lines together, running the window
    // events once per line.
    EXPECT_EQ(f.doc.eventPumps, 31);
}

TEST(BacterialNitrogenReport, HandsTheSavedOrientationBack)
{
    SectionFixture f;
    f.doc.useOrientation(Orientation::Landscape);
    f.doc.paragraph("a landscape section");
    f.report.state.RestoreOrientation = true;
    BacterialNitrogenReport(f.report, f.group);
    EXPECT_EQ(f.pageOrientations(), "LP");
    EXPECT_FALSE(f.report.state.RestoreOrientation);
}

} // namespace
} // namespace zorv::testing
