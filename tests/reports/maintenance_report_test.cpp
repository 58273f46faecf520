// The Maintenance Requirements section on the fixed-pitch page: at 10 points
// a character is 100 twips wide, 10800 twips fit between the margins.
#include "reports/sections/maintenance_report.h"

#include "requirement_sections_fixture.h"

#include <gtest/gtest.h>

namespace zorv::testing {

using namespace sections;
namespace {

void FillMaintenanceResults(AnimalGroupClass& g)
{
    // SPA 15.4 rounds to the whole "15" in the Scurf Protein cell of table 1.
    g.SPA = 15.4f;
    g.UPA = 60.2f;
    // FPN 250.6 becomes "251" in table 1, and its 41-character sample sets that table's first
    // column width.
    g.FPN = 250.6f;
    // A zero pregnancy requirement still prints as "0" in the Pregnancy column, not as a blank
    // cell.
    g.MPPreg = 0;
    g.MPLact = 800.4f;
    g.MPMaint = 560.6f;
    g.MPGrowth = 100.5f;
    // MPTotal equals the sum of the four parts, 0 + 800.4 + 560.6 + 100.5 = 1461.5, so the Total
    // column agrees with them; the exact half is what exercises rounding away from zero.
    g.MPTotal = 1461.5f;
    // MPTotalDiff -152.6 prints whole as "-153" on the (Supplied - Required) line, and does so
    // under every unit setting.
    g.MPTotalDiff = -152.6f;
    g.a1 = 0.077f;
    // TpAdj -5.25 prints as "-5.3": a negative half also rounds away from zero.
    g.TpAdj = -5.25f;
    // a2 0.0012 keeps three decimals, "0.001"; in MJ it becomes 0.0050, "0.005".
    g.a2 = 0.0012f;
    g.STAND = 120.44f;
    g.PSCHANGE = 30.0f;
    g.FLATDISTANCE = 45.5f;
    // A zero slope energy still prints with one decimal, "0.0".
    g.SLOPEDDISTANCE = 0;
    // The model's activity requirement is in Mcal/d: the four energies
    // above, 120.44 + 30.0 + 45.5 + 0 = 195.94 kcal/d, over 1000.
    g.ACT = 0.19594f;
    // NEm_NS 9.5 appears on the italic summary line that closes the no-stress block, as "9.50" in
    // Mcal or "39.8" in MJ.
    g.NEm_NS = 9.5f;
    g.NEmAdditive = 1.12f;
    // NEm_CS 0.95 rounds to one decimal as "1.0", so a half at the last place is checked for the
    // multipliers too.
    g.NEm_CS = 0.95f;
    g.NEma = 1.75f;
    g.Im_NS = 5.3f;
    g.NEga = 1.1f;
    g.NEFP = 12.0f;
    // SA 4.5 m^2 becomes 4.5 × 10.7639 = 48.44 ft^2 in English units.
    g.SA = 4.5f;
    g.HE = 1.6f;
    g.MudAdj = 0.8f;
    g.HideAdj = 1.0f;
    // EI is the one energy field divided by energy: in MJ it is 2.0 × 0.2388459 = 0.4777, printed
    // "0.48".
    g.EI = 2.0f;
    g.TI = 5.5f;
    g.INSUL = 7.5f;
    // LCT stays in deg C under every setting, so only its separator changes.
    g.LCT = -12.3f;
    g.MEcs = 0.5f;
    g.NEmcs = 0.2f;
    g.NEmhs = 1.07f;
    g.NEMaint = 10.2f;
    g.MEm_WO_Urea = 16.0f;
    // ExcessMP_N -3.456 keeps two decimals, "-3.46", under every setting.
    g.ExcessMP_N = -3.456f;
    g.RecycledN = 12.34f;
    // N_Feed_Total is the divisor of the recycled share; the zero-intake case is covered in
    // RecycledShareOfNitrogenIntake.
    g.N_Feed_Total = 400.0f;
    g.RuminalNBal = -20.5f;
    g.PEPBAL = 4.2f;
    g.UREA = 0.15f;
    g.MEm = 16.15f;
    // Im 6.1 kg/d becomes 6.1 × 2.20462 = 13.448 lb/d, "13.45" in English units.
    g.Im = 6.1f;
    // RE is printed on the last line of the section, "Net Energy Content of Diet Available for
    // Gain".
    g.RE = 3.3f;
}

// Compares the whole paragraph dump, with each paragraph's bold, italic and size, then checks that
// the section leaves the document in plain 10-point text so the next section does not inherit a
// style.
TEST(MaintenanceReport, WritesEveryBlockWithItsBreaksAndStyles)
{
    // The braces give metric, Mcal and the decimal comma off, in the order the unit cases use.
    SectionFixture f({true, true, false});
    FillMaintenanceResults(f.group);
    MaintenanceReport(f.report, f.group);
    // Metric units and Mcal: every factor is 1. a1 0.077 → "0.0770"; a2 with
    // three decimals; the multipliers with one (1.12 → "1.1", 0.95 → "1.0":
    // a half goes away from zero); recycled share 12.34 × 100 / 400 = 3.085
    // → "3.1".
    EXPECT_EQ(
        f.paragraphs(),
        "\"Maintenance Requirements\\n\\n\" [bold 14]\n"
        "\"Metabolizable Protein Requirements\" [bold 10]\n"
        "\"\\n\\n\" [10]\n"
        "\"\\n\" [10]\n"
        "\"\\n\" [10]\n"
        "\"(Supplied - Required) MP  :  -153 (g/d)\" [10]\n"
        "\"\\n\\n\\n\\n\" [10]\n"
        "\"Computations for Net Energy for Maintenance (Without Stress)\" [bold 10]\n"
        "\"\\n\\n\" [10]\n"
        "\"     Basal Metabolism Requirement :  0.0770 (Mcal/d/kg/SBW^0.75)\\n\" [10]\n"
        "\"     Previous Month's Adjusted (for Humidity and Sunlight) Average Temperature :  -5.3 (deg. "
        "C)\\n\" "
        "[10]\n"
        "\"     Maintenance Adjustment for Previous Temperature Effect :  0.001 (Mcal/d/kg/SBW^0.75)\\n\" "
        "[10]\n"
        "\"     Energy Spent Standing :  120.4 (kcal/d)\\n\" [10]\n"
        "\"     Energy Spent Changing Position :  30.0 (kcal/d)\\n\" [10]\n"
        "\"     Energy Spent Walking on Flat Ground :  45.5 (kcal/d)\\n\" [10]\n"
        "\"     Energy Spent Walking on Sloped Ground :  0.0 (kcal/d)\\n\" [10]\n"
        "\"     Activity Requirement for Standing, Changing Position and Walking :  195.9 (kcal/d)\\n\\n\" "
        "[10]\n"
        "\"Net Energy for Maintenance Requirement (With Activity, Without Stress) :  9.50 (Mcal/d)\\n\" "
        "[italic 10]\n"
        "\"\\n\\n\\n\\n\" [10]\n"
        "\"Computations for Net Energy for Maintenance (With Stress)\" [bold 10]\n"
        "\"\\n\\n\" [10]\n"
        "\"     Additive Effect on NEm Multiplier :  1.1\\n\" [10]\n"
        "\"     Condition Score Effect on NEm Multiplier :  1.0\\n\" [10]\n"
        "\"     Net Energy Value of Diet for Maintenance :  1.75 (Mcal/kg)\\n\" [10]\n"
        "\"     Dry Matter Intake Required for Maintenance (No Stress) :  5.30 (kg/d)\\n\" [10]\n"
        "\"     Diet Net Energy Concentration for Gain :  1.10 (Mcal/kg)\\n\" [10]\n"
        "\"     Net Energy Available for Production :  12.00 (Mcal/d)\\n\" [10]\n"
        "\"\\n\\n\\n\" [10]\n"
        "\"Environmental Stress Calculations\" [bold 10]\n"
        "\"\\n\\n\" [10]\n"
        "\"     Surface Area :  4.50 (m^2)\\n\" [10]\n"
        "\"     Heat Production :  1.60 (Mcal/m^2/d)\\n\" [10]\n"
        "\"     Mud Adjustment Factor for External Insulation :  0.80\\n\" [10]\n"
        "\"     Hide Adjustment Factor for External Insulation :  1.00\\n\" [10]\n"
        "\"     External Insulation :  2.00 (deg C/Mcal/m^2/d)\\n\" [10]\n"
        "\"     Tissue (Internal) Insulation :  5.50 (deg C/Mcal/m^2/d)\\n\" [10]\n"
        "\"     Total Insulation :  7.50 (deg C/Mcal/m^2/d)\\n\" [10]\n"
        "\"     Lower Critical Temperature :  -12.3 (deg C)\\n\" [10]\n"
        "\"     Metabolizable Energy Required for Cold Stress :  0.50 (Mcal/d)\\n\" [10]\n"
        "\"     Net Energy Required for Cold Stress :  0.20 (Mcal/d)\\n\" [10]\n"
        "\"     Heat Stress Multiplier :  1.07\\n\\n\" [10]\n"
        "\"Net Energy Required for Maintenance (With Stress) :  10.20 (Mcal/d)\\n\" [italic 10]\n"
        "\"Metabolizable Energy Required for Maintenance, With Stress (No Urea Cost) :  16.00 "
        "(Mcal/d)\\n\\n\" "
        "[italic 10]\n"
        "\"\\n\\n\\n\" [10]\n"
        "\"Adjustment for Dietary Protein\" [bold 10]\n"
        "\"\\n\\n\" [10]\n"
        "\"Excess MP Nitrogen :  -3.46 (g/d)\\n\" [10]\n"
        "\"Recycled Urea Nitrogen :  12.3 g/d (3.1% of N intake)\\n\" [10]\n"
        "\"Rumen N Balance :  -20.50 (g/d)\\n\" [10]\n"
        "\"Peptide Balance :  4.20 (g/d)\\n\" [10]\n"
        "\"ME Urea Cost :  0.15 (Mcal/d)\\n\\n\" [10]\n"
        "\"Total ME Required for Maintenance with Urea cost:  16.15 (Mcal/d)\" [italic 10]\n"
        "\"\\n\\n\\n\\n\" [10]\n"
        "\"Miscellaneous Factors\" [bold 10]\n"
        "\"\\n\\n\" [10]\n"
        "\"Dry Matter Intake Required for Maintenance :  6.10 (kg/d)\\n\" [10]\n"
        "\"Net Energy Content of Diet Available for Gain :  3.30 (Mcal/d)\\n\" [10]\n");
    // After the last italic summary line the style must be switched off again.
    EXPECT_FALSE(f.doc.italic());
    EXPECT_FALSE(f.doc.bold());
    // The 14-point title must not leave the body size changed.
    EXPECT_EQ(f.doc.fontSize(), 10);
}

TEST(MaintenanceReport, ProteinTablesTakeTheirWidthsFromTheSamples)
{
    SectionFixture f;
    FillMaintenanceResults(f.group);
    MaintenanceReport(f.report, f.group);
    // Asserted rather than expected, so that table(1) and table(2) below never index a table that
    // is absent.
    ASSERT_EQ(f.tableCount(), 2);
    // Samples: "Metabolic Fecal Protein :       251 (g/d)" (41 characters) and
    // "Urinary Protein :      60 (g/d)" (31): 4100 and 3100 twips.
    EXPECT_EQ(f.table(1).columnWidths, (std::vector<int>{4100, 3100}));
    // Table 1 only aligns the protein texts; it has no rules, unlike the grid of table 2.
    EXPECT_EQ(f.table(1).border, TableBorder::None);
    // The arguments read as table, row, first and last column: here table 1, row 1, columns 1 to
    // 2.
    EXPECT_EQ(f.row(1, 1, 1, 2),
              (std::vector<std::string>{"Scurf Protein :  15 (g/d)", "Urinary Protein :  60 (g/d)"}));
    // Three protein items fill the two-column table row by row, leaving the fourth cell empty.
    EXPECT_EQ(f.row(1, 2, 1, 2), (std::vector<std::string>{"Metabolic Fecal Protein :  251 (g/d)", ""}));
    // Table 1 keeps the default alignment, while the figures in table 2 are centred.
    EXPECT_EQ(f.findCell(1, 1, 1)->alignment, CellAlignment::Default);
    // Five 15-character samples: 1500 twips each and 80 beside the texts; a
    // heading across all five.
    EXPECT_EQ(f.table(2).columnWidths, (std::vector<int>(5, 1500 + kRuleRoom)));
    EXPECT_EQ(f.table(2).border, TableBorder::Grid);
    EXPECT_EQ(f.cell(2, 1, 1), "Metabolizable Protein Requirements (g/d)");
    // The heading cell spans all five requirement columns.
    EXPECT_EQ(f.findCell(2, 1, 1)->columnSpan, 5);
    EXPECT_EQ(f.row(2, 2, 1, 5),
              (std::vector<std::string>{"Pregnancy", "Lactation", "Maintenance", "Growth", "Total"}));
    // 1461.5 → "1462": a half goes away from zero.
    EXPECT_EQ(f.row(2, 3, 1, 5), (std::vector<std::string>{"0", "800", "561", "101", "1462"}));
    EXPECT_EQ(f.findCell(2, 3, 5)->alignment, CellAlignment::Center);
}

// One unit setting with the paragraphs it must produce; the fixed lines checked after each case
// are shared by all settings.
struct UnitCase {
    Units units;
    std::vector<std::string> lines; // paragraphs, without their line breaks
};

// Strips every trailing "\r\n" pair, so a paragraph ending in "\r\n\r\n" loses both; a lone "\r"
// or "\n", and a text shorter than two characters, come back unchanged.
std::string WithoutBreaks(std::string text)
{
    while (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
        text.erase(text.size() - 2);
    return text;
}

TEST(MaintenanceReport, EveryUnitSettingConvertsAndLabelsItsValues)
{
    // Factors held in single precision: MJ 4.1868; per lb 1 / 2.20462 =
    // 0.4535929; MJ per lb 4.1868 / 2.20462 = 1.899103; 1 / 4.1868 =
    // 0.2388459; ft^2 per m^2 1 / 0.3048000831494627^2 = 10.76390.
    const std::vector<UnitCase> cases = {
        {{true, true, false},
         {"     Basal Metabolism Requirement :  0.0770 (Mcal/d/kg/SBW^0.75)",
          "     Maintenance Adjustment for Previous Temperature Effect :  0.001 (Mcal/d/kg/SBW^0.75)",
          "Net Energy for Maintenance Requirement (With Activity, Without Stress) :  9.50 (Mcal/d)",
          "     Net Energy Value of Diet for Maintenance :  1.75 (Mcal/kg)",
          "     Dry Matter Intake Required for Maintenance (No Stress) :  5.30 (kg/d)",
          "     Net Energy Available for Production :  12.00 (Mcal/d)", "     Surface Area :  4.50 (m^2)",
          "     Heat Production :  1.60 (Mcal/m^2/d)", "     External Insulation :  2.00 (deg C/Mcal/m^2/d)",
          "ME Urea Cost :  0.15 (Mcal/d)",
          "Total ME Required for Maintenance with Urea cost:  16.15 (Mcal/d)",
          "Dry Matter Intake Required for Maintenance :  6.10 (kg/d)"}},
        // MJ, metric: a1 0.077 × 4.1868 = 0.3224 → "0.3"; a2 0.0012 × 4.1868
        // = 0.0050 → "0.005"; NEm_NS 9.5 × 4.1868 = 39.77 → "39.8"; NEma
        // 1.75 × 4.1868 = 7.327 → "7.3"; NEFP 12 × 4.1868 = 50.24 → "50.2";
        // HE 1.6 × 4.1868 = 6.699 → "6.7"; EI 2 × 0.2388459 = 0.4777 →
        // "0.48"; UREA 0.15 × 4.1868 = 0.628 → "0.6"; MEm 16.15 × 4.1868 =
        // 67.62 → "67.6". Masses stay in kg.
        {{true, false, false},
         {"     Basal Metabolism Requirement :  0.3 (MJ/d/kg/SBW^0.75)",
          "     Maintenance Adjustment for Previous Temperature Effect :  0.005 (MJ/d/kg/SBW^0.75)",
          "Net Energy for Maintenance Requirement (With Activity, Without Stress) :  39.8 (MJ/d)",
          "     Net Energy Value of Diet for Maintenance :  7.3 (MJ/kg)",
          "     Dry Matter Intake Required for Maintenance (No Stress) :  5.30 (kg/d)",
          "     Net Energy Available for Production :  50.2 (MJ/d)", "     Surface Area :  4.50 (m^2)",
          "     Heat Production :  6.7 (MJ/m^2/d)", "     External Insulation :  0.48 (deg C/MJ/m^2/d)",
          "ME Urea Cost :  0.6 (MJ/d)", "Total ME Required for Maintenance with Urea cost:  67.6 (MJ/d)",
          "Dry Matter Intake Required for Maintenance :  6.10 (kg/d)"}},
        // Mcal, English: NEma 1.75 × 0.4535929 = 0.7938 → "0.79"; Im_NS 5.3 ×
        // 2.20462 = 11.684 → "11.68"; SA 4.5 × 10.7639 = 48.44; Im 6.1 ×
        // 2.20462 = 13.448 → "13.45". Energy per day and per m^2 unchanged.
        {{false, true, false},
         {"     Basal Metabolism Requirement :  0.0770 (Mcal/d/kg/SBW^0.75)",
          "     Maintenance Adjustment for Previous Temperature Effect :  0.001 (Mcal/d/kg/SBW^0.75)",
          "Net Energy for Maintenance Requirement (With Activity, Without Stress) :  9.50 (Mcal/d)",
          "     Net Energy Value of Diet for Maintenance :  0.79 (Mcal/lb)",
          "     Dry Matter Intake Required for Maintenance (No Stress) :  11.68 (lb/d)",
          "     Net Energy Available for Production :  12.00 (Mcal/d)", "     Surface Area :  48.44 (ft^2)",
          "     Heat Production :  1.60 (Mcal/m^2/d)", "     External Insulation :  2.00 (deg C/Mcal/m^2/d)",
          "ME Urea Cost :  0.15 (Mcal/d)",
          "Total ME Required for Maintenance with Urea cost:  16.15 (Mcal/d)",
          "Dry Matter Intake Required for Maintenance :  13.45 (lb/d)"}},
        // MJ, English: NEma 1.75 × 1.899103 = 3.323 → "3.3".
        {{false, false, false},
         {"     Basal Metabolism Requirement :  0.3 (MJ/d/kg/SBW^0.75)",
          "     Maintenance Adjustment for Previous Temperature Effect :  0.005 (MJ/d/kg/SBW^0.75)",
          "Net Energy for Maintenance Requirement (With Activity, Without Stress) :  39.8 (MJ/d)",
          "     Net Energy Value of Diet for Maintenance :  3.3 (MJ/lb)",
          "     Dry Matter Intake Required for Maintenance (No Stress) :  11.68 (lb/d)",
          "     Net Energy Available for Production :  50.2 (MJ/d)", "     Surface Area :  48.44 (ft^2)",
          "     Heat Production :  6.7 (MJ/m^2/d)", "     External Insulation :  0.48 (deg C/MJ/m^2/d)",
          "ME Urea Cost :  0.6 (MJ/d)", "Total ME Required for Maintenance with Urea cost:  67.6 (MJ/d)",
          "Dry Matter Intake Required for Maintenance :  13.45 (lb/d)"}},
        // The decimal comma: only the separator changes.
        {{true, true, true},
         {"     Basal Metabolism Requirement :  0,0770 (Mcal/d/kg/SBW^0.75)",
          "     Maintenance Adjustment for Previous Temperature Effect :  0,001 (Mcal/d/kg/SBW^0.75)",
          "Net Energy for Maintenance Requirement (With Activity, Without Stress) :  9,50 (Mcal/d)",
          "     Net Energy Value of Diet for Maintenance :  1,75 (Mcal/kg)",
          "     Dry Matter Intake Required for Maintenance (No Stress) :  5,30 (kg/d)",
          "     Net Energy Available for Production :  12,00 (Mcal/d)", "     Surface Area :  4,50 (m^2)",
          "     Heat Production :  1,60 (Mcal/m^2/d)", "     External Insulation :  2,00 (deg C/Mcal/m^2/d)",
          "ME Urea Cost :  0,15 (Mcal/d)",
          "Total ME Required for Maintenance with Urea cost:  16,15 (Mcal/d)",
          "Dry Matter Intake Required for Maintenance :  6,10 (kg/d)"}},
    };
    // A new fixture per case, so no unit setting or written paragraph carries over to the next
    // case.
    for (const UnitCase& c : cases) {
        SectionFixture f(c.units);
        FillMaintenanceResults(f.group);
        MaintenanceReport(f.report, f.group);
        for (const std::string& line : c.lines) {
            // Each expected line holds ":  ", so the prefix is the label up to and including the
            // colon and two blanks, which picks out the paragraph to compare.
            const std::string prefix = line.substr(0, line.find(":  ") + 3);
            // The streamed flags name the failing setting, because the same labels repeat across
            // cases.
            EXPECT_EQ(WithoutBreaks(f.paragraph(prefix)), line)
                << "metric " << c.units.metric << ", Mcal " << c.units.mcal;
        }
        // Under every setting: kcal, deg C and grams per day.
        const std::string sep = c.units.decimalComma ? "," : ".";
        // 120.44 stays 120.4 kcal/d, so only the separator varies.
        EXPECT_EQ(WithoutBreaks(f.paragraph("     Energy Spent Standing :  ")),
                  "     Energy Spent Standing :  120" + sep + "4 (kcal/d)");
        EXPECT_EQ(WithoutBreaks(f.paragraph("     Lower Critical Temperature :  ")),
                  "     Lower Critical Temperature :  -12" + sep + "3 (deg C)");
        EXPECT_EQ(WithoutBreaks(f.paragraph("Excess MP Nitrogen :  ")),
                  "Excess MP Nitrogen :  -3" + sep + "46 (g/d)");
        // This paragraph has no trailing break and no decimals, so it is compared without
        // WithoutBreaks and has no separator to vary.
        EXPECT_EQ(f.paragraph("(Supplied - Required) MP  :  "), "(Supplied - Required) MP  :  -153 (g/d)");
    }
}

TEST(MaintenanceReport, RecycledShareOfNitrogenIntake)
{
    // One recycled amount and intake, with the exact text both the helper and the paragraph must
    // show.
    struct Case {
        float recycled;
        float intake;
        std::string text;
    };
    // 12.34 × 100 / 400 = 3.085 → "3.1"; 30 × 100 / 120 = 25 → "25.0"; a
    // ration without nitrogen has no share.
    for (const Case& c :
         {Case{12.34f, 400.0f, "12.3 g/d (3.1% of N intake)"},
          Case{30.0f, 120.0f, "30.0 g/d (25.0% of N intake)"},
          Case{12.34f, 0.0f, "12.3 g/d (N/A of N intake)"}, Case{0.0f, 0.0f, "0.0 g/d (N/A of N intake)"}}) {
        // A fresh fixture without FillMaintenanceResults: only the two fields under test are set.
        SectionFixture f;
        f.group.RecycledN = c.recycled;
        f.group.N_Feed_Total = c.intake;
        // The helper is checked on its own first; the section paragraph must then equal its label,
        // the same text and a "\r\n".
        EXPECT_EQ(RecycledNitrogenText(f.report, f.group), c.text);
        MaintenanceReport(f.report, f.group);
        EXPECT_EQ(f.paragraph("Recycled Urea Nitrogen :  "), "Recycled Urea Nitrogen :  " + c.text + "\r\n");
    }
}

TEST(MaintenanceReport, ANarrowedFontHoldsUntilTheEnergyBlock)
{
    // At a 16-point body the protein samples ("Metabolic Fecal Protein :
    // 251 (g/d)" with seven blanks, 41 characters, and "Urinary Protein :
    // 60 (g/d)" with six, 31) measure 72 × 160 = 11520 > 10800; at 15 points
    // 10800 fits. The MP samples (75 characters, 11250 at 15 points) lower it
    // once more to 14 (10500). The MP balance line keeps 14 points; the
    // energy block's heading returns to 16.
    SectionFixture f;
    // The body size is set before start, so the restarted report begins from 16 points.
    f.sim.BodyFontSize = 16;
    f.start({});
    FillMaintenanceResults(f.group);
    MaintenanceReport(f.report, f.group);
    // The title is 4 points above the body size: 16 + 4 = 20, as 10 + 4 = 14 in the first test.
    EXPECT_EQ(f.findParagraph("Maintenance Requirements")->font.size, 20);
    EXPECT_EQ(f.findParagraph("Metabolizable Protein Requirements")->font.size, 16);
    // 15 points: 72 characters × 150 twips = 10800, exactly the room between the margins.
    EXPECT_EQ(f.table(1).cells.front().font.size, 15);
    EXPECT_EQ(f.table(2).cells.front().font.size, 14);
    // The balance line keeps the size the MP table narrowed to.
    EXPECT_EQ(f.findParagraph("(Supplied - Required) MP")->font.size, 14);
    // Each later block's heading starts again from the body size.
    EXPECT_EQ(f.findParagraph("Computations for Net Energy for Maintenance (Without Stress)")->font.size, 16);
    EXPECT_EQ(f.findParagraph("Net Energy Content of Diet Available for Gain")->font.size, 16);
}

TEST(MaintenanceReport, StartsAtTheTopOfAPageAndKeepsEachBlockTogether)
{
    SectionFixture f;
    FillMaintenanceResults(f.group);
    // A paragraph already written puts the section on a second page, where it must begin at the
    // top.
    f.doc.paragraph("the section before");
    MaintenanceReport(f.report, f.group);
    const auto& pages = f.doc.laidOut().pages;
    // Asserted so that pages[1] below is never out of range.
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(std::get<PlacedLine>(pages[1].items.front()).text, "Maintenance Requirements");
    // The page fits run the window events once per line they keep together:
    // 17 + 18 + 11 + 18 + 13 + 6.
    EXPECT_EQ(f.doc.eventPumps, 83);
}

} // namespace
} // namespace zorv::testing
