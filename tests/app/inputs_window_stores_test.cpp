// An edit held in the Edit Inputs window, open beside the main window, and a
// value the main window stores afterwards over the same input: the later
// value wins. Ctrl+S first stores the window's edits (its grids filled again
// around them); an edit made on a value stored anew since gives way, the
// file holds the later value and the window shows it when it comes back to
// the front. A command that replaces the group's ration (an optimizer's run,
// the least-cost tab's Reset, a feeds collection loaded, which empties every
// ration) wins over the group's quantity edits whole, also where it leaves
// that feed's amount as it was; any other store wins over an edit only where
// it stored that cell's own value anew (another feed's amount typed on the
// Ration tab or a mix's amounts leave it). A run that puts no ration in
// replaces none: the least-cost run that finds nothing or that the engine
// refuses, and the grid search cancelled or not begun, leave the edit. A switch of units or basis, or a
// store that gives a value back as it was, changes nothing: the edit is
// saved, and the group's total intake with it.
//
// The herd is the dairy sample: the lactating cows, 120 of them, are fed
// 10 kg of dry matter of "Corn silage, typical" (35.361 % dry matter), no
// cool-season grass hay and the mix "Minerals"; Run Optimization makes their
// ration 16.35 kg of corn silage, 5.35 kg of soybean meal, no hays and no
// corn grain.
#include "app/inputs_window_fixture.h"
#include "core/simulation_file.h"
#include "screens/feeds/feed_components_view.h"
#include "screens/feeds/feeds_screen.h"
#include "screens/feeds/mix_feeds_screen.h"
#include "screens/groups/groups_screen.h"
#include "screens/groups/ration_sheet_view.h"
#include "screens/groups/ration_tab.h"
#include "screens/inputs/feed_columns_view.h"
#include "screens/optimizer/least_cost_ration_view.h"
#include "screens/optimizer/iterative_tab.h"
#include "screens/optimizer/least_cost_tab.h"
#include "screens/optimizer/optimizer_screen.h"
#include "shell/parameters_screen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>

namespace zorv::testing::inputs_window_stores {
namespace {

const char* const kLactating = "Lactating Cows";
const char* const kHeifers = "Heifers";
const char* const kSilage = "Corn silage, typical";
const char* const kGrassHay = "Cool season grass hay, mid-mtr";

class StoresTest;

struct StoreCase {
    const char* name;
    std::function<void(StoresTest&)> edit;  // typed in the window, with Enter
    std::function<void(StoresTest&)> store; // on the main window afterwards
    // The input in a simulation ("16.35"), and what the window shows of it
    // once back at the front.
    std::function<std::string(const Simulation&)> held;
    const char* saved;
    std::function<std::string(StoresTest&)> shown;
    const char* shownAfter;
    // A ration was stored, by the store or by the window's quantity edit:
    // the file's total intake is the sum of its amounts.
    bool rationStored = false;
};

void PrintTo(const StoreCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string TwoDecimals(double value)
{
    std::ostringstream text;
    text.precision(2);
    text << std::fixed << value;
    return text.str();
}

const AnimalGroupClass& Lactating(const Simulation& sim)
{
    return *sim.AnimalGroupsCollection.at(kLactating);
}
std::function<std::string(const Simulation&)> Fed(const char* feed)
{
    return [feed](const Simulation& sim) { return TwoDecimals(Lactating(sim).QtyFed.at(feed)); };
}
std::function<std::string(const Simulation&)> HeifersFed(const char* feed)
{
    return [feed](const Simulation& sim) {
        return TwoDecimals(sim.AnimalGroupsCollection.at(kHeifers)->QtyFed.at(feed));
    };
}

class StoresTest : public InputsWindowTest, public ::testing::WithParamInterface<StoreCase> {
  public:
    using ShellTest::dialogs;
    using ShellTest::sim;

    void typeFed(const char* feed, const QString& text) const
    {
        typeForGroup(kLactating, quantityColumnOf(feed), text);
    }
    std::string shownFed(const char* feed) const
    {
        const Grid& grid = edit->groupGrid();
        return grid.text(rowOf(grid, kLactating), quantityColumnOf(feed)).toStdString();
    }

    void clickIn(QWidget& parent, const char* button) const
    {
        auto* b = parent.findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::qWait(10);
    }
    OptimizerScreen& optimizer() const
    {
        return static_cast<OptimizerScreen&>(window->ScreenOf(ScreenKind::Optimizer));
    }
    // The Optimizer for the lactating cows, its page shown.
    void toTheOptimizer(int page)
    {
        sim.CurrentGroupName = kLactating;
        window->MoveTo("Optimizer");
        optimizer().selectTab(page);
        QTest::qWait(10);
    }
    // Run Optimization; "Optimizer Successful" answered OK.
    void runOptimization()
    {
        toTheOptimizer(kLeastCostPage);
        clickIn(optimizer().leastCost(), "cmdLPOptimize");
        ASSERT_EQ(messageTitles().back(), "Optimizer Successful");
    }
    // The grid search for the lactating cows' milk yield, corn grain
    // stepped from 2 to 4 kg by 1 (3.4 fed now); "Begin Optimizer?"
    // answered OK.
    void runGridSearch(const char* min = "2", const char* max = "4", const char* step = "1")
    {
        toTheOptimizer(kIterativePage);
        IterativeTab& it = optimizer().iterative();
        const auto items = it.constraintsList().findItems(QStringLiteral("Milk Yield"), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        it.constraintsList().setCurrentItem(items.front());
        it.DropOnConstraintsGrid(DragLabel{QStringLiteral("Constraints List"), items.front()->text()});
        Grid& ranges = it.feedsGrid();
        const int corn = rowOf(ranges, "Corn grain dry, fine grind");
        for (const auto& [col, text] : {std::pair{3, max}, std::pair{2, min}, std::pair{4, step}})
            enter(ranges, corn, col, QString::fromLatin1(text));
        clickIn(it, "cmdOptimize");
        const std::vector<std::string> titles = messageTitles();
        ASSERT_NE(std::ranges::find(titles, "Begin Optimizer?"), titles.end());
    }
    // The Ration tab of the lactating cows: an amount typed with Enter.
    void typeOnTheRationTab(const char* feed, const QString& text)
    {
        sim.CurrentGroupName = kLactating;
        window->MoveTo("Groups");
        auto& groups = static_cast<GroupsScreen&>(window->ScreenOf(ScreenKind::Groups));
        groups.selectTab(static_cast<int>(GroupTab::Ration));
        QTest::qWait(10);
        Grid& ration = groups.ration().grid();
        enter(ration, rowOf(ration, feed), kRationQuantityColumn, text);
    }
    MixFeedsScreen& toTheMix()
    {
        window->MoveTo("Feeds");
        clickIn(window->ScreenOf(ScreenKind::Feeds), "cmdGoToMixes");
        auto& mixes = static_cast<MixFeedsScreen&>(window->MixFeedsScreen());
        EXPECT_EQ(mixes.mixNames().currentText(), QStringLiteral("Minerals"));
        return mixes;
    }
    // The mix is a batch of 100 kg of dry matter, 40 kg of it salt: an
    // amount typed for the salt with Enter, and Return. The shares are
    // worked out again and every ration fed the mix takes them.
    void typeTheMixsSalt(const QString& amount)
    {
        MixFeedsScreen& mixes = toTheMix();
        Grid& amounts = mixes.quantitiesGrid();
        const int salt = rowOf(amounts, "Sodium chloride (salt)");
        ASSERT_EQ(amounts.text(salt, kMixDryMatterColumn), QStringLiteral("40.0000"));
        enter(amounts, salt, kMixDryMatterColumn, amount);
        clickIn(mixes, "cmdReturn");
        ASSERT_TRUE(sim.OnFeedsScreen);
    }
    // Run Optimization with corn silage at 45 kg at least: "No Feasible
    // Solution", answered OK.
    void runOptimizationFindingNothing()
    {
        toTheOptimizer(kLeastCostPage);
        Grid& ration = optimizer().leastCost().rationGrid();
        enter(ration, rowOf(ration, kSilage), kMinColumn, QStringLiteral("45"));
        clickIn(optimizer().leastCost(), "cmdLPOptimize");
        ASSERT_EQ(messageTitles().back(), "No Feasible Solution");
    }
    // Run Optimization for heifers of 1300 kg, which have no calcium
    // absorption: the engine refuses them ("Cannot Run Optimizer").
    void runOptimizationRefused()
    {
        AnimalGroupClass& heifers = *sim.AnimalGroupsCollection.at(kHeifers);
        heifers.SBW = 1300;
        heifers.FBW = 1350;
        sim.CurrentGroupName = kHeifers;
        window->MoveTo("Optimizer");
        optimizer().selectTab(kLeastCostPage);
        QTest::qWait(10);
        clickIn(optimizer().leastCost(), "cmdLPOptimize");
        ASSERT_EQ(messageTitles().back(), "Cannot Run Optimizer");
    }
    // The grid search's "Begin Optimizer?" answered Cancel.
    void declineTheGridSearch()
    {
        dialogs.answerMessage(Answer::Cancel);
        runGridSearch();
    }
    // The grid search of corn grain from 0 to 100 kg by 0.01, cancelled as
    // soon as it runs: "Optimizer Cancelled."
    void cancelTheGridSearch()
    {
        auto* watch = new QTimer(window.get());
        watch->setInterval(0);
        QObject::connect(watch, &QTimer::timeout, [this, watch] {
            if (!window->IsWorking())
                return;
            watch->stop();
            clickIn(optimizer().iterative(), "cmdCancel");
        });
        watch->start();
        runGridSearch("0", "100", "0.01");
        ASSERT_EQ(dialogs.asked.back().message.text, "Optimizer Cancelled.");
    }
    // Reset on the least-cost tab of the lactating cows.
    void resetTheLeastCostRation()
    {
        toTheOptimizer(kLeastCostPage);
        clickIn(optimizer().leastCost(), "cmdLPReset");
    }
    // Load Collection on the Feeds screen: the test's collection, whose
    // feeds are others; emptying the rations answered Yes.
    void loadTheFeedsCollection()
    {
        window->MoveTo("Feeds");
        dialogs.answerOpen(ZORV_SOURCE_DIR "/tests/data/feeds.zfed");
        dialogs.answerMessage(Answer::Yes);
        clickIn(window->ScreenOf(ScreenKind::Feeds), "cmdLoadFeedsCollection");
        ASSERT_FALSE(sim.FeedsCollection.contains(kSilage));
    }
    bool hasSilageColumn() const
    {
        const Grid& grid = edit->groupGrid();
        const QString header = QString::fromStdString(inputs::QuantityHeader(kSilage, sim.Metric));
        for (int col = 0; col < grid.cols(); ++col) {
            if (grid.text(0, col) == header)
                return true;
        }
        return false;
    }
    void typeOnTheParametersScreen(const char* box, const QString& text)
    {
        window->MoveTo("Parameters");
        auto* list = window->parameters().findChild<QListWidget*>(QStringLiteral("lstAnimalGroup"));
        ASSERT_NE(list, nullptr);
        list->setCurrentItem(list->findItems(QString::fromLatin1(kLactating), Qt::MatchExactly).front());
        auto* field = window->parameters().findChild<QLineEdit*>(QString::fromLatin1(box));
        ASSERT_NE(field, nullptr) << box;
        field->selectAll();
        field->setFocus();
        Type(text);
    }
    void chooseOnTheParametersScreen(const char* option)
    {
        window->MoveTo("Parameters");
        auto* button = window->parameters().findChild<QRadioButton*>(QString::fromLatin1(option));
        ASSERT_NE(button, nullptr) << option;
        button->click();
        QTest::qWait(10);
        ASSERT_TRUE(button->isChecked()) << option;
    }
    void typeTheSilageCostOnTheFeedsScreen(const QString& cost)
    {
        sim.CurrentFeedName = kSilage;
        window->MoveTo("Feeds");
        enter(static_cast<FeedsScreen&>(window->ScreenOf(ScreenKind::Feeds)).componentsGrid(), kCostRow, 1, cost);
    }
};

const StoreCase kCases[] = {
    // The run: the window's 12 was made on the ration the optimizer
    // replaced.
    {"Optimizer", [](StoresTest& t) { t.typeFed(kSilage, QStringLiteral("12.00")); },
     [](StoresTest& t) { t.runOptimization(); }, Fed(kSilage), "16.35",
     [](StoresTest& t) { return t.shownFed(kSilage); }, "16.35", true},
    {"OptimizerLeavesTheEditedFeedAsItWas",
     [](StoresTest& t) { t.typeFed(kGrassHay, QStringLiteral("2.00")); },
     [](StoresTest& t) { t.runOptimization(); }, Fed(kGrassHay), "0.00",
     [](StoresTest& t) { return t.shownFed(kGrassHay); }, "0.00", true},
    {"GridSearch", [](StoresTest& t) { t.typeFed(kSilage, QStringLiteral("12.00")); },
     [](StoresTest& t) { t.runGridSearch(); }, Fed(kSilage), "10.00",
     [](StoresTest& t) { return t.shownFed(kSilage); }, "10.00", true},
    {"GroupsScreensRationTab", [](StoresTest& t) { t.typeFed(kSilage, QStringLiteral("12.00")); },
     [](StoresTest& t) { t.typeOnTheRationTab(kSilage, QStringLiteral("11")); }, Fed(kSilage), "11.00",
     [](StoresTest& t) { return t.shownFed(kSilage); }, "11.00", true},
    // Runs that put no ration in.
    {"LeastCostFindingNothing", [](StoresTest& t) { t.typeFed(kSilage, QStringLiteral("12.00")); },
     [](StoresTest& t) { t.runOptimizationFindingNothing(); }, Fed(kSilage), "12.00",
     [](StoresTest& t) { return t.shownFed(kSilage); }, "12.00", true},
    {"LeastCostRefusedByTheEngine",
     [](StoresTest& t) { t.typeForGroup(kHeifers, t.quantityColumnOf(kSilage), QStringLiteral("3.00")); },
     [](StoresTest& t) { t.runOptimizationRefused(); }, HeifersFed(kSilage), "3.00",
     [](StoresTest& t) {
         const Grid& grid = t.edit->groupGrid();
         return grid.text(StoresTest::rowOf(grid, kHeifers), t.quantityColumnOf(kSilage)).toStdString();
     },
     "3.00", true},
    {"GridSearchNotBegun", [](StoresTest& t) { t.typeFed(kSilage, QStringLiteral("12.00")); },
     [](StoresTest& t) { t.declineTheGridSearch(); }, Fed(kSilage), "12.00",
     [](StoresTest& t) { return t.shownFed(kSilage); }, "12.00", true},
    {"GridSearchCancelled", [](StoresTest& t) { t.typeFed(kSilage, QStringLiteral("12.00")); },
     [](StoresTest& t) { t.cancelTheGridSearch(); }, Fed(kSilage), "12.00",
     [](StoresTest& t) { return t.shownFed(kSilage); }, "12.00", true},
    // The least-cost tab's Reset puts the ration of its set-up back: the
    // grass hay it leaves at nothing gives way too.
    {"LeastCostReset", [](StoresTest& t) { t.typeFed(kGrassHay, QStringLiteral("2.00")); },
     [](StoresTest& t) { t.resetTheLeastCostRation(); }, Fed(kGrassHay), "0.00",
     [](StoresTest& t) { return t.shownFed(kGrassHay); }, "0.00", true},
    // A feeds collection of other feeds: every ration is emptied.
    {"LoadCollection", [](StoresTest& t) { t.typeFed(kSilage, QStringLiteral("12.00")); },
     [](StoresTest& t) { t.loadTheFeedsCollection(); },
     [](const Simulation& sim) {
         double sum = 0;
         for (const auto& entry : Lactating(sim).QtyFed.entries())
             sum += entry.value;
         return TwoDecimals(sum);
     },
     "0.00", [](StoresTest& t) { return std::string(t.hasSilageColumn() ? "silage" : "no silage"); },
     "no silage"},

    {"ParametersScreensCount",
     [](StoresTest& t) { t.typeForGroup(kLactating, inputs::kNumberInGroup, QStringLiteral("133")); },
     [](StoresTest& t) { t.typeOnTheParametersScreen("txtNumberInGroup", QStringLiteral("140")); },
     [](const Simulation& sim) { return std::to_string(Lactating(sim).NumberInGroup); }, "140",
     [](StoresTest& t) {
         const Grid& grid = t.edit->groupGrid();
         return grid.text(StoresTest::rowOf(grid, kLactating), inputs::kNumberInGroup).toStdString();
     },
     "140"},
    {"FeedsScreensCost",
     [](StoresTest& t) {
         Grid& feeds = t.edit->feedGrid();
         t.typeInto(feeds, StoresTest::rowOf(feeds, kSilage), inputs::kCost, QStringLiteral("777.00"));
     },
     [](StoresTest& t) { t.typeTheSilageCostOnTheFeedsScreen(QStringLiteral("555")); },
     [](const Simulation& sim) { return TwoDecimals(sim.FeedsCollection.at(kSilage)->Cost); }, "555.00",
     [](StoresTest& t) {
         const Grid& grid = t.edit->feedGrid();
         return grid.text(StoresTest::rowOf(grid, kSilage), inputs::kCost).toStdString();
     },
     "555.00"},

    // Nothing stored anew over the edit: it is saved.
    // The mix's salt stores the lactating cows' minerals anew, not their
    // silage.
    {"MixFeedsScreensAmounts", [](StoresTest& t) { t.typeFed(kSilage, QStringLiteral("12.00")); },
     [](StoresTest& t) { t.typeTheMixsSalt(QStringLiteral("50")); }, Fed(kSilage), "12.00",
     [](StoresTest& t) { return t.shownFed(kSilage); }, "12.00", true},
    // Another feed's amount typed on the Ration tab.
    {"GrassHayOnTheRationTab", [](StoresTest& t) { t.typeFed(kSilage, QStringLiteral("12.00")); },
     [](StoresTest& t) { t.typeOnTheRationTab(kGrassHay, QStringLiteral("2")); }, Fed(kSilage), "12.00",
     [](StoresTest& t) { return t.shownFed(kSilage); }, "12.00", true},
    {"UnitsSwitched", [](StoresTest& t) { t.typeFed(kSilage, QStringLiteral("12.00")); },
     [](StoresTest& t) { t.chooseOnTheParametersScreen("optEnglish"); }, Fed(kSilage), "12.00",
     [](StoresTest& t) { return t.shownFed(kSilage); }, "26.46"}, // 12 x 2.20462
    {"BasisSwitched", [](StoresTest& t) { t.typeFed(kSilage, QStringLiteral("12.00")); },
     [](StoresTest& t) { t.chooseOnTheParametersScreen("optAsFed"); }, Fed(kSilage), "12.00",
     [](StoresTest& t) { return t.shownFed(kSilage); }, "33.94"}, // 12 / 0.35361
    // The salt's amount typed as it was: the lactating cows' minerals are
    // stored again from the shares worked out anew, changed in their last
    // bits only (0.08 kg of salt became 0.08 + 2 units in the last place).
    {"TheMixsAmountTypedAsItWas", [](StoresTest& t) { t.typeFed(kSilage, QStringLiteral("12.00")); },
     [](StoresTest& t) { t.typeTheMixsSalt(QStringLiteral("40")); }, Fed(kSilage), "12.00",
     [](StoresTest& t) { return t.shownFed(kSilage); }, "12.00"},
};

TEST_P(StoresTest, TheLaterStoreWinsOverTheWindowsEdit)
{
    const StoreCase& c = GetParam();
    startOnDairyHerd();
    openTheWindow();
    c.edit(*this);
    backToTheMainWindow();
    c.store(*this);

    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QTest::qWait(10);

    Simulation saved;
    ASSERT_TRUE(LoadSimulationFile(saved, herdFile.toStdString()).loaded);
    EXPECT_EQ(c.held(saved), c.saved) << "in the file";
    EXPECT_EQ(c.held(sim), c.saved) << "in memory";
    // Each group's total intake in the file is the sum of the amounts it
    // holds.
    if (c.rationStored) {
        for (const AnimalGroupPtr& group : saved.AnimalGroupsCollection) {
            double sum = 0;
            for (const auto& entry : group->QtyFed.entries())
                sum += entry.value;
            EXPECT_NEAR(group->TotalDMFed, sum, 0.001) << group->Name;
        }
    }

    ASSERT_TRUE(ShowActive(*edit));
    QTest::qWait(10);
    EXPECT_EQ(c.shown(*this), c.shownAfter) << "in the window";
}

INSTANTIATE_TEST_SUITE_P(Cases, StoresTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StoreCase>& info) { return info.param.name; });

} // namespace
} // namespace zorv::testing::inputs_window_stores
