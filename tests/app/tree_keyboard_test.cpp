// The program tree from the keyboard, beside the program's own screens: the
// arrows move through every node shown, in order, Right and Left open and
// close a node, and only Enter or a click acts. Acting on a group's tab
// brings the tab forward and leaves the keyboard in the tree.
#include "app/program_screens.h"
#include "common/widget_test_support.h"
#include "core/simulation_file.h"
#include "shell/main_window.h"
#include "shell/program_tree.h"
#include "shell/shell_fixture.h"

#include <QAction>
#include <QApplication>

#include <optional>
#include <string>
#include <vector>

namespace zorv::testing {
namespace {

class TreeKeyboardTest : public ShellTest {
  protected:
    TreeKeyboardTest() { factories = ProgramScreens(); }

    // The program over the herd with a mix (groups Cows and Heifers), on
    // the Parameters screen with the tree shown.
    void open()
    {
        start();
        const SimulationLoadResult loaded =
            LoadSimulationFile(sim, std::string(ZORV_TEST_DATA_DIR) + "/herd_with_mix.zsim");
        ASSERT_TRUE(loaded.loaded) << loaded.message;
        window->resize(1024, 740);
        ASSERT_TRUE(ShowActive(*window));
        if (!sim.ShowTree)
            window->action(QStringLiteral("mnuTree"))->trigger();
        window->SetUpCurrentScreen();
        QTest::qWait(30);
    }
    ProgramTree& tree() const { return window->Tree(); }
};

// What a step does: a key pressed in the tree, or a click on a node.
struct Step {
    const char* what;
    std::optional<Qt::Key> key;
    TreeNode clicked;
    // What follows: the node selected, the group and tab the Groups screen
    // shows.
    const char* node;
    const char* group;
    int tab;
};

constexpr std::optional<Qt::Key> kClick;
const TreeNode kNoNode;

TEST_F(TreeKeyboardTest, TheArrowsWalkEveryNodeShownAndOnlyEnterOrAClickActs)
{
    open();
    const TreeNode cows{TreeNodeKind::Group, "Cows", -1};
    const TreeNode cowsProduction{TreeNodeKind::GroupTab, "Cows", 1};
    const Step steps[] = {
        {"a click on Cows opens its Description", kClick, cows, "Description", "Cows", 0},
        {"Down moves to Production only", Qt::Key_Down, kNoNode, "Production", "Cows", 0},
        {"Down", Qt::Key_Down, kNoNode, "Management & Environment", "Cows", 0},
        {"Down", Qt::Key_Down, kNoNode, "Ration", "Cows", 0},
        {"Down reaches the closed Heifers", Qt::Key_Down, kNoNode, "Heifers", "Cows", 0},
        {"Right opens it", Qt::Key_Right, kNoNode, "Heifers", "Cows", 0},
        {"Down enters it", Qt::Key_Down, kNoNode, "Description", "Cows", 0},
        {"Enter shows Heifers", Qt::Key_Return, kNoNode, "Description", "Heifers", 0},
        {"Down", Qt::Key_Down, kNoNode, "Production", "Heifers", 0},
        {"Enter shows the tab", Qt::Key_Return, kNoNode, "Production", "Heifers", 1},
        {"Down goes on from the tree", Qt::Key_Down, kNoNode, "Management & Environment", "Heifers", 1},
        {"Up", Qt::Key_Up, kNoNode, "Production", "Heifers", 1},
        {"Up", Qt::Key_Up, kNoNode, "Description", "Heifers", 1},
        {"Left goes up to the group", Qt::Key_Left, kNoNode, "Heifers", "Heifers", 1},
        {"Left closes it", Qt::Key_Left, kNoNode, "Heifers", "Heifers", 1},
        {"Up reaches Cows' last tab", Qt::Key_Up, kNoNode, "Ration", "Heifers", 1},
        {"a click on Cows' Production shows it", kClick, cowsProduction, "Production", "Cows", 1},
        {"Down after the click", Qt::Key_Down, kNoNode, "Management & Environment", "Cows", 1},
        {"Enter", Qt::Key_Return, kNoNode, "Management & Environment", "Cows", 2},
        {"Down", Qt::Key_Down, kNoNode, "Ration", "Cows", 2},
        {"Down", Qt::Key_Down, kNoNode, "Heifers", "Cows", 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.key) {
            QTest::keyClick(QApplication::focusWidget(), *step.key);
        } else {
            QTreeWidgetItem* item = tree().find(step.clicked.kind, step.clicked.name, step.clicked.tab);
            ASSERT_NE(item, nullptr) << step.clicked.name;
            QTest::mouseClick(tree().viewport(), Qt::LeftButton, {}, tree().visualItemRect(item).center());
        }
        QTest::qWait(10);
        EXPECT_EQ(QApplication::focusWidget(), &tree());
        ASSERT_NE(tree().currentItem(), nullptr);
        EXPECT_EQ(tree().currentItem()->text(0).toStdString(), step.node);
        EXPECT_EQ(CurrentScreen(sim), ScreenKind::Groups);
        EXPECT_EQ(sim.CurrentGroupName, step.group);
        EXPECT_EQ(window->ScreenOf(ScreenKind::Groups).currentTab(), step.tab);
    }
}

// Up from the last group's last tab passes every node shown, in the order
// they stand, the feeds and the four switches among them, to the root: none
// of them acts.
TEST_F(TreeKeyboardTest, MovingOverTheSwitchesAndFeedsChangesNothing)
{
    open();
    QTreeWidgetItem* start = tree().find(TreeNodeKind::GroupTab, "Heifers", 3);
    ASSERT_NE(start, nullptr);
    start->parent()->setExpanded(true);
    QTest::mouseClick(tree().viewport(), Qt::LeftButton, {}, tree().visualItemRect(start).center());
    QTest::qWait(10);
    ASSERT_EQ(sim.GroupInputTab, 3);
    const bool metric = sim.Metric;
    const bool dryMatter = sim.DryMatterBasis;
    const bool levelOne = sim.LevelOne;
    const bool calories = sim.CalorieUnits;
    const std::string feed = sim.CurrentFeedName;

    // Every node shown above, from the one above the start to the root: the
    // Parameters node stands open since the start on its screen.
    std::vector<QTreeWidgetItem*> above;
    int switches = 0;
    for (QTreeWidgetItem* item = tree().itemAbove(start); item != nullptr; item = tree().itemAbove(item)) {
        above.push_back(item);
        const TreeNodeKind kind = ProgramTree::NodeOf(item).kind;
        switches += kind >= TreeNodeKind::UnitsSwitch && kind <= TreeNodeKind::EnergySwitch ? 1 : 0;
    }
    EXPECT_EQ(switches, 4);
    for (QTreeWidgetItem* expected : above) {
        QTest::keyClick(&tree(), Qt::Key_Up);
        ASSERT_EQ(tree().currentItem(), expected) << expected->text(0).toStdString();
    }
    EXPECT_EQ(CurrentScreen(sim), ScreenKind::Groups);
    EXPECT_EQ(sim.CurrentGroupName, "Heifers");
    EXPECT_EQ(sim.GroupInputTab, 3);
    EXPECT_EQ(sim.CurrentFeedName, feed);
    EXPECT_EQ(sim.Metric, metric);
    EXPECT_EQ(sim.DryMatterBasis, dryMatter);
    EXPECT_EQ(sim.LevelOne, levelOne);
    EXPECT_EQ(sim.CalorieUnits, calories);
    EXPECT_EQ(QApplication::focusWidget(), &tree());
}

} // namespace
} // namespace zorv::testing
