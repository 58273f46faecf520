// The Feed Requirements and Group Excretion Analysis sections on the
// fixed-pitch page: a landscape page has 14400 twips between the margins, a
// character is 10 twips per point.
#include "reports/report_components.h"
#include "reports/sections/feed_requirements_report.h"
#include "reports/sections/group_excretion_report.h"
#include "reports/sections/herd_table_columns.h"
#include "reports/whole_herd_comp.h"

#include "herd_groups_fixture.h"
#include "requirement_sections_fixture.h"

#include <gtest/gtest.h>

namespace zorv::testing {
namespace {

using Row = std::vector<std::string>;

// Two groups and four feeds:
//   feed   DM    one (100 head, 365 d)  two (40 head, 200 d)
//   Hay    50    10 kg DM               5 kg DM
//   Corn   88    4.4                    0
//   Water  0     3                      3
//   Salt   100   0                      0
// Tons as fed: Hay 730 and 80, Corn 182.5 and 0, Water and Salt 0; group
// totals 912.5 and 80; herd 992.5.
struct HerdTables : SectionFixture {
    explicit HerdTables(Units units = {}) : SectionFixture(units)
    {
        for (const auto& [name, dm] : {std::pair{"Hay", 50.0f}, {"Corn", 88.0f}, {"Water", 0.0f}, {"Salt", 100.0f}})
            sim.FeedsCollection.add(name, MakeHerdFeed(name, dm));
        feed(*one, {10, 4.4f, 3, 0});
        feed(*two, {5, 0, 3, 0});
        setGroups({one, two});
        doc.setOrientation(Orientation::Portrait);
    }
    static void feed(AnimalGroupClass& g, std::vector<float> qty)
    {
        int i = 0;
        for (const auto& entry : std::vector<const char*>{"Hay", "Corn", "Water", "Salt"})
            g.QtyFed.add(entry, qty[static_cast<std::size_t>(i++)]);
    }
    void setGroups(std::vector<AnimalGroupPtr> list)
    {
        owned = std::move(list);
        groups = GroupsOf(owned);
        herd = WholeHerdComp(groups, sim.FeedsCollection);
    }
    HerdSectionInput input() const { return HerdSectionInput{groups, herd}; }

    AnimalGroupPtr one = MakeHerdGroup("one", "Lactating Dairy Cow", 100, 365);
    AnimalGroupPtr two = MakeHerdGroup("two", "Growing/Finishing", 40, 200);
    std::vector<AnimalGroupPtr> owned;
    ReportGroups groups;
    WholeHerdResults herd;
};

TEST(FeedRequirementsReport, MetricTableOnALandscapePage)
{
    HerdTables f;
    FeedRequirementsReport(f.report, f.input());
    // The empty portrait document is restarted in landscape.
    EXPECT_EQ(f.pageOrientations(), "L");
    EXPECT_EQ(f.paragraphs(), "\"Whole Herd Feed Requirements  (Metric Tons, As-Fed/yr)\\n\\n\" [bold 14]\n"
                              "\"\\n\\n\" [10]\n"
                              "\"Note :  These values do not include shrinkage or feeding losses.\" [10]\n");
    ASSERT_EQ(f.tableCount(), 1);
    const LaidOutTable& t = f.table(1);
    EXPECT_EQ(t.border, TableBorder::Grid);
    ASSERT_EQ(t.rows, 6);
    ASSERT_EQ(t.columns, 4);
    EXPECT_EQ(f.row(1, 1, 1, 4), (Row{"Feed Name", "one", "two", "Group Total"}));
    EXPECT_EQ(f.row(1, 2, 1, 4), (Row{"Hay", "730.0", "80.0", "810.0"}));
    EXPECT_EQ(f.row(1, 3, 1, 4), (Row{"Corn", "182.5", "0.0", "182.5"}));
    EXPECT_EQ(f.row(1, 4, 1, 4), (Row{"Water", "0.0", "0.0", "0.0"}));
    EXPECT_EQ(f.row(1, 5, 1, 4), (Row{"Salt", "0.0", "0.0", "0.0"}));
    EXPECT_EQ(f.row(1, 6, 1, 4), (Row{"Totals", "912.5", "80.0", "992.5"}));
    // Samples: "Water" + 9 blanks (14), "one" + 6, "two" + 6, "", "Group
    // Total" + 6 (17): 49 characters fit at 10 points. The group columns
    // share what the others and the 80 twips beside the texts of the four
    // columns leave: 14400 − 1400 − 1700 − 320 = 10980, 5490 each; each
    // column is 80 twips wider than its text's room.
    EXPECT_EQ(t.columnWidths, WithRuleRoom({1400, 5490, 5490, 1700}));
    EXPECT_EQ(f.doc.fontSize(), 10);
}

TEST(FeedRequirementsReport, TextDumpOfTheLandscapePage)
{
    // The title at 14 points: three lines of 336 twips; table rows of 300;
    // the two line breaks and the note at 10 points, lines of 240.
    HerdTables f;
    FeedRequirementsReport(f.report, f.input());
    EXPECT_EQ(f.dump(), "Page 1 landscape 15840x12240\n"
                        "  @720 \"Whole Herd Feed Requirements  (Metric Tons, As-Fed/yr)\"\n"
                        "  @1056 \"\"\n"
                        "  @1392 \"\"\n"
                        "  @1728 table 1 border grid widths 1480,5570,5570,1780\n"
                        "    @1728 row 1: \"Feed Name\" | \"one\" | \"two\" | \"Group Total\"\n"
                        "    @2028 row 2: \"Hay\" | \"730.0\" | \"80.0\" | \"810.0\"\n"
                        "    @2328 row 3: \"Corn\" | \"182.5\" | \"0.0\" | \"182.5\"\n"
                        "    @2628 row 4: \"Water\" | \"0.0\" | \"0.0\" | \"0.0\"\n"
                        "    @2928 row 5: \"Salt\" | \"0.0\" | \"0.0\" | \"0.0\"\n"
                        "    @3228 row 6: \"Totals\" | \"912.5\" | \"80.0\" | \"992.5\"\n"
                        "  @3528 \"\"\n"
                        "  @3768 \"\"\n"
                        "  @4008 \"\"\n"
                        "  @4248 \"Note :  These values do not include shrinkage or feeding losses.\"\n");
}

TEST(FeedRequirementsReport, EnglishUnitsInShortTons)
{
    HerdTables f(Units{false, true});
    FeedRequirementsReport(f.report, f.input());
    // × 1000 × 2.20462 ÷ 2000 = 1.10231: 730 → 804.69, 80 → 88.18,
    // 810 → 892.87, 182.5 → 201.17, 912.5 → 1005.86, 992.5 → 1094.04.
    EXPECT_EQ(f.paragraph("Whole Herd"), "Whole Herd Feed Requirements  (Short Tons, As-Fed/yr)\r\n\r\n");
    EXPECT_EQ(f.row(1, 2, 1, 4), (Row{"Hay", "804.7", "88.2", "892.9"}));
    EXPECT_EQ(f.row(1, 3, 1, 4), (Row{"Corn", "201.2", "0.0", "201.2"}));
    EXPECT_EQ(f.row(1, 6, 1, 4), (Row{"Totals", "1005.9", "88.2", "1094.0"}));
}

TEST(FeedRequirementsReport, OneMetricTonPrintsAsOnePointOneShortTons)
{
    // 10 head × 1 kg DM × 100 days of a feed with DM 100: 1 metric ton.
    HerdTables f(Units{false, true});
    const auto g = MakeHerdGroup("g", "Dry Cow", 10, 100);
    HerdTables::feed(*g, {0, 0, 0, 1});
    f.setGroups({g});
    FeedRequirementsReport(f.report, f.input());
    EXPECT_EQ(f.row(1, 5, 1, 3), (Row{"Salt", "1.1", "1.1"}));
}

TEST(FeedRequirementsReport, ManyGroupsNarrowTheFont)
{
    HerdTables f;
    std::vector<AnimalGroupPtr> many;
    for (int i = 1; i <= 12; ++i) {
        many.push_back(MakeHerdGroup("Group number " + std::string(i < 10 ? "0" : "") + std::to_string(i),
                                     "Dry Cow", 10, 100));
        HerdTables::feed(*many.back(), {1, 1, 1, 1});
    }
    f.setGroups(many);
    FeedRequirementsReport(f.report, f.input());
    // 14 + 12 × 21 + 17 = 283 characters: 14150 twips at 5 points, the
    // first size that fits. Groups share 14400 − 700 − 850 − 14 × 80 (the
    // room beside the texts of the 14 columns) = 11730: 978 each (977.5 to
    // the even twip). Asked for so, the table prints at 7 points, where its
    // texts fit: 540 twips for the names ("Totals", 6 characters of 70
    // twips, and 120 beside them), 540 for each group (its widest heading
    // word "number"), 470 for the total ("Group Total" by words, "24.0"):
    // 7490 of the 14400 twips. The other 6910 are shared in proportion to
    // the widths asked for with the 80 twips (780, 1058 each and 930 of
    // 14406): 914, 1047 each and 916.
    const LaidOutTable& t = f.table(1);
    EXPECT_EQ(t.columns, 14);
    EXPECT_EQ(t.columnWidths.front(), 914);
    EXPECT_EQ(t.columnWidths.back(), 916);
    for (int c = 1; c <= 12; ++c)
        EXPECT_EQ(t.columnWidths[static_cast<std::size_t>(c)], 1047) << c;
    EXPECT_EQ(f.findCell(1, 2, 2)->font.size, 7);
    // The note returns to the body size.
    EXPECT_EQ(f.doc.fontSize(), 10);
}

TEST(FeedRequirementsReport, GroupColumnsKeepAWidthWhenTheFeedNamesFillThePage)
{
    // A feed name of 400 characters cannot fit even at 4 points (16360
    // twips): the group columns keep their least width instead of 0 or less,
    // with the 80 twips beside their texts.
    HerdTables f;
    const std::string longName(400, 'x');
    f.sim.FeedsCollection.add(longName, MakeHerdFeed(longName, 90));
    f.one->QtyFed.add(longName, 0);
    f.two->QtyFed.add(longName, 0);
    f.setGroups({f.one, f.two});
    FeedRequirementsReport(f.report, f.input());
    const LaidOutTable& t = f.table(1);
    EXPECT_EQ(f.findCell(1, 1, 1)->font.size, ReportDocument::kMinimumFontSize);
    EXPECT_EQ(t.columnWidths[1], kMinimumGroupColumnWidth + kRuleRoom);
    EXPECT_EQ(t.columnWidths[2], kMinimumGroupColumnWidth + kRuleRoom);
}

TEST(FeedRequirementsReport, LandscapeStartOnlyOnAnEmptyPortraitDocument)
{
    // Saved landscape: the empty landscape page is used as it is.
    HerdTables f;
    f.restartIn(Orientation::Landscape, false);
    FeedRequirementsReport(f.report, f.input());
    EXPECT_EQ(f.pageOrientations(), "L");
    // On the landscape page a dispatcher started after written pages: no
    // restart, no extra page.
    f.restartIn(Orientation::Portrait, true);
    f.doc.setOrientation(Orientation::Landscape);
    f.doc.freshPage();
    FeedRequirementsReport(f.report, f.input());
    EXPECT_EQ(f.pageOrientations(), "PL");
    EXPECT_EQ(f.doc.laidOut().pages[0].items.size(), 1u); // the line before
    // The section does not hand the orientation back.
    EXPECT_FALSE(f.report.state.RestoreOrientation);
}

// Group excretion: hand-set per-group figures for group one; group two has
// the computations' values of its (empty) results.
TEST(GroupExcretionReport, MetricRowsForEachGroup)
{
    HerdTables f;
    f.one->GroupRationCost = 450;
    GroupExcretionFigures& g = f.herd.GroupFigures(1);
    g.GroupRationCostPerMilk = 0.15f;             // × 0.97030854 = 0.1455
    g.GroupRationCostPerGain = 0;
    g.GroupPurchasedFeedFraction = 0.456f;        // 46 %
    g.GroupHomeGrownFeedFraction = 0.544f;        // 54 %
    g.GroupPurchasedNFraction = 0.4f;
    g.GroupFarmProducedN = 1000;                  // 1.0 tons
    g.GroupFarmProducedP = 30;
    g.GroupNInManureFraction = 0.7333f;           // 73 %
    g.GroupNExcretedPerMilk = 15;                 // × 0.97030854 = 14.55 → 15
    g.GroupNProducedPerExcreted = 0.2727f;        // 27 %
    g.GroupNExcreted = 1000;
    g.GroupKInProduct = 6.5f;
    g.GroupTotalManure = 2190000;                 // 2190 tons
    GroupExcretionReport(f.report, f.input());
    ASSERT_EQ(f.tableCount(), 1);
    const LaidOutTable& t = f.table(1);
    ASSERT_EQ(t.rows, 40);
    ASSERT_EQ(t.columns, 3);
    EXPECT_EQ(f.paragraphs(), "\"Group Excretion Analysis\\n\\n\" [bold 14]\n");
    EXPECT_EQ(f.row(1, 1, 1, 3), (Row{"", "one", "two"}));
    EXPECT_EQ(f.row(1, 2, 1, 3), (Row{"Number In Group", "100", "40"}));
    EXPECT_EQ(f.row(1, 3, 1, 3), (Row{"Ration Cost ($/d)", "450.00", "0.00"}));
    EXPECT_EQ(f.row(1, 4, 1, 3), (Row{"Cost/L Milk", "0.15", "0.00"}));
    EXPECT_EQ(f.row(1, 5, 1, 3), (Row{"Cost/kg Gain", "0.00", "0.00"}));
    EXPECT_EQ(f.row(1, 6, 1, 3), (Row{"Percent of Ration Purchased", "46 %", "0 %"}));
    EXPECT_EQ(f.row(1, 7, 1, 3), (Row{"Percent of Ration Homegrown", "54 %", "0 %"}));
    EXPECT_EQ(f.row(1, 8, 1, 2), (Row{"Percent of Ration N Purchased", "40 %"}));
    EXPECT_EQ(f.row(1, 11, 1, 2), (Row{"Farm Produced Feed-N (tons/yr)", "1.0"}));
    EXPECT_EQ(f.row(1, 12, 1, 2), (Row{"Farm Produced Feed-P (tons/yr)", "0.0"}));
    EXPECT_EQ(f.row(1, 14, 1, 2), (Row{"%N in Manure (% Total N Intake)", "73 %"}));
    EXPECT_EQ(f.row(1, 17, 1, 2), (Row{"g Excreted-N/L Milk", "15"}));
    EXPECT_EQ(f.row(1, 20, 1, 2), (Row{"g Excreted-N/kg Gain", "0"}));
    EXPECT_EQ(f.row(1, 23, 1, 2), (Row{"Nitrogen Produced/Excreted", "27 %"}));
    EXPECT_EQ(f.row(1, 26, 1, 2), (Row{"N-Excreted (kg/group/yr)", "1000"}));
    EXPECT_EQ(f.row(1, 37, 1, 2), (Row{"K in Product (kg/group/yr)", "7"}));
    EXPECT_EQ(f.row(1, 38, 1, 2), (Row{"Pred. Total Manure (tons/group/yr)", "2190"}));
    EXPECT_EQ(f.row(1, 40, 1, 3), (Row{"Pred. Urine Output (tons/group/yr)", "0", "0"}));
    // 75 blanks (7500) and the groups sharing 14400 − 7500 − 3 × 80 (the
    // room beside the texts of the three columns): 3330 each.
    EXPECT_EQ(t.columnWidths, WithRuleRoom({7500, 3330, 3330}));
}

TEST(GroupExcretionReport, EnglishLabelsAndFactors)
{
    HerdTables f(Units{false, true});
    GroupExcretionFigures& g = f.herd.GroupFigures(1);
    g.GroupRationCostPerMilk = 0.30f;  // × 100 ÷ 2.20462 = 13.61 $/cwt
    g.GroupRationCostPerGain = 1;      // ÷ 2.20462 = 0.45 $/lb
    g.GroupFarmProducedN = 1000;       // × 2.20462 ÷ 2000 = 1.1 short tons
    g.GroupNExcretedPerGain = 300;     // ÷ 2.20462 = 136.08 → 136
    g.GroupNExcreted = 1000;           // × 2.20462 = 2204.6 → 2205
    GroupExcretionReport(f.report, f.input());
    const auto labels = [&](int row) { return f.cell(1, row, 1); };
    EXPECT_EQ(f.row(1, 4, 1, 2), (Row{"Cost/cwt Milk", "13.61"}));
    EXPECT_EQ(f.row(1, 5, 1, 2), (Row{"Cost/lb Gain", "0.45"}));
    EXPECT_EQ(f.row(1, 11, 1, 2), (Row{"Farm Produced Feed-N (tons/yr)", "1.1"}));
    EXPECT_EQ(labels(17), "g Excreted-N/cwt Milk");
    EXPECT_EQ(labels(19), "g Excreted-K/cwt Milk");
    EXPECT_EQ(f.row(1, 20, 1, 2), (Row{"g Excreted-N/lb Gain", "136"}));
    EXPECT_EQ(f.row(1, 26, 1, 2), (Row{"N-Excreted (lbs/group/yr)", "2205"}));
    EXPECT_EQ(labels(37), "K in Product (lbs/group/yr)");
    EXPECT_EQ(labels(38), "Pred. Total Manure (tons/group/yr)");
}

TEST(GroupExcretionReport, ManyGroupsNarrowTheFontAndLeaveIt)
{
    HerdTables f;
    std::vector<AnimalGroupPtr> many;
    for (int i = 1; i <= 10; ++i) {
        many.push_back(MakeHerdGroup("Lactating group " + std::to_string(i), "Dry Cow", 10, 100));
        HerdTables::feed(*many.back(), {1, 1, 1, 1});
    }
    f.setGroups(many);
    GroupExcretionReport(f.report, f.input());
    // 75 + "Lactating group 1" … "10" (17 or 18) + 6 blanks: 75 + 9 × 23 + 24
    // = 306 characters; 4 points (12240) is the first size that fits.
    // Groups share 14400 − 3000 − 11 × 80 (the room beside the texts of the
    // 11 columns) = 10520: 1052 each. The table prints at 7 points, where its
    // texts fit: 2500 twips for the labels ("Pred. Total Manure
    // (tons/group/yr)", 34 characters of 70 twips, and 120 beside them), 750
    // for each group ("Lactating"): 10000 of the 14400 twips. The other 4400
    // are shared in proportion to 3080 and 1132 of 14400: 3441 and 1095. The
    // document keeps the 4 points its sample row left.
    const LaidOutTable& t = f.table(1);
    EXPECT_EQ(f.doc.fontSize(), 4);
    EXPECT_EQ(t.columnWidths.front(), 3441);
    EXPECT_EQ(t.columnWidths.back(), 1095);
    EXPECT_EQ(f.findCell(1, 2, 2)->font.size, 7);
}

TEST(HerdTableSections, TheComponentTextsReachTheSections)
{
    const HerdComponent* feeds = FindHerdComponent("Feed Requirements");
    const HerdComponent* excretion = FindHerdComponent("Group Excretion Analysis");
    ASSERT_NE(feeds, nullptr);
    ASSERT_NE(excretion, nullptr);
    EXPECT_EQ(feeds->section, &FeedRequirementsReport);
    EXPECT_EQ(excretion->section, &GroupExcretionReport);
    EXPECT_EQ(feeds->orientation, Orientation::Landscape);
    EXPECT_EQ(excretion->orientation, Orientation::Landscape);
}

} // namespace
} // namespace zorv::testing
