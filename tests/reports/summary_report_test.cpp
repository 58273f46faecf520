// The Summary Report section as a whole: its values, title, block order,
// page breaks, orientation hand-back and the font carried between blocks.
#include "reports/sections/summary_report.h"

#include "long_section_fixture.h"
#include "reports/report_components.h"
#include "reports/section_frame.h"
#include "reports/sections/long_section.h"

#include <gtest/gtest.h>

namespace zorv {

using namespace sections;
namespace {

using testing::Holds;
using testing::Lines;
using testing::LongSectionFixture;

// Two feeds whose dry matter amounts, 7 and 8.8 kg, add up to the 15.8 kg of TotalDMFed. MP
// available is set so the MP shares have a nonzero divisor.
struct SummaryFixture : LongSectionFixture {
    SummaryFixture()
    {
        addFeed("Corn Silage", 35, 7);
        addFeed("Hay", 88, 8.8f);
        group.TotalDMFed = 15.8f;
        group.MPAvail_x(0) = 1800;
    }
    // The texts of the page's lines and table rows, without positions.
    std::vector<std::string> page(int number) const
    {
        // A line starting "Page " opens the next page. Lines before the first such line count as
        // page 0, so page(1) is the first page.
        const std::vector<std::string> all = Lines(plain());
        std::vector<std::string> out;
        int current = 0;
        for (const std::string& line : all) {
            if (line.starts_with("Page "))
                ++current;
            else if (current == number)
                out.push_back(line);
        }
        return out;
    }
};

TEST(SummaryReportValues, SectionValues)
{
    LongSectionFixture f;
    // With no feeds the longest name is empty.
    EXPECT_EQ(ComputeSectionValues(f.sim).LongestFeedName, "");
    f.addFeed("Oats", 89, 0);
    f.addFeed("Barley", 89, 0);
    f.addFeed("Canola", 89, 0);
    f.sim.LevelOne = true;
    f.sim.CalorieUnits = false;
    const SectionValues v = ComputeSectionValues(f.sim);
    // Barley and Canola tie at six letters; the first one added is kept, padded with blanks to 11
    // characters.
    EXPECT_EQ(v.LongestFeedName, "Barley     ");
    EXPECT_EQ(v.SolutionLevelText, "  (Level One Solution - ");
    EXPECT_EQ(v.SimulationTitle, "Herd");
    // CalorieUnits false gives the MJ factor 4.1868 and true gives 1; LevelOne alone picks the
    // solution text.
    EXPECT_EQ(v.EnergyFactor, 4.1868f);
    f.sim.LevelOne = false;
    f.sim.CalorieUnits = true;
    EXPECT_EQ(ComputeSectionValues(f.sim).SolutionLevelText, "  (Level Two Solution - ");
    EXPECT_EQ(ComputeSectionValues(f.sim).EnergyFactor, 1.0f);
}

TEST(SummaryReport, TitleLines)
{
    // Both spellings of the extension go through TitleSimulationName, so the expected second line
    // follows whatever it makes of the name.
    for (const char* name : {"Herd.zsim", "Herd.ZSIM"}) {
        SummaryFixture f;
        f.sim.SimulationName = name;
        SummaryReport(f.report, f.group);
        const auto& items = f.doc.laidOut().pages[0].items;
        const auto& first = std::get<PlacedLine>(items[0]);
        const auto& second = std::get<PlacedLine>(items[1]);
        EXPECT_EQ(first.text, "Summary Report");
        EXPECT_TRUE(first.font.bold);
        EXPECT_EQ(first.font.size, 14);
        EXPECT_EQ(second.text, std::string("  (Level Two Solution - Heifers, ") + TitleSimulationName(name) +
                                   ", 1/1/1999)");
        EXPECT_TRUE(second.font.bold);
        EXPECT_EQ(second.font.size, 12);
        // The two line breaks of the second title line, then the table.
        EXPECT_EQ(std::get<PlacedLine>(items[2]).text, "");
        EXPECT_EQ(std::get<PlacedLine>(items[3]).text, "");
        // There are no blank lines beyond the two breaks: item 4 is already the first table's
        // slice.
        EXPECT_TRUE(std::holds_alternative<PlacedTableSlice>(items[4]));
    }
}

TEST(SummaryReport, LevelTwoBlocksAndPages)
{
    SummaryFixture f;
    SummaryReport(f.report, f.group);
    const std::string dump = f.plain();
    // Page 1: title, requirements, costs and performance, diet concentrations;
    // page 2: amino acid ratios, inputs, diet summary.
    ASSERT_EQ(f.doc.pageCount(), 2) << dump;
    const auto one = f.page(1);
    const auto two = f.page(2);
    // Returns the index of the first line that holds part, or -1 when none does.
    auto index = [](const std::vector<std::string>& lines, const std::string& part) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (Holds(lines[i], part))
                return static_cast<int>(i);
        return -1;
    };
    EXPECT_EQ(index(one, "Summary Report"), 0);
    EXPECT_LT(index(one, "\"Requirements\""), index(one, "\"Feed Costs\""));
    EXPECT_LT(index(one, "\"Feed Costs\""), index(one, "\"Diet Concentrations\""));
    EXPECT_EQ(index(two, "Amino Acid Ratios"), 0);
    EXPECT_LT(index(two, "Amino Acid Ratios"), index(two, "Summary of Animal Inputs"));
    EXPECT_LT(index(two, "Summary of Animal Inputs"), index(two, "\"Diet Summary\""));
    // Corn silage, 7 kg DM at 35% dry matter: 7 / 0.35 = 20 kg as fed, printed with three
    // decimals.
    EXPECT_GT(index(two, "\"Corn Silage\" | \"7.000\" | \"20.000\""), 0);
    // The spacing: three line breaks after the requirements table.
    const int requirementsEnd = index(one, "row 11: \"Balance\"");
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(one[requirementsEnd + i], "  \"\"") << i;
    EXPECT_TRUE(Holds(one[requirementsEnd + 5], "table 2"));
}

TEST(SummaryReport, LevelOneHasNoAminoAcidRatios)
{
    SummaryFixture f;
    f.sim.LevelOne = true;
    SummaryReport(f.report, f.group);
    const std::string dump = f.plain();
    EXPECT_FALSE(Holds(dump, "Amino Acid")) << dump;
    EXPECT_TRUE(Holds(dump, "(Level One Solution - ")) << dump;
    // The inputs begin the page after the diet concentrations.
    const auto two = f.page(2);
    ASSERT_FALSE(two.empty());
    // At level one the inputs table is the fourth and heads page 2 directly: with no amino acid
    // ratios, three tables sit on page 1.
    EXPECT_TRUE(Holds(two[0], "table 4 border none")) << dump;
    EXPECT_TRUE(Holds(two[1], "Summary of Animal Inputs")) << dump;
}

TEST(SummaryReport, AFontLoweredByOneBlockIsCarriedIntoTheNext)
{
    SummaryFixture f;
    SummaryReport(f.report, f.group);
    // The requirements table's sample row (199 characters) takes the font
    // down to 5 points; the later tables are written in it. The one with
    // rules among them prints at 7 points, where its texts fit.
    const auto& tables = f.doc.laidOut().tables;
    ASSERT_GE(tables.size(), 5u);
    // Borderless tables keep the 5 points carried from the requirements block; the bordered table
    // is written at 7.
    for (std::size_t t = 0; t < tables.size(); ++t)
        EXPECT_EQ(tables[t].cells.front().font.size, tables[t].border == TableBorder::None ? 5 : 7)
            << "table " << t + 1;
    const auto& title = std::get<PlacedLine>(f.doc.laidOut().pages[0].items[0]);
    EXPECT_EQ(title.font.size, 14);
}

TEST(SummaryReport, StartsAFreshPageAfterAWrittenOneAndStaysOnAnEmptyOne)
{
    {
        SummaryFixture f;
        SummaryReport(f.report, f.group);
        EXPECT_EQ(std::get<PlacedLine>(f.doc.laidOut().pages[0].items[0]).text, "Summary Report");
    }
    {
        // Five lines and more below the top margin: a new page.
        SummaryFixture f;
        // One text line and five breaks give six lines on page 1; the report then opens page 2.
        f.doc.paragraph("A previous section\r\n\r\n\r\n\r\n\r\n");
        SummaryReport(f.report, f.group);
        EXPECT_EQ(f.page(1), (std::vector<std::string>{"  \"A previous section\"", "  \"\"", "  \"\"",
                                                       "  \"\"", "  \"\"", "  \"\""}));
        EXPECT_EQ(f.page(2).front(), "  \"Summary Report\"");
    }
}

TEST(SummaryReport, OrientationIsHandedBackOnceAfterALandscapeSection)
{
    SummaryFixture f;
    // A landscape section wrote page 1 and asked for the hand-back.
    f.doc.useOrientation(Orientation::Landscape);
    f.doc.paragraph("Feeds composition");
    f.report.state.RestoreOrientation = true;
    SummaryReport(f.report, f.group);
    // The section clears the flag, so the hand-back happens only once.
    EXPECT_FALSE(f.report.state.RestoreOrientation);
    const auto& pages = f.doc.laidOut().pages;
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(pages[0].orientation, Orientation::Landscape);
    EXPECT_EQ(pages[1].orientation, Orientation::Portrait);
    EXPECT_EQ(std::get<PlacedLine>(pages[1].items[0]).text, "Summary Report");
    // A second section in a row restores nothing and stays portrait.
    const int before = f.doc.pageCount();
    SummaryReport(f.report, f.group);
    // A written page is current, so the section opens a fresh page and fills two pages, both
    // portrait.
    EXPECT_EQ(f.doc.pageCount(), before + 2);
    for (std::size_t p = 1; p < f.doc.laidOut().pages.size(); ++p)
        EXPECT_EQ(f.doc.laidOut().pages[p].orientation, Orientation::Portrait);
}

TEST(SummaryReport, NeverComputedGroupPrintsZerosAndNotAvailable)
{
    LongSectionFixture f;
    f.addFeed("Hay", 88, 0);
    f.addFeed("Water", 0, 0);
    // A group left as constructed, apart from its name, type and feed list, so the section meets
    // zero divisors throughout.
    AnimalGroupClass fresh;
    fresh.Name = "New Group";
    fresh.AnimalType = "Growing/Finishing";
    // Both feeds get zero quantities, one of them Water, which was added with no dry matter.
    fresh.QtyFed.add("Hay", 0);
    fresh.QtyFed.add("Water", 0);
    for (bool levelOne : {false, true}) {
        f.sim.LevelOne = levelOne;
        // The report is started again for each level before the section runs.
        f.startReport();
        EXPECT_NO_THROW(SummaryReport(f.report, fresh));
        const std::string dump = f.plain();
        EXPECT_TRUE(Holds(dump, "\"Ration Dry Matter :  N/A\"")) << dump;
        EXPECT_TRUE(Holds(dump, "\"Feed/Gain:  N/A\"")) << dump;
        EXPECT_TRUE(Holds(dump, "\"Balance\" | \"0.00\" | \"0\"")) << dump;
        // HasNonFiniteNumber checks the whole dump for "nan" or "inf" texts.
        EXPECT_FALSE(testing::HasNonFiniteNumber(dump)) << dump;
    }
}

TEST(SummaryReport, ComponentTextReachesTheSection)
{
    // The component is found by its title, points at SummaryReport itself and is the fourth entry
    // of both level lists; calling through it writes the same title.
    const GroupComponent* component = FindGroupComponent("Summary Report");
    ASSERT_NE(component, nullptr);
    ASSERT_EQ(component->section, &SummaryReport);
    for (bool levelOne : {true, false}) {
        const auto list = GroupComponents(levelOne);
        ASSERT_GT(list.size(), 3u);
        EXPECT_EQ(list[3], component);
    }
    SummaryFixture f;
    component->section(f.report, f.group);
    EXPECT_EQ(std::get<PlacedLine>(f.doc.laidOut().pages[0].items[0]).text, "Summary Report");
}

} // namespace
} // namespace zorv
