// The program itself (build/src/app/zorv) on a private X server with Qt's
// xcb platform, used with the keyboard and the mouse as a user uses it
// (common/x_keyboard.h), then ended by SIGTERM or killed (SIGKILL):
//
// - A command open, its box waiting for the user: the least-cost optimizer
//   has put the ration it found in place and says "Optimizer Successful".
//   What the end writes, and what the copy kept as the work changes holds,
//   is the simulation as it was before the click: the ration as it was,
//   with the 133 lactating cows typed in the Edit Inputs window just before.
// - Work that ends by itself: a grid search that finds its ration and shows
//   no message, nothing typed or clicked after it, the keeper's pause over
//   during the search. Its ration is kept a short time after the search is
//   over, so that a kill loses nothing.
//
// The herd is the dairy sample (120 lactating cows, 10 kg of corn silage),
// auto-save on, the grid search offered. Where a control must be clicked,
// its place is taken from the program's own screens laid out at the same
// size in this test (a twin, on the offscreen platform, whose fonts and
// layout are the same), so that no place is written into the test. The next
// start of a killed program runs on no display, and its SIGTERM writes what
// it resumed into the herd's file, which the test reads.
#include "app/dairy_herd_fixture.h"
#include "app/program_user.h"
#include "common/last_guard.h"
#include "common/private_x_server.h"
#include "common/x_keyboard.h"
#include "screens/optimizer/iterative_tab.h"
#include "screens/optimizer/least_cost_tab.h"
#include "screens/optimizer/optimizer_screen.h"
#include "shell/work_keeper.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <csignal>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace zorv::testing::kept_work_screen {
namespace {

using namespace program_user;
using Spot = std::pair<int, int>;

const char* const kCornSilage = "Corn silage, typical";

// The kilograms of corn silage the lactating cows are fed in a simulation
// file.
double CornSilageIn(const std::string& file)
{
    Simulation read;
    if (!LoadSimulationFile(read, file).loaded)
        return -1;
    return read.AnimalGroupsCollection.at(kLactating)->QtyFed.at(kCornSilage);
}

// The program's own screens at the size of the real program's window: where
// its controls stand, from the window's top left corner.
class Twin : public DairyHerdTest {
  public:
    void TestBody() override {}

    Twin(int width, int height)
    {
        startOnDairyHerd();
        window->resize(width, height);
        window->MoveTo("Optimizer");
        QTest::qWait(0);
    }
    OptimizerScreen& optimizer() const
    {
        return static_cast<OptimizerScreen&>(window->ScreenOf(ScreenKind::Optimizer));
    }
    Spot at(const QWidget& widget, QPoint point) const
    {
        const QPoint p = widget.mapTo(window.get(), point);
        return {p.x(), p.y()};
    }
    Spot centreOf(const QWidget& widget) const { return at(widget, widget.rect().center()); }
    // The ration the least-cost run finds.
    double leastCostCornSilage()
    {
        optimizer().leastCost().findChild<QPushButton*>(QStringLiteral("cmdLPOptimize"))->click();
        return sim.AnimalGroupsCollection.at(kLactating)->QtyFed.at(kCornSilage);
    }
};

class OnTheScreenTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(display.start()) << display.error();
        ASSERT_NO_FATAL_FAILURE(WriteHerd(user.herd(), 120));
        ASSERT_NO_FATAL_FAILURE(
            user.settingsNaming(user.herd(), true, [](Simulation& sim) { sim.ShowIterativeOptimizer = true; }));
        user.runOn({display.clientEnvironment()}, "xcb");
        keyboard = std::make_unique<XKeyboard>(display.clientEnvironment());
        ASSERT_TRUE(keyboard->connected());
    }
    void TearDown() override { KillIfRunning(program); }

    // Starts the program, a key closing its splash, and shows the Optimizer
    // (View > Optimizer).
    void start()
    {
        const qsizetype before = user.startsOver();
        program = user.start({});
        ASSERT_TRUE(program->waitForStarted(kLastGuardMs));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                if (keyboard->focus("ZORV"))
                    keyboard->key("Escape");
                QTest::qWait(100);
                return user.startsOver() > before;
            },
            kStartMs))
            << "the start-up did not end: " << program->readAll().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return keyboard->focus("Zorvan - "); }, kLastGuardMs));
        keyboard->key("v", {"alt"});
        keyboard->key("o");
        const std::optional<std::pair<int, int>> size = keyboard->size("Zorvan - ");
        ASSERT_TRUE(size.has_value());
        twin = std::make_unique<Twin>(size->first, size->second);
    }
    void click(Spot spot) { ASSERT_TRUE(keyboard->click("Zorvan - ", spot.first, spot.second)); }
    bool waitFor(const std::function<bool()>& done, int ms = kLastGuardMs) { return QTest::qWaitFor(done, ms); }

    void terminate() { Terminate(*program); }
    void kill() { KillNow(*program); }
    // The next start, on no display (its splash takes its 20 s), then its
    // end by SIGTERM: auto-save on, what it resumed goes into the herd.
    void startAgainAndEnd()
    {
        user.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const qsizetype before = user.startsOver();
        program = user.start({});
        ASSERT_TRUE(waitFor([&] { return user.startsOver() > before; }, kStartMs));
        terminate();
    }
    std::string herdCount() const { return CountIn(user.herd().toStdString()); }
    double herdCornSilage() const { return CornSilageIn(user.herd().toStdString()); }
    // The kept copy's corn silage, where there is one copy.
    double keptCornSilage() const
    {
        const std::vector<std::string> copies = user.recordedFiles();
        return copies.size() == 1 ? CornSilageIn(copies.front()) : -1;
    }

    PrivateXServer display;
    ProgramUser user;
    std::unique_ptr<XKeyboard> keyboard;
    std::unique_ptr<QProcess> program;
    std::unique_ptr<Twin> twin;
};

// --- A command's box open ---

class BoxOpenTest : public OnTheScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(BoxOpenTest, WhatIsKeptIsTheSimulationBeforeTheClick)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const Spot run = twin->centreOf(*twin->optimizer().leastCost().findChild<QPushButton*>(QStringLiteral("cmdLPOptimize")));
    const double found = twin->leastCostCornSilage();
    ASSERT_NE(found, 10) << "the run finds the same ration";
    twin.reset();
    // 133 typed in the Edit Inputs window (View > All Inputs), with Enter;
    // then, at once, Run Optimization.
    ASSERT_TRUE(keyboard->focus("Zorvan - "));
    keyboard->key("v", {"alt"});
    keyboard->key("a");
    ASSERT_TRUE(waitFor([&] { return keyboard->focus("Edit Inputs"); }));
    keyboard->type("133");
    keyboard->key("Return");
    // The main window comes to the front as the click comes.
    ASSERT_TRUE(keyboard->focus("Zorvan - "));
    click(run);
    ASSERT_TRUE(waitFor([&] { return keyboard->window("Optimizer Successful").has_value(); }))
        << "the run did not say it found its ration";
    if (GetParam() == SIGTERM) {
        terminate();
    } else {
        // The keeper has kept the work with the box open, then the kill.
        ASSERT_TRUE(waitFor([&] { return user.recordedCounts() == std::vector<std::string>{"133"}; }))
            << "nothing kept";
        EXPECT_EQ(keptCornSilage(), 10) << "the copy holds the ration the open command found";
        kill();
        ASSERT_NO_FATAL_FAILURE(startAgainAndEnd());
    }
    EXPECT_EQ(herdCount(), "133");
    EXPECT_EQ(herdCornSilage(), 10) << "the ration found by a command still open";
}

INSTANTIATE_TEST_SUITE_P(Ends, BoxOpenTest, ::testing::Values(SIGTERM, SIGKILL),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM ? "Term" : "Kill");
                         });

// --- Work that ends by itself ---

class EndsByItselfTest : public OnTheScreenTest, public ::testing::WithParamInterface<int> {};

// The grid search on the lactating cows' corn silage, from 1 to 100 kg by
// 0.1, and their legume hay, from 0 to 10 kg by 0.1, under their milk
// yield: a hundred thousand rations. Its question is answered with Space on
// its OK button, whose release (the last input of the user's that the
// keeper sees) begins the search. The test holds the search (SIGSTOP) as
// soon as it runs, for longer than the keeper's pause, then lets it go on:
// the keeper, armed by that release, fires at the search's next turn of the
// events, during the search, however fast the machine; then nothing. The
// ration found is kept; killed, the next start has it; ended by SIGTERM,
// the herd's file has it.
TEST_P(EndsByItselfTest, TheRationFoundIsKept)
{
    ASSERT_NO_FATAL_FAILURE(start());
    OptimizerScreen& screen = twin->optimizer();
    auto* tabs = screen.findChild<QTabWidget*>(QStringLiteral("OptTabs"));
    ASSERT_NE(tabs, nullptr);
    const Spot tab = twin->at(*tabs->tabBar(), tabs->tabBar()->tabRect(1).center());
    screen.selectTab(1);
    QTest::qWait(0);
    IterativeTab& grid = screen.iterative();
    const QList<QListWidgetItem*> milk = grid.constraintsList().findItems(QStringLiteral("Milk Yield"), Qt::MatchExactly);
    ASSERT_EQ(milk.size(), 1);
    grid.constraintsList().scrollToItem(milk.front());
    const Spot constraint =
        twin->at(*grid.constraintsList().viewport(), grid.constraintsList().visualItemRect(milk.front()).center());
    const Spot constraints = twin->centreOf(grid.constraintsGrid());
    std::map<std::pair<int, int>, Spot> ranges;
    for (const int row : {1, 2}) {
        for (const int col : {2, 3, 4})
            ranges[{row, col}] = twin->at(grid.feedsGrid(), grid.feedsGrid().cellRect(row, col).center());
    }
    const Spot run = twin->centreOf(*grid.findChild<QPushButton*>(QStringLiteral("cmdOptimize")));
    twin.reset();

    click(tab);
    ASSERT_TRUE(keyboard->drag("Zorvan - ", constraint, constraints));
    // Each feed's largest amount, then its smallest, then its step.
    for (const auto& [cell, text] :
         {std::pair{std::pair{1, 3}, "100"}, std::pair{std::pair{1, 2}, "1"}, std::pair{std::pair{1, 4}, "0.1"},
          std::pair{std::pair{2, 3}, "10"}, std::pair{std::pair{2, 2}, "0"}, std::pair{std::pair{2, 4}, "0.1"}}) {
        click(ranges[cell]);
        keyboard->type(text);
        keyboard->key("Return");
    }
    click(run);
    ASSERT_TRUE(waitFor([&] { return keyboard->focus("Begin Optimizer?"); })) << "no question";
    keyboard->key("space");
    // The question gone, the search runs: held past the keeper's pause.
    ASSERT_TRUE(waitFor([&] { return !keyboard->window("Begin Optimizer?").has_value(); })) << "not begun";
    const auto pid = static_cast<pid_t>(program->processId());
    ::kill(pid, SIGSTOP);
    QTest::qWait(static_cast<int>(WorkKeeper::kPause.count()) + 1000);
    ::kill(pid, SIGCONT);
    // Kept once the search is over, with no input after it.
    ASSERT_TRUE(waitFor([&] {
        const double kept = keptCornSilage();
        return kept >= 1 && kept != 10;
    }, 10 * kLastGuardMs))
        << "the ration found was not kept (kept: " << keptCornSilage() << " kg)";
    const double found = keptCornSilage();
    if (GetParam() == SIGTERM) {
        terminate();
    } else {
        kill();
        ASSERT_NO_FATAL_FAILURE(startAgainAndEnd());
    }
    EXPECT_EQ(herdCornSilage(), found);
}

INSTANTIATE_TEST_SUITE_P(Ends, EndsByItselfTest, ::testing::Values(SIGTERM, SIGKILL),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM ? "Term" : "Kill");
                         });

} // namespace
} // namespace zorv::testing::kept_work_screen
