/*
 * Tests the lactation requirements section. The fixture sets the group's milk inputs and lactation
 * results, and its render method starts a report under the given units and writes the section into
 * it. One test compares the whole text dump in metric units with Mcal. The other test loops over
 * unit systems and the decimal comma, checking only the paragraphs and table cells whose text
 * changes.
 */
#include "reports/sections/lactation_report.h"

#include "requirement_sections_fixture.h"
#include "section_render_checks.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::RowTexts;
using testing::TextParagraphs;
using V = std::vector<std::string>;

// The values set below carry enough decimals to show each field's rounding.
struct LactationFixture : testing::SectionFixture {
    // A fresh report under `units` with the section written for the group.
    void render(testing::Units units = {})
    {
        // The report is set up under the requested units before the section is written into it, so
        // the section reads those settings.
        start(units);
        LactationReport(report, group);
    }
    LactationFixture()
    {
        group.MilkProduction = 35.0f;
        group.MilkFat = 3.7f;
        group.MilkProtein = 3.05f;
        // ME prints with two decimals (34.57) and MP as a whole number (1123). The three yields
        // print with one decimal each.
        group.MELact = 34.567f;
        group.MPLact = 1123.4f;
        group.PKYD = 41.26f;
        group.PKYDAdj = 39.84f;
        group.MilkYield = 34.96f;
    }
};

// Metric units with Mcal, which is the default `Units`, checked against the complete dump without
// positions. It includes the blank lines and the two-column table with no border.
TEST(LactationReport, WholeSectionMetricMcal)
{
    LactationFixture f;
    f.render();
    // 3.05 → "3.05"; ME 34.567 → 34.57 Mcal/d; MP 1123.4 → 1123 g/d; yields
    // 41.26 → 41.3, 39.84 → 39.8, 34.96 → 35.0 (two blanks before its unit).
    EXPECT_EQ(f.dump(false), "Page 1 portrait 12240x15840\n"
                             "  \"Lactation Requirements\"\n"
                             "  \"\"\n"
                             "  \"\"\n"
                             "  \"Major Inputs Used to Compute Lactation Requirements\"\n"
                             "  \"\"\n"
                             "  \"\"\n"
                             "  \"\"\n"
                             "  \"Milk Production :  35.0 (kg)\"\n"
                             "  \"\"\n"
                             "  \"Milk Fat :  3.70%\"\n"
                             "  \"\"\n"
                             "  \"Milk Protein :  3.05%\"\n"
                             "  \"\"\n"
                             "  \"\"\n"
                             "  \"\"\n"
                             "  \"\"\n"
                             "  \"Calculation of Lactation Requirements\"\n"
                             "  \"\"\n"
                             "  \"\"\n"
                             "  \"\"\n"
                             "  table 1 border none widths 5040,5040\n"
                             "    row 1: \"ME Requirement for Lactation :  34.57 Mcal/d\" | "
                             "\"Peak Milk Yield :  41.3 kg/d\"\n"
                             "    row 2: \"MP Requirement for Lactation :  1123 g/d\" | "
                             "\"Adjusted Peak Milk Yield :  39.8 kg/d\"\n"
                             "    row 3: \"Milk Yield :  35.0  kg/d\" | \"\"\n"
                             "  \"\"\n"
                             "  \"\"\n"
                             "  \"\"\n"
                             "  \"\"\n"
                             "  \"\"\n");
}

// One unit setting with the texts it should give. The three flags select kg or lb, Mcal or MJ, and
// a decimal point or comma, in that order, as the expected strings show.
struct LactationCase {
    testing::Units units;
    const char* milk;
    const char* me;
    const char* peak;
    const char* yield;
};

// Both the first and third cases are metric, so milk and yields stay in kg. Only the third case's
// ME changes, to MJ.
TEST(LactationReport, UnitsAndDecimalComma)
{
    // English: 35 × 2.20462 = 77.16 lb; 41.26 × 2.20462 = 90.96 lb/d;
    // 34.96 × 2.20462 = 77.07 lb/d. MJ: 34.567 × 4.1868 = 144.72 → "144.7".
    const LactationCase cases[] = {
        {{true, true, false},
         "Milk Production :  35.0 (kg)\r\n",
         "ME Requirement for Lactation :  34.57 Mcal/d",
         "Peak Milk Yield :  41.3 kg/d",
         "Milk Yield :  35.0  kg/d"},
        {{false, true, false},
         "Milk Production :  77.2 (lb)\r\n",
         "ME Requirement for Lactation :  34.57 Mcal/d",
         "Peak Milk Yield :  91.0 lb/d",
         "Milk Yield :  77.1  lb/d"},
        {{true, false, false},
         "Milk Production :  35.0 (kg)\r\n",
         "ME Requirement for Lactation :  144.7 MJ/d",
         "Peak Milk Yield :  41.3 kg/d",
         "Milk Yield :  35.0  kg/d"},
        {{true, false, true},
         "Milk Production :  35,0 (kg)\r\n",
         "ME Requirement for Lactation :  144,7 MJ/d",
         "Peak Milk Yield :  41,3 kg/d",
         "Milk Yield :  35,0  kg/d"},
    };
    // Each case builds a fresh fixture, so no unit setting carries over from the case before.
    for (const LactationCase& c : cases) {
        LactationFixture f;
        f.render(c.units);
        // Paragraph texts end in "\r\n". Index 2 is the milk production line and index 3 is the
        // milk fat line.
        const V p = TextParagraphs(f.doc.laidOut());
        EXPECT_EQ(p[2], c.milk);
        // Fat and protein keep their percent in every unit system.
        EXPECT_EQ(p[3], c.units.decimalComma ? "Milk Fat :  3,70%\r\n" : "Milk Fat :  3.70%\r\n");
        // The section's only table. Its rows are numbered from 1.
        const LaidOutTable& table = f.table(1);
        EXPECT_EQ(RowTexts(table, 1)[0], c.me);
        EXPECT_EQ(RowTexts(table, 1)[1], c.peak);
        EXPECT_EQ(RowTexts(table, 3)[0], c.yield);
        // MP stays in g/d with no decimals, so its text is the same in every case.
        EXPECT_EQ(RowTexts(table, 2)[0], "MP Requirement for Lactation :  1123 g/d");
    }
}

} // namespace
} // namespace zorv
