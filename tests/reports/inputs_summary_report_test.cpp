#include "reports/sections/inputs_summary_report.h"

#include "report_fixture.h"
#include "reports/report_setup.h"
#include "section_render_checks.h"

#include <gtest/gtest.h>

#include <map>

namespace zorv {
namespace {

using testing::CellText;
using testing::PageStarts;
using testing::ReportFixture;

// Table indexes of the section in a document that holds nothing else.
constexpr int kDescription = 0;
constexpr int kProduction = 1;
constexpr int kManagement = 2;

struct InputsFixture : ReportFixture {
    InputsFixture()
    {
        sim.Metric = true;
        startReport();
        AnimalGroupClass& g = group;
        g.Age = 13.5f;
        g.Sex = "Heifer";
        g.SBW = 412.3f;
        g.BreedType = "Dairy";
        g.DaysPregnant = 120;
        g.CalvingInterval = 13;
        g.CBW = 40;
        g.AgeAtFirstCalving = 24;
        g.Grade = "Average";
        g.MW = 650;
        g.RollingHerdAverage = 9500;
        g.MilkFat = 3.7f;
        g.MilkProtein = 3.1f;
        g.MilkPrice = 0.35f;
        g.CS5 = 3.25f;
        g.CS9 = 5.5f;
        g.BreedingSystem = "2-Way Cross";
        g.Breed = "Holstein";
        g.DamBreed = "Holstein";
        g.SireBreed = "Jersey";
        g.GranddamBreed = "Angus";
        g.GrandsireBreed = "Hereford";
        g.Additive = "Monensin";
        g.AddedFat = true;
        g.WindSpeed = 3.2f;
        g.PrevTemp = 15;
        g.PrevRH = 60;
        g.Temp = 20.5f;
        g.RH = 55;
        g.HoursOfSunlight = 8;
        g.HairDepth = 1.2f;
        g.Hide = "Average";
        g.HairCoat = "Clean/Dry";
        g.HeatStress = "None";
        g.MinNightTemp = 10;
        g.Activity = "Free Stall";
        g.TimeStanding = 14;
        g.BodyPositionChanges = 9;
        g.FlatDistanceWalked = 500;
    }
    void render() { InputsSummaryReport(report, groups); }
    std::string cell(int table, int row, int column) const
    {
        return CellText(doc.laidOut(), table, row, column);
    }

    ReportGroups groups{&group};
};

// At 10 points a fixed-pitch line is 240 twips and a character 100; the title
// (14 points) has lines of 336. The description sample is "Group Name" and 7
// blanks plus ten runs of 30 blanks: 317 characters, which fit the 14400
// twips between the margins only at 4 points (317 × 40 = 12680), where a
// line is 96 twips. The three tables, asked for at 4 points, print at 7,
// where their texts fit (70 twips a character, 120 beside each text; a row
// is 168 twips a line + 60 of cell padding), and take the 14400 twips, the
// room beyond the texts shared in proportion to the widths asked for with
// the 80 twips beside each text:
// - description: "Heifers" 610, "(months)" 680, "Heifer" 540, "412.30" 540,
//   "Dairy" 470, "Pregnant" 680, "Calving" 610, "Lactation" 750,
//   "Interval" 680, "40.00" 470, "Calving" 610: 6640 twips, 7760 beyond
//   them over 680 + 10 × 1200 + 11 × 80; "Age At First Calving" wraps in
//   its 1342 twips, so the heading row has two lines (396);
// - production: 9830 twips of texts ("Milk Production" by its word
//   "Production" 820, "2-Way Cross" 890, ...), 4570 beyond them over the
//   15680 asked for and 16 × 80; "Rolling Herd Average (kg/yr)" and
//   "Breeding System", kept 40 twips from each rule, take three lines (732);
// - management: 14280 twips of texts ("15.00 deg C" 890, "Free Stall" 820,
//   ...), 120 beyond them over 20280; "Body Position Changes" takes three
//   lines (564).
TEST(InputsSummaryReport, OneGroupInMetricUnits)
{
    InputsFixture f;
    f.render();
    EXPECT_EQ(
        f.dump(),
        "Page 1 landscape 15840x12240\n"
        "  @720 \"Animal Group Inputs - Summary Report\"\n"
        "  @1056 \"\"\n"
        "  @1392 \"\"\n"
        "  @1728 \"Animal Description Input\"\n"
        "  @1968 \"\"\n"
        "  @2208 \"\"\n"
        "  @2448 \"\"\n"
        "  @2688 table 1 border grid widths 1044,1412,1272,1272,1202,1412,1342,1482,1412,1202,1342\n"
        "    @2688 row 1: \"Group Name\" | \"Age (months)\" | \"Sex\" | \"SBW (kg)\" | \"Breed Type\" | "
        "\"Days Pregnant\" | "
        "\"Days Since Calving\" | \"Lactation Number\" | \"Calving Interval\" | \"CBW (kg)\" | \"Age At "
        "First Calving\"\n"
        "    @3084 row 2: \"Heifers\" | \"13.5\" | \"Heifer\" | \"412.30\" | \"Dairy\" | \"120\" | \"0\" | "
        "\"0\" | \"13.0\" | "
        "\"40.00\" | \"24.0\"\n"
        "  @3312 \"\"\n"
        "  @3408 \"\"\n"
        "  @3504 \"\"\n"
        "  @3600 \"\"\n"
        "  @3696 \"\"\n"
        "  @3792 \"\"\n"
        "  @3888 \"Animal Production Input\"\n"
        "  @4128 \"\"\n"
        "  @4368 \"\"\n"
        "  @4608 \"\"\n"
        "  @4848 table 2 border grid widths "
        "814,901,831,901,1111,691,901,761,761,707,1234,971,971,831,971,1041\n"
        "    @4848 row 1: \"Group Name\" | \"Grade\" | \"Shrunk\\nMW (kg)\" | \"Rolling Herd Average "
        "(kg/yr)\" | "
        "\"Milk Production (kg/d)\" | \"Milk Fat (%)\" | \"Milk Protein (%)\" | \"Milk Price ($/L)\" | \"CS "
        "(1-5)\" | "
        "\"CS (1-9)\" | \"Breeding System\" | \"Breed\" | \"Dam Breed\" | \"Sire Breed\" | \"Granddam "
        "Breed\" | "
        "\"Grandsire Breed\"\n"
        "    @5580 row 2: \"Heifers\" | \"Average\" | \"650\" | \"9500\" | \"0.00\" | \"3.7\" | \"3.1\" | "
        "\"0.35\" | \"3.25\" | "
        "\"5.50\" | \"2-Way Cross\" | \"Holstein\" | \"Holstein\" | \"Jersey\" | \"N/A\" | \"N/A\"\n"
        "  @5808 \"\"\n"
        "  @5904 \"\"\n"
        "  @6000 \"\"\n"
        "  @6096 \"\"\n"
        "Page 2 landscape 15840x12240\n"
        "  @720 \"Management & Environment Input\"\n"
        "  @960 \"\"\n"
        "  @1200 \"\"\n"
        "  @1440 \"\"\n"
        "  @1680 table 3 border grid widths "
        "614,685,475,615,895,685,895,615,685,684,544,545,615,755,545,895,825,685,755,685,685\n"
        "    @1680 row 1: \"Group Name\" | \"Additive\" | \"Added Fat\" | \"Wind Speed\" | \"Previous Temp\" "
        "| "
        "\"Previous RH\" | \"Current Temp\" | \"Current RH\" | \"Sunlight Exposure\" | \"Storm Exposure\" | "
        "\"Hair Depth\" | "
        "\"Mud Depth\" | \"Hide\" | \"Hair Coat\" | \"Heat Stress\" | \"Min Night Temp\" | \"Activity\" | "
        "\"Time Standing\" | \"Body Position Changes\" | \"Flat Distance\" | \"Sloped Distance\"\n"
        "    @2244 row 2: \"Heifers\" | \"Monensin\" | \"True\" | \"3.2 kph\" | \"15.00 deg C\" | \"60%\" | "
        "\"20.50 deg C\" | \"55%\" | \"8 hrs/d\" | \"False\" | \"1.2 cm\" | \"0.0 cm\" | \"Average\" | "
        "\"Clean/Dry\" | "
        "\"None\" | \"10.00 deg C\" | \"Free Stall\" | \"14 hrs/d\" | \"9 per day\" | \"500.0 m\" | \"0.0 "
        "m\"\n"
        "  @2472 \"\"\n"
        "  @2568 \"\"\n"
        "  @2664 \"\"\n"
        "  @2760 \"\"\n");
    EXPECT_TRUE(f.report.state.RestoreOrientation);
}

// Every converted column, in both unit systems: (table, column, metric
// header, metric cell, English header, English cell).
TEST(InputsSummaryReport, UnitConversionsOfEveryConvertedColumn)
{
    struct Case {
        int table;
        int column;
        const char* metricHeader;
        const char* metricCell;
        const char* englishHeader;
        const char* englishCell;
    };
    // English: 1 kg × 2.20462 = 2.20 lb; 40 kg × 2.20462 = 88.18 lb;
    // 600 kg × 2.20462 = 1322.77 → 1323; 10000 kg × 2.20462 = 22046.2 → 22046;
    // 30 kg/d × 2.20462 = 66.14; 0.1 $/L × 45.3592 = 4.54 $/cwt;
    // 10 kph × 0.62137 = 6.2 mph; 0 °C = 32 °F, 25 °C = 77 °F, -10 °C = 14 °F;
    // 2 cm × 0.3937 = 0.79 → 0.8 in, 10 cm → 3.937 → 3.9 in;
    // 1000 m × 3.280839 = 3280.8 ft, 100 m → 328.08 → 328.1 ft.
    const Case cases[] = {
        {kDescription, 4, "SBW (kg)", "1.00", "SBW (lb)", "2.20"},
        {kDescription, 10, "CBW (kg)", "40.00", "CBW (lb)", "88.18"},
        {kProduction, 3, "Shrunk\r\nMW (kg)", "600", "Shrunk\r\nMW (lb)", "1323"},
        // The herd average is a yearly figure (kg/yr on the Groups screen).
        {kProduction, 4, "Rolling Herd Average (kg/yr)", "10000", "Rolling Herd Average (lb/yr)", "22046"},
        {kProduction, 5, "Milk Production (kg/d)", "30.00", "Milk Production (lb/d)", "66.14"},
        {kProduction, 8, "Milk Price ($/L)", "0.10", "Milk Price ($/cwt)", "4.54"},
        {kManagement, 4, "Wind Speed", "10.0 kph", "Wind Speed", "6.2 mph"},
        {kManagement, 5, "Previous Temp", "0.00 deg C", "Previous Temp", "32.00 deg F"},
        {kManagement, 7, "Current Temp", "25.00 deg C", "Current Temp", "77.00 deg F"},
        {kManagement, 11, "Hair Depth", "2.0 cm", "Hair Depth", "0.8 in"},
        {kManagement, 12, "Mud Depth", "10.0 cm", "Mud Depth", "3.9 in"},
        {kManagement, 16, "Min Night Temp", "-10.00 deg C", "Min Night Temp", "14.00 deg F"},
        {kManagement, 20, "Flat Distance", "1000.0 m", "Flat Distance", "3280.8 ft"},
        {kManagement, 21, "Sloped Distance", "100.0 m", "Sloped Distance", "328.1 ft"},
    };
    for (const bool metric : {true, false}) {
        InputsFixture f;
        f.sim.Metric = metric;
        AnimalGroupClass& g = f.group;
        g.SBW = 1;
        g.CBW = 40;
        g.MW = 600;
        g.RollingHerdAverage = 10000;
        g.MilkProduction = 30;
        g.MilkPrice = 0.1f;
        g.WindSpeed = 10;
        g.PrevTemp = 0;
        g.Temp = 25;
        g.HairDepth = 2;
        g.MudDepth = 10;
        g.MinNightTemp = -10;
        g.FlatDistanceWalked = 1000;
        g.SlopedDistanceWalked = 100;
        f.render();
        for (const Case& c : cases) {
            EXPECT_EQ(f.cell(c.table, 1, c.column), metric ? c.metricHeader : c.englishHeader)
                << "table " << c.table << " column " << c.column;
            EXPECT_EQ(f.cell(c.table, 2, c.column), metric ? c.metricCell : c.englishCell)
                << "table " << c.table << " column " << c.column << (metric ? " metric" : " English");
        }
    }
}

// Age and AddedFat go to the document as a number and a Boolean; the storm
// exposure is a text.
TEST(InputsSummaryReport, NumberAndBooleanCellsInTheDocumentsForm)
{
    InputsFixture f;
    f.sim.EuropeSettings = 1;
    f.startReport(); // the document's number form takes the decimal comma
    f.group.Age = 7.25f;
    f.group.AddedFat = false;
    f.group.StormExposure = true;
    f.group.CS5 = 2.5f;
    f.render();
    EXPECT_EQ(f.cell(kDescription, 2, 2), "7,25");
    EXPECT_EQ(f.cell(kProduction, 2, 9), "2,50");
    EXPECT_EQ(f.cell(kManagement, 2, 3), "False");
    EXPECT_EQ(f.cell(kManagement, 2, 10), "True");
}

// The sire breed shows for both crosses; the dam breed for a 2-way cross
// only; granddam and grandsire for a 3-way cross only; systems are compared
// exactly.
TEST(InputsSummaryReport, BreedColumnsFollowTheBreedingSystem)
{
    struct Case {
        const char* system;
        const char* dam;
        const char* sire;
        const char* granddam;
        const char* grandsire;
    };
    const Case cases[] = {
        {"2-Way Cross", "Holstein", "Jersey", "N/A", "N/A"},
        {"3-Way Cross", "N/A", "Jersey", "Angus", "Hereford"},
        {"Straightbred", "N/A", "N/A", "N/A", "N/A"},
        {"2-way cross", "N/A", "N/A", "N/A", "N/A"},
        {"", "N/A", "N/A", "N/A", "N/A"},
    };
    for (const Case& c : cases) {
        InputsFixture f;
        f.group.BreedingSystem = c.system;
        f.render();
        EXPECT_EQ(f.cell(kProduction, 2, 11), c.system);
        EXPECT_EQ(f.cell(kProduction, 2, 13), c.dam) << c.system;
        EXPECT_EQ(f.cell(kProduction, 2, 14), c.sire) << c.system;
        EXPECT_EQ(f.cell(kProduction, 2, 15), c.granddam) << c.system;
        EXPECT_EQ(f.cell(kProduction, 2, 16), c.grandsire) << c.system;
    }
}

// Groups print in the order given, one row each; the first column of all
// three tables is asked for as wide as the longest reported name and 7
// blanks: 29 + 7 = 36 characters, 1440 twips at 4 points. A longer name of a
// group not in the report does not count. At 7 points the name takes 2030
// twips and 120 beside it: the description (8180 twips of texts, 6220 to
// share over 13440 asked for and 11 × 80 beside the texts) and the
// production table (11370, 3030 over 16440 and 16 × 80) print at 7 with
// 2150 + 660 and 2150 + 259; the management table's texts (15820 twips) do
// not fit at 7. Asked for at 4 points with 80 twips beside each text, it is
// wider than the 14400 between the margins: it takes them at 4 points as a
// table whose text would wrap does, the name 1566 twips.
TEST(InputsSummaryReport, ManyGroupsAndALongNameWidenTheFirstColumn)
{
    InputsFixture f;
    AnimalGroupClass cows = f.group;
    cows.Name = "Lactating Holstein Cows Pen 4";
    AnimalGroupClass dry = f.group;
    dry.Name = "Dry Cows";
    AnimalGroupClass notReported = f.group;
    notReported.Name = "A group name that is much longer than any other";
    f.groups = {&cows, &f.group, &dry};
    f.render();
    const LaidOutDocument& laidOut = f.doc.laidOut();
    const std::map<int, int> nameWidths{{kDescription, 2810}, {kProduction, 2409}, {kManagement, 1566}};
    for (const auto& [table, width] : nameWidths) {
        EXPECT_EQ(laidOut.tables[table].rows, 4);
        EXPECT_EQ(laidOut.tables[table].columnWidths[0], width) << table;
        EXPECT_EQ(f.cell(table, 2, 1), "Lactating Holstein Cows Pen 4");
        EXPECT_EQ(f.cell(table, 3, 1), "Heifers");
        EXPECT_EQ(f.cell(table, 4, 1), "Dry Cows");
    }
}

// The management table always begins a page, and whatever the number of
// groups no page is left blank: with 60 to 62 groups the closing breaks run
// over the end of the last page, and that page of empty lines is dropped at
// the end of the report or taken by the next section from its top.
TEST(InputsSummaryReport, ManagementTableAlwaysOnANewPageAndNoBlankPages)
{
    std::vector<AnimalGroupClass> herd(70);
    for (int n = 1; n <= 70; ++n) {
        const auto rendered = [&](InputsFixture& f) {
            f.groups.clear();
            for (int k = 0; k < n; ++k) {
                herd[k] = f.group;
                herd[k].Name = "Group " + std::to_string(k + 1);
                f.groups.push_back(&herd[k]);
            }
            f.render();
        };
        InputsFixture next;
        rendered(next);
        EXPECT_TRUE(testing::NextSectionTakesAFreshPage(next.doc)) << n << " groups";

        InputsFixture f;
        rendered(f);
        f.doc.endDoc();
        const LaidOutDocument& laidOut = f.doc.laidOut();
        EXPECT_EQ(testing::BlankPages(laidOut), 0) << n << " groups\n" << PageStarts(laidOut);
        int managementPages = 0;
        for (const LaidOutPage& page : laidOut.pages) {
            EXPECT_EQ(page.orientation, Orientation::Landscape);
            if (testing::PageStart(page) == "Management & Environment Input")
                ++managementPages;
        }
        EXPECT_EQ(managementPages, 1) << n << " groups\n" << PageStarts(laidOut);
    }
}

// The production table stays on the first page while N + 9 lines and the
// five-line reserve fit below the description table, and moves to the top
// of a page otherwise.
TEST(InputsSummaryReport, ProductionTableMovesToANewPageOnlyWhenItsLinesDoNotFit)
{
    // One group: the production heading follows the description table on page 1.
    InputsFixture one;
    one.render();
    EXPECT_EQ(PageStarts(one.doc.laidOut()), "L: Animal Group Inputs - Summary Report\n"
                                             "L: Management & Environment Input\n");
    // 30 groups: the description table ends at 2688 + 156 × 31 = 7524 and the
    // five breaks (6 lines of 96) at 8100. The room test for 39 lines and the
    // five-line reserve at 4 points asks for 44 × 96 = 4224 twips, more than
    // the 12240 − 8100 = 4140 left: the production table starts page 2.
    InputsFixture many;
    std::vector<AnimalGroupClass> herd(30, many.group);
    many.groups.clear();
    for (auto& g : herd)
        many.groups.push_back(&g);
    many.render();
    EXPECT_EQ(PageStarts(many.doc.laidOut()), "L: Animal Group Inputs - Summary Report\n"
                                              "L: Animal Production Input\n"
                                              "L: Management & Environment Input\n");
}

} // namespace
} // namespace zorv
