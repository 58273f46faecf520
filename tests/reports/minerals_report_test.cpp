// The Mineral Requirements section on the fixed-pitch page: a landscape page
// has 14400 twips between the margins; at 7 points a character is 70 twips.
#include "reports/sections/minerals_report.h"

#include "requirement_sections_fixture.h"

#include <gtest/gtest.h>

namespace zorv::testing {

using namespace sections;
namespace {

using Row = std::vector<std::string>;

// Nutrient n (Ca … VitE): intake 100 + n, absorbed 50 + n, concentration
// 0.25 + n, maintenance 1 + n, fecal 2 + n, urinary 3 + n, lactation 4 + n,
// growth 5 + n, pregnancy 6 + n, total 20 + n, balance n − 8 (a shortfall
// for Ca to Co).
void FillMineralResults(AnimalGroupClass& g)
{
    struct Fill {
        SingleArray* values;
        float base;
    };
    for (const Fill& fill :
         {Fill{&g.MinIntake_x, 100}, Fill{&g.MinSupplied_x, 50}, Fill{&g.MinDietConc_x, 0.25f},
          Fill{&g.MinMaint_x, 1}, Fill{&g.MinFecal_x, 2}, Fill{&g.MinUrinary_x, 3},
          Fill{&g.MinLactation_x, 4}, Fill{&g.MinGrowth_x, 5}, Fill{&g.MinPregnancy_x, 6},
          Fill{&g.MinRequired_x, 20}, Fill{&g.MinExcess_x, -8}}) {
        fill.values->reset(0, 17);
        for (int n = 0; n < 17; ++n)
            (*fill.values)(n) = fill.base + static_cast<float>(n);
    }
}

const Row kMineralNames{"",   "Ca", "P",  "Mg", "K",  "Na", "Cl",   "S",    "Co",
                 "Cu", "I",  "Fe", "Mn", "Se", "Zn", "VitA", "VitD", "VitE"};

Row Values(const std::string& label, int base)
{
    Row row{label};
    for (int n = 0; n < 17; ++n)
        row.push_back(std::to_string(base + n));
    return row;
}

struct Group {
    const char* breed;
    const char* type;
};

struct MineralsRun : SectionFixture {
    explicit MineralsRun(Group g, Units units = {}) : SectionFixture(units)
    {
        group.BreedType = g.breed;
        group.AnimalType = g.type;
        FillMineralResults(group);
        MineralsReport(report, group);
    }
};

TEST(MineralsReport, LayoutFollowsBreedAndAnimalType)
{
    struct Case {
        Group group;
        MineralLayout layout;
    };
    for (const Case& c : {Case{{"Dairy", "Lactating Dairy Cow"}, MineralLayout::DairyCow},
                          Case{{"Dairy", "Dry Cow"}, MineralLayout::DairyCow},
                          Case{{"Dairy", "Replacement Heifer"}, MineralLayout::DairyCow},
                          Case{{"Dairy", "Growing/Finishing"}, MineralLayout::DairyGrowing},
                          Case{{"Beef", "Growing/Finishing"}, MineralLayout::NonDairy},
                          Case{{"Beef", "Lactating Beef Cow"}, MineralLayout::NonDairy},
                          // The texts are compared exactly.
                          Case{{"dairy", "Lactating Dairy Cow"}, MineralLayout::NonDairy},
                          Case{{"Dairy", "growing/finishing"}, MineralLayout::DairyCow}}) {
        AnimalGroupClass g;
        g.BreedType = c.group.breed;
        g.AnimalType = c.group.type;
        EXPECT_EQ(MineralLayoutOf(g), c.layout) << c.group.breed << " " << c.group.type;
    }
}

TEST(MineralsReport, BeefGroupHasTheNonDairyLayout)
{
    MineralsRun f({"Beef", "Growing/Finishing"});
    ASSERT_EQ(f.tableCount(), 3);
    // Intake: two heading rows and the dietary intake.
    EXPECT_EQ(f.table(1).rows, 3);
    EXPECT_EQ(f.row(1, 1, 1, 18), kMineralNames);
    EXPECT_EQ(f.row(1, 2, 1, 18), (Row{"", "(g/d)", "-", "-", "-", "-", "-", "-", "(mg/d)", "-", "-", "-",
                                       "-", "-", "-", "(1000 IU/d)", "-", "(IU/d)"}));
    EXPECT_EQ(f.row(1, 3, 1, 18), Values("Dietary Intake", 100));
    // Requirements: by function for Ca and P only, then total and balance.
    const auto caAndP = [](const std::string& label, int base) {
        Row row{label, std::to_string(base), std::to_string(base + 1)};
        row.insert(row.end(), 15, "N/A");
        return row;
    };
    EXPECT_EQ(f.table(3).rows, 8);
    EXPECT_EQ(f.row(3, 3, 1, 18), caAndP("Maintenance", 1));
    EXPECT_EQ(f.row(3, 4, 1, 18), caAndP("Lactation", 4));
    EXPECT_EQ(f.row(3, 5, 1, 18), caAndP("Growth", 5));
    EXPECT_EQ(f.row(3, 6, 1, 18), caAndP("Pregnancy", 6));
    EXPECT_EQ(f.row(3, 7, 1, 18), Values("Total Requirement", 20));
    EXPECT_EQ(f.row(3, 8, 1, 18), Values("Balance", -8));
}

// The dairy rows by function: a value under Ca, P, Mg, K, Na, Cl, Cu, Fe,
// Mn and Zn; "N/A" under S, Co, I, Se and the vitamins.
Row DairyFunctionRow(const std::string& label, int base)
{
    Row row{label};
    for (int n = 0; n < 17; ++n) {
        const bool shown = n != 6 && n != 7 && n != 9 && n != 12 && n < 14;
        row.push_back(shown ? std::to_string(base + n) : "N/A");
    }
    return row;
}

TEST(MineralsReport, LactatingDairyCowHasTheAbsorbedRows)
{
    MineralsRun f({"Dairy", "Lactating Dairy Cow"});
    EXPECT_EQ(f.table(1).rows, 4);
    EXPECT_EQ(f.row(1, 3, 1, 18), Values("Dietary Intake", 100));
    EXPECT_EQ(f.row(1, 4, 1, 18), Values("Absorbed Intake", 50));
    EXPECT_EQ(f.table(3).rows, 9);
    EXPECT_EQ(f.row(3, 3, 1, 18), (Row{"Fecal", "2", "3", "4", "5", "6", "7", "N/A", "N/A", "10", "N/A", "12",
                                       "13", "N/A", "15", "N/A", "N/A", "N/A"}));
    EXPECT_EQ(f.row(3, 4, 1, 18), DairyFunctionRow("Urinary", 3));
    EXPECT_EQ(f.row(3, 5, 1, 18), DairyFunctionRow("Lactation", 4));
    EXPECT_EQ(f.row(3, 6, 1, 18), DairyFunctionRow("Growth", 5));
    EXPECT_EQ(f.row(3, 7, 1, 18), DairyFunctionRow("Pregnancy", 6));
    EXPECT_EQ(f.row(3, 8, 1, 18), Values("Total Requirement", 20));
    EXPECT_EQ(f.row(3, 9, 1, 18), Values("Absorbed Balance", -8));
}

TEST(MineralsReport, DairyGrowingGroupHasDairyRowsAndAPlainBalance)
{
    MineralsRun f({"Dairy", "Growing/Finishing"});
    EXPECT_EQ(f.table(1).rows, 3);
    EXPECT_EQ(f.table(3).rows, 9);
    EXPECT_EQ(f.row(3, 3, 1, 18), DairyFunctionRow("Fecal", 2));
    EXPECT_EQ(f.row(3, 9, 1, 18), Values("Balance", -8));
}

TEST(MineralsReport, EnglishUnitsChangeOnlyTheVitaminConcentrations)
{
    // Metric: 0.25 + n with two decimals. English: the vitamins per lb,
    // 14.25 / 2.20462 = 6.4637 → "6.46", 15.25 / 2.20462 = 6.9173 → "6.92",
    // 16.25 / 2.20462 = 7.3709 → "7.37".
    const Row minerals{"0.25", "1.25", "2.25", "3.25",  "4.25",  "5.25",  "6.25",
                       "7.25", "8.25", "9.25", "10.25", "11.25", "12.25", "13.25"};
    struct Case {
        Units units;
        Row units2; // the vitamin unit headings
        Row vitamins;
    };
    for (const Case& c :
         {Case{{true, true, false}, {"(1000 IU/kg)", "-", "(IU/kg)"}, {"14.25", "15.25", "16.25"}},
          Case{{false, true, false}, {"(1000 IU/lb)", "-", "(IU/lb)"}, {"6.46", "6.92", "7.37"}}}) {
        MineralsRun f({"Beef", "Growing/Finishing"}, c.units);
        EXPECT_EQ(f.cell(2, 3, 1), "Dietary Concentration");
        EXPECT_EQ(f.row(2, 3, 2, 15), minerals);
        EXPECT_EQ(f.row(2, 3, 16, 18), c.vitamins);
        EXPECT_EQ(f.row(2, 2, 2, 2), Row{"(%)"});
        EXPECT_EQ(f.row(2, 2, 9, 9), Row{"(ppm)"});
        EXPECT_EQ(f.row(2, 2, 16, 18), c.units2);
        // Daily amounts keep their units.
        EXPECT_EQ(f.row(3, 2, 16, 18), (Row{"(1000 IU/d)", "-", "(IU/d)"}));
        EXPECT_EQ(f.row(3, 8, 1, 18), Values("Balance", -8));
    }
}

TEST(MineralsReport, DecimalCommaAndShortfallsInTheOrdinaryColour)
{
    MineralsRun f({"Beef", "Growing/Finishing"}, {true, true, true});
    EXPECT_EQ(f.row(2, 3, 2, 3), (Row{"0,25", "1,25"}));
    EXPECT_EQ(f.cell(3, 8, 2), "-8");
    for (int t = 1; t <= 3; ++t)
        for (const LaidOutCell& cell : f.table(t).cells)
            EXPECT_EQ(cell.color, kBlack);
}

TEST(MineralsReport, TablesNarrowTheFontToTheSamplesAndHeadingsReturnToTheBody)
{
    // Samples: 28 + 14 × 10 + 2 × 11 + 14 = 204 characters: 20400 twips at
    // 10 points, 18360 at 9, 16320 at 8, 14280 at 7 (fits 14400): 1960, 14 ×
    // 700, 770, 770 and 980. With 80 twips beside the texts of each of the 18
    // columns the tables are 15720 twips wide, beyond the margins: each
    // takes the 14400 as a table whose text would wrap does, its columns
    // their widest texts at 7 points and 120 twips, the room beyond them
    // shared in proportion to the widths asked for and the 80 twips.
    MineralsRun f({"Beef", "Growing/Finishing"});
    const auto widths = [](int first, std::vector<int> middle, std::vector<int> last) {
        std::vector<int> w{first};
        w.insert(w.end(), middle.begin(), middle.end());
        w.insert(w.end(), last.begin(), last.end());
        return w;
    };
    const std::vector<int> fitted[] = {
        widths(2052, std::vector<int>(14, 694), {796, 796, 1034}),
        widths(2288,
               [] {
                   std::vector<int> w(10, 666);
                   w.insert(w.end(), 4, 736);
                   return w;
               }(),
               {760, 760, 972}),
        widths(2253,
               [] {
                   std::vector<int> w(2, 620);
                   w.insert(w.end(), 12, 690);
                   return w;
               }(),
               {793, 793, 1030}),
    };
    for (int t = 1; t <= 3; ++t) {
        EXPECT_EQ(f.table(t).columnWidths, fitted[t - 1]) << t;
        // The whole room, each column's share rounded down.
        EXPECT_LE(f.table(t).width(), 14400) << t;
        EXPECT_GT(f.table(t).width(), 14400 - 18) << t;
        EXPECT_EQ(f.table(t).border, TableBorder::Grid);
        EXPECT_EQ(f.table(t).cells.front().font.size, 7);
        EXPECT_EQ(f.findCell(t, 2, 2)->columnSpan, 7);
        EXPECT_EQ(f.findCell(t, 2, 16)->columnSpan, 2);
        for (const LaidOutCell& cell : f.table(t).cells)
            EXPECT_EQ(cell.alignment, CellAlignment::Center);
    }
    EXPECT_EQ(f.paragraphs(), "\"Mineral Requirements\\n\\n\" [bold 14]\n"
                              "\"Intake\" [bold 10]\n"
                              "\"\\n\" [10]\n"
                              "\"\\n\\n\\n\" [7]\n"
                              "\"Dietary Concentration\" [bold 10]\n"
                              "\"\\n\" [10]\n"
                              "\"\\n\\n\\n\" [7]\n"
                              "\"Requirements\" [bold 10]\n"
                              "\"\\n\" [10]\n"
                              "\"\\n\\n\\n\" [7]\n");
    // Page fits of 11, 15 and 15 lines.
    EXPECT_EQ(f.doc.eventPumps, 41);
}

struct OrientationCase {
    const char* name;
    Orientation saved;
    bool written; // the page holds text before the section
    std::string pages;
    bool restore; // RestoreOrientation after the section
};

TEST(MineralsReport, TurnsThePageToLandscapeWithoutAnEmptyPage)
{
    for (const OrientationCase& c : {
             // An empty portrait document: page 1 itself turns.
             OrientationCase{"empty portrait", Orientation::Portrait, false, "L", true},
             OrientationCase{"written portrait", Orientation::Portrait, true, "PL", true},
             // A landscape report stays as it is; the top-of-page fit still
             // starts a new page after text.
             OrientationCase{"empty landscape", Orientation::Landscape, false, "L", false},
             OrientationCase{"written landscape", Orientation::Landscape, true, "LL", false},
         }) {
        SectionFixture f;
        f.restartIn(c.saved, c.written);
        f.group.BreedType = "Beef";
        FillMineralResults(f.group);
        MineralsReport(f.report, f.group);
        EXPECT_EQ(f.pageOrientations(), c.pages) << c.name;
        EXPECT_EQ(f.report.state.RestoreOrientation, c.restore) << c.name;
        const LaidOutPage& last = f.doc.laidOut().pages.back();
        EXPECT_EQ(std::get<PlacedLine>(last.items.front()).text, "Mineral Requirements") << c.name;
        EXPECT_EQ(std::get<PlacedLine>(last.items.front()).y, 720) << c.name;
    }
}

TEST(MineralsReport, AGroupWithoutMineralResultsIsAnErrorOfTheSection)
{
    SectionFixture f;
    try {
        MineralsReport(f.report, f.group);
        FAIL() << "no error";
    } catch (const ProgramError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::SubscriptOutOfRange);
        EXPECT_EQ(e.module(), "ReportsCode");
        EXPECT_EQ(e.procedure(), "MineralsReport");
    }
}

} // namespace
} // namespace zorv::testing
