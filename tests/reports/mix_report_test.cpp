// The Mix Feeds section on a fixed-pitch Letter page (108 characters of 10
// points between the margins).
#include "reports/sections/mix_report.h"

#include "model/per_feed_test_support.h"
#include "reports/sections/mix_report_rows.h"
#include "requirement_sections_fixture.h"
#include "section_render_checks.h"

#include <gtest/gtest.h>

namespace zorv {

using namespace sections;
namespace {

using testing::Fill;
using testing::ParagraphSize;
using testing::RowTexts;
using testing::TextParagraphs;
using V = std::vector<std::string>;

struct MixFeedSpec {
    const char* name;
    float dm;     // % as fed
    float qtyFed; // kg DM
    float cp;
    float vitA;
};

// Hay (a plain feed, 6 kg DM) and two mixes: "Grain Mix" of corn (40 % DM)
// and barley (80 % DM), 2 kg DM each, and "Protein Mix" of soybean meal
// (1 kg) and urea (not fed). The ration totals 11 kg DM. Per-feed results by
// collection position: hay 1, corn 2, barley 3, soybean meal 4, urea 5.
struct MixFixture : testing::SectionFixture {
    // A fresh report under `units` with the section written for the group.
    void render(testing::Units units = {})
    {
        start(units);
        MixReport(report, group);
    }
    MixFixture()
    {
        auto hay = std::make_shared<FeedClass>();
        hay->FeedName = "Hay";
        hay->DM = 88;
        sim.FeedsCollection.add("Hay", hay);
        group.QtyFed.add("Hay", 6.0f);
        addMix("Grain Mix", {{"Corn (M)", 40, 2, 9, 2}, {"Barley (M)", 80, 2, 12, 4}});
        addMix("Protein Mix", {{"Soybean Meal (M)", 89, 1, 49, 0}, {"Urea (M)", 99, 0, 281, 0}});
        group.TotalDMFed = 11;
        Fill(group.IndFeedCost_x, {0.9f, 0.6f, 0.5f, 0.4f, 0});
        Fill(group.NEl_Conc_x, {1.2f, 1.9f, 1.8f, 1.9f, 0});
        Fill(group.NEm_Conc_x, {1.1f, 2.0f, 1.9f, 2.0f, 0});
        Fill(group.NEg_Conc_x, {0.5f, 1.4f, 1.2f, 1.3f, 0});
        Fill(group.MEng_Conc_x, {2.0f, 3.0f, 2.8f, 3.1f, 0});
        Fill(group.TDN_True_x, {3600, 1620, 1500, 820, 0});
        Fill(group.DiscTDN_x, {60, 81, 75, 82, 0});
        Fill(group.NFC_x, {500, 1200, 1000, 250, 0});
    }
    void addMix(const std::string& name, std::initializer_list<MixFeedSpec> feeds)
    {
        auto mix = std::make_shared<MixClass>();
        mix->MixName = name;
        for (const MixFeedSpec& spec : feeds) {
            auto feed = std::make_shared<FeedClass>();
            feed->FeedName = spec.name;
            feed->MixFeed = true;
            feed->MixName = name;
            feed->DM = spec.dm;
            feed->CP = spec.cp;
            feed->VitA = spec.vitA;
            mix->MixFeeds.add(spec.name, feed);
            sim.FeedsCollection.add(spec.name, feed);
            group.QtyFed.add(spec.name, spec.qtyFed);
        }
        mix->NumMixFds = static_cast<std::int16_t>(mix->MixFeeds.size());
        sim.MixesCollection.add(name, mix);
    }
    // The summary cell at (row, column) of the n-th mix printed.
    std::string summaryCell(int mix, int row, int column) const { return cell(2 * mix + 2, row, column); }
};

TEST(MixReport, FeedTableOfAFedMix)
{
    MixFixture f;
    f.render();
    const LaidOutTable& grain = f.table(1);
    ASSERT_EQ(grain.rows, 4);
    EXPECT_EQ(grain.border, TableBorder::Grid);
    EXPECT_EQ(RowTexts(grain, 1), (V{"Feed Name", "kg DM", "kg AF", "% of Diet\r\n(DM)", "$/cow",
                                     "% of Mix\r\n(As-Fed)", "kg AF\r\n(per 1000 kg)", " $/ton *"}));
    // Corn: 2 kg DM at 40 % → 5 kg as fed; 2 / 11 = 18.18 % of the diet;
    // 5 / 7.5 = 66.67 % of the mix, 666.67 kg per 1000 kg, costing
    // 0.6 / 5 × 666.67 = $ 80.00. Barley: 2.5 kg as fed, 33.33 %, 333.33 kg,
    // 0.5 / 2.5 × 333.33 = $ 66.67. Equal amounts keep the mix order.
    EXPECT_EQ(RowTexts(grain, 2),
              (V{"Corn (M)", "2.000", "5.000", "18.18%", "$ 0.60", "66.67%", "666.67", "$ 80.00"}));
    EXPECT_EQ(RowTexts(grain, 3),
              (V{"Barley (M)", "2.000", "2.500", "18.18%", "$ 0.50", "33.33%", "333.33", "$ 66.67"}));
    // Totals: 4 kg DM, 7.5 kg as fed, 36.36 %, $ 1.10, 1000 kg with three
    // decimals, $ 146.67.
    EXPECT_EQ(RowTexts(grain, 4),
              (V{"Total Mix", "4.000", "7.500", "36.36%", "$ 1.10", "100.00%", "1000.000", "$ 146.67"}));
    for (const LaidOutCell& cell : grain.cells) {
        EXPECT_EQ(cell.alignment, CellAlignment::Center);
        EXPECT_FALSE(cell.font.bold);
    }
    // Samples: "Barley (M)" + 6 blanks (16), 10, 10, 15, 9, 14, 18 and 13
    // characters: 105 fit at 10 points. With 80 twips beside the texts of
    // each of the 8 columns the table is 11140 twips wide, beyond the
    // margins: it takes the 10800 as a table whose text would wrap does, its
    // columns their widest texts and 120 twips, the room beyond them shared
    // in proportion to the widths asked for and the 80 twips.
    EXPECT_EQ(grain.columnWidths, (std::vector<int>{1759, 1031, 1031, 1321, 1092, 1483, 1635, 1445}));
}

TEST(MixReport, OpeningHeadingsNoteAndSummaryOrder)
{
    MixFixture f;
    f.render();
    EXPECT_EQ(TextParagraphs(f.doc.laidOut()),
              (V{"Mix Feeds Report\r\n", "Animal Group Name :  Heifers\r\n", "Date :  1/1/1999", "Grain Mix",
                 "* Note: Cost per Ton does not include mixing, delivery, or other charges.", "Mix Summary",
                 "Protein Mix", "* Note: Cost per Ton does not include mixing, delivery, or other charges.",
                 "Mix Summary"}));
    const LaidOutDocument& doc = f.doc.laidOut();
    // The title at 14 points, its second line break at 10, both bold.
    EXPECT_EQ(doc.paragraphs[0].font.size, 14);
    EXPECT_TRUE(doc.paragraphs[1].font.bold);
    EXPECT_EQ(doc.paragraphs[1].text, "\r\n");
    EXPECT_EQ(doc.paragraphs[1].font.size, 10);
    EXPECT_FALSE(doc.paragraphs[2].font.bold);
    for (const WrittenParagraph& p : doc.paragraphs) {
        if (p.text == "Grain Mix") {
            EXPECT_TRUE(p.font.bold);
        }
        if (p.text == "Mix Summary") {
            EXPECT_TRUE(p.font.underline);
            EXPECT_FALSE(p.font.bold);
            EXPECT_EQ(p.font.size, 10);
        }
    }
    EXPECT_EQ(doc.paragraphs.back().text, "\r\n\r\n\r\n\r\n");
}

TEST(MixReport, SummaryOfTheMix)
{
    MixFixture f;
    f.render();
    const LaidOutTable& summary = f.table(2);
    EXPECT_EQ(summary.border, TableBorder::None);
    // Four samples of 39 characters (156) fit at 6 points: 2340 each.
    EXPECT_EQ(summary.columnWidths, (std::vector<int>{2340, 2340, 2340, 2340}));
    // Weights 2/4 = 0.5 each.
    // Dry matter of the mix: 4 kg DM in 7.5 kg as fed = 53.33 % (the
    // feeds' DM weighted by their DM would give 60).
    EXPECT_EQ(f.summaryCell(0, 1, 1), "Dry Matter (%) :  53.33");
    // CP 0.5 × 9 + 0.5 × 12 = 10.5.
    EXPECT_EQ(f.summaryCell(0, 2, 1), "Crude Protein (%DM) :  10.50");
    // NEl (1.9 + 1.8) / 2 = 1.85; NEm 1.95; NEg 1.3; ME 2.9.
    EXPECT_EQ(f.summaryCell(0, 4, 1), "NEl  (Mcal/kg) :  1.85");
    EXPECT_EQ(f.summaryCell(0, 5, 1), "NEm  (Mcal/kg) :  1.95");
    EXPECT_EQ(f.summaryCell(0, 6, 1), "NEg  (Mcal/kg) :  1.30");
    EXPECT_EQ(f.summaryCell(0, 7, 1), "ME  (Mcal/kg) :  2.90");
    // Level 2: (1620 + 1500) g / 4000 g × 100 = 78 %.
    EXPECT_EQ(f.summaryCell(0, 8, 1), "TDN (%DM) :  78%");
    EXPECT_EQ(f.summaryCell(0, 9, 1), "");
    // NFC (1200 + 1000) / 4000 × 100 = 55 %.
    EXPECT_EQ(f.summaryCell(0, 2, 2), "NFC (%DM) :  55%");
    EXPECT_EQ(f.summaryCell(0, 1, 2), "NDF (%DM) :  0.00");
    EXPECT_EQ(f.summaryCell(0, 2, 3), "S (%DM) :  0.00");
    EXPECT_EQ(f.summaryCell(0, 6, 3), "I (ppm) :  0.00");
    // Vitamin A 0.5 × 2 + 0.5 × 4 = 3.
    EXPECT_EQ(f.summaryCell(0, 1, 4), "Vit-A (KIU/kg) :  3.00");
    EXPECT_EQ(f.summaryCell(0, 3, 4), "Vit-E (IU/kg) :  0.00");
    EXPECT_EQ(f.summaryCell(0, 8, 4), "Val (%ISIP) :  0.00");
    EXPECT_EQ(f.summaryCell(0, 9, 4), "Arg (%ISIP) :  0.00");
}

TEST(MixReport, LevelOneTdnWeightsTheFeedsDiscountedTdn)
{
    MixFixture f;
    f.sim.LevelOne = true;
    f.render();
    // 0.5 × 81 + 0.5 × 75 = 78 % of DM.
    EXPECT_EQ(f.summaryCell(0, 8, 1), "TDN (%DM) :  78%");
    // Soybean meal alone in its mix: 82 % whatever its amount.
    EXPECT_EQ(f.summaryCell(1, 8, 1), "TDN (%DM) :  82%");
    // Level 2: 820 g of 1000 g DM.
    MixFixture two;
    two.render();
    EXPECT_EQ(two.summaryCell(1, 8, 1), "TDN (%DM) :  82%");
    // A Level 2 amount that is not 82 % of the DM tells the two apart.
    two.group.TDN_True_x(4) = 700;
    two.render();
    EXPECT_EQ(two.summaryCell(1, 8, 1), "TDN (%DM) :  70%");
}

TEST(MixReport, PartlyFedMixListsTheUnfedFeedLastWithZeros)
{
    MixFixture f;
    f.render();
    const LaidOutTable& protein = f.table(3);
    ASSERT_EQ(protein.rows, 4);
    // Soybean meal: 1 kg DM at 89 % → 1 / 0.89 = 1.124 kg as fed; 1 / 11
    // = 9.09 % of the diet; all of the mix, so 1000 kg per 1000 kg costing
    // 0.4 / 1.124 × 1000 = 0.4 × 0.89 × 1000 = $ 356.00.
    EXPECT_EQ(RowTexts(protein, 2),
              (V{"Soybean Meal (M)", "1.000", "1.124", "9.09%", "$ 0.40", "100.00%", "1000.00", "$ 356.00"}));
    EXPECT_EQ(RowTexts(protein, 3),
              (V{"Urea (M)", "0.000", "0.000", "0.00%", "$ 0.00", "0.00%", "0.00", "$ 0.00"}));
    EXPECT_EQ(RowTexts(protein, 4),
              (V{"Total Mix", "1.000", "1.124", "9.09%", "$ 0.40", "100.00%", "1000.000", "$ 356.00"}));
    // Urea first in the mix, soybean meal fed: soybean meal still comes first.
    MixFixture g;
    g.sim.MixesCollection.clear();
    g.addMix("Urea First", {{"Urea 2 (M)", 99, 0, 281, 0}, {"Soy 2 (M)", 89, 1, 49, 0}});
    Fill(g.group.IndFeedCost_x, {0.9f, 0.6f, 0.5f, 0.4f, 0, 0, 0.4f});
    g.render();
    EXPECT_EQ(RowTexts(g.table(1), 2)[0], "Soy 2 (M)");
    EXPECT_EQ(RowTexts(g.table(1), 3)[0], "Urea 2 (M)");
}

TEST(MixReport, UnfedMixIsLeftOutAndNoMixLeavesTheOpening)
{
    MixFixture f;
    f.group.QtyFed.at("Corn (M)") = 0;
    f.group.QtyFed.at("Barley (M)") = 0;
    f.render();
    // Only the protein mix: heading, note and summary once.
    const V paragraphs = TextParagraphs(f.doc.laidOut());
    EXPECT_EQ(std::count(paragraphs.begin(), paragraphs.end(), "Grain Mix"), 0);
    EXPECT_EQ(std::count(paragraphs.begin(), paragraphs.end(), "Protein Mix"), 1);
    EXPECT_EQ(f.doc.laidOut().tables.size(), 2u);

    MixFixture none;
    none.sim.MixesCollection.clear();
    none.render();
    EXPECT_EQ(none.dump(false), "Page 1 portrait 12240x15840\n"
                                "  \"Mix Feeds Report\"\n"
                                "  \"\"\n"
                                "  \"\"\n"
                                "  \"\"\n"
                                "  \"Animal Group Name :  Heifers\"\n"
                                "  \"\"\n"
                                "  \"Date :  1/1/1999\"\n"
                                "  \"\"\n"
                                "  \"\"\n"
                                "  \"\"\n"
                                "  \"\"\n");
}

TEST(MixReport, EmptyFeedsCollectionWritesNothing)
{
    testing::SectionFixture f;
    auto mix = std::make_shared<MixClass>();
    mix->MixName = "Orphan Mix";
    f.sim.MixesCollection.add("Orphan Mix", mix);
    MixReport(f.report, f.group);
    EXPECT_TRUE(f.doc.laidOut().paragraphs.empty());
    EXPECT_TRUE(f.doc.laidOut().tables.empty());
}

TEST(MixReport, EnglishUnits)
{
    MixFixture f;
    f.render({false, true, false});
    const LaidOutTable& grain = f.table(1);
    EXPECT_EQ(RowTexts(grain, 1)[1], "lb DM");
    EXPECT_EQ(RowTexts(grain, 1)[2], "lb AF");
    EXPECT_EQ(RowTexts(grain, 1)[6], "lb AF\r\n(per 2000 lb)");
    // Corn: 2 × 2.20462 = 4.409 lb DM, 5 × 2.20462 = 11.023 lb AF; 666.67
    // × 2 = 1333.33 lb in 2000 lb; $ 80 × (1 / 2.20462) / 1000 × 2000
    // = 80 × 0.907185 = $ 72.57.
    EXPECT_EQ(RowTexts(grain, 2),
              (V{"Corn (M)", "4.409", "11.023", "18.18%", "$ 0.60", "66.67%", "1333.33", "$ 72.57"}));
    // Totals: 8.818 lb, 16.535 lb, 2000 lb, $ 146.67 × 0.907185 = $ 133.05.
    EXPECT_EQ(RowTexts(grain, 4),
              (V{"Total Mix", "8.818", "16.535", "36.36%", "$ 1.10", "100.00%", "2000.000", "$ 133.05"}));
    // Vitamin A 3 per kg = 3 / 2.20462 = 1.36 per lb; minerals and
    // percentages unchanged.
    EXPECT_EQ(f.summaryCell(0, 1, 4), "Vit-A (KIU/lb) :  1.36");
    EXPECT_EQ(f.summaryCell(0, 2, 1), "Crude Protein (%DM) :  10.50");
    EXPECT_EQ(f.summaryCell(0, 1, 1), "Dry Matter (%) :  53.33");
    // "per 2000 lb" + 6 blanks: 17 characters instead of 18; the table fitted
    // to the margins as in metric units, the column 1587 twips where 18
    // characters gave it 1635.
    EXPECT_EQ(grain.columnWidths[6], 1587);
}

struct EnergyCase {
    bool metric;
    bool mcal;
    const char* nel;
};

TEST(MixReport, EnergyUnits)
{
    // NEl 1.85 Mcal/kg: per lb 1.85 / 2.20462 = 0.839; in MJ 1.85 × 4.1868
    // = 7.746; MJ per lb 1.85 × 4.1868 / 2.20462 = 3.513.
    const EnergyCase cases[] = {
        {true, true, "NEl  (Mcal/kg) :  1.85"},
        {false, true, "NEl  (Mcal/lb) :  0.84"},
        {true, false, "NEl  (MJ/kg) :  7.75"},
        {false, false, "NEl  (MJ/lb) :  3.51"},
    };
    for (const EnergyCase& c : cases) {
        MixFixture f;
        f.render({c.metric, c.mcal, false});
        EXPECT_EQ(f.summaryCell(0, 4, 1), c.nel);
    }
}

TEST(MixReport, DecimalComma)
{
    MixFixture f;
    f.render({true, true, true});
    EXPECT_EQ(RowTexts(f.table(1), 2),
              (V{"Corn (M)", "2,000", "5,000", "18,18%", "$ 0,60", "66,67%", "666,67", "$ 80,00"}));
    EXPECT_EQ(f.summaryCell(0, 1, 1), "Dry Matter (%) :  53,33");
}

TEST(MixReport, ValuesThatCannotBeWorkedOutPrintNotAvailable)
{
    // Barley fed without a dry-matter content: its as-fed amount, the mix's
    // as-fed total and everything worked from it cannot be computed.
    MixFixture f;
    f.sim.MixesCollection.at("Grain Mix")->MixFeeds.at("Barley (M)")->DM = 0;
    f.render();
    EXPECT_EQ(RowTexts(f.table(1), 2),
              (V{"Corn (M)", "2.000", "5.000", "18.18%", "$ 0.60", "N/A", "N/A", "N/A"}));
    EXPECT_EQ(RowTexts(f.table(1), 3),
              (V{"Barley (M)", "2.000", "N/A", "18.18%", "$ 0.50", "N/A", "N/A", "N/A"}));
    EXPECT_EQ(RowTexts(f.table(1), 4),
              (V{"Total Mix", "4.000", "N/A", "36.36%", "$ 1.10", "N/A", "N/A", "N/A"}));
    EXPECT_EQ(f.summaryCell(0, 1, 1), "Dry Matter (%) :  N/A");
    EXPECT_EQ(f.summaryCell(0, 2, 1), "Crude Protein (%DM) :  10.50");

    // No dry matter fed on the group: the shares of the diet.
    MixFixture g;
    g.group.TotalDMFed = 0;
    g.render();
    EXPECT_EQ(RowTexts(g.table(1), 2)[3], "N/A");
    EXPECT_EQ(RowTexts(g.table(1), 4)[3], "N/A");
    EXPECT_EQ(RowTexts(g.table(1), 2)[6], "666.67");

    // A mix feed missing from the feeds collection has no per-feed results.
    MixFixture h;
    h.sim.FeedsCollection.remove("Barley (M)");
    h.render();
    EXPECT_EQ(RowTexts(h.table(1), 3)[4], "N/A");
    EXPECT_EQ(h.summaryCell(0, 4, 1), "NEl  (Mcal/kg) :  N/A");
    EXPECT_EQ(h.summaryCell(0, 2, 1), "Crude Protein (%DM) :  10.50");
}

TEST(MixReport, WideFeedTableLowersTheFontUntilTheSummaryHeading)
{
    // A 32-character feed name: samples 38 + 89 = 127 characters, 12700
    // twips at 10 points, 11430 at 9, 10160 at 8.
    MixFixture f;
    f.sim.MixesCollection.clear();
    f.addMix("Long", {{"Steam Flaked Corn Extra Fine (M)", 85, 2, 9, 0}});
    Fill(f.group.IndFeedCost_x, {0.9f, 0.6f, 0.5f, 0.4f, 0, 0.7f});
    f.render();
    EXPECT_EQ(f.table(1).cells[0].font.size, 8);
    EXPECT_EQ(f.table(1).columnWidths[0], 38 * 80 + testing::kRuleRoom);
    const LaidOutDocument& doc = f.doc.laidOut();
    EXPECT_EQ(ParagraphSize(doc, "* Note: Cost per Ton does not include mixing, delivery, or other charges."),
              8.0f);
    EXPECT_EQ(ParagraphSize(doc, "Mix Summary"), 10.0f);
    EXPECT_EQ(ParagraphSize(doc, "Long"), 10.0f);
}

MixFeedRow Row(const std::string& name, float dm)
{
    MixFeedRow row;
    row.name = name;
    row.dmAmount = dm;
    return row;
}

std::vector<std::string> Names(const std::vector<MixFeedRow>& rows)
{
    std::vector<std::string> names;
    for (const MixFeedRow& r : rows)
        names.push_back(r.name);
    return names;
}

TEST(MixReport, RowsWithEqualAmountsEndWhereTheExchangesLeaveThem)
{
    struct Case {
        std::vector<float> amounts;
        V order;
    };
    const Case cases[] = {
        {{3, 1, 3, 1, 1, 0}, {"A", "C", "D", "E", "B", "F"}},
        {{1, 2, 3}, {"C", "B", "A"}},
        {{2, 2, 2}, {"A", "B", "C"}},
        {{0, 5}, {"B", "A"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        std::vector<MixFeedRow> rows;
        for (std::size_t i = 0; i < c.amounts.size(); ++i)
            rows.push_back(Row(std::string(1, static_cast<char>('A' + i)), c.amounts[i]));
        OrderByDryMatter(rows);
        EXPECT_EQ(Names(rows), c.order);
    }
}

TEST(MixReport, FeedTableFollowsTheExchangeOrder)
{
    MixFixture f;
    f.sim.MixesCollection.clear();
    f.addMix("Six", {{"A (M)", 50, 3, 0, 0},
                     {"B (M)", 50, 1, 0, 0},
                     {"C (M)", 50, 3, 0, 0},
                     {"D (M)", 50, 1, 0, 0},
                     {"E (M)", 50, 1, 0, 0},
                     {"F (M)", 50, 0, 0, 0}});
    Fill(f.group.IndFeedCost_x, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    f.render();
    V names;
    for (int r = 2; r <= 7; ++r)
        names.push_back(RowTexts(f.table(1), r)[0]);
    EXPECT_EQ(names, (V{"A (M)", "C (M)", "D (M)", "E (M)", "B (M)", "F (M)"}));
}

} // namespace
} // namespace zorv
