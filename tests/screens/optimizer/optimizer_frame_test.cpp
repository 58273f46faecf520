// The Optimizer screen's frame: the iterative tab offered with its option,
// the set-up at every visit, the page switch, and the least-cost factors
// stored into the group when page 0 is left, the screen is left or the
// program ends.
#include "iterative_tab_fixture.h"

#include <QGroupBox>

namespace zorv::testing {
namespace {

using OptimizerFrame = IterativeTabTest;

// Leaves the Optimizer for another screen and comes back, so the screen's set-up runs again. An
// ASSERT failing here ends only this helper; the calling test goes on.
void Visit(MainWindow& window, const char* elsewhere = "Groups")
{
    ASSERT_EQ(window.MoveTo(elsewhere), "OK");
    ASSERT_EQ(window.MoveTo("Optimizer"), "OK");
}

TEST_F(OptimizerFrame, TheIterativeTabComesWithItsOptionAtTheNextVisit)
{
    open();
    EXPECT_EQ(tabs().count(), 2);
    EXPECT_EQ(tabs().tabText(0), "Linear Optimization");
    EXPECT_EQ(tabs().tabText(1), "Iterative Optimization");
    // While the option is off, the iterative tab exists but is hidden, and choosing it is refused:
    // the current page stays 0.
    EXPECT_FALSE(tabs().isTabVisible(1));
    screen().selectTab(1);
    EXPECT_EQ(screen().currentTab(), 0);

    // Setting the flag alone shows nothing; the tab appears only after the set-up at the next
    // visit.
    sim.ShowIterativeOptimizer = true; // as the Options screen sets it
    EXPECT_FALSE(tabs().isTabVisible(1));
    Visit(*window, "Options");
    EXPECT_TRUE(tabs().isTabVisible(1));
    screen().selectTab(1);
    EXPECT_EQ(screen().currentTab(), 1);
    // The six feeds of the fixture take seven rows. After Barley is added, eight rows hold it
    // last.
    EXPECT_EQ(feeds().rows(), 7);
}

TEST_F(OptimizerFrame, LeavingFromTheLeastCostPageStoresTheFactors)
{
    open();
    // Row 2, column 4 is the upper ME factor and row 3, column 3 the lower MP factor. Typed
    // percents are stored divided by 100, so 120 becomes 1.2 and 95 becomes 0.95.
    typeInto(constraints(), 2, 4, QStringLiteral("120"));
    typeInto(constraints(), 3, 3, QStringLiteral("95"));
    ASSERT_EQ(cell(constraints(), 2, 4), "120%");
    ASSERT_EQ(window->MoveTo("Groups"), "OK");
    EXPECT_FLOAT_EQ(group().Up_ME, 1.2f);
    EXPECT_FLOAT_EQ(group().Low_MP, 0.95f);
}

TEST_F(OptimizerFrame, GoingToTheIterativePageStoresThemAndComingBackShowsThem)
{
    open([&] { sim.ShowIterativeOptimizer = true; });
    typeInto(constraints(), 2, 4, QStringLiteral("120"));
    // Changing to page 1 stores the factors before the page turns, as leaving the screen would.
    screen().selectTab(1);
    EXPECT_FLOAT_EQ(group().Up_ME, 1.2f);
    screen().selectTab(0);
    // Coming back fills the grid again from the group, so 1.2 shows as "120%".
    EXPECT_EQ(cell(constraints(), 2, 4), "120%");
}

TEST_F(OptimizerFrame, LeavingFromTheIterativePageStoresNothingAndTheNextVisitStartsOnPageZero)
{
    open([&] { sim.ShowIterativeOptimizer = true; });
    screen().selectTab(1);
    // A direct change to the group while page 1 shows. Since leaving from page 1 stores nothing,
    // the grid's older value cannot overwrite it.
    group().Up_ME = 1.33f; // changed meanwhile: the least-cost grid shows another value
    ASSERT_EQ(window->MoveTo("Groups"), "OK");
    EXPECT_FLOAT_EQ(group().Up_ME, 1.33f);
    ASSERT_EQ(window->MoveTo("Optimizer"), "OK");
    EXPECT_EQ(screen().currentTab(), 0);
    // The grid is rebuilt from the group at the visit: 1.33 shows as "133%".
    EXPECT_EQ(cell(constraints(), 2, 4), "133%");
}

TEST_F(OptimizerFrame, TheExitFromPageZeroStoresTheFactors)
{
    // With auto-save off, closing asks whether to save. The No queued next answers that question.
    open([&] { sim.AutoSaveOnExit = false; }); // asked, and answered No: the fixture stays as it is
    typeInto(constraints(), 2, 4, QStringLiteral("125"));
    dialogs.answerMessage(Answer::No);
    // The group is taken before the close, which is the step that stores the factors.
    AnimalGroupPtr cows = sim.AnimalGroupsCollection.at("Holstein Cows");
    EXPECT_TRUE(window->close());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    // The single question is the save prompt. Since No is not Cancel, the close goes ahead.
    EXPECT_EQ(dialogs.messages()[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_FLOAT_EQ(cows->Up_ME, 1.25f);
}

TEST_F(OptimizerFrame, AVisitWithoutEditsKeepsEveryFactorOfTheGroup)
{
    // Built-in defaults: pef and NDF both on, so the set-up shows NDF off.
    open([&] {
        AnimalGroupClass& g = group();
        g.Low_DMI = 1, g.Up_DMI = 1, g.Low_ME = 1, g.Up_ME = 1.1f, g.Low_MP = 1, g.Up_MP = 1.1f;
        g.Low_eNDF = 1, g.Up_eNDF = 10, g.Low_NDF = 1, g.Up_NDF = 10, g.Low_RNR = 0.8f, g.Up_RNR = 1.1f;
        g.Low_RPR = 1, g.Up_RPR = 10, g.Low_MET = 1, g.Up_MET = 1.1f, g.Low_LYS = 1, g.Up_LYS = 1.1f;
        g.Low_Ca = 1, g.Up_Ca = 1, g.Low_P = 1, g.Up_P = 1.1f;
    });
    // NDF shows "0%" although the group's lower NDF factor is 1. Leaving without edits must not
    // write that shown value back.
    ASSERT_EQ(cell(constraints(), 5, 3), "0%");
    ASSERT_EQ(window->MoveTo("Groups"), "OK");
    const AnimalGroupClass& g = group();
    // Exact comparisons: any round trip through percent text would show here.
    EXPECT_EQ(g.Low_NDF, 1.0f);
    EXPECT_EQ(g.Up_NDF, 10.0f);
    EXPECT_EQ(g.Up_eNDF, 10.0f);
    EXPECT_FLOAT_EQ(g.Low_RNR, 0.8f);
    EXPECT_FLOAT_EQ(g.Up_P, 1.1f);
}

TEST_F(OptimizerFrame, AFactorCellWithoutANumberKeepsTheGroupsValue)
{
    open([&] {
        group().Up_ME = 1.1f;
        group().Up_MP = 1.1f;
    });
    // setText puts in text without typing it. The cell holding no number leaves 1.1 in the group,
    // while the edited row beside it is still stored.
    constraints().setText(2, 4, QStringLiteral("abc%"));
    typeInto(constraints(), 3, 4, QStringLiteral("130"));
    ASSERT_EQ(window->MoveTo("Groups"), "OK");
    EXPECT_FLOAT_EQ(group().Up_ME, 1.1f);
    EXPECT_FLOAT_EQ(group().Up_MP, 1.3f);
}

TEST_F(OptimizerFrame, EachPageShowsItsOwnControls)
{
    open([&] { sim.ShowIterativeOptimizer = true; });
    screen().selectTab(1);
    EXPECT_TRUE(findOnTab<QPushButton>("cmdOptimize")->isVisible());
    // Cancel stays hidden outside a search.
    EXPECT_TRUE(findOnTab<QPushButton>("cmdCancel")->isHidden());
    // find looks in the least-cost tab, whose buttons hide while page 1 shows.
    EXPECT_FALSE(find<QPushButton>("cmdLPOptimize")->isVisible());
    screen().selectTab(0);
    for (const char* name : {"cmdLPOptimize", "cmdLPReset", "cmdEditRation"})
        EXPECT_TRUE(find<QPushButton>(name)->isVisible()) << name;
    EXPECT_TRUE(find<QLabel>("lblSensitivity")->isVisible());
    EXPECT_TRUE(find<QComboBox>("cboFeedVariation")->isVisible());
    EXPECT_TRUE(find<QGroupBox>("fraDMI")->isVisible());
    EXPECT_FALSE(find<QLabel>("lblOptProgress")->isVisible());
    EXPECT_FALSE(findOnTab<QPushButton>("cmdOptimize")->isVisible());
}

TEST_F(OptimizerFrame, ALaterVisitStartsTheConstraintsAfreshAndShowsNewFeeds)
{
    openIterative();
    addConstraint("ADG");
    addConstraint("pH");
    // Within a visit the constraints stay through a change of page.
    screen().selectTab(0);
    screen().selectTab(1);
    EXPECT_EQ(chosen().rows(), 4);
    EXPECT_EQ(list().count(), 27);

    ASSERT_EQ(window->MoveTo("Groups"), "OK");
    // A copy of an existing feed under a new name. Every group then gets a zero quantity for it.
    auto feed = std::make_shared<FeedClass>(*sim.FeedsCollection.at(1));
    feed->FeedName = "Barley";
    sim.FeedsCollection.add("Barley", feed);
    for (const AnimalGroupPtr& g : sim.AnimalGroupsCollection)
        g->QtyFed.add("Barley", 0);
    ASSERT_EQ(window->MoveTo("Optimizer"), "OK");
    screen().selectTab(1);
    // The new visit drops the chosen constraints and leaves one blank row.
    EXPECT_EQ(chosen().rows(), 2);
    EXPECT_EQ(row(chosen(), 1), (std::vector<std::string>{"", "", "", "", ""}));
    EXPECT_EQ(list().count(), 29);
    EXPECT_TRUE(it().chosen().empty());
    ASSERT_EQ(feeds().rows(), 8);
    EXPECT_EQ(cell(feeds(), 7, 0), "Barley");
}

} // namespace
} // namespace zorv::testing
