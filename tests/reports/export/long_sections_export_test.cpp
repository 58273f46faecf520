// The Summary Report and the Diet Evaluation of every fixture group laid out with the printer's
// metrics: no page holds a table's last rows on their own. Before, the diet
// concentrations table reserved room for 20 text lines while each of its
// rows took a line and the room around it, so with Arial 10 the Cows of the
// herd with a mix had their DCAB2 line alone on the page after it.
#include "platform/document/qt/qt_report_document.h"
#include "reports/model_run_fixture.h"
#include "reports/report_setup.h"
#include "reports/sections/diet_evaluation_report.h"
#include "reports/sections/summary_report.h"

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

class LongSectionsExport : public ::testing::TestWithParam<Layout> {};

TEST_P(LongSectionsExport, NoTableRunsOverAPageEnd)
{
    const Layout layout = GetParam();
    const QString family = QFontInfo(QFont(layout.font)).family();
    if (!family.contains("Liberation") && !family.contains(layout.font))
        GTEST_SKIP() << "no face for " << layout.font << ": " << family.toStdString();

    testing::ModelRunFixture model{layout.file};
    model.sim.BodyFont = layout.font;
    model.sim.BodyFontSize = layout.bodySize;
    model.sim.Metric = layout.metric;
    using Section = void (*)(ReportContext&, const AnimalGroupClass&);
    for (const std::string& name : model.groupNames)
        for (const auto& [title, section] :
             {std::pair<const char*, Section>{"Summary Report", SummaryReport},
              std::pair<const char*, Section>{"Diet Evaluation", DietEvaluationReport}}) {
            SCOPED_TRACE(name + ", " + title);
            ASSERT_TRUE(model.run(name));
            QtReportDocument doc;
            ReportContext report{model.sim, doc, model.clock};
            SetUpDoc(report);
            BeginRendering(report);
            section(report, model.group(name));
            doc.endDoc();
            const LaidOutDocument& laidOut = doc.laidOut();
            std::map<int, int> slices;
            for (const LaidOutPage& page : laidOut.pages)
                for (const PageItem& item : page.items)
                    if (const auto* slice = std::get_if<PlacedTableSlice>(&item))
                        ++slices[slice->table];
            for (const auto& [table, count] : slices)
                EXPECT_EQ(count, 1) << "table " << table << " is broken over " << count << " pages";
        }
}

INSTANTIATE_TEST_SUITE_P(FixtureGroups, LongSectionsExport,
                         ::testing::Values(Layout{"herd_with_mix.zsim", "Arial", 10, true},
                                           Layout{"herd_with_mix.zsim", "Arial", 10, false},
                                           Layout{"five_types_level2.zsim", "Arial", 10, true},
                                           Layout{"five_types_level1.zsim", "Times New Roman", 12, true},
                                           Layout{"five_types_level2.zsim", "Times New Roman", 12, false}));

} // namespace
} // namespace zorv
