/*
 * Checks the Pregnancy Requirements section. The fixture fills a group with fixed pregnancy
 * results, and render() starts a report under the chosen units and writes the section. Each test
 * then reads the laid-out paragraphs and the section's one two-column table. The unit cases show
 * that only the two weights follow the metric flag, only the ME figure follows the energy flag,
 * and the decimal comma reaches every figure with decimals. An emptied group shows what prints for
 * zero values and an empty breed.
 */
#include "reports/sections/pregnancy_report.h"

#include "requirement_sections_fixture.h"
#include "section_render_checks.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::RowTexts;
using testing::TextParagraphs;
using V = std::vector<std::string>;

struct PregnancyFixture : testing::SectionFixture {
    // A fresh report under `units` with the section written for the group.
    void render(testing::Units units = {})
    {
        start(units);
        PregnancyReport(report, group);
    }
    // Each value has a fraction so that its rounding shows. CBW keeps two decimals (42.50). MEPreg
    // keeps two decimals in Mcal (3.46) but one in MJ (14.5). The other figures print as whole
    // numbers.
    PregnancyFixture()
    {
        group.DaysPregnant = 190;
        group.CBW = 42.5f;
        group.Breed = "Holstein";
        group.ADGPreg = 412.6f;
        group.CW = 27.4f;
        group.MEPreg = 3.456f;
        group.MPPreg = 187.5f;
    }
};

TEST(PregnancyReport, WholeSectionMetricMcal)
{
    PregnancyFixture f;
    f.render();
    // 412.6 → 413 g/d; 27.4 → 27 kg; 3.456 → 3.46 Mcal/d; 187.5 → 188 g/d.
    EXPECT_EQ(f.dump(false), "Page 1 portrait 12240x15840\n"
                             "  \"Pregnancy Requirements\"\n"
                             "  \"\"\n"
                             "  \"\"\n"
                             "  \"Major Inputs Used to Compute Pregnancy Requirements\"\n"
                             "  \"\"\n"
                             "  \"\"\n"
                             "  \"\"\n"
                             "  \"Days Pregnant :  190 (days)\"\n"
                             "  \"\"\n"
                             "  \"Expected Calf Birth Weight :  42.50 (kg)\"\n"
                             "  \"\"\n"
                             "  \"Breed :  Holstein\"\n"
                             "  \"\"\n"
                             "  \"\"\n"
                             "  \"\"\n"
                             "  \"\"\n"
                             "  \"Calculation of Pregnancy Requirements\"\n"
                             "  \"\"\n"
                             "  \"\"\n"
                             "  \"\"\n"
                             "  table 1 border none widths 5040,5040\n"
                             "    row 1: \"Average Daily Gain for Pregnancy :  413 g/d\" | "
                             "\"ME Requirement for Pregnancy :  3.46 Mcal/d\"\n"
                             "    row 2: \"Conceptus and Tissue Weight :  27 kg\" | "
                             "\"MP Requirement for Pregnancy :  188 g/d\"\n"
                             "  \"\"\n"
                             "  \"\"\n"
                             "  \"\"\n"
                             "  \"\"\n");
    // Both headings bold at the body size; the columns 3.5 inches (5040 twips).
    const LaidOutDocument& doc = f.doc.laidOut();
    EXPECT_TRUE(doc.paragraphs[1].font.bold);
    EXPECT_EQ(doc.paragraphs[1].font.size, 10);
}

// One unit case: the Units flags in the order metric, Mcal, decimal comma, as the expectations
// below bear out, and the three texts that should change with them.
struct PregnancyCase {
    testing::Units units;
    const char* calf;
    const char* conceptus;
    const char* me;
};

TEST(PregnancyReport, OnlyWeightsFollowMetricAndOnlyMEFollowsTheEnergyUnit)
{
    // CBW 42.5 × 2.20462 = 93.696 lb → "93.70"; CW 27.4 × 2.20462 = 60.41 lb
    // → "60"; ME 3.456 × 4.1868 = 14.470 MJ with "0.0" → "14.5".
    const PregnancyCase cases[] = {
        {{true, true, false},
         "Expected Calf Birth Weight :  42.50 (kg)\r\n",
         "Conceptus and Tissue Weight :  27 kg",
         "ME Requirement for Pregnancy :  3.46 Mcal/d"},
        {{false, true, false},
         "Expected Calf Birth Weight :  93.70 (lb)\r\n",
         "Conceptus and Tissue Weight :  60 lb",
         "ME Requirement for Pregnancy :  3.46 Mcal/d"},
        {{true, false, false},
         "Expected Calf Birth Weight :  42.50 (kg)\r\n",
         "Conceptus and Tissue Weight :  27 kg",
         "ME Requirement for Pregnancy :  14.5 MJ/d"},
        {{false, false, true},
         "Expected Calf Birth Weight :  93,70 (lb)\r\n",
         "Conceptus and Tissue Weight :  60 lb",
         "ME Requirement for Pregnancy :  14,5 MJ/d"},
    };
    // A new fixture for each case, so that neither the report nor the group of one case reaches
    // the next.
    for (const PregnancyCase& c : cases) {
        PregnancyFixture f;
        f.render(c.units);
        // TextParagraphs drops the blank paragraphs of the dump, so 0 and 1 are the two headings,
        // 2 the days, 3 the calf weight and 4 the breed. The days and calf texts keep their
        // trailing \r\n.
        const V p = TextParagraphs(f.doc.laidOut());
        EXPECT_EQ(p[3], c.calf);
        const LaidOutTable& table = f.table(1);
        // The conceptus weight is row 2, column 0; the ME figure is row 1, column 1.
        EXPECT_EQ(RowTexts(table, 2)[0], c.conceptus);
        EXPECT_EQ(RowTexts(table, 1)[1], c.me);
        // Grams per day never change.
        EXPECT_EQ(RowTexts(table, 1)[0], "Average Daily Gain for Pregnancy :  413 g/d");
        // 187.5 has a half, which goes up to 188 under every unit setting.
        EXPECT_EQ(RowTexts(table, 2)[1], "MP Requirement for Pregnancy :  188 g/d");
    }
}

TEST(PregnancyReport, OpenGroupAndEmptyBreed)
{
    PregnancyFixture f;
    // Replacing the whole group with a default one zeroes every figure and empties the breed. The
    // breed line then ends at the colon and its two blanks.
    f.group = AnimalGroupClass{};
    f.render();
    const V p = TextParagraphs(f.doc.laidOut());
    EXPECT_EQ(p[2], "Days Pregnant :  0 (days)\r\n");
    EXPECT_EQ(p[4], "Breed :  ");
    EXPECT_EQ(RowTexts(f.table(1), 1)[0], "Average Daily Gain for Pregnancy :  0 g/d");
}

} // namespace
} // namespace zorv
