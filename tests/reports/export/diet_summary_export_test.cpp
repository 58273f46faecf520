// The Diet Summary Sheet of every fixture group laid out with the printer's
// metrics: no block's table is broken over a page end. Before, the intake
// and performance predictions reserved room for its 11 rows only, while the
// heading, its blank line and the room around every row came on top, so the
// last rows (the condition-score and DCAB lines) ran onto a page of their
// own for the dairy cows and the steers.
#include "platform/document/qt/qt_report_document.h"
#include "reports/model_run_fixture.h"
#include "reports/report_setup.h"
#include "reports/sections/diet_summary_report.h"

#include <QFont>
#include <QFontInfo>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zorv {
namespace {

struct Layout {
    const char* file;
    const char* font;
    float bodySize;
    bool metric;
};

class DietSummaryExport : public ::testing::TestWithParam<Layout> {};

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

TEST_P(DietSummaryExport, NoTableRunsOverAPageEnd)
{
    const Layout layout = GetParam();
    const QString family = QFontInfo(QFont(layout.font)).family();
    if (!family.contains("Liberation") && !family.contains(layout.font))
        GTEST_SKIP() << "no face for " << layout.font << ": " << family.toStdString();

    testing::ModelRunFixture model{layout.file};
    model.sim.BodyFont = layout.font;
    model.sim.BodyFontSize = layout.bodySize;
    model.sim.Metric = layout.metric;
    for (const std::string& name : model.groupNames) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(model.run(name));
        QtReportDocument doc;
        ReportContext report{model.sim, doc, model.clock};
        SetUpDoc(report);
        BeginRendering(report);
        DietSummaryReport(report, model.group(name));
        doc.endDoc();

        const LaidOutDocument& laidOut = doc.laidOut();
        // Ration summary, nutrient profile, predictions, group ration
        // summary, ration costs.
        ASSERT_EQ(laidOut.tables.size(), 5U);
        for (const auto& [table, slices] : SlicesPerTable(laidOut))
            EXPECT_EQ(slices, 1) << "table " << table << " is broken over " << slices << " pages";
    }
}

INSTANTIATE_TEST_SUITE_P(FixtureGroups, DietSummaryExport,
                         ::testing::Values(Layout{"five_types_level2.zsim", "Times New Roman", 12, true},
                                           Layout{"five_types_level2.zsim", "Times New Roman", 12, false},
                                           Layout{"five_types_level1.zsim", "Times New Roman", 12, true},
                                           Layout{"five_types_level2.zsim", "Arial", 10, true},
                                           Layout{"five_types_level1.zsim", "Arial", 12, false}));

} // namespace
} // namespace zorv
