// The Diet Evaluation's predicted excretion.
#include "reports/sections/predicted_excretion_block.h"

#include "long_section_fixture.h"

#include <gtest/gtest.h>

namespace zorv {

using namespace sections;
namespace {

using testing::LongSectionFixture;

struct ExcretionFixture : LongSectionFixture {
    ExcretionFixture()
    {
        group.BreedType = "Dairy";
        group.FecalDryMatter = 7.93f;
        group.TotalUrineOutput = 25.36f;
        group.TotalFecalOutput = 52.2f;
        group.TotalManure = 10;
        group.Total_Fecal_N = 84.6f;
        group.Total_Urinary_N = 120.2f;
        group.Total_N_Excretion = 204.8f;
        group.P_Manure = 40;
        group.MinFecal_x(1) = 20;
        group.MinFeedFecal_x(1) = 15.4f;
        group.MinUrinary_x(1) = 1;
        group.MinExcessUrinary_x(1) = 0.3f;
    }
};

TEST(PredictedExcretion, MetricAndEnglishOutput)
{
    ExcretionFixture f;
    EXPECT_EQ(PredictedExcretionValues(f.report, f.group).output,
              (std::array<std::string, 5>{
                  "Predicted Fecal Dry Matter :  7.9 (kg/d)", "Predicted Urine Output :  25.4 (kg/d)",
                  "Predicted Fecal Ouput :  52.2 (kg/d)", "", "Predicted Total Manure :  10.0 (kg/d)"}));
    // English: 7.93 × 2.20462 = 17.48 → 17.5; 25.36 × 2.20462 = 55.91 → 55.9;
    // 52.2 × 2.20462 = 115.08 → 115.1; 10 × 2.20462 = 22.0.
    f.units(false, true);
    const PredictedExcretionTexts t = PredictedExcretionValues(f.report, f.group);
    EXPECT_EQ(t.output, (std::array<std::string, 5>{"Predicted Fecal Dry Matter :  17.5 (lb/d)",
                                                    "Predicted Urine Output :  55.9 (lb/d)",
                                                    "Predicted Fecal Ouput :  115.1 (lb/d)", "",
                                                    "Predicted Total Manure :  22.0 (lb/d)"}));
    // Nitrogen and phosphorus stay in g/d.
    EXPECT_EQ(t.nitrogenPhosphorus[0], "85");
}

TEST(PredictedExcretion, PhosphorusSplitByBreedType)
{
    // Fecal P 20 + 15.4 = 35.4 → 35; urinary 1 + 0.3 = 1.3 → 1; nitrogen
    // 84.6 → 85, 120.2 → 120, 204.8 → 205.
    const std::vector<std::pair<const char*, std::array<std::string, 6>>> cases = {
        {"Dairy", {"85", "120", "205", "35", "1", "40"}},
        {"Beef x Dairy", {"85", "120", "205", "35", "1", "40"}},
        {"Beef", {"85", "120", "205", "N/A", "N/A", "40"}},
        {"beef", {"85", "120", "205", "35", "1", "40"}},
    };
    for (const auto& [breed, expected] : cases) {
        ExcretionFixture f;
        f.group.BreedType = breed;
        EXPECT_EQ(PredictedExcretionValues(f.report, f.group).nitrogenPhosphorus, expected) << breed;
    }
}

TEST(PredictedExcretion, BlockAsWritten)
{
    ExcretionFixture f;
    f.sim.EuropeSettings = 1;
    f.startReport();
    PredictedExcretionBlock(f.report, f.group);
    // Heading and a line break at the body size; the output table after the
    // width fit to 5 points (two widths of 100 blanks, 5000 twips each); a
    // line break; the nitrogen and phosphorus table, asked for at 5 points
    // with six columns of 35 blanks (1750 twips), prints at 7: its texts fit
    // (widest heading words "Fecal", "Urinary", "Total" of 5, 7 and 5
    // characters at 70 twips, with 120 beside them: 470, 610, 470), and it
    // takes the 10800 twips between the margins, the 7700 beyond the texts
    // shared equally (+1283): 1753 and 1893; three line breaks.
    EXPECT_EQ(f.plain(),
              "Page 1 portrait 12240x15840\n"
              "  \"Predicted Excretion (per cow)\"\n"
              "  \"\"\n  \"\"\n"
              "  table 1 border none widths 5000,5000\n"
              "    row 1: \"Predicted Fecal Dry Matter :  7,9 (kg/d)\" | \"\"\n"
              "    row 2: \"Predicted Urine Output :  25,4 (kg/d)\" | \"\"\n"
              "    row 3: \"Predicted Fecal Ouput :  52,2 (kg/d)\" | \"\"\n"
              "    row 4: \"\" | \"\"\n"
              "    row 5: \"Predicted Total Manure :  10,0 (kg/d)\" | \"\"\n"
              "  \"\"\n  \"\"\n"
              "  table 2 border grid widths 1753,1893,1753,1753,1893,1753\n"
              "    row 1: \"Nitrogen Excretion (g/d)\" {span 3} | - | - | \"Phosphorus Excretion (g/d)\" "
              "{span 3} | - | -\n"
              "    row 2: \"Fecal\" | \"Urinary\" | \"Total\" | \"Fecal\" | \"Urinary\" | \"Total\"\n"
              "    row 3: \"85\" | \"120\" | \"205\" | \"35\" | \"1\" | \"40\"\n"
              "  \"\"\n  \"\"\n  \"\"\n  \"\"\n");
    for (const LaidOutCell& cell : f.doc.laidOut().tables[1].cells)
        EXPECT_EQ(cell.alignment, CellAlignment::Center);
}

} // namespace
} // namespace zorv
