// The diet summary that ends both long sections.
#include "reports/sections/diet_summary_block.h"

#include "long_section_fixture.h"

#include <gtest/gtest.h>

namespace zorv {

using namespace sections;
namespace {

using testing::Holds;
using testing::LongSectionFixture;
using Rows = std::vector<DietSummaryRow>;

struct DietSummaryFixture : LongSectionFixture {
    DietSummaryFixture()
    {
        // A plain feed at 88 % DM fed 8.8 kg DM: 8.8 / 0.88 = 10 kg as fed.
        addFeed("Corn", 88, 8.8f);
        addFeed("Alfalfa Hay", 90, 0); // not fed
        addFeed("Silage", 35, 7);      // 7 / 0.35 = 20 kg as fed
        // Mix feeds: 6 and 4 kg DM fed of a 60/40 mix at 50 and 90 % DM.
        addFeed("Barley (M)", 50, 6, true);
        addFeed("Canola Meal (M)", 90, 4, true);
        addMix("Grain Mix", {{"Barley (M)", 0.6f}, {"Canola Meal (M)", 0.4f}});
    }
};

TEST(DietSummary, FeedRowsLeaveOutMixFeedsAndFeedsNotFed)
{
    DietSummaryFixture f;
    EXPECT_EQ(DietSummaryFeedRows(f.report, f.group),
              (Rows{{"Corn", "8.800", "10.000"}, {"Silage", "7.000", "20.000"}}));
    // English: 8.8 × 2.20462 = 19.401; 10 × 2.20462 = 22.046; 7 × 2.20462 = 15.432;
    // 20 × 2.20462 = 44.092.
    f.units(false, true);
    EXPECT_EQ(DietSummaryFeedRows(f.report, f.group),
              (Rows{{"Corn", "19.401", "22.046"}, {"Silage", "15.432", "44.092"}}));
}

TEST(DietSummary, MixRowsApplyTheMixSharesToTheMixDryMatter)
{
    DietSummaryFixture f;
    // Mix dry matter 6 + 4 = 10; as fed 0.6 × 10 / 0.5 + 0.4 × 10 / 0.9 =
    // 12 + 4.444 = 16.444.
    EXPECT_EQ(DietSummaryMixRows(f.report, f.group), (Rows{{"Grain Mix", "10.000", "16.444"}}));
    // In other proportions the ration's own mix feeds do not change the
    // mix's as-fed figure: 9 + 1 = 10 kg DM, still 16.444 as fed.
    f.group.QtyFed.at("Barley (M)") = 9;
    f.group.QtyFed.at("Canola Meal (M)") = 1;
    EXPECT_EQ(DietSummaryMixRows(f.report, f.group), (Rows{{"Grain Mix", "10.000", "16.444"}}));
    // A mix with nothing fed has no row.
    f.group.QtyFed.at("Barley (M)") = 0;
    f.group.QtyFed.at("Canola Meal (M)") = 0;
    EXPECT_TRUE(DietSummaryMixRows(f.report, f.group).empty());
}

TEST(DietSummary, FeedsWithoutDryMatter)
{
    DietSummaryFixture f;
    // Fed with 0 % DM: its own as-fed cell is N/A.
    f.addFeed("Water", 0, 2);
    // Not fed with 0 % DM: no row and no effect.
    f.addFeed("Molasses", 0, 0);
    EXPECT_EQ(DietSummaryFeedRows(f.report, f.group).back(), (DietSummaryRow{"Water", "2.000", "N/A"}));
    // A feed of a fed mix with no dry matter: the mix's as-fed cell is N/A.
    f.sim.FeedsCollection.at("Canola Meal (M)")->DM = 0;
    EXPECT_EQ(DietSummaryMixRows(f.report, f.group), (Rows{{"Grain Mix", "10.000", "N/A"}}));
    // ... unless its share of the mix is 0.
    f.sim.FeedsCollection.at("Canola Meal (M)")->MixPercent = 0;
    EXPECT_EQ(DietSummaryMixRows(f.report, f.group), (Rows{{"Grain Mix", "10.000", "12.000"}}));
}

TEST(DietSummary, TablesAsWritten)
{
    DietSummaryFixture f;
    f.sim.EuropeSettings = 1;
    f.startReport();
    DietSummaryBlock(f.report, f.group, ComputeSectionValues(f.sim));
    // Column 1 is as wide as the longest feed name of the collection,
    // "Canola Meal (M)" (15 characters), plus five blanks: 2000 twips; the
    // quantity columns 40 blanks, 4000 twips.
    EXPECT_EQ(f.plain(), "Page 1 portrait 12240x15840\n"
                         "  table 1 border none widths 2000,4000,4000\n"
                         "    row 1: \"Diet Summary\" | \"\" | \"\"\n"
                         "    row 2: \"\" | \"\" | \"\"\n"
                         "    row 3: \"Feed Name\" | \"DM (kg/d)\" | \"As-Fed (kg/d)\"\n"
                         "    row 4: \"\" | \"\" | \"\"\n"
                         "    row 5: \"Corn\" | \"8,800\" | \"10,000\"\n"
                         "    row 6: \"Silage\" | \"7,000\" | \"20,000\"\n"
                         "  \"\"\n  \"\"\n  \"\"\n"
                         "  table 2 border none widths 2000,4000,4000\n"
                         "    row 1: \"Mix Name\" | \"DM (kg/d)\" | \"As-Fed (kg/d)\"\n"
                         "    row 2: \"\" | \"\" | \"\"\n"
                         "    row 3: \"Grain Mix\" | \"10,000\" | \"16,444\"\n");
    const auto& feeds = f.doc.laidOut().tables[0];
    for (const LaidOutCell& cell : feeds.cells) {
        EXPECT_EQ(cell.font.bold, cell.row == 1 && cell.column == 1);
        EXPECT_EQ(cell.font.underline, cell.row == 3);
        EXPECT_EQ(cell.alignment,
                  cell.row >= 3 && cell.column >= 2 ? CellAlignment::Center : CellAlignment::Default)
            << cell.row << "," << cell.column;
    }
    const auto& mixes = f.doc.laidOut().tables[1];
    for (const LaidOutCell& cell : mixes.cells)
        EXPECT_EQ(cell.font.underline, cell.row == 1);
}

TEST(DietSummary, NoFeedFedAndNoMixFed)
{
    LongSectionFixture f;
    f.addFeed("Hay", 90, 0);
    f.units(false, true);
    DietSummaryBlock(f.report, f.group, ComputeSectionValues(f.sim));
    const std::string dump = f.plain();
    EXPECT_TRUE(Holds(dump, "row 3: \"Feed Name\" | \"DM (lb/d)\" | \"As-Fed (lb/d)\"\n"
                            "    row 4: \"\" | \"\" | \"\"\n  \"\"\n"))
        << dump;
    EXPECT_FALSE(Holds(dump, "table 2")) << dump;
}

} // namespace
} // namespace zorv
