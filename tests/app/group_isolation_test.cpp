// A group's values stay its own whichever way the user goes to another
// group: the program tree's group and tab nodes from every screen, the group
// selectors, the Parameters screen's commands, New and Load. The screen being
// left stores what it shows into the group it showed, and only there.
//
// The herd is the dairy sample, whose groups differ in every value the
// screens hold: Lactating Cows 120 head for 365 days, Dry Cows 20 for 60,
// Heifers 45 for 365, and least-cost factors of their own.
#include "app/dairy_herd_fixture.h"
#include "common/widget_test_support.h"
#include "core/animal_group_file.h"
#include "core/line_writer.h"
#include "core/simulation_file.h"
#include "platform/numberbox/number_box.h"
#include "screens/groups/groups_screen.h"
#include "shell/create_group_dialog.h"
#include "shell/dispatcher.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"
#include "shell/parameters_screen.h"
#include "shell/program_tree.h"
#include "shell/shell_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <map>
#include <ostream>
#include <string>

namespace zorv::testing {
namespace {

const char* const kLactating = "Lactating Cows";
const char* const kDry = "Dry Cows";
const char* const kHeifers = "Heifers";

class GroupIsolationTest : public DairyHerdTest {
  protected:
    // The program started on a copy of the dairy sample, the tree shown and
    // the grid search offered.
    void startOnDairyHerd()
    {
        DairyHerdTest::startOnDairyHerd();
        ASSERT_EQ(groupNames(), (std::vector<std::string>{kLactating, kDry, kHeifers}));
        // Each group shown once on every tab, so that the values compared are
        // the ones the screens store (a visit alone changes nothing after it).
        for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection)
            for (int tab = 0; tab <= kGroupsRationTab; ++tab)
                clickTree(TreeNodeKind::GroupTab, group->Name, tab);
        ASSERT_TRUE(SaveSimulationFile(sim, herdFile.toStdString()).written()); // what Load reads back
        // The test goes on from the Feeds screen, which shows no group's
        // values, with the lactating cows current.
        moveTo("Feeds");
        sim.CurrentGroupName = kLactating;
    }
    // Brings a screen forward (or keeps it, when it is already shown).
    void moveTo(const char* screen)
    {
        window->MoveTo(screen);
        QTest::qWait(10);
        ASSERT_EQ(ScreenName(*CurrentScreen(sim)), std::string(screen));
    }

    // Every value of a group a file keeps (its inputs, its least-cost factors,
    // its grid-search settings and its ration), as the file holds them.
    std::string valuesOf(const std::string& name) const
    {
        const AnimalGroupClass& group = *sim.AnimalGroupsCollection.at(name);
        LineWriter out{RegionalSettings{}};
        WriteAnimalGroupSection(out, group);
        for (float quantity : group.QtyFed)
            out.singleText(quantity);
        return out.bytes();
    }
    using GroupValues = std::map<std::string, std::string>;
    GroupValues everyGroupsValues() const
    {
        std::map<std::string, std::string> values;
        for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection)
            values[group->Name] = valuesOf(group->Name);
        return values;
    }
    // The lines of each group that differ, "group, line n: before -> after";
    // empty when every value stayed. Groups gone or new are not compared.
    static std::string Differences(const GroupValues& before, const GroupValues& after,
                                   const std::string& exempt = {})
    {
        std::string differences;
        for (const auto& [name, values] : before) {
            const auto now = after.find(name);
            if (name == exempt || now == after.end())
                continue;
            const QStringList was = QString::fromStdString(values).split(QStringLiteral("\r\n"));
            const QStringList is = QString::fromStdString(now->second).split(QStringLiteral("\r\n"));
            for (qsizetype i = 0; i < std::max(was.size(), is.size()); ++i) {
                const QString a = i < was.size() ? was[i] : QStringLiteral("(none)");
                const QString b = i < is.size() ? is[i] : QStringLiteral("(none)");
                if (a != b)
                    differences += name + ", line " + std::to_string(i + 1) + ": " + a.toStdString() + " -> " +
                                   b.toStdString() + "\n";
            }
        }
        return differences;
    }

    void clickTree(TreeNodeKind kind, const std::string& name, int tab = -1)
    {
        window->dispatcher().TreeNodeClicked({kind, name, tab});
        QTest::qWait(10);
    }
    GroupsScreen& groupsScreen() const
    {
        return static_cast<GroupsScreen&>(window->ScreenOf(ScreenKind::Groups));
    }
    template <class T> T* parametersControl(const char* name) const
    {
        T* widget = window->parameters().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Chooses a group in the Parameters screen's list, as a click does.
    void chooseInParameters(const std::string& name) const
    {
        auto* list = parametersControl<QListWidget>("lstAnimalGroup");
        const auto found = list->findItems(QString::fromStdString(name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        list->setCurrentItem(found.front());
    }
    void typeHeadCount(const QString& text) const
    {
        auto* box = parametersControl<NumberBox>("txtNumberInGroup");
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    AnimalGroupClass& group(const std::string& name) const { return *sim.AnimalGroupsCollection.at(name); }
};

// --- The tree's group and tab nodes, from every screen ----------------------

struct TreeClickCase {
    const char* screen; // the screen shown when the node is clicked
    int screenTab;      // its tab, where it has tabs (-1: as it opens)
    TreeNodeKind node;  // the group's node, or one of its tab nodes
    int nodeTab;        // the tab node's tab (0 for the group's node)
};

void PrintTo(const TreeClickCase& c, std::ostream* out)
{
    *out << c.screen << (c.screenTab >= 0 ? " tab " + std::to_string(c.screenTab) : std::string{}) << ", "
         << (c.node == TreeNodeKind::Group ? "the group node" : "tab node " + std::to_string(c.nodeTab));
}

class TreeClickTest : public GroupIsolationTest, public ::testing::WithParamInterface<TreeClickCase> {};

TEST_P(TreeClickTest, TheClickedGroupKeepsItsValuesAndTheShownGroupKeepsItsOwn)
{
    const TreeClickCase c = GetParam();
    startOnDairyHerd();
    moveTo(c.screen);
    if (c.screenTab >= 0)
        window->ScreenOf(*CurrentScreen(sim)).selectTab(c.screenTab);
    QTest::qWait(10);
    const auto before = everyGroupsValues();

    clickTree(c.node, kHeifers, c.node == TreeNodeKind::Group ? -1 : c.nodeTab);

    ASSERT_TRUE(sim.OnGroupsScreen);
    EXPECT_EQ(sim.CurrentGroupName, kHeifers);
    EXPECT_EQ(groupsScreen().currentTab(), c.nodeTab);
    EXPECT_EQ(groupsScreen().groupSelector().currentText(), QString::fromLatin1(kHeifers));
    EXPECT_EQ(Differences(before, everyGroupsValues()), "");
}

INSTANTIATE_TEST_SUITE_P(
    FromEveryScreen, TreeClickTest,
    ::testing::Values(TreeClickCase{"Parameters", -1, TreeNodeKind::Group, 0},
                      TreeClickCase{"Parameters", -1, TreeNodeKind::GroupTab, 3},
                      TreeClickCase{"Optimizer", 0, TreeNodeKind::Group, 0},
                      TreeClickCase{"Optimizer", 0, TreeNodeKind::GroupTab, 2},
                      TreeClickCase{"Optimizer", 1, TreeNodeKind::Group, 0},
                      TreeClickCase{"Optimizer", 1, TreeNodeKind::GroupTab, 1},
                      TreeClickCase{"Feeds", -1, TreeNodeKind::Group, 0},
                      TreeClickCase{"Feeds", -1, TreeNodeKind::GroupTab, 3},
                      TreeClickCase{"Options", -1, TreeNodeKind::Group, 0},
                      TreeClickCase{"Options", -1, TreeNodeKind::GroupTab, 2},
                      TreeClickCase{"Reports", -1, TreeNodeKind::Group, 0},
                      TreeClickCase{"Reports", -1, TreeNodeKind::GroupTab, 1}));

// What the user typed on the Parameters screen goes to the group it showed,
// once, and the clicked group keeps its own count.
TEST_F(GroupIsolationTest, ATreeClickStoresTheTypedCountIntoTheGroupShownOnly)
{
    startOnDairyHerd();
    moveTo("Parameters");
    chooseInParameters(kDry);
    typeHeadCount(QStringLiteral("24"));
    clickTree(TreeNodeKind::GroupTab, kHeifers, 1);
    EXPECT_EQ(group(kDry).NumberInGroup, 24);
    EXPECT_EQ(group(kHeifers).NumberInGroup, 45);
    EXPECT_EQ(group(kHeifers).DaysToFeed, 365);
    EXPECT_EQ(group(kLactating).NumberInGroup, 120);
}

// The walk that first showed the fault: a copy of the lactating cows, the
// dry cows chosen in the list, then the copy's node in the tree.
TEST_F(GroupIsolationTest, ACopyKeepsItsCountsWhenItsNodeIsClickedWhileAnotherGroupIsShown)
{
    startOnDairyHerd();
    moveTo("Parameters");
    chooseInParameters(kLactating);
    parametersControl<QPushButton>("cmdCopyAnimalGroup")->click();
    const std::string copy = sim.CurrentGroupName;
    ASSERT_EQ(copy, "Copy of Lactating Cows");
    chooseInParameters(kDry);
    clickTree(TreeNodeKind::Group, copy);
    EXPECT_EQ(group(copy).NumberInGroup, 120);
    EXPECT_EQ(group(copy).DaysToFeed, 365);
    EXPECT_EQ(group(kDry).NumberInGroup, 20);
    EXPECT_EQ(group(kDry).DaysToFeed, 60);
}

// --- The ways already sound: they must stay so -------------------------------

enum class Change { GroupsSelector, OptimizerList, ParametersList, Copy, Create, Delete, Rename, Load, New };

struct GroupChange {
    const char* name;
    Change change;
    // The group the change may alter (the one shown when it starts); every
    // other group keeps each of its values.
    const char* altered;
};

void PrintTo(const GroupChange& c, std::ostream* out) { *out << c.name; }

class GroupChangeTest : public GroupIsolationTest, public ::testing::WithParamInterface<GroupChange> {
  protected:
    // Chooses a group in a selector as the user's pick does.
    static void Pick(QComboBox& selector, const std::string& name)
    {
        const int index = selector.findText(QString::fromStdString(name));
        ASSERT_GE(index, 0) << name;
        selector.setCurrentIndex(index);
        emit selector.activated(index);
        QTest::qWait(10);
    }

    void act(Change change)
    {
        moveTo(change == Change::GroupsSelector  ? "Groups"
               : change == Change::OptimizerList ? "Optimizer"
                                                 : "Parameters");
        switch (change) {
        case Change::GroupsSelector:
            Pick(groupsScreen().groupSelector(), kHeifers);
            EXPECT_EQ(sim.CurrentGroupName, kHeifers);
            return;
        case Change::OptimizerList: {
            auto* list = window->ScreenOf(ScreenKind::Optimizer)
                             .findChild<QComboBox*>(QStringLiteral("cboLPAnimalGroup"));
            ASSERT_NE(list, nullptr);
            Pick(*list, kHeifers);
            EXPECT_EQ(sim.CurrentGroupName, kHeifers);
            return;
        }
        case Change::ParametersList:
            chooseInParameters(kLactating);
            chooseInParameters(kHeifers);
            chooseInParameters(kDry);
            return;
        case Change::Copy:
            chooseInParameters(kHeifers);
            parametersControl<QPushButton>("cmdCopyAnimalGroup")->click();
            EXPECT_EQ(group("Copy of Heifers").NumberInGroup, 45);
            chooseInParameters(kLactating);
            return;
        case Change::Create: {
            chooseInParameters(kDry);
            CreateGroupDialog dialog(context, *window, window->parameters());
            dialogs.answerInput(std::nullopt);
            dialog.findChild<QPushButton*>(QStringLiteral("cmdCreateGroup"))->click();
            EXPECT_EQ(sim.CurrentGroupName, "Default Animal Group");
            chooseInParameters(kLactating);
            return;
        }
        case Change::Delete:
            chooseInParameters(kDry);
            dialogs.answerMessage(Answer::OK);
            parametersControl<QPushButton>("cmdDeleteAnimalGroup")->click();
            EXPECT_FALSE(sim.AnimalGroupsCollection.contains(kDry));
            return;
        case Change::Rename:
            chooseInParameters(kDry);
            dialogs.answerInput("Close-up Cows");
            parametersControl<QPushButton>("cmdRenameAnimalGroup")->click();
            ASSERT_TRUE(sim.AnimalGroupsCollection.contains("Close-up Cows"));
            EXPECT_EQ(group("Close-up Cows").NumberInGroup, 20);
            EXPECT_EQ(group("Close-up Cows").DaysToFeed, 60);
            return;
        case Change::Load:
            chooseInParameters(kDry);
            dialogs.answerOpen(herdFile.toStdString());
            window->files().LoadSimulation();
            EXPECT_EQ(group(kHeifers).NumberInGroup, 45);
            return;
        case Change::New:
            chooseInParameters(kDry);
            dialogs.answerMessage(Answer::No);
            dialogs.answerSave(std::nullopt);
            window->files().NewSimulation();
            EXPECT_EQ(groupNames(), (std::vector<std::string>{"Default Animal Group"}));
            return;
        }
    }
};

TEST_P(GroupChangeTest, NoOtherGroupTakesAValue)
{
    const GroupChange& change = GetParam();
    startOnDairyHerd();
    const auto before = everyGroupsValues();
    act(change.change);
    EXPECT_EQ(Differences(before, everyGroupsValues(), change.altered), "");
    // A group of the herd reached through the tree afterwards is shown with
    // its own values (the heifers; after New, the new simulation's group).
    const std::string last = sim.AnimalGroupsCollection.contains(kHeifers)
                                 ? std::string(kHeifers)
                                 : sim.AnimalGroupsCollection.keyAt(sim.AnimalGroupsCollection.size());
    const std::string lastValues = valuesOf(last);
    clickTree(TreeNodeKind::GroupTab, last, 0);
    EXPECT_EQ(sim.CurrentGroupName, last);
    EXPECT_EQ(valuesOf(last), lastValues);
}

INSTANTIATE_TEST_SUITE_P(SoundPaths, GroupChangeTest,
                         ::testing::Values(GroupChange{"GroupsSelector", Change::GroupsSelector, kLactating},
                                           GroupChange{"OptimizerList", Change::OptimizerList, ""},
                                           GroupChange{"ParametersList", Change::ParametersList, ""},
                                           GroupChange{"Copy", Change::Copy, ""},
                                           GroupChange{"Create", Change::Create, ""},
                                           GroupChange{"Delete", Change::Delete, ""},
                                           GroupChange{"Rename", Change::Rename, ""},
                                           GroupChange{"Load", Change::Load, ""},
                                           GroupChange{"New", Change::New, ""}),
                         [](const ::testing::TestParamInfo<GroupChange>& info) { return info.param.name; });

} // namespace
} // namespace zorv::testing
