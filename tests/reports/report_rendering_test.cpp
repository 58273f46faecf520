// The rendering of a Reports-screen report on the fixture simulation of five
// groups run through the model: group sections for every ticked group, then
// the herd sections over the groups whose run succeeds again, with their
// pages, orientations and headers.
#include "reports/report_components.h"
#include "reports/report_rendering.h"

#include "model_run_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorv::testing {
namespace {

struct Rendering : ModelRunFixture {
    Rendering()
    {
        for (const std::string& name : groupNames)
            EXPECT_TRUE(run(name)) << name;
        runs.clear();
    }
    // Runs the model again; groups named in `failing` report an error.
    GroupModelRun modelRun()
    {
        return [this](const std::string& name) {
            runs.push_back(name);
            for (const std::string& f : failing)
                if (f == name)
                    return false;
            return run(name);
        };
    }
    void render(const ReportSelection& selection) { CreateReport(report, selection, modelRun()); }

    const LaidOutDocument& laidOut() const { return doc.laidOut(); }

    // The page (from 1) on which a line or table cell with `text` stands
    // first; 0 when none does.
    int pageOf(const std::string& text) const
    {
        const LaidOutDocument& d = laidOut();
        for (std::size_t p = 0; p < d.pages.size(); ++p)
            for (const PageItem& item : d.pages[p].items) {
                if (const auto* line = std::get_if<PlacedLine>(&item); line && line->text == text)
                    return static_cast<int>(p) + 1;
            }
        return 0;
    }
    // True when the page's first item is the line `text` at the top margin.
    bool startsPage(const std::string& text) const
    {
        const int p = pageOf(text);
        if (p == 0)
            return false;
        const auto* line = std::get_if<PlacedLine>(&laidOut().pages[static_cast<std::size_t>(p - 1)].items.front());
        return line != nullptr && line->text == text && line->y == doc.marginTop();
    }
    char orientationOf(int page) const
    {
        return laidOut().pages[static_cast<std::size_t>(page - 1)].orientation == Orientation::Portrait ? 'P'
                                                                                                        : 'L';
    }
    std::string centreHeaderOf(int page) const
    {
        return laidOut().pages[static_cast<std::size_t>(page - 1)].header.centre.textOnPage(page);
    }
    // Pages that show nothing: no table and no line with visible text.
    int blankPages() const
    {
        int blank = 0;
        for (const LaidOutPage& page : laidOut().pages) {
            bool shows = false;
            for (const PageItem& item : page.items) {
                const auto* line = std::get_if<PlacedLine>(&item);
                if (line == nullptr || line->text.find_first_not_of(' ') != std::string::npos)
                    shows = true;
            }
            blank += shows ? 0 : 1;
        }
        return blank;
    }

    std::vector<std::string> runs;
    std::vector<std::string> failing;
};

const std::vector<std::string> kHerdSections{"Whole Herd Analysis", "Feed Requirements", "Group Excretion Analysis"};

TEST(RenderDoc, OneGroupTwoSectionsInListOrder)
{
    Rendering f;
    f.render({{"Holstein Cows"}, {"Maintenance Requirements", "Bacterial Nitrogen"}, {}});
    EXPECT_TRUE(f.startsPage("Maintenance Requirements"));
    EXPECT_EQ(f.pageOf("Maintenance Requirements"), 1);
    EXPECT_GE(f.pageOf("Bacterial Nitrogen"), f.pageOf("Maintenance Requirements"));
    EXPECT_EQ(f.centreHeaderOf(1), "Group Name :  Holstein Cows");
    EXPECT_EQ(f.blankPages(), 0);
    EXPECT_FALSE(f.doc.isOpen());
    // The model runs again for the ticked group, though no herd section is
    // ticked.
    EXPECT_EQ(f.runs, std::vector<std::string>{"Holstein Cows"});
}

TEST(RenderDoc, EachGroupAfterTheFirstStartsAPageUnderItsOwnName)
{
    Rendering f;
    f.render({{"Holstein Cows", "Angus Steers"}, {"Maintenance Requirements"}, {}});
    const LaidOutDocument& d = f.laidOut();
    // The second group's section is the second "Maintenance Requirements"
    // title: at the top of a page of its own, under its own header.
    int starts = 0;
    for (std::size_t p = 0; p < d.pages.size(); ++p) {
        const auto* line = std::get_if<PlacedLine>(&d.pages[p].items.front());
        if (line && line->text == "Maintenance Requirements") {
            EXPECT_EQ(line->y, 720);
            EXPECT_EQ(f.centreHeaderOf(static_cast<int>(p) + 1),
                      starts == 0 ? "Group Name :  Holstein Cows" : "Group Name :  Angus Steers");
            ++starts;
        }
    }
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(f.blankPages(), 0);
}

TEST(RenderDoc, OnlyHerdSectionsBeginOnPageOne)
{
    Rendering f;
    f.render({f.groupNames, {}, kHerdSections});
    EXPECT_TRUE(f.startsPage("Whole Herd Analysis"));
    EXPECT_EQ(f.pageOf("Whole Herd Analysis"), 1);
    EXPECT_EQ(f.orientationOf(1), 'P');
    EXPECT_EQ(f.centreHeaderOf(1), "Whole Herd Report");
    for (const char* title : {"Whole Herd Feed Requirements  (Metric Tons, As-Fed/yr)", "Group Excretion Analysis"}) {
        EXPECT_TRUE(f.startsPage(title)) << title;
        EXPECT_EQ(f.orientationOf(f.pageOf(title)), 'L') << title;
        EXPECT_EQ(f.centreHeaderOf(f.pageOf(title)), "Whole Herd Report") << title;
    }
    EXPECT_EQ(f.blankPages(), 0);
    // Every group's column in the excretion table.
    const LaidOutTable& excretion = f.laidOut().tables.back();
    EXPECT_EQ(excretion.columns, static_cast<int>(f.groupNames.size()) + 1);
}

TEST(RenderDoc, HerdSectionsAfterGroupSectionsTakeTheirOwnOrientationWithoutBlankPages)
{
    // The groups end on a landscape section: the herd part turns the page
    // back to portrait for the analysis and leaves no empty page.
    for (const bool metric : {true, false}) {
        Rendering f;
        f.sim.Metric = metric;
        f.render({{"Holstein Cows", "Angus Cows"},
                  {"Maintenance Requirements", "Mineral Requirements"},
                  {"Group Excretion Analysis", "Whole Herd Analysis", "Feed Requirements"}});
        const std::string feedTitle = std::string("Whole Herd Feed Requirements  (") +
                                      (metric ? "Metric" : "Short") + " Tons, As-Fed/yr)";
        EXPECT_EQ(f.orientationOf(f.pageOf("Mineral Requirements")), 'L');
        for (const std::string& title : {std::string("Group Excretion Analysis"), std::string("Whole Herd Analysis"),
                                         feedTitle})
            EXPECT_TRUE(f.startsPage(title)) << title;
        EXPECT_LT(f.pageOf("Mineral Requirements"), f.pageOf("Group Excretion Analysis"));
        EXPECT_LT(f.pageOf("Group Excretion Analysis"), f.pageOf("Whole Herd Analysis"));
        EXPECT_LT(f.pageOf("Whole Herd Analysis"), f.pageOf(feedTitle));
        EXPECT_EQ(f.orientationOf(f.pageOf("Group Excretion Analysis")), 'L');
        EXPECT_EQ(f.orientationOf(f.pageOf("Whole Herd Analysis")), 'P');
        EXPECT_EQ(f.orientationOf(f.pageOf(feedTitle)), 'L');
        EXPECT_EQ(f.blankPages(), 0);
    }
}

TEST(RenderDoc, AGroupWhoseRunFailsIsLeftOutOfTheHerd)
{
    Rendering f;
    f.failing = {"Dry Cows"};
    f.render({{"Holstein Cows", "Dry Cows", "Angus Steers"}, {}, {"Group Excretion Analysis"}});
    EXPECT_EQ(f.runs, (std::vector<std::string>{"Holstein Cows", "Dry Cows", "Angus Steers"}));
    ASSERT_EQ(f.laidOut().tables.size(), 1u);
    const LaidOutTable& t = f.laidOut().tables.front();
    ASSERT_EQ(t.columns, 3);
    std::vector<std::string> heads;
    for (const LaidOutCell& c : t.cells)
        if (c.row == 1 && c.column > 1)
            heads.push_back(c.text);
    EXPECT_EQ(heads, (std::vector<std::string>{"Holstein Cows", "Angus Steers"}));
}

TEST(RenderDoc, NoGroupLeftPrintsNoHerdSection)
{
    Rendering f;
    f.failing = {"Holstein Cows"};
    f.render({{"Holstein Cows"}, {"Maintenance Requirements"}, kHerdSections});
    EXPECT_NE(f.pageOf("Maintenance Requirements"), 0);
    EXPECT_EQ(f.pageOf("Whole Herd Analysis"), 0);
    EXPECT_TRUE(f.laidOut().tables.size() > 0);
    for (const LaidOutPage& page : f.laidOut().pages)
        EXPECT_NE(page.header.centre.textOnPage(1), "Whole Herd Report");
}

TEST(RenderDoc, ComponentsWithoutASectionPrintNothingAndStartNoPage)
{
    Rendering f;
    std::vector<std::string> empty;
    for (const HerdComponent& c : HerdComponents())
        if (c.section == nullptr)
            empty.push_back(c.text);
    f.render({{"Holstein Cows"}, {"Maintenance Requirements"}, empty});
    const int pages = f.doc.pageCount();
    Rendering g;
    g.render({{"Holstein Cows"}, {"Maintenance Requirements"}, {}});
    EXPECT_EQ(pages, g.doc.pageCount());
    EXPECT_EQ(f.blankPages(), 0);
    // An unknown text calls nothing.
    Rendering h;
    h.render({{"Holstein Cows"}, {"No Such Component"}, {"No Such Component"}});
    EXPECT_EQ(h.doc.pageCount(), 1);
    EXPECT_TRUE(h.laidOut().pages.front().items.empty());
}

TEST(RenderDoc, RenderingStartsFromTheDocumentsOrientation)
{
    // A landscape base orientation is the saved one: the portrait group
    // section then prints in landscape, and a landscape section does not
    // hand anything back.
    Rendering f;
    f.doc.setOrientation(Orientation::Landscape);
    f.render({{"Holstein Cows"}, {"Mineral Requirements", "Maintenance Requirements"}, {}});
    EXPECT_EQ(f.report.state.SavedOrientation, 1);
    EXPECT_FALSE(f.report.state.RestoreOrientation);
    for (std::size_t p = 0; p < f.laidOut().pages.size(); ++p)
        EXPECT_EQ(f.orientationOf(static_cast<int>(p) + 1), 'L');
}

TEST(RenderDoc, WriteReportMakesTheScreensReportInAFreshDocument)
{
    // The same selection through the screen's rendering (CreateReport in the
    // fixture's context) and through WriteReport into a document of its own,
    // started in landscape: the same pages, orientations and texts. The
    // sections chosen print no date, so the two clocks do not show.
    const ReportSelection selection{{"Holstein Cows", "Angus Steers"},
                                    {"Maintenance Requirements", "Mineral Requirements"},
                                    {"Whole Herd Analysis", "Group Excretion Analysis"}};
    for (const Orientation start : {Orientation::Portrait, Orientation::Landscape}) {
        Rendering f;
        f.doc.setOrientation(start);
        f.render(selection);
        FixedPitchDocument written;
        written.setOrientation(start);
        std::vector<std::string> runs;
        WriteReport(f.sim, written, selection, [&](const std::string& name) {
            runs.push_back(name);
            return f.run(name);
        });

        EXPECT_FALSE(written.isOpen());
        EXPECT_EQ(runs, (std::vector<std::string>{"Holstein Cows", "Angus Steers"}));
        const LaidOutDocument& d = written.laidOut();
        ASSERT_EQ(d.pages.size(), f.laidOut().pages.size());
        for (std::size_t p = 0; p < d.pages.size(); ++p) {
            EXPECT_EQ(d.pages[p].orientation, f.laidOut().pages[p].orientation) << p;
            EXPECT_EQ(d.pages[p].header.centre.textOnPage(static_cast<int>(p) + 1),
                      f.centreHeaderOf(static_cast<int>(p) + 1))
                << p;
        }
        TextDumpOptions body;
        body.headers = false;
        EXPECT_EQ(TextDump(d, body), TextDump(f.laidOut(), body));
        EXPECT_EQ(f.centreHeaderOf(1), "Group Name :  Holstein Cows");
        EXPECT_EQ(f.centreHeaderOf(f.pageOf("Whole Herd Analysis")), "Whole Herd Report");
    }
}

} // namespace
} // namespace zorv::testing
