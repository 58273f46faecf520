// Pictures of the least-cost tab after a run, for the eye:
// build/screenshots/optimizer_ration.png and optimizer_constraints.png; and
// of the iterative tab after a search, optimizer_iterative.png, and during
// one, optimizer_searching.png.
#include "common/screenshot.h"
#include "iterative_tab_fixture.h"
#include "optimizer_screen_fixture.h"

#include <QTabWidget>
#include <QTimer>

namespace zorv::testing {
namespace {

using OptimizerScreenshot = OptimizerScreenTest;

// Writes the window's picture under the given file name.
void Save(QWidget& window, const char* name)
{
    SaveScreenshot(window, QString::fromLatin1(name), 20);
}

TEST_F(OptimizerScreenshot, LeastCostTabAfterARun)
{
    // These settings are applied before the screen is set up, so the picture shows a dry-matter,
    // metric view with the tree. The upper phosphorus factor is raised to 2, that is 200%.
    open([&] {
        group().Up_P = 2;
        sim.DryMatterBasis = true;
        sim.Metric = true;
        sim.ShowTree = true;
    });
    // Sets up the tree panel again so the ShowTree choice made in prepare appears.
    window->SetUpTree();
    click("cmdLPOptimize");
    // Lets the run's results paint before the grab.
    QTest::qWait(50);
    Save(*window, "optimizer_ration.png");
    // Page 1 of the least-cost tab holds the constraints.
    find<QTabWidget>("LPTabs")->setCurrentIndex(1);
    QTest::qWait(50);
    Save(*window, "optimizer_constraints.png");
}

using IterativeScreenshot = IterativeTabTest;

TEST_F(IterativeScreenshot, IterativeTabAfterASearch)
{
    openIterative([&] {
        sim.Metric = true;
        sim.ShowTree = true;
    });
    window->SetUpTree();
    addConstraint("Milk Yield");
    addConstraint("Total pef");
    addConstraint("pef Balance");
    stepCornAndSoybeanMeal("0.5");
    clickOnTab("cmdOptimize");
    QTest::qWait(50);
    Save(*window, "optimizer_iterative.png");
}

TEST_F(IterativeScreenshot, IterativeTabDuringASearch)
{
    openIterative();
    addConstraint("ADG");
    stepForLong();
    // The timer is started before the click because the search turns the event loop until it ends.
    // 400 ms in, it takes the picture and then presses Cancel.
    QTimer::singleShot(400, [&] {
        Save(*window, "optimizer_searching.png");
        QTest::mouseClick(findOnTab<QPushButton>("cmdCancel"), Qt::LeftButton);
    });
    clickOnTab("cmdOptimize");
    // The cancelled search reports with a final message.
    EXPECT_EQ(dialogs.messages().back().text, "Optimizer Cancelled.");
}

} // namespace
} // namespace zorv::testing
