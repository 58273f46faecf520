// The amino acid ratios block in its two variants.
#include "reports/sections/amino_acid_ratios_block.h"

#include "long_section_fixture.h"

#include <gtest/gtest.h>

namespace zorv {

using namespace sections;
namespace {

using testing::LongSectionFixture;

struct RatiosFixture : LongSectionFixture {
    RatiosFixture()
    {
        // 21.5 / 900 × 100 = 2.389 → 2.39; 65 / 900 × 100 = 7.222 → 7.22.
        group.AAA_x(0) = 21.5f;
        group.AAA_x(1) = 65;
        group.MPAvail_x(0) = 900;
    }
};

// Column widths: "Methionine", "Supplied", "Required", "2001 NRC Ideal" and
// "2001 NRC Acceptable", each with 10 blanks: 20 + 18 + 18 + 24 + 29 = 109
// characters, 10,900 twips at 10 points, more than the 10,800 between the
// margins of Letter. The table keeps within them at 9 points, 90 twips a
// character, with 80 twips beside the texts of each column.
const char* const kTable =
    "  table 1 border grid widths 1880,1700,1700,2240,2690\n"
    "    row 1: \"\" | \"Rulquin\" {span 2} | - | \"2001 NRC Ideal\\nRequired\" {rows 2} | "
    "\"2001 NRC Acceptable\\nRequired\" {rows 2}\n"
    "    row 2: \"\" | \"Supplied\" | \"Required\" | - | -\n"
    "    row 3: \"Methionine\" | \"2.39 %\" | \"2.50 %\" | \"2.40 %\" | \"> 2.10 %\"\n"
    "    row 4: \"Lysine\" | \"7.22 %\" | \"7.30 %\" | \"7.20 %\" | \"> 7.00 %\"\n";

TEST(AminoAcidRatios, SummaryVariant)
{
    RatiosFixture f;
    AminoAcidRatiosBlock(f.report, f.group, LongSectionKind::SummaryReport);
    EXPECT_EQ(f.plain(), std::string("Page 1 portrait 12240x15840\n"
                                     "  \"Amino Acid Ratios\"\n"
                                     "  \"\"\n  \"\"\n  \"\"\n") +
                             kTable + "  \"\"\n  \"\"\n  \"\"\n  \"\"\n");
    const auto& cells = f.doc.laidOut().tables[0].cells;
    for (const LaidOutCell& cell : cells)
        EXPECT_EQ(cell.alignment, CellAlignment::Center);
}

TEST(AminoAcidRatios, SummaryKeepsALoweredFontAndDietEvaluationSetsTheBodySize)
{
    {
        RatiosFixture f;
        f.doc.setFontSize(7);
        AminoAcidRatiosBlock(f.report, f.group, LongSectionKind::SummaryReport);
        // Heading, three empty lines, the table, four empty lines.
        EXPECT_EQ(f.doc.laidOut().pages[0].items.size(), 9u);
        EXPECT_EQ(std::get<PlacedLine>(f.doc.laidOut().pages[0].items[0]).font.size, 7);
    }
    {
        RatiosFixture f;
        f.doc.setFontSize(7);
        AminoAcidRatiosBlock(f.report, f.group, LongSectionKind::DietEvaluation);
        const auto& heading = std::get<PlacedLine>(f.doc.laidOut().pages[0].items[0]);
        EXPECT_EQ(heading.font.size, 10);
        EXPECT_TRUE(heading.font.bold);
        // One line break after the heading, the table, then a new page.
        EXPECT_EQ(f.plain(), std::string("Page 1 portrait 12240x15840\n"
                                         "  \"Amino Acid Ratios\"\n"
                                         "  \"\"\n  \"\"\n") +
                                 kTable + "Page 2 portrait 12240x15840\n");
        EXPECT_EQ(f.doc.currentY(), f.doc.marginTop());
    }
}

TEST(AminoAcidRatios, SharesGuardsAndDecimalComma)
{
    RatiosFixture f;
    const AminoAcidShares shares = SuppliedAminoAcidShares(f.group);
    EXPECT_FLOAT_EQ(shares.methionine, 21.5f / 900 * 100);
    EXPECT_FLOAT_EQ(shares.lysine, 65.0f / 900 * 100);
    // No MP supplied: both shares 0, no division.
    f.group.MPAvail_x(0) = 0;
    EXPECT_EQ(SuppliedAminoAcidShares(f.group).methionine, 0);
    f.group.MPAvail_x(0) = -5;
    EXPECT_EQ(SuppliedAminoAcidShares(f.group).lysine, 0);
    EXPECT_EQ(SuppliedAminoAcidShares(AnimalGroupClass{}).lysine, 0); // never computed

    f.group.MPAvail_x(0) = 900;
    f.sim.EuropeSettings = 1;
    f.startReport();
    AminoAcidRatiosBlock(f.report, f.group, LongSectionKind::SummaryReport);
    const std::string dump = f.plain();
    // Only the supplied values pass through the number format.
    EXPECT_TRUE(
        testing::Holds(dump, "row 3: \"Methionine\" | \"2,39 %\" | \"2.50 %\" | \"2.40 %\" | \"> 2.10 %\""))
        << dump;
}

} // namespace
} // namespace zorv
