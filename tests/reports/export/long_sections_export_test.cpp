// The long group sections of every fixture group laid out with the printer's
// metrics: no table is broken over a page end.
// - Diet Summary Sheet: the intake and performance predictions reserved room
//   for its 11 rows only, while the heading, its blank line and the room
//   around every row came on top, so the last rows (the condition-score and
//   DCAB lines) ran onto a page of their own for the dairy cows and steers.
// - Summary Report: the diet concentrations table's page check counts 20
//   text lines while each row took a line and the room around it, so with
//   Arial 10 the DCAB2 line was left alone on the next page.
#include "platform/document/qt/qt_report_document.h"
#include "reports/model_run_fixture.h"
#include "reports/report_setup.h"
#include "reports/sections/diet_evaluation_report.h"
#include "reports/sections/diet_summary_report.h"
#include "reports/sections/summary_report.h"

#include <QFont>
#include <QFontInfo>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zorv {
namespace {

struct Layout {
    const char* file;
    const char* font;
    float bodySize;
    bool metric;
};

class LongSectionsExport : public ::testing::TestWithParam<Layout> {
  protected:
    void SetUp() override
    {
        const Layout layout = GetParam();
        const QString family = QFontInfo(QFont(layout.font)).family();
        if (!family.contains("Liberation") && !family.contains(layout.font))
            GTEST_SKIP() << "no face for " << layout.font << ": " << family.toStdString();
        model.sim.BodyFont = layout.font;
        model.sim.BodyFontSize = layout.bodySize;
        model.sim.Metric = layout.metric;
    }

    using Section = void (*)(ReportContext&, const AnimalGroupClass&);

    // The section of the named group, run afresh, laid out on its own.
    const LaidOutDocument& layOut(QtReportDocument& doc, const std::string& name, Section section)
    {
        EXPECT_TRUE(model.run(name));
        ReportContext report{model.sim, doc, model.clock};
        SetUpDoc(report);
        BeginRendering(report);
        section(report, model.group(name));
        doc.endDoc();
        return doc.laidOut();
    }

    // The groups with a ration to report on (a group not fed yet has no
    // report: its model run refuses).
    std::vector<std::string> fedGroups() const
    {
        std::vector<std::string> names;
        for (const std::string& name : model.groupNames) {
            double fed = 0;
            for (float q : model.group(name).QtyFed)
                fed += q;
            if (fed > 0)
                names.push_back(name);
        }
        return names;
    }

    testing::ModelRunFixture model{GetParam().file};
};

// Each table of the document and the pages its slices stand on.
std::map<int, int> SlicesPerTable(const LaidOutDocument& doc)
{
    std::map<int, int> slices;
    for (const LaidOutPage& page : doc.pages) {
        for (const PageItem& item : page.items) {
            if (const auto* slice = std::get_if<PlacedTableSlice>(&item))
                ++slices[slice->table];
        }
    }
    return slices;
}

// Pages holding no table and no line with text.
int BlankPages(const LaidOutDocument& doc)
{
    int blank = 0;
    for (const LaidOutPage& page : doc.pages) {
        bool shows = false;
        for (const PageItem& item : page.items) {
            const auto* line = std::get_if<PlacedLine>(&item);
            shows = shows || line == nullptr || line->text.find_first_not_of(' ') != std::string::npos;
        }
        blank += shows ? 0 : 1;
    }
    return blank;
}

TEST_P(LongSectionsExport, NoDietSummaryTableRunsOverAPageEnd)
{
    for (const std::string& name : fedGroups()) {
        SCOPED_TRACE(name);
        QtReportDocument doc;
        const LaidOutDocument& laidOut = layOut(doc, name, DietSummaryReport);
        // Ration summary, nutrient profile, predictions, group ration
        // summary, ration costs.
        ASSERT_EQ(laidOut.tables.size(), 5U);
        for (const auto& [table, slices] : SlicesPerTable(laidOut))
            EXPECT_EQ(slices, 1) << "table " << table << " is broken over " << slices << " pages";
    }
}

TEST_P(LongSectionsExport, NoSummaryOrDietEvaluationTableRunsOverAPageEndOrLeavesABlankPage)
{
    for (const std::string& name : fedGroups()) {
        for (const auto& [title, section] :
             {std::pair<const char*, Section>{"Summary Report", SummaryReport},
              std::pair<const char*, Section>{"Diet Evaluation", DietEvaluationReport}}) {
            SCOPED_TRACE(name + ", " + title);
            QtReportDocument doc;
            const LaidOutDocument& laidOut = layOut(doc, name, section);
            for (const auto& [table, slices] : SlicesPerTable(laidOut))
                EXPECT_EQ(slices, 1) << "table " << table << " is broken over " << slices << " pages";
            EXPECT_EQ(BlankPages(laidOut), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FixtureGroups, LongSectionsExport,
                         ::testing::Values(Layout{"five_types_level2.zsim", "Times New Roman", 12, true},
                                           Layout{"five_types_level2.zsim", "Times New Roman", 12, false},
                                           Layout{"five_types_level1.zsim", "Times New Roman", 12, true},
                                           Layout{"five_types_level2.zsim", "Arial", 10, true},
                                           Layout{"five_types_level1.zsim", "Arial", 12, false},
                                           Layout{"herd_with_mix.zsim", "Arial", 10, true},
                                           Layout{"herd_with_mix.zsim", "Arial", 10, false},
                                           Layout{"golden_herd.zsim", "Arial", 10, false},
                                           Layout{"golden_herd.zsim", "Times New Roman", 12, false}));

} // namespace
} // namespace zorv
