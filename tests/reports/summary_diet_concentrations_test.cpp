// The Summary Report's diet concentrations and rumen values.
#include "reports/sections/summary_diet_concentrations.h"

#include "reports/sections/diet_concentration_texts.h"

#include "long_section_fixture.h"

#include <gtest/gtest.h>

namespace zorv {

using namespace sections;
namespace {

using testing::ConcentrationFixture;
using testing::Holds;
using testing::LongSectionFixture;

// Pads or cuts a column to 21 entries with empty strings, the table's row count (row 21 is read
// below), so an expected list needs only its written rows.
std::vector<std::string> Rows(std::vector<std::string> rows)
{
    rows.resize(21);
    return rows;
}

TEST(SummaryDietConcentrations, LevelTwoColumns)
{
    ConcentrationFixture f;
    // The last argument is the energy factor: 1 prints energies in Mcal, and the units test below
    // passes 4.1868 for MJ.
    const DietConcentrationColumns c = SummaryDietConcentrationTexts(f.report, f.group, 1);
    // Ration dry matter 20 / 30 × 100 = 66.7 → 67; apparent TDN
    // 13000 / (20 × 1000) × 100 = 65; peNDF 4.4 / 20 × 100 = 22.
    EXPECT_EQ(c.concentrations,
              Rows({"Diet Concentrations", "", "Ration Dry Matter :  67%", "Apparent TDN :  65 (%DM)",
                    "ME :  2.60 (Mcal/kg DM)", "NEm :  1.80 (Mcal/kg DM)", "NEl :  1.60 (Mcal/kg DM)",
                    "CP :  17.2 (%DM)", "Soluble Protein :  32%", "DIP :  64%", "NDF :  31.2 (%DM)",
                    "peNDF :  22 (%DM)", "Physically Effective NDF Bal. :  -0.5 (kg/d)",
                    "Total Forage in Ration :  55 (%DM)", "Total NFC :  38%", "Ca :  0.65 (%)",
                    "P :  0.38 (%)", "DCAB1 (Simple) :  250 meq/kg", "DCAB2 (Complex) :  180 meq/kg"}));
    // Shares of the 20 kg DM fed: 5 → 25.00, 1 → 5.00, 0.8 → 4.00,
    // 0.3 → 1.50, 0.2 → 1.00, 0.05 → 0.25, 0.6 → 3.00.
    EXPECT_EQ(c.fermentation,
              Rows({"", "", "Dietary Lignin (%DM):  3.21", "Dietary Lignin (%NDF):  10.50",
                    "Forage NDF Intake (%BW):  0.85", "", "Starch:  25.00 (%DM)", "Propionic:  5.00 (%DM)",
                    "Sugar:  4.00 (%DM)", "Butyric:  1.50 (%DM)", "Lactic:  1.00 (%DM)",
                    "IsoButyric:  0.25 (%DM)", "Acetic:  3.00 (%DM)"}));
    // MP shares of the 2000 g supplied: 1200 → 60, 800 → 40.
    EXPECT_EQ(c.rumen, Rows({"Rumen Values", "", "MP From Bact. :  1200 (g/d)",
                             "MP From Undeg. Feed :  800 (g/d)", "MP From Bact. :  60 (% MP Sup.)",
                             "MP From Undeg. Feed :  40 (% MP Sup.)", "Peptide Balance :  50 (g/d)",
                             "% Peptide Balance :  120 (% of Req.)", "Ruminal N Balance :  20 (g/d)",
                             "% Ruminal N Balance :  110 (% of Req.)", "% Reduction in FC Digestion :  3 (%)",
                             "Predicted Ruminal pH :  6.12", "Excess N Excreted :  150 (g/d)",
                             "Predicted MUN :  14 (mg/dl)", "Urea Cost :  0.50 (Mcal/d)"}));
}

TEST(SummaryDietConcentrations, LevelOneRows)
{
    ConcentrationFixture f;
    // Level one changes the TDN figure from 65 to 68 and packs the rumen column tighter.
    f.sim.LevelOne = true;
    const DietConcentrationColumns c = SummaryDietConcentrationTexts(f.report, f.group, 1);
    // Ruminal N balance sits at index 6 instead of 8 and the pH at 8 instead of 11. So two rows
    // drop out above the N balance and one more between it and the pH.
    EXPECT_EQ(c.concentrations[3], "Apparent TDN :  68 (%DM)");
    EXPECT_EQ(c.rumen[6], "Ruminal N Balance :  20 (g/d)");
    EXPECT_EQ(c.rumen[7], "% Ruminal N Balance :  110 (% of Req.)");
    EXPECT_EQ(c.rumen[8], "Predicted Ruminal pH :  6.12");
    // r counts rows from 1, as the table does; rows 10 to 21 (indices 9 to 20) are padding.
    for (int r = 10; r <= 21; ++r)
        EXPECT_EQ(c.rumen[r - 1], "") << r;
}

TEST(SummaryDietConcentrations, EnergyUnitsAndTypeRows)
{
    // mcal and metric pick the energy and mass units. row7 is concentrations[6], mun is rumen[13]
    // and eNDF is concentrations[12]. The cases show MUN only for "Lactating Dairy Cow", and NEg
    // only for the exact spellings "Replacement Heifer" and "Growing/Finishing": lower-case
    // "growing/finishing" gets NEl and PUN.
    struct Case {
        bool mcal;
        bool metric;
        const char* type;
        const char* me;
        const char* row7;
        const char* mun;
        const char* eNDF;
    };
    // ME 2.6: × 1 = 2.60; ÷ 2.20462 = 1.18; × 4.1868 = 10.89 → 10.9 (MJ have one
    // decimal); × 4.1868 ÷ 2.20462 = 4.94 → 4.9. NEg 1.1 ÷ 2.20462 = 0.499 → 0.50.
    // eNDF balance -0.5 kg = -1.1 lb.
    const std::vector<Case> cases = {
        {true, true, "Lactating Dairy Cow", "ME :  2.60 (Mcal/kg DM)", "NEl :  1.60 (Mcal/kg DM)",
         "Predicted MUN :  14 (mg/dl)", "Physically Effective NDF Bal. :  -0.5 (kg/d)"},
        {true, false, "Replacement Heifer", "ME :  1.18 (Mcal/lb DM)", "NEg :  0.50 (Mcal/lb DM)",
         "Predicted PUN :  14 (mg/dl)", "Physically Effective NDF Bal. :  -1.1 (lb/d)"},
        {false, true, "Growing/Finishing", "ME :  10.9 (MJ/kg DM)", "NEg :  4.6 (MJ/kg DM)",
         "Predicted PUN :  14 (mg/dl)", "Physically Effective NDF Bal. :  -0.5 (kg/d)"},
        {false, false, "Lactating Beef Cow", "ME :  4.9 (MJ/lb DM)", "NEl :  3.0 (MJ/lb DM)",
         "Predicted PUN :  14 (mg/dl)", "Physically Effective NDF Bal. :  -1.1 (lb/d)"},
        {true, true, "growing/finishing", "ME :  2.60 (Mcal/kg DM)", "NEl :  1.60 (Mcal/kg DM)",
         "Predicted PUN :  14 (mg/dl)", "Physically Effective NDF Bal. :  -0.5 (kg/d)"},
    };
    for (const Case& c : cases) {
        ConcentrationFixture f;
        // units takes metric first and mcal second, the reverse of the Case field order.
        f.units(c.metric, c.mcal);
        f.group.AnimalType = c.type;
        // The factor must agree with the units just set: 1 for Mcal, 4.1868 (MJ per Mcal)
        // otherwise. Worked for row 7: NEg 1.1 × 4.1868 = 4.61 → 4.6 MJ/kg; NEl 1.6 × 4.1868 ÷
        // 2.20462 = 3.04 → 3.0 MJ/lb.
        const DietConcentrationColumns t =
            SummaryDietConcentrationTexts(f.report, f.group, c.mcal ? 1.0f : 4.1868f);
        // Index k is row k + 1 of the table: ME on row 5, the NEl or NEg line on row 7, the eNDF
        // balance on row 13, and MUN or PUN on row 14 of the rumen column.
        EXPECT_EQ(t.concentrations[4], c.me) << c.type;
        EXPECT_EQ(t.concentrations[6], c.row7) << c.type;
        EXPECT_EQ(t.rumen[13], c.mun) << c.type;
        EXPECT_EQ(t.concentrations[12], c.eNDF) << c.type;
        // Urea cost 0.5 Mcal = 2.09 MJ → 2.1.
        EXPECT_EQ(t.rumen[14], c.mcal ? "Urea Cost :  0.50 (Mcal/d)" : "Urea Cost :  2.1 (MJ/d)") << c.type;
    }
}

TEST(SummaryDietConcentrations, ZeroDivisorsPrintNotAvailable)
{
    {
        // No dry matter fed, no MP supplied.
        ConcentrationFixture f;
        // With no dry matter fed, the ration dry matter falls to 0% rather than N/A, because its
        // divisor is the as-fed total. Every share taken of the dry matter fed prints N/A instead
        // of a non-finite number.
        f.group.TotalDMFed = 0;
        // Only the percentage-of-supply rows divide by the MP available; the g/d row still prints
        // 1200.
        f.group.MPAvail_x(0) = 0;
        const DietConcentrationColumns c = SummaryDietConcentrationTexts(f.report, f.group, 1);
        EXPECT_EQ(c.concentrations[2], "Ration Dry Matter :  0%"); // 0 / 30
        EXPECT_EQ(c.concentrations[3], "Apparent TDN :  N/A");
        EXPECT_EQ(c.concentrations[11], "peNDF :  N/A");
        for (int r = 7; r <= 13; ++r)
            EXPECT_TRUE(c.fermentation[r - 1].ends_with(":  N/A")) << c.fermentation[r - 1];
        EXPECT_EQ(c.rumen[4], "MP From Bact. :  N/A");
        EXPECT_EQ(c.rumen[5], "MP From Undeg. Feed :  N/A");
        EXPECT_EQ(c.rumen[2], "MP From Bact. :  1200 (g/d)");
    }
    {
        // A fed feed without dry matter: the as-fed total has no value.
        ConcentrationFixture f;
        f.group.QtyFed.at("Water") = 2;
        EXPECT_EQ(SummaryDietConcentrationTexts(f.report, f.group, 1).concentrations[2],
                  "Ration Dry Matter :  N/A");
        // For the same group the row prints N/A and RationDryMatterPercent returns no value.
        EXPECT_FALSE(RationDryMatterPercent(f.report, f.group).has_value());
    }
    {
        // Nothing fed at all: the as-fed total is 0.
        LongSectionFixture f;
        // A single feed fed 0: dry matter over a zero as-fed total prints N/A, not 0%.
        f.addFeed("Hay", 90, 0);
        EXPECT_EQ(SummaryDietConcentrationTexts(f.report, f.group, 1).concentrations[2],
                  "Ration Dry Matter :  N/A");
    }
}

TEST(SummaryDietConcentrations, DecimalComma)
{
    ConcentrationFixture f;
    // EuropeSettings is set before startReport, and the texts are built after it, so the report
    // started here is the one that prints the decimal comma.
    f.sim.EuropeSettings = 1;
    f.startReport();
    const DietConcentrationColumns c = SummaryDietConcentrationTexts(f.report, f.group, 1);
    // Ca from the concentrations column and the pH from the rumen column both take the comma.
    EXPECT_EQ(c.concentrations[15], "Ca :  0,65 (%)");
    EXPECT_EQ(c.concentrations[4], "ME :  2,60 (Mcal/kg DM)");
    EXPECT_EQ(c.rumen[11], "Predicted Ruminal pH :  6,12");
}

TEST(SummaryDietConcentrations, TableIsNarrowedToThePageAndEndsThePage)
{
    ConcentrationFixture f;
    // A paragraph comes first, so the table does not open on an empty page. After the table the
    // document stands at page 2's top margin, with two pages in all.
    f.doc.paragraph("before");
    SummaryDietConcentrationsTable(f.report, f.group, ComputeSectionValues(f.sim));
    // The samples, 80 + 5 + 60 + 10 + 95 = 250 blanks at 100 twips, ask for
    // 25000 twips; 10800 lie between the margins. The longest entries, each
    // with 120 twips beside it: "Physically Effective NDF Bal. :  -0.5
    // (kg/d)" (44 characters), "Forage NDF Intake (%BW):  0.85" (30) and
    // "% Ruminal N Balance :  110 (% of Req.)" (38), 4520 + 3120 + 3920 =
    // 11560 at 10 points, too wide; at 9 points 4080 + 2820 + 3540 = 10440.
    // The 360 left are shared in proportion to what the samples ask beyond
    // the entries (3920, 500, 3180, 1000 and 5960 of 14560): 4080 + 96,
    // 12, 2820 + 78, 24 and 3540 + 147.
    const std::string dump = f.plain();
    // Worked shares, truncated: 360 × 3920 / 14560 = 96.9 → 96, 360 × 500 / 14560 = 12.4 → 12,
    // then 78, 24 and 147. The widths add up to 10797, three twips under the 10800 available.
    EXPECT_TRUE(Holds(dump, "table 1 border none widths 4176,12,2898,24,3687")) << dump;
    EXPECT_TRUE(Holds(dump, "row 1: \"Diet Concentrations\" | \"\" | \"\" | \"\" | \"Rumen Values\""))
        << dump;
    // The padded last row is written too, with all five cells empty.
    EXPECT_TRUE(Holds(dump, "row 21: \"\" | \"\" | \"\" | \"\" | \"\"")) << dump;
    EXPECT_EQ(f.doc.pageCount(), 2);
    EXPECT_EQ(f.doc.currentY(), f.doc.marginTop());
    const auto& table = f.doc.laidOut().tables[0];
    // The captions and the empty row under them head the three blocks.
    EXPECT_EQ(table.headingRows, 2);
    for (const LaidOutCell& cell : table.cells) {
        // Only the caption row is bold, every cell is at 9 points, and no cell wraps at the
        // narrowed widths.
        EXPECT_EQ(cell.font.bold, cell.row == 1) << cell.row << "," << cell.column;
        EXPECT_EQ(cell.font.size, 9) << cell.row << "," << cell.column;
        EXPECT_LE(cell.lines.size(), 1u) << cell.text;
    }
    // The document's own font is left as it was.
    EXPECT_EQ(f.doc.fontSize(), 10);
}

} // namespace
} // namespace zorv
