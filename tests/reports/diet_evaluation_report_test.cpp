// The Diet Evaluation section as a whole: title, block order and headings,
// pages and the orientation hand-back.
#include "reports/sections/diet_evaluation_report.h"

#include "long_section_fixture.h"
#include "reports/report_components.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::ConcentrationFixture;
using testing::HasNonFiniteNumber;
using testing::Holds;

// The bold paragraphs of each page (titles and headings), in order.
std::vector<std::vector<std::string>> BoldLines(const LaidOutDocument& doc)
{
    // One list per page, pushed even when a page has no bold line, so the outer index always
    // matches the page index.
    std::vector<std::vector<std::string>> pages;
    for (const LaidOutPage& page : doc.pages) {
        pages.emplace_back();
        for (const PageItem& item : page.items)
            if (const auto* line = std::get_if<PlacedLine>(&item); line && line->font.bold)
                pages.back().push_back(line->text);
    }
    return pages;
}

// The ".zsim" extension is dropped from the simulation name, giving "Herd".
const char* const kTitle = "Diet Evaluation (Heifers, Herd, 1/1/1999)";

TEST(DietEvaluationReport, BlocksHeadingsAndPages)
{
    ConcentrationFixture f;
    DietEvaluationReport(f.report, f.group);
    // Page 1 holds the title and the first three blocks; the continuation and
    // the blocks after it fill page 2; the diet summary starts page 3.
    const auto bold = BoldLines(f.doc.laidOut());
    // The section fills exactly three pages for this fixture.
    ASSERT_EQ(bold.size(), 3u) << f.plain();
    EXPECT_EQ(bold[0], (std::vector<std::string>{kTitle, "Ration Nutrients Supplied and Required",
                                                 "Intake and Performance Predictions",
                                                 "Diet Concentrations and Rumen Balances"}));
    EXPECT_EQ(bold[1], (std::vector<std::string>{"Diet Concentrations (continued)", "Feed Costs",
                                                 "Predicted Excretion (per cow)", "Amino Acid Ratios"}));
    // Page three has no bold paragraph; the diet summary's heading is a table cell there.
    EXPECT_TRUE(bold[2].empty());
    const auto& pages = f.doc.laidOut().pages;
    EXPECT_EQ(std::get<PlacedLine>(pages[1].items[0]).y, f.doc.marginTop());
    // The diet summary's table is the first thing on page 3.
    const auto& first = std::get<PlacedTableSlice>(pages[2].items[0]);
    EXPECT_EQ(f.doc.laidOut().tables[static_cast<std::size_t>(first.table)].cells[0].text, "Diet Summary");
    EXPECT_EQ(first.top(), f.doc.marginTop());
}

TEST(DietEvaluationReport, TitleAndHeadingFonts)
{
    // With or without the lower-case extension the title is the same.
    for (const char* name : {"Herd.zsim", "Herd"}) {
        ConcentrationFixture f;
        f.sim.SimulationName = name;
        // The section has to turn off an underline left on by an earlier section before it writes
        // its title.
        f.doc.setUnderline(true); // left on by an earlier section
        DietEvaluationReport(f.report, f.group);
        const auto& items = f.doc.laidOut().pages[0].items;
        const auto& title = std::get<PlacedLine>(items[0]);
        EXPECT_EQ(title.text, kTitle) << name;
        EXPECT_TRUE(title.font.bold);
        EXPECT_FALSE(title.font.underline);
        EXPECT_EQ(title.font.size, 14);
        // Two line breaks after the title, at the body size.
        EXPECT_EQ(std::get<PlacedLine>(items[1]).font.size, 10);
        EXPECT_FALSE(std::get<PlacedLine>(items[1]).font.bold);
    }
    {
        ConcentrationFixture f;
        // Only the lower-case extension is removed; "Herd.ZSIM" stays whole in the title.
        f.sim.SimulationName = "Herd.ZSIM";
        DietEvaluationReport(f.report, f.group);
        EXPECT_EQ(std::get<PlacedLine>(f.doc.laidOut().pages[0].items[0]).text,
                  "Diet Evaluation (Heifers, Herd.ZSIM, 1/1/1999)");
    }
    {
        // Every heading at the body size, though the width fits lower the
        // tables to 5 points.
        ConcentrationFixture f;
        DietEvaluationReport(f.report, f.group);
        for (const LaidOutPage& page : f.doc.laidOut().pages)
            for (const PageItem& item : page.items) {
                const auto* line = std::get_if<PlacedLine>(&item);
                // The title is skipped, since it alone is set at 14 points.
                if (line && line->font.bold && line->text != kTitle) {
                    EXPECT_EQ(line->font.size, 10) << line->text;
                }
            }
    }
}

TEST(DietEvaluationReport, StartsAPageAfterAPartlyFilledOneAndStaysOnAnEmptyOne)
{
    {
        ConcentrationFixture f;
        f.doc.paragraph("The end of another section");
        DietEvaluationReport(f.report, f.group);
        const auto& pages = f.doc.laidOut().pages;
        // The earlier section's paragraph stays alone on page one, and the title opens page two.
        ASSERT_EQ(pages[0].items.size(), 1u);
        EXPECT_EQ(std::get<PlacedLine>(pages[1].items[0]).text, kTitle);
        // Four pages here against three in the next block: the partly filled page adds one.
        EXPECT_EQ(f.doc.pageCount(), 4);
    }
    {
        // A page holding only empty lines is reused from its top.
        ConcentrationFixture f;
        // A paragraph of nothing but line breaks does not count as content, so the title starts at
        // the top of that same page.
        f.doc.paragraph("\r\n\r\n");
        DietEvaluationReport(f.report, f.group);
        const auto& pages = f.doc.laidOut().pages;
        EXPECT_EQ(std::get<PlacedLine>(pages[0].items[0]).text, kTitle);
        EXPECT_EQ(std::get<PlacedLine>(pages[0].items[0]).y, f.doc.marginTop());
        EXPECT_EQ(f.doc.pageCount(), 3);
    }
}

TEST(DietEvaluationReport, OrientationRestoredOnOneNewPage)
{
    ConcentrationFixture f;
    f.doc.useOrientation(Orientation::Landscape);
    f.doc.paragraph("Feeds composition");
    // With the flag set, the section switches back to portrait and clears the flag.
    f.report.state.RestoreOrientation = true;
    DietEvaluationReport(f.report, f.group);
    EXPECT_FALSE(f.report.state.RestoreOrientation);
    const auto& pages = f.doc.laidOut().pages;
    // One landscape page and then three portrait ones; the switch adds no extra page and leaves
    // none blank.
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0].orientation, Orientation::Landscape);
    for (std::size_t p = 1; p < pages.size(); ++p) {
        EXPECT_EQ(pages[p].orientation, Orientation::Portrait) << p;
        EXPECT_FALSE(pages[p].items.empty()) << p;
    }
    EXPECT_EQ(std::get<PlacedLine>(pages[1].items[0]).text, kTitle);
}

TEST(DietEvaluationReport, EnergyFactorOfTheFirstBlockReachesTheUreaCost)
{
    ConcentrationFixture f;
    // Metric mass with MJ energy; here the section finds the energy factor itself, without one
    // being passed in.
    f.units(true, false);
    DietEvaluationReport(f.report, f.group);
    // 0.5 Mcal × 4.1868 = 2.09 MJ → 2.1.
    EXPECT_TRUE(Holds(f.plain(), "\"Urea Cost :  2.1 (MJ/d)\"")) << f.plain();
}

TEST(DietEvaluationReport, NeverComputedGroupPrintsZerosAndNotAvailable)
{
    ConcentrationFixture f;
    // The group has never been through a model run, so its result arrays hold no worked values.
    AnimalGroupClass fresh;
    fresh.Name = "New Group";
    fresh.AnimalType = "Growing/Finishing";
    // Each feed is listed with zero fed, so every dry-matter and cost divisor is zero.
    for (const char* feed : {"Silage", "Hay", "Water"})
        fresh.QtyFed.add(feed, 0);
    EXPECT_NO_THROW(DietEvaluationReport(f.report, fresh));
    const std::string dump = f.plain();
    EXPECT_TRUE(Holds(dump, "\"Ration Dry Matter :  N/A\"")) << dump;
    EXPECT_TRUE(Holds(dump, "\"Cost per Ton AF:  N/A\"")) << dump;
    // The escaped newline shows that the text of this cell starts with a line break.
    EXPECT_TRUE(Holds(dump, "\"\\nCost Per Unit Gain:  N/A\"")) << dump;
    EXPECT_TRUE(Holds(dump, "\"NDF :  N/A\"")) << dump;
    // A zero divisor must print N/A or zero, never nan or inf.
    EXPECT_FALSE(HasNonFiniteNumber(dump)) << dump;
}

TEST(DietEvaluationReport, ComponentTextReachesTheSection)
{
    const GroupComponent* component = FindGroupComponent("Diet Evaluation");
    ASSERT_NE(component, nullptr);
    ASSERT_EQ(component->section, &DietEvaluationReport);
    // The component is not listed on level one; on level two it is the fifth entry.
    EXPECT_EQ(component->levelOnePosition, kNotListed);
    const auto levelTwo = GroupComponents(false);
    ASSERT_GT(levelTwo.size(), 4u);
    EXPECT_EQ(levelTwo[4], component);
    for (const GroupComponent* c : GroupComponents(true))
        EXPECT_NE(c, component);
    ConcentrationFixture f;
    // Calling the section through the component pointer writes the same title as a direct call.
    component->section(f.report, f.group);
    EXPECT_EQ(std::get<PlacedLine>(f.doc.laidOut().pages[0].items[0]).text, kTitle);
}

} // namespace
} // namespace zorv
