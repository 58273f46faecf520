// The iterative tab on the fixture herd: its set-up, the feed-range edits,
// the constraints moved between list and grid, Run with each of its outcomes,
// Cancel under the work lock, Reset and the group switch.
#include "iterative_tab_fixture.h"

#include "optimizer/grid_search.h"

#include <QAction>
#include <QTimer>

#include <algorithm>

namespace zorv::testing {
namespace {

using Texts = std::vector<std::string>;

// Dollars a day: kg DM times the price of a ton of each feed's dry matter.
float Cost(const Simulation& sim, const std::vector<float>& ration)
{
    float cost = 0;
    for (std::size_t i = 0; i < ration.size(); ++i) {
        const FeedClass& feed = *sim.FeedsCollection.at(static_cast<int>(i) + 1);
        cost += ration[i] * feed.Cost / (feed.DM / 100);
    }
    return cost;
}

TEST_F(IterativeTabTest, SetUpShowsTheRationAsRangesAndListsEveryConstraint)
{
    openIterative();
    EXPECT_EQ(row(feeds(), 0), (Texts{"Feed Name", "Value (kg/d)", "Min (kg/d)", "Max (kg/d)", "Step"}));
    ASSERT_EQ(feeds().rows(), 7);
    EXPECT_EQ(row(feeds(), 1), (Texts{"Corn Silage", "N/A", "10.00", "10.00", "0.0"}));
    EXPECT_EQ(row(feeds(), 6), (Texts{"Mineral Premix", "N/A", "0.30", "0.30", "0.0"}));
    EXPECT_TRUE(feeds().cellBold(0, 2));
    EXPECT_EQ(row(chosen(), 0), (Texts{"Variable", "Units", "Min", "Max", "Final"}));
    EXPECT_EQ(chosen().rows(), 2); // the header and the empty row
    ASSERT_EQ(list().count(), 29);
    EXPECT_EQ(listNames().front(), "ADG");
    EXPECT_EQ(findOnTab<QComboBox>("cboAnimalGroup")->currentText(), "Holstein Cows");
    EXPECT_EQ(it().lastRation(), rationOf());
    EXPECT_GT(it().benchMark().modelRun, 0);
    EXPECT_GT(it().benchMark().eventTurn, 0); // the bar's painting, rehearsed off the screen
    EXPECT_TRUE(findOnTab<QPushButton>("cmdCancel")->isHidden());
    EXPECT_TRUE(findOnTab<QProgressBar>("OptimizationProgress")->isHidden());
    // Both grids lie within the tab, centred on it.
    const QRect page = it().rect();
    EXPECT_TRUE(page.contains(feeds().QWidget::geometry()));
    EXPECT_TRUE(page.contains(chosen().QWidget::geometry()));
    EXPECT_NEAR(feeds().QWidget::geometry().center().x(), page.center().x(), 2);
    EXPECT_EQ(chosen().width(), feeds().width());
}

TEST_F(IterativeTabTest, EnglishUnitsShowPoundsOfDryMatter)
{
    openIterative([&] {
        sim.Metric = false;
        sim.DryMatterBasis = false; // the tab shows dry matter whatever the basis
    });
    EXPECT_EQ(row(feeds(), 0), (Texts{"Feed Name", "Value (lb/d)", "Min (lb/d)", "Max (lb/d)", "Step"}));
    // 10 kg x 2.20462 = 22.0462 lb; 0.3 kg: 0.661386 lb.
    EXPECT_EQ(row(feeds(), 1), (Texts{"Corn Silage", "N/A", "22.05", "22.05", "0.0"}));
    EXPECT_EQ(cell(feeds(), 6, 2), "0.66");
}

TEST_F(IterativeTabTest, FeedRangeEditsAcceptedAndRefused)
{
    openIterative();
    // Min 10, Max 10: a Max of 12 passes and stays as typed.
    typeInto(feeds(), 1, 3, QStringLiteral("12"));
    EXPECT_FALSE(feeds().isEditing());
    EXPECT_EQ(cell(feeds(), 1, 3), "12");
    // A Step of 2 is the whole range and passes; 2.5 is refused and the cell
    // stays in edit mode, holding its old text, without a message.
    typeInto(feeds(), 1, 4, QStringLiteral("2.5"));
    EXPECT_TRUE(feeds().isEditing());
    EXPECT_EQ(cell(feeds(), 1, 4), "0.0");
    feeds().cancelEdit();
    typeInto(feeds(), 1, 4, QStringLiteral("2"));
    EXPECT_EQ(cell(feeds(), 1, 4), "2");
    // Letters and negatives are refused; so is a Min above Max.
    for (const char* typed : {"abc", "-1", "13"}) {
        typeInto(feeds(), 1, 2, QString::fromLatin1(typed));
        EXPECT_TRUE(feeds().isEditing()) << typed;
        EXPECT_EQ(cell(feeds(), 1, 2), "10.00") << typed;
        feeds().cancelEdit();
    }
    // The name and the value are not edited.
    typeInto(feeds(), 2, 1, QStringLiteral("5"));
    EXPECT_EQ(cell(feeds(), 2, 1), "N/A");
    typeInto(feeds(), 2, 0, QStringLiteral("X"));
    EXPECT_EQ(cell(feeds(), 2, 0), "Alfalfa Hay");
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(IterativeTabTest, ConstraintsMoveBetweenListAndGrid)
{
    openIterative();
    const AnimalGroupClass& cows = group();
    addConstraint("Total pef");
    // pef of the current ration, 10 % either side.
    const float pef = cows.TotaleNDF;
    EXPECT_EQ(row(chosen(), 1), (Texts{"Total pef", "kg/d", format(static_cast<float>(pef * 0.9), "0.00"),
                                       format(static_cast<float>(pef * 1.1), "0.00"), "N/A"}));
    EXPECT_EQ(chosen().rows(), 3);
    EXPECT_EQ(row(chosen(), 2), (Texts{"", "", "", "", ""}));
    EXPECT_EQ(list().count(), 28);
    addConstraint("Milk Yield");
    addConstraint("Total CP");
    EXPECT_EQ(cell(chosen(), 3, 1), "kg/d");
    ASSERT_EQ(chosen().rows(), 5);

    // The second goes back: the third moves up, its name ends the list.
    removeConstraint("Milk Yield");
    ASSERT_EQ(chosen().rows(), 4);
    EXPECT_EQ(cell(chosen(), 1, 0), "Total pef");
    EXPECT_EQ(cell(chosen(), 2, 0), "Total CP");
    EXPECT_EQ(cell(chosen(), 3, 0), "");
    EXPECT_EQ(listNames().back(), "Milk Yield");
    EXPECT_EQ(list().count(), 27);
    ASSERT_EQ(it().chosen().size(), 2u);
    EXPECT_EQ(it().chosen()[1].Name, "Total CP");

    // Dragging the empty row, or a label onto its own source, changes nothing;
    // nor does a drop from a list with nothing selected.
    removeConstraint("");
    it().DropOnConstraintsList(DragLabel{QStringLiteral("Constraints List"), QStringLiteral("ADG")});
    it().DropOnConstraintsGrid(DragLabel{QStringLiteral("Optimizer Grid"), QStringLiteral("Total CP")});
    list().clearSelection();
    it().DropOnConstraintsGrid(DragLabel{QStringLiteral("Constraints List"), QString()});
    EXPECT_EQ(chosen().rows(), 4);
    EXPECT_EQ(list().count(), 27);

    // The bounds of a chosen constraint can be typed, negatives included,
    // Min not above Max; the other cells refuse edits.
    typeInto(chosen(), 1, 2, QStringLiteral("-1"));
    EXPECT_EQ(cell(chosen(), 1, 2), "-1");
    typeInto(chosen(), 1, 3, QStringLiteral("-2"));
    EXPECT_TRUE(chosen().isEditing());
    chosen().cancelEdit();
    typeInto(chosen(), 1, 4, QStringLiteral("7"));
    EXPECT_EQ(cell(chosen(), 1, 4), "N/A");
    typeInto(chosen(), 3, 2, QStringLiteral("7"));
    EXPECT_EQ(cell(chosen(), 3, 2), "");
}

// Bounds typed on a chosen constraint stay while others are chosen or given
// back; only a new set-up of the tab evaluates them again.
TEST_F(IterativeTabTest, TypedBoundsStayWhileOtherConstraintsComeAndGo)
{
    openIterative();
    addConstraint("Total pef");
    addConstraint("Milk Yield");
    typeInto(chosen(), 1, 2, QStringLiteral("1.5"));
    typeInto(chosen(), 2, 3, QStringLiteral("44"));
    addConstraint("Total CP");
    EXPECT_EQ(cell(chosen(), 1, 2), "1.5");
    EXPECT_EQ(cell(chosen(), 2, 3), "44");
    typeInto(chosen(), 3, 2, QStringLiteral("2.25"));
    removeConstraint("Milk Yield");
    ASSERT_EQ(chosen().rows(), 4);
    EXPECT_EQ(row(chosen(), 1)[0], "Total pef");
    EXPECT_EQ(cell(chosen(), 1, 2), "1.5");
    EXPECT_EQ(row(chosen(), 2)[0], "Total CP");
    EXPECT_EQ(cell(chosen(), 2, 2), "2.25");
    EXPECT_EQ(row(chosen(), 3), (Texts{"", "", "", "", ""}));
}

TEST_F(IterativeTabTest, RunRefusesAGroupWithoutARation)
{
    openIterative();
    addConstraint("ADG");
    for (float& q : group().QtyFed)
        q = 0;
    clickOnTab("cmdOptimize");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "An Optimizer routine cannot be run on this group.");
    EXPECT_EQ(dialogs.messages()[0].title, "Cannot Run Optimizer");
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Information);
    EXPECT_EQ(rationOf(), (std::vector<float>{0, 0, 0, 0, 0, 0}));
}

TEST_F(IterativeTabTest, RunWithoutConstraintsDoesNothing)
{
    openIterative();
    setRange(1, nullptr, "12", "1");
    const std::vector<float> before = rationOf();
    clickOnTab("cmdOptimize");
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(rationOf(), before);
    EXPECT_EQ(cell(feeds(), 1, 1), "N/A");
}

TEST_F(IterativeTabTest, RunWithoutAStepSaysSoAndLeavesTheButtons)
{
    openIterative();
    addConstraint("ADG");
    clickOnTab("cmdOptimize");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              "You must have a non-zero step size for at least one feed to run an interative Optimizer.");
    EXPECT_EQ(dialogs.messages()[0].title, "Cannot Run Optimizer");
    EXPECT_TRUE(findOnTab<QPushButton>("cmdOptimize")->isVisible());
    EXPECT_TRUE(findOnTab<QPushButton>("cmdReset")->isEnabled());
    EXPECT_TRUE(findOnTab<QPushButton>("cmdCancel")->isHidden());
    EXPECT_TRUE(findOnTab<QProgressBar>("OptimizationProgress")->isHidden());
}

TEST_F(IterativeTabTest, RefusingTheConfirmationLeavesTheRation)
{
    openIterative();
    addConstraint("Milk Yield");
    setRange(3, "4", nullptr, "1");
    const std::vector<float> before = rationOf();
    dialogs.answerMessage(Answer::Cancel);
    clickOnTab("cmdOptimize");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, "Begin Optimizer?");
    EXPECT_EQ(dialogs.messages()[0].text.rfind("This Optimizer will take ", 0), 0u);
    EXPECT_EQ(rationOf(), before); // not every feed at its minimum
    EXPECT_EQ(cell(feeds(), 3, 1), "N/A");
    EXPECT_TRUE(findOnTab<QPushButton>("cmdOptimize")->isVisible());
}

TEST_F(IterativeTabTest, ASearchFindsTheCheapestRationWithinTheBounds)
{
    openIterative();
    addConstraint("Milk Yield");
    const float min = std::stof(cell(chosen(), 1, 2));
    const float max = std::stof(cell(chosen(), 1, 3));
    // Ground corn from 4 to 6 and soybean meal from 1 to 3 kg, by 1: the
    // ration fed now (6 and 3) is among them and satisfies the bounds, so the
    // one found costs no more.
    stepCornAndSoybeanMeal();
    const std::vector<float> before = rationOf();
    clickOnTab("cmdOptimize");
    ASSERT_EQ(dialogs.messages().size(), 1u); // the question only
    const std::vector<float> found = rationOf();
    EXPECT_LE(Cost(sim, found), Cost(sim, before));
    EXPECT_NE(found, before);
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(cell(feeds(), r, 1), format(found[static_cast<std::size_t>(r - 1)], "0.00")) << r;
    EXPECT_EQ(found[0], 10.0f); // not stepped: its minimum
    EXPECT_EQ(found[5], 0.3f);
    // The group holds the found ration's results; the grid shows the
    // bounds used and the final value.
    const float milk = group().MilkYield;
    EXPECT_GE(milk, min);
    EXPECT_LE(milk, max);
    EXPECT_EQ(row(chosen(), 1), (Texts{"Milk Yield", "kg/d", format(min, "0.00"), format(max, "0.00"),
                                       format(milk, "0.00")}));
    EXPECT_TRUE(findOnTab<QPushButton>("cmdOptimize")->isVisible());
    EXPECT_TRUE(findOnTab<QPushButton>("cmdCancel")->isHidden());
}

TEST_F(IterativeTabTest, NoRationWithinTypedBoundsLeavesTheRation)
{
    openIterative();
    addConstraint("Milk Yield");
    typeInto(chosen(), 1, 3, QStringLiteral("2000"));
    typeInto(chosen(), 1, 2, QStringLiteral("1000"));
    setRange(3, "4", nullptr, "1");
    const std::vector<float> before = rationOf();
    const float milk = group().MilkYield;
    clickOnTab("cmdOptimize");
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[1].text, "No ration meeting the specified constraints has been found.");
    EXPECT_EQ(dialogs.messages()[1].title, "No Optimal Ration Found");
    EXPECT_EQ(rationOf(), before);
    EXPECT_EQ(group().MilkYield, milk);
    EXPECT_EQ(cell(feeds(), 3, 1), "N/A");
    EXPECT_EQ(cell(chosen(), 1, 2), "1000");
}

// Cancel stops the search within the pass of the second feed it is in:
// after the click the bar moves on by one such pass at most, 601 of the
// 602 602 amounts it counts (the first feed's 1001, each followed by the
// second's 601), 601 x 32 000 / 602 602 = 31.9 of its 32 000 steps, where a
// search that went on would fill it.
TEST_F(IterativeTabTest, CancelStopsALongSearchWhileNothingElseTakesACommand)
{
    openIterative();
    addConstraint("ADG");
    stepForLong();
    const std::vector<float> before = rationOf();
    bool locked = false, menuIdle = false, progressed = false, barLive = false;
    const auto* bar = findOnTab<QProgressBar>("OptimizationProgress");
    // The bar at the click, and the furthest it shows at the turns of the
    // events while the search still runs after it.
    int atCancel = -1, afterCancel = -1;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        if (it().searching())
            afterCancel = std::max(afterCancel, bar->value());
    });
    QTimer::singleShot(300, [&] {
        auto* cancel = findOnTab<QPushButton>("cmdCancel");
        locked = it().searching() && cancel->isVisible() && cancel->isEnabled() &&
                 !findOnTab<QPushButton>("cmdOptimize")->isVisible() && !tabs().tabBar()->isEnabled() &&
                 !findOnTab<QComboBox>("cboAnimalGroup")->isEnabled() && !feeds().isEnabled() &&
                 !chosen().isEnabled();
        progressed = bar->value() > 0;
        barLive = bar->isVisible() && bar->isEnabled(); // drawn live, not greyed
        const std::size_t shown = dialogs.messages().size();
        window->action(QStringLiteral("mnuNewSimulation"))->trigger();
        window->action(QStringLiteral("mnuUnits"))->trigger();
        menuIdle = dialogs.messages().size() == shown && sim.Metric;
        atCancel = bar->value();
        afterCancel = atCancel;
        QTest::mouseClick(cancel, Qt::LeftButton);
        turns.start();
    });
    clickOnTab("cmdOptimize");
    turns.stop();
    EXPECT_TRUE(locked);
    EXPECT_TRUE(progressed);
    EXPECT_TRUE(barLive);
    EXPECT_TRUE(menuIdle);
    ASSERT_GE(atCancel, 0) << "never clicked";
    EXPECT_LE(afterCancel - atCancel, 32) << "the bar went on from " << atCancel << " to " << afterCancel;
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[1].text, "Optimizer Cancelled.");
    EXPECT_EQ(dialogs.messages()[1].title, "ZORV");
    EXPECT_EQ(rationOf(), before);
    EXPECT_FALSE(window->IsWorking());
    EXPECT_TRUE(findOnTab<QPushButton>("cmdOptimize")->isEnabled());
    EXPECT_TRUE(feeds().isEnabled());
    EXPECT_TRUE(tabs().tabBar()->isEnabled());
}

TEST_F(IterativeTabTest, ClosingTheWindowDuringASearchCancelsIt)
{
    openIterative();
    addConstraint("ADG");
    stepForLong();
    const std::vector<float> before = rationOf();
    bool refused = false;
    QTimer::singleShot(200, [&] { refused = !window->close(); });
    clickOnTab("cmdOptimize");
    EXPECT_TRUE(refused);
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[1].text, "Optimizer Cancelled.");
    EXPECT_EQ(rationOf(), before);
}

// Reset puts the ration of the set-up back with its results: the group's
// total intake and milk are those of that ration again, not of the ration
// found.
TEST_F(IterativeTabTest, ResetPutsTheSetUpRationBack)
{
    openIterative();
    addConstraint("Milk Yield");
    stepCornAndSoybeanMeal();
    const std::vector<float> before = rationOf();
    const float totalBefore = group().TotalDMFed;
    const float milkBefore = group().MEAllowableMilk;
    clickOnTab("cmdOptimize");
    ASSERT_NE(rationOf(), before);
    ASSERT_NE(group().TotalDMFed, totalBefore);
    clickOnTab("cmdReset");
    EXPECT_EQ(rationOf(), before);
    EXPECT_FLOAT_EQ(group().TotalDMFed, totalBefore);
    EXPECT_FLOAT_EQ(group().MEAllowableMilk, milkBefore);
    EXPECT_EQ(row(feeds(), 3), (Texts{"Ground Corn", "N/A", "6.00", "6.00", "0.0"}));
    EXPECT_EQ(row(feeds(), 4), (Texts{"Soybean Meal 48", "N/A", "3.00", "3.00", "0.0"}));
    // The constraint grid keeps the search's result.
    EXPECT_NE(cell(chosen(), 1, 4), "N/A");
}

TEST_F(IterativeTabTest, ResetWritesTheStepAsTextWithTheDecimalComma)
{
    openIterative([&] { sim.EuropeSettings = 1; });
    EXPECT_EQ(row(feeds(), 1), (Texts{"Corn Silage", "N/A", "10,00", "10,00", "0,0"}));
    clickOnTab("cmdReset");
    EXPECT_EQ(row(feeds(), 1), (Texts{"Corn Silage", "N/A", "10,00", "10,00", "0.0"}));
}

TEST_F(IterativeTabTest, TheGroupSwitch)
{
    openIterative([&] {
        for (float& q : group("Angus Cows").QtyFed)
            q = 0;
    });
    addConstraint("ADG");
    auto* groups = findOnTab<QComboBox>("cboAnimalGroup");
    const auto choose = [&](const char* name) {
        const int index = groups->findText(QString::fromLatin1(name));
        ASSERT_GE(index, 0);
        groups->setCurrentIndex(index);
        emit groups->activated(index);
    };
    // A group without a ration is refused; the list shows the current one.
    choose("Angus Cows");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, "Error - No Ration Assigned");
    EXPECT_EQ(dialogs.messages()[0].text,
              "An Optimizer cannot be run on this group since it hasn't not been assigned a ration.");
    EXPECT_EQ(sim.CurrentGroupName, "Holstein Cows");
    EXPECT_EQ(groups->currentText(), "Holstein Cows");

    // Another group: its amounts, the constraint evaluated for it.
    choose("Dry Cows");
    EXPECT_EQ(sim.CurrentGroupName, "Dry Cows");
    EXPECT_EQ(row(feeds(), 1), (Texts{"Corn Silage", "N/A", "6.00", "6.00", "0.0"}));
    const float adg = group("Dry Cows").ADG;
    EXPECT_EQ(row(chosen(), 1), (Texts{"ADG", "kg/d", format(std::min(adg * 0.9f, adg * 1.1f), "0.00"),
                                       format(std::max(adg * 0.9f, adg * 1.1f), "0.00"), "N/A"}));
    EXPECT_EQ(it().lastRation(), rationOf("Dry Cows"));
}

TEST_F(IterativeTabTest, WithoutFeedsTheGridIsEmptyAndRunIsRefused)
{
    openIterative([&] {
        sim.FeedsCollection.clear();
        for (const AnimalGroupPtr& g : sim.AnimalGroupsCollection)
            g->QtyFed.clear();
    });
    EXPECT_EQ(feeds().rows(), 1);
    addConstraint("ADG");
    EXPECT_EQ(row(chosen(), 1), (Texts{"ADG", "", "0.00", "0.00", "N/A"}));
    clickOnTab("cmdOptimize");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "An Optimizer routine cannot be run on this group.");
}

} // namespace
} // namespace zorv::testing
