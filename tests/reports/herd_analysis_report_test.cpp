// The Whole Herd Analysis section on the fixed-pitch page (a character is
// 10 twips per point, 10800 twips between the margins of a portrait page),
// from herd figures set by hand.
#include "reports/report_components.h"
#include "reports/sections/herd_analysis_report.h"

#include "herd_groups_fixture.h"
#include "requirement_sections_fixture.h"

#include <gtest/gtest.h>

namespace zorv::testing {
namespace {

using Row = std::vector<std::string>;

// Hand-set herd totals in kilograms and Mcal, with values picked to show rounding and signs:
// 22.6667 → "22.7", KInProduct 4.4 → "4", KEfficiency 0.0139 → "1 %", and N excreted less farm
// produced -630 kg → "-0.6" metric tons. The layout comes from the fixture's groups, not from
// these figures.
WholeHerdResults HandHerd()
{
    WholeHerdResults h;
    h.HerdNumberOfAnimals = 1250;
    h.HerdDailyMilkProduction = 3400;
    h.HerdAnnualMilkProduction = 1175000;
    h.HerdAvgLactatingMilkProduction = 22.6667f;
    h.HerdAvgGrowingGain = 1.3385f;
    h.HerdAvgShrunkBodyWeight = 471.11f;
    h.HerdMEBalanceAllGroups = 0.2351f;
    h.HerdMEBalanceLactatingGroups = -0.3548f;
    h.HerdMERequiredAllGroups = 26.7024f;
    h.HerdMERequiredLactatingGroups = 35.6989f;
    h.HerdHomeGrownFeedFraction = 0.45f;
    h.HerdPurchasedFeedFraction = 0.55f;
    h.HerdRationCostPerMilk = 0.30f;
    h.HerdRationCostPerGain = 1.00f;
    h.HerdDailyRationCost = 1130;
    h.HerdAnnualRationCost = 279550;
    h.HerdPurchasedNFraction = 0.64f;
    h.HerdPurchasedPFraction = 0.623f;
    h.HerdPurchasedKFraction = 0.5714f;
    h.HerdNExcreted = 370;
    h.HerdPExcreted = 55;
    h.HerdKExcreted = 320;
    h.HerdNInUrine = 210;
    h.HerdPInUrine = 4;
    h.HerdKInUrine = 211;
    h.HerdNInFeces = 160;
    h.HerdPInFeces = 51;
    h.HerdKInFeces = 100;
    h.HerdNInProduct = 70;
    h.HerdPInProduct = 13;
    h.HerdKInProduct = 4.4f;
    h.HerdNEfficiency = 0.1591f;
    h.HerdPEfficiency = 0.1912f;
    h.HerdKEfficiency = 0.0139f;
    h.HerdFarmProducedN = 1000;
    h.HerdFarmProducedP = 30;
    h.HerdFarmProducedK = 170;
    h.HerdNExcretedLessFarmProduced = -630;
    h.HerdPExcretedLessFarmProduced = 25;
    h.HerdKExcretedLessFarmProduced = 160;
    h.HerdFecalOutput = 2451300;
    h.HerdTotalManure = 3821400;
    h.HerdUrineOutput = 1370200;
    return h;
}

// The groups that choose the layout.
struct Herd {
    // Beef pairs a milking dairy group with a Lactating Beef Cow, since any beef cow chooses Beef.
    // Milking needs a Lactating Dairy Cow with nonzero milk. A lone growing group gives
    // NonMilking.
    explicit Herd(HerdAnalysisLayout layout)
    {
        switch (layout) {
        case HerdAnalysisLayout::Beef:
            groups.push_back(MakeHerdGroup("Cows", "Lactating Dairy Cow", 100, 365));
            groups.back()->MilkProduction = 30;
            groups.push_back(MakeHerdGroup("Sucklers", "Lactating Beef Cow", 50, 200));
            break;
        case HerdAnalysisLayout::Milking:
            groups.push_back(MakeHerdGroup("Cows", "Lactating Dairy Cow", 100, 365));
            groups.back()->MilkProduction = 30;
            break;
        case HerdAnalysisLayout::NonMilking:
            groups.push_back(MakeHerdGroup("Steers", "Growing/Finishing", 100, 365));
            break;
        }
    }
    std::vector<AnimalGroupPtr> groups;
};

struct HerdAnalysisRun : SectionFixture {
    // Members are built in declaration order, so animals exists before GroupsOf reads
    // animals.groups; declaring groups above animals would read an unbuilt vector. The section is
    // written once here, so tests only inspect the result.
    explicit HerdAnalysisRun(HerdAnalysisLayout layout, Units units = {}, WholeHerdResults h = HandHerd())
        : SectionFixture(units), herd(h), animals(layout), groups(GroupsOf(animals.groups))
    {
        HerdAnalysisReport(report, HerdSectionInput{groups, herd});
    }
    WholeHerdResults herd;
    Herd animals;
    ReportGroups groups;
};

TEST(HerdAnalysisReport, LayoutFollowsTheAnimalsOfTheHerd)
{
    struct Case {
        std::vector<std::pair<const char*, float>> groups; // type, milk
        HerdAnalysisLayout layout;
    };
    for (const Case& c : {
             Case{{{"Lactating Dairy Cow", 30}, {"Lactating Beef Cow", 8}}, HerdAnalysisLayout::Beef},
             // A beef cow without milk still chooses the beef layout.
             Case{{{"Dry Cow", 0}, {"Lactating Beef Cow", 0}}, HerdAnalysisLayout::Beef},
             Case{{{"Growing/Finishing", 0}, {"Lactating Dairy Cow", 30}}, HerdAnalysisLayout::Milking},
             // Lactating dairy cows without milk: no milking layout.
             Case{{{"Lactating Dairy Cow", 0}, {"Dry Cow", 0}}, HerdAnalysisLayout::NonMilking},
             // The type is compared exactly.
             Case{{{"lactating beef cow", 0}}, HerdAnalysisLayout::NonMilking},
         }) {
        std::vector<AnimalGroupPtr> groups;
        for (const auto& [type, milk] : c.groups) {
            groups.push_back(MakeHerdGroup("g", type, 10, 10));
            groups.back()->MilkProduction = milk;
        }
        // A mismatch is labelled with the first group's type.
        EXPECT_EQ(HerdAnalysisLayoutOf(GroupsOf(groups)), c.layout) << c.groups.front().first;
    }
}

TEST(HerdAnalysisReport, MilkingLayoutInMetricUnitsAndMcal)
{
    HerdAnalysisRun f(HerdAnalysisLayout::Milking);
    // The triple-break paragraphs are set at 8, 7, 10 and 9 points, the same sizes the width test
    // finds for the four tables in order; the manure lines come after the tables at 10 points.
    EXPECT_EQ(f.paragraphs(), "\"Whole Herd Analysis\\n\\n\" [bold 14]\n"
                              "\"Herd Analysis\" [bold 10]\n"
                              "\"\\n\\n\" [10]\n"
                              "\"\\n\\n\\n\" [8]\n"
                              "\"Rations\" [bold 10]\n"
                              "\"\\n\\n\" [10]\n"
                              "\"\\n\\n\\n\" [7]\n"
                              "\"Nutrients\" [bold 10]\n"
                              "\"\\n\\n\" [10]\n"
                              "\"\\n\\n\\n\" [10]\n"
                              "\"N, P and K Content of Farm Produced Feeds\" [bold 10]\n"
                              "\"\\n\\n\" [10]\n"
                              "\"\\n\\n\\n\\n\" [9]\n"
                              "\"Manure (Wet)\" [bold 10]\n"
                              "\"\\n\\n\" [10]\n"
                              // 2451300 × 0.001 = 2451.3; 3821.4; 1370.2.
                              "\"Predicted Fecal Output :  2451 Metric Tons/yr          \" [10]\n"
                              "\"Predicted Total Manure :  3821 Metric Tons/yr\\n\" [10]\n"
                              "\"Predicted Urine Output :  1370 Metric Tons/yr\" [10]\n");
    // The four tables are herd figures, rations, nutrients and farm produced feeds. row(t, r,
    // first, last) gives the texts of row r of table t from column first to last inclusive.
    ASSERT_EQ(f.tableCount(), 4);
    // The head count as its plain text; 22.6667 → "22.7"; energies "0.00".
    EXPECT_EQ(f.row(1, 1, 1, 2), (Row{"Number of Cattle in Herd :  1250", "Daily Milk Production :  3,400 kg/d"}));
    EXPECT_EQ(f.row(1, 2, 1, 2), (Row{"Annual Milk Production :  1,175,000 kg/yr",
                                      "Average Milk Production of Lactating Cattle :  22.7 kg/d"}));
    EXPECT_EQ(f.row(1, 3, 1, 2), (Row{"Average Gain of Growing Cattle :  1.34 kg/d",
                                      "Average Shrunk Body Weight of All Cattle :  471 kg"}));
    EXPECT_EQ(f.row(1, 4, 1, 2), (Row{"ME Balance (All Groups) :  0.24 Mcal/cow/d",
                                      "ME Balance (Lactating Groups) :  -0.35 Mcal/cow/d"}));
    EXPECT_EQ(f.row(1, 5, 1, 2), (Row{"ME Required (All Groups) :  26.70 Mcal/cow/d",
                                      "ME Required (Lactating Groups) :  35.70 Mcal/cow/d"}));
    EXPECT_EQ(f.table(1).border, TableBorder::None);
    // Rations: cost per milk 0.30 × 0.97030854 = 0.291 $/L.
    EXPECT_EQ(f.row(2, 1, 1, 2),
              (Row{"Percentage of Home Grown Feeds :  45.0 %", "Percentage of Purchased Feeds :  55.0 %"}));
    EXPECT_EQ(f.row(2, 2, 1, 2), (Row{"Average Ration Cost for Milk Production :  0.29 $/L",
                                      "Average Ration Cost for Gain :  1.00 $/kg"}));
    // The same label appears twice: per day with cents, and per year without.
    EXPECT_EQ(f.row(2, 3, 1, 2),
              (Row{"Total Ration Cost of Herd :  1,130.00 $/d", "Total Ration Cost of Herd :  279,550 $/yr"}));
    // Nutrients: shares × 100 with "#,##0", efficiencies with "0".
    EXPECT_EQ(f.table(3).border, TableBorder::Grid);
    // The first row holds column headings with an empty corner cell; shares print as whole
    // percents (0.623 → "62 %", 0.5714 → "57 %").
    EXPECT_EQ(f.row(3, 1, 1, 4), (Row{"", "Nitrogen", "Phosphorus", "Potassium"}));
    EXPECT_EQ(f.row(3, 2, 1, 4), (Row{"Average Percent Purchased", "64 %", "62 %", "57 %"}));
    EXPECT_EQ(f.row(3, 3, 1, 4), (Row{"Excreted (kg/yr)", "370", "55", "320"}));
    EXPECT_EQ(f.row(3, 4, 1, 4), (Row{"Urinary (kg/yr)", "210", "4", "211"}));
    EXPECT_EQ(f.row(3, 5, 1, 4), (Row{"Fecal (kg/yr)", "160", "51", "100"}));
    EXPECT_EQ(f.row(3, 6, 1, 4), (Row{"Product (kg/yr)", "70", "13", "4"}));
    EXPECT_EQ(f.row(3, 7, 1, 4), (Row{"Efficiency of Nutrient Use", "16 %", "19 %", "1 %"}));
    // Farm produced: kg × 0.001, "0.0"; a negative difference keeps its sign.
    EXPECT_EQ(f.row(4, 1, 1, 4), (Row{"", "Nitrogen (Metric Tons/yr)", "Phosphorus (Metric Tons/yr)",
                                      "Potassium (Metric Tons/yr)"}));
    // 30 kg → 0.03 and 25 kg → 0.025 both show as "0.0"; 170 kg and 160 kg give "0.2".
    EXPECT_EQ(f.row(4, 2, 1, 4), (Row{"Farm Produced Feeds", "1.0", "0.0", "0.2"}));
    EXPECT_EQ(f.row(4, 3, 1, 4), (Row{"Excreted - Farm Produced", "-0.6", "0.0", "0.2"}));
}

TEST(HerdAnalysisReport, WidthSamplesNarrowTheFontAndSetTheColumns)
{
    // A character takes 10 twips per point, so 80 at 8 points: 58 × 80 + 77 × 80 is exactly 10800,
    // and a sum equal to the page width still fits, so table 1 uses 8 points. Rations at 8 points
    // would need 142 × 80 = 11360, so they drop to 7 (70 × 70, 72 × 70). Nutrients need only 9400
    // twips and stay at 10 points. Farm produced goes to 9 points, 90 twips a character (27 × 90 =
    // 2430 up to 30 × 90 = 2700).
    HerdAnalysisRun f(HerdAnalysisLayout::Milking);
    // Herd Analysis samples: "Average Gain of Growing Cattle :  1.34 kg/d"
    // (43) + 15 blanks = 58; "Average Milk Production of Lactating Cattle :
    // " (47) + "2,590,429" (1175000 × 2.20462) + " lb/yr" + 15 blanks = 77.
    // 135 characters: 13500 at 10 pt, 12150 at 9, 10800 at 8 (fits).
    EXPECT_EQ(f.table(1).columnWidths, (std::vector<int>{58 * 80, 77 * 80}));
    // Rations samples: "Average Ration Cost for Milk Production :  "
    // (43) + "0.30" + " kg" + 20 blanks = 70; 47 + 9 + 6 + 10 = 72.
    // 142 characters fit at 7 points (9940).
    EXPECT_EQ(f.table(2).columnWidths, (std::vector<int>{70 * 70, 72 * 70}));
    // Nutrients: 32 + 21 + 20 + 21 characters at 10 points.
    EXPECT_EQ(f.table(3).columnWidths, WithRuleRoom({3200, 2100, 2000, 2100}));
    // Farm produced: "Excreted - Farm Produced   " (27), "Nitrogen (Metric
    // Tons/yr)   " (28), 30 and 29 characters: 11400 at 10 pt, 10260 at 9.
    EXPECT_EQ(f.table(4).columnWidths, WithRuleRoom({2430, 2520, 2700, 2610}));
    // After the section the document font is back at 10 points and not bold.
    EXPECT_EQ(f.doc.fontSize(), 10);
    EXPECT_FALSE(f.doc.bold());
}

// Units{true, false} gives metric masses with MJ.
TEST(HerdAnalysisReport, BeefLayoutLeavesOutHeadCountDailyMilkAndDailyCost)
{
    // MJ: the beef layout still formats the energies "0.00".
    HerdAnalysisRun f(HerdAnalysisLayout::Beef, Units{true, false});
    // 0.2351 × 4.1868 = 0.9843; −0.3548 × 4.1868 = −1.4855;
    // 26.7024 × 4.1868 = 111.7986; 35.6989 × 4.1868 = 149.4642.
    EXPECT_EQ(f.row(1, 1, 1, 2), (Row{"Annual Milk Production :  1,175,000 kg/yr",
                                      "Average Milk Production of Lactating Cattle :  22.7 kg/d"}));
    EXPECT_EQ(f.row(1, 2, 1, 2), (Row{"Average Gain of Growing Cattle :  1.34 kg/d",
                                      "Average Shrunk Body Weight of All Cattle :  471 kg"}));
    EXPECT_EQ(f.row(1, 3, 1, 2), (Row{"ME Balance (All Groups) :  0.98 MJ/cow/d",
                                      "ME Balance (Lactating Groups) :  -1.49 MJ/cow/d"}));
    EXPECT_EQ(f.row(1, 4, 1, 2), (Row{"ME Required (All Groups) :  111.80 MJ/cow/d",
                                      "ME Required (Lactating Groups) :  149.46 MJ/cow/d"}));
    // With the head count, daily milk and daily cost left out, the remaining figures move up, and
    // the last row of both tables is an empty pair.
    EXPECT_EQ(f.row(1, 5, 1, 2), (Row{"", ""}));
    EXPECT_EQ(f.row(2, 1, 1, 2),
              (Row{"Percentage of Home Grown Feeds :  45.0 %", "Percentage of Purchased Feeds :  55.0 %"}));
    EXPECT_EQ(f.row(2, 2, 1, 2),
              (Row{"Average Ration Cost for Gain :  1.00 $/kg", "Total Ration Cost of Herd :  279,550 $/yr"}));
    EXPECT_EQ(f.row(2, 3, 1, 2), (Row{"", ""}));
}

TEST(HerdAnalysisReport, NonMilkingLayoutInEnglishUnitsAndMJ)
{
    WholeHerdResults h = HandHerd();
    h.HerdAvgShrunkBodyWeight = 300;
    // English masses with MJ. In this layout the head count gains a thousands separator, energies
    // drop to one decimal, and neither milk nor lactating-group figures appear.
    HerdAnalysisRun f(HerdAnalysisLayout::NonMilking, Units{false, false}, h);
    // The head count with a thousands separator; energies with "0.0":
    // 0.9843 → "1.0", 111.7986 → "111.8"; 1.3385 × 2.20462 = 2.9509 lb/d;
    // 300 × 2.20462 = 661.4 lb.
    EXPECT_EQ(f.row(1, 1, 1, 2), (Row{"Number of Cattle in Herd :  1,250", ""}));
    EXPECT_EQ(f.row(1, 2, 1, 2),
              (Row{"ME Balance (All Groups) :  1.0 MJ/cow/d", "ME Required (All Groups) :  111.8 MJ/cow/d"}));
    EXPECT_EQ(f.row(1, 3, 1, 2), (Row{"Average Shrunk Body Weight of All Cattle :  661 lb",
                                      "Average Gain of Growing Cattle :  2.95 lb/d"}));
    EXPECT_EQ(f.row(1, 4, 1, 2), (Row{"", ""}));
    // Rations: 1.00 $/kg ÷ 2.20462 = 0.45 $/lb.
    EXPECT_EQ(f.row(2, 2, 1, 2),
              (Row{"Total Ration Cost of Herd :  279,550 $/yr", "Average Ration Cost for Gain :  0.45 $/lb"}));
    EXPECT_EQ(f.row(2, 3, 1, 2), (Row{"Total Ration Cost of Herd :  1,130.00 $/d", ""}));
    // Nutrient masses in pounds: 370 × 2.20462 = 815.7; farm N 1000 kg =
    // 1000 × 2.20462 ÷ 2000 = 1.1 short tons.
    EXPECT_EQ(f.row(3, 3, 1, 4), (Row{"Excreted (lb/yr)", "816", "121", "705"}));
    // Only column 2 of the heading row is read; English headings use short tons.
    EXPECT_EQ(f.row(4, 1, 2, 2), (Row{"Nitrogen (Short Tons/yr)"}));
    EXPECT_EQ(f.row(4, 2, 1, 4), (Row{"Farm Produced Feeds", "1.1", "0.0", "0.2"}));
    // 3821400 kg × 2.20462 ÷ 2000 = 4212.4 short tons, printed with no decimals.
    EXPECT_EQ(f.paragraph("Predicted Total"), "Predicted Total Manure :  4212 Short Tons/yr\r\n");
}

TEST(HerdAnalysisReport, EnglishMilkFiguresInPoundsAndHundredweights)
{
    WholeHerdResults h = HandHerd();
    h.HerdDailyMilkProduction = 1;
    // Units{false, true} gives English masses with Mcal, so only the mass figures and the
    // cost-per-mass figures change.
    HerdAnalysisRun f(HerdAnalysisLayout::Milking, Units{false, true}, h);
    // 1 kg/d = 2.2 lb/d → "2"; 1175000 × 2.20462 = 2590428.5 lb → "2,590,429";
    // 22.6667 × 2.20462 = 49.97 → "50.0"; 0.30 $/kg × 100 ÷ 2.20462 = 13.61 $/cwt.
    EXPECT_EQ(f.row(1, 1, 1, 2), (Row{"Number of Cattle in Herd :  1250", "Daily Milk Production :  2 lb/d"}));
    EXPECT_EQ(f.row(1, 2, 1, 2), (Row{"Annual Milk Production :  2,590,429 lb/yr",
                                      "Average Milk Production of Lactating Cattle :  50.0 lb/d"}));
    EXPECT_EQ(f.row(2, 2, 1, 2), (Row{"Average Ration Cost for Milk Production :  13.61 $/cwt",
                                      "Average Ration Cost for Gain :  0.45 $/lb"}));
}

// The page (from 1) whose first line is `text`, at the top margin; 0 when
// no page starts with it.
int PageStartingWith(const LaidOutDocument& doc, const std::string& text)
{
    // Pages are scanned from the first, so the earliest matching page is returned; an empty page,
    // or one that begins with anything other than a placed line, is passed over.
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        const auto& items = doc.pages[p].items;
        if (items.empty())
            continue;
        const auto* line = std::get_if<PlacedLine>(&items.front());
        // y == 720 ties the match to the top margin, so the same text placed lower on a page does
        // not count.
        if (line != nullptr && line->text == text && line->y == 720)
            return static_cast<int>(p) + 1;
    }
    return 0;
}

TEST(HerdAnalysisReport, StartsAtTheTopOfAPageAndKeepsTheOrientation)
{
    // On an empty document: page 1, portrait. The section runs over two
    // fixed-pitch pages (its manure lines reach page 2).
    HerdAnalysisRun f(HerdAnalysisLayout::Milking);
    EXPECT_EQ(PageStartingWith(f.doc.laidOut(), "Whole Herd Analysis"), 1);
    EXPECT_EQ(f.pageOrientations(), "PP");
    // After a line of another section: a fresh page.
    f.restartIn(Orientation::Portrait, true);
    HerdAnalysisReport(f.report, HerdSectionInput{f.groups, f.herd});
    EXPECT_EQ(PageStartingWith(f.doc.laidOut(), "Whole Herd Analysis"), 2);
    EXPECT_EQ(f.pageOrientations(), "PPP");
    // A landscape first page is kept: the section sets no orientation.
    f.restartIn(Orientation::Landscape, false);
    HerdAnalysisReport(f.report, HerdSectionInput{f.groups, f.herd});
    EXPECT_EQ(PageStartingWith(f.doc.laidOut(), "Whole Herd Analysis"), 1);
    EXPECT_EQ(f.pageOrientations().find('P'), std::string::npos);
    EXPECT_FALSE(f.report.state.RestoreOrientation);
}

TEST(HerdAnalysisReport, TheComponentTextReachesTheSection)
{
    // The component is looked up by the same text as the section heading and must point at
    // HerdAnalysisReport with a portrait page; the ASSERT keeps a missing entry from being
    // dereferenced.
    const HerdComponent* component = FindHerdComponent("Whole Herd Analysis");
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->section, &HerdAnalysisReport);
    EXPECT_EQ(component->orientation, Orientation::Portrait);
}

} // namespace
} // namespace zorv::testing
