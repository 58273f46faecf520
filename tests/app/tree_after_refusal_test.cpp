// The program tree names what the screen shows after a refusal. A box that
// refuses what was typed when the tree takes the keyboard shows its message
// while the mouse button is still down, so the click never reaches the tree:
// the press alone selects no node. A click that reaches the tree and is then
// refused (a switch refused on the Optimizer screen, a question cancelled)
// gives the tree back to the node of what is shown.
//
// The herd is the dairy sample: Lactating Cows (milk fat 3.90 %, 120 head),
// Dry Cows and Heifers.
#include "app/dairy_herd_fixture.h"
#include "common/widget_test_support.h"
#include "platform/numberbox/number_box.h"
#include "screens/groups/groups_screen.h"
#include "shell/dispatcher.h"
#include "shell/main_window.h"
#include "shell/parameters_screen.h"
#include "shell/program_tree.h"
#include "shell/shell_fixture.h"

#include <QAction>
#include <QFile>
#include <QStatusBar>

#include <string>

namespace zorv::testing {
namespace {

class TreeAfterRefusalTest : public DairyHerdTest {
  protected:
    ProgramTree& tree() const { return window->Tree(); }
    QTreeWidgetItem* node(const TreeNode& n) const
    {
        QTreeWidgetItem* item = tree().find(n.kind, n.name, n.tab);
        for (QTreeWidgetItem* up = item != nullptr ? item->parent() : nullptr; up != nullptr; up = up->parent())
            up->setExpanded(true);
        return item;
    }
    QPoint at(const TreeNode& n) const
    {
        QTreeWidgetItem* item = node(n);
        EXPECT_NE(item, nullptr) << n.name;
        tree().scrollToItem(item);
        return tree().visualItemRect(item).center();
    }
    // The node's text and the group it stands for, or nothing.
    std::string selected() const
    {
        const QTreeWidgetItem* item = tree().currentItem();
        if (item == nullptr)
            return "(none)";
        const TreeNode n = ProgramTree::NodeOf(item);
        return n.name.empty() ? item->text(0).toStdString() : n.name + " / " + item->text(0).toStdString();
    }
    void clickTree(TreeNodeKind kind, const std::string& name = {}, int tab = -1)
    {
        QTest::mouseClick(tree().viewport(), Qt::LeftButton, {}, at({kind, name, tab}));
        QTest::qWait(10);
    }
    NumberBox& groupsBox(const char* name) const
    {
        return *static_cast<GroupsScreen&>(window->ScreenOf(ScreenKind::Groups)).numberBoxes().box(name);
    }
    NumberBox& parametersBox(const char* name) const
    {
        return *window->parameters().findChild<NumberBox*>(QString::fromLatin1(name));
    }
    static void TypeInto(NumberBox& box, const QString& text)
    {
        box.setFocus(Qt::MouseFocusReason);
        box.selectAll();
        QTest::keyClicks(&box, text);
    }
};

const TreeNode kDryCows{TreeNodeKind::Group, "Dry Cows", -1};
const TreeNode kDryCowsRation{TreeNodeKind::GroupTab, "Dry Cows", 3};
const TreeNode kLactatingDescription{TreeNodeKind::GroupTab, "Lactating Cows", 0};
const TreeNode kLactatingProduction{TreeNodeKind::GroupTab, "Lactating Cows", 1};
const TreeNode kGroups{TreeNodeKind::Groups, {}, -1};
const TreeNode kParameters{TreeNodeKind::Parameters, {}, -1};
const TreeNode kUnits{TreeNodeKind::UnitsSwitch, {}, -1};
const TreeNode kFeeds{TreeNodeKind::Feeds, {}, -1};
const TreeNode kCornSilage{TreeNodeKind::Feed, "Corn silage, typical", -1};
const TreeNode kMixes{TreeNodeKind::Mixes, {}, -1};
const TreeNode kRoot{TreeNodeKind::Root, {}, -1};

// Milk fat 200 typed on the lactating cows' Production tab, then a press on
// each node: the box says "Out of Range" and takes back 3.90 %, the release
// never comes (the message took it), and the screen and the tree stay on
// what is shown.
TEST_F(TreeAfterRefusalTest, APressWhoseEntryIsRefusedLeavesTheTreeOnWhatIsShown)
{
    startOnDairyHerd();
    clickTree(kLactatingProduction.kind, kLactatingProduction.name, kLactatingProduction.tab);
    ASSERT_EQ(sim.CurrentGroupName, "Lactating Cows");
    ASSERT_EQ(sim.GroupInputTab, 1);
    const std::string shown = "Lactating Cows / Production";
    ASSERT_EQ(selected(), shown);
    NumberBox& milkFat = groupsBox("txtMilkFat");
    const QString before = milkFat.text();
    const struct {
        const char* what;
        TreeNode node;
    } cases[] = {
        {"another group", kDryCows},      {"another group's tab", kDryCowsRation},
        {"a tab of the group", kLactatingDescription}, {"the Groups node", kGroups},
        {"the Parameters node", kParameters}, {"a switch", kUnits},
        {"the Feeds node", kFeeds},       {"a feed", kCornSilage},
        {"the Mixes node", kMixes},       {"the root", kRoot},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.asked.clear();
        TypeInto(milkFat, QStringLiteral("200"));
        QTest::mousePress(tree().viewport(), Qt::LeftButton, {}, at(c.node));
        QTest::qWait(10);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages().front().title, "Out of Range");
        EXPECT_EQ(milkFat.text(), before);
        EXPECT_EQ(CurrentScreen(sim), ScreenKind::Groups);
        EXPECT_EQ(sim.CurrentGroupName, "Lactating Cows");
        EXPECT_EQ(sim.GroupInputTab, 1);
        EXPECT_EQ(selected(), shown);
        // The button comes up over the message, not over the tree.
        QTest::mouseRelease(window->statusBar(), Qt::LeftButton);
    }
    EXPECT_EQ(sim.AnimalGroupsCollection.at("Lactating Cows")->MilkFat, 3.9f);
}

// The same from the Parameters screen's head count: "abc" is no number.
TEST_F(TreeAfterRefusalTest, APressAfterARefusedCountLeavesTheTreeOnParameters)
{
    startOnDairyHerd();
    ASSERT_TRUE(sim.OnParametersScreen);
    ASSERT_EQ(selected(), "Parameters");
    NumberBox& count = parametersBox("txtNumberInGroup");
    for (const TreeNode& pressed : {kDryCows, kFeeds, kUnits}) {
        SCOPED_TRACE(pressed.name + std::to_string(static_cast<int>(pressed.kind)));
        dialogs.asked.clear();
        TypeInto(count, QStringLiteral("abc"));
        QTest::mousePress(tree().viewport(), Qt::LeftButton, {}, at(pressed));
        QTest::qWait(10);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages().front().title, "Invalid Entry");
        EXPECT_EQ(count.text(), QStringLiteral("120"));
        EXPECT_TRUE(sim.OnParametersScreen);
        EXPECT_EQ(selected(), "Parameters");
        QTest::mouseRelease(window->statusBar(), Qt::LeftButton);
    }
}

// Clicks that reach the tree and are refused or cancelled: the tree goes
// back to the node of what is shown, and the keyboard stays in the tree.
TEST_F(TreeAfterRefusalTest, ARefusedClickGivesTheTreeBackToWhatIsShown)
{
    startOnDairyHerd();
    // Units on the Optimizer screen: refused with a message; its node is the
    // root.
    window->ToolbarButtonClick("Optimizer");
    QTest::qWait(10);
    ASSERT_EQ(selected(), "Dairy Herd.zsim");
    const bool metric = sim.Metric;
    clickTree(TreeNodeKind::UnitsSwitch);
    EXPECT_EQ(sim.Metric, metric);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().back().title, "Cannot Change Units");
    EXPECT_EQ(selected(), "Dairy Herd.zsim");
    EXPECT_EQ(QApplication::focusWidget(), &tree());

    // Basis on the Ration tab, its question cancelled.
    clickTree(TreeNodeKind::GroupTab, "Lactating Cows", 3);
    ASSERT_EQ(selected(), "Lactating Cows / Ration");
    const bool dryMatter = sim.DryMatterBasis;
    dialogs.answerMessage(Answer::Cancel);
    clickTree(TreeNodeKind::BasisSwitch);
    EXPECT_EQ(sim.DryMatterBasis, dryMatter);
    EXPECT_EQ(dialogs.messages().back().title, "Warning");
    EXPECT_EQ(selected(), "Lactating Cows / Ration");

    // A switch that flips keeps its node: the click did what it named.
    clickTree(TreeNodeKind::LevelSwitch);
    EXPECT_EQ(ProgramTree::NodeOf(tree().currentItem()).kind, TreeNodeKind::LevelSwitch);
}

} // namespace
} // namespace zorv::testing
