#include "reports/sections/feeds_summary_report.h"

#include "report_fixture.h"
#include "reports/report_setup.h"
#include "reports/sections/feeds_summary_tables.h"
#include "section_render_checks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorv {

using namespace sections;
namespace {

using testing::CellText;
using testing::PageStarts;
using testing::RowTexts;
using Row = std::vector<std::string>;

// Table indexes of the section in a document that holds nothing else.
constexpr int kGeneral = 0;
constexpr int kEnergyProtein = 1;
constexpr int kDegradation = 2;
constexpr int kMinerals = 3;
constexpr int kBioAvailabilities = 4;

struct FeedsFixture : testing::ReportFixture {
    FeedsFixture()
    {
        sim.Metric = true;
        sim.CalorieUnits = true;
        sim.LevelOne = false;
    }
    FeedClass& addFeed(const std::string& name)
    {
        auto feed = std::make_shared<FeedClass>();
        feed->FeedName = name;
        sim.FeedsCollection.add(name, feed);
        return *feed;
    }
    // The group's per-feed results, one value per feed in collection order.
    static void setResults(SingleArray& results, const std::vector<float>& values)
    {
        results.reset(1, static_cast<int>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i)
            results(static_cast<int>(i) + 1) = values[i];
    }
    // Level 2 results of a run that covered only the first feed: TDN 0.7,
    // DIP 0.6 of CP, ME 2.5, NEl 1.6, NEm 1.7 and NEg 1.1 Mcal/kg.
    void setFirstFeedResults()
    {
        setResults(group.Frac_TDN_App_x, {0.7f});
        setResults(group.DIP_x, {0.6f});
        setResults(group.MEng_Conc_x, {2.5f});
        setResults(group.NEl_Conc_x, {1.6f});
        setResults(group.NEm_Conc_x, {1.7f});
        setResults(group.NEg_Conc_x, {1.1f});
    }
    void render()
    {
        startReport(); // EnergyFormat follows CalorieUnits
        FeedsSummaryReport(report, group);
    }
    std::string cell(int table, int row, int column) const
    {
        return CellText(doc.laidOut(), table, row, column);
    }
    Row row(int table, int row) const { return RowTexts(doc.laidOut(), table, row); }
};

// Every table shows only its header rows. The feed-name sample is
// "Feed Name" and 10 blanks (19 characters, 760 twips at 4 points, 950 at 5).
// Fits: table 1 needs 19 + 18 + 7 × 30 + 45 + 3 × 35 = 397 characters and
// table 2 19 + 13 × 32 = 435, more than the 144 a line holds even at the
// smallest size (4 points); table 3 (19 + 15 × 18 = 289) and table 4
// (19 + 17 × 20 = 359) fit at 4 points, table 5 (19 + 17 × 15 = 274) at 5
// (274 × 50 = 13700 of 14400). Asked for so, each table prints at 7 points,
// where its headings fit word by word (a table of heading rows only holds
// no figure: its first row heads it, the rows below count as lines), and
// takes the 14400 twips between the margins: each column as wide as its
// widest heading word or line at 70 twips a character with 120 beside it,
// and a share of the rest in proportion to the width asked for with 80
// twips beside each text. Table 1: "Feed" 400, "Category" 680, "IFN" 330,
// "($/Metric" 750, "(%DM)" 470, "Forage" 540, ... 6670 twips, 7730 to
// share over 15880 + 13 × 80 = 16920: 400 + 383, 680 + 365, 330 + 584, 750
// + 858 ... A row is one line of 168 twips and 60 of padding; in table 2 a
// heading kept 40 twips from each rule takes two lines. Table 2 stays on
// page 1: 8 lines and the five-line reserve (13 × 96 twips) fit below 3492.
TEST(FeedsSummaryReport, EmptyCollectionPrintsTheHeaderRows)
{
    FeedsFixture f;
    f.render();
    EXPECT_EQ(
        f.dump(),
        "Page 1 landscape 15840x12240\n"
        "  @720 \"Feeds Collection - Composition Report\"\n"
        "  @1056 \"\"\n"
        "  @1392 \"\"\n"
        "  @1728 \"General Characteristics\"\n"
        "  @1968 \"\"\n"
        "  @2208 \"\"\n"
        "  @2448 \"\"\n"
        "  @2688 table 1 border grid widths 783,1045,914,1608,1054,1124,1054,1054,1216,1216,1054,1054,1216\n"
        "    @2688 row 1: \"Feed Name\" | \"Category\" | \"IFN\" | \"Cost ($/Metric Ton)\" | \"Conc. (%DM)\" "
        "| \"Forage (%DM)\" | \"DM (%AF)\" | \"NDF (%DM)\" | \"peNDF (%NDF)\" | \"Lignin (%NDF)\" | \"Fat "
        "(%DM)\" | \"Ash (%DM)\" | \"Starch (%NFC)\"\n"
        "  @2916 \"\"\n"
        "  @3012 \"\"\n"
        "  @3108 \"\"\n"
        "  @3204 \"\"\n"
        "  @3300 \"\"\n"
        "  @3396 \"\"\n"
        "  @3492 \"Energy and Protein Values\"\n"
        "  @3732 \"\"\n"
        "  @3972 \"\"\n"
        "  @4212 \"\"\n"
        "  @4452 table 2 border grid widths 691,941,941,941,1011,1011,1221,1221,1221,1221,941,1151,941,941\n"
        "    @4452 row 1: \"Feed Name\" | \"CP (%DM)\" | \"TDN (%DM)\" | \"DIP (%CP)\" | \"UIP-1X (%DM)\" | "
        "\"UIP-3X (%DM)\" | \"ME (Mcal/kg)\" | \"NEl (Mcal/kg)\" | \"NEm (Mcal/kg)\" | \"NEg (Mcal/kg)\" | "
        "\"Sol-P (%CP)\" | \"NPN (%Sol-P)\" | \"NDFIP (%CP)\" | \"ADFIP (%CP)\"\n"
        "  @4848 \"\"\n"
        "  @4944 \"\"\n"
        "  @5040 \"\"\n"
        "  @5136 \"\"\n"
        "  @5232 \"\"\n"
        "  @5328 \"\"\n"
        "Page 2 landscape 15840x12240\n"
        "  @720 \"Degradation Rates and Intestinal Digestibilities\"\n"
        "  @960 \"\"\n"
        "  @1200 \"\"\n"
        "  @1440 \"\"\n"
        "  @1680 table 3 border grid widths "
        "1028,788,858,858,858,858,858,788,858,858,788,858,858,858,1208,1208\n"
        "    @1680 row 1: \"Feed Name\" | \"Degradation Rates (%/hr)\" {span 6} | - | - | - | - | - | "
        "\"Intestinal Digestibilities (%)\" {span 9} | - | - | - | - | - | - | - | -\n"
        "    @1908 row 2: \"\" | \"Carbohydrate\" {span 3} | - | - | \"Protein\" {span 3} | - | - | "
        "\"Carbohydrate\" {span 3} | - | - | \"Protein\" {span 4} | - | - | - | \"\" {span 2} | -\n"
        "    @2136 row 3: \"\" | \"A\" | \"B1\" | \"B2\" | \"B1\" | \"B2\" | \"B3\" | \"A\" | \"B1\" | "
        "\"B2\" | \"A\" | \"B1\" | \"B2\" | \"B3\" | \"Fat (%)\" | \"Ash (%)\"\n"
        "  @2364 \"\"\n"
        "  @2460 \"\"\n"
        "  @2556 \"\"\n"
        "  @2652 \"\"\n"
        "  @2748 \"\"\n"
        "  @2844 \"\"\n"
        "Page 3 landscape 15840x12240\n"
        "  @720 \"Minerals and Vitamins\"\n"
        "  @960 \"\"\n"
        "  @1200 \"\"\n"
        "  @1440 \"\"\n"
        "  @1680 table 4 border grid widths "
        "883,766,696,766,766,696,766,696,766,766,696,766,766,766,766,976,976,1116\n"
        "    @1680 row 1: \"Feed Name\" | \"Ca\" | \"P\" | \"Mg\" | \"Cl\" | \"K\" | \"Na\" | \"S\" | \"Co\" "
        "| \"Cu\" | \"I\" | \"Fe\" | \"Mn\" | \"Se\" | \"Zn\" | \"Vit-A\" | \"Vit-D\" | \"Vit-E\"\n"
        "    @1908 row 2: \"\" | \"(%)\" {span 7} | - | - | - | - | - | - | \"(mg/kg)\" {span 7} | - | - | - "
        "| - | - | - | \"(1000 IU/kg)\" {span 2} | - | \"(IU/kg)\"\n"
        "Page 4 landscape 15840x12240\n"
        "  @720 \"Mineral and Vitamin Bio-Availabilities\"\n"
        "  @960 \"\"\n"
        "  @1200 \"\"\n"
        "  @1440 \"\"\n"
        "  @1680 table 5 border grid widths "
        "1027,766,696,766,766,696,766,696,766,766,696,766,766,766,766,976,976,976\n"
        "    @1680 row 1: \"Feed Name\" | \"Ca\" | \"P\" | \"Mg\" | \"Cl\" | \"K\" | \"Na\" | \"S\" | \"Co\" "
        "| \"Cu\" | \"I\" | \"Fe\" | \"Mn\" | \"Se\" | \"Zn\" | \"Vit-A\" | \"Vit-D\" | \"Vit-E\"\n"
        "  @1908 \"\"\n"
        "  @2028 \"\"\n"
        "  @2148 \"\"\n"
        "  @2268 \"\"\n");
    EXPECT_TRUE(f.report.state.RestoreOrientation);
}

// Each stored field lands in its own column: every field of a feed gets a
// distinct value and the rows read them back in the column order.
TEST(FeedsSummaryReport, EveryColumnShowsItsOwnField)
{
    FeedsFixture f;
    FeedClass& feed = f.addFeed("Corn Silage");
    feed.Category = "Forage";
    feed.IntRefNum = "3-28-250";
    feed.Cost = 45;
    float* general[] = {&feed.Conc,   &feed.Forage, &feed.DM,  &feed.NDF,   &feed.eNDF,
                        &feed.Lignin, &feed.Fat,    &feed.Ash, &feed.Starch};
    float* protein[] = {&feed.CP, &feed.UIP1X, &feed.UIP3X, &feed.SolP, &feed.NPN, &feed.NDFIP, &feed.ADFIP};
    float* rates[] = {&feed.CHO_A,         &feed.CHO_B1,       &feed.CHO_B2,        &feed.Protein_B1,
                      &feed.Protein_B2,    &feed.Protein_B3,   &feed.ID_CHO_A,      &feed.ID_CHO_B1,
                      &feed.ID_CHO_B2,     &feed.ID_Protein_A, &feed.ID_Protein_B1, &feed.ID_Protein_B2,
                      &feed.ID_Protein_B3, &feed.ID_Fat,       &feed.ID_Ash};
    float* contents[] = {&feed.Ca, &feed.P,  &feed.Mg,   &feed.Cl,   &feed.K,   &feed.Na,
                         &feed.s,  &feed.Co, &feed.Cu,   &feed.i,    &feed.Fe,  &feed.Mn,
                         &feed.Se, &feed.Zn, &feed.VitA, &feed.VitD, &feed.VitE};
    float* bio[] = {&feed.CaBio, &feed.PBio,  &feed.MgBio,   &feed.ClBio,   &feed.KBio,   &feed.NaBio,
                    &feed.SBio,  &feed.CoBio, &feed.CuBio,   &feed.IBio,    &feed.FeBio,  &feed.MnBio,
                    &feed.SeBio, &feed.ZnBio, &feed.VitABio, &feed.VitDBio, &feed.VitEBio};
    int k = 0;
    for (float* field : general)
        *field = static_cast<float>(++k); // 1 .. 9
    k = 10;
    for (float* field : protein)
        *field = static_cast<float>(++k); // 11 .. 17
    k = 20;
    for (float* field : rates)
        *field = static_cast<float>(++k); // 21 .. 35
    k = 40;
    for (float* field : contents)
        *field = static_cast<float>(++k); // 41 .. 57
    k = 0;
    for (float* field : bio)
        *field = static_cast<float>(++k) / 100; // 0.01 .. 0.17
    f.setFirstFeedResults();
    f.render();
    EXPECT_EQ(f.row(kGeneral, 2), (Row{"Corn Silage", "Forage", "3-28-250", "$45.00", "1.00", "2.00", "3.00",
                                       "4.00", "5.00", "6.00", "7.00", "8.00", "9.00"}));
    // TDN 0.7 × 100 = 70%; DIP, a fraction of CP, 0.6 × 100 = 60.00 % of CP.
    EXPECT_EQ(f.row(kEnergyProtein, 2), (Row{"Corn Silage", "11.00", "70%", "60.00", "12.00", "13.00", "2.50",
                                             "1.60", "1.70", "1.10", "14.00", "15.00", "16.00", "17.00"}));
    EXPECT_EQ(f.row(kDegradation, 4),
              (Row{"Corn Silage", "21.00", "22.00", "23.00", "24.00", "25.00", "26.00", "27.00", "28.00",
                   "29.00", "30.00", "31.00", "32.00", "33.00", "34.00", "35.00"}));
    EXPECT_EQ(f.row(kMinerals, 3),
              (Row{"Corn Silage", "41.00", "42.00", "43.00", "44.00", "45.00", "46.00", "47.00", "48.00",
                   "49.00", "50.00", "51.00", "52.00", "53.00", "54.00", "55.00", "56.00", "57.00"}));
    EXPECT_EQ(f.row(kBioAvailabilities, 2),
              (Row{"Corn Silage", "0.01", "0.02", "0.03", "0.04", "0.05", "0.06", "0.07", "0.08", "0.09",
                   "0.10", "0.11", "0.12", "0.13", "0.14", "0.15", "0.16", "0.17"}));
}

// Mix feeds stand after the plain feeds in the collection and print there,
// under their own names, in all five tables.
TEST(FeedsSummaryReport, MixFeedsPrintAfterThePlainFeeds)
{
    FeedsFixture f;
    f.addFeed("Corn Silage");
    f.addFeed("Alfalfa Hay");
    f.addFeed("Dairy Mix (M)").MixFeed = true;
    f.render();
    const struct {
        int table;
        int firstRow;
    } tables[] = {
        {kGeneral, 2}, {kEnergyProtein, 2}, {kDegradation, 4}, {kMinerals, 3}, {kBioAvailabilities, 2}};
    for (const auto& t : tables) {
        EXPECT_EQ(f.doc.laidOut().tables[t.table].rows, t.firstRow + 2);
        EXPECT_EQ(f.cell(t.table, t.firstRow, 1), "Corn Silage");
        EXPECT_EQ(f.cell(t.table, t.firstRow + 1, 1), "Alfalfa Hay");
        EXPECT_EQ(f.cell(t.table, t.firstRow + 2, 1), "Dairy Mix (M)");
    }
}

// The first column's sample is the first name with the most characters (more
// than "Feed Name"), counted in characters, and 10 blanks.
TEST(FeedsSummaryReport, FeedNameSampleKeepsTheFirstLongestName)
{
    FeedsFixture f;
    EXPECT_EQ(feeds_summary::FeedNameSample(f.sim.FeedsCollection), "Feed Name          ");
    f.addFeed("Hay");
    EXPECT_EQ(feeds_summary::FeedNameSample(f.sim.FeedsCollection), "Feed Name          ");
    f.addFeed("Caf\xC3\xA9 Feed"); // 9 characters in 10 bytes: not longer than "Feed Name"
    EXPECT_EQ(feeds_summary::FeedNameSample(f.sim.FeedsCollection), "Feed Name          ");
    f.addFeed("Alfalfa Hay Mid Bloom");
    f.addFeed("Corn Silage Processed"); // as long: the earlier name stays
    EXPECT_EQ(feeds_summary::FeedNameSample(f.sim.FeedsCollection), "Alfalfa Hay Mid Bloom          ");
}

// A 21-character name gives a first column of 31 characters: 1240 twips at
// 4 points in tables 1 to 4, 1550 at 5 points in table 5 (31 + 17 × 15 =
// 286 characters fit at 5 points: 14300 of 14400). The category column is
// the longest category and 10 blanks: 16 + 10 = 26 characters, 1040 twips.
// Asked for so, every table prints at 7 points, where its texts fit, and
// takes the 14400 twips between the margins: each column as wide as its
// widest text at 70 twips a character with 120 beside it, and a share of
// the rest in proportion to the width asked for. The name needs 1470 + 120.
// The shares go in proportion to the widths asked for with 80 twips beside
// each text. Table 1: 8420 twips of texts ("By-Product/Other" 1240,
// "($/Metric" 750, ...), 5980 to share over 16680 + 13 × 80 = 17720: 1590 +
// 445 and 1240 + 377. Table 5: 8600 (fourteen columns of "0.00" 400, three
// of "Vit-A" 470), 5800 to share over 14300 + 18 × 80 = 15740: 1590 + 600.
TEST(FeedsSummaryReport, LongFeedNameSizesTheFirstColumn)
{
    FeedsFixture f;
    f.addFeed("Hay").Category = "Forage";
    f.addFeed("Alfalfa Hay Mid Bloom").Category = "By-Product/Other";
    f.render();
    const LaidOutDocument& laidOut = f.doc.laidOut();
    EXPECT_EQ(laidOut.tables[kGeneral].columnWidths[0], 2035);
    EXPECT_EQ(laidOut.tables[kGeneral].columnWidths[1], 1617);
    EXPECT_EQ(laidOut.tables[kEnergyProtein].columnWidths[0], 1953);
    EXPECT_EQ(laidOut.tables[kDegradation].columnWidths[0], 2264);
    EXPECT_EQ(laidOut.tables[kMinerals].columnWidths[0], 2048);
    EXPECT_EQ(laidOut.tables[kBioAvailabilities].columnWidths[0], 2190);
    for (const int table : {kGeneral, kEnergyProtein, kDegradation, kMinerals, kBioAvailabilities}) {
        const LaidOutCell& name = *std::find_if(
            laidOut.tables[table].cells.begin(), laidOut.tables[table].cells.end(),
            [](const LaidOutCell& cell) { return cell.text == "Alfalfa Hay Mid Bloom"; });
        EXPECT_EQ(name.lines.size(), 1u) << table;
        EXPECT_EQ(name.font.size, 7) << table;
    }
}

// Level 1 shows the discounted TDN with two decimals; Level 2 the apparent
// TDN fraction × 100 as a whole percentage: 0.653 → 65%, 0.7149 → 71%. The
// DIP, a fraction of the feed's CP, shows as % of CP on both levels:
// 0.7712 → 77.12.
TEST(FeedsSummaryReport, TdnAndDipCellsOfBothLevels)
{
    for (const bool levelOne : {true, false}) {
        FeedsFixture f;
        f.sim.LevelOne = levelOne;
        f.addFeed("Corn Silage");
        f.addFeed("Soybean Meal");
        FeedsFixture::setResults(f.group.DiscTDN_x, {68.4f, 0});
        FeedsFixture::setResults(f.group.Frac_TDN_App_x, {0.653f, 0.7149f});
        FeedsFixture::setResults(f.group.DIP_x, {0.7712f, 0});
        f.render();
        EXPECT_EQ(f.cell(kEnergyProtein, 2, 3), levelOne ? "68.40" : "65%");
        EXPECT_EQ(f.cell(kEnergyProtein, 3, 3), levelOne ? "0.00" : "71%");
        EXPECT_EQ(f.cell(kEnergyProtein, 2, 4), "77.12");
        EXPECT_EQ(f.cell(kEnergyProtein, 3, 4), "0.00");
    }
}

// Energy in Mcal with "0.00", or in MJ (× 4.1868) with "0.0":
// 2.5 → 10.467 → 10.5; 1.6 → 6.699 → 6.7; 1.8 → 7.536 → 7.5; 1.2 → 5.024 → 5.0.
TEST(FeedsSummaryReport, EnergyInMcalAndMJ)
{
    for (const bool mcal : {true, false}) {
        FeedsFixture f;
        f.sim.CalorieUnits = mcal;
        f.addFeed("Corn Silage");
        FeedsFixture::setResults(f.group.MEng_Conc_x, {2.5f});
        FeedsFixture::setResults(f.group.NEl_Conc_x, {1.6f});
        FeedsFixture::setResults(f.group.NEm_Conc_x, {1.8f});
        FeedsFixture::setResults(f.group.NEg_Conc_x, {1.2f});
        f.render();
        const std::string unit = mcal ? " (Mcal/kg)" : " (MJ/kg)";
        EXPECT_EQ(f.cell(kEnergyProtein, 1, 7), "ME" + unit);
        EXPECT_EQ(f.cell(kEnergyProtein, 1, 10), "NEg" + unit);
        EXPECT_EQ(f.row(kEnergyProtein, 2)[6], mcal ? "2.50" : "10.5");
        EXPECT_EQ(f.row(kEnergyProtein, 2)[7], mcal ? "1.60" : "6.7");
        EXPECT_EQ(f.row(kEnergyProtein, 2)[8], mcal ? "1.80" : "7.5");
        EXPECT_EQ(f.row(kEnergyProtein, 2)[9], mcal ? "1.20" : "5.0");
    }
}

// Cost per metric ton as stored, or per short ton (× 0.90718):
// 100 → 90.718 → $90.72; 250.5 → 227.2486 → $227.25.
TEST(FeedsSummaryReport, CostPerMetricAndEnglishTon)
{
    for (const bool metric : {true, false}) {
        FeedsFixture f;
        f.sim.Metric = metric;
        f.addFeed("Corn Silage").Cost = 100;
        f.addFeed("Soybean Meal").Cost = 250.5f;
        f.render();
        EXPECT_EQ(f.cell(kGeneral, 1, 4), metric ? "Cost ($/Metric Ton)" : "Cost ($/English Ton)");
        EXPECT_EQ(f.cell(kGeneral, 2, 4), metric ? "$100.00" : "$90.72");
        EXPECT_EQ(f.cell(kGeneral, 3, 4), metric ? "$250.50" : "$227.25");
    }
}

TEST(FeedsSummaryReport, DecimalComma)
{
    FeedsFixture f;
    f.sim.EuropeSettings = 1;
    f.sim.Metric = false;
    f.sim.CalorieUnits = false;
    FeedClass& feed = f.addFeed("Corn Silage");
    feed.Cost = 100;
    feed.Conc = 1234.5f;
    feed.s = 0.2f;
    feed.VitABio = 1;
    FeedsFixture::setResults(f.group.Frac_TDN_App_x, {0.653f});
    FeedsFixture::setResults(f.group.MEng_Conc_x, {2.5f});
    f.render();
    EXPECT_EQ(f.cell(kGeneral, 2, 4), "$90,72");
    EXPECT_EQ(f.cell(kGeneral, 2, 5), "1234,50");
    EXPECT_EQ(f.cell(kEnergyProtein, 2, 3), "65%");
    EXPECT_EQ(f.cell(kEnergyProtein, 2, 7), "10,5");
    EXPECT_EQ(f.cell(kMinerals, 3, 8), "0,20");
    EXPECT_EQ(f.cell(kBioAvailabilities, 2, 16), "1,00");
}

// Results of a run made before feeds were added cover fewer feeds than the
// collection holds: the uncovered feeds show "N/A" in the result columns; a
// group never run shows "N/A" for every feed.
TEST(FeedsSummaryReport, FeedsBeyondTheStoredResultsShowNA)
{
    FeedsFixture f;
    f.addFeed("Corn Silage").CP = 8;
    f.addFeed("New Feed").CP = 20;
    f.setFirstFeedResults();
    f.render();
    EXPECT_EQ(f.row(kEnergyProtein, 2), (Row{"Corn Silage", "8.00", "70%", "60.00", "0.00", "0.00", "2.50",
                                             "1.60", "1.70", "1.10", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(f.row(kEnergyProtein, 3), (Row{"New Feed", "20.00", "N/A", "N/A", "0.00", "0.00", "N/A", "N/A",
                                             "N/A", "N/A", "0.00", "0.00", "0.00", "0.00"}));

    FeedsFixture never;
    never.sim.LevelOne = true;
    never.addFeed("Corn Silage");
    never.render();
    EXPECT_EQ(never.row(kEnergyProtein, 2), (Row{"Corn Silage", "0.00", "N/A", "N/A", "0.00", "0.00", "N/A",
                                                 "N/A", "N/A", "N/A", "0.00", "0.00", "0.00", "0.00"}));
}

// Table 2 stays below table 1 while it fits there whole, with its heading.
// Tables 1 and 2 print at 7 points (rows of 168 + 60 = 228 twips, their
// headings on one line each) while the breaks keep the 4 points of the width
// fit (lines of 96): table 1 ends at 2688 + 228 × (C + 1), the five breaks
// (six empty lines) at 3492 + 228 C; the heading and its breaks (four lines
// of 240) put table 2 at 4452 + 228 C, and its C + 1 rows end within the
// 11520 above the bottom margin while 4680 + 456 C ≤ 11520: up to C = 15.
// (The page check's Count + 8 lines and the five-line reserve would let it
// start below table 1 up to C = 23.)
TEST(FeedsSummaryReport, EnergyTableMovesToANewPageWhenItsLinesDoNotFit)
{
    for (const int count : {15, 16}) {
        FeedsFixture f;
        for (int i = 1; i <= count; ++i)
            f.addFeed("Feed " + std::to_string(i));
        f.render();
        const std::string starts = PageStarts(f.doc.laidOut());
        EXPECT_EQ(starts.find("L: Energy and Protein Values\n") != std::string::npos, count == 16) << starts;
    }
}

// Tables 3, 4 and 5 always begin a page; whatever the number of feeds, no
// page is blank (with 52 or 53 feeds the closing breaks run over the end of
// the last page: the report's end drops that page of empty lines, and a next
// section takes it from its top) and every page is landscape.
TEST(FeedsSummaryReport, TablesThreeToFiveBeginAPageAndNoPageIsBlank)
{
    for (int count = 0; count <= 80; ++count) {
        const auto rendered = [count](FeedsFixture& f) {
            for (int i = 1; i <= count; ++i)
                f.addFeed("Feed " + std::to_string(i));
            f.render();
        };
        FeedsFixture next;
        rendered(next);
        EXPECT_TRUE(testing::NextSectionTakesAFreshPage(next.doc)) << count << " feeds";

        FeedsFixture f;
        rendered(f);
        f.doc.endDoc();
        const LaidOutDocument& laidOut = f.doc.laidOut();
        const std::string starts = PageStarts(laidOut);
        EXPECT_EQ(testing::BlankPages(laidOut), 0) << count << " feeds\n" << starts;
        EXPECT_EQ(starts.find("P:"), std::string::npos) << starts;
        for (const char* heading :
             {"L: Degradation Rates and Intestinal Digestibilities\n", "L: Minerals and Vitamins\n",
              "L: Mineral and Vitamin Bio-Availabilities\n"})
            EXPECT_NE(starts.find(heading), std::string::npos) << count << " feeds: " << heading << starts;
    }
}

} // namespace
} // namespace zorv
