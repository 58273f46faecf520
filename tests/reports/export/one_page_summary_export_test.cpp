// The One Page Summary of the fixture dairy cow laid out with the printer's
// metrics (Arial through its metric-compatible face): the whole summary on
// one page.
#include "platform/document/qt/qt_report_document.h"
#include "reports/model_run_fixture.h"
#include "reports/report_setup.h"
#include "reports/sections/one_page_summary_report.h"

#include <QFont>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace zorv {
namespace {

// The fixture's lactating dairy cow after a Level 2 run: five fed feeds, so
// the diet table has its least 24 rows. With 60 twips of room around every
// line its last 8 rows ran onto a second page.
struct OnePageSummaryExport : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(model.run("Holstein Cows"));
        SetUpDoc(report);
        BeginRendering(report);
    }

    testing::ModelRunFixture model{"five_types_level2.zsim"};
    QtReportDocument doc;
    ReportContext report{model.sim, doc, model.clock};
};

TEST_F(OnePageSummaryExport, TheFixtureDairyCowFitsOnOnePage)
{
    const QString family = QFontInfo(QFont("Arial")).family();
    if (!family.contains("Liberation") && !family.contains("Arial"))
        GTEST_SKIP() << "no face for Arial: " << family.toStdString();

    OnePageSummaryReport(report, model.group("Holstein Cows"));
    doc.endDoc();
    const LaidOutDocument& laidOut = doc.laidOut();
    ASSERT_EQ(laidOut.tables.size(), 4U);
    const LaidOutTable& diet = laidOut.tables.back();
    EXPECT_EQ(diet.rows, 24);
    // Rows as high as their lines: an 8-point line, and the 10-point line of
    // the two headings in row 1.
    const int eightPoint = static_cast<int>(diet.cells.back().lineHeight + 0.5);
    EXPECT_EQ(diet.rowHeights.back(), eightPoint);
    EXPECT_GT(diet.rowHeights.front(), eightPoint);

    ASSERT_EQ(laidOut.pages.size(), 1U);
    const LaidOutPage& page = laidOut.pages.front();
    const auto& last = std::get<PlacedTableSlice>(page.items.back());
    EXPECT_EQ(last.table, 3);
    EXPECT_EQ(last.firstRow, 1);
    EXPECT_EQ(last.lastRow, 24);
    EXPECT_LE(last.rowTops.back() + diet.rowHeights.back(), page.height - page.marginBottom);
}

} // namespace
} // namespace zorv
