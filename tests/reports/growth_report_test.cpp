/*
 * Checks the text GrowthReport writes for one animal group. GrowthFixture fills a lactating dairy
 * cow with fixed figures, and each test may change a field before render() starts a fresh report
 * under the chosen units and writes the section into it. The tests then read the first laid-out
 * table, which holds the inputs, and the paragraph texts. Fixed paragraph positions (p[3], p[7],
 * p[10] …) stand for particular lines, so adding or removing a line shifts every later index.
 * Cases cover the full dairy layout, animal types that drop lines, unit and decimal-comma
 * variants, and a negative dry matter figure.
 */
#include "reports/sections/growth_report.h"

#include "core/animal_group_texts.h"
#include "requirement_sections_fixture.h"
#include "section_render_checks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorv {
namespace {

using testing::RowTexts;
using testing::TextParagraphs;
using V = std::vector<std::string>;

struct GrowthFixture : testing::SectionFixture {
    // A fresh report under `units` with the section written for the group.
    void render(testing::Units units = {})
    {
        start(units);
        GrowthReport(report, group);
    }
    GrowthFixture()
    {
        // Each figure is picked to show the section's rounding: SBW 620.4 prints as "620", EQSBW
        // 412.6 as "413", EQEBW 375.5 as "376", and TargetADGwoConceptus 0.125 as "0.13".
        group.AnimalType = kLactatingDairyCow;
        group.Age = 48.0f;
        group.SBW = 620.4f;
        group.MW = 680.0f;
        group.TotalDMFed = 22.5f;
        group.TotalMEConc = 2.61f;
        group.TotalNEmConc = 1.72f;
        group.TotalNEgConc = 1.11f;
        group.EQSBW = 412.6f;
        group.EQEBW = 375.5f;
        group.TargetADGwoConceptus = 0.125f;
        group.EBG = 0.114f;
        group.NEMaint = 10.235f;
        group.MEm = 15.678f;
        // Im and Ip are both subtracted from TotalDMFed for the dry matter available line, while
        // Im alone is printed as the maintenance intake (6.123 → "6.12").
        group.Im = 6.123f;
        group.Ip = 12.345f;
        group.RE = 1.234f;
        group.MEGrowth = 2.468f;
        group.SWG = 0.345f;
        group.MEAllowableGain = 0.298f;
        group.MEMammogenesis = 0.84f;
        group.MPGrowth = 240.0f;
        // ProteinInGainToMPg is printed as the MP efficiency (0.5 → "50.0%") and multiplies
        // MPGrowth for the protein in gain line.
        group.ProteinInGainToMPg = 0.5f;
        group.MPMammogenesis = 12.3f;
        group.MPMaint = 650.6f;
    }
};

TEST(GrowthReport, LactatingCowMetricMcal)
{
    GrowthFixture f;
    f.render();
    // Table 1 holds the inputs in two borderless, left-aligned columns of 5250 twips each, with
    // animal figures on the left and diet figures on the right; Age 48.0 prints without decimals.
    const LaidOutTable& inputs = f.table(1);
    EXPECT_EQ(inputs.border, TableBorder::None);
    EXPECT_EQ(inputs.columnWidths, (std::vector<int>{5250, 5250}));
    EXPECT_EQ(RowTexts(inputs, 1),
              (V{"Animal Type :  Lactating Dairy Cow", "Dry Matter Intake :  22.50 (kg)"}));
    EXPECT_EQ(RowTexts(inputs, 2), (V{"Age :  48 (months)", "Diet ME :  2.61 (Mcal/kg)"}));
    EXPECT_EQ(RowTexts(inputs, 3), (V{"Body Weight :  620 (kg)", "Diet NEm :  1.72 (Mcal/kg)"}));
    EXPECT_EQ(RowTexts(inputs, 4), (V{"Mature Weight :  680 (kg)", "Diet NEg :  1.11 (Mcal/kg)"}));
    for (const LaidOutCell& cell : inputs.cells)
        EXPECT_EQ(cell.alignment, CellAlignment::Left);

    // Dry matter available: 22.5 - 6.123 - 12.345 = 4.032; ME maintenance +
    // growth 15.678 + 2.468 = 18.146; protein in gain 240 × 0.5 = 120; MP
    // maintenance + growth 650.6 + 240 = 890.6.
    EXPECT_EQ(TextParagraphs(f.doc.laidOut()),
              (V{"Growth Requirements\r\n\r\n",
                 "Major Inputs Affecting Calculation of Growth Requirements",
                 "Calculation of Growth Requirements",
                 "EQSBW :  413 (kg)\r\n",
                 "EQEBW : 376 (kg)\r\n",
                 "Target ADG w/o Conceptus :  0.13 (kg/d)\r\n",
                 "EBG :  0.11 (kg/d)\r\n",
                 "NE Required for Maintenance :  10.24 (Mcal/d)\r\n",
                 "ME Required for Maintenance :  15.68 (Mcal/d)\r\n\r\n",
                 "Dry Matter Intake Required for Maintenance :  6.12 (kg/d)\r\n",
                 "Dry Matter Available for Growth :  4.03 (kg/d)\r\n\r\n",
                 "Net Energy Available for Growth :  1.23 (Mcal/d)\r\n",
                 "Metabolizable Energy Required for Growth  :  2.47 (Mcal/d)\r\n\r\n",
                 "ME Allowable Gain (w/o Pregnancy) :  0.35 (kg/d)\r\n",
                 "ME Allowable Gain (with Pregnancy) :  0.30 (kg/d)\r\n",
                 "ME Mammogenesis :  0.8 (Mcal/d)\r\n",
                 "(Maintenance + Growth) ME Requirement  :  18.1 (Mcal/d)\r\n\r\n",
                 "Protein in Gain :  120 (g/d)\r\n",
                 "Efficiency of MP for Growth :  50.0%\r\n",
                 "Metabolizable Protein Required for Growth  :  240 (g/d)\r\n",
                 "MP Mammogenesis :  12 (g/d)\r\n",
                 "Metabolizable Protein Required for Maintenance :  651 (g/d)\r\n",
                 "(Maintenance + Growth) MP Requirement  :  891 (g/d)"}));
    // The blank line after the weights, and no closing line breaks.
    const auto& written = f.doc.laidOut().paragraphs;
    // TextParagraphs leaves out the bare line-break paragraph after EBG, since the list above
    // passes straight from EBG to NE, so that paragraph is looked up in the raw written paragraphs
    // instead.
    const auto ebg = std::find_if(written.begin(), written.end(), [](const WrittenParagraph& p) {
        return p.text == "EBG :  0.11 (kg/d)\r\n";
    });
    // ASSERT rather than EXPECT, so ebg + 1 is never read when the EBG line is missing.
    ASSERT_NE(ebg, written.end());
    EXPECT_EQ((ebg + 1)->text, "\r\n");
    EXPECT_EQ(written.back().text, "(Maintenance + Growth) MP Requirement  :  891 (g/d)");
}

TEST(GrowthReport, HeifersAndGrowingCattleSkipTheEmptyBodyLines)
{
    // Only types equal to kReplacementHeifer or kGrowingFinishing are expected to drop lines; the
    // other three types in the list must keep them all.
    for (const char* type :
         {kReplacementHeifer, kGrowingFinishing, kDryCow, kLactatingBeefCow, "Replacement heifer"}) {
        GrowthFixture f;
        f.group.AnimalType = type;
        f.render();
        const V p = TextParagraphs(f.doc.laidOut());
        const bool skipped =
            std::string(type) == kReplacementHeifer || std::string(type) == kGrowingFinishing;
        EXPECT_EQ(p[3], "EQSBW :  413 (kg)\r\n") << type;
        // When lines are skipped, EQEBW, Target ADG and EBG are all gone, so NE moves up to index
        // 4 right after EQSBW.
        EXPECT_EQ(p[4],
                  skipped ? "NE Required for Maintenance :  10.24 (Mcal/d)\r\n" : "EQEBW : 376 (kg)\r\n")
            << type;
        // The full layout has 23 paragraphs; removing those three lines leaves 20.
        EXPECT_EQ(p.size(), skipped ? 20u : 23u) << type;
    }
}

// Expected texts for one unit setting. Judging by the expected strings, the three Units flags pick
// kilograms over pounds, Mcal over MJ, and a decimal comma over a point.
struct GrowthCase {
    testing::Units units;
    const char* dietME;
    const char* intake;
    const char* ne;
    const char* dmAvailable;
    const char* mammogenesis;
    const char* meTotal;
};

TEST(GrowthReport, UnitsEnergyUnitsAndDecimalComma)
{
    // MJ: NE 10.235 × 4.1868 = 42.85; mammogenesis 0.84 × 4.1868 = 3.52;
    // ME total 18.146 × 4.1868 = 75.97. Diet ME 2.61: per lb 2.61 / 2.20462
    // = 1.184; MJ/kg 2.61 × 4.1868 = 10.93; MJ/lb 2.61 × 1.89910 = 4.957.
    // English: 22.5 × 2.20462 = 49.60 lb; 4.032 × 2.20462 = 8.889 lb/d.
    const GrowthCase cases[] = {
        {{true, true, false},
         "Diet ME :  2.61 (Mcal/kg)",
         "Dry Matter Intake :  22.50 (kg)",
         "NE Required for Maintenance :  10.24 (Mcal/d)\r\n",
         "Dry Matter Available for Growth :  4.03 (kg/d)\r\n\r\n",
         "ME Mammogenesis :  0.8 (Mcal/d)\r\n",
         "(Maintenance + Growth) ME Requirement  :  18.1 (Mcal/d)\r\n\r\n"},
        {{false, true, false},
         "Diet ME :  1.18 (Mcal/lb)",
         "Dry Matter Intake :  49.60 (lb)",
         "NE Required for Maintenance :  10.24 (Mcal/d)\r\n",
         "Dry Matter Available for Growth :  8.89 (lb/d)\r\n\r\n",
         "ME Mammogenesis :  0.8 (Mcal/d)\r\n",
         "(Maintenance + Growth) ME Requirement  :  18.1 (Mcal/d)\r\n\r\n"},
        {{true, false, false},
         "Diet ME :  10.9 (MJ/kg)",
         "Dry Matter Intake :  22.50 (kg)",
         "NE Required for Maintenance :  42.9 (MJ/d)\r\n",
         "Dry Matter Available for Growth :  4.03 (kg/d)\r\n\r\n",
         "ME Mammogenesis :  3.5 (MJ/d)\r\n",
         "(Maintenance + Growth) ME Requirement  :  76.0 (MJ/d)\r\n\r\n"},
        {{false, false, false},
         "Diet ME :  5.0 (MJ/lb)",
         "Dry Matter Intake :  49.60 (lb)",
         "NE Required for Maintenance :  42.9 (MJ/d)\r\n",
         "Dry Matter Available for Growth :  8.89 (lb/d)\r\n\r\n",
         "ME Mammogenesis :  3.5 (MJ/d)\r\n",
         "(Maintenance + Growth) ME Requirement  :  76.0 (MJ/d)\r\n\r\n"},
        {{true, true, true},
         "Diet ME :  2,61 (Mcal/kg)",
         "Dry Matter Intake :  22,50 (kg)",
         "NE Required for Maintenance :  10,24 (Mcal/d)\r\n",
         "Dry Matter Available for Growth :  4,03 (kg/d)\r\n\r\n",
         "ME Mammogenesis :  0,8 (Mcal/d)\r\n",
         "(Maintenance + Growth) ME Requirement  :  18,1 (Mcal/d)\r\n\r\n"},
    };
    // Each case builds a new fixture, so no unit setting carries over between renders. The MJ
    // lines drop to one decimal (42.85 → "42.9", 10.93 → "10.9", 4.957 → "5.0"), while Mcal keeps
    // two decimals for NE and diet ME.
    for (const GrowthCase& c : cases) {
        GrowthFixture f;
        f.render(c.units);
        const LaidOutTable& inputs = f.table(1);
        EXPECT_EQ(RowTexts(inputs, 2)[1], c.dietME);
        EXPECT_EQ(RowTexts(inputs, 1)[1], c.intake);
        const V p = TextParagraphs(f.doc.laidOut());
        // Indices count the full 23-line dairy layout from zero: 7 is NE maintenance, 10 dry
        // matter available, 15 mammogenesis, 16 the ME total and 17 protein in gain.
        EXPECT_EQ(p[7], c.ne);
        EXPECT_EQ(p[10], c.dmAvailable);
        EXPECT_EQ(p[15], c.mammogenesis);
        EXPECT_EQ(p[16], c.meTotal);
        // Age stays plain number text; grams per day never change.
        EXPECT_EQ(RowTexts(inputs, 2)[0], "Age :  48 (months)");
        EXPECT_EQ(p[17], "Protein in Gain :  120 (g/d)\r\n");
    }
}

TEST(GrowthReport, LessDryMatterThanMaintenanceShowsItsSign)
{
    GrowthFixture f;
    f.group.TotalDMFed = 15.0f; // 15 - 6.123 - 12.345 = -3.468
    f.render();
    // The value is not clamped at zero: the negative difference prints with its minus sign and two
    // decimals, so -3.468 → "-3.47".
    EXPECT_EQ(TextParagraphs(f.doc.laidOut())[10], "Dry Matter Available for Growth :  -3.47 (kg/d)\r\n\r\n");
}

} // namespace
} // namespace zorv
