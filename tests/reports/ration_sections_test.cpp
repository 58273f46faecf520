// The five ration analysis sections together: their component texts, their
// pages after other sections, and a render of every fixture group after a
// real model run.
#include "model_run_fixture.h"
#include "ration_section_fixture.h"
#include "reports/report_components.h"
#include "reports/section_frame.h"
#include "reports/sections/biological_values_report.h"
#include "reports/sections/cho_fermentability_report.h"
#include "reports/sections/ration_analysis_report.h"
#include "reports/sections/ration_degradation_report.h"
#include "reports/sections/ration_energy_report.h"

#include <gtest/gtest.h>

#include <regex>

namespace zorv::testing {
namespace {

struct RationSection {
    const char* component;
    const char* title;
    GroupSection section;
    bool atTop; // the section begins at the top of a page
};

const RationSection kSections[] = {
    {"Ration CHO and Protein Fractions", "Ration Carbohydrate and Protein Fractions", RationAnalysisReport, true},
    {"Ration Degradation And Passage", "Ration Degradation and Passage", RationDegradationReport, true},
    {"Ration Energy", "Ration Energy", RationEnergyReport, true},
    {"Carbohydrate Fermentability", "Carbohydrate Fermentability", CHOFermentabilityReport, false},
    {"Biological Values", "Biological Values", BiologicalValuesReport, true},
};

TEST(RationSections, EachComponentTextReachesItsSection)
{
    for (const RationSection& s : kSections) {
        const GroupComponent* component = FindGroupComponent(s.component);
        ASSERT_NE(component, nullptr) << s.component;
        EXPECT_EQ(component->section, s.section) << s.component;
    }
}

// A portrait section of a few lines that ends high on its page.
void ShortSection(ReportContext& report)
{
    OpenSection(report, 5, "Whole Herd Notes");
    report.doc.paragraph("a line of notes" + LineBreaks(3));
}

// A landscape section as the frame builds one.
void LandscapeSection(ReportContext& report)
{
    RestoreSavedOrientation(report);
    EnterLandscape(report);
    CheckSpace(report.doc, 5, true);
    WriteSectionTitle(report, "Mineral Requirements");
    report.doc.paragraph("wide notes" + LineBreaks(3));
    LeaveLandscape(report);
}

struct PageOpening {
    int page;            // from 1
    int y;               // of the title
    Orientation orientation;
};

// Where the section's title stands in the document.
PageOpening TitlePlace(const LaidOutDocument& doc, const std::string& title)
{
    for (std::size_t p = 0; p < doc.pages.size(); ++p)
        for (const PageItem& item : doc.pages[p].items)
            if (const auto* line = std::get_if<PlacedLine>(&item); line && line->text == title)
                return {static_cast<int>(p) + 1, line->y, doc.pages[p].orientation};
    return {0, 0, Orientation::Portrait};
}

bool PageIsEmpty(const LaidOutPage& page)
{
    for (const PageItem& item : page.items) {
        if (std::holds_alternative<PlacedTableSlice>(item))
            return false;
        if (!std::get<PlacedLine>(item).text.empty())
            return false;
    }
    return true;
}

void ExpectNoEmptyPage(const LaidOutDocument& doc, const std::string& what)
{
    for (std::size_t p = 0; p < doc.pages.size(); ++p)
        EXPECT_FALSE(PageIsEmpty(doc.pages[p])) << what << " page " << p + 1;
}

TEST(RationSections, PlaceAfterAnotherSection)
{
    struct Before {
        const char* name;
        void (*write)(ReportContext&);
        bool landscape;
    };
    for (const Before& before : {Before{"short", ShortSection, false}, Before{"landscape", LandscapeSection, true}}) {
        for (const RationSection& s : kSections) {
            const std::string what = std::string(s.title) + " after the " + before.name + " section";
            RationSectionFixture f;
            before.write(f.report);
            s.section(f.report, f.group);
            const LaidOutDocument& doc = f.doc.laidOut();
            const PageOpening at = TitlePlace(doc, s.title);
            if (s.atTop || before.landscape) {
                // A new portrait page, at the top margin.
                EXPECT_EQ(at.page, 2) << what;
                EXPECT_EQ(at.y, 720) << what;
            } else {
                // Carbohydrate Fermentability goes on below, on the same page:
                // the short section's title (3 lines of 14 points), its line and
                // three breaks (4 lines of 10 points).
                EXPECT_EQ(at.page, 1) << what;
                EXPECT_EQ(at.y, 720 + 3 * 336 + 4 * 240) << what;
            }
            EXPECT_EQ(at.orientation, Orientation::Portrait) << what;
            EXPECT_EQ(doc.pages[0].orientation, before.landscape ? Orientation::Landscape : Orientation::Portrait);
            EXPECT_FALSE(f.report.state.RestoreOrientation) << what;
            ExpectNoEmptyPage(doc, what);
        }
    }
}

TEST(RationSections, FirstSectionOfADocumentStartsOnPageOne)
{
    for (const RationSection& s : kSections) {
        RationSectionFixture f;
        s.section(f.report, f.group);
        const PageOpening at = TitlePlace(f.doc.laidOut(), s.title);
        EXPECT_EQ(at.page, 1) << s.title;
        EXPECT_EQ(at.y, 720) << s.title;
    }
}

// "nan" or "inf" standing as a word of its own (not inside "Maintenance").
bool HasNonFiniteText(const std::string& dump)
{
    static const std::regex nonFinite("(^|[^A-Za-z])(nan|inf)([^A-Za-z]|$)", std::regex::icase);
    return std::regex_search(dump, nonFinite);
}

TEST(RationSections, EveryFixtureGroupAfterAModelRun)
{
    for (const char* file : {"five_types_level1.zsim", "five_types_level2.zsim"}) {
        ModelRunFixture f(file);
        f.startReport();
        std::vector<std::string> titles;
        for (const std::string& name : f.groupNames) {
            ASSERT_TRUE(f.run(name)) << file << ": " << name;
            for (const RationSection& s : kSections) {
                FindGroupComponent(s.component)->section(f.report, f.group(name));
                titles.push_back(s.title);
            }
        }
        const LaidOutDocument& doc = f.doc.laidOut();
        // The titles appear in the order the sections ran.
        std::size_t next = 0;
        for (const LaidOutPage& page : doc.pages)
            for (const PageItem& item : page.items)
                if (const auto* line = std::get_if<PlacedLine>(&item);
                    line && next < titles.size() && line->text == titles[next])
                    ++next;
        EXPECT_EQ(next, titles.size()) << file;
        ExpectNoEmptyPage(doc, file);
        const std::string dump = f.dump(false);
        EXPECT_FALSE(HasNonFiniteText(dump)) << file;
        EXPECT_EQ(dump.find("N/A"), std::string::npos) << file;
    }
}

} // namespace
} // namespace zorv::testing
