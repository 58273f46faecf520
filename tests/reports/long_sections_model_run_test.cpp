// The long group sections rendered on real model results: every group of the
// fixture simulations, at both solution levels, in one document.
#include "long_section_fixture.h"
#include "model_run_fixture.h"
#include "reports/report_components.h"
#include "reports/report_setup.h"
#include "reports/sections/diet_evaluation_report.h"
#include "reports/sections/summary_report.h"

#include <gtest/gtest.h>

namespace zorv::testing {
namespace {

struct RenderedSection {
    const char* title; // the first line the section writes
    GroupSection section;
};

// Renders the sections for every group in turn, as the report screen does.
std::vector<std::string> RenderAll(ModelRunFixture& f, const std::vector<RenderedSection>& sections)
{
    f.startReport();
    std::vector<std::string> expectedTitles;
    for (const std::string& name : f.groupNames) {
        EXPECT_TRUE(f.run(name)) << name;
        SetUpHeadandFoot(f.report, f.group(name), false);
        for (const RenderedSection& s : sections) {
            s.section(f.report, f.group(name));
            expectedTitles.push_back(s.title);
        }
    }
    f.doc.endDoc();
    return expectedTitles;
}

// The texts of every line that starts a section, in document order.
std::vector<std::string> TitlesInOrder(const LaidOutDocument& doc,
                                       const std::vector<RenderedSection>& sections)
{
    std::vector<std::string> titles;
    for (const LaidOutPage& page : doc.pages)
        for (const PageItem& item : page.items)
            if (const auto* line = std::get_if<PlacedLine>(&item))
                for (const RenderedSection& s : sections)
                    if (line->text.starts_with(s.title) && line->font.bold && line->font.size > 10)
                        titles.push_back(s.title);
    return titles;
}

bool PageIsBlank(const LaidOutPage& page)
{
    for (const PageItem& item : page.items) {
        if (std::holds_alternative<PlacedTableSlice>(item))
            return false;
        if (!std::get<PlacedLine>(item).text.empty())
            return false;
    }
    return true;
}

TEST(LongSectionsModelRun, NonFiniteNumbersAreFoundAsWords)
{
    EXPECT_TRUE(HasNonFiniteNumber("ME :  nan (Mcal/d)"));
    EXPECT_TRUE(HasNonFiniteNumber("\"-inf\""));
    EXPECT_TRUE(HasNonFiniteNumber("Cost :  $ INF"));
    EXPECT_FALSE(HasNonFiniteNumber("Maintenance | Information"));
}

TEST(LongSectionsModelRun, EveryGroupAtBothLevels)
{
    for (const char* file : {"five_types_level1.zsim", "five_types_level2.zsim"}) {
        ModelRunFixture f(file);
        // The Diet Evaluation is offered at Level 2 only.
        std::vector<RenderedSection> sections = {{"Summary Report", &SummaryReport}};
        if (!f.sim.LevelOne)
            sections.push_back({"Diet Evaluation (", &DietEvaluationReport});
        const std::vector<std::string> expected = RenderAll(f, sections);
        const LaidOutDocument& doc = f.doc.laidOut();
        EXPECT_EQ(TitlesInOrder(doc, sections), expected) << file;
        const std::string dump = f.dump(false);
        EXPECT_FALSE(HasNonFiniteNumber(dump)) << file;
        for (std::size_t p = 0; p < doc.pages.size(); ++p)
            EXPECT_FALSE(PageIsBlank(doc.pages[p])) << file << " page " << p + 1;
        // Each group's title line names it, in the order of the groups.
        std::size_t at = 0;
        for (const std::string& name : f.groupNames) {
            at = dump.find("Solution - " + name + ", ", at);
            EXPECT_NE(at, std::string::npos) << file << ": " << name;
        }
    }
}

} // namespace
} // namespace zorv::testing
