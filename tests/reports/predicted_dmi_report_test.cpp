// The Predicted Dry Matter Intake section on a fixed-pitch Letter page (108
// characters of 10 points between the margins).
#include "reports/sections/predicted_dmi_report.h"

#include "requirement_sections_fixture.h"
#include "section_render_checks.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::RowTexts;
using V = std::vector<std::string>;

struct IntakeFixture : testing::SectionFixture {
    // A fresh report under `units` with the section written for the group.
    void render(testing::Units units = {})
    {
        start(units);
        PredictedDMIReport(report, group);
    }
    IntakeFixture()
    {
        group.PredDMI = 10.0f;
        group.BFAF = 1.0f;
        group.BI = 1.08f;
        group.ADTV = 0.94f;
        group.MUD = 0.85f;
        group.TEMP1 = 1.16f;
        group.lag = 0.7234f;
    }
};

TEST(PredictedDMIReport, WholeSectionMetric)
{
    IntakeFixture f;
    f.render();
    // Samples: "Predicted Dry Matter Intake :  10.0 (kg/d)" + 7 blanks (49) and
    // "Lag Factor for Lactation :  0.7" + 9 blanks (40): 89 characters fit.
    // Factors to one decimal: 1.08 → 1.1, 0.94 → 0.9, 0.85 → 0.9 (a half
    // goes up), 1.16 → 1.2, 0.7234 → 0.7.
    EXPECT_EQ(f.dump(false),
              "Page 1 portrait 12240x15840\n"
              "  \"Predicted Dry Matter Intake\"\n"
              "  \"\"\n"
              "  \"\"\n"
              "  table 1 border none widths 4900,4000\n"
              "    row 1: \"Empty Body Fat Effect (BFAF) :  1.0\" | \"Breed Type Effect (BI) :  1.1\"\n"
              "    row 2: \"Additive Effect (ADTV) :  0.9\" | \"Mud Depth Effect :  0.9\"\n"
              "    row 3: \"Temperature Effect :  1.2\" | \"Lag Factor for Lactation :  0.7\"\n"
              "    row 4: \"\" | \"\"\n"
              "    row 5: \"Predicted Dry Matter Intake :  10.0 (kg/d)\" | \"\"\n"
              "  \"\"\n"
              "  \"\"\n"
              "  \"\"\n"
              "  \"\"\n");
}

struct IntakeCase {
    bool metric;
    bool europe;
    float predDMI;
    const char* intake;
    const char* lag;
};

TEST(PredictedDMIReport, UnitsAndDecimalComma)
{
    // 10 kg/d × 2.20462 = 22.0462 → 22.0 lb/d; 12.35 kg/d → 27.227 lb/d.
    const IntakeCase cases[] = {
        {true, false, 10.0f, "Predicted Dry Matter Intake :  10.0 (kg/d)", "Lag Factor for Lactation :  0.7"},
        {false, false, 10.0f, "Predicted Dry Matter Intake :  22.0 (lb/d)",
         "Lag Factor for Lactation :  0.7"},
        {false, false, 12.35f, "Predicted Dry Matter Intake :  27.2 (lb/d)",
         "Lag Factor for Lactation :  0.7"},
        {true, true, 12.35f, "Predicted Dry Matter Intake :  12,4 (kg/d)", "Lag Factor for Lactation :  0,7"},
    };
    for (const IntakeCase& c : cases) {
        IntakeFixture f;
        f.group.PredDMI = c.predDMI;
        f.render({c.metric, true, c.europe});
        const LaidOutTable& table = f.table(1);
        EXPECT_EQ(RowTexts(table, 5)[0], c.intake);
        EXPECT_EQ(RowTexts(table, 3)[1], c.lag);
    }
}

TEST(PredictedDMIReport, WideSamplesLowerTheFontForTheRestOfTheSection)
{
    IntakeFixture f;
    f.sim.BodyFontSize = 14; // 89 characters of 140 twips: 12460 > 10800; at 12 points 10680 fits
    f.render();
    const LaidOutDocument& doc = f.doc.laidOut();
    EXPECT_EQ(doc.tables[0].cells[0].font.size, 12);
    EXPECT_EQ(doc.tables[0].columnWidths, (std::vector<int>{5880, 4800}));
    EXPECT_EQ(doc.paragraphs.back().font.size, 12);
    EXPECT_EQ(f.doc.fontSize(), 12);
}

} // namespace
} // namespace zorv
