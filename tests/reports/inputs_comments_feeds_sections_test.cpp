// The inputs summary, simulation comments and feeds composition sections
// together: their orientation hand-overs with the sections around them, their
// places in the report component table, and a whole report of them after a
// real model run.
#include "model_run_fixture.h"
#include "report_fixture.h"
#include "reports/report_components.h"
#include "reports/report_setup.h"
#include "reports/section_frame.h"
#include "reports/sections/feeds_summary_report.h"
#include "reports/sections/inputs_summary_report.h"
#include "reports/sections/simulation_comments_report.h"
#include "section_render_checks.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace zorv {
namespace {

using testing::PageStarts;

struct SectionsFixture : testing::ReportFixture {
    explicit SectionsFixture(Orientation base = Orientation::Portrait)
    {
        sim.SimulationComments = "Winter rations.";
        auto feed = std::make_shared<FeedClass>();
        feed->FeedName = "Corn Silage";
        sim.FeedsCollection.add(feed->FeedName, feed);
        doc.setOrientation(base);
        startReport();
    }
    // A portrait section of the frame: the hand-back of the saved
    // orientation, the page fit at the top of a page, a title and a body.
    void portraitSection(const std::string& title)
    {
        OpenSection(report, 5, title);
        doc.paragraph("body of " + title + LineBreaks(3));
    }
    void inputsSummary() { InputsSummaryReport(report, ReportGroups{&group}); }
    void feedsSummary() { FeedsSummaryReport(report, group); }
    void comments() { SimulationCommentsReport(report); }
    std::string pages() const { return PageStarts(doc.laidOut()); }
    int blankPages() const { return testing::BlankPages(doc.laidOut()); }
};

// The pages each section writes on its own, by their first lines.
const std::string kInputsPages = "L: Animal Group Inputs - Summary Report\n"
                                 "L: Management & Environment Input\n";
const std::string kFeedsPages = "L: Feeds Collection - Composition Report\n"
                                "L: Degradation Rates and Intestinal Digestibilities\n"
                                "L: Minerals and Vitamins\n"
                                "L: Mineral and Vitamin Bio-Availabilities\n";

struct LandscapeSection {
    const char* name;
    void (SectionsFixture::*render)();
    const std::string& pages;
};
const LandscapeSection kLandscapeSections[] = {
    {"inputs summary", &SectionsFixture::inputsSummary, kInputsPages},
    {"feeds composition", &SectionsFixture::feedsSummary, kFeedsPages},
};

TEST(SectionOrientation, LandscapeSectionFirstInAPortraitReportTurnsPageOne)
{
    for (const LandscapeSection& s : kLandscapeSections) {
        SectionsFixture f;
        (f.*s.render)();
        EXPECT_TRUE(f.report.state.RestoreOrientation) << s.name;
        f.portraitSection("Target Weights");
        EXPECT_EQ(f.pages(), s.pages + "P: Target Weights\n") << s.name;
        EXPECT_EQ(f.blankPages(), 0) << s.name;
    }
}

TEST(SectionOrientation, LandscapeSectionAfterAPortraitSectionEndingMidPage)
{
    for (const LandscapeSection& s : kLandscapeSections) {
        SectionsFixture f;
        f.portraitSection("Summary Report");
        (f.*s.render)();
        f.portraitSection("Target Weights");
        EXPECT_EQ(f.pages(), "P: Summary Report\n" + s.pages + "P: Target Weights\n") << s.name;
        EXPECT_EQ(f.blankPages(), 0) << s.name;
    }
}

// The empty page a section before left is turned to landscape, not followed
// by another one.
TEST(SectionOrientation, LandscapeSectionAfterASectionEndingAtTheTopOfAPage)
{
    for (const LandscapeSection& s : kLandscapeSections) {
        SectionsFixture f;
        f.portraitSection("Summary Report");
        f.doc.newPage();
        (f.*s.render)();
        f.portraitSection("Target Weights");
        EXPECT_EQ(f.pages(), "P: Summary Report\n" + s.pages + "P: Target Weights\n") << s.name;
        EXPECT_EQ(f.blankPages(), 0) << s.name;
    }
}

// A landscape report stays landscape and hands nothing back; the next
// section begins on a new page.
TEST(SectionOrientation, LandscapeSectionInALandscapeReport)
{
    for (const LandscapeSection& s : kLandscapeSections) {
        SectionsFixture f(Orientation::Landscape);
        f.portraitSection("Summary Report");
        (f.*s.render)();
        EXPECT_FALSE(f.report.state.RestoreOrientation) << s.name;
        f.portraitSection("Target Weights");
        EXPECT_EQ(f.pages(), "L: Summary Report\n" + s.pages + "L: Target Weights\n") << s.name;
        EXPECT_EQ(f.blankPages(), 0) << s.name;
    }
}

// Several groups: the feeds composition of each begins a landscape page of
// its own; the inputs summary after them as well.
TEST(SectionOrientation, LandscapeSectionsInARow)
{
    SectionsFixture f;
    f.feedsSummary();
    f.feedsSummary();
    f.inputsSummary();
    f.portraitSection("Target Weights");
    EXPECT_EQ(f.pages(), kFeedsPages + kFeedsPages + kInputsPages + "P: Target Weights\n");
    EXPECT_EQ(f.blankPages(), 0);
}

TEST(SectionOrientation, SimulationComments)
{
    {
        SectionsFixture f; // first in a portrait report
        f.comments();
        f.portraitSection("Target Weights");
        EXPECT_EQ(f.pages(), "P: Simulation Comments\nP: Target Weights\n");
    }
    {
        SectionsFixture f; // after a portrait section ending mid-page: written below it
        f.portraitSection("Summary Report");
        f.comments();
        EXPECT_EQ(f.pages(), "P: Summary Report\n");
    }
    {
        SectionsFixture f; // after one ending at the top of a page
        f.portraitSection("Summary Report");
        f.doc.newPage();
        f.comments();
        EXPECT_EQ(f.pages(), "P: Summary Report\nP: Simulation Comments\n");
    }
    {
        SectionsFixture f(Orientation::Landscape); // a landscape report keeps its orientation
        f.comments();
        f.portraitSection("Target Weights");
        EXPECT_EQ(f.pages(), "L: Simulation Comments\nL: Target Weights\n");
    }
    {
        // An empty page turned to landscape before (the first or a later one)
        // turns back to portrait; the hand-over flag is left as it was.
        SectionsFixture f;
        f.doc.useOrientation(Orientation::Landscape);
        f.comments();
        EXPECT_EQ(f.pages(), "P: Simulation Comments\n");
        SectionsFixture g;
        g.feedsSummary();
        g.doc.newPage();
        g.comments();
        EXPECT_EQ(g.pages(), kFeedsPages + "P: Simulation Comments\n");
        EXPECT_TRUE(g.report.state.RestoreOrientation);
    }
}

// Each component text reaches its section through the component table.
TEST(SectionComponents, TextsReachTheirSections)
{
    const GroupComponent* feeds = FindGroupComponent("Feeds Summary");
    ASSERT_NE(feeds, nullptr);
    EXPECT_EQ(feeds->section, &FeedsSummaryReport);

    const struct {
        const char* text;
        const char* title;
        Orientation orientation;
    } herdCases[] = {
        {"Inputs Summary", kInputsSummaryTitle, Orientation::Landscape},
        {"Simulation Comments", kSimulationCommentsTitle, Orientation::Portrait},
    };
    // These two sections read no whole-herd results: a stand-in that is
    // never read serves as the herd record.
    alignas(std::max_align_t) static const unsigned char standIn[64] = {};
    const auto& herd = *reinterpret_cast<const WholeHerdResults*>(standIn);
    for (const auto& c : herdCases) {
        SectionsFixture f;
        const HerdComponent* component = FindHerdComponent(c.text);
        ASSERT_NE(component, nullptr) << c.text;
        ASSERT_NE(component->section, nullptr) << c.text;
        EXPECT_EQ(component->orientation, c.orientation);
        const ReportGroups groups{&f.group};
        component->section(f.report, HerdSectionInput{groups, herd});
        EXPECT_EQ(testing::PageStart(f.doc.laidOut().pages.front()), c.title) << c.text;
    }
    SectionsFixture f;
    feeds->section(f.report, f.group);
    EXPECT_EQ(testing::PageStart(f.doc.laidOut().pages.front()), kFeedsSummaryTitle);
}

// What the report screen does before a herd section: the section's
// orientation, and a fresh page when anything has been written.
void HerdStep(ReportDocument& doc, Orientation orientation)
{
    doc.setOrientation(orientation);
    if (doc.pageCount() > 1 || doc.currentY() > doc.marginTop())
        doc.freshPage();
}

// A report of the three sections on the fixture simulations after a real
// model run: the feeds composition of every group, then the inputs summary
// and the comments of the herd. Titles come in order, every number is
// finite, no page is blank, and each feed's TDN cell is its own result.
TEST(SectionsAfterAModelRun, WholeReportOnBothLevels)
{
    for (const char* file : {"five_types_level1.zsim", "five_types_level2.zsim"}) {
        testing::ModelRunFixture f(file);
        f.sim.SimulationComments = "Fixture comments.\r\nSecond line.";
        ReportGroups groups;
        for (const std::string& name : f.groupNames) {
            ASSERT_TRUE(f.run(name)) << file << ": " << name;
            groups.push_back(&f.group(name));
        }
        f.startReport();
        for (const AnimalGroupClass* group : groups) {
            SetUpHeadandFoot(f.report, *group, false);
            FeedsSummaryReport(f.report, *group);
        }
        HerdStep(f.doc, Orientation::Landscape);
        SetUpHeadandFoot(f.report, *groups.back(), true);
        InputsSummaryReport(f.report, groups);
        HerdStep(f.doc, Orientation::Portrait);
        SetUpHeadandFoot(f.report, *groups.back(), true);
        SimulationCommentsReport(f.report);
        f.doc.endDoc();

        const LaidOutDocument& laidOut = f.doc.laidOut();
        std::vector<std::string> expected(groups.size(), kFeedsSummaryTitle);
        expected.push_back(kInputsSummaryTitle);
        expected.push_back(kSimulationCommentsTitle);
        EXPECT_EQ(testing::TitlesInOrder(laidOut,
                                         {kFeedsSummaryTitle, kInputsSummaryTitle, kSimulationCommentsTitle}),
                  expected)
            << file;
        const std::string dump = f.dump(false);
        EXPECT_FALSE(testing::HasNonFiniteNumber(dump)) << file;
        EXPECT_EQ(testing::BlankPages(laidOut), 0) << file << "\n" << PageStarts(laidOut);
        EXPECT_EQ(laidOut.pages.back().orientation, Orientation::Portrait) << file;

        // Table 2 of group k's section is table 5k + 1 of the document.
        const int feedCount = f.sim.FeedsCollection.size();
        for (std::size_t k = 0; k < groups.size(); ++k) {
            const AnimalGroupClass& g = *groups[k];
            const int table = static_cast<int>(5 * k + 1);
            for (int i = 1; i <= feedCount; ++i) {
                const std::string tdn = f.sim.LevelOne
                                            ? f.report.format(g.DiscTDN_x(i), "0.00")
                                            : f.report.format(100 * g.Frac_TDN_App_x(i), "0") + "%";
                EXPECT_EQ(testing::CellText(laidOut, table, i + 1, 3), tdn)
                    << file << " " << g.Name << " feed " << i;
                // The DIP, a fraction of CP, shows in % of CP.
                const double dip = std::stod(testing::CellText(laidOut, table, i + 1, 4));
                EXPECT_GE(dip, 0.0);
                EXPECT_LE(dip, 100.0);
            }
        }
        // The inputs summary lists the groups in report order.
        const int inputsTable = static_cast<int>(5 * groups.size());
        for (std::size_t k = 0; k < groups.size(); ++k)
            EXPECT_EQ(testing::CellText(laidOut, inputsTable, static_cast<int>(k) + 2, 1), groups[k]->Name);
    }
}

} // namespace
} // namespace zorv
