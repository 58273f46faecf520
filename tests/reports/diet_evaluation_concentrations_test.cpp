// The Diet Evaluation's diet concentrations and rumen balances and their
// continuation.
#include "reports/sections/diet_evaluation_concentrations.h"

#include "long_section_fixture.h"

#include <gtest/gtest.h>

namespace zorv {

using namespace sections;
namespace {

using testing::ConcentrationFixture;
using testing::Holds;

// Metric and Mcal. Ration dry matter 20 kg DM in 30 kg as fed = 67 %;
// MP shares 1200 / 2000 = 60 %, 800 / 2000 = 40 %; NDF 6.24 kg of 600 kg
// body weight = 1.04 → 1.0 %; peNDF 4.4 / 20 = 22 %.
TEST(DietEvaluationConcentrations, FirstTable)
{
    // The fixture supplies the metric, Mcal values that the comment above works through; the two
    // tests below read its two cell grids.
    ConcentrationFixture f;
    // The third argument is the energy factor: 1 keeps Mcal, and 4.1868 turns Mcal into MJ, as the
    // unit test further down passes it.
    const auto cells = DietEvaluationConcentrationTexts(f.report, f.group, 1);
    // Sixteen rows of two cells each; the rows with both cells empty are the blank lines that
    // separate the fibre, energy and balance blocks.
    const std::array<TwoColumnRow, 16> expected{{
        {"Physically Effective NDF Req. :  4.0 (kg/d)", "MP From Bacteria:  1200 (g/d),    60 (% MP Sup.)"},
        {"Physically Effective NDF Sup. :  4.5 (kg/d)",
         "MP From Undeg. Feed :  800 (g/d),    40 (% MP Sup.)"},
        {"Physically Effective NDF Bal. :  -0.5 (kg/d)", "Diet CP :  17.2 (%DM)"},
        {"peNDF :  22 (%DM)", "Ration Dry Matter :  67%"},
        {"NDF in Ration :  31.2 (%DM)", "NDF :  1.0 (% Body Weight)"},
        {"", ""},
        {"Diet ME :  2.60 (Mcal/kg DM)", "Total DIP :  64.0 (% CP)"},
        {"Diet NEl :  1.60 (Mcal/kg DM)", "Soluble Protein :  32.0 (% CP)"},
        {"Diet NEm :  1.80 (Mcal/kg DM)", "Total NFC in Ration :  38.0 (% DM)"},
        {"Diet NEg :  1.10 (Mcal/kg DM)", "Total Fat in Ration :  4.5 (% DM)"},
        {"", ""},
        {"Ruminal N Balance :  20 (g/d)", "Ruminal N Balance :  110 (% of Req.)"},
        {"Peptide Balance :  50 (g/d)", "Peptide Balance :  120 (% of Req.)"},
        // First limiting: index 1, lysine; second: index 12, no name.
        {"Lysine Balance :  -12 (g/d)", "Lysine :  95% of Required"},
        {" Balance :  5 (g/d)", " :  105% of Required"},
        {"", ""},
    }};
    // The whole array is compared, so any change in a label, its spacing, the decimals or the row
    // order fails here.
    EXPECT_EQ(cells.balances, expected);
}

TEST(DietEvaluationConcentrations, ContinuationTable)
{
    ConcentrationFixture f;
    const auto cells = DietEvaluationConcentrationTexts(f.report, f.group, 1);
    // Twelve rows; a row whose second value is missing, such as lignin per NDF or isobutyric,
    // keeps an empty right cell instead of moving the next value up.
    const std::array<TwoColumnRow, 12> expected{{
        {"Predicted Ruminal pH :  6.12", "Predicted MUN :  14 (mg/dl)"},
        {"Excess N Excreted :  150 (g/d)", "Urea Cost :  0.50 (Mcal/d)"},
        {"DMI/Maintenance DMI :  2.9 x Maintenance", "Total Forage in Ration :  55 (%DM)"},
        {"DCAB1 (Simple) :  250 meq/kg", "DCAB2 (Complex) :  180 meq/kg"},
        {"", ""},
        {"Dietary Lignin (%DM):  3.21", "Forage NDF Intake (%BW):  0.85"},
        {"Dietary Lignin (%NDF):  10.50", ""},
        {"", ""},
        {"Starch:  25.00 (%DM)", "Sugar:  4.00 (%DM)"},
        {"Lactic:  1.00 (%DM)", "Acetic:  3.00 (%DM)"},
        {"Propionic:  5.00 (%DM)", "Butyric:  1.50 (%DM)"},
        {"IsoButyric:  0.25 (%DM)", ""},
    }};
    EXPECT_EQ(cells.continued, expected);
}

TEST(DietEvaluationConcentrations, EnergyRowsInEveryUnitCombination)
{
    // Each case pairs an energy-unit flag and a mass-unit flag with the texts expected for them;
    // only the energy, urea and eNDF cells change with units.
    struct Case {
        bool mcal;
        bool metric;
        std::array<const char*, 4> energies; // ME, NEl, NEm, NEg
        const char* urea;
        const char* eNDFReq;
    };
    // Factors: 1, 1 / 2.20462, 4.1868, 4.1868 / 2.20462 (1.89909), always two
    // decimals. ME 2.6 → 2.60, 1.18, 10.89, 4.94; NEl 1.6 → 1.60, 0.73,
    // 6.70, 3.04; NEm 1.8 → 1.80, 0.82, 7.54, 3.42; NEg 1.1 → 1.10, 0.50,
    // 4.61, 2.09. Urea cost 0.5 Mcal = 2.1 MJ (energy pattern); eNDF
    // required 4 kg = 8.8 lb.
    const std::vector<Case> cases = {
        {true,
         true,
         {"2.60 (Mcal/kg DM)", "1.60 (Mcal/kg DM)", "1.80 (Mcal/kg DM)", "1.10 (Mcal/kg DM)"},
         "Urea Cost :  0.50 (Mcal/d)",
         "4.0 (kg/d)"},
        {true,
         false,
         {"1.18 (Mcal/lb DM)", "0.73 (Mcal/lb DM)", "0.82 (Mcal/lb DM)", "0.50 (Mcal/lb DM)"},
         "Urea Cost :  0.50 (Mcal/d)",
         "8.8 (lb/d)"},
        {false,
         true,
         {"10.89 (MJ/kg DM)", "6.70 (MJ/kg DM)", "7.54 (MJ/kg DM)", "4.61 (MJ/kg DM)"},
         "Urea Cost :  2.1 (MJ/d)",
         "4.0 (kg/d)"},
        {false,
         false,
         {"4.94 (MJ/lb DM)", "3.04 (MJ/lb DM)", "3.42 (MJ/lb DM)", "2.09 (MJ/lb DM)"},
         "Urea Cost :  2.1 (MJ/d)",
         "8.8 (lb/d)"},
    };
    for (const Case& c : cases) {
        // Each unit case runs for both animal types, because the urea label in the continuation
        // depends on the type while the energy rows must not.
        for (const char* type : {"Lactating Dairy Cow", "Growing/Finishing"}) {
            ConcentrationFixture f;
            f.units(c.metric, c.mcal);
            f.group.AnimalType = type;
            // The factor passed has to match the Mcal flag; passing 1 with MJ units would print
            // Mcal figures under MJ labels.
            const auto cells = DietEvaluationConcentrationTexts(f.report, f.group, c.mcal ? 1.0f : 4.1868f);
            const std::string which =
                std::string(c.mcal ? "Mcal " : "MJ ") + (c.metric ? "metric " : "English ") + type;
            EXPECT_EQ(cells.balances[6][0], std::string("Diet ME :  ") + c.energies[0]) << which;
            EXPECT_EQ(cells.balances[7][0], std::string("Diet NEl :  ") + c.energies[1]) << which;
            EXPECT_EQ(cells.balances[8][0], std::string("Diet NEm :  ") + c.energies[2]) << which;
            EXPECT_EQ(cells.balances[9][0], std::string("Diet NEg :  ") + c.energies[3]) << which;
            // Urea cost keeps two decimals in Mcal but only one in MJ: 0.5 × 4.1868 = 2.0934,
            // printed as 2.1.
            EXPECT_EQ(cells.continued[1][1], c.urea) << which;
            // Only the mass unit changes this cell: 4 kg × 2.20462 = 8.818 lb, printed as 8.8.
            EXPECT_EQ(cells.balances[0][0], std::string("Physically Effective NDF Req. :  ") + c.eNDFReq)
                << which;
            // Only the lactating dairy type is labelled MUN; the growing type gets PUN with the
            // same value.
            EXPECT_EQ(cells.continued[0][1], std::string(type) == "Lactating Dairy Cow"
                                                 ? "Predicted MUN :  14 (mg/dl)"
                                                 : "Predicted PUN :  14 (mg/dl)")
                << which;
        }
    }
}

TEST(DietEvaluationConcentrations, LimitingAminoAcidNames)
{
    // Indices 0 and 9 have names; 10, −1 and 70000 fall outside the name list and must give an
    // empty name without failing.
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {0, "Methionine"}, {9, "Tryptophan"}, {10, ""}, {-1, ""}, {70000, ""}};
    for (const auto& [index, name] : cases) {
        ConcentrationFixture f;
        f.group.FirstLimitAANum = index;
        // Both limiting indices get the same value so that one case checks both the first-limiting
        // row and the second-limiting row.
        f.group.SecondLimitAANum = index;
        const auto cells = DietEvaluationConcentrationTexts(f.report, f.group, 1);
        // The label is written even with an empty name, so the text starts with the blank before
        // "Balance".
        EXPECT_EQ(cells.balances[13][0], name + " Balance :  -12 (g/d)") << index;
        EXPECT_EQ(cells.balances[14][1], name + " :  105% of Required") << index;
    }
}

TEST(DietEvaluationConcentrations, ZeroDivisorsPrintNotAvailable)
{
    ConcentrationFixture f;
    // A zero body weight is the divisor of NDF as a share of body weight.
    f.group.SBW = 0;
    // With no MP supplied, the gram figures still print and only their percentage shares turn to
    // N/A.
    f.group.MPAvail_x(0) = 0;
    // A zero dry-matter total is the divisor for peNDF, ration dry matter and the %DM figures of
    // the continuation.
    f.group.TotalDMFed = 0;
    // Water is fed with 0 % DM, one more zero divisor for the ration dry-matter share.
    f.group.QtyFed.at("Water") = 1; // a fed feed without dry matter
    const auto cells = DietEvaluationConcentrationTexts(f.report, f.group, 1);
    EXPECT_EQ(cells.balances[4][1], "NDF :  N/A");
    EXPECT_EQ(cells.balances[0][1], "MP From Bacteria:  1200 (g/d),    N/A");
    EXPECT_EQ(cells.balances[1][1], "MP From Undeg. Feed :  800 (g/d),    N/A");
    EXPECT_EQ(cells.balances[3][0], "peNDF :  N/A");
    EXPECT_EQ(cells.balances[3][1], "Ration Dry Matter :  N/A");
    // The first and the last of the %DM rows of the continuation are checked, so the whole block
    // is covered.
    EXPECT_EQ(cells.continued[8][0], "Starch:  N/A");
    EXPECT_EQ(cells.continued[11][0], "IsoButyric:  N/A");
    // A negative body weight has no share either.
    f.group.SBW = -600;
    EXPECT_EQ(DietEvaluationConcentrationTexts(f.report, f.group, 1).balances[4][1], "NDF :  N/A");
}

TEST(DietEvaluationConcentrations, DecimalComma)
{
    ConcentrationFixture f;
    // The report is started again after the setting changes, so that the report picks up the
    // decimal comma.
    f.sim.EuropeSettings = 1;
    f.startReport();
    const auto cells = DietEvaluationConcentrationTexts(f.report, f.group, 1);
    // Two-decimal, one-decimal and continuation values all use the comma.
    EXPECT_EQ(cells.balances[6][0], "Diet ME :  2,60 (Mcal/kg DM)");
    EXPECT_EQ(cells.balances[9][1], "Total Fat in Ration :  4,5 (% DM)");
    EXPECT_EQ(cells.continued[0][0], "Predicted Ruminal pH :  6,12");
}

TEST(DietEvaluationConcentrations, TheContinuationStartsAPage)
{
    ConcentrationFixture f;
    // Unlike the text function, this one writes the two tables and their headings into the
    // document.
    DietEvaluationConcentrationBlocks(f.report, f.group, 1);
    ASSERT_EQ(f.doc.pageCount(), 2);
    const auto& pages = f.doc.laidOut().pages;
    EXPECT_EQ(std::get<PlacedLine>(pages[0].items[0]).text, "Diet Concentrations and Rumen Balances");
    EXPECT_EQ(std::get<PlacedLine>(pages[1].items[0]).text, "Diet Concentrations (continued)");
    // The continuation heading sits at the top margin, so its page break comes before the heading
    // and not after any trailing space.
    EXPECT_EQ(std::get<PlacedLine>(pages[1].items[0]).y, f.doc.marginTop());
    const std::string dump = f.plain();
    // Both tables have no border and two equal 5000-twip columns.
    EXPECT_TRUE(Holds(dump, "table 1 border none widths 5000,5000")) << dump;
    EXPECT_TRUE(Holds(dump, "row 16: \"\" | \"\"")) << dump;
    EXPECT_TRUE(Holds(dump, "table 2 border none widths 5000,5000")) << dump;
    // The dump ends with the last continuation row followed by three empty paragraphs.
    EXPECT_TRUE(dump.ends_with("row 12: \"IsoButyric:  0.25 (%DM)\" | \"\"\n  \"\"\n  \"\"\n  \"\"\n"))
        << dump;
}

} // namespace
} // namespace zorv
