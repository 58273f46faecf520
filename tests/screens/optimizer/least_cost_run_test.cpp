// The least-cost tab's commands: the run and its messages, the failures and
// the rations put back, Reset, the group list and Edit Ration.
#include "common/extreme_feedlot.h"
#include "core/feeds_collection_edits.h"
#include "screens/optimizer/least_cost_request_view.h"
#include "optimizer/least_cost_matrix.h"
#include "screens/optimizer/least_cost_run_texts_view.h"
#include "optimizer/linear_optimizer.h"
#include "optimizer_screen_fixture.h"
#include "platform/lp/lp_solver.h"
#include "shell/program_tree.h"

#include <QAction>
#include <QGroupBox>
#include <QTabWidget>
#include <QToolBar>

#include <cctype>

namespace zorv::testing {
namespace {

// The cows' upper P factor at 200 % leaves room for a ration (at 110 % none
// meets the other rows, premix or not).
class LeastCostRun : public OptimizerScreenTest {
  protected:
    void openFeasible(const std::function<void()>& more = {})
    {
        open([&] {
            group().Up_P = 2;
            if (more)
                more();
        });
    }
    int feeds() const { return sim.FeedsCollection.size(); }
    std::vector<std::string> values() const
    {
        std::vector<std::string> v;
        for (int r = 1; r <= feeds(); ++r)
            v.push_back(cell(ration(), r, 1));
        return v;
    }
    // The group's results belong to the ration it holds, not to a trial
    // ration of the run (the model sets TotalDMFed to the ration's sum).
    void expectResultsOfTheRation()
    {
        double sum = 0;
        for (float q : rationOf())
            sum += q;
        EXPECT_NEAR(group().TotalDMFed, sum, 1e-4);
    }
    // The solver fails with `message` on every solve.
    void failWith(const std::string& message)
    {
        tab().setSolver([message](const auto&, const auto&, const auto&, const auto&, auto, std::string& first,
                                  std::string&, std::vector<double>&, double&, bool& success) {
            first = message;
            success = false;
        });
    }
};

// A run on the dry-matter basis: the new ration in the group and the grid, the
// elapsed time from the clock, the "Total" row, the balances of the new ration.
TEST_F(LeastCostRun, ASuccessfulRun)
{
    openFeasible([&] {
        sim.DryMatterBasis = true;
        sim.Metric = true;
    });
    const std::string currentBefore = cell(constraints(), 2, 5);
    elapse(42500);
    click("cmdLPOptimize");

    ASSERT_GE(dialogs.messages().size(), 1u);
    const MessageRequest done = dialogs.messages()[0];
    EXPECT_EQ(done.title, "Optimizer Successful");
    EXPECT_EQ(done.text, "Ration Found\r\n\r\nElapsed Time :  42.5 Seconds");
    EXPECT_EQ(done.icon, MessageIcon::Information);
    // A lactating dairy cow is warned when the ration's NFC is outside 36 to 42 %.
    const float nfc = group().TotalNFCinRation;
    const bool warned = nfc < 0.36f || nfc > 0.42f;
    ASSERT_EQ(dialogs.messages().size(), warned ? 2u : 1u);
    if (warned) {
        EXPECT_EQ(dialogs.messages()[1].title, nfc < 0.36f ? "Warning - Total NFC Too Low" : "Warning - Total NFC Too High");
        EXPECT_EQ(dialogs.messages()[1].icon, MessageIcon::Critical);
    }

    const std::vector<float> ration = rationOf();
    EXPECT_NE(ration, tab().setUpRation());
    EXPECT_EQ(tab().lastRation(), ration);
    EXPECT_FALSE(tab().noRunYet());
    for (int r = 1; r <= feeds(); ++r)
        EXPECT_EQ(cell(this->ration(), r, 1), format(ration[static_cast<std::size_t>(r - 1)], "0.00")) << r;
    ASSERT_EQ(this->ration().rows(), feeds() + 2);
    EXPECT_EQ(cell(this->ration(), feeds() + 1, 0), "Total");
    EXPECT_EQ(cell(this->ration(), feeds() + 1, 1), format(group().TotalDMFed, "0.00"));
    EXPECT_EQ(cell(constraints(), 2, 5),
              format(static_cast<float>(100.0 * group().MEAvail_x(0) / group().MEReq_x(0)), "0") + "%");
    EXPECT_NE(cell(constraints(), 2, 5), currentBefore);
    EXPECT_FALSE(find<QLabel>("lblOptProgress")->isVisible());
    EXPECT_EQ(window->statusText().toStdString(), "Ready");
    // The factors the grid showed are the group's now (P 200 % as the set-up showed it).
    EXPECT_FLOAT_EQ(group().Up_P, 2);
    EXPECT_FLOAT_EQ(group().Up_ME, 1.1f);
}

// On the as-fed basis the total is the sum of the amounts shown; a run over a
// minute reads in minutes and seconds.
TEST_F(LeastCostRun, AsFedTotalAndMinutes)
{
    openFeasible([&] { sim.DryMatterBasis = false; });
    elapse(75200);
    click("cmdLPOptimize");
    EXPECT_EQ(dialogs.messages()[0].text, "Ration Found\r\n\r\nElapsed Time:  1 Minutes and 15 Seconds");
    float sum = 0;
    for (int r = 1; r <= feeds(); ++r)
        sum = static_cast<float>(sum + static_cast<double>(std::stof(cell(ration(), r, 1))));
    EXPECT_EQ(cell(ration(), feeds() + 1, 1), format(sum, "0.00"));
}

// Each failure has its title; before any run has succeeded the set-up ration
// comes back into the group and the grid, without a "Total" row.
TEST_F(LeastCostRun, FailureTitles)
{
    const struct {
        std::string message;
        const char* title;
    } cases[] = {{lp::kNoFeasibleSolution, "No Feasible Solution"},
                 {lp::kUnlimitedSolution, "Unlimited Solution"},
                 {"unlimited solution", "No Solution Found"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        window.reset();
        dialogs.asked.clear();
        openFeasible();
        const std::vector<std::string> shown = values();
        failWith(c.message);
        click("cmdLPOptimize");
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].title, c.title);
        EXPECT_EQ(dialogs.messages()[0].text, "No ration meeting the specified constraints has been found.");
        EXPECT_EQ(rationOf(), tab().setUpRation());
        EXPECT_EQ(values(), shown);
        expectResultsOfTheRation();
        EXPECT_EQ(ration().rows(), feeds() + 1);
        EXPECT_TRUE(tab().noRunYet());
    }
}

// Soybean meal with NDF at 1000 % and Lys at 1E+30 gives the real solver a
// program it cannot finish: it stops at its limit, the run ends with the
// message of no ration found, and the steers keep the ration they had.
TEST_F(LeastCostRun, ASolveThatCannotEndStopsAndTells)
{
    open([&] { MakeSoybeanMealExtreme(sim); }, "../../docs/samples/Feedlot.zsim", "Steers");
    const std::vector<float> before = rationOf("Steers");
    const std::vector<std::string> shown = values();
    click("cmdLPOptimize");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, "No Solution Found");
    EXPECT_EQ(dialogs.messages()[0].text, "No ration meeting the specified constraints has been found.");
    EXPECT_EQ(rationOf("Steers"), before);
    EXPECT_EQ(values(), shown);
    EXPECT_FALSE(find<QLabel>("lblOptProgress")->isVisible());
    EXPECT_EQ(window->statusText().toStdString(), "Ready");
}

// After a successful run a failed one puts that run's ration back, not the
// set-up's; the real solver finds no ration for 500 % of the intake.
TEST_F(LeastCostRun, AFailureAfterASuccessKeepsTheLastRation)
{
    openFeasible();
    click("cmdLPOptimize");
    const std::vector<float> found = rationOf();
    ASSERT_FALSE(tab().noRunYet());
    dialogs.asked.clear();
    typeInto(constraints(), 1, 4, QStringLiteral("550"));
    typeInto(constraints(), 1, 3, QStringLiteral("500"));
    click("cmdLPOptimize");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, "No Feasible Solution");
    EXPECT_EQ(rationOf(), found);
    expectResultsOfTheRation();
    EXPECT_EQ(ration().rows(), feeds() + 1); // the run's total went with it
    // The factors stay stored in the group.
    EXPECT_FLOAT_EQ(group().Low_DMI, 5);
    EXPECT_FLOAT_EQ(group().Up_DMI, 5.5f);
}

TEST_F(LeastCostRun, NoStartingRation)
{
    open([&] {
        for (float& q : group().QtyFed)
            q = 0;
        group().TotalDMFed = 0;
    });
    const float lowME = group().Low_ME;
    typeInto(constraints(), 2, 3, QStringLiteral("90"));
    click("cmdLPOptimize");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "The optimizer requires the group to have a starting ration.");
    EXPECT_EQ(dialogs.messages()[0].title, "Cannot Run Optimizer");
    EXPECT_EQ(group().Low_ME, lowME); // nothing stored
    EXPECT_EQ(cell(constraints(), 2, 2), "N/A");
}

// Reset brings the set-up ration and the default limits back, and leaves no
// total or balances of the run's ration. The runs start over from it: one
// that finds nothing puts back the ration the group had when it began, the
// set-up's, with its results, not the ration found before Reset.
TEST_F(LeastCostRun, ResetAfterARun)
{
    openFeasible([&] {
        sim.DryMatterBasis = true;
        sim.Metric = true;
    });
    const std::vector<std::string> shown = values();
    std::vector<std::string> balances;
    for (int r = 1; r <= 11; ++r)
        balances.push_back(cell(constraints(), r, 5));
    typeInto(ration(), 1, 3, QStringLiteral("20"));
    click("cmdLPOptimize");
    ASSERT_NE(rationOf(), tab().setUpRation());

    click("cmdLPReset");
    EXPECT_EQ(rationOf(), tab().setUpRation());
    EXPECT_EQ(values(), shown);
    EXPECT_EQ(ration().rows(), feeds() + 1);
    EXPECT_EQ(cell(ration(), 1, 3), "50.00");
    for (int r = 1; r <= 11; ++r)
        EXPECT_EQ(cell(constraints(), r, 5), balances[static_cast<std::size_t>(r - 1)]) << r;
    EXPECT_TRUE(tab().noRunYet());
    EXPECT_EQ(tab().lastRation(), tab().setUpRation());
    expectResultsOfTheRation();

    failWith("No feasible solution");
    click("cmdLPOptimize");
    EXPECT_EQ(dialogs.messages().back().title, "No Feasible Solution");
    EXPECT_EQ(rationOf(), tab().setUpRation());
    EXPECT_EQ(values(), shown);
    expectResultsOfTheRation();
}

TEST_F(LeastCostRun, GroupSwitch)
{
    open([&] {
        auto empty = std::make_shared<AnimalGroupClass>(group());
        empty->Name = "Not Fed";
        for (float& q : empty->QtyFed)
            q = 0;
        sim.AnimalGroupsCollection.add(empty->Name, empty);
    });
    const std::vector<float> setUp = tab().setUpRation();
    chooseGroup("Not Fed");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, "Error - No Ration Assigned");
    EXPECT_EQ(dialogs.messages()[0].text,
              "An Optimizer cannot be run on this group since it hasn't not been assigned a ration.");
    EXPECT_EQ(sim.CurrentGroupName, "Holstein Cows");
    EXPECT_EQ(find<QComboBox>("cboLPAnimalGroup")->currentText().toStdString(), "Holstein Cows");
    EXPECT_EQ(tab().setUpRation(), setUp);

    chooseGroup("Dry Cows");
    EXPECT_EQ(sim.CurrentGroupName, "Dry Cows");
    EXPECT_EQ(tab().setUpRation(), rationOf("Dry Cows"));
    EXPECT_TRUE(tab().noRunYet());
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

// herd_with_mix.zsim: the cows eat 1.8 kg DM of the soybean meal and 2.7 kg
// of the middlings of their mix, the heifers none. After the switch to the
// heifers the two mix rows hold the heifers' 0.00, not the cows' amounts,
// while a limit typed for corn silage stays with it.
TEST_F(LeastCostRun, GroupSwitchHoldsTheMixFeedsAtTheNewGroupsAmounts)
{
    open({}, "herd_with_mix.zsim", "Cows");
    const int soybean = 4;
    const int middlings = 5;
    ASSERT_EQ(cell(ration(), soybean, 0), "Soybean Meal 48 (M)");
    ASSERT_EQ(cell(ration(), middlings, 0), "Wheat Middlings (M)");
    EXPECT_EQ(cell(ration(), soybean, 2), "1.80");
    EXPECT_EQ(cell(ration(), middlings, 3), "2.70");
    ration().setText(1, 3, "12.00");

    chooseGroup("Heifers");
    ASSERT_EQ(sim.CurrentGroupName, "Heifers");
    for (int r : {soybean, middlings}) {
        EXPECT_EQ(cell(ration(), r, 1), "0.00") << r;
        EXPECT_EQ(cell(ration(), r, 2), "0.00") << r;
        EXPECT_EQ(cell(ration(), r, 3), "0.00") << r;
    }
    EXPECT_EQ(cell(ration(), 1, 3), "12.00");
}

// Ground corn (row 3 of six) leaves the feeds between two visits: the
// limits typed for soybean meal and for the premix, the last row, stay with
// them as they move up a row.
TEST_F(LeastCostRun, LimitsStayWithTheirFeedsWhenAFeedLeavesBetweenVisits)
{
    open();
    ASSERT_EQ(cell(ration(), 3, 0), "Ground Corn");
    ration().setText(4, 3, "4.00");
    ration().setText(6, 3, "0.50");
    ASSERT_EQ(window->MoveTo("Groups"), "OK");
    RemoveFeed(sim, "Ground Corn");
    ASSERT_EQ(window->MoveTo("Optimizer"), "OK");
    ASSERT_EQ(ration().rows(), 6);
    EXPECT_EQ(cell(ration(), 3, 0), "Soybean Meal 48");
    EXPECT_EQ(cell(ration(), 3, 3), "4.00");
    EXPECT_EQ(cell(ration(), 4, 0), "Wheat Middlings");
    EXPECT_EQ(cell(ration(), 4, 3), "50.00");
    EXPECT_EQ(cell(ration(), 5, 0), "Mineral Premix");
    EXPECT_EQ(cell(ration(), 5, 3), "0.50");
}

TEST_F(LeastCostRun, EditRationOpensTheGroupsRationTab)
{
    open();
    sim.GroupInputTab = 0;
    click("cmdEditRation");
    EXPECT_TRUE(sim.OnGroupsScreen);
    EXPECT_FALSE(sim.OnOptimizerScreen);
    EXPECT_EQ(sim.GroupInputTab, 3);
    EXPECT_TRUE(window->isButtonPressed("Groups"));
}

TEST_F(LeastCostRun, StandardDietMovesTheIntakeToPredicted)
{
    open();
    QTest::mouseClick(find<QRadioButton>("optStandardDiet"), Qt::LeftButton);
    EXPECT_TRUE(find<QRadioButton>("optPredictedDMI")->isChecked());
    QTest::mouseClick(find<QRadioButton>("optCurrentDMI"), Qt::LeftButton);
    QTest::mouseClick(find<QRadioButton>("optCurrentDiet"), Qt::LeftButton);
    EXPECT_TRUE(find<QRadioButton>("optCurrentDMI")->isChecked());
    QTest::mouseClick(find<QRadioButton>("optSingleRun"), Qt::LeftButton);
    EXPECT_FALSE(find<QComboBox>("cboFeedVariation")->isEnabled());
    QTest::mouseClick(find<QRadioButton>("optIterative"), Qt::LeftButton);
    EXPECT_TRUE(find<QComboBox>("cboFeedVariation")->isEnabled());
}

// While the engine runs (it lets the event loop run once per iteration)
// nothing else takes a command, and the caption shows how far it is.
TEST_F(LeastCostRun, CommandsRefusedWhileARunIsUnderWay)
{
    openFeasible();
    int solves = 0;
    std::vector<std::string> seen;
    tab().setSolver([&](const auto& m, const auto& c, const auto& r, const auto& k, auto u, std::string& first,
                        std::string& second, std::vector<double>& x, double& objective, bool& success) {
        if (++solves == 2) {
            QLabel* progress = find<QLabel>("lblOptProgress");
            seen.push_back(progress->isVisible() ? progress->text().toStdString() : "hidden");
            EXPECT_TRUE(tab().running());
            for (const char* name : {"cmdLPOptimize", "cmdLPReset", "cmdEditRation"})
                EXPECT_FALSE(find<QPushButton>(name)->isEnabled()) << name;
            EXPECT_FALSE(find<QComboBox>("cboLPAnimalGroup")->isEnabled());
            EXPECT_FALSE(find<QTabWidget>("LPTabs")->isEnabled());
            EXPECT_FALSE(find<QGroupBox>("fraOptimizationType")->isEnabled());
            // The rest of the program is locked too: menus, toolbar, tree, and closing.
            EXPECT_TRUE(window->IsWorking());
            EXPECT_FALSE(window->Tree().isEnabled());
            EXPECT_FALSE(window->findChild<QToolBar*>()->isEnabled());
            EXPECT_FALSE(window->close());
            EXPECT_TRUE(dialogs.messages().empty());
            const std::vector<float> during = rationOf();
            QTest::mouseClick(find<QPushButton>("cmdLPReset"), Qt::LeftButton);
            EXPECT_EQ(rationOf(), during);
        }
        lp::Solve(m, c, r, k, u, first, second, x, objective, success);
    });
    click("cmdLPOptimize");
    ASSERT_GE(solves, 2);
    EXPECT_EQ(seen, std::vector<std::string>{"Running 1st Iteration"});
    EXPECT_FALSE(tab().running());
    EXPECT_FALSE(window->IsWorking());
    EXPECT_TRUE(find<QPushButton>("cmdLPReset")->isEnabled());
    EXPECT_TRUE(window->Tree().isEnabled());
}

// A solver that keeps every program it is given, then solves it.
LeastCostSolver Recording(std::vector<LeastCostProblem>& programs)
{
    return [&programs](const auto& m, const auto& c, const auto& r, const auto& k, auto u, std::string& first,
                       std::string& second, std::vector<double>& x, double& objective, bool& success) {
        programs.push_back(LeastCostProblem{m, r, c, k});
        lp::Solve(m, c, r, k, u, first, second, x, objective, success);
    };
}

struct UneditedCase {
    const char* file;
    const char* group;
};

class UneditedLeastCostRun : public OptimizerScreenTest, public ::testing::WithParamInterface<UneditedCase> {};

// A run with nothing edited on the tab hands the solver the programs that
// zorv-eval --least-cost gets from UneditedLeastCostRequest on the same
// group: the factors as the set-up shows them, its default limits in kg DM,
// the current intake and diet, iterating at 5 %. The fixtures: kg as fed
// with factors never set; lb as fed with stored ME factors; kg of dry matter
// with the built-in default factors and two mix feeds held at their amounts.
TEST_P(UneditedLeastCostRun, IsTheRunZorvEvalMakes)
{
    const UneditedCase c = GetParam();
    open({}, c.file, c.group);
    std::vector<LeastCostProblem> fromTab;
    tab().setSolver(Recording(fromTab));
    click("cmdLPOptimize");
    ASSERT_FALSE(fromTab.empty());

    // The group from its set-up ration again, as zorv-eval loads it.
    AnimalGroupClass& g = group(c.group);
    const std::vector<float>& setUp = tab().setUpRation();
    for (int i = 1; i <= sim.FeedsCollection.size(); ++i)
        g.QtyFed.at(sim.FeedsCollection.at(i)->FeedName) = setUp.at(static_cast<std::size_t>(i - 1));
    ModelState state;
    ASSERT_EQ(GroupOutputComputations(sim, state, c.group, "tests", nullptr), kModelRunOK);
    std::vector<LeastCostProblem> fromEval;
    LeastCostServices services;
    services.solve = Recording(fromEval);
    LinearOptimizer(sim, state, UneditedLeastCostRequest(sim, g), services);

    ASSERT_EQ(fromEval.size(), fromTab.size());
    for (std::size_t i = 0; i < fromTab.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fromEval[i].matrix, fromTab[i].matrix);
        EXPECT_EQ(fromEval[i].rightSides, fromTab[i].rightSides);
        EXPECT_EQ(fromEval[i].costs, fromTab[i].costs);
        EXPECT_EQ(fromEval[i].rowCounts, fromTab[i].rowCounts);
    }
}

INSTANTIATE_TEST_SUITE_P(FixtureHerds, UneditedLeastCostRun,
                         ::testing::Values(UneditedCase{"five_types_level2.zsim", "Dry Cows"},
                                           UneditedCase{"golden_herd.zsim", "Angus Cows"},
                                           UneditedCase{"herd_with_mix.zsim", "Cows"}),
                         [](const ::testing::TestParamInfo<UneditedCase>& info) {
                             std::string name = std::string(info.param.file) + "_" + info.param.group;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

} // namespace
} // namespace zorv::testing
