// Pictures of the Groups screen for the eye, written into
// $ZORV_SCREENSHOT_DIR (or the build's screenshots folder): the Ration tab
// while a mix is being defined (two feed rows marked, "Create Mix"), and a
// quick report previewed inside the screen.
#include "groups_screen_fixture.h"

#include "common/screenshot.h"
#include "screens/groups/quick_reports.h"
#include "shell/report_output.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace zorv::testing {
namespace {

TEST_F(GroupsScreenTest, ScreenshotsOfTheMixMarksAndAQuickReport)
{
    startWith();
    sim.RunCompOnChange = true;
    sim.DefaultZoom = 60;
    sim.DefaultZoomMode = 0;
    window->resize(1150, 720);
    openGroups(3);
    RationTab& tab = ration();
    tab.createMixButton().click();
    for (int row : {1, 3})
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, Qt::NoModifier, grid().cellRect(row, 0).center());
    ASSERT_EQ(grid().cellBackColor(1, 0), 65535u);
    ASSERT_EQ(grid().cellBackColor(3, 0), 65535u);
    SaveScreenshot(*window, QStringLiteral("groups_mix_marks.png"));
    dialogs.answerInput(std::nullopt);
    tab.createMixButton().click();

    tab.quickReports().setCurrentText(QStringLiteral("Maintenance Requirements"));
    tab.quickViewButton().click();
    ASSERT_TRUE(screen().quickReports().previewShown());
    SaveScreenshot(*window, QStringLiteral("groups_quick_report.png"));
}

} // namespace
} // namespace zorv::testing
